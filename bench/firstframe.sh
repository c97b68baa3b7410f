#!/usr/bin/env bash
# Where the instructions up to the first frame go: ktflinko and the minimal Qt
# program each run under callgrind on Xvfb with openbox, counted from exec to
# the first image the program puts into its window (Qt's xcb back end puts
# every frame with xcb_shm_put_image under Xvfb, which has MIT-SHM; the count
# stops just before that call). Instructions do not depend on the machine's
# load, so the two programs compare even on a busy machine.
#
# Each program runs twice: once with the instructions of all its threads
# summed (what the machine does in all), once with the main thread counted
# alone (what the first frame waits for when another core runs the other
# threads' work meanwhile).
#
# usage: bench/firstframe.sh [BUILD_DIR] [ROWS]   (build, 12)
# ROWS: how many libraries to list in the comparison by library.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

build=$(realpath -- "${1:-$here/../build}")
rows=${2:-12}
[[ $rows =~ ^[1-9][0-9]*$ ]] || bench_die "ROWS must be a positive integer: $rows"
for prog in Xvfb xdpyinfo wmctrl openbox valgrind callgrind_annotate; do
    command -v "$prog" >/dev/null || bench_die "missing: $prog"
done
declare -A bin=([ktflinko]=$build/ktflinko [baseline]=$build/bench/ktf_baseline)
names=(ktflinko baseline)
for exe in "${bin[@]}"; do bench_require_exe "$exe"; done
put=xcb_shm_put_image

bench_init
bench_start_openbox
export DISPLAY=$XVFB_DISPLAY QT_QPA_PLATFORM=xcb

# count NAME MODE: one start under callgrind, MODE "all" or "main"; leaves the
# profile up to the first put in $BENCH_TMP/NAME.MODE.
count() {
    local name=$1 mode=$2 dir=$BENCH_TMP/cwd-$1 out=$BENCH_TMP/cg-$1-$2 pid i teil=""
    local threads=no
    [[ $mode == main ]] && threads=yes
    mkdir -p "$dir" "$out"
    bench_write_settings "$dir"
    (cd "$dir" && exec valgrind --tool=callgrind --dump-before=$put --separate-threads=$threads \
        --callgrind-out-file="$out/cg.%p" "${bin[$name]}" >"$out/log" 2>&1) &
    pid=$!
    BENCH_PIDS+=("$pid")
    # The first dump is the count up to the first put; the program paints on.
    for ((i = 0; i < 1200; i++)); do
        teil=$(find "$out" -name 'cg.*.1' -o -name 'cg.*.1-01' | head -n 1)
        [[ -n $teil ]] && break
        bench_alive "$pid" || break
        sleep 0.1
    done
    [[ -n $teil ]] || { tail -n 20 "$out/log" >&2; bench_die "$name did not reach $put under callgrind"; }
    # Let callgrind finish writing the file before the program is ended.
    sleep 0.5
    bench_stop "$pid"
    unset 'BENCH_PIDS[-1]'
    cp "$teil" "$BENCH_TMP/$name.$mode"
    echo "$name ($mode): $(total "$BENCH_TMP/$name.$mode") instructions to the first put" >&2
}

total() {
    awk '/^totals:/ {print $2; exit}' "$1"
}

# inclusive NAME PATTERN: the largest inclusive count of a function whose
# name matches PATTERN (an extended regular expression), 0 if none does.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$BENCH_TMP/$1.all" 2>/dev/null |
        MUSTER=$2 awk '
            /^ *[0-9,]+ \(/ {
                n = $1; gsub(",", "", n)
                sub(/^ *[0-9,]+ \( *[0-9.]+%\) +/, ""); sub(/ \[[^]]*\]$/, "")
                if ($0 ~ ENVIRON["MUSTER"] && n + 0 > best) best = n + 0
            }
            END { print best + 0 }'
}

