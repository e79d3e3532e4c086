#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a brand-new Wine prefix, as a school's administrator uses
# it: installed silently, it puts the program, its licence and its uninstaller into the user's
# own program folder, with a Start-menu shortcut and an uninstall entry in the user's registry;
# the program starts from that shortcut and shows its window; the silent uninstaller then takes
# away all of it and nothing of the user's. A second round, in English, checks that the installer
# speaks the language of Windows and that the uninstaller leaves the user's own files alone.
#   check-installer.sh SETUP_EXE PROGRAM_EXE LICENCE VERSION
set -euo pipefail

setup=$1
program=$2
licence=$3
version=$4
source "$(dirname "$0")/../e2e/xsession.sh"

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No question to install Wine's Mono or Gecko, which would wait for a click.
export WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
    if [[ -d $WINEPREFIX ]]; then
        setsid -w wineserver -k 2>/dev/null || true
    fi
}
trap 'stop_program; stop_wine; stop_x; rm -rf "$work"' EXIT

die() {
    echo "FAIL: $*" >&2
    exit 1
}

# Wine takes the language of Windows from the locale, which must exist for the C library: the
# test makes its own German and English ones.
mkdir "$work/locales"
for locale in de_DE en_US; do
    localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" || die "localedef $locale"
done
export LOCPATH=$work/locales
german=de_DE.UTF-8
english=en_US.UTF-8

# Wine's processes run in a session of their own, as some of them (its desktop, wineboot) would
# otherwise join the test's process group.
start_x --wm
LANG=$german setsid -w wineboot --init >/dev/null 2>&1 || die "wineboot failed"
setsid -w wineserver -w

# in_wine LANG PROGRAM ARGS...: runs a Windows program in that language, its output with Unix
# line ends.
in_wine() {
    local lang=$1
    shift
    LANG=$lang setsid -w wine "$@" 2>/dev/null | tr -d '\r'
}

# reg_value KEY NAME: prints "TYPE DATA" of a registry value, or fails if there is none.
reg_value() {
    local out
    out=$(in_wine $german reg query "$1" /v "$2") || return 1
    sed -n "s/^    $2    \\(REG_[A-Z_]*\\)    /\\1 /p" <<<"$out" | grep .
}

# The user's folders, as Windows names them and as Unix sees them.
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
local_appdata=$(reg_value "$shell_folders" "Local AppData") || die "no Local AppData folder"
start_menu=$(reg_value "$shell_folders" Programs) || die "no Start-menu programs folder"
unix_path() { in_wine $german winepath -u "$1"; }

name="Quembels magisches Quadrat"
dir_win="${local_appdata#REG_SZ }\\Programs\\$name"
dir=$(unix_path "$dir_win")
shortcut=$(unix_path "${start_menu#REG_SZ }\\$name.lnk")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\de.quembel.magischesquadrat'
[[ -n $dir && -n $shortcut ]] || die "winepath gave no Unix paths"

# What is the user's and must outlive every uninstallation: another program's folder beside
# this one and a shortcut of its own in the same Start menu.
other="$(dirname "$dir")/Other Program"
mkdir -p "$other"
echo "another program" >"$other/other.txt"
echo "another program's shortcut" >"$(dirname "$shortcut")/Other Program.lnk"
users_things=("$other/other.txt" "$(dirname "$shortcut")/Other Program.lnk")

install() { # LANG
    in_wine "$1" "$setup" /S >/dev/null || die "the silent installer failed with $?"
    [[ -d $dir ]] || die "the installer made no $dir"
}

# uninstall: runs the silent uninstaller and waits until it has finished. It copies itself
# elsewhere, starts the copy and returns at once; its last step is the uninstall entry.
entry_gone() { ! reg_value "$key" DisplayName >/dev/null; }
uninstall() {
    in_wine $german "$dir/uninstall.exe" /S >/dev/null || die "the silent uninstaller failed with $?"
    poll 300 entry_gone || fail "the uninstall entry stays"
}

# The text of a shortcut (.lnk): its UTF-16 strings read as ASCII, which ours are.
shortcut_text() { tr -d '\000' <"$shortcut"; }

