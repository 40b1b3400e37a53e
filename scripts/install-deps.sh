#!/usr/bin/env bash
# Installs what the game and its tests need from Debian 12's packages (as root, or via sudo).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libsimpleini-dev libcli11-dev libfmt-dev libstb-dev
  libgtest-dev libgmock-dev librapidcheck-dev libbenchmark-dev
  fonts-dejavu-core fonts-lato fonts-bebas-neue
  xvfb xauth xdotool imagemagick python3 openbox
  shellcheck nodejs ccache
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The web code's linters come from npm (scripts/check-format.sh). Node from other sources brings
# its own npm, which Debian's npm package would conflict with.
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
