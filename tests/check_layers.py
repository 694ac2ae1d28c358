#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The code's layers include one way: each folder names the folders it may include, and a file
that includes against that direction fails the check.

    tests/check_layers.py [SOURCE_ROOT]

A game's rules (games/<game>/rules/, built as a library of their own) include nothing of Qt and
nothing but core/ and their own game's rules: their tests link them without any widget.
"""

import pathlib
import re
import sys

# Folder: the folders its files may include (its own always). "games/*" is any game's folder.
ALLOWED = {
    "core": [],
    "runtime": [],
    "store": ["core"],
    "ui": ["runtime", "core"],
    "desktop": ["ui", "runtime", "core"],
    "present": ["desktop", "ui", "runtime", "core"],
    "audio": ["present", "runtime"],
    "frame": ["present", "desktop", "ui", "runtime", "store", "core"],
    "games/common": ["frame", "present", "desktop", "ui", "runtime", "store", "core"],
    "games/*": ["games/common", "frame", "present", "desktop", "ui", "runtime", "store", "core"],
}
BELOW_GAMES = ["games/*", "games/common", "frame", "present", "desktop", "ui", "runtime", "store",
               "core"]
ALLOWED["shell"] = BELOW_GAMES
ALLOWED["app"] = ["shell"] + BELOW_GAMES

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def folder_of(path):
    """The layer a project path ("games/dice/rules.h") belongs to, as ALLOWED names it."""
    parts = path.split("/")
    if parts[0] == "games" and len(parts) > 2:
        return "games/common" if parts[1] == "common" else "games/*"
    return parts[0]


def game_of(path):
    parts = path.split("/")
    return parts[1] if parts[0] == "games" and len(parts) > 2 and parts[1] != "common" else None


def includes(text):
    return INCLUDE.findall(text)


def is_rules(path):
    """A file of a game's rules: games/<game>/rules/..."""
    parts = path.split("/")
    return len(parts) > 3 and parts[0] == "games" and parts[2] == "rules"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    faults = []
    for path in sorted(root.glob("**/*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        layer = folder_of(rel)
        if layer not in ALLOWED:
            continue  # tests, benches and tools may use every layer
        text = path.read_text(encoding="utf-8")
        here = rel.rsplit("/", 1)[0]
        game = game_of(rel)
        rules = is_rules(rel)
        for kind, name in includes(text):
            if kind == "<":
                if (layer == "core" or rules) and name.startswith("Q"):
                    faults.append(f"{rel}: includes <{name}>: it is plain C++")
                continue
            # Beside the file (or in a folder beside it), else from the root.
            target = f"{here}/{name}" if (root / here / name).exists() else name
            if not (root / target).exists():
                continue  # a generated or system header
            to = folder_of(target)
            if rules:
                ok = to == "core" or (game_of(target) == game and is_rules(target))
                if not ok:
                    faults.append(f"{rel}: {game}'s rules include {target}")
                continue
            if to == layer and (layer != "games/*" or game_of(target) == game):
                continue
            if to not in ALLOWED[layer]:
                faults.append(f"{rel}: {layer} includes {target} ({to})")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} includes against the layers' direction")
        return 1
    print("every include follows the layers' direction")
    return 0


if __name__ == "__main__":
    sys.exit(main())
