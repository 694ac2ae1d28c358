// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules.h"

#include "core/numval.h"

#include <algorithm>

namespace bingo {

int columnOf(int number)
{
    // 13 gives 12 / 6 = 2 (N). 0 gives -1 / 6 = 0 by truncation. 31 gives 5, held to 4.
    return std::clamp((number - 1) / 6, 0, 4);
}

BallFrame ballFrame(int t)
{
    // Keeps the column in 0 to 4 even for a negative t.
    const int column = ((t % 5) + 5) % 5;
    Hostess hostess = Hostess::EyesOpen;
    if (t == 2 || t == 17 || t == 27) hostess = Hostess::EyesClosed;
    if (t == 29) hostess = Hostess::MouthOpen;
    // Frame 5 shows 2 in column 0; frame 29 shows 6 x 4 + 5 + 1 = 30.
    return {6 * column + t / 5 + 1, column, hostess};
}

std::int64_t settlementWin(const std::array<CardResult, 4> &cards)
{
    std::int64_t win = 0;
    for (const CardResult &c : cards)
        win += roundToInt64(c.odds * (c.bet * c.lines)).value_or(0);
    return win;
}

} // namespace bingo
