#!/bin/bash
# What a headless Wayland compositor does with the bar's launch feedback
# through XWayland. Not part of the test command: it needs a compositor
# (Debian 12: `apt-get install --no-install-recommends kwin-wayland xwayland
# dbus-x11` for KWin, `mutter xwayland dbus-x11` for mutter, `gnome-shell` for
# GNOME Shell, and zenity as the started program) and prints what it saw
# instead of passing or failing; its work folder keeps the compositor's log.
#
#   scripts/wayland-probe.sh kwin|mutter|gnome-shell [build folder]
#
# WAYLAND_PROBE_HALTEN=0.3 holds the mouse button 0.3 s before it is let go,
# as a person's click does (default: no pause).
#
# Under the compositor it starts the bar (it goes to XWayland by itself),
# points slot 1 at a program, clicks the slot with xdotool through XWayland
# and reports the startup messages on the root window, the window that has
# the focus once the program's window is there, and the compositor's own
# lines about start-up sequences and focus. The cases, three times each:
#   eintrag   an application entry with StartupNotify=true (a sequence)
#   skript    a script: DESKTOP_STARTUP_ID with the click's time only
#   ohne-id   the same script, which drops DESKTOP_STARTUP_ID first
# Before each click an xterm is the active window. xdotool's clicks are
# made up inside XWayland (XTEST), not input the compositor gets from a
# device, so a real click may be handled otherwise.
set -u
hier=$(cd "$(dirname "$0")/.." && pwd)
selbst=$hier/scripts/wayland-probe.sh

if [ "${1:-}" = --sitzung ]; then
    # Runs in the D-Bus session: starts the compositor ($5...) and writes
    # its process id, so that the probe ends exactly that one.
    arbeit=$2 flinko=$3 wayland=$4
    shift 4
    "$@" >"$arbeit/compositor.log" 2>&1 &
    pid=$!
    echo $pid >"$arbeit/compositor.pid"
    if [ "$1" = gnome-shell ]; then
        # GNOME Shell starts no program of its own: the probe goes to the
        # XWayland that it started.
        for _ in $(seq 300); do
            anzeige=$(ps -o args= --ppid $pid | awk '$1 ~ /Xwayland$/ {print $2}')
            [ -n "$anzeige" ] && break
            sleep 0.1
        done
        XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -1) \
            DISPLAY=$anzeige WAYLAND_DISPLAY=$wayland "$selbst" --innen "$arbeit" "$flinko" &
    fi
    wait $pid
    exit 0
fi

