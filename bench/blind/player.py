# SPDX-License-Identifier: GPL-3.0-or-later
"""The blind player of bench/blind: plays one round of each game by keys under Orca (run inside
tests/orca_session.sh), as bench/blind/routes.py says, and records what it pressed and what Orca
said, with their times, into a JSON file that bench/blind/report.py turns into times.

    player.py --out FILE [--keys auto|old|new] [--pace fast|real] [--games slot,dice,...]
              [--cache FILE]

Each key is pressed once Orca has said what the step waits for and then nothing more for half a
second (--pace fast); with --pace real, also not before Orca would have finished speaking it at
170 words a minute (the blind player's own pace: slower, a check of the model).
"""
import argparse
import datetime
import json
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests"))
sys.path.insert(0, HERE)
import keyboard_round as kr  # noqa: E402
import model  # noqa: E402
import routes as R  # noqa: E402
from orca_speech import Log  # noqa: E402

QUIET = 0.5  # seconds of silence after the words waited for, before the next key
FEATURE_WAIT = 4.0  # seconds to wait for the answer to a key only some builds have
BOUNDARY = set(" ,.:;!?、。，：；")
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
KEY_EVENT = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '([^']*)'")
MODIFIERS = {"Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R", "Super_L",
             "Super_R", "ISO_Level3_Shift", "Meta_L", "Meta_R"}
FOCUS = lambda line: "focus" in line.cause  # noqa: E731


class Failure(Exception):
    pass


class Missing(Exception):
    """The program did not answer a key that only newer builds have: it lacks it."""


def now():
    """Seconds since midnight, on the clock of Orca's log."""
    d = datetime.datetime.now()
    return d.hour * 3600 + d.minute * 60 + d.second + d.microsecond / 1e6


def seconds(m):
    return int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))


def text(n):
    """A name's text in the player's language, and whether it is only its beginning."""
    args = [text(a)[0] if isinstance(a, R.N) else str(a) for a in n.args]
    t = kr.tr(n.source, *args, context=n.context)
    cut = re.search(r"%\d", t)
    return (t[:cut.start()], True) if cut else (t, False)


def says(spoken, alternatives, anywhere=False):
    """Whether a spoken line begins with one of the names (a whole word of it), or holds one
    anywhere."""
    for n in alternatives:
        t, prefix = text(n)
        if not t:
            continue
        if anywhere:
            if t in spoken:
                return True
        elif spoken.startswith(t) and (prefix or len(spoken) == len(t)
                                       or spoken[len(t)] in BOUNDARY):
            return True
    return False


def pattern(alternatives):
    """A regular expression for a spoken text with numbers in its placeholders."""
    out = []
    for n in alternatives:
        t = kr.tr(n.source, context=n.context)
        out.append("".join(r"\d+" if re.fullmatch(r"%\d", p) else re.escape(p)
                           for p in re.split(r"(%\d)", t)))
    return re.compile("|".join(out))


