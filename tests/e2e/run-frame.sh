#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's frame on a real X server: the frame tests, in which the test frames the form
# itself, at device pixel ratios 1 and 2; then the real program, whose square must be drawn
# again for the outer height of each new _NET_FRAME_EXTENTS that xprop sets on its window.
#   run-frame.sh FRAME_TESTS PROGRAM GRAB_HELPER
set -euo pipefail

tests=$1
program=$2
grab=$3
source "$(dirname "$0")/xsession.sh"

use_work_dir

start_x

"$tests" || fail "frame tests"
QT_SCALE_FACTOR=2 "$tests" --gtest_filter='FrameTest.*' || fail "frame tests at scale 2"

"$program" </dev/null >"$work/program.log" 2>&1 &
program_pid=$!
window=$(find_window) || { fail "no window named \"$program_title\""; exit 1; }

# Hw × 37 / 200 rounded to the nearest integer, an exact half to the even neighbour.
cell_size_for() {
    local q=$(($1 * 37 / 200)) r=$(($1 * 37 % 200))
    if ((2 * r > 200 || (2 * r == 200 && q % 2 == 1))); then q=$((q + 1)); fi
    echo "$q"
}

# shows_grid TITLE: true when the screen shows the grid's black frame, white around and inside
# it, where the cell size of a 695-pixel client under a title bar of TITLE pixels puts it.
shows_grid() {
    window_geometry "$window"
    local cell grid x y
    cell=$(cell_size_for $((client_h + $1)))
    grid=$(((695 - 4 * cell) / 2))
    x=$((client_x + 313 + grid))
    y=$((client_y + grid))
    local far=$((4 * cell))
    [[ $("$grab" pixels "$((x - 1)),$((y - 1))" "$x,$y" "$((x + 2)),$((y + 2))" \
        "$((x + far)),$((y + far))" "$((x + far + 1)),$((y + far + 1))" | cut -d' ' -f2 |
        tr '\n' ' ') == "ffffff 000000 ffffff 000000 ffffff " ]]
}

poll 50 shows_grid 0 || fail "first paint: no grid for the client height"
for title in 105 45 0; do
    xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "0,0,$title,0"
    poll 50 shows_grid "$title" || fail "no grid for a title bar of $title pixels"
done

if ((failures > 0)); then
    echo "--- program output" >&2
    cat "$work/program.log" >&2
    exit 1
fi
echo "frame: ok"
