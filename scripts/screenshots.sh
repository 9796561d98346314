#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the guides' screenshots of the window from the demo trace, on a
# private X server with openbox: at start (the wait box), during a stroke,
# while a square is traced, with the Dwell menu open, in mouse mode, and
# beside them the gesture chart and practice; then word completion's
# candidates, and the extended table's waiting accent and its menu item.
# Needs a build (make build).
#   scripts/screenshots.sh [OUTPUT_FOLDER]     (default: docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
if [ -z "${TAVREL_SCREENSHOTS_INNER:-}" ]; then
  for tool in xdotool import convert xwininfo; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
  done
  [ -x build/tools/tavrel-tracegen ] || { echo "screenshots: no build/tools/tavrel-tracegen: run make build first" >&2; exit 1; }
  [ -x build/app/tavrel ] || { echo "screenshots: no build/app/tavrel: run make build first" >&2; exit 1; }
  mkdir -p "$out"
  TAVREL_SCREENSHOTS_INNER=1 exec ./scripts/with-xvfb.sh --openbox "$0" "$out"
fi

shoot() {  # NAME [GEOMETRY]: the middle of the screen, where the window and its boxes are
  import -window root -crop "${2:-560x470+360+290}" +repage "$out/$1.png"
  echo "screenshots: $out/$1.png"
}

./build/app/tavrel --source replay:examples/demo.trace --output none &
tavrel=$!
trap 'kill $tavrel 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  w=$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
  sleep 0.05
done
[ -n "${w:-}" ] || { echo "screenshots: the window did not appear" >&2; exit 1; }
sleep 1
shoot start
# The demo's first stroke ("H") runs from 3.0 to 3.8 s.
sleep 2.4
shoot stroke
# File > Define Square (its access key), then the demo's strokes are traced.
x=$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$w" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((x + 15)) $((y + 8)) click 1
sleep 0.4
xdotool key d
sleep 4
xdotool mousemove $((x + 165)) $((y + 400))
# The question beside the square: the whole width from the window on.
shoot tracing 920x470+360+290
xdotool key Escape
sleep 0.5
# The Dwell menu open: File, then two steps to the right.
xdotool mousemove $((x + 15)) $((y + 8)) click 1
sleep 0.3
xdotool key Right Right
sleep 0.5
shoot dwell-menu
xdotool key Escape
# Mouse mode, as Ctrl+M (or the joystick's command stroke) turns it on.
xdotool mousemove $((x + 15)) $((y + 8)) click 1
sleep 0.3
xdotool key Right m
sleep 0.5
xdotool mousemove $((x + 165)) $((y + 420))
shoot mouse-mode
# The gesture chart beside the square: Help (left of File), then its access key.
xdotool mousemove $((x + 15)) $((y + 8)) click 1
sleep 0.3
xdotool key Left g
sleep 1
import -window root "$out/chart-window.png"
echo "screenshots: $out/chart-window.png"
kill $tavrel
wait $tavrel || true

# Practice: the first phrase written, the second begun.
tmp=$(mktemp -d)
trap 'kill $tavrel 2>/dev/null || true; rm -rf "$tmp"' EXIT
printf 'this mission statement is baloney\nfine but' >"$tmp/text"
./build/tools/tavrel-tracegen --file "$tmp/text" >"$tmp/practice.trace"
./build/app/tavrel --source "replay:$tmp/practice.trace" --output none \
  --practice "$tmp/practice.csv" --phrase-seed 7 &
tavrel=$!
sleep 47
import -window root -crop 1280x560+0+230 +repage "$out/practice.png"
echo "screenshots: $out/practice.png"
kill $tavrel
wait $tavrel || true

# Word completion: "th" written, its three words offered.
./build/tools/tavrel-tracegen "th" >"$tmp/th.trace"
./build/app/tavrel --source "replay:$tmp/th.trace" --output none --complete &
tavrel=$!
sleep 5.4
shoot completion
kill $tavrel
wait $tavrel || true

# An acute accent's stroke, waiting for its letter; then the Mode menu open.
./build/tools/tavrel-tracegen --table extended "é" | sed -n '1,8p' >"$tmp/accent.trace"
./build/app/tavrel --source "replay:$tmp/accent.trace" --output none --table extended &
tavrel=$!
w=
for _ in $(seq 100); do
  w=$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
  sleep 0.05
done
sleep 5.5
shoot accent
x=$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$w" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((x + 15)) $((y + 8)) click 1
sleep 0.3
xdotool key Right
sleep 0.5
shoot extended-menu
xdotool key Escape
kill $tavrel
wait $tavrel || true
