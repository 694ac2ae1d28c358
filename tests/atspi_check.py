# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running arcade as a screen reader does, over the accessibility bus: opens every
window from the menu by pressing its buttons through AT-SPI, and checks each window's tree:
every button and every picture is named, every control that can be pressed takes the focus, and
the named targets of the games are there; last it bets on a bingo card and listens: the card is
heard chosen and the CREDIT box heard with its new value; and it spins the roulette: the lamps
are heard where the spin stops, not at each of its steps, and the focus only where a control
takes it. With --dump WINDOW it prints that
window's tree."""
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "ZelkGame"
MENU = "Zelkのゲーム屋さん"
# Menu button, window caption, the button that leaves it, and names that must be in its tree,
# each at least so many times (a control array names all its elements; Mark's dealt cards may
# name hearts beside its three suit choices).
WINDOWS = [
    ("ビンゴ", "BINGO", "PLAY OUT", {}),
    ("宝探し", "Treasure Hunting", "PLAY OUT", {"chest 7": 1, "chest *": 25}),
    ("ルーレット", "Roulette", "PLAY OUT", {}),
    ("サイコロ", "Dice", "PLAY OUT", {"3 and 5, pays 36": 1, "field *": 6, "A+B+C, pays 3": 1}),
    ("スロット", "Slot Machine", "PLAY OUT", {}),
    ("おまけ", "Premium", "Close", {"piece 12": 1, "piece *": 16}),
    ("かぶ", "Oicyo Kabu", "PLAY OUT", {}),
    ("ドッグレース", "Dog Race", "PLAY OUT", {}),
    ("マーク", "Mark", "PLAY OUT", {"choice 1: heart": 1, "choice 3: heart": 1}),
    ("HELP", "Help", "Close", {}),
    ("Ver情報", "About", "O K", {}),
]
failures = []


heard = []


def hear(event):
    source = event.source.name if event.source is not None else ""
    heard.append((event.type, source, event.detail1))


