#!/usr/bin/python3
"""The reader as a screen reader sees it, over AT-SPI: run beside a reader
started with accessibility on (atspi_test.sh). Exits 0 when every check
holds, else prints each that failed and exits 1."""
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


window = find_app(120)
if window is None:
    print("atspi: no window of nurivox appeared on the accessibility bus")
    sys.exit(1)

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

for failure in failures:
    print("atspi:", failure)
sys.exit(1 if failures else 0)
