#!/usr/bin/env bash
# Makes the program folder given as $1 with the builder.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/nurivox}
build/bin/nurivox-builddb --out "$out" --content tests/fixtures/mini.sql
