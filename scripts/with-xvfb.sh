#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command against a private Xvfb server that this script starts and
# stops. Xvfb picks a free display itself, so runs can go in parallel.
#   with-xvfb.sh [--openbox] COMMAND...
# --openbox also runs the openbox window manager, for what depends on one
# (focus on click, frames, stacking).
set -euo pipefail
wm=0
if [ "${1:-}" = "--openbox" ]; then
  wm=1
  shift
fi
command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is missing: run scripts/install-deps.sh" >&2; exit 1; }
if [ $wm -eq 1 ]; then
  command -v openbox >/dev/null || { echo "with-xvfb: openbox is missing: run scripts/install-deps.sh" >&2; exit 1; }
fi
tmp=$(mktemp -d)
# -noreset: by default the server resets when its last client leaves, and
# refuses connections meanwhile; tests connect and leave all the time.
Xvfb -displayfd 3 -noreset -screen 0 "${TAVREL_XVFB_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/log" &
pid=$!
wmpid=
cleanup() {
  [ -n "$wmpid" ] && { kill "$wmpid" 2>/dev/null || true; wait "$wmpid" 2>/dev/null || true; }
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$tmp/display" ]; then
  echo "with-xvfb: Xvfb did not start:" >&2
  cat "$tmp/log" >&2
  exit 1
fi
DISPLAY=:$(head -n 1 "$tmp/display")
export DISPLAY
if [ $wm -eq 1 ]; then
  # An empty configuration folder: the same manager whatever the machine has.
  mkdir -p "$tmp/config"
  XDG_CONFIG_HOME="$tmp/config" openbox --sm-disable >"$tmp/wm.log" 2>&1 &
  wmpid=$!
  # Ready once it manages a window: it claims the screen early, and may
  # hold the server for seconds after that while it starts.
  xmessage -timeout 60 "window manager probe" >/dev/null 2>&1 &
  probe=$!
  for _ in $(seq 600); do
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x' && break
    sleep 0.05
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  for _ in $(seq 200); do
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x' || break
    sleep 0.05
  done
fi
"$@"
