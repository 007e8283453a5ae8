#!/usr/bin/env bash
# Builds the web version with Debian's emscripten into build/web/site: tiletube.html, .js, .wasm,
# the packed data, the manifest, the icons and the service worker.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs  # the emscripten optimiser needs acorn from there
jobs=${JOBS:-$(nproc)}
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "Built build/web/site"
