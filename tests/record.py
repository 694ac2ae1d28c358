#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Records the sound server's null sink as the player would hear it, on the program's clock.

    record.py RAW START [STAMPS]

Runs parec on the sink's monitor (22050 Hz, one channel, 16-bit) and writes what it reads to RAW.
Every read is stamped on CLOCK_MONOTONIC: the samples read by then were all played by then, so the
recording began at the earliest of (stamp - what was read so far), the best bound, which is kept
in START (ms) as the reading goes. STAMPS, when given, gets every read's stamp and the samples read
by then, one line each, for a reader that maps each part of the recording by the reads just after
it (a long run on a busy machine, where the recorder can lose samples). Ends when parec ends or on
SIGTERM."""
import os
import signal
import subprocess
import sys
import time

RATE = 22050


def main():
    raw, start_path = sys.argv[1:3]
    stamps = open(sys.argv[3], "w") if len(sys.argv) > 3 else None
    parec = subprocess.Popen(["parec", "-d", "arcade.monitor", "--format=s16le", f"--rate={RATE}",
                              "--channels=1", "--latency-msec=10", "--raw"],
                             stdout=subprocess.PIPE)
    signal.signal(signal.SIGTERM, lambda *_: parec.terminate())
    total, start = 0, None
    with open(raw, "wb") as out:
        while True:
            chunk = os.read(parec.stdout.fileno(), 4096)
            if not chunk:
                break
            now = time.monotonic() * 1000
            out.write(chunk)
            out.flush()
            total += len(chunk)
            if stamps:
                stamps.write(f"{now:.1f} {total // 2}\n")
            began = now - total / 2 / RATE * 1000
            if start is None or began < start:
                start = began
                with open(start_path + ".tmp", "w") as f:
                    f.write(f"{start:.1f}\n")
                os.replace(start_path + ".tmp", start_path)
    parec.wait()


if __name__ == "__main__":
    sys.exit(main())
