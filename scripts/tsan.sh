#!/usr/bin/env bash
# The core's own threads under ThreadSanitizer: a large data file's blocks are
# read on several threads and hashed where they are read, so the data file's
# and the fingerprint's tests run here. Where the kernel places memory where
# this ThreadSanitizer cannot work, they run again without address layout
# randomisation; where that is refused too, the stage is skipped with a note.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMALVORA_CORE_ONLY=ON -DMALVORA_TSAN=ON
cmake --build build-tsan -j "$jobs" --target records_tests sync_tests

export TSAN_OPTIONS=halt_on_error=1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for tests in records_tests sync_tests; do
  if build-tsan/tests/$tests >"$log" 2>&1; then
    tail -n 1 "$log"
    continue
  fi
  if ! grep -q "unexpected memory mapping" "$log"; then
    cat "$log"
    exit 1
  fi
  if ! setarch "$(uname -m)" -R true 2>/dev/null; then
    echo "ThreadSanitizer stage skipped: it cannot map its memory on this kernel, and address layout randomisation cannot be turned off here"
    exit 0
  fi
  setarch "$(uname -m)" -R build-tsan/tests/$tests >"$log" 2>&1 || { cat "$log"; exit 1; }
  tail -n 1 "$log"
done
