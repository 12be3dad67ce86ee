#!/usr/bin/env bash
# Installs the Debian packages that building, packaging and testing Malvora
# need, when missing.
#   install-deps.sh           the Linux build and its tests
#   install-deps.sh windows   the Windows cross-build of the core and Wine to test it
set -euo pipefail
packages=(
  # Building and the tests
  g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-httpserver-dev
  qt6-websockets-dev libsqlite3-dev libgtest-dev libgmock-dev libgl-dev clang-format
  # The package and the desktop's checks of it
  dpkg-dev file desktop-file-utils appstream lintian man-db
  # The fuzz targets: clang with its libFuzzer and sanitizer run-time
  clang libclang-rt-dev
  # The README's screenshots, made under a virtual X server with a window manager
  xvfb xauth imagemagick xdotool openbox
)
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
