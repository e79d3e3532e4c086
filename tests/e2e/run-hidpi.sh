#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on screens of more device pixels: starts the real program under its own Xvfb and
# openbox with the desktop's scaling set the ways desktops set it (the X resource Xft.dpi, as
# GNOME and KDE write it, and Qt's QT_SCALE_FACTOR), and measures on a grab of the screen that
# the window has its logical size times the scale and that the square's grid lines of each kind
# have one width in device pixels.
#   run-hidpi.sh PROGRAM [SHOTS_DIR]   (with SHOTS_DIR, the window's screenshots are kept there)
set -euo pipefail

program=$1
shots=${2:-}
source "$(dirname "$0")/xsession.sh"

use_work_dir


# The lengths of the runs of black pixels along a strip of the screen grab, in order.
black_runs() { # FILE X Y WIDTH HEIGHT
    convert "$1" -crop "$4x$5+$2+$3" +repage txt:- | awk '
        NR > 1 { if ($3 == "#000000") run++; else if (run) { printf "%d ", run; run = 0 } }
        END { if (run) printf "%d ", run; print "" }'
}

# The grid's lines along one strip: five runs, the two outer ones of one width and the three
# inner ones of one width. Sets widths to "outer/inner".
widths=
line_widths() { # WHAT FILE X Y WIDTH HEIGHT
    local what=$1
    shift
    local runs
    read -r -a runs <<<"$(black_runs "$@")"
    widths="${runs[0]:-}/${runs[1]:-}"
    if ((${#runs[@]} != 5)); then
        fail "$what: ${#runs[@]} lines (${runs[*]}), not 5"
        return
    fi
    ((runs[0] == runs[4])) || fail "$what: outer lines ${runs[0]} and ${runs[4]} wide"
    ((runs[1] == runs[2] && runs[2] == runs[3])) ||
        fail "$what: inner lines ${runs[1]}, ${runs[2]} and ${runs[3]} wide"
}

# Room for the window at twice its logical size.
x_screen=2400x1600x24
start_x --wm

# check NAME SCALE XFT_DPI [ENV...]: one start of the program at that scale.
check() {
    local name=$1 scale=$2 dpi=$3
    shift 3
    echo "== $name: scale $scale"
    if [[ -n $dpi ]]; then
        xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi
"
    else
        xprop -root -remove RESOURCE_MANAGER
    fi
    # The pointer away from the buttons, so none shows its raised edge in the screenshot.
    xdotool mousemove 0 0
    env "$@" "$program" </dev/null >"$work/program.log" 2>&1 &
    program_pid=$!

    local window
    window=$(find_window) || {
        fail "$name: no window named \"$program_title\""
        stop_program
        return
    }
    window_geometry "$window"
    echo "client ${client_w}x${client_h} at ${client_x},${client_y}"
    local want_w want_h
    want_w=$(awk -v s="$scale" 'BEGIN { printf "%d", 1008 * s + 0.5 }')
    want_h=$(awk -v s="$scale" 'BEGIN { printf "%d", 695 * s + 0.5 }')
    ((client_w == want_w)) || fail "$name: client width $client_w, not $want_w"
    ((client_h >= want_h - 1 && client_h <= want_h)) ||
        fail "$name: client height $client_h, not $want_h"

    # The grab is of the client area. The paint box: its right 695 logical pixels, square. Its middle lies
    # on the grid's middle lines; 15 logical pixels beside them, a strip crosses four cells clear
    # of their numbers.
    local box_x box_size middle beside
    box_size=$(awk -v s="$scale" 'BEGIN { printf "%d", 695 * s }')
    box_x=$((client_w - box_size))
    middle=$((box_size / 2))
    beside=$(awk -v s="$scale" 'BEGIN { printf "%d", 15 * s + 0.5 }')

    # The square is drawn at the first paint after the window shows.
    local shot=$work/$name.png i
    for ((i = 0; i < 50; i++)); do
        import -window root -crop "${client_w}x${client_h}+${client_x}+${client_y}" +repage \
            -define png:compression-level=1 "$shot"
        [[ $(black_runs "$shot" $((box_x + middle + beside)) 0 1 "$box_size" | wc -w) -eq 5 ]] &&
            break
        sleep 0.2
    done
    local across down
    line_widths "$name, across" "$shot" "$box_x" $((middle + beside)) "$box_size" 1
    across=$widths
    line_widths "$name, down" "$shot" $((box_x + middle + beside)) 0 1 "$box_size"
    down=$widths
    echo "device line widths (outer/inner): across $across, down $down"
    [[ $across == "$down" ]] || fail "$name: lines across $across, down $down"

    if [[ -n $shots ]]; then
        mkdir -p "$shots"
        cp "$shot" "$shots/window-$name.png"
    fi
    stop_program
}

check 1x 1 ""
check xft-dpi-120 1.25 120
check xft-dpi-192 2 192
check qt-scale-factor-1.5 1.5 "" QT_SCALE_FACTOR=1.5

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all high-DPI checks passed"
