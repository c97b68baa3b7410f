#!/usr/bin/env bash
# Runs the command given with the openbox window manager on the X display in
# DISPLAY, and stops openbox afterwards. Fails when openbox does not come up.
set -euo pipefail
protokoll="$(mktemp)"
openbox --sm-disable >"$protokoll" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -f "$protokoll"' EXIT
for _ in $(seq 200); do
  wmctrl -m >/dev/null 2>&1 && break
  kill -0 "$wm" 2>/dev/null || { echo "openbox ended at once:" >&2; cat "$protokoll" >&2; exit 1; }
  sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || { echo "openbox did not come up:" >&2; cat "$protokoll" >&2; exit 1; }
"$@"
