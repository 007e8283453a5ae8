#!/usr/bin/env python3
"""Writes the stage catalogue (data/stages/*/Stage*.json and the set lists) from the design table below.

Each row of CURVE is one stage of the main set, in play order. The builder turns a row into rings
with a seeded random generator, so the same table always gives the same files. Every stage is
checked before it is written:
  - the tile order never fills the holders on its own: a player who picks up every tile in order
    keeps at least two holders free after every pick-up that does not complete a group;
  - every tile kind comes in whole groups, so a careful player can clear everything;
  - a stage has fewer than half as many kinds as holders: a tile let pass leaves at most two of its
    kind that nothing clears, and so many leftovers never fill the row, so tiles a new player misses
    never lose it the stage (the newest kinds are the ones kept, so a stage still shows its new kind);
  - every gap is at least one slot wide.
The fast variants of the stages ("Fast01" on) are built from the same rows with faster spin, one
slot narrower gaps where there is room and one holder fewer. The main set ("Control") plays the
curve and then the fast variants of stages 6 on, so that the second pass is harder than the first;
the second set ("Fast") is the fast variants alone, for a group of players who start harder.

Every stage of the main set also has a designed first-try pass rate (DESIGNED, below): the share
of new players who win it at their first try, as the QA bot's novice model predicts it. The curve
falls slowly (the game gets harder) with a rest stage after each hard one, and never asks less than
about a third of new players to win. Each stage's ease (tuning.csv, written by
tools/curve/tune_stages.py from the model's measurements, not by hand) widens its gaps and slows its
spin, or narrows and speeds them, until the model's rate meets the design. The designed curve is
written beside the stages as curve.csv for the curve tool.

Run: python3 data/stages/make_stages.py
"""
import csv
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "curve"))
from ring_gaps import SLOTS, open_runs  # noqa: E402  (18 slots: PlatformConfig.xSpacing 20 degrees)

# Themes in the order a player meets them: six stages each, and the second set starts further on,
# so that a second pass looks different from the first.
THEMES = ["Meadow", "Desert", "Ocean", "Night", "Lava", "Glacier", "Candy"]
STAGES_PER_THEME = 6
# Tile kinds in the order the player meets them; the asset names are the tile configs in data/tiles.
KINDS = ["TileBerry", "TileLeaf", "TileSky", "TilePlum", "TileSun", "TileMint", "TileSnow"]


# One row per stage:
#   rings    rings in the stage; rings without tiles are at least a third of this
#   gap      (widest, narrowest) gap in slots of the obstacle rings
#   spin     degrees per second of the fastest spinning ring; 0: nothing spins
#   both     spinning rings turn both ways
#   kinds    number of tile kinds (from KINDS, in order)
#   groups   groups of three tiles
#   holders  holders of the stage
#   peak     holders the tile order fills at most when every tile is taken (pressure)
#   goals    the stage lists goals for its kinds
#   note     what the stage teaches or why it is where it is
def row(rings, gap, spin, both, kinds, groups, holders, peak, goals, note):
    return dict(rings=rings, gap=gap, spin=spin, both=both, kinds=kinds, groups=groups, holders=holders,
                peak=peak, goals=goals, note=note)


