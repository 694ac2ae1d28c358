// SPDX-License-Identifier: GPL-3.0-or-later
// Long play: every game played a thousand times in one window on the virtual clock, once with
// scripted chance and once with the real random source. The player's choices (stakes, cards,
// chests, answers, when to press STOP) come from a seeded generator of the test's own. After
// every play, Credit must be the start minus every stake taken plus every payout shown in the
// WIN box, the CREDIT box must show it, and the settings file must load to it.
#include "testing.h"

#include "games/bingo/bingo.h"
#include "games/dice/dice.h"
#include "games/dograce/dango.h"
#include "games/kabu/kabu.h"
#include "games/mark/card.h"
#include "games/premium/winner.h"
#include "games/roulette/roter.h"
#include "games/slot/slot.h"
#include "games/treasure/takara.h"
#include "ui/widgets.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <set>

namespace {

constexpr int Plays = 1000;
constexpr int StartBalance = 1'000'000; // enough that no stake is ever refused

// One game in play: its window, the player's choices and the clock.
struct Session
{
    Bench &bench;
    GameWindow *window;
    std::mt19937 &choices;
    QString winBox;                                  // empty for Premium, which has none
    std::function<void(int moment)> duringPlay = {}; // the player's clicks while a play runs
    std::function<void()> reopen = {};               // leaves the window and opens the game again
    QString fault = {};                              // what a player found wrong on the way
    // The buttons an impatient player keeps pressing while a play runs: none of them may take a
    // stake or start anything then.
    QStringList hammered = {};

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choices); }
    bool coin() { return pick(2) == 0; }

    std::int64_t shownWin() const
    {
        return winBox.isEmpty() ? 0 : text(window, winBox).toLongLong();
    }

    // Runs the play under way to its end, the window handling its events after every pause as
    // the event loop would. Returns the highest payout the WIN box showed meanwhile.
    std::int64_t finishPlay()
    {
        std::int64_t shown = shownWin();
        for (int moment = 1; !bench.clock.idle(); ++moment) {
            bench.clock.advance(bench.clock.nextDue() - bench.clock.now());
            QCoreApplication::sendPostedEvents();
            if (duringPlay) duringPlay(moment);
            if (!bench.clock.idle() && !hammered.isEmpty() && pick(6) == 0)
                click(window, hammered[pick(int(hammered.size()))]);
            shown = std::max(shown, shownWin());
        }
        QCoreApplication::sendPostedEvents();
        return shown;
    }

    // Clicks `name` `times` times.
    int stakeOn(const QString &name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            click(window, name);
        return times;
    }
};

// What one play took and gave.
struct Round
{
    std::int64_t stakes = 0;
    std::int64_t payout = 0;
};

// The players: each places stakes and makes its choices as a player could, starts the play and
// sees it to its end.
Round playSlot(Session &s)
{
    Round r;
    r.stakes = s.stakeOn("Command2", 1 + s.pick(5));
    click(s.window, "Command1");
    r.payout = s.finishPlay();
    return r;
}

Round playRoulette(Session &s)
{
    Round r;
    for (int n = 1 + s.pick(6); n > 0; --n)
        r.stakes += s.stakeOn(QStringLiteral("Command%1").arg(2 + s.pick(4)));
    click(s.window, "Command1");
    r.payout = s.finishPlay();
    return r;
}

Round playDice(Session &s)
{
    Round r;
    for (int n = 1 + s.pick(8); n > 0; --n) {
        const int kind = s.pick(3);
        const QString name = kind == 0   ? ui::indexed("Image2", s.pick(dice::Outcomes))
                             : kind == 1 ? ui::indexed("Command1", s.pick(dice::Fields))
                                         : ui::indexed("Command2", s.pick(dice::Lines));
        r.stakes += s.stakeOn(name);
    }
    click(s.window, "Command3");
    r.payout = s.finishPlay();
    return r;
}

