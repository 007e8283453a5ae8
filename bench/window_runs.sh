#!/usr/bin/env bash
# The windowed figures of bench/README.md for one or two builds, run one after the other so both
# see the same load: a 60 s bot run (frame times, first frame, memory), memory over 600 frames,
# five warm starts, three starts with an empty shader cache, and the offscreen screenshot run.
# Usage: bench/window_runs.sh build/default/tiletube [OTHER/tiletube]
set -uo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 TILETUBE [OTHER_TILETUBE]" >&2
    exit 2
fi
export LP_NUM_THREADS=4
xvfb() { xvfb-run -a -s "-screen 0 1080x1920x24" "$@"; }
uptime
for bin in "$@"; do
    echo "== $bin: 60 s windowed bot run"
    xvfb /usr/bin/time -f "%M KiB" "$bin" --prefs :memory: --autoplay --seconds 60 2>&1 | grep -E "Frame times|KiB|First frame"
    echo "== $bin: 600 frames, maximum resident"
    xvfb /usr/bin/time -f "%M KiB" "$bin" --prefs :memory: --autoplay --frames 600 2>&1 | grep KiB
done
for i in 1 2 3 4 5; do
    for bin in "$@"; do
        echo "warm $bin: $(xvfb "$bin" --prefs :memory: --frames 3 2>&1 | grep -oE '(Loading screen|First frame) shown [0-9]* ms' | tr '\n' ' ')"
    done
done
cold=$(mktemp -d)
for i in 1 2 3; do
    for bin in "$@"; do
        rm -rf "$cold" && mkdir -p "$cold"
        echo "cold $bin: $(MESA_SHADER_CACHE_DIR=$cold xvfb "$bin" --prefs :memory: --frames 3 2>&1 | grep -oE '(Loading screen|First frame) shown [0-9]* ms' | tr '\n' ' ')"
    done
done
rm -rf "$cold"
for bin in "$@"; do
    for frames in 300 3000; do
        echo "offscreen $bin, $frames frames: $(xvfb /usr/bin/time -f '%M KiB' "$bin" --headless --prefs :memory: \
            --screen 540x960 --frames $frames --autoplay --screenshot /tmp/window_runs.png \
            --screenshot-frame $((frames - 1)) 2>&1 | grep KiB)"
    done
done
uptime
