#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking Lexigrove need,
# and the further packages named as arguments (tools/build-windows.sh names its own):
#   tools/install-deps.sh [PACKAGE...]
# Does nothing when they are all present. Needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth xdotool openbox imagemagick poppler-utils
  desktop-file-utils shared-mime-info libglib2.0-bin
  wamerican python3 strace valgrind
  clang libclang-rt-14-dev clang-format
  dpkg-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
