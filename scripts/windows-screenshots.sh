#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the guides' screenshots of the Windows program, under Wine on a
# private X server with openbox, from the demo trace: a stroke in progress,
# and the Help menu open. Needs the Windows build (make windows).
#   scripts/windows-screenshots.sh [OUTPUT_FOLDER]     (default: docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
if [ -z "${TAVREL_SCREENSHOTS_INNER:-}" ]; then
  for tool in wine xdotool import xwininfo; do
    command -v "$tool" >/dev/null || { echo "windows-screenshots: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
  done
  [ -f build-windows/app/tavrel.exe ] || { echo "windows-screenshots: no build-windows/app/tavrel.exe: run make windows first" >&2; exit 1; }
  mkdir -p "$out"
  export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix} WINEDEBUG=-all
  TAVREL_SCREENSHOTS_INNER=1 exec ./scripts/with-xvfb.sh --openbox "$0" "$out"
fi

wine build-windows/app/tavrel.exe --source replay:examples/demo.trace --output none 2>/dev/null &
tavrel=$!
trap 'kill $tavrel 2>/dev/null || true' EXIT
for _ in $(seq 300); do
  w=$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
  sleep 0.1
done
[ -n "${w:-}" ] || { echo "windows-screenshots: the window did not appear" >&2; exit 1; }
x=$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$w" | awk '/Absolute upper-left Y/ {print $4}')
shoot() {  # NAME: the window with its frame, and room for a menu
  import -window root -crop 360x400+$((x - 15))+$((y - 30)) +repage "$out/$1.png"
  echo "windows-screenshots: $out/$1.png"
}
# The demo's first stroke ("H") runs from 3.0 to 3.8 s.
sleep 3.3
shoot windows-stroke
sleep 1.5
# The Help popup, opened with a click on its title in the menu bar.
xdotool mousemove $((x + 178)) $((y + 10)) click 1
sleep 0.8
shoot windows-help-menu
