# SPDX-License-Identifier: GPL-3.0-or-later
"""A keyboard-only round of the nine games: keys only (xdotool key, never the mouse), with Tab
moving the focus until the control wanted has it, as a player who reads the focus does (the
focused control is read over AT-SPI), and Space acting on it. After each game the settings file
must hold a balance with BACK and MIRROR matching, changed by no more than the stake lost.
Before the round, two keystrokes as a player makes them: Space held down on the slot machine's
BET while the X server repeats it stakes one credit, and after leaving the game by Return on
PLAY OUT, one Return on the menu acts on its focused button."""
import os
import subprocess
import sys
import time

import pyatspi

APP, MENU = "ZelkGame", "Zelkのゲーム屋さん"
ini = sys.argv[1]
keystrokes_only = "--keystrokes" in sys.argv[2:]  # the two keystrokes, not the round
failures = []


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


def fault(what):
    print("FAIL:", what, flush=True)
    failures.append(what)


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


def focus(caption, name, tabs=80):
    """Tabs until the control named name has the focus."""
    w = wait(f"window {caption}", lambda: window(caption))
    for _ in range(tabs):
        if focused(w) == name:
            return True
        keys(caption, "Tab")
        time.sleep(0.05)
    return False


def press(caption, name, tabs=80):
    """Tabs until the control named name has the focus, then Space."""
    if not focus(caption, name, tabs):
        return False
    keys(caption, "space")
    time.sleep(0.3)
    return True


def handled(caption, name):
    """Waits until the program has handled every key sent so far: a Tab sent after them moves
    the focus off the control named name (keys are handled in the order they come)."""
    keys(caption, "Tab")
    return poll(lambda: window(caption) and focused(window(caption)) not in (None, name))


HOLD = 1.5  # seconds a key is held down: the X server repeats it (tests/e2e_keyboard.sh)


def held_space_stakes_once():
    caption = "Slot Machine"
    if not press(MENU, "スロット"):
        fault("the menu's スロット never took the focus")
        return
    wait(f"{caption} open", lambda: window(caption))
    if not focus(caption, "BET"):
        fault(f"{caption}: BET never took the focus")
        return
    before = wait("the CREDIT box", lambda: named(window(caption), "CREDIT "))
    xdotool(caption, "keydown", "space")
    time.sleep(HOLD)  # held down, not waiting for the program
    xdotool(caption, "keyup", "space")
    if not handled(caption, "BET"):
        fault(f"{caption}: the keys after Space held on BET were never handled")
    after = named(window(caption), "CREDIT ")
    staked = int(before.split()[-1]) - int(after.split()[-1])
    print(f"Space held {HOLD} s on BET: {before} -> {after}")
    if staked != 1:
        fault(f"Space held on BET staked {staked} credits, not 1")


def first_return_on_the_menu_acts():
    caption = "Slot Machine"
    # The stake is played first: PLAY OUT takes the focus once the reels have stopped.
    if not press(caption, "START") or not poll(lambda: focus(caption, "PLAY OUT", tabs=10)):
        fault(f"{caption}: START, then PLAY OUT never took the focus")
        return
    keys(caption, "Return")
    wait("the menu back after Return on PLAY OUT", lambda: window(MENU) and not window(caption))
    button = wait("a focused button on the menu", lambda: focused(window(MENU)))
    keys(MENU, "Return")
    if poll(lambda: window(caption), seconds=10):
        print(f"one Return on the menu's {button} opened {caption} again")
        leave(caption, "PLAY OUT")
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


# Menu button, caption, stake, the steps (control names, or a number: seconds to wait), leave.
GAMES = [
    ("スロット", "Slot Machine", 1, ["BET", "START", 3], "PLAY OUT"),
    ("ルーレット", "Roulette", 1, ["2", "START", 5], "PLAY OUT"),
    ("サイコロ", "Dice", 1, ["field A", "START", 3], "PLAY OUT"),
    ("かぶ", "Oicyo Kabu", 1, ["BET", "START", "OK", 3], "PLAY OUT"),
    ("ドッグレース", "Dog Race", 1, ["１－２", "START", 5], "PLAY OUT"),
    ("マーク", "Mark", 1, ["BET", "START", 4], "PLAY OUT"),
    ("宝探し", "Treasure Hunting", 1, ["BET", "START", "chest 1", 2, "?No"], "PLAY OUT"),
    ("おまけ", "Premium", 50, ["50 BET", 2, "STOP", 2], "Close"),
    ("ビンゴ", "BINGO", 1, ["A", "START", 55], "PLAY OUT"),
]


def saved_state():
    """The settings file as a save leaves it: every save replaces it, also with the same text."""
    try:
        st = os.stat(ini)
        return (st.st_ino, st.st_mtime_ns, st.st_size)
    except FileNotFoundError:
        return None


def main():
    wait("menu", lambda: window(MENU))
    if os.environ.get("SCREEN_READER"):
        wait("the screen reader", seconds=60, get=lambda: any(a is not None and a.name == "orca"
                                                for a in pyatspi.Registry.getDesktop(0)))
    held_space_stakes_once()
    first_return_on_the_menu_acts()
    if keystrokes_only:
        return 1 if failures else 0
    for button, caption, stake, steps, out in GAMES:
        before = credit()
        before_state = saved_state()
        if not press(MENU, button):
            fault(f"the menu's {button} never took the focus")
            continue
        wait(f"{caption} open", lambda: window(caption))
        for step in steps:
            if isinstance(step, int):
                time.sleep(step)
            elif step.startswith("?"):
                press(caption, step[1:], tabs=20)  # only when it is offered
            elif not press(caption, step):
                fault(f"{caption}: {step} never took the focus")
        leave(caption, out)
        after = credit()
        # A tie pays the stake back: the balance is the same, but the play still saved it.
        if saved_state() == before_state:
            fault(f"{caption}: the settings file was not saved ({after})")
        elif after < before - stake:
            fault(f"{caption}: the balance went from {before} to {after}, more than the stake {stake}")
        print(f"{caption}: {before} -> {after}")
    print(f"{len(GAMES)} games played from the keyboard, {len(failures)} faults")
    return 1 if failures else 0


sys.exit(main())
