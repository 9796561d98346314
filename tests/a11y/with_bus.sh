#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs COMMAND with the accessibility bus up and an assistive tool said to
# be listening, as a desktop session with a screen reader has it. Inside a
# private X server and D-Bus session:
#   with-xvfb.sh --openbox dbus-run-session -- tests/a11y/with_bus.sh COMMAND...
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill $bus 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled >/dev/null 2>&1 && break
  sleep 0.05
done
# What a screen reader sets when it starts; Qt then puts its windows on the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
"$@"
