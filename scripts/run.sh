#!/usr/bin/env bash
# Installs what is missing, builds, and starts the bar in the current directory
# (where it keeps KtFlinko.ini).
set -euo pipefail
hier="$(pwd)"
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
bash "$wurzel/scripts/deps.sh"
bash "$wurzel/scripts/build.sh" build -DBUILD_TESTING=OFF -DKTF_BENCH=OFF >/dev/null
cd "$hier"
exec "$wurzel/build/ktflinko"
