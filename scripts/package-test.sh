#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, checks it with lintian, installs it with dpkg,
# checks its manual pages, AppStream metadata, copyright file and changelog,
# runs the installed programs (--version, the demo trace headless, the chart,
# tavrel-tracegen), removes it again, and checks that nothing of it is left.
# Needs a build (make build), lintian, appstreamcli and man, and root or
# sudo. A machine that already has a tavrel package installed keeps it: the
# new one is built and checked there, but not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "package-test: $*" >&2; exit 1; }

for f in packaging/desktop/*.desktop; do desktop-file-validate "$f" || fail "$f is not a valid desktop entry"; done
rm -f build/tavrel_*.deb
(cd build && cpack -G DEB >/dev/null) || fail "cpack could not build the package"
deb=$(ls build/tavrel_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||' | grep -v '/$')

# No error and no warning: the few that are no fault are overridden in the
# package, each with its reason (packaging/debian/tavrel.lintian-overrides).
lint=$(lintian --fail-on error,warning --pedantic --display-info "$deb" 2>/dev/null) ||
  fail "lintian finds errors or warnings in $deb:
$(echo "$lint" | grep -E '^[EW]:')"
echo "$lint" | grep -E '^[EW]:' && fail "lintian finds errors or warnings in $deb"

installed() { [ "$(dpkg-query -W -f='${Status}' tavrel 2>/dev/null)" = "install ok installed" ]; }
if installed; then
  echo "package-test: a tavrel package is installed on this machine already; built and checked, but not installed, so as to keep that one"
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  fail "installing a package needs root or sudo"
fi

# A machine may keep dpkg from installing documentation (path-exclude, as
# slim container images do): what it leaves out is checked as the package
# holds it.
mapfile -t excludes < <(sed -n 's/^path-exclude[= ]*//p' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/* 2>/dev/null)
mapfile -t includes < <(sed -n 's/^path-include[= ]*//p' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/* 2>/dev/null)
left_out() {
  local p
  for p in "${includes[@]}"; do [[ $1 == $p ]] && return 1; done
  for p in "${excludes[@]}"; do [[ $1 == $p ]] && return 0; done
  return 1
}
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
# The file as installed, or where dpkg left it out, as the package holds it.
as_installed() { if left_out "$1"; then echo "$unpacked$1"; else echo "$1"; fi; }

# Built for this release: its version says which, and udev's rules go where
# this release keeps them.
. /etc/os-release
release=$(dpkg-deb -f "$deb" Version)
case "$ID:${VERSION_ID:-}" in
  debian:12) udev_dir=/lib/udev ;;
  debian:*) udev_dir=/usr/lib/udev ;;
esac
if [ "$ID" = debian ] && [ -n "${VERSION_ID:-}" ]; then
  [[ $release == *"~deb$VERSION_ID" ]] || fail "the package's version $release does not name Debian $VERSION_ID"
fi

trap '"${as_root[@]}" dpkg -r tavrel >/dev/null 2>&1 || true; rm -rf "$unpacked"' EXIT
"${as_root[@]}" dpkg -i "$deb" >/dev/null || fail "dpkg -i $deb failed"
metainfo=/usr/share/metainfo/org.rondeltavrel.tavrel.metainfo.xml
for f in /usr/bin/tavrel /usr/bin/tavrel-plot /usr/bin/tavrel-tracegen /usr/share/applications/tavrel.desktop \
         /usr/share/icons/hicolor/scalable/apps/tavrel.svg /usr/share/tavrel/tavrel-autostart.desktop \
         "$udev_dir/rules.d/60-tavrel-uinput.rules" /usr/lib/modules-load.d/tavrel-uinput.conf \
         /usr/share/doc/tavrel/copyright /usr/share/doc/tavrel/changelog.Debian.gz "$metainfo" \
         /usr/share/lintian/overrides/tavrel; do
  [ -f "$(as_installed "$f")" ] || fail "the package did not install $f"
done
# Rendered as lintian renders them: groff must have nothing to say.
for page in tavrel tavrel-tracegen tavrel-plot; do
  f=$(as_installed "/usr/share/man/man1/$page.1.gz")
  [ "$f" != "/usr/share/man/man1/$page.1.gz" ] || [ "$(man -w "$page")" = "$f" ] ||
    fail "man does not find the installed $f"
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null) ||
    fail "man could not render $f"
  [ -z "$said" ] || fail "rendering $f warns: $said"
done
appstreamcli validate --no-net "$metainfo" >/dev/null ||
  fail "the installed $metainfo is not valid AppStream metadata"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -f "/usr/share/applications/$launchable" ] ||
  fail "the metadata launches $launchable, which the package did not install"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$(as_installed /usr/share/doc/tavrel/copyright)" || fail "the installed copyright file is not machine-readable"
changelog=$(mktemp)
zcat "$(as_installed /usr/share/doc/tavrel/changelog.Debian.gz)" >"$changelog"
logged=$(dpkg-parsechangelog -l "$changelog" -S Version) || fail "dpkg-parsechangelog cannot read the changelog"
rm -f "$changelog"
[ "$logged" = "$(dpkg-query -W -f='${Version}' tavrel)" ] ||
  fail "the changelog's version $logged is not the package's"
desktop-file-validate /usr/share/applications/tavrel.desktop ||
  fail "the installed tavrel.desktop is not a valid desktop entry"
# KDE Plasma offers fake input only to the path the desktop file names.
grep -qx 'Exec=/usr/bin/tavrel' /usr/share/applications/tavrel.desktop ||
  fail "the installed tavrel.desktop does not name /usr/bin/tavrel"
grep -qx 'X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input' /usr/share/applications/tavrel.desktop ||
  fail "the installed tavrel.desktop does not ask for KDE Plasma's fake input"
version=$(/usr/bin/tavrel --version | head -n 1) || fail "the installed tavrel --version failed"
[ "$version" = "tavrel $(sed -n 's/^project(tavrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
  fail "the installed program says '$version'"
typed=$(/usr/bin/tavrel --headless --source replay:/usr/share/tavrel/demo.trace --output text) ||
  fail "the installed program could not replay its demo trace"
[ "$typed" = "Hello from Rondel Tavrel." ] || fail "the installed program typed '$typed'"
chart=$(mktemp --suffix=.png)
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/tavrel --chart "$chart" 2>/dev/null ||
  fail "the installed program could not write the gesture chart"
rm -f "$chart"
/usr/bin/tavrel-tracegen --help >/dev/null || fail "the installed tavrel-tracegen --help failed"
trace=$(mktemp --suffix=.trace)
/usr/bin/tavrel-tracegen 'Typed by the trace.' >"$trace" || fail "the installed tavrel-tracegen failed"
typed=$(/usr/bin/tavrel --headless --source "replay:$trace" --output text) ||
  fail "the installed program could not replay tavrel-tracegen's trace"
rm -f "$trace"
[ "$typed" = "Typed by the trace." ] || fail "tavrel-tracegen's trace typed '$typed'"

"${as_root[@]}" dpkg -r tavrel >/dev/null || fail "dpkg -r tavrel failed"
trap - EXIT
rm -rf "$unpacked"
installed && fail "tavrel is still installed after dpkg -r"
for f in $files; do
  [ -e "$f" ] && fail "dpkg -r left $f behind"
done
echo "package-test: $deb installs, runs (--version, the demo trace, the chart) and removes cleanly"
