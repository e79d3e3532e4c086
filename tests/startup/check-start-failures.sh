#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# When Qt cannot open a window, the program prints Qt's own reason in one line and exits with 1.
#   check-start-failures.sh PROGRAM
set -uo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A library of the xcb platform plugin that cannot be loaded: a file that is no library at all.
mkdir "$work/lib"
echo "not a library" >"$work/lib/libQt6XcbQpa.so.6"

failures=0
# expect DESCRIPTION REASON ENV...: the program, run with ENV, fails with one line naming REASON.
expect() {
    local what=$1 reason=$2
    shift 2
    local out rc
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$program" 2>&1 </dev/null)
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

expect "mistyped platform" 'Could not find the Qt platform plugin "xcbb"' QT_QPA_PLATFORM=xcbb
expect "xcb library that cannot be loaded" "libQt6XcbQpa.so.6" \
    QT_QPA_PLATFORM=xcb DISPLAY=:0 LD_LIBRARY_PATH="$work/lib"

exit $((failures > 0))
