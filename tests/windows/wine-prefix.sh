#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix for running the Windows build's programs without a person at the screen:
#
#   wine-prefix.sh PREFIX
#
# - no question to install Wine's Mono or Gecko, and no crash dialog that would wait for a click;
# - Wine's own fonts, which Debian's Wine does not load from /usr/share/wine/fonts, in the
#   prefix's font folder, so that the standard dialogs' texts are not drawn in a fallback face;
# - "Verdana", which real Windows has and Wine does not, replaced by DejaVu Sans;
# - Qt's messages on standard error instead of the debugger's channel.
# Does nothing where the prefix was made already.
set -euo pipefail

prefix=$1
[[ -f $prefix/.mq-ready ]] && exit 0
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
mkdir -p "$prefix/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
cat >"$prefix/mq-settings.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Verdana"="DejaVu Sans"

[HKEY_CURRENT_USER\Environment]
"QT_FORCE_STDERR_LOGGING"="1"
REG
wine regedit /S "$prefix/mq-settings.reg" >/dev/null 2>&1
wineserver -w
touch "$prefix/.mq-ready"
