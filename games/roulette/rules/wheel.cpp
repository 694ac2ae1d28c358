// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheel.h"

namespace roulette {

// Writable counter; nullptr tells callers the number takes no stakes.
std::int64_t *Bets::of(int n)
{
    switch (n) {
    case 2:
        return &Bet2;
    case 4:
        return &Bet4;
    case 6:
        return &Bet6;
    case 10:
        return &Bet10;
    }
    return nullptr;
}

std::int64_t Bets::of(int n) const
{
    switch (n) {
    case 2:
        return Bet2;
    case 4:
        return Bet4;
    case 6:
        return Bet6;
    case 10:
        return Bet10;
    }
    // Other numbers read as no stake, so wins() of 0 is 0.
    return 0;
}

std::optional<std::int64_t> payout(const Bets &bets, int stopLamp)
{
    // An out-of-range lamp gets nullopt, as a stop on 0 does.
    if (stopLamp < 0 || stopLamp >= Lamps) return std::nullopt;
    const int n = LampNumber[stopLamp];
    if (n == 0) return std::nullopt;
    return bets.wins(n);
}

std::chrono::milliseconds stepPause(int step, int stopLamp)
{
    using std::chrono::milliseconds;
    // Steps run from 0 to stopLamp + 97; for stopLamp 5, steps 0–86 pause 40 ms, 87–96 100 ms and
    // 97–102 250 ms.
    if (step < stopLamp + 82) return milliseconds(40);
    if (step < stopLamp + 92) return milliseconds(100);
    return milliseconds(250);
}

} // namespace roulette
