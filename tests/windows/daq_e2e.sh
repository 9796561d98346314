#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tavrel.exe with a measurement board: a copy of it beside our fake
# task-based runtime (nicaiu.dll) types a generated text from the board's
# channels, with --source daq and with --source auto (Wine sees no
# joystick), and a failed read ends the run with the runtime's message,
# once. A copy with no runtime beside it says what is missing. Runs under
# Wine.
#   daq_e2e.sh TAVREL_EXE TRACEGEN_EXE FAKE_RUNTIME_DLL
set -euo pipefail
tavrel=$1 tracegen=$2 fake=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/board" "$tmp/bare"
cp "$tavrel" "$tmp/board/tavrel.exe"
cp "$fake" "$tmp/board/nicaiu.dll"
cp "$tavrel" "$tmp/bare/tavrel.exe"

wine "$tracegen" "Board 5." | tr -d '\r' >"$tmp/board.trace"
# The board fails after the text, which ends the run.
last=$(tail -n 1 "$tmp/board.trace" | awk '{print $1}')
echo "$((last + 200)) 2.96 2.79 0 -200279" >>"$tmp/board.trace"
export TAVREL_FAKE_DAQ_TRACE="Z:${tmp//\//\\}\\board.trace"

fail() { echo "daq_e2e: $*" >&2; exit 1; }
for source in daq auto; do
  status=0
  wine "$tmp/board/tavrel.exe" --headless --source "$source" --output text \
    >"$tmp/out" 2>"$tmp/err" || status=$?
  out=$(tr -d '\r' <"$tmp/out")
  [ "$out" = "Board 5." ] || fail "--source $source typed '$out'; it said: $(cat "$tmp/err")"
  [ $status -eq 1 ] || fail "--source $source ended with $status after the failed read"
  grep -q "acquiring the joystick 'board Dev1'" "$tmp/err" || fail "no board named: $(cat "$tmp/err")"
  said="tavrel: reading the board Dev1 failed: The fake board stopped answering (-200279)."
  [ "$(tr -d '\r' <"$tmp/err" | grep -cxF "$said")" = 1 ] || fail "not said once: $(cat "$tmp/err")"
done
echo "daq_e2e: the board typed 'Board 5.' with --source daq and auto; the failed read said why once"

status=0
wine "$tmp/bare/tavrel.exe" --headless --source daq --output none >/dev/null 2>"$tmp/err" || status=$?
[ $status -eq 1 ] || fail "with no runtime it ended with $status"
grep -q "tavrel: no board can be read: no data-acquisition runtime can be loaded: nicaiu.dll: " \
  "$tmp/err" || fail "with no runtime it said: $(cat "$tmp/err")"
grep -q "(install the board vendor's DAQ runtime)" "$tmp/err" || fail "no hint: $(cat "$tmp/err")"
echo "daq_e2e: with no runtime: $(tr -d '\r' <"$tmp/err" | grep 'no board')"
