#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play.
# As root it runs apt-get for whatever is missing; otherwise it prints the command.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0
  nlohmann-json3-dev libcurl4-openssl-dev zlib1g-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev
  libpng-dev libjpeg-dev libwebp-dev libvorbis-dev libmpg123-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-symbola
  sox libsox-fmt-mp3
)
# `install-deps.sh fuzz`: clang with its libFuzzer and sanitizer runtimes, and
# the symbolizer for readable reports (make fuzz; make sanitize uses g++'s own).
if [ "${1:-}" = fuzz ]; then
  packages=(clang libclang-rt-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
