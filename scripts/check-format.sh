#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format says.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src app tools tests bench -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run --Werror $files; then
  echo "check-format: the files above are not formatted; run clang-format -i on them" >&2
  exit 1
fi
