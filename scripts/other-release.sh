#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tries this tree on the other Debian release as a new user would: in a
# minimal chroot of Debian 13 (on a Debian 12 machine) or 12 (on a 13 one),
# made with mmdebstrap from the archive this machine's apt already uses, it
# runs install-deps.sh, the build, every test and the package test.
#   other-release.sh [CODENAME]
# The chroot is kept in $TAVREL_CHROOTS (/var/cache/tavrel) for the next run;
# the tree is cloned into it afresh each time, with the work tree's changes.
# The tests run without a network, in namespaces of their own, so nothing
# they start meets the machine's own servers or survives them.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "other-release: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "making and entering a chroot needs root: run it as root or with sudo"
. /etc/os-release
case ${1:-} in
  '') case ${VERSION_CODENAME:-} in
        bookworm) codename=trixie ;;
        trixie) codename=bookworm ;;
        *) fail "this is ${PRETTY_NAME:-an unknown system}; it knows only Debian 12 (bookworm) and 13 (trixie): name the release to try" ;;
      esac ;;
  bookworm | trixie) codename=$1 ;;
  *) fail "'$1' is no release this script knows: bookworm or trixie" ;;
esac

if ! command -v mmdebstrap >/dev/null; then
  echo "other-release: installing mmdebstrap"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends mmdebstrap >/dev/null ||
    fail "cannot install mmdebstrap: apt-get install mmdebstrap"
fi

# The archive this machine's apt fetches its own release from, and its
# security archive: the same ones serve the other release.
mapfile -t targets < <(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE)' | sort -u)
archive='' security=''
for t in "${targets[@]}"; do
  read -r kind uri release <<<"$t"
  [ "$kind" = deb ] || continue
  [ "$release" = "${VERSION_CODENAME:-}" ] && archive=$uri
  [ "$release" = "${VERSION_CODENAME:-}-security" ] && security=$uri
done
[ -n "$archive" ] || fail "apt knows no archive for ${VERSION_CODENAME:-this release}: run apt-get update"

root=${TAVREL_CHROOTS:-/var/cache/tavrel}/$codename
if [ ! -e "$root/.complete" ]; then
  rm -rf "$root"
  mkdir -p "$(dirname "$root")"
  sources=("deb $archive $codename main" "deb $archive $codename-updates main")
  [ -n "$security" ] && sources+=("deb $security $codename-security main")
  echo "other-release: making a minimal $codename chroot in $root"
  mmdebstrap --quiet --variant=apt --mode=root "$codename" "$root" "${sources[@]}" ||
    fail "mmdebstrap could not make the $codename chroot"
  touch "$root/.complete"
else
  echo "other-release: reusing the $codename chroot in $root"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# A fresh clone, with what the work tree changed and added on top.
src=$root/src/tavrel
rm -rf "$src"
mkdir -p "$root/src"
git -c safe.directory="$PWD" clone -q . "$src"
git -c safe.directory="$PWD" diff HEAD --binary | git -C "$src" apply --allow-empty
git -c safe.directory="$PWD" ls-files -z --others --exclude-standard | xargs -0r cp --parents -t "$src"

jobs=$(nproc)
# Runs $1 in the chroot, with its own /proc, /dev/shm, /tmp and /run; with
# $2 = offline, also without a network, loopback only.
in_chroot() {
  local net=()
  [ "${2:-}" = offline ] && net=(--net)
  unshare --mount --pid --fork "${net[@]}" --propagation private bash -euc '
    root=$1
    [ -z "$2" ] || ip link set lo up
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    exec chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root \
      LANG=C.UTF-8 TERM=dumb CI="${CI:-}" bash -euc "cd /src/tavrel && $3"
  ' other-release "$root" "${net[*]}" "$1"
}

echo "other-release: $codename: install-deps.sh"
in_chroot "scripts/install-deps.sh" || fail "$codename: install-deps.sh failed"
echo "other-release: $codename: the build, every test and the package test"
in_chroot "make build JOBS=$jobs && ctest --test-dir build --output-on-failure -j $jobs && scripts/package-test.sh" offline ||
  fail "$codename: the build, a test or the package test failed (above)"
echo "other-release: $codename: install-deps.sh, the build, every test and the package test pass"
