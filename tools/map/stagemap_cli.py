"""The stagemap command: the map of one stage, or the catalogue sheet of every shipped stage.

  tools/stagemap data/stages/control/Stage05.json --out /tmp/map.png
  tools/stagemap --catalogue --out /tmp/sheet

A stage's map carries the paths the QA bot took on it: the game (build/default/tiletube, or --game)
plays the stage once with the expert player, and with the novice model where the game has one;
--expert and --novice take paths from trace files instead (written with --trace-ball), and
--no-play draws the stage alone.
"""
import argparse
import concurrent.futures
import csv
import json
import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import stage_map as sm  # noqa: E402


def designed_values(data, stages):
    """{stage name: designed first-try pass rate 0..1} from data/stages/curve.csv (columns stage, name,
    designed), written by the stage generator beside the stages."""
    out = {}
    path = os.path.join(data.root, "stages", "curve.csv")
    if not os.path.exists(path):
        return out
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            try:
                value = float(row.get("designed", ""))
            except ValueError:
                continue
            name = row.get("name", "")
            if name in stages:
                out[name] = value
    return out


def one_stage(args):
    stage_path = os.path.abspath(args.stage)
    data_dir = os.path.abspath(args.data) if args.data else sm.find_data_folder(stage_path)
    if not data_dir:
        sys.exit("stagemap: %s is in no data folder (no build.json above it); give --data" % args.stage)
    with open(stage_path) as f:
        stage = json.load(f)
    if stage.get("$type") != "StageConfig":
        sys.exit("stagemap: %s is not a stage (its $type is %r)" % (args.stage, stage.get("$type")))
    data = sm.DataFolder(data_dir)
    name = os.path.splitext(os.path.basename(stage_path))[0]
    set_id, stages = data.selected_set()
    number = stages.index(name) + 1 if name in stages else None

    paths, rate, note = [], None, ""
    workdir = tempfile.mkdtemp(prefix="stagemap-run-")
    temp_data = None
    try:
        if args.expert:
            p = sm.read_path(sm.read_trace(args.expert))
            p.who = "expert"
            paths.append(p)
        if args.novice:
            p = sm.read_path(sm.read_trace(args.novice))
            p.who = "novice"
            paths.append(p)
        if not args.no_play and not args.expert:
            run_dir, run_number, temp_data = sm.playing_copy(data_dir, stage_path)
            novice = sm.novice_supported(sm.game_help(args.game))
            # The two players at once: the map is wanted while the designer waits.
            with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
                expert_job = pool.submit(sm.run_expert, args.game, run_dir, run_number, workdir)
                novice_job = pool.submit(sm.run_novice, args.game, run_dir, run_number, args.runs, args.seed,
                                         workdir) if novice else None
                expert = expert_job.result()
                if expert:
                    paths.append(expert)
                if novice_job:
                    rate, novice_path = novice_job.result()
                    if novice_path and not args.novice:
                        paths.append(novice_path)
                    note = " (%d RUNS, SEED %d)" % (args.runs, args.seed)
                else:
                    note = " (NO NOVICE MODEL IN THIS BUILD)"
        sm.stage_map(data, name, stage, number, paths, rate, args.out, note)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
        if temp_data:
            shutil.rmtree(temp_data, ignore_errors=True)
    where = "stage %d of set %s" % (number, set_id) if number else "not in set %s" % set_id
    expert = next((p for p in paths if p.who == "expert"), None)
    novice = next((p for p in paths if p.who == "novice"), None)
    print("%s (%s): %d rings, expert %s, novice's first run %s" % (
        name, where, len(stage.get("rings", [])), "-" if not expert else ("won" if expert.won else "lost"),
        "-" if not novice else ("won" if novice.won else "lost")))
    if rate is None:
        print("novice first-try pass rate: unknown%s" % note.lower())
    else:
        print("novice first-try pass rate: %d%%%s" % (round(rate * 100), note.lower()))
    print("map: %s" % args.out)


