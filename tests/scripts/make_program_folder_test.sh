#!/usr/bin/env bash
# The demo folder is made once, left alone while its sources are the same, and
# made again when they change, keeping the recitation folder the user chose.
#   $1 the builder, $2 nurivox-cli
set -euo pipefail
builder=$1
cli=$2
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/program
fail() { echo "FAIL: $*" >&2; exit 1; }

NURIVOX_BUILDDB=$builder scripts/make-program-folder.sh "$out" > "$work/first.log"
grep -q "making" "$work/first.log" || fail "a new folder is made: $(cat "$work/first.log")"
[ -f "$out/DIC.DAT" ] || fail "DIC.DAT is made"

mkdir "$work/my voices"
"$cli" --folder "$out" --choose "$work/my voices" voice-menu:2 > "$work/choose.log"
grep -qF "chooser: 17 -> $work/my voices" "$work/choose.log" || fail "the folder is chosen: $(cat "$work/choose.log")"
before=$(stat -c %Y.%s "$out/DIC.DAT")
sleep 1

NURIVOX_BUILDDB=$builder scripts/make-program-folder.sh "$out" > "$work/second.log"
grep -q "is up to date" "$work/second.log" || fail "an unchanged folder is left alone: $(cat "$work/second.log")"
[ "$(stat -c %Y.%s "$out/DIC.DAT")" = "$before" ] || fail "DIC.DAT was written again"

# What the folder is made from changed (a stamp that no longer matches).
echo "older sources" > "$out/.content-stamp"
NURIVOX_BUILDDB=$builder scripts/make-program-folder.sh "$out" > "$work/third.log"
grep -q "making" "$work/third.log" || fail "changed sources make the folder again: $(cat "$work/third.log")"
[ "$(stat -c %Y.%s "$out/DIC.DAT")" != "$before" ] || fail "DIC.DAT was not made again"
"$cli" --folder "$out" voice-menu:0 > "$work/menu.log"
grep -qF "menu: 2 | Your recitation folder (one file per ayah) [$work/my voices] | 17" "$work/menu.log" \
  || fail "the chosen folder is kept: $(grep menu: "$work/menu.log")"

# A folder whose database went missing is made again whatever its stamp says.
rm "$out/DIC.DAT"
NURIVOX_BUILDDB=$builder scripts/make-program-folder.sh "$out" > "$work/fourth.log"
grep -q "making" "$work/fourth.log" || fail "a folder without its database is made again"
echo "make_program_folder_test: ok"
