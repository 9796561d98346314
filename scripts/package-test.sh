#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg, runs the installed
# program (--version, and its demo trace headless), removes it again, and
# checks that nothing of it is left. Needs a build (make build), and root or
# sudo. A machine that already has a tavrel package installed keeps it: the
# test is skipped there.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "package-test: $*" >&2; exit 1; }

installed() { [ "$(dpkg-query -W -f='${Status}' tavrel 2>/dev/null)" = "install ok installed" ]; }
if installed; then
  echo "package-test: a tavrel package is installed on this machine already; skipped, so as to keep it"
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  fail "installing a package needs root or sudo"
fi

for f in packaging/desktop/*.desktop; do desktop-file-validate "$f" || fail "$f is not a valid desktop entry"; done
rm -f build/tavrel_*.deb
(cd build && cpack -G DEB >/dev/null) || fail "cpack could not build the package"
deb=$(ls build/tavrel_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||' | grep -v '/$')

trap '"${as_root[@]}" dpkg -r tavrel >/dev/null 2>&1 || true' EXIT
"${as_root[@]}" dpkg -i "$deb" >/dev/null || fail "dpkg -i $deb failed"
for f in /usr/bin/tavrel /usr/bin/tavrel-plot /usr/share/applications/tavrel.desktop \
         /usr/share/icons/hicolor/scalable/apps/tavrel.svg /usr/share/tavrel/tavrel-autostart.desktop \
         /etc/udev/rules.d/60-tavrel-uinput.rules /etc/modules-load.d/tavrel-uinput.conf; do
  [ -f "$f" ] || fail "the package did not install $f"
done
desktop-file-validate /usr/share/applications/tavrel.desktop ||
  fail "the installed tavrel.desktop is not a valid desktop entry"
# KDE Plasma offers fake input only to the path the desktop file names.
grep -qx 'Exec=/usr/bin/tavrel' /usr/share/applications/tavrel.desktop ||
  fail "the installed tavrel.desktop does not name /usr/bin/tavrel"
grep -qx 'X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input' /usr/share/applications/tavrel.desktop ||
  fail "the installed tavrel.desktop does not ask for KDE Plasma's fake input"
version=$(/usr/bin/tavrel --version) || fail "the installed tavrel --version failed"
[ "$version" = "tavrel $(sed -n 's/^project(tavrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
  fail "the installed program says '$version'"
typed=$(/usr/bin/tavrel --headless --source replay:/usr/share/tavrel/demo.trace --output text) ||
  fail "the installed program could not replay its demo trace"
[ "$typed" = "Hello from Rondel Tavrel." ] || fail "the installed program typed '$typed'"
chart=$(mktemp --suffix=.png)
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/tavrel --chart "$chart" 2>/dev/null ||
  fail "the installed program could not write the gesture chart"
rm -f "$chart"

"${as_root[@]}" dpkg -r tavrel >/dev/null || fail "dpkg -r tavrel failed"
trap - EXIT
installed && fail "tavrel is still installed after dpkg -r"
for f in $files; do
  [ -e "$f" ] && fail "dpkg -r left $f behind"
done
echo "package-test: $deb installs, runs (--version, the demo trace, the chart) and removes cleanly"
