#!/usr/bin/env bash
# Runs the command given with the openbox window manager on the X display in
# DISPLAY, and stops openbox afterwards. Fails when openbox does not come up.
#
# Sourced, it only defines openbox_starten: the benchmarks start openbox on
# their own displays with it, so that the tests and the figures wait for the
# same sign that the window manager is there.

# openbox_starten LOG: starts openbox on $DISPLAY, its output appended to LOG,
# and returns once it manages the screen, with its pid in OPENBOX_PID. If it
# ends or does not come up within 10 s, shows LOG, ends it and returns 1.
openbox_starten() {
  local protokoll=$1 zustand _
  openbox --sm-disable >>"$protokoll" 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 200); do
    # wmctrl answers once openbox has named itself on the root window.
    wmctrl -m >/dev/null 2>&1 && return 0
    # A child that ended stays a zombie until it is waited for: kill -0
    # would still find it.
    zustand=$(awk '{print $3}' "/proc/$OPENBOX_PID/stat" 2>/dev/null) || zustand=Z
    if [[ $zustand == [ZX] ]]; then
      wait "$OPENBOX_PID" 2>/dev/null || true
      echo "openbox ended at once:" >&2
      cat "$protokoll" >&2
      return 1
    fi
    sleep 0.05
  done
  echo "openbox did not come up:" >&2
  cat "$protokoll" >&2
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
