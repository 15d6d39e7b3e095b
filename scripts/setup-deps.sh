#!/usr/bin/env bash
# Installs from Debian's packages what the build and the tests need, and any
# further packages named as arguments, when this machine lacks them; quiet,
# and does nothing when everything is there.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
          libgtest-dev fonts-dejavu-core fonts-dejavu-extra pulseaudio sox poppler-utils desktop-file-utils
          libfiu-dev fiu-utils qt6-charts-dev libxlsxwriter-dev python3-openpyxl clang-format ccache lld
          "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
((${#missing[@]} == 0)) && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing from Debian's packages: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
