#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window with word completion types a replayed trace, picks and all,
# into xterm through XTest: the text arrives exactly, and a screenshot taken
# while a word is begun shows the candidates in the square. Runs on the X
# server that with-xvfb.sh started, with openbox.
#   complete_xterm.sh TAVREL TRACEGEN SHOT
set -euo pipefail
tavrel=$1 tracegen=$2 shot=$3
tmp=$(mktemp -d)
xterm_pid= tavrel_pid=
cleanup() {
  [ -n "$tavrel_pid" ] && kill "$tavrel_pid" 2>/dev/null
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "complete_xterm: $*" >&2; exit 1; }

text="Please call me tomorrow about the meeting."
# Five seconds more of rest before the first stroke: room for a slow start
# (the sanitizers under a full parallel run), which must have read the model
# before the stick is taken up, or the strokes it sleeps through are lost.
"$tracegen" --complete "$text
" | awk '/^[0-9]/ && $1 > 0 { $1 += 5000 } { print }' >"$tmp/trace"
# The line discipline hands cat the line when Return comes.
xterm -geometry 60x8+0+0 -e sh -c "cat > '$tmp/typed'" &
xterm_pid=$!
for _ in $(seq 100); do [ -f "$tmp/typed" ] && break; sleep 0.05; done
[ -f "$tmp/typed" ] || fail "xterm did not start"
sleep 0.5
"$tavrel" --source "replay:$tmp/trace" --complete --output xtest 2>"$tmp/err" &
tavrel_pid=$!
# The first letter, P, is typed at about 8.8 s: from then on, while a word
# is begun, its words are shown. A slow start (the sanitizers) shifts that.
# Look until they are seen or the whole text is typed.
blue=0
for _ in $(seq 600); do
  [ "$(cat "$tmp/typed")" = "$text" ] && break
  sleep 0.25
  # The middle of the screen, where the window is centred: quicker to look at.
  import -window root -crop 560x470+360+290 +repage "$shot"
  blue=$("$(dirname "$0")/../candidates_shown.sh" "$shot") && break
done
for _ in $(seq 300); do
  [ "$(cat "$tmp/typed")" = "$text" ] && break
  sleep 0.1
done
[ "$(cat "$tmp/typed")" = "$text" ] || fail "xterm got '$(cat "$tmp/typed")', not '$text'"
"$(dirname "$0")/../candidates_shown.sh" "$shot" >/dev/null ||
  fail "the screenshot $shot shows no candidates ($blue dark blue pixels)"
echo "complete_xterm: '$text' typed into xterm with picks; $blue pixels of candidates on screen"
