# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by install-deps.sh. Right after a first boot the system's own
# update often holds the package manager's locks for minutes; apt-get would
# then fail at once. wait_for_package_locks waits for them, saying so.
apt_locks=(${TAVREL_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock
  /var/lib/apt/lists/lock /var/cache/apt/archives/lock})

# The process holding one of the locks, as "NAME (PID) holds FILE", or nothing.
package_lock_holder() {
  local lock inode pid
  for lock in "${apt_locks[@]}"; do
    [ -e "$lock" ] || continue
    inode=$(stat -c %i "$lock")
    # /proc/locks: "N: TYPE MODE ACCESS PID MAJ:MIN:INODE START END"; "->" marks a waiter.
    pid=$(awk -v inode="$inode" '$2 != "->" { n = split($6, f, ":"); if (f[n] == inode) { print $5; exit } }' /proc/locks)
    if [ -n "$pid" ]; then
      echo "$(cat "/proc/$pid/comm" 2>/dev/null || echo "process") ($pid) holds $lock"
      return
    fi
  done
}

# Waits up to $1 seconds (default 1800) for the locks to be free.
wait_for_package_locks() {
  local limit=${1:-1800} waited=0 holder said=""
  while holder=$(package_lock_holder) && [ -n "$holder" ]; do
    if [ -z "$said" ]; then
      echo "install-deps: another package installation is running ($holder);" \
           "waiting for it to finish (up to $((limit / 60)) min)"
      said=1
    fi
    if [ "$waited" -ge "$limit" ]; then
      echo "install-deps: the package manager is still busy after $((limit / 60)) min ($holder);" \
           "let it finish, then run this again" >&2
      return 1
    fi
    sleep 2
    waited=$((waited + 2))
  done
  [ -z "$said" ] || echo "install-deps: the package manager is free again; going on"
}
