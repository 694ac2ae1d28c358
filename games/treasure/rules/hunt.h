// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace core {
class Random;
}

// The rules of the treasure hunt, without any window: what a chest's code means, the doubling
// ladder of the win, and which controls each state of the window leaves enabled.
namespace treasure {

inline constexpr int Chests = 25;     // a 5 x 5 grid, dealt the codes 1 to 25
inline constexpr int GoldChests = 11; // codes 1 to 11 hold gold, 12 to 25 are empty
inline constexpr int FoundCode = 100; // a chest whose gold was found in this hunt

// What a click on a chest with this code does.
enum class Chest {
    Gold,  // a find: the win doubles
    Empty, // the hunt is lost
    Found, // gold already found in this hunt: nothing
    None,  // no code dealt: nothing
};
Chest chestOf(int code);
// The codes of a hunt: 1 to 25 in a random order, one a chest (drawn by cBingoGo, which re-seeds
// the random source first).
std::array<int, Chests> dealCodes(core::Random &random);

// The win after `finds` finds: stake x 2^finds, wide enough for any 32-bit stake.
std::int64_t winFor(std::int64_t stake, int finds);
// The factor the question offers after `finds` finds: 2^(finds + 1).
std::int64_t nextFactor(int finds);

// One hunt, from START until its win is taken or lost: the codes dealt, the finds and the win
// that stands.
class Hunt
{
public:
    // START: deals the codes for a hunt on `stake`.
    void deal(core::Random &random, std::int64_t stake);
    // Opens chest `i`: gold doubles the win and marks the chest found; an empty chest loses the
    // win, which ends the hunt; a chest found already, or without a code, changes nothing.
    Chest open(int i);
    // No: the win taken, which ends the hunt.
    std::int64_t take();

    int code(int i) const { return ChestCode[i]; }
    int finds() const { return FindCount; }
    std::int64_t win() const { return win_; }
    // The factor the question offers now.
    std::int64_t offer() const { return nextFactor(FindCount); }

private:
    std::array<int, Chests> ChestCode{};
    int FindCount = 0;
    std::int64_t stake_ = 0;
    std::int64_t win_ = 0;
};

// The states of the window.
enum class State {
    Idle,     // after loading, after a loss, after "No"
    Staked,   // a stake waits for START; a background click shows the hint
    Hint,     // the hint panel is shown
    Hunting,  // the chests wait for a click
    Found,    // the pause after a find
    Question, // "Yes" or "No"
    Lost,     // the empty chest and the losing banner
};

// The controls outside the panels that a state leaves enabled. The panels' own buttons ("Ｏ Ｋ",
// "Yes", "No") act whenever their panel is shown.
struct Controls
{
    bool bet = false;
    bool start = false;
    bool playOut = false;
    bool chests = false;
};
Controls controlsIn(State state);

} // namespace treasure
