#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/projector.png: the square alone on a full HD screen, as a class sees it on a
# projector, under a private Xvfb of 1920 x 1080 with openbox. "zwei Diagonalen" is chosen and
# the top row found as a group, with a home of the program's own so that no progress of the
# caller's is read or changed; F11 then shows the full-screen view, and the whole screen is taken
# with ImageMagick's import once two takes in a row are alike.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
if [[ ${1:-} == --build ]]; then
    build=$2
    cmake --build "$build" --target magisches-quadrat
else
    cmake --preset release >/dev/null
    cmake --build --preset release --target magisches-quadrat
fi
program=$build/window/magisches-quadrat

source tests/e2e/xsession.sh
use_work_dir
x_screen=1920x1080x24 start_x --wm

HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_DATA_HOME="$work/.local/share" "$program" \
    </dev/null >/dev/null 2>&1 &
program_pid=$!
window=$(find_window)
check_main_window "$window"

# The cell size of the outer height, Hw × 37 / 200 rounded half to even; the paint box stands at
# x 313 of the client area, 695 pixels square.
cell=$((outer_h * 37 / 200))
rest=$((outer_h * 37 % 200))
if ((rest > 100 || (rest == 100 && cell % 2 == 1))); then cell=$((cell + 1)); fi
origin=$(((695 - 4 * cell) / 2))

read -r x y <<<"$(entry_xy 3)"
click_at "$x" "$y"
for column in 0 1 2 3; do
    click_at $((client_x + 313 + origin + column * cell + cell / 2)) $((client_y + origin + cell / 2))
done
xdotool mousemove --sync 0 0
xdotool key --window "$window" F11

# The view is up once a window covers the whole screen.
full_screen() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$program_title\$"); do
        window_geometry "$id"
        [[ $client_w == 1920 && $client_h == 1080 ]] && return 0
    done
    return 1
}
poll 100 full_screen || { echo "no full-screen view" >&2; exit 1; }
# The mouse pointer away from the square, in the corner.
xdotool mousemove --sync 1919 1079
settled() {
    import -window root -strip "$work/now.png"
    [[ -f $work/last.png ]] && cmp -s "$work/now.png" "$work/last.png" && return 0
    mv "$work/now.png" "$work/last.png"
    return 1
}
poll 100 settled || { echo "the screen did not settle" >&2; exit 1; }
mkdir -p docs
cp "$work/now.png" docs/projector.png
echo "docs/projector.png: $(identify -format '%wx%h' docs/projector.png)"
