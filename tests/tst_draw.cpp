// SPDX-License-Identifier: GPL-3.0-or-later
// cBingoGo: numbers 1 to Total in a random order, the first Last of them returned.
#include "testing.h"

#include "core/cbingogo.h"

#include <QSet>

#include <array>
#include <vector>

class Draw : public QObject
{
    Q_OBJECT
private slots:
    // Every user's Total and Last, drawn many times with real chance.
    void drawsDistinctNumbersInRange_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("last");
        QTest::newRow("bingo") << 30 << 12;
        QTest::newRow("treasure hunt") << 25 << 25;
        QTest::newRow("oicho-kabu") << 36 << 15;
        QTest::newRow("mark") << 52 << 5;
        QTest::newRow("dog race") << 5 << 5;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("largest") << 76 << 76;
    }
    void drawsDistinctNumbersInRange()
    {
        QFETCH(int, total);
        QFETCH(int, last);
        core::SystemRandom random;
        QSet<int> seenFirst;
        for (int round = 0; round < 200; ++round) {
            cBingoGo draw(random);
            draw.Total = std::int16_t(total);
            draw.Last = std::int16_t(last);
            const std::vector<int> drawn = draw.make();
            QCOMPARE(int(drawn.size()), last);
            QSet<int> values;
            for (int v : drawn) {
                QVERIFY(v >= 1 && v <= total);
                values.insert(v);
            }
            QCOMPARE(values.size(), last);
            seenFirst.insert(drawn[0]);
        }
        if (total > 1) QVERIFY(seenFirst.size() > 1); // the order does change between draws
    }

    // With scripted chance the order is the swap-with-last shuffle, and each make re-seeds.
    void followsTheShuffleExactly()
    {
        core::ScriptedRandom random;
        for (int i = 0; i < 5; ++i)
            random.pushPick(0, 5 - i); // always the first entry left
        cBingoGo draw(random);
        draw.Total = 5;
        draw.Last = 5;
        QCOMPARE(draw.make(), (std::vector<int>{1, 5, 4, 3, 2}));
        QCOMPARE(random.reseeds, 1);

        for (int i = 0; i < 5; ++i)
            random.pushPick(4 - i, 5 - i); // always the last entry left
        draw.Last = 3;
        QCOMPARE(draw.make(), (std::vector<int>{5, 4, 3}));
        QVERIFY(random.exhausted()); // the whole order is built even when Last is smaller
        QCOMPARE(random.reseeds, 2);

        // A game's deal is the same draw, held in an array of its own size.
        for (int i = 0; i < 5; ++i)
            random.pushPick(0, 5 - i);
        QCOMPARE((cBingoGo::deal<3>(random, 5)), (std::array<int, 3>{1, 5, 4}));
        QVERIFY(random.exhausted());
        QCOMPARE(random.reseeds, 3);
    }

    void sizesOutsideTheListsAreHeldInRange()
    {
        core::ScriptedRandom random;
        random.fallback = 0.999;
        cBingoGo draw(random);
        draw.Total = 200;
        draw.Last = 300;
        const std::vector<int> drawn = draw.make();
        QCOMPARE(int(drawn.size()), int(cBingoGo::MaxTotal));
        for (int v : drawn)
            QVERIFY(v >= 1 && v <= cBingoGo::MaxTotal);
        draw.Total = -3;
        QVERIFY(draw.make().empty());
    }
};

ARCADE_TEST_MAIN(Draw)
#include "tst_draw.moc"
