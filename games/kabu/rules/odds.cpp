// SPDX-License-Identifier: GPL-3.0-or-later
// How the odds bench measures the game: its rules played many times. Linked by the bench and its
// test only (core/odds.h).
#include "core/odds.h"
#include "kaburules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using odds::exactText;
using odds::Row;

// Odds. Oicho-Kabu: fifteen cards dealt from 36; each betting hand takes a third card at or
// below a total, then the dealer plays and the deal is settled by the game's own rules.

// The player's rule for each betting hand: take a third card when the two-card total is at most
// drawAtMost (-1: always stand; 9: always draw).
struct KabuStrategy
{
    int drawAtMost = -1;
};

// The credits the settlement of this deal returns when the player plays every betting hand by
// the strategy (the stakes were taken at BET).
std::int64_t kabuPayout(const kabu::Slots &value, const kabu::Bets &bets, KabuStrategy strategy)
{
    using kabu::addCard, kabu::slotOf;
    // The first cards are open from the deal; START turns each betting hand's second card, and
    // the player then stands or takes a third.
    kabu::Totals total{};
    for (int h = 0; h < kabu::HandCount; ++h)
        total[h] = value[slotOf(h, 0)];
    for (int h = 1; h < kabu::HandCount; ++h) {
        if (bets[h] <= 0) continue;
        total[h] = addCard(total[h], value[slotOf(h, 1)]);
        if (total[h] <= strategy.drawAtMost) total[h] = addCard(total[h], value[slotOf(h, 2)]);
    }
    return kabu::settle(value, total, bets).payout;
}

// Every way the six cards of the dealer and hand 1 can fall, weighted by its chance.
double kabuExactOneHand(KabuStrategy strategy)
{
    const std::array<int, 6> order = {kabu::slotOf(0, 0), kabu::slotOf(1, 0), kabu::slotOf(0, 1),
                                      kabu::slotOf(1, 1), kabu::slotOf(0, 2), kabu::slotOf(1, 2)};
    kabu::Slots value{};
    std::array<int, 10> left{};
    left.fill(4);
    double expected = 0;
    const auto deal = [&](auto &self, int depth, double chance) -> void {
        if (depth == int(order.size())) {
            expected += chance * double(kabuPayout(value, {0, 1, 0, 0}, strategy));
            return;
        }
        for (int v = 1; v <= 9; ++v) {
            if (left[v] == 0) continue;
            const double p = chance * left[v] / (kabu::DeckSize - depth);
            --left[v];
            value[order[depth]] = v;
            self(self, depth + 1, p);
            ++left[v];
        }
    };
    deal(deal, 0, 1.0);
    return expected;
}

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    const std::array<int, 6> thresholds = {-1, 3, 4, 5, 6, 9};
    const auto strategyName = [](int t) {
        return t < 0    ? std::string("always stand")
               : t >= 9 ? std::string("always draw")
                        : "draw at " + std::to_string(t) + " or less";
    };
    std::vector<Row> one, three;
    for (int t : thresholds) {
        one.push_back(
            {"Oicho-Kabu", "one hand, " + strategyName(t), {}, exactText(kabuExactOneHand({t}))});
        three.push_back({"Oicho-Kabu", "all three hands, " + strategyName(t), {}, {}});
    }
    kabu::Slots value{};
    for (long g = 0; g < plays; ++g) {
        const std::array<kabu::Card, kabu::SlotCount> dealt = kabu::deal(random);
        for (int i = 0; i < kabu::SlotCount; ++i)
            value[i] = dealt[i].value;
        for (std::size_t s = 0; s < thresholds.size(); ++s) {
            const KabuStrategy strategy{thresholds[s]};
            one[s].measured.add(double(kabuPayout(value, {0, 1, 0, 0}, strategy)));
            three[s].measured.add(double(kabuPayout(value, {0, 1, 1, 1}, strategy)) / 3);
        }
    }
    rows.insert(rows.end(), one.begin(), one.end());
    rows.insert(rows.end(), three.begin(), three.end());
}

} // namespace

// The bench's measurement of Kabu.
extern const odds::Game odds_kabu{"Kabu", 5, measure};
