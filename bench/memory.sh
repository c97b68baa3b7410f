#!/usr/bin/env bash
# Where ktflinko's resident memory above the minimal Qt program goes, mapping
# by mapping: both started on one Xvfb with openbox, each in a folder with
# the settings of a fresh installation; 1 s after each one's first frame the
# Rss of every mapping in /proc/PID/smaps. Prints, averaged over RUNS rounds,
# every mapping that differs by 8 KiB or more, and the totals.
#
# usage: bench/memory.sh [BUILD_DIR] [RUNS]   (build, 3)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

build=$(realpath -- "${1:-$here/../build}")
runs=${2:-3}
[[ $runs =~ ^[1-9][0-9]*$ ]] || bench_die "RUNS must be a positive integer: $runs"
for prog in Xvfb xdpyinfo wmctrl openbox; do
    command -v "$prog" >/dev/null || bench_die "missing: $prog (scripts/deps.sh, apt-get install openbox)"
done
mapwait=$build/bench/mapwait
declare -A bin=([ktflinko]=$build/ktflinko [baseline]=$build/bench/ktf_baseline)
for exe in "$mapwait" "${bin[@]}"; do bench_require_exe "$exe"; done

bench_init
export QT_QPA_PLATFORM=xcb
bench_start_openbox
export DISPLAY=$XVFB_DISPLAY

# mappings NAME: one start; appends "KiB mapping" lines to $BENCH_TMP/NAME.rss.
mappings() {
    local name=$1 dir=$BENCH_TMP/cwd-$1 pid
    mkdir -p "$dir"
    bench_write_settings "$dir"
    bench_mapped "$mapwait" "$dir" "$BENCH_TMP/$name.err" "${bin[$name]}"
    pid=$BENCH_MAP_PID
    bench_sleep 1
    # The binaries themselves under one name, so that the two can be compared.
    awk -v exe="${bin[$name]}" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            m = $0
            if (!sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ */, "", m) || m == "") m = "[anon]"
            if (m == exe) m = "(the program itself)"
        }
        /^Rss:/ { r[m] += $2 }
        END { for (k in r) print r[k], k }' "/proc/$pid/smaps" >>"$BENCH_TMP/$name.rss"
    bench_stop "$pid"
    unset 'BENCH_PIDS[-1]'
}

for name in ktflinko baseline; do mappings "$name"; rm -f "$BENCH_TMP/$name.rss"; done  # warm-up
for ((r = 0; r < runs; r++)); do
    mappings ktflinko
    mappings baseline
done

echo "$(bench_machine); $runs rounds; Rss 1 s after the first frame, mean per round [KiB]"
printf '%10s %10s %8s  %s\n' ktflinko baseline diff mapping
awk -v n="$runs" '
    FNR == 1 { f++ }
    { k = $2; for (i = 3; i <= NF; i++) k = k " " $i; v[k, f] += $1; keys[k] = 1; total[f] += $1 }
    END {
        for (k in keys) {
            d = (v[k, 1] - v[k, 2]) / n
            if (d >= 8 || d <= -8) printf "%10.0f %10.0f %8.0f  %s\n", v[k, 1] / n, v[k, 2] / n, d, k | "sort -k3 -n"
        }
        close("sort -k3 -n")
        printf "%10.0f %10.0f %8.0f  %s\n", total[1] / n, total[2] / n, (total[1] - total[2]) / n, "all mappings"
    }' "$BENCH_TMP/ktflinko.rss" "$BENCH_TMP/baseline.rss"
echo "Rerun: bench/memory.sh ${1:-build} $runs"
