#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and test,
# skipping apt-get when everything is already there.
set -euo pipefail

PACKAGES=(
    g++ cmake ninja-build pkg-config python3
    libsdl1.2-dev libsdl-mixer1.2-dev libx11-dev
    libgtest-dev libbenchmark-dev libpng-dev
    xvfb x11-xkb-utils xauth xdotool x11-utils imagemagick
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
