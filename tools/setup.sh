#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing from Debian's packages, builds, and then either starts the program
# ("run"), builds the program for Windows ("windows"), or runs every test ("test"): in the
# release build, without X11, in the sanitizer build and, under Wine, in the Windows build.
# Safe to run again: it installs and rebuilds only what is missing or out of date.
set -euo pipefail

mode=${1:-}
if [[ "$mode" != run && "$mode" != test && "$mode" != windows ]]; then
    echo "usage: $0 run|test|windows" >&2
    exit 2
fi

cd "$(dirname "$0")/.."

# The build (Qt's SVG module writes the pictures as SVG), the Debian package that the README
# builds next (file and dpkg-shlibdeps find its library dependencies), Qt's Wayland platform, so
# that a Wayland session runs natively, and Qt's translation tools and its own texts in other
# languages.
packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-svg-dev libxcb1-dev libxcb-damage0-dev libjpeg-dev
    qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core qt6-wayland
    file dpkg-dev
)
# The tests' desktops (X with openbox, Wayland with weston and Xwayland), the accessibility bus
# that screen readers use, the desktop-file and metainfo validators, the formatter, and
# poppler's tools that read back the PDF files the program writes.
if [[ "$mode" == test ]]; then
    packages+=(
        xvfb openbox xdotool x11-utils
        weston xwayland imagemagick
        dbus at-spi2-core python3-pyatspi
        desktop-file-utils appstream clang-format git poppler-utils
    )
fi

# The Windows build: the mingw-w64 cross compilers (POSIX threads, for std::thread), the tools
# that build Qt and libjpeg-turbo from Debian's source packages (dpkg-dev unpacks them), NSIS for
# the installer; and Wine for its tests, which run in the test tools' private X servers.
if [[ "$mode" == test || "$mode" == windows ]]; then
    packages+=(
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
        ninja-build nasm xz-utils nsis
    )
fi
# Wine takes Windows' language from the C library's locale, which the installer's test makes
# with localedef from the locales package's sources.
if [[ "$mode" == test ]]; then
    packages+=(wine wine64 locales)
fi

as_root=()
if [[ $(id -u) -ne 0 ]] && command -v sudo >/dev/null; then
    as_root=(sudo)
fi
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 && ${#as_root[@]} -eq 0 ]]; then
        echo "Missing Debian packages; as root run: apt-get install ${missing[*]}" >&2
        exit 1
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

# Qt and libjpeg-turbo for Windows are built from Debian's source packages, which apt fetches
# only where a deb-src line names an archive: one for each archive that apt already uses.
windows_build() {
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
        local list=/etc/apt/sources.list.d/magisches-quadrat-deb-src.sources
        if [[ $(id -u) -ne 0 && ${#as_root[@]} -eq 0 ]]; then
            echo "No deb-src line for Debian's source packages; as root add $list" \
                "(see the README's Windows section)" >&2
            exit 1
        fi
        echo "Adding Debian's source packages to apt: $list"
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f $f && $f != "$list" ]] && grep -qE '^Types:(.*[[:space:]])?deb([[:space:]]|$)' "$f" &&
                sed -E 's/^Types:.*/Types: deb-src/' "$f" && echo
        done | "${as_root[@]}" tee "$list" >/dev/null
        if [[ -f /etc/apt/sources.list ]]; then
            sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
                "${as_root[@]}" tee /etc/apt/sources.list.d/magisches-quadrat-deb-src.list >/dev/null
        fi
        "${as_root[@]}" apt-get update
    fi
    local deps jpeg qt svg
    deps=$(bash tools/windows/build-deps.sh)
    jpeg=$(sed -n 1p <<<"$deps")
    qt=$(sed -n 2p <<<"$deps")
    svg=$(sed -n 3p <<<"$deps")
    # The tests only where they are run: each is a program of Qt's size.
    cmake --preset windows "${strict[@]}" -D CMAKE_PREFIX_PATH="$qt${svg:+;$svg}" \
        -D JPEG_INCLUDE_DIR="$jpeg/include" -D JPEG_LIBRARY="$jpeg/lib/libjpeg.a" \
        -D MQ_BUILD_TESTS="$([[ "$mode" == test ]] && echo ON || echo OFF)"
    cmake --build --preset windows
}

if [[ "$mode" == windows ]]; then
    windows_build
    echo "Built build/windows/magisches-quadrat.exe and build/windows/magisches-quadrat-setup.exe"
    exit 0
fi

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

# The Windows build, its unit and window tests and the program itself under Wine.
windows_build
ctest --preset windows
