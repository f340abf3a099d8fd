// Injected into every page of the reader before the page's own scripts run.
// The result and control pages keep their texts byte for byte, with inline
// hooks written for another browser's script language; this gives those
// hooks their meaning, reports what the reader needs to know, and holds the
// few functions the reader calls in a page (window.nurivox).
(function () {
    'use strict';
    if (window.nurivox) return;
    var nurivox = window.nurivox = {};

    var controlPage = /control\.htm$/i.test(decodeURIComponent(location.pathname));
    // The result view shows a page in two parts: its first ayahs at once,
    // the rest as it comes (see resultPage below).
    var resultPage = location.protocol === 'nurivox-page:';

    // s(n): a list or radio button of the control page chose a master.
    window.s = function (n) {
        var element = document.activeElement;
        if ((!element || element === document.body) && window.event) element = window.event.target;
        var value = element && element.value !== undefined && element.value !== null ? String(element.value) : '';
        // Encoded, so that the address reaches the reader exactly as written.
        window.location.href = '_Control.htm__' + encodeURIComponent(n + ' = ' + value);
    };

    // f(e) and every page: the F5 key (code 116) never reloads the page on show.
    window.f = function (e) {
        if (e && e.keyCode === 116) {
            e.preventDefault();
            e.stopPropagation();
        }
    };
    document.addEventListener('keydown', window.f, true);

    var bridge = null;
    var waiting = [];
    function report(method, value) {
        if (bridge) bridge[method](value);
        else waiting.push([method, value]);
    }
    if (window.qt && qt.webChannelTransport && typeof QWebChannel !== 'undefined') {
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.bridge;
            waiting.forEach(function (call) { bridge[call[0]](call[1]); });
            waiting = [];
        });
    }

    // Table cells take the focus when clicked, with either button, so that
    // the focused element's offsetParent is the ayah table.
    document.addEventListener('mousedown', function (e) {
        var cell = e.target && e.target.closest ? e.target.closest('td') : null;
        if (!cell) {
            // A click beside every cell leaves no cell focused, in a click
            // sent by a script as in one from the mouse.
            if (document.activeElement && document.activeElement !== document.body && document.activeElement.closest &&
                document.activeElement.closest('td'))
                document.activeElement.blur();
            return;
        }
        if (!cell.hasAttribute('tabindex')) cell.tabIndex = -1;
        cell.focus();
    }, true);

    // The document's own context menu never shows; the reader hears of the
    // right-click with the id of the focused element's offsetParent.
    document.addEventListener('contextmenu', function (e) {
        e.preventDefault();
        var element = document.activeElement;
        var parent = element ? element.offsetParent : null;
        report('contextMenu', parent && parent.id ? String(parent.id) : '');
    }, true);

    document.addEventListener('dblclick', function () {
        var selection = window.getSelection();
        report('doubleClick', selection ? selection.toString() : '');
    }, true);

    if (controlPage) {
        document.addEventListener('selectstart', function (e) { e.preventDefault(); }, true);
        // The voices' buttons are named by the text beside them, and each "..." by what it does.
        document.addEventListener('DOMContentLoaded', function () {
            Array.prototype.forEach.call(document.querySelectorAll('input[type=radio]'), function (radio) {
                var text = radio.nextSibling && radio.nextSibling.nodeType === Node.TEXT_NODE ? radio.nextSibling.textContent.trim() : '';
                if (!text) return;
                radio.setAttribute('aria-label', text);
                var link = radio.nextSibling.nextSibling;
                var folderOf = (window.__nurivoxWords || {}).__folderOf || 'The folder of %1';
                if (link && link.tagName === 'A') link.setAttribute('aria-label', folderOf.replace('%1', text));
            });
        });
    }

    // The lemma list beside the root list (the window gives the lemmas, its
    // caption and its hint): a choice is a command "__Lemma = value", as the
    // page's own lists send theirs. Typing its first letters finds a lemma.
    nurivox.addLemmaList = function (lemmas, caption, title) {
        var roots = document.getElementById('cmbRoot');
        if (!roots || document.getElementById('nurivoxLemma')) return;
        var list = document.createElement('select');
        list.id = 'nurivoxLemma';
        list.className = roots.className;
        list.style.flexGrow = '2.2'; // as wide as the root list beside it
        list.title = title;
        list.setAttribute('aria-label', title);
        var first = document.createElement('option');
        first.value = '';
        first.textContent = caption;
        list.appendChild(first);
        lemmas.forEach(function (lemma) {
            var option = document.createElement('option');
            option.value = lemma;
            option.textContent = lemma;
            list.appendChild(option);
        });
        list.addEventListener('change', function () {
            if (list.selectedIndex > 0)
                window.location.href = encodeURIComponent('__Lemma = ' + list.options[list.selectedIndex].value);
        });
        roots.parentNode.insertBefore(list, roots.nextSibling);
        nameChoice(list);
    };
    // A list too narrow for its choice still names it in full when pointed at.
    function nameChoice(select) {
        var chosen = select.options[select.selectedIndex];
        if (chosen) select.title = chosen.text;
    }
    document.addEventListener('change', function (e) {
        if (e.target && e.target.tagName === 'SELECT') nameChoice(e.target);
    }, true);
    document.addEventListener('DOMContentLoaded', function () {
        Array.prototype.forEach.call(document.querySelectorAll('select'), nameChoice);
    });

    // The DOM writes the reader makes in its pages; a missing element is no error.
    nurivox.resetList = function (id) {
        var list = document.getElementById(id);
        if (!list) return;
        list.selectedIndex = 0;
        nameChoice(list);
    };
    nurivox.setInputText = function (id, text) {
        var box = document.getElementById(id);
        if (box) box.value = text;
    };
    nurivox.setLinkTitle = function (href, title) {
        Array.prototype.forEach.call(document.links, function (a) {
            if (a.getAttribute('href') === href) a.title = title;
        });
    };
    // The id of the ayah at the top of the view: the first ayah table whose
    // bottom is below the view's top edge; '' when the page has none.
    nurivox.topAyah = function () { return ayahAtTopNow(); };
    // The ayah a person reads: the one that has the keyboard's focus, else
    // the one at the top of the view.
    function ayahOf(element) {
        var table = element && element.closest ? element.closest('table[id]') : null;
        return table && /^\d+$/.test(table.id) ? table : null;
    }
    nurivox.currentAyah = function () {
        var focused = ayahOf(document.activeElement);
        return focused ? focused.id : nurivox.topAyah();
    };
    // Reading ayah by ayah from the keyboard: the next (step 1) or the
    // previous (-1) ayah takes the focus and comes into view. The ayahs
    // further on are brought into the page as they come near the screen.
    nurivox.moveAyah = function (step) {
        var tables = Array.prototype.filter.call(document.querySelectorAll('table[id]'), function (t) { return /^\d+$/.test(t.id); });
        if (!tables.length) return '';
        var current = ayahOf(document.activeElement) || document.getElementById(nurivox.topAyah());
        var at = tables.indexOf(current);
        var focused = ayahOf(document.activeElement) !== null;
        var next = tables[Math.max(0, Math.min(tables.length - 1, at < 0 ? 0 : focused ? at + step : at))];
        next.tabIndex = -1;
        next.focus({preventScroll: true});
        next.scrollIntoView({block: 'nearest'});
        return next.id;
    };
    // The ayahs a selection reaches into, in page order; none without a selection.
    nurivox.selectedAyahs = function () {
        var selection = window.getSelection();
        if (!selection || selection.isCollapsed || !selection.rangeCount) return [];
        var range = selection.getRangeAt(0);
        return Array.prototype.filter.call(document.querySelectorAll('table[id]'), function (t) {
            return /^\d+$/.test(t.id) && range.intersectsNode(t);
        }).map(function (t) { return t.id; });
    };
    // Enter or Space on the ayah that has the focus recites it, as a right-click on it does.
    document.addEventListener('keydown', function (e) {
        if (e.altKey || e.ctrlKey || e.metaKey || (e.key !== 'Enter' && e.key !== ' ')) return;
        var ayah = ayahOf(document.activeElement);
        if (ayah && document.activeElement.classList.contains('nurivox-unit') && e.key === 'Enter') return;
        if (ayah) {
            e.preventDefault();
            report('reciteAyah', ayah.id);
            return;
        }
        // Elsewhere Space plays or pauses the recitation, unless it types or presses something.
        var active = document.activeElement;
        if (e.key !== ' ' || (active && (active.isContentEditable || /^(INPUT|TEXTAREA|SELECT|BUTTON)$/.test(active.tagName)))) return;
        e.preventDefault();
        report('playPause', '');
    }, true);
    // Memorising: the Arabic of the ayahs from fromId to toId (to the page's
    // end without toId) is hidden by the reader's style, the page's text
    // staying, until each is revealed by a click on it or by revealNext. The
    // ayahs' numbers stay in sight, and a line above the view says how to
    // leave (howToLeave, given by the reader).
    function ayahTables() {
        return Array.prototype.filter.call(document.querySelectorAll('table[id]'), function (t) { return /^\d+$/.test(t.id); });
    }
    var hiding = null;
    nurivox.hideAhead = function (on, fromId, toId, howToLeave) {
        document.documentElement.classList.toggle('nurivox-hide-ahead', !!on);
        hiding = on ? {from: Number(fromId), to: toId ? Number(toId) : Infinity, revealed: {}} : null;
        // The range is in the document as a whole, so that what is hidden can be listed and revealed in order.
        if (on && nurivox.page) nurivox.page.revealAll();
        hideRange(document);
        var text = on && howToLeave ? String(howToLeave).replace('%1', placeOf(hiding.from)) : '';
        if (hiding && isFinite(hiding.to)) text = text.replace('%2', placeOf(hiding.to));
        memorisingLine(text);
    };
    // "2:255" for an AyahRef.
    function placeOf(ref) {
        if (!labels) return String(ref);
        var surah = surahIndexOf(ref);
        return (surah + 1) + ':' + (ref - labels.firsts[surah] + 1);
    }
    // The index (from 0) of the surah an AyahRef lies in, by the labels' first AyahRefs.
    function surahIndexOf(ref) {
        var surah = 0;
        while (surah + 1 < labels.firsts.length && labels.firsts[surah + 1] <= ref) ++surah;
        return surah;
    }
    function hideRange(root) {
        if (!root || !root.querySelectorAll) return;
        Array.prototype.forEach.call(root.querySelectorAll('table[id]'), function (t) {
            if (!/^\d+$/.test(t.id)) return;
            var ref = Number(t.id);
            var hidden = !!hiding && ref >= hiding.from && ref <= hiding.to && !hiding.revealed[t.id];
            t.classList.toggle('nurivox-hidden', hidden);
            if (hidden) setApartNumber(t);
        });
    }
    // The "{2:255}" at the end of the Arabic gets an element of its own, so
    // that it can stay in sight while the words before it are hidden.
    function setApartNumber(table) {
        var cell = table.querySelector('td.CSS0, td.CSS0_Sel');
        if (!cell || cell.querySelector('.nurivox-number')) return;
        var walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT), node, last = null;
        while ((node = walker.nextNode())) {
            if (/\{\d+:\d+\}/.test(node.data)) last = node;
        }
        if (!last) return;
        var at = last.data.search(/\{\d+:\d+\}[^{]*$/);
        var number = at > 0 ? last.splitText(at) : last;
        var span = document.createElement('span');
        span.className = 'nurivox-number';
        number.parentNode.insertBefore(span, number);
        span.appendChild(number);
    }
    function memorisingLine(text) {
        var old = document.getElementById('nurivox-memorising');
        if (old) old.remove();
        if (!text) return;
        var line = document.createElement('div');
        line.id = 'nurivox-memorising';
        line.className = 'nurivox-memorising';
        line.setAttribute('role', 'status');
        line.setAttribute('dir', 'auto');
        line.textContent = text;
        var body = document.body || document.documentElement;
        body.insertBefore(line, body.firstChild);
    }
    function reveal(table) {
        if (!hiding || !table.classList.contains('nurivox-hidden')) return false;
        hiding.revealed[table.id] = true;
        table.classList.remove('nurivox-hidden');
        return true;
    }
    nurivox.revealNext = function () {
        if (recall) return String(revealWords(1)); // recalling: its next word
        var hidden = ayahTables().filter(function (t) { return t.classList.contains('nurivox-hidden'); });
        if (!hidden.length || !reveal(hidden[0])) return '';
        hidden[0].scrollIntoView({block: 'nearest'});
        return hidden[0].id;
    };
    nurivox.hiddenAyahs = function () {
        if (!hiding) return [];
        return ayahTables().filter(function (t) { return t.classList.contains('nurivox-hidden'); }).map(function (t) { return t.id; });
    };
    document.addEventListener('click', function (e) {
        var ayah = ayahOf(e.target);
        if (ayah) reveal(ayah);
    }, true);
    // Recall: the learner says a passage's ayahs from memory, one at a time.
    // The Arabic of the ayahs from the one being recalled to the passage's
    // end is hidden, their translations too (they would give it away), the
    // numbers and the rows' places kept; the ayahs recalled before it are
    // shown. The ayah being recalled is cut into its words (at whitespace):
    // Space or a click on it shows the next word, Enter the whole ayah; a
    // click on a word shown marks it mistaken (or takes the mark off); once
    // the whole ayah is shown, 1 to 4 grade it. The window hears of each
    // grade, of an ayah shown whole and of Esc (report 'recall'), and moves
    // the recall on with recallNext once the grade is kept.
    var recall = null;
    nurivox.recall = function (fromId, toId, texts) {
        nurivox.recallStop();
        if (nurivox.page) nurivox.page.revealAll();
        var ids = ayahTables().map(function (t) { return t.id; }).filter(function (id) {
            return Number(id) >= Number(fromId) && Number(id) <= Number(toId);
        });
        if (!ids.length) return '';
        recall = {ids: ids, at: -1, words: [], shown: 0, marks: {}, texts: texts || {}};
        document.documentElement.classList.add('nurivox-recall');
        ids.forEach(function (id) {
            var table = document.getElementById(id);
            setApartNumber(table);
            splitWords(table);
            table.classList.add('nurivox-recall-hidden');
        });
        return recallAt(0);
    };
    // After a grade: the next ayah of the passage ('' and the recall over after its last).
    nurivox.recallNext = function () {
        if (!recall) return '';
        var table = document.getElementById(recall.ids[recall.at]);
        if (table) table.classList.remove('nurivox-recall-hidden', 'nurivox-recalling');
        if (recall.at + 1 < recall.ids.length) return recallAt(recall.at + 1);
        nurivox.recallStop();
        return '';
    };
    // Recall left: every ayah shown again, the marks and the line taken away.
    nurivox.recallStop = function () {
        document.documentElement.classList.remove('nurivox-recall');
        Array.prototype.forEach.call(document.querySelectorAll('.nurivox-recall-hidden, .nurivox-recalling'), function (t) {
            t.classList.remove('nurivox-recall-hidden', 'nurivox-recalling');
        });
        Array.prototype.forEach.call(document.querySelectorAll('.nurivox-word'), function (w) {
            w.classList.remove('nurivox-shown', 'nurivox-mistake');
        });
        recall = null;
        recallLine();
    };
    // Where the recall is: [the ayah's id, words shown, words in all, the words marked], or [] when none runs.
    nurivox.recallState = function () {
        if (!recall) return [];
        return [recall.ids[recall.at], recall.shown, recall.words.length, marked()];
    };
    // The next word of the ayah shown, as Space does (the window's reveal-next step).
    nurivox.recallReveal = function () { return revealWords(1); };
    // The word (1-based) marked mistaken or not, as a click on it does.
    nurivox.recallMark = function (word) {
        var span = recall ? recall.words[word - 1] : null;
        if (span && span.classList.contains('nurivox-shown')) toggleMistake(span);
    };
    function recallAt(index) {
        recall.at = index;
        recall.shown = 0;
        recall.marks = {};
        var table = document.getElementById(recall.ids[index]);
        table.classList.add('nurivox-recalling');
        recall.words = Array.prototype.slice.call(table.querySelectorAll('.nurivox-word'));
        table.scrollIntoView({block: 'nearest'});
        recallLine();
        return table.id;
    }
    function marked() {
        return recall.words.map(function (w, i) { return w.classList.contains('nurivox-mistake') ? i + 1 : 0; })
            .filter(Boolean);
    }
    // The Arabic row's words, each in a span of its own (once per table): the
    // text nodes cut at whitespace, the ayah's number left out.
    function splitWords(table) {
        var cell = table.querySelector('td.CSS0, td.CSS0_Sel');
        if (!cell || cell.querySelector('.nurivox-word')) return;
        var nodes = [], walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT), node;
        while ((node = walker.nextNode())) {
            if (!(node.parentElement && node.parentElement.closest('.nurivox-number'))) nodes.push(node);
        }
        nodes.forEach(function (text) {
            var parts = text.data.split(/(\s+)/);
            if (parts.length === 1 && !parts[0]) return;
            var fragment = document.createDocumentFragment();
            parts.forEach(function (part) {
                if (!part) return;
                if (/^\s+$/.test(part)) {
                    fragment.appendChild(document.createTextNode(part));
                    return;
                }
                var span = document.createElement('span');
                span.className = 'nurivox-word';
                span.textContent = part;
                fragment.appendChild(span);
            });
            text.parentNode.replaceChild(fragment, text);
        });
    }
    function revealWords(count) {
        if (!recall) return 0;
        var before = recall.shown;
        while (count-- > 0 && recall.shown < recall.words.length) recall.words[recall.shown++].classList.add('nurivox-shown');
        if (recall.shown === recall.words.length) {
            document.getElementById(recall.ids[recall.at]).classList.remove('nurivox-recall-hidden');
            if (before < recall.shown) report('recall', 'revealed ' + recall.ids[recall.at]);
        }
        recallLine();
        return recall.shown;
    }
    function toggleMistake(span) {
        span.classList.toggle('nurivox-mistake');
        span.setAttribute('aria-description', span.classList.contains('nurivox-mistake') ? (recall.texts.mistake || 'mistake') : '');
        recallLine();
    }
    function recallLine() {
        var old = document.getElementById('nurivox-recall');
        if (old) old.remove();
        if (!recall) return;
        var t = recall.texts;
        var line = document.createElement('div');
        line.id = 'nurivox-recall';
        line.className = 'nurivox-memorising nurivox-recall-line';
        line.setAttribute('role', 'status');
        line.setAttribute('dir', 'auto');
        var whole = recall.shown === recall.words.length;
        var ayah = (t.ayah || '%1 (%2 of %3)').replace('%1', placeOf(Number(recall.ids[recall.at])))
            .replace('%2', String(recall.at + 1)).replace('%3', String(recall.ids.length));
        var words = (t.words || '%1 of %2 words').replace('%1', String(recall.shown)).replace('%2', String(recall.words.length));
        var marks = marked().length;
        var said = [ayah, words];
        if (marks) said.push((t.mistakes || '%1 marked mistaken').replace('%1', String(marks)));
        said.push(whole ? t.grade || '1 Again, 2 Hard, 3 Good, 4 Easy' : t.keys || 'Space: next word, Enter: whole ayah, Esc: leave');
        line.textContent = said.join(' \u00b7 ');
        var body = document.body || document.documentElement;
        body.insertBefore(line, body.firstChild);
    }
    // A key of the recall (a KeyboardEvent's key): true when the recall took it.
    function recallKey(key) {
        if (!recall) return false;
        var id = recall.ids[recall.at];
        var whole = recall.shown === recall.words.length;
        if (key === ' ') revealWords(1);
        else if (key === 'Enter') revealWords(recall.words.length);
        else if (/^[1-4]$/.test(key)) {
            if (whole) report('recall', 'grade ' + id + ' ' + key + ' ' + marked().join(','));
        } else if (key === 'Escape') {
            nurivox.recallStop();
            report('recall', 'leave ' + id);
        } else return false;
        return true;
    }
    // The same key as a script gives it (the window's recall-key step).
    nurivox.recallKey = function (key) { return recallKey(String(key)); };
    window.addEventListener('keydown', function (e) {
        if (e.altKey || e.ctrlKey || e.metaKey || !recallKey(e.key)) return;
        e.preventDefault();
        e.stopImmediatePropagation();
    }, true);
    window.addEventListener('click', function (e) {
        if (!recall || e.button !== 0) return;
        var table = ayahOf(e.target);
        if (!table || table.id !== recall.ids[recall.at]) return;
        var word = e.target.closest ? e.target.closest('.nurivox-word') : null;
        if (word && word.classList.contains('nurivox-shown')) toggleMistake(word);
        else revealWords(1);
        e.stopImmediatePropagation();
    }, true);
    // Word study: each word of an ayah's Arabic row is a unit the reader can
    // study. A unit is named where the pointer or the keyboard is, not made
    // ahead for the whole page: its number is its rank (from 1) among the
    // row's words split at white space, the ayah's "{2:255}" left out, which
    // is how the window maps it to the corpus' word. Only the ayah a word of
    // which is studied has its words in spans of their own (nurivox-unit),
    // for the keyboard's focus and the mark of the word studied.
    var study = null; // {hover: bool} while the content has the word study
    var studyAbsent = false; // the content has none: the first click on a word says so
    nurivox.setWordStudy = function (on, hover) {
        study = on ? {hover: !!hover, hovered: '', timer: 0} : null;
        studyAbsent = !on;
        if (!study) {
            Array.prototype.forEach.call(document.querySelectorAll('.nurivox-studied'), function (u) {
                u.classList.remove('nurivox-studied');
            });
        }
    };
    var numberToken = /^\{\d+:\d+\}$/;
    function arabicCell(node) {
        var element = node && node.nodeType === Node.TEXT_NODE ? node.parentElement : node;
        var cell = element && element.closest ? element.closest('td.CSS0, td.CSS0_Sel') : null;
        return cell && ayahOf(cell) ? cell : null;
    }
    // The row's words: [start, end) in its text and the unit's number, the number token left out.
    function unitsOfText(text) {
        var units = [], re = /\S+/g, m;
        while ((m = re.exec(text))) {
            if (!numberToken.test(m[0])) units.push({start: m.index, end: m.index + m[0].length, text: m[0]});
        }
        return units;
    }
    // The DOM range of characters [start, end) of the cell's text.
    function rangeOf(cell, start, end) {
        var walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT), node, at = 0;
        var range = document.createRange();
        var started = false;
        while ((node = walker.nextNode())) {
            var length = node.data.length;
            if (!started && start < at + length) {
                range.setStart(node, start - at);
                started = true;
            }
            if (started && end <= at + length) {
                range.setEnd(node, end - at);
                return range;
            }
            at += length;
        }
        return null;
    }
    // The unit under the point (x, y) of the view: {cell, unit} or null.
    function unitAtPoint(x, y) {
        var caret = document.caretRangeFromPoint ? document.caretRangeFromPoint(x, y) : null;
        var cell = caret ? arabicCell(caret.startContainer) : null;
        if (!cell) return null;
        var before = document.createRange();
        before.setStart(cell, 0);
        before.setEnd(caret.startContainer, caret.startOffset);
        var at = before.toString().length;
        var units = unitsOfText(cell.textContent);
        // The caret falls between letters: the word on either side of it, if the point lies on its letters.
        for (var i = 0; i < units.length; ++i) {
            if (at < units[i].start || at > units[i].end) continue;
            var range = rangeOf(cell, units[i].start, units[i].end);
            var rects = range ? range.getClientRects() : [];
            for (var r = 0; r < rects.length; ++r) {
                if (x >= rects[r].left - 1 && x <= rects[r].right + 1 && y >= rects[r].top - 1 && y <= rects[r].bottom + 1)
                    return {cell: cell, unit: i + 1};
            }
        }
        return null;
    }
    // The words of the cell in spans of their own, once: a word cut by the
    // page's own markup (a filter's mark) is a span in each piece, all with its number.
    function unitSpans(cell) {
        if (cell.__nurivoxUnits) return cell.__nurivoxUnits;
        var units = unitsOfText(cell.textContent);
        var walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT), node, at = 0, nodes = [];
        while ((node = walker.nextNode())) nodes.push({node: node, at: at}), at += node.data.length;
        var spans = [];
        nodes.forEach(function (n) {
            var data = n.node.data, end = n.at + data.length, cuts = [];
            units.forEach(function (u, i) {
                var from = Math.max(u.start, n.at), to = Math.min(u.end, end);
                if (from < to) cuts.push({from: from - n.at, to: to - n.at, unit: i + 1});
            });
            if (!cuts.length) return;
            var fragment = document.createDocumentFragment(), last = 0;
            cuts.forEach(function (c) {
                if (c.from > last) fragment.appendChild(document.createTextNode(data.substring(last, c.from)));
                var span = document.createElement('span');
                span.className = 'nurivox-unit';
                span.setAttribute('data-unit', String(c.unit));
                span.tabIndex = -1;
                span.textContent = data.substring(c.from, c.to);
                fragment.appendChild(span);
                spans.push(span);
                last = c.to;
            });
            if (last < data.length) fragment.appendChild(document.createTextNode(data.substring(last)));
            n.node.parentNode.replaceChild(fragment, n.node);
        });
        cell.__nurivoxUnits = {count: units.length, spans: spans};
        return cell.__nurivoxUnits;
    }
    function spansOf(cell, unit) {
        return unitSpans(cell).spans.filter(function (s) { return Number(s.getAttribute('data-unit')) === unit; });
    }
    // The word studied: marked, focused (for the keyboard and a screen reader) and told to the window.
    function studyUnit(cell, unit, how) {
        Array.prototype.forEach.call(document.querySelectorAll('.nurivox-studied'), function (u) { u.classList.remove('nurivox-studied'); });
        var spans = spansOf(cell, unit);
        if (!spans.length) return '';
        spans.forEach(function (s) { s.classList.add('nurivox-studied'); });
        spans[0].focus({preventScroll: true});
        spans[0].scrollIntoView({block: 'nearest', inline: 'nearest'});
        var id = ayahOf(cell).id;
        report('word', how + ' ' + id + ' ' + unit);
        return id + ' ' + unit;
    }
    function studying() {
        // Words hidden for memorising or recalling are not looked up: that would give them away.
        return study && !recall && !hiding;
    }
    // The words of an ayah as its units, for the window's check of their alignment.
    nurivox.unitsOf = function (id) {
        var table = document.getElementById(String(id));
        var cell = table ? table.querySelector('td.CSS0, td.CSS0_Sel') : null;
        return cell ? unitsOfText(cell.textContent).map(function (u) { return u.text; }) : [];
    };
    // The centre of a unit in the view's coordinates ([] for none), where a click names it.
    nurivox.unitPoint = function (id, unit) {
        if (nurivox.page) nurivox.page.reveal(String(id));
        var table = document.getElementById(String(id));
        var cell = table ? table.querySelector('td.CSS0, td.CSS0_Sel') : null;
        var u = cell ? unitsOfText(cell.textContent)[unit - 1] : null;
        if (!u) return [];
        var range = rangeOf(cell, u.start, u.end);
        range.startContainer.parentElement.scrollIntoView({block: 'center'});
        var r = range.getClientRects()[0];
        return r ? [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)] : [];
    };
    // The word the keyboard or the panel moved to: step 1 the next word in
    // reading order, -1 the one before, within the ayah focused.
    nurivox.moveWord = function (step) {
        if (!studying()) return '';
        var active = document.activeElement;
        var table = ayahOf(active);
        if (!table) return '';
        var cell = table.querySelector('td.CSS0, td.CSS0_Sel');
        if (!cell) return '';
        var count = unitSpans(cell).count;
        if (!count) return '';
        var at = active && active.classList && active.classList.contains('nurivox-unit') ? Number(active.getAttribute('data-unit')) : 0;
        var next = at ? Math.max(1, Math.min(count, at + step)) : 1;
        // At the first or the last word, the key goes nowhere and says nothing.
        if (next === at) return ayahOf(cell).id + ' ' + at;
        return studyUnit(cell, next, 'move');
    };
    // The screen reader's name of the word studied, given by the window once it has looked it up.
    nurivox.nameWord = function (id, unit, name) {
        var table = document.getElementById(String(id));
        var cell = table ? table.querySelector('td.CSS0, td.CSS0_Sel') : null;
        if (cell) spansOf(cell, unit).forEach(function (s) { s.setAttribute('aria-label', name); });
    };
    window.addEventListener('click', function (e) {
        if (studyAbsent && e.button === 0 && arabicCell(e.target)) {
            studyAbsent = false;
            report('word', 'absent');
        }
        if (!studying() || e.button !== 0 || e.ctrlKey || e.shiftKey || e.altKey || e.metaKey) return;
        var selection = window.getSelection();
        if (selection && !selection.isCollapsed) return; // the end of a selection made by dragging
        var at = unitAtPoint(e.clientX, e.clientY);
        if (at) studyUnit(at.cell, at.unit, 'open');
    });
    // Ctrl+Left is the next word (Arabic reads from the right), Ctrl+Right the
    // one before; Enter on a word opens it in the panel; Esc gives the focus back to the ayah.
    window.addEventListener('keydown', function (e) {
        if (!studying() || e.altKey || e.metaKey || e.shiftKey) return;
        var active = document.activeElement;
        var onWord = !!(active && active.classList && active.classList.contains('nurivox-unit'));
        if (e.ctrlKey && (e.key === 'ArrowLeft' || e.key === 'ArrowRight')) {
            if (!ayahOf(active)) return;
            nurivox.moveWord(e.key === 'ArrowLeft' ? 1 : -1);
        } else if (!e.ctrlKey && onWord && e.key === 'Enter') {
            var cell = arabicCell(active);
            studyUnit(cell, Number(active.getAttribute('data-unit')), 'open');
        } else if (!e.ctrlKey && onWord && e.key === 'Escape') {
            var table = ayahOf(active);
            table.tabIndex = -1;
            table.focus({preventScroll: true});
        } else return;
        e.preventDefault();
        e.stopImmediatePropagation();
    }, true);
    // Hover glosses: the word the pointer rests on, told once it has rested a moment ('' when it left the words).
    document.addEventListener('mousemove', function (e) {
        if (!studying() || !study.hover) return;
        clearTimeout(study.timer);
        var x = e.clientX, y = e.clientY;
        study.timer = setTimeout(function () {
            if (!study) return;
            var at = unitAtPoint(x, y);
            var named = at ? ayahOf(at.cell).id + ' ' + at.unit : '';
            if (named === study.hovered) return;
            study.hovered = named;
            report('hoverWord', named);
        }, 200);
    }, {passive: true});
    // The colours of the page: dark by the reader's style, the page's own untouched.
    nurivox.setDark = function (on) {
        document.documentElement.classList.toggle('nurivox-dark', !!on);
    };
    // The ayah with the id at the top of the view (a Go-to).
    // The pieces around it take their real height as they come near the
    // screen: for a moment the ayah is put back at the top whenever the page's
    // height changes, until the person scrolls.
    nurivox.showAyah = function (id) {
        var table = ayahTable(String(id));
        if (!table) return;
        table.scrollIntoView({block: 'start'});
        if (typeof ResizeObserver === 'undefined') return;
        var since = movedByPerson;
        var keep = new ResizeObserver(function () {
            if (movedByPerson !== since || !table.isConnected) keep.disconnect();
            else table.scrollIntoView({block: 'start'});
        });
        keep.observe(document.body);
        setTimeout(function () { keep.disconnect(); }, 3000);
    };
    // The ayah being recited stands out and comes into view; the page's bytes stay as written.
    nurivox.highlightAyah = function (id) {
        var old = document.querySelector('table[data-nurivox-reciting]');
        if (old) {
            old.removeAttribute('data-nurivox-reciting');
            old.style.outline = '';
        }
        var table = id ? ayahTable(String(id)) : null;
        if (!table) return;
        table.setAttribute('data-nurivox-reciting', '1');
        table.style.outline = '3px solid #437db0';
        table.scrollIntoView({block: 'nearest'});
    };

    // The ayah table with this id, brought into the page if it is not yet.
    function ayahTable(id) {
        if (nurivox.page) nurivox.page.reveal(id);
        var table = document.getElementById(id);
        return table && table.tagName === 'TABLE' ? table : null;
    }

    // The scripted steps of a run with --steps, performed as a person would.
    // A page sends a command address as its own script or link would.
    nurivox.navigate = function (address) {
        window.location.href = encodeURIComponent(address);
    };
    // A right-click on the first cell of the ayah table with the id, or on the
    // body when there is no such table (which must then do nothing).
    nurivox.rightClick = function (id) {
        var table = ayahTable(String(id));
        var target = table ? (table.querySelector('td') || document.body) : document.body;
        target.scrollIntoView({block: 'center'});
        var options = {bubbles: true, cancelable: true, button: 2, buttons: 2, view: window};
        target.dispatchEvent(new MouseEvent('mousedown', options));
        target.dispatchEvent(new MouseEvent('mouseup', options));
        target.dispatchEvent(new MouseEvent('contextmenu', options));
    };
    // The window's find: the next (or the one before) place of the text in
    // the page's ayahs, letter case aside, selected and brought into view;
    // answers [places in all, the place selected (1-based), 0 when none].
    // A long page first brings in every ayah still waiting.
    var lastFound = null;
    nurivox.find = function (text, backward) {
        if (nurivox.page) nurivox.page.revealAll();
        var needle = String(text).toLowerCase();
        if (!needle) return [0, 0];
        // A new text is looked for from the top of the page.
        if (needle !== lastFound) {
            lastFound = needle;
            window.getSelection().collapse(document.body, 0);
        }
        var tables = Array.prototype.slice.call(document.querySelectorAll('table'));
        var places = function (haystack) {
            var n = 0, at = 0;
            haystack = haystack.toLowerCase();
            while ((at = haystack.indexOf(needle, at)) >= 0) { ++n; at += needle.length; }
            return n;
        };
        var counts = tables.map(function (t) { return places(t.textContent || ''); });
        var all = counts.reduce(function (a, b) { return a + b; }, 0);
        if (!all) return [0, 0];
        if (!window.find(String(text), false, !!backward, true, false, false, false)) return [all, 0];
        var selection = window.getSelection();
        var node = selection.rangeCount ? selection.getRangeAt(0).startContainer : null;
        var table = node ? (node.nodeType === 1 ? node : node.parentElement).closest('table') : null;
        var index = tables.indexOf(table);
        if (index < 0) return [all, 0];
        var before = document.createRange();
        before.setStart(table, 0);
        before.setEnd(selection.getRangeAt(0).startContainer, selection.getRangeAt(0).startOffset);
        var active = places(before.toString()) + 1;
        for (var i = 0; i < index; ++i) active += counts[i];
        return [all, active];
    };
    // Where the reader is: once the person has scrolled the page (a wheel, a
    // key, the scroll bar, a touch) and it rests, the ayah at the top of the
    // view. The reader's own scrolls (a Go-to, a recitation) report nothing.
    var movedByPerson = 0;
    var restTimer = null;
    ['wheel', 'keydown', 'mousedown', 'touchstart'].forEach(function (type) {
        document.addEventListener(type, function () { movedByPerson = Date.now(); }, {capture: true, passive: true});
    });
    function reportTopAyah() {
        restTimer = null;
        var id = nurivox.topAyah();
        if (id) report('topAyah', id);
    }
    document.addEventListener('scroll', function () {
        if (Date.now() - movedByPerson > 2000) return;
        if (restTimer) clearTimeout(restTimer);
        restTimer = setTimeout(reportTopAyah, 400);
    }, {passive: true});
    // The view scrolled to a share (0 to 1) of the page's height, as a person drags the scroll bar.
    nurivox.scrollTo = function (share) {
        var root = document.scrollingElement || document.documentElement;
        movedByPerson = Date.now();
        root.scrollTop = Math.round((root.scrollHeight - root.clientHeight) * share);
    };
    // Where the top of the view is, whoever scrolled. The ayah at the top is
    // held while the view keeps its size; when the size changes (a zoom, a
    // resize of the window) the lines wrap anew and the same offset would
    // show another ayah, so the held ayah is put back at the top. Once the
    // view rests the window hears of the ayah at its top (viewTop).
    var held = {id: '', width: 0, height: 0, restoredAt: 0};
    var viewTopTimer = null;
    function ayahAtTopNow() {
        // By halving: the ayah tables stand one below the other in the page's order.
        var tables = ayahTables();
        var low = 0, high = tables.length;
        while (low < high) {
            var middle = (low + high) >> 1;
            if (bottomOf(tables[middle]) > 1) high = middle;
            else low = middle + 1;
        }
        return low < tables.length ? tables[low].id : '';
    }
    // Where an ayah table ends, as far as the top of the view is concerned. A
    // piece of the page away from the view is not laid out (its style skips
    // it), and what its tables say of their place is stale: the piece's own
    // edges say on which side of the view's top they are.
    function bottomOf(table) {
        var piece = table.closest('.nurivox-piece');
        var edges = piece ? piece.getBoundingClientRect() : null;
        if (edges && (edges.bottom <= 1 || edges.top > 1)) return edges.bottom;
        return table.getBoundingClientRect().bottom;
    }
    // The ayah the reader puts at the top (a Go-to, a place made again) is
    // the one held from then on, whatever the view's size was before.
    var showAyahAtTop = nurivox.showAyah;
    nurivox.showAyah = function (id) {
        held = {id: String(id), width: window.innerWidth, height: window.innerHeight, restoredAt: 0};
        showAyahAtTop(id);
    };
    function holdTop() {
        var width = window.innerWidth, height = window.innerHeight;
        if (held.id && (held.width !== width || held.height !== height)) {
            held.width = width;
            held.height = height;
            held.restoredAt = Date.now();
            showAyahAtTop(held.id);
            return;
        }
        // The scrolls that put the held ayah back (near the page's end it may
        // not reach the top) leave it held, until the person scrolls.
        if (held.restoredAt && movedByPerson < held.restoredAt && Date.now() - held.restoredAt < 3000) return;
        held = {id: ayahAtTopNow(), width: width, height: height, restoredAt: 0};
    }
    // A piece of the page still waiting at the top of the view (a scroll
    // far down outruns the pieces coming in) is brought in: its ayahs are the
    // ones there.
    function bringWaitingAtTop() {
        var waiting = document.querySelectorAll('.nurivox-waiting');
        for (var i = 0; i < waiting.length; ++i) {
            var box = waiting[i].getBoundingClientRect();
            if (box.top > 1 || box.bottom <= 1) continue;
            var piece = waiting[i].__nurivoxPiece;
            var first = piece && piece.html ? / ID="(\d+)"/.exec(piece.html) : null;
            if (first && nurivox.page) nurivox.page.reveal(first[1]);
            return;
        }
    }
    function viewMoved() {
        holdTop();
        if (viewTopTimer) clearTimeout(viewTopTimer);
        viewTopTimer = setTimeout(function () {
            viewTopTimer = null;
            bringWaitingAtTop();
            report('viewTop', ayahAtTopNow());
        }, 150);
    }
    // The ayah at the top of the view, the held one first put back after a zoom.
    nurivox.viewTop = function () {
        bringWaitingAtTop();
        holdTop();
        return ayahAtTopNow();
    };
    if (resultPage) {
        document.addEventListener('scroll', viewMoved, {passive: true});
        window.addEventListener('resize', viewMoved);
        window.addEventListener('load', viewMoved);
    }
    // The text nodes a person can select: a script's, a style sheet's or the
    // title's text is never shown.
    function shownTextWalker() {
        return document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
            acceptNode: function (node) {
                var parent = node.parentElement;
                var hidden = parent && /^(SCRIPT|STYLE|TITLE)$/.test(parent.tagName);
                return hidden ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT;
            }
        });
    }
    // Whether one run of the page's shown text holds text.
    nurivox.pageShows = function (text) {
        if (nurivox.page) nurivox.page.revealText(text);
        var walker = shownTextWalker(), node;
        while ((node = walker.nextNode())) {
            if (node.data.indexOf(text) >= 0) return true;
        }
        return false;
    };
    // The first occurrence of a text is selected and double-clicked.
    nurivox.doubleClick = function (text) {
        if (nurivox.page) nurivox.page.revealText(text);
        var walker = shownTextWalker();
        var node, at = -1;
        while ((node = walker.nextNode())) {
            at = node.data.indexOf(text);
            if (at >= 0) break;
        }
        var target = document.body;
        var selection = window.getSelection();
        selection.removeAllRanges();
        if (node && at >= 0) {
            var range = document.createRange();
            range.setStart(node, at);
            range.setEnd(node, at + text.length);
            selection.addRange(range);
            target = node.parentElement;
        }
        target.dispatchEvent(new MouseEvent('dblclick', {bubbles: true, cancelable: true, detail: 2, view: window}));
    };

    // A result page in the view. Its first ayahs are the document itself; the
    // rest of the page file comes afterwards and is cut into pieces of about
    // the same size at ayah boundaries. Each piece waits as a placeholder of
    // its estimated height and is parsed when it comes near the screen, when
    // an ayah in it is asked for, or when everything is (the window's find).
    // A piece once parsed is laid out only while near the screen.
    function resultPageModel() {
        var match = /\/(\d+)\/page$/.exec(location.pathname);
        var generation = match ? Number(match[1]) : 0;
        var boundary = '\r\n<a name="Bookmark_';
        var pieceSize = 1 << 16;
        var pieces = [];
        var ready = false;
        var observer = null;

        function bring(piece) {
            if (piece.html === null) return;
            var html = piece.html;
            piece.html = null;
            if (observer) observer.unobserve(piece.div);
            // Until it is laid out, a piece keeps the height it was given.
            piece.div.style.containIntrinsicSize = 'auto ' + piece.div.style.height;
            piece.div.style.height = '';
            piece.div.className = 'nurivox-piece';
            piece.div.innerHTML = html;
            labelAyahs(piece.div);
            dressAyahs(piece.div);
        }

        function place(text) {
            var body = document.body || document.documentElement;
            // The height of the text on show so far gives the placeholders theirs.
            var shown = body.innerHTML.length || 1;
            var perChar = Math.max(body.scrollHeight, 1) / shown;
            var start = 0;
            var fragment = document.createDocumentFragment();
            while (start < text.length) {
                var end = start + pieceSize < text.length ? text.indexOf(boundary, start + pieceSize) : -1;
                if (end < 0) end = text.length;
                var div = document.createElement('div');
                div.className = 'nurivox-waiting';
                div.style.height = Math.max(1, Math.round((end - start) * perChar)) + 'px';
                var piece = {div: div, html: text.substring(start, end)};
                div.__nurivoxPiece = piece;
                pieces.push(piece);
                fragment.appendChild(div);
                start = end;
            }
            body.appendChild(fragment);
            if (typeof IntersectionObserver !== 'undefined') {
                observer = new IntersectionObserver(function (entries) {
                    entries.forEach(function (e) {
                        if (e.isIntersecting) bring(e.target.__nurivoxPiece);
                    });
                }, {rootMargin: '200% 0px'});
                pieces.forEach(function (p) { observer.observe(p.div); });
            } else {
                pieces.forEach(bring);
            }
            parseWhileIdle();
        }

        // A screen reader is given the whole page, not only what is near the
        // screen: the pieces still waiting are parsed one at a time while the
        // page is idle, from a moment after it is ready (when a person who
        // opened it may first scroll or press a key). Each stays unlaid-out
        // until it comes near the screen (content-visibility), so this costs
        // little drawing.
        function parseWhileIdle() {
            var later = window.requestIdleCallback || function (f) {
                return setTimeout(function () { f({didTimeout: true, timeRemaining: function () { return 0; }}); }, 50);
            };
            var next = 0;
            var slice = function (deadline) {
                while (next < pieces.length && pieces[next].html === null) ++next;
                // A page that is never idle is made whole all the same, a piece at each time-out.
                if (next < pieces.length && (deadline.didTimeout || deadline.timeRemaining() > 8)) bring(pieces[next++]);
                if (next < pieces.length) later(slice, {timeout: 1000});
            };
            setTimeout(function () { later(slice, {timeout: 1000}); }, 1500);
        }

        function finish() {
            ready = true;
            report('pageReady', generation);
        }

        function fetchRest() {
            var request = new XMLHttpRequest();
            request.open('GET', location.href.replace(/page$/, 'rest'));
            request.responseType = 'arraybuffer';
            request.onload = function () {
                try {
                    if (request.status === 200 || request.status === 0)
                        place(new TextDecoder('utf-16le').decode(request.response));
                } finally {
                    finish();
                }
            };
            request.onerror = finish;
            request.send();
        }

        if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fetchRest);
        else fetchRest();

        return {
            generation: generation,
            isReady: function () { return ready; },
            // Parses the piece that holds the ayah table with this id.
            reveal: function (id) {
                if (document.getElementById(id)) return;
                var needle = ' ID="' + id + '"';
                for (var i = 0; i < pieces.length; ++i) {
                    if (pieces[i].html !== null && pieces[i].html.indexOf(needle) >= 0) {
                        bring(pieces[i]);
                        return;
                    }
                }
            },
            // Parses the first piece whose text holds the text, when the
            // document does not hold it yet.
            revealText: function (text) {
                if ((document.body.textContent || '').indexOf(text) >= 0) return;
                for (var i = 0; i < pieces.length; ++i) {
                    if (pieces[i].html !== null && pieces[i].html.indexOf(text) >= 0) {
                        bring(pieces[i]);
                        return;
                    }
                }
            },
            // Parses every piece: the whole page is in the document.
            revealAll: function () { pieces.forEach(bring); },
            // A note of the reader's above the page's ayahs (a page stopped,
            // a search that found nothing); the page's own text is untouched.
            note: function (text) {
                var note = document.createElement('div');
                note.className = 'nurivox-note';
                note.setAttribute('dir', 'auto');
                note.textContent = text;
                var body = document.body || document.documentElement;
                body.insertBefore(note, body.firstChild);
            }
        };
    }
    nurivox.page = resultPage ? resultPageModel() : null;

    // For a screen reader: each ayah table is a region named by its surah and
    // ayah, and each row's cells say their language and direction. The reader
    // gives the surahs' names and sizes and the rows' languages (setLabels);
    // the page's text stays as it is.
    var labels = null;
    function labelAyahs(root) {
        if (!labels || !root || !root.querySelectorAll) return;
        Array.prototype.forEach.call(root.querySelectorAll('table[id]'), function (t) {
            if (!/^\d+$/.test(t.id)) return;
            var ref = Number(t.id);
            var surah = surahIndexOf(ref);
            if (surah >= labels.surahs.length) return;
            t.setAttribute('role', 'region');
            // The surah's Arabic name for a reader of Arabic or Urdu, its Latin name for the others.
            var name = /^(ar|ur)$/.test(labels.uiLanguage) && labels.surahs[surah][2] ? labels.surahs[surah][2] : labels.surahs[surah][0];
            t.setAttribute('aria-label', labels.ayahLabel.replace('%1', name).replace('%2', String(ref - labels.firsts[surah] + 1)));
            Array.prototype.forEach.call(t.querySelectorAll('td'), function (cell) {
                var row = /(?:^|\s)CSS(\d)(?:_Sel)?(?:\s|$)/.exec(cell.className || '');
                var about = row ? labels.rows[Number(row[1])] : null;
                if (!about) return;
                if (about.lang) cell.setAttribute('lang', about.lang);
                if (about.dir) cell.setAttribute('dir', about.dir);
                // Said in words as well, for the screen readers that do not read the attributes.
                var said = [languageName(about.lang), about.dir ? labels[about.dir] : ''].filter(Boolean).join(labels.separator);
                if (said) cell.setAttribute('aria-description', said);
            });
        });
    }
    var languageNames = null;
    function languageName(code) {
        if (!code) return '';
        try {
            if (!languageNames) languageNames = new Intl.DisplayNames([labels.uiLanguage || 'en'], {type: 'language'});
            return languageNames.of(code) || code;
        } catch (e) {
            return code;
        }
    }
    nurivox.setLabels = function (data) {
        languageNames = null;
        labels = data;
        // The AyahRef each surah begins at.
        labels.firsts = [];
        var first = 1;
        labels.surahs.forEach(function (s) { labels.firsts.push(first); first += s[1]; });
        labelAyahs(document);
        dressAyahs(document);
    };
    // The labels the reader gave before the page was made, on its ayahs as soon as they are parsed.
    if (resultPage) {
        var labelOwnAyahs = function () {
            if (window.__nurivoxLabels && !labels) nurivox.setLabels(window.__nurivoxLabels);
        };
        if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', labelOwnAyahs);
        else labelOwnAyahs();
    }

    // What the view adds to the ayahs of a page as they are parsed: the
    // surahs' headings, the bookmarks' marks and the memorised range hidden.
    function dressAyahs(root) {
        headSurahs(root);
        markBookmarks(root);
        hideRange(root);
    }

    // Every surah whose first ayah is on the page gets a heading before it:
    // its number, its Arabic and Latin names and, but for surahs 1 and 9, the
    // basmala. Its words are drawn by the style sheet (generated content), so
    // that the window's find, a selection and a copy see the page's text only.
    var basmala = '\u0628\u0650\u0633\u0652\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650 \u0671\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646\u0650 \u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650';
    function headSurahs(root) {
        if (!labels || !root || !root.querySelectorAll) return;
        Array.prototype.forEach.call(root.querySelectorAll('table[id]'), function (t) {
            var surah = /^\d+$/.test(t.id) ? labels.firsts.indexOf(Number(t.id)) + 1 : 0;
            if (surah < 1 || surah > labels.surahs.length) return;
            var before = t.previousElementSibling;
            if (before && before.classList.contains('nurivox-surah')) before.remove();
            t.parentNode.insertBefore(surahHeading(surah), t);
        });
    }
    function surahHeading(number) {
        var about = labels.surahs[number - 1];
        var heading = document.createElement('h2');
        heading.className = 'nurivox-surah';
        heading.setAttribute('data-surah', String(number));
        var arabicFirst = /^(ar|ur)$/.test(labels.uiLanguage) && about[2];
        var said = labels.surahHeading || 'Surah %1, %2';
        heading.setAttribute('aria-label', said.replace('%1', String(number)).replace('%2', arabicFirst ? about[2] : about[0]));
        var part = function (parent, className, text, arabic) {
            var span = document.createElement('span');
            span.className = className;
            span.setAttribute('data-text', text);
            span.setAttribute('aria-hidden', 'true');
            if (arabic) {
                span.setAttribute('lang', 'ar');
                span.setAttribute('dir', 'rtl');
            }
            parent.appendChild(span);
            return span;
        };
        var names = part(heading, 'nurivox-surah-names', '');
        part(names, 'nurivox-surah-number', String(number));
        part(names, 'nurivox-surah-arabic', about[2] || '', true);
        part(names, 'nurivox-surah-latin', about[0] || '');
        if (number !== 1 && number !== 9) part(heading, 'nurivox-basmala', basmala, true);
        else heading.classList.add('nurivox-no-basmala');
        return heading;
    }

    // Bookmarked ayahs carry a mark; the reader gives the places bookmarked
    // as [surah, ayah] pairs on every page shown and when one is added or taken off.
    var bookmarked = [];
    nurivox.markBookmarks = function (places) {
        bookmarked = places || [];
        markBookmarks(document);
    };
    function markBookmarks(root) {
        if (!labels || !root || !root.querySelectorAll) return;
        var refs = {};
        bookmarked.forEach(function (p) {
            if (p[0] >= 1 && p[0] <= labels.firsts.length) refs[labels.firsts[p[0] - 1] + p[1] - 1] = true;
        });
        Array.prototype.forEach.call(root.querySelectorAll('table[id]'), function (t) {
            if (!/^\d+$/.test(t.id)) return;
            var on = !!refs[t.id];
            t.classList.toggle('nurivox-bookmarked', on);
            if (on) t.setAttribute('aria-description', labels.bookmarked || 'Bookmarked');
            else t.removeAttribute('aria-description');
        });
    }

    // Nastaliq words climb and fall along a sloping line: rows set in it get
    // the height they need (what its Noto face asks for itself), whichever
    // Nastaliq face draws them, so that no mark reaches into the line above.
    function roomForNastaliq() {
        Array.prototype.forEach.call(document.styleSheets, function (sheet) {
            var rules;
            try { rules = sheet.cssRules; } catch (e) { return; }
            Array.prototype.forEach.call(rules || [], function (rule) {
                if (rule.style && /nasta(?:l|')[iey]+q/i.test(rule.style.fontFamily || '')) rule.style.lineHeight = '2.5';
            });
        });
    }

    // Style rules of the older browser, rendered by their meaning.
    function applyStyle() {
        var style = document.createElement('style');
        style.textContent = __nurivoxStyle;
        (document.head || document.documentElement).appendChild(style);
        if (controlPage) document.documentElement.classList.add('nurivox-control');
        if (window.__nurivoxDark) document.documentElement.classList.add('nurivox-dark');
        if (resultPage) roomForNastaliq();
        var body = document.body;
        if (!body) return;
        if ((body.getAttribute('scroll') || '').trim().toLowerCase() === 'no') {
            document.documentElement.style.overflow = 'hidden';
            body.style.overflow = 'hidden';
        }
        var inline = body.getAttribute('style') || '';
        var start = /startColorstr\s*=\s*'?(#[0-9a-f]{6})/i.exec(inline);
        var end = /endColorstr\s*=\s*'?(#[0-9a-f]{6})/i.exec(inline);
        if (start && end) {
            var horizontal = /gradientType\s*=\s*'?1/i.test(inline);
            body.style.background = 'linear-gradient(' + (horizontal ? 'to right' : 'to bottom') + ', ' + start[1] + ', ' + end[1] + ')';
            body.style.minHeight = '100vh';
        }
    }
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', applyStyle);
    else applyStyle();

    // The list pages' own words in the window's language (given by the reader
    // as __nurivoxWords), in the document only: the page files stay as they are.
    function translateWords() {
        var words = window.__nurivoxWords;
        // The control page's lists hold the content's names only: a text named "Page" stays so.
        if (!words || resultPage || controlPage) return;
        var say = function (text) {
            var key = (text || '').trim();
            return Object.prototype.hasOwnProperty.call(words, key) ? text.replace(key, words[key]) : null;
        };
        Array.prototype.forEach.call(document.querySelectorAll('option, button, label'), function (e) {
            if (e.children.length) return;
            var said = say(e.textContent);
            if (said !== null) e.textContent = said;
        });
        Array.prototype.forEach.call(document.querySelectorAll('[title], [placeholder]'), function (e) {
            ['title', 'placeholder'].forEach(function (name) {
                var said = e.hasAttribute(name) ? say(e.getAttribute(name)) : null;
                if (said !== null) e.setAttribute(name, said);
            });
        });
        if (words.__direction && !controlPage) document.documentElement.dir = words.__direction;
        // The window's language and its face for it: a face that lacks a letter of the
        // language has it drawn from another, apart from its neighbours (Urdu's ہ).
        if (words.__language) document.documentElement.lang = words.__language;
        if (words.__font && document.body)
            document.body.style.fontFamily = '"' + words.__font + '", ' + getComputedStyle(document.body).fontFamily;
    }
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', translateWords);
    else translateWords();
})();
