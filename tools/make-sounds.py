#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the arcade's sounds: assets/sounds/*.wav, 16-bit mono at 22050 Hz.

Every sound is synthesised here from sine partials and seeded noise, so the files are the
project's own and the same on every run:

    tools/make-sounds.py [OUTPUT-DIRECTORY]

Levels: every sound peaks at -3 dBFS at most, the steps of an animation (ticks, rattles, strides)
at -14 dBFS so that they stay under what they lead to. The settlements are set by their loudness
against the coin's (K-weighted, the loudest 400 ms): the loss below the coin, since most plays
lose, and the wins louder as they grow. The ticks and strides are dark (little above 4 kHz), so
that a run of them is heard as steps, not as a hiss. The script checks the levels, the order of
the settlements, the darkness of the steps and the lengths, and fails if one is off.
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

# name: (samples, peak). The names are the ones the program plays (present/sound.h).
SOUNDS = {
    # A stake: a coin dropped, two bright bell notes.
    "coin": (mix((0, tone(2093, 0.09, BELL, decay=0.03)), (0.045, tone(2637, 0.11, BELL, decay=0.035))), PEAK),
    # START, a throw, a deal begun: a rising chirp.
    "start": (tone(440, 0.16, SOFT, glide=2.0, decay=0.08), PEAK),
    # A reel moved on a symbol, the roulette's lamp moved on, the pick moved on.
    "tick": (mix((0, noise(0.018, 1, decay=0.004, colour=0.8)), (0, tone(900, 0.018, SOFT, decay=0.004))), STEP_PEAK),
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

# The settlements' loudness against the coin's, in dB: the loss below it, the wins growing.
LOUDNESS = {"lose": -2.0, "win-small": 1.0, "win": 2.3, "win-big": 3.6}
# The steps of an animation: at most this share of their energy above 4 kHz.
DARK = {"tick": 0.2, "stride": 0.2}

# Longest allowed lengths, in seconds.
LIMITS = {"coin": 0.2, "tick": 0.05, "lamp": 0.05, "rattle": 0.1, "stride": 0.05}
LONGEST = 2.0


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / len(samples))


def biquad(samples, b, a):
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = (b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0]
        out.append(y)
        x1, x2, y1, y2 = x, x1, y, y1
    return out


def k_weighted(samples):
    """The ear's weighting of loudness, as broadcast meters take it: a high shelf of +4 dB above
    about 1.5 kHz and a high-pass at 38 Hz (RBJ's biquads at this rate)."""
    w = 2 * math.pi * 1500 / RATE
    gain = 10 ** (4 / 40)
    alpha = math.sin(w) / 2 * math.sqrt(2)
    c, root = math.cos(w), 2 * math.sqrt(gain) * alpha
    shelf = ([gain * ((gain + 1) + (gain - 1) * c + root), -2 * gain * ((gain - 1) + (gain + 1) * c),
              gain * ((gain + 1) + (gain - 1) * c - root)],
             [(gain + 1) - (gain - 1) * c + root, 2 * ((gain - 1) - (gain + 1) * c),
              (gain + 1) - (gain - 1) * c - root])
    w = 2 * math.pi * 38 / RATE
    alpha = math.sin(w) / (2 * 0.5)
    c = math.cos(w)
    high_pass = ([(1 + c) / 2, -(1 + c), (1 + c) / 2], [1 + alpha, -2 * c, 1 - alpha])
    return biquad(biquad(samples, *shelf), *high_pass)


def loudness(samples):
    """The loudest 400 ms (stepped by 100 ms), K-weighted, in dB."""
    y = k_weighted(samples + [0.0] * int(0.4 * RATE))
    window, step = int(0.4 * RATE), int(0.1 * RATE)
    best = max(sum(v * v for v in y[i:i + window]) / window
               for i in range(0, max(1, len(y) - window + 1), step))
    return 10 * math.log10(best) if best > 0 else -math.inf


def share_above(samples, hz):
    """The share of the energy above hz (a plain DFT: the steps are short)."""
    n = len(samples)
    total = above = 0.0
    for k in range(1, n // 2):
        re = sum(v * math.cos(2 * math.pi * k * i / n) for i, v in enumerate(samples))
        im = sum(v * math.sin(2 * math.pi * k * i / n) for i, v in enumerate(samples))
        e = re * re + im * im
        total += e
        if k * RATE / n > hz:
            above += e
    return above / total if total else 0.0


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(v * 32767)) for v in samples))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    coin = loudness(scaled(SOUNDS["coin"][0], SOUNDS["coin"][1]))
    problems = []
    for name, (samples, peak) in SOUNDS.items():
        samples = scaled(samples, peak)
        if name in LOUDNESS:
            # To its loudness against the coin, never above its peak.
            gain = 10 ** ((coin + LOUDNESS[name] - loudness(samples)) / 20)
            samples = [v * gain for v in samples]
            if max(abs(v) for v in samples) > PEAK * 1.0001:
                problems.append(f"{name} cannot reach its loudness under a peak of -3 dBFS")
        seconds = len(samples) / RATE
        if seconds > LIMITS.get(name, LONGEST):
            problems.append(f"{name} lasts {seconds:.3f} s")
        if name in DARK and share_above(samples, 4000) > DARK[name]:
            problems.append(f"{name} has {share_above(samples, 4000):.0%} of its energy above 4 kHz")
        write(os.path.join(out, name + ".wav"), samples)
        print(f"{name:10} {seconds:5.3f} s  peak {db(max(abs(v) for v in samples)):6.1f} dBFS"
              f"  loudness {loudness(samples) - coin:+5.1f} dB against the coin")
    order = sorted(LOUDNESS, key=LOUDNESS.get)
    if order != ["lose", "win-small", "win", "win-big"]:
        problems.append("the settlements are not in the order of what they pay")
    for p in problems:
        print("problem:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
