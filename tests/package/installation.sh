#!/usr/bin/env bash
# Installs the package with dpkg, starts the bar the way the menu does, from a
# fresh home without XDG_CONFIG_HOME, and removes the package again, also when
# a check fails. Needs root and an X display (Xvfb in the test command).
set -euo pipefail
deb=$1
if [ "$(id -u)" -ne 0 ]; then echo "SKIP: installing the package needs root"; exit 77; fi
if [ -z "${DISPLAY:-}" ]; then echo "SKIP: needs an X display"; exit 77; fi
if dpkg-query -W -f='${Status}' ktflinko 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP: ktflinko is installed on this machine; the test would remove it"
    exit 77
fi

heim=$(mktemp -d)
pid=
aufraeumen() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    dpkg -r ktflinko >/dev/null 2>&1 || true
    rm -rf "$heim"
}
trap aufraeumen EXIT

# warte <seconds> <command...>: polls the command until it succeeds.
warte() {
    local frist=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$frist" ] || return 1
        sleep 0.1
    done
}
# fenster <title>: prints the id of a mapped window with exactly that title.
fenster() { xdotool search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null | head -n1 | grep .; }
laeuft() { kill -0 "$pid" 2>/dev/null; }
fenster_oder_ende() { fenster "$1" >/dev/null || ! laeuft; }

dpkg -i "$deb" >/dev/null

# The menu entry's command, as a launcher runs it: words, no shell. Our entry
# has no field codes or quoting; if it ever gets some, this split is wrong.
befehlszeile=$(sed -n 's/^Exec=//p' /usr/share/applications/ktflinko.desktop)
case "$befehlszeile" in
    *[%\"\'\\]*) echo "FAIL: Exec has field codes or quoting: $befehlszeile"; exit 1 ;;
esac
read -r -a befehl <<<"$befehlszeile"
env -C "$heim" -u XDG_CONFIG_HOME HOME="$heim" PATH=/usr/bin:/bin "${befehl[@]}" &
pid=$!

# A fresh settings folder: the bar writes the defaults and says so first.
warte 20 fenster_oder_ende "KT-Flinko V1.0" || true
meldung=$(fenster "KT-Flinko V1.0") || { echo "FAIL: no message box (running: $(laeuft && echo yes || echo no))"; exit 1; }

ordner=$heim/.config/ktflinko
fehler=0
falsch() { echo "FAIL: $*"; fehler=1; }
if [ -f "$ordner/KtFlinko.ini" ]; then
    [ "$(wc -l <"$ordner/KtFlinko.ini")" = 30 ] || falsch "KtFlinko.ini does not have 30 lines"
else
    falsch "no $ordner/KtFlinko.ini"
fi
[ ! -e "$heim/KtFlinko.ini" ] || falsch "KtFlinko.ini landed loose in the home folder"
[ "$(readlink "/proc/$pid/exe")" = /usr/bin/ktflinko ] || falsch "running $(readlink "/proc/$pid/exe"), not /usr/bin/ktflinko"
[ "$(readlink "/proc/$pid/cwd")" = "$ordner" ] || falsch "running in $(readlink "/proc/$pid/cwd"), not $ordner"

# Typed, not sent to the window: the box closes on the key press, and a key
# release sent to a window that is gone is an X error.
xdotool windowfocus --sync "$meldung"
xdotool key Return
warte 20 fenster_oder_ende "Flinko V1.0" || true
fenster "Flinko V1.0" >/dev/null || falsch "no bar after the message"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

dpkg -r ktflinko >/dev/null
[ ! -e /usr/bin/ktflinko ] || falsch "/usr/bin/ktflinko is still there after dpkg -r"

[ "$fehler" = 0 ] && echo "installed package: started from the menu entry, settings in $ordner, removed"
exit "$fehler"
