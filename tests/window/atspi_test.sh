#!/usr/bin/env bash
# The reader on a copy of the demo folder, with accessibility on, on its own
# session bus with the AT-SPI bus, inspected by atspi_check.py as a screen
# reader sees it. Needs a display (ctest runs under xvfb-run).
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
exec dbus-run-session -- bash -c '
  "$3" --launch-immediately &
  launcher=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking"
  sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  "$0" --folder "$1" "${sandbox[@]}" >"$1/../reader.log" 2>&1 &
  reader=$!
  status=0
  /usr/bin/python3 "$2" || status=$?
  kill "$reader" "$launcher" 2>/dev/null || true
  wait "$reader" 2>/dev/null || true
  [ $status -eq 0 ] || tail -20 "$1/../reader.log"
  exit $status' "$reader" "$work/folder" "$here/atspi_check.py" "$launcher"
