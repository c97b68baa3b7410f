#!/usr/bin/env bash
# The whole comparison in one run: ktflinko, the minimal Qt bar (ktf_baseline)
# and the launchers Debian ships that start under Xvfb (wbar, tint2), each on
# Xvfb with openbox as the window manager.
#
#  1. Start-up, interleaved: RUNS rounds, each starting every program once in
#     an order that rotates from round to round; per start the time from exec
#     to the first frame drawn into the first top-level window, what the user
#     sees, and to that window's map (both from mapwait), then VmRSS and Pss
#     1 s after the first frame.
#  2. Idle, all at once: every program on its own Xvfb and openbox, then over
#     IDLE_SECONDS the CPU time of all threads and the wake-ups (voluntary
#     context switches) of the main thread and of all threads.
#
# Prints a Markdown table with ratios to the baseline; with -w it also puts
# the table into bench/README.md between the "table" markers.
#
# usage: bench/table.sh [-w] [BUILD_DIR] [RUNS] [IDLE_SECONDS]   (build, 9, 60)
# Missing packages (Xvfb, openbox, wbar, tint2, ...) are installed with
# apt-get when run as root.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

schreiben=0
if [[ ${1:-} == -w ]]; then
    schreiben=1
    shift
fi
build=$(realpath -- "${1:-$here/../build}")
runs=${2:-9}
idle_s=${3:-60}
settle_s=3
[[ $runs =~ ^[1-9][0-9]*$ ]] || bench_die "RUNS must be a positive integer: $runs"
[[ $idle_s =~ ^[1-9][0-9]*$ ]] || bench_die "IDLE_SECONDS must be a positive integer: $idle_s"

# The peers are only needed here, never by the build or the tests.
need=()
for prog in Xvfb:xvfb xdpyinfo:x11-utils wmctrl:wmctrl openbox:openbox wbar:wbar tint2:tint2; do
    command -v "${prog%%:*}" >/dev/null || need+=("${prog#*:}")