def catalogue(args):
    data_dir = os.path.abspath(args.data) if args.data else os.path.join(sm.REPO, "data")
    data = sm.DataFolder(data_dir)
    set_id, stages = data.selected_set()
    if not stages:
        sys.exit("stagemap: the data folder %s has no stage set" % data_dir)
    began = time.time()
    workdir = tempfile.mkdtemp(prefix="stagemap-sheet-")
    temp_data = None
    experts, rates = {}, {}
    try:
        if not args.no_play:
            run_dir, _, temp_data = sm.playing_copy(data_dir)
            novice = sm.novice_supported(sm.game_help(args.game))
            with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
                futures = {}
                for n in range(1, len(stages) + 1):
                    futures[pool.submit(sm.run_expert, args.game, run_dir, n, workdir)] = ("expert", n)
                    if novice:
                        futures[pool.submit(sm.run_novice, args.game, run_dir, n, args.runs, args.seed,
                                            workdir)] = ("novice", n)
                for done, f in enumerate(concurrent.futures.as_completed(futures), start=1):
                    who, n = futures[f]
                    if who == "expert":
                        experts[n] = f.result()
                    elif f.result()[0] is not None:
                        rates[n - 1] = f.result()[0]
                    if done % 20 == 0 or done == len(futures):
                        print("played %d of %d" % (done, len(futures)), file=sys.stderr)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
        if temp_data:
            shutil.rmtree(temp_data, ignore_errors=True)
    designed = designed_values(data, stages)
    os.makedirs(args.out, exist_ok=True)
    out = os.path.join(args.out, "catalogue.png")
    rows = draw_catalogue(data, set_id, stages, experts, rates, designed, out)
    table = os.path.join(args.out, "catalogue.txt")
    with open(table, "w") as f:
        f.write("no  stage     rings  expert  predicted  designed\n")
        for r in rows:
            f.write("%-3d %-9s %5d  %-6s  %9s  %8s\n" % (r["number"], r["name"], r["rings"], r["expert"],
                                                      sm.percent(r["predicted"]), sm.percent(r["designed"])))
    print("catalogue of set %s: %d stages in %.1f s" % (set_id, len(stages), time.time() - began))
    if not rates:
        print("predicted pass rates: none (no novice model in this build)")
    if not designed:
        print("designed values: none (no data/stages/curve.csv)")
    print("sheet: %s\ntable: %s" % (out, table))


