#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building and running need, and with
# no argument those that testing needs too, on Debian 12 or 13 (the same
# names on both). Does nothing when they are all present. Runs as root, or
# through sudo.
#   scripts/install-deps.sh          building, running and every test
#   scripts/install-deps.sh --run    building and running only (make run)
set -euo pipefail
cd "$(dirname "$0")"
. ./apt-lock.sh

# What building the program and running it need.
packages=(
  cmake g++ make ninja-build pkg-config python3
  libsdl2-dev libcomedi-dev libevdev-dev libudev-dev libx11-dev libxtst-dev libxcb1-dev
  libxkbcommon-dev libwayland-dev libwayland-bin plasma-wayland-protocols libsystemd-dev xkb-data
  qt6-base-dev qt6-svg-dev libgl-dev libglib2.0-dev fonts-dejavu-core gsettings-desktop-schemas
  qt6-translations-l10n
  # make run asks whether a display answers.
  x11-utils
)
# What the tests need besides.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev qt6-l10n-tools xvfb
  openbox xdotool imagemagick xterm
  dbus dbus-bin dbus-daemon at-spi2-core python3-gi python3-pyatspi gir1.2-atspi-2.0
  locales dpkg-dev desktop-file-utils lintian appstream reuse man-db nsis zip unzip
  mutter kwin-wayland sway xwayland gir1.2-gtk-3.0 grim x11-xserver-utils x11-xkb-utils
  pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base
  clang libclang-rt-dev
  g++-mingw-w64-x86-64 wine wine64
  # reuse finds the build folders' generated files ignored only through git.
  git
  # The other Debian release's chroot, which the test command tries the tree in.
  mmdebstrap
)
run_only=0
case "${1:-}" in
  --run) run_only=1 ;;
  "") packages+=("${test_packages[@]}") ;;
  *) echo "install-deps: unknown option $1: give --run, or nothing for the tests' packages too" >&2; exit 2 ;;
esac

# The square-file tests check that a comma locale never reaches the file.
test_locale=de_DE.UTF-8

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
need_locale=0
[ $run_only -eq 1 ] || locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || need_locale=1
[ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ] && exit 0

release=$( (. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-${ID:-}}") || true)
known=$( (. /etc/os-release 2>/dev/null && case "${ID:-}:${VERSION_ID:-}" in debian:12 | debian:13) echo yes ;; esac) || true)
if [ -z "$known" ]; then
  if ! command -v apt-get >/dev/null; then
    echo "install-deps: ${release:-this system} has no apt-get; this script knows Debian 12 and 13: install what the list in $0 names by hand" >&2
    exit 1
  fi
  echo "install-deps: this script knows Debian 12 and 13, and this is ${release:-an unknown release}: trying their package names" >&2
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "install-deps: some build or test dependencies are missing, and this script can" >&2
  echo "install them only as root or through sudo. As root, run:" >&2
  if [ ${#missing[@]} -gt 0 ]; then echo "  apt-get install ${missing[*]}" >&2; fi
  if [ $need_locale -eq 1 ]; then echo "  localedef -i de_DE -f UTF-8 $test_locale" >&2; fi
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  wait_for_package_locks
  # Should another install start between the look and ours, apt waits too.
  apt_wait=(-o DPkg::Lock::Timeout=600)
  "${as_root[@]}" apt-get "${apt_wait[@]}" update -q
  "${as_root[@]}" apt-get "${apt_wait[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi
if [ $need_locale -eq 1 ]; then
  echo "install-deps: generating the $test_locale locale"
  "${as_root[@]}" localedef -i de_DE -f UTF-8 "$test_locale"
fi
