// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "hunt.h"

#include <array>
#include <vector>

namespace {

using odds::exactText;
using odds::Row;

// Odds. Treasure hunting: the chests are dealt the codes 1 to 25; the player opens them one by
// one (which one does not matter: the deal is uniform) and takes the win after k finds.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    std::array<Row, treasure::GoldChests + 1> stops;
    for (int k = 1; k <= treasure::GoldChests; ++k) {
        // The chance of k finds in a row: 11/25 × 10/24 × ...
        double chance = 1;
        for (int i = 0; i < k; ++i)
            chance *= double(treasure::GoldChests - i) / (treasure::Chests - i);
        stops[k] = {"Treasure hunting",
                    "take the win after " + std::to_string(k) + (k == 1 ? " find" : " finds") +
                        " (×" + std::to_string(treasure::winFor(1, k)) + ")",
                    {},
                    exactText(double(treasure::winFor(1, k)) * chance)};
    }
    treasure::Hunt hunt;
    for (long g = 0; g < plays; ++g) {
        // The chests opened in order until one is empty.
        hunt.deal(random, 1);
        for (int i = 0; hunt.open(i) == treasure::Chest::Gold; ++i) {
        }
        for (int k = 1; k <= treasure::GoldChests; ++k)
            stops[k].measured.add(hunt.finds() >= k ? double(treasure::winFor(1, k)) : 0.0);
    }
    rows.insert(rows.end(), stops.begin() + 1, stops.end());
}

} // namespace

// The bench's measurement of Takara.
extern const odds::Game odds_treasure{"Takara", 4, measure};
