#!/usr/bin/env bash
# Installs what is missing, builds Malvora and starts it. Only the program and
# its knowledge base are built; scripts/test.sh builds the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMALVORA_TESTS=OFF
cmake --build build --target malvora knowledgebase
exec build/bin/malvora
