#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and widget tests
# on the offscreen platform, end-to-end tests under Xvfb without a window
# manager, again with openbox, and those of the window frame and the bar's
# place with xfwm4 and xfce4-panel, the unit and widget tests once more built
# with AddressSanitizer and UBSan, the Debian package, and 30 seconds each of
# fuzzing the settings file, the drive mapping and application entries
# (clang, libFuzzer).
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
cd "$wurzel"
bash scripts/deps.sh

# Configured with their options each time: a build/ that something else
# configured without tests still builds and runs them.
# The three builds (the fuzz targets' as well) run side by side: each alone
# leaves a core idle while it configures, waits for the precompiled header
# and links its last programs. Each writes its own log, shown if it fails.
# What the script makes goes again when it ends, however it ends: a build
# still running is stopped with everything it started (each runs in its own
# session), and the temp folders are removed. Bash leaves out the EXIT trap
# when a signal ends it, so the signals exit through it.
bauten=""
protokolle=""
laufzeitordner=""
aufraeumen() {
  for bau in $bauten; do kill -- "-$bau" 2>/dev/null || true; done
  rm -rf -- ${protokolle:+"$protokolle"} ${laufzeitordner:+"$laufzeitordner"}
}
trap aufraeumen EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
protokolle="$(mktemp -d)"
setsid -w bash scripts/build.sh build -DBUILD_TESTING=ON -DKTF_BENCH=ON -DKTF_WERROR=ON >"$protokolle/build" 2>&1 &
bau_normal=$!
setsid -w bash scripts/build.sh build-asan -DBUILD_TESTING=ON -DKTF_SANITIZE=ON -DKTF_BENCH=OFF -DKTF_DESKTOPTESTS=OFF -DKTF_WERROR=ON >"$protokolle/build-asan" 2>&1 &
bau_asan=$!
setsid -w bash scripts/fuzz.sh --nur-bauen >"$protokolle/build-fuzz" 2>&1 &
bau_fuzz=$!
bauten="$bau_normal $bau_asan $bau_fuzz"
bau_fehler=0
for bau in normal:$bau_normal asan:$bau_asan fuzz:$bau_fuzz; do
  name="${bau%%:*}"
  if wait "${bau#*:}"; then
    echo "== build ($name) done"
  else
    bau_fehler=1
    ordner=build
    [ "$name" = normal ] || ordner="build-$name"
    echo "== build ($name) failed:" >&2
    cat "$protokolle/$ordner" >&2
  fi
done
bauten=""
[ "$bau_fehler" = 0 ] || exit 1

export QT_QPA_PLATFORM=offscreen
# Qt wants a runtime folder; one made here goes again when the script ends,
# and one given from outside stays.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  laufzeitordner="$(mktemp -d)"
  XDG_RUNTIME_DIR="$laufzeitordner"
fi
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"

# The X server of the desktop tests, the one place its screen is set: the
# tests read the screen's size from the server and work out where windows
# belong from it, so another size (KTF_SCHIRM=1920x1080x24) runs them too.
# -noreset: without it Xvfb starts over whenever its last client leaves, as
# one test's bar ends before the next one's starts, and a connection asked
# for while it does so is refused.
schirm="${KTF_SCHIRM:-1280x1024x24}"
mit_xvfb() {
  xvfb-run -a -s "-screen 0 $schirm -dpi 96 -noreset" "$@"
}

echo "== unit and widget tests"
(cd build && ctest -L 'unit|widget' --no-tests=error --output-on-failure)

echo "== unit and widget tests, sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest -L 'unit|widget' --no-tests=error --output-on-failure)
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "== end-to-end tests under Xvfb"
unset QT_QPA_PLATFORM
mit_xvfb bash -c 'cd build && ctest -L e2e --no-tests=error --output-on-failure'

echo "== end-to-end tests under Xvfb with openbox, and those that need a window manager"
mit_xvfb bash scripts/mit-openbox.sh bash -c 'cd build && ctest -L "e2e|wm" --no-tests=error --output-on-failure'

# Only the tests of the dialog's frame, the bar's place, focus and a second
# start (label xfwm4): what a panel along the top edge and another window
# manager's rules change.
echo "== end-to-end tests under Xvfb with xfwm4 and xfce4-panel, those of the frame, the bar's place, focus and a second start"
mit_xvfb bash scripts/mit-xfwm4.sh bash -c 'cd build && ctest -L xfwm4 --no-tests=error --output-on-failure'

echo "== Debian package: contents, validators, install, start from the menu entry, remove"
mit_xvfb bash -c 'cd build && ctest -L package --no-tests=error --output-on-failure'

echo "== fuzzing: settings file, drive mapping and application entries, 30 s each"
bash scripts/fuzz.sh 30
