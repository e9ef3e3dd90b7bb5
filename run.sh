#!/usr/bin/env bash
# ./run.sh [FILE...]: installs what is missing, builds the release configuration and runs telva-inspect on
# the given files (on the sample files next to the project when none are given).
set -euo pipefail
cd "$(dirname "$0")"
echo "run: checking dependencies"
./scripts/setup-deps.sh
./scripts/configure-build.sh build/release -DCMAKE_BUILD_TYPE=Release -DTELVA_TESTS=OFF
inspect=build/release/tools/telva-inspect
if [ "$#" -eq 0 ]; then
  samples=../shared/samples
  files=()
  commands=$("$inspect" --help)
  if [ -d "$samples" ]; then
    # Only the formats whose reader the tool already has.
    if grep -q '^  nx ' <<<"$commands"; then
      f="$samples"/nx/robotic-arm-nx10/Robotic_Arm_Assembly.prt; [ -f "$f" ] && files+=("$f")
    fi
    if grep -q '^  creo ' <<<"$commands"; then
      f="$samples"/creo/vahana-skid-creo3/skid_assem.asm; [ -f "$f" ] && files+=("$f")
    fi
  fi
  if [ "${#files[@]}" -eq 0 ]; then
    echo "run: no files given and no sample the tool can read yet; printing the usage"
    "$inspect" --help
    exit 0
  fi
  set -- "${files[@]}"
fi
status=0
for f in "$@"; do
  case "$f" in
    *.prt|*.PRT) if head -c 8 "$f" | grep -q -e SPLMSSTR -e $'\xd0\xcf\x11\xe0'; then cmd=nx; else cmd=creo; fi ;;
    *) cmd=creo ;;
  esac
  echo "run: telva-inspect $cmd $f"
  if ! "$inspect" "$cmd" "$f"; then status=1; fi
done
exit "$status"
