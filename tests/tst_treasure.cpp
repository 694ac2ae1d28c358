// SPDX-License-Identifier: GPL-3.0-or-later
// The Treasure Hunting window, played with scripted chance on the virtual clock.
#include "testing.h"

#include "games/treasure/takara.h"
#include "ui/widgets.h"

#include <QPointer>

#include <array>
#include <numeric>

namespace {

using Codes = std::array<int, 25>;

// Scripts the draw at START so that chest i is dealt codes[i] (1 to 11 gold, 12 to 25 empty),
// by replaying the draw's pool: at step i the pick is the slot that holds codes[i].
void deal(Bench &b, const Codes &codes)
{
    // The pool starts as codes 1 to 25 in slots 0 to 24; each step looks for codes[i] among the
    // slots still undrawn, scripts that slot as the pick out of the number left, then moves the
    // last undrawn code into the picked slot. With inOrder, step 0 picks slot 0 of 25 and slot 0
    // takes code 25; step 1 picks slot 1 of 24 and slot 1 takes code 24. With the reversed deal,
    // each step picks the last slot.
    std::array<int, 25> pool;
    std::iota(pool.begin(), pool.end(), 1);
    for (int i = 0; i < 25; ++i) {
        const int left = 25 - i;
        const int r = int(std::find(pool.begin(), pool.begin() + left, codes[i]) - pool.begin());
        // A code already drawn, or missing, is not found among the slots left, so r comes back
        // equal to left.
        QVERIFY2(r < left, "codes must be a permutation of 1 to 25");
        b.random.pushPick(r, left);
        // This removal has to match how the draw takes a pick out of its pool, or every later
        // scripted pick would point at a different code.
        pool[r] = pool[left - 1];
    }
}

// Gold in chests 0 to 10, empty chests 11 to 24.
Codes inOrder()
{
    Codes c;
    std::iota(c.begin(), c.end(), 1);
    return c;
}

// A point of the window's background, clear of every widget and panel.
const QPoint Background(ui::px(4900), ui::px(3000));

void clickBackground(Takara *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, Background);
}

// Plays a script of words: bet, start, yes, no, ok, bg (the background), cN (chest N), and
// numbers (milliseconds to advance the clock).
void play(Bench &b, Takara *w, const QString &script)
{
    // Maps script words to the object names of the window's buttons; words not listed here fall
    // through to the clock, background and chest cases below.
    static const QMap<QString, QString> buttons{{"bet", "Command1"},
                                                {"start", "Command2"},
                                                {"yes", "Command4"},
                                                {"no", "Command5"},
                                                {"ok", "Command6"}};
    // Skipping empty parts lets an empty script do nothing, as in the row for the window just
    // loaded, and lets words be split by more than one space.
    for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
        bool number = false;
        // Numbers are tested first, so "500" advances the clock, while "c0" and "bg" fail to parse
        // and go on to the word cases.
        const int ms = word.toInt(&number);
        if (number)
            b.advance(ms);
        else if (buttons.contains(word))
            click(w, buttons[word]);
        else if (word == "bg")
            clickBackground(w);
        else if (word.startsWith('c'))
            click(w, ui::indexed("Image1", word.mid(1).toInt()));
        else
            qFatal("unknown step %s", qPrintable(word));
    }
}

// The controls a player can use now: buttons enabled and shown, and "chests" when all 25 are.
QString usable(Takara *w)
{
    // Only Command1 to Command6 are checked, in order, so the result reads like "Command1
    // Command3"; an empty string means nothing can be used, as during a pause or a banner.
    QStringList names;
    for (int i = 1; i <= 6; ++i) {
        const auto *button = widget(w, QString("Command%1").arg(i));
        if (button->isEnabled() && button->isVisible()) names << button->objectName();
    }
    // Chests are counted as enabled only: a full set of 25 is written "chests", a partial set "N
    // chests", and none adds nothing.
    int chests = 0;
    for (int i = 0; i < 25; ++i)
        chests += widget(w, ui::indexed("Image1", i))->isEnabled();
    if (chests == 25)
        names << "chests";
    else if (chests > 0)
        names << QString("%1 chests").arg(chests);
    return names.join(' ');
}

