# SPDX-License-Identifier: GPL-3.0-or-later
"""What the blind player does in each game, as data: the bet each game is measured with, the keys of
one round (a list of routes, fastest first: a route that needs a key the program does not have
is passed over) and the clicks a mouse player makes for the same bet.

A route is a list of steps:
  Key(key, hear)      press the key, then wait until Orca says what `hear` describes
  Focus(name, key)    press the key until Orca says the focus is on the control `name`
                      (nothing when it is there already)
  Path(keys, name)    press the keys in turn (arrows on a board), each answered by a focus, and
                      end on the control `name`
A step may stand for a click of the mouse player (acts="START"): the time the program took to
answer it is the time the mouse player also waits for. A key that only newer builds have is
marked needs="feature": when Orca says nothing of it, the program lacks it, and the round is
played again by the next route.

Names are the program's source texts, read in the player's language from the .ts files (as
tests/keyboard_round.py reads them). names() lists the texts a control has had (it was renamed);
a name matches a spoken line that begins with it (what follows: ", pays 9", " push button") and
is cut at its first placeholder left unfilled; an argument may be a name itself.
"""
from dataclasses import dataclass

# The new keys (README, "Playing from the keyboard").
DIGITS = "digits"  # 1 to 9 stake that many credits on the focused bet
DICE_KEYS = "dice-keys"  # Dice: "3" then "5" on the outcome board reach 3 and 5, "E" field E
MENU_DIGIT = "menu-digit"  # on the menu, a digit opens the game at that place
PLAY_KEY = "play-key"  # P presses START wherever the focus is (known from the tree's desktop/keymap.h)


@dataclass(frozen=True)
class N:
    """A source text with its arguments, in its context (a T of keyboard_round)."""
    source: str
    args: tuple = ()
    context: str = None


def name(source, *args, context=None):
    return (N(source, tuple(args), context),)


def names(*alternatives):
    """One control under the names it has had: any of them matches."""
    out = ()
    for a in alternatives:
        out += a
    return out


# What a key is answered by.
NOTICE = ("notice",)  # a notification: a stake, a suit turned, the cards dealt
SETTLED = ("settled",)  # the settlement: "WIN 10, CREDIT 108" (Premium: the piece bought)
NOTHING = ("nothing",)  # no words waited for (a key typed on the way)


def FOCUSED(n):
    """The focus spoken on the control."""
    return ("focus", n)


def SAID(n):
    """A line holding the text."""
    return ("said", n)


@dataclass
class Key:
    key: str
    hear: tuple
    acts: str = None
    needs: str = None
    timeout: float = 30


@dataclass
class Focus:
    target: tuple
    key: str = "Tab"
    most: int = 14


@dataclass
class Path:
    keys: list
    target: tuple


@dataclass
class Route:
    label: str
    steps: list

    @property
    def needs(self):
        return {s.needs for s in self.steps if isinstance(s, Key) and s.needs}


@dataclass
class Game:
    key: str  # the bench's short name
    title: str  # the game and its bet, as the table prints it
    button: str  # the menu button's source text (context GameMain)
    caption: str  # the window's title
    bet: str
    clicks: list  # the mouse player's clicks, in order; the last one settles
    routes: list
    out: str = "PLAY OUT"
    opening: tuple = None  # words the window says of itself after its focus, waited for
    # What, heard in place of the settlement, makes the round not the bet's, and the steps that
    # end it then: the round is played again (a chest of gold, where the bet is an empty one).
    retry: tuple = None
    settled: tuple = SETTLED


START = name("START")
BET = names(name("BET"), name("BET, pays up to %1", context="Card"))
WIN_CREDIT = name("WIN %1, CREDIT %2", context="ui::Announcer")
FIFTY = names(name("50 BET"), name("50 BET, buys a piece, %1 to go", context="Winner"))
STOP = name("STOP")
PIECE = name("piece %1", context="Winner")
CHEST_1 = name("chest %1", 1, context="Takara")
OK_HAND_3 = name("OK hand %1", 3, context="Kabu")


