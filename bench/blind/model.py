# SPDX-License-Identifier: GPL-3.0-or-later
"""The two players' clocks, computed from what a round recorded (bench/blind/player.py):

- Durations: how long a line takes to speak, from espeak-ng at 170 words a minute (the length
  of the wav it writes); Japanese is first turned into kana by kakasi (espeak-ng reads a kanji as
  "Chinese letter"), and the Latin words in it (Orca's own "push button", WIN, BET) are spoken by
  the English voice, which says them as words where the Japanese one spells them. Cached in a
  JSON file.
- blind(): the blind player's time. Orca 43 hands every line to speech-dispatcher as a message,
  and speech-dispatcher queues messages: a line starts when the one before it has ended; a new
  focus does not cut what is spoken. Only a key press empties the queue (Orca interrupts on
  every key), or a window deactivated (Orca's log says when). The player presses a key once the
  queue is empty (and not sooner than MIN_GAP after the last key). What the program says after
  a key comes at the same delay after it as in the recording; the bench itself may press sooner
  than the player would (it waits only until Orca has begun to speak the answer and half a
  second has passed quiet), so each key and what follows it is moved later by the time the
  player would still have listened.
- mouse(): the sighted player making the same bet with the mouse: a click 0.6 s after the
  window opened and after each click, but never before the program offers the next control
  (the time it took to answer the same action in the recording, measured on the program's side:
  from Orca's handling of the key to the line that answered it), and the round ends when the
  last click's answer (the settlement) is shown.
"""
import array
import json
import os
import re
import subprocess
import tempfile
import threading
import wave

WPM = 170
CLICK_GAP = 0.6  # seconds between two clicks of the sighted player
MIN_GAP = 0.25  # seconds between two keys at the least (a key whose answer is silence)
METHOD = 2  # how a line is spoken (runs()); cached lengths of another method are not used

_LATIN = re.compile(r"[A-Za-z]")
_JAPANESE = re.compile(r"[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")


_LATIN_RUN = re.compile(r"([A-Za-z][A-Za-z'+\-]*(?:[ ]+[A-Za-z][A-Za-z'+\-]*)*[.!?,]?)")


def runs(text, language):
    """The text in the pieces each voice speaks: [(voice, text)]. English is one piece; so is a
    Japanese line without Japanese in it. Otherwise the runs of Latin words (Orca's "push
    button", BET, "C" of "カードC") go to the English voice: espeak-ng's Japanese one spells them
    letter by letter, and reads the kana around a Latin letter as "Japanese letter"; the rest
    (digits and marks with it) to the Japanese voice."""
    if language != "ja" or not _JAPANESE.search(text):
        return [("en" if language != "ja" or _LATIN.search(text) else "ja", text)]
    out = []
    for i, piece in enumerate(_LATIN_RUN.split(text)):
        piece = piece.strip()
        if not piece:
            continue
        voice = "en" if i % 2 else "ja"
        if voice == "ja" and not _JAPANESE.search(piece) and not re.search(r"\d", piece):
            continue  # marks alone between two Latin runs
        if out and out[-1][0] == voice:
            out[-1] = (voice, out[-1][1] + " " + piece)
        else:
            out.append((voice, piece))
    return out


def _kana(text):
    return subprocess.run(["kakasi", "-i", "utf8", "-o", "utf8", "-JH", "-KH"], input=text.encode(),
                          capture_output=True, check=True).stdout.decode("utf-8", "replace")


def _wav_seconds(path, trim):
    """The wav's length; with trim, without the silence at its end."""
    with wave.open(path) as w:
        rate, n = w.getframerate(), w.getnframes()
        if not trim or w.getsampwidth() != 2:
            return n / rate
        samples = array.array("h", w.readframes(n))
    last = len(samples)
    while last > 0 and abs(samples[last - 1]) < 200:
        last -= 1
    return last / rate


