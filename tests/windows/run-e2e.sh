#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on Windows' side: starts the real .exe under Wine in its own Xvfb with openbox and a
# Wine prefix of its own, chooses a pattern with the keyboard, presses a symmetry button with the
# mouse and with its key, marks a number with a click, reads the painted square back from the
# screen with ImageMagick and closes the window with Alt+F4. Prints how long the .exe took to map
# its window and to show its first correct picture.
#   run-e2e.sh PROGRAM_EXE COLORS_EXE BUILD_WINE_PREFIX
# The language comes from MQ_PROGRAM_LANG, as LANG, which Wine turns into Windows' own.
set -euo pipefail

program=$1
colors=$2
build_prefix=$3
windows=$(dirname "$0")
source "$windows/../e2e/xsession.sh"
source "$windows/winesession.sh"

use_work_dir

die() {
    echo "FAIL: $*" >&2
    [[ ! -s $work/program.log ]] || cat "$work/program.log" >&2
    exit 1
}

use_wine_prefix "$build_prefix"
program_colors "$colors"
[[ $(expected_fills 0 | wc -l) == 16 && -n $(mark_color) ]] ||
    die "$colors printed no colours"
# The prefix's Wine server is stopped, so that the program starts as a user's first program
# does; and it must be: the desktop process that Wine started for the helper, without a display,
# would keep the program from opening its window.
wineserver -k

start_x --wm

# Milliseconds since the epoch.
now_ms() {
    local micro=${EPOCHREALTIME//[!0-9]/}
    echo $((micro / 1000))
}

# wait_for SECONDS COMMAND...: runs the command until it succeeds, for up to SECONDS, with only a
# short pause between tries, so that success_ms, the moment just before the try that succeeded,
# tells when the condition first held to within one try: a few milliseconds for a search of the
# windows, a tenth of a second or so for a grab of the screen and its reading.
wait_for() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    while (($(now_ms) < deadline)); do
        success_ms=$(now_ms)
        "$@" && return 0
        sleep 0.02
    done
    return 1
}

spawn_ms=$(now_ms)
wine "$program" </dev/null >"$work/program.log" 2>&1 &
program_pid=$!

# The window under its title in the user's language; xdotool's own --sync looks only every half
# second, too seldom to time the start.
window_mapped() {
    window=$(xdotool search --onlyvisible --name "^$program_title\$" 2>/dev/null | head -n1)
    [[ -n $window ]]
}
wait_for 30 window_mapped || die "no window named \"$program_title\""
mapped_ms=$((success_ms - spawn_ms))

check_main_window "$window"
# No maximise box, a minimise box and a close box, as the window asks Windows for them: Wine
# hands the window's styles to the window manager as Motif hints (functions: 8 minimise,
# 16 maximise, 32 close; decorations: 32 minimise, 64 maximise). Windows itself keeps the size
# fixed; the window manager under Wine cannot know that and may offer to resize the window.
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
IFS=, read -r motif_flags motif_functions motif_decorations _ <<<"${motif:-0,0,0}"
((motif_flags & 1 && motif_flags & 2)) || fail "no Motif functions and decorations: $motif"
((!(motif_functions & 16) && !(motif_decorations & 64))) || fail "a maximise box: $motif"
((motif_functions & 8 && motif_decorations & 32)) || fail "no minimise box: $motif"
((motif_functions & 32)) || fail "no close: $motif"

# The cell size from the outer height: Hw × 37 / 200 rounded to the nearest integer, an exact
# half to the even neighbour; the grid centred in the 695 × 695 paint box at x 313.
cell=$((outer_h * 37 / 200))
rest=$((outer_h * 37 % 200))
if ((rest > 100 || (rest == 100 && cell % 2 == 1))); then cell=$((cell + 1)); fi
grid=$(((695 - 4 * cell) / 2))
grid_x=$((client_x + 313 + grid))
grid_y=$((client_y + grid))
echo "cell size $cell, grid at $grid in the paint box"


