// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "cbingomake.h"
#include "core/cbingogo.h"

#include <algorithm>

namespace bingo {

bool Step::newReach() const
{
    // True when any card's flag is set.
    return std::find(reach.begin(), reach.end(), true) != reach.end();
}

bool Step::newLine() const
{
    return std::find(line.begin(), line.end(), true) != line.end();
}

Game::Game(core::Random &random)
{
    // The numbers are drawn first, then the four cards, all from this one seeding; cBingoMake does
    // not reseed.
    random.reseed();
    numbers_ = cBingoGo::deal<Draws>(random, 30);
    cBingoMake CardMaker(random);
    for (Card &card : cards_) {
        CardMaker.Canvas = &card;
        CardMaker.make();
    }
    // Before START every card shows the first draw's odds, 500.
    odds_.fill(DrawOdds[0]);
}

void Game::addBet(int k)
{
    if (k >= 0 && k < Cards) ++bets_[k];
}

int Game::nextWait() const
{
    // The first frame of each new ball waits 1500 ms after the previous reveal; the first frame
    // after START (DrawCount 0) and every other frame wait 100 ms.
    if (DrawCount < Draws) return SpinCount == 0 && DrawCount > 0 ? AfterRevealMs : FrameMs;
    return settled_ ? ResultMs : AfterRevealMs;
}

Step Game::next()
{
    Step step;
    if (over_) {
        step.kind = Step::Kind::Redeal;
    } else if (DrawCount < Draws) {
        step.draw = DrawCount;
        for (int k = 0; k < Cards; ++k)
            if (oddsLock_[k] == 0) odds_[k] = DrawOdds[DrawCount];
        // Frames 0 to 29, then the reveal at SpinCount 30, which restarts the count: 31 steps per
        // draw.
        if (SpinCount < BallFrames) {
            step.kind = Step::Kind::BallFrame;
            step.frame = SpinCount++;
        } else {
            step.kind = Step::Kind::Reveal;
            SpinCount = 0;
            reveal(step);
        }
    } else if (!settled_) {
        step.kind = Step::Kind::Settle;
        settled_ = true;
        std::array<CardResult, Cards> results;
        for (int k = 0; k < Cards; ++k)
            results[k] = {double(bets_[k]), double(lines_[k]), double(odds_[k])};
        win_ = settlementWin(results);
    } else {
        step.kind = Step::Kind::Redeal;
        // From here on every call returns Redeal.
        over_ = true;
    }
    return step;
}

void Game::reveal(Step &step)
{
    LineChecker.Master = numbers_;
    LineChecker.Num = std::int16_t(DrawCount);
    for (int k = 0; k < Cards; ++k) {
        LineChecker.Canvas = &cards_[k];
        LineChecker.BingoCheck();
        LineChecker.LineCheck();
        const int e = LineChecker.EndCheck();
        const int r = LineChecker.RichCheck();
        // A new reach: more reach lines than the card has had so far in this game.
        if (highestReach_[k] < r) {
            highestReach_[k] = r;
            step.reach[k] = true;
        }
        // A new line; the first freezes the card's odds at this draw's.
        if (lines_[k] < e) {
            lines_[k] = e;
            step.line[k] = true;
            // odds_ already holds this draw's odds from next(); a first line on draw index 6
            // freezes the card at 60.
            if (oddsLock_[k] == 0) oddsLock_[k] = odds_[k];
        }
    }
    // Incremented after all four cards, so Num was this draw's index throughout.
    ++DrawCount;
}

} // namespace bingo