class Durations:
    """Seconds to speak a line, cached in `cache` (a JSON file) by language and text."""

    def __init__(self, language, cache=None):
        self.language = "ja" if language.startswith("ja") else "en"
        self.cache = cache
        self.table = {}
        self.lock = threading.Lock()
        if cache and os.path.exists(cache):
            try:
                with open(cache, encoding="utf-8") as f:
                    self.table = json.load(f)
            except (OSError, ValueError):
                self.table = {}
        self.dirty = False

    def __call__(self, text):
        key = f"{self.language}:{WPM}:{METHOD}:{text}"
        with self.lock:
            if key not in self.table:
                self.table[key] = self._speak(text)
                self.dirty = True
            return self.table[key]

    def _speak(self, text):
        pieces = runs(text, self.language)
        if not pieces:
            return 0.0
        total = 0.0
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "out.wav")
            for i, (voice, piece) in enumerate(pieces):
                if voice == "ja":
                    piece = _kana(piece)
                subprocess.run(["espeak-ng", "-s", str(WPM), "-v", voice, "-w", path, piece],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
                # The pieces of one line follow each other without the pause that ends a line.
                total += _wav_seconds(path, trim=i < len(pieces) - 1)
        return round(total, 3)

    def save(self):
        if not (self.cache and self.dirty):
            return
        os.makedirs(os.path.dirname(os.path.abspath(self.cache)), exist_ok=True)
        tmp = self.cache + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(self.table, f, ensure_ascii=False, indent=0, sort_keys=True)
        os.replace(tmp, self.cache)
        self.dirty = False


def blind(start, presses, lines, durations, end_line=None, end_time=None, interrupts=()):
    """The blind player's clock over one stretch of a recording, from `start` (a stamp, the queue
    empty) to the end of line `end_line` (its log index: the settlement heard) or to the stamp
    `end_time` (the game window opened). `presses` are the bench's keys ({"t", "key"}), `lines`
    Orca's speech ({"stamp", "text", "index"}), both on the log's clock; `interrupts` the times
    Orca cut its speech short for another reason (a window deactivated). Returns (seconds,
    trace): the trace lists ("key", at, key) and ("say", at, seconds, text, cut) on the player's
    clock, from 0 at `start`."""
    events = [(p["t"], 0, i, p) for i, p in enumerate(presses) if p["t"] >= start]
    events += [(line["stamp"], 1, i, line) for i, line in enumerate(lines)
               if line["stamp"] >= start]
    events += [(t, 2, i, None) for i, t in enumerate(interrupts) if t >= start]
    events.sort(key=lambda e: (e[0], e[1], e[2]))
    shift = 0.0  # how much later the player is than the bench
    queue_end = start  # when what is queued has been spoken
    last_key = None
    trace = []

    def cut(at):
        """Speech stopped at `at`: the line being spoken ends there, those queued are dropped."""
        for t in trace:
            if t[0] == "say" and t[1] + t[2] > at:
                t[2], t[4] = max(0.0, at - t[1]), True

    for real, kind, _, e in events:
        if end_time is not None and real >= end_time:
            break
        if kind == 0:  # a key: pressed once all is said; Orca stops speaking at every key
            at = max(queue_end, last_key + MIN_GAP if last_key is not None else start)
            cut(at)
            shift = at - real
            last_key = queue_end = at
            trace.append(["key", at, e["key"]])
            continue
        if kind == 2:  # Orca stopped speaking for another reason
            at = max(real + shift, start)
            cut(at)
            queue_end = min(queue_end, at)
            continue
        at = max(real + shift, queue_end)
        seconds = durations(e["text"])
        queue_end = at + seconds
        trace.append(["say", at, seconds, e["text"], False])
        if end_line is not None and e["index"] == end_line:
            break
    else:
        if end_line is not None:
            raise ValueError(f"line {end_line} not in the recording")
    if end_time is not None:
        end = end_time + shift
    else:
        end = queue_end
    out = []
    for t in trace:
        if t[0] == "say":
            out.append(("say", round(t[1] - start, 3), t[2], t[3], t[4]))
        else:
            out.append(("key", round(t[1] - start, 3), t[2]))
    return end - start, out


def mouse(clicks, answers, settled):
    """The sighted player's time: `clicks` the controls clicked in order, `answers` the seconds
    the program took to answer each action (by control; none for an instant answer), `settled`
    the seconds from the last click to the settlement shown."""
    t = 0.0
    wait = 0.0
    for click in clicks:
        t += max(CLICK_GAP, wait)
        wait = answers.get(click, 0.0)
    return t + settled
