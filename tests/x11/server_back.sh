#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server killed while a joystick rests between two words, and started
# again on the same display: headless with --reconnect, the program says
# what stopped, takes the new server up, and types there only what comes
# after; without --reconnect it ends with status 1 within 5 s. The stick is
# fake_evdev.cpp's, played in real time.
#   server_back.sh TAVREL TRACEGEN FAKE_EVDEV_LIB
set -euo pipefail
tavrel=$1 tracegen=$2 fake=$3
tmp=$(mktemp -d)
xvfb_pid= xterm_pid= tavrel_pid= player_pid=
cleanup() {
  for pid in $tavrel_pid $player_pid $xterm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "server_back: $*" >&2; exit 1; }

# A display of our own, the same for both servers.
display=
for n in $(seq 140 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
[ -n "$display" ] || fail "no free display"
export DISPLAY=:$display
start_x() {
  Xvfb "$DISPLAY" -noreset -screen 0 800x600x24 -nolisten tcp 2>>"$tmp/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  # Over the whole screen, where the pointer (and so the focus) is; the
  # line discipline hands cat each line when Return comes.
  xterm -geometry 200x80+0+0 -e sh -c "cat > '$tmp/$1'" &
  xterm_pid=$!
  for _ in $(seq 100); do [ -f "$tmp/$1" ] && break; sleep 0.05; done
  [ -f "$tmp/$1" ] || fail "xterm did not start"
  sleep 0.5
}
kill_x() {
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  wait "$xterm_pid" 2>/dev/null || true
  xvfb_pid= xterm_pid=
  rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
}
wait_for() {  # FILE TEXT SECONDS
  for _ in $(seq $(($3 * 10))); do grep -qF -- "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

# "one", 9 s at rest, then "two".
"$tracegen" "one
" >"$tmp/a"
"$tracegen" "two
" >"$tmp/b"
end=$(awk 'END { print $1 }' "$tmp/a")
{ cat "$tmp/a"; awk -v shift=$((end + 9000)) '/^#/ { next } { $1 += shift; print }' "$tmp/b"; } >"$tmp/trace"

for reconnect in yes no; do
  rm -f "$tmp/first" "$tmp/second" "$tmp/err" "$tmp/go" "$tmp/events"
  start_x first
  mkfifo "$tmp/events"
  /usr/bin/python3 "$(dirname "$0")/../fakes/play_trace.py" "$tmp/events" "$tmp/trace" "$tmp/go" &
  player_pid=$!
  args=(--headless --source evdev:/dev/input/event7 --output xtest)
  [ $reconnect = yes ] && args+=(--reconnect)
  # A sanitizer build's runtime would insist on coming before the fake.
  env LD_PRELOAD="$fake" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    TAVREL_FAKE_EVDEV=/dev/input/event7 TAVREL_FAKE_EVDEV_FIFO="$tmp/events" \
    TAVREL_FAKE_EVDEV_RANGE="-32768 32767" "$tavrel" "${args[@]}" 2>"$tmp/err" &
  tavrel_pid=$!
  wait_for "$tmp/err" "tavrel: ready" 30 || fail "tavrel did not get ready: $(cat "$tmp/err")"
  : >"$tmp/go"
  wait_for "$tmp/first" one 30 || fail "'one' did not arrive: $(cat "$tmp/err")"
  kill_x
  killed=$(date +%s%N)
  wait_for "$tmp/err" "stopped typing" 5 || fail "nothing said within 5 s: $(cat "$tmp/err")"
  if [ $reconnect = no ]; then
    for _ in $(seq 50); do kill -0 "$tavrel_pid" 2>/dev/null || break; sleep 0.1; done
    status=0
    wait "$tavrel_pid" || status=$?
    tavrel_pid=
    ended=$(date +%s%N)
    ((status == 1)) || fail "without --reconnect it exited with $status: $(cat "$tmp/err")"
    ((ended - killed < 5000000000)) || fail "it took $(((ended - killed) / 1000000)) ms to end"
    kill "$player_pid"
    wait "$player_pid" 2>/dev/null || true
    player_pid=
    break
  fi
  start_x second
  wait_for "$tmp/err" "is back" 10 || fail "the new server was not taken up: $(cat "$tmp/err")"
  wait_for "$tmp/second" two 30 || fail "'two' did not arrive: $(cat "$tmp/err")"
  sleep 1
  kill -TERM "$tavrel_pid"
  status=0
  wait "$tavrel_pid" || status=$?
  tavrel_pid=
  kill "$player_pid"
  wait "$player_pid" 2>/dev/null || true
  player_pid=
  ((status == 0)) || fail "with --reconnect it exited with $status: $(cat "$tmp/err")"
  [ "$(cat "$tmp/second")" = two ] || fail "the new server got '$(cat "$tmp/second")', not 'two'"
  said=$(sed '/^tavrel: acquiring/d; /^tavrel: ready/d' "$tmp/err")
  grep -Eq '^tavrel: --output xtest stopped typing: .*; nothing written since was lost' <<<"$said" ||
    fail "it said: $said"
  grep -q '^tavrel: --output xtest is back' <<<"$said" || fail "it said: $said"
  kill_x
done
echo "server_back: passed"
