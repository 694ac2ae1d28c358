#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a recording of what the arcade played against what it says it played.

    sound_check.py RECORDING START PLAYED SOUNDS MUTED_FROM MUTED_TO [STALLED]

RECORDING: raw 16-bit mono samples at 22050 Hz, started at START (ms, the clock of PLAYED).
PLAYED: lines "<ms> <name>" from the program (ARCADE_REPORT_SOUNDS). SOUNDS: the folder of the
program's WAV files. MUTED_FROM, MUTED_TO: ms into the recording while the sound was muted.
STALLED: ms into the recording when the program was stopped for STALL_MS.

Each sound played after a silence is heard: a sound begins in the recording within 50 ms of its
moment, that moment taken after the delay of the sound server and the recorder as the sounds
around it show it (the median over its neighbours: the recorder's own clock may slip over a long
run, while what the player hears is each sound in step with what happens beside it). Each win and
loss sounds like itself: it matches its own file better than the other's. Nothing is heard while
muted. The sounds after a stall are heard with the same delay as those before it: a stream that
ran dry is taken up again in step, not late by the stall for the rest of the session. The delay
from asking to hearing is short, and the last sounds' is that of the first. Prints the figures;
exits 1 when a check fails.
"""

import array
import math
import os
import statistics
import sys
import wave

RATE = 22050
TOLERANCE_MS = 50
QUIET = 0.004  # below this a sample is silence (the null sink's monitor is exactly 0 otherwise)
GAP_MS = 25  # a sound begins after at least this long of silence
# A sound is looked for where it follows this long after the end of the one before (the dice's
# rattles, 36 ms apart, are one sound to the ear).
APART_MS = 60
NEIGHBOURS = 7
STALL_MS = 300
# The sounds asked this long before a stall are already in the stream or about to be: they are late
# by the stall, as is anything asked until the program runs again; those asked in the first moments
# after it come in a burst (the timers that fell due meanwhile) while the stream starts again.
STALL_LEAD_MS = 200
# The delay of the first sounds, heard at most this long after they are asked for (the stream's
# latency, 50 ms or a little more, and the speaker's margin), and of the last ones
# within DRIFT_MS of it.
FIRST_AND_LAST = 10
FULL_SCALE = 32767 / 32768 * 0.999
MOST_DELAY_MS = 60
DRIFT_MS = 20
STALL_AFTER_MS = 150


def samples_of_raw(path):
    a = array.array("h")
    with open(path, "rb") as f:
        a.frombytes(f.read())
    return [v / 32768.0 for v in a]


def samples_of_wav(path):
    with wave.open(path) as w:
        a = array.array("h")
        a.frombytes(w.readframes(w.getnframes()))
        return [v / 32768.0 for v in a], w.getnframes() / w.getframerate()


def onsets(x):
    """The sample indices where sound begins after at least GAP_MS of silence."""
    gap = GAP_MS * RATE // 1000
    found, quiet = [], gap
    for i, v in enumerate(x):
        if abs(v) >= QUIET:
            if quiet >= gap:
                found.append(i)
            quiet = 0
        else:
            quiet += 1
    return found


def similarity(x, at, template):
    """The best normalised correlation of the template with the recording within 3 ms of `at`."""
    best = 0.0
    n = len(template)
    tnorm = math.sqrt(sum(v * v for v in template)) or 1.0
    for lag in range(-3 * RATE // 1000, 3 * RATE // 1000 + 1):
        start = at + lag
        if start < 0 or start + n > len(x):
            continue
        seg = x[start:start + n]
        snorm = math.sqrt(sum(v * v for v in seg)) or 1.0
        best = max(best, sum(a * b for a, b in zip(seg, template)) / (snorm * tnorm))
    return best


def main():
    recording, start, played_path, sounds, muted_from, muted_to = sys.argv[1:7]
    stalled = int(sys.argv[7]) if len(sys.argv) > 7 else None
    start, muted_from, muted_to = int(start), int(muted_from), int(muted_to)
    x = samples_of_raw(recording)
    lengths, templates = {}, {}
    for f in os.listdir(sounds):
        if f.endswith(".wav"):
            s, seconds = samples_of_wav(os.path.join(sounds, f))
            templates[f[:-4]] = s
            lengths[f[:-4]] = seconds * 1000
    played = []
    with open(played_path) as f:
        for line in f:
            ms, name = line.split()
            played.append((int(ms) - start, name))
    failures = []

    # The sounds that start after a silence: none still playing from before.
    heard_at = [i * 1000 / RATE for i in onsets(x)]
    expected = []
    busy_until = -math.inf
    def in_stall(ms):
        return (stalled is not None
                and stalled - STALL_LEAD_MS <= ms <= stalled + STALL_MS + STALL_AFTER_MS)
    for ms, name in played:
        if ms >= busy_until + APART_MS and not in_stall(ms):
            expected.append((ms, name))
        busy_until = max(busy_until, ms + lengths[name])
    def nearest(ms):
        return min(heard_at, key=lambda h: abs(h - ms)) if heard_at else math.inf
    # The delay first found over the whole run (the one that puts the most sounds on an onset: on a
    # busy machine it can be longer than the time between two sounds), then around each sound: the
    # median over the NEIGHBOURS sounds nearest in time.
    def fitting(d):
        return sum(abs(nearest(ms + d) - ms - d) <= TOLERANCE_MS for ms, _ in expected)
    rough = max(range(0, 1000, 5), key=fitting)
    delay = statistics.median([nearest(ms + rough) - ms for ms, _ in expected
                               if abs(nearest(ms + rough) - ms - rough) <= TOLERANCE_MS] or [rough])
    offsets = [nearest(ms + delay) - ms for ms, _ in expected]

    def side(ms):
        return stalled is not None and ms > stalled

    def local_delay(i):
        """The delay around a sound: the median over its neighbours on its side of a stall."""
        ms = expected[i][0]
        same = [j for j in range(len(expected)) if side(expected[j][0]) == side(ms)]
        near = sorted(same, key=lambda j: abs(expected[j][0] - ms))
        return statistics.median(offsets[j] for j in near[:NEIGHBOURS])
    errors = []
    heard = 0
    for i, (ms, name) in enumerate(expected):
        error = offsets[i] - local_delay(i)
        if abs(error) <= TOLERANCE_MS:
            heard += 1
            errors.append(abs(error))
        else:
            failures.append(f"{name} at {ms:.0f} ms: nothing began within {TOLERANCE_MS} ms "
                            f"(the nearest {error:.0f} ms off)")
    print(f"sounds played: {len(played)}; after a silence: {len(expected)}; heard at their "
          f"moment: {heard}/{len(expected)}; the server's delay {delay:.0f} ms; timing error "
          f"median {statistics.median(errors) if errors else math.nan:.1f} ms, "
          f"largest {max(errors) if errors else math.nan:.1f} ms")
    # The delay from asking to hearing, on the program's clock: short, and the same at the end of
    # the session as at its start (it does not grow as the stream runs dry now and then).
    heard_delays = [offsets[i] for i in range(len(expected))
                    if abs(offsets[i] - local_delay(i)) <= TOLERANCE_MS]
    if len(heard_delays) >= 2 * FIRST_AND_LAST:
        first = statistics.median(heard_delays[:FIRST_AND_LAST])
        last = statistics.median(heard_delays[-FIRST_AND_LAST:])
        print(f"delay from asking to hearing: {first:.0f} ms over the first {FIRST_AND_LAST} "
              f"sounds, {last:.0f} ms over the last {FIRST_AND_LAST}")
        if not 0 <= first <= MOST_DELAY_MS:
            failures.append(f"the first sounds are heard {first:.0f} ms after they are asked for "
                            f"(at most {MOST_DELAY_MS} ms)")
        if abs(last - first) > DRIFT_MS:
            failures.append(f"the delay went from {first:.0f} ms to {last:.0f} ms over the session")
    else:
        failures.append(f"fewer than {2 * FIRST_AND_LAST} sounds heard after a silence")
    if stalled is not None:
        # The settlement after the stall, found by its shape among the sounds beginning up to
        # half a second after its moment, against the delay just before the stall.
        before = [i for i, (ms, _) in enumerate(expected) if ms < stalled][-NEIGHBOURS:]
        ends = [(ms, name) for ms, name in played
                if ms > stalled + STALL_MS and (name.startswith("win") or name == "lose")]
        if not before or not ends:
            failures.append("no sounds around the stall")
        reference = statistics.median(offsets[i] for i in before) if before else 0
        for ms, name in ends if before else []:
            moment = ms + reference
            near = [h for h in heard_at if moment - 100 <= h <= moment + 500]
            found = max(near, default=math.inf,
                        key=lambda h: similarity(x, int(h * RATE / 1000), templates[name]))
            print(f"{name} {ms - stalled:.0f} ms after a stall of {STALL_MS} ms at {stalled} ms: "
                  f"heard {found - moment:.0f} ms off its moment")
            if abs(found - moment) > TOLERANCE_MS:
                failures.append(f"{name} after the stall: not heard at its moment")
    kinds = sorted({name for _, name in played})
    print("sounds heard:", " ".join(kinds))
    for needed in ("coin", "start", "stop", "rattle", "gold", "empty", "lose"):
        if needed not in kinds:
            failures.append(f"no {needed} played")
    if not any(k.startswith("win") for k in kinds):
        failures.append("no win played")

    # Wins and losses told apart: each matches its own shape better than the other kind's.
    wins = [k for k in templates if k.startswith("win")]
    for i, (ms, name) in enumerate(expected):
        if not (name.startswith("win") or name == "lose"):
            continue
        onset = ms + offsets[i]
        if abs(offsets[i] - local_delay(i)) > TOLERANCE_MS:
            continue  # not heard at its moment: failed above
        at = int(onset * RATE / 1000)
        own = similarity(x, at, templates[name])
        others = ["lose"] if name != "lose" else wins
        other = max(similarity(x, at, templates[o]) for o in others)
        print(f"{name} at {ms:.0f} ms: matches itself {own:.2f}, the other kind {other:.2f}")
        if own <= other:
            failures.append(f"{name} at {ms:.0f} ms sounds more like the other kind")

    # Nothing clipped: sounds that overlap (a reel's knock and the loss's tune, a coin on a coin)
    # stay below full scale.
    loudest_all = max((abs(v) for v in x), default=0.0)
    print(f"loudest sample of the session: {20 * math.log10(max(loudest_all, 1e-9)):.1f} dBFS")
    if loudest_all >= FULL_SCALE:
        failures.append("a sample at full scale: the sounds were clipped")

    # Silence while muted (the margins leave room for the recorder's own delay).
    lo = int((muted_from + delay + 100) * RATE / 1000)
    hi = int((muted_to + delay - 100) * RATE / 1000)
    loudest = max((abs(v) for v in x[lo:hi]), default=0.0)
    during = [name for ms, name in played if muted_from <= ms <= muted_to]
    print(f"muted {muted_to - muted_from} ms: loudest sample {loudest:.4f}, sounds started {len(during)}")
    if loudest >= QUIET or during:
        failures.append("something was heard while muted")

    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
