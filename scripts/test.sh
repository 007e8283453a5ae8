#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: unit, headless end-to-end and rendering
# (under xvfb-run), first in the default build, then under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/packages.sh
jobs=$(nproc)

echo "== format check"
./scripts/format-check.sh

echo "== data check"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
build/default/tiletube --check-data

echo "== tests (default build)"
ctest --test-dir build/default --output-on-failure -j 2

echo "== fuzzing (a few seconds per target; long runs: scripts/fuzz.sh SECONDS)"
./scripts/fuzz.sh 5

echo "== tests (asan build)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/asan --output-on-failure -j 2

echo "== 40 stages by the QA bot under ASan and UBSan"
ASAN_OPTIONS=detect_leaks=1 ./scripts/soak.sh 40 build/asan

echo "== web build and browser test"
./scripts/web-build.sh
(cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null && npm test)
echo "All tests passed."