if [ "${1:-}" = --innen ]; then
    # Runs under the compositor.  $2: work folder, $3: the bar's binary.
    arbeit=$2 flinko=$3 halten=${WAYLAND_PROBE_HALTEN:-0}
    exec >"$arbeit/bericht" 2>&1
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    wm=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{print $NF}')
    echo "X11 window manager: $(xprop -id "$wm" _NET_WM_NAME 2>/dev/null | cut -d= -f2)"
    echo "WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY"
    if [ "$(xprop -id "$wm" _NET_WM_NAME 2>/dev/null | cut -d'"' -f2)" = "GNOME Shell" ]; then
        ueberblick() { gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method "org.freedesktop.DBus.Properties.$1" "${@:2}" 2>&1; }
        echo "GNOME Shell's overview: $(ueberblick Get org.gnome.Shell OverviewActive)"
        echo "   set to false: $(ueberblick Set org.gnome.Shell OverviewActive '<false>')"
        sleep 1
        echo "   then: $(ueberblick Get org.gnome.Shell OverviewActive)"
    fi
    "$arbeit/lauscher" >"$arbeit/nachrichten" 2>&1 &
    lauscher=$!
    xterm -geometry 60x10+600+400 -title Anderes &
    anderes=$!
    for _ in $(seq 100); do xdotool search --name '^Anderes$' >/dev/null 2>&1 && break; sleep 0.1; done
    aktiv() { xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}'; }
    name() { xprop -id "$1" WM_NAME 2>/dev/null | cut -d= -f2; }
    # _NET_WM_USER_TIME of a window, or of its _NET_WM_USER_TIME_WINDOW.
    nutzerzeit() {
        local w
        w=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW 2>/dev/null | awk '/window id/{print $NF}')
        xprop -id "${w:-$1}" _NET_WM_USER_TIME 2>/dev/null | awk -F' = ' '{print $2}'
    }
    for fall in eintrag-1 skript-1 ohne-id-1 eintrag-2 skript-2 ohne-id-2 eintrag-3 skript-3 ohne-id-3; do
        ordner=$arbeit/$fall
        mkdir -p "$ordner"
        # The started program: writes the id it got, then shows a zenity
        # window (GTK 3 on X11, which sets _NET_STARTUP_ID and ends the
        # sequence itself) titled after the case.
        {
            echo '#!/bin/sh'
            case $fall in ohne-id*) echo 'unset DESKTOP_STARTUP_ID' ;; esac
            echo "echo \"\${DESKTOP_STARTUP_ID:-(keine)}\" >'$ordner/id'"
            echo "exec env GDK_BACKEND=x11 zenity --info --title='Kind $fall' --text='$fall'"
        } >"$ordner/kind.sh"
        chmod +x "$ordner/kind.sh"
        programm=$ordner/kind.sh
        case $fall in eintrag*)
            printf '[Desktop Entry]\nType=Application\nName=Kind %s\nExec=%s\nStartupNotify=true\n' "$fall" "$ordner/kind.sh" >"$ordner/kind.desktop"
            programm=$ordner/kind.desktop ;;
        esac
        dos() { echo "C:$1" | tr '/' '\\' | tr '[:lower:]' '[:upper:]'; }
        {
            dos "$ordner"
            for _ in 2 3 4 5 6; do echo 'Kein Start-Programm definiert!'; done
            dos "$programm"
            for _ in 8 9 10 11 12; do echo 'Kein Start-Programm definiert!'; done
            echo Kind
            for _ in 14 15 16 17 18; do echo Frei; done
            for _ in 19 20 21 22 23; do echo 0; done
            echo 1
            for _ in 25 26 27 28 29; do echo 0; done
            echo 450
        } | sed 's/$/\r/' >"$ordner/KtFlinko.ini"
        (cd "$ordner" && exec "$flinko" >"$ordner/flinko.log" 2>&1) &
        flinkoPid=$!
        leiste=
        for _ in $(seq 100); do leiste=$(xdotool search --name '^Flinko V1\.0$' 2>/dev/null | head -1); [ -n "$leiste" ] && break; sleep 0.1; done
        echo "== $fall"
        if [ -z "$leiste" ]; then echo "   no bar window"; kill "$flinkoPid"; continue; fi
        eval "$(xdotool getwindowgeometry --shell "$leiste")"
        echo "   bar at $X,$Y ${WIDTH}x${HEIGHT}; focus before the click: $(name "$(aktiv)")"
        zeilen=$(wc -l <"$arbeit/nachrichten")
        xdotool mousemove $((X + 40)) $((Y + 9)) mousedown 1 sleep "$halten" mouseup 1
        kind=
        for _ in $(seq 150); do kind=$(xdotool search --name "^Kind $fall\$" 2>/dev/null | head -1); [ -n "$kind" ] && break; sleep 0.1; done
        sleep 1
        echo "   the program's DESKTOP_STARTUP_ID: $(cat "$ordner/id" 2>/dev/null)"
        if [ -n "$kind" ]; then
            fuehrer=$(xprop -id "$kind" WM_CLIENT_LEADER 2>/dev/null | awk '/window id/{print $NF}')
            echo "   its window: $(printf '0x%x' "$kind"), _NET_STARTUP_ID on its leader: $(xprop -id "${fuehrer:-$kind}" _NET_STARTUP_ID 2>/dev/null | cut -d= -f2)"
            echo "   focus after it mapped: $(name "$(aktiv)"); the bar's _NET_WM_USER_TIME: $(nutzerzeit "$leiste")"
        else
            echo "   its window did not come"
        fi
        echo "   startup messages on the root window:"
        tail -n +$((zeilen + 1)) "$arbeit/nachrichten" | sed 's/^/     /'
        [ -n "$kind" ] && kill "$(xdotool getwindowpid "$kind")" 2>/dev/null
        kill "$flinkoPid" 2>/dev/null
        wait "$flinkoPid" 2>/dev/null
        sed 's/^/   bar: /' "$ordner/flinko.log"
    done
    kill "$lauscher" "$anderes" 2>/dev/null
    touch "$arbeit/fertig"
    exit 0
