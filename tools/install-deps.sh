#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run; only
# those that are missing. Usage: tools/install-deps.sh [--run]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-translations-l10n libgl-dev libxlsxwriter-dev libgtest-dev libbenchmark-dev python3-openpyxl
  poppler-utils fonts-ipafont-mincho fonts-ipafont-gothic
  python3-numpy python3-scipy python3-iapws
)
if [[ "${1:-}" == "--run" ]]; then
  packages+=(xvfb xauth)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg -s "$package" >/dev/null 2>&1; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
