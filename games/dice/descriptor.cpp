// SPDX-License-Identifier: GPL-3.0-or-later
// Dice: what the arcade knows of the game outside its window, and how the odds bench
// measures it.
#include "dice.h"

#include "games/common/descriptor.h"
#include "games/dice/rules/dicerules.h"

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

GameEntry Dice::descriptor()
{
    // clang-format off
    return describe<Dice>({
        .menu = {"Command4", {120, 1560, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "サイコロ")},
        .topic = {"Label3", {240, 1440, 1215, 375}, QT_TRANSLATE_NOOP("Help", "・ サイコロ")},
        .summary = {"Label10", {1800, 1440, 5175, 375}, QT_TRANSLATE_NOOP("Help", "２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。")},
        .publishedOdds = "1.00",
        .odds = GameEntry::Odds{2, measure},
    });
    // clang-format on
}
