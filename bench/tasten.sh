#!/usr/bin/env bash
# A slot started by its key (Super+1, which first looks for a window of the
# slot's program to bring back, and Shift+Super+1, which starts at once, as
# the click does) against the same slot started by a click, up to
# the exec of the slot's program, which notes the moment it runs: from the
# xdotool call that presses the key (Super+1) or clicks the button, which
# includes xdotool's own start (without its default 12 ms pause between the
# keys of a chord, which no user makes), and from the key press's or click's
# own time on the X server's clock, which is the bar's part alone. Key and click take turns, on one bar
# under Xvfb with no window manager.
#
# usage: tasten.sh BUILD_DIR [ROUNDS]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

if (($# < 1 || $# > 2)); then
    echo "usage: ${0##*/} BUILD_DIR [ROUNDS]" >&2
    exit 1
fi
build=$(realpath -- "$1")
rounds=${2:-21}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || bench_die "ROUNDS must be a positive integer: $rounds"
product=$build/ktflinko
stempel=$build/bench/tasten/stempel
for exe in "$product" "$stempel"; do bench_require_exe "$exe"; done
command -v xdotool >/dev/null || bench_die "needs xdotool"

bench_init
bench_start_xvfb
export DISPLAY=$XVFB_DISPLAY
export QT_QPA_PLATFORM=xcb
workdir=$BENCH_TMP/cwd
mkdir "$workdir"
cp "$stempel" "$workdir/stempel"
export KTF_STEMPEL=$BENCH_TMP/zeit

# The defaults with slot 1 = the stamp program, in its own folder.
bench_write_settings "$workdir"
dos="C:${workdir//\//\\}"
# Through the environment: awk -v would read "\t" in the path as a tab.
D=$dos awk 'NR == 1 { print ENVIRON["D"] "\r"; next } NR == 7 { print ENVIRON["D"] "\\stempel\r"; next }
            NR == 13 { print "Stempel\r"; next } { print }' \
    "$workdir/KtFlinko.ini" >"$workdir/KtFlinko.neu"
mv "$workdir/KtFlinko.neu" "$workdir/KtFlinko.ini"

(cd "$workdir" && exec "$product") >"$BENCH_TMP/ktflinko.err" 2>&1 &
BENCH_PIDS+=("$!")
bar=""
for ((i = 0; i < 200; i++)); do
    bar=$(xdotool search --onlyvisible --name '^Flinko V1.0$' 2>/dev/null | head -1) || true
    [[ -n $bar ]] && break
    sleep 0.05
done
[[ -n $bar ]] || bench_die "no bar"
eval "$(xdotool getwindowgeometry --shell "$bar")"
# The pointer rests on slot 1 for the clicks; the keys do not need it.
xdotool mousemove --sync $((X + 40)) $((Y + 9))
sleep 1

# once WAY: one start of slot 1; prints the milliseconds to its exec from
# the xdotool call, and from the event on the server's clock.
once() {
    local t0 t1 ereignis i
    rm -f "$KTF_STEMPEL"
    t0=$(date +%s%N)
    case $1 in
    key) xdotool key --delay 0 super+1 ;;
    shiftkey) xdotool key --delay 0 shift+super+1 ;;
    *) xdotool click 1 ;;
    esac
    for ((i = 0; i < 2000; i++)); do
        [[ -s $KTF_STEMPEL ]] && break
        sleep 0.005
    done
    [[ -s $KTF_STEMPEL ]] || bench_die "slot 1 did not start ($1)"
    read -r t1 ereignis <"$KTF_STEMPEL"
    awk -v a="$t0" -v b="$t1" -v e="$ereignis" 'BEGIN { printf "%.3f %d\n", (b - a) / 1e6, e }'
}

ways=(key shiftkey click)
for way in "${ways[@]}"; do
    once "$way" >/dev/null
    : >"$BENCH_TMP/$way.dat"
done
for ((r = 0; r < rounds; r++)); do
    # Rotating which goes first, so that none always follows another.
    order=("${ways[@]:r%3}" "${ways[@]:0:r%3}")
    for way in "${order[@]}"; do
        once "$way" >>"$BENCH_TMP/$way.dat"
        sleep 0.2
    done
done

stats() { cut -d' ' -f"$2" "$BENCH_TMP/$1.dat" | bench_stats; }
echo "$(bench_machine); load average $(bench_load)"
echo "$rounds rounds, the three in turn; Xvfb 1280x1024x24, no window manager"
printf '%-30s %12s %12s %12s %10s %10s\n' "" "Super+1" "Shift+Super+1" "click" "key/click" "shift/click"
for field in 1 2; do
    read -r km kmin kmax < <(stats key "$field")
    read -r sm smin smax < <(stats shiftkey "$field")
    read -r cm cmin cmax < <(stats click "$field")
    if ((field == 1)); then what="call -> exec"; else what="event -> exec"; fi
    printf '%-30s %12.2f %12.2f %12.2f %10s %10s\n' "$what, median [ms]" "$km" "$sm" "$cm" "$(bench_ratio "$km" "$cm")" "$(bench_ratio "$sm" "$cm")"
    printf '%-30s %12s %12s %12s\n' "$what, range [ms]" "$kmin-$kmax" "$smin-$smax" "$cmin-$cmax"
done
echo "Rerun: bench/tasten.sh ${1} $rounds"
