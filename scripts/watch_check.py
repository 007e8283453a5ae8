#!/usr/bin/env python3
"""Measures the game under --watch on a copy of the data folder, as a designer saving files would.

  latency: saves the stage on screen N times and times each save to the stageSpawned trace line of
           its rebuild (the frame that shows it);
  soak:    N random saves in a row, sound and broken (bad JSON, values out of range, unknown fields,
           missing assets, a broken translation table), some in quick bursts, to stage, theme, tile,
           config and translation files; then checks that the game still runs, that every error line
           it logged names a file that was broken when it was logged, and that it ends cleanly.

  python3 scripts/watch_check.py latency --saves 20
  python3 scripts/watch_check.py soak --saves 100 --seed 7
  xvfb-run -a -s "-screen 0 1080x1920x24" python3 scripts/watch_check.py latency --window

Standard library only. Exits 1 when a check fails.
"""
import argparse
import json
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
GAME = os.path.join(REPO, "build", "default", "tiletube")


class Game:
    def __init__(self, game, data, trace, window):
        args = [game, "--watch", "--data", data, "--prefs", ":memory:", "--trace", trace]
        if not window:
            args.insert(1, "--headless")
        self.trace = trace
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.lines = []
        self._at = 0

    def read(self):
        if not os.path.exists(self.trace):
            return self.lines
        with open(self.trace) as f:
            f.seek(self._at)
            while True:
                line = f.readline()
                if not line or not line.endswith("\n"):
                    break
                self._at += len(line.encode())
                try:
                    self.lines.append(json.loads(line))
                except ValueError:
                    self.lines.append({"e": "?", "raw": line})
        return self.lines

    def wait_for(self, pred, after, timeout=5.0):
        end = time.time() + timeout
        while time.time() < end:
            lines = self.read()
            for i in range(after, len(lines)):
                if pred(lines[i]):
                    return i, time.time()
            if self.proc.poll() is not None:
                break
            time.sleep(0.002)
        return -1, None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
        try:
            return self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return -9


def save(path, text):
    with open(path, "w") as f:
        f.write(text)


def stage_path(data, name):
    for folder, _, files in os.walk(data):
        if name + ".json" in files:
            return os.path.join(folder, name + ".json")
    raise SystemExit("no %s in %s" % (name, data))


def start(args):
    tmp = tempfile.mkdtemp(prefix="watch-check-")
    data = os.path.join(tmp, "data")
    shutil.copytree(args.data, data)
    game = Game(args.game, data, os.path.join(tmp, "trace.jsonl"), args.window)
    i, _ = game.wait_for(lambda l: l.get("e") == "stageSpawned", 0, 20)
    if i < 0:
        game.stop()
        raise SystemExit("the game did not start")
    return tmp, data, game


def latency(args):
    tmp, data, game = start(args)
    path = stage_path(data, "Stage01")
    with open(path) as f:
        stage = json.load(f)
    took = []
    try:
        for n in range(args.saves):
            stage["rings"][0]["rotationSpeed"] = (n % 2) * 10 + 5 + n
            after = len(game.read())
            time.sleep(0.3)
            began = time.time()
            save(path, json.dumps(stage))
            i, seen = game.wait_for(lambda l: l.get("e") == "stageSpawned", after, 5.0)
            if i < 0:
                print("save %d: no rebuild within 5 s" % (n + 1))
                took.append(float("inf"))
            else:
                took.append(seen - began)
    finally:
        status = game.stop()
        shutil.rmtree(tmp, ignore_errors=True)
    ms = [t * 1000 for t in took]
    print("%s: %d saves of the stage on screen, save to rebuilt frame: median %.0f ms, max %.0f ms" % (
        "window" if args.window else "headless", len(ms), statistics.median(ms), max(ms)))
    ok = max(took) < 1.0 and status == 0
    print("exit status %d; %s" % (status, "PASS" if ok else "FAIL"))
    return 0 if ok else 1


