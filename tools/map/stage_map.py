"""Maps of stages: a stage drawn unrolled, and a catalogue sheet of every stage in play order.

The tube is cut along its top and laid flat: z runs down the page from the start (z = 0) to the
finish, the angle round the tube runs across (0 at the top of the tube, growing the way the platform
slots count, so the ball's start at 180 is in the middle). Each ring is a row of its slots: a block
where a platform stands, nothing where the gap is; a spinning ring carries an arrow the way it turns
with its speed. Tiles are their faces (the pictures the game draws) at the angle and z where they
float, goals stand in the header, and the finish is the chequered line. Over the stage go the paths
the QA bot's players took, read from the game's trace (--trace-ball): the expert's, and the novice
model's when the game has one, with a cross where a ball was killed.

Everything here is the standard library: the game is run as a program, PNGs are read and written with
zlib.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "art"))
from pngwrite import write_rgba_bytes  # noqa: E402

DEFAULT_GAME = os.path.join(REPO, "build", "default", "tiletube")
SLOTS_FALLBACK = 18


# ---------------------------------------------------------------------------------------------
# Data


class DataFolder:
    """The assets of a data folder by name (names are unique there), read as JSON on demand."""

    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.paths = {}
        for folder, _, files in os.walk(self.root):
            for f in files:
                if f.endswith(".json"):
                    self.paths[f[:-5]] = os.path.join(folder, f)
        self._cache = {}

    def has(self, name):
        return name in self.paths

    def load(self, name):
        if name not in self._cache:
            with open(self.paths[name]) as f:
                self._cache[name] = json.load(f)
        return self._cache[name]

    def of_type(self, type_name):
        """The first asset of a config type (the game binds one instance of each of these)."""
        for name in sorted(self.paths):
            path = self.paths[name]
            if "/templates/" in path or "/scenes/" in path:
                continue
            try:
                doc = self.load(name)
            except (OSError, ValueError):
                continue
            if isinstance(doc, dict) and doc.get("$type") == type_name:
                return doc
        return {}

    def selected_set(self):
        """(setId, stage names in play order) of the set the stages installer chooses."""
        installer = self.of_type("StagesInstaller")
        sets = [self.load(n) for n in installer.get("stagesSets", []) if self.has(n)]
        wanted = installer.get("currentSetId", "Control")
        for s in sets:
            if s.get("setId", "Control") == wanted:
                return s.get("setId", "Control"), list(s.get("stages", []))
        if sets:
            return sets[0].get("setId", "Control"), list(sets[0].get("stages", []))
        return "", []

    def set_file(self):
        """Path of the file of the selected set."""
        installer = self.of_type("StagesInstaller")
        wanted = installer.get("currentSetId", "Control")
        names = [n for n in installer.get("stagesSets", []) if self.has(n)]
        for n in names:
            if self.load(n).get("setId", "Control") == wanted:
                return self.paths[n]
        return self.paths[names[0]] if names else None

    def colour(self, material_name, fallback=(128, 128, 128)):
        if not material_name or not self.has(material_name):
            return fallback
        c = self.load(material_name).get("color", [1, 1, 1, 1])
        return tuple(max(0, min(255, int(round(v * 255)))) for v in c[:3])


def find_data_folder(path):
    """The data folder a stage file lies in: the nearest folder above it that holds build.json."""
    folder = os.path.dirname(os.path.abspath(path))
    while True:
        if os.path.isfile(os.path.join(folder, "build.json")):
            return folder
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


class Geometry:
    """The numbers of the tube that place rings, tiles and the finish (from the data's configs)."""

    def __init__(self, data):
        platform = data.of_type("PlatformConfig")
        tiles = data.of_type("TilesConfig")
        checking = data.of_type("CheckingConfig")
        self.ring_spacing = float(platform.get("zDistance", 20))
        self.slot_degrees = float(platform.get("xSpacing", 20)) or 20.0
        self.tile_ahead = float(tiles.get("zPosition", 5))
        self.finish_after = float(checking.get("zDistance", 20))
        self.show_distance = float(platform.get("showDistance", 50))
        self.show_duration = float(platform.get("showDuration", 0.25))

    @property
    def slots(self):
        return max(1, int(round(360.0 / self.slot_degrees)))

    def ring_z(self, i):
        return self.ring_spacing * (i + 1)

    def finish_z(self, ring_count):
        return self.ring_z(max(0, ring_count - 1)) + self.finish_after if ring_count else self.finish_after


def slot_spans(platforms, slots):
    """The slots that carry a platform, folded onto one turn of the tube (slot k and k + slots stand
    in one place), in ascending order."""
    taken = set()
    for k, on in enumerate(platforms):
        if on:
            taken.add(k % slots)
    return sorted(taken)


def gap_runs(platforms, slots):
    """(first slot, width) of every open run round a ring that has platforms; none when it has none."""
    taken = set(slot_spans(platforms, slots))
    if not taken:
        return []
    start = min(taken)
    runs, run_start, width = [], None, 0
    for step in range(1, slots + 1):
        k = (start + step) % slots
        if k in taken:
            if width:
                runs.append((run_start, width))
            run_start, width = None, 0
        else:
            if run_start is None:
                run_start = k
            width += 1
    return runs


def turn_when_met(geometry, ring_index, rotation_speed, path):
    """Degrees along the angle axis a spinning ring has turned when the ball of path reaches it: it
    spins from the end of its show animation, which starts once the ball is showDistance from it
    (at the spawn for the rings that near the start). None when the ball never reached it."""
    z = geometry.ring_z(ring_index)
    met = path.time_at(z) if path else None
    if met is None:
        return None
    shown = path.spawned if z - geometry.show_distance <= 0 else path.time_at(z - geometry.show_distance)
    if shown is None:
        return None
    spinning = max(0.0, met - (shown + geometry.show_duration))
    return angle_rate(rotation_speed) * spinning


def angle_rate(rotation_speed):
    """Degrees per second that a ring's slots move along the map's angle axis. The game spins a ring
    by rotationSpeed about +z, which turns the top of the tube towards -x: against the slots' count."""
    return -float(rotation_speed)


# ---------------------------------------------------------------------------------------------
# Runs of the game


class Path:
    def __init__(self, points, won, killed, who, spawned=0.0, times=None):
        self.points = points  # [(z, angle)]
        self.times = times or [0.0] * len(points)  # seconds of the trace's clock, one per point
        self.won = won
        self.killed = killed
        self.who = who
        self.spawned = spawned  # when the stage was spawned (its rings near the start show from then)

    def time_at(self, z):
        """When the ball first reached z, between the points either side; None if it never did."""
        for i in range(1, len(self.points)):
            z0, z1 = self.points[i - 1][0], self.points[i][0]
            if z0 <= z <= z1 and z1 > z0:
                return self.times[i - 1] + (self.times[i] - self.times[i - 1]) * (z - z0) / (z1 - z0)
        return None


def read_path(trace_lines, stage_id=None):
    """The ball's path in the first play of a stage in a trace (the lines as parsed JSON)."""
    points, times, started, won, killed, spawned = [], [], False, None, False, 0.0
    for line in trace_lines:
        e = line.get("e")
        if e == "stageSpawned" and not started:
            spawned = float(line.get("t", 0.0))
        if e == "stageStarted" and not started and (stage_id is None or line.get("id") == stage_id):
            started = True
        elif not started:
            continue
        elif e == "ball":
            points.append((float(line["z"]), float(line["angle"])))
            times.append(float(line.get("t", 0.0)))
        elif e == "ballKilled":
            killed = True
        elif e == "stageFinished":
            won = bool(line.get("success"))
            break
    return Path(points, won, killed, "", spawned, times)


def read_trace(path):
    out = []
    with open(path) as f:
        for text in f:
            text = text.strip()
            if text:
                try:
                    out.append(json.loads(text))
                except ValueError:
                    pass
    return out


def game_help(game):
    try:
        return subprocess.run([game, "--help"], capture_output=True, text=True, timeout=10).stdout
    except OSError:
        return ""


def run_expert(game, data_dir, stage_number, workdir):
    """Lets the QA bot play stage_number once on data_dir; its path, or None if the game cannot run."""
    trace = os.path.join(workdir, "expert-%d.jsonl" % stage_number)
    cmd = [game, "--headless", "--autoplay", "--stages", "1", "--stage", str(stage_number), "--prefs", ":memory:",
           "--data", data_dir, "--trace", trace, "--trace-ball"]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    except (OSError, subprocess.TimeoutExpired) as e:
        print("stagemap: the expert's run failed: %s" % e, file=sys.stderr)
        return None
    if done.returncode != 0 or not os.path.exists(trace):
        print("stagemap: the expert's run failed (exit %d): %s" % (done.returncode, done.stderr[-600:]),
              file=sys.stderr)
        return None
    p = read_path(read_trace(trace), stage_number - 1)
    p.who = "expert"
    return p


def novice_supported(help_text):
    return "--player" in help_text


def playing_copy(data_dir, stage_path=None):
    """(copy of the data folder to play on, stage number of stage_path in its selected set, temporary
    folder to remove). The novice model plays each run to its first try only (its first-try rate
    needs no more, and later tries would cost seconds), and a stage that is not in the set (a new
    file, or one outside the data folder) stands alone in the copy's set."""
    tmp = tempfile.mkdtemp(prefix="stagemap-")
    copy = os.path.join(tmp, "data")
    shutil.copytree(data_dir, copy)
    copied = DataFolder(copy)
    novice = next((n for n, p in copied.paths.items() if "/templates/" not in p and "/scenes/" not in p
                   and isinstance(copied.load(n), dict) and copied.load(n).get("$type") == "NovicePlayerConfig"),
                  None)
    if novice:
        doc = copied.load(novice)
        doc["maxTries"] = 1
        with open(copied.paths[novice], "w") as f:
            json.dump(doc, f)
    number = None
    if stage_path:
        name = os.path.splitext(os.path.basename(stage_path))[0]
        _, stages = copied.selected_set()
        original = DataFolder(data_dir).paths.get(name)
        if name in stages and original and os.path.samefile(original, stage_path):
            number = stages.index(name) + 1
        else:
            target = copied.paths.get(name) or os.path.join(copy, "stages", name + ".json")
            shutil.copyfile(stage_path, target)
            set_file = copied.set_file()
            with open(set_file) as f:
                doc = json.load(f)
            doc["stages"] = [name]
            with open(set_file, "w") as f:
                json.dump(doc, f)
            number = 1
    return copy, number, tmp


NOVICE_LINE = re.compile(r"^qabot runs id=(\d+) .*\bfirstTry=([0-9.]+)")


def parse_novice_rates(text):
    """{stage id: first-try pass rate 0..1} from the novice model's "qabot runs" lines."""
    out = {}
    for line in text.splitlines():
        m = NOVICE_LINE.match(line.strip())
        if m:
            out[int(m.group(1))] = float(m.group(2))
    return out


def run_novice(game, data_dir, stage_number, runs, seed, workdir):
    """The novice model plays stage_number runs times from a fresh start: (first-try pass rate or
    None, the path of its first run or None)."""
    trace = os.path.join(workdir, "novice-%d.jsonl" % stage_number)
    cmd = [game, "--headless", "--autoplay", "--player", "novice", "--runs", str(runs), "--seed", str(seed),
           "--stage", str(stage_number), "--stages", "1", "--prefs", ":memory:", "--data", data_dir,
           "--trace", trace, "--trace-ball"]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
    except (OSError, subprocess.TimeoutExpired) as e:
        print("stagemap: the novice's runs failed: %s" % e, file=sys.stderr)
        return None, None
    if done.returncode != 0:
        print("stagemap: the novice's runs failed (exit %d): %s" % (done.returncode, done.stderr[-600:]),
              file=sys.stderr)
        return None, None
    rate = parse_novice_rates(done.stdout).get(stage_number - 1)
    path = read_path(read_trace(trace), stage_number - 1) if os.path.exists(trace) else None
    if path:
        path.who = "novice"
    return rate, path


# ---------------------------------------------------------------------------------------------
# Pictures


def read_png_rgba(path):
    """(width, height, bytearray RGBA) of an 8-bit RGBA or RGB PNG without interlacing; None otherwise."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    at, idat, w, h, depth, ctype, interlace = 8, b"", 0, 0, 0, 0, 0
    while at + 8 <= len(data):
        n = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + n]
        at += 12 + n
        if kind == b"IHDR":
            w, h = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, ctype, interlace = body[8], body[9], body[12]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if depth != 8 or ctype not in (2, 6) or interlace:
        return None
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    out = bytearray(w * h * 4)
    prev = bytearray(stride)
    pos = 0
    for y in range(h):
        f = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(w):
            s = x * bpp
            d = (y * w + x) * 4
            out[d:d + 3] = line[s:s + 3]
            out[d + 3] = line[s + 3] if bpp == 4 else 255
        prev = line
    return w, h, out


FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111", "J": "001001001101010",
    "K": "101110100110101", "L": "100100100100111", "M": "101111111101101", "N": "110101101101101",
    "O": "010101101101010", "P": "110101110100100", "Q": "010101101110011", "R": "110101110110101",
    "S": "011100010001110", "T": "111010010010010", "U": "101101101101111", "V": "101101101101010",
    "W": "101101111111101", "X": "101101010101101", "Y": "101101010010010", "Z": "111001010100111",
    " ": "000000000000000", "/": "001001010100100", ".": "000000000000010", "-": "000000111000000",
    "(": "010100100100010", ")": "010001001001010", ",": "000000000010100", ":": "000010000010000",
    "%": "101001010100101", "+": "000010111010000", "=": "000111000111000", "#": "101111101111101",
    "?": "111001010000010", "'": "010010000000000", "x": "000101010101000", "<": "001010100010001",
    ">": "100010001010100", "_": "000000000000111",
}


class Canvas:
    """An RGBA picture in one bytearray, top row first."""

    def __init__(self, w, h, bg):
        self.w, self.h = int(w), int(h)
        self.px = bytearray(bytes(bg[:3]) + b"\xff") * (self.w * self.h)

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 3])

    def rect(self, x0, y0, x1, y1, c):
        x0, x1 = max(0, int(round(x0))), min(self.w, int(round(x1)))
        y0, y1 = max(0, int(round(y0))), min(self.h, int(round(y1)))
        if x1 <= x0 or y1 <= y0:
            return
        line = (bytes(c[:3]) + b"\xff") * (x1 - x0)
        for y in range(y0, y1):
            i = (y * self.w + x0) * 4
            self.px[i:i + len(line)] = line

    def dot(self, x, y, r, c):
        self.rect(x - r, y - r, x + r + 1, y + r + 1, c)

    def line(self, x0, y0, x1, y1, c, r=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            t = s / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c)

    def text(self, x, y, s, c, scale=2):
        for ch in str(s):
            glyph = FONT.get(ch) or FONT.get(ch.upper()) or FONT["?"]
            for i, bit in enumerate(glyph):
                if bit == "1":
                    gx, gy = i % 3, i // 3
                    self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 4 * scale
        return x

    @staticmethod
    def text_width(s, scale=2):
        return len(str(s)) * 4 * scale

    def image(self, x0, y0, size, picture, tint):
        """picture (w, h, rgba) scaled to size x size at (x0, y0), multiplied by tint, over the canvas."""
        w, h, src = picture
        x0, y0 = int(round(x0)), int(round(y0))
        for dy in range(size):
            y = y0 + dy
            if not 0 <= y < self.h:
                continue
            sy = min(h - 1, dy * h // size)
            for dx in range(size):
                x = x0 + dx
                if not 0 <= x < self.w:
                    continue
                sx = min(w - 1, dx * w // size)
                s = (sy * w + sx) * 4
                a = src[s + 3]
                if a == 0:
                    continue
                d = (y * self.w + x) * 4
                for k in range(3):
                    v = src[s + k] * tint[k] // 255
                    self.px[d + k] = (v * a + self.px[d + k] * (255 - a)) // 255

    def save(self, path):
        write_rgba_bytes(path, self.w, self.h, self.px)


def mix(c, other, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c[:3], other[:3]))


INK = (30, 32, 40)
PAPER = (250, 250, 246)
GAP = (222, 226, 232)
EXPERT = (30, 90, 220)
NOVICE = (235, 120, 20)
KILLED = (215, 25, 25)


class Tiles:
    """Face and colour of every tile kind, by asset name."""

    def __init__(self, data):
        self.data = data
        self._faces = {}

    def colour(self, name):
        if not self.data.has(name):
            return (128, 128, 128)
        return self.data.colour(self.data.load(name).get("material"))

    def face(self, name):
        if name not in self._faces:
            picture = None
            if self.data.has(name):
                material = self.data.load(name).get("material")
                texture = self.data.load(material).get("texture") if material and self.data.has(material) else ""
                if texture:
                    picture = read_png_rgba(os.path.join(self.data.root, texture))
            self._faces[name] = picture
        return self._faces[name]

    def draw(self, cv, name, cx, cy, size):
        face = self.face(name)
        colour = self.colour(name)
        if face:
            cv.image(cx - size / 2, cy - size / 2, size, face, colour)
        else:
            cv.rect(cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2, colour)


class Layout:
    """Where things go on a map: the angle across, z down."""

    def __init__(self, geometry, left, top, width, unit):
        self.g = geometry
        self.left, self.top, self.width, self.unit = left, top, width, unit

    def x(self, angle):
        return self.left + (angle % 360.0) / 360.0 * self.width

    def y(self, z):
        return self.top + z * self.unit


def draw_stage(cv, data, tiles, stage, layout, paths, detail=True):
    """Draws the rings, tiles, finish and paths of one stage inside layout's box."""
    g = layout.g
    slots = g.slots
    rings = stage.get("rings", [])
    theme = data.load(stage["theme"]) if stage.get("theme") and data.has(stage["theme"]) else {}
    platform = mix(data.colour(theme.get("platformMaterial"), (90, 90, 110)), INK, 0.25)
    finish = g.finish_z(len(rings))
    slot_w = layout.width / slots
    band = max(3, int(round(min(14, g.ring_spacing * layout.unit * 0.3))))

    # The tube's sides: guides every quarter turn.
    for quarter in range(5):
        x = layout.left + layout.width * quarter / 4
        cv.rect(x, layout.y(0), x + 1, layout.y(finish) + 1, (205, 208, 214))
    cv.rect(layout.left, layout.y(0), layout.left + layout.width, layout.y(0) + 1, (150, 150, 150))

    for i, ring in enumerate(rings):
        z = g.ring_z(i)
        y = layout.y(z)
        platforms = ring.get("platforms", [])
        cv.rect(layout.left, y - band / 2, layout.left + layout.width, y + band / 2, GAP)
        for k in slot_spans(platforms, slots):
            x0 = layout.x(k * g.slot_degrees - g.slot_degrees / 2)
            # Slot 0 straddles the cut: its halves stand at both edges.
            if k == 0:
                cv.rect(layout.left, y - band / 2, layout.left + slot_w / 2, y + band / 2, platform)
                cv.rect(layout.left + layout.width - slot_w / 2, y - band / 2, layout.left + layout.width,
                        y + band / 2, platform)
            else:
                cv.rect(x0, y - band / 2, x0 + slot_w, y + band / 2, platform)
        speed = float(ring.get("rotationSpeed", 0) or 0)
        guide = next((p for p in paths if p and p.who == "expert"), None)
        turned = turn_when_met(g, i, speed, guide) if speed and detail else None
        if turned is not None:
            # Where the platforms stood when the expert's ball reached the ring: a thin band above it.
            met = mix(platform, PAPER, 0.55)
            top = y - band / 2 - 5
            for k in slot_spans(platforms, slots):
                centre = k * g.slot_degrees + turned
                x0 = layout.x(centre - g.slot_degrees / 2)
                x1 = x0 + slot_w
                cv.rect(x0, top, min(x1, layout.left + layout.width), top + 4, met)
                if x1 > layout.left + layout.width:
                    cv.rect(layout.left, top, layout.left + (x1 - layout.left - layout.width), top + 4, met)
        if speed:
            rate = angle_rate(speed)
            direction = 1 if rate > 0 else -1
            ax = layout.left + layout.width + (18 if detail else 6)
            length = 22 if detail else 8
            tip = ax + length if direction > 0 else ax
            tail = ax if direction > 0 else ax + length
            cv.line(tail, y, tip, y, INK, 1)
            cv.line(tip, y, tip - 5 * direction, y - 4, INK, 1)
            cv.line(tip, y, tip - 5 * direction, y + 4, INK, 1)
            if detail:
                cv.text(ax + length + 6, y - 5, "%d" % round(abs(speed)), INK, 2)
        if detail:
            label = str(i + 1)
            # Clear of a tile at the cut, which reaches half a slot into the margin.
            cv.text(layout.left - slot_w * 0.75 - 4 - Canvas.text_width(label), y - 5, label, (110, 110, 120), 2)
        tile = ring.get("tile")
        if tile:
            size = max(6, int(round(slot_w * (1.15 if detail else 1.3))))
            tiles.draw(cv, tile, layout.x(ring.get("tileLocation", 10) * g.slot_degrees),
                       layout.y(z + g.tile_ahead), size)

    # The finish: a chequered band across the tube.
    fy = layout.y(finish)
    cell = max(3, int(slot_w / 2))
    for n, x in enumerate(range(int(layout.left), int(layout.left + layout.width), cell)):
        for row in range(2):
            if (n + row) % 2 == 0:
                cv.rect(x, fy - cell + row * cell, min(x + cell, layout.left + layout.width), fy + row * cell, INK)
    if detail:
        cv.text(layout.left + layout.width + 18, fy - 5, "FINISH", INK, 2)

    for path in paths:
        if not path or not path.points:
            continue
        colour = EXPERT if path.who == "expert" else NOVICE
        r = 2 if detail else 1
        last = None
        for z, angle in path.points:
            p = (layout.x(angle), layout.y(z))
            # Across the cut the path leaves one edge and comes in at the other: no line across.
            if last and abs(p[0] - last[0]) < layout.width / 2:
                cv.line(last[0], last[1], p[0], p[1], colour, r)
            last = p
        if path.killed and last:
            s = 7 if detail else 4
            cv.line(last[0] - s, last[1] - s, last[0] + s, last[1] + s, KILLED, r + 1)
            cv.line(last[0] - s, last[1] + s, last[0] + s, last[1] - s, KILLED, r + 1)


def percent(v):
    return "-" if v is None else "%d%%" % round(100 * v)


def stage_map(data, stage_name, stage, number, paths, rate, out, rate_note=""):
    """Writes the map of one stage to out."""
    g = Geometry(data)
    tiles = Tiles(data)
    rings = stage.get("rings", [])
    unit = 44.0 / g.ring_spacing  # a ring every 44 pixels
    left, width, right = 70, 576, 130
    header = 150
    finish = g.finish_z(len(rings))
    height = header + int(finish * unit) + 60
    cv = Canvas(left + width + right, height, PAPER)
    layout = Layout(g, left, header + 20, width, unit)

    title = "%s  STAGE %s" % (stage_name.upper(), number if number else "-")
    cv.text(left, 12, title, INK, 3)
    facts = "%d RINGS  %d HOLDERS  THEME %s" % (len(rings), stage.get("holdersCount", 7),
                                                str(stage.get("theme", "-")).upper())
    cv.text(left, 42, facts, (80, 80, 90), 2)
    x = cv.text(left, 66, "GOALS:", INK, 2) + 8
    goals = stage.get("goals", [])
    if not goals:
        cv.text(x, 66, "NONE", (80, 80, 90), 2)
    for goal in goals:
        tiles.draw(cv, goal.get("tile"), x + 10, 71, 22)
        x = cv.text(x + 24, 66, "x%d" % goal.get("count", 0), INK, 2) + 14
    y = 96
    for path in paths:
        if not path:
            continue
        colour = EXPERT if path.who == "expert" else NOVICE
        cv.rect(left, y + 3, left + 24, y + 7, colour)
        result = "WON" if path.won else ("KILLED" if path.killed else "LOST")
        cv.text(left + 32, y, "%s: %s" % (path.who.upper(), result), INK, 2)
        left += 190
    left = 70
    cv.rect(left + 380, y + 3, left + 404, y + 7, mix(mix(data.colour(None), INK, 0.25), PAPER, 0.55))
    cv.text(left + 412, y, "SPIN AS THE EXPERT MET IT", INK, 2)
    cv.text(left, 120, "NOVICE FIRST-TRY PASS RATE: %s%s" % (percent(rate), rate_note), INK, 2)
    # The angle scale along the top edge of the tube.
    for quarter, name in enumerate(["0 TOP", "90", "180 BOTTOM", "270", ""]):
        if name:
            cv.text(layout.left + layout.width * quarter / 4 + 3, header + 4, name, (120, 120, 130), 1)
    draw_stage(cv, data, tiles, stage, layout, paths, True)
    cv.save(out)
    return cv
