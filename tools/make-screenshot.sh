#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png: the program's window with its frame, "zwei Diagonalen" selected,
# under a private Xvfb with openbox.
set -euo pipefail
cd "$(dirname "$0")/.."

# --build DIR uses an existing build folder instead of the release preset's.
build=build/release
if [[ ${1:-} == --build ]]; then
    build=$2
    shift 2
    cmake --build "$build" --target magisches-quadrat e2e_grab
else
    cmake --preset release >/dev/null
    cmake --build --preset release --target magisches-quadrat e2e_grab
fi
program=$build/window/magisches-quadrat
grab=$build/tests/e2e_grab

source tests/e2e/xsession.sh
cleanup() {
    stop_program
    stop_x
}
trap cleanup EXIT
start_x --wm

"$program" </dev/null >/dev/null 2>&1 &
program_pid=$!
window=$(find_window)
window_geometry "$window"

read -r x y <<<"$(entry_xy 3)"
click_at "$x" "$y"
# Away from the controls, so no button shows its hover edge; then the repaint settles.
xdotool mousemove --sync 0 0
sleep 1

mkdir -p docs
"$grab" png docs/screenshot.png $((client_x - frame_left)) $((client_y - frame_top)) \
    $((client_w + frame_left + frame_right)) $((client_h + frame_top + frame_bottom))
echo "wrote docs/screenshot.png"
