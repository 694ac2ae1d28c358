// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "reels.h"

#include <vector>

namespace {

using odds::exactText;
using odds::Row;

// Odds. Slot machine: three start rows, each Int(10 Rnd); the stake times the pay factor.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    double exact = 0;
    for (int r1 = 0; r1 < slot::Rows; ++r1)
        for (int r2 = 0; r2 < slot::Rows; ++r2)
            for (int r3 = 0; r3 < slot::Rows; ++r3)
                exact += slot::spinFromStartRows(r1, r2, r3).PayFactor / 1000.0;
    Row row{"Slot machine", "any stake (pays stake × flag factor)", {}, exactText(exact)};
    for (long i = 0; i < plays; ++i) {
        const int r1 = random.pick(slot::Rows);
        const int r2 = random.pick(slot::Rows);
        const int r3 = random.pick(slot::Rows);
        row.measured.add(double(slot::payout(1, slot::spinFromStartRows(r1, r2, r3).PayFactor)));
    }
    rows.push_back(row);
}

} // namespace

// The bench's measurement of Slot.
extern const odds::Game odds_slot{"Slot", 0, measure};