def wait_for(what, get, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        # The events the reader listens to arrive through GLib's main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        found = get()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: no {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def window(caption):
    app = application()
    for w in app or []:
        if w is not None and w.name == caption and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def walk(o):
    yield o
    for c in o:
        if c is not None:
            yield from walk(c)


def actions(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def press(o):
    a = o.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == "Press":
            a.doAction(i)
            return
    failures.append(f"{o.name!r} cannot be pressed")


def line(o, depth):
    st = o.getState()
    states = ["focusable"] if st.contains(pyatspi.STATE_FOCUSABLE) else []
    if st.contains(pyatspi.STATE_SELECTED):
        states.append("selected")
    if not st.contains(pyatspi.STATE_SENSITIVE):
        states.append("disabled")
    if not st.contains(pyatspi.STATE_SHOWING):
        states.append("hidden")
    desc = f" ({o.description})" if o.description else ""
    return "  " * depth + f"[{o.getRoleName()}] {o.name!r}{desc} {' '.join(states)}".rstrip()


def dump(o, depth=0):
    print(line(o, depth))
    for c in o:
        if c is not None:
            dump(c, depth + 1)


def check(caption, w, wanted):
    counts = {}
    for o in walk(w):
        role = o.getRole()
        pressable = "Press" in actions(o)
        # A decoration is not visible to a reader, which passes over it.
        seen = o.getState().contains(pyatspi.STATE_VISIBLE)
        read = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_IMAGE, pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER)
        if (seen and role in read) or pressable:
            if not o.name.strip():
                failures.append(f"{caption}: an unnamed {o.getRoleName()}")
        if pressable and not o.getState().contains(pyatspi.STATE_FOCUSABLE):
            failures.append(f"{caption}: {o.name!r} can be pressed but takes no focus")
        counts[o.name] = counts.get(o.name, 0) + 1
    for name, n in wanted.items():
        if name.endswith("*"):
            have = sum(c for k, c in counts.items() if k.startswith(name[:-1]))
        else:
            have = counts.get(name, 0)
        if have < n:
            failures.append(f"{caption}: {have} of {name!r}, fewer than {n}")
    boxes = [o.name for o in walk(w) if o.name.startswith("CREDIT ")]
    if caption not in ("Help", "About") and not any(b[7:].isdigit() for b in boxes):
        failures.append(f"{caption}: no CREDIT box read with its value ({boxes})")


def button(w, name):
    for o in walk(w):
        if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == name:
            return o
    sys.exit(f"FAIL: no button {name!r} in {w.name!r}")


def button_names(w):
    return {o.name for o in walk(w) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON}


def listen_to_a_bet(menu):
    """A bet on bingo card A: the card is heard chosen (Qt's bridge tells a change of the checked
    state, which the arcade sends with the selected one), the CREDIT box with its new value."""
    pyatspi.Registry.registerEventListener(
        hear, "object:state-changed", "object:property-change:accessible-name"
    )
    press(button(menu, "ビンゴ"))
    w = wait_for("window 'BINGO'", lambda: window("BINGO"))
    press(button(w, "card A, odds 500"))

    def selected():
        return True if ("object:state-changed:checked", "card A", 1) in heard else None

    def credit():
        named = [s for t, s, _ in heard if t.startswith("object:property-change:accessible-name")]
        return True if any(s.startswith("CREDIT ") and s[7:].isdigit() for s in named) else None

    wait_for("card A heard chosen", selected, 10)
    wait_for("the CREDIT box heard with its new value", credit, 10)
    card = next(o for o in walk(w) if o.name == "card A")
    if not card.getState().contains(pyatspi.STATE_SELECTED):
        failures.append("card A is not read as selected")


def listen_to_a_spin(menu):
    """A roulette spin runs the lit lamp round the wheel over a hundred times: a reader hears the
    lamp where it stops, not each step (235 changes, which left Orca seconds behind)."""
    press(button(menu, "ルーレット"))
    w = wait_for("window 'Roulette'", lambda: window("Roulette"))
    press(button(w, "2, pays 2"))
    start = button(w, "START")
    wait_for("START enabled by the bet",
             lambda: True if start.getState().contains(pyatspi.STATE_SENSITIVE) else None)
    del heard[:]
    press(start)

    def outcome():
        return True if any(t.startswith("object:property-change:accessible-name")
                           and s.startswith("roulette ") for t, s, _ in heard) else None

    def lamps():
        return [(s, lit) for t, s, lit in heard
                if t == "object:state-changed:checked" and s.startswith("lamp ")]

    wait_for("the spin's outcome told", outcome, 60)
    wait_for("the lamp it stopped on heard lit", lambda: True if any(lit for _, lit in lamps()) else None, 10)
    time.sleep(1)
    wait_for("the events after the spin", lambda: True)
    lamps = lamps()
    # A step the program is late for may be told too; a flood is a couple of hundred.
    if not 1 <= len(lamps) <= 10 or not lamps[-1][1]:
        failures.append(f"a spin told {len(lamps)} lamp changes, not where it stopped: {lamps[:6]}")
    # While nothing can act the window rests its focus on its WIN box; a reader is not told so
    # (it would say the box before every settlement), only where a control takes the focus.
    focused = [s for t, s, on in heard if t == "object:state-changed:focused" and on]
    controls = button_names(w)
    rested = [s for s in focused if s not in controls]
    if rested:
        failures.append(f"the focus told on what the player cannot act on: {rested}")
    press(button(w, "PLAY OUT"))
    wait_for("menu after 'Roulette'", lambda: window(MENU))


def main():
    dump_caption = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--dump" else None
    menu = wait_for("menu on the accessibility bus", lambda: window(MENU))
    check(MENU, menu, {})
    for menu_button, caption, leave, wanted in WINDOWS:
        press(button(menu, menu_button))
        w = wait_for(f"window {caption!r}", lambda: window(caption))
        check(caption, w, wanted)
        if caption == dump_caption:
            dump(w)
        press(button(w, leave))
        wait_for(f"menu after {caption!r}", lambda: window(MENU))
        wait_for(f"{caption!r} gone", lambda: None if window(caption) else True)
    listen_to_a_bet(menu)
    listen_to_a_spin(menu)
    for f in failures:
        print("FAIL:", f)
    print(f"{len(WINDOWS) + 1} windows read, {len(failures)} faults")
    return 1 if failures else 0


sys.exit(main())
