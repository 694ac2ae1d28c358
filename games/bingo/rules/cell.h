// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

namespace bingo {

// A colour as the cards paint their cells.
struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb &) const = default;
};

inline constexpr Rgb LightGrey{192, 192, 192}; // a marked cell, and the free centre
inline constexpr Rgb Yellow{255, 255, 0};      // a marked cell of a reach line
inline constexpr Rgb Red{255, 0, 0};           // a cell of a complete line

inline constexpr int CardCells = 25; // the numbered cells of a card; the headers are the window's
inline constexpr int CentreCell = 12;

// One numbered cell of a card: its number, its mark and the colour the card maker or the line
// checker painted it. The window shows the number as the cell's caption, the mark as its Tag
// ("1" marked, "0" not) and the colour as its background.
struct Cell
{
    int number = 0;            // 1 to 30; 0 for the free centre
    bool marked = false;       // hit by a drawn number, or the free centre
    std::optional<Rgb> colour; // none: the card's plain background
};

// A card: 25 cells row by row, the cell in row r and column c at 5r + c.
using Card = std::array<Cell, CardCells>;

// A cell's caption: its number, or "*" for the free centre.
inline std::string captionOf(const Cell &cell)
{
    return cell.number == 0 ? std::string("*") : std::to_string(cell.number);
}

} // namespace bingo
