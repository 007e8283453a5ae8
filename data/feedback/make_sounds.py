#!/usr/bin/env python3
"""Synthesises every sound of the game into data/feedback/sounds/ as mono Ogg Vorbis files (made
from 16-bit WAV with oggenc, from Debian's vorbis-tools: the web build downloads every byte).

Effects: the interface taps, the stage-end stings and the play sounds (a tile collected, a group
cleared, a ring passed, the ball crashing). Music: a calm menu theme and a driving gameplay theme,
32 seconds each, rendered circularly so that the tail of every note that runs past the end of the
loop is added back at its start: the loop point has no click and no gap.
Nothing is recorded; everything is sines, noise and envelopes. Standard library, oggenc and oggdec.
Run: python3 data/feedback/make_sounds.py          (writes the files)
     python3 data/feedback/make_sounds.py --check  (length, peak, DC offset and loop seam of each file,
                                                    as the game decodes it)
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050  # samples per second
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")
PEAK = 0.85  # every file is normalised to this fraction of full scale
QUALITY = "2"  # oggenc's quality: the themes come to about 45 kbit/s, with no audible loss here
# Saturation of each theme: near 0 leaves it clean, larger squeezes its peaks harder and makes it
# denser. The calm menu theme stays light; the gameplay theme, whose drums peak high, is driven.
DRIVE = {"ThemeMainMenu": 1.0, "ThemeGameplay": 2.6}
TAU = 2 * math.pi
LOOPS = ("ThemeMainMenu", "ThemeGameplay")


def midi(note):
    """Frequency in Hz of a MIDI note number (69 is A4, 440 Hz)."""
    return 440.0 * 2 ** ((note - 69) / 12)


class Track:
    """A mono sample buffer; when circular, whatever is written past the end wraps to the start."""

    def __init__(self, seconds, circular=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.circular = circular

    def add(self, start, values):
        n = len(self.samples)
        first = int(round(start * RATE))
        for i, v in enumerate(values):
            j = first + i
            if self.circular:
                self.samples[j % n] += v
            elif 0 <= j < n:
                self.samples[j] += v


def envelope(i, attack, decay, length):
    """Linear attack, exponential decay (decay: seconds to fall by 1/e), short release at the end."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    release = min(1.0, (length - i) / (0.01 * RATE))
    return a * math.exp(-t / decay) * release


def tone(freq, seconds, amp=0.3, attack=0.005, decay=0.3, harmonics=((1, 1.0),), vibrato=0.0, glide=1.0):
    """A note of summed harmonics (multiple, weight); glide is the frequency factor reached at the end."""
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(harmonics)
    for i in range(n):
        f = freq * (glide ** (i / n)) * (1 + vibrato * math.sin(TAU * 5.5 * i / RATE))
        v = 0.0
        for k, (mult, weight) in enumerate(harmonics):
            phase[k] += TAU * f * mult / RATE
            v += weight * math.sin(phase[k])
        out.append(amp * v * envelope(i, attack, decay, n))
    return out


def bell(freq, seconds, amp=0.25, decay=0.5, index=1.5):
    """A soft FM bell: a sine carrier whose phase is swung by a sine at 3.5 times its frequency."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = envelope(i, 0.003, decay, n)
        mod = index * env * math.sin(TAU * freq * 3.5 * t)
        out.append(amp * env * math.sin(TAU * freq * t + mod))
    return out


def noise(seconds, amp=0.3, attack=0.002, decay=0.1, smoothing=0.0, highpass=False, seed=1):
    """White noise through a one-pole low-pass (smoothing 0..1) or its high-pass complement."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, low = [], 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        low += (1 - smoothing) * (x - low)
        out.append(amp * (x - low if highpass else low) * envelope(i, attack, decay, n))
    return out


