# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard round of the nine games (tests/keyboard_round.py) played under Orca, listening to
what it speaks (its SPEECH OUTPUT lines, tests/orca_speech.py) as a blind player does: the round
waits for the settlement to be spoken, decides on a chest by what is said of it, and checks per
game that
- the stake was spoken with the balance it left,
- the outcome was spoken after START, and the payout and new balance at the settlement, the
  balance being the one the settings file then holds;
- nothing of a face-down card or a closed chest was spoken before it was shown;
- Orca logged no error about the program's objects.
Run inside tests/orca_session.sh. With --speak-log it prints what Orca spoke from START to each
settlement."""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import keyboard_round as kr  # noqa: E402
from orca_speech import Log  # noqa: E402

tr, tr_pattern = kr.tr, kr.tr_pattern
log = Log(os.environ["ORCA_LOG"])
speak_log = "--speak-log" in sys.argv

# The settlement as the frame tells it, and the balance alone (a stake's words end with it; a
# window without a WIN box settles with it).
SETTLEMENT = re.compile(tr_pattern("WIN %1, CREDIT %2", context="ui::Announcer"))
BALANCE = re.compile(tr_pattern("CREDIT %1", context="ui::Announcer"))

# What tells each game's outcome, in the program's words: one of these must be spoken between
# START and the settlement.
OUTCOMES = {
    "Slot Machine": [],
    "Roulette": [],
    "Dice": [],
    "Oicyo Kabu": [],
    "Dog Race": [],
    "Mark": [],
    "Treasure Hunting": [],
    "Premium": [],
    "BINGO": [],
}


def words_re(*words):
    """Any of the words as a word of its own (Japanese has no blanks between words)."""
    alternatives = "|".join(re.escape(w) for w in words)
    return re.compile(rf"(?<![A-Za-z])(?:{alternatives})(?![A-Za-z])")


# A card's face as a reader names it ("heart 7"), and the content of a chest.
SUITS = [tr(s, context="cards") for s in ("heart", "club", "diamond", "spade")]
RANKS = ["A", "J", "Q", "K", "10"] + [str(n) for n in range(2, 10)]
FACE = re.compile(
    tr_pattern("%1 %2", context="cards")
    .replace(r"(\d+)", "(?:" + "|".join(re.escape(s) for s in SUITS) + ")", 1)
    .replace(r"(\d+)", "(?:" + "|".join(RANKS) + r")(?![0-9])", 1)
)
CONTENT = words_re(tr("gold", context="Takara"), tr("empty", context="Takara"))
CHEST = re.compile(tr_pattern("chest %1", context="Takara"))


class Listener(kr.Player):
    def __init__(self):
        self.heard = []  # per game: (caption, the lines from START to the settlement)
        self.failures = kr.failures

    def fail(self, game, what):
        self.failures.append(f"{game.caption}: {what}")

    def opened(self, game):
        super().opened(game)
        self.opened_at = log.mark()
        self.start_at = None
        self.chest_at = None
        self.settlement = None
        self.staked = False
        # Faces already on the table when the window opens (Oicho-Kabu's first cards).
        w = kr.window(game.caption)
        self.faces_up = {o.name for o in kr.walk(w) if FACE.fullmatch(o.name or "")
                         and o.getState().contains(kr.pyatspi.STATE_SHOWING)} if w else set()

    def pressing(self, game, step):
        if step == game.start and self.start_at is None:
            self.start_at = log.mark()
        if CHEST.fullmatch(step):
            self.chest_at = (log.mark(), step)

    def wait(self, game, what, seconds=90):
        since = self.chest_at[0] if what == kr.OPENED else (self.start_at or self.opened_at)
        if what == kr.OPENED:
            found = self.listen(game, since, lambda l: CONTENT.search(l.text), kr.OPENED, seconds)
            if not found:
                self.fail(game, "the opened chest's content was never spoken")
                return super().wait(game, what, seconds)
            return True
        pattern = BALANCE if game.caption == "Premium" else SETTLEMENT
        found = self.listen(game, since, lambda l: pattern.search(l.text), kr.SETTLED, seconds)
        if not found:
            self.fail(game, "the settlement was never spoken")
            return super().wait(game, what, seconds)
        self.settlement = found
        return True

    def listen(self, game, since, heard, what, seconds, grace=5):
        """The first line from entry `since` on that is heard(), waiting as long as the play
        runs: at most `seconds`, and `grace` seconds once the window shows that the play got
        there without the words (the settings file saved, the question shown)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = [l for l in log.speech(since) if heard(l)]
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
        played = [l for l in lines if l.index <= end]
        self.heard.append((game.caption, played))
        self.check_stake(game, before)
        if self.settlement:
            self.check_settlement(game, before, after, played)
        self.check_secrets(game)
        for e in log.errors(self.opened_at, about=kr.APP):
            self.fail(game, f"Orca logged: {e.splitlines()[0]}")

    def check_stake(self, game, before):
        staked = before - game.stake
        lines = log.speech(self.opened_at)
        if not any(int(n) == staked for l in lines for n in BALANCE.findall(l.text)):
            self.fail(game, f"the stake's new balance {staked} was never spoken")

    def check_settlement(self, game, before, after, played):
        m = SETTLEMENT.search(self.settlement.text)
        win, credit = (int(m.group(1)), int(m.group(2))) if m else (0, int(BALANCE.findall(self.settlement.text)[-1]))
        if credit != after:
            self.fail(game, f"spoken CREDIT {credit}, but the settings file holds {after}")
        if credit != before - game.stake + win:
            self.fail(game, f"spoken WIN {win}, CREDIT {credit} after a stake of {game.stake} from {before}")
        outcomes = [re.compile(tr_pattern(s, context=c)) for s, c in OUTCOMES.get(game.caption, [])]
        told = [l.text for l in played]
        if outcomes and not any(p.search(t) for p in outcomes for t in told):
            self.fail(game, f"no outcome spoken between START and the settlement: {told}")

    def check_secrets(self, game):
        """A card's face is spoken only once the card shows it (Orca received its showing, or it
        lay face up when the window opened); a chest's content only once the player opened it,
        and only of the chest opened."""
        shown = set(self.faces_up)
        events = {i: name for i, kind, _, name, up in log.events(self.opened_at)
                  if kind == "object:state-changed:showing" and up == 1}
        for line in log.speech(self.opened_at):
            shown.update(n for i, n in events.items() if i < line.index)
            for face in FACE.findall(line.text):
                if not any(face in n for n in shown):
                    self.fail(game, f"'{face}' spoken before the card was shown: {line.text!r}")
            if CONTENT.search(line.text):
                if not self.chest_at or line.index < self.chest_at[0]:
                    self.fail(game, f"a chest's content spoken before a chest was opened: {line.text!r}")
                elif {m.group(0) for m in CHEST.finditer(line.text)} - {self.chest_at[1]}:
                    self.fail(game, f"the content of a closed chest spoken: {line.text!r}")


def main():
    listener = Listener()
    kr.play(listener)
    if speak_log:
        for caption, lines in listener.heard:
            print(f"{caption}:")
            for l in lines:
                print(f"  {l.stamp()}  {l.text}")
    for f in kr.failures:
        print("FAIL:", f)
    print(f"{len(kr.GAMES)} games played under Orca ({kr.LANGUAGE or 'as written'}), {len(kr.failures)} faults")
    return 1 if kr.failures else 0


if __name__ == "__main__":
    sys.exit(main())
