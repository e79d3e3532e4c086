#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the platform plugin asked for is not installed, the program says so in one line that
# names the plugins there are, and exits with 1; so does a program whose window cannot be made
# for want of a built-in picture. Every other failure of Qt's start is Qt's to tell: the program
# says and does what a plain Qt program does.
#   check-start-failures.sh PROGRAM FAILING_WINDOW_PROGRAM PLAIN_QT_PROGRAM
set -uo pipefail

program=$1
failing_window=$2
plain_qt=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A library of the xcb platform plugin that cannot be loaded: a file that is no library at all.
mkdir "$work/lib"
echo "not a library" >"$work/lib/libQt6XcbQpa.so.6"
# Qt warns without a private runtime directory; CI as root has none.
mkdir -m 700 "$work/runtime"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run PROGRAM ENV...: sets out and rc to what PROGRAM, run with ENV, no display and the
# arguments in args, prints and returns.
args=()
run() {
    local program=$1
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$work/runtime" \
        "$@" "$program" "${args[@]}" 2>&1 </dev/null)
    rc=$?
}

# expect PROGRAM DESCRIPTION REASON ENV...: PROGRAM, run with ENV, fails with one line naming
# REASON.
expect() {
    local program=$1 what=$2 reason=$3
    shift 3
    run "$program" "$@"
    printf '%s: %s\n' "$what" "$out"
    if [[ $rc -ne 1 ]]; then
        fail "$what: exit code $rc, not 1"
    elif [[ $(printf '%s\n' "$out" | wc -l) -ne 1 ]]; then
        fail "$what: more than one line"
    elif [[ $out != *"$reason"* ]]; then
        fail "$what: the reason \"$reason\" is missing"
    fi
}

# like_qt DESCRIPTION ENV...: the program, run with ENV, prints what the plain Qt program prints
# and ends as it ends.
like_qt() {
    local what=$1
    shift
    run "$plain_qt" "$@"
    local qt_out=$out qt_rc=$rc
    run "$program" "$@"
    printf '%s: exit code %s, Qt %s:\n%s\n' "$what" "$rc" "$qt_rc" "$out"
    ((qt_rc != 0)) || fail "$what: the plain Qt program started"
    ((rc == qt_rc)) || fail "$what: exit code $rc, Qt's $qt_rc"
    [[ $out == "$qt_out" ]] || fail "$what: said otherwise than Qt, which said:"$'\n'"$qt_out"
}

expect "$program" "mistyped platform" \
    'the Qt platform plugin "xcbb" is not installed (installed: ' QT_QPA_PLATFORM=xcbb
# The command line's choice comes first, as it does for Qt.
args=(-platform xcbb)
expect "$program" "mistyped platform on the command line" \
    'the Qt platform plugin "xcbb" is not installed' QT_QPA_PLATFORM=offscreen
args=()
like_qt "xcb library that cannot be loaded" \
    QT_QPA_PLATFORM=xcb DISPLAY=:0 LD_LIBRARY_PATH="$work/lib"
like_qt "display that does not answer" QT_QPA_PLATFORM=xcb DISPLAY=:65000
expect "$failing_window" "missing built-in picture" \
    "cannot create the window: built-in picture :/pictures/absent.bmp is missing" \
    QT_QPA_PLATFORM=offscreen

exit $((failures > 0))
