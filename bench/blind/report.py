# SPDX-License-Identifier: GPL-3.0-or-later
"""The tables of bench/blind from what player.py recorded: per language, each game's bet, the
blind player's time (keys under Orca, each pressed once Orca has finished speaking), the mouse
player's time for the same bet, and their ratio; then what the blind player hears and presses in
one round of Dice and of Oicho-Kabu.

    report.py [--cache FILE] [--goal 1.5] [--quote dice,kabu|all] [--json FILE] RAW.json...
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402

QUOTED = ("dice", "kabu")


def times(game, durations):
    """The blind player's round, the mouse player's, the blind player's way from the menu, and
    the blind player's round line by line."""
    r, m = game["round"], game["menu"]
    cuts = game.get("interrupts", [])
    blind, trace = model.blind(r["start"], r["presses"], game["lines"], durations,
                               end_line=r["settled"], interrupts=cuts)
    menu, _ = model.blind(m["start"], m["presses"], game["lines"], durations, end_time=m["end"],
                          interrupts=cuts)
    mouse = model.mouse(game["clicks"], game["answers"], game["settle_after"])
    return blind, mouse, menu, trace


def summary(raw, durations):
    """Each game's numbers, for a program to read."""
    rows = []
    for g in raw["games"]:
        blind, mouse, menu, _ = times(g, durations)
        rows.append({"game": g["game"], "title": g["title"], "bet": g["bet"],
                     "blind": round(blind, 2), "mouse": round(mouse, 2),
                     "ratio": round(blind / mouse, 3) if mouse else None,
                     "menu": round(menu, 2), "keys": len(g["round"]["presses"]),
                     "route": g["route"], "menu_route": g["menu"]["route"],
                     "retried": len(g.get("retried", []))})
    return {"language": raw["language"], "keys": raw["keys"], "pace": raw["pace"],
            "found": raw.get("present", []), "lacking": raw.get("absent", []), "games": rows,
            "failures": raw.get("failures", [])}


def table(raw, durations, goal, quoted=QUOTED):
    lang = raw["language"]
    title = f"== {'English' if lang == 'en' else 'Japanese'} ({lang}): keys {raw['keys']}, " \
            f"pace {raw['pace']}"
    if raw.get("present"):
        title += f"; new keys found: {', '.join(raw['present'])}"
    if raw.get("absent"):
        title += f"; lacking: {', '.join(raw['absent'])}"
    head = f"{'Game':<11} {'Bet':<26} {'blind s':>8} {'mouse s':>8} {'ratio':>6}  {'keys':>4} " \
           f"{'menu s':>7}  route"
    out = [title, head, "-" * len(head)]
    traces = []
    over = []
    total_b = total_m = 0.0
    for g in raw["games"]:
        blind, mouse, menu, trace = times(g, durations)
        total_b += blind
        total_m += mouse
        ratio = blind / mouse if mouse else float("inf")
        if ratio > goal:
            over.append(g["title"])
        note = f"{g['route']}, menu by {g['menu']['route']}"
        if g.get("retried"):
            note += f"; played again {len(g['retried'])}x (a chest of gold)"
        if g.get("outcome"):
            note += f"; outcome not the bet's: {g['outcome']}"
        out.append(f"{g['title']:<11} {g['bet']:<26} {blind:8.1f} {mouse:8.1f} {ratio:6.2f}"
                   f"{'' if ratio <= goal else ' *':2}{len(g['round']['presses']):4} "
                   f"{menu:7.1f}  {note}")
        if g["game"] in quoted or "all" in quoted:
            traces.append((g, blind, trace))
    out.append("-" * len(head))
    if total_m:
        label = "All nine" if len(raw["games"]) == 9 else "All played"
        out.append(f"{label:<38} {total_b:8.1f} {total_m:8.1f} {total_b / total_m:6.2f}")
    out.append(f"(* above the goal of {goal}: {', '.join(over) if over else 'none'})")
    for f in raw.get("failures", []):
        out.append(f"FAILED: {f}")
    for g, blind, trace in traces:
        out.append("")
        out.append(f"-- {g['title']} ({g['bet']}), {lang}: what the blind player hears and "
                   f"presses, from the window's opening (s; spoken length in brackets)")
        for t in trace:
            if t[0] == "key":
                out.append(f"  {t[1]:6.2f}  [key {t[2]}]")
            else:
                cut = "  (cut short)" if t[4] else ""
                out.append(f"  {t[1]:6.2f}  {t[3]}  ({t[2]:.2f}){cut}")
        out.append(f"  {blind:6.2f}  settlement heard")
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cache", default=None)
    ap.add_argument("--goal", type=float, default=1.5)
    ap.add_argument("--quote", default=",".join(QUOTED),
                    help="the games whose round is printed line by line (or all)")
    ap.add_argument("--json", default=None, help="also write the numbers to this file")
    ap.add_argument("raw", nargs="+")
    args = ap.parse_args()
    out = []
    numbers = []
    for path in args.raw:
        with open(path, encoding="utf-8") as f:
            raw = json.load(f)
        durations = model.Durations(raw["language"], args.cache)
        if out:
            out.append("")
        out += table(raw, durations, args.goal, args.quote.split(","))
        numbers.append(summary(raw, durations))
        durations.save()
    print("\n".join(out))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"goal": args.goal, "languages": numbers}, f, ensure_ascii=False, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
