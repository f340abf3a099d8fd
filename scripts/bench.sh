#!/usr/bin/env bash
# Runs the benchmarks on a demo folder (made when missing) and reports medians.
# Also times the plain first step of the whole-Quran searches in the sqlite3 shell.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
folder=build/demo
[ -f "$folder/DIC.DAT" ] || scripts/make-program-folder.sh "$folder"

NURIVOX_DEMO="$folder" build/bench/nurivox_bench --benchmark_repetitions=7 \
  --benchmark_report_aggregates_only=true "$@" | grep -E 'Benchmark|----|median'

first_step() {
  echo "SELECT DISTINCT AP_Detail_TAB.AyahRef FROM AP_Detail_TAB INNER JOIN (AP_Master_TAB INNER JOIN AP_TypesMaster_TAB ON AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID) ON AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID WHERE ((AP_TypesMaster_TAB.SysTerm IN ('MATAN', 'TAFSEER', 'TRANSLATION')) AND (AP_Detail_TAB.Data LIKE '%$1%' OR AP_Detail_TAB.DataSearchable LIKE '%$1%')) ORDER By AP_Detail_TAB.AyahRef;"
}
for keyword in mercy الله; do
  best=""
  for i in 1 2 3 4 5 6 7; do
    start=$(date +%s%N)
    first_step "$keyword" | sqlite3 "$folder/DIC.DAT" >/dev/null
    t=$(( ($(date +%s%N) - start) / 1000 ))
    best="$best $t"
  done
  median=$(echo $best | tr ' ' '\n' | sort -n | sed -n 4p)
  echo "sqlite3 shell, first step of *$keyword (median of 7, process included): $((median / 1000)).$(( (median % 1000) / 100 )) ms"
done
