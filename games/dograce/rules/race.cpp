// SPDX-License-Identifier: GPL-3.0-or-later
#include "race.h"

#include "core/cbingogo.h"
#include "core/numval.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dograce {

std::array<int, Lanes> drawLanes(core::Random &random)
{
    std::array<int, Lanes> lanes = cBingoGo::deal<Lanes>(random, Lanes);
    for (int &lane : lanes)
        --lane; // numbers 1 to 5, lanes 0 to 4
    return lanes;
}

bool fastAt(int type, int x)
{
    switch (type) {
    case 0:
        return x < 3400; // a finisher
    case 1:
        return x >= 5500; // a starter
    case 2:
        return x < 3200; // a late finisher
    case 4:
        return x > 3300 && x < 6000; // strong in the middle
    default:
        return false; // type 3 runs evenly
    }
}

// The step is 10 times a whole number from the floor of f. On its fast stretch a dog moves 40 to
// 60 twips, elsewhere 10 to 50, and type 3 moves 10 to 60 anywhere. For example, type 0 at x =
// 3000 with r = 0.5 gives f = 5.5 and a move of 50.
int stepSize(int type, int x, double r)
{
    double f;
    if (type == 3)
        f = 6 * r + 1;
    else if (fastAt(type, x))
        f = 3 * r + 4;
    else
        f = 5 * r + 1;
    return int(std::floor(f)) * 10;
}

int scoreFromText(std::string_view text)
{
    const double v = NumVal(text);
    if (std::isnan(v)) return 0;
    // Held to the range before rounding, so that no value can overflow.
    return int(std::nearbyint(std::clamp(v, double(MinScore), double(MaxScore))));
}

int raisedScore(int score)
{
    return score < MaxScore ? score + 1 : MaxScore;
}

// With DefaultScores the sum is 115, so the factors come to {6, 4, 2, 3, 5}; for example, 115 / 33
// gives 3, less 1 is 2.
std::array<int, Types> typeFactors(const std::array<int, Types> &scores)
{
    std::int64_t sum = 0;
    for (int s : scores)
        sum += s;
    std::array<int, Types> factors{};
    for (int t = 0; t < Types; ++t) {
        const std::int64_t divisor = std::max(scores[t], 1);
        // Int(S / score - 1): floor division, also for a negative sum.
        std::int64_t q = sum / divisor;
        // C++ division truncates toward zero, and the divisor is always at least 1, so only a
        // negative sum with a remainder needs one less. For example, -7 / 2 gives -3, which
        // becomes -4, the floor of -3.5.
        if (sum % divisor != 0 && sum < 0) --q;
        factors[t] = int(q - 1);
    }
    return factors;
}

int pairOdds(int factorA, int factorB)
{
    const std::int64_t sum = std::int64_t(factorA) + factorB;
    return int(std::clamp<std::int64_t>(sum, MinOdds, MaxOdds));
}

int winningPair(int laneA, int laneB)
{
    const int a = std::min(laneA, laneB);
    const int b = std::max(laneA, laneB);
    // The index follows the order of PairLanes: lanes 4 and 2 give a = 2, b = 4 and index 5, the
    // pair {2, 4}.
    switch (a) {
    case 1:
        return b == 2 ? 0 : b == 3 ? 1 : b == 4 ? 2 : 3;
    case 2:
        return b == 3 ? 4 : b == 4 ? 5 : 6;
    case 3:
        return b == 4 ? 7 : 8;
    default:
        return 9;
    }
}

Race::Race(const std::array<int, Lanes> &laneTypes) : types_(laneTypes)
{
    x_.fill(StartLine);
}

Race::Race(const std::array<int, Lanes> &laneTypes, const std::array<int, Lanes> &positions)
    : types_(laneTypes), x_(positions)
{
}

std::vector<Race::Move> Race::frame(const std::array<int, Lanes> &order,
                                    const std::function<double()> &rnd)
{
    std::vector<Move> moves;
    for (int lane : order) {
        // Checked before each lane, so once the second dog is placed, the lanes later in the order
        // neither move nor draw from rnd.
        if (over()) break;
        if (lane < 0 || lane >= Lanes || lane == firstLane_) continue;
        Move m{lane, x_[lane], 0, 0};
        m.to = m.from - stepSize(types_[lane], m.from, rnd());
        x_[lane] = m.to;
        if (m.to <= GoalLine) {
            // finishCount_ is 0 or 1 here, because over() has already stopped the loop at 2.
            placed_[finishCount_] = lane;
            m.place = ++finishCount_;
            firstLane_ = lane;
        }
        moves.push_back(m);
    }
    return moves;
}

Meeting::Meeting(const std::array<int, Lanes> &laneTypes, const std::array<int, Types> &scores)
    : race_(laneTypes), TypeScore(scores)
{
    const auto factors = typeFactors(scores);
    for (int i = 0; i < Lanes; ++i) {
        const int t = laneTypes[i];
        // A lane type outside 0 to 4 has factor 0.
        LaneFactor[i] = t >= 0 && t < Types ? factors[t] : 0;
    }
    for (int j = 0; j < Pairs; ++j)
        odds_[j] = pairOdds(LaneFactor[PairLanes[j].a - 1], LaneFactor[PairLanes[j].b - 1]);
}

std::vector<Race::Move> Meeting::frame(const std::array<int, Lanes> &order,
                                       const std::function<double()> &rnd)
{
    std::vector<Race::Move> moves = race_.frame(order, rnd);
    for (const Race::Move &m : moves) {
        const int t = race_.type(m.lane);
        // Only a move that placed a dog has a nonzero place, so each placed dog raises its type's
        // score once.
        if (m.place != 0 && t >= 0 && t < Types) TypeScore[t] = raisedScore(TypeScore[t]);
    }
    return moves;
}

Pair Meeting::placed() const
{
    // The placed lanes run 0 to 4 and are raised by 1 to the shown numbers before winningPair maps
    // them to a bet.
    const int a = race_.placed()[0] + 1, b = race_.placed()[1] + 1;
    return {std::min(a, b), std::max(a, b)};
}

std::int64_t Meeting::payout(const std::array<std::int64_t, Pairs> &bets) const
{
    const int j = wonPair();
    // Only the stake on the won pair pays; for example, odds 8 and a stake of 3 pay 24, and stakes
    // on every other pair are lost.
    return std::int64_t(odds_[j]) * bets[j];
}

} // namespace dograce
