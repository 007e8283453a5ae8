#!/usr/bin/env python3
"""Lays the data tree out by code folder, once: every config asset of a subsystem under
data/<subsystem>/, its installers under data/<subsystem>/installers/.

Kept as it stands, the record of a move made with `git mv` (so history follows each file) and of the
references rewritten with it: pictures named by path in the data, and the paths the tests, tools and
documents use. Assets are found by name wherever they lie, so the game reads the same data after the
move; scripts/reference-traces.sh before and after shows it.

What stays where it is: data/installers/ (the frame's installers) and data/stages/ (the stage
catalogue), whose paths the data contract names; data/scenes/ and data/templates/, which the loader
finds by folder; data/fonts/ and data/platform/ (the engine's).

Run from anywhere: python3 scripts/data-by-folder.py (refuses to run a second time).
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (from, to), relative to data/; a folder moves whole.
MOVES = [
    # Themes are puzzle code (puzzle/themes/).
    ("ball_run/Themes.json", "puzzle/Themes.json"),
    ("ball_run/installers/ThemesInstaller.json", "puzzle/installers/ThemesInstaller.json"),
    ("themes", "puzzle/themes"),
    # Ring score and announcements are ball-run code (ball_run/score/, ball_run/announcements/).
    ("puzzle/Announcements.json", "ball_run/Announcements.json"),
    ("puzzle/RingScore.json", "ball_run/RingScore.json"),
    ("puzzle/installers/AnnouncementsInstaller.json", "ball_run/installers/AnnouncementsInstaller.json"),
    ("puzzle/installers/ScoreInstaller.json", "ball_run/installers/ScoreInstaller.json"),
    # Tiles and the materials of tiles, platforms and themes are the puzzle's; the crash flash is the
    # ball's.
    ("tiles", "puzzle/tiles"),
    ("materials/MatCrashFlash.json", "ball_run/materials/MatCrashFlash.json"),
    ("materials", "puzzle/materials"),
    # Installers in installers/, in every subsystem.
    ("feedback/AudioInstaller.json", "feedback/installers/AudioInstaller.json"),
    ("feedback/HapticFeedbackInstaller.json", "feedback/installers/HapticFeedbackInstaller.json"),
    ("feedback/PlayFeedbackInstaller.json", "feedback/installers/PlayFeedbackInstaller.json"),
    ("publisher/AdsInstaller.json", "publisher/installers/AdsInstaller.json"),
    ("publisher/AnalyticsInstaller.json", "publisher/installers/AnalyticsInstaller.json"),
    ("publisher/KestRemoteConfigInstaller.json", "publisher/installers/KestRemoteConfigInstaller.json"),
    # Translation and tutorial are localisation code (localisation/translation/, localisation/tutorial/).
    ("installers/TranslationInstaller.json", "localisation/installers/TranslationInstaller.json"),
    ("tutorial/TutorialInstaller.json", "localisation/installers/TutorialInstaller.json"),
    ("tutorial", "localisation/tutorial"),
    # The trace recorder is a tool (tools/trace/); the pause's config is the frame's (frame/pause/).
    ("installers/TraceInstaller.json", "tools/installers/TraceInstaller.json"),
    ("installers/Pause.json", "frame/Pause.json"),
]

# Where data paths are written outside data/ (data/ itself is rewritten too).
REWRITTEN = ["tests", "tools", "scripts", "docs", "bench", "fuzz", "web", "README.md"]
# Fixtures that build data trees of their own, whose paths are not the shipped data's.
LEFT_ALONE = {"tools/map/test_stage_map.py", "scripts/data-by-folder.py"}
# Paths built from parts, which the rewrite below cannot see: (file, old text, new text).
JOINED = [
    ("data/progression/make_sprites.py", '"..", "tutorial", "sprites"',
     '"..", "localisation", "tutorial", "sprites"'),
    ("tools/art/colour_vision.py", 'os.path.join(data_dir, "tiles")', 'os.path.join(data_dir, "puzzle", "tiles")'),
    ("tools/curve/calibrate_novice.py", 'os.path.join(data, "tutorial", "steps", ',
     'os.path.join(data, "localisation", "tutorial", "steps", '),
]
TEXT = (".json", ".cpp", ".h", ".py", ".sh", ".md", ".mjs", ".js", ".cmake", ".txt", ".csv")


def git(*args):
    return subprocess.run(["git", *args], cwd=ROOT, check=True, capture_output=True, text=True).stdout


def main():
    data = os.path.join(ROOT, "data")
    missing = [src for src, _ in MOVES if not os.path.exists(os.path.join(data, src))]
    if missing:
        sys.exit("data-by-folder: already moved (no data/%s); nothing done" % missing[0])

    # Every moved file, old path to new, before anything moves (a folder's files one by one).
    renamed = {}
    for src, dst in MOVES:
        if os.path.isdir(os.path.join(data, src)):
            for rel in git("ls-files", "--", "data/" + src).split():
                rel = rel[len("data/"):]
                if rel not in renamed:
                    renamed[rel] = dst + rel[len(src):]
        else:
            renamed[src] = dst
    for src, dst in renamed.items():
        os.makedirs(os.path.dirname(os.path.join(data, dst)), exist_ok=True)
        git("mv", "data/" + src, "data/" + dst)
    # The folders left empty go too.
    for src, _ in MOVES:
        for dirpath, _, _ in sorted(os.walk(os.path.join(data, src)), reverse=True):
            if not os.listdir(dirpath):
                os.rmdir(dirpath)

    # A path is rewritten where it stands as a path: after a quote, a slash of data/, or a space, and
    # not inside a longer path.
    olds = sorted(renamed, key=len, reverse=True)
    pattern = re.compile(r'(?<![A-Za-z0-9_./-])(data/|/)?(' + "|".join(re.escape(o) for o in olds) + r')(?![A-Za-z0-9_])')

    def rewrite(match):
        return (match.group(1) or "") + renamed[match.group(2)]

    # Folders named as folders in texts (data/tiles/faces/, a new file's "/tiles/faces/Big.png").
    folders = {src: dst for src, dst in MOVES if os.path.isdir(os.path.join(data, dst))}
    folder_pattern = re.compile(r'(?<![A-Za-z0-9_.-])(data/|"/|")(' + "|".join(re.escape(f) for f in folders) + r')/')

    changed = []
    files = git("ls-files", "--", "data", *REWRITTEN).split()
    for rel in files:
        if rel in LEFT_ALONE or not rel.endswith(TEXT):
            continue
        path = os.path.join(ROOT, rel)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        new = pattern.sub(rewrite, text)
        new = folder_pattern.sub(lambda m: m.group(1) + folders[m.group(2)] + "/", new)
        if new != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            changed.append(rel)
    for rel, old, new in JOINED:
        path = os.path.join(ROOT, rel)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if old not in text:
            sys.exit("data-by-folder: %s no longer builds the path %s; see to it by hand" % (rel, old))
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new))
        changed.append(rel)
    # Rewritten paths can make a line of C++ too long for the house format.
    sources = [rel for rel in changed if rel.endswith((".cpp", ".h"))]
    if sources:
        subprocess.run(["clang-format", "-i", *sources], cwd=ROOT, check=True)
    print("moved %d files; rewrote paths in %d: %s" % (len(renamed), len(changed), ", ".join(changed)))


if __name__ == "__main__":
    main()
