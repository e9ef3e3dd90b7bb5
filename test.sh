#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds with AddressSanitizer and UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
echo "test: checking dependencies"
./scripts/setup-deps.sh
./scripts/configure-build.sh build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVA_SANITIZE=ON
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
echo "test: running the tests"
ctest --test-dir build/asan --output-on-failure -j "${TELVA_JOBS:-$(nproc)}"
