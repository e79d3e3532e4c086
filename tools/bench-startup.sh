#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: builds the program, a bare Qt window and the benchmark, and runs it under a
# private Xvfb without a window manager. Prints the median time to the first paint and the peak
# memory of each, and their ratios. Extra arguments go to the benchmark (e.g.
# --benchmark_repetitions=15).
set -euo pipefail
cd "$(dirname "$0")/.."

# --build DIR uses an existing build folder instead of the release preset's.
build=build/release
if [[ ${1:-} == --build ]]; then
    build=$2
    shift 2
    cmake --build "$build" --target startup_bench
else
    cmake --preset release >/dev/null
    cmake --build --preset release --target startup_bench
fi

source tests/e2e/xsession.sh
use_work_dir
start_x
# Without a session bus, a program's first question over it (Qt's accessibility asks one) would
# try to start a bus instead.
start_session_bus "$work"
"$build/bench/startup_bench" "$@"
