#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Under Wine in a private X server: a Windows program that cannot start tells why in Windows'
# error box, captioned with the program's title or, before it has one, its name; the same
# sentence goes to standard error; once the box is closed the program ends with exit code 1.
#   run-start-failure.sh PROGRAM FAILING_WINDOW
set -euo pipefail

program=$1
failing_window=$2
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"

use_work_dir
start_x --wm
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true; stop_x; rm -rf "$work"' EXIT
bash "$here/wine-prefix.sh" "$WINEPREFIX"

# expect WHAT CAPTION SENTENCE PROGRAM [VARIABLE=VALUE...]
expect() {
    local what=$1 caption=$2 sentence=$3 exe=$4 box rc=0
    shift 4
    env "$@" wine "$exe" </dev/null >"$work/out" 2>"$work/err" &
    local pid=$!
    box=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1) || true
    if [[ -z $box ]]; then
        fail "$what: no box captioned \"$caption\""
        kill "$pid" 2>/dev/null || true
    else
        # The box's own button takes Return.
        xdotool windowactivate --sync "$box" key --clearmodifiers Return
    fi
    wait "$pid" || rc=$?
    echo "$what: exit code $rc; standard error: $(cat "$work/err")"
    ((rc == 1)) || fail "$what: exit code $rc, not 1"
    grep -qF -- "$sentence" "$work/err" || fail "$what: standard error does not say \"$sentence\""
}

expect "missing built-in picture" failing_window \
    "cannot create the window: built-in picture :/pictures/absent.bmp is missing" "$failing_window"
# Wine hands QT_ variables on only as WINEQT_ ones.
expect "mistyped platform" magisches-quadrat \
    'cannot open a window: the Qt platform plugin "xcbb" is not installed (installed: windows)' \
    "$program" WINEQT_QPA_PLATFORM=xcbb

exit $((failures > 0))
