#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the guides' screenshots of the window at each size and in high
# contrast, during the demo's first stroke, on a private X server large
# enough for 300 % (with openbox): the Qt window from build/, and with
# --windows the Windows program under Wine from build-windows/.
#   scripts/view-screenshots.sh [--windows] [OUTPUT_FOLDER]   (default: docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
windows=0
if [ "${1:-}" = "--windows" ]; then
  windows=1
  shift
fi
out=${1:-docs/screenshots}
if [ -z "${TAVREL_SCREENSHOTS_INNER:-}" ]; then
  for tool in xdotool import convert xwininfo; do
    command -v "$tool" >/dev/null || { echo "view-screenshots: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
  done
  if [ $windows -eq 1 ]; then
    [ -f build-windows/app/tavrel.exe ] || { echo "view-screenshots: no build-windows/app/tavrel.exe: run make windows first" >&2; exit 1; }
    export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix} WINEDEBUG=-all
  else
    [ -x build/app/tavrel ] || { echo "view-screenshots: no build/app/tavrel: run make build first" >&2; exit 1; }
  fi
  mkdir -p "$out"
  export TAVREL_XVFB_SCREEN=1600x1400
  flag=()
  [ $windows -eq 1 ] && flag=(--windows)
  TAVREL_SCREENSHOTS_INNER=1 exec ./scripts/with-xvfb.sh --openbox "$0" "${flag[@]}" "$out"
fi

prefix=linux
run=(./build/app/tavrel)
if [ $windows -eq 1 ]; then
  prefix=windows
  run=(wine build-windows/app/tavrel.exe)
fi
for look in "100" "150" "200" "300" "150 --high-contrast --transcript"; do
  set -- $look
  size=$1
  shift
  name=$prefix-size-$size
  [ $# -gt 0 ] && name=$prefix-high-contrast
  "${run[@]}" --source replay:examples/demo.trace --output none --size "$size" "$@" 2>/dev/null &
  tavrel=$!
  w=
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
    sleep 0.05
  done
  [ -n "$w" ] || { echo "view-screenshots: the window did not appear" >&2; exit 1; }
  # Into the demo's second stroke ("e", 4.3 to 5.2 s), the H in the transcript.
  sleep 4.6
  x=$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$w" | awk '/Absolute upper-left Y/ {print $4}')
  width=$(xwininfo -id "$w" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$w" | awk '/Height:/ {print $2}')
  # The window with its frame.
  import -window root -crop $((width + 8))x$((height + 34))+$((x - 4))+$((y - 30)) +repage "$out/$name.png"
  echo "view-screenshots: $out/$name.png"
  kill $tavrel 2>/dev/null || true
  wait $tavrel 2>/dev/null || true
done
