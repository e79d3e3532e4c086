#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: builds the program, a bare Qt window, the window's twin in plain Qt and the
# benchmark, and runs it under a private Xvfb without a window manager. Prints the median time to
# the first paint and the peak memory of each, and their ratios in paired rounds. A second Xvfb
# of 1920 x 1080 with openbox and a 32-pixel panel at the top, as a full-HD laptop at 150 % has,
# serves for the program's start where it must shrink to fit against its start where it fits.
# Extra arguments go to the benchmark (e.g. --benchmark_repetitions=15).
set -euo pipefail
cd "$(dirname "$0")/.."

# --build DIR uses an existing build folder instead of the release preset's.
build=build/release
if [[ ${1:-} == --build ]]; then
    build=$2
    shift 2
    cmake --build "$build" --target startup_bench e2e_panel
else
    cmake --preset release >/dev/null
    cmake --build --preset release --target startup_bench e2e_panel
fi

source tests/e2e/xsession.sh
use_work_dir

x_screen=1920x1080x24 start_x --wm
"$build/tests/e2e_panel" top 32 </dev/null >"$work/panel.log" 2>&1 &
x_pids+=($!)
# The panel is up once the window manager has left its strip out of the work area.
panel_reserved() {
    local height
    height=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | cut -d, -f4)
    [[ -n ${height// /} ]] && ((height < 1080))
}
poll 100 panel_reserved || {
    echo "the panel reserves no strip: $(cat "$work/panel.log")" >&2
    exit 1
}
# The pointer off the window, as the end-to-end test keeps it.
xdotool mousemove 1919 540
export MQ_BENCH_PANEL_DISPLAY=$DISPLAY
# The second server gets a runtime folder of its own, removed with the scratch folder.
mv "$x_runtime" "$work/panel-runtime"
x_runtime=

start_x
# Without a session bus, a program's first question over it (Qt's accessibility asks one) would
# try to start a bus instead.
start_session_bus "$work"
"$build/bench/startup_bench" "$@"
