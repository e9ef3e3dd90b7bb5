#!/usr/bin/env bash
# configure-build.sh <build-dir> <cmake args...>: configures (once) and builds with Ninja and ccache.
set -euo pipefail
dir="$1"; shift
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/telva/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Paths differ between clones; let ccache match them.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
export CCACHE_NOHASHDIR=1
mkdir -p "$CCACHE_DIR"
jobs="${TELVA_JOBS:-$(nproc)}"
echo "build: configuring $dir ($*)"
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
echo "build: building $dir with $jobs jobs"
cmake --build "$dir" -j "$jobs"
