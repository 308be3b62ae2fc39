#!/usr/bin/env python3
"""Writes the game's short sound effects to assets/sounds as 16-bit mono WAV files.

Everything is synthesised from sines, a little noise and envelopes, so the sounds carry no
third-party rights. Each effect is normalised to a peak of -6 dBFS, which leaves room for
several to sound at once without clipping. Run it again after changing a recipe:
    python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
PEAK = 0.5  # -6 dBFS
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0):
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s
    return into


def tone(freq, seconds, decay=6.0, partials=((1, 1.0),), attack=0.004, glide=None):
    """A note: a few partials under a fast attack and an exponential decay; glide bends pitch."""
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq * (glide ** (t / seconds))
        env = min(1.0, t / attack) * math.exp(-decay * t)
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(s * env)
    fade = min(n, int(0.01 * RATE))
    for i in range(fade):  # no click at the end
        out[n - 1 - i] *= i / fade
    return out


def noise(seconds, decay, smooth=0.5, seed=7):
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.exp(-decay * t) * min(1.0, t / 0.002))
    return out


def note(name):
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base, octave = name[0], int(name[-1])
    shift = 1 if "#" in name else -1 if "b" in name[1:] else 0
    return 440.0 * 2 ** ((steps[base] + shift + 12 * (octave - 4)) / 12)


BELLISH = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT_SQUARE = ((1, 1.0), (3, 0.28), (5, 0.1), (7, 0.04))


def coin():
    s = tone(note("E6"), 0.12, decay=18, partials=BELLISH)
    return mix(s, tone(note("B6"), 0.38, decay=9, partials=BELLISH), 0.07)


def bounce():
    return tone(330, 0.3, decay=9, partials=((1, 1.0), (2, 0.2)), glide=0.4)


def death():
    s = [0.8 * x for x in noise(0.25, 16, smooth=0.6)]
    return mix(s, tone(520, 0.6, decay=5, partials=((1, 1.0), (2, 0.3)), glide=0.25), 0.02)


def checkpoint():
    partials = ((1, 1.0), (2.76, 0.45), (5.4, 0.2), (8.9, 0.08))  # a struck bell's inharmonic series
    return tone(note("A5"), 1.1, decay=3.5, partials=partials, attack=0.002)


def win():
    s = []
    for i, n in enumerate(["C5", "E5", "G5"]):
        mix(s, tone(note(n), 0.2, decay=8, partials=SOFT_SQUARE), 0.11 * i)
    mix(s, tone(note("C6"), 0.75, decay=3.2, partials=SOFT_SQUARE), 0.33)
    mix(s, tone(note("E6"), 0.7, decay=3.5, partials=BELLISH), 0.36)
    return s


def game_over():
    s = []
    for i, n in enumerate(["G4", "Eb4", "C4"]):
        length = 0.6 if i == 2 else 0.32
        mix(s, tone(note(n), length, decay=4 if i == 2 else 6, partials=SOFT_SQUARE, glide=0.94 if i == 2 else None), 0.28 * i)
    return s


def click():
    s = tone(1800, 0.05, decay=70, partials=((1, 1.0), (2.2, 0.3)), attack=0.001)
    return mix(s, noise(0.02, 200, smooth=0.2), 0)


def write(name, samples):
    peak = max(abs(s) for s in samples) or 1.0
    scale = PEAK / peak
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples))
    print(f"assets/sounds/{name}.wav: {len(samples) / RATE:.2f} s")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, recipe in [("coin", coin), ("bounce", bounce), ("death", death), ("checkpoint", checkpoint),
                         ("win", win), ("gameover", game_over), ("click", click)]:
        write(name, recipe())


if __name__ == "__main__":
    main()
