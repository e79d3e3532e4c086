#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# When Qt cannot open a window, the program prints Qt's own reason in one line and exits with 1;
# so does a program whose window cannot be made for want of a built-in picture.
#   check-start-failures.sh PROGRAM FAILING_WINDOW_PROGRAM
set -uo pipefail

program=$1
failing_window=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A library of the xcb platform plugin that cannot be loaded: a file that is no library at all.
mkdir "$work/lib"
echo "not a library" >"$work/lib/libQt6XcbQpa.so.6"
# Qt warns without a private runtime directory; CI as root has none.
mkdir -m 700 "$work/runtime"

failures=0
# expect PROGRAM DESCRIPTION REASON ENV...: PROGRAM, run with ENV, fails with one line naming
# REASON.
expect() {
    local run=$1 what=$2 reason=$3
    shift 3
    local out rc
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$run" 2>&1 </dev/null)
    rc=$?
    printf '%s: %s\n' "$what" "$out"
    if [[ $rc -ne 1 ]]; then
        echo "FAIL: $what: exit code $rc, not 1"
        failures=$((failures + 1))
    elif [[ $(printf '%s\n' "$out" | wc -l) -ne 1 ]]; then
        echo "FAIL: $what: more than one line"
        failures=$((failures + 1))
    elif [[ $out != *"$reason"* ]]; then
        echo "FAIL: $what: the reason \"$reason\" is missing"
        failures=$((failures + 1))
    fi
}

expect "$program" "mistyped platform" 'Could not find the Qt platform plugin "xcbb"' \
    QT_QPA_PLATFORM=xcbb
expect "$program" "xcb library that cannot be loaded" "libQt6XcbQpa.so.6" \
    QT_QPA_PLATFORM=xcb DISPLAY=:0 LD_LIBRARY_PATH="$work/lib"
expect "$failing_window" "missing built-in picture" \
    "cannot create the window: built-in picture :/pictures/absent.bmp is missing" \
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"

exit $((failures > 0))
