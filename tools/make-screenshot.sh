#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png: the program's window with its frame, "zwei Diagonalen" selected,
# under a private Xvfb with openbox. With --finding it makes docs/finding.png instead: the same
# window after the learner has found the group in the square's centre, 10 + 11 + 6 + 7, with a
# home of its own so that no progress of the caller's is read or changed. With --english the
# program speaks English, and the file's name ends in -en: docs/screenshot-en.png. With --windows
# the Windows build's .exe runs under Wine instead (the Windows build with its tests, which
# tools/setup.sh test makes), and the name has -windows: docs/screenshot-windows.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# --build DIR uses an existing build folder instead of the release preset's.
build=build/release
finding=
english=
windows=
while [[ ${1:-} == --finding || ${1:-} == --english || ${1:-} == --windows ]]; do
    [[ $1 == --finding ]] && finding=1
    [[ $1 == --english ]] && english=1
    [[ $1 == --windows ]] && windows=1
    shift
done
# The program in English, as a user whose locale is English sees it. Wine makes an English
# Windows of the C locale, so there German is asked for by name.
if [[ -n $english ]]; then
    export MQ_PROGRAM_LANG=en_US.UTF-8
elif [[ -n $windows ]]; then
    export MQ_PROGRAM_LANG=de_DE.UTF-8
fi
targets=(magisches-quadrat e2e_grab e2e_grid)
if [[ -n $windows ]]; then
    build=build/windows
    targets=(magisches-quadrat e2e_colors wine_prefix)
fi
if [[ ${1:-} == --build ]]; then
    build=$2
    shift 2
    cmake --build "$build" --target "${targets[@]}"
elif [[ -n $windows ]]; then
    # Configured by tools/setup.sh test, against the Qt for Windows that it built, with the tests.
    cmake --build --preset windows --target "${targets[@]}"
else
    cmake --preset release >/dev/null
    cmake --build --preset release --target "${targets[@]}"
fi
program=$build/window/magisches-quadrat
grab=$build/tests/e2e_grab
grid=$build/tests/e2e_grid

source tests/e2e/xsession.sh
use_work_dir
if [[ -n $windows ]]; then
    # A Wine prefix of its own, so that no progress of the caller's is read or changed; its
    # server stopped after the colours are read, as its desktop would have no display.
    source tests/windows/winesession.sh
    use_wine_prefix "$build/wine"
    program_colors "$build/tests/windows/e2e_colors.exe"
    wineserver -k
fi
start_x --wm

if [[ -n $windows ]]; then
    wine "$program.exe" </dev/null >/dev/null 2>&1 &
else
    HOME="$work" XDG_CONFIG_HOME="$work/.config" "$program" </dev/null >/dev/null 2>&1 &
fi
program_pid=$!
window=$(find_window)
window_geometry "$window"

# The window with its frame, into the file given.
grab_window() {
    "$grab" png "$1" $((client_x - frame_left)) $((client_y - frame_top)) \
        $((client_w + frame_left + frame_right)) $((client_h + frame_top + frame_bottom))
}

# The cell size of the outer height, Hw × 37 / 200 rounded half to even; the paint box stands at
# x 313 of the client area, 695 pixels square.
outer=$((client_h + frame_top + frame_bottom))
cell=$((outer * 37 / 200))
rest=$((outer * 37 % 200))
if ((rest > 100 || (rest == 100 && cell % 2 == 1))); then cell=$((cell + 1)); fi
origin=$(((695 - 4 * cell) / 2))

read -r x y <<<"$(entry_xy 3)"
click_at "$x" "$y"
output=docs/screenshot${windows:+-windows}${english:+-en}.png
if [[ -n $finding ]]; then
    output=docs/finding${windows:+-windows}${english:+-en}.png
    for place in "1 1" "2 1" "1 2" "2 2"; do
        read -r column row <<<"$place"
        click_at $((client_x + 313 + origin + column * cell + cell / 2)) \
            $((client_y + origin + row * cell + cell / 2))
    done
fi
# Away from the controls, so no button shows its hover edge.
xdotool mousemove --sync 0 0

# The window has settled once its square shows the entry's colours, so the click has been
# drawn, and two grabs in a row are alike, so the hover edge has gone too. A marked cell's frame
# covers the place where its colour is read, so only the unmarked cells are compared.
marked='^(1 1|2 1|1 2|2 2) '
unmarked() {
    if [[ -n $finding ]]; then grep -Ev "$marked" || true; else cat; fi
}
if [[ -n $windows ]]; then
    expected_fills 3 | unmarked >"$work/expected"
else
    "$grab" pattern 3 | unmarked >"$work/expected"
fi
settled() {
    grab_window "$work/now.png"
    local left top cell
    read -r left top cell < <("$grid" "$work/now.png") || true
    if [[ -n ${cell:-} ]] &&
        "$grab" cells $((client_x - frame_left + left)) $((client_y - frame_top + top)) "$cell" |
        cut -d' ' -f1-3 | unmarked | cmp -s - "$work/expected" &&
        [[ -f $work/last.png ]] && cmp -s "$work/now.png" "$work/last.png"; then
        return 0
    fi
    mv "$work/now.png" "$work/last.png"
    return 1
}
# Under Wine the whole screen is grabbed, with ImageMagick, and the cells are read where the cell
# size puts them; the window is cut out of the last grab.
settled_under_wine() {
    grab_screen "$work/now.miff"
    if screen_cells "$work/now.miff" $((client_x + 313 + origin)) $((client_y + origin)) "$cell" |
        cut -d' ' -f1-3 | unmarked | cmp -s - "$work/expected" &&
        [[ -f $work/last.miff ]] && cmp -s "$work/now.miff" "$work/last.miff"; then
        local width=$((client_w + frame_left + frame_right))
        convert "miff:$work/now.miff" \
            -crop "${width}x$outer+$((client_x - frame_left))+$((client_y - frame_top))" \
            +repage -strip "png:$work/now.png"
        return 0
    fi
    mv "$work/now.miff" "$work/last.miff"
    return 1
}
settle=settled
[[ -z $windows ]] || settle=settled_under_wine
poll 50 "$settle" || {
    echo "the window did not settle after the click" >&2
    exit 1
}

mkdir -p docs
cp "$work/now.png" "$output"
echo "wrote $output"
