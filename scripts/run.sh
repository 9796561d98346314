#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `make run` starts: on a desktop, the window on the first joystick
# SDL sees, or, with none, on the demo trace in real time with its text
# printed here (nothing is typed into other windows); without a display,
# the demo headless. Then what to do next.
set -euo pipefail
cd "$(dirname "$0")/.."
tavrel=./build/app/tavrel
demo=examples/demo.trace
next() {
  echo
  echo "run: next:"
  echo "  - plug in a joystick and run make run again: the window types into the application you use;"
  echo "  - in the window, Help > Gesture Chart shows every character, Help > Practice lets you try them;"
  echo "  - the guide: docs/guide.md (a terminal: less docs/guide.md)."
}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && { [ -z "${DISPLAY:-}" ] || xdpyinfo >/dev/null 2>&1; }; then
  joystick=$("$tavrel" --list-joysticks 2>/dev/null | head -n 1 || true)
  if [ -n "$joystick" ]; then
    echo "run: the window, on the first joystick ($joystick)"
    exec "$tavrel"
  fi
  echo "run: no joystick is plugged in, so the window plays the demo: it writes a sentence here,"
  echo "     as a stick would (nothing is typed into other windows). Close the window to end."
  "$tavrel" --source "replay:$demo" --output text || true
  next
  exit 0
fi
echo "run: no display here, so the demo runs without a window: it writes a sentence, as a stick would."
"$tavrel" --headless --source "replay:$demo" --output text
next
