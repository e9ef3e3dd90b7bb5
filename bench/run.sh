#!/usr/bin/env bash
# bench/run.sh [--quick] [telva-bench options...]: builds the release configuration, then times every
# reading stage on every sample file next to reference tools reading the same bytes, and the cost per
# instance of synthetic assemblies. Prints one table; writes it as build/bench.csv. Not part of ./test.sh.
# Timings are medians of several runs; on a busy machine they stay noisy.
set -euo pipefail
cd "$(dirname "$0")/.."
TELVA_JOBS="${TELVA_JOBS:-3}" ./scripts/configure-build.sh build/release -DCMAKE_BUILD_TYPE=Release \
  -DTELVA_TESTS=OFF >&2
# Debian's interpreter, which has python3-olefile; another python3 on the PATH may not.
python=/usr/bin/python3
olefile=()
if "$python" -c 'import olefile' 2>/dev/null; then
  olefile=(--olefile-script bench/olefile-read.py --python "$python")
else
  echo "bench: $python has no olefile module (apt-get install python3-olefile); that anchor is left out" >&2
fi
command -v gzip >/dev/null || echo "bench: gzip not found; the LZW anchor is left out" >&2
exec build/release/tools/telva-bench --work build/bench --csv build/bench.csv "${olefile[@]}" "$@"
