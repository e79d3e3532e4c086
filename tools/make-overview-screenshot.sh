#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/overview.png: the overview of the groups, with its frame, after the learner has found
# the four rows, the four corners and the four centre cells of the square, under a private Xvfb
# with openbox and with a home of its own, so that no progress of the caller's is read or
# changed. ImageMagick's import grabs the screen.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target magisches-quadrat
program=build/release/window/magisches-quadrat

source tests/e2e/xsession.sh
use_work_dir
start_x --wm

HOME="$work" XDG_DATA_HOME="$work/.local/share" XDG_CONFIG_HOME="$work/.config" "$program" \
    </dev/null >/dev/null 2>&1 &
program_pid=$!
window=$(find_window)
window_geometry "$window"

# The cell size of the outer height, Hw × 37 / 200 rounded half to even; the paint box stands at
# x 313 of the client area, 695 pixels square.
outer=$((client_h + frame_top + frame_bottom))
cell=$((outer * 37 / 200))
rest=$((outer * 37 % 200))
if ((rest > 100 || (rest == 100 && cell % 2 == 1))); then cell=$((cell + 1)); fi
origin=$(((695 - 4 * cell) / 2))
click_cell() {
    click_at $((client_x + 313 + origin + $1 * cell + cell / 2)) $((client_y + origin + $2 * cell + cell / 2))
}
for row in 0 1 2 3; do
    for column in 0 1 2 3; do click_cell "$column" "$row"; done
done
for place in "0 0" "3 0" "0 3" "3 3" "1 1" "2 1" "1 2" "2 2"; do
    read -r column row <<<"$place"
    click_cell "$column" "$row"
done

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+g
overview=$(timeout 30 xdotool search --sync --onlyvisible --name "bersicht der Gruppen" | head -n1)
xdotool windowactivate --sync "$overview" 2>/dev/null || true
xdotool mousemove --sync 0 0
window_geometry "$overview"
crop=$((client_w + frame_left + frame_right))x$((client_h + frame_top + frame_bottom))+$((client_x - frame_left))+$((client_y - frame_top))

# Settled once two grabs in a row are alike.
settled() {
    import -window root -crop "$crop" +repage -strip "png:$work/now.png"
    if [[ -f $work/last.png ]] && cmp -s "$work/now.png" "$work/last.png"; then
        return 0
    fi
    mv "$work/now.png" "$work/last.png"
    return 1
}
poll 50 settled || {
    echo "the overview did not settle" >&2
    exit 1
}
mkdir -p docs
cp "$work/now.png" docs/overview.png
echo "wrote docs/overview.png"
