#!/usr/bin/env bash
# Builds the fuzz targets in fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (folder build-fuzz), and runs each from its seed
# corpus for FUZZ_SECONDS seconds (default 30; the two import readers 45)
# with a fixed seed. Fails on
# any finding; the input that caused it is kept in build-fuzz/findings/.
#
#   bash scripts/fuzz.sh                      every target, 30 seconds each
#   FUZZ_SECONDS=14400 bash scripts/fuzz.sh datafile    one target for 4 hours
#
# New inputs that reach new code are kept in build-fuzz/corpus/<target>, so a
# long run goes on from where the last one stopped; the seeds in
# fuzz/corpus/ are never changed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(datafile knowledge values settings receiver beerxml csv)

CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)"

# The longest input each target reads: a data file holds a few brews of
# 4132 bytes after its 16423-byte head. The import readers take files of a
# few megabytes (their inputs can also stand for a unit repeated up to 8 MB,
# see fuzz/importsupport.h).
declare -A maxlength=([datafile]=40000 [knowledge]=16384 [values]=256 [settings]=4096 [receiver]=8192 [beerxml]=4000000 [csv]=4000000)
declare -A targetseconds=([beerxml]=45 [csv]=45)
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  run=${FUZZ_SECONDS:-${targetseconds[$target]:-$seconds}}
  echo "Fuzzing $target for $run s"
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/fuzz_$target" -seed=1 -max_total_time="$run" -max_len="${maxlength[$target]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
    "$corpus" "fuzz/corpus/$target" 2>"build-fuzz/$target.log" \
    || { tail -n 60 "build-fuzz/$target.log"; echo "fuzz: $target found a fault (input in build-fuzz/findings/)" >&2; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/$target.log" | tr '\n' ' '
  echo
done
echo "Fuzzing: no findings"
