// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/deck.h"

#include <array>
#include <cstdint>

// The rules of Oicho-Kabu, free of any window: the 36-card deck, where the cards of a deal lie,
// hand totals, the dealer's decisions, and the dealer's play and the settlement of a deal.
namespace kabu {

constexpr int Ranks = 9; // A to 9 in each suit
constexpr int DeckSize = 4 * Ranks;
constexpr int SlotCount = 15; // cards dealt; slots 12 to 14 are never used
constexpr int HandCount = 4;  // hand 0 is the dealer, 1 to 3 the player's

using Card = deck::Card; // value 1 (A) to 9

// Card number 1 to 36: value ((n - 1) mod 9) + 1, suit ((n - 1) div 9) + 1. A number outside
// 1 to 36 gives the last card, the 9 of spades.
inline Card cardOf(int number)
{
    return deck::cardOf<Ranks>(number);
}

// The deal: fifteen different cards of the deck into the slots 0 to 14, every order equally
// likely.
inline std::array<Card, SlotCount> deal(core::Random &random)
{
    return deck::deal<Ranks, SlotCount>(random);
}

// The value dealt to each slot.
using Slots = std::array<int, SlotCount>;
// A total for each hand; credits staked on each hand (element 0, the dealer, holds none).
using Totals = std::array<int, HandCount>;
using Bets = std::array<std::int64_t, HandCount>;

// Hand h (0 dealer, 1..3 player) holds its first card in slot h, its second in slot h + 4 and
// its third in slot h + 8.
constexpr int slotOf(int hand, int card)
{
    return hand + 4 * card;
}

// Credits returned per credit staked on a hand: one that beats the dealer, one that ties it, and
// three of a kind (instead of the comparison).
constexpr int WinPays = 2;
constexpr int PushPays = 1;
constexpr int ThreeOfAKindPays = 5;

// Adds a card's value to a hand total and keeps the result in 0 to 9.
int addCard(int total, int value);

// The dealer's two cards are A and 4 (total 5) or A and 9 (total 0): the dealer takes all.
bool dealerTakesAll(int dealerTotal, int secondValue);

// The three slots of player hand h hold equal values, whether or not the third card was drawn.
bool threeOfAKind(const Slots &slotValue, int hand);

// Whether the dealer takes a third card, given the number n of betting hands, how many of them
// beat the dealer (w) and tie it (t), and the dealer's two-card total D.
bool DEALER_DRAWS(int n, int w, int t, int D);

// The result label of a player hand: "LOST" until the settlement says otherwise.
enum class Result { Lost, Push, Win };
const char *resultText(Result result); // "LOST", "PUSH", "WIN"

// The dealer's play and the settlement of a deal, in the order the table shows them: the dealer's
// second card, then either the dealer taking all or its third card (when it draws) and the
// three-of-a-kind bonus, then each hand's result and the payout.
struct Settlement
{
    int dealerTwoCards = 0;   // the dealer's total once its second card is turned
    bool takesAll = false;    // A and 4 or A and 9: every hand loses; no third card, no bonus
    bool dealerDraws = false; // the dealer turns its third card
    int dealerTotal = 0;      // the dealer's total at the end, as its total box shows it
    // Three of a kind on hand h (1 to 3): its label reads "WIN" from then on, and the hand is
    // paid five times its bet and nothing more (a hand without a bet gains nothing from it).
    std::array<bool, HandCount> bonus{};
    // Each hand's label after the comparison with the dealer: WIN when it beats the dealer,
    // PUSH when it ties (also after a bonus), otherwise as the bonus left it.
    std::array<Result, HandCount> result{};
    std::array<bool, HandCount> shown{}; // the label is shown: the hand has a bet
    std::int64_t payout = 0;             // credits returned; the stakes were taken at BET
};

// Plays the dealer's hand on the deal and settles every hand. `totals` are the player hands'
// totals as the player left them (a hand without a bet turned no second card and counts as 0);
// the dealer's hand comes from the deal. `bets` are the stakes, each hand's from its BET clicks.
Settlement settle(const Slots &slotValue, const Totals &totals, const Bets &bets);

} // namespace kabu
