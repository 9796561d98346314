#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one command inside a fresh headless mutter session with Xwayland.
#   mutter.sh [--layout LAYOUT[:VARIANT]] [--bare] -- CMD [ARGS...]
# --bare: the seat has no keyboard and no pointer, as for a person who
# uses no keyboard at all.
# Exits with CMD's status, or 125 when the session cannot be started.
set -euo pipefail

me=mutter.sh
layout=us variant= bare=0
while (($#)); do
  case $1 in
    --layout) [[ $# -ge 2 ]] || { echo "$me: --layout needs a value" >&2; exit 125; }
              layout=${2%%:*}; [[ $2 == *:* ]] && variant=${2#*:}; shift 2 ;;
    --) shift; break ;;
    --bare) bare=1; shift ;;
    *) echo "usage: $me [--layout LAYOUT[:VARIANT]] [--bare] -- CMD [ARGS...]" >&2; exit 125 ;;
  esac
done
(($#)) || { echo "$me: no command given" >&2; exit 125; }

# The GObject bindings live in Debian's python, not in whatever python3 PATH finds.
py=/usr/bin/python3
rt=$(mktemp -d "${TMPDIR:-/tmp}/tavrel-mutter.XXXXXX")
log=$rt/mutter.log mutter_pid=

cleanup() {
  set +e
  unset XDG_RUNTIME_DIR  # or the scan would find itself
  # Everything of ours, CMD's leftovers too, carries this runtime dir in its
  # environment (zombies show an empty one, so they drop out).
  local left i
  for ((i = 0; i < 40; i++)); do
    left=$(ours)
    [[ -n $left ]] || break
    ((i)) || kill -TERM $left 2>/dev/null
    sleep 0.05
  done
  left=$(ours)
  [[ -n $left ]] && kill -KILL $left 2>/dev/null
  wait 2>/dev/null
  # mutter leaves its X display locks behind when it is killed.
  local f pid
  for f in /tmp/.X*-lock; do
    [[ -n $mutter_pid ]] && read -r pid <"$f" 2>/dev/null && [[ $pid == "$mutter_pid" ]] || continue
    f=${f#/tmp/.X}; rm -f "/tmp/.X$f" "/tmp/.X11-unix/X${f%-lock}"
  done
  rm -rf "$rt"
}
ours() {  # unreadable entries make grep fail; that is no reason to stop
  { grep -lzxF "XDG_RUNTIME_DIR=$rt" /proc/[0-9]*/environ 2>/dev/null || :; } |
    sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' | { grep -vx "$$" || :; }
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  local tail=
  [[ -s $log ]] && tail=$(grep -v '^\s*$' "$log" | tail -n 4 | tr '\n' '|')
  echo "$me: $1${tail:+ (mutter log: $tail)}" >&2
  exit 125
}

command -v mutter >/dev/null || fail "mutter not found"
# mutter would quietly keep its default keymap for an unknown one.
sym=/usr/share/X11/xkb/symbols/$layout
[[ $layout =~ ^[a-z0-9_]+$ && -f $sym ]] || fail "no XKB layout '$layout'"
[[ -z $variant ]] || grep -q "xkb_symbols \"$variant\"" "$sym" || fail "no XKB variant '$layout:$variant'"
[[ -x $py ]] && $py -c 'import gi' 2>/dev/null || fail "$py lacks gi (python3-gi)"
command -v Xwayland >/dev/null || fail "Xwayland not found (xwayland)"
# mutter refuses to start Xwayland unless this is world-writable and sticky.
[[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix
[[ $(stat -c %a /tmp/.X11-unix) == 1777 ]] || chmod 1777 /tmp/.X11-unix 2>/dev/null ||
  fail "/tmp/.X11-unix is not mode 1777"

export XDG_RUNTIME_DIR=$rt GSETTINGS_BACKEND=memory XDG_STATE_HOME=$rt/state
bus=$(dbus-daemon --session --fork --print-address=1 </dev/null 2>"$rt/dbus.log") && [[ -n $bus ]] ||
  fail "dbus-daemon did not start: $(tail -n1 "$rt/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=$bus

# mutter takes its keymap from localed on the system bus, so one is faked
# on the private bus. Headless mutter has no input devices, yet clients see
# keyboard focus only while the seat has a keyboard and a fresh keyboard's
# first key is lost: so a remote-desktop session holds a keyboard and a
# pointer, as a desktop has.
cat >"$rt/seat.py" <<'PY'
import sys
from gi.repository import Gio, GLib

layout, variant, rt, bare = sys.argv[1:5]
props = {"X11Layout": GLib.Variant("s", layout), "X11Variant": GLib.Variant("s", variant),
         "X11Options": GLib.Variant("s", ""), "X11Model": GLib.Variant("s", "pc105")}
iface = Gio.DBusNodeInfo.new_for_xml("""<node><interface name="org.freedesktop.DBus.Properties">
<method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
<method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
</interface></node>""").interfaces[0]

def on_call(conn, sender, path, iname, method, params, inv):
    if method == "GetAll":
        inv.return_value(GLib.Variant("(a{sv})", (props,)))
    else:
        inv.return_value(GLib.Variant("(v)", (props.get(params[1], GLib.Variant("s", "")),)))

RD = "org.gnome.Mutter.RemoteDesktop"
def on_mutter(conn, name, owner):
    if bare == "1":
        open(rt + "/seat.ok", "w").close()
        return
    def call(path, iname, method, sig=None, args=None):
        return conn.call_sync(RD, path, iname, method, GLib.Variant(sig, args) if sig else None,
                              None, 0, 5000, None).unpack()
    try:
        session = call("/org/gnome/Mutter/RemoteDesktop", RD, "CreateSession")[0]
        call(session, RD + ".Session", "Start")
        # devices appear on first use
        for pressed in (True, False):
            call(session, RD + ".Session", "NotifyKeyboardKeysym", "(ub)", (0xffe1, pressed))
        call(session, RD + ".Session", "NotifyPointerMotionRelative", "(dd)", (0.0, 0.0))
    except GLib.Error as e:
        print(e.message, file=sys.stderr)
        sys.exit(1)
    open(rt + "/seat.ok", "w").close()

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.register_object("/org/freedesktop/locale1", iface, on_call)
Gio.bus_own_name_on_connection(bus, "org.freedesktop.locale1", 0,
                               lambda *_: open(rt + "/locale.ok", "w").close(), None)
Gio.bus_watch_name_on_connection(bus, RD, 0, on_mutter, None)
GLib.MainLoop().run()  # until the bus goes away
PY
$py "$rt/seat.py" "$layout" "$variant" "$rt" "$bare" </dev/null >/dev/null 2>"$rt/seat.log" &
seat_pid=$!
for ((i = 0; ; i++)); do
  [[ -e $rt/locale.ok ]] && break
  kill -0 "$seat_pid" 2>/dev/null && ((i < 200)) || fail "fake localed failed: $(tail -n1 "$rt/seat.log")"
  sleep 0.05
done

# Screenshots come from mutter's screen cast over PipeWire.
if command -v pipewire >/dev/null && command -v wireplumber >/dev/null; then
  pipewire </dev/null >"$rt/pipewire.log" 2>&1 &
fi

# Xwayland's display and cookie are mutter's choice; the child it runs reports them.
DBUS_SYSTEM_BUS_ADDRESS=$bus mutter --headless --wayland --virtual-monitor 1024x768 \
  --wayland-display wayland-tavrel -- /bin/sh -c \
  'printf "%s\n%s\n" "$DISPLAY" "$XAUTHORITY" >"$1.tmp" && mv "$1.tmp" "$1" && exec sleep 2147483647' \
  sh "$rt/x11" </dev/null >"$log" 2>&1 &
mutter_pid=$!
for ((i = 0; ; i++)); do
  kill -0 "$mutter_pid" 2>/dev/null || fail "mutter exited during startup"
  ((i < 400)) || fail "mutter not ready within 20 s"
  kill -0 "$seat_pid" 2>/dev/null || fail "seat keyboard failed: $(tail -n1 "$rt/seat.log")"
  [[ -S $rt/wayland-tavrel && -s $rt/x11 && -e $rt/seat.ok ]] && break
  sleep 0.05
done
{ read -r DISPLAY; read -r XAUTHORITY; } <"$rt/x11"
[[ -n $DISPLAY ]] || fail "mutter did not start Xwayland"
export WAYLAND_DISPLAY=wayland-tavrel XDG_SESSION_TYPE=wayland DISPLAY XAUTHORITY

# Xwayland starts with its built-in keymap and takes the seat's a little later.
for ((i = 0; !bare; i++)); do
  keycodes=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | sed -n '/^xkb_keycodes/{p;q}') || :
  [[ -n $keycodes && $keycodes != *'"evdev+aliases(qwerty)"'* ]] && break
  ((i < 100)) || fail "Xwayland did not take the seat's keymap within 5 s"
  sleep 0.05
done

if command -v pipewire >/dev/null && command -v wireplumber >/dev/null; then
  for ((i = 0; i < 100; i++)); do [[ -S $rt/pipewire-0 ]] && break; sleep 0.05; done
  wireplumber </dev/null >"$rt/wireplumber.log" 2>&1 &  # links the cast to its reader
fi

{ printf 'import sys\nsys.dont_write_bytecode = True  # nothing written into the tree\nsys.path.insert(0, "%s")\n' "$(cd "$(dirname "$0")" && pwd)"
  cat <<'PY'
import os, re, subprocess
from gi.repository import Gio, GLib
import png

out = sys.argv[1]
SC = "org.gnome.Mutter.ScreenCast"
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
def call(path, iname, method, sig=None, args=None):
    return bus.call_sync(SC, path, iname, method, GLib.Variant(sig, args) if sig else None,
                         None, 0, 5000, None).unpack()
session = call("/org/gnome/Mutter/ScreenCast", SC, "CreateSession", "(a{sv})", ({},))[0]
stream = call(session, SC + ".Session", "RecordMonitor", "(sa{sv})",
              ("", {"cursor-mode": GLib.Variant("u", 1)}))[0]  # cursor drawn in
loop, node = GLib.MainLoop(), []
bus.signal_subscribe(SC, SC + ".Stream", "PipeWireStreamAdded", stream, None, 0,
                     lambda *a: (node.append(a[5][0]), loop.quit()))
call(session, SC + ".Session", "Start")
GLib.timeout_add(5000, loop.quit)
loop.run()
rc = 1
if node:
    # One raw frame, made a PNG here: GStreamer's pngenc would take one more
    # package (plugins-good) for no gain.
    frame = out + ".rgbx"
    run = subprocess.run(["timeout", "15", "gst-launch-1.0", "-v", "pipewiresrc", "path=%d" % node[0],
                          "num-buffers=1", "!", "videoconvert", "!", "video/x-raw,format=RGBx", "!",
                          "filesink", "location=" + frame], stdout=subprocess.PIPE, text=True)
    rc = run.returncode
    caps = [l for l in run.stdout.splitlines() if "format=(string)RGBx" in l]
    w = re.search(r"width=\(int\)(\d+)", caps[-1]) if caps else None
    h = re.search(r"height=\(int\)(\d+)", caps[-1]) if caps else None
    data = open(frame, "rb").read() if os.path.exists(frame) else b""
    if rc == 0 and w and h and len(data) == int(w[1]) * int(h[1]) * 4:
        png.write(out, int(w[1]), int(h[1]), data, (0, 1, 2))
    elif rc == 0:
        print("gst-launch-1.0 gave %d bytes in caps %s" % (len(data), caps[-1:] or "unknown"), file=sys.stderr)
        rc = 1
    if os.path.exists(frame):
        os.remove(frame)
else:
    print("no PipeWire stream from mutter", file=sys.stderr)
call(session, SC + ".Session", "Stop")
sys.exit(rc)
PY
} >"$rt/screenshot.py"
cat >"$rt/screenshot" <<EOF
#!/bin/sh
# Whole output as PNG: screenshot OUT.png
exec env DBUS_SESSION_BUS_ADDRESS="$bus" XDG_RUNTIME_DIR="$rt" $py "$rt/screenshot.py" "\$1"
EOF
chmod 755 "$rt/screenshot"
export TAVREL_TEST_SCREENSHOT=$rt/screenshot TAVREL_TEST_COMPOSITOR=mutter TAVREL_TEST_COMPOSITOR_PID=$mutter_pid
unset XDG_STATE_HOME

status=0
"$@" || status=$?
exit "$status"
