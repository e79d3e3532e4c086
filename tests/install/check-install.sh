#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and builds the Debian package, then checks what a
# user's system would get: the desktop entry and the metainfo are valid and point at what was
# really installed beside them, and the package holds the same files and depends on the
# packages of every library the program links.
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The one file that matches a pattern, or a failure naming what was found.
only() {
    local what=$1
    shift
    [[ $# -eq 1 && -e $1 ]] || fail "expected one $what, found: $*"
    printf '%s\n' "$1"
}

# The value of a key in the desktop entry's main group.
entry() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$desktop" | head -n1
}

# The text of the first element of that name in the metainfo (ours keeps each on one line).
element() {
    sed -n "s:.*<$1\( [^>]*\)\?>\([^<]*\)</$1>.*:\2:p" "$metainfo" | head -n1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

shopt -s nullglob
desktop=$(only "desktop entry" "$prefix"/share/applications/*.desktop)
metainfo=$(only "metainfo" "$prefix"/share/metainfo/*.metainfo.xml)
shopt -u nullglob

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# Exec= starts the installed program by its name, as a launcher finds it on the PATH.
exec_line=$(entry Exec)
program=${exec_line%% *}
[[ $program != */* && -x $prefix/bin/$program ]] || fail "Exec=$exec_line is no program in bin/"

# Icon= names an icon of the installed theme, whose size is the one its folder says.
icon_name=$(entry Icon)
[[ -n $icon_name && $icon_name != */* ]] || fail "Icon=$icon_name is no icon name"
shopt -s nullglob
icons=("$prefix"/share/icons/hicolor/*/apps/"$icon_name".png)
shopt -u nullglob
((${#icons[@]})) || fail "Icon=$icon_name: no such icon in share/icons/hicolor"
for icon in "${icons[@]}"; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$icon is no PNG"
    read -r width height < <(od -An -j16 -N8 -tu1 "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [[ ${width}x$height == "$size" ]] || fail "$icon is ${width}x$height, in folder $size"
done

# The metainfo names the installed entry and program, under its own id and the entry's name.
id=$(element id)
[[ $(basename "$metainfo") == "$id.metainfo.xml" ]] || fail "metainfo file is not named after its id $id"
launchable=$(element launchable)
[[ $launchable == "$(basename "$desktop")" ]] || fail "launchable $launchable is not the installed entry"
binary=$(element binary)
[[ $binary == "$program" ]] || fail "metainfo provides $binary, the entry starts $program"
[[ $(element name) == "$(entry Name)" ]] || fail "metainfo and entry differ in their names"

# The entry and the metainfo speak English too, and give the same English name. Every text the
# entry shows has its English version; the metainfo's English texts stand beside the German ones.
for key in Name GenericName Comment Keywords; do
    [[ -n $(entry "$key") ]] || fail "the entry has no $key"
    [[ -n $(entry "$key\[en\]") ]] || fail "the entry has no $key[en]"
    [[ $(entry "$key\[en\]") != "$(entry "$key")" ]] || fail "$key[en] is the German $key"
done
english() {
    sed -n "s:.*<$1 xml\:lang=\"en\">\([^<]*\)</$1>.*:\1:p" "$metainfo" | head -n1
}
[[ $(english name) == "$(entry 'Name\[en\]')" ]] ||
    fail "metainfo and entry differ in their English names: $(english name)"
[[ -n $(english summary) ]] || fail "the metainfo has no English summary"
german_paragraphs=$(grep -c '<p>' "$metainfo")
english_paragraphs=$(grep -c '<p xml:lang="en">' "$metainfo")
((german_paragraphs > 0 && english_paragraphs == german_paragraphs)) ||
    fail "the description has $german_paragraphs German and $english_paragraphs English paragraphs"
license=$(element project_license)
[[ -n $(find "$prefix/share/doc" -name "$license.txt" -size +0) ]] || fail "no text of $license installed"

# What would end up in /usr/lib or /usr/include is the build's business, not the user's.
if find "$prefix" -path "$prefix/lib*" -o -path "$prefix/include*" | grep -q .; then
    fail "installs build artefacts: $(find "$prefix" -path "$prefix/lib*" -o -path "$prefix/include*")"
fi

# Without the tools that find the library dependencies, or without a maintainer, cpack builds
# no package at all instead of one that does not start elsewhere.
mkdir -p "$work/bin-without-shlibdeps" "$work/bin-without-file"
ln -s "$(command -v file)" "$work/bin-without-shlibdeps/file"
ln -s "$(command -v dpkg-shlibdeps)" "$work/bin-without-file/dpkg-shlibdeps"
cpack=$(command -v cpack)
contact="Install Test <install-test@example.invalid>"
refusals=(
    "bin-without-shlibdeps|$contact|apt-get install dpkg-dev file"
    "bin-without-file|$contact|apt-get install dpkg-dev file"
    "||MQ_PACKAGE_CONTACT"
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r bin who expected <<<"$refusal"
    out=$work/refused
    path=$PATH
    [[ -z $bin ]] || path=$work/$bin
    if log=$(PATH=$path "$cpack" --config "$build/CPackConfig.cmake" -B "$out" \
        -D "CPACK_PACKAGE_CONTACT=$who" 2>&1); then
        fail "cpack built a package ${bin:+in $bin }${who:-without a maintainer}"
    fi
    [[ $log == *"$expected"* ]] || fail "cpack's refusal does not say '$expected': $log"
    [[ -z $(find "$out" -name '*.deb' 2>/dev/null) ]] || fail "a refused cpack left a .deb"
    rm -rf "$out"
done

# The Debian package: its control data and its contents.
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" -D "CPACK_PACKAGE_CONTACT=$contact" >/dev/null
deb=$(only ".deb" "$work"/package/*.deb)
[[ $(dpkg-deb -f "$deb" Maintainer) == "$contact" ]] || fail "Maintainer is not the one given"
[[ $(dpkg-deb -f "$deb" Version) == "$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n1)" ]] ||
    fail "package version differs from the metainfo's release"

# The package holds what the install put into the prefix, under /usr.
(cd "$prefix" && find . -type f | sed 's:^\./:./usr/:' | sort) >"$work/installed"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/packaged"
diff -u "$work/installed" "$work/packaged" >&2 || fail "package contents differ from the install"

# Every shared library the program needs comes from a package that the .deb depends on.
depends=" $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[|,]/ /g') "
needed=$(objdump -p "$prefix/bin/$program" | awk '$1 == "NEEDED" { print $2 }')
[[ -n $needed ]] || fail "the program needs no shared library?"
for soname in $needed; do
    library=$(ldd "$prefix/bin/$program" | awk -v so="$soname" '$1 == so { print $3 }')
    [[ -n $library ]] || fail "$soname not found on this system"
    owner=$(dpkg -S "$library" 2>/dev/null || dpkg -S "$(readlink -f "$library")" 2>/dev/null) ||
        fail "no Debian package holds $library"
    package=${owner%%:*}
    [[ $depends == *" $package "* ]] || fail "Depends lacks $package (for $soname): $depends"
done

# Qt's own texts in the user's language come with the package that holds Qt's translations.
recommends=" $(dpkg-deb -f "$deb" Recommends | sed 's/([^)]*)//g; s/[|,]/ /g') "
[[ $recommends == *" qt6-translations-l10n "* ]] || fail "Recommends lacks qt6-translations-l10n: $recommends"

echo "install and package: ok ($(basename "$deb"), Depends: $(dpkg-deb -f "$deb" Depends))"
