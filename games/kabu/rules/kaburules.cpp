// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaburules.h"

namespace kabu {

// With a total of 0 to 9 and a card of 1 to 9 the sum is at most 18, so one subtraction of 10
// keeps only the last digit: 7 + 8 = 15 gives 5.
int addCard(int total, int value)
{
    total += value;
    return total > 9 ? total - 10 : total;
}

// The second card fixes the first: total 5 with a second 1 means a first 4, and with a second 4 a
// first 1; total 0 with a second 9 means a first 1, and with a second 1 a first 9.
bool dealerTakesAll(int dealerTotal, int secondValue)
{
    return (dealerTotal == 5 && (secondValue == 1 || secondValue == 4)) ||
           (dealerTotal == 0 && (secondValue == 9 || secondValue == 1));
}

bool threeOfAKind(const Slots &slotValue, int hand)
{
    // Hand 2, for example, compares slots 2, 6 and 10.
    const int first = slotValue[slotOf(hand, 0)];
    return first == slotValue[slotOf(hand, 1)] && first == slotValue[slotOf(hand, 2)];
}

// When every betting hand beats the dealer (w == n) the dealer always draws; one hand tying a
// dealer's 3 (n 1, w 0, t 1, D 3) also draws.
bool DEALER_DRAWS(int n, int w, int t, int D)
{
    switch (n) {
    case 1:
        return w == 1 || (t == 1 && D <= 3);
    case 2:
        return w == 2 || (w == 1 && t == 1 && D <= 3) || (w == 0 && t == 2 && D <= 3);
    default: // three betting hands; with none, w and t are 0 and the dealer stands
        return w == 3 || (w == 2 && t == 0 && D <= 6) || (w == 2 && t == 1 && D <= 7) ||
               (w == 1 && t >= 1 && D <= 5) || (w == 0 && t >= 2 && D <= 3);
    }
}

const char *resultText(Result result)
{
    switch (result) {
    case Result::Win:
        return "WIN";
    case Result::Push:
        return "PUSH";
    default:
        return "LOST";
    }
}

Settlement settle(const Slots &slotValue, const Totals &totals, const Bets &bets)
{
    Settlement s;
    // Hands without a bet never turned their second card; they count as 0.
    Totals total = totals;
    for (int h = 1; h < HandCount; ++h) {
        if (bets[h] <= 0) total[h] = 0;
        s.shown[h] = bets[h] != 0;
    }
    // A writable copy, so that a hand paid its bonus can drop its stake before the comparison.
    Bets bet = bets;

    const int second = slotOf(0, 1);
    s.dealerTwoCards = addCard(slotValue[slotOf(0, 0)], slotValue[second]);
    total[0] = s.dealerTotal = s.dealerTwoCards;
    s.takesAll = dealerTakesAll(s.dealerTwoCards, slotValue[second]);
    if (s.takesAll) {
        // Every hand loses; the dealer's total box keeps the total reached.
        for (int h = 1; h < HandCount; ++h)
            total[h] = 0;
        // With the players at 0 and the dealer at 9, the comparison below finds no win and no tie.
        total[0] = 9;
    } else {
        int n = 0, w = 0, t = 0;
        for (int h = 1; h < HandCount; ++h) {
            if (bets[h] <= 0) continue;
            ++n;
            if (total[h] > total[0]) ++w;
            if (total[h] == total[0]) ++t;
        }
        s.dealerDraws = DEALER_DRAWS(n, w, t, total[0]);
        if (s.dealerDraws) total[0] = s.dealerTotal = addCard(total[0], slotValue[slotOf(0, 2)]);
        for (int h = 1; h < HandCount; ++h) {
            if (!threeOfAKind(slotValue, h)) continue;
            s.bonus[h] = true;
            s.result[h] = Result::Win;
            s.payout += ThreeOfAKindPays * bet[h];
            bet[h] = 0;
        }
    }

    // Labels start as Lost; for example, a bet of 3 with a total of 7 against a dealer's 5 adds 6
    // credits.
    for (int h = 1; h < HandCount; ++h) {
        if (total[h] > total[0]) {
            s.payout += WinPays * bet[h];
            s.result[h] = Result::Win;
        } else if (total[h] == total[0]) {
            s.payout += PushPays * bet[h];
            s.result[h] = Result::Push;
        }
    }
    return s;
}

} // namespace kabu
