#!/usr/bin/env bash
# Measures the reader's speed on the demo folder and prints, in one run, each
# figure beside its baseline and the ratio:
#   - whole-Quran searches and the row command against the sqlite3 shell
#     running the plain statements on the same file (process included);
#   - every command also against the tree before the speed work (the
#     "before" column; NURIVOX_BENCH_BASELINE names another commit);
#   - start-up without the two credential checks, which are shown apart;
#   - the second right-click in a 20,000-folder voice tree against a walk;
#   - the peak resident size of the whole-Quran search of "the" against the
#     size of the page it writes;
#   - the window, for surah 2 and the whole-Quran pages of الله and "the":
#     command to first paint, to every ayah reachable, and the longest stall
#     of the event loop, against a bare web view loading the same page file;
#   - word study in the window: a click on a word to its panel drawn, and the
#     page of "the" with the word study against a copy of the folder without it;
#   - the review scheduler over two years of daily reviews of 6,236 cards.
# Medians of NURIVOX_BENCH_RUNS runs (7 unless set). Building the baseline
# tree the first time takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
runs=${NURIVOX_BENCH_RUNS:-7}
baseline_rev=${NURIVOX_BENCH_BASELINE:-de680ee}

scripts/build.sh >/dev/null
folder=$PWD/build/demo
[ -f "$folder/DIC.DAT" ] || scripts/make-program-folder.sh "$folder" >/dev/null
db=$folder/DIC.DAT
cli=build/nurivox/nurivox-cli

# The command benchmarks, built against this tree and against the baseline.
baseline_src=build/bench-baseline-src
if [ ! -d "$baseline_src" ]; then
  git worktree prune
  git worktree add --detach "$baseline_src" "$baseline_rev" >/dev/null 2>&1
