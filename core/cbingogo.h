// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// cBingoGo: draws numbers without repetition. It shuffles 1 to Total into a random order and
// returns the first Last of them. Bingo draws its twelve balls with it; Treasure hunting,
// Oicho-Kabu, Mark and the dog race deal with it.
class cBingoGo
{
public:
    static constexpr int MaxTotal = 76; // the size of the working lists

    explicit cBingoGo(core::Random &random) : random_(random) {}

    std::int16_t Total = 0;
    std::int16_t Last = 0;

    // Re-seeds the random source and draws: the first Last numbers of a random order of
    // 1 to Total. Total is held to 0..76 and Last to 0..Total.
    std::vector<int> make();

    // A deal as the games make it: a new draw with Total = total and Last = N; N numbers when
    // total is at least N.
    template <std::size_t N> static std::array<int, N> deal(core::Random &random, int total)
    {
        cBingoGo draw(random);
        draw.Total = std::int16_t(total);
        draw.Last = std::int16_t(N);
        const std::vector<int> numbers = draw.make();
        std::array<int, N> dealt{};
        std::copy_n(numbers.begin(), std::min(numbers.size(), N), dealt.begin());
        return dealt;
    }

private:
    core::Random &random_;
};
