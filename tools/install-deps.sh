#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking Lexigrove need,
# and the further packages named as arguments (tools/build-windows.sh names its own),
# then the npm packages of the browser tests (tests/web/package-lock.json):
#   tools/install-deps.sh [PACKAGE...]
# Does nothing when they are all present. Needs root (or sudo) only when something is missing.
set -euo pipefail
web="$(cd "$(dirname "$0")/../tests/web" && pwd)"

# The browser tests' Playwright and axe-core, as the lock file pins them.
install_web_packages() {
  if [[ -f $web/node_modules/.package-lock.json && ! $web/package-lock.json -nt $web/node_modules/.package-lock.json ]]; then
    return
  fi
  if ! command -v npm >/dev/null; then
    echo "install-deps: npm is missing, so the browser tests cannot be installed" >&2
    exit 1
  fi
  (cd "$web" && npm ci --no-audit --no-fund)
}

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-noto-core
  wspanish wngerman wfrench witalian wportuguese wpolish wukrainian wbulgarian
  xvfb xauth xdotool openbox imagemagick poppler-utils
  desktop-file-utils shared-mime-info libglib2.0-bin
  wamerican python3 python3-jsonschema strace valgrind
  nodejs chromium
  clang libclang-rt-14-dev clang-format
  dpkg-dev
  dbus at-spi2-core python3-pyatspi
  "$@"
)

# npm comes with Node.js from some sources and is a package of its own in Debian.
if ! command -v npm >/dev/null; then packages+=(npm); fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  install_web_packages
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
install_web_packages
