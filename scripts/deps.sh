#!/usr/bin/env bash
# Installs the Debian packages the build needs. Does nothing when they are all present.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config python3
    libgtest-dev libgmock-dev libbenchmark-dev
    libbullet-dev nlohmann-json3-dev libsqlite3-dev libfmt-dev
    libcurl4-openssl-dev libcpp-httplib-dev librecast-dev
    libsdl2-dev libimgui-dev libepoxy-dev libgl-dev libpng-dev fonts-dejavu-core
    xvfb xauth libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
