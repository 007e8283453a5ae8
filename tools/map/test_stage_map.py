"""Tests of the stage map: what it draws stands where the data puts it, and the paths it reads are the
ones the game played."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import stage_map as sm  # noqa: E402
import stagemap_cli  # noqa: E402

GAME = os.environ.get("TILETUBE_EXE", sm.DEFAULT_GAME)
RED = (200, 20, 30)


def write_data(root, stages):
    """A small data folder: the configs that place things, a theme, one tile kind with a plain red face,
    the given stages (name -> document) and a set of them in that order."""
    def put(rel, doc):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(doc, f)

    put("build.json", {"scenes": ["Boot"]})
    put("puzzle/RingPlatforms.json", {"$type": "PlatformConfig", "zDistance": 20, "xSpacing": 20,
                                      "showDistance": 60, "showDuration": 0.25})
    put("puzzle/FloatingTiles.json", {"$type": "TilesConfig", "zPosition": 5})
    put("puzzle/StageChecking.json", {"$type": "CheckingConfig", "zDistance": 20})
    put("materials/MatPlat.json", {"$type": "Material", "color": [0.2, 0.2, 0.8, 1]})
    put("materials/MatRed.json", {"$type": "Material", "color": [1, 1, 1, 1], "texture": "faces/Red.png"})
    put("themes/Plain.json", {"$type": "ThemeConfig", "platformMaterial": "MatPlat"})
    put("tiles/TileRed.json", {"$type": "TileConfig", "id": "red", "material": "MatRed"})
    face = sm.Canvas(8, 8, RED)
    face.save(os.path.join(root, "faces", "Red.png"))
    for name, doc in stages.items():
        put("stages/%s.json" % name, doc)
    put("stages/MainSet.json", {"$type": "StagesSet", "setId": "Control", "stages": list(stages)})
    put("installers/StagesInstaller.json", {"$type": "StagesInstaller", "currentSetId": "Control",
                                            "stagesSets": ["MainSet"]})


def ring(open_slots=(), spin=0, tile=None, location=10, slots=18):
    r = {"platforms": [k not in open_slots for k in range(slots)], "rotationSpeed": spin}
    if tile:
        r["tile"], r["tileLocation"] = tile, location
    return r


class MapDrawing(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="stagemap-test-")
        self.addCleanup(shutil.rmtree, self.root, True)

    def draw(self, stage):
        write_data(self.root, {"Only": stage})
        data = sm.DataFolder(self.root)
        out = os.path.join(self.root, "map.png")
        sm.stage_map(data, "Only", stage, 1, [], None, out)
        self.assertTrue(os.path.getsize(out) > 0)
        w, h, px = sm.read_png_rgba(out)
        picture = sm.Canvas(w, h, (0, 0, 0))
        picture.px = px
        return data, picture

    def layout(self, data):
        # The map's own placing of the angle and z (the same numbers stage_map uses).
        g = sm.Geometry(data)
        return sm.Layout(g, 70, 150 + 20, 576, 44.0 / g.ring_spacing)

    def colour_at(self, picture, layout, angle, z):
        return picture.get(int(layout.x(angle)), int(layout.y(z)))

    def test_a_rings_gap_and_platforms_stand_in_their_slots(self):
        data, picture = self.draw({"$type": "StageConfig", "theme": "Plain",
                                   "rings": [ring(open_slots=(3, 4, 5)), ring(open_slots=(9,))]})
        lay = self.layout(data)
        platform = sm.mix(data.colour("MatPlat"), sm.INK, 0.25)
        z0, z1 = lay.g.ring_z(0), lay.g.ring_z(1)
        cases = [
            (z0, 4 * 20, sm.GAP, "the middle of ring 1's gap"),
            (z0, 3 * 20 - 8, sm.GAP, "the first slot of the gap, near its edge"),
            (z0, 2 * 20, platform, "the slot before the gap"),
            (z0, 6 * 20, platform, "the slot after the gap"),
            (z0, 2, platform, "slot 0, just right of the cut"),
            (z0, 358, platform, "slot 0, just left of the cut"),
            (z1, 9 * 20, sm.GAP, "ring 2's one-slot gap"),
            (z1, 4 * 20, platform, "ring 2 is closed where ring 1 is open"),
        ]
        for z, angle, want, what in cases:
            with self.subTest(what):
                self.assertEqual(self.colour_at(picture, lay, angle, z), want)

    def test_slots_past_one_turn_fold_onto_the_first(self):
        # 20 entries: slot 18 stands where slot 0 does, slot 19 where slot 1 does.
        platforms = [False] * 20
        platforms[18] = platforms[19] = True
        data, picture = self.draw({"$type": "StageConfig", "theme": "Plain",
                                   "rings": [{"platforms": platforms}]})
        lay = self.layout(data)
        platform = sm.mix(data.colour("MatPlat"), sm.INK, 0.25)
        z = lay.g.ring_z(0)
        self.assertEqual(self.colour_at(picture, lay, 20, z), platform)
        self.assertEqual(self.colour_at(picture, lay, 2, z), platform)
        self.assertEqual(self.colour_at(picture, lay, 60, z), sm.GAP)

    def test_a_tile_floats_at_its_slot_beyond_its_ring(self):
        data, picture = self.draw({"$type": "StageConfig", "theme": "Plain",
                                   "rings": [ring(open_slots=(0,)), ring(open_slots=(1,), tile="TileRed",
                                                                         location=12)]})
        lay = self.layout(data)
        z = lay.g.ring_z(1) + lay.g.tile_ahead
        self.assertEqual(self.colour_at(picture, lay, 12 * 20, z), RED)
        self.assertNotEqual(self.colour_at(picture, lay, 6 * 20, z), RED)

    def test_a_spinning_ring_points_the_way_its_slots_move(self):
        # A positive speed turns the top of the tube towards -x, against the slots' count: leftwards.
        data, picture = self.draw({"$type": "StageConfig", "theme": "Plain",
                                   "rings": [ring(open_slots=(0,), spin=30)]})
        lay = self.layout(data)
        y = int(lay.y(lay.g.ring_z(0)))
        ax = int(lay.left + lay.width + 18)
        # The head of the arrow: its barbs stand beside the tip's end of the shaft.
        left_barb = picture.get(ax + 4, y - 3)
        right_barb = picture.get(ax + 18, y - 3)
        self.assertEqual(left_barb, sm.INK)
        self.assertNotEqual(right_barb, sm.INK)


class Paths(unittest.TestCase):
    def test_the_first_play_of_the_stage_is_read_and_a_kill_is_marked(self):
        lines = [
            {"e": "stageSpawned", "id": 3, "t": 0.5},
            {"e": "ball", "z": 99, "angle": 1, "t": 0.6},  # before the start: not the path
            {"e": "stageStarted", "id": 3, "t": 1.0},
            {"e": "ball", "z": 0, "angle": 180, "t": 1.0},
            {"e": "ball", "z": 6, "angle": 170, "t": 1.5},
            {"e": "ballKilled", "t": 1.6},
            {"e": "stageFinished", "id": 3, "success": False, "t": 1.6},
            {"e": "stageStarted", "id": 3, "t": 3.0},
            {"e": "ball", "z": 50, "angle": 90, "t": 4.0},
        ]
        p = sm.read_path(lines, 3)
        self.assertEqual(p.points, [(0.0, 180.0), (6.0, 170.0)])
        self.assertTrue(p.killed)
        self.assertFalse(p.won)
        self.assertAlmostEqual(p.spawned, 0.5)
        self.assertAlmostEqual(p.time_at(3.0), 1.25)
        self.assertIsNone(p.time_at(7.0))


@unittest.skipUnless(os.access(GAME, os.X_OK), "the game is not built")
class WithTheGame(unittest.TestCase):
    def test_the_expert_passes_every_spinning_ring_through_its_gap_as_met(self):
        # What the map shows of a spinning ring (where its platforms stood when the ball came) is
        # where the game had them: the expert's ball goes through the gap there.
        repo_data = os.path.join(sm.REPO, "data")
        data = sm.DataFolder(repo_data)
        _, stages = data.selected_set()
        g = sm.Geometry(data)
        checked = 0
        work = tempfile.mkdtemp(prefix="stagemap-test-")
        self.addCleanup(shutil.rmtree, work, True)
        for number, name in enumerate(stages[:12], start=1):
            stage = data.load(name)
            spinning = [(i, r) for i, r in enumerate(stage.get("rings", []))
                        if r.get("rotationSpeed") and any(r.get("platforms", []))]
            if not spinning:
                continue
            path = sm.run_expert(GAME, repo_data, number, work)
            self.assertIsNotNone(path)
            if not path.won:
                continue
            for i, r in spinning:
                z = g.ring_z(i)
                turned = sm.turn_when_met(g, i, r["rotationSpeed"], path)
                k = next(j for j in range(1, len(path.points)) if path.points[j][0] >= z)
                crossing = path.points[k][1]
                taken = sm.slot_spans(r["platforms"], g.slots)
                # Distance from the crossing to the nearest platform centre, in slots.
                nearest = min(abs(((crossing - (s * g.slot_degrees + turned)) + 180) % 360 - 180) for s in taken)
                with self.subTest(stage=name, ring=i + 1):
                    self.assertGreater(nearest, g.slot_degrees * 0.5,
                                       "the ball crossed where the map shows a platform")
                checked += 1
        self.assertGreater(checked, 0, "no spinning ring in the first stages to check")

    def test_a_stage_map_and_the_catalogue_are_written(self):
        root = tempfile.mkdtemp(prefix="stagemap-test-")
        self.addCleanup(shutil.rmtree, root, True)
        write_data(root, {"First": {"$type": "StageConfig", "theme": "Plain", "rings": [ring((4, 5))]},
                          "Second": {"$type": "StageConfig", "theme": "Plain", "rings": [ring((8,)), ring((9,))]}})
        with open(os.path.join(root, "stages", "curve.csv"), "w") as f:
            f.write("stage,name,designed,note\n1,First,0.9,easy\n2,Second,0.45,harder\n")
        out = os.path.join(root, "sheet")
        stagemap_cli.main(["--catalogue", "--no-play", "--data", root, "--out", out])
        with open(os.path.join(out, "catalogue.txt")) as f:
            rows = [line.split() for line in f.read().splitlines()[1:]]
        # number, name, rings, expert (not played), predicted (none), designed
        self.assertEqual(rows, [["1", "First", "1", "-", "-", "90%"], ["2", "Second", "2", "-", "-", "45%"]])
        self.assertIsNotNone(sm.read_png_rgba(os.path.join(out, "catalogue.png")))


if __name__ == "__main__":
    unittest.main()
