// SPDX-License-Identifier: GPL-3.0-or-later
// The Bingo card maker, line checker, odds and the timeline of a game, without a window.
#include <QTest>

#include "games/bingo/rules/cbingomake.h"
#include "games/bingo/rules/clinechk.h"
#include "games/bingo/rules/game.h"
#include "games/bingo/rules/rules.h"

#include <QSet>

#include <optional>
#include <vector>

namespace {

// A card's 25 captions, row by row: "1 7 13 19 25 / 2 8 ...".
QString captions(const bingo::Card &card)
{
    // Reads cell 5*r+c, so the card is indexed row by row; cells join with a space and rows with "
    // / ", which is the form every expected card string below uses.
    QStringList rows;
    for (int r = 0; r < 5; ++r) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << QString::fromStdString(bingo::captionOf(card[5 * r + c]));
        rows << row.join(' ');
    }
    return rows.join(" / ");
}

// A card's colours row by row: '.' plain, 'g' marked grey, 'y' reach yellow, 'r' complete red.
QString colours(const bingo::Card &card)
{
    QString s;
    // A space goes before cells 5, 10, 15 and 20 only, giving five groups of five; any colour
    // other than the three known ones shows as '?' so that a stray colour fails the compare.
    for (int i = 0; i < 25; ++i) {
        if (i && i % 5 == 0) s += ' ';
        const std::optional<bingo::Rgb> c = card[i].colour;
        s += !c                       ? '.'
             : *c == bingo::LightGrey ? 'g'
             : *c == bingo::Yellow    ? 'y'
             : *c == bingo::Red       ? 'r'
                                      : '?';
    }
    return s;
}

} // namespace

