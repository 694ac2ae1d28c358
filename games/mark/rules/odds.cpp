// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "markrules.h"

#include <array>
#include <vector>

namespace {

using odds::exactText;
using odds::Row;

// Odds. Mark: five cards from 52; the choices stay as set for the whole play.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    using mark::Mode;
    struct Choice
    {
        Mode mode;
        std::array<int, mark::Choices> suits;
        const char *name;
    };
    const std::array<Choice, 8> choices{{
        {Mode::Combination, {1, 2, 3}, "combination, three different suits (♥♣♦)"},
        {Mode::Combination, {1, 1, 2}, "combination, a suit twice (♥♥♣)"},
        {Mode::Combination, {1, 1, 1}, "combination, one suit three times (♥♥♥)"},
        {Mode::Order, {1, 2, 3}, "order, three different suits (♥♣♦)"},
        {Mode::Order, {1, 1, 2}, "order, ♥♥♣"},
        {Mode::Order, {1, 2, 1}, "order, ♥♣♥"},
        {Mode::Order, {1, 2, 2}, "order, ♥♣♣"},
        {Mode::Order, {1, 1, 1}, "order, ♥♥♥"},
    }};
    // Exact: every sequence of five suits, weighted by its chance from a 52-card deck.
    std::vector<Row> out;
    for (const Choice &c : choices) {
        double expected = 0;
        std::array<int, 5> suit{};
        for (int code = 0; code < 1024; ++code) {
            std::array<int, 5> left{0, 13, 13, 13, 13};
            double chance = 1;
            for (int i = 0; i < mark::CardsDealt; ++i) {
                suit[i] = (code >> (2 * i)) % 4 + 1;
                chance *= double(left[suit[i]]--) / (mark::DeckSize - i);
            }
            mark::Round round(c.mode);
            for (int s : suit)
                round.turn(s, c.suits);
            expected += chance * double(round.payout(1));
        }
        out.push_back({"Mark", c.name, {}, exactText(expected)});
    }
    std::array<int, mark::CardsDealt> suit{};
    for (long g = 0; g < plays; ++g) {
        const std::array<mark::DeckCard, mark::CardsDealt> dealt = mark::deal(random);
        for (int i = 0; i < mark::CardsDealt; ++i)
            suit[i] = dealt[i].suit;
        for (std::size_t k = 0; k < choices.size(); ++k) {
            mark::Round round(choices[k].mode);
            for (int s : suit)
                round.turn(s, choices[k].suits);
            out[k].measured.add(double(round.payout(1)));
        }
    }
    rows.insert(rows.end(), out.begin(), out.end());
}

} // namespace

// The bench's measurement of Card.
extern const odds::Game odds_mark{"Card", 6, measure};
