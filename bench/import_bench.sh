#!/usr/bin/env bash
# A whole translation, 6,236 lines of surah|ayah|text, imported into a copy of
# the demo folder by nurivox-builddb --import, five runs (each taken away again
# with --remove-text): the median and the slowest, beside the goal (well under
# a second). The process's own start is measured apart (--remove-text of a
# name that is not there) and shown beside it. Then the peak memory of one import
# (the process's maximum resident size, /usr/bin/time) of that translation and of a
# generated file of 63 MB of blank lines with one text at its end, beside the goal:
# bounded by the longest line and the texts kept, not by the file.
# Usage: bench/import_bench.sh   (after scripts/build.sh and the demo folder)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
demo=$PWD/build/demo
builder=$PWD/build/bin/nurivox-builddb
runs=${NURIVOX_BENCH_RUNS:-5}
[ -f "$demo/DIC.DAT" ] || { echo "import_bench: build the demo folder first (ctest -R build_demo_folder)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$demo" "$work/folder"
# The English rows, as a user's own file would hold a translation.
sqlite3 "$demo/DIC.DAT" "SELECT a.SurahNo || '|' || a.AyahNo || '|' || d.Data FROM MD_Ayah_TAB a JOIN AP_Detail_TAB d ON d.AyahRef = a.AyahRef AND d.MasterID = 3 ORDER BY a.AyahRef" >"$work/text.txt"
lines=$(wc -l <"$work/text.txt")
times=(); starts=()
for _ in $(seq "$runs"); do
  start=$(now_ms)
  "$builder" --out "$work/folder" --import "$work/text.txt" --name "Bench English" --type translation --language en >/dev/null
  times+=("$(( $(now_ms) - start ))")
  "$builder" --out "$work/folder" --remove-text "Bench English" >/dev/null
  start=$(now_ms)
  "$builder" --out "$work/folder" --remove-text "Not there" >/dev/null 2>&1 || true
  starts+=("$(( $(now_ms) - start ))")
done
echo "Importing a whole translation ($lines lines) with nurivox-builddb --import, $runs runs"
printf '%-40s %8s %8s   %s\n' figure median slowest goal
printf '%-40s %8s %8s   %s\n' "import, whole process (ms)" "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${times[@]}" | sort -n | tail -1)" "well under 1000"
printf '%-40s %8s %8s   %s\n' "the process's start alone (ms)" "$(printf '%s\n' "${starts[@]}" | median)" "$(printf '%s\n' "${starts[@]}" | sort -n | tail -1)" "-"

# The peak memory of one import, in MB: the process's maximum resident size.
peak_mb() {
  /usr/bin/time -o "$work/peak" -f '%M' "$builder" --out "$work/folder" --import "$1" --name "Bench peak" --type translation \
    --language en >/dev/null
  local kb
  kb=$(tail -1 "$work/peak")
  "$builder" --out "$work/folder" --remove-text "Bench peak" >/dev/null
  echo $(( kb / 1024 ))
}
head -c $(( 63 * 1024 * 1024 - 7 )) /dev/zero | tr '\0' '\n' >"$work/blank.txt"
echo '1|1|a' >>"$work/blank.txt"
echo
echo "Peak memory of one import with nurivox-builddb --import"
printf '%-40s %8s   %s\n' figure MB goal
printf '%-40s %8s   %s\n' "whole translation ($(( $(stat -c %s "$work/text.txt") / 1024 )) kB)" "$(peak_mb "$work/text.txt")" "under 64"
printf '%-40s %8s   %s\n' "63 MB of blank lines and one text" "$(peak_mb "$work/blank.txt")" "under 64 (not the file's size)"
