#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan into
# build-fuzz/ and runs each for the seconds given (default 30), starting from
# its seed corpus in tests/fuzz/korpus/. What the run finds new stays in a
# temp folder; the committed corpus is only read. A crash, a broken
# invariant or an input that runs longer than 10 s fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
sekunden="${1:-30}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKTF_FUZZ=ON -DKTF_WERROR=ON -DBUILD_TESTING=OFF -DKTF_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_einstellungen fuzz_laufwerke fuzz_desktopeintrag

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# GLib's slice allocator would keep a leaked GLib object reachable, out of
# the leak checker's sight.
export G_SLICE=always-malloc
for ziel in einstellungen laufwerke desktopeintrag; do
  # In memory where there is /dev/shm: a save syncs, and that costs nothing there.
  neu="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
  log="build-fuzz/fuzz_$ziel.log"
  mkdir "$neu/korpus"
  echo "-- fuzz_$ziel, ${sekunden} s"
  if ! TMPDIR="$neu" build-fuzz/tests/fuzz/fuzz_$ziel -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/ "$neu/korpus" "tests/fuzz/korpus/$ziel" >"$log" 2>&1; then
    grep -v '^#[0-9]' "$log" >&2
    echo "fuzz_$ziel failed; the input is in build-fuzz/" >&2
    rm -rf "$neu"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  rm -rf "$neu"
done