# by_library NAME: the instructions spent in each library's own code (self
# cost), "count library" a line.
by_library() {
    awk '
        # Names are given once, as "(id) name", in ob= or cob= lines, and
        # by "(id)" alone after that.
        function objekt(v) {
            if (!match(v, /^\([0-9]+\)/)) return v
            id = substr(v, 2, RLENGTH - 2)
            if (length(v) > RLENGTH) name[id] = substr(v, RLENGTH + 2)
            return name[id]
        }
        /^ob=/ { ob = objekt(substr($0, 4)); next }
        /^cob=/ { objekt(substr($0, 5)); next }
        # The line after calls= is the cost of that call, not of this code.
        /^calls=/ { skip = 1; next }
        /^[0-9+*-]/ {
            if (skip) { skip = 0; next }
            cost[ob] += $2
        }
        END { for (o in cost) { n = split(o, teile, "/"); print cost[o], teile[n] } }' "$BENCH_TMP/$1.all"
}

mio() {
    awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'
}

for name in "${names[@]}"; do
    count "$name" all
    count "$name" main
done

# row LABEL PATTERN: one phase, inclusive, for both programs.
row() {
    local label=$1 muster=$2 k b
    k=$(inclusive ktflinko "$muster")
    b=$(inclusive baseline "$muster")
    printf '| %s | %s | %s |\n' "$label" "$(mio "$k")" "$(mio "$b")"
}

echo
echo "$(bench_machine); instructions from exec to the first put ($put), callgrind"
echo
echo "| | ktflinko | baseline | ÷ baseline |"
echo "| --- | ---: | ---: | ---: |"
for mode in all main; do
    k=$(total "$BENCH_TMP/ktflinko.$mode")
    b=$(total "$BENCH_TMP/baseline.$mode")
    label="all threads"
    [[ $mode == main ]] && label="main thread alone"
    printf '| %s | %s | %s | %s |\n' "$label" "$(mio "$k")" "$(mio "$b")" "$(bench_ratio "$k" "$b")"
done
echo
echo "Inclusive counts of the phases (all threads; a phase includes what it calls):"
echo
echo "| | ktflinko | baseline |"
echo "| --- | ---: | ---: |"
row "dynamic linking before \`main\` (\`_dl_start\`)" '_dl_start$'
row "\`QApplication\`" 'QApplication::QApplication\(int&, char\*\*, int\)$'
row "the bar's own start-up (\`StartAblauf\`)" 'Anwendung::StartAblauf\(\)$'
row "one copy per folder: lock file and socket (\`EinzigeKopie::Beanspruchen\`)" 'EinzigeKopie::Beanspruchen\(\)$'
row "fontconfig's configuration (\`FcInitLoadConfigAndFonts\`)" ':FcInitLoadConfigAndFonts$'
row "Qt's font database (\`populateFontDatabase\`)" 'QFontconfigDatabase::populateFontDatabase\(\)$'
row "the font engine (\`QFontDatabasePrivate::loadEngine\`)" 'QFontDatabasePrivate::loadEngine\(int,'
row "the first paint (\`QWidgetRepaintManager::paintAndFlush\`)" 'QWidgetRepaintManager::paintAndFlush\(\)$'
echo
echo "By library, the instructions in its own code (all threads), largest differences first:"
echo
echo "| library | ktflinko | baseline | difference |"
echo "| --- | ---: | ---: | ---: |"
by_library ktflinko >"$BENCH_TMP/ktflinko.lib"
by_library baseline >"$BENCH_TMP/baseline.lib"
awk -v rows="$rows" '
    { l = ($2 == "ktflinko" || $2 == "ktf_baseline") ? "the program itself" : $2 }
    FNR == NR { k[l] += $1; seen[l] = 1; next }
    { b[l] += $1; seen[l] = 1 }
    END {
        for (l in seen) {
            d = k[l] - b[l]
            printf "%.0f\t| %s | %.2f M | %.2f M | %+.2f M |\n", (d < 0 ? -d : d), l, k[l] / 1e6, b[l] / 1e6, d / 1e6
        }
    }' "$BENCH_TMP/ktflinko.lib" "$BENCH_TMP/baseline.lib" | sort -rn | head -n "$rows" | cut -f2-
echo
echo "Rerun: \`bench/firstframe.sh build\`"
