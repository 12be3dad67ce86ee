#!/usr/bin/env bash
# Installs the Debian packages that building and testing Malvora needs, when missing.
#   install-deps.sh           the Linux build and its tests
#   install-deps.sh windows   the Windows cross-build of the core and Wine to test it
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev libgl-dev clang-format)
if [ "${1:-}" = windows ]; then
  packages=(g++-mingw-w64-x86-64 wine wine64 googletest cmake ninja-build)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
