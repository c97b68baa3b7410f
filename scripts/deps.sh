#!/usr/bin/env bash
# Installs what KT-Flinko needs on Debian 12, skipping what is already there,
# and says what it installs and why.
#   scripts/deps.sh        what building, running and testing need
#   scripts/deps.sh run    only what building and running the bar need
# Whether anything is missing is asked of dpkg once; with everything there,
# the package manager is not called.
set -euo pipefail

# Each group: why, then its packages.
bauen=(
  "to build the bar (compiler, CMake, Qt 6, GLib for application entries, xcb for the dialog's frame and the launch feedback)"
  cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libglib2.0-dev libxcb1-dev
)
laufen=(
  "for the bar at run time (fonts, xdg-open for the Explorer button)"
  fonts-dejavu-core fonts-liberation2 xdg-utils
)
testen=(
  "to run the tests (X server, window managers and a panel, xdotool, the pointer's shape, the accessibility bus and its Python client, sanitizers, fuzzing, package checks)"
  libx11-dev libxfixes-dev xvfb xauth xdotool x11-utils x11-xserver-utils openbox wmctrl xterm
  xfwm4 xfce4-panel dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  dpkg-dev file lintian desktop-file-utils appstream clang libclang-rt-dev lld
)
gruppen=(bauen laufen)
[ "${1:-}" = run ] || gruppen+=(testen)

# One call for all packages: the installed ones, by name.
alle=()
for g in "${gruppen[@]}"; do
  declare -n liste="$g"
  alle+=("${liste[@]:1}")
done
installiert="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${alle[@]}" 2>/dev/null | awk '$2 == "installed" {print $1}')" || true

fehlt=()
for g in "${gruppen[@]}"; do
  declare -n liste="$g"
  fehlt_hier=()
  for p in "${liste[@]:1}"; do
    grep -qxF "$p" <<<"$installiert" || fehlt_hier+=("$p")
  done
  if [ ${#fehlt_hier[@]} -gt 0 ]; then
    echo "Installing ${liste[0]}: ${fehlt_hier[*]}"
    fehlt+=("${fehlt_hier[@]}")
  fi
done
if [ ${#fehlt[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "Asking apt for ${#fehlt[@]} packages (this takes a few minutes the first time)..."
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${fehlt[@]}" >/dev/null
fi
