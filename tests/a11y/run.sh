#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program and checks it through the accessibility bus, which
# with_bus.sh starts as a desktop session does. Inside a private X server
# and D-Bus session:
#   with-xvfb.sh --openbox dbus-run-session -- tests/a11y/with_bus.sh tests/a11y/run.sh TAVREL
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
trap 'kill ${program:-} 2>/dev/null || true' EXIT
trace=$(mktemp)
echo "0 2.96 2.79 0" >"$trace"
"$tavrel" --source "replay:$trace" --output none &
program=$!
for _ in $(seq 100); do
  w=$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
  sleep 0.05
done
x=$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$w" | awk '/Absolute upper-left Y/ {print $4}')
status=0
# About names the version --version gives.
version=$("$tavrel" --version | awk 'NR == 1 { print $2 }')
/usr/bin/python3 "$here/menu_over_the_bus.py" $((x + 15)) $((y + 8)) "$version" || status=$?
kill $program 2>/dev/null || true
wait $program 2>/dev/null || true
rm -f "$trace"
exit $status
