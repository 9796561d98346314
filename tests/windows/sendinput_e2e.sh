#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tavrel.exe on a replayed trace types through SendInput into a Win32
# receiver that holds the keyboard focus; the text must arrive exactly.
# Headless, the trace runs on simulated time; with --window the window
# opens, never takes the keyboard, and plays the trace in real time, and
# is closed as a user closes it. Runs under Wine, on the X server that
# with-xvfb.sh started.
# With --complete SHOT (and --window) the trace picks words, and SHOT gets
# a screenshot that shows them offered in the square. With --extended
# (headless) the extended table types marks and letters of other languages.
# With --look "OPTIONS" (and --window) the window has those options too
# (--size, --high-contrast, --transcript); with --dpi N Windows says the
# screen has N dots an inch, and the window's client area must be as wide
# as its size at that many dots.
#   sendinput_e2e.sh [--extended | --window [--complete SHOT] [--look OPTIONS] [--dpi N]]
#                    TAVREL_EXE TRACEGEN_EXE RECEIVER_EXE
set -euo pipefail
window=0 shot= table=() look=() dpi=
if [ "${1:-}" = "--extended" ]; then
  table=(--table extended)
  shift
fi
if [ "${1:-}" = "--window" ]; then
  window=1
  shift
fi
if [ "${1:-}" = "--complete" ]; then
  shot=$2
  shift 2
fi
if [ "${1:-}" = "--look" ]; then
  read -r -a look <<<"$2"
  shift 2
fi
if [ "${1:-}" = "--dpi" ]; then
  dpi=$2
  shift 2
fi
tavrel=$1 tracegen=$2 receiver=$3
tmp=$(mktemp -d)
receiver_pid= tavrel_pid=
cleanup() {
  [ -n "$tavrel_pid" ] && kill "$tavrel_pid" 2>/dev/null
  [ -n "$receiver_pid" ] && kill "$receiver_pid" 2>/dev/null
  if [ -n "$dpi" ]; then
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

if [ ${#table[@]} -gt 0 ]; then
  printf "Don't worry, it's 9:30 - e-mail me@example.org!\nGrüße aus Köln, ça va? ¿Qué tal, señor Ørsted?" \
    >"$tmp/text"
elif [ -n "$shot" ]; then
  printf 'Please call me tomorrow about the meeting.\nOK' >"$tmp/text"
elif [ $window -eq 1 ]; then
  printf 'Typed from the window 42.\nOK' >"$tmp/text"
else
  printf 'Hello from Windows.\nThe quick brown fox jumps over the lazy dog 0123456789.\nTab\there.' \
    >"$tmp/text"
fi
if [ -n "$dpi" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
fi
wine "$tracegen" ${shot:+--complete} "${table[@]}" --file "$tmp/text" >"$tmp/typing.trace"
wine "$receiver" "$tmp/typed.txt" &
receiver_pid=$!
for _ in $(seq 300); do [ -f "$tmp/typed.txt" ] && break; sleep 0.1; done
[ -f "$tmp/typed.txt" ] || { echo "sendinput_e2e: the receiver did not start" >&2; exit 1; }
sleep 0.5
if [ $window -eq 1 ]; then
  wine "$tavrel" --source "replay:$tmp/typing.trace" --output sendinput --stats \
    ${shot:+--complete} "${look[@]}" 2>"$tmp/err" &
  tavrel_pid=$!
  if [ -n "$dpi" ]; then
    size=100
    for ((i = 0; i < ${#look[@]}; i++)); do [ "${look[$i]}" = "--size" ] && size=${look[$((i + 1))]}; done
    want=$((330 * size / 100 * dpi / 96))
    w=
    for _ in $(seq 300); do
      w=$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
      sleep 0.1
    done
    width=$(xwininfo -id "$w" | awk '/Width:/ {print $2}')
    [ "$width" = "$want" ] ||
      { echo "sendinput_e2e: at $dpi dpi and $size % the window is $width wide, not $want" >&2; exit 1; }
    echo "sendinput_e2e: at $dpi dpi and $size % the client area is $width pixels wide"
  fi
  wait_s=1200  # tenths: the trace plays in real time
  if [ -n "$shot" ]; then
    # The first letter is typed at about 3.8 s: then its words are offered.
    for _ in $(seq 300); do [ -s "$tmp/typed.txt" ] && break; sleep 0.1; done
    shown=0
    for _ in $(seq 40); do
      sleep 0.25
      # The middle of the screen, where the window is centred: quicker to look at.
      import -window root -crop 560x470+360+290 +repage "$shot"
      blue=$("$(dirname "$0")/../candidates_shown.sh" "$shot") && { shown=1; break; }
    done
    [ $shown -eq 1 ] ||
      { echo "sendinput_e2e: $shot shows no candidates ($blue dark blue pixels)" >&2; exit 1; }
  fi
else
  wine "$tavrel" --headless --source "replay:$tmp/typing.trace" --output sendinput "${table[@]}"
  wait_s=300
fi
expected=$(cat "$tmp/text")
typed=
for _ in $(seq $wait_s); do
  typed=$(tr -d '\r' <"$tmp/typed.txt")
  [ "$typed" = "$expected" ] && break
  sleep 0.1
done
if [ "$typed" != "$expected" ]; then
  echo "sendinput_e2e: the receiver holds:" >&2
  printf '%s\n' "$typed" | od -c | head -20 >&2
  exit 1
fi
if [ $window -eq 1 ] && [ -z "$shot$dpi" ] && [ ${#look[@]} -eq 0 ]; then
  # A second start goes at once, without opening its stick (which does not
  # exist: opening it would fail with status 1).
  second=0
  said=$(wine "$tavrel" --source "replay:$tmp/none.trace" 2>&1 >/dev/null | tr -d '\r') || second=$?
  [ $second -eq 0 ] && [ "$said" = "tavrel: Rondel Tavrel is already running" ] ||
    { echo "sendinput_e2e: a second start ended with $second, saying: $said" >&2; exit 1; }
  echo "sendinput_e2e: a second start said so and went"
fi
if [ $window -eq 1 ]; then
  # Closed as its close button does: taskkill without /f sends WM_CLOSE.
  wine taskkill /im "$(basename "$tavrel")" >/dev/null 2>&1
  status=0
  wait "$tavrel_pid" || status=$?
  tavrel_pid=
  if [ $status -ne 0 ]; then
    echo "sendinput_e2e: tavrel.exe ended with $status:" >&2
    cat "$tmp/err" >&2
    exit 1
  fi
  echo "sendinput_e2e: ${#expected} characters typed exactly from the window, which then closed"
  # The poll timer's rate in the window, as Wine gives it: reported, not
  # asserted (Wine's timers are not Windows').
  grep "tavrel: stats" "$tmp/err" || true
else
  echo "sendinput_e2e: ${#expected} characters typed exactly"
fi
