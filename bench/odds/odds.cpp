// SPDX-License-Identifier: GPL-3.0-or-later
// The odds table: plays every game's rules many times from one fixed seed and prints, for every
// kind of bet, the credits returned per credit staked, next to the exact value where the game
// allows one (by counting every outcome, or by a formula).
//
//   odds [plays [seed]]    plays per game (default 1000000), seed of the random source
//                          (default 20240601); prints a Markdown table
//
// Each game measures itself (games/<game>/rules/odds.cpp) with its own rule code, which deals and
// decides: reels, wheel, dice board, the Bingo game step by step, the chest codes, the Oicho-Kabu
// deal, dealer's play and settlement, the Mark deal and round, and the dog race. Only the player's
// part is the measurement's own: which chests to open, when to take a third card, which suits to
// choose.
#include "core/odds.h"
#include "core/random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t DefaultSeed = 20240601;

} // namespace

int main(int argc, char *argv[])
{
    long plays = 1000000;
    std::uint64_t seed = DefaultSeed;
    char *end = nullptr;
    if (argc > 1) plays = std::strtol(argv[1], &end, 10);
    const bool badPlays = argc > 1 && (*end != '\0' || plays < 100);
    if (argc > 2) seed = std::strtoull(argv[2], &end, 10);
    if (badPlays || (argc > 2 && *end != '\0') || argc > 3) {
        std::fprintf(stderr, "usage: odds [plays [seed]]   (plays per game, at least 100)\n");
        return 2;
    }
    // The games re-seed from the clock at fixed moments; here that is ignored, so the whole
    // run follows the one seed and repeats exactly.
    core::SeededRandom random(seed);
    std::vector<odds::Row> rows;
    // Every game that has odds to measure, in the bench's order, from the one random stream.
    for (const odds::Game *g : odds::games())
        g->measure(rows, random, plays);

    std::printf("Credits returned per credit staked; %ld plays per game, seed %llu.\n\n", plays,
                static_cast<unsigned long long>(seed));
    std::printf("| Game | Bet | Measured (± standard error) | Exact |\n");
    std::printf("|---|---|---|---|\n");
    for (const odds::Row &r : rows)
        std::printf("| %s | %s | %.4f ± %.4f | %s |\n", r.game.c_str(), r.bet.c_str(),
                    r.measured.mean(), r.measured.error(), r.exact.empty() ? "" : r.exact.c_str());
    return 0;
}