// Each slot named X_data fills the rows that QtTest runs through the slot X of the same name, one
// run per row.
class BingoRules : public QObject
{
    Q_OBJECT
private slots:
    // Each column takes six picks from a shrinking pool of 1..6 and shows the first five.
    void makerLaysOutTheScriptedColumns_data()
    {
        // Thirty picks in all, taken in order as six per column, B first.
        QTest::addColumn<QList<int>>("picks"); // six pool indexes for each column B..O
        QTest::addColumn<QString>("card");
        QTest::newRow("always the first")
            << QList<int>(30, 0)
            << "1 7 13 19 25 / 6 12 18 24 30 / 5 11 * 23 29 / 4 10 16 22 28 / 3 9 15 21 27";
        QTest::newRow("always the last")
            << QList<int>{5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0, 5, 4, 3,
                          2, 1, 0, 5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0}
            << "6 12 18 24 30 / 5 11 17 23 29 / 4 10 * 22 28 / 3 9 15 21 27 / 2 8 14 20 26";
        QTest::newRow("each column its own")
            << QList<int>{2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 5, 4, 3,
                          2, 1, 0, 5, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0}
            << "3 7 18 24 26 / 6 12 17 19 30 / 5 11 * 23 29 / 4 10 15 22 28 / 2 9 14 21 27";
    }
    void makerLaysOutTheScriptedColumns()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QString, card);
        core::ScriptedRandom random;
        for (int i = 0; i < picks.size(); ++i)
            random.pushPick(picks[i], 6 - i % 6);
        bingo::Card made;
        // A colour left on cell 3 must survive make(), since the expected colours keep that 'r'
        // while the centre turns grey.
        made[3].colour = bingo::Red; // left from an earlier game
        cBingoMake maker(random);
        maker.Canvas = &made;
        maker.make();
        QCOMPARE(captions(made), card);
        QVERIFY(random.exhausted());
        QCOMPARE(random.reseeds, 0); // the deal seeds once, not every card
        // After make(), only the centre cell 12 counts as marked; every other cell has had its
        // mark cleared.
        for (int i = 0; i < 25; ++i)
            QCOMPARE(made[i].marked, i == 12);
        QCOMPARE(colours(made), "...r. ..... ..g.. ..... .....");
    }

    void makerWithRealChanceKeepsColumnsAndDistinctNumbers()
    {
        core::SystemRandom random;
        cBingoMake maker(random);
        bingo::Card card;
        maker.Canvas = &card;
        QSet<int> missingFromN;
        // This uses real chance over 300 cards: column c must hold only 6c+1 to 6c+6, no number
        // may repeat, and 24 numbers plus the "*" centre must appear.
        for (int round = 0; round < 300; ++round) {
            maker.make();
            QSet<int> seen;
            for (int i = 0; i < 25; ++i) {
                if (i == 12) {
                    QCOMPARE(bingo::captionOf(card[i]), "*");
                    continue;
                }
                const int n = card[i].number;
                const int c = i % 5;
                QVERIFY2(n >= 6 * c + 1 && n <= 6 * c + 6, qPrintable(captions(card)));
                QVERIFY2(!seen.contains(n), qPrintable(captions(card)));
                seen.insert(n);
            }
            QCOMPARE(seen.size(), 24);
            // Column N shows four of 13 to 18, so two are left off each round; the final check
            // expects that over 300 rounds each of the six was left off at least once.
            for (int n = 13; n <= 18; ++n)
                if (!seen.contains(n)) missingFromN.insert(n);
        }
        QCOMPARE(missingFromN.size(), 6); // every N number can be left off
    }

    // A card whose cell in row r, column c holds 6c + r + 1: columns B 1..5, I 7..11,
    // N 13 14 * 16 17, G 19..23, O 25..29. Not on it: 6, 12, 15, 18, 24, 30. Each number is
    // drawn, marked and the lines scanned, as the window does at every reveal.
    void lineCheckerCountsAndColoursLines_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("reach");
        QTest::addColumn<int>("complete");
        QTest::newRow("fresh card, number not on it")
            << QList<int>{18} << "..... ..... ..g.. ..... ....." << 0 << 0;
        QTest::newRow("one hit") << QList<int>{8} << "..... .g... ..g.. ..... ....." << 0 << 0;
        QTest::newRow("three hits on a plain row")
            << QList<int>{1, 7, 13} << "ggg.. ..... ..g.. ..... ....." << 0 << 0;
        QTest::newRow("four on a plain row: reach")
            << QList<int>{1, 7, 13, 19} << "yyyy. ..... ..g.. ..... ....." << 1 << 0;
        QTest::newRow("reach that completes")
            << QList<int>{1, 7, 13, 19, 25} << "rrrrr ..... ..g.. ..... ....." << 0 << 1;
        QTest::newRow("centre row reaches on three")
            << QList<int>{3, 9, 21} << "..... ..... yyyy. ..... ....." << 1 << 0;
        QTest::newRow("centre row completes on four")
            << QList<int>{3, 9, 21, 27} << "..... ..... rrrrr ..... ....." << 0 << 1;
        QTest::newRow("centre diagonal reaches on three")
            << QList<int>{1, 8, 22} << "y.... .y... ..y.. ...y. ....." << 1 << 0;
        QTest::newRow("one hit, two reaches")
            << QList<int>{13, 16, 2, 8, 20, 14} << "..y.. yyyy. ..y.. ..y.. ....." << 2 << 0;
        QTest::newRow("reach beside a line goes red where they cross")
            << QList<int>{3, 9, 21, 27, 1, 2, 4} << "y.... y.... rrrrr y.... ....." << 1 << 1;
        QTest::newRow("one hit completes two lines") << QList<int>{7, 13, 19, 25, 2, 3, 4, 5, 1}
                                                     << "rrrrr r.... r.g.. r.... r...." << 0 << 2;
        QTest::newRow("one hit completes three lines")
            << QList<int>{7, 13, 19, 25, 2, 3, 4, 5, 8, 22, 29, 1}
            << "rrrrr rr... r.r.. r..r. r...r" << 0 << 3;
        QTest::newRow("the count is of the card as it stands")
            << QList<int>{1, 7, 13, 19, 25, 2, 3, 4} << "rrrrr y.... y.g.. y.... ....." << 1 << 1;
    }
    void lineCheckerCountsAndColoursLines()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QString, after);
        QFETCH(int, reach);
        QFETCH(int, complete);
        bingo::Card card;
        // This gives cell (r, c) the number 6c + r + 1; for example, row 2, column 3 is index 13
        // and holds 21.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                card[5 * r + c].number = 6 * c + r + 1;
        // The centre is laid as the free cell, with number 0, already marked and grey. That is why
        // the centre row and the diagonals reach on three hits.
        card[12] = {0, true, bingo::LightGrey};
        const std::vector<int> master(draws.begin(), draws.end());
        cLineChk checker;
        // With no Master or Canvas set yet, both counts are zero.
        QCOMPARE(checker.RichCheck(), 0);
        QCOMPARE(checker.EndCheck(), 0);
        checker.Master = master;
        checker.Canvas = &card;
        // Num indexes Master, so draw i is Master[i]. Each draw is marked and then every line is
        // recoloured, in the same order as at a reveal.
        for (int i = 0; i < draws.size(); ++i) {
            checker.Num = std::int16_t(i);
            checker.BingoCheck();
            checker.LineCheck();
        }
        QCOMPARE(colours(card), after);
        QCOMPARE(int(checker.RichCheck()), reach);
        QCOMPARE(int(checker.EndCheck()), complete);
        int marked = 0;
        for (int i = 0; i < 25; ++i)
            marked += card[i].marked;
        // The marked cells are the free centre plus each draw that is on the card. Multiples of 6
        // and 15 are not on it; for example, {3, 9, 21, 27} gives 1 + 4 = 5.
        QCOMPARE(marked, 1 + int(std::count_if(draws.begin(), draws.end(),
                                               [](int n) { return n % 6 && n != 15; })));
    }

    void lineCheckerIgnoresAnIndexOutsideTheDrawnColumn()
    {
        bingo::Card card;
        card[0].number = 5;
        // Every Master entry is 5, which is card[0]'s number, so any mark can only come from an
        // index outside 0..11 being used.
        const std::vector<int> master(12, 5);
        cLineChk checker;
        checker.Master = master;
        checker.Canvas = &card;
        for (int num : {-1, 12, 300}) {
            checker.Num = std::int16_t(num);
            checker.BingoCheck();
        }
        QVERIFY(!card[0].marked);
        QVERIFY(!card[0].colour);
    }

    void ballFrames_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("hostess");
        using H = bingo::Hostess;
        // The rows fit column = t % 5 and number = 6 * column + t / 5 + 1. For example, t = 17
        // gives column 2 and number 12 + 3 + 1 = 16.
        QTest::newRow("0") << 0 << 1 << 0 << int(H::EyesOpen);
        QTest::newRow("1") << 1 << 7 << 1 << int(H::EyesOpen);
        QTest::newRow("2 blinks") << 2 << 13 << 2 << int(H::EyesClosed);
        QTest::newRow("4") << 4 << 25 << 4 << int(H::EyesOpen);
        QTest::newRow("5") << 5 << 2 << 0 << int(H::EyesOpen);
        QTest::newRow("16") << 16 << 10 << 1 << int(H::EyesOpen);
        QTest::newRow("17 blinks") << 17 << 16 << 2 << int(H::EyesClosed);
        QTest::newRow("27 blinks") << 27 << 18 << 2 << int(H::EyesClosed);
        QTest::newRow("28") << 28 << 24 << 3 << int(H::EyesOpen);
        QTest::newRow("29 speaks") << 29 << 30 << 4 << int(H::MouthOpen);
    }
    void ballFrames()
    {
        QFETCH(int, t);
        const bingo::BallFrame f = bingo::ballFrame(t);
        QTEST(f.number, "number");
        QTEST(f.column, "column");
        QTEST(int(f.hostess), "hostess");
        // columnOf must agree with the column that the frame reports for its own number.
        QCOMPARE(bingo::columnOf(f.number), f.column);
    }

    void settlementWin_data()
    {
        QTest::addColumn<QList<double>>("cards"); // bet, lines, odds of A, B, C, D
        QTest::addColumn<qint64>("win");
        // The rows fit a win equal to the sum of bet × lines × odds over the four cards. For
        // example, "two cards" is 2·1·250 + 1·1·2 = 502, and "past 32 bits" is 2147483647·12·500 =
        // 12884901882000.
        QTest::newRow("nothing") << QList<double>(12, 0) << qint64(0);
        QTest::newRow("bet without a line")
            << QList<double>{5, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2} << qint64(0);
        QTest::newRow("two lines, odds of the first")
            << QList<double>{3, 2, 120, 0, 0, 2, 0, 0, 2, 0, 0, 2} << qint64(720);
        QTest::newRow("two cards")
            << QList<double>{2, 1, 250, 0, 1, 250, 0, 0, 2, 1, 1, 2} << qint64(502);
        QTest::newRow("past 16 bits")
            << QList<double>{30, 3, 500, 0, 0, 2, 0, 0, 2, 40, 1, 500} << qint64(65000);
        QTest::newRow("past 32 bits")
            << QList<double>{2147483647, 12, 500, 0, 0, 2, 0, 0, 2, 0, 0, 2}
            << qint64(12884901882000);
    }
    void settlementWin()
    {
        QFETCH(QList<double>, cards);
        std::array<bingo::CardResult, 4> results;
        // Each card takes its bet, lines and odds from its own triple in the flat list.
        for (int k = 0; k < 4; ++k)
            results[k] = {cards[3 * k], cards[3 * k + 1], cards[3 * k + 2]};
        QTEST(qint64(bingo::settlementWin(results)), "win");
    }

    // A game after START: for each draw 30 ball frames and a reveal, 100 ms apart, the next ball
    // 1500 ms after a reveal; the settlement 1500 ms after the twelfth reveal and the redeal
    // 2000 ms after that. Every step of a draw shows its odds on the cards without a line.
    void gameKeepsItsTimeline()
    {
        // The scripted random source has nothing pushed here; only the timing is checked.
        core::ScriptedRandom random; // any deal will do
        bingo::Game game(random);
        game.addBet(2);
        std::vector<int> frames(bingo::Draws), reveals;
        int settledAt = -1, redealtAt = -1, at = 0;
        while (!game.over()) {
            // The clock is advanced by the wait that the game asks for before each step, so at is
            // the step's time in milliseconds after START.
            at += game.nextWait();
            const bingo::Step step = game.next();
            switch (step.kind) {
            case bingo::Step::Kind::BallFrame:
                QCOMPARE(step.frame, frames[step.draw]++);
                // Frame 0 comes 100 ms after the previous wait ends. With 30 frames at 100 ms the
                // reveal lands at 3100, and the next ball 1500 ms later at 4600, which is 100 +
                // 4500 for draw 1.
                if (step.frame == 0) QCOMPARE(at, 100 + 4500 * step.draw);
                // Each card shows its locked odds if it has any (non-zero); otherwise it shows the
                // odds of the current draw.
                for (int k = 0; k < bingo::Cards; ++k)
                    QCOMPARE(game.odds(k),
                             game.oddsLock(k) ? game.oddsLock(k) : bingo::DrawOdds[step.draw]);
                break;
            case bingo::Step::Kind::Reveal:
                QCOMPARE(step.draw, int(reveals.size()));
                reveals.push_back(at);
                break;
            case bingo::Step::Kind::Settle:
                settledAt = at;
                break;
            case bingo::Step::Kind::Redeal:
                redealtAt = at;
                break;
            }
        }
        QCOMPARE(frames, std::vector<int>(bingo::Draws, bingo::BallFrames));
        for (int n = 0; n < bingo::Draws; ++n)
            QCOMPARE(reveals[n], 3100 + 4500 * n);
        QCOMPARE(settledAt, 54100);
        QCOMPARE(redealtAt, 56100);
        // addBet(2) was called once, and the test expects card 2 to show that bet of 1 after the
        // redeal.
        QCOMPARE(game.bet(2), 1);
        QCOMPARE(game.drawCount(), bingo::Draws);
    }
};

// The tests need no QApplication object, so the main function creates none.
QTEST_APPLESS_MAIN(BingoRules)
#include "tst_bingo_rules.moc"
