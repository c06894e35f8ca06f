#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the programs need
# and the machine does not have yet. Runs as root on a fresh Debian 12 machine.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev
  libicu-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libsqlite3-dev nlohmann-json3-dev fonts-dejavu-core
  mingw-w64-tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