// A hunt: chests opened at random until an empty one, or until the player takes the win.
Round playTreasure(Session &s)
{
    Round r;
    r.stakes = s.stakeOn("Command1", 1 + s.pick(3));
    click(s.window, "Command2");
    std::vector<int> closed(treasure::Chests);
    std::iota(closed.begin(), closed.end(), 0);
    for (;;) {
        const int at = s.pick(int(closed.size()));
        const int chest = closed[at];
        closed.erase(closed.begin() + at);
        click(s.window, ui::indexed("Image1", chest));
        s.finishPlay();
        if (!widget(s.window, "Picture2")->isVisible()) return r; // an empty chest: lost, saved
        // The question: a win waits in the WIN box. Every gold chest found ends the ladder.
        const int goldLeft = int(std::count_if(closed.begin(), closed.end(), [&](int k) {
            const int code = ui::tagNumber(widget(s.window, ui::indexed("Image1", k)));
            return code >= 1 && code <= treasure::GoldChests;
        }));
        if (goldLeft == 0 || s.pick(3) == 0) {
            r.payout = s.shownWin();
            click(s.window, "Command5"); // No: the win taken is saved at once
            return r;
        }
        click(s.window, "Command4"); // Yes
    }
}

Round playKabu(Session &s)
{
    Round r;
    std::array<int, 3> bets{};
    while (bets[0] + bets[1] + bets[2] == 0)
        for (int &b : bets)
            b = s.pick(3);
    for (int h = 1; h <= 3; ++h)
        r.stakes += s.stakeOn(QStringLiteral("Command%1").arg(5 + h), bets[h - 1]);
    click(s.window, "Command1");
    for (int h = 1; h <= 3; ++h)
        if (bets[h - 1] > 0)
            click(s.window, s.coin() ? QStringLiteral("Command%1").arg(8 + h)   // OK
                                     : QStringLiteral("Command%1").arg(1 + h)); // Again
    r.payout = s.finishPlay();
    return r;
}

Round playMark(Session &s)
{
    Round r;
    r.stakes = s.stakeOn("Command3", 1 + s.pick(3));
    if (s.coin()) click(s.window, "Label3"); // the other mode
    for (int j = 0; j < mark::Choices; ++j)
        for (int n = s.pick(4); n > 0; --n)
            click(s.window, ui::indexed("Picture2", j));
    // The choice boxes take clicks between the cards, too.
    s.duringPlay = [&s](int) {
        if (s.pick(4) == 0) click(s.window, ui::indexed("Picture2", s.pick(mark::Choices)));
    };
    click(s.window, "Command1");
    r.payout = s.finishPlay();
    s.duringPlay = {};
    return r;
}

Round playDogRace(Session &s)
{
    Round r;
    for (int n = 1 + s.pick(6); n > 0; --n)
        r.stakes += s.stakeOn(ui::indexed("Command3", s.pick(dograce::Pairs)));
    click(s.window, "Command2");
    r.payout = s.finishPlay();
    return r;
}

// A purchase stopped after a random number of highlight steps; a completed puzzle is cleared.
Round playPremium(Session &s)
{
    Round r;
    if (!widget(s.window, "Command2")->isEnabled()) {
        // The puzzle was completed in this visit: "CLEAR" shows only when the window is opened
        // again, from the pieces the file keeps.
        s.reopen();
        if (!widget(s.window, "Command4")->isVisible() || widget(s.window, "Command2")->isEnabled())
            s.fault = "a completed puzzle does not load as complete";
        click(s.window, "Command4"); // CLEAR
    }
    s.stakeOn("Command2"); // 50 BET
    r.stakes = Winner::Price;
    const int stopAt = 1 + s.pick(40);
    s.duringPlay = [&s, stopAt](int moment) {
        if (moment == stopAt) click(s.window, "Command3");
    };
    r.payout = s.finishPlay();
    s.duringPlay = {};
    return r;
}

Round playBingo(Session &s)
{
    Round r;
    for (int n = 1 + s.pick(8); n > 0; --n)
        r.stakes += s.stakeOn(ui::indexed("Command2", s.pick(4)));
    click(s.window, "Command1");
    r.payout = s.finishPlay();
    return r;
}

struct Game
{
    const char *name;
    std::function<GameWindow *(Context &, QWidget *)> open;
    Round (*play)(Session &);
    const char *creditBox;
    const char *winBox;
    QStringList hammered; // stake and start buttons
};

template <class W> GameWindow *make(Context &context, QWidget *opener)
{
    return new W(context, opener);
}

