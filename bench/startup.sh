#!/usr/bin/env bash
# Start-up cost of the product next to the minimal Qt baseline: time from exec
# to the first frame drawn into the first top-level window and to that
# window's map, and resident memory 1 s after the first frame.
#
# usage: startup.sh PRODUCT_BIN BASELINE_BIN MAPWAIT_BIN [RUNS]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

if (($# < 3 || $# > 4)); then
    echo "usage: ${0##*/} PRODUCT_BIN BASELINE_BIN MAPWAIT_BIN [RUNS]" >&2
    exit 1
fi
product=$(realpath -- "$1")
baseline=$(realpath -- "$2")
mapwait=$(realpath -- "$3")
runs=${4:-15}
[[ $runs =~ ^[1-9][0-9]*$ ]] || bench_die "RUNS must be a positive integer: $runs"
for exe in "$product" "$baseline" "$mapwait"; do bench_require_exe "$exe"; done

bench_init
bench_start_xvfb
export DISPLAY=$XVFB_DISPLAY
export QT_QPA_PLATFORM=xcb
workdir=$BENCH_TMP/cwd
mkdir "$workdir"

# measure NAME BIN: one start; appends "map_ms rss_kb frame_ms" to $BENCH_TMP/NAME.dat
# unless NAME is "warmup".
measure() {
    local name=$1 bin=$2 map_ms pid rss
    # The product may rewrite its settings; every start sees the same file.
    bench_write_settings "$workdir"
    bench_mapped "$mapwait" "$workdir" "$BENCH_TMP/$name.err" "$bin"
    map_ms=$BENCH_MAP_MS
    pid=$BENCH_MAP_PID
    bench_sleep 1
    rss=$(bench_status_field "/proc/$pid/status" VmRSS) || bench_die "$bin (pid $pid) ended within 1 s after its first frame"
    bench_stop "$pid"
    unset 'BENCH_PIDS[-1]'
    if [[ $name != warmup ]]; then
        echo "$map_ms $rss $BENCH_FRAME_MS" >>"$BENCH_TMP/$name.dat"
    fi
    printf '%-8s map_ms=%-7s frame_ms=%-7s rss_kb=%s\n' "$name" "$map_ms" "$BENCH_FRAME_MS" "$rss" >&2
}

echo "display $DISPLAY, $runs runs each after one warm-up start" >&2
load_start=$(bench_load)
measure warmup "$product"
measure warmup "$baseline"
for ((r = 1; r <= runs; r++)); do
    echo "run $r/$runs" >&2
    # Swapping who goes first every round keeps a slow drift in machine load
    # from favouring one side.
    if ((r % 2)); then
        measure product "$product"
        measure baseline "$baseline"
    else
        measure baseline "$baseline"
        measure product "$product"
    fi
done
load_end=$(bench_load)

# row LABEL COLUMN SCALE: median (min-max) of one column for both programs,
# and the ratio of the medians.
row() {
    local label=$1 col=$2 scale=$3 name stats m lo hi cells=() medians=()
    for name in product baseline; do
        stats=$(awk -v c="$col" -v s="$scale" '{print $c / s}' "$BENCH_TMP/$name.dat" | bench_stats)
        read -r m lo hi <<<"$stats"
        cells+=("$(printf '%.1f (%.1f-%.1f)' "$m" "$lo" "$hi")")
        medians+=("$m")
    done
    printf '%-20s %-24s %-24s %s\n' "$label" "${cells[@]}" "$(bench_ratio "${medians[@]}")"
}

echo
echo "Start-up: $(bench_machine)"
echo "product:  $product"
echo "baseline: $baseline"
echo "runs:     $runs each (+1 warm-up each, not counted), alternating, Xvfb 1280x1024x24"
echo "load:     1-min load average $load_start at start, $load_end at end"
echo
printf '%-20s %-24s %-24s %s\n' "" "product median (range)" "baseline median (range)" "ratio P/B"
row "exec -> frame [ms]" 3 1
row "exec -> map [ms]" 1 1
row "VmRSS frame+1s [MiB]" 2 1024
