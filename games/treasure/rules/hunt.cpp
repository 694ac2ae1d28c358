// SPDX-License-Identifier: GPL-3.0-or-later
#include "hunt.h"

#include "core/cbingogo.h"

#include <algorithm>
#include <utility>

namespace treasure {

Chest chestOf(int code)
{
    // Tested first: the found mark 100 would otherwise count as empty, being above 11.
    if (code == FoundCode) return Chest::Found;
    if (code >= GoldChests + 1) return Chest::Empty;
    if (code >= 1) return Chest::Gold;
    // Zero or below, as in the zeroed codes before any deal: nothing happens.
    return Chest::None;
}

std::array<int, Chests> dealCodes(core::Random &random)
{
    return cBingoGo::deal<Chests>(random, Chests);
}

std::int64_t winFor(std::int64_t stake, int finds)
{
    // At most 2^11 times a 32-bit stake; the clamp only keeps a stray count from shifting out.
    return stake << std::clamp(finds, 0, GoldChests);
}

std::int64_t nextFactor(int finds)
{
    // After 2 finds the offer is 1 << 3 = 8, the win's next doubling.
    return std::int64_t(1) << (std::clamp(finds, 0, GoldChests) + 1);
}

void Hunt::deal(core::Random &random, std::int64_t stake)
{
    ChestCode = dealCodes(random);
    FindCount = 0;
    stake_ = stake;
    win_ = 0;
}

Chest Hunt::open(int i)
{
    const Chest chest = chestOf(ChestCode[i]);
    if (chest == Chest::Gold) {
        // Marking the chest makes a second click on it return Found and leave the win alone.
        ChestCode[i] = FoundCode;
        // The count rises before the win is figured, so the first find on stake 5 gives 5 << 1 =
        // 10.
        win_ = winFor(stake_, ++FindCount);
    } else if (chest == Chest::Empty) {
        // A lost win makes a later take() return 0.
        win_ = 0;
    }
    return chest;
}

std::int64_t Hunt::take()
{
    // Zeroes the win, so a second take returns 0.
    return std::exchange(win_, 0);
}

Controls controlsIn(State state)
{
    switch (state) {
    case State::Idle:
        return {.bet = true, .playOut = true};
    case State::Staked:
        return {.bet = true, .start = true};
    case State::Hunting:
        return {.chests = true};
    case State::Hint:
    case State::Found:
    case State::Question:
    case State::Lost:
        return {};
    }
    return {};
}

} // namespace treasure