// True when the chest shows the very image held by the store picture: Image4 for a closed chest,
// Image2 for gold, Image3 for an empty one.
bool shows(Takara *w, const QString &chest, const QString &store)
{
    // Comparing cache keys rather than pixels means a separately loaded image that merely looks
    // the same does not count as a match.
    return widget<ui::Picture>(w, chest)->picture().cacheKey() ==
           widget<ui::Picture>(w, store)->picture().cacheKey();
}

// Used after a hunt ends, to check that every chest has been reset to the closed image.
bool allClosed(Takara *w)
{
    for (int i = 0; i < 25; ++i)
        if (!shows(w, ui::indexed("Image1", i), "Image4")) return false;
    return true;
}

bool visible(Takara *w, const QString &name)
{
    return widget(w, name)->isVisible();
}
// The hunting pointer is a bitmap cursor set on the window; outside a hunt, or while a chest is
// opening, the window has no cursor of its own.
bool glass(Takara *w)
{
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor;
}

} // namespace

// Each test builds its own Bench with 10 credits and a scripted deal, opens the window and drives
// it with play, so no state passes from one test to the next.
class Treasure : public QObject
{
    Q_OBJECT
private slots:
    // Each row replays its script from a fresh start. The timings are those the window keeps: 500
    // ms after a find the question shows (499 ms shows nothing usable), and 1500 ms after an empty
    // chest the window is idle again.
    void controlsFollowTheStateTable_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("usable");
        QTest::newRow("idle after loading") << ""
                                            << "Command1 Command3";
        QTest::newRow("staked") << "bet"
                                << "Command1 Command2";
        QTest::newRow("stake raised") << "bet bet"
                                      << "Command1 Command2";
        QTest::newRow("hint") << "bet bg"
                              << "Command6";
        QTest::newRow("hint closed") << "bet bg ok"
                                     << "Command1 Command2";
        QTest::newRow("hunting") << "bet start"
                                 << "chests";
        QTest::newRow("found, pausing") << "bet start c0 499"
                                        << "";
        QTest::newRow("question") << "bet start c0 500"
                                  << "Command4 Command5";
        QTest::newRow("yes") << "bet start c0 500 yes"
                             << "chests";
        QTest::newRow("no") << "bet start c0 500 no"
                            << "Command1 Command3";
        QTest::newRow("lost, pausing") << "bet start c11 499"
                                       << "";
        QTest::newRow("lost, banner") << "bet start c11 1499"
                                      << "";
        QTest::newRow("idle after a loss") << "bet start c11 1500"
                                           << "Command1 Command3";
        QTest::newRow("staked after a loss") << "bet start c11 1500 bet"
                                             << "Command1 Command2";
    }
    void controlsFollowTheStateTable()
    {
        QFETCH(QString, script);
        QFETCH(QString, usable);
        Bench b;
        b.game.Credit = 10;
        deal(b, inOrder());
        auto *w = b.open<Takara>();
        play(b, w, script);
        QCOMPARE(::usable(w), usable);
        delete w;
    }

    // Stake 3 from 10 credits leaves 7; the first find doubles the win to 6, while Label6 shows 4
    // for any stake. Answering No pays the 6, so the credit is 7 + 6 = 13 and the bet and win
    // boxes are cleared.
    void stakeOfThreeFindAndNo()
    {
        Bench b;
        b.game.Credit = 10;
        b.writeFile(savedBalance(10));
        deal(b, inOrder());
        auto *w = b.open<Takara>();
        play(b, w, "bet bet bet");
        QCOMPARE(text(w, "Label1"), "3");
        QCOMPARE(text(w, "Label5"), "7");
        play(b, w, "start c4");
        QVERIFY(shows(w, "Image1(4)", "Image2"));
        QCOMPARE(text(w, "Label3"), "6");
        QCOMPARE(text(w, "Label6"), "4");
        QVERIFY(!visible(w, "Picture2"));
        // The question picture stays hidden until exactly 500 ms after the find.
        play(b, w, "499");
        QVERIFY(!visible(w, "Picture2"));
        play(b, w, "1");
        QVERIFY(visible(w, "Picture2"));
        play(b, w, "no");
        QCOMPARE(b.game.Credit, 13);
        QCOMPARE(text(w, "Label5"), "13");
        QCOMPARE(text(w, "Label3"), "0");
        QCOMPARE(text(w, "Label1"), "0");
        QVERIFY(!visible(w, "Picture2"));
        QVERIFY(allClosed(w));
        QCOMPARE(b.fileText(), savedBalance(13)); // a win taken is saved at once
        delete w;
    }

    // After a find the focus goes to Yes, read with the win that stands and the question as
    // shown; No is read by its name alone, and so is Yes once the focus has left it. The next
    // find asks anew.
    void theQuestionIsReadOnceWithYes()
    {
        Bench b;
        b.game.Credit = 10;
        deal(b, inOrder());
        auto *w = b.open<Takara>();
        QApplication::setActiveWindow(w);
        auto *yes = widget<QAbstractButton>(w, "Command4");
        auto *no = widget<QAbstractButton>(w, "Command5");
        // The description Yes should carry, built from the win, Label6 and the question as they
        // are shown now.
        const auto asked = [w] {
            return QStringLiteral("WIN %1. %2 %3")
                .arg(text(w, "Label3"), text(w, "Label6"), text(w, "Label7"));
        };
        play(b, w, "bet bet bet start c4 500");
        QCoreApplication::processEvents();
        QCOMPARE(w->focusWidget(), yes);
        QCOMPARE(text(w, "Label3"), "6");
        QCOMPARE(yes->accessibleDescription(), asked());
        QCOMPARE(no->accessibleDescription(), QString());

        // Leaving Yes and coming back with the keyboard must not bring the question back: it is
        // read once per find.
        no->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(yes->accessibleDescription(), QString());
        yes->setFocus(Qt::BacktabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(yes->accessibleDescription(), QString());

        // A second find, 12 = 3 doubled twice, sets the description on Yes again.
        play(b, w, "yes c5 500");
        QCoreApplication::processEvents();
        QCOMPARE(w->focusWidget(), yes);
        QCOMPARE(text(w, "Label3"), "12");
        QCOMPARE(yes->accessibleDescription(), asked());
        QCOMPARE(no->accessibleDescription(), QString());
        delete w;
    }

    // Stake 1: two finds give 1 doubled twice, 4, with Label6 at 8. The empty chest at c20 brings
    // the losing banner 500 ms later and keeps it 1000 ms more; only when it goes is the loss of
    // the stake settled and the balance of 9 saved.
    void stakeOfOneTwoFindsThenEmpty()
    {
        Bench b;
        b.game.Credit = 10;
        b.writeFile(savedBalance(10));
        deal(b, inOrder());
        auto *w = b.open<Takara>();
        play(b, w, "bet start c0 500 yes c1 500");
        QCOMPARE(text(w, "Label3"), "4");
        QCOMPARE(text(w, "Label6"), "8");
        play(b, w, "yes c20");
        QVERIFY(shows(w, "Image1(20)", "Image3"));
        play(b, w, "499");
        QVERIFY(!visible(w, "Picture1"));
        play(b, w, "1");
        QVERIFY(visible(w, "Picture1"));
        play(b, w, "999");
        QVERIFY(visible(w, "Picture1"));
        // While the banner shows, the file still holds the balance from before the hunt.
        QCOMPARE(b.fileText(), savedBalance(10));
        play(b, w, "1");
        QVERIFY(!visible(w, "Picture1"));
        QCOMPARE(text(w, "Label1"), "0");
        QCOMPARE(text(w, "Label3"), "0");
        QCOMPARE(text(w, "Label5"), "9");
        QCOMPARE(b.game.Credit, 9);
        QCOMPARE(b.fileText(), savedBalance(9));
        QVERIFY(allClosed(w));
        QVERIFY(b.clock.idle());
        delete w;
    }

    // Two deals are scripted in turn, one for each START. The first hunt pays 4 on a stake of 1,
    // 10 - 1 + 4 = 13; the second pays 2, 13 - 1 + 2 = 14.
    void aNewHuntCountsItsFindsFromNone()
    {
        Bench b;
        b.game.Credit = 10;
        deal(b, inOrder());
        deal(b, inOrder());
        auto *w = b.open<Takara>();
        play(b, w, "bet start c0 500 yes c1 500 no");
        QCOMPARE(b.game.Credit, 13);
        play(b, w, "bet start c5 500");
        QCOMPARE(text(w, "Label3"), "2"); // the first find of this hunt doubles the stake once
        QCOMPARE(text(w, "Label6"), "4");
        play(b, w, "no");
        QCOMPARE(b.game.Credit, 14);
        delete w;
    }

    // A chest already opened ignores a second click: no timer starts and the win stays at 2 until
    // another chest is found, which doubles it to 4.
    void foundChestsDoNotRespondAfterYes()
    {
        Bench b;
        b.game.Credit = 10;
        deal(b, inOrder());
        auto *w = b.open<Takara>();
        QVERIFY(!glass(w));
        play(b, w, "bet start");
        QVERIFY(glass(w));
        play(b, w, "c7");
        QVERIFY(!glass(w)); // the pointer returns to the default while the chest opens
        play(b, w, "500");
        QCOMPARE(ui::tag(widget(w, "Image1(7)")), "100");
        play(b, w, "yes");
        QVERIFY(glass(w));
        play(b, w, "c7");
        QVERIFY(glass(w));
        QCOMPARE(usable(w), "chests");
        QVERIFY(b.clock.idle()); // no play started
        play(b, w, "1000");
        QVERIFY(!visible(w, "Picture2"));
        QCOMPARE(text(w, "Label3"), "2");
        QVERIFY(shows(w, "Image1(7)", "Image2"));
        play(b, w, "c3 500"); // the hunt goes on from the first find
        QCOMPARE(text(w, "Label3"), "4");
        delete w;
    }

    // Clicking a disabled chest while staked shows the hint like the background does, but a click
    // on the bet box does not.
    void hintOnlyBetweenStakeAndStart_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("hint");
        QTest::newRow("idle") << ""
                              << "bg" << false;
        QTest::newRow("staked, background") << "bet"
                                            << "bg" << true;
        QTest::newRow("staked, disabled chest") << "bet"
                                                << "c12" << true;
        QTest::newRow("staked, bet box") << "bet"
                                         << "Label1" << false;
        QTest::newRow("hunting") << "bet start"
                                 << "bg" << false;
        QTest::newRow("question") << "bet start c0 500"
                                  << "bg" << false;
        QTest::newRow("after no") << "bet start c0 500 no"
                                  << "bg" << false;
        QTest::newRow("after a loss") << "bet start c11 1500"
                                      << "bg" << false;
    }
    void hintOnlyBetweenStakeAndStart()
    {
        QFETCH(QString, script);
        QFETCH(QString, where);
        QFETCH(bool, hint);
        Bench b;
        b.game.Credit = 10;
        deal(b, inOrder());
        auto *w = b.open<Takara>();
        play(b, w, script);
        const QString before = usable(w);
        // Label names go straight to click because play would treat an unknown word as fatal.
        if (where.startsWith("Label"))
            click(w, where);
        else
            play(b, w, where);
        QCOMPARE(visible(w, "Picture3"), hint);
        if (!hint) {
            QCOMPARE(usable(w), before);
        } else {
            QCOMPARE(usable(w), "Command6");
            play(b, w, "bg"); // the hint stays until Ｏ Ｋ
            QVERIFY(visible(w, "Picture3"));
            play(b, w, "ok");
            QVERIFY(!visible(w, "Picture3"));
            QCOMPARE(usable(w), "Command1 Command2");
        }
        delete w;
    }

    // The reversed deal gives chest i code 25 - i, so gold codes 11 to 1 lie in chests 14 to 24
    // and chest 25 - n holds code n.
    void elevenFindsReachTheTopOfTheLadder()
    {
        Bench b;
        b.game.Credit = 10;
        Codes reversed;
        for (int i = 0; i < 25; ++i)
            reversed[i] = 25 - i; // gold in chests 14 to 24
        deal(b, reversed);
        auto *w = b.open<Takara>();
        play(b, w, "bet bet bet start");
        for (int i = 0; i < 25; ++i)
            QCOMPARE(ui::tagNumber(widget(w, ui::indexed("Image1", i))), 25 - i);
        // After n finds on a stake of 3, the win is 3 << n and Label6 shows 2 << n; at n = 11
        // these are 6144 and 4096, and answering No pays 10 - 3 + 6144.
        for (int n = 1; n <= 11; ++n) {
            play(b, w, QString("c%1 500").arg(25 - n));
            QCOMPARE(text(w, "Label3"), QString::number(3 << n));
            QCOMPARE(text(w, "Label6"), QString::number(2 << n));
            QVERIFY(visible(w, "Picture2"));
            if (n < 11) play(b, w, "yes");
        }
        QCOMPARE(text(w, "Label3"), "6144");
        QCOMPARE(text(w, "Label6"), "4096");
        play(b, w, "no");
        QCOMPARE(b.game.Credit, 10 - 3 + 6144);
        delete w;
    }

    // The rows tell when closing settles: a find only reaches its question, so the credit stays
    // lowered by the stake of 2 and the file is left as it was; an empty chest or a No settles and
    // saves the new balance at once.
    void closingDuringAPause_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("credit");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("question");
        const QByteArray untouched = savedBalance(10);
        // A play under way runs to its end unseen; a hunt that waits for the player is left as it
        // stands, with its stake taken.
        QTest::newRow("staked") << "bet bet" << 8 << untouched << false;
        QTest::newRow("waiting for a chest") << "bet bet start" << 8 << untouched << false;
        QTest::newRow("pause after a find") << "bet bet start c0 200" << 8 << untouched << true;
        QTest::newRow("waiting for an answer") << "bet bet start c0 500" << 8 << untouched << true;
        QTest::newRow("pause after an empty chest")
            << "bet bet start c11 200" << 8 << savedBalance(8) << false;
        QTest::newRow("losing banner")
            << "bet bet start c0 500 yes c11 900" << 8 << savedBalance(8) << false;
        QTest::newRow("after no") << "bet bet start c0 500 no" << 12 << savedBalance(12) << false;
    }
    void closingDuringAPause()
    {
        QFETCH(QString, script);
        QFETCH(int, credit);
        QFETCH(QByteArray, file);
        QFETCH(bool, question);
        Bench b;
        b.game.Credit = 10;
        b.writeFile(savedBalance(10));
        deal(b, inOrder());
        // A QPointer lets the end of the test see that the window was deleted after it closed.
        QPointer<Takara> w = b.open<Takara>();
        // The menu is hidden first so that the check below shows closing the game brings it back.
        b.menu.hide();
        play(b, w, script);
        // The clock time is recorded so the test can check that the close ran the pending steps to
        // their end without moving the clock on.
        const qint64 clock = b.clock.now().count();
        w->close();
        QCOMPARE(b.game.Credit, credit);
        QCOMPARE(b.fileText(), file);
        QVERIFY(b.menu.isVisible());
        QVERIFY(!w->isVisible());
        QCOMPARE(widget(w, "Picture2")->isVisibleTo(w), question); // a find ends at the question
        QVERIFY(b.clock.idle());
        QCOMPARE(b.clock.now().count(), clock); // finished at once, not waited for
        // Posted deferred deletes run here, which is how the closed window is expected to be
        // destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

ARCADE_TEST_MAIN(Treasure)
#include "tst_treasure.moc"
