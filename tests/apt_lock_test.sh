#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The dependency script waits, saying so, while another install holds the
# package manager's lock, and gives up with a message when it never ends.
# A lock of our own on a file stands in for apt's.
set -euo pipefail
fail() { echo "apt_lock_test: $*" >&2; exit 1; }
dir=$(mktemp -d)
# flock's child, the sleep, goes with it.
stop_holders() { for pid in $(jobs -p); do pkill -P "$pid"; kill "$pid"; done 2>/dev/null || true; }
trap 'stop_holders; rm -rf "$dir"' EXIT
export TAVREL_APT_LOCKS="$dir/lock-frontend $dir/absent"
touch "$dir/lock-frontend"
. "$(dirname "$0")/../scripts/apt-lock.sh"

out=$(wait_for_package_locks 60 2>&1) || fail "it failed with nothing holding the lock: $out"
[ -z "$out" ] || fail "it said '$out' with nothing holding the lock"

flock "$dir/lock-frontend" sleep 4 >/dev/null 2>&1 &
sleep 0.5
start=$SECONDS
out=$(wait_for_package_locks 60 2>&1) || fail "it failed while the lock was held for 4 s: $out"
[ $((SECONDS - start)) -ge 2 ] || fail "it did not wait for the lock: $out"
grep -q "another package installation is running ([a-z]* ([0-9]*) holds $dir/lock-frontend); waiting" <<<"$out" ||
  fail "it did not say what it waits for: $out"
grep -q "free again" <<<"$out" || fail "it did not say that it goes on: $out"

flock "$dir/lock-frontend" sleep 30 >/dev/null 2>&1 &
sleep 0.5
if out=$(wait_for_package_locks 2 2>&1); then fail "it went on while the lock was held: $out"; fi
grep -q "still busy" <<<"$out" || fail "it gave up without saying why: $out"
echo "apt_lock_test: waits while the lock is held, says so, and gives up with a message"