CURVE = [
    # 1-5: steering, then tiles and matching, then a second kind and the first spin.
    row(2, (6, 6), 0, False, 0, 0, 7, 0, False, "steer: one wide gap away from the start"),
    row(5, (7, 6), 0, False, 1, 1, 7, 2, False, "tiles: three berries clear away"),
    row(6, (6, 5), 0, False, 2, 2, 7, 2, False, "a second kind"),
    row(7, (5, 5), 0, False, 2, 2, 7, 3, True, "goals and mixed tiles"),
    row(7, (6, 5), 20, False, 2, 2, 7, 3, True, "the first ring that spins"),
    # 6-10: spin both ways, narrower gaps, the third kind.
    row(6, (6, 6), 0, False, 2, 2, 7, 2, True, "rest"),
    row(8, (5, 4), 25, True, 2, 3, 7, 3, True, "spin both ways"),
    row(8, (4, 4), 0, False, 2, 3, 7, 4, True, "narrower gaps"),
    row(8, (5, 4), 25, True, 3, 3, 7, 3, True, "a third kind: sky"),
    row(9, (4, 3), 30, True, 3, 3, 7, 4, True, "harder: three slot gaps that spin"),
    # 11-15
    row(6, (6, 5), 15, False, 2, 2, 7, 2, True, "rest"),
    row(9, (4, 3), 30, True, 3, 4, 7, 4, True, ""),
    row(9, (4, 3), 35, True, 3, 4, 7, 5, True, ""),
    row(10, (3, 3), 35, True, 3, 4, 7, 5, True, "hard"),
    row(7, (5, 4), 20, True, 3, 3, 7, 3, True, "rest"),
    # 16-20: six holders, the fourth kind.
    row(9, (4, 3), 30, True, 3, 3, 6, 3, True, "six holders"),
    row(9, (4, 3), 30, True, 4, 4, 6, 3, True, "a fourth kind: plum"),
    row(10, (4, 3), 35, True, 4, 4, 6, 4, True, ""),
    row(10, (3, 2), 30, True, 4, 4, 6, 4, True, "two slot gaps"),
    row(11, (3, 2), 40, True, 4, 5, 6, 4, True, "hard"),
    # 21-25
    row(7, (5, 4), 20, True, 3, 3, 6, 3, True, "rest"),
    row(10, (3, 2), 35, True, 4, 4, 6, 4, True, ""),
    row(11, (3, 2), 40, True, 4, 5, 6, 4, True, ""),
    row(12, (3, 2), 45, True, 4, 5, 6, 5, True, "hard"),
    row(8, (4, 3), 25, True, 3, 3, 6, 3, True, "rest"),
    # 26-30: the fifth kind, five holders.
    row(10, (3, 2), 35, True, 4, 4, 6, 4, True, ""),
    row(11, (3, 2), 35, True, 5, 5, 6, 4, True, "a fifth kind: sun"),
    row(11, (3, 2), 40, True, 5, 5, 6, 5, True, ""),
    row(12, (3, 2), 45, True, 5, 6, 6, 5, True, "hard"),
    row(8, (4, 3), 25, True, 4, 3, 6, 3, True, "rest"),
    # 31-35
    row(10, (3, 2), 35, True, 4, 4, 5, 3, True, "five holders"),
    row(11, (3, 2), 40, True, 5, 5, 5, 3, True, ""),
    row(12, (3, 2), 45, True, 5, 5, 5, 4, True, ""),
    row(13, (2, 2), 45, True, 5, 6, 5, 4, True, "hard"),
    row(8, (4, 3), 25, True, 4, 3, 5, 3, True, "rest"),
    # 36-40: the sixth kind.
    row(11, (3, 2), 40, True, 6, 6, 5, 4, True, "a sixth kind: mint"),
    row(12, (3, 2), 45, True, 6, 6, 5, 4, True, ""),
    row(13, (2, 2), 50, True, 6, 6, 5, 4, True, ""),
    row(14, (2, 2), 50, True, 6, 7, 5, 4, True, "hard"),
    row(8, (4, 3), 30, True, 4, 3, 5, 3, True, "rest"),
    # 41-44: the seventh kind and the finale, then the catalogue starts again.
    row(12, (3, 2), 45, True, 7, 7, 5, 4, True, "a seventh kind: snow"),
    row(13, (2, 2), 50, True, 7, 7, 5, 4, True, ""),
    row(14, (2, 2), 55, True, 7, 7, 5, 4, True, "hard"),
    row(15, (3, 2), 50, True, 7, 8, 5, 4, True, "finale"),
]


