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
work=$(mktemp -d)
bus_pid=
stop_all() {
    [[ -z $bus_pid ]] || { kill "$bus_pid" 2>/dev/null || true; wait "$bus_pid" 2>/dev/null || true; }
    stop_x
    rm -rf "$work"
}
trap stop_all EXIT
start_x

# A session bus of its own, as every desktop session has one: without it, a program's first
# question over the bus (Qt's accessibility asks one) would try to start a bus instead.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session-bus" \
    --print-address=3 3>"$work/address" </dev/null >/dev/null 2>&1 &
bus_pid=$!
for ((i = 0; i < 100; i++)); do
    [[ -s $work/address ]] && break
    sleep 0.1
done
[[ -s $work/address ]] || { echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")
"$build/bench/startup_bench" "$@"
