#!/usr/bin/env bash
# Configures and builds into the folder given, default build/. Extra
# arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache may share objects between clones of the project (CI builds a fresh
# clone each time): hash paths relative to the project, not absolute.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
ziel="${1:-build}"
shift || true
# Configured with the options given: a folder that an earlier command
# configured otherwise (tests off, say) builds what this one asks for. A
# folder that this script configured last, with the same options, is not
# configured again (any other configure rewrites the cache after the stamp);
# Ninja runs CMake itself when a CMakeLists.txt has changed.
optionen=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
if [ ! -f "$ziel/build.ninja" ] || [ "$(cat "$ziel/.ktf-optionen" 2>/dev/null)" != "${optionen[*]}" ] \
   || ! [ "$ziel/.ktf-optionen" -nt "$ziel/CMakeCache.txt" ]; then
  rm -f "$ziel/.ktf-optionen"
  cmake -S . -B "$ziel" "${optionen[@]}" >/dev/null
  printf '%s\n' "${optionen[*]}" >"$ziel/.ktf-optionen"
fi
cmake --build "$ziel" -j "$(nproc)"
