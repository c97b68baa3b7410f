#!/usr/bin/env bash
# Installs what building, running and testing KT-Flinko need on Debian 12,
# skipping what is already there.
set -euo pipefail

pakete=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libx11-dev fonts-dejavu-core fonts-liberation2 xdg-utils
  xvfb xauth xdotool x11-utils
  dpkg-dev file lintian desktop-file-utils appstream
  clang libclang-rt-dev libglib2.0-dev
  x11-xserver-utils libxcb1-dev openbox wmctrl xterm
  xfwm4 xfce4-panel dbus-daemon
)
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "Installing: ${fehlt[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${fehlt[@]}" >/dev/null
fi
