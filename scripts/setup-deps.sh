#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and fetches the one
# Open CASCADE header that Debian's dev package leaves out.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config dpkg-dev xz-utils
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-data-exchange-dev
  libboost1.74-dev libboost-filesystem1.74-dev libboost-iostreams1.74-dev libboost-system1.74-dev
  libtbb-dev zlib1g-dev libgtest-dev openjdk-17-jdk-headless
  python3 python3-olefile libgsf-bin
  clang libclang-rt-14-dev
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi

# The OCCT dev package lacks NCollection_AliasedArray.hxx (BRep_Builder.hxx needs it).
# Take it from Debian's source package of the installed version, kept outside the clone.
CACHE="${TELVA_CACHE:-$HOME/.cache/telva}"
HDR_DIR="$CACHE/occt-extra-include"
if [ ! -f "$HDR_DIR/NCollection_AliasedArray.hxx" ]; then
  echo "setup: fetching NCollection_AliasedArray.hxx from the opencascade source package"
  mkdir -p "$CACHE/occt-src" "$HDR_DIR"
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ /etc/apt/sources.list 2>/dev/null \
     && ! grep -qs '^deb-src' /etc/apt/sources.list 2>/dev/null; then
    src=/etc/apt/sources.list.d/telva-deb-src.sources
    echo "setup: adding deb-src entries in $src"
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      [ "$f" = "$src" ] && continue
      sed -e 's/^Types: deb$/Types: deb-src/' "$f"
      echo
    done | $SUDO tee "$src" >/dev/null
    if [ -f /etc/apt/sources.list ]; then
      grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee -a /etc/apt/sources.list.d/telva-deb-src.list >/dev/null || true
    fi
    $SUDO apt-get update -qq
  fi
  ver=$(dpkg-query -W -f='${source:Version}' libocct-foundation-dev)
  (cd "$CACHE/occt-src" && apt-get source --download-only -qq "opencascade=$ver")
  tarball=$(ls "$CACHE"/occt-src/opencascade_*.orig.tar.* | head -n 1)
  tar -xf "$tarball" -C "$CACHE/occt-src" --wildcards '*/NCollection_AliasedArray.hxx'
  found=$(find "$CACHE/occt-src" -name NCollection_AliasedArray.hxx | head -n 1)
  cp "$found" "$HDR_DIR/"
fi
echo "setup: extra OCCT header in $HDR_DIR"
