#!/usr/bin/env bash
# Sets everything up and starts the reader on the demo content.
# Arguments go to the reader, e.g. ./run.sh --folder OTHER_FOLDER.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/install-content.sh
scripts/build.sh
scripts/make-program-folder.sh build/nurivox

# The browser engine's sandbox cannot run as root, and a machine without a GPU
# needs software drawing.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"

has_folder=0
for a in "$@"; do [ "$a" = "--folder" ] && has_folder=1; done
if [ $has_folder -eq 1 ]; then
  exec build/nurivox/nurivox "$@"
fi
exec build/nurivox/nurivox --folder build/nurivox "$@"