fi
for side in now baseline; do
  source_dir=$PWD
  [ "$side" = baseline ] && source_dir=$PWD/$baseline_src
  cmake -S bench/compare -B "build/bench-$side" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURIVOX_SOURCE="$source_dir" >/dev/null
  cmake --build "build/bench-$side" --parallel "$(nproc)" --target nurivox_compare nurivox-cli >/dev/null
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The command benchmarks of one side, one run: "name ms" lines.
commands() {
  NURIVOX_DEMO=$folder "build/bench-$1/nurivox_compare" --benchmark_filter='^[a-z_0-9]+$' --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 { name = $1; gsub(/"/, "", name); print name, $3 }'
}
# The two sides take turns, so that a machine that slows down or speeds up
# during the run weighs on both alike; then the median of each figure.
echo "Measuring the commands (this tree and the baseline $baseline_rev in turn) ..." >&2
for _ in $(seq "$runs"); do
  commands now >>"$work/now.txt"
  commands baseline >>"$work/before.txt"
done
medians() { awk '{ print $1 }' "$1" | sort -u | while read -r name; do echo "$name $(awk -v n="$name" '$1 == n { print $2 }' "$1" | median)"; done; }
now=$(medians "$work/now.txt")
before=$(medians "$work/before.txt")
value() { echo "$1" | awk -v n="$2" '$1 == n { print $2 }'; }

# The sqlite3 shell on a script of statements, whole process, rows read but
# not printed: the median in ms.
shell_ms() {
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    sqlite3 "$db" <"$1" >/dev/null
    echo $(( ($(date +%s%N) - start) / 1000 ))
  done | median | awk '{ printf "%.1f", $1 / 1000 }'
}
first_step() {
  printf '.mode off\n'
  echo "SELECT DISTINCT AP_Detail_TAB.AyahRef FROM AP_Detail_TAB INNER JOIN (AP_Master_TAB INNER JOIN AP_TypesMaster_TAB ON AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID) ON AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID WHERE ((AP_TypesMaster_TAB.SysTerm IN ('MATAN', 'TAFSEER', 'TRANSLATION')) AND (AP_Detail_TAB.Data LIKE '%$1%' OR AP_Detail_TAB.DataSearchable LIKE '%$1%')) ORDER By AP_Detail_TAB.AyahRef;"
}
# The row command's statements for the ayahs of the whole-Quran page of "the".
keys=$( (printf '.mode list\n'; first_step the | tail -n 1 | sed 's/^SELECT DISTINCT AP_Detail_TAB.AyahRef/SELECT group_concat(AyahRef) FROM (SELECT DISTINCT AP_Detail_TAB.AyahRef/; s/;$/);/') | sqlite3 "$db")
selected=$(sqlite3 "$db" "SELECT group_concat(MasterID) FROM AP_Master_TAB WHERE DefaultSelection AND MasterTypeID IN (SELECT MasterTypeID FROM AP_TypesMaster_TAB WHERE SysTerm IN ('MATAN', 'TAFSEER', 'TRANSLATION'))")
page_statement="SELECT AP_Detail_TAB.*, MD_Ayah_TAB.SurahNo, MD_Ayah_TAB.AyahNo, AP_Master_TAB.Master, AP_TypesMaster_TAB.MasterType as MasterType, AP_Master_TAB.MasterID as MasterID, AP_TypesMaster_TAB.MasterTypeID as MasterTypeID, MD_Ayah_TAB.ParahNo AS ParahNo, AP_Master_TAB.SortOrderUser, AP_Master_TAB.SysTerm AS SysTerm_Master ,AP_TypesMaster_TAB.SysTerm AS SysTerm_MasterTypeID  FROM ((MD_Ayah_TAB INNER JOIN AP_Detail_TAB ON MD_Ayah_TAB.AyahRef = AP_Detail_TAB.AyahRef) INNER JOIN AP_Master_TAB ON AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID) INNER JOIN AP_TypesMaster_TAB ON AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID  WHERE ((AP_Detail_TAB.AyahRef IN ($keys)) AND (AP_Master_TAB.MasterID IN ($selected)))  ORDER BY MD_Ayah_TAB.SurahNo, MD_Ayah_TAB.AyahNo, AP_Master_TAB.SortOrderUser;"
words_statement="SELECT DISTINCT AyahRef, Word, Word_RU, Word_IP, RootWord FROM RF_Word_TAB WHERE (RF_Word_TAB.AyahRef IN ($keys));"
printf '.mode off\n%s\n%s\n' "$page_statement" "$words_statement" >"$work/row.sql"
printf '.mode off\n%s\n' "$page_statement" >"$work/row-page.sql"

echo "Measuring the sqlite3 shell ..." >&2
declare -A shell
for keyword in mercy رحمة الله رحمت Quraysh; do
  first_step "$keyword" >"$work/first.sql"
  shell[$keyword]=$(shell_ms "$work/first.sql")
done
shell_row=$(shell_ms "$work/row.sql")
shell_row_page=$(shell_ms "$work/row-page.sql")

# Start-up to the first pages written, the whole process, with the time the
# two credential checks took (logged by the reader) taken out.
echo "Measuring start-up ..." >&2
# The reader before the speed work takes its turn after each run.
startup_lines=$(for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  checks=$(QT_LOGGING_RULES="nurivox.startup.info=true" "$cli" --folder "$folder" 2>&1 >/dev/null |
    sed -n 's/.*credential checks: \([0-9.]*\) ms.*/\1/p')
  total=$(( ($(date +%s%N) - start) / 1000 ))
  start=$(date +%s%N)
  build/bench-baseline/nurivox/nurivox-cli --folder "$folder" >/dev/null 2>&1
  echo "$total $checks $(( ($(date +%s%N) - start) / 1000 ))"
done)
startup_total=$(echo "$startup_lines" | awk '{ print $1 / 1000 }' | median)
startup_checks=$(echo "$startup_lines" | awk '{ print $2 }' | median)
startup_rest=$(echo "$startup_lines" | awk '{ print $1 / 1000 - $2 }' | median)
startup_before=$(echo "$startup_lines" | awk '{ print $3 / 1000 }' | median)

echo "Measuring the right-click in a 20,000-folder voice tree ..." >&2
clicks=$(NURIVOX_DEMO=$folder build/bench/nurivox_bench --benchmark_filter=BM_ClickIn20000Folders \
  --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /ClickIn20000Folders/ { print $3 }')
click_walk=$(echo "$clicks" | sed -n 1p)
click_second=$(echo "$clicks" | sed -n 2p)

echo "Measuring searches at the keyword bounds ..." >&2
bounds=$(NURIVOX_DEMO=$folder build/bench/nurivox_bench --benchmark_filter=BM_SearchAtTheKeywordBounds \
  --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /KeywordBounds/ { print $3 }')
bound_slowest=$(echo "$bounds" | sort -g | tail -n 1)

echo "Measuring memory ..." >&2
/usr/bin/time -v "$cli" --folder "$folder" "__Search_EN = *the" >/dev/null 2>"$work/time.txt"
peak_process=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
page_kb=$(( $(stat -c %s "$folder/Main.htm") / 1024 ))
memory=$(NURIVOX_DEMO=$folder build/bench-now/nurivox_compare --benchmark_filter=memory --benchmark_format=csv 2>/dev/null | tail -n 1)
# The counters follow the fixed columns: page_kb, peak_kb, rss_before_kb.
peak_search=$(echo "$memory" | awk -F, '{ print $(NF - 1) - $NF }')
peak_during=$(echo "$memory" | awk -F, '{ print $(NF - 1) }')

echo "Measuring the window against a bare web view ..." >&2
window=$(NURIVOX_DEMO=$folder NURIVOX_BENCH_RUNS=$runs xvfb-run -a --server-args="-screen 0 2700x1100x24" \
  build/bench/nurivox_window_bench 2>/dev/null)
figure() { echo "$window" | awk -v n="$1" '$1 == n { print $2 }'; }

row() { # figure, now, baseline, goal
  awk -v f="$1" -v n="$2" -v b="$3" -v g="$4" 'BEGIN { r = (b > 0) ? n / b : 0; printf "%-46s %10.2f %10.2f %7.2f   %s\n", f, n, b, r, g }'
}
echo
echo "Commands, whole command to page file (ms), against the sqlite3 shell's plain statements (ms, process included)"
echo "(rahma = رحمة, rahmat = رحمت, allah = الله)"
printf '%-46s %10s %10s %7s   %s\n' figure now shell ratio goal
row "search *mercy (English)" "$(value "$now" search_en_mercy)" "${shell[mercy]}" "<= 0.20"
row "search *rahma (Arabic)" "$(value "$now" search_ar_rahma)" "${shell[رحمة]}" "<= 0.20"
row "search *rahmat (Urdu)" "$(value "$now" search_ur_rahmat)" "${shell[رحمت]}" "<= 0.20"
row "search *Quraysh (rare)" "$(value "$now" search_en_rare_quraysh)" "${shell[Quraysh]}" "<= 0.20"
row "search *allah (Arabic, 1,746 ayahs)" "$(value "$now" search_ar_allah)" "${shell[الله]}" "-"
row "row command after *the: two statements" "$(value "$now" row_after_whole_quran_the)" "$shell_row" "<= 1.0, aim 0.5"
row "row command after *the: page statement only" "$(value "$now" row_after_whole_quran_the)" "$shell_row_page" "-"
echo
echo "Commands (ms) against the tree before the speed work ($baseline_rev)"
printf '%-46s %10s %10s %7s   %s\n' figure now before ratio goal
for name in search_en_mercy search_ar_rahma search_ur_rahmat search_en_rare_quraysh search_ar_allah row_after_whole_quran_the \
  row_after_root_ilah in_page_search_god_in_surah_2 word_allah_rahim root_ilah_qawl subject_1 surah_2; do
  goal="-"
  case $name in in_page* | word* | root* | subject* | surah*) goal="<= 1.0 (no slower)" ;; esac
  row "$name" "$(value "$now" "$name")" "$(value "$before" "$name")" "$goal"
done
echo
echo "Start-up to the first pages written (ms, whole process of nurivox-cli)"
printf '%-46s %10s %10s %7s   %s\n' figure now baseline ratio goal
row "start-up without the credential checks" "$startup_rest" 30 "<= 1.0 of 30 ms"
row "the two credential checks (Argon2id)" "$startup_checks" 0 "reported apart"
row "whole start-up, now against before" "$startup_total" "$startup_before" "-"
echo
echo "Recitation: a right-click on an ayah whose file lies in the last of 20,000 folders (ms)"
printf '%-46s %10s %10s %7s   %s\n' figure now baseline ratio goal
row "second click, against a walk on every click" "$click_second" "$click_walk" "<= 5 ms"
echo
echo "Whole-Quran searches at the keyword bounds (200 characters, 10 wildcards): the slowest of nine keywords (ms)"
printf '%-46s %10s %10s %7s   %s\n' figure now limit ratio goal
row "slowest search at the bounds" "$bound_slowest" 1000 "<= 1.0 of 1 s"
echo
echo "Memory of nurivox-cli for the whole-Quran search of \"the\" (kB), against the page it writes ($page_kb kB)"
printf '%-46s %10s %10s %7s   %s\n' figure now page ratio goal
row "peak resident size, whole process" "$peak_process" "$page_kb" "<= 3.0"
row "peak resident size while the search runs" "$peak_during" "$page_kb" "-"
row "growth of the resident size by the search" "$peak_search" "$page_kb" "-"
echo
echo "The window (ms), against a bare QWebEngineView loading the same page file, in turn in one run"
printf '%-46s %10s %10s %7s   %s\n' figure window bare ratio goal
for command in surah_2 search_allah search_the; do
  paint_goal="-"; reach_goal="-"
  case $command in surah_2 | search_the) paint_goal="window <= 300 ms" ;; esac
  [ "$command" = search_the ] && reach_goal="<= 0.20"
  row "$command: command to first paint" "$(figure "${command}_window_first_paint")" "$(figure "${command}_bare_first_paint")" "$paint_goal"
  row "$command: command to every ayah reachable" "$(figure "${command}_window_reachable")" "$(figure "${command}_bare_reachable")" "$reach_goal"
  row "$command: longest stall of the event loop" "$(figure "${command}_window_stall")" "$(figure "${command}_bare_stall")" "window <= 50 ms"
done
echo
echo "Word study in the window (ms): the panel's opening, and the page of \"the\" with the word study against without it, in turn"
study=$(NURIVOX_DEMO=$folder NURIVOX_BENCH_RUNS=$runs xvfb-run -a --server-args="-screen 0 2700x1100x24" \
  build/bench/nurivox_wordstudy_bench 2>/dev/null)
studied() { echo "$study" | awk -v n="$1" '$1 == n { print $2 }'; }
printf '%-46s %10s %10s %7s   %s\n' figure with without ratio goal
row "a click on a word to the panel drawn (*allah)" "$(studied panel_open)" 30 "<= 30 ms"
row "search_the: command to first paint" "$(studied the_first_paint_with_word_study)" "$(studied the_first_paint_without_word_study)" "<= 1.10"
row "search_the: command to every ayah reachable" "$(studied the_reachable_with_word_study)" "$(studied the_reachable_without_word_study)" "<= 1.10"
echo
build/bench/nurivox_memorisation_bench
echo
build/bench/nurivox_review_bench
echo
bench/download_bench.sh
echo
bench/import_bench.sh
