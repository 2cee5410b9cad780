#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only when some are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libbox2d-dev libglm-dev
  libsqlite3-dev libfontconfig-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-comfortaa fonts-dejavu-core libgl1-mesa-dri libegl1 xvfb xauth
  # the Debian package: its library dependencies (dpkg-shlibdeps, file) and metainfo check
  dpkg-dev file appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
