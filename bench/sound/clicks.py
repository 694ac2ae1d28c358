#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The delay from a click to its sound heard, for bench/sound/run.sh.

    clicks.py click X Y COUNT GAP_S OUT        presses the mouse at X, Y COUNT times, GAP_S apart,
                                               writing each press's moment (CLOCK_MONOTONIC ms)
    clicks.py pacat COUNT GAP_S SOUND OUT      the reference: a running pacat stream of silence
                                               into which SOUND (a WAV file) is written COUNT
                                               times, GAP_S apart, each moment written to OUT
    clicks.py heard RAW STAMPS MOMENTS         for each moment, when the recording (RAW, its
                                               reads stamped in STAMPS by tests/record.py) first
                                               sounds after it; prints the median, the 95th
                                               percentile, the first and the last ten's medians
                                               in ms
"""
import array
import bisect
import math
import statistics
import subprocess
import sys
import time
import wave

RATE = 22050
QUIET = int(0.004 * 32768)


def now_ms():
    return time.monotonic() * 1000


def click(x, y, count, gap, out):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.5)
    moments = []
    for _ in range(count):
        moments.append(now_ms())
        subprocess.run(["xdotool", "mousedown", "1"], check=True)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        time.sleep(gap)
    with open(out, "w") as f:
        f.writelines(f"{m:.1f}\n" for m in moments)


def pacat(count, gap, sound, out):
    with wave.open(sound) as w:
        samples = w.readframes(w.getnframes())
    chunk = RATE // 200 * 2  # 5 ms of 16-bit samples
    player = subprocess.Popen(["pacat", "--raw", f"--rate={RATE}", "--channels=1",
                               "--format=s16le", "--latency-msec=10"], stdin=subprocess.PIPE)
    moments, pending = [], b""
    start = now_ms()
    written = 0  # bytes written, paced by the clock
    next_sound = start + 1000
    while len(moments) < count or pending:
        if len(moments) < count and now_ms() >= next_sound:
            moments.append(now_ms())
            pending = samples
            next_sound += gap * 1000
        due = int((now_ms() - start) / 1000 * RATE) * 2
        while written < due:
            part, pending = pending[:chunk], pending[chunk:]
            part += bytes(chunk - len(part))
            player.stdin.write(part)
            written += chunk
        player.stdin.flush()
        time.sleep(0.002)
    time.sleep(0.5)
    player.stdin.close()
    player.wait()
    with open(out, "w") as f:
        f.writelines(f"{m:.1f}\n" for m in moments)


def heard(raw, stamps_path):
    x = array.array("h", open(raw, "rb").read())
    reads = [tuple(map(float, line.split())) for line in open(stamps_path)]
    totals = [r[1] for r in reads]

    def time_of(k):
        """When sample k was played: no later than any read that held it, less what came after
        it; the reads within a second after it give the bound (a recorder that lost samples
        meanwhile is mapped by what it read around each part)."""
        best = math.inf
        i = bisect.bisect_left(totals, k)
        for t, total in reads[i:]:
            if total - k > RATE:
                break
            best = min(best, t - (total - k) * 1000 / RATE)
        return best

    return x, time_of


def delays(raw, stamps_path, moments_path):
    x, time_of = heard(raw, stamps_path)
    times = [time_of(k) for k in range(0, len(x), RATE // 100)]  # every 10 ms
    found = []
    for m in [float(line) for line in open(moments_path)]:
        # The first 10 ms step at or after the moment, then the first sounding sample from there.
        step = bisect.bisect_left(times, m)
        at = step * (RATE // 100)
        end = min(len(x), at + RATE)
        k = next((i for i in range(at, end) if abs(x[i]) > QUIET), None)
        if k is not None:
            found.append(time_of(k) - m)
    return found


def report(found, count):
    if len(found) < 2:
        print("- - - - 0")
        return
    ordered = sorted(found)
    p95 = ordered[min(len(ordered) - 1, int(0.95 * len(ordered)))]
    first = statistics.median(found[:10])
    last = statistics.median(found[-10:])
    print(f"{statistics.median(found):.0f} {p95:.0f} {first:.0f} {last:.0f} {len(found)}/{count}")


def main():
    mode, *args = sys.argv[1:]
    if mode == "click":
        click(int(args[0]), int(args[1]), int(args[2]), float(args[3]), args[4])
    elif mode == "pacat":
        pacat(int(args[0]), float(args[1]), args[2], args[3])
    elif mode == "heard":
        found = delays(args[0], args[1], args[2])
        report(found, sum(1 for _ in open(args[2])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
