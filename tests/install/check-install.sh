#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and builds the Debian package, then checks what a
# user's system would get: the program, its desktop entry, icon and metainfo, each valid.
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

app_id=de.quembel.magischesquadrat
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
icon=$prefix/share/icons/hicolor/64x64/apps/magisches-quadrat.png

[[ -x $prefix/bin/magisches-quadrat ]] || fail "bin/magisches-quadrat missing or not executable"
for f in "$desktop" "$metainfo" "$icon"; do
    [[ -s $f ]] || fail "$f missing"
done

grep -qx 'Name=Quembels magisches Quadrat' "$desktop" || fail "desktop entry Name"
grep -qx 'Exec=magisches-quadrat' "$desktop" || fail "desktop entry Exec"
grep -qx 'Icon=magisches-quadrat' "$desktop" || fail "desktop entry Icon"
grep -qx 'Categories=Education;Math;Qt;' "$desktop" || fail "desktop entry Categories"
grep -q '^Comment=.' "$desktop" || fail "desktop entry Comment"

# The icon is a 64 x 64 PNG: signature, then the IHDR's width and height.
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "icon is no PNG"
[[ $(od -An -j16 -N8 -tx1 "$icon" | tr -d ' \n') == 0000004000000040 ]] || fail "icon is not 64 x 64"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<summary>' "$metainfo" || fail "metainfo summary"
grep -q '<screenshot ' "$metainfo" || fail "metainfo screenshot"

# The Debian package: its control data and its contents.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n1)
[[ -n $deb ]] || fail "cpack made no .deb"
[[ $(dpkg-deb -f "$deb" Package) == magisches-quadrat ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6; do
    [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/magisches-quadrat ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/64x64/apps/magisches-quadrat.png; do
    grep -q " $path\$" <<<"$contents" || fail "package lacks $path"
done
if grep -Eq ' \./usr/(lib|include)/' <<<"$contents"; then
    fail "package ships build artefacts: $(grep -E ' ./usr/(lib|include)/' <<<"$contents")"
fi

echo "install and package: ok ($(basename "$deb"))"
