#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes TJPEGImage with libFuzzer for a bounded time: fuzz-jpeg.sh SECONDS (default 60).
# Needs clang-14 (Debian package clang-14); not part of the build or the test suite. The seed
# corpus is the engraving and a few cut-down copies; findings go to build/fuzz/artifacts/.
set -euo pipefail

seconds=${1:-60}
cd "$(dirname "$0")/.."
out=build/fuzz
mkdir -p "$out/corpus" "$out/artifacts"

# shellcheck disable=SC2046
clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined \
    -Iplatform/drawing -Iplatform/notices $(pkg-config --cflags Qt6Gui) \
    tools/fuzz/jpeg_fuzzer.cpp platform/drawing/tjpegimage.cpp \
    $(pkg-config --libs Qt6Gui) -ljpeg \
    -o "$out/jpeg_fuzzer"

seed=resources/engraving.jpg
cp "$seed" "$out/corpus/engraving.jpg"
size=$(stat -c %s "$seed")
for part in 2 3 5; do
    head -c $((size * (part - 1) / part)) "$seed" >"$out/corpus/engraving-cut$part.jpg"
done

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$out/jpeg_fuzzer" "$out/corpus" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/"
