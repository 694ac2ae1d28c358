// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the screen reader's view of every window: clickable labels and pictures take
// the focus and act on Space and Return once a keystroke, control arrays are Tab groups walked
// by the arrow keys, the focus frame shows after a click, and Qt's accessibility interfaces name
// every control.
#include "testing.h"

#include "desktop/focus.h"
#include "desktop/keys.h"
#include "present/announce.h"
#include "shell/gamemain.h"
#include "shell/gametable.h"
#include "ui/widgets.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <xcb/xcb.h>

namespace {

// Presses and lets go of a key at the focused widget of w's window, as the keyboard sends it, at
// the given time (0: none told, as Qt Test sends keys).
void key(QWidget *w, Qt::Key k, bool repeat = false, QEvent::Type type = QEvent::None,
         quint64 time = 0)
{
    QWidget *to = w->window()->focusWidget() ? w->window()->focusWidget() : w->window();
    const QString text = k == Qt::Key_Space ? QStringLiteral(" ") : QString();
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (type != QEvent::None && t != type) continue;
        QKeyEvent e(t, k, Qt::NoModifier, text, repeat);
        e.setTimestamp(time);
        QApplication::sendEvent(to, &e);
    }
}

// A key event as the X server sends it, read by the application: a press or release of the key
// with this code at this time.
void fromServer(quint8 code, bool press, quint32 time)
{
    xcb_key_press_event_t e{};
    e.response_type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    e.detail = code;
    e.time = time;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e, &result);
}

// A key event as a screen reader's bridge hands it on, after the server's events: a copy sent to
// the window, with the key code but neither time nor repeat flag.
void bridged(QWidget *w, Qt::Key k, quint8 code, QEvent::Type type)
{
    const QString text = k == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent e(type, k, Qt::NoModifier, code, 0, 0, text);
    QCoreApplication::sendEvent(w->window()->windowHandle(), &e);
}

// Every widget of the window that a screen reader sees as a control: its interface, its name.
struct Control
{
    QWidget *widget;
    QAccessible::Role role;
    QString name;
    bool pressable, focusable, invisible;
    // A reader announces a pane or a picture it reaches; a decoration it passes over.
    bool read() const
    {
        return role == QAccessible::Button || role == QAccessible::Graphic ||
               role == QAccessible::Pane || role == QAccessible::Client || pressable;
    }
};
std::vector<Control> controls(QWidget *window)
{
    std::vector<Control> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if (!i) continue;
        const bool pressable =
            i->actionInterface() &&
            i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
        out.push_back({w, i->role(), i->text(QAccessible::Name), pressable,
                       bool(i->state().focusable), bool(i->state().invisible)});
    }
    return out;
}

// Calls back as the watched widget is shown.
class ShowWatch : public QObject
{
public:
    ShowWatch(QObject *parent, std::function<void()> shown) : QObject(parent), shown_(shown) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show) shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<ui::Happening>)

