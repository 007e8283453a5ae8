#!/usr/bin/env bash
# The QA bot plays STAGES stages (default 1000) headless; prints the resident memory after stage FROM
# (default 100) and after the last one, and fails when the last is more than 2% above the first or
# the run logs an error.   scripts/soak.sh [STAGES] [BUILD_DIR] [FROM]
set -euo pipefail
cd "$(dirname "$0")/.."
stages=${1:-1000}
build=${2:-build/default}
from=${3:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tiletube" --headless --autoplay --stages "$stages" --prefs "$work/prefs.sqlite" \
  --trace "$work/trace.jsonl" > "$work/out.txt" 2>&1 &
pid=$!
at100=""
last=""
while kill -0 "$pid" 2> /dev/null; do
  done_stages=$(grep -c '"e":"stageFinished"' "$work/trace.jsonl" 2> /dev/null || true)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null || true)
  if [ -n "$rss" ]; then
    [ -z "$at100" ] && [ "${done_stages:-0}" -ge "$from" ] && at100=$rss && echo "stage $done_stages: ${rss} kB"
    last=$rss
  fi
  sleep 0.2
done
status=0
wait "$pid" || status=$?
finished=$(grep -c '"e":"stageFinished"' "$work/trace.jsonl")
errors=$(grep -c '"level":"error"' "$work/trace.jsonl" || true)
echo "exit $status, $finished stages finished, $errors error lines, resident ${last} kB at the end"
[ "$status" -eq 0 ] && [ "$errors" -eq 0 ] || exit 1
if [ -n "$at100" ]; then
  awk -v a="$at100" -v b="$last" -v from="$from" \
    'BEGIN { printf "growth after stage %d: %.2f%%\n", from, (b - a) * 100 / a; exit (b > a * 1.02) }'
fi
