#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One check inside a desktop session (run through sway.sh, kwin.sh or
# mutter.sh), against a native Wayland text field that holds the focus:
#   check.sh type TAVREL TRACE EXPECTED   the replayed trace types EXPECTED,
#                                         and the program says nothing (no
#                                         protocol error either)
#   check.sh extended TAVREL TRACE EXPECTED [SAID]
#                                         the same with --table extended; the
#                                         program says nothing, or SAID
#   check.sh relayout TAVREL TRACE EXPECTED
#                                         with two layouts (kwin), the second
#                                         chosen while the program runs, then
#                                         in use when it starts again
#   check.sh bare TAVREL TRACE EXPECTED   the same on a seat with no keyboard
#                                         until ours: the field cannot have
#                                         the focus before it
#   check.sh pointer POINTER              relative motion lands where dx, dy
#                                         say, and the click arrives
#   check.sh window TAVREL POINTER TRACE EXPECTED SHOT
#                                         our window, shown beside the field
#                                         and clicked, leaves it the focus and
#                                         the text; SHOT gets a screenshot
#   check.sh lists TAVREL ROUTE           --list-outputs offers ROUTE, and
#                                         auto takes it; kwin's says which
#                                         version of fake input it binds
#   check.sh noroute TAVREL TRACE         no way in: the message, and exit 1
#   check.sh lost TAVREL FAKE_EVDEV TRACE ROUTE WHEN
#                                         on a played joystick (FAKE_EVDEV
#                                         preloaded, TRACE in real time), the
#                                         compositor killed while it types
#                                         (WHEN typing) or once the sentence
#                                         is typed and the stick rests
#                                         (resting): one line naming ROUTE
#                                         and why, and exit 1 within 5 s
set -euo pipefail

fail() { echo "check.sh ($TAVREL_TEST_COMPOSITOR): $*" >&2; exit 1; }

