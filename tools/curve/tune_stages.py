#!/usr/bin/env python3
"""Tunes the ease of every stage of the main set with the QA bot's novice model, so that its
predicted first-try pass rate meets the designed curve (data/stages/curve.csv).

For each stage (the three teaching stages are laid out by hand and left alone) it plays the stage
--runs times as a fresh new player on a copy of the data, one play a run, and moves the stage's
ease a step at a time (a slot wider or narrower, a little slower or faster spin) until the rate is
within --tolerance of the design, or the steps cross it (then it halves the step between them three times
between them and keeps the closest). Each run's first try is the one the curve tool measures with
the same seed, so the tuned rate is the plotted one. The eases
go to data/stages/tuning.csv and the catalogue is written again by make_stages.py.

  python3 tools/curve/tune_stages.py --runs 200 --jobs 6
"""
import argparse
import concurrent.futures
import csv
import json
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
DATA = os.path.join(ROOT, "data")
sys.path.insert(0, os.path.join(DATA, "stages"))
import make_stages  # noqa: E402

GAME = os.path.join(ROOT, "build", "default", "tiletube")
EASE_RANGE = (-4, 20)
TEACHING = 3  # stages laid out by hand


def first_try(game, data, position, runs, seed):
    out = subprocess.run([game, "--headless", "--autoplay", "--player", "novice", "--runs", str(runs), "--stages",
                          "1", "--pref-int", "CurrentStage=%d" % position, "--prefs", ":memory:", "--data", data,
                          "--seed", str(seed)], capture_output=True, text=True)
    m = re.search(r"firstTry=([0-9.]+)", out.stdout)
    if not m:
        raise SystemExit("no measurement for stage %d: %s" % (position + 1, out.stderr[-500:]))
    return float(m.group(1))


def tune(position, entry, target, start, slots, args):
    folder, prefix, index, row, salt, offset = entry
    data = slots.get()
    try:
        tried = {}

        def measure(ease):
            make_stages.stage_file(folder, prefix, index, row, salt, offset, ease, os.path.join(data, "stages"))
            tried[ease] = first_try(args.game, data, position, args.runs, args.seed)
            return tried[ease]

        # Whole steps first, from the stage's present ease.
        ease = round(start)
        while EASE_RANGE[0] <= ease <= EASE_RANGE[1] and ease not in tried:
            rate = measure(ease)
            if abs(rate - target) <= args.tolerance:
                break
            step = 1 if rate < target else -1
            if ease + step in tried:
                break
            ease += step
        # Two whole steps either side of the design that both miss it: halve the step between them
        # (a fraction of a step widens a part of the rings only), three times.
        best = min(tried, key=lambda e: (abs(tried[e] - target), -e))
        if abs(tried[best] - target) > args.tolerance:
            low = [e for e in tried if e + 1 in tried and (tried[e] - target) * (tried[e + 1] - target) < 0]
            if low:
                lo, hi = low[0], low[0] + 1
                for _ in range(3):
                    mid = (lo + hi) / 2
                    rate = measure(mid)
                    if abs(rate - target) <= args.tolerance:
                        break
                    lo, hi = (mid, hi) if rate < target else (lo, mid)
        best = min(tried, key=lambda e: (abs(tried[e] - target), -e))
        # The copy is shared by later stages: put the stage back as it was.
        make_stages.stage_file(folder, prefix, index, row, salt, offset, start, os.path.join(data, "stages"))
        return position, best, tried[best], tried
    finally:
        slots.put(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=GAME)
    ap.add_argument("--runs", type=int, default=200)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--seed", type=int, default=20261223)
    ap.add_argument("--tolerance", type=float, default=0.05)
    ap.add_argument("--only", default="", help="comma-separated stage numbers (1-based) to tune")
    args = ap.parse_args()

    stages = make_stages.catalogue()
    names = ["%s%02d" % (e[1], e[2] + 1) for e in stages]
    with open(os.path.join(DATA, "stages", "curve.csv")) as f:
        designed = {int(r["stage"]): float(r["designed"]) for r in csv.DictReader(f)}
    tuning = make_stages.read_tuning()
    wanted = [int(x) - 1 for x in args.only.split(",") if x] or list(range(TEACHING, len(stages)))

    scratch = tempfile.mkdtemp(prefix="tiletube_tune_")
    slots = queue.Queue()
    for j in range(args.jobs):
        copy = os.path.join(scratch, "data%d" % j)
        shutil.copytree(DATA, copy)
        # One play a run: only the first try is measured.
        path = os.path.join(copy, "tools", "NovicePlayer.json")
        with open(path) as f:
            config = json.load(f)
        config["maxTries"] = 1
        with open(path, "w") as f:
            json.dump(config, f)
        slots.put(copy)
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = [pool.submit(tune, k, stages[k], designed[k + 1], tuning.get(names[k], 0), slots, args)
                       for k in wanted if k >= TEACHING]
            for fut in concurrent.futures.as_completed(futures):
                k, ease, rate, tried = fut.result()
                tuning[names[k]] = ease
                print("stage %d %s: designed %.2f, ease %g gives %.3f (tried %s)" % (
                    k + 1, names[k], designed[k + 1], ease, rate,
                    ", ".join("%g:%.2f" % (e, r) for e, r in sorted(tried.items()))), flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    with open(os.path.join(DATA, "stages", "tuning.csv"), "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["stage", "ease"])
        for name in sorted(tuning):
            out.writerow([name, "%g" % tuning[name]])
    make_stages.main()
    print("wrote data/stages/tuning.csv and the catalogue")


if __name__ == "__main__":
    main()
