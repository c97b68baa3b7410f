#!/usr/bin/env bash
# Installs what is missing, builds, and starts the bar in the current directory
# (where it keeps KtFlinko.ini). Says what it does at each step; when nothing
# has changed it calls no package manager and configures nothing.
set -euo pipefail
hier="$(pwd)"
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
echo "== KT-Flinko: checking the Debian packages it needs"
bash "$wurzel/scripts/deps.sh" run
# A folder of its own: the test build in build/ keeps its tests.
if [ -f "$wurzel/build-run/ktflinko" ]; then
  echo "== Building what changed in $wurzel/build-run"
else
  echo "== Building KT-Flinko in $wurzel/build-run (the first build takes a few minutes)"
fi
bash "$wurzel/scripts/build.sh" build-run -DBUILD_TESTING=OFF -DKTF_BENCH=OFF
cd "$hier"
echo "== Starting $wurzel/build-run/ktflinko in $hier"
if [ -e KtFlinko.ini ]; then
  echo "   Its settings: $hier/KtFlinko.ini"
else
  echo "   Its settings: $hier/KtFlinko.ini (made now, with the defaults)"
fi
echo "   (If a bar already runs in this folder, that one comes to the front instead.)"
exec "$wurzel/build-run/ktflinko"
