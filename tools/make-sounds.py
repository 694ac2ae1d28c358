#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the arcade's sounds: assets/sounds/*.wav, 16-bit mono at 22050 Hz.

Every sound is synthesised here from sine partials and seeded noise, so the files are the
project's own and the same on every run:

    tools/make-sounds.py [OUTPUT-DIRECTORY]

Levels: every sound peaks at -3 dBFS, the steps of an animation (ticks, rattles, strides) at
-14 dBFS so that they stay under what they lead to. Loud, long sounds are not louder than the coin
by more than 6 dB in RMS. The script checks both and the lengths, and fails if one is off.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 10 ** (-3 / 20)  # -3 dBFS
STEP_PEAK = 10 ** (-14 / 20)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*parts):
    """parts: (offset in seconds, samples); returns their sum."""
    end = max(int(o * RATE) + len(s) for o, s in parts)
    out = [0.0] * end
    for o, s in parts:
        start = int(o * RATE)
        for i, v in enumerate(s):
            out[start + i] += v
    return out


def tone(freq, seconds, partials=((1, 1.0),), attack=0.004, decay=None, glide=1.0):
    """A note: sine partials (multiple, weight) with a quick attack and an exponential decay
    (time constant `decay`, by default a third of the length); the pitch glides to freq*glide."""
    n = int(seconds * RATE)
    decay = decay or seconds / 3
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq * (glide ** (t / seconds))
        env = min(1.0, t / attack) * math.exp(-t / decay)
        # A short release so that no note ends on a click.
        env *= min(1.0, (n - i) / (0.004 * RATE))
        v = 0.0
        for k, (mult, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            v += weight * math.sin(phase[k])
        out.append(env * v)
    return out


def noise(seconds, seed, decay=None, colour=0.5, attack=0.001):
    """Seeded noise through a one-pole low-pass (`colour` 0..1: higher is darker)."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    decay = decay or seconds / 3
    out, y = [], 0.0
    for i in range(n):
        t = i / RATE
        y = colour * y + (1 - colour) * rng.uniform(-1, 1)
        env = min(1.0, t / attack) * math.exp(-t / decay) * min(1.0, (n - i) / (0.003 * RATE))
        out.append(env * y)
    return out


def scaled(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
BRASS = ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15))
SOFT = ((1, 1.0), (2, 0.2))


def arpeggio(freqs, step, last, partials=BRASS):
    parts = [(i * step, tone(f, step * 1.6, partials)) for i, f in enumerate(freqs[:-1])]
    parts.append((step * (len(freqs) - 1), tone(freqs[-1], last, partials, decay=last / 2.5)))
    return mix(*parts)


C5, D5, E5, F5, G5, A5, B5 = 523.25, 587.33, 659.26, 698.46, 783.99, 880.0, 987.77
C6, E6, G6 = 1046.5, 1318.5, 1568.0

# name: (samples, peak). The names are the ones the program plays (ui/sound.h).
SOUNDS = {
    # A stake: a coin dropped, two bright bell notes.
    "coin": (mix((0, tone(2093, 0.09, BELL, decay=0.03)), (0.045, tone(2637, 0.11, BELL, decay=0.035))), PEAK),
    # START, a throw, a deal begun: a rising chirp.
    "start": (tone(440, 0.16, SOFT, glide=2.0, decay=0.08), PEAK),
    # A reel moved on a symbol, the roulette's lamp moved on, the pick moved on.
    "tick": (noise(0.018, 1, decay=0.004, colour=0.2), STEP_PEAK),
    "lamp": (tone(1760, 0.03, SOFT, decay=0.008), STEP_PEAK),
    # A reel came to rest: a low knock.
    "stop": (mix((0, tone(196, 0.09, SOFT, decay=0.03)), (0, noise(0.03, 2, decay=0.008, colour=0.6))), PEAK),
    # The dice tumbling: three clicks of wood.
    "rattle": (mix(*[(i * 0.022, noise(0.02, 10 + i, decay=0.004, colour=0.4)) for i in range(3)]), STEP_PEAK),
    # The dogs moved on: a soft patter.
    "stride": (noise(0.025, 3, decay=0.006, colour=0.75), STEP_PEAK * 0.7),
    # A card dealt face down: a short swish; turned: a snap.
    "deal": (noise(0.08, 4, decay=0.03, colour=0.3, attack=0.02), PEAK * 0.6),
    "turn": (mix((0, noise(0.05, 5, decay=0.012, colour=0.15)), (0.01, tone(1200, 0.04, SOFT, decay=0.01))), PEAK * 0.7),
    # A bingo number called: one bell.
    "call": (tone(E6, 0.18, BELL, decay=0.06), PEAK * 0.8),
    # A reach: two bells, the second higher.
    "reach": (mix((0, tone(G5, 0.15, BELL, decay=0.05)), (0.12, tone(C6, 0.2, BELL, decay=0.07))), PEAK),
    # A line: three bells up.
    "line": (arpeggio([C6, E6, G6], 0.09, 0.35, BELL), PEAK),
    # A chest on gold: a sparkle up; empty: a dull knock falling.
    "gold": (arpeggio([E5 * 2, G5 * 2, C6 * 2, E6 * 2], 0.06, 0.4, BELL), PEAK),
    "empty": (mix((0, tone(220, 0.3, SOFT, glide=0.6, decay=0.1)), (0, noise(0.04, 6, decay=0.01, colour=0.8))), PEAK),
    # The race is over: a bell rung twice.
    "finish": (mix((0, tone(A5, 0.18, BELL, decay=0.06)), (0.2, tone(A5, 0.3, BELL, decay=0.1))), PEAK),
    # A piece of the picture shown; the whole picture shown.
    "reveal": (tone(G5 * 2, 0.2, BELL, decay=0.07), PEAK * 0.8),
    "complete": (arpeggio([C5, E5, G5, C6, E6, G6], 0.08, 0.7, BELL), PEAK),
    # Settlements: a win, grander as it pays more (back at most twice the stake, up to ten times,
    # more), and a loss.
    "win-small": (arpeggio([C5, E5, G5], 0.08, 0.3), PEAK),
    "win": (arpeggio([C5, E5, G5, C6], 0.09, 0.55), PEAK),
    "win-big": (mix((0, arpeggio([C5, E5, G5, C6, E5, G5, C6, E6], 0.085, 0.9)),
                    (0.68, tone(C5, 0.9, BRASS, decay=0.36))), PEAK),
    "lose": (mix((0, tone(G5 / 2, 0.2, SOFT)), (0.18, tone(E5 / 2, 0.2, SOFT)),
                 (0.36, tone(C5 / 2 * 0.94, 0.4, SOFT, glide=0.94))), PEAK),
}

# Longest allowed lengths, in seconds.
LIMITS = {"coin": 0.2, "tick": 0.05, "lamp": 0.05, "rattle": 0.1, "stride": 0.05}
LONGEST = 2.0


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / len(samples))


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(v * 32767)) for v in samples))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    coin_rms = None
    problems = []
    for name, (samples, peak) in SOUNDS.items():
        samples = scaled(samples, peak)
        seconds = len(samples) / RATE
        level = rms(samples)
        if name == "coin":
            coin_rms = level
        if seconds > LIMITS.get(name, LONGEST):
            problems.append(f"{name} lasts {seconds:.3f} s")
        if name.startswith(("win", "lose")) and db(level) - db(coin_rms) > 6:
            problems.append(f"{name} is {db(level) - db(coin_rms):.1f} dB louder than the coin")
        write(os.path.join(out, name + ".wav"), samples)
        print(f"{name:10} {seconds:5.3f} s  peak {db(max(abs(v) for v in samples)):6.1f} dBFS"
              f"  rms {db(level):6.1f} dBFS")
    for p in problems:
        print("problem:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
