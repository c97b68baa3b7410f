#!/usr/bin/env bash
# Runs the command given with the openbox window manager on the X display in
# DISPLAY, and stops openbox afterwards. Fails when openbox does not come up.
#
# Sourced, it only defines openbox_starten and warte_bis: the benchmarks start openbox on
# their own displays with it, so that the tests and the figures wait for the
# same sign that the window manager is there.

# warte_bis WAS PID LOG BEFEHL...: until the command succeeds, 20 s at most;
# fails at once when the process PID has ended. On failure it shows LOG.
warte_bis() {
  local was=$1 pid=$2 protokoll=$3 zustand _
  shift 3
  for _ in $(seq 400); do
    "$@" >/dev/null 2>&1 && return 0
    # A child that ended stays a zombie until it is waited for: kill -0
    # would still find it.
    zustand=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) || zustand=Z
    if [[ $zustand == [ZX] ]]; then
      echo "$was ended at once:" >&2
      cat "$protokoll" >&2
      return 1
    fi
    sleep 0.05
  done
  echo "$was did not come up:" >&2
  cat "$protokoll" >&2
  return 1
}

# openbox_starten LOG: starts openbox on $DISPLAY, its output appended to LOG,
# and returns once it manages the screen, with its pid in OPENBOX_PID. If it
# ends or does not come up within 20 s, shows LOG, ends it and returns 1.
openbox_starten() {
  local protokoll=$1
  openbox --sm-disable >>"$protokoll" 2>&1 &
  OPENBOX_PID=$!
  # wmctrl answers once openbox has named itself on the root window.
  warte_bis openbox "$OPENBOX_PID" "$protokoll" wmctrl -m && return 0
  kill "$OPENBOX_PID" 2>/dev/null || true
  wait "$OPENBOX_PID" 2>/dev/null || true
  return 1
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  set -euo pipefail
  protokoll="$(mktemp)"
  OPENBOX_PID=""
  trap 'if [[ -n $OPENBOX_PID ]]; then kill "$OPENBOX_PID" 2>/dev/null || true; fi; rm -f "$protokoll"' EXIT
  openbox_starten "$protokoll" || exit 1
  "$@"
fi