def pad(freqs, seconds, amp=0.08):
    """A slow chord of slightly detuned sine pairs, faded in and out so chords join smoothly."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for f in freqs:
        for detune in (0.997, 1.003):
            w = TAU * f * detune / RATE
            for i in range(n):
                fade = min(1.0, i / (0.25 * RATE), (n - i) / (0.25 * RATE))
                out[i] += amp * fade * (math.sin(w * i) + 0.2 * math.sin(2 * w * i))
    return out


def kick(amp=0.6):
    n = int(0.3 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (45 + 110 * math.exp(-t / 0.03)) / RATE
        out.append(amp * math.sin(phase) * envelope(i, 0.001, 0.09, n))
    return out


# ---- effects -------------------------------------------------------------------------------------


def effect(seconds, *parts):
    track = Track(seconds)
    for start, values in parts:
        track.add(start, values)
    return track


def sounds():
    pluck = ((1, 1.0), (2, 0.35), (3, 0.12))
    return {
        "TapPositive": effect(0.12, (0, tone(midi(84), 0.12, decay=0.04, harmonics=pluck))),
        "TapNegative": effect(0.22, (0, tone(midi(64), 0.1, decay=0.05, harmonics=pluck)),
                              (0.09, tone(midi(60), 0.13, decay=0.06, harmonics=pluck))),
        "TapPurchase": effect(0.45, (0, bell(midi(88), 0.2, decay=0.08)), (0.07, bell(midi(95), 0.38, decay=0.15)),
                              (0.07, noise(0.2, amp=0.06, decay=0.06, highpass=True, seed=3))),
        "TileCollect": effect(0.2, (0, tone(midi(81), 0.09, amp=0.3, decay=0.04, harmonics=pluck, glide=1.06)),
                              (0.05, tone(midi(88), 0.15, amp=0.3, decay=0.06, harmonics=pluck))),
        "GroupClear": effect(0.7, *[(0.045 * k, bell(midi(n), 0.5, amp=0.22, decay=0.18, index=1.0))
                                    for k, n in enumerate((84, 88, 91, 96))],
                             (0.0, noise(0.45, amp=0.08, attack=0.02, decay=0.15, highpass=True, seed=5)),
                             (0.0, tone(midi(60), 0.3, amp=0.25, decay=0.08, glide=0.7))),
        "RingPass": effect(0.35, (0, noise(0.35, amp=0.5, attack=0.08, decay=0.09, smoothing=0.9, seed=7)),
                           (0.02, tone(midi(79), 0.25, amp=0.1, attack=0.04, decay=0.08, glide=1.3))),
        "BallCrash": effect(0.9, (0, noise(0.9, amp=0.9, attack=0.001, decay=0.18, smoothing=0.8, seed=11)),
                            (0, noise(0.3, amp=0.3, attack=0.001, decay=0.05, highpass=True, seed=12)),
                            (0, tone(midi(40), 0.7, amp=0.6, decay=0.2, harmonics=((1, 1.0), (1.5, 0.4)), glide=0.45)),
                            (0.12, tone(midi(67), 0.5, amp=0.12, decay=0.15, harmonics=pluck, glide=0.5))),
        "StageSuccess": effect(1.3, *[(0.11 * k, tone(midi(n), 0.7, amp=0.22, decay=0.25, harmonics=pluck, vibrato=0.003))
                                      for k, n in enumerate((72, 76, 79, 84))],
                               (0.44, bell(midi(96), 0.8, amp=0.15, decay=0.3))),
        "StageFailure": effect(1.4, *[(0.22 * k, tone(midi(n), 0.6, amp=0.25, decay=0.25, harmonics=pluck, vibrato=0.006))
                                      for k, n in enumerate((67, 66, 65))],
                               (0.66, tone(midi(64), 0.74, amp=0.25, decay=0.4, harmonics=pluck, vibrato=0.01, glide=0.97))),
    }


# ---- music ---------------------------------------------------------------------------------------

# Chords as MIDI notes of their root position; the bass plays the first note two octaves down.
C, AM, F, G, EM, DM = (60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 55, 59), (50, 53, 57)


def menu_theme():
    """90 beats a minute, 12 bars of 4 beats: 32 seconds. Pad, walking bass and a bell tune."""
    beat = 60 / 90
    bars = [C, AM, F, G, C, AM, DM, G, F, G, EM, AM]
    track = Track(len(bars) * 4 * beat, circular=True)
    rng = random.Random(90)
    for b, chord in enumerate(bars):
        t0 = b * 4 * beat
        track.add(t0, pad([midi(n) for n in chord], 4 * beat + 0.25))
        for k, step in enumerate((0, 2, 1, 2)):
            note = chord[step] - 24 if step else chord[0] - 24
            track.add(t0 + k * beat, tone(midi(note), beat * 1.2, amp=0.22, decay=0.35, harmonics=((1, 1.0), (2, 0.3))))
        # The tune: chord tones an octave up on a gently varied rhythm.
        rhythm = [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)] if b % 2 == 0 else [(0, 1), (1, 1), (2, 2)]
        for pos, length in rhythm:
            note = chord[rng.randrange(3)] + 12 + (12 if rng.random() < 0.25 else 0)
            track.add(t0 + pos * beat, bell(midi(note), length * beat + 0.6, amp=0.16, decay=0.45))
    return track


def gameplay_theme():
    """120 beats a minute, 16 bars of 4 beats: 32 seconds. Drums, eighth-note bass and a lead arpeggio."""
    beat = 0.5
    bars = [AM, F, C, G] * 4
    track = Track(len(bars) * 4 * beat, circular=True)
    lead = ((1, 1.0), (3, 0.3), (5, 0.12))
    for b, chord in enumerate(bars):
        t0 = b * 4 * beat
        section = b // 4
        for k in range(4):
            track.add(t0 + k * beat, kick(0.45))
            if k % 2 == 1:
                track.add(t0 + k * beat, noise(0.2, amp=0.35, decay=0.06, smoothing=0.3, seed=b * 8 + k))
        for k in range(8):
            track.add(t0 + k * beat / 2, noise(0.05, amp=0.12, decay=0.015, highpass=True, seed=100 + k))
            octave = 12 if k % 4 == 3 else 0
            track.add(t0 + k * beat / 2, tone(midi(chord[0] - 24 + octave), beat / 2 * 0.9, amp=0.25, decay=0.12,
                                              harmonics=((1, 1.0), (2, 0.5), (3, 0.2))))
        if section > 0:
            pattern = (0, 1, 2, 1, 0, 2, 1, 2) if section % 2 else (0, 2, 1, 2, 0, 1, 2, 1)
            for k, step in enumerate(pattern):
                note = chord[step] + (12 if section == 3 and k % 2 else 0)
                track.add(t0 + k * beat / 2, tone(midi(note + 12), beat / 2 * 1.4, amp=0.16, decay=0.12, harmonics=lead))
        if section >= 2:
            track.add(t0, pad([midi(n) for n in chord], 4 * beat + 0.25, amp=0.05))
    return track


# ---- files ---------------------------------------------------------------------------------------


def finish(samples, loop, drive=0.0):
    """Removes the DC offset and normalises the peak. A loop loses its mean (a constant shift keeps
    the seam intact); an effect goes through a DC-blocking high-pass, which keeps it starting and
    ending at rest."""
    if loop:
        # A gentle saturation lifts the music's body against its drum peaks; it has no memory, so
        # the seam stays as smooth as it was.
        peak = max(abs(s) for s in samples) or 1.0
        samples = [math.tanh(drive * s / peak) for s in samples]
        mean = sum(samples) / len(samples)
        samples = [s - mean for s in samples]
    else:
        out, last_in, last_out = [], 0.0, 0.0
        for s in samples:
            last_out = s - last_in + 0.995 * last_out
            last_in = s
            out.append(last_out)
        samples = out
    peak = max(abs(s) for s in samples) or 1.0
    return [s * PEAK / peak for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples))


def write_ogg(path, samples):
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, "sound.wav")
        write_wav(wav, samples)
        subprocess.run(["oggenc", "-Q", "-q", QUALITY, "-o", path, wav], check=True)


def read_ogg(path):
    """The samples of an Ogg Vorbis file as the game hears them, decoded by oggdec."""
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, "sound.wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
        return read_wav(wav)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{path}: expected 16-bit mono")
        frames = w.readframes(w.getnframes())
        return w.getframerate(), [v / 32768 for v in struct.unpack(f"<{len(frames) // 2}h", frames)]


def check():
    """Prints length, peak, DC offset and, for loops, the jump across the loop point against the
    largest jump between neighbouring samples near it (the last and first 20 ms). Exit 1 on a fault."""
    faults = 0
    for name in sorted(os.listdir(OUT)):
        if not name.endswith(".ogg"):
            continue
        rate, s = read_ogg(os.path.join(OUT, name))
        stem = name[:-4]
        peak = max(abs(v) for v in s)
        dc = sum(s) / len(s)
        line = f"{name:18} {len(s) / rate:6.2f} s  peak {peak:.3f}  dc {dc:+.5f}"
        if abs(dc) > 0.002 or peak >= 0.99:
            faults += 1
            line += "  FAULT"
        if stem in LOOPS:
            seam = abs(s[0] - s[-1])
            near = s[-rate // 50:] + s[:rate // 50]
            inner = max(abs(near[i + 1] - near[i]) for i in range(len(near) - 1) if i != rate // 50 - 1)
            line += f"  seam {seam:.4f} (largest step near it {inner:.4f})"
            if seam > inner or len(s) / rate < 30:
                faults += 1
                line += "  FAULT"
        else:
            line += f"  ends {abs(s[0]):.4f} / {abs(s[-1]):.4f}"
            if abs(s[0]) > 0.02 or abs(s[-1]) > 0.02:
                faults += 1
                line += "  FAULT"
        print(line)
    return 1 if faults else 0


def main(argv):
    if "--check" in argv:
        return check()
    os.makedirs(OUT, exist_ok=True)
    tracks = dict(sounds())
    tracks["ThemeMainMenu"] = menu_theme()
    tracks["ThemeGameplay"] = gameplay_theme()
    for name, track in tracks.items():
        write_ogg(os.path.join(OUT, name + ".ogg"), finish(track.samples, name in LOOPS, DRIVE.get(name, 0.0)))
    return check()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
