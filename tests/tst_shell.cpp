// SPDX-License-Identifier: GPL-3.0-or-later
// The menu, Help and About, driven by widget name: start-up, opening every game from the menu
// and from Help and coming back, the single running copy, and leaving the arcade.
#include "testing.h"

#include "desktop/keymap.h"
#include "shell/arcade.h"
#include "shell/gamemain.h"
#include "shell/gametable.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <csignal>
#include <vector>

namespace {

// An arcade started in a fresh program directory, on the virtual clock.
struct Started
{
    ui::VirtualScheduler clock;
    core::ScriptedRandom random;
    QTemporaryDir dir;
    RecordingSpeaker speaker{&clock};
    Arcade arcade{clock, random, speaker};
    bool ok = arcade.start(dir.path());
    GameMain *menu() const { return arcade.menu(); }
    QByteArray fileText() const
    {
        QFile f(dir.filePath("ZelkGame.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Answers the message box that start-up shows, and tells what it said.
struct MessageWatch
{
    QString text, title, name;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    void arm()
    {
        QTimer::singleShot(0, [this] {
            QMessageBox *box = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible()) box = b;
            if (!box) return arm(); // not up yet
            text = box->text();
            title = box->windowTitle();
            name = box->objectName();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
    }
};

// Counts the times a widget is shown.
struct ShowCount : QObject
{
    explicit ShowCount(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        shows += e->type() == QEvent::Show;
        return false;
    }
    int shows = 0;
};

// A keystroke on the focused widget: the press, as many presses again as a held key repeats,
// and the release.
void strike(QWidget *w, int key, Qt::KeyboardModifiers modifiers, int repeats)
{
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), i > 0);
        QApplication::sendEvent(w, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(w, &release);
}

// Opens Help from the menu and gives it the keyboard.
QWidget *openHelp(GameMain *menu)
{
    click(menu, "Command10");
    QWidget *help = menu->findChild<QWidget *>("Help");
    if (!help) qFatal("HELP opened nothing");
    help->activateWindow();
    if (!QTest::qWaitForWindowActive(help)) qFatal("Help never took the keyboard");
    return help;
}

// A key pressed where the focus is, as the player presses it.
void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
}

// Whether w, in Help's list, is seen whole in the window.
bool seenWhole(const QWidget *help, const QWidget *w)
{
    return help->rect().contains(QRect(w->mapTo(help, QPoint(0, 0)), w->size()));
}

QWidget *lastKeyRow(QWidget *help)
{
    return widget(help, QStringLiteral("KeyRow%1").arg(ui::keymap::Keys::entries().size()));
}

QAccessibleInterface *reader(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

class Shell : public QObject
{
    Q_OBJECT
private slots:
    void firstStartShowsAHundredAndWritesNothing()
    {
        Started s;
        QVERIFY(s.ok);
        QVERIFY(s.menu()->isVisible());
        QCOMPARE(s.menu()->windowTitle(), QString("Zelkのゲーム屋さん"));
        QCOMPARE(s.menu()->size(), ui::pxSize(4020, 3015));
        QCOMPARE(text(s.menu(), "Label2"), "100");
        QCOMPARE(s.fileText(), QByteArray());
    }

    void menuButtonsAreInTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        const auto row = [](const char *n, const char *c, ui::Rect r) {
            QTest::newRow(n) << QString(n) << QString::fromUtf8(c) << ui::px(r);
        };
        row("Command1", "ビンゴ", {120, 120, 1095, 495});
        row("Command5", "スロット", {1440, 120, 1095, 495});
        row("Command2", "宝探し", {120, 840, 1095, 495});
        row("Command3", "ルーレット", {1440, 840, 1095, 495});
        row("Command4", "サイコロ", {120, 1560, 1095, 495});
        row("Command7", "かぶ", {1440, 1560, 1095, 495});
        row("Command11", "ドッグレース", {120, 2280, 1095, 495});
        row("Command12", "マーク", {1440, 2280, 1095, 495});
        row("Command6", "おまけ", {2760, 120, 1095, 375});
        row("Command10", "HELP", {2760, 600, 1095, 375});
        row("Command9", "Ver情報", {2760, 1080, 1095, 375});
        row("Command8", "終了", {2760, 1680, 1095, 375});
        row("Label1", "CREDIT", {2640, 2220, 975, 255});
    }
    void menuButtonsAreInTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        Started s;
        QCOMPARE(text(s.menu(), name), caption);
        QCOMPARE(widget(s.menu(), name)->geometry(), rect);
    }

    // Every game opens from the menu and comes back by its leave button and by its title bar,
    // and the menu then shows the balance as the game left it.
    void everyGameOpensAndReturns_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("titleBar");
        for (const GameEntry &g : gameTable()) {
            QTest::newRow(qPrintable(g.form + " leave button")) << g.form << false;
            QTest::newRow(qPrintable(g.form + " title bar")) << g.form << true;
        }
    }
    void everyGameOpensAndReturns()
    {
        QFETCH(QString, form);
        QFETCH(bool, titleBar);
        Started s;
        click(s.menu(), findGame(form)->menu.name);
        QPointer<GameWindow> game = s.menu()->currentGame();
        QVERIFY(game);
        QCOMPARE(game->objectName(), form);
        QCOMPARE(game->windowTitle(), findGame(form)->caption);
        QVERIFY(game->isVisible());
        QVERIFY(!s.menu()->isVisible());
        s.arcade.game().Credit = 93; // as a stake would leave it
        if (titleBar)
            game->close();
        else
            click(game, game->leaveButton()->objectName());
        QVERIFY(s.menu()->isVisible());
        QCOMPARE(text(s.menu(), "Label2"), "93");
        flushDeletes();
        QVERIFY(game.isNull());
        // A second visit starts from the design state, in a new window.
        click(s.menu(), findGame(form)->menu.name);
        QVERIFY(s.menu()->currentGame());
        s.menu()->currentGame()->close();
        flushDeletes();
    }

    void helpScrollsItsPanel()
    {
        Started s;
        click(s.menu(), "Command10");
        QWidget *help = s.menu()->findChild<QWidget *>("Help");
        QVERIFY(help && help->isVisible());
        QVERIFY(s.menu()->isVisible());
        QCOMPARE(help->size(), ui::pxSize(8670, 4200));
        auto *scroll = widget<QScrollBar>(help, "VScroll1");
        // The wheel scrolls the text wherever the pointer is over it: a description, a topic,
        // the panel between them; a notch down and back up.
        for (const char *over : {"Label10", "Label3", "Picture1"}) {
            QWidget *w = widget(help, over);
            // Delivered as Qt delivers a wheel from the screen: to the widget under the pointer,
            // then up through its parents until one takes it.
            const auto wheel = [&](int delta) {
                const QPointF global = w->mapToGlobal(QPointF(w->width() / 2.0, 4));
                for (QWidget *to = w; to; to = to->isWindow() ? nullptr : to->parentWidget()) {
                    QWheelEvent e(to->mapFromGlobal(global), global, {}, {0, delta}, Qt::NoButton,
                                  {}, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(to, &e);
                    if (e.isAccepted()) break;
                }
            };
            wheel(-120);
            QVERIFY2(scroll->value() > 0, over);
            QCOMPARE(widget(help, "Picture1")->y(), -ui::px(scroll->value()));
            wheel(120);
            QCOMPARE(scroll->value(), 0);
        }
        // At the end of the range the last of the keys is seen whole, and no more of the list
        // lies below the window.
        scroll->setValue(scroll->maximum());
        QWidget *list = widget(help, "Picture1");
        QCOMPARE(list->y(), -ui::px(scroll->maximum()));
        QVERIFY(seenWhole(help, lastKeyRow(help)));
        QVERIFY(list->geometry().bottom() <= help->height());
        click(help, "Label8"); // a description does nothing
        QVERIFY(help->isVisible());
        click(help, "Command1");
        QVERIFY(!help->isVisible());
    }

    // Help scrolls from the keyboard, whichever of its controls has the focus: PageUp and
    // PageDown by a large step, Home and End to the ends; and Tab brings each control it reaches
    // into view, whole.
    void helpScrollsFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("Close") << "Command1";
        QTest::newRow("a topic") << "Label2";
    }
    void helpScrollsFromTheKeyboard()
    {
        QFETCH(QString, from);
        Started s;
        click(s.menu(), "Command10");
        QWidget *help = s.menu()->findChild<QWidget *>("Help");
        help->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), help->windowHandle());
        auto *scroll = widget<QScrollBar>(help, "VScroll1");
        QWidget *w = widget(help, from);
        w->setFocus();
        const int end = scroll->maximum();
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_PageDown, 500}, {Qt::Key_PageDown, 1000}, {Qt::Key_PageUp, 500},
            {Qt::Key_End, end},      {Qt::Key_PageDown, end},  {Qt::Key_PageUp, end - 500},
            {Qt::Key_Home, 0},       {Qt::Key_PageUp, 0},
        };
        for (const auto &[k, value] : steps) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(w, &press);
            QCOMPARE(scroll->value(), value);
            QCOMPARE(widget(help, "Picture1")->y(), -ui::px(value));
            QCOMPARE(QApplication::focusWidget(), w); // the keys scroll, they do not move on
        }

        // Tab round the controls and back: each one reached is seen whole.
        QStringList reached;
        do {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
            QWidget *now = QApplication::focusWidget();
            reached << now->objectName();
            const QRect seen(now->mapTo(help, QPoint(0, 0)), now->size());
            QVERIFY2(help->rect().contains(seen), qPrintable(now->objectName()));
        } while (QApplication::focusWidget() != w && reached.size() < 20);
        QVERIFY(reached.contains("Label15")); // Premium's topic, below the first view
        QCOMPARE(reached.size(), int(gameTable().size()) + 1); // Close and every game's topic
    }

    // Help in parts: Down moves the focus from Close through the text, part by part in reading
    // order, and Up back the same way, staying at either end; each game's name and the keys'
    // title a heading, each paragraph and key a text, every one seen whole as it gets the focus,
    // and it is what a screen reader then reads.
    void helpArrowsMovePartByPart()
    {
        Started s;
        QWidget *help = openHelp(s.menu());
        // Orca reads every label of a pane the focus enters, Help's whole text at once: the list
        // is passed through.
        QCOMPARE(reader(widget(help, "Picture1"))->role(), QAccessible::Client);
        QWidget *close = widget(help, "Command1");
        close->setFocus();
        // Each game from the top of the page down: its name, what it is and its note; then the
        // keys.
        std::vector<const GameEntry *> games;
        for (const GameEntry &g : gameTable())
            games.push_back(&g);
        std::sort(games.begin(), games.end(), [](const GameEntry *a, const GameEntry *b) {
            return a->topic.rect.top < b->topic.rect.top;
        });
        QStringList headings, order;
        for (const GameEntry *g : games) {
            headings << g->topic.name;
            order << g->topic.name << QString(g->summary.name) + "Part";
            if (g->note) order << QString(g->note->name) + "Part";
        }
        headings << "Label22";
        order << "Label22";
        for (size_t i = 1; i <= ui::keymap::Keys::entries().size(); ++i)
            order << QStringLiteral("KeyRow%1").arg(i);

        QStringList faults;
        const auto walk = [&](int k, int presses) {
            QStringList reached;
            for (int i = 0; i < presses; ++i) {
                key(k);
                QWidget *now = QApplication::focusWidget();
                const QString name = now->objectName();
                if (reached.isEmpty() || reached.last() != name) reached << name;
                if (now == close) continue;
                if (!seenWhole(help, now)) faults << name + " not seen whole";
                QAccessibleInterface *a = reader(now);
                if (!a->state().focused || !a->state().focusable)
                    faults << name + " not read as focused";
                const auto role =
                    headings.contains(name) ? QAccessible::Heading : QAccessible::StaticText;
                if (a->role() != role) faults << name + " of another role";
            }
            return reached;
        };
        // Two presses more than there are parts: the last stays.
        QCOMPARE(walk(Qt::Key_Down, int(order.size()) + 2), order);
        QStringList back(order.crbegin() + 1, order.crend());
        back << "Command1";
        QCOMPARE(walk(Qt::Key_Up, int(order.size()) + 2), back);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));

        // What a screen reader reads of a few: the name without its bullet, the title, a key.
        const std::pair<const char *, const char *> read[] = {
            {"Label1", "ビンゴ"},
            {"Label22", "キー操作"},
            {"Label11Part",
             "シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。"},
            {"KeyRow4", "M、音のオン／オフ（右クリックのメニューにも）"},
        };
        for (const auto &[name, said] : read)
            QCOMPARE(reader(widget(help, name))->text(QAccessible::Name), QString(said));
        // A game's name is still a link a reader can press.
        QCOMPARE(reader(widget(help, "Label5"))->actionInterface()->actionNames().value(0),
                 QAccessibleActionInterface::pressAction());
    }

    // Tab from a part of Help's text goes on to the next link (after the last, round to Close),
    // Shift+Tab back to the one before.
    void helpTabFromATextGoesToTheLinks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        QTest::newRow("a summary") << "Label9Part"
                                   << "Label3"
                                   << "Label2";
        QTest::newRow("Kabu's note") << "Label14Part"
                                     << "Label18"
                                     << "Label6";
        // The last game's name on the page.
        const GameEntry &last = *std::max_element(gameTable().begin(), gameTable().end(),
                                                  [](const GameEntry &a, const GameEntry &b) {
                                                      return a.topic.rect.top < b.topic.rect.top;
                                                  });
        QTest::newRow("the keys' title") << "Label22"
                                         << "Command1" << QString(last.topic.name);
        QTest::newRow("a key") << "KeyRow2"
                               << "Command1" << QString(last.topic.name);
    }
    void helpTabFromATextGoesToTheLinks()
    {
        QFETCH(QString, from);
        QFETCH(QString, next);
        QFETCH(QString, previous);
        Started s;
        QWidget *help = openHelp(s.menu());
        for (const auto &[k, modifiers, to] :
             {std::tuple{Qt::Key_Tab, Qt::NoModifier, next},
              std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, previous}}) {
            widget(help, from)->setFocus();
            key(k, modifiers);
            QCOMPARE(QApplication::focusWidget()->objectName(), to);
            QVERIFY(seenWhole(help, QApplication::focusWidget()));
        }
    }

    // Help's keys: a row for every entry of the keymap in its order, the keys beside what they
    // do and read together, one row under the other; every key the keymap declares is among
    // them, and the menu's row names the nine games by their digits.
    void helpListsEveryKey()
    {
        Started s;
        QWidget *help = openHelp(s.menu());
        const std::vector<ui::keymap::Entry> entries = ui::keymap::Keys::entries();
        QStringList caps;
        int above = widget(help, "Label22")->geometry().bottom();
        QString menuRow;
        for (size_t i = 0; i < entries.size(); ++i) {
            const QString n = QString::number(i + 1);
            QWidget *row = widget(help, "KeyRow" + n);
            const QString keys = text(row, "KeyName" + n), what = text(row, "KeyWhat" + n);
            QCOMPARE(keys, entries[i].keys);
            QVERIFY2(what.startsWith(entries[i].what), qPrintable(what));
            const QString read = reader(row)->text(QAccessible::Name);
            QVERIFY2(read.startsWith(keys) && read.endsWith(what), qPrintable(read));
            QVERIFY2(row->geometry().top() > above, qPrintable(keys));
            above = row->geometry().bottom();
            caps << keys;
            if (what.startsWith("メニュー：その番号")) menuRow = what;
        }
        for (QKeyCombination k : {QKeyCombination(ui::keymap::Repeat),
                                  {ui::keymap::Stakes},
                                  {ui::keymap::Leave},
                                  {ui::keymap::Start},
                                  {ui::keymap::Mute},
                                  ui::keymap::Records})
            QVERIFY2(caps.contains(QKeySequence(k).toString()),
                     qPrintable(QKeySequence(k).toString()));
        QCOMPARE(caps.count("1〜9"), 2); // staking in a game, and the menu's games
        QVERIFY2(menuRow.endsWith("（1 ビンゴ、2 宝探し、3 ルーレット、4 サイコロ、5 スロット、"
                                  "6 おまけ、7 かぶ、8 ドッグレース、9 マーク）"),
                 qPrintable(menuRow));
    }

    // A digit on the menu opens the game at that place in the menu's keyboard order, from the
    // main keys or the keypad; the game's button tells a screen reader its key.
    void menuDigitOpensItsGame_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        const std::tuple<int, const char *, const char *> games[] = {
            {1, "Bingo", "Command1"}, {2, "Takara", "Command2"}, {3, "Roter", "Command3"},
            {4, "Dice", "Command4"},  {5, "Slot", "Command5"},   {6, "Winner", "Command6"},
            {7, "Kabu", "Command7"},  {8, "Dango", "Command11"}, {9, "Card", "Command12"},
        };
        for (const auto &[digit, form, button] : games)
            QTest::newRow(form) << digit << false << QString(form) << QString(button);
        QTest::newRow("keypad 8") << 8 << true << "Dango"
                                  << "Command11";
    }
    void menuDigitOpensItsGame()
    {
        QFETCH(int, digit);
        QFETCH(bool, keypad);
        QFETCH(QString, form);
        QFETCH(QString, button);
        Started s;
        QCOMPARE(reader(widget(s.menu(), button))->text(QAccessible::Description),
                 QString("キー %1").arg(digit));
        QVERIFY(QTest::qWaitForWindowActive(s.menu()));
        QTest::keyClick(s.menu()->focusWidget(), Qt::Key(Qt::Key_0 + digit),
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QPointer<GameWindow> game = s.menu()->currentGame();
        QVERIFY(game);
        QCOMPARE(game->objectName(), form);
        QVERIFY(game->isVisible());
        QVERIFY(!s.menu()->isVisible());
        game->close();
        flushDeletes();
        QVERIFY(s.menu()->isVisible());
    }

    // While a game is open the menu's digits open nothing, whichever window has the keyboard:
    // the game's, where they stake, or Help beside it; nor sent to the hidden menu itself.
    void menuDigitsDoNothingWhileAGameIsOpen()
    {
        Started s;
        click(s.menu(), "Command10"); // HELP
        QPointer<QWidget> help = s.menu()->findChild<QWidget *>("Help");
        click(s.menu(), "Command5"); // スロット
        QPointer<GameWindow> slot = s.menu()->currentGame();
        QVERIFY(slot);
        for (QWidget *active : {static_cast<QWidget *>(slot), help.data()}) {
            active->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(active));
            for (QWidget *to : {QApplication::focusWidget(), static_cast<QWidget *>(s.menu())})
                for (int digit = 1; digit <= 9; ++digit)
                    QTest::keyClick(to, Qt::Key(Qt::Key_0 + digit));
            flushDeletes();
            QCOMPARE(s.menu()->currentGame(), slot.data());
            QVERIFY(slot && slot->isVisible());
            QVERIFY(!s.menu()->isVisible());
            QVERIFY(help && help->isVisible());
        }
        slot->close();
        flushDeletes();
    }

    // Escape closes Help, About and the records as their close buttons do.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("opener"); // the menu's button, or the CREDIT box
        QTest::addColumn<QString>("window");
        QTest::newRow("Help") << "Command10"
                              << "Help";
        QTest::newRow("About") << "Command9"
                               << "about";
        QTest::newRow("records") << "Label2"
                                 << "Records";
    }
    void escapeCloses()
    {
        QFETCH(QString, opener);
        QFETCH(QString, window);
        Started s;
        click(s.menu(), opener);
        QPointer<QWidget> w = s.menu()->findChild<QWidget *>(window);
        QVERIFY(w && w->isVisible());
        w->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), w->windowHandle());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        flushDeletes();
        QVERIFY(!w || !w->isVisible());
        QVERIFY(s.menu()->isVisible());
    }

    void helpTopicsOpenTheirGame_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("form");
        const char *rows[][2] = {{"Label1", "Bingo"},  {"Label2", "Takara"}, {"Label3", "Dice"},
                                 {"Label4", "Slot"},   {"Label5", "Roter"},  {"Label6", "Kabu"},
                                 {"Label18", "Dango"}, {"Label19", "Card"},  {"Label15", "Winner"}};
        for (auto &r : rows)
            QTest::newRow(r[1]) << QString(r[0]) << QString(r[1]);
    }
    void helpTopicsOpenTheirGame()
    {
        QFETCH(QString, topic);
        QFETCH(QString, form);
        Started s;
        click(s.menu(), "Command10");
        QPointer<QWidget> help = s.menu()->findChild<QWidget *>("Help");
        click(help, topic);
        QVERIFY(!s.menu()->isVisible());
        GameWindow *game = s.menu()->currentGame();
        QVERIFY(game && game->isVisible());
        QCOMPARE(game->objectName(), form);
        flushDeletes();
        QVERIFY(help.isNull()); // Help unloaded
        click(game, game->leaveButton()->objectName());
        QVERIFY(s.menu()->isVisible()); // back to the menu, not to Help
        flushDeletes();
    }

    // A Help topic with a game window open: another game is left as its leave button leaves it,
    // its running play finished, paid and saved, and the topic's game takes its place; the same
    // game's window stays as it is. There is never more than one game window.
    void helpTopicWithAGameOpen_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("form");
        QTest::newRow("another game") << "Label3"
                                      << "Dice";
        QTest::newRow("the same game") << "Label4"
                                       << "Slot";
    }
    void helpTopicWithAGameOpen()
    {
        QFETCH(QString, topic);
        QFETCH(QString, form);
        Started s;
        s.arcade.game().Credit = 10;
        click(s.menu(), "Command10"); // HELP
        QPointer<QWidget> help = s.menu()->findChild<QWidget *>("Help");
        click(s.menu(), "Command5"); // スロット
        QVERIFY(help->isVisible());  // Help stays beside the game
        QPointer<GameWindow> slot = s.menu()->currentGame();
        for (int i = 0; i < 3; ++i)
            click(slot, "Command2"); // BET
        for (int row : {0, 8, 7})    // three US flags: 10 times the stake
            s.random.pushPick(row, 10);
        click(slot, "Command1"); // START
        s.clock.advance(ui::Ms(1000));

        ShowCount menuShown(s.menu());
        click(help, topic);
        flushDeletes();
        QCOMPARE(menuShown.shows, 0); // the menu never flashes up between the two games
        const bool same = form == "Slot";
        QCOMPARE(slot.isNull(), !same);
        QCOMPARE(s.arcade.game().Credit, same ? 7 : 37);
        QCOMPARE(s.fileText(), same ? QByteArray() : savedBalance(37));
        GameWindow *game = s.menu()->currentGame();
        QVERIFY(game);
        QCOMPARE(game->objectName(), form);
        QWidgetList shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown << w;
        QCOMPARE(shown, QWidgetList{game});
        s.clock.advance(ui::Ms(10000)); // the same game's play runs on to its end
        QCOMPARE(s.fileText(), savedBalance(37));
        game->close();
        QVERIFY(s.menu()->isVisible());
        flushDeletes();
    }

    // Return and keypad Enter press the focused push button, in the menu and in a game, once a
    // keystroke however long the key is held; a button without the focus is never pressed by
    // them, nor is one by Return with Ctrl or Alt.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("repeats"); // presses again while the key is held
        QTest::addColumn<bool>("presses");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0 << true;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << true;
        QTest::newRow("Return held") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 3 << true;
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << false;
        QTest::newRow("Alt+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << false;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, repeats);
        QFETCH(bool, presses);
        Started s;
        auto *helpButton = widget<QPushButton>(s.menu(), "Command10");
        helpButton->setFocus();
        strike(helpButton, key, modifiers, repeats);
        QWidget *help = s.menu()->findChild<QWidget *>("Help");
        QCOMPARE(help && help->isVisible(), presses);
        QVERIFY(!s.menu()->findChild<QWidget *>("about"));

        click(s.menu(), "Command5"); // スロット
        GameWindow *slot = s.menu()->currentGame();
        auto *bet = widget<QPushButton>(slot, "Command2");
        bet->setFocus();
        strike(bet, key, modifiers, repeats);
        // One stake at most, and nothing else pressed.
        QCOMPARE(text(slot, "Label2"), presses ? "1" : "0");
        QCOMPARE(s.arcade.game().Credit, presses ? 99 : 100);
        QVERIFY(slot->isVisible());
        slot->close();
        flushDeletes();
    }

    // The first keystroke after the window changes acts, though the key before it was never seen
    // let go: a press that hides its window, or opens one that blocks it, leaves its release to
    // no window at all.
    void firstKeyAfterAWindowChangeActs_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void firstKeyAfterAWindowChangeActs()
    {
        QFETCH(int, key);
        Started s;
        const auto press = [key](QWidget *w) {
            w->setFocus();
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        // A game left by its leave button: the menu's focused button takes the next key.
        click(s.menu(), "Command5"); // スロット
        QPointer<GameWindow> slot = s.menu()->currentGame();
        QVERIFY(QTest::qWaitForWindowActive(slot));
        press(widget(slot, "Command3")); // PLAY OUT
        flushDeletes();
        QVERIFY(!slot);
        QVERIFY(QTest::qWaitForWindowActive(s.menu()));
        auto *helpButton = widget<QPushButton>(s.menu(), "Command10");
        helpButton->setFocus();
        strike(helpButton, key, {}, 0);
        QPointer<QWidget> help = s.menu()->findChild<QWidget *>("Help");
        QVERIFY(help && help->isVisible());
        help->close();
        flushDeletes();

        // The records opened from the CREDIT box, which they block: their Close takes it.
        QVERIFY(QTest::qWaitForWindowActive(s.menu()));
        press(widget(s.menu(), "Label2"));
        QPointer<QWidget> records = s.menu()->findChild<QWidget *>("Records");
        QVERIFY(records && records->isVisible());
        records->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), records->windowHandle());
        QWidget *close = widget(records, "Close");
        close->setFocus();
        strike(close, key, {}, 0);
        flushDeletes();
        QVERIFY(!records);
    }

    void aboutIsSeventeenHundredTwipsHighAndCloses()
    {
        Started s;
        click(s.menu(), "Command9");
        QPointer<QWidget> about = s.menu()->findChild<QWidget *>("about");
        QVERIFY(about && about->isVisible());
        // It opens on O K, which a screen reader reads with the title and the version.
        QCOMPARE(about->focusWidget(), widget(about, "Command1"));
        const QString read = QAccessible::queryAccessibleInterface(widget(about, "Command1"))
                                 ->text(QAccessible::Description);
        QVERIFY2(read.contains("Zelkのゲーム屋さん") && read.contains("Ver2.00"), qPrintable(read));
        QCOMPARE(about->frameGeometry().height(), ui::px(1700));
        QCOMPARE(about->width(), ui::px(3735));
        QCOMPARE(text(about, "Label1"), " Ver2.00");
        click(about, "Command1");
        flushDeletes();
        QVERIFY(about.isNull());
        QVERIFY(s.menu()->isVisible());
    }

    // A second copy, against a real first copy of the program in the same directory.
    void secondCopyShowsTheMessageAndLeavesTheFileAlone()
    {
        const QString program = qEnvironmentVariable("ARCADE_PROGRAM");
        if (program.isEmpty()) QSKIP("ARCADE_PROGRAM is not set");
        QTemporaryDir dir;
        const QString copy = dir.filePath("ZelkGame");
        QVERIFY(QFile::copy(program, copy));
        const QByteArray before = "[MAIN]\nCREDIT= 200\nBACK= 2163\nMIRROR= 1322\nOWN=1\n";
        {
            QFile f(dir.filePath("ZelkGame.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QProcess first;
        first.setProcessEnvironment([] {
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            return env;
        }());
        first.start(copy, {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("ZelkGame.ini.lock")), 20000);

        {
            ui::VirtualScheduler clock;
            core::ScriptedRandom random;
            RecordingSpeaker speaker;
            Arcade second(clock, random, speaker);
            MessageWatch watch;
            watch.arm();
            QVERIFY(!second.start(dir.path()));
            QCOMPARE(watch.text, QString("既に､起動されています。"));
            QCOMPARE(watch.title, QString("Zelkのゲーム屋さん"));
            QCOMPARE(watch.icon, QMessageBox::Warning);
            QVERIFY(!second.menu()->isVisible());
        }
        QCOMPARE(first.state(), QProcess::Running); // the first copy is unharmed
        QFile f(dir.filePath("ZelkGame.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        f.close();

        // A copy that was killed leaves its lock behind; the next start takes it over.
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished());
        QVERIFY(QFile::exists(dir.filePath("ZelkGame.ini.lock")));
        ui::VirtualScheduler clock;
        core::ScriptedRandom random;
        RecordingSpeaker speaker;
        Arcade next(clock, random, speaker);
        QVERIFY(next.start(dir.path()));
        QCOMPARE(next.game().Credit, 200);
    }

    // A lock that cannot be taken for another reason than a copy that runs says that reason and
    // the lock file, not "already running"; nothing is read or written.
    void aLockThatIsNotAnotherCopysSaysWhy()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath("ZelkGame.ini.lock");
        QVERIFY(QDir().mkpath(lock));
        ui::VirtualScheduler clock;
        core::ScriptedRandom random;
        RecordingSpeaker speaker;
        Arcade arcade(clock, random, speaker);
        MessageWatch watch;
        watch.arm();
        QVERIFY(!arcade.start(dir.path()));
        QCOMPARE(watch.name, QString("LockProblem"));
        QCOMPARE(watch.title, QString("Zelkのゲーム屋さん"));
        QCOMPARE(watch.text,
                 QString("ロックファイルを作成できないため、起動できません。\n"
                         "理由: ファイルの場所に、フォルダーなどファイルでないものがあり"
                         "ます\nファイル: ") +
                     lock);
        QVERIFY(!arcade.menu()->isVisible());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    }

    // A save that fails is told in a notice that blocks nothing: which file, why, and what is
    // not being saved. A file's failure is told once; after a save of it succeeds, again.
    void saveFailureNotice_data()
    {
        QTest::addColumn<QString>("file");     // the file a directory is put in the place of
        QTest::addColumn<QString>("headline"); // what cannot be saved
        QTest::addColumn<QString>("closing");  // what is not being saved
        QTest::newRow("settings file")
            << "ZelkGame.ini"
            << "クレジットを保存できません。"
            << "ゲームは続けられますが、クレジットは保存されていません。";
        QTest::newRow("records file") << "ZelkRecord.ini"
                                      << "成績を保存できません。"
                                      << "ゲームは続けられますが、成績は保存されていません。";
    }
    void saveFailureNotice()
    {
        QFETCH(QString, file);
        QFETCH(QString, headline);
        QFETCH(QString, closing);
        Started s;
        QVERIFY(s.ok);
        Game_C &game = s.arcade.game();
        const QString path = s.dir.filePath(file);
        SaveNotice &notice = s.arcade.saveNotice();
        QVERIFY(!notice.box()); // nothing to tell at a first start

        QVERIFY(QDir().mkpath(path));
        game.Credit = 57;
        game.SaveCredit();
        QPointer<QMessageBox> box = notice.box();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->text(),
                 headline +
                     "\n理由: ファイルの場所に、フォルダーなどファイルでないものがあります\n"
                     "ファイル: " +
                     path + "\n\n" + closing);

        // Play goes on behind it: a game opens and takes a stake.
        GameWindow *slot = s.menu()->openGame("Slot");
        click(slot, "Command2");
        QCOMPARE(game.Credit, 56);

        // Told once: closed, and the next failure of the same file shows nothing.
        box->close();
        flushDeletes();
        QVERIFY(box.isNull());
        game.SaveCredit();
        QVERIFY(!notice.box());

        // After a save that succeeds, a failure is told again.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(game.SaveCredit());
        QVERIFY(!notice.box());
        QVERIFY(QFile::remove(path) && QDir().mkpath(path));
        game.SaveCredit();
        QVERIFY(notice.box() && notice.box()->isVisible());
        slot->close();
        flushDeletes();
    }

    // Both files failing at one save: one notice that tells of both, the credits first.
    void saveFailureNoticeOfBothFiles()
    {
        Started s;
        QVERIFY(s.ok);
        for (const char *file : {"ZelkGame.ini", "ZelkRecord.ini"})
            QVERIFY(QDir().mkpath(s.dir.filePath(file)));
        s.arcade.game().SaveCredit();
        const QMessageBox *box = s.arcade.saveNotice().box();
        QVERIFY(box && box->isVisible());
        const QString text = box->text();
        QVERIFY(text.startsWith("クレジットを保存できません。"));
        QVERIFY(text.contains("\n\n成績を保存できません。"));
        QVERIFY(text.endsWith("\n\nゲームは続けられますが、クレジットは保存されていません。"));
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(
                     windows.cbegin(), windows.cend(),
                     [](QWidget *w) { return qobject_cast<QMessageBox *>(w) && w->isVisible(); }),
                 1);
    }

    // A settings file the arcade will not write into is told of at the start, before any play.
    void aFileThatIsNotTextIsToldOfAtTheStart()
    {
        QTemporaryDir dir;
        const QByteArray junk("\x00\x01[MAIN]\nCREDIT= 5\n", 17);
        {
            QFile f(dir.filePath("ZelkGame.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
        }
        ui::VirtualScheduler clock;
        core::ScriptedRandom random;
        RecordingSpeaker speaker;
        Arcade arcade(clock, random, speaker);
        QVERIFY(arcade.start(dir.path()));
        QMessageBox *box = arcade.saveNotice().box();
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().contains(
            "理由: 中身が読めるテキストではないので、書き込まずにそのままにしています"));
        arcade.game().SaveCredit();
        QFile f(dir.filePath("ZelkGame.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), junk);
    }

    // Last: ending the program asks the application to quit, which also ends the next event loop
    // a test would run.
    void leavingTheMenuSaves_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("終了") << false;
        QTest::newRow("title bar") << true;
    }
    void leavingTheMenuSaves()
    {
        QFETCH(bool, titleBar);
        Started s;
        click(s.menu(), "Command10"); // Help open does not matter
        s.arcade.game().Credit = 57;
        if (titleBar)
            s.menu()->close();
        else
            click(s.menu(), "Command8");
        QCOMPARE(s.fileText(), savedBalance(57));
    }
};

ARCADE_TEST_MAIN(Shell)
#include "tst_shell.moc"
