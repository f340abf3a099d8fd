#!/usr/bin/env bash
# Sets everything up and starts the reader on the demo content.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/build.sh
scripts/make-program-folder.sh build/nurivox

echo "run.sh: the reader's window is not built yet; running nurivox-cli on build/nurivox instead" >&2
build/nurivox/nurivox-cli --folder build/nurivox "$@"
