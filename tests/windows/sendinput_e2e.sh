#!/usr/bin/env bash
# tavrel.exe, headless on a replayed trace, types through SendInput into a
# Win32 receiver that holds the keyboard focus; the text must arrive
# exactly. Runs under Wine, on the X server that with-xvfb.sh started.
#   sendinput_e2e.sh TAVREL_EXE TRACEGEN_EXE RECEIVER_EXE
set -euo pipefail
tavrel=$1 tracegen=$2 receiver=$3
tmp=$(mktemp -d)
receiver_pid=
cleanup() {
  [ -n "$receiver_pid" ] && kill "$receiver_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

printf 'Hello from Windows.\nThe quick brown fox jumps over the lazy dog 0123456789.\nTab\there.' \
  >"$tmp/text"
wine "$tracegen" --file "$tmp/text" >"$tmp/typing.trace"
wine "$receiver" "$tmp/typed.txt" &
receiver_pid=$!
for _ in $(seq 300); do [ -f "$tmp/typed.txt" ] && break; sleep 0.1; done
[ -f "$tmp/typed.txt" ] || { echo "sendinput_e2e: the receiver did not start" >&2; exit 1; }
sleep 0.5
wine "$tavrel" --headless --source "replay:$tmp/typing.trace" --output sendinput
expected=$(cat "$tmp/text")
typed=
for _ in $(seq 300); do
  typed=$(tr -d '\r' <"$tmp/typed.txt")
  [ "$typed" = "$expected" ] && break
  sleep 0.1
done
if [ "$typed" != "$expected" ]; then
  echo "sendinput_e2e: the receiver holds:" >&2
  printf '%s\n' "$typed" | od -c | head -20 >&2
  exit 1
fi
echo "sendinput_e2e: ${#expected} characters typed exactly"