fi

compositor=${1:-}
build=${2:-$hier/build}
flinko=$build/ktflinko
[ -x "$flinko" ] || { echo "no $flinko: build the target ktflinko first" >&2; exit 2; }
arbeit=$(mktemp -d /tmp/wayland-probe.XXXXXX)
export XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A listener as a window manager is one: every startup message sent to the
# root window, one a line.
cat >"$arbeit/lauscher.c" <<'EOF'
/* Prints every startup-notification message sent to the root window, one a line. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>
int main(void)
{
    Display *d = XOpenDisplay(NULL);
    if (!d)
        return 1;
    Atom beginn = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False), weiter = XInternAtom(d, "_NET_STARTUP_INFO", False);
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask);
    static char text[4096];
    size_t laenge = 0;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != ClientMessage || (e.xclient.message_type != beginn && e.xclient.message_type != weiter))
            continue;
        if (e.xclient.message_type == beginn)
            laenge = 0;
        for (int i = 0; i < 20 && laenge < sizeof text - 1; ++i) {
            if (e.xclient.data.b[i] == 0) {
                text[laenge] = 0;
                printf("%s\n", text);
                fflush(stdout);
                laenge = 0;
                break;
            }
            text[laenge++] = e.xclient.data.b[i];
        }
    }
}
EOF
cc -O1 -o "$arbeit/lauscher" "$arbeit/lauscher.c" -lX11 || exit 2
innen=("$selbst" --innen "$arbeit" "$flinko")
case $compositor in
    kwin)
        # kwin_wayland carries a file capability that a container's bounding
        # set may refuse (EPERM at exec); a copy without it runs the same,
        # and KWIN_FORCE_OWN_QPA lets its built-in platform load from there.
        # It takes the program to start as one command line.
        cp /usr/bin/kwin_wayland "$arbeit/kwin_wayland"
        export KWIN_FORCE_OWN_QPA=1 QT_LOGGING_RULES='kwin_core.debug=true'
        dbus-run-session -- "$selbst" --sitzung "$arbeit" "$flinko" "wayland-probe-$$" "$arbeit/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 \
            --socket "wayland-probe-$$" -- "$(printf '%q ' "${innen[@]}")" >/dev/null 2>&1 &
        ;;
    mutter)
        export MUTTER_DEBUG=startup,focus
        dbus-run-session -- "$selbst" --sitzung "$arbeit" "$flinko" "wayland-probe-$$" mutter --wayland --headless --virtual-monitor 1280x1024 \
            --wayland-display "wayland-probe-$$" -- "${innen[@]}" >/dev/null 2>&1 &
        ;;
    gnome-shell)
        # GNOME Shell asks the system bus for logind: a private bus of its
        # own stands in, where nobody answers.
        export MUTTER_DEBUG=startup,focus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$arbeit/systembus
        dbus-daemon --session --address="$DBUS_SYSTEM_BUS_ADDRESS" --nofork >/dev/null 2>&1 &
        systembus=$!
        dbus-run-session -- "$selbst" --sitzung "$arbeit" "$flinko" "wayland-probe-$$" gnome-shell --wayland --headless \
            --virtual-monitor 1280x1024 --wayland-display "wayland-probe-$$" >/dev/null 2>&1 &
        ;;
    *) echo "usage: $0 kwin|mutter|gnome-shell [build folder]" >&2; exit 2 ;;
esac
sitzung=$!
while [ $SECONDS -lt 180 ] && [ ! -e "$arbeit/fertig" ] && kill -0 "$sitzung" 2>/dev/null; do sleep 0.2; done
pid=$(cat "$arbeit/compositor.pid" 2>/dev/null)
[ -n "$pid" ] && kill "$pid" 2>/dev/null
wait "$sitzung" 2>/dev/null
[ -n "${systembus:-}" ] && kill "$systembus"
cat "$arbeit/bericht" 2>/dev/null || echo "no report: see $arbeit/compositor.log"
echo "== the compositor's lines about start-up and focus (all in $arbeit/compositor.log):"
grep -i -E 'startup|activation|focus' "$arbeit/compositor.log" | grep -v -i 'Failed to set fd limit' | head -100
