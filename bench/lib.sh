# Shared helpers for the benchmark scripts; sourced, not run.
# shellcheck shell=bash

# Processes to end, files and the scratch directory to remove when the script
# exits, however it exits.
BENCH_PIDS=()
BENCH_FILES=()
BENCH_TMP=""

bench_die() {
    echo "${0##*/}: $*" >&2
    exit 1
}

bench_alive() {
    # A zombie has already ended; it only waits for its parent to reap it.
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z && $state != X ]]
}

# bench_stop PID: asks PID to end, then forces it; returns once it is gone.
bench_stop() {
    local pid=$1 i
    kill -TERM "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 150; i++)); do
        bench_alive "$pid" || break
        sleep 0.02
    done
    if bench_alive "$pid"; then
        kill -KILL "$pid" 2>/dev/null || true
        while bench_alive "$pid"; do sleep 0.02; done
    fi
    # Reap it if it is our own child; harmless otherwise.
    wait "$pid" 2>/dev/null || true
}

# bench_sleep SECONDS: like sleep, but a signal to the script is acted on at
# once instead of after the sleep.
BENCH_SLEEP_PID=""
bench_sleep() {
    sleep "$1" &
    BENCH_SLEEP_PID=$!
    wait "$BENCH_SLEEP_PID"
    BENCH_SLEEP_PID=""
}

