#!/usr/bin/env bash
# Sets everything up from nothing and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh
scripts/install-content.sh
scripts/build.sh
scripts/tidy.sh

# Tests that open windows need a display; xvfb-run gives them one.
xvfb-run -a --server-args="-screen 0 1280x1024x24" \
  ctest --test-dir build --output-on-failure -j "$(nproc)"