class Access : public QObject
{
    Q_OBJECT
private slots:
    // Every window: each button and picture is named, each control that can be pressed takes
    // the focus; and the games' targets carry their names.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("names");
        const std::map<QString, QStringList> wanted{
            {"Takara", {"chest 1", "chest 7", "chest 25", "CREDIT 100", "WIN 0", "stake 0"}},
            {"Dice", {"3 and 5, pays 36", "field A, pays 9", "stake 0 on field A", "CREDIT 100"}},
            {"Card", {"choice 1: heart", "choice 3: heart", "stake 0", "mode: 組合せ（×３）"}},
            {"Winner", {"piece 1", "piece 12", "piece 16", "CREDIT 100"}},
        };
        for (const GameEntry &g : gameTable()) {
            const auto it = wanted.find(g.form);
            QTest::newRow(qPrintable(g.form))
                << g.form << (it == wanted.end() ? QStringList() : it->second);
        }
    }
    void everyControlNamed()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, names);
        Bench b;
        b.game.Credit = 100;
        std::unique_ptr<GameWindow> w(findGame(form)->make(b.context, &b.menu));
        w->show();
        QStringList seen, unnamed;
        for (const Control &c : controls(w.get())) {
            seen << c.name;
            if (c.read() && !c.invisible && c.name.trimmed().isEmpty())
                unnamed << c.widget->objectName();
            if (c.pressable) QVERIFY2(c.focusable, qPrintable(c.name + " takes no focus"));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable("no name: " + unnamed.join(", ")));
        for (const QString &n : names)
            QVERIFY2(seen.contains(n), qPrintable(n + " missing"));
    }

    // In every language, in every window: each control a reader announces is named, and no two
    // controls that can be pressed side by side (under one parent) share a name, which would
    // leave a listening player unable to tell them apart.
    void namesInEveryLanguage_data() { addLanguageRows(); }
    void namesInEveryLanguage()
    {
        QFETCH(ui::Language, language);
        const Speaking speaking(language);
        Bench b;
        b.game.Credit = 100;
        GameMain menu(b.context);
        menu.openHelp();
        menu.openAbout();
        std::vector<std::unique_ptr<GameWindow>> games;
        QList<QWidget *> windows{&menu, widget(&menu, "Help"), widget(&menu, "about")};
        for (const GameEntry &g : gameTable())
            windows << games.emplace_back(g.make(b.context, &b.menu)).get();
        QStringList faults;
        for (QWidget *w : windows) {
            w->show();
            std::map<std::pair<QWidget *, QString>, int> pressable;
            for (const Control &c : controls(w)) {
                if (!c.read() || c.invisible) continue;
                const QString where = w->objectName() + "/" + c.widget->objectName();
                if (c.name.trimmed().isEmpty())
                    faults << where + " has no name";
                else if (c.pressable && ++pressable[{c.widget->parentWidget(), c.name}] == 2)
                    faults << where + " shares its name " + c.name;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A reader reads a value box's new value and a choice's selected state as the window shows
    // them. (Qt sends the change events only to a live accessibility bridge, which the
    // offscreen platform lacks; the AT-SPI run hears them.)
    void readAsItChanges_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("selected");              // -1: not a choice, never selectable
        const QStringList spin{"Command5", "Command1"}; // a credit on 10, START
        QTest::newRow("CREDIT after a bet") << "Slot" << QStringList{"Command2"} << "Label5"
                                            << "CREDIT 99" << -1;
        QTest::newRow("stake box") << "Card" << QStringList{"Command3", "Command3"} << "Label5"
                                   << "stake 2" << -1;
        QTest::newRow("WIN box after a stop on 10") << "Roter" << spin << "Label8"
                                                    << "WIN 10" << -1;
        QTest::newRow("the lamp it stopped on") << "Roter" << spin << "Shape1(6)"
                                                << "lamp 10" << 1;
        QTest::newRow("the lamp it left") << "Roter" << spin << "Shape1(0)"
                                          << "lamp 0" << 0;
        QTest::newRow("card with a bet") << "Bingo" << QStringList{"Command2(1)"} << "Picture3"
                                         << "card B" << 1;
        QTest::newRow("card without one") << "Bingo" << QStringList{"Command2(1)"} << "Picture2"
                                          << "card A" << 0;
        QTest::newRow("free centre marked at the deal") << "Bingo" << QStringList{} << "Label2(12)"
                                                        << "*" << 1;
        QTest::newRow("unmarked cell") << "Bingo" << QStringList{} << "Label2(11)"
                                       << "" << 0;
    }
    void readAsItChanges()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, clicks);
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(int, selected);
        Bench b;
        b.game.Credit = 100;
        b.random.pushPick(6, 14); // the roulette stops on lamp 6, a 10
        std::unique_ptr<GameWindow> w(findGame(form)->make(b.context, &b.menu));
        w->show();
        for (const QString &c : clicks)
            click(w.get(), c);
        b.advance(60000);
        QAccessibleInterface *now = QAccessible::queryAccessibleInterface(widget(w.get(), object));
        if (!name.isEmpty()) QCOMPARE(now->text(QAccessible::Name), name);
        QCOMPARE(bool(now->state().selectable), selected >= 0);
        QCOMPARE(bool(now->state().selected), selected == 1);
    }

    // Colour is never the only cue: a selected label, picture or shape of a window draws a mark,
    // the same widget unselected does not. The mark lies on the plain background alone, at least
    // two window pixels thick and not a speck (as long as a quarter of the widget's side at the
    // least), and keeps a pixel clear of what the widget shows (its text, the widgets it holds);
    // a shape's mark stays in its middle. (This case runs again at 2, tst_access_2x.)
    void markBesideTheColour_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("where"); // the share of the widget the mark may use
        const QRectF anywhere(0, 0, 1, 1), middle(0.3, 0.3, 0.4, 0.4);
        QTest::newRow("bingo cell") << "Bingo"
                                    << "Label2(7)" << anywhere;
        QTest::newRow("bingo card with a bet") << "Bingo"
                                               << "Picture3" << anywhere;
        QTest::newRow("dog race winning pair") << "Dango"
                                               << "Label6(3)" << anywhere;
        QTest::newRow("premium pick, one digit") << "Winner"
                                                 << "Label1(5)" << anywhere;
        QTest::newRow("premium pick, two digits") << "Winner"
                                                  << "Label1(15)" << anywhere;
        QTest::newRow("roulette lamp") << "Roter"
                                       << "Shape1(0)" << middle;
        QTest::newRow("mark lamp") << "Card"
                                   << "Shape1(1)" << middle;
    }
    void markBesideTheColour()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QRectF, where);
        Bench b;
        b.game.Credit = 100;
        std::unique_ptr<GameWindow> w(findGame(form)->make(b.context, &b.menu));
        w->show();
        QWidget *target = widget(w.get(), name);
        ui::setSelected(target, true);
        const QImage marked = target->grab().toImage();
        ui::setSelected(target, false);
        const QImage plain = target->grab().toImage();
        QCOMPARE(marked.size(), plain.size());
        const qreal ratio = plain.devicePixelRatio();
        const QRectF allowed(where.x() * plain.width(), where.y() * plain.height(),
                             where.width() * plain.width(), where.height() * plain.height());
        QSet<QRgb> under;
        QRect extent;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) {
                    under.insert(plain.pixel(x, y));
                    extent |= QRect(x, y, 1, 1);
                    QVERIFY2(allowed.contains(QPointF(x + 0.5, y + 0.5)),
                             qPrintable(QStringLiteral("mark at %1,%2").arg(x).arg(y)));
                }
        QCOMPARE(under.size(), 1);
        QVERIFY2(extent.width() >= 2 * ratio && extent.height() >= 2 * ratio &&
                     4 * std::max(extent.width(), extent.height()) >=
                         std::min(plain.width(), plain.height()),
                 qPrintable(QStringLiteral("a mark of %1 by %2 pixels")
                                .arg(extent.width())
                                .arg(extent.height())));
        // What the widget shows: inside its edge, whatever is not the background.
        const auto *frame = qobject_cast<QFrame *>(target);
        const QRect inside = frame ? frame->contentsRect() : target->rect();
        const QRect shown(
            QPoint(int(inside.left() * ratio), int(inside.top() * ratio)),
            QPoint(int((inside.right() + 1) * ratio) - 1, int((inside.bottom() + 1) * ratio) - 1));
        const QRgb background = *under.cbegin();
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x) {
                if (plain.pixel(x, y) == background) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(x + dx, y + dy);
                        QVERIFY2(!plain.rect().contains(n) || marked.pixel(n) == plain.pixel(n),
                                 qPrintable(QStringLiteral("the mark touches what is shown at "
                                                           "%1,%2")
                                                .arg(x)
                                                .arg(y)));
                    }
            }
    }

    // A card's face is not read before it is turned: not its name, rank or suit, though the
    // deal has already set them; once turned, it is read.
    void faceDownCardsUnread()
    {
        Bench b;
        b.game.Credit = 100;
        std::unique_ptr<GameWindow> w(findGame("Card")->make(b.context, &b.menu));
        w->show();
        const auto read = [&](int k) {
            QStringList texts;
            for (const QString &name :
                 {QStringLiteral("Picture1(%1)"), QStringLiteral("Label2(%1)"),
                  QStringLiteral("Image5(%1)")}) {
                QAccessibleInterface *i =
                    QAccessible::queryAccessibleInterface(widget(w.get(), name.arg(k)));
                texts << i->text(QAccessible::Name);
            }
            return texts.join(QLatin1Char('|'));
        };
        for (int k = 0; k < 5; ++k)
            QCOMPARE(read(k), QStringLiteral("||"));
        click(w.get(), "Command3"); // BET
        click(w.get(), "Command1"); // START: the cards are turned one by one
        QWidget *first = widget(w.get(), "Picture1(0)");
        for (int ms = 0; first->isHidden() && ms < 10000; ms += 10)
            b.advance(10);
        QVERIFY(!first->isHidden());
        const QStringList texts = read(0).split(QLatin1Char('|'));
        QVERIFY2(!texts.contains(QString()), qPrintable(read(0)));
        QVERIFY2(texts[0].startsWith(texts[2]) && texts[0].endsWith(texts[1]),
                 qPrintable(read(0)));           // "club 10": the suit, then the rank
        QCOMPARE(read(1), QStringLiteral("||")); // the next one still face down
    }

    // The arrows walk a control array by where its elements stand: the nearest in the arrow's
    // direction, a step aside weighing three times a step along, so that a row or column is
    // followed before a diagonal neighbour is taken; past the last one the edge is told.
    void arrowsFollowARowFirst()
    {
        QWidget board;
        board.resize(300, 300);
        const QPoint at[] = {{0, 0}, {0, 100}, {40, 40}, {120, 0}};
        std::vector<QWidget *> cells;
        for (int i = 0; i < 4; ++i) {
            auto *c = new QWidget(&board);
            c->setObjectName(QStringLiteral("Cell(%1)").arg(i));
            c->setGeometry(QRect(at[i], QSize(20, 20)));
            c->setFocusPolicy(Qt::StrongFocus);
            cells.push_back(c);
        }
        board.show();
        QApplication::setActiveWindow(&board);
        QWidget *edge = nullptr;
        ui::onEdge([&](QWidget *from) { edge = from; });
        const struct
        {
            Qt::Key key;
            int to;
            bool atEdge;
        } steps[] = {
            {Qt::Key_Down, 1, false},  // down the column, past the nearer diagonal cell
            {Qt::Key_Down, 1, true},   // nothing below
            {Qt::Key_Up, 0, false},    // up the column again
            {Qt::Key_Right, 3, false}, // along the row, past the nearer diagonal cell
            {Qt::Key_Left, 0, false},  {Qt::Key_Left, 0, true},
        };
        cells[0]->setFocus();
        for (const auto &step : steps) {
            edge = nullptr;
            key(&board, step.key);
            QCOMPARE(board.focusWidget(), cells[step.to]);
            QCOMPARE(edge, step.atEdge ? cells[step.to] : nullptr);
        }
        ui::onEdge({});
    }

    // A chest is opened from the keyboard: Space and Return on BET and START, Space on a chest
    // opens it.
    void chestsFromTheKeyboard()
    {
        Bench b;
        b.game.Credit = 100;
        std::unique_ptr<GameWindow> w(findGame("Takara")->make(b.context, &b.menu));
        w->show();
        w->activateWindow();
        widget(w.get(), "Command1")->setFocus();
        key(w.get(), Qt::Key_Space); // BET
        QCOMPARE(text(w.get(), "Label1"), "1");
        widget(w.get(), "Command2")->setFocus();
        key(w.get(), Qt::Key_Return); // START: the chests open to the hunt
        QVERIFY(widget(w.get(), "Image1(0)")->isEnabled());
        widget(w.get(), "Image1(6)")->setFocus();
        key(w.get(), Qt::Key_Space, false, QEvent::KeyPress);
        key(w.get(), Qt::Key_Space, true, QEvent::KeyPress);
        key(w.get(), Qt::Key_Space, false, QEvent::KeyRelease);
        // The chest reads what it held, and the window told it.
        const QString name = QAccessible::queryAccessibleInterface(widget(w.get(), "Image1(6)"))
                                 ->text(QAccessible::Name);
        QVERIFY2(name == "chest 7: gold" || name == "chest 7: empty", qPrintable(name));
        const auto opened = b.told.of({ui::Happening::Kind::Sight});
        QCOMPARE(opened.size(), 1u);
        QVERIFY(opened[0].sound == ui::Sound::Gold || opened[0].sound == ui::Sound::Empty);
        QVERIFY(opened[0].text.startsWith(name));
    }

    // A held key acts once, however its repeat comes: flagged (Wayland; X when Qt sees a pair
    // whole), as bare presses, as X sends it, a release and a press with one timestamp neither
    // flagged, or through a screen reader's bridge, copies without time or flag that come after
    // the server's events (a release late, when the key is already down again); on a button
    // (Space or Return) as on a clickable picture. A key let go and pressed again acts again,
    // also within the same few milliseconds.
    void heldKeyActsOnce_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("repeat");
        for (const char *repeat : {"flagged", "bare presses", "X pairs", "bridged"}) {
            QTest::addRow("Space on BET, %s", repeat) << "Slot"
                                                      << "Command2" << int(Qt::Key_Space) << repeat;
            QTest::addRow("Return on BET, %s", repeat)
                << "Slot"
                << "Command2" << int(Qt::Key_Return) << repeat;
            QTest::addRow("Space on a stake picture, %s", repeat)
                << "Dice"
                << "Image2(0)" << int(Qt::Key_Space) << repeat;
        }
    }
    void heldKeyActsOnce()
    {
        QFETCH(QString, form);
        QFETCH(QString, target);
        QFETCH(int, k);
        QFETCH(QString, repeat);
        Bench b;
        b.game.Credit = 100;
        std::unique_ptr<GameWindow> w(findGame(form)->make(b.context, &b.menu));
        w->show();
        widget(w.get(), target)->setFocus();
        if (repeat == "bridged") {
            const quint8 code = k == Qt::Key_Space ? 65 : 36;
            quint32 time = 1000;
            fromServer(code, true, time);
            for (int i = 0; i < 10; ++i) {
                time += 33;
                fromServer(code, false, time);
                fromServer(code, true, time);
            }
            fromServer(code, false, ++time);
            fromServer(code, true, ++time); // pressed again at once
            fromServer(code, false, ++time);
            for (int i = 0; i < 11; ++i) {
                bridged(w.get(), Qt::Key(k), code, QEvent::KeyPress);
                bridged(w.get(), Qt::Key(k), code, QEvent::KeyRelease);
            }
            QCOMPARE(b.game.Credit, 99);
            bridged(w.get(), Qt::Key(k), code, QEvent::KeyPress);
            bridged(w.get(), Qt::Key(k), code, QEvent::KeyRelease);
            QCOMPARE(b.game.Credit, 98);
            return;
        }
        quint64 time = 1000;
        key(w.get(), Qt::Key(k), false, QEvent::KeyPress, time);
        for (int i = 0; i < 10; ++i) {
            time += 33;
            if (repeat == "flagged") key(w.get(), Qt::Key(k), true, QEvent::KeyRelease, time);
            if (repeat == "X pairs") key(w.get(), Qt::Key(k), false, QEvent::KeyRelease, time);
            key(w.get(), Qt::Key(k), repeat == "flagged", QEvent::KeyPress, time);
        }
        key(w.get(), Qt::Key(k), false, QEvent::KeyRelease, ++time);
        QCOMPARE(b.game.Credit, 99);
        key(w.get(), Qt::Key(k), false, QEvent::KeyPress, ++time); // pressed again at once
        key(w.get(), Qt::Key(k), false, QEvent::KeyRelease, ++time);
        QCOMPARE(b.game.Credit, 98);
        key(w.get(), Qt::Key(k)); // and as Qt Test sends it, with no time
        QCOMPARE(b.game.Credit, 97);
    }

    // A window speaks through a notification in a status line, which a screen reader reads as
    // it is shown: a stake with its box and the balance, and, on R, the last result again. It is
    // shown with no size, so nothing of it is ever drawn.
    void windowSpeaksThroughItsStatusLine()
    {
        Bench b;
        ui::Announcer speech{std::chrono::milliseconds(0)};
        b.stage.add(&speech);
        b.game.Credit = 100;
        std::unique_ptr<GameWindow> w(findGame("Slot")->make(b.context, &b.menu));
        w->show();
        QApplication::setActiveWindow(w.get());
        const auto spoken = [&] {
            QCoreApplication::processEvents();
            return ui::StatusLine::of(w.get())->spoken();
        };
        click(w.get(), "Command2");
        QCOMPARE(spoken(), "stake 1, CREDIT 99");
        click(w.get(), "Command2");
        QCOMPARE(spoken(), "stake 2, CREDIT 98");

        // The words stay on the notice that spoke them until three more have spoken, for a
        // reader that comes to the event a while later.
        QStringList kept;
        for (const ui::Notice *n : w->findChildren<ui::Notice *>())
            if (!n->accessibleName().isEmpty()) kept << n->accessibleName();
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept.contains("stake 1, CREDIT 99"));
        const QList<ui::Notice *> notices = w->findChildren<ui::Notice *>();
        ui::Notice *notice = *std::find_if(notices.begin(), notices.end(), [](ui::Notice *n) {
            return n->accessibleName() == "stake 2, CREDIT 98";
        });
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(a->role(), QAccessible::Notification);
        QCOMPARE(a->parent()->role(), QAccessible::StatusBar);
        QCOMPARE(a->text(QAccessible::Name), "stake 2, CREDIT 98");
        QVERIFY(!a->state().invisible);
        QVERIFY(notice->isVisible() && notice->width() == 0 && notice->height() == 0);
        QVERIFY(notice->parentWidget()->width() == 0 && notice->parentWidget()->height() == 0);

        QTest::keyClick(w.get(), Qt::Key_R);
        QCOMPARE(spoken(), "No result yet");
        // What one moment tells is heard as one sentence.
        ui::Happening settle{ui::Happening::Kind::Settle, {}, widget(w.get(), "Label3")};
        settle.amount = 10;
        settle.credit = 108;
        b.stage.tell(w.get(), {ui::Happening::Kind::Outcome, "flag of Japan", nullptr});
        b.stage.tell(w.get(), {ui::Happening::Kind::Step, {}, nullptr}); // not spoken
        b.stage.tell(w.get(), settle);
        QCOMPARE(spoken(), "flag of Japan. WIN 10, CREDIT 108");
        click(w.get(), "Command2");
        click(w.get(), "Command2"); // two stakes in one moment: the box says it once
        QCOMPARE(spoken(), "stake 4, CREDIT 96");
        QTest::keyClick(w.get(), Qt::Key_R);
        QCOMPARE(spoken(), "flag of Japan. WIN 10, CREDIT 108");
    }

    // The keys of every game window: a digit stakes that many credits on the focused bet at
    // once, told in one sentence, and never more than the balance allows; a digit elsewhere does
    // nothing; S says the stakes on the table and the balance; Escape leaves where the leave
    // button could, and says why not where it cannot; an arrow at a board's edge says so.
    void frameKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("credit");
        QTest::addColumn<QStringList>("clicks"); // before the keys
        QTest::addColumn<QString>("focus");      // "" leaves it where it is
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<int>("creditAfter");
        QTest::addColumn<bool>("open"); // the window still open after the keys
        const QList<int> three{Qt::Key_3};
        QTest::newRow("3 on the slot's BET") << "Slot" << 100 << QStringList{} << "Command2"
                                             << three << "stake 3, CREDIT 97" << 97 << true;
        QTest::newRow("3 beside a stake made")
            << "Slot" << 100 << QStringList{"Command2"} << "Command2" << three
            << "stake 4, CREDIT 96" << 96 << true;
        QTest::newRow("more than the balance")
            << "Slot" << 2 << QStringList{} << "Command2" << QList<int>{Qt::Key_5}
            << "stake 2, CREDIT 0" << 0 << true;
        QTest::newRow("a field of the dice")
            << "Dice" << 100 << QStringList{} << "Command1(4)" << QList<int>{Qt::Key_2}
            << "stake 2 on field E, CREDIT 98" << 98 << true;
        QTest::newRow("a digit on START starts nothing")
            << "Slot" << 100 << QStringList{"Command2"} << "Command1" << three << "" << 99 << true;
        QTest::newRow("Premium's purchase is no bet")
            << "Winner" << 100 << QStringList{} << "Command2" << three << "" << 100 << true;
        QTest::newRow("S with nothing staked")
            << "Slot" << 100 << QStringList{} << "" << QList<int>{Qt::Key_S}
            << "No stakes. CREDIT 100" << 100 << true;
        QTest::newRow("S with two bets")
            << "Dice" << 100 << QStringList{"Command1(4)", "Command2(1)", "Command2(1)"} << ""
            << QList<int>{Qt::Key_S} << "stake 1 on field E; stake 2 on D+E+F. CREDIT 97" << 97
            << true;
        QTest::newRow("P starts from a bet")
            << "Slot" << 100 << QStringList{"Command2"} << "Command2" << QList<int>{Qt::Key_P} << ""
            << 99 << true;
        QTest::newRow("P before a stake")
            << "Slot" << 100 << QStringList{} << "Command2" << QList<int>{Qt::Key_P}
            << "START once a stake is made" << 100 << true;
        QTest::newRow("Escape leaves") << "Slot" << 100 << QStringList{} << ""
                                       << QList<int>{Qt::Key_Escape} << "" << 100 << false;
        QTest::newRow("Escape with stakes on the table")
            << "Slot" << 100 << QStringList{"Command2"} << "" << QList<int>{Qt::Key_Escape}
            << "PLAY OUT once the stakes are played" << 99 << true;
    }
    void frameKeys()
    {
        QFETCH(QString, form);
        QFETCH(int, credit);
        QFETCH(QStringList, clicks);
        QFETCH(QString, focus);
        QFETCH(QList<int>, keys);
        QFETCH(QString, spoken);
        QFETCH(int, creditAfter);
        QFETCH(bool, open);
        Bench b;
        ui::Announcer speech{std::chrono::milliseconds(0)};
        b.stage.add(&speech);
        b.game.Credit = credit;
        QPointer<GameWindow> w(findGame(form)->make(b.context, &b.menu));
        w->show();
        QApplication::setActiveWindow(w.get());
        for (const QString &name : clicks)
            click(w.get(), name);
        if (!focus.isEmpty()) widget(w.get(), focus)->setFocus();
        QCoreApplication::processEvents();
        const QString before = ui::StatusLine::of(w.get())->spoken();
        for (int k : keys)
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.get(), Qt::Key(k));
        QCoreApplication::processEvents();
        QCOMPARE(b.game.Credit, creditAfter);
        if (!open) {
            flushDeletes();
            QVERIFY(!w); // left and unloaded
            QVERIFY(b.menu.isVisible());
            return;
        }
        QCOMPARE(w->busy(), QTest::currentDataTag() == QLatin1String("P starts from a bet"));
        QVERIFY(w->isVisible());
        const QString now = ui::StatusLine::of(w.get())->spoken();
        QCOMPARE(now == before ? QString() : now, spoken);
        delete w.get();
    }

    // An arrow that finds no neighbour on a board says so, once, and the focus stays.
    void edgeOfABoard()
    {
        Bench b;
        ui::Announcer speech{std::chrono::milliseconds(0)};
        b.stage.add(&speech);
        std::unique_ptr<GameWindow> w(findGame("Dango")->make(b.context, &b.menu));
        w->show();
        QApplication::setActiveWindow(w.get());
        // The leftmost bet of the race's board.
        QWidget *left = nullptr;
        for (QWidget *c : w->findChildren<QWidget *>(QRegularExpression("^Command3\\(\\d+\\)$")))
            if (!left || c->geometry().center().x() < left->geometry().center().x()) left = c;
        QVERIFY(left);
        left->setFocus();
        key(left, Qt::Key_Left);
        QCoreApplication::processEvents();
        QCOMPARE(w->focusWidget(), left);
        QCOMPARE(ui::StatusLine::of(w.get())->spoken(), "edge");
    }

    // A stake is never heard as a settlement, in any language: the words of every stake box of
    // every game, as a stake tells them, do not hold the settlement's words.
    void stakeWordsAreNoSettlement_data() { addLanguageRows(); }
    void stakeWordsAreNoSettlement()
    {
        QFETCH(ui::Language, language);
        const Speaking speaking(language);
        const QString settlement = ui::Announcer::tr("WIN %1, CREDIT %2");
        QRegularExpression pattern(QRegularExpression::escape(settlement)
                                       .replace(QLatin1String("%1"), QLatin1String("\\d+"))
                                       .replace(QLatin1String("%2"), QLatin1String("\\d+")));
        const QString win = settlement.left(settlement.indexOf(QLatin1String("%1"))).trimmed();
        QVERIFY(!win.isEmpty());
        Bench b;
        int boxes = 0;
        for (const GameEntry &g : gameTable()) {
            std::unique_ptr<GameWindow> w(g.make(b.context, &b.menu));
            for (QLabel *box : w->findChildren<QLabel *>()) {
                if (ui::stakeWords(box).isEmpty()) continue;
                ++boxes;
                box->setText(QStringLiteral("20"));
                ui::Happening h{ui::Happening::Kind::Stake, {}, box, 1};
                h.credit = 496;
                const QString words = ui::Announcer::words(h);
                QVERIFY2(!pattern.match(words).hasMatch() && !words.contains(win),
                         qPrintable(g.form + ": " + words));
                // The count stands apart from the bet's name.
                QVERIFY2(words.contains(QRegularExpression("(^|\\D)20(\\D|$)")),
                         qPrintable(g.form + ": " + words));
            }
        }
        QVERIFY(boxes > 9);
    }

    // What one moment tells is heard as one line, in the order told: the outcome, then the
    // settlement; a sentence that ends itself is not given a second full stop; the same words
    // told twice in a moment are said once (a price and its settlement both end in the balance).
    void oneMomentOneLine_data()
    {
        using Kind = ui::Happening::Kind;
        QTest::addColumn<std::vector<ui::Happening>>("told");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("outcome and settlement")
            << std::vector<ui::Happening>{{Kind::Outcome, "dice 3 and 5", nullptr},
                                          {Kind::Settle, {}, nullptr}}
            << "dice 3 and 5. WIN 10, CREDIT 108";
        QTest::newRow("an outcome ending in !")
            << std::vector<ui::Happening>{{Kind::Outcome, "LOST!", nullptr},
                                          {Kind::Settle, {}, nullptr}}
            << "LOST! WIN 10, CREDIT 108";
        QTest::newRow("steps unsaid") << std::vector<ui::Happening>{{Kind::Step, {}, nullptr},
                                                                    {Kind::Sight, "UK", nullptr},
                                                                    {Kind::Step, {}, nullptr},
                                                                    {Kind::Settle, {}, nullptr}}
                                      << "UK. WIN 10, CREDIT 108";
        QTest::newRow("the same words twice")
            << std::vector<ui::Happening>{{Kind::Notice, "CREDIT 45", nullptr},
                                          {Kind::Notice, "CREDIT 45", nullptr}}
            << "CREDIT 45";
    }
    void oneMomentOneLine()
    {
        QFETCH(std::vector<ui::Happening>, told);
        QFETCH(QString, spoken);
        QWidget window;
        QLabel win(&window);
        window.show();
        ui::Announcer speech{std::chrono::milliseconds(0)};
        ui::Stage stage;
        stage.add(&speech);
        for (ui::Happening h : told) {
            if (h.kind == ui::Happening::Kind::Settle) {
                h.source = &win; // a window with a WIN box
                h.amount = 10;
                h.credit = 108;
            }
            stage.tell(&window, h);
        }
        QCoreApplication::processEvents();
        QCOMPARE(ui::StatusLine::of(&window)->spoken(), spoken);
    }

    // The focus moves before a screen reader hears what happened: when the line speaks, the
    // focus has left the control the moment disabled and stands where the player acts next, so
    // that the focus's own words come first and do not cut the line short.
    void focusMovesBeforeTheLineSpeaks()
    {
        QWidget window;
        auto *start = new QPushButton("START", &window);
        auto *other = new QPushButton("other", &window);
        auto *bet = new QPushButton("BET", &window);
        ui::keepFocus(&window, [&]() -> QWidget * { return bet; });
        window.show();
        QApplication::setActiveWindow(&window);
        start->setFocus();
        ui::Announcer speech{std::chrono::milliseconds(0)};
        ui::Stage stage;
        stage.add(&speech);
        QWidget *focusAsSpoken = nullptr;
        ui::StatusLine *line = ui::StatusLine::of(&window);
        for (ui::Notice *n : line->findChildren<ui::Notice *>())
            n->installEventFilter(new ShowWatch(n, [&] { focusAsSpoken = window.focusWidget(); }));
        // In one moment the play tells its outcome, then its window disables START: Qt hands
        // the focus on to "other", which could act, though the player acts next on BET.
        stage.tell(&window, {ui::Happening::Kind::Outcome, "dice 3 and 5", nullptr});
        start->setEnabled(false);
        // The line speaks first of what waits in this moment, before the focus keeper looks.
        QCoreApplication::sendPostedEvents(&speech, QEvent::MetaCall);
        QCOMPARE(line->spoken(), "dice 3 and 5");
        QCOMPARE(focusAsSpoken, bet);
        QCoreApplication::processEvents();
        QCOMPARE(window.focusWidget(), bet);
        Q_UNUSED(other);
    }

    // The focus frame shows after a mouse click as after Tab: the clicked button is drawn
    // differently from the same button without the focus.
    void focusFrameAfterClick()
    {
        Bench b;
        b.game.Credit = 100;
        std::unique_ptr<GameWindow> w(findGame("Slot")->make(b.context, &b.menu));
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *bet = widget<QPushButton>(w.get(), "Command2");
        widget(w.get(), "Command3")->setFocus(Qt::TabFocusReason); // PLAY OUT
        const QImage unfocused = bet->grab().toImage();
        click(w.get(), "Command2");
        QVERIFY(bet->hasFocus());
        QCOMPARE(b.game.Credit, 99);
        QVERIFY(bet->grab().toImage() != unfocused);
    }
};

ARCADE_TEST_MAIN(Access)
#include "tst_access.moc"