# screen_mismatches PATTERN [RULE [MARKED]]: grabs the screen once and prints every cell whose
# fill is not the pattern's, and every cell that does not show the start's number from the cell
# that RULE gives, an expression in c and r such as '$((3 - c)),$r'. The cell MARKED, "C R",
# shows the frame of a marked number where its fill is read.
screen_mismatches() {
    grab_screen "$work/screen.miff"
    screen_cells "$work/screen.miff" "$grid_x" "$grid_y" "$cell" >"$work/cells"
    local mark efill c r fill hash from
    mark=$(mark_color)
    while read -r _ _ efill c r fill hash; do
        [[ "$c $r" != "${3:-}" ]] || efill=$mark
        [[ $fill == "$efill" ]] || echo "  cell $c,$r: $fill, expected $efill"
        if [[ -n ${2:-} ]]; then
            from=$(eval "echo $2")
            [[ $hash == "${start_ink[$from]}" ]] || echo "  cell $c,$r: not the start's number of $from"
        fi
    done < <(paste -d' ' <(expected_fills "$1") "$work/cells")
}

# screen_shows PATTERN [RULE [MARKED]]: true when the screen shows it; else the mismatches are
# in $problems.
screen_shows() {
    problems=$(screen_mismatches "$@")
    [[ -z $problems ]]
}

# wait_screen DESCRIPTION PATTERN [RULE [MARKED]]: polls until the screen shows it, for up to 10
# seconds.
wait_screen() {
    local what=$1 problems
    shift
    poll 100 screen_shows "$@" && return 0
    fail "$what:"
    echo "$problems" >&2
}

# The grid lines where the cell size puts them in the last grab: black 2-pixel outlines, shared
# lines 3 pixels wide, white just outside the grid. Read along the top row and the left column of
# cells, near their edges and clear of the numbers; the mismatches are printed.
grid_mismatches() {
    grid_probes
    local points=("${probe_points[@]}") expect=("${probe_colors[@]}")
    local i=0 point color
    while read -r point color; do
        [[ $color == "${expect[$i]}" ]] || echo "  $point: $color, expected ${expect[$i]}"
        i=$((i + 1))
    done < <(screen_pixels "$work/screen.miff" "${points[@]}")
}

# 1. The first correct picture: the starting arrangement with 16 different numbers, no cell
# filled, the grid for the outer height.
first_frame() {
    screen_shows 0 || return 1
    problems=$(grid_mismatches)
    [[ -z $problems ]] || return 1
    (($(cut -d' ' -f4 "$work/cells" | sort -u | wc -l) == 16))
}
if wait_for 30 first_frame; then
    frame_ms=$((success_ms - spawn_ms))
    echo "spawn to mapped window: $mapped_ms ms; spawn to first correct picture: $frame_ms ms"
else
    fail "first picture:"
    echo "${problems:-  the start does not show 16 different numbers}" >&2
fi
read_start_ink

# 2. "zwei Diagonalen", the list's fourth entry, by keyboard: the list has the focus from the
# start, on the blank entry.
xdotool windowactivate --sync "$window" key --delay 60 Down Down Down
wait_screen "entry 3 by the Down key" 3 '$c,$r'

# 3. A symmetry button by a click and another by its Alt key: the numbers move, the pattern
# stays where it is on the screen.
read -r x y <<<"$(button_xy S26)"
click_at "$x" "$y"
wait_screen "S26, mirror left to right" 3 '$((3 - c)),$r'
xdotool key alt+w
wait_screen "Alt+W, flip top to bottom" 3 '$((3 - c)),$((3 - r))'

# 4. A click on a cell marks its number: the mark's frame in that cell, every other cell as it
# was.
click_at $((grid_x + cell + cell / 2)) $((grid_y + 2 * cell + cell / 2))
wait_screen "click on cell 1,2" 3 '$((3 - c)),$((3 - r))' "1 2"

# 5. Alt+F4 closes the window, and the program ends with exit code 0.
close_by_window_manager "$window" "Alt+F4"
finish "e2e under Wine"