work=$(mktemp -d)
field=$work/field
receiver_pid= tavrel_pid= player_pid= receiver_opts=()
cleanup() {
  set +e
  [[ -n $tavrel_pid ]] && kill "$tavrel_pid" 2>/dev/null
  [[ -n $player_pid ]] && kill "$player_pid" 2>/dev/null
  [[ -n $receiver_pid ]] && kill "$receiver_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# $1: what to wait for, the focus (ready) or only the window.
start_field() {
  GDK_BACKEND=wayland /usr/bin/python3 "$(dirname "$0")/receiver.py" "${receiver_opts[@]}" "$field" &
  receiver_pid=$!
  for ((i = 0; i < 200; i++)); do
    [[ -e $field.${1:-ready} ]] && { [[ ${1:-ready} == ready ]] || sleep 0.5; return; }
    sleep 0.05
  done
  fail "the text field never got the keyboard focus"
}

# Waits up to $2 seconds for the field to hold $1.
wait_for_text() {
  for ((i = 0; i < $2 * 20; i++)); do [[ $(<"$field") == "$1" ]] && return; sleep 0.05; done
  fail "the field holds '$(<"$field")', not '$1'"
}

mode=$1
shift
case $mode in
  type)
    start_field
    "$1" --headless --source "replay:$2" 2>"$work/err" || fail "tavrel exited with status $?: $(<"$work/err")"
    wait_for_text "$3" 5
    [[ ! -s $work/err ]] || fail "tavrel said: $(<"$work/err")"
    ;;
  extended)
    start_field
    "$1" --headless --source "replay:$2" --table extended 2>"$work/err" ||
      fail "tavrel exited with status $?: $(<"$work/err")"
    wait_for_text "$3" 5
    [[ $(<"$work/err") == "${4:-}" ]] || fail "tavrel said: $(<"$work/err")"
    ;;
  relayout)
    start_field
    # The window replays in real time (headless, a trace runs at once): the
    # switch comes 2.5 s after its start, its first key at least 3 s later.
    awk 'NR > 2 { $1 += 3000 } { print }' "$2" >"$work/later.trace"
    "$1" --source "replay:$work/later.trace" --output kwin >"$work/tavrel.log" 2>&1 &
    tavrel_pid=$!
    sleep 2.5
    gdbus call --session -d org.kde.keyboard -o /Layouts -m org.kde.KeyboardLayouts.setLayout 1 >/dev/null ||
      fail "kwin did not switch to the second layout"
    wait_for_text "$3" 60  # the trace alone takes 30 s
    kill "$tavrel_pid"
    wait "$tavrel_pid" 2>/dev/null
    tavrel_pid=
    "$1" --headless --source "replay:$2" || fail "tavrel exited with status $? the second time"
    wait_for_text "$3$3" 5
    ;;
  bare)
    start_field events
    "$1" --headless --source "replay:$2" || fail "tavrel exited with status $?"
    wait_for_text "$3" 5
    ;;
  pointer)
    start_field
    # To the top left corner, which stops the pointer, then into the field.
    # The move that enters the field shows no motion of its own.
    "$1" auto move -4000 -4000 wait 200 move 400 300 wait 300 move 5 5 wait 300 move 30 20 wait 300 \
      move -7 5 wait 300 click || fail "the pointer tool exited with status $?"
    sleep 0.3
    mapfile -t motion < <(grep '^motion ' "$field.events" | tail -n 3)
    ((${#motion[@]} == 3)) || fail "the field saw ${#motion[@]} motions: $(tr '\n' ',' <"$field.events")"
    read -r _ x0 y0 <<<"${motion[0]}"
    read -r _ x1 y1 <<<"${motion[1]}"
    read -r _ x2 y2 <<<"${motion[2]}"
    [[ "$((x1 - x0)) $((y1 - y0)) $((x2 - x1)) $((y2 - y1))" == "30 20 -7 5" ]] ||
      fail "the pointer moved by $((x1 - x0)),$((y1 - y0)) then $((x2 - x1)),$((y2 - y1)), not 30,20 then -7,5"
    grep -qx "button 1 press $x2 $y2" "$field.events" || fail "no press at $x2,$y2: $(tail -n 3 "$field.events")"
    grep -qx "button 1 release $x2 $y2" "$field.events" || fail "no release at $x2,$y2"
    ;;
  window)
    # A short field, so that wherever the compositor puts it the top right of
    # our centred window stays clear of it: centred (kwin, mutter 48) it lies
    # across the middle of ours, top left (mutter 43) it reaches our title bar
    # at most, tiled (sway) it lies under all of ours.
    receiver_opts=(--size 480x120)
    start_field
    "$1" --source "replay:$3" >"$work/tavrel.log" 2>&1 &
    tavrel_pid=$!
    # The square's black sides and the menu bar, where the centred window's
    # 330-pixel client area puts them on a 1024x768 screen: it is in sight.
    # Empty when the screenshot SHOT shows them, else what it shows instead.
    amiss_in() {  # SHOT SPOT...
      local shot=$1 spot x y want got
      shift
      for spot in "$@"; do
        read -r x y want <<<"$spot"
        got=$(convert "$shot" -alpha off -format "%[fx:int(255*p{$x,$y}.r+.5)],%[fx:int(255*p{$x,$y}.g+.5)],%[fx:int(255*p{$x,$y}.b+.5)]" info:)
        [[ $got == "$want" ]] || { echo "$got at $x,$y, not $want"; return; }
      done
    }
    window_amiss() {  # SHOT SPOT...: a new screenshot
      "$TAVREL_TEST_SCREENSHOT" "$1" || fail "no screenshot"
      amiss_in "$@"
    }
    menu="640 217 239,239,239" top_right="661 265 0,0,0" top_left="362 265 0,0,0"
    bottom_left="362 430 0,0,0" bottom_right="661 430 0,0,0"
    # The wait box gone (a loaded machine takes longer to show the window).
    sleep 3.2
    for ((i = 0; i < 20; i++)); do
      amiss=$(window_amiss "$5" "$top_right" "$menu")
      [[ -z $amiss ]] && break
      sleep 0.5
    done
    [[ -z $amiss ]] || fail "the window is not in sight: the screenshot $5 has $amiss"
    # Where the field lies over the rest of ours (mutter stacks a window that
    # takes no focus under the one that has it), the click must raise ours.
    under=$(amiss_in "$5" "$top_left" "$bottom_left" "$bottom_right")
    "$2" auto move -4000 -4000 wait 100 move 600 265 wait 200 click wait 300 ||
      fail "the pointer tool exited with status $?"
    for ((i = 0; i < 10; i++)); do
      amiss=$(window_amiss "$5" "$top_left" "$bottom_left" "$bottom_right" "$top_right" "$menu")
      [[ -z $amiss ]] && break
      sleep 0.3
    done
    [[ -z $amiss ]] || fail "after the click, the screenshot $5 has $amiss${under:+ (before it: $under)}"
    wait_for_text "$4" 30
    [[ $(grep '^focus ' "$field.events" | tail -n 1) == "focus in" ]] ||
      fail "the field lost the focus: $(grep '^focus ' "$field.events" | tr '\n' ',')"
    kill -0 "$tavrel_pid" 2>/dev/null || fail "the window ended early: $(<"$work/tavrel.log")"
    ;;
  lists)
    list=$("$1" --list-outputs) || fail "--list-outputs exited with status $?"
    grep -qx "$2 *yes\( (.*)\)\?" <<<"$list" || fail "--list-outputs does not offer $2: $list"
    # kwin 5.27 offers version 4, kwin 6 version 5.
    [[ $2 != kwin ]] || grep -qx "kwin *yes (fake input version [45])" <<<"$list" ||
      fail "--list-outputs does not say which fake input kwin's route binds: $list"
    grep -qx "auto: $2" <<<"$list" || fail "auto does not take $2: $list"
    grep -qx "session: Wayland" <<<"$list" || fail "not seen as a Wayland session: $list"
    ;;
  noroute)
    set +e
    err=$("$1" --headless --source "replay:$2" 2>&1 >/dev/null)
    status=$?
    set -e
    ((status == 1)) || fail "tavrel exited with status $status, not 1: $err"
    [[ $err == "tavrel: nothing can type into the applications of this Wayland session: "* ]] ||
      fail "tavrel said: $err"
    ;;
  lost)
    [[ -n ${TAVREL_TEST_COMPOSITOR_PID:-} ]] || fail "the session does not tell its compositor's pid"
    start_field
    # The stick's device, kept open by the player until the end: a FIFO
    # whose last writer goes is an unplugged joystick.
    mkfifo "$work/events"
    /usr/bin/python3 "$(dirname "$0")/../fakes/play_trace.py" "$work/events" "$3" "$work/go" &
    player_pid=$!
    # A sanitizer build's runtime would insist on coming before the fake.
    env LD_PRELOAD="$2" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
      TAVREL_FAKE_EVDEV=/dev/input/event7 TAVREL_FAKE_EVDEV_FIFO="$work/events" \
      TAVREL_FAKE_EVDEV_RANGE="-32768 32767" \
      "$1" --headless --source evdev:/dev/input/event7 2>"$work/err" &
    tavrel_pid=$!
    for ((i = 0; i < 200; i++)); do grep -q '^tavrel: ready' "$work/err" && break; sleep 0.05; done
    grep -q '^tavrel: ready' "$work/err" || fail "tavrel did not get ready: $(<"$work/err")"
    : >"$work/go"
    if [[ $5 == typing ]]; then
      wait_for_text "Hello" 30
    else
      wait_for_text "Hello zy 0123456789. Fin" 60
      sleep 3  # the poller asleep
    fi
    kill -KILL "$TAVREL_TEST_COMPOSITOR_PID"
    killed=$(date +%s%N)
    for ((i = 0; i < 60; i++)); do kill -0 "$tavrel_pid" 2>/dev/null || break; sleep 0.1; done
    ended=$(date +%s%N)
    set +e
    wait "$tavrel_pid"
    status=$?
    set -e
    tavrel_pid=
    ((status == 1)) || fail "tavrel exited with status $status, not 1: $(<"$work/err")"
    ((ended - killed < 5000000000)) || fail "tavrel took $(((ended - killed) / 1000000)) ms to end"
    said=$(sed '/^tavrel: acquiring/d; /^tavrel: ready/d' "$work/err")
    lost='not typed: "[^"]*"|nothing written since was lost'
    [[ $5 == resting ]] && lost='nothing written since was lost'
    grep -Eqx "tavrel: --output $4 stopped typing: [^;]+; ($lost)" <<<"$said" && [[ $said != *$'\n'* ]] ||
      fail "tavrel said: $said"
    ;;
  *) fail "unknown check $mode" ;;
esac
