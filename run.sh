#!/usr/bin/env bash
# ./run.sh [FILE...]: installs what is missing, builds the release configuration and prints the document
# (telva-inspect doc) of each given NX or Creo file, or of an NX and a Creo sample assembly when none is given.
set -euo pipefail
cd "$(dirname "$0")"
echo "run: checking dependencies"
./scripts/setup-deps.sh
./scripts/configure-build.sh build/release -DCMAKE_BUILD_TYPE=Release -DTELVA_TESTS=OFF
inspect=build/release/tools/telva-inspect
if [ "$#" -eq 0 ]; then
  # The document of an NX and of a Creo sample assembly.
  samples=../shared/samples
  files=()
  for f in "$samples"/nx/robotic-arm-nx10/Robotic_Arm_Assembly.prt "$samples"/creo/robotic-arm-creo7/pivot_motor.asm.14; do
    [ -f "$f" ] && files+=("$f")
  done
  if [ "${#files[@]}" -eq 0 ]; then
    echo "run: no files given and no sample files found; printing the usage"
    "$inspect" --help
    exit 0
  fi
  set -- "${files[@]}"
fi
status=0
for f in "$@"; do
  echo "run: telva-inspect doc $f"
  if ! "$inspect" doc "$f"; then status=1; fi
done
exit "$status"
