#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window (headless when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tiletube
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the game headless for 10 seconds instead (see README)."
  exec build/release/tiletube --headless --seconds 10 "$@"
fi
exec build/release/tiletube "$@"
