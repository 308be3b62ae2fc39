#!/usr/bin/env python3
"""Writes the game's music and its build-time sounds as small 16-bit mono WAV files.

    python3 tools/make_music.py OUT_DIR

Run by the build into build/generated/ (music/*.wav, sounds/locked.wav), never committed:
a calm loop for the menus ("menu") and one for each group of twelve levels ("levels1" ...
"levels4"), each a chord progression of soft pads, a plucked arpeggio and a gentle bass in
its own key and tempo. Every note is written round the loop's end onto its start, so the
file loops without a gap or a click. Also "locked", the soft knock of a locked level cell.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.42

# name: (beats per minute, root note (MIDI), chords as semitones over the root, arpeggio steps)
TRACKS = {
    "menu": (76, 57, [(0, 4, 7, 11), (5, 9, 12, 16), (2, 5, 9, 12), (7, 11, 14, 17)], 8),
    "levels1": (96, 60, [(0, 4, 7, 12), (9, 12, 16, 19), (5, 9, 12, 16), (7, 11, 14, 19)], 8),
    "levels2": (100, 62, [(0, 3, 7, 10), (5, 8, 12, 15), (10, 14, 17, 21), (3, 7, 10, 14)], 8),
    "levels3": (104, 59, [(0, 4, 7, 11), (4, 7, 11, 14), (9, 12, 16, 19), (5, 9, 12, 16)], 8),
    "levels4": (108, 61, [(0, 3, 7, 12), (8, 12, 15, 20), (3, 7, 10, 15), (10, 14, 17, 22)], 8),
}
BARS_PER_CHORD = 1
REPEATS = 2  # the progression twice: about 10 to 13 seconds a loop


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def add_note(buf, start, seconds, f, amp, attack, decay, harmonics):
    """Adds a note that wraps round the end of buf onto its start (the loop)."""
    n = len(buf)
    length = int(seconds * RATE)
    two_pi_f = 2 * math.pi * f / RATE
    a = max(1, int(attack * RATE))
    for i in range(length):
        env = (i / a if i < a else math.exp(-(i - a) / (decay * RATE))) * amp
        if env < 1e-4 and i > a:
            break
        x = i * two_pi_f
        s = 0.0
        for k, h in harmonics:
            s += h * math.sin(k * x)
        buf[(start + i) % n] += env * s


def track(bpm, root, chords, steps):
    beat = 60.0 / bpm
    bar = 4 * beat
    total = bar * BARS_PER_CHORD * len(chords) * REPEATS
    buf = [0.0] * int(total * RATE)
    for r in range(REPEATS):
        for c, chord in enumerate(chords):
            t0 = (r * len(chords) + c) * bar * BARS_PER_CHORD
            start = int(t0 * RATE)
            # Pad: the chord held softly, slow attack and a long tail into the next chord.
            for semis in chord[:3]:
                add_note(buf, start, bar * 1.6, freq(root - 12 + semis), 0.10, 0.35, 1.2,
                         ((1, 1.0), (2, 0.25), (3, 0.08)))
            # Bass on the first and third beat.
            for b in (0, 2):
                add_note(buf, start + int(b * beat * RATE), beat * 1.8, freq(root - 24 + chord[0]), 0.22,
                         0.01, 0.45, ((1, 1.0), (2, 0.3)))
            # Arpeggio: eighth notes up and down the chord, plucked.
            order = list(chord) + list(reversed(chord))
            for s in range(steps):
                note = root + order[s % len(order)] + (12 if s % 4 == 3 else 0)
                at = start + int(s * beat / 2 * RATE)
                add_note(buf, at, beat * 1.5, freq(note), 0.12, 0.005, 0.22, ((1, 1.0), (2, 0.35), (4, 0.1)))
    return buf


def locked():
    """A soft, low double knock: a short muted thump, then a quieter one."""
    buf = [0.0] * int(0.26 * RATE)
    for at, amp in ((0.0, 1.0), (0.09, 0.6)):
        start = int(at * RATE)
        for i in range(int(0.12 * RATE)):
            t = i / RATE
            f = 190 * (1 - 0.35 * t / 0.12)
            env = amp * math.exp(-t / 0.03) * min(1.0, i / 40)
            buf[start + i] += env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t))
    return buf


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = PEAK / peak * 32767
    frames = b"".join(struct.pack("<h", int(max(-32767, min(32767, s * scale)))) for s in samples)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    out = sys.argv[1]
    for name, (bpm, root, chords, steps) in TRACKS.items():
        write(os.path.join(out, "music", name + ".wav"), track(bpm, root, chords, steps))
    write(os.path.join(out, "sounds", "locked.wav"), locked())


if __name__ == "__main__":
    main()
