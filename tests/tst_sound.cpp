// SPDX-License-Identifier: GPL-3.0-or-later
// The sound: what each happening sounds like, the mute (its key and its entry in every window's
// context menu, remembered per user), the sound files as the program carries them, and the
// speaker's silence where there is no sound server.
#include "games/slot/slot.h"
#include "shell/about.h"
#include "shell/arcade.h"
#include "shell/gamemain.h"
#include "testing.h"

#include "desktop/keymap.h"

#include "audio/mixer.h"
#include "audio/speaker.h"
#include "audio/wave.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

using ui::Happening;
using ui::Sound;
using Kind = ui::Happening::Kind;

Q_DECLARE_METATYPE(ui::Happening)

namespace {

Happening settlement(std::int64_t amount, std::int64_t staked, bool purchase = false)
{
    Happening h{Kind::Settle, {}, {}};
    h.amount = amount;
    h.staked = staked;
    h.purchase = purchase;
    return h;
}

// The context menu a right click (or the Menu key) on `w` opens, closed again by the caller.
QMenu *contextMenuOf(QWidget *w, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    QContextMenuEvent e(reason, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &e);
    return w->window()->findChild<QMenu *>();
}

// A sound file's length and levels, as compiled into the program.
struct Levels
{
    double seconds = 0, peakDb = -100, rmsDb = -100;
    double loudestDb = -100; // the mean power of its loudest 400 ms, as the ear judges a tune
};

Levels levelsOf(const QString &name)
{
    QFile f(":/assets/sounds/" + name + ".wav");
    if (!f.open(QIODevice::ReadOnly)) return {};
    const ui::Wave w = ui::readWave(f.readAll());
    if (w.samples.empty()) return {};
    double top = 0, sum = 0;
    for (std::int16_t v : w.samples) {
        top = std::max(top, std::abs(v / 32768.0));
        sum += (v / 32768.0) * (v / 32768.0);
    }
    const std::size_t span = std::min<std::size_t>(w.samples.size(), w.rate * 2 / 5);
    double power = 0, loudest = 0;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        power += (w.samples[i] / 32768.0) * (w.samples[i] / 32768.0);
        if (i >= span) power -= (w.samples[i - span] / 32768.0) * (w.samples[i - span] / 32768.0);
        if (i + 1 >= span) loudest = std::max(loudest, power / span);
    }
    return {double(w.samples.size()) / w.rate, 20 * std::log10(top),
            10 * std::log10(sum / w.samples.size()), 10 * std::log10(loudest)};
}

} // namespace

class SoundTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The mute is kept in the per-user settings: a test's own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("Zelk");
        QCoreApplication::setApplicationName("tst_sound");
    }
    void init() { QSettings().clear(); }

    // The settlement's sound: a loss, or a win grander as the payout is against the stake; a
    // purchase is neither.
    void settlementSound_data()
    {
        QTest::addColumn<Happening>("settle");
        QTest::addColumn<int>("sound"); // -1: none
        QTest::newRow("nothing back") << settlement(0, 3) << int(Sound::Lose);
        QTest::newRow("part of the stake back") << settlement(1, 3) << int(Sound::WinSmall);
        QTest::newRow("twice the stake") << settlement(6, 3) << int(Sound::WinSmall);
        QTest::newRow("just over twice") << settlement(7, 3) << int(Sound::Win);
        QTest::newRow("ten times") << settlement(30, 3) << int(Sound::Win);
        QTest::newRow("over ten times") << settlement(31, 3) << int(Sound::WinBig);
        QTest::newRow("a purchase") << settlement(0, 50, true) << -1;
    }
    void settlementSound()
    {
        QFETCH(Happening, settle);
        QFETCH(int, sound);
        const auto got = ui::soundOf(settle);
        QCOMPARE(got ? int(*got) : -1, sound);
    }

    // Every sound the program can play is compiled in, level-matched and short: no clipping,
    // the loudest peak about -3 dBFS, a win or a loss at most 6 dB louder than the coin, a coin
    // under 0.2 s, nothing over 2 s.
    void soundFiles()
    {
        const Levels coin = levelsOf("coin");
        QVERIFY2(coin.seconds > 0 && coin.seconds < 0.2, qPrintable(QString::number(coin.seconds)));
        double loudest = -100;
        for (int i = 0; i < ui::SoundCount; ++i) {
            const QString name = QLatin1String(ui::fileName(Sound(i)));
            const Levels w = levelsOf(name);
            QVERIFY2(w.seconds > 0 && w.seconds <= 2.0, qPrintable(name));
            QVERIFY2(w.peakDb <= -2.9, qPrintable(name + ": " + QString::number(w.peakDb)));
            loudest = std::max(loudest, w.peakDb);
            if (name.startsWith("win") || name == "lose")
                QVERIFY2(w.rmsDb - coin.rmsDb <= 6.0,
                         qPrintable(name + ": " + QString::number(w.rmsDb - coin.rmsDb)));
        }
        QVERIFY2(loudest > -3.5, qPrintable(QString::number(loudest)));
    }

    // The settlements grow with what they pay: the loss, heard most often, the quietest, each
    // larger win louder than the one below it by half a decibel at least.
    void settlementsGrowLouder()
    {
        double below = -100;
        QString last = "nothing";
        for (const char *name : {"lose", "win-small", "win", "win-big"}) {
            const double loud = levelsOf(name).loudestDb;
            QVERIFY2(loud >= below + 0.5,
                     qPrintable(QStringLiteral("%1 (%2 dB) not louder than %3 (%4 dB)")
                                    .arg(name)
                                    .arg(loud)
                                    .arg(last)
                                    .arg(below)));
            below = loud;
            last = name;
        }
    }

    // The mixer adds the sounds that overlap, each from the moment it was placed, and holds a
    // sum past a sample's range at the limit (wrapped round, it would click).
    void mixer_data()
    {
        QTest::addColumn<std::vector<qint16>>("a");
        QTest::addColumn<std::vector<qint16>>("b");
        QTest::addColumn<int>("lead"); // b's, in samples
        QTest::addColumn<std::vector<qint16>>("mixed");
        using S = std::vector<qint16>;
        QTest::newRow("opposite signs cancel")
            << S{1000, -1000} << S{-1000, 1000} << 0 << S{0, 0, 0, 0};
        QTest::newRow("placed later") << S{100, 200} << S{10, 20} << 1 << S{100, 210, 20, 0};
    }
    void mixer()
    {
        QFETCH(std::vector<qint16>, a);
        QFETCH(std::vector<qint16>, b);
        QFETCH(int, lead);
        QFETCH(std::vector<qint16>, mixed);
        ui::Mixer m(8);
        const ui::Wave first{a, 22050}, second{b, 22050};
        m.add(first, 0);
        m.add(second, lead);
        std::vector<qint16> out(mixed.size());
        m.mix(out.data(), 2);
        m.mix(out.data() + 2, qint64(out.size()) - 2);
        QCOMPARE(out, mixed);
    }

    // Three sounds together at any level, of either sign: the sum is never clipped nor wrapped and
    // stays below full scale, grows with what is added, and up to one sound's peak (-3 dBFS) is
    // passed unchanged.
    void mixerNeverClips()
    {
        std::vector<qint16> ramp;
        for (int v = -32768; v <= 32767; v += 7)
            ramp.push_back(qint16(v));
        const ui::Wave wave{ramp, 22050};
        const qint16 peak = qint16(std::lround(32767 * std::pow(10.0, -3.0 / 20)));
        for (int voices = 1; voices <= 3; ++voices) {
            ui::Mixer m(8);
            for (int i = 0; i < voices; ++i)
                m.add(wave, 0);
            std::vector<qint16> out(ramp.size());
            m.mix(out.data(), qint64(out.size()));
            for (std::size_t i = 0; i < out.size(); ++i) {
                const int sum = voices * ramp[i];
                QVERIFY2(std::abs(out[i]) < 32767 * 0.96, qPrintable(QString::number(sum)));
                if (i > 0) QVERIFY(out[i] >= out[i - 1]);
                if (std::abs(sum) <= peak) QCOMPARE(int(out[i]), sum);
            }
        }
    }

    // Idle once it has mixed the given stretch of silence, counted over several mixes, and not
    // before; a sound added wakes it.
    void mixerIdle()
    {
        ui::Mixer m(8);
        std::vector<qint16> quiet(4);
        const ui::Wave coin{{1, 2}, 22050};
        m.mix(quiet.data(), 3);
        m.mix(quiet.data(), 4);
        QVERIFY(!m.idle());
        m.mix(quiet.data(), 1);
        QVERIFY(m.idle());
        m.add(coin, 0);
        QVERIFY(!m.idle());
        m.mix(quiet.data(), 4);
        QCOMPARE(quiet, (std::vector<qint16>{1, 2, 0, 0}));
        QVERIFY(!m.idle());
    }

    // A slot spin's ticks are heard apart, at most fifteen a second, not as one hiss; its stake,
    // start, knocks and settlement all are.
    void stepsHeardApart()
    {
        Bench b;
        RecordingSpeaker speaker{&b.clock};
        ui::SoundPresenter sound{speaker, &b.clock};
        b.stage.add(&sound);
        b.game.Credit = 10;
        std::unique_ptr<Slot> w(b.open<Slot>());
        click(w.get(), "Command2"); // BET
        click(w.get(), "Command1"); // START
        for (int i = 0; i < 2000 && !b.clock.idle(); ++i)
            b.clock.advance(b.clock.nextDue() - b.clock.now());
        std::vector<long long> ticks;
        int stops = 0;
        for (const RecordingSpeaker::Played &p : speaker.played) {
            if (p.sound == Sound::Tick) ticks.push_back(p.ms);
            stops += p.sound == Sound::Stop;
        }
        QCOMPARE(stops, 3);
        QVERIFY2(ticks.size() >= 20, qPrintable(QString::number(ticks.size())));
        for (std::size_t i = 1; i < ticks.size(); ++i)
            QVERIFY(ticks[i] - ticks[i - 1] >= 1000 / ui::SoundPresenter::StepsPerSecond);
        QCOMPARE(speaker.played.front().sound, Sound::Coin);
    }

    // The mute, in a game window: its key, the notice a screen reader hears, nothing played while
    // muted, and the choice remembered by the next start.
    void muteKey()
    {
        Bench b;
        RecordingSpeaker speaker;
        ui::SoundPresenter sound{speaker};
        b.stage.add(&sound);
        sound.restore();
        QVERIFY(!sound.muted()); // sound on at the first start
        sound.installSwitch(b.stage);
        auto *w = b.open<Slot>();
        QApplication::setActiveWindow(w);
        b.game.Credit = 10;
        QTest::keyClick(w, ui::keymap::Mute);
        QVERIFY(sound.muted());
        QCOMPARE(b.told.told.back().kind, Kind::Notice);
        QCOMPARE(b.told.told.back().text, QString("sound off"));
        QTest::mouseClick(widget<QAbstractButton>(w, "Command2"), Qt::LeftButton); // BET
        QCOMPARE(b.game.Credit, 9);
        QVERIFY(speaker.played.empty());
        ui::SoundPresenter next{speaker};
        next.restore();
        QVERIFY(next.muted());
        // Held down, the key acts once.
        QTest::keyPress(w, ui::keymap::Mute);
        QKeyEvent repeat(QEvent::KeyPress, ui::keymap::Mute, Qt::NoModifier, QString("m"), true);
        QApplication::sendEvent(w, &repeat);
        QTest::keyRelease(w, ui::keymap::Mute);
        QVERIFY(!sound.muted());
        QTest::mouseClick(widget<QAbstractButton>(w, "Command2"), Qt::LeftButton);
        QStringList heard;
        for (Sound s : speaker.sounds())
            heard << QLatin1String(ui::fileName(s));
        QCOMPARE(heard, QStringList{"coin"});
        w->leave();
        flushDeletes();
    }

    // The context menu of every kind of window holds a checkable entry that switches the sound
    // and the Size submenu; opened by the Menu key it stands on the sound's entry.
    void contextMenuEntry()
    {
        ui::VirtualScheduler clock;
        core::ScriptedRandom random;
        QTemporaryDir dir;
        RecordingSpeaker speaker;
        Arcade arcade(clock, random, speaker);
        QVERIFY(arcade.start(dir.path()));
        About window(arcade.menu());
        window.show();
        for (QWidget *w :
             {static_cast<QWidget *>(arcade.menu()), static_cast<QWidget *>(&window)}) {
            QMenu *menu = contextMenuOf(w);
            QVERIFY2(menu && menu->isVisible(), qPrintable(w->objectName()));
            const QList<QAction *> actions = menu->actions();
            QCOMPARE(actions.size(), 2);
            // The sizes, the one in use checked; on the offscreen screen of 800 x 600 only 100 %
            // fits (Dice is 661 x 376), the others are shown but not offered.
            QMenu *sizes = actions.back()->menu();
            QVERIFY(sizes);
            QStringList offered, checked;
            for (QAction *a : sizes->actions()) {
                if (a->isEnabled()) offered << a->text();
                if (a->isChecked()) checked << a->text();
            }
            QCOMPARE(sizes->actions().size(), 7);
            QCOMPARE(offered, QStringList{"100 %"});
            QCOMPARE(checked, QStringList{"100 %"});
            QAction *entry = actions.front();
            QCOMPARE(entry->text(), QString("サウンド"));
            QVERIFY(entry->isCheckable());
            const bool wasMuted = arcade.sound().muted();
            QCOMPARE(entry->isChecked(), !wasMuted);
            entry->trigger();
            QCOMPARE(arcade.sound().muted(), !wasMuted);
            QVERIFY(!menu->activeAction());
            menu->close();
            flushDeletes();
            QVERIFY(!w->findChild<QMenu *>());
            // From the keyboard the menu stands on its entry, which a screen reader then reads.
            menu = contextMenuOf(w, QContextMenuEvent::Keyboard);
            QVERIFY(menu && menu->activeAction());
            QCOMPARE(menu->activeAction()->text(), QString("サウンド"));
            menu->close();
            flushDeletes();
        }
    }

    // Without a sound server the speaker plays nothing and says nothing.
    void silentWithoutServer()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/socket");
        QStringList said;
        static QStringList *sink = nullptr;
        sink = &said;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &m) {
                sink->append(QLatin1String(c.category) + ": " + m);
            });
        {
            ui::PulseSpeaker speaker;
            for (int i = 0; i < ui::SoundCount; ++i)
                speaker.play(Sound(i));
            QTest::qWait(200);
        }
        qInstallMessageHandler(previous);
        QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    }
};

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
