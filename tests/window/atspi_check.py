#!/usr/bin/python3
"""The reader as a screen reader sees it, over AT-SPI: run beside a reader
started with accessibility on (atspi_test.sh). Usage: atspi_check.py FOLDER
start|long-page: the window as it starts (surah 1), or opened on a long page.
Exits 0 when every check holds, else prints each that failed and exits 1."""
import sys
import time

import pyatspi

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    if depth > 80:
        return out
    try:
        out.append((node.getRoleName(), node.name or "", node.description or "", node))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, out)
    except Exception:  # a node that went away while walked
        pass
    return out


def find_app(timeout):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.time() + timeout
    while time.time() < end:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "nurivox":
                for role, name, _, node in walk(app):
                    if role == "frame" and name.startswith(" .:: Nurivox"):
                        return node
        time.sleep(0.5)
    return None


def ayahs_in_page_file():
    """The ayah tables of the page file on show."""
    try:
        with open(sys.argv[1] + "/Main.htm", "rb") as f:
            text = f.read().decode("utf-16")
    except (OSError, UnicodeDecodeError):
        return -1
    return text.count('<table Class="sura" ID="')


def ayah_regions(view):
    return [(role, name, node) for role, name, _, node in walk(view) if name.startswith("Surah ") and ", ayah " in name]


def views_of(window):
    return {name: node for role, name, _, node in walk(window) if role == "filler" and name}


def check_start(window):
    # The result page: a region for each ayah, named by its surah and ayah.
    ayah_names = ["Surah Al-Fatihah, ayah %d" % n for n in range(1, 8)]
    end = time.time() + 60
    while time.time() < end:
        nodes = walk(window)
        regions = [n for n in nodes if n[1] in ayah_names]
        if len(regions) == 7:
            break
        time.sleep(0.5)

    views = {name: node for role, name, _, node in nodes if role == "filler" and name}
    for view in ["The ayahs", "Texts and voices", "Search", "Surahs, paras and roots", "Words", "Subjects",
                 "Mushaf pages, hizb quarters and rukus"]:
        check(view in views, "no view named %r" % view)
        if view in views:
            check(any(role == "document web" for role, _, _, _ in walk(views[view])), "the view %r holds no page" % view)

    check([n[1] for n in regions] == ayah_names, "the ayah regions are %r" % [n[1] for n in regions])
    if regions:
        first = regions[0][3]
        rows = [(role, desc) for role, name, desc, node in walk(first)[1:] if desc]
        check([desc for _, desc in rows] == ["Arabic, right to left", "English, left to right", "Urdu, right to left",
                                             "English, left to right"],
              "the rows of 1:1 say %r" % rows)

    # The window's own controls are named in words, with what they do.
    named = {(role, name): desc for role, name, desc, _ in nodes}
    for role, name in [("push button", "Play or pause"), ("push button", "Stop"), ("check box", "Mute"),
                       ("slider", "Position in the recitation"), ("slider", "Volume"), ("check box", "Continue"),
                       ("text", "Find in this page"), ("push button", "Next place"), ("push button", "Previous place"),
                       ("menu item", "Bookmark Ayah"), ("menu item", "Import a Translation or Commentary..."),
                       ("image", "Nurivox"), ("push button", "Search"), ("radio button", "Sample reciter (one file per ayah)"),
                       ("link", "The folder of Sample reciter (one file per surah)")]:
        check((role, name) in named, "no %s named %r" % (role, name))
    for (role, name), desc in named.items():
        if role in ("push button", "check box", "slider", "text", "combo box", "menu item", "radio button", "spin button"):
            check(name.strip() != "", "a %s without a name (%r)" % (role, desc))
    check(named.get(("push button", "Play or pause")) == "Play / pause (Space)", "the play button has no description")

    # The surah's heading before its first ayah is a heading for a screen reader too.
    check(("heading", "Surah 1, Al-Fatihah") in named, "no heading named 'Surah 1, Al-Fatihah'")
    # The slider image is clicked: it is a button, pressed as one.
    check(("push button", "Show or hide the texts and voices") in named, "the slider image is no button")
    # The splash is gone once the window is up: nothing of it is left for a screen reader.
    everything = walk(window.getApplication())
    left = [(role, name) for role, name, _, _ in everything if role == "progress bar" or "Opening the database" in name
            or "A reader of the Quran" in name]
    check(not left, "the splash's objects are still in the tree: %r" % left)
    # The transport bar's boxes open lists named as the boxes are.
    bar = [node for role, name, _, node in nodes if name == "Recitation"]
    lists = [(role, name) for role, name, _, _ in walk(bar[0]) if role == "list"] if bar else []
    check(bool(lists) and all(name for _, name in lists), "the transport bar's lists are %r" % lists)


def check_long_page(window):
    # The window opened on the *mercy results: every ayah of the page is in the tree as its named
    # region, not only those near the screen; nobody scrolls.
    expected = ayahs_in_page_file()
    check(expected > 100, "the page opened on holds %d ayahs, not the *mercy results" % expected)
    ayahs = None
    regions = []
    end = time.time() + 120
    while time.time() < end:
        ayahs = views_of(window).get("The ayahs")
        regions = ayah_regions(ayahs) if ayahs else []
        if len(regions) >= expected:
            break
        time.sleep(1)
    names = [name for _, name, _ in regions]
    check(len(names) == expected and len(set(names)) == expected,
          "%d ayah regions (%d different) for the %d ayahs of the *mercy page" % (len(names), len(set(names)), expected))

    # Next Ayah (Ctrl+Down) gives the accessible focus to the ayah itself, by its name.
    items = [node for role, name, _, node in walk(window) if role == "menu item" and name == "Next Ayah"]
    check(bool(items), "no menu item named 'Next Ayah'")
    if items and regions:
        items[0].queryAction().doAction(0)
        focused = []
        end = time.time() + 10
        while time.time() < end and not focused:
            time.sleep(0.5)
            focused = [(role, name) for role, name, _, node in walk(ayahs) if node.getState().contains(pyatspi.STATE_FOCUSED)]
        check(focused == [(regions[0][0], regions[0][1])],
              "after Next Ayah the focus is on %r, not on %r" % (focused, regions[0][1]))


window = find_app(120)
if window is None:
    print("atspi: no window of nurivox appeared on the accessibility bus")
    sys.exit(1)
if sys.argv[2] == "start":
    check_start(window)
else:
    check_long_page(window)

for failure in failures:
    print("atspi:", failure)
sys.exit(1 if failures else 0)
