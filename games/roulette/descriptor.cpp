// SPDX-License-Identifier: GPL-3.0-or-later
// Roter: what the arcade knows of the game outside its window, and how the odds bench
// measures it.
#include "roter.h"

#include "games/common/descriptor.h"
#include "games/roulette/rules/wheel.h"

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

GameEntry Roter::descriptor()
{
    // clang-format off
    return describe<Roter>({
        .menu = {"Command3", {1440, 840, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "ルーレット")},
        .topic = {"Label5", {240, 2640, 1335, 375}, QT_TRANSLATE_NOOP("Help", "・ ルーレット")},
        .summary = {"Label12", {1800, 2640, 5295, 375}, QT_TRANSLATE_NOOP("Help", "次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）")},
        .publishedOdds = "0.71–0.86",
        .odds = GameEntry::Odds{1, measure},
    });
    // clang-format on
}
