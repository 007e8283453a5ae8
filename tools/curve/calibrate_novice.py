#!/usr/bin/env python3
"""Checks the novice model against the tries a new player reported on the first stage as it then
stood (calibration/ReportedFirstWall.json: one wall whose gap opens right of the ball, the hint card
0.6 s into the stage): after the card's button, a slide started 0.5 or 0.7 s later passed the wall
and one started 0.85 s later crashed. The model is played with no spread at all (every reaction
exactly that long, no error of aim or length), once per delay, and must give the same outcomes.

  python3 tools/curve/calibrate_novice.py
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
GAME = os.path.join(ROOT, "build", "default", "tiletube")
REPORTED = [(0.5, True), (0.7, True), (0.85, False)]  # seconds after the button, passed


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else GAME
    scratch = tempfile.mkdtemp(prefix="tiletube_calibrate_")
    data = os.path.join(scratch, "data")
    try:
        shutil.copytree(os.path.join(ROOT, "data"), data)
        shutil.copy(os.path.join(HERE, "calibration", "ReportedFirstWall.json"), os.path.join(data, "stages"))
        with open(os.path.join(data, "stages", "ControlSet.json"), "w") as f:
            f.write('{ "$type": "StagesSet", "setId": "Control", "stages": ["ReportedFirstWall"] }\n')
        # The tester's game went on at once after the card's button; today's resumes after a
        # countdown, which would move the wall a second further from the button.
        pause = os.path.join(data, "frame", "Pause.json")
        with open(pause) as f:
            pause_config = json.load(f)
        pause_config["resumeCountdown"] = 0
        with open(pause, "w") as f:
            json.dump(pause_config, f)
        steer = os.path.join(data, "localisation", "tutorial", "steps", "TutorialSteer.json")
        with open(steer) as f:
            step = json.load(f)
        step["startDelay"] = 0.6
        with open(steer, "w") as f:
            json.dump(step, f)
        config_path = os.path.join(data, "tools", "NovicePlayer.json")
        with open(config_path) as f:
            config = json.load(f)
        ok = True
        for delay, passed in REPORTED:
            # The reaction ends with the finger going down; the slide starts on the next frame.
            config.update(reactionTime=delay - 1.0 / 60.0, reactionSpread=0, aimNoise=0, overshootSpread=0,
                          slideSpread=0, fingerSpread=0, maxTries=1)
            with open(config_path, "w") as f:
                json.dump(config, f)
            out = subprocess.run([game, "--headless", "--autoplay", "--player", "novice", "--runs", "1", "--prefs",
                                  ":memory:", "--data", data, "--stages", "1"], capture_output=True, text=True).stdout
            m = re.search(r"wins=(\d+)", out)
            got = bool(m and int(m.group(1)))
            ok &= got == passed
            print("slide %.2f s after the button: %s (reported %s)" % (
                delay, "passed" if got else "crashed", "passed" if passed else "crashed"))
        print("calibration %s" % ("matches" if ok else "DOES NOT MATCH"))
        return 0 if ok else 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
