#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on small screens with a desktop panel: starts the real program under its own Xvfb
# and openbox beside a dock window that reserves a strip of the screen, as a taskbar does, and
# checks on a grab of the screen that the window's whole frame lies inside the work area the
# window manager announces; that the program keeps its size where it fits and otherwise shrinks
# to the largest scale at which it fits, though not below 1, where a too small screen gets the
# window's title bar at the top of its work area; and that the square is drawn sharp: grid
# lines of one width each way, black and white with grey only at the edges of the numbers, and
# the cell size that the window's outer height in logical pixels gives.
#   run-smallscreen.sh PROGRAM PANEL [SHOTS_DIR]   (with SHOTS_DIR, the window's screenshots
#                                                   are kept there)
set -euo pipefail

program=$1
panel=$2
shots=${3:-}
source "$(dirname "$0")/xsession.sh"

use_work_dir

# The client area in logical pixels.
client_width=1008
client_height=695

# The work area of the first desktop: sets area_x, area_y, area_w and area_h.
work_area() {
    local values
    values=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r area_x area_y area_w area_h _ <<<"$values"
    [[ -n ${area_h:-} ]]
}

# Whether the window's frame starts at the top of the work area.
frame_at_area_top() {
    frame_geometry "$1"
    ((frame_y == area_y))
}

# Whether the window manager has left the panel's strip out of the work area.
panel_reserved() { work_area && ((area_w * area_h < screen_w * screen_h)); }

# The window's frame on the screen: sets frame_x, frame_y, frame_w and frame_h.
frame_geometry() {
    window_geometry "$1"
    frame_x=$((client_x - frame_left))
    frame_y=$((client_y - frame_top))
    frame_w=$((client_w + frame_left + frame_right))
    frame_h=$((client_h + frame_top + frame_bottom))
}

# Whether the window's frame lies inside the work area.
frame_inside() {
    frame_geometry "$1"
    ((frame_x >= area_x && frame_y >= area_y && frame_x + frame_w <= area_x + area_w &&
        frame_y + frame_h <= area_y + area_h))
}

# The shades of grey in a picture, counted as black (up to 32), white (from 223) and the grey
# between them: "BLACK GREY WHITE".
tones() {
    convert "$1" -colorspace gray -depth 8 -format %c histogram:info:- | awk '
        { count = $1 + 0; split($2, level, "[(),]"); v = level[2] + 0
          if (v <= 32) black += count; else if (v >= 223) white += count; else grey += count }
        END { printf "%d %d %d\n", black, grey, white }'
}

# The first pixel of the first and of the last run of black pixels along a strip of a picture:
# "FIRST LAST".
outer_lines() { # FILE X Y WIDTH HEIGHT
    convert "$1" -crop "$4x$5+$2+$3" +repage txt:- | awk '
        NR > 1 { if ($3 == "#000000") { if (!inside) last = NR - 2; if (first == "") first = last
                                        inside = 1 } else inside = 0 }
        END { print first, last }'
}

# The lengths of the runs of black pixels along a strip of a picture, in order.
black_runs() { # FILE X Y WIDTH HEIGHT
    convert "$1" -crop "$4x$5+$2+$3" +repage txt:- | awk '
        NR > 1 { if ($3 == "#000000") run++; else if (run) { printf "%d ", run; run = 0 } }
        END { if (run) printf "%d ", run; print "" }'
}

