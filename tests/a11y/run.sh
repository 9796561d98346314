#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the accessibility bus as a desktop session does, says that an
# assistive tool is listening, runs the program and checks it through the
# bus. Run inside a private X server and D-Bus session:
#   with-xvfb.sh --openbox dbus-run-session -- tests/a11y/run.sh TAVREL
set -euo pipefail
tavrel=$1
here=$(cd "$(dirname "$0")" && pwd)
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill $bus 2>/dev/null || true; kill ${program:-} 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled >/dev/null 2>&1 && break
  sleep 0.05
done
# What a screen reader sets when it starts; Qt then puts its windows on the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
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