# Round one, in German: the installed files, the shortcut and the uninstall entry.
install $german
cmp -s "$program" "$dir/magisches-quadrat.exe" || fail "the installed program is not the build's"
cmp -s "$licence" "$dir/GPL-3.0-or-later.txt" || fail "the installed licence is not the project's"
[[ -s $dir/uninstall.exe ]] || fail "no uninstall.exe in $dir"
installed_files=$(cd "$dir" && ls -A | sort | tr '\n' ' ')
[[ $installed_files == "GPL-3.0-or-later.txt magisches-quadrat.exe uninstall.exe " ]] ||
    fail "the program folder holds: $installed_files"
if [[ -f $shortcut ]]; then
    [[ $(shortcut_text) == *"$dir_win\\magisches-quadrat.exe"* ]] ||
        fail "the shortcut does not start $dir_win\\magisches-quadrat.exe"
    [[ $(shortcut_text) == *"Das magische Quadrat der Ordnung 4 erkunden"* ]] ||
        fail "the shortcut's description is not the German one"
else
    fail "no Start-menu shortcut $shortcut"
fi

size=$(($(cat "$dir"/* | wc -c)))
values=(
    "DisplayName|REG_SZ $name"
    "DisplayVersion|REG_SZ $version"
    "DisplayIcon|REG_SZ $dir_win\\magisches-quadrat.exe,0"
    "Publisher|REG_SZ The magisches-quadrat authors"
    "InstallLocation|REG_SZ $dir_win"
    "UninstallString|REG_SZ \"$dir_win\\uninstall.exe\""
    "QuietUninstallString|REG_SZ \"$dir_win\\uninstall.exe\" /S"
    "NoModify|REG_DWORD 0x1"
    "NoRepair|REG_DWORD 0x1"
)
for entry in "${values[@]}"; do
    IFS='|' read -r value expected <<<"$entry"
    got=$(reg_value "$key" "$value") || got="(none)"
    [[ $got == "$expected" ]] || fail "$value is '$got', not '$expected'"
done
# The size that the list of installed apps shows, in KiB.
estimated=$(reg_value "$key" EstimatedSize) || estimated="(none)"
if [[ $estimated =~ ^REG_DWORD\ (0x[0-9a-f]+)$ ]]; then
    kib=$((BASH_REMATCH[1]))
    ((kib * 1024 > size - 1024 && kib * 1024 < size + 1024)) ||
        fail "EstimatedSize is $kib KiB for $size bytes installed"
else
    fail "EstimatedSize is '$estimated'"
fi
# Per user: nothing under the machine's keys.
in_wine $german reg query "${key/HKCU/HKLM}" >/dev/null && fail "an uninstall entry for all users"

# The installed program, started from the Start-menu shortcut, shows its window and closes.
LANG=$german setsid -w wine start /wait /unix "$shortcut" >/dev/null 2>&1 &
program_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$name\$" | head -n1) ||
    die "no window named \"$name\" from the installed program"
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
wait "$program_pid" || fail "the program ended with $?"
program_pid=
! xdotool search --onlyvisible --name "^$name\$" >/dev/null || fail "the window stays after Alt+F4"

uninstall
[[ ! -e $dir ]] || fail "the program folder stays after uninstalling: $(ls -A "$dir")"
[[ ! -e $shortcut ]] || fail "the shortcut stays after uninstalling"
for thing in "${users_things[@]}"; do
    [[ -e $thing ]] || fail "the uninstaller removed the user's $thing"
done

# Round two, in English: the installer's texts follow Windows' language; a file of the user's
# in the program folder keeps the folder, and only the installer's files go.
install $english
[[ $(shortcut_text) == *"Explore the magic square of order 4"* ]] ||
    fail "the shortcut's description is not the English one in English Windows"
echo "the user's notes" >"$dir/notes.txt"
uninstall
if [[ -d $dir ]]; then
    left=$(ls -A "$dir" | tr '\n' ' ')
    [[ $left == "notes.txt " ]] || fail "after uninstalling, the program folder holds $left"
else
    fail "the uninstaller removed the program folder with the user's notes.txt in it"
fi
[[ ! -e $shortcut ]] || fail "the shortcut stays after the second uninstallation"

((failures == 0)) || exit 1
echo "installer: ok ($(stat -c %s "$setup") bytes; installed $size bytes)"
