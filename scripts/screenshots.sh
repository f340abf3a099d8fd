#!/usr/bin/env bash
# Opens the reader under Xvfb on the demo folder and saves pictures of it:
# start (surah 1, the search page with its scope), surah 2 (Urdu in
# Nastaliq), a word page with marking, a whole-Quran search, an Arabic search
# marked in the text with diacritics, a search that finds nothing, the middle
# and the end of the longest whole-Quran page, the pane hidden, the transport
# bar while an ayah plays, the folder chooser, the About box, a page the user
# stopped with Esc, and the window at its least size; then, on a copy of the
# folder (what a run keeps stays out of the program folder): the bookmarks
# list, a zoomed page, the last page of the mushaf with its surahs' headings and a
# bookmarked ayah's mark, the line under a scrolled search saying where the top
# of the view is, the dark theme, a page of the mushaf, Help's shortcuts,
# the next start opening where that run was left, a download under way (from
# the tests' loopback server), the Arabic of a range hidden while it is memorised
# by linking (the transport bar telling which ayah of the order is heard), today's
# memorising and a passage recalled, the memorisation's plan and its progress map
# (light, dark and Arabic), and
# the window in Arabic (an imported translation beside the others, the About
# box) and in Urdu (Help's shortcuts, surah 2); and on a copy of its own, Controls > Memorise > Today
# and a passage recalled mid-way with a word marked mistaken; and a word's study
# beside the page (English, Arabic) and a lemma's concordance.
# Usage: scripts/screenshots.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
folder=build/nurivox
builder=build/bin/nurivox-builddb
mkdir -p "$out"
out=$(cd "$out" && pwd)

[ -f "$folder/DIC.DAT" ] || scripts/make-program-folder.sh "$folder"

export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking"
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$folder" --steps \
  "screenshot:$out/1-start.png" \
  "__Surah = 2" "screenshot:$out/2-surah-2.png" \
  "__Word = رحيم" "screenshot:$out/3-word.png" \
  "__Search_EN = *mercy" "screenshot:$out/4-search.png" \
  "__Search_AR = *رحمة" "screenshot:$out/4a-search-arabic.png" \
  "__Search = *qqqzzz" "screenshot:$out/4d-nothing-found.png" \
  "__Search_EN = *the" "scroll:50" "screenshot:$out/4b-long-page-middle.png" "scroll:100" "screenshot:$out/4c-long-page-end.png" \
  "toggle-pane" "screenshot:$out/5-pane-hidden.png" "toggle-pane" \
  "__Surah = 1" "right-click:1" "screenshot:$out/6-playing.png" \
  "chooser-screenshot:$out/7-chooser.png" \
  "about-screenshot:$out/8-about.png" >/dev/null
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$folder" --steps --answer yes \
  "esc-during:__Search_EN = *the" "screenshot:$out/9-stopped.png" \
  "__Parah = 3" "resize:400x300" "screenshot:$out/10-small-window.png" >/dev/null
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
cp -a "$folder"/. "$kept"/
rm -f "$kept/User.db"
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$kept" --steps \
  "bookmark:262" "bookmark:2150" "bookmark:6226" "bookmarks-screenshot:$out/11-bookmarks.png" \
  "goto:18:10" "zoom:in" "zoom:in" "screenshot:$out/12-zoomed.png" "zoom:reset" \
  "__Page = 604" "screenshot:$out/12a-surah-headings.png" "scroll:30" "screenshot:$out/12b-surah-heading-bookmarked.png" \
  "__Search_EN = *mercy" "scroll:80" "screenshot:$out/23-where-line.png" \
  "theme:dark" "__Surah = 2" "find:guidance" "screenshot:$out/13-dark.png" \
  "__Page = 50" "screenshot:$out/14-mushaf-page.png" \
  "shortcuts-screenshot:$out/15-shortcuts.png" "goto:Kahf 10" >/dev/null
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$kept" --steps "screenshot:$out/16-resumed.png" >/dev/null
# A download under way, from the tests' loopback server, whose files trickle in.
mkfifo "$kept/server-stdin"
python3 tests/download/server.py "$folder/media/ayah/001001.mp3" "$kept/requests.log" --all-slow <"$kept/server-stdin" >"$kept/port" &
exec 5>"$kept/server-stdin"
for _ in $(seq 100); do [ -s "$kept/port" ] && break; sleep 0.05; done
printf '{"reciters": [{"id": "sample", "name": "Sample reciter", "nameArabic": "قارئ", "style": "murattal", "bitrate": 64, "layout": "ayah", "url": "http://127.0.0.1:%s/audio/{surah3}{ayah3}.mp3", "source": "the loopback server of the tests", "terms": "pictures only"}]}' \
  "$(head -n 1 "$kept/port")" >"$kept/pictures.json"
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$kept" --reciters "$kept/pictures.json" --steps \
  "download-screenshot:$out/17-download.png:1-3" \
  "__Surah = 1" "memorise-range:1:2-1:5/1/1/linking/hide" "reveal-next" "screenshot:$out/18-hidden-ahead.png" >/dev/null
