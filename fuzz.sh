#!/usr/bin/env bash
# ./fuzz.sh [SECONDS]: builds the libFuzzer targets with clang (ASan + UBSan), cuts a seed corpus out of
# ../shared/samples, and runs every target for SECONDS each (default 60). Fails on any crash, hang, leak or
# out-of-memory. A long run: TELVA_FUZZ_SEED=0 ./fuzz.sh 1800 (seed 0 picks a random seed; the fixed default
# makes the short CI run replay the same inputs on every run).
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"
./scripts/setup-deps.sh
CC=clang CXX=clang++ ./scripts/configure-build.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTELVA_FUZZ=ON -DTELVA_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
work="${TELVA_FUZZ_DIR:-build/fuzz/work}"
mkdir -p "$work"
if [ -d ../shared/samples ]; then
  echo "fuzz: cutting the seed corpus from ../shared/samples"
  build/fuzz/fuzz/telva-fuzz-seed ../shared/samples "$work/seeds"
else
  echo "fuzz: ../shared/samples absent; starting from empty corpora"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for target in build/fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus="$work/corpus/$name"
  mkdir -p "$corpus" "$work/seeds/$name" "$work/artifacts/$name"
  echo "fuzz: $name for ${seconds}s"
  # -rss_limit_mb / -malloc_limit_mb: a file may be rejected, never blow up memory; -timeout: never hang.
  if ! "$target" "$corpus" "$work/seeds/$name" -seed="${TELVA_FUZZ_SEED:-1}" -max_total_time="$seconds" \
       -timeout=5 -rss_limit_mb=2048 \
       -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$work/artifacts/$name/" \
       >"$work/$name.log" 2>&1; then
    echo "fuzz: $name FAILED; see $work/$name.log and $work/artifacts/$name/"
    tail -n 40 "$work/$name.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$work/$name.log" | tail -n 2 || true
  fi
done
exit "$status"
