#!/usr/bin/env bash
# Runs a command against a private Xvfb server that this script starts and
# stops. Xvfb picks a free display itself, so runs can go in parallel.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is missing: run scripts/install-deps.sh" >&2; exit 1; }
tmp=$(mktemp -d)
# -noreset: by default the server resets when its last client leaves, and
# refuses connections meanwhile; tests connect and leave all the time.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$tmp/display" ]; then
  echo "with-xvfb: Xvfb did not start:" >&2
  cat "$tmp/log" >&2
  exit 1
fi
DISPLAY=:$(head -n 1 "$tmp/display")
export DISPLAY
"$@"
