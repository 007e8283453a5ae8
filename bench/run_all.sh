#!/bin/sh
# Runs every benchmark and measurement behind bench/README.md (build the default preset first):
#   bench/run_all.sh [build dir]
# Timings are medians of repeated runs; these machines are shared, so compare figures of one run.
set -eu
BUILD=${1:-build/default}
GAME="$BUILD/tiletube"
OUT=$(mktemp -d)

echo "== Google Benchmark: frames, stage spawn, snake search, tweens, world frames"
# One process: games composed one after another in a process play alike (GameSessionsTest), and
# their figures match those of one process per benchmark within the machine's noise.
"$BUILD/bench/tiletube_bench" --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "^BM_"

echo "== Allocations in play (C allocator, whole stages of the largest stage, 3,000 frames and more per mode)"
"$BUILD/bench/tiletube_alloc_tests" "--gtest_filter=*/Row:*/Snake:*/Bot" 2>/dev/null | grep -E "frames of play" || true

echo "== Memory: maximum resident set after 1, 10 and 40 stages, headless with the bot"
for stages in 1 10 40; do
    /usr/bin/time -f "%M" "$GAME" --headless --autoplay --stages "$stages" --prefs :memory: --seed 1 \
        >/dev/null 2>"$OUT/time"
    echo "after $stages stages: $(tail -1 "$OUT/time") KiB"
done

echo "== Start-up: process start to the first stage spawned (headless), 21 runs"
python3 - "$GAME" <<'PY'
import json, statistics, subprocess, sys, tempfile, time
game = sys.argv[1]
with tempfile.NamedTemporaryFile(suffix=".jsonl") as t:
    subprocess.run([game, "--headless", "--frames", "30", "--prefs", ":memory:", "--trace", t.name],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    frame = next(json.loads(l)["f"] for l in open(t.name) if '"stageSpawned"' in l)
runs = []
for _ in range(21):
    start = time.perf_counter()
    subprocess.run([game, "--headless", "--frames", str(frame + 1), "--prefs", ":memory:"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    runs.append((time.perf_counter() - start) * 1000.0)
print(f"first stage spawned on frame {frame}; process start to exit after it: "
      f"median {statistics.median(runs):.1f} ms, min {min(runs):.1f} ms")
PY
rm -rf "$OUT"
