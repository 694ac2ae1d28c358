// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cell.h"
#include "clinechk.h"
#include "core/random.h"
#include "rules.h"

#include <array>
#include <cstdint>

namespace bingo {

inline constexpr int Cards = 4; // A to D

// A step of a game after START, in the order the window shows them.
struct Step
{
    enum class Kind {
        BallFrame, // a frame of the ball animation before a reveal
        Reveal,    // the next number: shown, marked on the cards, their lines counted
        Settle,    // the bets paid
        Redeal,    // the result has been on show; the game is over and the window deals anew
    };
    Kind kind = Kind::BallFrame;
    int draw = 0;  // BallFrame, Reveal: the draw, 0 to 11
    int frame = 0; // BallFrame: the animation frame, 0 to 29
    // Reveal: the cards that gained a reach beyond their highest count so far, and those that
    // completed a new line.
    std::array<bool, Cards> reach{}, line{};

    // Reveal: some card gained a reach, some card completed a line.
    bool newReach() const;
    bool newLine() const;
    // The banners a reveal raises: BINGO when a card completed a line; REACH when a card gained
    // a reach and none completed a line (BINGO hides REACH, and REACH stays down under BINGO).
    bool bingoBanner() const { return newLine(); }
    bool reachBanner() const { return newReach() && !newLine(); }
};

// One game of Bingo from the deal to the redeal, without a window: the twelve numbers fixed at
// the deal, the four cards, the bets, and the game as the sequence of its steps. A card pays
// the odds of the draw on which its first line completed, times its bet and its lines at the
// end:
//
//     bingo::Game game(random);                        // the deal
//     game.addBet(0);                                  // one credit on card A
//     while (!game.over()) {
//         wait(game.nextWait());
//         const bingo::Step step = game.next();        // show it
//     }
class Game
{
public:
    // The deal: re-seeds the random source, draws the twelve numbers and makes the cards A to D.
    explicit Game(core::Random &random);

    // One more credit on card k (0 = A .. 3 = D); bets have no upper limit.
    void addBet(int k);

    // How long after the step before (after START for the first) the next step comes: each
    // ball frame and the reveal after them 100 ms apart, a new ball 1500 ms after the last
    // reveal, the settlement 1500 ms after the twelfth, the redeal 2000 ms after the settlement.
    int nextWait() const;
    // Takes the next step. Every step of a draw (its frames and its reveal) first shows that
    // draw's odds on the cards without a line.
    Step next();
    bool over() const { return over_; }

    // The numbers of the draw, in the order they are revealed.
    const std::array<int, Draws> &numbers() const { return numbers_; }
    const Card &card(int k) const { return cards_[k]; }
    std::int64_t bet(int k) const { return bets_[k]; }
    // Complete lines on card k so far.
    int lines(int k) const { return lines_[k]; }
    // The odds card k shows: the current draw's until its first line completes, then frozen.
    int odds(int k) const { return odds_[k]; }
    // 0 while card k has no line, then the odds it froze at.
    int oddsLock(int k) const { return oddsLock_[k]; }
    // The most reach lines card k has had at once in this game.
    int highestReach(int k) const { return highestReach_[k]; }
    // The settlement's win, once settled: odds x (bet x lines) of each card.
    std::int64_t win() const { return win_; }
    // Numbers revealed so far, 0 to 12.
    int drawCount() const { return DrawCount; }

private:
    void reveal(Step &step);

    // Numbers revealed so far; also the index of the next number to reveal.
    int DrawCount = 0;
    // The ball animation's next frame, 0 to 30 (30: the reveal comes next).
    int SpinCount = 0;

    std::array<int, Draws> numbers_{};
    std::array<Card, Cards> cards_{};
    cLineChk LineChecker;
    std::array<std::int64_t, Cards> bets_{};
    std::array<int, Cards> lines_{};
    std::array<int, Cards> odds_{};
    std::array<int, Cards> oddsLock_{};
    std::array<int, Cards> highestReach_{};
    std::int64_t win_ = 0;
    bool settled_ = false;
    bool over_ = false;
};

} // namespace bingo
