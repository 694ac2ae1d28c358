// SPDX-License-Identifier: GPL-3.0-or-later
#include "cbingomake.h"

#include <algorithm>
#include <array>

void cBingoMake::make()
{
    if (!Canvas) return;
    bingo::Card &card = *Canvas;
    constexpr int Range = 6; // numbers per column
    for (int c = 0; c < 5; ++c) {
        std::array<std::int16_t, 16> pool{}, pick{};
        for (int j = 0; j < Range; ++j)
            pool[j] = std::int16_t(j + 1);
        // The last entry not yet taken moves into the slot just emptied, so the six picks are a
        // random order of 1..6; the sixth is left off the card.
        for (int j = 0; j < Range; ++j) {
            const int r = std::clamp(random_.pick(Range - j), 0, Range - 1 - j);
            pick[j] = pool[r];
            pool[r] = pool[Range - 1 - j];
        }
        for (int j = 0; j < 5; ++j) {
            bingo::Cell &cell = card[5 * j + c];
            cell.number = 6 * c + pick[j];
            cell.marked = false;
        }
    }
    bingo::Cell &centre = card[bingo::CentreCell];
    centre.number = 0;
    centre.colour = bingo::LightGrey;
    centre.marked = true;
}