const std::vector<Game> &games()
{
    const auto names = [](const QString &array, int n) {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << ui::indexed(array, i);
        return list;
    };
    static const std::vector<Game> all{
        {"slot", make<Slot>, playSlot, "Label5", "Label3", {"Command1", "Command2"}},
        {"roulette",
         make<Roter>,
         playRoulette,
         "Label7",
         "Label8",
         {"Command1", "Command2", "Command3", "Command4", "Command5"}},
        {"dice", make<Dice>, playDice, "Label11", "Label8",
         names("Image2", dice::Outcomes) + names("Command1", dice::Fields) +
             names("Command2", dice::Lines) + QStringList{"Command3"}},
        {"treasure", make<Takara>, playTreasure, "Label5", "Label3",
         QStringList{"Command1", "Command2"} + names("Image1", treasure::Chests)},
        {"kabu",
         make<Kabu>,
         playKabu,
         "Label8",
         "Label10",
         {"Command1", "Command2", "Command3", "Command4", "Command6", "Command7", "Command8",
          "Command9", "Command10", "Command11"}},
        {"mark", make<Card>, playMark, "Label13", "Label16", {"Command1", "Command3"}},
        {"dog race", make<Dango>, playDogRace, "Label13", "Label16",
         names("Command3", dograce::Pairs) + QStringList{"Command2"}},
        {"premium", make<Winner>, playPremium, "Label5", "", {"Command2"}},
        {"bingo", make<Bingo>, playBingo, "Label13", "Label11",
         names("Command2", 4) + QStringList{"Command1"}},
    };
    return all;
}

// Keeps scripted chance from running dry: a seeded tail of Rnd values.
void topUp(core::ScriptedRandom &random, std::mt19937 &engine)
{
    if (random.left() > 5000) return;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i)
        random.push(unit(engine));
}

} // namespace

class Soak : public QObject
{
    Q_OBJECT
private slots:
    void thousandPlays_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("scripted");
        for (int g = 0; g < int(games().size()); ++g) {
            QTest::addRow("%s, scripted chance", games()[g].name) << g << true;
            QTest::addRow("%s, real chance", games()[g].name) << g << false;
        }
    }
    void thousandPlays()
    {
        QFETCH(int, game);
        QFETCH(bool, scripted);
        const Game &g = games()[game];
        Bench b;
        core::SystemRandom real;
        Context context{b.clock, scripted ? static_cast<core::Random &>(b.random) : real, b.game,
                        b.stage};
        std::mt19937 chance(20240 + game), choices(4711 + game);
        b.game.Credit = StartBalance;
        QVERIFY(b.game.SaveCredit());
        topUp(b.random, chance);

        QPointer<GameWindow> w = g.open(context, &b.menu);
        w->show();
        QCoreApplication::sendPostedEvents();
        Session s{b, w, choices, g.winBox};
        s.hammered = g.hammered;
        s.reopen = [&] {
            w->leave();
            flushDeletes();
            w = g.open(context, &b.menu);
            w->show();
            QCoreApplication::sendPostedEvents();
            s.window = w;
        };
        std::int64_t expected = StartBalance, staked = 0, paid = 0;
        for (int play = 1; play <= Plays; ++play) {
            if (scripted) topUp(b.random, chance);
            const Round r = g.play(s);
            QVERIFY2(!w->busy(), qPrintable(QStringLiteral("play %1 still running").arg(play)));
            expected += r.payout - r.stakes;
            staked += r.stakes;
            paid += r.payout;
            const QString where = QStringLiteral("after play %1").arg(play);
            QVERIFY2(s.fault.isEmpty(), qPrintable(where + ": " + s.fault));
            QVERIFY2(
                b.game.Credit == expected,
                qPrintable(
                    where +
                    QStringLiteral(": Credit %1, expected %2").arg(b.game.Credit).arg(expected)));
            QVERIFY2(text(w, g.creditBox) == QString::number(expected), qPrintable(where));
            // Every play ends with its balance in the file.
            QVERIFY2(b.loadedBalance() == expected,
                     qPrintable(where + QStringLiteral(": the file holds %1, expected %2")
                                            .arg(b.loadedBalance())
                                            .arg(expected)));
        }
        QVERIFY(staked > 0);
        // Leaving keeps the balance; the menu shows again.
        w->leave();
        flushDeletes();
        QVERIFY(w.isNull());
        QVERIFY(b.menu.isVisible());
        QCOMPARE(std::int64_t(b.game.Credit), expected);
        qInfo("%s: %d plays, %lld staked, %lld paid", g.name, Plays, qlonglong(staked),
              qlonglong(paid));
    }
};

ARCADE_TEST_MAIN(Soak)
#include "tst_soak.moc"
