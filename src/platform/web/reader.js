// Injected into every page of the reader before the page's own scripts run.
// The result and control pages keep their texts byte for byte, with inline
// hooks written for another browser's script language; this gives those
// hooks their meaning and reports what the reader needs to know.
(function () {
    'use strict';
    if (window.__nurivox) return;
    window.__nurivox = true;

    var controlPage = /control\.htm$/i.test(decodeURIComponent(location.pathname));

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
    }

    // Style rules of the older browser, rendered by their meaning.
    function applyStyle() {
        var style = document.createElement('style');
        style.textContent = __nurivoxStyle;
        (document.head || document.documentElement).appendChild(style);
        if (controlPage) document.documentElement.classList.add('nurivox-control');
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
})();
