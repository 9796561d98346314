#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The extended table's marks and letters of other languages, typed from a
# replayed trace through XTest into xterm (in UTF-8), under a US and a
# German layout: what the layout lacks goes through spare keycodes. Runs on
# the X server that with-xvfb.sh started.
#   extended_xterm.sh TAVREL TRACEGEN
set -euo pipefail
tavrel=$1 tracegen=$2
tmp=$(mktemp -d)
xterm_pid=
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  setxkbmap us 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "extended_xterm: $*" >&2; exit 1; }

text="Don't worry, it's 9:30 - e-mail me@example.org!
Grüße aus Köln, ça va? ¿Qué tal, señor Ørsted?"
"$tracegen" --table extended "$text
" >"$tmp/trace"
for layout in us de; do
  setxkbmap "$layout"
  rm -f "$tmp/typed"
  # The line discipline hands cat each line when Return comes.
  LC_ALL=C.UTF-8 xterm -u8 -geometry 80x8+0+0 -e sh -c "cat > '$tmp/typed'" &
  xterm_pid=$!
  for _ in $(seq 100); do [ -f "$tmp/typed" ] && break; sleep 0.05; done
  [ -f "$tmp/typed" ] || fail "xterm did not start"
  sleep 0.5
  "$tavrel" --headless --source "replay:$tmp/trace" --table extended --output xtest 2>"$tmp/err" ||
    fail "tavrel failed: $(cat "$tmp/err")"
  for _ in $(seq 100); do
    [ "$(cat "$tmp/typed")" = "$text" ] && break
    sleep 0.1
  done
  [ "$(cat "$tmp/typed")" = "$text" ] || fail "xterm ($layout) got '$(cat "$tmp/typed")'"
  [ ! -s "$tmp/err" ] || fail "tavrel said: $(cat "$tmp/err")"
  kill "$xterm_pid"
  wait "$xterm_pid" 2>/dev/null || true
  xterm_pid=
done
echo "extended_xterm: both lines typed into xterm exactly, under us and de"
