# SPDX-License-Identifier: GPL-3.0-or-later
"""A keyboard-only round of the nine games: keys only (xdotool key, never the mouse), with Tab
moving the focus until the control wanted has it, as a player who reads the focus does (the
focused control is read over AT-SPI), and Space acting on it. After each game the settings file
must hold a balance with BACK and MIRROR matching, changed by no more than the stake lost.

The round can be listened to: tests/orca_round.py plays it under Orca through a Player of its
own, which waits for what the screen reader says instead of what the settings file shows. The
controls are found by the names the program gives them in the player's language (its .ts files).

Before the round (and alone with --keystrokes), two keystrokes as a player makes them: Space held
down on the slot machine's BET while the X server repeats it stakes one credit, and after leaving
the game by Return on PLAY OUT, one Return on the menu acts on its focused button."""
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

APP = "ZelkGame"
# The .ts files the program was built from; ARCADE_TRANSLATIONS names another folder (a bench
# measuring a program built from another tree).
TRANSLATIONS = os.environ.get("ARCADE_TRANSLATIONS") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "translations")


def program_language():
    """The language the program speaks in this environment, as it chooses it (desktop/language.cpp):
    none ("") for the C locale, else the code of the first of LANGUAGE (then the locale) that
    it has a translation of, else English."""
    messages = next((os.environ[v] for v in ("LC_ALL", "LC_MESSAGES", "LANG") if os.environ.get(v)), "")
    if not messages or messages.split(".")[0].split("@")[0] in ("C", "POSIX"):
        return ""
    for entry in os.environ.get("LANGUAGE", "").split(":") + [messages]:
        name = entry.split(".")[0].split("@")[0].replace("-", "_")
        code = name.split("_")[0]
        if code == "zh":
            return "zh_TW" if name in ("zh_TW", "zh_HK", "zh_MO", "zh_Hant") else "zh_CN"
        if code == "pt":
            return "pt_BR"
        if code in ("ja", "en", "ko", "de", "fr", "es", "ru"):
            return code
    return "en"


def _translations(language):
    table = {}
    path = os.path.join(TRANSLATIONS, f"ZelkGame_{language}.ts")
    if not language or not os.path.exists(path):
        return table
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            if t is None or t.get("type") in ("unfinished", "obsolete", "vanished") or not t.text:
                continue
            table.setdefault(m.findtext("source"), {})[name] = t.text
    return table


LANGUAGE = program_language()
_TABLE = _translations(LANGUAGE)


def tr(source, *args, context=None):
    """A text of the program as the player reads it: the translation of `source` (from
    `context` where it has several), with %1, %2 ... filled in."""
    found = _TABLE.get(source, {})
    text = found.get(context) or next(iter(found.values()), source)
    for i, a in enumerate(args, 1):
        text = text.replace(f"%{i}", str(a))
    return text


MENU = tr("Zelkのゲーム屋さん", context="GameMain")
ini = os.environ.get("ARCADE_INI") or (sys.argv[1] if len(sys.argv) > 1 else "ZelkGame.ini")
keystrokes_only = "--keystrokes" in sys.argv[2:]  # the two keystrokes, not the round
failures = []


def fault(what):
    failures.append(what)
    # Said as it is found: a round ended by its time limit still tells what went wrong.
    print("FAIL:", what, flush=True)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == APP:
            return a
    return None


