// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "dicerules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using odds::format;
using odds::Row;

// Odds. Dice: two dice, each Int(6 Rnd). Every one of the 51 bets is counted exactly over the 36
// outcomes; one bet of each kind is also measured.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    struct Kind
    {
        const char *name;
        int count;
        void (*place)(dice::Bets &, int);
    };
    const std::array<Kind, 3> kinds{{
        {"one outcome, pays 36 (measured on (1,1))", dice::Outcomes,
         [](dice::Bets &b, int i) { b.pair[i] = 1; }},
        {"one field, pays 9 (measured on A)", dice::Fields,
         [](dice::Bets &b, int i) { b.field[i] = 1; }},
        {"one line, pays 3 (measured on A+B+C)", dice::Lines,
         [](dice::Bets &b, int i) { b.line[i] = 1; }},
    }};
    std::array<Row, kinds.size()> out;
    std::array<dice::Bets, kinds.size()> measuredBet{};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // The credits returned over the 36 outcomes, for every bet of this kind.
        std::int64_t low = INT64_MAX, high = INT64_MIN;
        for (int i = 0; i < kinds[k].count; ++i) {
            dice::Bets bet;
            kinds[k].place(bet, i);
            std::int64_t returned = 0;
            for (int o = 0; o < dice::Outcomes; ++o)
                returned += dice::payout(bet, o);
            low = std::min(low, returned);
            high = std::max(high, returned);
        }
        const std::string exact = low == high ? format("%.4f (each of the %g)",
                                                       double(low) / dice::Outcomes, kinds[k].count)
                                              : format("%.4f to %.4f", double(low) / dice::Outcomes,
                                                       double(high) / dice::Outcomes);
        out[k] = {"Dice", kinds[k].name, {}, exact};
        kinds[k].place(measuredBet[k], 0);
    }
    for (long i = 0; i < plays; ++i) {
        const int first = random.pick(dice::Faces);
        const int second = random.pick(dice::Faces);
        const int outcome = dice::outcome(first, second);
        for (std::size_t k = 0; k < kinds.size(); ++k)
            out[k].measured.add(double(dice::payout(measuredBet[k], outcome)));
    }
    rows.insert(rows.end(), out.begin(), out.end());
}

} // namespace

// The bench's measurement of Dice.
extern const odds::Game odds_dice{"Dice", 2, measure};
