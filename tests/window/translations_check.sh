#!/usr/bin/env bash
# The reader's translations are whole: lupdate run over the sources (the
# window's, and the core's whose texts the window shows) finds no text the .ts
# files lack, and every text has an Arabic and an Urdu translation that keeps
# its %1, %2... and its line breaks. The Urdu texts (ours and those of Qt's
# buttons) are written in Urdu's own letters: ہ ھ ی ک, never Arabic's ه ي ى ك,
# which the Urdu faces draw apart from their neighbours or in Arabic shapes.
# Usage: translations_check.sh SOURCE_DIR LUPDATE
set -euo pipefail
source=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for language in ar ur; do
  cp "$source/translations/nurivox_$language.ts" "$work/"
  "$lupdate" "$source/src" -extensions cpp,h -no-obsolete -locations none -target-language "$language" -ts "$work/nurivox_$language.ts" >"$work/lupdate.log" 2>&1
  if ! grep -q "(0 new and" "$work/lupdate.log"; then
    echo "translations: nurivox_$language.ts lacks texts of the sources (run the update_translations target):"
    cat "$work/lupdate.log"
    status=1
  fi
  urdu_files=()
  [ "$language" = ur ] && urdu_files=("$source/translations/qtbase_ur.ts")
  /usr/bin/python3 - "$language" "$work/nurivox_$language.ts" "${urdu_files[@]}" <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
language, path = sys.argv[1], sys.argv[2]
bad = []
# Arabic's letters where Urdu has its own: heh, yeh, alef maksura, kaf.
arabic_only = re.compile("[\u0647\u064A\u0649\u0643]")
if language == "ur":
    for urdu in sys.argv[2:]:
        for message in ET.parse(urdu).getroot().iter("message"):
            text = message.findtext("translation") or ""
            for letter in sorted(set(arabic_only.findall(text))):
                bad.append("%s: Arabic %s (U+%04X) in place of Urdu's own letter: %r" % (urdu.rsplit("/", 1)[-1], letter, ord(letter), text))
for message in ET.parse(path).getroot().iter("message"):
    source = message.findtext("source") or ""
    element = message.find("translation")
    text = element.text or ""
    if element.get("type") in ("unfinished", "obsolete", "vanished") or not text.strip():
        bad.append("untranslated: %r" % source)
    elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)) or source.count("\n") != text.count("\n"):
        bad.append("%r loses a place holder or a line: %r" % (source, text))
for b in bad:
    print("translations: %s: %s" % (path.rsplit("/", 1)[-1], b))
sys.exit(1 if bad else 0)
PY
done
[ $status -eq 0 ] && echo "translations: whole"
exit $status