exec 5>&-
# The window in Arabic and in Urdu, right to left, with an imported translation beside the others.
printf 'surah,ayah,text\n2,1,"Alif, Lam, Mim: a translation of your own"\n2,2,This is the Book; in it is guidance\n' >"$kept/own.csv"
"$builder" --out "$kept" --import "$kept/own.csv" --name "My own translation" --type translation --language en >/dev/null
own=$(sqlite3 "$kept/DIC.DAT" "SELECT MasterID FROM AP_Master_TAB WHERE Master = 'My own translation'")
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$kept" --language ar --steps "theme:light" "_Control.htm__Row3 = $own" "__Surah = 2" \
  "screenshot:$out/19-arabic.png" "about-screenshot:$out/20-arabic-about.png" >/dev/null
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$kept" --language ur --steps "__Surah = 2" "shortcuts-screenshot:$out/21-urdu-shortcuts.png" \
  "screenshot:$out/22-urdu.png" >/dev/null
# Memorising from today's list, on a copy of its own: ayahs graded two weeks before fall overdue, a
# passage recalled with a word marked mistaken makes a trouble spot; then Today, and 2:1-5 recalled
# mid-way (three words of 2:1... shown, the second marked mistaken).
learner=$(mktemp -d)
trap 'rm -rf "$kept" "$learner"' EXIT
cp -a "$folder"/. "$learner"/
rm -f "$learner/User.db"
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$learner" --today 2026-11-30 --steps "memorise:1:1-7" "grade:1:5:3" "grade:1:6:3" "grade:1:7:3" >/dev/null
xvfb-run -a --server-args="-screen 0 1440x900x24" \
  "$folder/nurivox" --folder "$learner" --today 2026-12-14 --steps "memorise:2:1-5" \
  "recall:1:1-3" "recall-key:enter" "recall-mark:2" "recall-key:3" "recall-key:enter" "recall-key:4" \
  "recall-key:enter" "recall-key:3" "today-screenshot:$out/24-today.png" \
  "recall:2:1-5" "recall-key:enter" "recall-key:3" "reveal-next" "reveal-next" "reveal-next" "recall-mark:2" \
  "screenshot:$out/25-recall.png" >/dev/null
# What is memorised, marked known on days months and days ago (so that some is
# held well and some fading), a plan, and the map of it on the last day.
memorised() {
  xvfb-run -a --server-args="-screen 0 1440x900x24" "$folder/nurivox" --folder "$kept" "$@" >/dev/null
}
memorised --steps --today 2026-06-01 "plan-memorise:5:ayahs:s:78:s:18" "plan-memorise:5:ayahs:s:78:s:36"
memorised --steps --today 2026-11-20 "plan-memorise:5:ayahs:s:78:s:67" "plan-memorise:5:ayahs:s:78:p:600"
memorised --steps --today 2026-12-10 "plan-memorise:5:ayahs:s:78:s:112" "plan-memorise:5:ayahs:s:78:p:604"
memorised --steps --today 2026-12-14 "plan-memorise:1:pages:p:582:s:1" "theme:light" \
  "plan-screenshot:$out/26-memorise-plan.png" "progress-screenshot:$out/27-memorise-progress.png" \
  "theme:dark" "progress-screenshot:$out/28-memorise-progress-dark.png" "theme:light"
memorised --language ar --steps --today 2026-12-14 "progress-screenshot:$out/29-memorise-progress-arabic.png"
# Word study: a word of 2:3 opened beside the page (English and Arabic), and the
# concordance of the lemma of the name of God, its words marked, one of them open.
lemma=$(printf '\u0671\u0644\u0644\u0651\u064e\u0647')
memorised --steps "__Surah = 2" "word-click:2:3:3" "screenshot:$out/30-word-study.png" \
  "__Lemma = $lemma" "word-click:2:7:2" "screenshot:$out/31-lemma-concordance.png"
memorised --language ar --steps "__Surah = 2" "word-click:2:2:6" "screenshot:$out/32-word-study-arabic.png"
ls "$out"/*.png