def draw_catalogue(data, set_id, stages, experts, rates, designed, out):
    """One sheet: the curve of predicted and designed pass rates on top, then every stage's map small,
    in play order, each with its number, name and the two values."""
    g = sm.Geometry(data)
    tiles = sm.Tiles(data)
    docs = [data.load(n) if data.has(n) else {"rings": []} for n in stages]
    columns = 11
    cell_w, map_w = 150, 108
    unit = 0.5
    # Each row of the grid is as tall as its longest stage.
    count_rows = (len(stages) + columns - 1) // columns
    row_h = []
    for r in range(count_rows):
        longest = max(g.finish_z(len(d.get("rings", []))) for d in docs[r * columns:(r + 1) * columns])
        row_h.append(int(longest * unit) + 56)
    curve_h = 260
    width = 40 + columns * cell_w
    height = 90 + curve_h + sum(row_h) + 20
    cv = sm.Canvas(width, height, sm.PAPER)
    cv.text(40, 16, "CATALOGUE: SET %s, %d STAGES" % (set_id.upper(), len(stages)), sm.INK, 3)
    cv.rect(40, 50, 64, 54, sm.NOVICE)
    cv.text(72, 46, "PREDICTED FIRST-TRY PASS RATE (NOVICE MODEL)", sm.INK, 2)
    cv.rect(560, 50, 584, 54, (40, 150, 70))
    cv.text(592, 46, "DESIGNED VALUE", sm.INK, 2)
    cv.rect(800, 46, 814, 58, sm.KILLED)
    cv.text(822, 46, "EXPERT LOST", sm.INK, 2)

    # The curve: one column per stage, 0..100 %.
    top, left = 80, 80
    plot_w = width - left - 40
    step = plot_w / max(1, len(stages))
    cv.rect(left, top, left + plot_w, top + curve_h - 40, (238, 238, 234))
    for tick in range(5):
        y = top + (curve_h - 40) * (1 - tick / 4)
        cv.rect(left, y, left + plot_w, y + 1, (215, 215, 210))
        cv.text(left - 44, y - 5, "%d%%" % (tick * 25), (90, 90, 90), 2)
    if not rates and not designed:
        cv.text(left + 20, top + 20, "NO PREDICTED OR DESIGNED VALUES YET", (120, 120, 120), 2)
    rows = []
    last = {}
    for i, name in enumerate(stages):
        number = i + 1
        expert = experts.get(number)
        predicted = rates.get(i)
        want = designed.get(name)
        rows.append({"number": number, "name": name, "rings": len(docs[i].get("rings", [])),
                     "expert": "-" if not expert else ("won" if expert.won else "lost"),
                     "predicted": predicted, "designed": want})
        cx = left + step * (i + 0.5)
        for key, value, colour in (("p", predicted, sm.NOVICE), ("d", want, (40, 150, 70))):
            if value is None:
                last.pop(key, None)
                continue
            y = top + (curve_h - 40) * (1 - max(0.0, min(1.0, value)))
            if key in last:
                cv.line(last[key][0], last[key][1], cx, y, colour, 1)
            cv.dot(cx, y, 2, colour)
            last[key] = (cx, y)
        if expert and not expert.won:
            cv.rect(cx - 3, top + curve_h - 36, cx + 3, top + curve_h - 30, sm.KILLED)
        if number % 5 == 0 or number == 1:
            cv.text(cx - 6, top + curve_h - 24, str(number), (90, 90, 90), 1)

    grid_top = 90 + curve_h
    for i, name in enumerate(stages):
        col, row = i % columns, i // columns
        x0 = 40 + col * cell_w
        y0 = grid_top + sum(row_h[:row])
        r = rows[i]
        cv.text(x0, y0, "%d %s" % (r["number"], name.upper()), sm.INK, 1)
        cv.text(x0, y0 + 10, "P %s  D %s" % (sm.percent(r["predicted"]), sm.percent(r["designed"])),
                sm.INK, 1)
        layout = sm.Layout(g, x0, y0 + 26, map_w, unit)
        expert = experts.get(i + 1)
        sm.draw_stage(cv, data, tiles, docs[i], layout, [expert] if expert else [], detail=False)
    cv.save(out)
    return rows


def main(argv=None):
    ap = argparse.ArgumentParser(prog="stagemap", description="The map of a stage, or the catalogue sheet.")
    ap.add_argument("stage", nargs="?", help="the stage file (a StageConfig JSON)")
    ap.add_argument("--out", required=True, help="the PNG of the map, or with --catalogue the folder of the sheet")
    ap.add_argument("--catalogue", action="store_true", help="one sheet of every stage of the shipped set")
    ap.add_argument("--data", default="", help="the data folder (default: the stage's own, or the shipped one)")
    ap.add_argument("--game", default=sm.DEFAULT_GAME, help="the game executable that plays the paths")
    ap.add_argument("--expert", default="", help="take the expert's path from this trace instead of playing")
    ap.add_argument("--novice", default="", help="take the novice's path from this trace")
    ap.add_argument("--no-play", action="store_true", help="draw the stage alone, without running the game")
    ap.add_argument("--runs", type=int, default=30, help="novice model runs per stage for the pass rate")
    ap.add_argument("--jobs", type=int, default=6, help="game processes at once for the catalogue")
    ap.add_argument("--seed", type=int, default=1, help="seed of the novice model's runs")
    args = ap.parse_args(argv)
    if args.catalogue:
        catalogue(args)
    elif args.stage:
        one_stage(args)
    else:
        ap.error("give a stage file, or --catalogue")


if __name__ == "__main__":
    main()
