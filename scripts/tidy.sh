#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the reader's own sources
# (src, app, tools) in the build made by scripts/build.sh; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || scripts/build.sh
run-clang-tidy -p build -quiet -j "$(nproc)" "$PWD/(src|app|tools)/.*\.cpp$" >build/tidy.log 2>&1 || {
  grep -E "(warning|error):" build/tidy.log >&2 || tail -40 build/tidy.log >&2
  echo "tidy: clang-tidy found the faults above (the whole output is in build/tidy.log)" >&2
  exit 1
}
