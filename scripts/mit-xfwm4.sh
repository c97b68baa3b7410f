#!/usr/bin/env bash
# Runs the command given on the X display in DISPLAY with Xfce's window
# manager xfwm4 and its panel, as a user of Xfce has them: the panel along
# the top edge, which the window manager keeps free for it. Stops them
# afterwards. Fails when either does not come up.
#
# Both want a session bus (the panel and xfwm4 read their settings through
# xfconfd, which the bus starts): a private one runs for them alone, and the
# command runs without it, as under openbox. Their settings go to a temp
# folder, never into the user's home: the bus, and xfconfd that it starts,
# get the temp folders as well.
set -euo pipefail

ordner="$(mktemp -d)"
gruppen=""
aufraeumen() {
  # Each helper leads its own process group: the panel's plugins and the
  # settings daemon that the bus started go with it.
  for g in $gruppen; do kill -- "-$g" 2>/dev/null || true; done
  for g in $gruppen; do wait "$g" 2>/dev/null || true; done
  rm -rf -- "$ordner"
}
trap aufraeumen EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The command given keeps the caller's environment; the helpers get theirs.
helfer=(env -u SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS="unix:path=$ordner/bus" XDG_CONFIG_HOME="$ordner/config"
        XDG_CACHE_HOME="$ordner/cache" XDG_DATA_HOME="$ordner/data" NO_AT_BRIDGE=1)

# The same wait as for openbox: until a sign that the helper is there.
# shellcheck source=mit-openbox.sh
. "$(dirname "${BASH_SOURCE[0]}")/mit-openbox.sh"

: >"$ordner/protokoll"
setsid "${helfer[@]}" dbus-daemon --session --nofork --nopidfile --address="unix:path=$ordner/bus" >>"$ordner/protokoll" 2>&1 &
gruppen="$gruppen $!"
warte_bis "the session bus" $! "$ordner/protokoll" test -S "$ordner/bus"

setsid "${helfer[@]}" xfwm4 --compositor=off >>"$ordner/protokoll" 2>&1 &
gruppen="$gruppen $!"
warte_bis "xfwm4" $! "$ordner/protokoll" bash -c 'wmctrl -m | grep -qx "Name: Xfwm4"'

setsid "${helfer[@]}" xfce4-panel >>"$ordner/protokoll" 2>&1 &
gruppen="$gruppen $!"
# The panel stands, and the window manager has taken its strip off the
# work area.
warte_bis "xfce4-panel" $! "$ordner/protokoll" bash -c 'xprop -root _NET_WORKAREA | grep -Eq "= [0-9]+, [1-9][0-9]*,"'

"$@"