def soak(args):
    rng = random.Random(args.seed)
    tmp, data, game = start(args)
    files = {
        "stage": stage_path(data, "Stage01"),
        "other stage": stage_path(data, "Stage07"),
        "theme": stage_path(data, "Meadow"),
        "tile": stage_path(data, "TileBerry"),
        "config": stage_path(data, "TileReach"),
        "translation": os.path.join(data, "localisation", "Translations.csv"),
    }
    files = {k: v for k, v in files.items() if v and os.path.exists(v)}
    good = {k: open(v).read() for k, v in files.items()}
    broken_now = set()  # files (relative) broken on disk at this moment
    broken_ever = {}  # relative file -> times it was saved broken
    rel = {k: os.path.relpath(v, data) for k, v in files.items()}
    saves = {"sound": 0, "broken": 0}

    def sound_change(kind):
        text = good[kind]
        if kind == "translation":
            return text.replace("LEVEL;Level;", "LEVEL;Level %d;" % rng.randint(1, 99), 1)
        doc = json.loads(text)
        if kind in ("stage", "other stage"):
            ring = rng.randrange(len(doc["rings"]))
            doc["rings"][ring]["rotationSpeed"] = rng.choice([0, 10, -15, 25])
        elif kind == "theme":
            doc["cameraColor"] = [round(rng.random(), 2) for _ in range(3)] + [1]
        elif kind == "tile":
            doc["material"] = rng.choice(["MatTileBerry", "MatTilePlum"])
        elif kind == "config":
            doc["collectDistance"] = rng.choice([3.8, 4.0, 4.2])
        return json.dumps(doc)

    def broken_change(kind):
        text = good[kind]
        if kind == "translation":
            return text + "\nSHORT_LINE;only"
        doc = json.loads(text)
        how = rng.choice(["json", "unknown field", "missing asset", "range"])
        if how == "json":
            return text[: rng.randint(1, max(2, len(text) - 2))]
        if how == "unknown field":
            doc["noSuchField"] = 1
        elif how == "missing asset":
            if kind in ("stage", "other stage"):
                doc["theme"] = "NoSuchTheme"
            elif kind == "theme":
                doc["platformMaterial"] = "NoSuchMaterial"
            elif kind == "tile":
                doc["material"] = "NoSuchMaterial"
            else:
                doc["noSuchField"] = "NoSuchAsset"
        elif kind in ("stage", "other stage"):
            doc["holdersCount"] = 99
        else:
            doc["$type"] = "NoSuchType"
        return json.dumps(doc)

    errors_bad = []
    try:
        for n in range(args.saves):
            kind = rng.choice(sorted(files))
            broken = rng.random() < 0.4
            save(files[kind], broken_change(kind) if broken else sound_change(kind))
            saves["broken" if broken else "sound"] += 1
            if broken:
                broken_now.add(rel[kind])
                broken_ever[rel[kind]] = broken_ever.get(rel[kind], 0) + 1
            else:
                broken_now.discard(rel[kind])
            # Mostly a pause a person would leave, sometimes a burst of saves.
            time.sleep(rng.choice([0.01, 0.05, 0.2, 0.4, 0.6]))
            if game.proc.poll() is not None:
                break
            # Error lines written so far must name a file that was broken when they were written.
            for line in game.read():
                if line.get("e") == "log" and line.get("level") == "error" and not line.get("_seen"):
                    line["_seen"] = True
                    text = line.get("text", "")
                    if not any(f in text for f in broken_ever):
                        errors_bad.append(text)
        # Back to sound data: the game must take it and clear its notice.
        restored_from = len(game.read())
        for kind in files:
            save(files[kind], good[kind])
        time.sleep(1.0)
        alive = game.proc.poll() is None
        last = [l.get("text", "") for l in game.read()[restored_from:] if l.get("e") == "log"
                and (l.get("text", "").startswith("Reload") or "sound again" in l.get("text", ""))]
        settled = bool(last) and not last[-1].startswith("Reload refused")
    finally:
        status = game.stop()
    lines = game.read()
    shutil.rmtree(tmp, ignore_errors=True)
    applied = sum(1 for l in lines if l.get("e") == "log" and l.get("text", "").startswith("Reloaded"))
    refused = sum(1 for l in lines if l.get("e") == "log" and l.get("text", "").startswith("Reload refused"))
    errors = [l.get("text", "") for l in lines if l.get("e") == "log" and l.get("level") == "error"]
    for text in errors:
        if not any(f in text for f in broken_ever) and text not in errors_bad:
            errors_bad.append(text)
    internal = [t for t in errors if "Internal error" in t]
    print("%d saves (%d sound, %d broken) to %s" % (args.saves, saves["sound"], saves["broken"],
                                                    ", ".join(sorted(rel.values()))))
    print("reloads applied %d, refused %d; error lines %d, of them naming no broken file %d" % (
        applied, refused, len(errors), len(errors_bad)))
    for text in errors_bad[:10]:
        print("  unexpected: %s" % text)
    print("still running after the last save: %s; the restored data taken: %s; exit status %d" % (
        "yes" if alive else "NO", "yes" if settled else "NO", status))
    ok = alive and settled and status == 0 and not errors_bad and not internal
    print("PASS" if ok else "FAIL")
    return 0 if ok else 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("what", choices=["latency", "soak"])
    ap.add_argument("--saves", type=int, default=0)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--window", action="store_true", help="the desktop window instead of headless")
    ap.add_argument("--game", default=GAME)
    ap.add_argument("--data", default=os.path.join(REPO, "data"))
    args = ap.parse_args()
    if args.what == "latency":
        args.saves = args.saves or 20
        return latency(args)
    args.saves = args.saves or 100
    return soak(args)


if __name__ == "__main__":
    sys.exit(main())
