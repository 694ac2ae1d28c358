// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "game.h"

#include <array>
#include <vector>

namespace {

using odds::Row;

// Odds. Bingo: the game from its deal to its settlement, step by step as the window plays it. A
// card's odds freeze on the draw that completes its first line; it pays odds × bet × the lines
// it has after the twelfth draw.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    // The four cards are made alike, so one card stands for each; the second row stakes on all.
    Row oneCard{"Bingo", "one credit on one card (card A)", {}, {}};
    Row allCards{"Bingo", "one credit on each of the four cards", {}, {}};
    for (long g = 0; g < plays; ++g) {
        bingo::Game game(random);
        for (int k = 0; k < bingo::Cards; ++k)
            game.addBet(k);
        while (game.next().kind != bingo::Step::Kind::Settle) {
        }
        // Card A alone: what the settlement pays on its bet, lines and odds.
        const std::array<bingo::CardResult, bingo::Cards> onA{
            {{1, double(game.lines(0)), double(game.odds(0))}}};
        oneCard.measured.add(double(bingo::settlementWin(onA)));
        allCards.measured.add(double(game.win()) / bingo::Cards);
    }
    rows.push_back(oneCard);
    rows.push_back(allCards);
}

} // namespace

// The bench's measurement of Bingo.
extern const odds::Game odds_bingo{"Bingo", 3, measure};
