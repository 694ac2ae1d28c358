// SPDX-License-Identifier: GPL-3.0-or-later
// The dog race rules: step draws, odds from the type scores, the winning pair, the frames.
#include <QTest>

#include "games/dograce/rules/race.h"

#include <algorithm>
#include <deque>

using Ints = QList<int>;
using Orders = QList<QList<int>>;
using Draws = QList<double>;

namespace {

// Copies the first five entries into a fixed array; QList::value gives 0 for an index past the
// end, so a shorter list is padded with zeros.
std::array<int, 5> five(const Ints &v)
{
    std::array<int, 5> a{};
    for (int i = 0; i < 5; ++i)
        a[i] = v.value(i);
    return a;
}

} // namespace

class DogRaceRules : public QObject
{
    Q_OBJECT
private slots:
    void stepDraws_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("x");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("step");
        // Stands for the largest draw just under 1: for type 0 on a fast stretch, Int(3 × 0.99999
        // + 4) = Int(6.99997) = 6, a step of 60.
        const double top = 0.99999;
        // Fast stretches: Int(3r + 4) * 10; elsewhere Int(5r + 1) * 10; type 3 Int(6r + 1) * 10.
        QTest::newRow("0 fast below 3400, lowest") << 0 << 3399 << 0.0 << 40;
        // Int(3 × 0.5 + 4) = Int(5.5) = 5, so a middle draw gives 50.
        QTest::newRow("0 fast below 3400, middle") << 0 << 3399 << 0.5 << 50;
        QTest::newRow("0 fast below 3400, highest") << 0 << 3399 << top << 60;
        // The edge at 3400 already counts as slow: Int(5 × 0 + 1) = 1 gives 10.
        QTest::newRow("0 slow at 3400, lowest") << 0 << 3400 << 0.0 << 10;
        QTest::newRow("0 slow at 3400, highest") << 0 << 3400 << top << 50;
        // Type 1's fast stretch lies on the other side of its edge: 5500 itself and above are
        // fast, 5499 is slow.
        QTest::newRow("1 fast at 5500") << 1 << 5500 << 0.0 << 40;
        QTest::newRow("1 slow below 5500") << 1 << 5499 << top << 50;
        QTest::newRow("2 fast below 3200") << 2 << 3199 << top << 60;
        QTest::newRow("2 slow at 3200") << 2 << 3200 << 0.0 << 10;
        // Type 3 has no stretches, so x plays no part; with r = 4.5 / 6 = 0.75, Int(6 × 0.75 + 1)
        // = Int(5.5) = 5 gives 50.
        QTest::newRow("3 lowest") << 3 << 7680 << 0.0 << 10;
        QTest::newRow("3 fifth value") << 3 << 3000 << 4.5 / 6 << 50;
        QTest::newRow("3 highest") << 3 << 800 << top << 60;
        // Type 4 is fast only strictly between 3300 and 6000; both edges are slow.
        QTest::newRow("4 slow at 6000") << 4 << 6000 << top << 50;
        QTest::newRow("4 fast below 6000") << 4 << 5999 << 0.0 << 40;
        QTest::newRow("4 fast above 3300") << 4 << 3301 << top << 60;
        QTest::newRow("4 slow at 3300") << 4 << 3300 << 0.0 << 10;
    }
    void stepDraws()
    {
        QFETCH(int, type);
        QFETCH(int, x);
        QFETCH(double, r);
        QFETCH(int, step);
        QCOMPARE(dograce::stepSize(type, x, r), step);
    }

    // The odds of the ten pairs when lanes 1 to 5 hold types 0 to 4.
    void odds_data()
    {
        QTest::addColumn<Ints>("scores");
        QTest::addColumn<Ints>("factors");
        QTest::addColumn<Ints>("odds");
        // These rows fit factor = Int(S / score - 1) and odds = the sum of the pair's two factors
        // held to 1..99: with S = 115, lane 1 gets Int(115 / 16 - 1) = 6 and lane 2 gets 4, so
        // pair 1-2 offers 10.
        QTest::newRow("default scores") << Ints{16, 23, 33, 26, 17} << Ints{6, 4, 2, 3, 5}
                                        << Ints{10, 8, 9, 11, 6, 7, 9, 5, 7, 8};
        QTest::newRow("equal scores") << Ints{10, 10, 10, 10, 10} << Ints{4, 4, 4, 4, 4}
                                      << Ints{8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
        // S = 2064, so each score of 16 gets Int(2064 / 16 - 1) = 128 and 2000 gets 0; every pair
        // includes a 128 and is held to 99.
        QTest::newRow("clamped to 99") << Ints{16, 16, 16, 16, 2000} << Ints{128, 128, 128, 128, 0}
                                       << Ints{99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
        // S = 99; the zero score counts as 1.
        QTest::newRow("a zero score") << Ints{0, 23, 33, 26, 17} << Ints{98, 3, 2, 2, 4}
                                      << Ints{99, 99, 99, 99, 5, 5, 7, 4, 6, 6};
        // S = 52; a pair below 1 offers 1.
        QTest::newRow("a negative score") << Ints{100, 100, -150, 1, 1} << Ints{-1, -1, 51, 51, 51}
                                          << Ints{1, 50, 50, 50, 50, 50, 50, 99, 99, 99};
        // S = -82: Int rounds down, so -82 / 8 - 1 gives -12, not -11.
        QTest::newRow("a negative sum") << Ints{-100, 8, 5, 3, 2} << Ints{-83, -12, -18, -29, -42}
                                        << Ints{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // S = 163835 does not fit 16 bits.
        QTest::newRow("top scores") << Ints{32767, 32767, 32767, 32767, 32767}
                                    << Ints{4, 4, 4, 4, 4} << Ints{8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    }
    void odds()
    {
        QFETCH(Ints, scores);
        QFETCH(Ints, factors);
        QFETCH(Ints, odds);
        // Factors are checked first, so a wrong odds row can be told apart from a wrong factor.
        const auto f = dograce::typeFactors(five(scores));
        QCOMPARE(Ints(f.begin(), f.end()), factors);
        Ints got;
        // PairLanes lanes are numbered from 1, hence the - 1 when indexing the factors.
        for (const auto &pair : dograce::PairLanes)
            got.append(dograce::pairOdds(f[pair.a - 1], f[pair.b - 1]));
        QCOMPARE(got, odds);
    }

    void scores_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("raised");
        // The leading space is skipped and the number read as written; raising adds one.
        QTest::newRow("as written") << QByteArray(" 17") << 17 << 18;
        QTest::newRow("bare default") << QByteArray("33") << 33 << 34;
        QTest::newRow("trailing letters") << QByteArray("12ab") << 12 << 13;
        QTest::newRow("no number") << QByteArray("dog") << 0 << 1;
        QTest::newRow("empty") << QByteArray("") << 0 << 1;
        // Halves round to the even neighbour, so 26.5 reads as 26.
        QTest::newRow("tie to even") << QByteArray("26.5") << 26 << 27;
        QTest::newRow("negative") << QByteArray("-5") << -5 << -4;
        // Scores are held to the signed 16-bit range, and raising stops at 32767.
        QTest::newRow("at the top") << QByteArray("32767") << 32767 << 32767;
        QTest::newRow("above the top") << QByteArray("99999") << 32767 << 32767;
        // -99999 is held to -32768, and raising it still adds one, giving -32767.
        QTest::newRow("below the bottom") << QByteArray("-99999") << -32768 << -32767;
        QTest::newRow("huge exponent") << QByteArray("1E300") << 32767 << 32767;
    }
    void scores()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, score);
        QFETCH(int, raised);
        // Passes the bytes with their size, so the parse does not rely on a terminating zero.
        const int s = dograce::scoreFromText(std::string_view(text.constData(), text.size()));
        QCOMPARE(s, score);
        QCOMPARE(dograce::raisedScore(s), raised);
    }

    void winningPair_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("pair");
        // Each entry gives a pair's caption, its two lanes with a < b, and its index in PairLanes.
        const struct
        {
            const char *caption;
            int a, b, j;
        } pairs[] = {{"1-2", 1, 2, 0}, {"1-3", 1, 3, 1}, {"1-4", 1, 4, 2}, {"1-5", 1, 5, 3},
                     {"2-3", 2, 3, 4}, {"2-4", 2, 4, 5}, {"2-5", 2, 5, 6}, {"3-4", 3, 4, 7},
                     {"3-5", 3, 5, 8}, {"4-5", 4, 5, 9}};
        // Each pair is added with its lanes in both orders, so winningPair must not depend on
        // which lane placed first.
        for (const auto &p : pairs) {
            QTest::addRow("%s", p.caption) << p.a << p.b << p.j;
            QTest::addRow("%s, second lane first", p.caption) << p.b << p.a << p.j;
        }
    }
    void winningPair()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, pair);
        QCOMPARE(dograce::winningPair(first, second), pair);
        const auto lanes = dograce::PairLanes[pair];
        // Compares the pairs unordered, tying winningPair's index to the lanes PairLanes holds at
        // that index.
        QCOMPARE(std::minmax(first, second), std::minmax(lanes.a, lanes.b));
    }

    // Frames of a race of even runners (type 3: a draw r moves Int(6r + 1) * 10 twips).
    void frames_data()
    {
        // Positions fall as dogs run; orders give the lanes (from 0) in the order they move, one
        // list per frame; placed holds the first two lanes to finish.
        QTest::addColumn<Ints>("positions");
        QTest::addColumn<Orders>("orders");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<Ints>("placed");
        QTest::addColumn<Ints>("after");
        QTest::addColumn<int>("drawsUsed");
        // With r = 0.99 each step is Int(6.94) × 10 = 60: lanes 2 and 0 move first and both reach
        // 700, which ends the race before lanes 4, 1 and 3 draw.
        QTest::newRow("two cross in one frame: move order decides, the rest stand")
            << Ints{760, 760, 760, 760, 760} << Orders{{2, 0, 4, 1, 3}} << Draws{0.99, 0.99}
            << Ints{2, 0} << Ints{700, 760, 700, 760, 760} << 2;
        QTest::newRow("the first to cross wins though a later one lands farther")
            << Ints{5000, 780, 5000, 730, 5000} << Orders{{3, 1, 0, 2, 4}} << Draws{0.0, 0.99}
            << Ints{3, 1} << Ints{5000, 720, 5000, 720, 5000} << 2;
        // Frame 1: lane 0 draws 0.0 and reaches 720, finishing; the others reach 4990 and 830.
        // Frame 2: lane 4 goes to 770, the middle lanes to 4980, lane 0 is skipped. Frame 3: lane
        // 4 reaches 710 and places, so the ten draws are exact.
        QTest::newRow("the winner is not moved again and draws nothing")
            << Ints{730, 5000, 5000, 5000, 840}
            << Orders{{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {0, 4, 1, 2, 3}}
            << Draws{0.0, 0.0, 0.0, 0.0, 0.0, 0.99, 0.0, 0.0, 0.0, 0.99} << Ints{0, 4}
            << Ints{720, 4980, 4980, 4980, 710} << 10;
    }
    void frames()
    {
        QFETCH(Ints, positions);
        QFETCH(Orders, orders);
        QFETCH(Draws, draws);
        QFETCH(Ints, placed);
        QFETCH(Ints, after);
        QFETCH(int, drawsUsed);
        dograce::Race race({3, 3, 3, 3, 3}, five(positions));
        std::deque<double> script(draws.begin(), draws.end());
        int used = 0;
        // Counts every call and hands out the scripted draws in order, then 0.0 once they run out,
        // so any extra draw shows in used.
        const auto rnd = [&] {
            ++used;
            const double r = script.empty() ? 0.0 : script.front();
            if (!script.empty()) script.pop_front();
            return r;
        };
        for (const Ints &order : orders)
            race.frame(five(order), rnd);
        QVERIFY(race.over());
        QCOMPARE((Ints{race.placed()[0], race.placed()[1]}), placed);
        Ints at;
        for (int i = 0; i < 5; ++i)
            at.append(race.position(i));
        QCOMPARE(at, after);
        QCOMPARE(used, drawsUsed);
        // The race is over: another frame moves nobody.
        QVERIFY(race.frame({0, 1, 2, 3, 4}, rnd).empty());
    }

    // A whole race from its set-up: each pair's odds from the lanes' types, the two placed types
    // scoring one more (one at the top stays there), and only the placed pair's bet paid, at its
    // odds.
    void meeting()
    {
        // lanes[lane - 1] is the type in that lane; scores are indexed by type.
        const std::array<int, 5> lanes{4, 2, 0, 3, 1};
        const std::array<int, 5> scores{16, 23, dograce::MaxScore, 26, 17};
        dograce::Meeting meeting(lanes, scores);
        const auto factors = dograce::typeFactors(scores);
        for (int j = 0; j < dograce::Pairs; ++j) {
            const auto [a, b] = dograce::PairLanes[j];
            QCOMPARE(meeting.odds(j),
                     dograce::pairOdds(factors[lanes[a - 1]], factors[lanes[b - 1]]));
        }
        int step = 0;
        while (!meeting.over()) {
            // Fails the test rather than looping forever if the race never ends.
            QVERIFY(++step < 1000);
            meeting.frame({3, 1, 0, 2, 4}, [] { return 0.99; });
        }
        // With these draws lanes 2 and 4 place: types 2 (at the top score) and 3.
        const auto [a, b] = meeting.placed();
        QCOMPARE(a, 2);
        QCOMPARE(b, 4);
        std::array<int, 5> raised = scores;
        for (int lane : {a, b})
            raised[lanes[lane - 1]] = dograce::raisedScore(raised[lanes[lane - 1]]);
        QCOMPARE(meeting.scores(), raised);
        std::array<std::int64_t, dograce::Pairs> bets{};
        // A bet of 3 on every pair: only the placed pair's bet pays, at its odds.
        bets.fill(3);
        QCOMPARE(meeting.payout(bets), 3 * meeting.odds(dograce::winningPair(a, b)));
        // With nothing on the won pair, the other pairs' bets bring nothing back.
        bets[meeting.wonPair()] = 0;
        QCOMPARE(meeting.payout(bets), 0);
    }
};

// Runs the tests without creating a QApplication; none of these tests opens a window.
QTEST_APPLESS_MAIN(DogRaceRules)
#include "tst_dograce_rules.moc"
