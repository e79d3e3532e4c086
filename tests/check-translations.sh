#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text in the code has a finished translation in every language: reads the sources with
# Qt's lupdate into a copy of each translation source, as the update_translations target would
# write it, and fails on a text that has no translation, an unfinished one, or one whose text is
# gone from the code.
#   check-translations.sh LUPDATE TS... -- LUPDATE_OPTION... -- SOURCE...
set -euo pipefail

lupdate=$1
shift
ts_files=()
while [[ $1 != -- ]]; do
    ts_files+=("$1")
    shift
done
shift
options=()
while [[ $1 != -- ]]; do
    options+=("$1")
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
for ts in "${ts_files[@]}"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" "${options[@]}" "$@" -ts "$copy" >/dev/null
    python3 - "$ts" "$copy" <<'PYTHON' || failures=$((failures + 1))
import sys
import xml.etree.ElementTree as ET

committed, updated = sys.argv[1], sys.argv[2]
problems = []
texts = {}
for name, path in (("in the code", updated), ("in the file", committed)):
    texts[path] = set()
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source")
            texts[path].add((context.findtext("name"), source))
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            text = "".join(translation.itertext()).strip() if translation is not None else ""
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not text:
                problems.append("%s: %s::%r %s" % (name, context.findtext("name"), source,
                                                    "has no translation" if not text else kind))
for context, source in texts[committed] - texts[updated]:
    problems.append("%s::%r is no longer in the code" % (context, source))
for problem in sorted(set(problems)):
    print("%s: %s" % (committed, problem), file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON
done
if ((failures > 0)); then
    echo "translations: $failures file(s) incomplete; build the update_translations target and" \
        "translate what it marks unfinished" >&2
    exit 1
fi
echo "translations: every text translated in ${#ts_files[@]} language(s)"
