#!/usr/bin/env python3
"""The difficulty curve of the stage catalogue: a table on standard output and a PNG plot.

It reads the stages of a set from data/ (the set that StagesInstaller.json chooses, or --set), the
designed first-try pass rate of every stage (data/stages/curve.csv, written by make_stages.py), the
expert QA bot's lines ("qabot stage id=... result=... fullest=N/H closest=D ...") and the novice
model's lines ("qabot runs id=... firstTry=P low=L high=H medianTries=M ..."), and puts them side by
side per stage: rings, narrowest gap, fastest spin, tile kinds, tiles, holders, what the expert met
(result, seconds, the fullest the holders got, the closest call) and the novice's predicted pass
rate at the first try with its 95% interval, beside the designed value.

With --play it runs the game itself (the expert once over the catalogue, the novice --runs times a
stage in --jobs processes at once); else it reads the lines from files:

  python3 tools/curve/stage_curve.py --play --runs 200 --png data/stages/curve.png
  build/default/tiletube --headless --autoplay --stages 83 --prefs :memory: > /tmp/bot.txt
  build/default/tiletube --headless --autoplay --player novice --runs 200 --prefs :memory: > /tmp/novice.txt
  python3 tools/curve/stage_curve.py --bot /tmp/bot.txt --novice /tmp/novice.txt --png /tmp/curve.png
"""
import argparse
import concurrent.futures
import csv
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))
from pngwrite import write_rgba  # noqa: E402
from ring_gaps import SLOTS, open_runs  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "data")
GAME = os.path.join(HERE, "..", "..", "build", "default", "tiletube")
WITHIN = 0.10  # a stage's predicted pass rate may stand this far from its designed value


def find_assets(data):
    """Asset name -> path of every JSON file below data/ (names are unique there)."""
    out = {}
    for root, _, files in os.walk(data):
        for f in files:
            if f.endswith(".json"):
                out[f[:-5]] = os.path.join(root, f)
    return out


def load(assets, name):
    with open(assets[name]) as f:
        return json.load(f)


def chosen_set(assets, wanted):
    installer = load(assets, "StagesInstaller")
    sets = [load(assets, n) for n in installer.get("stagesSets", [])]
    setid = wanted or installer.get("currentSetId", "Control")
    for s in sets:
        if s.get("setId", "Control") == setid:
            return s
    if not sets:
        raise SystemExit("no stage sets in StagesInstaller")
    return sets[0]


def gaps(platforms):
    """Widths of the open runs of a ring; a ring with no platforms has none (it blocks nothing)."""
    return open_runs(platforms)


def stage_facts(stage):
    rings = stage.get("rings", [])
    blocking = [g for r in rings for g in [max(gaps(r.get("platforms", [])) or [0])] if g > 0]
    spins = [abs(r.get("rotationSpeed", 0)) for r in rings]
    directions = {1 if r.get("rotationSpeed", 0) > 0 else -1 for r in rings if r.get("rotationSpeed", 0)}
    kinds = {r["tile"] for r in rings if r.get("tile")}
    return {
        "rings": len(rings),
        "gap": min(blocking) if blocking else SLOTS,
        "spin": max(spins) if spins else 0,
        "both": len(directions) > 1,
        "kinds": len(kinds),
        "tiles": sum(1 for r in rings if r.get("tile")),
        "holders": stage.get("holdersCount", 7),
        "goals": len(stage.get("goals", [])),
    }


LINE = re.compile(r"^qabot stage (.*)$")


def read_bot(lines):
    """Bot records by stage id (the last pass over an id wins)."""
    out = {}
    for line in lines:
        m = LINE.match(line.strip())
        if not m:
            continue
        fields = dict(part.split("=", 1) for part in m.group(1).split() if "=" in part)
        full, _, holders = fields.get("fullest", "0/0").partition("/")
        out[int(fields["id"])] = {
            "result": fields.get("result", "?"),
            "seconds": float(fields.get("seconds", 0)),
            "fullest": int(full or 0),
            "holdersSeen": int(holders or 0),
            "closest": float(fields.get("closest", -1)),
            "cause": fields.get("cause", "-"),
        }
    return out


RUNS = re.compile(r"^qabot runs id=(.*)$")


def read_novice(lines):
    """The novice's per-stage tallies by stage id."""
    out = {}
    for line in lines:
        m = RUNS.match(line.strip())
        if not m:
            continue
        fields = dict(part.split("=", 1) for part in ("id=" + m.group(1)).split() if "=" in part)
        out[int(fields["id"])] = {
            "firstTry": float(fields["firstTry"]),
            "low": float(fields["low"]),
            "high": float(fields["high"]),
            "runs": int(fields["runs"]),
            "medianTries": fields.get("medianTries", "-"),
        }
    return out


def read_designed(data):
    """Designed first-try pass rate by stage number (1-based), from data/stages/curve.csv."""
    path = os.path.join(data, "stages", "curve.csv")
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return {int(r["stage"]): float(r["designed"]) for r in csv.DictReader(f)}


