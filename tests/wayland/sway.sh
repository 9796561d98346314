#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one command inside a fresh headless sway session with Xwayland.
#   sway.sh [--layout LAYOUT[:VARIANT]] [--bare] -- CMD [ARGS...]
# --bare: the seat has no keyboard and no pointer, as for a person who
# uses no keyboard at all.
# Exits with CMD's status, or 125 when the session cannot be started.
set -euo pipefail

me=sway.sh
layout=us variant= bare=0
while (($#)); do
  case $1 in
    --layout) [[ $# -ge 2 ]] || { echo "$me: --layout needs a value" >&2; exit 125; }
              layout=${2%%:*}; [[ $2 == *:* ]] && variant=${2#*:}; shift 2 ;;
    --bare) bare=1; shift ;;
    --) shift; break ;;
    *) echo "usage: $me [--layout LAYOUT[:VARIANT]] [--bare] -- CMD [ARGS...]" >&2; exit 125 ;;
  esac
done
(($#)) || { echo "$me: no command given" >&2; exit 125; }

# sway refuses root, and Xwayland wants a user with a passwd entry.
user=nobody group=$(id -gn nobody)
dir=$(mktemp -d /tmp/tavrel-sway.XXXXXX)  # nobody must reach it
rt=$dir/run log=$dir/sway.log
sway_pid='' bus_pid='' cmd_pid=''

# shellcheck disable=SC2317  # reached through the trap
cleanup() {
  set +e
  unset XDG_RUNTIME_DIR  # or the scan would find itself
  local pid i left=()
  for pid in "$cmd_pid" "$sway_pid" "$bus_pid"; do
    [[ -n $pid ]] && kill -TERM "$pid" 2>/dev/null
  done
  # sway double-forks what it execs and CMD may leave children behind;
  # everything of ours carries this session's runtime dir in its environment
  # (zombies show an empty one, so they drop out).
  for ((i = 0; i < 40; i++)); do
    mapfile -t left < <(ours); ((${#left[@]})) || break
    ((i)) || kill -TERM "${left[@]}" 2>/dev/null
    sleep 0.05
  done
  mapfile -t left < <(ours); ((${#left[@]})) && kill -KILL "${left[@]}" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
# shellcheck disable=SC2317
ours() {
  grep -lzxF "XDG_RUNTIME_DIR=$rt" /proc/[0-9]*/environ 2>/dev/null |
    sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' | grep -vx "$$" || true
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  local tail=
  [[ -s $log ]] && tail=$(tail -n 6 "$log" | tr -s '\n' '|')
  echo "$me: $1${tail:+ (sway log: ${tail%|})}" >&2
  exit 125
}

chmod 755 "$dir"
install -d -m 700 -o "$user" -g "$group" "$rt" "$dir/home"
[[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix

# Xwayland's display number is sway's choice; a child it execs reports it.
# Xwayland admits only its own user and CMD runs as root; xhost also brings
# up the lazily started Xwayland before CMD runs.
command -v xhost >/dev/null || fail "xhost not found (x11-xserver-utils)"
cat >"$dir/report-env" <<EOF
#!/bin/sh
xhost +si:localuser:root >"$rt/xhost.log" 2>&1 || { echo xhost >"$rt/failed"; exit 1; }
printf '%s\n' "\$DISPLAY" >"$rt/display.tmp" && mv "$rt/display.tmp" "$rt/display"
EOF
chmod 755 "$dir/report-env"

{
  echo "xwayland enable"
  echo "output HEADLESS-1 mode 1024x768 position 0 0"
  echo "input * xkb_layout $layout"
  [[ -n $variant ]] && echo "input * xkb_variant $variant"
  echo "swaynag_command -"
  echo "exec $dir/report-env"
} >"$dir/config"
chmod 644 "$dir/config"

export XDG_RUNTIME_DIR=$rt SWAYSOCK=$rt/sway-ipc.sock
env -i PATH="$PATH" HOME="$dir/home" USER="$user" LOGNAME="$user" \
  XDG_RUNTIME_DIR="$rt" SWAYSOCK="$SWAYSOCK" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  setpriv --reuid="$user" --regid="$group" --clear-groups --pdeathsig KILL \
  sway -c "$dir/config" >"$log" 2>&1 </dev/null &
sway_pid=$!

for ((i = 0; ; i++)); do
  kill -0 "$sway_pid" 2>/dev/null || fail "sway exited during startup"
  ((i < 200)) || fail "sway did not answer on $SWAYSOCK within 10 s"
  [[ -e $rt/failed ]] && fail "xhost on sway's Xwayland failed: $(tr '\n' ' ' <"$rt/xhost.log")"
  [[ -S $SWAYSOCK && -s $rt/display ]] && swaymsg -t get_version >/dev/null 2>&1 && break
  sleep 0.05
done
sock=
for s in "$rt"/wayland-*; do [[ -S $s ]] && { sock=${s##*/}; break; }; done
[[ -n $sock ]] || fail "no Wayland socket in $rt"
DISPLAY=$(<"$rt/display")
[[ -n $DISPLAY ]] || fail "sway did not set DISPLAY for Xwayland"
export WAYLAND_DISPLAY=$sock XDG_SESSION_TYPE=wayland DISPLAY

# Headless sway has no keyboard or mouse, yet clients get keyboard focus and
# pointer events only while the seat has them, a virtual keyboard that brings
# the first one can lose its first key, and Xwayland takes its keymap from the
# seat: so hold a keyboard of LAYOUT and a pointer, as a desktop has.
cat >"$dir/seat.py" <<'PY'
import ctypes, os, socket, struct, sys

layout, variant, ok = sys.argv[1:4]
xkb = ctypes.CDLL("libxkbcommon.so.0")
xkb.xkb_context_new.restype = xkb.xkb_keymap_new_from_names.restype = ctypes.c_void_p
xkb.xkb_keymap_get_as_string.restype = ctypes.c_void_p
xkb.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
xkb.xkb_keymap_get_as_string.argtypes = [ctypes.c_void_p, ctypes.c_int]
names = (ctypes.c_char_p * 5)(b"evdev", b"pc105", layout.encode(), variant.encode(), b"")
keymap = xkb.xkb_keymap_new_from_names(xkb.xkb_context_new(0), names, 0)
if not keymap:
    sys.exit("no keymap for layout %s:%s" % (layout, variant))
text = ctypes.string_at(xkb.xkb_keymap_get_as_string(keymap, 1)) + b"\0"

sock = socket.socket(socket.AF_UNIX)
sock.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))

def arg(v):
    if isinstance(v, int):
        return struct.pack("=I", v)
    b = v.encode() + b"\0"
    return struct.pack("=I", len(b)) + b + b"\0" * (-len(b) % 4)

def send(obj, op, *args, fds=()):
    body = b"".join(map(arg, args))
    msg = struct.pack("=II", obj, (8 + len(body)) << 16 | op) + body
    sock.sendmsg([msg], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, struct.pack("=%di" % len(fds), *fds))] if fds else [])

buf = b""
def events():
    global buf
    while True:
        while len(buf) >= 8:
            obj, word = struct.unpack_from("=II", buf)
            if len(buf) < word >> 16:
                break
            yield obj, word & 0xffff, buf[8:word >> 16]
            buf = buf[word >> 16:]
        data = sock.recv(65536)
        if not data:
            return
        buf += data

def roundtrip(cb, on_event):
    send(1, 0, cb)  # wl_display.sync
    for obj, op, body in events():
        if obj == 1 and op == 0:
            sys.exit("wayland error: " + body[12:].split(b"\0")[0].decode())
        if obj == cb:
            return
        on_event(obj, op, body)
    sys.exit("compositor went away")

globs = {}
def on_global(obj, op, body):
    if obj == 2 and op == 0:
        name, n = struct.unpack_from("=II", body)
        globs[body[8:8 + n - 1].decode()] = name

send(1, 1, 2)  # get_registry
roundtrip(3, on_global)
vk = "zwp_virtual_keyboard_manager_v1"
if vk not in globs or "wl_seat" not in globs:
    sys.exit("compositor lacks wl_seat or " + vk)
send(2, 0, globs["wl_seat"], "wl_seat", 1, 4)
send(2, 0, globs[vk], vk, 1, 5)
send(5, 0, 4, 6)  # create_virtual_keyboard
fd = os.memfd_create("keymap")
os.write(fd, text)
send(6, 0, 1, len(text), fds=[fd])  # keymap(XKB_V1, fd, size)
os.close(fd)
vp = "zwlr_virtual_pointer_manager_v1"
if vp in globs:
    send(2, 0, globs[vp], vp, 1, 7)
    send(7, 0, 4, 8)  # create_virtual_pointer
roundtrip(9, lambda *_: None)
open(ok, "w").close()
for _ in events():  # until sway goes away
    pass
PY
py=/usr/bin/python3; [[ -x $py ]] || py=python3  # skips slow shims
((bare)) && : >"$dir/seat.ok" || {
"$py" "$dir/seat.py" "$layout" "$variant" "$dir/seat.ok" </dev/null >/dev/null 2>"$dir/seat.log" &
seat_pid=$!
}
for ((i = 0; ; i++)); do
  [[ -e $dir/seat.ok ]] && break
  { kill -0 "$seat_pid" 2>/dev/null && ((i < 200)); } || fail "seat devices failed: $(tail -n1 "$dir/seat.log")"
  sleep 0.05
done

setpriv --pdeathsig TERM dbus-daemon --session --nofork --nopidfile \
  --address="unix:path=$dir/bus" </dev/null >/dev/null 2>"$dir/dbus.log" &
bus_pid=$!
for ((i = 0; ; i++)); do
  [[ -S $dir/bus ]] && break
  { kill -0 "$bus_pid" 2>/dev/null && ((i < 100)); } || fail "dbus-daemon did not start: $(tail -n1 "$dir/dbus.log")"
  sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus

cat >"$dir/screenshot" <<EOF
#!/bin/sh
# Whole output as PNG: screenshot OUT.png
exec env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_RUNTIME_DIR="$rt" grim -t png "\$1"
EOF
chmod 755 "$dir/screenshot"
export TAVREL_TEST_SCREENSHOT=$dir/screenshot TAVREL_TEST_COMPOSITOR=sway TAVREL_TEST_COMPOSITOR_PID=$sway_pid

# In the background so that a TERM to us ends the session at once.
"$@" <&0 &
cmd_pid=$!
status=0
wait "$cmd_pid" || status=$?
exit "$status"