bench_cleanup() {
    local i
    if [[ -n $BENCH_SLEEP_PID ]]; then
        kill "$BENCH_SLEEP_PID" 2>/dev/null || true
    fi
    # Newest first: programs before the X servers they are connected to.
    for ((i = ${#BENCH_PIDS[@]} - 1; i >= 0; i--)); do
        bench_stop "${BENCH_PIDS[i]}"
    done
    BENCH_PIDS=()
    if ((${#BENCH_FILES[@]})); then
        rm -f -- "${BENCH_FILES[@]}"
    fi
    if [[ -n $BENCH_TMP && -d $BENCH_TMP ]]; then
        rm -rf -- "$BENCH_TMP"
    fi
    if [[ -n ${BENCH_RUNTIME-} && -d $BENCH_RUNTIME ]]; then
        rm -rf -- "$BENCH_RUNTIME"
    fi
}

bench_init() {
    BENCH_TMP=$(mktemp -d "/tmp/ktf-bench.XXXXXX")
    trap bench_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # Qt complains on every start without it; give both programs the same one.
    # On a desktop it is a tmpfs (/run/user/<uid>), where the lock file that
    # ktflinko syncs at its start costs nothing; on a disk the sync waits for
    # the disk. So a tmpfs here too where the machine has one.
    local ort=$BENCH_TMP
    [[ $(stat -f -c %T /dev/shm 2>/dev/null) == tmpfs ]] && ort=/dev/shm
    BENCH_RUNTIME=$(mktemp -d "$ort/ktf-bench-xdg.XXXXXX")
    chmod 700 "$BENCH_RUNTIME"
    export XDG_RUNTIME_DIR=$BENCH_RUNTIME
}

bench_display_free() {
    [[ ! -e /tmp/.X$1-lock && ! -e /tmp/.X11-unix/X$1 ]]
}

# bench_start_xvfb: starts a private X server on a free display number and
# waits until it accepts clients.  Sets XVFB_DISPLAY (":N") and XVFB_PID.
bench_start_xvfb() {
    local n i log
    for ((n = 90; n < 400; n++)); do
        bench_display_free "$n" || continue
        log=$BENCH_TMP/xvfb-$n.log
        # -noreset: without it the server resets whenever its last client
        # leaves, and the next program would pay for that reset.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$log" 2>&1 &
        XVFB_PID=$!
        BENCH_PIDS+=("$XVFB_PID")
        for ((i = 0; i < 400; i++)); do
            if ! bench_alive "$XVFB_PID"; then
                # Someone else took the number between check and start.
                wait "$XVFB_PID" 2>/dev/null || true
                break
            fi
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                # shellcheck disable=SC2034 # read by the calling script
                XVFB_DISPLAY=":$n"
                return 0
            fi
            sleep 0.025
        done
        if bench_alive "$XVFB_PID"; then
            cat "$log" >&2
            bench_die "Xvfb :$n did not accept clients within 10 s"
        fi
    done
    bench_die "no free X display number found"
}

# The tests start openbox with the same function.
# shellcheck source=../scripts/mit-openbox.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/mit-openbox.sh"

# bench_start_openbox: bench_start_xvfb, then openbox on that display; returns
# once openbox manages the screen. Sets XVFB_DISPLAY and XVFB_PID.
bench_start_openbox() {
    bench_start_xvfb
    DISPLAY=$XVFB_DISPLAY openbox_starten "$BENCH_TMP/openbox.log" ||
        bench_die "openbox did not start on $XVFB_DISPLAY"
    BENCH_PIDS+=("$OPENBOX_PID")
}

# bench_mapped MAPWAIT DIR ERRLOG CMD...: starts CMD in DIR on $DISPLAY through
# mapwait and returns once it has drawn its first frame into its first window,
# leaving it running. Sets BENCH_MAP_MS (exec to the map), BENCH_FRAME_MS
# (exec to the first frame) and BENCH_MAP_PID and adds the pid to BENCH_PIDS;
# if no window or no frame comes, shows the end of ERRLOG and ends the script.
bench_mapped() {
    local mapwait=$1 dir=$2 err=$3 out=$BENCH_TMP/mapwait.out line
    shift 3
    if ! (cd "$dir" && "$mapwait" --timeout 30 -- "$@" >"$out" 2>>"$err"); then
        tail -n 20 "$err" >&2
        bench_die "$1 did not map a window and draw into it in $dir"
    fi
    # The program shares mapwait's stdout; pick mapwait's own line.
    line=$(grep -a -m1 '^map_ms=' "$out") || true
    [[ $line =~ ^map_ms=([0-9.]+)\ frame_ms=([0-9.]+)\ pid=([0-9]+) ]] || bench_die "no result from mapwait for $1"
    # shellcheck disable=SC2034 # read by the calling script
    BENCH_MAP_MS=${BASH_REMATCH[1]}
    # shellcheck disable=SC2034
    BENCH_FRAME_MS=${BASH_REMATCH[2]}
    BENCH_MAP_PID=${BASH_REMATCH[3]}
    BENCH_PIDS+=("$BENCH_MAP_PID")
}

# bench_write_settings DIR: the settings file of a freshly installed bar.
bench_write_settings() {
    local f=$1/KtFlinko.ini i
    {
        for ((i = 0; i < 12; i++)); do printf 'Kein Start-Programm definiert!\r\n'; done
        for ((i = 0; i < 6; i++)); do printf 'Frei\r\n'; done
        for ((i = 0; i < 5; i++)); do printf '0\r\n'; done
        printf '1\r\n'
        for ((i = 0; i < 5; i++)); do printf '0\r\n'; done
        printf '450\r\n'
    } >"$f"
    [[ $(stat -c %s "$f") == 458 ]] || bench_die "settings file $f has the wrong size"
}

# bench_status_field FILE FIELD: numeric value of a line of a /proc status file.
bench_status_field() {
    awk -v k="$2:" '$1 == k {print $2; found = 1} END {exit !found}' "$1" 2>/dev/null
}

# Reads numbers, one a line; prints "median min max".
bench_stats() {
    sort -g | awk '
        { v[NR] = $1 }
        END {
            if (NR == 0) exit 1
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.3f %.3f %.3f\n", m, v[1], v[NR]
        }'
}

# bench_ratio A B: A/B with two decimals, "n/a" when B is zero.
bench_ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else printf "%.2f\n", a / b }'
}

bench_machine() {
    local cpu
    cpu=$(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)
    echo "$(date '+%Y-%m-%d %H:%M') | $(nproc) cores, ${cpu:-unknown CPU} | Linux $(uname -r)"
}

# Other work on the machine shows up in every figure; record how busy it was.
bench_load() {
    cut -d' ' -f1 /proc/loadavg
}

bench_require_exe() {
    [[ -x $1 && -f $1 ]] || bench_die "not an executable file: $1"
}