def window(caption):
    for w in app() or []:
        if w is not None and w.name == caption and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def poll(get, seconds=20):
    """get()'s first true value within the time, else None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        v = get()
        if v:
            return v
        time.sleep(0.1)
    return None


def wait(what, get, seconds=20):
    v = poll(get, seconds)
    if not v:
        sys.exit(f"FAIL: {what}")
    return v


def walk(o):
    yield o
    for c in o:
        if c is not None:
            yield from walk(c)


def focused(w):
    w.clearCache()  # the states as they are now, not as the bus's cache last heard of them
    for o in walk(w):
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return o.name
    return None


def showing(w, name):
    """Whether a control of that name is shown in the window."""
    return any(o.name == name and o.getState().contains(pyatspi.STATE_SHOWING) for o in walk(w))


def named(w, prefix):
    """The name of the first object in w whose name begins with prefix ("CREDIT 100")."""
    w.clearCache()  # the names as they are now
    for o in walk(w):
        if o.name.startswith(prefix):
            return o.name
    return None


def xdotool(caption, *args):
    """An xdotool command to the window with that caption, given the X input focus first."""
    xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                         capture_output=True, text=True).stdout.split()
    if xid:
        subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], check=False)
    subprocess.run(["xdotool", *args], check=True)


def keys(caption, *names):
    xdotool(caption, "key", "--delay", "30", *names)


def press(caption, name, tabs=80):
    """Tabs until the control named name has the focus, then Space."""
    if not focus_on(caption, name, tabs):
        return False
    keys(caption, "space")
    time.sleep(0.3)
    return True


def focus_on(caption, name, tabs=80):
    """Tabs until the control named name has the focus. Each Tab is let move the focus to
    another control before the next (a key can take a while to arrive under a busy screen
    reader, and for a moment as the focus moves no control has it)."""
    w = wait(f"window {caption}", lambda: window(caption))
    for _ in range(tabs):
        now = focused(w)
        if now == name:
            return True
        keys(caption, "Tab")
        deadline = time.monotonic() + 2
        while focused(w) in (now, None) and time.monotonic() < deadline:
            time.sleep(0.02)
    return False


def handled(caption, name):
    """Waits until the program has handled every key sent so far: a Tab sent after them moves
    the focus off the control named name (keys are handled in the order they come)."""
    keys(caption, "Tab")
    return poll(lambda: window(caption) and focused(window(caption)) not in (None, name))


HOLD = 1.5  # seconds a key is held down: the X server repeats it (tests/e2e_keyboard.sh)
SLOT, BET = "Slot Machine", "BET"


def held_space_stakes_once():
    if not press(MENU, tr("スロット", context="GameMain")):
        fault("the menu's slot machine button never took the focus")
        return
    wait(f"{SLOT} open", lambda: window(SLOT))
    if not focus_on(SLOT, BET):
        fault(f"{SLOT}: BET never took the focus")
        return
    before = wait("the CREDIT box", lambda: named(window(SLOT), "CREDIT "))
    xdotool(SLOT, "keydown", "space")
    time.sleep(HOLD)  # held down, not waiting for the program
    xdotool(SLOT, "keyup", "space")
    if not handled(SLOT, BET):
        fault(f"{SLOT}: the keys after Space held on BET were never handled")
    after = named(window(SLOT), "CREDIT ")
    staked = int(before.split()[-1]) - int(after.split()[-1])
    print(f"Space held {HOLD} s on BET: {before} -> {after}")
    if staked != 1:
        fault(f"Space held on BET staked {staked} credits, not 1")


def first_return_on_the_menu_acts():
    # The stake is played first: PLAY OUT takes the focus once the reels have stopped.
    if not press(SLOT, "START") or not poll(lambda: focus_on(SLOT, "PLAY OUT", tabs=10)):
        fault(f"{SLOT}: START, then PLAY OUT never took the focus")
        return
    keys(SLOT, "Return")
    wait("the menu back after Return on PLAY OUT", lambda: window(MENU) and not window(SLOT))
    button = wait("a focused button on the menu", lambda: focused(window(MENU)))
    keys(MENU, "Return")
    if poll(lambda: window(SLOT), seconds=10):
        print(f"one Return on the menu's {button} opened {SLOT} again")
        leave(SLOT, "PLAY OUT")
    else:
        fault(f"one Return on the menu's {button} did nothing")


def credit():
    values = {}
    if os.path.exists(ini):
        for line in open(ini, encoding="latin-1"):
            k, _, v = line.partition("=")
            values[k.strip()] = v.strip()
    if "CREDIT" not in values:
        return 100
    c = int(values["CREDIT"])
    if int(values.get("BACK", -1)) != c + 1963 or int(values.get("MIRROR", -1)) != c + 1122:
        fault(f"CREDIT {c} with BACK {values.get('BACK')} MIRROR {values.get('MIRROR')}")
    return c


def leave(caption, button, seconds=90):
    deadline = time.monotonic() + seconds
    while window(caption) and time.monotonic() < deadline:
        press(caption, button, tabs=40)
        time.sleep(0.5)
    if window(caption):
        sys.exit(f"FAIL: {caption} did not close")
    wait("menu back", lambda: window(MENU))


def saved_state():
    """The settings file as a save leaves it: every save replaces it, also with the same text."""
    try:
        st = os.stat(ini)
        return (st.st_ino, st.st_mtime_ns, st.st_size)
    except FileNotFoundError:
        return None


# What a step waits for: the play's settlement, the content of the chest just opened, or (for a
# player who listens) the words that answer the last key pressed: a stake, the cards turned.
SETTLED, OPENED, HEARD = "=settled", "=opened", "=heard"
WAITS = (SETTLED, OPENED, HEARD)


class T:
    """A text of the program as the player reads it (tr), with its arguments (texts too)."""

    def __init__(self, source, *args, context=None):
        self.source, self.args, self.context = source, args, context

    def __str__(self):
        return tr(self.source, *(str(a) for a in self.args), context=self.context)


class Game:
    """A game of the round: its menu button, window caption and stake, the steps of one play
    (control names, "?name" for a control pressed only when offered, or a wait), the control
    that starts the play, and the one that leaves the window. Names are the program's texts,
    read in the player's language: a plain string is looked up as it is, a T with its context
    and arguments."""

    def __init__(self, button, caption, stake, steps, start="START", out="PLAY OUT"):
        self.button, self.caption, self.stake = tr(button, context="GameMain"), caption, stake
        self.steps = [s if s in WAITS else name(s) for s in steps]
        self.start, self.out = name(start), name(out)


class Prefix(str):
    """A control's name known by how it begins: equal to every name that begins so."""

    def __eq__(self, other):
        return isinstance(other, str) and other.startswith(str.__str__(self))

    __hash__ = str.__hash__


