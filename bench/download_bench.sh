#!/usr/bin/env bash
# A whole reciter, 6,236 small files, fetched by nurivox-cli from a loopback
# server, beside curl fetching the same URLs with the same parallelism (3),
# in turn, three runs each: files per second, and the ratio (the goal: the
# reader at 0.8 of curl or better). The reader's start-up and the voice it
# makes afterwards are measured apart (a run of the same folder without the
# step, and the time of the voice) and left out of its figure.
# Usage: bench/download_bench.sh   (after scripts/build.sh and the demo folder)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
demo=$PWD/build/demo
cli=$PWD/build/nurivox/nurivox-cli
runs=${NURIVOX_BENCH_RUNS:-3}
[ -f "$demo/DIC.DAT" ] || { echo "download_bench: build the demo folder first (ctest -R build_demo_folder)" >&2; exit 2; }
work=$(mktemp -d)
cleanup() { [ -n "${server_pid:-}" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# The server, fed from a pipe that stays open until the script ends.
mkfifo "$work/stdin"
python3 tests/download/server.py "$demo/media/ayah/001001.mp3" "$work/requests.log" <"$work/stdin" >"$work/port" &
server_pid=$!
exec 4>"$work/stdin"
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(head -n 1 "$work/port")
cat >"$work/reciters.json" <<JSON
{"reciters": [{"id": "bench", "name": "Bench", "layout": "ayah", "bitrate": 32,
  "url": "http://127.0.0.1:$port/audio/{surah3}{ayah3}.mp3"}]}
JSON
# The same URLs for curl, each with its file.
sqlite3 "$demo/DIC.DAT" "SELECT printf('url = \"http://127.0.0.1:$port/audio/%03d%03d.mp3\"' || char(10) || 'output = \"%03d%03d.mp3\"', SurahNo, AyahNo, SurahNo, AyahNo) FROM MD_Ayah_TAB ORDER BY AyahRef" >"$work/curl.conf"
files=$(grep -c '^url' "$work/curl.conf")

fresh_folder() { rm -rf "$work/folder"; mkdir "$work/folder"; cp -a "$demo"/. "$work/folder"/; rm -rf "$work/folder/reciters" "$work/folder/User.db"; }
reader_runs=(); curl_runs=()
for _ in $(seq "$runs"); do
  fresh_folder
  start=$(now_ms); "$cli" --folder "$work/folder" >/dev/null; bare=$(( $(now_ms) - start ))
  fresh_folder
  start=$(now_ms)
  "$cli" --folder "$work/folder" --reciters "$work/reciters.json" download:bench:all >"$work/out.txt"
  total=$(( $(now_ms) - start ))
  grep -q "download: bench finished $files files, 0 missing" "$work/out.txt" || { echo "download_bench: the reader did not finish" >&2; tail -3 "$work/out.txt" >&2; exit 1; }
  # The voice it makes afterwards: the same step again, with every file already whole.
  start=$(now_ms); "$cli" --folder "$work/folder" --reciters "$work/reciters.json" download:bench:all >/dev/null; again=$(( $(now_ms) - start ))
  reader_runs+=("$(( total - again ))")
  rm -rf "$work/curl" && mkdir "$work/curl"
  start=$(now_ms)
  (cd "$work/curl" && curl --silent --no-progress-meter --fail --parallel --parallel-max 3 --config "$work/curl.conf" 2>/dev/null)
  curl_runs+=("$(( $(now_ms) - start ))")
  [ "$(ls "$work/curl" | wc -l)" -eq "$files" ] || { echo "download_bench: curl did not fetch every file" >&2; exit 1; }
done
reader_ms=$(printf '%s\n' "${reader_runs[@]}" | median)
curl_ms=$(printf '%s\n' "${curl_runs[@]}" | median)
echo "Downloading a whole reciter from a loopback server: $files files, 3 at once (median of $runs runs; the reader's start-up and voice left out)"
printf '%-46s %10s %10s %7s   %s\n' figure reader curl ratio goal
awk -v r="$reader_ms" -v c="$curl_ms" -v n="$files" 'BEGIN {
  rf = n * 1000 / r; cf = n * 1000 / c
  printf "%-46s %10.0f %10.0f %7.2f   %s\n", "files per second", rf, cf, rf / cf, ">= 0.8 of curl"
  printf "%-46s %10.0f %10.0f %7s   %s\n", "whole download (ms)", r, c, "-", "-" }'
