#!/usr/bin/env bash
# Idle cost of the product next to the minimal Qt baseline, both showing their
# bar and doing nothing else: CPU time, wake-ups and memory over a quiet window.
#
# usage: idle.sh PRODUCT_BIN BASELINE_BIN [SECONDS]
#   BENCH_XTRACE=1  also count the X requests each program sends in an equally
#                   long window, in a second pass through xtrace (Debian
#                   package "xtrace"); off by default because it doubles the
#                   wall time.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

if (($# < 2 || $# > 3)); then
    echo "usage: ${0##*/} PRODUCT_BIN BASELINE_BIN [SECONDS]" >&2
    exit 1
fi
product=$(realpath -- "$1")
baseline=$(realpath -- "$2")
window_s=${3:-60}
settle_s=3
[[ $window_s =~ ^[1-9][0-9]*$ ]] || bench_die "SECONDS must be a positive integer: $window_s"
for exe in "$product" "$baseline"; do bench_require_exe "$exe"; done
xtrace_pass=${BENCH_XTRACE:-0}
if [[ $xtrace_pass == 1 ]] && ! command -v xtrace >/dev/null; then
    bench_die "BENCH_XTRACE=1 needs xtrace (apt-get install xtrace)"
fi

bench_init
export QT_QPA_PLATFORM=xcb
declare -A bin=([product]=$product [baseline]=$baseline)
declare -A xdisplay pid
names=(product baseline)

# Each program gets its own X server so neither sees the other's traffic.
for name in "${names[@]}"; do
    bench_start_xvfb
    xdisplay[$name]=$XVFB_DISPLAY
    mkdir "$BENCH_TMP/$name"
done

# start NAME DISPLAY: starts the program in its own directory; sets pid[NAME].
start() {
    local name=$1 display=$2
    bench_write_settings "$BENCH_TMP/$name"
    (cd "$BENCH_TMP/$name" && export DISPLAY=$display &&
        exec "${bin[$name]}" >>"$BENCH_TMP/$name.log" 2>&1) &
    pid[$name]=$!
    BENCH_PIDS+=("${pid[$name]}")
}

# wait_for_window NAME: returns once the program shows a window on its server.
wait_for_window() {
    local name=$1 i
    for ((i = 0; i < 300; i++)); do
        if DISPLAY=${xdisplay[$name]} xdotool search --onlyvisible --pid "${pid[$name]}" \
            >/dev/null 2>&1; then
            return 0
        fi
        if ! bench_alive "${pid[$name]}"; then
            tail -n 20 "$BENCH_TMP/$name.log" >&2
            bench_die "${bin[$name]} ended without showing a window"
        fi
        sleep 0.1
    done
    bench_die "${bin[$name]} showed no window within 30 s"
}

# sample PID: "time_us cpu_ns wakeups_main wakeups_all threads" right now.
# CPU time of all threads; voluntary context switches, i.e. the times a thread
# went to sleep and had to be woken again.
sample() {
    local p=$1 t cpu vmain vall threads
    bench_alive "$p" || bench_die "pid $p ended during the measurement"
    # Taken without a fork, right before the CPU time it belongs to.
    t=${EPOCHREALTIME/[.,]/}
    cpu=$({ cat "/proc/$p"/task/*/schedstat 2>/dev/null || true; } |
        awk '{s += $1} END {printf "%.0f\n", s}')
    vmain=$(bench_status_field "/proc/$p/task/$p/status" voluntary_ctxt_switches)
    vall=$({ cat "/proc/$p"/task/*/status 2>/dev/null || true; } |
        awk '$1 == "voluntary_ctxt_switches:" {s += $2} END {printf "%.0f\n", s}')
    threads=$(bench_status_field "/proc/$p/status" Threads)
    echo "$t $cpu $vmain $vall $threads"
}

load_start=$(bench_load)
for name in "${names[@]}"; do start "$name" "${xdisplay[$name]}"; done
for name in "${names[@]}"; do wait_for_window "$name"; done
echo "both bars are up; settling ${settle_s} s, then measuring ${window_s} s" >&2
bench_sleep "$settle_s"

declare -A before after rss
for name in "${names[@]}"; do before[$name]=$(sample "${pid[$name]}"); done
bench_sleep "$window_s"
for name in "${names[@]}"; do after[$name]=$(sample "${pid[$name]}"); done
for name in "${names[@]}"; do
    rss[$name]=$(bench_status_field "/proc/${pid[$name]}/status" VmRSS)
done
load_end=$(bench_load)
for name in "${names[@]}"; do bench_stop "${pid[$name]}"; done
# Only the X servers, started first, are left to end.
BENCH_PIDS=("${BENCH_PIDS[@]:0:${#names[@]}}")

# Optional second pass: each program talks to its server through xtrace,
# which logs one line per request.
declare -A requests
if [[ $xtrace_pass == 1 ]]; then
    declare -A trace
    for name in "${names[@]}"; do
        for ((n = 90; n < 400; n++)); do bench_display_free "$n" && break; done
        trace[$name]=$BENCH_TMP/$name.xtrace
        xtrace -n -k -d "${xdisplay[$name]}" -D ":$n" -o "${trace[$name]}" \
            >>"$BENCH_TMP/$name.xtrace.err" 2>&1 &
        BENCH_PIDS+=("$!")
        # xtrace leaves its socket behind when it is killed.
        BENCH_FILES+=("/tmp/.X11-unix/X$n")
        for ((i = 0; i < 400; i++)); do
            [[ -S /tmp/.X11-unix/X$n ]] && break
            bench_alive "$!" || bench_die "xtrace did not start: $(cat "$BENCH_TMP/$name.xtrace.err")"
            sleep 0.025
        done
        [[ -S /tmp/.X11-unix/X$n ]] || bench_die "xtrace did not open display :$n"
        start "$name" ":$n"
    done
    for name in "${names[@]}"; do wait_for_window "$name"; done
    echo "xtrace pass: settling ${settle_s} s, then counting ${window_s} s" >&2
    bench_sleep "$settle_s"
    declare -A req0
    # Lines of the form "000:<:0174: ..." are requests from the client.
    count_requests() { grep -c '^[0-9]*:<:' "$1" || true; }
    for name in "${names[@]}"; do
        req0[$name]=$(count_requests "${trace[$name]}")
        echo "$name: ${req0[$name]} X requests from start to end of settling" >&2
    done
    bench_sleep "$window_s"
    for name in "${names[@]}"; do
        requests[$name]=$(($(count_requests "${trace[$name]}") - ${req0[$name]}))
        bench_alive "${pid[$name]}" || bench_die "${bin[$name]} ended during the xtrace pass"
    done
fi

# Per-program figures: cpu_ms cpu_pct wake_main_per_s wake_all_per_s rss_mib threads
declare -A fig
for name in "${names[@]}"; do
    fig[$name]=$(awk -v b="${before[$name]}" -v a="${after[$name]}" \
        -v rss="${rss[$name]}" 'BEGIN {
            split(b, x, " "); split(a, y, " ")
            ns = (y[1] - x[1]) * 1000; s = ns / 1e9
            printf "%.1f %.3f %.2f %.2f %.1f %d %.2f\n", (y[2] - x[2]) / 1e6,
                (y[2] - x[2]) / ns * 100, (y[3] - x[3]) / s, (y[4] - x[4]) / s,
                rss / 1024, y[5], s
        }')
done

row() {
    local label=$1 col=$2 p b
    p=$(cut -d' ' -f"$col" <<<"${fig[product]}")
    b=$(cut -d' ' -f"$col" <<<"${fig[baseline]}")
    printf '%-32s %12s %12s %10s\n' "$label" "$p" "$b" "$(bench_ratio "$p" "$b")"
}

measured_s=$(cut -d' ' -f7 <<<"${fig[product]}")
echo
echo "Idle: $(bench_machine)"
echo "product:  $product"
echo "baseline: $baseline"
echo "window:   ${measured_s} s after ${settle_s} s settle, both at once, each on its own Xvfb 1280x1024x24"
echo "load:     1-min load average $load_start at start, $load_end at end"
echo
printf '%-32s %12s %12s %10s\n' "" product baseline "ratio P/B"
row "CPU time, all threads [ms]" 1
row "CPU [% of one core]" 2
row "wake-ups, main thread [/s]" 3
row "wake-ups, all threads [/s]" 4
row "VmRSS at end [MiB]" 5
row "threads at end" 6
if [[ $xtrace_pass == 1 ]]; then
    printf '%-32s %12s %12s %10s\n' "X requests in ${window_s} s (xtrace)" \
        "${requests[product]}" "${requests[baseline]}" \
        "$(bench_ratio "${requests[product]}" "${requests[baseline]}")"
fi
