#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it, then builds the libFuzzer targets with clang and runs each for
# a bounded time from the seeds in fuzz/corpus. Any sanitizer report, failed
# test or fuzzer finding fails the script.
#   FUZZ_SECONDS   seconds per fuzz target (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
fuzz_seconds=${FUZZ_SECONDS:-60}
jobs=$(nproc)

scripts/install-deps.sh
scripts/install-content.sh

# 1. The suite under ASan and UBSan (GCC).
san_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$san_flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitize --parallel "$jobs"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The browser engine frees with sizes of its own; that is its business, not ours.
asan_common=new_delete_type_mismatch=0:detect_stack_use_after_return=0
# Leaks are looked for in everything but the window, the player and their
# processes, where unloaded system plug-ins leave allocations no name can
# be given to.
ASAN_OPTIONS=$asan_common \
LSAN_OPTIONS=suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0 \
  xvfb-run -a --server-args="-screen 0 1280x1024x24" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE "gui|slow"
ASAN_OPTIONS=$asan_common:detect_leaks=0 \
  xvfb-run -a --server-args="-screen 0 1280x1024x24" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L gui

# 2. The fuzz targets (clang, libFuzzer, ASan and UBSan).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DNURIVOX_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$jobs"

summary=()
for target in command criteria like keylist content navigation http catalogue import bookmarks; do
  work=$(mktemp -d)
  log=build-fuzz/fuzz_$target.log
  echo "sanitize: fuzzing $target for ${fuzz_seconds}s" >&2
  # The content reader starts from the tests' fixture scripts; the others from fuzz/corpus.
  seeds=fuzz/corpus/$target
  [ "$target" = content ] && seeds=tests/fixtures
  # New inputs go to the scratch folder; the seeds in the repository stay as they are.
  if ! ASAN_OPTIONS=$asan_common build-fuzz/fuzz/fuzz_$target -max_total_time="$fuzz_seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/$target-" "$work" "$seeds" >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "sanitize: fuzz_$target found a failure; the input is in build-fuzz/$target-*" >&2
    rm -rf "$work"
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || echo '?')
  summary+=("fuzz_$target: $runs runs, $cov")
  rm -rf "$work"
done
printf 'sanitize: %s\n' "${summary[@]}"
echo "sanitize: the suite and every fuzz target ran clean" >&2
