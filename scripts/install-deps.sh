#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Lumar need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libsqlite3-dev postgresql libpq-dev
  liblzf-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev libboost1.81-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev libpng-dev libfreetype-dev
  libbullet-dev librecast-dev libimgui-dev libnotify-dev libjemalloc-dev
  fonts-noto-core fonts-noto-cjk
  xvfb xauth libgl1-mesa-dri mesa-utils sox
  clang clang-format libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