def play(game, data, stages, runs, jobs, seed):
    """Runs the expert over the catalogue once and the novice runs times a stage, jobs at a time."""
    base = [game, "--headless", "--autoplay", "--prefs", ":memory:", "--data", data, "--seed", str(seed)]

    def novice(first):
        last = min(stages, first + chunk)
        cmd = base + ["--player", "novice", "--runs", str(runs), "--stages", str(last - first),
                      "--pref-int", "CurrentStage=%d" % first]
        return subprocess.run(cmd, capture_output=True, text=True, check=True).stdout

    def expert():
        return subprocess.run(base + ["--stages", str(stages)], capture_output=True, text=True, check=True).stdout

    chunk = 2
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        done = 0
        expert_job = pool.submit(expert)
        futures = [pool.submit(novice, first) for first in range(0, stages, chunk)]
        novice_lines = []
        for fut in concurrent.futures.as_completed(futures):
            novice_lines += fut.result().splitlines()
            done += 1
            print("novice: %d of %d stage pairs played" % (done, len(futures)), file=sys.stderr)
        return expert_job.result().splitlines(), novice_lines


def difficulty(f, bot):
    """A score of how hard a stage plays, each part about 0..3:
    narrow gaps (3 slots of gap less than 6 wide, 1 a slot), spin (1 per 20 degrees a second, one
    more when rings turn both ways), tile kinds beyond the first (0.75 each, at most 6), holder
    pressure (3 x the bot's fullest / holders) and the bot's closest call (up to 2 as it nears the
    1.5 units at which a platform hits)."""
    score = max(0, 6 - f["gap"]) * 0.6
    score += f["spin"] / 20.0 + (1.0 if f["both"] else 0.0)
    score += min(6, max(0, f["kinds"] - 1)) * 0.75
    if bot:
        score += 3.0 * bot["fullest"] / max(1, f["holders"])
        if bot["closest"] >= 0:
            score += max(0.0, min(2.0, (5.5 - bot["closest"]) / 2.0))
    return round(score, 2)


# A 3x5 pixel font for the plot's labels.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111", "K": "101110100110101",
    "L": "100100100100111", "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "R": "110101110110101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", " ": "000000000000000", "/": "001001010100100", ".": "000000000000010",
    "-": "000000111000000", "(": "010100100100010", ")": "010001001001010", ",": "000000000010100",
}


class Canvas:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            row = self.px[y]
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                row[x] = c

    def text(self, x, y, s, c, scale=2):
        for ch in s.upper():
            glyph = FONT.get(ch, FONT[" "])
            for i, bit in enumerate(glyph):
                if bit == "1":
                    gx, gy = i % 3, i // 3
                    self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 4 * scale


