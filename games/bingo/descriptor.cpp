// SPDX-License-Identifier: GPL-3.0-or-later
// Bingo: what the arcade knows of the game outside its window, and how the odds bench
// measures it.
#include "bingo.h"

#include "games/bingo/rules/game.h"
#include "games/common/descriptor.h"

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

GameEntry Bingo::descriptor()
{
    // clang-format off
    return describe<Bingo>({
        .menu = {"Command1", {120, 120, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "ビンゴ")},
        .topic = {"Label1", {240, 240, 975, 375}, QT_TRANSLATE_NOOP("Help", "・ ビンゴ")},
        .summary = {"Label8", {1800, 240, 5175, 375}, QT_TRANSLATE_NOOP("Help", "１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。")},
        .publishedOdds = "1.47",
        .odds = GameEntry::Odds{3, measure},
    });
    // clang-format on
}
