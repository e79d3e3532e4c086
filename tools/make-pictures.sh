#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the picture generator and redraws every file in resources/ with it. Previews at four
# times the size, on the panel's light grey, go to build/pictures/previews.
set -euo pipefail

cd "$(dirname "$0")/.."
build=build/pictures

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMQ_BUILD_TESTS=OFF -DMQ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target picturegen
QT_QPA_PLATFORM=offscreen "$build/tools/picturegen" resources "$build/previews"
echo "Pictures written to resources/; previews in $build/previews"
