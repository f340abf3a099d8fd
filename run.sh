#!/usr/bin/env bash
# Sets everything up and starts the reader on the demo content.
# Arguments go to the reader, e.g. ./run.sh --folder OTHER_FOLDER.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/install-content.sh
scripts/build.sh
scripts/make-program-folder.sh build/nurivox

# The browser engine's sandbox cannot run as root (the reader refuses to start
# as root unless told so), and a machine without a GPU needs software drawing.
sandbox=()
if [ "$(id -u)" -eq 0 ]; then
  sandbox=(--no-sandbox)
fi
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"

has_folder=0
for a in "$@"; do [ "$a" = "--folder" ] && has_folder=1; done
if [ $has_folder -eq 1 ]; then
  exec build/nurivox/nurivox "${sandbox[@]}" "$@"
fi
exec build/nurivox/nurivox "${sandbox[@]}" --folder build/nurivox "$@"
