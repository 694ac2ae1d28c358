// SPDX-License-Identifier: GPL-3.0-or-later
#include "markrules.h"

namespace mark {

int nextSuit(int suit)
{
    // Suit 4 wraps back to 1, and any value outside 1 to 4 also gives 1.
    return suit >= Heart && suit < Spade ? suit + 1 : int(Heart);
}

int bonusForCard(int i)
{
    return i < 3 ? 5 : i == 3 ? 2 : 1;
}

int Round::turn(int suit, const std::array<int, Choices> &choices)
{
    if (over()) return -1;
    ++turned_;
    for (int j = 0; j < Choices; ++j) {
        if (lit_[j]) continue;
        if (choices[j] == suit) {
            lit_[j] = true;
            return j;
        }
        // In order mode only the first open lamp is tried.
        if (mode_ == Mode::Order) return -1;
    }
    return -1;
}

std::int64_t Round::payout(std::int64_t stake) const
{
    if (!won()) return 0;
    // turn counts no card once the play is over, so turned_ - 1 is the card that lit the third
    // lamp. For example, combination, stake 1, won on card 5: 1 × 3 × 1 = 3.
    return stake * static_cast<int>(mode_) * bonusForCard(turned_ - 1);
}

} // namespace mark
