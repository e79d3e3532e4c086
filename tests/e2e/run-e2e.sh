#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: starts the real program under its own Xvfb and openbox, clicks list entries and
# buttons and presses keys with xdotool at the controls' screen positions, reads the painted
# square back from the screen, and closes the window through the window manager.
#   run-e2e.sh PROGRAM GRAB_HELPER
set -euo pipefail

program=$1
grab=$2
source "$(dirname "$0")/xsession.sh"

use_work_dir

die() {
    echo "FAIL: $*" >&2
    exit 1
}

start_x --wm

"$program" </dev/null >"$work/program.log" 2>&1 &
program_pid=$!

window=$(find_window) || die "no window named \"$program_title\""
check_main_window "$window"
# A fixed size: the window manager offers neither resizing nor maximising.
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    [[ $actions != *"_NET_WM_ACTION_$action"* ]] || fail "the window manager allows $action"
done
[[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "the window manager offers no close: $actions"

# The cell size from the outer height: Hw × 37 / 200 rounded to the nearest integer, an exact
# half to the even neighbour; the grid centred in the 695 × 695 paint box.
half_even_div() { # numerator denominator, both positive
    local q=$(($1 / $2)) r=$(($1 % $2))
    if ((2 * r > $2 || (2 * r == $2 && q % 2 == 1))); then q=$((q + 1)); fi
    echo "$q"
}
cell=$(half_even_div $((outer_h * 37)) 200)
grid=$(((695 - 4 * cell) / 2))
box_x=$((client_x + 313))
box_y=$client_y
grid_x=$((box_x + grid))
grid_y=$((box_y + grid))
echo "cell size $cell, grid at $grid in the paint box"

# The cells as the screen shows them: "C R rrggbb HASH" each, column by column.
cells() { "$grab" cells "$grid_x" "$grid_y" "$cell"; }


# screen_mismatches PATTERN [RULE]: reads the cells once and prints every cell whose fill is not
# the pattern's, and every white cell that does not show the start's number from the cell that
# RULE gives, an expression in c and r such as '$((3 - c)),$r'.
screen_mismatches() {
    local expected observed
    expected=$("$grab" pattern "$1")
    observed=$(cells)
    echo "$observed" >"$work/cells"
    local ec er efill c r fill hash from
    while read -r ec er efill c r fill hash; do
        [[ $fill == "$efill" ]] || echo "  cell $c,$r: fill $fill, expected $efill"
        if [[ -n ${2:-} && $fill == ffffff ]]; then
            from=$(eval "echo $2")
            [[ $hash == "${start_ink[$from]}" ]] || echo "  cell $c,$r: not the start's number of $from"
        fi
    done < <(paste -d' ' <(echo "$expected") <(echo "$observed"))
}

# screen_shows PATTERN [RULE]: true when the screen shows it; else the mismatches are in
# $problems.
screen_shows() {
    problems=$(screen_mismatches "$1" "${2:-}")
    [[ -z $problems ]]
}

# wait_screen DESCRIPTION PATTERN [RULE]: polls until the screen shows it, for up to 5 seconds.
wait_screen() {
    local problems
    poll 50 screen_shows "$2" "${3:-}" && return 0
    fail "$1:"
    echo "$problems" >&2
}

# The grid lines where the cell size puts them: black 2-pixel outlines, shared lines 3 pixels
# wide, white just outside the grid. Read along the top row and the left column of cells, near
# their edges and clear of the numbers.
check_grid() {
    grid_probes
    local points=("${probe_points[@]}") expect=("${probe_colors[@]}")
    local observed i=0 line bad=0
    observed=$("$grab" pixels "${points[@]}")
    while read -r line; do
        [[ ${line#* } == "${expect[$i]}" ]] || {
            echo "  ${line% *}: ${line#* }, expected ${expect[$i]}" >&2
            bad=1
        }
        i=$((i + 1))
    done <<<"$observed"
    ((bad == 0)) || fail "$1: grid lines not where cell size $cell puts them"
}

# 1. The first paint: the starting arrangement, no cell filled, the grid for the outer height.
wait_screen "first paint" 0
check_grid "first paint"
read_start_ink
distinct=$(cut -d' ' -f4 "$work/cells" | sort -u | wc -l)
((distinct == 16)) || fail "the start shows $distinct different numbers, not 16"

# 2. A click in the list colours the pattern; the Down key selects the next entry.
read -r x y <<<"$(entry_xy 3)"
click_at "$x" "$y"
wait_screen "click on entry 3" 3 '$c,$r'
xdotool key Down
wait_screen "Down key to entry 4" 4 '$c,$r'

# 3. A button moves the numbers and keeps the pattern; the list keeps the focus.
read -r x y <<<"$(button_xy S26)"
click_at "$x" "$y"
wait_screen "S26, mirror left to right" 4 '$((3 - c)),$r'
xdotool key Up
wait_screen "Up key after S26" 3 '$((3 - c)),$r'

# 4. The blank entry again, every cell white; a double click on the quarter turn makes a half
# turn.
read -r x y <<<"$(entry_xy 0)"
click_at "$x" "$y"
wait_screen "click on entry 0" 0 '$((3 - c)),$r'
read -r x y <<<"$(button_xy S8)"
click_at "$x" "$y" 2
wait_screen "double click on S8" 0 '$c,$((3 - r))'
check_grid "after the buttons"

# 5. Minimised and restored, the window shows the same arrangement and entry again.
read -r x y <<<"$(entry_xy 7)"
click_at "$x" "$y"
wait_screen "click on entry 7" 7 '$c,$((3 - r))'
xdotool windowminimize --sync "$window"
# The window manager may mark the window iconic a moment after it has unmapped it.
iconic() { xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'; }
poll 50 iconic || fail "the window did not minimise"
# While the window manager maps it again, xdotool may miss the active window once and say so.
xdotool windowactivate --sync "$window" 2>/dev/null || fail "the window did not come back"
wait_screen "minimised and restored" 7 '$c,$((3 - r))'

# 6. Closing through the window manager ends the program with exit code 0.
close_by_window_manager "$window" "its window was closed"
finish e2e
