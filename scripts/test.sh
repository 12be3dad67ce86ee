#!/usr/bin/env bash
# Installs what is missing, builds Malvora and runs every test: the whole program,
# the package built, checked and run from its installed layout, the core again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the core's threads under
# ThreadSanitizer, the fuzz targets, and the core cross-built for Windows and
# tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
bash scripts/check-format.sh

# Without the precompiled header, so that a file that does not include what
# it uses fails here; the header saves under a minute of compiling.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMALVORA_PCH=OFF -DMALVORA_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/package-test.sh build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMALVORA_CORE_ONLY=ON -DMALVORA_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

bash scripts/tsan.sh
bash scripts/fuzz.sh
bash scripts/test-windows.sh
