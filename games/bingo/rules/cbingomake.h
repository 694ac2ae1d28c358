// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cell.h"
#include "core/random.h"

// cBingoMake: fills one bingo card. Column c (0 = B .. 4 = O) takes five of the six numbers
// 6c+1 .. 6c+6 in random order; the centre becomes the free cell "*", light grey and marked.
// The colours of the other cells are left alone.
class cBingoMake
{
public:
    explicit cBingoMake(core::Random &random) : random_(random) {}

    // Fills the card held in Canvas. Does not seed the random source: the deal does that once.
    void make();
    // The card to fill; set before make.
    bingo::Card *Canvas = nullptr;

private:
    core::Random &random_;
};