def bet_hand(h):
    return names(name("BET hand %1", h, context="Kabu"),
                 name("BET hand %1, %2, pays %3", h, context="Kabu"))


def field_(f):
    return names(name("field %1", f, context="Dice"), name("field %1, pays %2", f, context="Dice"))


def outcome(a, b):
    return names(name("outcome %1 and %2", a, b, context="Dice"),
                 name("outcome %1 and %2, pays %3", a, b, context="Dice"),
                 name("%1 and %2, pays %3", a, b, context="Dice"))


def pair(a, b):
    return names(name("bet on %1", N("%1 and %2", (a, b), "Dango"), context="Dango"),
                 name("%1 and %2", a, b, context="Dango"))


def number(n):
    return names(name("bet on %1", n, context="Roter"), name("%1, pays %2", n, context="Roter"))


def card(c):
    return names(name("bet on card %1", c, context="Bingo"),
                 name("card %1, odds %2", c, context="Bingo"))


def choice(k):
    return name("choice %1: %2", k, context="Card")


GAMES = [
    Game("slot", "Slot", "スロット", "Slot Machine", "3 credits",
         clicks=["BET", "BET", "BET", "START"],
         routes=[
             Route("new", [Focus(BET, "shift+Tab"), Key("3", NOTICE, acts="BET", needs=DIGITS),
                           Focus(START), Key("space", SETTLED, acts="START")]),
             # A stake leaves the focus on BET.
             Route("old", [Focus(BET, "shift+Tab"), Key("space", NOTICE, acts="BET"),
                           Focus(BET, "shift+Tab"), Key("space", NOTICE, acts="BET"),
                           Focus(BET, "shift+Tab"), Key("space", NOTICE, acts="BET"),
                           Focus(START), Key("space", SETTLED, acts="START")]),
         ]),
    Game("roulette", "Roulette", "ルーレット", "Roulette", "on 10",
         clicks=["10", "START"],
         routes=[
             # The bets are stops of their own: 2, 4, 6, 10, PLAY OUT; 10 is two back from 2.
             Route("keys", [Focus(number(10), "shift+Tab"), Key("space", NOTICE, acts="10"),
                            Focus(START), Key("space", SETTLED, acts="START")]),
         ]),
    Game("dice", "Dice", "サイコロ", "Dice", "outcome 3 and 5, field E",
         clicks=["3 and 5", "E", "START"],
         routes=[
             # The first digit sets the first die, the second the second; Tab enters the fields
             # on A, and a letter goes to its field.
             Route("new", [Key("3", NOTHING), Key("5", FOCUSED(outcome(3, 5)), needs=DICE_KEYS),
                           Key("space", NOTICE, acts="3 and 5"),
                           Focus(field_("A")), Key("e", FOCUSED(field_("E")), needs=DICE_KEYS),
                           Key("space", NOTICE, acts="E"), Focus(START),
                           Key("space", SETTLED, acts="START")]),
             # The outcome board opens on 1 and 1 (top left); 3 and 5 is field E's last, one
             # column right and seven rows down. Tab enters the fields on A; E is right and down.
             Route("old", [Path(["Right"] + ["Down"] * 7, outcome(3, 5)),
                           Key("space", NOTICE, acts="3 and 5"),
                           Focus(field_("A")), Path(["Right", "Down"], field_("E")),
                           Key("space", NOTICE, acts="E"), Focus(START),
                           Key("space", SETTLED, acts="START")]),
         ]),
    Game("kabu", "Oicho-Kabu", "かぶ", "Oicyo Kabu", "hand 3",
         clicks=["BET hand 3", "START", "OK hand 3"],
         opening=NOTICE,  # the first cards dealt, told as the window opens
         routes=[
             # BET hand 1, 2, 3, PLAY OUT: hand 3 is two back from hand 1.
             Route("keys", [Focus(bet_hand(3), "shift+Tab"),
                            Key("space", NOTICE, acts="BET hand 3"),
                            Focus(START), Key("space", FOCUSED(OK_HAND_3), acts="START"),
                            Focus(OK_HAND_3), Key("space", SETTLED, acts="OK hand 3")]),
         ]),
    Game("dograce", "Dog race", "ドッグレース", "Dog Race", "2 and 4",
         clicks=["2 and 4", "START"],
         routes=[
             # The pairs are a board of three columns: 2 and 4 is right of 1 and 2, one down.
             Route("keys", [Path(["Right", "Down"], pair(2, 4)),
                            Key("space", NOTICE, acts="2 and 4"),
                            Focus(START), Key("space", SETTLED, acts="START")]),
         ]),
    Game("bingo", "Bingo", "ビンゴ", "BINGO", "card C",
         clicks=["C", "START"],
         routes=[
             Route("keys", [Path(["Down", "Down"], card("C")), Key("space", NOTICE, acts="C"),
                            Focus(START), Key("space", SETTLED, acts="START", timeout=120)]),
         ]),
    Game("mark", "Mark", "マーク", "Mark", "three suits",
         # Heart, club, diamond: choice 2 turned once, choice 3 twice (each turn: the next suit).
         clicks=["choice 2", "choice 3", "choice 3", "BET", "START"],
         routes=[
             # BET first (the window opens on it), then back to the choices (the last first),
             # then back again to START, which comes before them.
             Route("keys", [Focus(BET, "shift+Tab"), Key("space", NOTICE, acts="BET"),
                            Focus(choice(3), "shift+Tab"),
                            Key("space", NOTICE, acts="choice 3"),
                            Key("space", NOTICE, acts="choice 3"),
                            Key("Left", FOCUSED(choice(2))), Key("space", NOTICE, acts="choice 2"),
                            Focus(START, "shift+Tab"), Key("space", SETTLED, acts="START")]),
         ]),
    Game("premium", "Premium", "おまけ", "Premium", "one piece",
         clicks=["50 BET", "STOP"], out="Close", settled=SAID(PIECE),
         routes=[
             Route("keys", [Focus(FIFTY), Key("space", FOCUSED(STOP), acts="50 BET"),
                            Focus(STOP), Key("space", SAID(PIECE), acts="STOP")]),
         ]),
    Game("treasure", "Treasure", "宝探し", "Treasure Hunting", "first chest empty",
         clicks=["BET", "START", "chest 1"],
         retry=(name("chest %1: gold", 1, context="Takara"),
                [Focus(name("No")), Key("space", SETTLED)]),
         routes=[
             Route("keys", [Focus(BET, "shift+Tab"), Key("space", NOTICE, acts="BET"),
                            Focus(START), Key("space", FOCUSED(CHEST_1), acts="START"),
                            Focus(CHEST_1), Key("space", SETTLED, acts="chest 1")]),
         ]),
]


def with_play_key(route):
    """The route with each walk to START and its press made one press of P, where it has one."""
    steps, changed = [], False
    for step in route.steps:
        if (isinstance(step, Key) and step.key == "space" and step.acts == "START" and steps
                and isinstance(steps[-1], Focus) and steps[-1].target == START):
            steps[-1] = Key("p", step.hear, acts="START", needs=PLAY_KEY, timeout=step.timeout)
            changed = True
        else:
            steps.append(step)
    return Route(route.label + "+P", steps) if changed else None


for _game in GAMES:
    _faster = with_play_key(_game.routes[0])
    if _faster:
        _game.routes.insert(0, _faster)

# The menu's buttons in their focus order (Tab goes down the list, Shift+Tab up, round the
# end), and the digit that opens each game (its place in that order).
MENU_ORDER = ["ビンゴ", "宝探し", "ルーレット", "サイコロ", "スロット", "おまけ", "かぶ", "終了",
              "Ver情報", "HELP", "ドッグレース", "マーク", "CREDIT"]
MENU_DIGITS = {"ビンゴ": 1, "宝探し": 2, "ルーレット": 3, "サイコロ": 4, "スロット": 5, "おまけ": 6,
               "かぶ": 7, "ドッグレース": 8, "マーク": 9}
