// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/gamewindow.h"
#include "ui/twips.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Everything the arcade knows of one game outside its window: the menu's button, Help's lines,
// the records window's row and how to make the window. (The odds bench's measurement is in the
// game's rules, games/<game>/rules/odds.cpp.) Each game
// gives its own (Slot::descriptor() in games/slot/descriptor.cpp); shell/gametable lists them.
struct GameEntry
{
    // A label or button of the shell's windows: its widget name, its box in twips and its text,
    // the source text, translated where it is shown.
    struct Caption
    {
        const char *name;
        ui::Rect rect;
        const char *text;
    };

    // From the window class (describe<W>): its form name ("Slot"), caption ("Slot Machine") and
    // how to make the window.
    QString form{};
    QString caption{};
    std::function<GameWindow *(Context &, QWidget *opener)> make{};
    Caption menu;                   // the menu's button (text in the context "GameMain")
    Caption topic;                  // Help: the game's name, a link that opens it ("Help")
    Caption summary;                // Help: what the game is ("Help")
    std::optional<Caption> note{};  // Help: a note under it, in red ("Help")
    const char *publishedOdds = ""; // the records: the return per credit staked, as published
};

// The entry of window class W: its form name and caption from W::form, its window made by W's
// constructor, the rest as given.
template <class W> GameEntry describe(GameEntry entry)
{
    entry.form = W::form.name;
    entry.caption = W::form.caption;
    entry.make = [](Context &context, QWidget *opener) -> GameWindow * {
        return new W(context, opener);
    };
    return entry;
}
