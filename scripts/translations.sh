#!/usr/bin/env bash
# The editor's English translation, res/translations/stepwright_en.ts.
#
#   scripts/translations.sh update   collect the texts from the sources into
#                                     the .ts (new ones come in unfinished,
#                                     texts no longer in the sources go)
#   scripts/translations.sh check    fail when a shown text has no finished
#                                     English translation, or when a Korean
#                                     text in the sources is not marked for
#                                     translation at all
#
# Korean is the source language: the texts stay in the code as the program
# shows them in Korean, and the .ts holds their English.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ts="$root/res/translations/stepwright_en.ts"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
# The places with texts people read; the command-line tool speaks Korean only.
sources=("$root/src/app" "$root/src/core" "$root/src/render")

collect() {
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
        -source-language ko_KR -target-language en \
        -tr-function-alias translate+=TranslatedText -I "$root/src" \
        -extensions cpp,h "${sources[@]}" -ts "$1"
}

case "${1:-}" in
update)
    collect "$ts"
    echo "$(grep -c '<message' "$ts") texts, $(grep -c 'type="unfinished"' "$ts") unfinished in $ts"
    ;;
check)
    status=0
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    cp "$ts" "$work/check.ts"
    collect "$work/check.ts" >"$work/said" 2>&1 || { cat "$work/said"; echo "lupdate failed"; exit 1; }
    # A tr() that lupdate cannot place ("lacks Q_OBJECT macro") would be
    # looked up under another context than the one it is filed under.
    if grep -E ':[0-9]+: ' "$work/said"; then
        echo "lupdate could not place the texts above"
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$work/check.ts")
    echo "lupdate: $(grep -c '<message' "$work/check.ts") texts, $unfinished unfinished"
    if [ "$unfinished" -ne 0 ]; then
        echo "Texts without an English translation (run scripts/translations.sh update and translate them):"
        python3 - "$work/check.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        if message.find("translation").get("type") == "unfinished":
            print(f'  {context.findtext("name")}: {message.findtext("source")!r}')
PY
        status=1
    fi
    python3 "$root/scripts/untranslated_texts.py" "${sources[@]}" || status=1
    exit $status
    ;;
*)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
