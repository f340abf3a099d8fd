#!/usr/bin/env bash
# The reader on a copy of the demo folder, with accessibility on, on its own
# session bus with the AT-SPI bus, inspected by atspi_check.py as a screen
# reader sees it: first as it starts (surah 1), then opened again on a long
# page (the *mercy results, where a scripted run left the folder). Needs a
# display (ctest runs under xvfb-run).
# Usage: atspi_test.sh READER DEMO_DIR
set -euo pipefail
reader=$1
demo=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$demo" "$work/folder"
rm -f "$work/folder/User.db"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "atspi_test: $launcher is missing (at-spi2-core)"; exit 1; }
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking"

# Runs the reader beside atspi_check.py checking what $1 names (start, long-page).
inspect() {
  dbus-run-session -- bash -c '
    "$3" --launch-immediately &
    launcher=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "$0" --folder "$1" "${@:5}" >"$1/../reader.log" 2>&1 &
    reader=$!
    status=0
    /usr/bin/python3 "$2" "$1" "$4" || status=$?
    kill "$reader" "$launcher" 2>/dev/null || true
    wait "$reader" 2>/dev/null || true
    [ $status -eq 0 ] || tail -20 "$1/../reader.log"
    exit $status' "$reader" "$work/folder" "$here/atspi_check.py" "$launcher" "$1" "${sandbox[@]}"
}

status=0
inspect start || status=1
# A zoom makes the folder's User.db, where the run keeps the *mercy page as the place to open at next.
"$reader" --folder "$work/folder" "${sandbox[@]}" --steps "zoom:in" "zoom:reset" "__Search_EN = *mercy" >/dev/null 2>&1
inspect long-page || status=1
exit $status
