#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, play and test (only what is missing).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libglfw3-dev libgl-dev libegl-dev libglm-dev libopenal-dev libstb-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonttools xvfb xauth libgl1-mesa-dri mesa-utils glslang-tools clang-format clang-tidy
  emscripten chromium clang libclang-rt-14-dev
)
# fonttools (pyftsubset and ttx, for the web build's font) needs an assignment solver: the small
# munkres, installed with it, or apt picks SciPy (with numpy, BLAS and Boost's headers).
dpkg-query -W -f='${Status}' fonttools 2>/dev/null | grep -q "install ok installed" || PACKAGES+=(python3-munkres)
# Node.js and npm for the browser test: Debian's packages unless the machine already has them (a
# Node.js build of its own carries npm, and Debian's npm would conflict with it).
command -v node >/dev/null 2>&1 || PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
