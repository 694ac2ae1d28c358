// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random.h"

#include <string>
#include <vector>

// What the odds bench measures of a game: for every kind of bet, the credits returned per credit
// staked over many plays, next to the exact value where the game allows one.
namespace odds {

// Mean and standard error of the credits returned per credit staked.
struct Stat
{
    double n = 0, sum = 0, squares = 0;
    void add(double x)
    {
        n += 1;
        sum += x;
        squares += x * x;
    }
    double mean() const { return n > 0 ? sum / n : 0; }
    double error() const;
};

struct Row
{
    std::string game, bet;
    Stat measured;
    std::string exact; // empty when no exact value is known
};

// Plays a game's rules `plays` times with chance from random and adds its rows.
using Measure = void (*)(std::vector<Row> &rows, core::Random &random, long plays);

// A game's measurement, defined in its rules (games/<game>/rules/odds.cpp) as odds_<game>: the
// form name of its window, its place in the bench's run (all games draw from one random stream,
// so the order keeps the table the same for a seed) and the measurement.
struct Game
{
    const char *form;
    int order;
    Measure measure;
};
// Every game's measurement, in the bench's order (made by CMake from the games' folders; linked
// by the bench and its test, never by the program).
const std::vector<const Game *> &games();

std::string format(const char *pattern, double a, double b = 0);
std::string exactText(double value); // "0.8250"

} // namespace odds
