#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: unit, headless end-to-end and rendering
# (under xvfb-run), first in the default build, then under AddressSanitizer and UBSan. Both builds
# compile in batches of sources (the ci presets, in build/ci and build/ci-asan, beside a developer's
# build/default and build/asan): the same code and flags, fewer compiler runs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/packages.sh
jobs=$(nproc)
# Each step's header says how far into the run it starts, so the slow steps are plain in CI logs.
step() { echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"; }

step "format check"
./scripts/format-check.sh

step "static checks (clang-tidy on the sources the change touches)"
./scripts/tidy.sh

step "data check"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
build/ci/tiletube --check-data

step "tests (default build, batched)"
ctest --test-dir build/ci --output-on-failure -j 2

step "every screen in every language, drawn offscreen"
./scripts/text-smoke.sh build/ci

# 1000 stages by the bot in the default build beside the fuzzing: resident memory may not grow by
# more than 2% from stage 100 to the end (a slow leak shows as about 1 KB a stage).
growth_log=$(mktemp)
./scripts/soak.sh 1000 build/ci 100 >"$growth_log" 2>&1 &
growth_pid=$!
trap 'kill "$growth_pid" 2>/dev/null || true' EXIT

step "fuzzing (a few seconds per target; long runs: scripts/fuzz.sh SECONDS)"
FUZZ_BUILD=build/ci ./scripts/fuzz.sh 5

step "1000 stages by the QA bot, memory from stage 100 to the end"
growth_status=0
wait "$growth_pid" || growth_status=$?
trap - EXIT
cat "$growth_log"
rm -f "$growth_log"
[ "$growth_status" -eq 0 ]

step "tests (asan build)"
cmake --preset ci-asan >/dev/null
cmake --build --preset ci-asan -j "$jobs"
# The bot's 40 stages run beside the suites: one process, on the core the suites leave idle once
# the short ones are done and the end-to-end suite runs alone.
soak_log=$(mktemp)
ASAN_OPTIONS=detect_leaks=1 ./scripts/soak.sh 40 build/ci-asan >"$soak_log" 2>&1 &
soak_pid=$!
trap 'kill "$soak_pid" 2>/dev/null || true' EXIT
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/ci-asan --output-on-failure -j 2

step "40 stages by the QA bot under ASan and UBSan"
soak_status=0
wait "$soak_pid" || soak_status=$?
trap - EXIT
cat "$soak_log"
rm -f "$soak_log"
[ "$soak_status" -eq 0 ]

step "web build and browser test"
./scripts/web-build.sh
(cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null && npm test)
echo "All tests passed in $((SECONDS / 60)) min $((SECONDS % 60)) s."
