#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `make run` starts: on a desktop, the window on the first joystick
# SDL sees, or, with none, on the demo trace in real time with its text
# printed here (nothing is typed into other windows); without a display,
# the demo headless.
set -euo pipefail
cd "$(dirname "$0")/.."
tavrel=./build/app/tavrel
demo=examples/demo.trace
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  if [ -n "$("$tavrel" --list-joysticks)" ]; then
    echo "run: the window, on the first joystick ($("$tavrel" --list-joysticks | head -n 1))"
    exec "$tavrel"
  fi
  echo "run: no joystick found: the window replays $demo (close it to end)"
  exec "$tavrel" --source "replay:$demo" --output text
fi
echo "run: no display: the demo without a window"
exec "$tavrel" --headless --source "replay:$demo" --output text
