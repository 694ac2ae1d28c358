# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard round of the nine games (tests/keyboard_round.py) played under Orca, listening to
what it speaks (its SPEECH OUTPUT lines, tests/orca_speech.py) as a blind player does: the round
waits for the settlement to be spoken and decides on a chest by what is said of it. Per game:
- the stake is spoken with the balance it leaves;
- the outcome is spoken after START (what the game shows: the flags on the pay line, the number,
  the dice, the cards turned with the hands' totals, the twelve numbers drawn, the race, the
  chest, the piece), and the settlement once, with the payout and the new balance, which is the
  balance the settings file then holds;
- nothing of a face-down card or a closed chest is spoken before it is shown;
- Orca logs no error about the program's objects.
Run inside tests/orca_session.sh. With --speak-log it prints what Orca spoke from START to each
settlement."""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import keyboard_round as kr  # noqa: E402
from orca_speech import Log  # noqa: E402

tr = kr.tr
log = Log(os.environ["ORCA_LOG"])
speak_log = "--speak-log" in sys.argv
NUMBER = r"(\d+)"


def said(source, *parts, context=None):
    """A regular expression for a text of the program in the player's language, its %1, %2 ...
    standing for the given expressions (a number where none is given)."""
    text = tr(source, context=context)
    pieces = re.split(r"(%\d)", text)
    out = ""
    for p in pieces:
        if re.fullmatch(r"%\d", p):
            i = int(p[1:]) - 1
            out += parts[i] if i < len(parts) else NUMBER
        else:
            out += re.escape(p)
    return out


def any_of(*texts):
    return "(?:" + "|".join(re.escape(t) for t in texts) + ")"


# The settlement as the frame tells it, and the balance alone (the end of a stake's words; the
# settlement of a window without a WIN box).
SETTLEMENT = re.compile(said("WIN %1, CREDIT %2", context="ui::Announcer"))
BALANCE = re.compile(said("CREDIT %1", context="ui::Announcer"))

# A card's face as a reader names it ("heart 7"), the content of a chest, a chest.
SUITS = [tr(s, context="cards") for s in ("heart", "club", "diamond", "spade")]
RANK = r"(?:A|J|Q|K|10|[2-9])(?![0-9])"
FACE_TEXT = said("%1 %2", any_of(*SUITS), RANK, context="cards")
FACE = re.compile(FACE_TEXT)
CONTENT = re.compile(any_of(tr("gold", context="Takara"), tr("empty", context="Takara")))
CHEST = re.compile(said("chest %1", context="Takara"))


def hand(h):
    return re.escape(tr("hand %1", h, context="Kabu"))


FLAG = any_of(*(tr(f, context="Slot") for f in ("Japan", "USA", "UK", "Germany")))
COMMA_SLOT = re.escape(tr(", ", context="Slot"))
BANNER = any_of("WIN!!", "LOST!")

# What tells each game's outcome: every group must be heard between START and the settlement
# (one of its expressions). Bingo's twelve draws are counted apart.
OUTCOMES = {
    "Slot Machine": [[FLAG + COMMA_SLOT + FLAG + COMMA_SLOT + FLAG]],
    "Roulette": [[said("roulette %1", context="Roter")]],
    "Dice": [[said("dice %1 and %2", context="Dice")]],
    "Oicyo Kabu": [
        [said("%1: %2, total %3", hand(1), FACE_TEXT, NUMBER, context="Kabu")],
        [said("%1: %2, total %3", re.escape(tr("dealer", context="Kabu")), FACE_TEXT, NUMBER,
              context="Kabu")],
        [said("%1 %2", hand(1), any_of("WIN", "PUSH", "LOST"), context="Kabu"),
         said("the dealer takes all", context="Kabu")],
    ],
    "Dog Race": [[said("race: %1 and %2", context="Dango")]],
    "Mark": [[said("card %1: %2", str(k), FACE_TEXT, context="Card")] for k in (1, 2, 3)]
    + [[BANNER]],
    "Treasure Hunting": [[said("chest %1: gold", "1", context="Takara"),
                          said("chest %1: empty", "1", context="Takara")]],
    "Premium": [[said("piece %1", context="Winner")]],
    "BINGO": [[BANNER]],
}
BINGO_CALL = re.compile(said("number %1", context="Bingo"))
# A purchase is settled as it is paid, before the selection: the piece it bought is told after.
PAID_AT_START = ("Premium",)
# Words that Orca speaks as a notification is shown: the program's announcements.
ANNOUNCED = "object:state-changed:showing notification"


class Listener(kr.Player):
    """The round's player who listens: waits for the words, and checks them when it leaves."""

    def __init__(self):
        self.heard = []  # per game: (caption, the lines from START to the settlement)
        self.since = 0  # where the log stood as the last game ended: this game's part begins

    def fail(self, game, what):
        kr.fault(f"{game.caption}: {what}")

    def opened(self, game):
        super().opened(game)
        # A listening player acts once the window has been read: its title, then the control
        # with the focus.
        deadline = time.monotonic() + 20
        title = focus = None
        while time.monotonic() < deadline and not focus:
            lines = log.speech(self.since)
            title = next((line for line in lines if line.cause.startswith("window:activate")
                          and line.text.startswith(game.caption)), None)
            focus = title and next((line for line in lines if line.index > title.index
                                    and "focus" in line.cause), None)
            time.sleep(0.05)
        if not focus:
            self.fail(game, "the window's title and focus were never spoken as it opened")
        self.opened_at = log.mark()
        self.start_at = self.pressed_at = self.chest = None
        self.presses = []  # where the log stood as each step was pressed
        self.settlement = self.settled_at = None
        # Faces already on the table when the window opens (Oicho-Kabu's first cards).
        w = kr.window(game.caption)
        self.faces_up = {o.name for o in kr.walk(w) if FACE.search(o.name or "")
                         and o.getState().contains(kr.pyatspi.STATE_SHOWING)} if w else set()

    def pressing(self, game, step):
        # A blind player presses once Orca has said where the focus is, not as soon as the
        # focus got there: under load Orca is seconds behind, and a press that runs ahead of it
        # piles one moment's events on the last (Treasure's 25 chests enabled at START and
        # disabled as one opens), past the 50 at which Orca drops what is not the focus.
        since = self.pressed_at if self.pressed_at is not None else self.since
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and not any(
                "focus" in line.cause and line.text.startswith(step) for line in log.speech(since)):
            time.sleep(0.05)
        self.last_step = step
        self.pressed_at = log.mark()
        self.presses.append(self.pressed_at)
        if step == game.start and self.start_at is None:
            self.start_at = self.pressed_at
        if CHEST.fullmatch(step):
            self.chest = (self.pressed_at, step)

    def wait(self, game, what, seconds=90):
        if what == kr.HEARD:
            if not self.listen(game, lambda l: l.cause == ANNOUNCED, what, 20):
                self.fail(game, f"nothing was announced after {self.last_step!r}")
            return True
        if what == kr.OPENED:
            if not self.listen(game, lambda l: CONTENT.search(l.text), what, seconds):
                self.fail(game, "the opened chest's content was never spoken")
            # The content is told as the chest opens, before the question comes up: the next
            # step (answering it) waits until the window shows it or the play has settled.
            return super().wait(game, what, seconds)
        since = self.start_at if game.caption in PAID_AT_START else None
        self.settlement = self.listen(game, self.settles(game), what, seconds, since=since)
        self.settled_at = log.mark()
        if not self.settlement:
            self.fail(game, "the settlement was never spoken")
            return super().wait(game, what, seconds)
        return True

    @staticmethod
    def settles(game):
        """Whether a line spoken after the last press tells the settlement (in Premium, which
        has no WIN box, the balance alone)."""
        pattern = BALANCE if game.caption == "Premium" else SETTLEMENT
        return lambda line: pattern.search(line.text)

    def listen(self, game, heard, what, seconds, grace=5, since=None):
        """The first line since the last press (or `since`) that is heard(), waiting as long as
        the play runs: at most `seconds`, and `grace` seconds once the window shows that the play
        got there without the words (the settings file saved, the question shown)."""
        since = self.pressed_at if since is None else since
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = [line for line in log.speech(since) if heard(line)]
            if found:
                return found[0]
            if self.reached(game, what):
                deadline = min(deadline, time.monotonic() + grace)
            time.sleep(0.05)
        return None

    def left(self, game, before, after):
        start = self.start_at or self.opened_at
        lines = log.speech(start)
        end = self.settlement.index if self.settlement else (lines[-1].index if lines else start)
        if game.caption in PAID_AT_START:  # up to the outcome told after the settlement
            told = [line.index for line in lines for group in OUTCOMES[game.caption]
                    if any(re.search(p, line.text) for p in group)]
            end = max([end] + told[:1])
        played = [line for line in lines if line.index <= end]
        self.heard.append((game.caption, played))
        self.check_stake(game, before)
        if self.settlement:
            self.check_settlement(game, before, after, played)
        if game.caption in ("Mark", "Oicyo Kabu"):
            self.check_faces(game)
        if game.caption == "Treasure Hunting":
            self.check_chests(game)
        self.check_announced(game)
        self.check_repeats(game, played)
        for e in log.errors(self.since, about=kr.APP):
            self.fail(game, f"Orca logged: {e.splitlines()[0]}")
        self.since = log.mark()

    def check_stake(self, game, before):
        """The first step stakes: what is spoken until the next step is pressed must tell the
        balance it left."""
        staked = before - game.stake
        until = self.presses[1] if len(self.presses) > 1 else None
        spoken = [int(n) for line in log.speech(self.presses[0]) if until is None or line.index < until
                  for n in BALANCE.findall(line.text)] if self.presses else []
        if staked not in spoken:
            self.fail(game, f"the stake's new balance {staked} was never spoken")

    def check_settlement(self, game, before, after, played):
        m = SETTLEMENT.search(self.settlement.text)
        win = int(m.group(1)) if m else 0
        credit = int(m.group(2)) if m else int(BALANCE.findall(self.settlement.text)[-1])
        if credit != after:
            self.fail(game, f"spoken CREDIT {credit}, but the settings file holds {after}")
        if credit != before - game.stake + win:
            self.fail(game, f"spoken WIN {win}, CREDIT {credit} after a stake of {game.stake} from {before}")
        since = self.start_at if game.caption in PAID_AT_START else self.pressed_at
        again = [line.text for line in log.speech(since) if self.settles(game)(line)]
        if len(again) != 1:
            self.fail(game, f"the settlement spoken {len(again)} times: {again}")
        told = [line.text for line in played]
        for group in OUTCOMES[game.caption]:
            if not any(re.search(p, t) for p in group for t in told):
                self.fail(game, f"no outcome like {group[0]!r} spoken after START: {told}")
        if game.caption == "BINGO":
            numbers = {n for t in told for n in BINGO_CALL.findall(t)}
            if len(numbers) != 12:
                self.fail(game, f"{len(numbers)} numbers called, not 12: {sorted(numbers, key=int)}")

    def check_repeats(self, game, played):
        """Nothing is said twice within a second: a line the player has just heard, heard again,
        is time lost."""
        for before, line in zip(played, played[1:]):
            if line.text == before.text and line.seconds - before.seconds < 1.0:
                self.fail(game, f"{line.text!r} spoken twice within a second")

    def check_announced(self, game):
        """Every notification shown that Orca received, from the window's opening to the
        settlement heard, was spoken after it: none dropped in a flood of events (Orca prunes
        its queue past 50 events), none read only after the next words had replaced its own.
        (Orca names an object in its log as it reads it, so a notification it read late is named
        with the words it held then.) What is told as the player leaves is not waited for."""
        spoken = [line for line in log.speech(self.since) if line.cause == ANNOUNCED]
        for i, kind, role, words, up in log.events(self.since):
            if self.settled_at is not None and i >= self.settled_at:
                break
            if kind != "object:state-changed:showing" or role != "notification" or not up or not words:
                continue
            cut = words.endswith(" (...) ")  # Orca cuts a long object short in its event lines
            words = words[: -len(" (...) ")] if cut else words
            said_ = next((line for line in spoken if line.index > i and (
                line.text.startswith(words) if cut else line.text.rstrip(".。 ") == words.rstrip(".。 "))), None)
            if said_ is None:
                self.fail(game, f"a notification shown was never spoken ({words!r} as Orca read it); "
                          "what Orca did with it:\n    " + "\n    ".join(log.fate(i)))
            else:
                spoken.remove(said_)

    def check_faces(self, game):
        """A card's face is spoken only once the card shows it: it lay face up when the window
        opened, or Orca had received its box's showing before."""
        shown = set(self.faces_up)
        showing = [(i, name) for i, kind, _, name, up in log.events(self.opened_at)
                   if kind == "object:state-changed:showing" and up == 1 and FACE.search(name)]
        for line in log.speech(self.opened_at):
            shown.update(name for i, name in showing if i < line.index)
            for face in FACE.findall(line.text):
                if not any(face in name for name in shown):
                    self.fail(game, f"{face!r} spoken before its card was shown: {line.text!r}")

    def check_chests(self, game):
        """A chest's content is spoken only once the player opened it, and only of the chest
        opened."""
        for line in log.speech(self.opened_at):
            if not CONTENT.search(line.text):
                continue
            if not self.chest or line.index < self.chest[0]:
                self.fail(game, f"a chest's content spoken before a chest was opened: {line.text!r}")
            elif {m.group(0) for m in CHEST.finditer(line.text)} - {self.chest[1]}:
                self.fail(game, f"the content of a closed chest spoken: {line.text!r}")


def main():
    listener = Listener()
    # ORCA_ROUND_GAMES="Slot Machine,Dice" plays only those games (a short round).
    only = [c for c in os.environ.get("ORCA_ROUND_GAMES", "").split(",") if c]
    games = [g for g in kr.GAMES if not only or g.caption in only]
    kr.play(listener, games)
    if speak_log:
        for caption, lines in listener.heard:
            print(f"{caption}:")
            for line in lines:
                print(f"  {line.stamp()}  {line.text}")
    print(f"{len(games)} games played under Orca ({kr.LANGUAGE or 'as written'}), {len(kr.failures)} faults")
    return 1 if kr.failures else 0


if __name__ == "__main__":
    sys.exit(main())