done
if ((${#need[@]})); then
    ((EUID == 0)) || bench_die "missing: ${need[*]} (apt-get install ${need[*]})"
    echo "installing ${need[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}" >&2 ||
        { apt-get update >&2 && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}" >&2; }
fi

mapwait=$build/bench/mapwait
declare -A bin=([ktflinko]=$build/ktflinko [baseline]=$build/bench/ktf_baseline
    [wbar]=$(command -v wbar) [tint2]=$(command -v tint2))
names=(ktflinko baseline wbar tint2)
for exe in "$mapwait" "${bin[@]}"; do bench_require_exe "$exe"; done

bench_init
export QT_QPA_PLATFORM=xcb
# tint2 writes a config into a fresh home; none of them may touch the real one.
export HOME=$BENCH_TMP/home XDG_CONFIG_HOME=$BENCH_TMP/home/.config
mkdir -p "$XDG_CONFIG_HOME"

# bench_display NAME: an Xvfb with openbox on it; sets disp[NAME].
declare -A disp
bench_display() {
    bench_start_openbox
    disp[$1]=$XVFB_DISPLAY
}

# workdir NAME: the program's own directory, with the settings of a fresh
# installation (only ktflinko reads them).
workdir() {
    local d=$BENCH_TMP/cwd-$1
    mkdir -p "$d"
    bench_write_settings "$d"
    echo "$d"
}

# startup NAME: one start on the shared display; appends
# "map_ms rss_kb pss_kb frame_ms" to $BENCH_TMP/NAME.start unless warming up.
startup() {
    local name=$1 warm=${2:-} pid rss pss
    DISPLAY=${disp[start]} bench_mapped "$mapwait" "$(workdir "$name")" "$BENCH_TMP/$name.err" "${bin[$name]}"
    pid=$BENCH_MAP_PID
    bench_sleep 1
    rss=$(bench_status_field "/proc/$pid/status" VmRSS) || bench_die "$name ended within 1 s after its first frame"
    pss=$(bench_status_field "/proc/$pid/smaps_rollup" Pss) || pss=0
    bench_stop "$pid"
    unset 'BENCH_PIDS[-1]'
    [[ -n $warm ]] || echo "$BENCH_MAP_MS $rss $pss $BENCH_FRAME_MS" >>"$BENCH_TMP/$name.start"
    printf '%-9s map_ms=%-8s frame_ms=%-8s rss_kb=%-6s pss_kb=%s\n' "$name" "$BENCH_MAP_MS" "$BENCH_FRAME_MS" "$rss" "$pss" >&2
}

# sample PID: "time_us cpu_ns wakeups_main wakeups_all".
sample() {
    local p=$1 t cpu vmain vall
    bench_alive "$p" || bench_die "pid $p ended during the idle window"
    t=${EPOCHREALTIME/[.,]/}
    cpu=$({ cat "/proc/$p"/task/*/schedstat 2>/dev/null || true; } | awk '{s += $1} END {printf "%.0f\n", s}')
    vmain=$(bench_status_field "/proc/$p/task/$p/status" voluntary_ctxt_switches)
    vall=$({ cat "/proc/$p"/task/*/status 2>/dev/null || true; } |
        awk '$1 == "voluntary_ctxt_switches:" {s += $2} END {printf "%.0f\n", s}')
    echo "$t $cpu $vmain $vall"
}

load_start=$(bench_load)
bench_display start
echo "start-up: $runs rounds of ${names[*]}, rotating, after one warm-up each" >&2
for name in "${names[@]}"; do startup "$name" warm; done
for ((r = 0; r < runs; r++)); do
    for ((i = 0; i < ${#names[@]}; i++)); do
        startup "${names[(i + r) % ${#names[@]}]}"
    done
done

echo "idle: all four at once, each on its own display, ${settle_s} s settle, ${idle_s} s window" >&2
declare -A pid before after
for name in "${names[@]}"; do bench_display "$name"; done
for name in "${names[@]}"; do
    # Started by mapwait, which returns once the window is drawn and leaves
    # the program running (wbar sets no _NET_WM_PID to look it up by).
    DISPLAY=${disp[$name]} bench_mapped "$mapwait" "$(workdir "$name")" "$BENCH_TMP/$name.log" "${bin[$name]}"
    pid[$name]=$BENCH_MAP_PID
done
bench_sleep "$settle_s"
for name in "${names[@]}"; do before[$name]=$(sample "${pid[$name]}"); done
bench_sleep "$idle_s"
for name in "${names[@]}"; do after[$name]=$(sample "${pid[$name]}"); done
load_end=$(bench_load)

# Per program: first frame and map median min max, rss, pss (MiB, medians),
# cpu_ms, wake-ups a minute (main, all).
declare -A frame map rss pss cpu wmain wall
for name in "${names[@]}"; do
    frame[$name]=$(awk '{print $4}' "$BENCH_TMP/$name.start" | bench_stats)
    map[$name]=$(awk '{print $1}' "$BENCH_TMP/$name.start" | bench_stats)
    rss[$name]=$(awk '{print $2 / 1024}' "$BENCH_TMP/$name.start" | bench_stats | cut -d' ' -f1)
    pss[$name]=$(awk '{print $3 / 1024}' "$BENCH_TMP/$name.start" | bench_stats | cut -d' ' -f1)
    read -r cpu[$name] wmain[$name] wall[$name] < <(awk -v b="${before[$name]}" -v a="${after[$name]}" 'BEGIN {
        split(b, x, " "); split(a, y, " "); min = (y[1] - x[1]) / 60e6
        printf "%.1f %.1f %.1f\n", (y[2] - x[2]) / 1e6, (y[3] - x[3]) / min, (y[4] - x[4]) / min }')
done

# cells LABEL VALUES...: one row of the table.
cells() {
    local label=$1
    shift
    printf '| %s |' "$label"
    printf ' %s |' "$@"
    echo
}
# per FIELD FORMAT: the value of every program, then its ratio to the baseline.
per() {
    local -n feld=$1
    local name v=()
    for name in "${names[@]}"; do v+=("$(printf "$2" "${feld[$name]%% *}")"); done
    echo "${v[@]}"
}
ratios() {
    local -n feld=$1
    local name v=()
    for name in "${names[@]}"; do v+=("$(bench_ratio "${feld[$name]%% *}" "${feld[baseline]%% *}")"); done
    echo "${v[@]}"
}

# spannen FIELD: the range "min–max" of every program.
spannen() {
    local -n feld=$1
    local name lo hi v=()
    for name in "${names[@]}"; do
        read -r _ lo hi <<<"${feld[$name]}"
        v+=("$(printf '%.0f–%.0f' "$lo" "$hi")")
    done
    echo "${v[@]}"
}

tabelle() {
    echo "$(bench_machine); load average $load_start at start, $load_end at end;"
    echo "$runs start-ups each, interleaved; idle ${idle_s} s, all four at once; Xvfb 1280x1024x24 with openbox."
    echo
    cells "" "${names[@]}"
    cells "---" "---:" "---:" "---:" "---:"
    # shellcheck disable=SC2046
    cells "exec → first frame, median [ms]" $(per frame '%.1f')
    # shellcheck disable=SC2046
    cells "exec → first frame, range [ms]" $(spannen frame)
    # shellcheck disable=SC2046
    cells "exec → first frame ÷ baseline" $(ratios frame)
    # shellcheck disable=SC2046
    cells "exec → map (window mapped, not yet drawn), median [ms]" $(per map '%.1f')
    # shellcheck disable=SC2046
    cells "exec → map, range [ms]" $(spannen map)
    # shellcheck disable=SC2046
    cells "exec → map ÷ baseline" $(ratios map)
    # shellcheck disable=SC2046
    cells "VmRSS first frame+1 s [MiB]" $(per rss '%.1f')
    # shellcheck disable=SC2046
    cells "VmRSS ÷ baseline" $(ratios rss)
    # shellcheck disable=SC2046
    cells "Pss first frame+1 s [MiB]" $(per pss '%.1f')
    # shellcheck disable=SC2046
    cells "Pss ÷ baseline" $(ratios pss)
    # shellcheck disable=SC2046
    cells "idle CPU, all threads [ms / ${idle_s} s]" $(per cpu '%.1f')
    # shellcheck disable=SC2046
    cells "wake-ups a minute, main thread" $(per wmain '%.0f')
    # shellcheck disable=SC2046
    cells "wake-ups a minute, all threads" $(per wall '%.0f')
    echo
    echo "Rerun: \`bench/table.sh -w build $runs $idle_s\`"
}

ausgabe=$(tabelle)
echo
echo "$ausgabe"
if ((schreiben)); then
    readme=$here/README.md
    grep -q '^<!-- table:begin -->$' "$readme" || bench_die "no table markers in $readme"
    awk -v neu="$ausgabe" '
        /^<!-- table:begin -->$/ { print; print neu; skip = 1; next }
        /^<!-- table:end -->$/ { skip = 0 }
        !skip' "$readme" >"$BENCH_TMP/README.md"
    cp "$BENCH_TMP/README.md" "$readme"
    echo "table written to $readme" >&2
fi
