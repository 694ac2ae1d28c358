// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "wheel.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using odds::format;
using odds::Row;

// Odds. Roulette: the stop lamp is Int(14 Rnd); a stake on n pays n on a lamp numbered n.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    std::array<Row, roulette::StakeNumbers.size()> bets;
    for (std::size_t k = 0; k < bets.size(); ++k) {
        const int n = roulette::StakeNumbers[k];
        const int lamps =
            int(std::count(roulette::LampNumber.begin(), roulette::LampNumber.end(), n));
        bets[k] = {"Roulette",
                   "on " + std::to_string(n) + " (" + std::to_string(lamps) + " of 14 lamps)",
                   {},
                   format("%g/14 = %.4f", n * lamps, n * lamps / 14.0)};
    }
    for (long i = 0; i < plays; ++i) {
        const int stop = random.pick(roulette::Lamps);
        for (std::size_t k = 0; k < bets.size(); ++k) {
            roulette::Bets stake;
            *stake.of(roulette::StakeNumbers[k]) = 1;
            bets[k].measured.add(double(roulette::payout(stake, stop).value_or(0)));
        }
    }
    rows.insert(rows.end(), bets.begin(), bets.end());
}

} // namespace

// The bench's measurement of Roter.
extern const odds::Game odds_roulette{"Roter", 1, measure};
