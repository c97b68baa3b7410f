#!/usr/bin/env bash
# A slot started by its key against the same slot started by a click, up to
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
    if [[ $1 == key ]]; then xdotool key --delay 0 super+1; else xdotool click 1; fi
    for ((i = 0; i < 2000; i++)); do
        [[ -s $KTF_STEMPEL ]] && break
        sleep 0.005
    done
    [[ -s $KTF_STEMPEL ]] || bench_die "slot 1 did not start ($1)"
    read -r t1 ereignis <"$KTF_STEMPEL"
    awk -v a="$t0" -v b="$t1" -v e="$ereignis" 'BEGIN { printf "%.3f %d\n", (b - a) / 1e6, e }'
}

once key >/dev/null
once click >/dev/null
: >"$BENCH_TMP/key.dat"
: >"$BENCH_TMP/click.dat"
for ((r = 0; r < rounds; r++)); do
    # Alternating which goes first, so that neither always follows the other.
    if ((r % 2)); then order=(click key); else order=(key click); fi
    for way in "${order[@]}"; do
        once "$way" >>"$BENCH_TMP/$way.dat"
        sleep 0.2
    done
done

read -r km kmin kmax < <(cut -d' ' -f1 "$BENCH_TMP/key.dat" | bench_stats)
read -r cm cmin cmax < <(cut -d' ' -f1 "$BENCH_TMP/click.dat" | bench_stats)
read -r kem kemin kemax < <(cut -d' ' -f2 "$BENCH_TMP/key.dat" | bench_stats)
read -r cem cemin cemax < <(cut -d' ' -f2 "$BENCH_TMP/click.dat" | bench_stats)
echo "$(bench_machine); load average $(bench_load)"
echo "$rounds rounds, key and click in turn; Xvfb 1280x1024x24, no window manager"
printf '%-30s %10s %10s %8s\n' "" "key" "click" "key/click"
printf '%-30s %10.2f %10.2f %8s\n' "call -> exec, median [ms]" "$km" "$cm" "$(bench_ratio "$km" "$cm")"
printf '%-30s %10s %10s\n' "call -> exec, range [ms]" "$kmin-$kmax" "$cmin-$cmax"
printf '%-30s %10.0f %10.0f %8s\n' "event -> exec, median [ms]" "$kem" "$cem" "$(bench_ratio "$kem" "$cem")"
printf '%-30s %10s %10s\n' "event -> exec, range [ms]" "$kemin-$kemax" "$cemin-$cemax"
echo "Rerun: bench/tasten.sh ${1} $rounds"
