#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Under Wine on a small screen at 150 %: an X screen of 1366 x 768 whose Windows scale is 144 DPI,
# where the window at 150 % (1512 x 1042 and its title bar) would not fit. The program reads the
# work area and the monitor's scale before Qt starts and shrinks itself to a scale at which it
# fits whole, keeping its proportions, and no lower than the 100 % at which Qt paints it whole.
#   run-smallscreen.sh PROGRAM_EXE BUILD_WINE_PREFIX
set -euo pipefail

program=$1
here=$(dirname "$0")
# Wine makes an English Windows of the C locale; the title is looked for in German.
export MQ_PROGRAM_LANG=de_DE.UTF-8
source "$here/../e2e/xsession.sh"
source "$here/winesession.sh"

use_work_dir
use_wine_prefix "$2"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
# The next program finds the new scale in a server of its own, started with the display.
wineserver -k
x_screen=1366x768x24 start_x --wm

wine "$program" </dev/null >"$work/program.log" 2>&1 &
program_pid=$!
window=$(find_window) || { fail "no window named \"$program_title\""; finish "small screen under Wine"; }
window_geometry "$window"
outer_w=$((client_w + frame_left + frame_right))
outer_h=$((client_h + frame_top + frame_bottom))
echo "client ${client_w}x${client_h}, outer ${outer_w}x${outer_h} on 1366x768 at 144 DPI"

((outer_w <= 1366 && outer_h <= 768)) || fail "the window does not fit: ${outer_w}x${outer_h}"
((client_w >= 1008)) || fail "scaled below 100 %: client width $client_w"
((client_w < 1512)) || fail "not shrunk: client width $client_w at 150 %"
# The same scale across and down: 1008 x 695 times the ratio, each rounded.
expected_h=$(((695 * client_w + 504) / 1008))
((client_h >= expected_h - 1 && client_h <= expected_h + 1)) ||
    fail "client height $client_h, not about $expected_h for width $client_w"

close_by_window_manager "$window" "Alt+F4"
finish "small screen under Wine"