class Bench:
    def __init__(self, args):
        self.log = Log(os.environ["ORCA_LOG"])
        self.keys = args.keys
        self.pace = args.pace
        # The new keys the program lacks (all of them with --keys old) and those it answered.
        self.absent = {R.DIGITS, R.DICE_KEYS, R.MENU_DIGIT} if args.keys == "old" else set()
        self.present = set()
        # P answers with a play's own time, longer than a feature's wait: the tree tells.
        keymap = os.path.join(os.environ.get("ARCADE_TRANSLATIONS", ""), "..", "desktop", "keymap.h")
        has_play_key = os.path.exists(keymap) and "Start = Qt::Key_P" in open(keymap).read()
        (self.present if has_play_key and args.keys != "old" else self.absent).add(R.PLAY_KEY)
        self.durations = model.Durations(kr.LANGUAGE or "ja", args.cache)
        # What Orca spoke of the last focus: the lines of one moment (a board's name before its
        # control, a control's description after it).
        self.focus = []
        self.focus_at = 0.0
        self.tracked = 0  # the log entry up to which the focus was followed
        self.presses = []  # the keys of the stretch being recorded
        self.settlement = pattern(R.WIN_CREDIT)
        self.menu_ready = None  # when the menu was last read, and where the log stood
        self.aborted_menu = None  # the way from the menu of a round given up

    # -- listening --

    def lines(self, since):
        """Orca's speech from log entry `since` on, each with what Orca was handling as it
        spoke (read from the start of the event handled at `since`)."""
        entries = self.log.entries()
        start = min(since, len(entries))
        for i in range(start - 1, max(-1, start - 5000), -1):
            if entries[i].startswith("^^^^^ PROCESS "):
                break
            if entries[i].startswith("vvvvv PROCESS "):
                start = i
                break
        return [line for line in self.log.speech(start) if line.index >= since]

    def follow(self):
        """Keeps what Orca spoke of the last focus."""
        for line in self.lines(self.tracked):
            if FOCUS(line):
                if line.seconds - self.focus_at > 0.05:
                    self.focus = []
                self.focus.append(line.text)
                self.focus_at = line.seconds
        self.tracked = self.log.mark()

    def on(self, target):
        """Whether the focus Orca spoke last is on the control."""
        return any(says(t, target) for t in self.focus)

    def wait_for(self, heard, since, timeout):
        """The first line from log entry `since` on that heard() accepts, or None."""
        deadline = time.monotonic() + timeout
        while True:
            for line in self.lines(since):
                if heard(line):
                    return line
            if time.monotonic() > deadline:
                return None
            time.sleep(0.03)

    def settle(self, since, start):
        """Waits until Orca has said nothing new for QUIET seconds; with --pace real, also
        until it would have finished speaking what it said since `start` (a key's time)."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            lines = self.lines(since)
            end = max([start] + [line.seconds for line in lines]) + QUIET
            if self.pace == "real":
                queue = start
                for line in lines:
                    queue = max(queue, line.seconds) + self.durations(line.text)
                end = max(end, queue)
            if now() >= end:
                break
            time.sleep(min(0.05, max(0.0, end - now())))
        self.follow()

    def heard(self, hear, game):
        """What a step waits for, as a test of a spoken line."""
        kind = hear[0]
        if kind == "notice":
            return lambda line: "notification" in line.cause
        if kind == "focus":
            return lambda line: FOCUS(line) and says(line.text, hear[1])
        if kind == "said":
            return lambda line: says(line.text, hear[1], anywhere=True)
        if kind == "settled":
            def settled(line):
                if game.settled == R.SETTLED:
                    done = bool(self.settlement.search(line.text))
                else:
                    done = self.heard(game.settled, game)(line)
                return done or bool(game.retry and says(line.text, game.retry[0], anywhere=True))
            return settled
        return lambda line: False

    # -- acting --

    def window_focus(self, caption):
        """Gives the window the X input focus (the keys go to it)."""
        xid = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption)}$"],
            capture_output=True, text=True).stdout.split()
        if xid:
            subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], check=False)

    def press(self, key, acts=None):
        mark = self.log.mark()
        t = now()
        subprocess.run(["xdotool", "key", key], check=True)
        p = {"t": t, "key": key, "mark": mark, "acts": acts}
        self.presses.append(p)
        return p

    def key_step(self, game, step):
        since = self.log.mark()
        p = self.press(step.key, step.acts)
        p["hear"] = step.hear[0]
        if step.hear == R.NOTHING:
            self.settle(since, p["t"])
            return None
        trying = step.needs and step.needs not in self.present
        line = self.wait_for(self.heard(step.hear, game), since,
                             FEATURE_WAIT if trying else step.timeout)
        if line is None:
            if trying:
                raise Missing(step.needs)
            raise Failure(f"{game.caption}: nothing like {step.hear} was said after {step.key}")
        if step.needs:
            self.present.add(step.needs)
        p["answer"], p["answer_index"] = line.seconds, line.index
        self.settle(since, p["t"])
        return line

    def move(self, game, key):
        """A key that moves the focus, and what Orca says of the new focus."""
        since = self.log.mark()
        p = self.press(key)
        if not self.wait_for(FOCUS, since, 10):
            raise Failure(f"{game.caption}: {key} moved the focus nowhere (on {self.focus!r})")
        self.settle(since, p["t"])

    def focus_step(self, game, step):
        for _ in range(step.most):
            if self.on(step.target):
                return
            self.move(game, step.key)
        if not self.on(step.target):
            raise Failure(f"{game.caption}: the focus never came to {text(step.target[0])[0]!r} "
                          f"({step.key}; last {self.focus!r})")

    def path_step(self, game, step):
        for key in step.keys:
            self.move(game, key)
        if not self.on(step.target):
            raise Failure(f"{game.caption}: {' '.join(step.keys)} ended on {self.focus!r}, "
                          f"not {text(step.target[0])[0]!r}")

    def run_steps(self, game, steps):
        """Plays the steps; returns the line that answered the last key step."""
        last = None
        for step in steps:
            if isinstance(step, R.Key):
                last = self.key_step(game, step) or last
            elif isinstance(step, R.Focus):
                self.focus_step(game, step)
            else:
                self.path_step(game, step)
        return last

    # -- windows --

    def activation(self, since, caption):
        """When Orca received the activation of the window with that title."""
        needle = f"| {caption}] in [application | {kr.APP}]"
        entries = self.log.entries()
        for i in range(since, len(entries)):
            e = entries[i]
            if " - EVENT MANAGER: window:activate for [" in e and needle in e:
                m = STAMP.match(e)
                if m:
                    return seconds(m)
        return None

    def opened(self, caption, since, timeout):
        """Waits for Orca to speak the window's title as it is activated."""
        return self.wait_for(lambda line: line.cause.startswith("window:activate")
                             and line.text.startswith(caption), since, timeout)

    def wait_menu(self, since):
        """The menu shown: its title and focus spoken."""
        title = self.opened(kr.MENU, since, 30)
        if not title:
            raise Failure("the menu was never read")
        self.wait_for(lambda line: line.index > title.index and FOCUS(line), since, 10)
        self.settle(since, title.seconds)
        self.menu_ready = (self.activation(since, kr.MENU) or title.seconds, since)

    def menu_place(self, spoken):
        for i, b in enumerate(R.MENU_ORDER):
            if spoken.startswith(kr.tr(b, context="GameMain") + " "):
                return i
        return None

    def open_game(self, game):
        """From the menu to the game window, by its digit or by Tab; returns that stretch."""
        self.presses = []
        start, since = self.menu_ready
        button = kr.tr(game.button, context="GameMain")
        if R.MENU_DIGIT not in self.absent:
            mark = self.log.mark()
            digit = R.MENU_DIGITS[game.button]
            self.press(str(digit))
            wait = FEATURE_WAIT if R.MENU_DIGIT not in self.present else 20
            if self.opened(game.caption, mark, wait):
                self.present.add(R.MENU_DIGIT)
                return {"start": start, "since": since, "opened_mark": mark, "route": "digit",
                        "presses": self.presses}
            said = self.lines(mark)
            if any(line.cause.startswith("window:activate") for line in said):
                raise Failure(f"the menu's digit {digit} opened another window: "
                              f"{[line.text for line in said]} (routes.py, MENU_DIGITS)")
            if self.keys == "new":
                raise Failure(f"the menu's digit {digit} opened nothing")
            self.absent.add(R.MENU_DIGIT)
            self.presses = []
            start, since = now(), self.log.mark()  # the player starts again, the queue empty
        # By Tab or Shift+Tab, whichever goes round the menu in fewer presses.
        here = next((p for p in map(self.menu_place, self.focus) if p is not None), None)
        there, stops = R.MENU_ORDER.index(game.button), len(R.MENU_ORDER)
        key = "Tab"
        if here is not None and (here - there) % stops < (there - here) % stops:
            key = "shift+Tab"
        for _ in range(stops + 1):
            if any(t.startswith(button + " ") for t in self.focus):
                break
            self.move(game, key)
        else:
            raise Failure(f"the menu's {button} never took the focus")
        mark = self.log.mark()
        self.press("space")
        if not self.opened(game.caption, mark, 20):
            raise Failure(f"the menu's {button} did not open {game.caption}")
        return {"start": start, "since": since, "opened_mark": mark, "route": "tab",
                "presses": self.presses}

    def close(self, game):
        """Leaves a round given up, whatever is on the table: the window manager's Alt+F4
        (closing a window ends its play)."""
        mark = self.log.mark()
        self.window_focus(game.caption)
        subprocess.run(["xdotool", "key", "alt+F4"], check=False)
        self.wait_menu(mark)

    def leave(self, game):
        mark = self.log.mark()
        kr.leave(game.caption, kr.tr(game.out))
        self.wait_menu(mark)

    # -- a round --

    def play_round(self, game, route):
        menu = self.open_game(game)
        mark = menu["opened_mark"]
        title = self.opened(game.caption, mark, 20)
        opened = self.activation(mark, game.caption) or title.seconds
        menu["end"] = opened
        self.window_focus(game.caption)
        # The window read as it opens: its title, its focus, and what it tells of itself.
        if not self.wait_for(lambda line: line.index > title.index and FOCUS(line), mark, 10):
            raise Failure(f"{game.caption}: its focus was never spoken")
        if game.opening and not self.wait_for(self.heard(game.opening, game), title.index, 10):
            raise Failure(f"{game.caption}: it told nothing as it opened")
        self.settle(mark, title.seconds)
        self.presses = []
        try:
            last = self.run_steps(game, route.steps)
        except Missing:
            self.aborted_menu = menu
            self.close(game)
            raise
        if last is None or not self.heard(R.SETTLED, game)(last):
            raise Failure(f"{game.caption}: the round ended without its settlement")
        outcome = None
        if game.retry and says(last.text, game.retry[0], anywhere=True):
            outcome = last.text
            last = self.run_steps(game, game.retry[1])
        return menu, opened, last, outcome

    def play(self, game):
        routes = [r for r in game.routes if not (r.needs & self.absent)]
        if self.keys == "new":
            routes = routes[:1]
        retried = []
        first_menu = None  # the way from the menu of the first try (later ones start on the game)
        for route in routes:
            if route.needs & self.absent:
                continue
            for attempt in range(4):
                try:
                    menu, opened, last, outcome = self.play_round(game, route)
                except Missing as e:
                    first_menu = first_menu or self.aborted_menu
                    if self.keys == "new":
                        raise Failure(f"{game.caption}: no answer to a new key ({e})")
                    self.absent.add(str(e))
                    print(f"  ({game.title}: no '{e}' keys here; the next route)", flush=True)
                    break
                settled_at = self.log.mark()
                presses = self.presses
                first_menu = first_menu or menu
                self.leave(game)
                if outcome and attempt < 3:
                    retried.append(outcome)
                    continue  # not the bet's outcome: again
                return self.record(game, route, first_menu, opened, presses, last, settled_at,
                                   retried, outcome)
        raise Failure(f"{game.caption}: no route could be played")

    # -- the record --

    def key_stamps(self, presses, end):
        """Each press's time as Orca handled it (the program gets a key after Orca)."""
        entries = self.log.entries()
        marks = [p["mark"] for p in presses] + [end]
        for p, until in zip(presses, marks[1:]):
            p["orca"] = None
            for i in range(p["mark"], min(until, len(entries))):
                m = KEY_EVENT.match(entries[i])
                if not m or m.group(1) in MODIFIERS:
                    continue
                for j in range(i + 1, min(i + 60, len(entries))):
                    s = STAMP.match(entries[j])
                    if s:
                        p["orca"] = seconds(s)
                        break
                break

    def interrupts(self, since, until):
        """When Orca cut its speech short other than for a key (a window deactivated)."""
        out = []
        entries = self.log.entries()
        handling = ""
        for i in range(since, min(until, len(entries))):
            e = entries[i]
            if e.startswith("vvvvv PROCESS "):
                handling = e
            elif e.startswith("^^^^^ PROCESS "):
                handling = ""
            elif "DEFAULT: Interrupting presentation" in e and "KEY_PRESSED" not in handling:
                m = STAMP.match(e)
                if m:
                    out.append(seconds(m))
        return out

    def record(self, game, route, menu, opened, presses, last, settled_at, retried, outcome):
        self.key_stamps(menu["presses"], len(self.log.entries()))
        self.key_stamps(presses, settled_at)
        lines = [{"stamp": line.seconds, "text": line.text, "cause": line.cause,
                  "index": line.index}
                 for line in self.lines(menu["since"]) if line.index <= last.index]
        # What the mouse player waits for: the program's own time to offer the next control
        # (the cards dealt, the chests opened to a choice). A stake is shown at once; only its
        # words come later (Orca's delay, and the program's first telling in a window).
        answers = {}
        for p in presses:
            if p["acts"] and p["hear"] != "notice" and p.get("answer") is not None:
                answers.setdefault(p["acts"], round(p["answer"] - (p["orca"] or p["t"]), 3))
        final = next(p for p in reversed(presses) if p.get("answer_index") == last.index)
        keep = ("t", "key", "orca", "acts", "answer")
        rec = {
            "game": game.key, "title": game.title, "bet": game.bet, "caption": game.caption,
            "route": route.label, "features": sorted(route.needs),
            "menu": {"start": menu["start"], "end": menu["end"], "route": menu["route"],
                     "presses": [{k: p[k] for k in ("t", "key", "orca")}
                                 for p in menu["presses"]]},
            "round": {"start": opened, "settled": last.index, "settlement": last.text,
                      "presses": [{k: p.get(k) for k in keep} for p in presses]},
            "lines": lines, "interrupts": self.interrupts(menu["since"], last.index + 1),
            "clicks": game.clicks, "answers": answers,
            "settle_after": round(last.seconds - (final["orca"] or final["t"]), 3),
            "retried": retried, "outcome": outcome,
        }
        blind, _ = model.blind(opened, rec["round"]["presses"], lines, self.durations,
                               end_line=last.index, interrupts=rec["interrupts"])
        mouse = model.mouse(game.clicks, answers, rec["settle_after"])
        again = f" (played again after: {'; '.join(retried)})" if retried else ""
        print(f"{game.title} ({game.bet}), route {route.label}: blind {blind:.1f} s, "
              f"mouse {mouse:.1f} s{again}", flush=True)
        return rec


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--keys", choices=("auto", "old", "new"), default="auto")
    ap.add_argument("--pace", choices=("fast", "real"), default="fast")
    ap.add_argument("--games", default="")
    ap.add_argument("--cache", default=None)
    args = ap.parse_args()
    bench = Bench(args)
    wanted = [g for g in args.games.split(",") if g]
    games = [g for g in R.GAMES if not wanted or g.key in wanted]
    bench.wait_menu(0)
    started = time.monotonic()
    result = {"language": kr.LANGUAGE or "ja", "keys": args.keys, "pace": args.pace,
              "games": []}
    status = 0
    for game in games:
        try:
            result["games"].append(bench.play(game))
        except Failure as e:
            print(f"FAIL: {e}", flush=True)
            result.setdefault("failures", []).append(str(e))
            status = 1
            # Back to the menu for the next game, whatever the window's state.
            if kr.window(game.caption):
                bench.close(game)
        result["present"] = sorted(bench.present)
        result["absent"] = sorted(bench.absent)
        result["seconds"] = round(time.monotonic() - started, 1)
        with open(args.out + ".tmp", "w", encoding="utf-8") as f:
            json.dump(result, f, ensure_ascii=False, indent=1)
        os.replace(args.out + ".tmp", args.out)
    bench.durations.save()
    return status


if __name__ == "__main__":
    sys.exit(main())
