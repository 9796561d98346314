#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one command inside a fresh headless kwin_wayland session (with Xwayland).
#   kwin.sh [--layout LAYOUT[:VARIANT]] [--authorize EXE]... -- CMD [ARGS...]
# --authorize lets EXE bind org_kde_kwin_fake_input. CMD gets WAYLAND_DISPLAY,
# DISPLAY, DBUS_SESSION_BUS_ADDRESS, TAVREL_TEST_COMPOSITOR=kwin and
# TAVREL_TEST_SCREENSHOT (run it with OUT.png: what kwin shows). kwin 5 renders
# to a virtual output; kwin 6 to a window on a private Xvfb (see below).
# Exits with CMD's status, or 125 when the session cannot be started.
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

mkdir -p "$dir"/{config/menus,cache,data/applications,run}
chmod 700 "$dir/run"
export XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache XDG_DATA_HOME=$dir/data XDG_RUNTIME_DIR=$dir/run
export XDG_DATA_DIRS=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
export XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY XDG_MENU_PREFIX
# kwin's Xwayland refuses to start without it (a fresh /tmp lacks it).
[[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix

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
# kwin finds the desktop file in KService's cache, which takes in only what an
# applications menu does: without one (Plasma ships it) kwin 6 authorises
# nothing. So the session brings its own, named as KService 6 and 5 look for
# it (XDG_MENU_PREFIX, unset above, would prefix the name).
cat >"$XDG_CONFIG_HOME/menus/applications.menu" <<'EOF'
<Menu>
  <Name>Applications</Name>
  <DefaultAppDirs/>
  <Include><All/></Include>
</Menu>
EOF
ln -s applications.menu "$XDG_CONFIG_HOME/menus/kf5-applications.menu"

{ printf '#!/usr/bin/python3\nimport sys\nsys.dont_write_bytecode = True  # nothing written into the tree\nsys.path.insert(0, "%s")\n' "$(cd "$(dirname "$0")" && pwd)"
  cat <<'EOF'
"""screenshot2 OUT.png: the active screen through org.kde.KWin.ScreenShot2."""
import os, threading
from gi.repository import Gio, GLib
import png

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
png.write(sys.argv[1], w, h, b"".join(chunks), (2, 1, 0), stride)
EOF
} >"$dir/screenshot2"
chmod +x "$dir/screenshot2"

# The packaged binary has a file capability that is not grantable here; a copy
# drops it, and must keep the name kwin_wayland.
cp /usr/bin/kwin_wayland "$dir/kwin_wayland" || fail "cannot copy /usr/bin/kwin_wayland"

command -v dbus-daemon >/dev/null || fail "dbus-daemon not found"
env TAVREL_KWIN_SESSION="$dir" dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$dir/run/bus" >"$dir/bus.log" 2>&1 &
bus_pid=$!
for ((i = 0; i < 100; i++)); do [[ -S $dir/run/bus ]] && break; sleep 0.05; done
[[ -S $dir/run/bus ]] || fail "dbus-daemon did not start" "$dir/bus.log"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/run/bus

# kwin 6's virtual backend composites with OpenGL only on a GPU's render node;
# without one it takes QPainter, offers no ScreenShot2 (nor a screen cast: both
# need OpenGL) and shows its frames to nobody. Its X11 backend shows every
# frame in a window, here on a private Xvfb (QPainter whatever the GPU), whose
# pixels a screenshot reads: what kwin composed, as a screen would show it.
# kwin 5 (Qt 5) composites with OpenGL anywhere, llvmpipe at worst.
backend=(--virtual) screenshot=$dir/screenshot2 xvfb_pid=''
if ldd "$dir/kwin_wayland" 2>/dev/null | grep -q 'libQt6Core\.so'; then
    command -v Xvfb >/dev/null || fail "Xvfb not found (xvfb)"
    command -v import >/dev/null || fail "import not found (imagemagick)"
    env TAVREL_KWIN_SESSION="$dir" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
        3>"$dir/xvfb.display" </dev/null >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [[ -s $dir/xvfb.display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb exited" "$dir/xvfb.log"
        sleep 0.05
    done
    [[ -s $dir/xvfb.display ]] || fail "Xvfb not ready after 5 s" "$dir/xvfb.log"
    xvfb=:$(<"$dir/xvfb.display")
    backend=(--x11-display "$xvfb")
    screenshot=$dir/screenshot
    cat >"$screenshot" <<EOF
#!/bin/sh
# screenshot OUT.png: Xvfb's screen, which kwin's output window fills.
exec import -display $xvfb -window root "\$1"
EOF
    chmod +x "$screenshot"
fi

# Started by kwin once Wayland and Xwayland are up, so it sees kwin's DISPLAY;
# kwin exits with it, and it ends (taking the bus along) when this script goes,
# even by SIGKILL.
cat >"$dir/session" <<EOF
#!/bin/sh
printf '%s\n' "\$DISPLAY" "\${XAUTHORITY:-}" >"$dir/x11.tmp" && mv "$dir/x11.tmp" "$dir/x11"
while kill -0 $$ 2>/dev/null; do sleep 1; done
kill $bus_pid $xvfb_pid
(sleep 5; rm -rf "$dir") &
EOF
chmod +x "$dir/session"

# ScreenShot2 is otherwise restricted to clients named in a desktop file;
# this session exists for tests, so the screenshot tool gets it unconditionally.
env TAVREL_KWIN_SESSION="$dir" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$dir/kwin_wayland" \
    "${backend[@]}" --no-lockscreen --xwayland --width 1024 --height 768 \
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
export DISPLAY WAYLAND_DISPLAY=wayland-kwin TAVREL_TEST_COMPOSITOR=kwin TAVREL_TEST_SCREENSHOT=$screenshot TAVREL_TEST_COMPOSITOR_PID=$kwin_pid

rc=0
"$@" || rc=$?
exit "$rc"
