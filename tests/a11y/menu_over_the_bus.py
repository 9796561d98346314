#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window as assistive tools see it, through the accessibility bus
(AT-SPI): the menu's items with their names, marks and enabled state, one
item invoked through the bus, and a box's fields and buttons.

Run by run.sh, which starts the bus and the program; TAVREL_WINDOW_MOVE is
"x y" of the program's menu bar on the screen, for the one real click."""
import subprocess
import sys
import time

import pyatspi

failures = []
passed = 0


def check(ok, what):
    global passed
    if ok:
        passed += 1
    else:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def wait(predicate, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        try:
            value = predicate()
            if value:
                return value
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.1)
    return None


def find(node, predicate, depth=0):
    if node is None or depth > 10:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found:
            return found
    return None


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "tavrel":
            return a
    return None


# Roles by their constants: their names are for people to read, and change
# (at-spi 2.56 names a push button "button").
def item(name):
    """The menu item whose name is `name`, or starts with it and a tab."""
    return find(app(), lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM
                and (n.name == name or n.name.startswith(name + "\t")))


def has(node, state):
    return node.getState().contains(state)


tavrel = wait(app)
check(tavrel is not None, "the program is on the bus")
if tavrel is None:
    print(f"a11y: {passed} passed, {len(failures)} failed")
    sys.exit(1)

names = [n for n in ["File", "Mode", "Dwell", "Help", "Open", "Save As...",
                     "Define Square...", "Exit", "Mouse", "Text", "Very Long", "Long",
                     "Medium", "Short", "Very Short", "Custom...", "Switch",
                     "About Rondel Tavrel"] if wait(lambda n=n: item(n), 5) is None]
check(not names, "every menu item is named on the bus; missing: " + ", ".join(names))

mouse, text, define = item("Mouse"), item("Text"), item("Define Square...")
check(has(text, pyatspi.STATE_CHECKED) and not has(mouse, pyatspi.STATE_CHECKED),
      "Text is marked at start, Mouse is not")
check(has(item("Medium"), pyatspi.STATE_CHECKED), "Medium is marked at start")
check(has(define, pyatspi.STATE_SENSITIVE), "Define Square is enabled in text mode")

# Invoked through the bus, as a switch-access program does.
action = mouse.queryAction()
check(action.nActions > 0, "Mouse offers an action")
action.doAction(0)
check(wait(lambda: has(item("Mouse"), pyatspi.STATE_CHECKED)
           and not has(item("Text"), pyatspi.STATE_CHECKED)) is not None,
      "after Mouse is invoked, Mouse is marked and Text is not")
check(wait(lambda: not has(item("Define Square..."), pyatspi.STATE_SENSITIVE)) is not None,
      "Define Square is grayed in mouse mode")
item("Very Short").queryAction().doAction(0)
check(wait(lambda: has(item("Very Short"), pyatspi.STATE_CHECKED)
           and not has(item("Medium"), pyatspi.STATE_CHECKED)) is not None,
      "after Very Short is invoked, it alone of the Dwell items is marked")

# A box's fields and buttons: About, opened with the pointer (Help is to
# the left of File, the menu wrapping round; A is About's access key),
# closed through the bus.
def popup_of(title):
    """The popup of a menu bar item, once it shows."""
    top = item(title)
    popup = top.getChildAtIndex(0) if top is not None and top.childCount else None
    return popup if popup is not None and has(popup, pyatspi.STATE_SHOWING) else None


x, y, version = sys.argv[1], sys.argv[2], sys.argv[3]
subprocess.run(["xdotool", "mousemove", x, y, "click", "1"], check=True)
check(wait(lambda: popup_of("File")) is not None, "a click on File opens its popup")
subprocess.run(["xdotool", "key", "Left"], check=True)
check(wait(lambda: popup_of("Help")) is not None, "Left from File goes round to Help")
subprocess.run(["xdotool", "key", "a"], check=True)
about = wait(lambda: find(app(), lambda n: n.getRole() == pyatspi.ROLE_DIALOG
                          and n.name == "About Rondel Tavrel"))
check(about is not None, "the About box is on the bus")
if about is not None:
    check(find(about, lambda n: n.getRole() == pyatspi.ROLE_LABEL
               and n.name == "Rondel Tavrel " + version) is not None,
          "the About box's first line is a label on the bus")
    ok = find(about, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
    check(ok is not None, "the About box's OK button is on the bus")
    if ok is not None:
        ok.queryAction().doAction(0)
        check(wait(lambda: find(app(), lambda n: n.getRole() == pyatspi.ROLE_DIALOG
                                and n.name == "About Rondel Tavrel") is None) is not None,
              "OK pressed through the bus closes the About box")

print(f"a11y: {passed} passed, {len(failures)} failed", flush=True)
sys.exit(1 if failures else 0)
