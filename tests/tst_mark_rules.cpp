// SPDX-License-Identifier: GPL-3.0-or-later
// Mark's rules: the deck, the matching of a card against the choices in both modes, the pay.
#include <QTest>

#include "games/mark/rules/markrules.h"

#include <limits>

namespace {

// Maps a row's letter to a suit: H, C and D give heart, club and diamond, and every other
// character, 'S' included, gives spade.
int suitOf(QChar c)
{
    switch (c.unicode()) {
    case 'H':
        return mark::Heart;
    case 'C':
        return mark::Club;
    case 'D':
        return mark::Diamond;
    default:
        return mark::Spade;
    }
}

// Reads the first three characters of a choices string as the chosen suits in order, so every
// choices string in the rows needs at least three characters.
std::array<int, mark::Choices> choicesOf(const QString &s)
{
    return {suitOf(s[0]), suitOf(s[1]), suitOf(s[2])};
}

} // namespace

// Registers mark::Mode with Qt's meta-type system so that the data columns below can hold it.
Q_DECLARE_METATYPE(mark::Mode)

class MarkRules : public QObject
{
    Q_OBJECT
private slots:
    // The rows follow number = 13 × (suit − 1) + value, with heart 1, club 2, diamond 3 and spade
    // 4. For example, 36 is 13 × 2 + 10, the 10 of diamonds, and 14 is 13 + 1, the ace of clubs.
    void deck_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("suit");
        QTest::newRow("first card") << 1 << 1 << 1;
        QTest::newRow("K of hearts") << 13 << 13 << 1;
        QTest::newRow("A of clubs") << 14 << 1 << 2;
        QTest::newRow("10 of diamonds") << 36 << 10 << 3;
        QTest::newRow("Q of spades") << 51 << 12 << 4;
        QTest::newRow("last card") << 52 << 13 << 4;
        // Any other number is the last card.
        QTest::newRow("zero") << 0 << 13 << 4;
        // 53 would be the ace of hearts if it wrapped around the deck, but it must give the king
        // of spades like every other number outside 1 to 52.
        QTest::newRow("past the deck") << 53 << 13 << 4;
        QTest::newRow("negative") << -1 << 13 << 4;
        QTest::newRow("huge") << std::numeric_limits<int>::max() << 13 << 4;
    }
    void deck()
    {
        QFETCH(int, number);
        QFETCH(int, value);
        QFETCH(int, suit);
        const mark::DeckCard c = mark::cardOf(number);
        QCOMPARE(c.value, value);
        QCOMPARE(c.suit, suit);
    }

    void choicesCycleThroughTheSuits()
    {
        // Each pair is a suit and the suit nextSuit gives for it. The four suits step in a ring
        // from spade back to heart, and values outside 1 to 4 (0, 9) restart at heart.
        const std::array<std::pair<int, int>, 6> next{
            {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {0, 1}, {9, 1}}};
        for (auto [from, to] : next)
            QCOMPARE(mark::nextSuit(from), to);
    }

    void matching_data()
    {
        QTest::addColumn<mark::Mode>("mode");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("lamps"); // per card turned: the lamp it lit or '.'
        QTest::addColumn<int>("perCredit");
        // In combination mode a card lights any unlit choice of its suit. In order mode it lights
        // only the next choice in sequence. A win on the third, fourth or fifth card pays 15, 6 or
        // 3 per credit in combination mode and 50, 20 or 10 in order mode.
        const auto combination = mark::Mode::Combination, order = mark::Mode::Order;
        // S lights the spade at lamp 2, C lights nothing, and the hearts light 0 and 1. All three
        // are lit after four cards, so D stays face down and the fourth-card combination pays 6.
        QTest::newRow("heart heart spade, combination") << combination << "HHS"
                                                        << "SCHHD"
                                                        << "2.01" << 6;
        // S and C are not the awaited heart, the hearts light 0 and 1, and D is not the spade, so
        // five cards end the round unpaid.
        QTest::newRow("heart heart spade, order") << order << "HHS"
                                                  << "SCHHD"
                                                  << "..01." << 0;
        // Equal choices fill from the lowest unlit lamp: the spades light 0, then 1, then 2.
        QTest::newRow("three equal choices, three dealt") << combination << "SSS"
                                                          << "SHSSC"
                                                          << "0.12" << 6;
        QTest::newRow("three equal choices, two dealt") << combination << "SSS"
                                                        << "SHSDC"
                                                        << "0.1.." << 0;
        QTest::newRow("three equal choices, order") << order << "SSS"
                                                    << "SCSDS"
                                                    << "0.1.2" << 10;
        QTest::newRow("any order on the third card") << combination << "DCH"
                                                     << "HCD"
                                                     << "210" << 15;
        QTest::newRow("in order on the third card") << order << "DCH"
                                                    << "DCH"
                                                    << "012" << 50;
        QTest::newRow("out of order lights the first only") << order << "DCH"
                                                            << "DHH"
                                                            << "0.." << 0;
        // The sequence may start late: the first heart is skipped while the club is awaited, and
        // C, H, D complete it on the fourth card for 20.
        QTest::newRow("in order on the fourth card") << order << "CHD"
                                                     << "HCHD"
                                                     << ".012" << 20;
        QTest::newRow("combination on the fifth card") << combination << "HCD"
                                                       << "HSCSD"
                                                       << "0.1.2" << 3;
        QTest::newRow("one card lights one lamp") << combination << "HHH"
                                                  << "HCCCC"
                                                  << "0...." << 0;
        QTest::newRow("nothing matches") << combination << "HHH"
                                         << "SCDSC"
                                         << "....." << 0;
    }
    // Turns the cards against fixed choices until over(), recording each lamp as a digit, so
    // turned() must equal the recorded length. That checks both that a win stops the round early
    // and that a loss runs to its last card.
    void matching()
    {
        QFETCH(mark::Mode, mode);
        QFETCH(QString, choices);
        QFETCH(QString, cards);
        QFETCH(QString, lamps);
        QFETCH(int, perCredit);
        mark::Round round(mode);
        QString lit;
        for (QChar c : cards) {
            if (round.over()) break; // the rest stays face down
            const int lamp = round.turn(suitOf(c), choicesOf(choices));
            // A lamp is a choice index from 0 to 2, written as its digit. A negative value means
            // the card lit nothing.
            lit += lamp < 0 ? QChar('.') : QChar('0' + lamp);
        }
        QCOMPARE(lit, lamps);
        QCOMPARE(round.turned(), int(lamps.size()));
        // won() must agree with the pay, so a round that pays 0 never counts as won.
        QCOMPARE(round.won(), perCredit > 0);
        QCOMPARE(round.payout(1), perCredit);
        // The pay for a stake of 7 is seven times the pay for 1, so payout is the stake times the
        // per-credit rate.
        QCOMPARE(round.payout(7), 7 * perCredit);
    }

    // The choices are read at each turn, so a choice changed between cards counts from then on.
    void choicesAreReadAtEachTurn()
    {
        // The first card misses, then the next three complete the sequence, so the win falls on
        // the fourth card and pays 20 per credit in order mode.
        mark::Round round(mark::Mode::Order);
        QCOMPARE(round.turn(mark::Club, {mark::Heart, mark::Heart, mark::Heart}), -1);
        QCOMPARE(round.turn(mark::Club, {mark::Club, mark::Heart, mark::Heart}), 0);
        QCOMPARE(round.turn(mark::Spade, {mark::Heart, mark::Spade, mark::Heart}), 1);
        QCOMPARE(round.turn(mark::Diamond, {mark::Heart, mark::Heart, mark::Diamond}), 2);
        QVERIFY(round.won());
        QCOMPARE(round.payout(1), 20);
    }

    void pay_data()
    {
        QTest::addColumn<mark::Mode>("mode");
        QTest::addColumn<QString>("cards"); // against the choices heart, heart, heart
        // Stake and payout are qint64 because the widest row pays 2147483647 × 50 = 107374182350,
        // which overflows 32 bits.
        QTest::addColumn<qint64>("stake");
        QTest::addColumn<qint64>("payout");
        const auto combination = mark::Mode::Combination, order = mark::Mode::Order;
        QTest::newRow("combination, 3rd card") << combination << "HHH" << 1LL << 15LL;
        QTest::newRow("combination, 4th card") << combination << "CHHH" << 1LL << 6LL;
        QTest::newRow("combination, 5th card") << combination << "CCHHH" << 1LL << 3LL;
        // Only two hearts appear, so the third choice never lights.
        QTest::newRow("combination, never") << combination << "CCHHC" << 1LL << 0LL;
        QTest::newRow("order, 3rd card") << order << "HHH" << 1LL << 50LL;
        QTest::newRow("order, 4th card") << order << "CHHH" << 1LL << 20LL;
        QTest::newRow("order, 5th card") << order << "CCHHH" << 1LL << 10LL;
        QTest::newRow("order, never") << order << "HCHCC" << 1LL << 0LL;
        // 4 × 6 = 24, the fourth-card combination rate times the stake.
        QTest::newRow("stake of 4") << combination << "CHHH" << 4LL << 24LL;
        // The largest stake the balance allows pays beyond 32 bits without wrapping.
        QTest::newRow("widest stake") << order << "HHH" << 2147483647LL << 107374182350LL;
    }
    // Turns every card in the row without checking over(), so each row's cards must end the round
    // themselves. A further card after the end returns -1.
    void pay()
    {
        QFETCH(mark::Mode, mode);
        QFETCH(QString, cards);
        QFETCH(qint64, stake);
        QFETCH(qint64, payout);
        mark::Round round(mode);
        for (QChar c : cards)
            round.turn(suitOf(c), {mark::Heart, mark::Heart, mark::Heart});
        QVERIFY(round.over());
        QCOMPARE(round.payout(stake), payout);
        QCOMPARE(round.turn(mark::Heart, {mark::Heart, mark::Heart, mark::Heart}), -1); // over
    }
};

// Builds a main that creates no application object, as these rules need no widgets.
QTEST_APPLESS_MAIN(MarkRules)
#include "tst_mark_rules.moc"
