#!/usr/bin/env bash
# The settings dialog on a folder of 100,000 files (1,000 of them *.exe in
# mixed case, a tenth of them executable), warm cache:
#  1. filling the directory and file lists with "*.EXE" and with "*.*", next
#     to "ls -f" and "find -executable" on the same folder (dialogbench,
#     in-process, offscreen);
#  2. start-up of the real program, exec to first window map (mapwait, Xvfb),
#     started in that folder and in an empty one, alternating.
#
# usage: bench/dialog/run.sh [BUILD_DIR] [RUNS]     (default: build, 15)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"

build=$(realpath -- "${1:-$here/../../build}")
runs=${2:-15}
[[ $runs =~ ^[1-9][0-9]*$ ]] || bench_die "RUNS must be a positive integer: $runs"
dialogbench=$build/bench/dialog/dialogbench
product=$build/ktflinko
mapwait=$build/bench/mapwait
for exe in "$dialogbench" "$product" "$mapwait"; do bench_require_exe "$exe"; done

bench_init
gross=$BENCH_TMP/gross
leer=$BENCH_TMP/leer
mkdir "$gross" "$leer"
echo "creating 100,000 files in $gross" >&2
"$dialogbench" anlegen "$gross"
# Warm the cache: every figure below is for a folder the kernel already knows.
ls -f "$gross" >/dev/null
ls -f "$gross" >/dev/null

load_start=$(bench_load)
echo "list fill, $runs runs each after one warm-up" >&2
listen=$(QT_QPA_PLATFORM=offscreen "$dialogbench" messen "$gross" "$leer" "$runs" 2>/dev/null)

bench_start_xvfb
export DISPLAY=$XVFB_DISPLAY
export QT_QPA_PLATFORM=xcb
bench_write_settings "$gross"
bench_write_settings "$leer"

# start NAME DIR: one start in DIR; appends map_ms to $BENCH_TMP/NAME.dat
# unless NAME is "warmup".
start() {
    local name=$1 dir=$2
    bench_mapped "$mapwait" "$dir" "$BENCH_TMP/start.err" "$product"
    bench_stop "$BENCH_MAP_PID"
    unset 'BENCH_PIDS[-1]'
    [[ $name == warmup ]] || echo "$BENCH_MAP_MS" >>"$BENCH_TMP/$name.dat"
}

echo "start-up, $runs runs each after one warm-up" >&2
start warmup "$gross"
start warmup "$leer"
for ((r = 1; r <= runs; r++)); do
    if ((r % 2)); then
        start gross "$gross"
        start leer "$leer"
    else
        start leer "$leer"
        start gross "$gross"
    fi
done
load_end=$(bench_load)

zeile() {  # LABEL "median min max"
    local m lo hi
    read -r m lo hi <<<"$2"
    printf '%-34s %9.1f %9.1f %9.1f\n' "$1" "$m" "$lo" "$hi"
}
wert() { awk -v n="$1" '$1 == n {print $2, $3, $4}' <<<"$listen"; }
median() { awk '{print $1}' <<<"$1"; }

ls_f=$(wert ls_f)
find_x=$(wert find_x)
exe=$(wert fuellen_exe)
alle=$(wert fuellen_alle)
start_gross=$(bench_stats <"$BENCH_TMP/gross.dat")
start_leer=$(bench_stats <"$BENCH_TMP/leer.dat")

echo
echo "Settings dialog, 100,000 files: $(bench_machine)"
echo "build:    $build"
echo "runs:     $runs each (+1 warm-up each, not counted)"
echo "load:     1-min load average $load_start at start, $load_end at end"
echo
printf '%-34s %9s %9s %9s\n' "[ms]" median min max
zeile "ls -f (process, to /dev/null)" "$ls_f"
zeile "find -type f -executable (process)" "$find_x"
zeile "lists filled, *.EXE (11,000 files)" "$exe"
zeile "lists filled, *.* (100,000 files)" "$alle"
zeile "start-up in the 100,000 folder" "$start_gross"
zeile "start-up in an empty folder" "$start_leer"
echo
echo "*.EXE / find -executable: $(bench_ratio "$(median "$exe")" "$(median "$find_x")")   (goal <= 1.5)"
echo "*.*   / ls -f:        $(bench_ratio "$(median "$alle")" "$(median "$ls_f")")   (goal <= 1.5)"
echo "start-up full / empty: $(bench_ratio "$(median "$start_gross")" "$(median "$start_leer")")   (goal <= 1.1)"
