#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what the Windows program links, from Debian's own source packages, with the project's
# mingw-w64 toolchain: libjpeg-turbo (static, with its SIMD code), then a static Qt against
# that same libjpeg, so that Qt and the program share one copy, and Qt's SVG module against that
# Qt, for the pictures the program writes. Each is built once and kept under
# ~/.cache/magisches-quadrat/, in a folder named by its version and a digest of how it is built
# (the options below, the toolchain file, the compiler); a second run finds it and builds nothing.
#
#   build-deps.sh        prints the three install folders, one per line: libjpeg-turbo, Qt, Qt SVG
#
# Needs the packages that tools/setup.sh installs for "windows" and a deb-src line for Debian.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/magisches-quadrat
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
mkdir -p "$cache"

# The version of a source package that apt would fetch, without its epoch: 6.4.2+dfsg-10.
source_version() {
    apt-cache showsrc "$1" | sed -n 's/^Version: \([0-9]*:\)\{0,1\}//p' | sort -V | tail -n 1
}

# A digest of how a library is built: the given options, the toolchain and the compiler.
digest() {
    { printf '%s\n' "$@"; cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -n 1; } |
        sha256sum | cut -c1-12
}

# Unpacks a Debian source package, with Debian's patches applied, into a new folder under $1.
fetch_source() {
    local into=$1 package=$2
    (cd "$into" && apt-get source -qq "$package" >/dev/null 2>&1) ||
        { echo "build-deps: 'apt-get source $package' failed; is there a deb-src line?" >&2; exit 1; }
    find "$into" -mindepth 1 -maxdepth 1 -type d -name "$package*" -print -quit
}

# Whether apt can fetch a source package's files: a trial download into a folder thrown away.
source_served() {
    local try served=0
    try=$(mktemp -d "$cache/source.XXXXXX")
    (cd "$try" && apt-get source -qq --download-only "$1" >/dev/null 2>&1) || served=1
    rm -rf "$try"
    return "$served"
}

# step LOG COMMAND...: runs a step of a build with its output in LOG, shown only where it fails.
step() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 && return 0
    grep -m 20 -B 5 -A 5 'error' "$log" >&2 || tail -n 40 "$log" >&2
    exit 1
}

# build_once PACKAGE PREFIX WHAT CMAKE_OPTION...: builds a Debian source package with CMake and
# the toolchain and installs it into PREFIX, unless a finished build is there already.
build_once() {
    local package=$1 prefix=$2 what=$3 work src
    shift 3
    [[ -f $prefix/.complete ]] && return 0
    echo "build-deps: building $what for Windows (once)" >&2
    work=$(mktemp -d "$cache/build.XXXXXX")
    # The folder's name now: the trap runs after this function's locals are gone.
    trap "rm -rf '$work'" EXIT
    src=$(fetch_source "$work" "$package")
    rm -rf "$prefix"
    step "$work/configure.log" cmake -S "$src" -B "$work/build" -G Ninja \
        -D CMAKE_TOOLCHAIN_FILE="$toolchain" -D CMAKE_BUILD_TYPE=Release \
        -D CMAKE_INSTALL_PREFIX="$prefix" "$@"
    step "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
    step "$work/install.log" cmake --install "$work/build"
    touch "$prefix/.complete"
    rm -rf "$work"
    trap - EXIT
}

jpeg_options=(
    -D ENABLE_SHARED=OFF -D ENABLE_STATIC=ON -D WITH_TURBOJPEG=OFF
    -D WITH_SIMD=ON -D REQUIRE_SIMD=ON -D CMAKE_ASM_NASM_COMPILER=nasm
)
jpeg_version=$(source_version libjpeg-turbo)
jpeg=$cache/libjpeg-turbo-$jpeg_version-mingw64-$(digest "${jpeg_options[@]}")
build_once libjpeg-turbo "$jpeg" "libjpeg-turbo $jpeg_version" "${jpeg_options[@]}"

# Only what the program and its tests use. Debian's source leaves out the wintab, IAccessible2
# and SQLite sources; Qt 6 reaches Windows' screen readers through UI Automation, which builds.
# In Qt 6.4 the DirectWrite font engine is compiled only together with Direct2D.
qt_options=(
    -D BUILD_SHARED_LIBS=OFF -D FEATURE_static_runtime=ON
    -D QT_BUILD_EXAMPLES=OFF -D QT_BUILD_TESTS=OFF
    -D FEATURE_sql=OFF -D FEATURE_network=OFF -D FEATURE_dbus=OFF
    -D FEATURE_opengl=OFF -D INPUT_opengl=no -D FEATURE_vulkan=OFF
    -D FEATURE_concurrent=OFF -D FEATURE_xml=OFF -D FEATURE_zstd=OFF -D FEATURE_icu=OFF
    -D FEATURE_tabletevent=OFF
    -D FEATURE_printsupport=ON -D FEATURE_testlib=ON
    -D FEATURE_direct2d=ON -D FEATURE_direct2d1_1=OFF
    -D FEATURE_jpeg=ON -D FEATURE_system_jpeg=ON
    -D FEATURE_system_zlib=OFF -D FEATURE_system_png=OFF -D FEATURE_system_freetype=OFF
    -D FEATURE_system_harfbuzz=OFF -D FEATURE_system_pcre2=OFF
    -D FEATURE_system_doubleconversion=OFF
)
qt_version=$(source_version qt6-base)
# Qt is keyed by the libjpeg it links as well.
qt=$cache/qt-$qt_version-mingw64-$(digest "${qt_options[@]}" "$jpeg")
# Debian's own Qt supplies the tools that run during the build (moc, rcc, uic, ...).
build_once qt6-base "$qt" "Qt $qt_version (about 35 CPU-minutes)" "${qt_options[@]}" \
    -D QT_HOST_PATH=/usr -D QT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -D QT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -D JPEG_INCLUDE_DIR="$jpeg/include" -D JPEG_LIBRARY="$jpeg/lib/libjpeg.a"

# Qt SVG in a folder of its own, keyed by the Qt it builds against; Qt's own build helpers come
# from that Qt. An archive that serves no source for it leaves the program without SVG pictures
# (an empty line instead of the folder), rather than without a Windows build.
svg_options=(-D BUILD_SHARED_LIBS=OFF -D QT_BUILD_EXAMPLES=OFF -D QT_BUILD_TESTS=OFF)
svg_version=$(source_version qt6-svg)
svg=$cache/qtsvg-$svg_version-mingw64-$(digest "${svg_options[@]}" "$qt")
if [[ ! -f $svg/.complete ]] && ! source_served qt6-svg; then
    echo "build-deps: the archive serves no source of qt6-svg $svg_version;" \
        "the Windows program is built without SVG pictures" >&2
    svg=
else
    build_once qt6-svg "$svg" "Qt SVG $svg_version (about 2 CPU-minutes)" "${svg_options[@]}" \
        -D CMAKE_PREFIX_PATH="$qt" \
        -D QT_HOST_PATH=/usr -D QT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
fi

echo "$jpeg"
echo "$qt"
echo "$svg"
