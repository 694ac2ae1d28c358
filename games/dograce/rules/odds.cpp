// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "race.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using odds::Row;

// Odds. Dog race: the default type scores, kept for every race (as for a player who starts from
// a fresh settings file). The types are dealt to the lanes, each frame moves the dogs in a fresh
// order, and the first two to reach the goal line decide the pair.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    using namespace dograce;
    const char *const colour[Types] = {"red", "light blue", "white", "yellow", "magenta"};
    const auto factors = typeFactors(DefaultScores);
    // Each pair of types, whichever lanes the draw gives them, and each bet button.
    std::array<Row, Pairs> typePairs;
    std::array<std::array<int, Types>, Types> typePairIndex{};
    for (int a = 0, j = 0; a < Types; ++a)
        for (int b = a + 1; b < Types; ++b, ++j) {
            typePairIndex[a][b] = typePairIndex[b][a] = j;
            typePairs[j] = {"Dog race",
                            std::string(colour[a]) + " + " + colour[b] + " (odds " +
                                std::to_string(pairOdds(factors[a], factors[b])) + ")",
                            {},
                            {}};
        }
    // The lanes are alike (the order of moves is drawn afresh every frame), so one button stands
    // for each.
    Row button{"Dog race", "button 1-2, whatever dogs the draw puts in lanes 1 and 2", {}, {}};

    const std::function<double()> rnd = [&] { return random.rnd(); };
    for (long g = 0; g < plays; ++g) {
        const std::array<int, Lanes> types = drawLanes(random); // lane i runs type types[i]
        Meeting meeting(types, DefaultScores);
        while (!meeting.over())
            meeting.frame(drawLanes(random), rnd);
        std::array<std::int64_t, Pairs> bet{};
        for (int j = 0; j < Pairs; ++j) {
            bet.fill(0);
            bet[j] = 1;
            const double pays = double(meeting.payout(bet));
            if (j == 0) button.measured.add(pays);
            const int a = types[PairLanes[j].a - 1], b = types[PairLanes[j].b - 1];
            typePairs[typePairIndex[a][b]].measured.add(pays);
        }
    }
    rows.insert(rows.end(), typePairs.begin(), typePairs.end());
    rows.push_back(button);
}

} // namespace

// The bench's measurement of Dango.
extern const odds::Game odds_dograce{"Dango", 7, measure};
