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

# The build, the Debian package that the README builds next (file and dpkg-shlibdeps find its
# library dependencies), Qt's Wayland platform, so that a Wayland session runs natively, and
# Qt's translation tools and its own texts in other languages.
packages=(
    cmake make g++ pkg-config
    qt6-base-dev libxcb1-dev libxcb-damage0-dev libjpeg-dev
    qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core qt6-wayland
    file dpkg-dev
)
# The tests' desktops (X with openbox, Wayland with weston and Xwayland), the accessibility bus
# that screen readers use, the desktop-file and metainfo validators, the formatter.
if [[ "$mode" == test ]]; then
    packages+=(
        xvfb openbox xdotool x11-utils
        weston xwayland imagemagick
        dbus at-spi2-core python3-pyatspi
        desktop-file-utils appstream clang-format git
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    as_root=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages; as root run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# Every core of this machine, unless the caller chose otherwise, for the build and for the tests:
# each test has folders of its own, and those that need the whole machine run alone
# (RUN_SERIAL).
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# The tests, as CI runs them, take a compiler warning in the release build for a failure; a
# build only to run the program does not, so that a newer compiler's new warning cannot keep it
# from starting. The sanitizer build compiles the same code and only runs it differently.
strict=(-D CMAKE_COMPILE_WARNING_AS_ERROR="$([[ "$mode" == test ]] && echo ON || echo OFF)")

cmake --preset release "${strict[@]}"
cmake --build --preset release

if [[ "$mode" == run ]]; then
    exec build/release/window/magisches-quadrat
fi

ctest --preset release

# Without the X11 part, as against a Qt built without xcb: the unit and offscreen tests.
cmake --preset no-x11
cmake --build --preset no-x11
ctest --preset no-x11

# The same tests again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