class Begins(T):
    """A name that goes on with what the play deals (Oicho-Kabu's BET names the hand's card): the
    text up to its first placeholder left unfilled, "BET hand 1, " of "BET hand %1, %2, pays %3"."""

    def __str__(self):
        text = tr(self.source, *(str(a) for a in self.args), context=self.context)
        return Prefix(text.split(f"%{len(self.args) + 1}")[0])


def name(step):
    if isinstance(step, T):
        return str(step)
    return "?" + tr(step[1:]) if step.startswith("?") else tr(step)


GAMES = [
    Game("スロット", "Slot Machine", 1, ["BET", HEARD, "START", SETTLED]),
    Game("ルーレット", "Roulette", 1,
         [T("%1, pays %2", 2, 2, context="Roter"), HEARD, "START", SETTLED]),
    Game("サイコロ", "Dice", 1,
         [T("field %1, pays %2", "A", 9, context="Dice"), HEARD, "START", SETTLED]),
    Game("かぶ", "Oicyo Kabu", 1,
         [Begins("BET hand %1, %2, pays %3", 1, context="Kabu"), HEARD, "START", HEARD,
          T("OK hand %1", 1, context="Kabu"),
          SETTLED]),
    Game("ドッグレース", "Dog Race", 1,
         [T("%1 and %2", 1, 2, context="Dango"), HEARD, "START", SETTLED]),
    Game("マーク", "Mark", 1,
         [T("BET, pays up to %1", 15, context="Card"), HEARD, "START", SETTLED]),
    Game("宝探し", "Treasure Hunting", 1,
         ["BET", HEARD, "START", T("chest %1", 1, context="Takara"), OPENED, "?No", SETTLED]),
    Game("おまけ", "Premium", 50,
         [T("50 BET, buys a piece, %1 to go", 16, context="Winner"), HEARD, "STOP", HEARD, SETTLED],
         start=T("50 BET, buys a piece, %1 to go", 16, context="Winner"), out="Close"),
    Game("ビンゴ", "BINGO", 1,
         [T("card %1, odds %2", "A", 500, context="Bingo"), HEARD, "START", SETTLED]),
]


class Player:
    """What the round does around each game and how it waits. This one reads the settings file
    and the windows; a listening player overrides the hooks."""

    def opened(self, game):
        """The game's window is open."""
        self.saved_before = saved_state()

    def pressing(self, game, step):
        """A step's control has the focus and is about to be pressed."""

    def reached(self, game, what):
        """Whether the window shows that the play got there: the settings file saved, or for an
        opened chest also the question shown."""
        if saved_state() != self.saved_before:
            return True
        w = window(game.caption) if what == OPENED else None
        return bool(w and showing(w, tr("No")))

    def wait(self, game, what, seconds=90):
        """Waits until the play got there (reached); hears nothing."""
        if what == HEARD:
            return True
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.reached(game, what):
                return True
            time.sleep(0.1)
        fault(f"{game.caption}: the play did not settle within {seconds} s")
        return False

    def left(self, game, before, after):
        """The window is closed; `before` and `after` are the saved balances."""


def play(player, games=GAMES):
    """Plays a round; returns the number of faults found."""
    wait("menu", lambda: window(MENU))
    for game in games:
        before = credit()
        before_state = saved_state()
        if not press(MENU, game.button):
            fault(f"the menu's {game.button} never took the focus")
            continue
        wait(f"{game.caption} open", lambda: window(game.caption))
        player.opened(game)
        for step in game.steps:
            if step in WAITS:
                player.wait(game, step)
            elif step.startswith("?"):
                # Only when it is offered: shown in the window.
                w = window(game.caption)
                if w and showing(w, step[1:]) and focus_on(game.caption, step[1:], tabs=20):
                    player.pressing(game, step[1:])
                    keys(game.caption, "space")
            elif focus_on(game.caption, step):
                player.pressing(game, step)
                keys(game.caption, "space")
            else:
                fault(f"{game.caption}: {step} never took the focus")
        leave(game.caption, game.out)
        after = credit()
        # A tie pays the stake back: the balance is the same, but the play still saved it.
        if saved_state() == before_state:
            fault(f"{game.caption}: the settings file was not saved ({after})")
        elif after < before - game.stake:
            fault(f"{game.caption}: the balance went from {before} to {after}, more than the stake {game.stake}")
        player.left(game, before, after)
        print(f"{game.caption}: {before} -> {after}")
    return len(failures)


def main():
    if os.environ.get("SCREEN_READER"):
        wait("the screen reader", seconds=60, get=lambda: any(a is not None and a.name == "orca"
                                                for a in pyatspi.Registry.getDesktop(0)))
    held_space_stakes_once()
    first_return_on_the_menu_acts()
    if keystrokes_only:
        return 1 if failures else 0
    play(Player())
    print(f"{len(GAMES)} games played from the keyboard, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
