#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the guide's practice plot from replayed sessions: eight sessions
# of ten phrases by a simulated learner who holds each corner less long and
# slips less often from one session to the next, each replayed through
# tavrel --headless --practice, then plotted by tavrel-plot. Needs a build
# (make build).
#   scripts/practice-plot.sh [OUTPUT.svg]     (default: docs/practice-progress.svg)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/practice-progress.svg}
for tool in build/app/tavrel build/tools/tavrel-tracegen build/tools/tavrel-plot; do
  [ -x "$tool" ] || { echo "practice-plot: no $tool: run make build first" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
#        corner ms  rest ms  a slip put right every  a letter left wrong every
sessions=("420 700 2 3" "360 640 2 4" "310 580 3 4" "270 520 3 5"
          "230 470 4 6" "200 420 5 8" "170 380 6 10" "150 340 10 0")
csvs=()
n=0
for s in "${sessions[@]}"; do
  read -r corner rest slip error <<<"$s"
  n=$((n + 1))
  ./build/tools/tavrel-tracegen --corner-ms "$corner" --rest-ms "$rest" \
    --practice "$n" 10 --slip-every "$slip" --error-every "$error" >"$tmp/$n.trace"
  ./build/app/tavrel --headless --source "replay:$tmp/$n.trace" --output none \
    --practice "$tmp/$n.csv" --phrase-seed "$n" 2>"$tmp/$n.log"
  echo "practice-plot: session $n: $(tail -n 1 "$tmp/$n.log" | sed 's/^tavrel: practice: //')"
  csvs+=("$tmp/$n.csv")
done
./build/tools/tavrel-plot -o "$out" "${csvs[@]}"
echo "practice-plot: $out"
