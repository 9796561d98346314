#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer and the portable zip, under Wine, in a Wine prefix
# made for this run alone and removed after it, so that what they leave
# behind shows. The installer runs silently, with and without /AUTOSTART;
# what it installs, its Start menu shortcut, its Add/Remove Programs entry
# and its start at sign-in (a sign-in as Wine does one) are checked, and
# the installed program types the demo trace. A reinstall and the uninstaller
# close the program's window when it is open; a program with no window
# stops them, and they change nothing. After the uninstaller the prefix's
# files and registry are as before the first install. The zip's program
# types the demo trace too, and leaves nothing in the profile either.
# Runs on the X server that with-xvfb.sh started. With PROGRAM (the
# build's tavrel.exe), packages older than it are refused as stale.
#   installer_e2e.sh INSTALLER_EXE ZIP [PROGRAM]
set -euo pipefail
# A step that fails without a check of its own says which it was.
trap 'echo "installer_e2e: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
fail() { echo "installer_e2e: $*" >&2; exit 1; }
[ $# -eq 2 ] || [ $# -eq 3 ] || fail "usage: installer_e2e.sh INSTALLER_EXE ZIP [PROGRAM]"
installer=$(realpath -m "$1") zip=$(realpath -m "$2")
for f in "$installer" "$zip"; do
  [ -f "$f" ] || fail "$f is missing: make windows builds it (cpack -G \"NSIS;ZIP\" in build-windows)"
  [ $# -eq 2 ] || [ ! "$3" -nt "$f" ] ||
    fail "$f is older than $3: make windows builds it again (cpack -G \"NSIS;ZIP\" in build-windows)"
done

tmp=$(mktemp -d)
# Nothing outside the temporary folder: a home of its own, and no menu
# entries on the host's desktop for the shortcuts Wine sees made.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
export WINEPREFIX=$tmp/prefix WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
mkdir -p "$HOME"
running=
cleanup() {
  [ -n "$running" ] && kill "$running" 2>/dev/null
  wineserver -k 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# Wine writes HKCU\Console when it first opens a console window, which
# the uninstaller does; Windows has it from the start.
prefix_made() {
  wineboot --init >"$tmp/wineboot.log" 2>&1 && wine start /wait /min cmd /c exit >>"$tmp/wineboot.log" 2>&1
}
# Wine's own start-up, not ours, has been seen to fail once on a loaded machine.
if ! prefix_made; then
  echo "installer_e2e: Wine could not make its prefix; trying once more: $(tail -n 5 "$tmp/wineboot.log")" >&2
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  prefix_made || fail "Wine could not make its prefix: $(tail -n 20 "$tmp/wineboot.log")"
fi

win_env() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { readlink -f "$(winepath -u "$1")"; }
# The prefix's files, and its registry as "key value" lines: HKCU, and of
# HKLM the Software part (Wine rewrites the hardware's parts at every
# start, and the NSIS uninstaller's copy in TEMP asks there to be deleted
# at a restart, which Windows refuses to a user who is not administrator).
# The server writes the registry out when it ends.
snapshot() {
  wineserver -w
  (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$tmp/$1.files"
  reg_lines "$WINEPREFIX/user.reg" >"$tmp/$1.user"
  reg_lines "$WINEPREFIX/system.reg" | grep '^\[Software\\\\' >"$tmp/$1.system"
}
reg_lines() {
  awk '/^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); next }
       /^#/ || /^$/ || /^WINE REGISTRY/ || /^;;/ { next }
       { line = $0; while (line ~ /\\$/ && (getline more) > 0) line = substr(line, 1, length(line) - 1) more
         print key " " line }' "$1" | LC_ALL=C sort
}
same_as() {  # BEFORE AFTER WHAT
  for part in files user system; do
    if ! diff "$tmp/$1.$part" "$tmp/$2.$part" >"$tmp/diff"; then
      echo "installer_e2e: $3 left behind, in the prefix's $part:" >&2
      head -n 40 "$tmp/diff" >&2
      exit 1
    fi
  done
}
reg_values() {  # KEY: its values, NAME=DATA a line
  wine reg query "$1" 2>/dev/null | tr -d '\r' | sed -n 's/^    \(.*\)    REG_[A-Z_]*    \(.*\)$/\1=\2/p'
}
value_of() {  # NAME VALUES: the data, or status 1
  sed -n "s/^$1=//p" <<<"$2" | grep .
}
run_value() { value_of "Rondel Tavrel" "$(reg_values "$run_key")"; }
program_running() {  # in this prefix (Wine's tasklist lists nothing)
  local p
  for p in $(pgrep -f '^[A-Za-z]:.*\\tavrel\.exe'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
# Signing out (every program ended) and in again: the first plain wineboot
# of a session starts what HKCU's Run key and the Startup folder name, as
# a sign-in to Windows does.
signing_in() { wineserver -w; wineboot; }
demo_typed() {  # EXE TRACE: what the program types from the trace, headless
  wine "$1" --headless --source "replay:$2" --output text | tr -d '\r'
}
# The window, playing the demo trace in real time: for 27 s.
open_window() {  # EXE TRACE
  wine "$1" --source "replay:$2" --output none >/dev/null 2>"$tmp/window.err" &
  running=$!
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name '^Tavrel$' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the window of $1 did not open: $(cat "$tmp/window.err")"
}
window_closed() {  # WHAT
  local status=0
  for _ in $(seq 300); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$running" 2>/dev/null && fail "$1 left the window open"
  wait "$running" || status=$?
  running=
  [ $status -eq 0 ] ||
    fail "$1: the program ended with $status, not as its close button ends it: $(cat "$tmp/window.err")"
}

local_appdata=$(unix_path "$(win_env LOCALAPPDATA)")
start_menu=$(unix_path "$(win_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
dir="$local_appdata/Programs/Rondel Tavrel"
shortcut="$start_menu/Rondel Tavrel.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rondel Tavrel'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
version=$(sed -n 's/^project(tavrel VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
installed_files=$'./LICENSE.txt\n./README.txt\n./Uninstall.exe\n./demo.trace\n./licenses\n./licenses/LicenseRef-CMU-Sphinx.txt\n./licenses/LicenseRef-Phrase-Set.txt\n./licenses/MIT.txt\n./tavrel.exe'
snapshot before

# Wine never asks for an administrator: what Windows reads is checked.
grep -qaF 'requestedExecutionLevel level="asInvoker"' "$installer" ||
  fail "the installer does not ask to run as the user who starts it"

# The first install, as a carer runs it silently: no start at sign-in.
wine "$installer" /S || fail "the installer ended with $?"
[ -d "$dir" ] || fail "the installer made no $dir"
files=$(cd "$dir" && find . -mindepth 1 | LC_ALL=C sort)
[ "$files" = "$installed_files" ] || fail "the installer put in $dir: $files"
grep -qaF 'requestedExecutionLevel level="asInvoker"' "$dir/Uninstall.exe" ||
  fail "the uninstaller does not ask to run as the user who starts it"
[ -f "$shortcut" ] || fail "the installer made no Start menu shortcut $shortcut"
entry=$(reg_values "$uninstall_key")
win_dir=$(value_of InstallLocation "$entry") || fail "no InstallLocation in $uninstall_key"
[ "$(unix_path "$win_dir")" = "$dir" ] || fail "InstallLocation is $win_dir"
grep -qaF "$win_dir\\tavrel.exe" "$shortcut" || fail "the shortcut does not start $win_dir\\tavrel.exe"
run_value >/dev/null && fail "a plain install starts the program at sign-in"
signing_in
program_running && fail "a sign-in after a plain install started the program"
for pair in "DisplayName=Rondel Tavrel" "DisplayVersion=$version" \
            "Publisher=The Rondel Tavrel developers" "DisplayIcon=$win_dir\\tavrel.exe,0" \
            "UninstallString=\"$win_dir\\Uninstall.exe\"" \
            "QuietUninstallString=\"$win_dir\\Uninstall.exe\" /S" "NoModify=0x1" "NoRepair=0x1"; do
  got=$(value_of "${pair%%=*}" "$entry") || fail "no ${pair%%=*} in $uninstall_key"
  [ "$got" = "${pair#*=}" ] || fail "${pair%%=*} in $uninstall_key is '$got', not '${pair#*=}'"
done
size=$(value_of EstimatedSize "$entry") || fail "no EstimatedSize in $uninstall_key"
kib=$(du -sk --apparent-size "$dir" | cut -f1)
[ $((size)) -gt $((kib / 2)) ] && [ $((size)) -le $((kib * 2)) ] ||
  fail "EstimatedSize is $((size)) KiB; the folder holds $kib"
typed=$(demo_typed "$dir/tavrel.exe" "$win_dir\\demo.trace")
[ "$typed" = "Hello from Rondel Tavrel." ] || fail "the installed program typed '$typed'"
said=$(wine "$dir/tavrel.exe" --version | tr -d '\r' | head -n 1)
[ "$said" = "tavrel $version" ] || fail "the installed program says '$said'"

# Again over it, asking for the start at sign-in, while the window is open:
# the installer closes it.
open_window "$dir/tavrel.exe" "$win_dir\\demo.trace"
wine "$installer" /S /AUTOSTART=1 || fail "the reinstall over the open window ended with $?"
window_closed "a reinstall"
autostart="\"$win_dir\\tavrel.exe\""
[ "$(run_value)" = "$autostart" ] || fail "/AUTOSTART=1 did not start the program at sign-in"
signing_in
program_running || fail "a sign-in after /AUTOSTART=1 did not start the program"
for _ in $(seq 300); do
  xdotool search --onlyvisible --name '^Tavrel$' >/dev/null 2>&1 && break
  sleep 0.1
done
wine taskkill /im tavrel.exe >/dev/null 2>&1 || fail "the program started at sign-in shows no window"
for _ in $(seq 100); do program_running || break; sleep 0.1; done
program_running && fail "the program started at sign-in did not close"
# Without the switch a reinstall keeps the choice; =0 takes it back.
wine "$installer" /S
[ "$(run_value)" = "$autostart" ] || fail "a reinstall dropped the start at sign-in"
wine "$installer" /S /AUTOSTART=0
run_value >/dev/null && fail "/AUTOSTART=0 left the start at sign-in"
status=0
wine "$installer" /S /AUTOSTART=yes || status=$?
[ $status -eq 2 ] || fail "/AUTOSTART=yes ended with $status, not 2"
wine "$installer" /S /AUTOSTART=1

# A program with no window (started from a command prompt) cannot be
# replaced or removed while it runs: both stop, and change nothing. The
# uninstaller runs in place (_?=) so that its exit shows.
snapshot installed
wine "$dir/tavrel.exe" --headless --source joystick --reconnect --output none >/dev/null 2>&1 &
running=$!
sleep 2
status=0
wine "$installer" /S || status=$?
[ $status -eq 2 ] || fail "the installer ended with $status, not 2, with the program running"
# NSIS takes the rest of the line as the folder, unquoted: from a batch file.
printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$win_dir" "$win_dir" >"$tmp/in-place.bat"
status=0
wine cmd /c "$(winepath -w "$tmp/in-place.bat")" || status=$?
[ $status -eq 2 ] || fail "the uninstaller ended with $status, not 2, with the program running"
kill "$running"
wait "$running" 2>/dev/null || true
running=
snapshot refused
same_as installed refused "the refused install and uninstall changed something: they"

# The uninstaller as Windows' "Apps" runs it silently, the window open.
open_window "$dir/tavrel.exe" "$win_dir\\demo.trace"
quiet=$(value_of QuietUninstallString "$(reg_values "$uninstall_key")") || fail "no QuietUninstallString"
uninstaller=${quiet#\"}
uninstaller=${uninstaller%%\"*}
# It returns at once, and its copy in TEMP does the work: the snapshot
# waits for every program in the prefix to end.
wine "$(unix_path "$uninstaller")" ${quiet##*\" }
window_closed "the uninstaller"
snapshot removed
same_as before removed "the uninstaller"

# The portable zip: one folder, the same files but the uninstaller.
mkdir "$tmp/zip"
unzip -q "$zip" -d "$tmp/zip"
top=$(basename "$zip" .zip)
files=$(cd "$tmp/zip/$top" && find . -mindepth 1 | LC_ALL=C sort)
[ "$files" = "$(grep -vx './Uninstall.exe' <<<"$installed_files")" ] ||
  fail "the zip holds in $top: $files"
typed=$(cd "$tmp/zip/$top" && demo_typed ./tavrel.exe demo.trace)
[ "$typed" = "Hello from Rondel Tavrel." ] || fail "the zip's program typed '$typed'"
snapshot portable
same_as before portable "the zip's program"

echo "installer_e2e: $(basename "$installer") installs for one user, without administrator" \
  "(files, Start menu shortcut, Add/Remove Programs entry), starts at a sign-in as /AUTOSTART says," \
  "types the demo trace, closes the open window, stops while a windowless one runs, and" \
  "uninstalls leaving no file or registry value; $(basename "$zip") types it too and leaves nothing"
