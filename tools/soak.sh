#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A long soak of the main window: 100,000 seeded random user events on Qt's offscreen platform
# (tests/soak_tests.cpp), the paint box compared with a fresh drawing after every event.
# Usage: tools/soak.sh [build-dir]   (default build/soak, configured and built as needed)
# SOAK_EVENTS, SOAK_SEED and SOAK_PICTURE_EVERY (compare every Nth event) override the run. A
# seed always gives the same events: a failure names its seed and event, and running again with
# those values replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/soak}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target soak_tests
export QT_QPA_PLATFORM=offscreen
export SOAK_EVENTS=${SOAK_EVENTS:-100000}
export SOAK_SEED=${SOAK_SEED:-1}
export SOAK_PICTURE_EVERY=${SOAK_PICTURE_EVERY:-1}
exec "$build/tests/soak_tests" --gtest_filter='Soak.*'
