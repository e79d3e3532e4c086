#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing from Debian's packages, builds, and then either starts the program
# ("run") or runs every test ("test"), in the release build and again in the sanitizer build.
# Safe to run again: it installs and rebuilds only what is missing or out of date.
set -euo pipefail

mode=${1:-}
if [[ "$mode" != run && "$mode" != test ]]; then
    echo "usage: $0 run|test" >&2
    exit 2
fi

cd "$(dirname "$0")/.."

packages=(
    cmake make g++ pkg-config
    qt6-base-dev libjpeg-dev
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core
)
if [[ "$mode" == test ]]; then
    packages+=(xvfb openbox xdotool x11-utils desktop-file-utils appstream dpkg-dev clang-format git)
    # The end-to-end test through the accessibility stack.
    packages+=(dbus at-spi2-core python3-pyatspi)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# Every core of this machine, unless the caller chose otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

cmake --preset release
cmake --build --preset release

if [[ "$mode" == run ]]; then
    exec build/release/window/magisches-quadrat
fi

ctest --preset release

# The same tests again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
