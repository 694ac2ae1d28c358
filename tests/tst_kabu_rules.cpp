// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Oicho-Kabu: cards of the deck, hand totals, the dealer's special hands, the
// dealer's third-card decision and three of a kind.
#include <QTest>

#include "games/kabu/rules/kaburules.h"

// Checks the pure rule functions of the kabu namespace one at a time, each slot pairing a data
// table with a body that calls the function and compares the result with QTEST.
class KabuRules : public QObject
{
    Q_OBJECT
private slots:
    void cardOf_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("suit");
        // Card numbers run 1 to 36 with nine values per suit: 28 gives (28 - 1) % 9 + 1 = 1 and
        // (28 - 1) / 9 + 1 = 4, the A of spades, and 35 gives value 8, suit 4.
        QTest::newRow("1: A of hearts") << 1 << 1 << 1;
        QTest::newRow("9: 9 of hearts") << 9 << 9 << 1;
        QTest::newRow("10: A of clubs") << 10 << 1 << 2;
        QTest::newRow("28: A of spades") << 28 << 1 << 4;
        QTest::newRow("35: 8 of spades") << 35 << 8 << 4;
        QTest::newRow("36: 9 of spades") << 36 << 9 << 4;
        // Numbers outside 1 to 36 are expected to come back as the 9 of spades, the same card as
        // 36.
        QTest::newRow("before the deck") << 0 << 9 << 4;
        QTest::newRow("beyond the deck") << 37 << 9 << 4;
    }
    void cardOf()
    {
        QFETCH(int, number);
        const kabu::Card card = kabu::cardOf(number);
        QTEST(card.value, "value");
        QTEST(card.suit, "suit");
    }

    void totals_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("sum");
        // A total keeps only the last digit of the sum: 9 + 9 = 18 gives 8, and 5 + 5 = 10 gives
        // 0.
        QTest::newRow("5 + 5") << 5 << 5 << 0;
        QTest::newRow("9 + 9") << 9 << 9 << 8;
        QTest::newRow("4 + 1") << 4 << 1 << 5;
        QTest::newRow("0 + 9") << 0 << 9 << 9;
        QTest::newRow("1 + 9") << 1 << 9 << 0;
    }
    void totals()
    {
        QFETCH(int, total);
        QFETCH(int, value);
        QTEST(kabu::addCard(total, value), "sum");
    }

    // The two cards reach the function as their total and the second card's value, so rows set a
    // taking hand beside a non-taking one of the same total: A/4 and 2/3 both make 5; A/9, 5/5 and
    // 8/2 all make 0. Only the A/4 and A/9 pairs, in either order, take all.
    void dealerTakesAll_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("takesAll");
        QTest::newRow("A then 4") << 1 << 4 << true;
        QTest::newRow("4 then A") << 4 << 1 << true;
        QTest::newRow("9 then A") << 9 << 1 << true;
        QTest::newRow("A then 9") << 1 << 9 << true;
        QTest::newRow("2 then 3") << 2 << 3 << false;
        QTest::newRow("3 then 2") << 3 << 2 << false;
        QTest::newRow("5 then 5") << 5 << 5 << false;
        QTest::newRow("8 then 2") << 8 << 2 << false;
    }
    void dealerTakesAll()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QTEST(kabu::dealerTakesAll(kabu::addCard(first, second), second), "takesAll");
    }

    void dealerDraws_data()
    {
        // The row labels read the first three columns as how many hands bet, how many of them beat
        // the dealer and how many tie it, and D as the dealer's two-card total.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("D");
        QTest::addColumn<bool>("draws");
        QTest::newRow("1 hand: beats, D 8") << 1 << 1 << 0 << 8 << true;
        // Rows come in pairs around a boundary of D, the last total that draws and the first that
        // stands: one tie draws at 3 and stands at 4, two of three beating draws at 6 and stands
        // at 7, and adding a tie moves that to 7 and 8.
        QTest::newRow("1 hand: ties, D 3") << 1 << 0 << 1 << 3 << true;
        QTest::newRow("1 hand: ties, D 4") << 1 << 0 << 1 << 4 << false;
        QTest::newRow("1 hand: loses, D 1") << 1 << 0 << 0 << 1 << false;
        QTest::newRow("2 hands: both beat, D 8") << 2 << 2 << 0 << 8 << true;
        QTest::newRow("2 hands: beats and ties, D 3") << 2 << 1 << 1 << 3 << true;
        QTest::newRow("2 hands: beats and ties, D 4") << 2 << 1 << 1 << 4 << false;
        QTest::newRow("2 hands: both tie, D 3") << 2 << 0 << 2 << 3 << true;
        QTest::newRow("2 hands: both tie, D 4") << 2 << 0 << 2 << 4 << false;
        // One beating and one losing hand keep the dealer standing even on 0, while one beating
        // hand alone makes it draw on 8.
        QTest::newRow("2 hands: beats and loses, D 0") << 2 << 1 << 0 << 0 << false;
        QTest::newRow("2 hands: beats and loses, D 5") << 2 << 1 << 0 << 5 << false;
        QTest::newRow("3 hands: all beat, D 8") << 3 << 3 << 0 << 8 << true;
        QTest::newRow("3 hands: 2 beat, D 6") << 3 << 2 << 0 << 6 << true;
        QTest::newRow("3 hands: 2 beat, D 7") << 3 << 2 << 0 << 7 << false;
        QTest::newRow("3 hands: 2 beat 1 ties, D 7") << 3 << 2 << 1 << 7 << true;
        QTest::newRow("3 hands: 2 beat 1 ties, D 8") << 3 << 2 << 1 << 8 << false;
        QTest::newRow("3 hands: 1 beats 1 ties, D 5") << 3 << 1 << 1 << 5 << true;
        QTest::newRow("3 hands: 1 beats 2 tie, D 5") << 3 << 1 << 2 << 5 << true;
        QTest::newRow("3 hands: 1 beats 1 ties, D 6") << 3 << 1 << 1 << 6 << false;
        QTest::newRow("3 hands: 1 beats, D 0") << 3 << 1 << 0 << 0 << false;
        QTest::newRow("3 hands: 2 tie, D 3") << 3 << 0 << 2 << 3 << true;
        QTest::newRow("3 hands: 3 tie, D 3") << 3 << 0 << 3 << 3 << true;
        QTest::newRow("3 hands: 2 tie, D 4") << 3 << 0 << 2 << 4 << false;
        QTest::newRow("3 hands: 1 ties, D 0") << 3 << 0 << 1 << 0 << false;
        // With no hands bet, the expected answer at D 0 is to stand.
        QTest::newRow("no hands") << 0 << 0 << 0 << 0 << false;
    }
    void dealerDraws()
    {
        QFETCH(int, n);
        QFETCH(int, w);
        QFETCH(int, t);
        QFETCH(int, D);
        QTEST(kabu::DEALER_DRAWS(n, w, t, D), "draws");
    }

    // The test reads a hand's three slots, so an undrawn third card counts as well.
    void threeOfAKind_data()
    {
        QTest::addColumn<int>("hand");
        QTest::addColumn<QList<int>>("cards"); // the hand's first, second, third slot
        QTest::addColumn<bool>("three");
        // Rows pass the hand number and its three slot values; 7 3 7 matches the first and third
        // slots but not all three, so it is false.
        QTest::newRow("hand 1: 2 2 2") << 1 << QList<int>{2, 2, 2} << true;
        QTest::newRow("hand 1: 2 2 3") << 1 << QList<int>{2, 2, 3} << false;
        QTest::newRow("hand 2: 7 3 7") << 2 << QList<int>{7, 3, 7} << false;
        QTest::newRow("hand 3: 9 9 9") << 3 << QList<int>{9, 9, 9} << true;
    }
    void threeOfAKind()
    {
        QFETCH(int, hand);
        QFETCH(QList<int>, cards);
        // Every other slot holds a different value, so only the hand's own slots can match.
        std::array<int, kabu::SlotCount> values{};
        for (int k = 0; k < kabu::SlotCount; ++k)
            values[k] = k % 9 + 1;
        // slotOf maps a hand number and a card position 0 to 2 to an index into the values array;
        // only those three entries take the row's cards.
        for (int c = 0; c < 3; ++c)
            values[kabu::slotOf(hand, c)] = cards[c];
        QTEST(kabu::threeOfAKind(values, hand), "three");
    }

    // The dealer's play and the settlement, from the deal, the totals the player reached and the
    // bets. Labels of hands without a bet are in brackets: set, but never shown.
    void settlement_data()
    {
        // The first, second and third value of the dealer and of hands 1 to 3.
        QTest::addColumn<QList<int>>("deal");
        // These totals stand in for the player's play; the hands' slot values still matter for
        // three of a kind, and the dealer's third value is the card it draws.
        QTest::addColumn<QList<int>>("totals"); // hands 1..3 as the player left them
        QTest::addColumn<QList<int>>("bets");
        QTest::addColumn<QString>("dealer"); // two-card total, what it did, its total at the end
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("bonus"); // three of a kind: 5 x the bet, the label set to WIN
        // The payout includes the returned stake: a win pays 2 x the bet, a push returns it, a
        // loss pays 0, and three of a kind pays 5 x the bet in place of either.
        QTest::addColumn<qint64>("payout");
        const QList<int> other{6, 7, 8, 8, 7, 6}; // hands 2 and 3 when they play no part
        // Dealer 2 and 3 make 5, one beating hand makes it draw, and the A brings it to 6; hand
        // 1's 8 still beats it, so the bet of 3 pays 6.
        QTest::newRow("beats a dealer who draws")
            << QList<int>{2, 3, 1, 4, 4, 9} + other << QList<int>{8, 6, 8} << QList<int>{3, 0, 0}
            << "5 draws 6" << QStringList{"WIN", "(LOST)", "(LOST)"} << "" << qint64(6);
        QTest::newRow("ties a dealer who stands")
            << QList<int>{2, 4, 1, 3, 3, 9} + other << QList<int>{6, 6, 8} << QList<int>{3, 0, 0}
            << "6 stands 6" << QStringList{"PUSH", "(LOST)", "(LOST)"} << "" << qint64(3);
        QTest::newRow("loses") << QList<int>{3, 4, 1, 1, 1, 9} + other << QList<int>{2, 6, 8}
                               << QList<int>{3, 0, 0} << "7 stands 7"
                               << QStringList{"LOST", "(LOST)", "(LOST)"} << "" << qint64(0);
        // Dealer A and 2 make 3 and tie hand 1, a drawing case, so the 5 lifts the dealer to 8 and
        // the tied hand loses.
        QTest::newRow("ties at 3: the dealer draws past it")
            << QList<int>{1, 2, 5, 1, 2, 9} + other << QList<int>{3, 6, 8} << QList<int>{3, 0, 0}
            << "3 draws 8" << QStringList{"LOST", "(LOST)", "(LOST)"} << "" << qint64(0);
        // Taking all outweighs hand 2's three 2s: both bet hands read LOST, no bonus is flagged
        // and nothing is paid.
        QTest::newRow("A then 4 takes all, three of a kind too")
            << QList<int>{1, 4, 9, 4, 5, 3, 2, 2, 2, 8, 7, 6} << QList<int>{9, 4, 8}
            << QList<int>{1, 1, 0} << "5 takes all 5" << QStringList{"LOST", "LOST", "(LOST)"} << ""
            << qint64(0);
        QTest::newRow("9 then A takes all")
            << QList<int>{9, 1, 9, 4, 5, 3} + other << QList<int>{9, 6, 8} << QList<int>{1, 0, 0}
            << "0 takes all 0" << QStringList{"LOST", "(LOST)", "(LOST)"} << "" << qint64(0);
        // Tying the dealer's 6, the three 3s read PUSH yet still pay 5 x 2 = 10; in the next row
        // three 2s on 4 lose to 7 but read WIN and pay the same.
        QTest::newRow("three of a kind that ties reads PUSH")
            << QList<int>{2, 4, 5, 3, 3, 3} + other << QList<int>{6, 6, 8} << QList<int>{2, 0, 0}
            << "6 stands 6" << QStringList{"PUSH", "(LOST)", "(LOST)"} << "1" << qint64(10);
        QTest::newRow("three of a kind that loses reads WIN")
            << QList<int>{2, 5, 1, 2, 2, 2} + other << QList<int>{4, 6, 8} << QList<int>{2, 0, 0}
            << "7 stands 7" << QStringList{"WIN", "(LOST)", "(LOST)"} << "1" << qint64(10);
        QTest::newRow("three of a kind that wins after a draw")
            << QList<int>{2, 4, 1, 3, 3, 3} + other << QList<int>{9, 6, 8} << QList<int>{2, 0, 0}
            << "6 draws 7" << QStringList{"WIN", "(LOST)", "(LOST)"} << "1" << qint64(10);
        // Hand 2 holds three nines without a bet: its label is set, never shown, and pays nothing.
        QTest::newRow("hands 1 and 3 bet")
            << QList<int>{2, 4, 1, 4, 4, 5, 9, 9, 9, 1, 1, 5} << QList<int>{8, 8, 7}
            << QList<int>{1, 0, 2} << "6 draws 7" << QStringList{"WIN", "(WIN)", "PUSH"} << "2"
            << qint64(4);
        QTest::newRow("a hand without a bet ties a dealer at 0")
            << QList<int>{2, 5, 3, 4, 4, 9} + other << QList<int>{8, 6, 8} << QList<int>{1, 0, 0}
            << "7 draws 0" << QStringList{"WIN", "(PUSH)", "(PUSH)"} << "" << qint64(2);
        // 32768 doubled is 65536, one past the 16-bit range, and the payout is compared as qint64,
        // so the full sum must come back.
        QTest::newRow("a bet past 16 bits")
            << QList<int>{2, 3, 1, 4, 4, 9} + other << QList<int>{8, 6, 8}
            << QList<int>{32768, 0, 0} << "5 draws 6" << QStringList{"WIN", "(LOST)", "(LOST)"}
            << "" << qint64(65536);
    }
    void settlement()
    {
        QFETCH(QList<int>, deal);
        QFETCH(QList<int>, totals);
        QFETCH(QList<int>, bets);
        kabu::Slots value{};
        // Each hand's three values sit at deal[3 * h + c], with h 0 being the dealer, and go into
        // the slot that slotOf gives.
        for (int h = 0; h < kabu::HandCount; ++h)
            for (int c = 0; c < 3; ++c)
                value[kabu::slotOf(h, c)] = deal[3 * h + c];
        // Only the dealer's entry is set here, from value[0]; the loop below fills hands 1 onward
        // from the row's totals and bets.
        kabu::Totals total{value[0]};
        kabu::Bets bet{};
        for (int h = 1; h < kabu::HandCount; ++h) {
            total[h] = totals[h - 1];
            bet[h] = bets[h - 1];
        }
        const kabu::Settlement s = kabu::settle(value, total, bet);
        // takesAll is tested first, so a takes-all row reads "takes all" whatever dealerDraws
        // holds.
        const QString did = s.takesAll ? "takes all" : s.dealerDraws ? "draws" : "stands";
        QTEST(QStringLiteral("%1 %2 %3").arg(s.dealerTwoCards).arg(did).arg(s.dealerTotal),
              "dealer");
        QStringList labels;
        QString bonus;
        for (int h = 1; h < kabu::HandCount; ++h) {
            const QString text = kabu::resultText(s.result[h]);
            // Labels of hands whose shown flag is false are wrapped in brackets, matching the
            // bracketed entries in the table.
            labels << (s.shown[h] ? text : "(" + text + ")");
            // Hand numbers with a bonus flag are joined as digits, so "2" means only hand 2 and ""
            // means none; the flag can be set on a hand without a bet.
            if (s.bonus[h]) bonus += QString::number(h);
        }
        QTEST(labels, "labels");
        QTEST(bonus, "bonus");
        QTEST(qint64(s.payout), "payout");
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, which these widget-free rule
// checks do not need.
QTEST_APPLESS_MAIN(KabuRules)
#include "tst_kabu_rules.moc"
