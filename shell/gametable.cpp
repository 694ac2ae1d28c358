// SPDX-License-Identifier: GPL-3.0-or-later
#include "gametable.h"

#include "games/bingo/bingo.h"
#include "games/dice/dice.h"
#include "games/dograce/dango.h"
#include "games/kabu/kabu.h"
#include "games/mark/card.h"
#include "games/premium/winner.h"
#include "games/roulette/roter.h"
#include "games/slot/slot.h"
#include "games/treasure/takara.h"

// Builds the table once, on the first call; every caller gets the same static vector, so pointers
// into it stay valid until the program ends.
const std::vector<GameEntry> &gameTable()
{
    // clang-format off
    static const std::vector<GameEntry> table{
        Bingo::descriptor(),
        Slot::descriptor(),
        Takara::descriptor(),
        Roter::descriptor(),
        Dice::descriptor(),
        Kabu::descriptor(),
        Dango::descriptor(),
        Card::descriptor(),
        Winner::descriptor(),
    };
    // clang-format on
    return table;
}

const GameEntry *findGame(const QString &form)
{
    // Compares forms in table order; the first match is returned.
    for (const GameEntry &g : gameTable())
        if (g.form == form) return &g;
    // Null when no game has that form, which openGame checks.
    return nullptr;
}
