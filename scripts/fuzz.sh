#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan into
# build-fuzz/ and runs each for the seconds given (default 30), starting from
# its seed corpus in tests/fuzz/korpus/. What the run finds new stays in a
# temp folder; the committed corpus is only read. A crash, a broken
# invariant or an input that runs longer than 10 s fails the script.
# The targets run side by side, as many at once as there are cores, so each
# still has a core of its own for its seconds.
# `scripts/fuzz.sh --nur-bauen` only builds them (the test command builds
# them beside its other builds, and runs them last).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
nur_bauen=0
if [ "${1:-}" = "--nur-bauen" ]; then
  nur_bauen=1
  shift
fi
sekunden="${1:-30}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKTF_FUZZ=ON -DKTF_WERROR=ON -DBUILD_TESTING=OFF -DKTF_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_einstellungen fuzz_laufwerke fuzz_desktopeintrag

[ "$nur_bauen" = 1 ] && exit 0

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# GLib's slice allocator would keep a leaked GLib object reachable, out of
# the leak checker's sight.
export G_SLICE=always-malloc

# One target's run; its result goes to build-fuzz/fuzz_<name>.ergebnis.
lauf() {
  local ziel="$1" neu log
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
    echo 1 >"build-fuzz/fuzz_$ziel.ergebnis"
    return
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | sed "s/^/fuzz_$ziel: /" || true
  rm -rf "$neu"
  echo 0 >"build-fuzz/fuzz_$ziel.ergebnis"
}

ziele=(einstellungen laufwerke desktopeintrag)
kerne="$(nproc)"
for ziel in "${ziele[@]}"; do
  rm -f "build-fuzz/fuzz_$ziel.ergebnis"
  while [ "$(jobs -rp | wc -l)" -ge "$kerne" ]; do
    wait -n || true
  done
  lauf "$ziel" &
done
wait
fehler=0
for ziel in "${ziele[@]}"; do
  [ "$(cat "build-fuzz/fuzz_$ziel.ergebnis" 2>/dev/null)" = 0 ] || fehler=1
done
exit "$fehler"
