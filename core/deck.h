// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cbingogo.h"

#include <array>
#include <cstddef>

// A deck of playing cards: four suits of Ranks values each, numbered 1 to 4 x Ranks. Card n has
// the value ((n - 1) mod Ranks) + 1 and the suit ((n - 1) div Ranks) + 1. Oicho-Kabu plays A to
// 9, Mark A to K.
namespace deck {

struct Card
{
    int value; // 1 (A) to Ranks
    int suit;  // 1 heart, 2 club, 3 diamond, 4 spade
};

// A number outside the deck gives its last card (the highest spade).
template <int Ranks> constexpr Card cardOf(int number)
{
    constexpr int size = 4 * Ranks;
    if (number < 1 || number > size) number = size;
    return {(number - 1) % Ranks + 1, (number - 1) / Ranks + 1};
}

// N different cards of the deck, every order equally likely (drawn by cBingoGo, which re-seeds
// the random source first).
template <int Ranks, std::size_t N> std::array<Card, N> deal(core::Random &random)
{
    const auto numbers = cBingoGo::deal<N>(random, 4 * Ranks);
    std::array<Card, N> cards{};
    for (std::size_t k = 0; k < N; ++k)
        cards[k] = cardOf<Ranks>(numbers[k]);
    return cards;
}

} // namespace deck
