// SPDX-License-Identifier: GPL-3.0-or-later
#include "pieces.h"

#include "core/numval.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace premium {

// The text stored for a piece that is not owned: its offset alone, which isOwned reads as flag 0.
std::string defaultText(int piece)
{
    return std::to_string(PieceKeys.at(piece).offset);
}

bool isOwned(int piece, std::string_view stored)
{
    constexpr std::size_t ReadBuffer = 5;
    // Only the first five characters of the stored text are read.
    const double value = NumVal(stored.substr(0, ReadBuffer));
    const auto flag = roundToInt64(value - PieceKeys.at(piece).offset);
    // The flag is a 16-bit value; one outside that range is not owned (and is not wrapped).
    if (!flag || *flag < std::numeric_limits<std::int16_t>::min() ||
        *flag > std::numeric_limits<std::int16_t>::max())
        return false;
    // Only flag 1 means owned; 0 and every other 16-bit value do not.
    return *flag == 1;
}

// The inverse of isOwned: the offset for a missing piece, offset + 1 for an owned one.
int storedValue(int piece, bool owned)
{
    return PieceKeys.at(piece).offset + (owned ? 1 : 0);
}

void Puzzle::load(const std::array<std::string, PieceCount> &stored)
{
    for (int k = 0; k < PieceCount; ++k)
        owned_[k] = isOwned(k, stored[k]);
}

bool Puzzle::buy(int k)
{
    // Returns whether piece k was already owned and marks it owned; at() throws std::out_of_range
    // for a k outside the array.
    return std::exchange(owned_.at(k), true);
}

void Puzzle::clear()
{
    owned_.fill(false);
}

int Puzzle::missing() const
{
    return int(std::count(owned_.begin(), owned_.end(), false));
}

} // namespace premium
