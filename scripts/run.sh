#!/usr/bin/env bash
# Installs what is missing, builds, and starts the bar in the current directory
# (where it keeps KtFlinko.ini).
set -euo pipefail
hier="$(pwd)"
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
bash "$wurzel/scripts/deps.sh"
# A folder of its own: the test build in build/ keeps its tests.
bash "$wurzel/scripts/build.sh" build-run -DBUILD_TESTING=OFF -DKTF_BENCH=OFF >/dev/null
cd "$hier"
exec "$wurzel/build-run/ktflinko"
