#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A native Wayland (or X11) text field that records what reaches it.

receiver.py [--size WxH] OUT [TITLE]: OUT holds the text typed so far,
rewritten whole after every change; OUT.events gets one line per focus change,
pointer motion (window coordinates) and button press or release. OUT.ready
appears once the window has the keyboard focus. The window asks for WxH
(480x360 unless told).
"""
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

args = sys.argv[1:]
size = (480, 360)
if args[:1] == ["--size"] and len(args) > 1:
    size = tuple(int(n) for n in args[1].split("x"))
    args = args[2:]
if not args:
    sys.exit("usage: receiver.py [--size WxH] OUT [TITLE]")
out = args[0]
title = args[1] if len(args) > 1 else "receiver"
events = open(out + ".events", "a", buffering=1)


def log(line):
    events.write(line + "\n")


def write_atomically(path, data):
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(data)
    os.replace(tmp, path)


window = Gtk.Window(title=title)
window.set_default_size(*size)
view = Gtk.TextView()
view.set_accepts_tab(True)
window.add(view)
buffer = view.get_buffer()
write_atomically(out, "")


def on_changed(buf):
    start, end = buf.get_bounds()
    write_atomically(out, buf.get_text(start, end, True))


buffer.connect("changed", on_changed)


def on_focus_in(*_):
    log("focus in")
    if not os.path.exists(out + ".ready"):
        write_atomically(out + ".ready", "")
    return False


def on_focus_out(*_):
    log("focus out")
    return False


def on_motion(_, e):
    log("motion %d %d" % (round(e.x), round(e.y)))
    return False


def on_button(_, e):
    kind = "press" if e.type == Gdk.EventType.BUTTON_PRESS else "release"
    if e.type in (Gdk.EventType.BUTTON_PRESS, Gdk.EventType.BUTTON_RELEASE):
        log("button %d %s %d %d" % (e.button, kind, round(e.x), round(e.y)))
    return False


window.connect("focus-in-event", on_focus_in)
window.connect("focus-out-event", on_focus_out)
view.add_events(Gdk.EventMask.POINTER_MOTION_MASK | Gdk.EventMask.BUTTON_PRESS_MASK
                | Gdk.EventMask.BUTTON_RELEASE_MASK)
view.connect("motion-notify-event", on_motion)
view.connect("button-press-event", on_button)
view.connect("button-release-event", on_button)
window.connect("destroy", Gtk.main_quit)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 15, Gtk.main_quit)
window.show_all()
view.grab_focus()
Gtk.main()
