#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one command inside a fresh headless kwin_wayland session (with Xwayland).
#   kwin.sh [--layout LAYOUT[:VARIANT]] [--authorize EXE]... -- CMD [ARGS...]
# --authorize lets EXE bind org_kde_kwin_fake_input. CMD gets WAYLAND_DISPLAY,
# DISPLAY, DBUS_SESSION_BUS_ADDRESS, TAVREL_TEST_COMPOSITOR=kwin and
# TAVREL_TEST_SCREENSHOT (run it with OUT.png). Exits with CMD's status, or 125
# when the session cannot be started.
set -euo pipefail

layout='' authorize=()
while (($#)); do
    [[ $1 != --layout && $1 != --authorize ]] || (($# > 1)) || { echo "kwin.sh: $1 needs a value" >&2; exit 125; }
    case $1 in
    --layout) layout=$2; shift 2 ;;
    --authorize) authorize+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "kwin.sh: unknown option $1" >&2; exit 125 ;;
    esac
done
(($#)) || { echo "usage: kwin.sh [--layout L[:V]] [--authorize EXE]... -- CMD [ARGS...]" >&2; exit 125; }

fail() {
    local log=${2:+$(tail -n 5 "$2" 2>/dev/null | tr '\n' ' ')}
    echo "kwin.sh: $1${2:+: ${log:-(no output)}}" >&2
    exit 125
}

# /tmp rather than $TMPDIR: the Wayland socket path must stay short.
dir=$(mktemp -d /tmp/tavrel-kwin.XXXXXX)
kwin_pid='' bus_pid=''
# Xwayland, bus-activated services and whatever else was started on the
# session's behalf carry the marker, whoever they were reparented to.
signal_marked() {
    local pid found=1
    for pid in /proc/[0-9]*; do
        pid=${pid#/proc/}
        ((pid != $$)) && grep -qzx "TAVREL_KWIN_SESSION=$dir" "/proc/$pid/environ" 2>/dev/null \
            && kill "-$1" "$pid" 2>/dev/null && found=0
    done
    return $found
}
cleanup() {
    set +e
    local i
    [[ -n $kwin_pid ]] && kill -TERM "$kwin_pid" 2>/dev/null
    for ((i = 0; i < 50; i++)); do kill -0 "$kwin_pid" 2>/dev/null || break; sleep 0.1; done
    signal_marked TERM
    for ((i = 0; i < 20; i++)); do signal_marked 0 || break; sleep 0.1; done
    signal_marked KILL
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP; trap 'exit 130' INT; trap 'exit 143' TERM

mkdir -p "$dir"/{config,cache,data/applications,run}
chmod 700 "$dir/run"
export XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache XDG_DATA_HOME=$dir/data XDG_RUNTIME_DIR=$dir/run
export XDG_DATA_DIRS=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
export XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY

if [[ -n $layout ]]; then
    printf '[Layout]\nLayoutList=%s\nVariantList=%s\nUse=true\n' \
        "${layout%%:*}" "$([[ $layout == *:* ]] && echo "${layout#*:}")" >"$XDG_CONFIG_HOME/kxkbrc"
fi

# kwin compares the canonical Exec path with /proc/PID/exe of the client; its
# service cache is rebuilt from scratch in the empty XDG_CACHE_HOME at start.
n=0
for exe in "${authorize[@]}"; do
    real=$(readlink -f -- "$exe") && [[ -x $real && $exe == /* ]] || fail "--authorize $exe: not an absolute path to an executable"
    printf '[Desktop Entry]\nType=Application\nName=tavrel-authorized-%d\nNoDisplay=true\nExec=%s\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n' \
        $((n += 1)) "$real" >"$XDG_DATA_HOME/applications/tavrel-authorized-$n.desktop"
done

cat >"$dir/screenshot" <<'EOF'
#!/usr/bin/python3
"""screenshot OUT.png: the active screen through org.kde.KWin.ScreenShot2."""
import os, struct, sys, threading, zlib
from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
rfd, wfd = os.pipe()
chunks = []
reader = threading.Thread(target=lambda: chunks.extend(iter(lambda: os.read(rfd, 1 << 20), b"")))
reader.start()
fds = Gio.UnixFDList.new()
fds.append(wfd)
os.close(wfd)
try:
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
        GLib.Variant("(a{sv}h)", ({"native-resolution": GLib.Variant("b", True)}, 0)), None,
        Gio.DBusCallFlags.NONE, 10000, fds, None)
finally:
    del fds  # our copy of the write end must go for the reader to see EOF
    reader.join(15)
meta = reply.unpack()[0]
w, h, stride, fmt = meta["width"], meta["height"], meta["stride"], meta["format"]
if fmt not in (4, 5, 6):  # QImage RGB32 / ARGB32 / ARGB32_Premultiplied: B,G,R,A in memory
    sys.exit("screenshot: unsupported QImage format %d" % fmt)
data = b"".join(chunks)
raw = bytearray()
for y in range(h):
    row = data[y * stride:y * stride + w * 4]
    rgb = bytearray(w * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
    raw += b"\0" + rgb
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
with open(sys.argv[1], "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))
EOF
chmod +x "$dir/screenshot"

command -v dbus-daemon >/dev/null || fail "dbus-daemon not found"
env TAVREL_KWIN_SESSION="$dir" dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$dir/run/bus" >"$dir/bus.log" 2>&1 &
bus_pid=$!
for ((i = 0; i < 100; i++)); do [[ -S $dir/run/bus ]] && break; sleep 0.05; done
[[ -S $dir/run/bus ]] || fail "dbus-daemon did not start" "$dir/bus.log"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/run/bus

# Started by kwin once Wayland and Xwayland are up, so it sees kwin's DISPLAY;
# kwin exits with it, and it ends (taking the bus along) when this script goes,
# even by SIGKILL.
cat >"$dir/session" <<EOF
#!/bin/sh
printf '%s\n' "\$DISPLAY" "\${XAUTHORITY:-}" >"$dir/x11.tmp" && mv "$dir/x11.tmp" "$dir/x11"
while kill -0 $$ 2>/dev/null; do sleep 1; done
kill $bus_pid
(sleep 5; rm -rf "$dir") &
EOF
chmod +x "$dir/session"

# The packaged binary has a file capability that is not grantable here; a copy
# drops it, and must keep the name kwin_wayland.
cp /usr/bin/kwin_wayland "$dir/kwin_wayland" || fail "cannot copy /usr/bin/kwin_wayland"
# ScreenShot2 is otherwise restricted to clients named in a desktop file;
# this session exists for tests, so the screenshot tool gets it unconditionally.
env TAVREL_KWIN_SESSION="$dir" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$dir/kwin_wayland" \
    --virtual --no-lockscreen --xwayland --width 1024 --height 768 \
    --socket wayland-kwin --exit-with-session "$dir/session" >"$dir/kwin.log" 2>&1 &
kwin_pid=$!
for ((i = 0; i < 300; i++)); do
    [[ -f $dir/x11 && -S $dir/run/wayland-kwin ]] && break
    kill -0 "$kwin_pid" 2>/dev/null || fail "kwin_wayland exited" "$dir/kwin.log"
    sleep 0.1
done
[[ -f $dir/x11 ]] || fail "kwin_wayland not ready after 30 s" "$dir/kwin.log"
{ read -r DISPLAY; read -r XAUTHORITY || true; } <"$dir/x11"
[[ -n $DISPLAY ]] || fail "kwin_wayland started no Xwayland" "$dir/kwin.log"
[[ -n $XAUTHORITY ]] && export XAUTHORITY || unset XAUTHORITY
export DISPLAY WAYLAND_DISPLAY=wayland-kwin TAVREL_TEST_COMPOSITOR=kwin TAVREL_TEST_SCREENSHOT=$dir/screenshot

rc=0
"$@" || rc=$?
exit "$rc"
