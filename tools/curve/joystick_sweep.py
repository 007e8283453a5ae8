#!/usr/bin/env python3
"""Measures the novice model's first-try pass rates on the first stages for several joystick sizes
(PlayerControlConfig.joystickSize, in screen heights), each on a copy of the data that differs only
in that value, with the same seed: a table of stage by size, and the sum over the stages.

  python3 tools/curve/joystick_sweep.py --sizes 0.15,0.2,0.25,0.3 --stages 10 --runs 200
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
DATA = os.path.join(ROOT, "data")
GAME = os.path.join(ROOT, "build", "default", "tiletube")
CONTROL = os.path.join("ball_run", "PlayerControl.json")


def first_try(game, data, stage, runs, seed):
    out = subprocess.run([game, "--headless", "--autoplay", "--player", "novice", "--runs", str(runs), "--stages", "1",
                          "--pref-int", "CurrentStage=%d" % stage, "--prefs", ":memory:", "--data", data,
                          "--seed", str(seed)], capture_output=True, text=True)
    m = re.search(r"firstTry=([0-9.]+)", out.stdout)
    if not m:
        raise SystemExit("no measurement for stage %d: %s" % (stage + 1, out.stderr[-500:]))
    return float(m.group(1))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=GAME)
    ap.add_argument("--sizes", default="0.15,0.2,0.25,0.3")
    ap.add_argument("--stages", type=int, default=10, help="the first this many stages")
    ap.add_argument("--runs", type=int, default=200)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--seed", type=int, default=20261223)
    args = ap.parse_args()
    sizes = [float(s) for s in args.sizes.split(",") if s]

    scratch = tempfile.mkdtemp(prefix="tiletube_sweep_")
    try:
        copies = {}
        for size in sizes:
            copy = os.path.join(scratch, "data_%g" % size)
            shutil.copytree(DATA, copy)
            path = os.path.join(copy, CONTROL)
            with open(path) as f:
                config = json.load(f)
            config["joystickSize"] = size
            with open(path, "w") as f:
                json.dump(config, f)
            copies[size] = copy
        rates = {}
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = {pool.submit(first_try, args.game, copies[size], stage, args.runs, args.seed): (size, stage)
                       for size in sizes for stage in range(args.stages)}
            for fut in concurrent.futures.as_completed(futures):
                rates[futures[fut]] = fut.result()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    print("stage  " + "  ".join("%6g" % s for s in sizes))
    for stage in range(args.stages):
        print("%5d  " % (stage + 1) + "  ".join("%6.3f" % rates[(s, stage)] for s in sizes))
    print("sum    " + "  ".join("%6.3f" % sum(rates[(s, k)] for k in range(args.stages)) for s in sizes))
    print("lowest " + "  ".join("%6.3f" % min(rates[(s, k)] for k in range(args.stages)) for s in sizes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