def plot(path, rows):
    panels = [
        ("NOVICE FIRST-TRY PASS RATE (BAR, 95 PCT WHISKER), DESIGNED (DOT), RED: EXPERT LOST",
         lambda r: r["novice"], 1.0, (60, 170, 110)),
        ("GAP WIDTH (SLOTS, NARROWEST)", lambda r: r["gap"], 8, (70, 160, 230)),
        ("SPIN (DEG/S, FASTEST)", lambda r: r["spin"], 80, (240, 140, 40)),
        ("TILE KINDS", lambda r: r["kinds"], 8, (90, 190, 90)),
        ("PEAK HOLDER FILL (BOT, OF HOLDERS)", lambda r: r["fill"], 1.0, (200, 70, 120)),
        ("CLOSEST CALL (UNITS, BOT; LOWER IS CLOSER)", lambda r: max(0.0, r["closest"]), 6, (140, 100, 220)),
        ("DIFFICULTY SCORE", lambda r: r["score"], 16, (60, 60, 60)),
    ]
    n = len(rows)
    bar = 18
    left, top, ph, gap = 70, 40, 150, 50
    w = left + n * bar + 30
    h = top + len(panels) * (ph + gap) + 20
    cv = Canvas(w, h, (250, 250, 248, 255))
    cv.text(left, 10, "STAGE CURVE: %d STAGES" % n, (20, 20, 20, 255), 3)
    for p, (title, value, vmax, colour) in enumerate(panels):
        y0 = top + p * (ph + gap) + 20
        cv.text(left, y0 - 16, title, (40, 40, 40, 255))
        cv.rect(left, y0, left + n * bar, y0 + ph, (236, 236, 232, 255))
        for tick in range(5):
            ty = y0 + ph - ph * tick / 4
            cv.rect(left, ty, left + n * bar, ty + 1, (215, 215, 210, 255))
            label = ("%g" % round(vmax * tick / 4, 2))[:4]
            cv.text(left - 8 - 8 * len(label), ty - 5, label, (90, 90, 90, 255))
        for i, r in enumerate(rows):
            v = max(0.0, min(float(value(r)), vmax))
            bh = ph * v / vmax
            c = colour + (255,)
            if r.get("result") == "lost":
                c = (220, 30, 30, 255)
            x = left + i * bar
            cv.rect(x + 2, y0 + ph - bh, x + bar - 2, y0 + ph, c)
            if p == 0:
                # The interval as a thin whisker, the designed value as a dark dot.
                if r["low"] >= 0:
                    cv.rect(x + bar // 2 - 1, y0 + ph - ph * r["high"], x + bar // 2 + 1, y0 + ph - ph * r["low"] + 1,
                            (20, 60, 40, 255))
                if r["designed"] >= 0:
                    dy = y0 + ph - ph * r["designed"]
                    cv.rect(x + bar // 2 - 4, dy - 3, x + bar // 2 + 4, dy + 3, (30, 30, 120, 255))
        for i in range(n):
            if i % 5 == 0 or i == n - 1:
                cv.text(left + i * bar + 2, y0 + ph + 4, str(i + 1), (90, 90, 90, 255))
    rgba = [[tuple(px) for px in row] for row in cv.px]
    write_rgba(path, w, h, rgba)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=DATA, help="the data folder (default: the shipped one)")
    ap.add_argument("--set", default="", help="setId of the stage set (default: the installer's choice)")
    ap.add_argument("--bot", default="-", help="file with the QA bot's output ('-': standard input)")
    ap.add_argument("--novice", default="", help="file with the novice model's --runs lines")
    ap.add_argument("--png", default="", help="write the plot to this PNG")
    ap.add_argument("--play", action="store_true", help="run the game for both players instead of reading files")
    ap.add_argument("--game", default=GAME, help="the game executable for --play")
    ap.add_argument("--runs", type=int, default=200, help="--play: novice runs per stage")
    ap.add_argument("--jobs", type=int, default=6, help="--play: game processes at once")
    ap.add_argument("--seed", type=int, default=20261223, help="--play: the novice's seed")
    ap.add_argument("--stages", type=int, default=0, help="--play: only the first stages (0: all)")
    args = ap.parse_args()

    assets = find_assets(args.data)
    stage_set = chosen_set(assets, args.set)
    designed = read_designed(args.data)
    novice = {}
    if args.play:
        count = args.stages or len(stage_set["stages"])
        expert_lines, novice_lines = play(args.game, args.data, count, args.runs, args.jobs, args.seed)
        bot = read_bot(expert_lines)
        novice = read_novice(novice_lines)
    else:
        if args.bot == "-":
            bot = read_bot(sys.stdin)
        else:
            with open(args.bot) as f:
                bot = read_bot(f)
        if args.novice:
            with open(args.novice) as f:
                novice = read_novice(f)

    rows = []
    print("%-3s %-8s %5s %4s %5s %4s %5s %5s %7s %6s %7s %7s %7s %-12s %6s %8s %7s %13s %6s %4s" % (
        "no", "stage", "rings", "gap", "spin", "both", "kinds", "tiles", "holders", "result", "seconds",
        "fullest", "closest", "cause", "score", "designed", "novice", "interval", "tries", "fit"))
    misses = []
    measured = 0
    for i, name in enumerate(stage_set["stages"]):
        f = stage_facts(load(assets, name))
        b = bot.get(i)
        n = novice.get(i)
        row = dict(f, name=name, score=difficulty(f, b))
        row["result"] = b["result"] if b else "-"
        row["fill"] = b["fullest"] / max(1, f["holders"]) if b else 0.0
        row["closest"] = b["closest"] if b else -1.0
        row["designed"] = designed.get(i + 1, -1.0)
        row["novice"] = n["firstTry"] if n else 0.0
        row["low"], row["high"] = (n["low"], n["high"]) if n else (-1.0, -1.0)
        fit = "-"
        if n and row["designed"] >= 0:
            measured += 1
            fit = "yes" if abs(n["firstTry"] - row["designed"]) <= WITHIN + 1e-9 else "NO"
            if fit == "NO":
                misses.append(i + 1)
        rows.append(row)
        print("%-3d %-8s %5d %4d %5g %4s %5d %5d %7d %6s %7s %7s %7s %-12s %6.2f %8s %7s %13s %6s %4s" % (
            i + 1, name, f["rings"], f["gap"], f["spin"], "yes" if f["both"] else "no", f["kinds"], f["tiles"],
            f["holders"], row["result"], "%.1f" % b["seconds"] if b else "-",
            "%d/%d" % (b["fullest"], f["holders"]) if b else "-", "%.2f" % b["closest"] if b else "-",
            b["cause"] if b else "-", row["score"], "%.2f" % row["designed"] if row["designed"] >= 0 else "-",
            "%.3f" % n["firstTry"] if n else "-", "%.3f-%.3f" % (n["low"], n["high"]) if n else "-",
            n["medianTries"] if n else "-", fit))
    played = [r for r in rows if r["result"] != "-"]
    won = sum(1 for r in played if r["result"] == "won")
    print("set %s: %d stages, expert played %d, won %d" % (
        stage_set.get("setId", "Control"), len(rows), len(played), won))
    if novice:
        lowest = min(novice.values(), key=lambda v: v["firstTry"])
        print("novice: %d stages measured, lowest first-try pass rate %.3f, %d of %d within %d points of the "
              "design%s" % (len(novice), lowest["firstTry"], measured - len(misses), measured, round(WITHIN * 100),
                            (": off at " + ",".join(map(str, misses))) if misses else ""))
    if args.png:
        plot(args.png, rows)
        print("plot: %s" % args.png)


if __name__ == "__main__":
    main()