# check NAME SCREEN EDGE PANEL DESKTOP_SCALE FIT [ENV...]: one start of the program on a screen of
# SCREEN pixels with a panel PANEL pixels high at its top or bottom EDGE, at the desktop's scale.
# FIT tells what the program should do: stand centred on the whole screen ("screen") or in the
# work area ("area") at the desktop's scale, shrink to fit ("shrink"), or, too large even at a
# scale of 1, keep that scale with its title bar at the top of the work area ("top").
check() {
    local name=$1 screen=$2 edge=$3 panel_height=$4 desktop=$5 fit=$6
    shift 6
    echo "== $name: ${screen}, ${panel_height}-pixel panel at the $edge, scale $desktop"
    x_screen=${screen}x24
    screen_w=${screen%x*}
    screen_h=${screen#*x}
    start_x --wm
    "$panel" "$edge" "$panel_height" </dev/null >"$work/panel.log" 2>&1 &
    x_pids+=($!)
    if ! poll 100 panel_reserved; then
        fail "$name: the work area keeps the panel's strip:" \
            "$(xprop -root _NET_WORKAREA) $(cat "$work/panel.log")"
        stop_x
        return
    fi
    echo "work area ${area_w}x${area_h}+${area_x}+${area_y}"

    # The pointer away from the buttons, so none shows its raised edge in the screenshot.
    xdotool mousemove "$((screen_w - 1))" "$((screen_h / 2))"
    env "$@" "$program" </dev/null >"$work/program.log" 2>&1 &
    program_pid=$!
    local window
    window=$(find_window) || {
        fail "$name: no window named \"$program_title\""
        stop_program
        stop_x
        return
    }
    # The window is placed again once its frame is known.
    if [[ $fit == top ]]; then
        poll 50 frame_at_area_top "$window" ||
            fail "$name: frame at $frame_x,$frame_y, not at the top of the work area"
    else
        poll 50 frame_inside "$window" ||
            fail "$name: frame ${frame_w}x${frame_h}+${frame_x}+${frame_y} not inside the work area"
    fi
    local scale
    scale=$(awk -v w="$client_w" -v c="$client_width" 'BEGIN { printf "%.2f", w / c }')
    echo "frame ${frame_w}x${frame_h}+${frame_x}+${frame_y}, client ${client_w}x${client_h}," \
        "scale $scale"

    # The device size at a scale, as Qt rounds it, and the frame's share of the height.
    device() { awk -v l="$1" -v s="$2" 'BEGIN { printf "%d", l * s + 0.5 }'; }
    local frame_extra=$((frame_top + frame_bottom))
    case $fit in
    top)
        [[ $scale == 1.00 ]] || fail "$name: scale $scale, not 1"
        ((frame_x == area_x + (area_w - frame_w) / 2)) ||
            fail "$name: frame at $frame_x,$frame_y, not centred across the work area"
        # Part of the window is off the screen, the square with it: nothing more to look at.
        stop_program
        stop_x
        return
        ;;
    screen | area)
        [[ $scale == "$(awk -v s="$desktop" 'BEGIN { printf "%.2f", s }')" ]] ||
            fail "$name: scale $scale, not the desktop's $desktop"
        local left=0 top=0 width=$screen_w height=$screen_h
        [[ $fit == screen ]] || { left=$area_x top=$area_y width=$area_w height=$area_h; }
        ((frame_x == left + (width - frame_w) / 2 && frame_y == top + (height - frame_h) / 2)) ||
            fail "$name: frame at $frame_x,$frame_y, not centred on the $fit"
        ;;
    shrink)
        # Smaller than at the desktop's scale, and the next hundredth would not fit.
        local next
        next=$(awk -v s="$scale" 'BEGIN { printf "%.2f", s + 0.01 }')
        awk -v s="$scale" -v d="$desktop" 'BEGIN { exit !(s < d) }' ||
            fail "$name: scale $scale, not below the desktop's $desktop"
        (($(device "$client_height" "$next") + frame_extra > area_h ||
            $(device "$client_width" "$next") + frame_left + frame_right > area_w)) ||
            fail "$name: scale $scale, though $next would fit as well"
        ;;
    esac

    # The paint box: the right part of the client area, as wide as it is high. Its middle lies
    # on the grid's middle lines; 15 logical pixels beside them, a strip crosses four cells clear
    # of their numbers.
    local box_size=$client_h
    local box_x=$((client_w - box_size)) middle=$((client_h / 2)) beside
    beside=$(device 15 "$scale")
    local shot=$work/$name.png i
    for ((i = 0; i < 50; i++)); do
        import -window root -crop "${client_w}x${client_h}+${client_x}+${client_y}" +repage \
            -define png:compression-level=1 "$shot"
        [[ $(black_runs "$shot" $((box_x + middle + beside)) 0 1 "$box_size" | wc -w) -eq 5 ]] &&
            break
        sleep 0.2
    done

    # Lines of one width: the two outer ones alike, the three inner ones alike, across and down.
    local across down runs what
    for what in across down; do
        if [[ $what == across ]]; then
            read -r -a runs <<<"$(black_runs "$shot" "$box_x" $((middle + beside)) "$box_size" 1)"
        else
            read -r -a runs <<<"$(black_runs "$shot" $((box_x + middle + beside)) 0 1 "$box_size")"
        fi
        if ((${#runs[@]} != 5)); then
            fail "$name, $what: ${#runs[@]} lines (${runs[*]}), not 5"
            continue
        fi
        ((runs[0] == runs[4] && runs[1] == runs[2] && runs[2] == runs[3])) ||
            fail "$name, $what: lines ${runs[*]} pixels wide"
        printf -v "$what" '%s/%s' "${runs[0]}" "${runs[1]}"
    done
    echo "device line widths (outer/inner): across ${across:-?}, down ${down:-?}"
    [[ ${across:-} == "${down:-}" ]] || fail "$name: lines across ${across:-?}, down ${down:-?}"

    # The cell size that the outer height in logical pixels gives: 37/200 of it, an exact half
    # going to the even neighbour. Across the grid, the outer lines stand four cells apart.
    local outer cell measured
    outer=$(awk -v c="$client_height" -v f="$frame_extra" -v s="$scale" \
        'BEGIN { printf "%d", c + f / s + 0.5 }')
    cell=$(awk -v h="$outer" 'BEGIN { x = h * 37 / 200; r = int(x + 0.5)
        if (r - x == 0.5 && r % 2) r--; print r }')
    read -r -a runs <<<"$(outer_lines "$shot" "$box_x" $((middle + beside)) "$box_size" 1)"
    measured=$(awk -v a="${runs[0]:-0}" -v b="${runs[1]:-0}" -v s="$scale" \
        'BEGIN { printf "%d", (b - a) / (4 * s) + 0.5 }')
    echo "outer height $outer logical pixels: cell size $cell, drawn $measured"
    ((measured == cell)) || fail "$name: cells of $measured logical pixels, not $cell"

    # Sharp: the square is black on white, with grey only along the edges of its numbers. A
    # picture scaled after it was drawn has grey along every edge, as many pixels as black ones.
    local black grey white
    convert "$shot" -crop "${box_size}x${box_size}+${box_x}+0" +repage "$work/box.png"
    read -r black grey white <<<"$(tones "$work/box.png")"
    echo "square: $black black, $grey grey, $white white pixels"
    ((black > 0 && grey * 4 < black)) || fail "$name: $grey grey pixels beside $black black ones"

    if [[ -n $shots ]]; then
        mkdir -p "$shots"
        cp "$shot" "$shots/window-$name.png"
    fi
    stop_program
    stop_x
}

# A laptop's screen with a taskbar at the bottom: the window fits the work area, but centred on
# the whole screen its frame would reach under the panel.
check laptop-bottom-panel 1366x768 bottom 44 1 area
# A taller panel leaves the window 2 pixels to spare: the frame expected before the window is
# shown must be the frame it gets, or the window shrinks for nothing.
check laptop-tall-panel 1366x768 bottom 50 1 area
# A full-HD screen at 150 %, 1280 x 720 logical pixels, with a top panel: the window must shrink.
check full-hd-150-top-panel 1920x1080 top 32 1.5 shrink QT_SCALE_FACTOR=1.5
# A screen at 100 % too small for the window: Qt's widgets paint whole only at scales of 1 and
# above, so the window keeps its size, its title bar reachable at the top of the work area.
check small-top-panel 1280x720 top 32 1 top
# Where the window clears the panel, nothing changes: centred on the whole screen.
check full-hd-bottom-panel 1920x1080 bottom 44 1 screen

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all small-screen checks passed"
