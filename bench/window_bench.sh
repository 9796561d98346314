#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window program beside its baseline, in one run on one private X
# server (Xvfb with openbox), all three at once so that they share whatever
# else the machine is doing:
#   bare     a bare Qt program: one 5 ms PreciseTimer, one 330 x 330 window
#   rest     tavrel on a trace at rest: its poll timer sleeps
#   awake    the same with --no-sleep: a tick every 5 ms
#   strokes  tavrel on a trace of continuous strokes
# For each: the poll timer's ticks per second and intervals (from --stats),
# CPU over a steady stretch after start-up (from /proc/PID/schedstat),
# wakeups (voluntary context switches of all its threads, from
# /proc/PID/task/*/status) and peak memory. Start-up, from exec to the first painted frame, is measured
# first and apart, bare and tavrel taking turns five times each, so that no
# start competes with another.
#   bench/window_bench.sh [SECONDS]      (default 60; needs make build)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if [ -z "${TAVREL_BENCH_INNER:-}" ]; then
  TAVREL_BENCH_INNER=1 exec ./scripts/with-xvfb.sh --openbox "$0" "$seconds"
fi
b=build/bench
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo "0 2.96 2.79 0" >"$tmp/rest.trace"
text="the quick brown fox jumps over the lazy dog "
long=""
for _ in $(seq 12); do long+=$text; done
./build/tools/tavrel-tracegen "$long" >"$tmp/strokes.trace"

cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'; }
# Exec to the first painted frame, in ms, of one start of COMMAND...
startup_ms() {
  "$b/spawn_clock" "$@" 2>"$tmp/start.err" >/dev/null &
  local pid=$!
  for _ in $(seq 200); do
    grep -q 'first frame painted' "$tmp/start.err" && break
    sleep 0.02
  done
  kill -TERM $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  awk '/^spawn /{s=$2} /first frame painted/{for (i = 1; i <= NF; i++) if ($i == "(monotonic") f = $(i+1)}
       END {printf "%.1f\n", f - s}' "$tmp/start.err"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
: >"$tmp/bare.start"
: >"$tmp/tavrel.start"
for _ in 1 2 3 4 5; do
  startup_ms "$b/bare_qt_window" 30 >>"$tmp/bare.start"
  startup_ms build/app/tavrel --source "replay:$tmp/rest.trace" --output none --stats >>"$tmp/tavrel.start"
done
start() {  # NAME COMMAND...: starts it, its stderr in $tmp/NAME.err
  local name=$1
  shift
  # Side by side on one display: each a session of its own, or a second
  # window would leave at once for the first.
  mkdir -m 700 "$tmp/$name.run"
  XDG_RUNTIME_DIR=$tmp/$name.run "$b/spawn_clock" "$@" 2>"$tmp/$name.err" >/dev/null &
  echo $! >"$tmp/$name.pid"
}
start bare "$b/bare_qt_window" $((seconds + 10))
start rest build/app/tavrel --source "replay:$tmp/rest.trace" --output none --stats
start awake build/app/tavrel --source "replay:$tmp/rest.trace" --output none --stats --no-sleep
start strokes build/app/tavrel --source "replay:$tmp/strokes.trace" --output none --stats
# Start-up and the 2.5 s settle period are over by then.
sleep 5
runs="bare rest awake strokes"
declare -A before after woke slept
for n in $runs; do
  before[$n]=$(cpu_ns "$(cat "$tmp/$n.pid")")
  woke[$n]=$(wakeups "$(cat "$tmp/$n.pid")")
done
t0=$(date +%s%N)
sleep "$seconds"
for n in $runs; do
  after[$n]=$(cpu_ns "$(cat "$tmp/$n.pid")")
  slept[$n]=$(wakeups "$(cat "$tmp/$n.pid")")
done
t1=$(date +%s%N)
# The bare program ends by itself, its figures printed.
kill -TERM "$(cat "$tmp/rest.pid")" "$(cat "$tmp/awake.pid")" "$(cat "$tmp/strokes.pid")"
wait || true

bareStart=$(median <"$tmp/bare.start")
tavrelStart=$(median <"$tmp/tavrel.start")
dispatcher=glib
[ "${QT_NO_GLIB:-0}" = 1 ] && dispatcher="Qt's own (QT_NO_GLIB=1)"
echo "window_bench: ${seconds} s side by side, event dispatcher: $dispatcher"
echo "  start-up, exec to the first painted frame, median of 5: bare ${bareStart} ms, tavrel ${tavrelStart} ms ($(awk -v a="$tavrelStart" -v b="$bareStart" 'BEGIN {printf "%.2f", a / b}') times)"
declare -A cpu
for n in $runs; do
  err=$tmp/$n.err
  cpu[$n]=$(awk -v a="${before[$n]}" -v b="${after[$n]}" -v t0="$t0" -v t1="$t1" \
    'BEGIN {printf "%.3f", 100 * (b - a) / (t1 - t0)}')
  perSecond=$(awk -v a="${woke[$n]}" -v b="${slept[$n]}" -v t0="$t0" -v t1="$t1" \
    'BEGIN {printf "%.1f", (b - a) / ((t1 - t0) / 1e9)}')
  stats=$(sed -n 's/^tavrel: stats: \([0-9].*ticks.*max [0-9.]* ms\(; asleep [0-9.]* s in [0-9]* sleeps\)\{0,1\}\).*peak memory \([0-9.]*\) MB.*/\1; peak memory \3 MB/p' "$err")
  printf '  %-8s CPU %s %% of one core; %s wakeups a second; %s\n' "$n" "${cpu[$n]}" "$perSecond" "$stats"
done
echo "  at rest, asleep: CPU $(awk -v a="${cpu[rest]}" -v b="${cpu[bare]}" 'BEGIN {printf "%.3f", (b > 0 ? a / b : 0)}') times the bare program's"
