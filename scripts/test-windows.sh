#!/usr/bin/env bash
# Cross-builds the core and its tests for Windows with MinGW-w64 and runs them
# under Wine. Skipped, with a note, where the packages cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! bash scripts/install-deps.sh windows; then
  echo "Windows stage skipped: MinGW-w64 or Wine cannot be installed here"
  exit 0
fi
jobs=$(nproc)

# Wine in a prefix of its own, quiet, and with no window or installer dialog.
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
# One wine server for the whole run: a test that starts while the server of
# the last one is shutting down would lose its connection. It has to start
# first: with wineboot's server still up, a second one exits with status 2.
wineserver -p
wineboot --init >/dev/null 2>&1

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DMALVORA_CORE_ONLY=ON -DMALVORA_BENCH=OFF
cmake --build build-windows -j "$jobs"
ctest --test-dir build-windows --output-on-failure -j "$jobs"
