// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinechk.h"

void cLineChk::BingoCheck()
{
    // Returns without marking when there is no card or Num falls outside Master, so an index past
    // the last draw changes nothing.
    if (!Canvas || Num < 0 || std::size_t(Num) >= Master.size()) return;
    const int number = Master[std::size_t(Num)];
    for (bingo::Cell &cell : *Canvas) {
        // The nonzero test keeps the free centre, whose number is 0, out of the match; it is
        // already marked.
        if (cell.number != 0 && cell.number == number) {
            cell.colour = bingo::LightGrey;
            cell.marked = true;
        }
    }
}

void cLineChk::LineCheck()
{
    // Both counts are cleared before the null check, so a call with no card reports zero reaches
    // and zero lines.
    rich_ = 0;
    end_ = 0;
    if (!Canvas) return;
    bingo::Card &card = *Canvas;
    // Reach pass first, so that a cell on both a reach line and a complete line ends red.
    for (const auto &line : Lines) {
        int marked = 0;
        for (int i : line)
            marked += card[i].marked;
        // Exactly four: a complete line is not a reach. Only its marked cells turn yellow; the
        // unmarked fifth keeps its colour.
        if (marked != 4) continue;
        ++rich_;
        for (int i : line)
            if (card[i].marked) card[i].colour = bingo::Yellow;
    }
    for (const auto &line : Lines) {
        bool complete = true;
        for (int i : line)
            if (!card[i].marked) {
                complete = false;
                break;
            }
        if (!complete) continue;
        // Each complete line counts once, so a draw that completes a row and a column at once
        // raises the count by two.
        ++end_;
        for (int i : line)
            card[i].colour = bingo::Red;
    }
}