def designed_curve(rows, second_pass):
    """The designed first-try pass rate of each stage of the main set, in play order.

    The teaching stages are nearly always won; from the sixth on, the rate falls a little every
    stage, a hard stage asks for more and the rest stage after it gives back; the second pass (the
    fast variants) starts lower and falls further."""
    teaching = [0.99, 0.97, 0.96, 0.94, 0.92]
    out = list(teaching)
    for passes, part in ((0, rows[5:]), (1, second_pass)):
        n = len(part)
        for i, design in enumerate(part):
            top, bottom = (0.86, 0.62) if passes == 0 else (0.66, 0.45)
            base = top + (bottom - top) * i / max(1, n - 1)
            note = design["note"]
            if note.startswith("rest"):
                base = min(0.92, base + 0.14)
            elif note.startswith("hard") or note == "finale":
                base -= 0.10
            if len(out) < 10:
                base = max(0.80, base)  # the stages after the teaching ones stay gentle
            out.append(round(max(0.35, base), 2))
    return out


def read_tuning():
    """Ease of each stage by name, from tuning.csv (0 when a stage is not listed)."""
    path = os.path.join(HERE, "tuning.csv")
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return {r["stage"]: float(r["ease"]) for r in csv.DictReader(f)}


def eased(design, ease):
    """A row made easier (ease > 0) or harder (ease < 0): each step widens (or narrows) the stage's
    widest and narrowest gaps by a slot in turn, the widest first, and slows (or speeds) its spin by
    8 per cent; from the seventh step on every second one also gives a holder more (up to 7), room
    for the tiles a new player lets pass, and from the twelfth on one group of tiles fewer.

    A fraction of a step (an ease of 6.5, say) widens the gaps by that fraction of a slot: the
    rings' widths are rounded from a line running from the widest to the narrowest gap, so a part
    of the rings gets the slot more. That tunes between two whole steps that differ too much."""
    s = dict(design)
    wide, narrow = design["gap"]
    whole = math.floor(ease)

    def sides(steps):
        steps = min(steps, 10)
        return -(-steps // 2), steps // 2  # ceil and floor of half the steps

    (up0, down0), (up1, down1) = sides(whole), sides(whole + 1)
    part = ease - whole
    up, down = up0 + (up1 - up0) * part, down0 + (down1 - down0) * part
    s["gap"] = (max(2, min(14, wide + up)), max(1, min(14, narrow + down)))
    if design["spin"]:
        s["spin"] = max(5, round(design["spin"] * (0.92 ** ease)))
    if whole >= 7:
        s["holders"] = max(design["holders"], min(7, design["holders"] + (whole - 5) // 2))
    if whole >= 12:
        # Past that, every second step takes a group of tiles away (and the rings that carried it).
        s["groups"] = max(len(stage_kinds(design["kinds"], s["holders"])), design["groups"] - (whole - 10) // 2)
        s["rings"] = max(3, design["rings"] - (whole - 10) // 2)
    return s


def gap_ring(centre, width):
    """All slots filled but one gap of width slots around centre."""
    platforms = [True] * SLOTS
    start = centre - (width - 1) // 2
    for k in range(width):
        platforms[(start + k) % SLOTS] = False
    return platforms


def two_gap_ring(centre, width):
    """Two gaps of width slots on opposite sides."""
    a = gap_ring(centre, width)
    b = gap_ring(centre + SLOTS // 2, width)
    return [x and y for x, y in zip(a, b)]


def gaps_of(platforms):
    """Widths of the open runs around the ring (a ring with no platforms is one run of SLOTS)."""
    return open_runs(platforms) or [SLOTS]


def occupancy_peak(order, holders):
    """(peak holders in use, whether some pick-up that completes no group fills every holder)."""
    counts, peak, forced = {}, 0, False
    for kind in order:
        held = sum(c % 3 for c in counts.values())
        counts[kind] = counts.get(kind, 0) + 1
        peak = max(peak, held + 1)
        if counts[kind] % 3 != 0 and held + 1 >= holders:
            forced = True
    return peak, forced


def stage_kinds(kinds, holders):
    """The tile kinds of a stage: the newest of the first `kinds`, no more than (holders - 1) // 2.

    A kind's tiles come in whole groups of three, so a player who lets some pass keeps at most two of
    that kind that no later tile clears; with k kinds the leftovers take at most 2k holders, and with
    2k below the holders a collection always finds a holder free or completes a group: missed tiles
    cost a stage its goals, never the stage."""
    keep = max(1, min(kinds, (holders - 1) // 2))
    return KINDS[kinds - keep:kinds]


def leftovers_fill(names, holders):
    """Whether the tiles a player leaves behind (two of every kind) could fill the holders."""
    return 2 * len(names) >= holders


def tile_order(rng, names, groups, holders, peak):
    """An order of groups*3 tiles over the kinds names that never fills the holders and reaches peak
    if it can.

    Built one tile at a time: a kind is only drawn when taking it leaves a holder free (or completes
    its group); among those, kinds that start a new partial group are preferred while the pressure
    is below peak, and kinds that complete or extend one once it is reached."""
    kinds = len(names)
    left = {}
    for g in range(groups):
        left[names[g % kinds]] = left.get(names[g % kinds], 0) + 3
    best, best_score = None, None
    for _ in range(400):
        remaining = dict(left)
        counts = {k: 0 for k in names}
        order = []
        while sum(remaining.values()):
            held = sum(c % 3 for c in counts.values())
            safe = []
            for k, n in remaining.items():
                if not n:
                    continue
                completes = (counts[k] + 1) % 3 == 0
                if completes or held + 1 < holders:
                    safe.append(k)
            if not safe:
                break
            opening = [k for k in safe if counts[k] % 3 == 0]
            closing = [k for k in safe if counts[k] % 3 != 0]
            if held < peak and opening and rng.random() < 0.7:
                pick = rng.choice(opening)
            elif closing:
                pick = rng.choice(closing)
            else:
                pick = rng.choice(safe)
            order.append(pick)
            counts[pick] += 1
            remaining[pick] -= 1
        if sum(remaining.values()):
            continue
        got, forced = occupancy_peak(order, holders)
        assert not forced
        score = abs(got - peak)
        if best is None or score < best_score:
            best, best_score = order, score
            if score == 0:
                break
    if best is None:
        # Tight holders and many kinds can corner every random draw: then the groups come one after
        # the other, which never needs more than two holders.
        best = [k for k in left for _ in range(left[k])]
    return best


# The teaching stages: the first ring stands bare, so that the hint card opens with nothing near
# and leaves a free run after its button; then every gap of the stage stands on one line, so that
# the one slide a new player makes toward the first gap carries the ball through the whole stage.
TEACHING_GAP = {0: (5, 7), 1: (4, 5), 2: (14, 5)}  # stage index: (centre slot, open slots)


def teaching_ring(index, i, n, tiles, tile_rings, tile_iter):
    centre, width = TEACHING_GAP[index]
    if i == 0:
        return {"platforms": [], "rotationSpeed": 0}
    if index == 0:
        # One wall the ball, left alone, runs into; the gap opens up and to its right.
        return {"platforms": gap_ring(centre, width) if i == 1 else [], "rotationSpeed": 0}
    ring = {"platforms": gap_ring(centre, width), "rotationSpeed": 0}
    if i in tile_rings:
        ring["tile"] = next(tile_iter)
        ring["tileLocation"] = centre
    return ring


def build(index, design, seed_salt=0):
    """The rings and goals of one stage."""
    rng = random.Random(1000 * seed_salt + index)
    # Two holders are always left beyond the planned pressure, so that a player who misses a tile
    # and takes the rest is not squeezed either.
    peak = min(design["peak"], design["holders"] - 2)
    # (The order is built as if there were one holder fewer, which keeps that spare holder free.)
    names = stage_kinds(design["kinds"], design["holders"])
    assert not leftovers_fill(names, design["holders"]), (index, names)
    tiles = tile_order(rng, names, design["groups"], design["holders"] - 1, peak) if design["groups"] else []
    # Tile rings, and obstacle rings between them: at least a third of the row's count.
    n = len(tiles) + max(design["rings"] - len(tiles), design["rings"] // 3, 1)
    wide, narrow = design["gap"]
    rings = []
    ball = 9  # the ball starts at the bottom, slot 9
    # Tiles go on rings that do not spin, so a player can line up with them; spinning rings sit
    # between them. The last ring is a plain obstacle before the finish.
    tile_rings = set()
    if tiles:
        # A teaching stage keeps its first ring bare (see teaching_ring).
        first = 1 if index < 3 else 0
        step = (n - 1 - first) / len(tiles)
        tile_rings = {first + int(i * step) for i in range(len(tiles))}
    tile_iter = iter(tiles)
    spinners = 0
    for i in range(n):
        # Each ring draws from a stream of its own, so that easing one ring (a slot wider) leaves
        # the others as they were: the tuner's steps change the stage a little, not all of it.
        rng = random.Random(1000 * (1000 * seed_salt + index) + i + 1)
        progress = i / max(1, n - 1)
        width = round(wide + (narrow - wide) * progress)
        has_tile = i in tile_rings
        # Of the rings without tiles the first (two) and then about two in three spin; the others
        # stand still and may be the narrowest of the stage.
        wanted = 2 if design["both"] else 1  # a stage that spins both ways has at least one ring of each
        spins = design["spin"] > 0 and not has_tile and i > 0 and (spinners < wanted or rng.random() < 0.65)
        if index < 3:
            rings.append(teaching_ring(index, i, n, tiles, tile_rings, tile_iter))
            continue
        # Each gap asks for a turn from the last one, far enough that rolling on hits the ring.
        least = max(3, width // 2 + 1)
        turn = (least + int(rng.random() * (8 - least))) * rng.choice((-1, 1))
        centre = (ball + turn) % SLOTS
        shape = rng.random()
        if has_tile and shape < 0.25 and index > 1:
            platforms = []  # an open ring: the tile floats free and the player steers to it
        elif has_tile:
            # The tile floats right behind the middle of a single gap of odd width, so that going
            # through the gap picks it up; the narrowest gaps are left to rings without tiles.
            w = max(width, 3)
            platforms = gap_ring(centre, w + 1 - w % 2)
        elif shape < 0.4 and width <= 3:
            platforms = two_gap_ring(centre, width)
        else:
            platforms = gap_ring(centre, width)
        speed = 0
        if spins:
            spinners += 1
            sign = -1 if (design["both"] and spinners % 2 == 0) else 1
            speed = sign * rng.choice((design["spin"], design["spin"], round(design["spin"] * 0.7)))
            if width < 3:
                # A spinning gap is hard enough: three slots at the least.
                platforms = gap_ring(centre, 3)
        ring = {"platforms": platforms, "rotationSpeed": speed}
        if has_tile:
            ring["tile"] = next(tile_iter)
            ring["tileLocation"] = centre if platforms else (ball + rng.randint(-3, 3)) % SLOTS
        rings.append(ring)
        if platforms or has_tile:
            ball = ring.get("tileLocation", centre)
    # A bare ring last, so the finish marker stands one spacing behind real play.
    rings.append({"platforms": [], "rotationSpeed": 0})
    for ring in rings:
        assert all(w >= 1 for w in gaps_of(ring["platforms"])), (index, ring)
    goals = []
    if design["goals"]:
        for kind in names:
            count = sum(1 for t in tiles if t == kind)
            if count:
                goals.append({"count": count, "tile": kind})
    return rings, goals


def write_stage(path, name, holders, theme, rings, goals):
    def ring_text(ring):
        return json.dumps(ring, separators=(", ", ": "))

    body = ",\n    ".join(ring_text(r) for r in rings)
    text = ('{ "$type": "StageConfig", "holdersCount": %d, "theme": "%s",\n  "rings": [\n    %s ],\n'
            '  "goals": %s }\n') % (holders, theme, body, json.dumps(goals, separators=(", ", ": ")))
    with open(os.path.join(path, name + ".json"), "w") as f:
        f.write(text)


def faster(design):
    """The second set's variant of a stage: quicker spin, a slot narrower, one holder fewer."""
    s = dict(design)
    s["spin"] = round(design["spin"] * 1.3) if design["spin"] else 0
    s["gap"] = (max(3, design["gap"][0] - 1), max(2, design["gap"][1] - 1))
    s["holders"] = max(4, design["holders"] - 1)
    s["peak"] = min(design["peak"], s["holders"] - 2)
    return s


def stage_file(folder, prefix, i, design, salt, theme_offset, ease, root=HERE):
    """Writes one stage file below root (the stages folder of a data folder); returns its name."""
    name = "%s%02d" % (prefix, i + 1)
    design = eased(design, ease) if i >= 3 else design
    rings, goals = build(i, design, salt)
    theme = THEMES[(i // STAGES_PER_THEME + theme_offset) % len(THEMES)]
    write_stage(os.path.join(root, folder), name, design["holders"], theme, rings, goals)
    return name


def write_stages(folder, prefix, designs, salt, theme_offset, tuning):
    """Writes the stage files of one folder; returns their names in play order."""
    path = os.path.join(HERE, folder)
    os.makedirs(path, exist_ok=True)
    for old in os.listdir(path):
        if old.startswith(prefix) and old.endswith(".json"):
            os.remove(os.path.join(path, old))
    names = []
    for i, design in enumerate(designs):
        name = "%s%02d" % (prefix, i + 1)
        names.append(stage_file(folder, prefix, i, design, salt, theme_offset, tuning.get(name, 0)))
    return names


def write_set(set_name, set_id, names):
    lines = ",\n    ".join(", ".join('"%s"' % n for n in names[i : i + 8]) for i in range(0, len(names), 8))
    with open(os.path.join(HERE, set_name + ".json"), "w") as f:
        f.write('{ "$type": "StagesSet", "setId": "%s",\n  "stages": [\n    %s ] }\n' % (set_id, lines))


FAST_ROWS = CURVE[:5] + [faster(s) for s in CURVE[5:]]  # the fast variants keep the teaching rows


def catalogue():
    """(folder, prefix, index, row, salt, theme offset) of every stage of the main set, in play order.

    The main set goes on past its curve with the fast variants (the teaching ones left out), so a
    second pass is quicker and tighter than the first; only then does the catalogue repeat."""
    return ([("control", "Stage", i, r, 0, 0) for i, r in enumerate(CURVE)] +
            [("fast", "Fast", i, FAST_ROWS[i], 1, 3) for i in range(5, len(FAST_ROWS))])


def write_curve(names):
    designed = designed_curve(CURVE, [r for r in FAST_ROWS[5:]])
    rows = [r for _, _, _, r, _, _ in catalogue()]
    with open(os.path.join(HERE, "curve.csv"), "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["stage", "name", "designed", "note"])
        for k, (name, rate, row) in enumerate(zip(names, designed, rows)):
            out.writerow([k + 1, name, "%.2f" % rate, row["note"]])


def main():
    tuning = read_tuning()
    control = write_stages("control", "Stage", CURVE, 0, 0, tuning)
    fast = write_stages("fast", "Fast", FAST_ROWS, 1, 3, tuning)
    names = control + fast[5:]
    write_set("ControlSet", "Control", names)
    write_set("FastSet", "Fast", fast)
    write_curve(names)


if __name__ == "__main__":
    main()
