# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced after tests/e2e/xsession.sh by the end-to-end test under Wine and the screenshot of
# the Windows build: a Wine prefix of the script's own in its work folder, and the screen read
# back with ImageMagick, as the Windows build has no Linux program to read it with.

# use_wine_prefix BUILD_PREFIX: a copy of the build's prefix in the work folder, which takes a
# fraction of a second where making one takes several; made afresh where the build has none.
# Wine's programs then run in it, and its server and whatever still runs there are stopped when
# the script exits.
use_wine_prefix() {
    if [[ -f $1/.mq-ready ]]; then
        cp -a "$1" "$work/wine"
    else
        bash "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh" "$work/wine"
    fi
    export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    stop_more() { wineserver -k 2>/dev/null || true; }
}

# program_colors COLORS_PROGRAM: the colours that the program's tables give, as e2e_colors
# prints them, into $work/colors. expected_fills P prints pattern P's "C R rrggbb" lines, and
# mark_color the frame of a marked number.
program_colors() {
    wine "$1" </dev/null | tr -d '\r' >"$work/colors"
}
expected_fills() { sed -n "s/^pattern $1 //p" "$work/colors"; }
mark_color() { sed -n 's/^mark //p' "$work/colors"; }

# grab_screen FILE: the whole screen as it is now.
grab_screen() { import -window root "miff:$1"; }

# screen_pixels FILE X,Y...: one line per point of the grabbed screen, "X,Y rrggbb".
screen_pixels() {
    local file=$1 format="" point
    shift
    for point; do
        format+="$point %[hex:p{$point}]\\n"
    done
    convert "miff:$file" -depth 8 -format "$format" info: | tr 'A-F' 'a-f'
}

# screen_cells FILE LEFT TOP CELLSIZE: one line per cell of the grid whose top-left pixel is
# (LEFT, TOP), column by column: "C R rrggbb INK". The colour is the fill near the cell's
# top-left inner corner, clear of the outline and of the centred number. INK is a signature of
# the pure black pixels inside the 2-pixel outline, those that the number covers wholly, which
# no fill or mark underneath changes: two cells have the same one exactly when they show the
# same number.
screen_cells() {
    local inner=$(($4 - 5)) crops=() c r left top
    for ((c = 0; c < 4; c++)); do
        for ((r = 0; r < 4; r++)); do
            left=$(($2 + c * $4 + 3))
            top=$(($3 + r * $4 + 3))
            crops+=('(' -clone 0 -crop "1x1+$((left + 3))+$((top + 3))" -set label "$c $r" ')'
                '(' -clone 0 -crop "${inner}x$inner+$left+$top" -fill white +opaque black -set label ink ')')
        done
    done
    # Two lines a cell, its fill's and its ink's, joined into one.
    convert "miff:$1" "${crops[@]}" -delete 0 -depth 8 -format '%l %[hex:p{0,0}] %#\n' info: |
        paste -d' ' - - | awk '{ print $1, $2, tolower($3), $7 }'
}
