// SPDX-License-Identifier: GPL-3.0-or-later
// The Dice window: its layout, its bets from the keyboard and what they read, stakes, the throw on
// the virtual clock with forced dice, the payout, the saved balance, and a window closed in the
// middle of a throw.
#include "testing.h"

#include "games/dice/dice.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The dice of a throw: fifty frames of other faces, then the result (faces 1 to 6).
void scriptThrow(Bench &b, int first, int second)
{
    for (int f = 0; f < dice::RollFrames - 1; ++f) {
        b.random.pushPick(f % 6, 6);
        b.random.pushPick((f + 2) % 6, 6);
    }
    b.random.pushPick(first - 1, 6);
    b.random.pushPick(second - 1, 6);
}

// Whether a die box shows the picture of face `face` (1 to 6).
bool shows(QWidget *w, const QString &die, int face)
{
    return widget<ui::Picture>(w, die)->picture().cacheKey() ==
           widget<ui::Picture>(w, ui::indexed("Image1", face - 1))->picture().cacheKey();
}

QStringList stakeWidgets()
{
    QStringList names;
    for (int i = 0; i < dice::Outcomes; ++i)
        names << ui::indexed("Image2", i);
    for (int k = 0; k < dice::Fields; ++k)
        names << ui::indexed("Command1", k);
    for (int j = 0; j < dice::Lines; ++j)
        names << ui::indexed("Command2", j);
    return names;
}

int enabledStakeWidgets(QWidget *w)
{
    int n = 0;
    for (const QString &name : stakeWidgets())
        n += widget(w, name)->isEnabled();
    return n;
}

QStringList stakeBoxTexts(QWidget *w)
{
    QStringList texts;
    for (int i = 0; i < dice::Outcomes; ++i)
        texts << text(w, ui::indexed("Label1", i));
    for (int k = 0; k < dice::Fields; ++k)
        texts << text(w, ui::indexed("Label3", k));
    for (int j = 0; j < dice::Lines; ++j)
        texts << text(w, ui::indexed("Label4", j));
    return texts;
}

const QStringList AllZero(dice::Outcomes + dice::Fields + dice::Lines, "0");

// The outcome of these dice (faces 1 to 6): its picture's name.
QString outcomeAt(QPoint dice)
{
    return ui::indexed("Image2", dice::outcome(dice.x() - 1, dice.y() - 1));
}

// What a screen reader reads for a widget.
QString readName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The Dice window, shown and active, the focus on `focus`, with what it tells recorded.
struct Board
{
    explicit Board(const QString &focus, int credit = 100)
    {
        b.game.Credit = credit;
        w = b.open<Dice>();
        QApplication::setActiveWindow(w);
        widget(w, focus)->setFocus();
        QCoreApplication::processEvents();
        b.told.clear();
    }
    ~Board() { delete w; }
    // Keys pressed as a player presses them, each on the control that has the focus then.
    void press(const QList<int> &keys) const
    {
        for (int k : keys)
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key(k));
        QCoreApplication::processEvents();
    }
    QString focus() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
    QStringList notices() const
    {
        QStringList out;
        for (const ui::Happening &h : b.told.of({ui::Happening::Kind::Notice}))
            out << h.text;
        return out;
    }
    Bench b;
    Dice *w = nullptr;
};

bool enabled(QWidget *w, const char *name)
{
    return widget(w, name)->isEnabled();
}
bool shown(QWidget *w, const char *name)
{
    return widget(w, name)->isVisible();
}

} // namespace

class DiceWindow : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("onBoard");
        auto row = [](const char *name, QRect r, const QString &caption, bool onBoard) {
            QTest::newRow(name) << name << r << caption << onBoard;
        };
        row("Picture1", {0, 0, 8655, 5415}, "", false);
        row("Shape12", {120, 120, 5415, 5175}, "", true);
        row("Shape1", {240, 240, 1455, 1575}, "", true);
        row("Shape6", {3600, 1920, 1455, 1575}, "", true);
        row("Shape7", {240, 3600, 1455, 1575}, "", true);
        row("Label2(0)", {1440, 960, 255, 255}, "A", true);
        row("Label2(5)", {4800, 2640, 255, 255}, "F", true);
        row("Label2(8)", {4800, 4320, 255, 255}, "I", true);
        row("Image2(0)", {360, 360, 540, 270}, "", true);
        row("Image2(18)", {360, 1440, 540, 270}, "", true);
        row("Label1(18)", {960, 1440, 255, 255}, "0", true);
        row("Image2(10)", {2040, 2400, 540, 270}, "", true);
        row("Image2(9)", {3720, 1440, 540, 270}, "", true);
        row("Image2(35)", {3720, 4800, 540, 270}, "", true);
        row("Label1(35)", {4320, 4800, 255, 255}, "0", true);
        row("Label7", {5160, 2520, 255, 495}, "×36", true);
        row("Shape10", {5640, 120, 2895, 1935}, "", true);
        row("Command1(0)", {5760, 240, 375, 375}, "A", true);
        row("Command1(2)", {5760, 1200, 375, 375}, "C", true);
        row("Command1(3)", {6720, 240, 375, 375}, "D", true);
        row("Command1(8)", {7680, 1200, 375, 375}, "I", true);
        row("Label3(3)", {7200, 360, 255, 255}, "0", true);
        row("Label3(8)", {8160, 1320, 255, 255}, "0", true);
        row("Label5", {6840, 1680, 375, 255}, "×9", true);
        row("Shape11", {5640, 2160, 2895, 1935}, "", true);
        row("Command2(0)", {5760, 2280, 855, 375}, "A+B+C", true);
        row("Command2(2)", {5760, 3240, 855, 375}, "G+H+I", true);
        row("Command2(4)", {7200, 2760, 855, 375}, "B+E+H", true);
        row("Label4(2)", {6720, 3360, 255, 255}, "0", true);
        row("Label4(4)", {8160, 2880, 255, 255}, "0", true);
        row("Label6", {6840, 3720, 375, 255}, "×3", true);
        row("Image3", {5880, 4440, 615, 615}, "", true);
        row("Image4", {6720, 4440, 615, 615}, "", true);
        row("Command3", {7560, 4560, 855, 375}, "START", true);
        row("Picture9", {3240, 2160, 2805, 630}, "", true);
        row("Picture10", {3240, 2160, 2805, 630}, "", true);
        row("Command4", {8760, 360, 1095, 495}, "PLAY OUT", false);
        row("Label10", {8760, 3000, 495, 255}, "WIN", false);
        row("Label8", {9120, 3360, 615, 375}, "0", false);
        row("Label9", {8760, 4440, 975, 255}, "CREDIT", false);
        row("Label11", {8880, 4800, 855, 375}, "0", false);
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        QFETCH(bool, onBoard);
        Bench b;
        auto *w = b.open<Dice>();
        QWidget *x = widget(w, name);
        QCOMPARE(x->geometry(),
                 ui::px(ui::Rect{twips.x(), twips.y(), twips.width(), twips.height()}));
        QCOMPARE(text(w, name), caption);
        QCOMPARE(x->parentWidget()->objectName(), onBoard ? "Picture1" : "Dice");
        delete w;
    }

    // The board's fields in order, each with its four outcomes from top to bottom as the dice
    // read (first, second): every outcome's picture and stake box sit at that place in the field.
    void fieldsShowTheirOutcomesInBoardOrder_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QList<QPoint>>("outcomes");
        QTest::newRow("A") << 0 << QList<QPoint>{{1, 1}, {1, 3}, {1, 4}, {4, 1}};
        QTest::newRow("B") << 1 << QList<QPoint>{{1, 2}, {2, 2}, {2, 3}, {1, 5}};
        QTest::newRow("C") << 2 << QList<QPoint>{{2, 1}, {3, 1}, {3, 2}, {2, 4}};
        QTest::newRow("D") << 3 << QList<QPoint>{{3, 3}, {1, 6}, {4, 3}, {2, 6}};
        QTest::newRow("E") << 4 << QList<QPoint>{{4, 2}, {2, 5}, {5, 2}, {3, 5}};
        QTest::newRow("F") << 5 << QList<QPoint>{{5, 1}, {3, 4}, {6, 1}, {4, 4}};
        QTest::newRow("G") << 6 << QList<QPoint>{{5, 3}, {4, 5}, {4, 6}, {5, 6}};
        QTest::newRow("H") << 7 << QList<QPoint>{{6, 2}, {5, 4}, {5, 5}, {6, 5}};
        QTest::newRow("I") << 8 << QList<QPoint>{{3, 6}, {6, 3}, {6, 4}, {6, 6}};
    }

    void fieldsShowTheirOutcomesInBoardOrder()
    {
        QFETCH(int, field);
        QFETCH(QList<QPoint>, outcomes);
        Bench b;
        auto *w = b.open<Dice>();
        // The element of an array (Image2, Label1) that lies at a place of the board.
        const auto at = [board = widget(w, "Picture1")](const char *array, ui::Rect place) {
            for (QWidget *x : board->findChildren<QWidget *>(
                     QRegularExpression(QStringLiteral("^%1\\(").arg(QLatin1String(array)))))
                if (x->geometry() == ui::px(place)) return x->objectName();
            return QStringLiteral("nothing");
        };
        const int left = 360 + 1680 * (field % 3), top = 240 + 1680 * (field / 3);
        QStringList pictures, boxes, wantedPictures, wantedBoxes; // from top to bottom
        for (int p = 0; p < 4; ++p) {
            const int first = outcomes[p].x(), second = outcomes[p].y();
            const int i = 6 * (first - 1) + (second - 1);
            const int y = top + 120 + 360 * p;
            pictures << at("Image2", {left, y, 540, 270});
            boxes << at("Label1", {left + 600, y, 255, 255});
            wantedPictures << ui::indexed("Image2", i);
            wantedBoxes << ui::indexed("Label1", i);
            // The picture shows these dice, and a screen reader names them.
            auto *picture = widget<ui::Picture>(w, ui::indexed("Image2", i));
            QCOMPARE(picture->picture().cacheKey(),
                     ui::picture(QStringLiteral("dice/outcome%1").arg(i)).cacheKey());
            QVERIFY(picture->accessibleName().startsWith(
                QStringLiteral("%1 and %2,").arg(first).arg(second)));
        }
        QCOMPARE(pictures, wantedPictures);
        QCOMPARE(boxes, wantedBoxes);
        delete w;
    }

    // The outcome board from the keyboard, a 6 x 6 grid by the dice: two digits go to the
    // outcome of those dice (the first digit to the first die, keeping the second; the next digit
    // to the second die), Up and Down change the first die, Left and Right the second, and an
    // arrow past the grid's edge says so. A digit there stakes nothing.
    void outcomeReachedByItsDice_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("notices"); // what the window says beyond the focus
        using K = Qt::Key;
        QTest::newRow("3 5 from 1 and 1")
            << QPoint(1, 1) << QList<int>{K::Key_3, K::Key_5} << QPoint(3, 5) << QStringList{};
        QTest::newRow("1 1 from 6 and 6")
            << QPoint(6, 6) << QList<int>{K::Key_1, K::Key_1} << QPoint(1, 1) << QStringList{};
        QTest::newRow("5 2 from field E's 3 and 5")
            << QPoint(3, 5) << QList<int>{K::Key_5, K::Key_2} << QPoint(5, 2) << QStringList{};
        QTest::newRow("one digit keeps the second die")
            << QPoint(2, 6) << QList<int>{K::Key_5} << QPoint(5, 6) << QStringList{};
        QTest::newRow("two pairs one after the other")
            << QPoint(1, 1) << QList<int>{K::Key_3, K::Key_5, K::Key_4, K::Key_2} << QPoint(4, 2)
            << QStringList{};
        QTest::newRow("the outcome that has the focus says so")
            << QPoint(2, 4) << QList<int>{K::Key_2, K::Key_4} << QPoint(2, 4)
            << QStringList{"2 and 4, pays 36", "2 and 4, pays 36"};
        QTest::newRow("an arrow between ends the pair")
            << QPoint(1, 1) << QList<int>{K::Key_3, K::Key_Right, K::Key_5} << QPoint(5, 2)
            << QStringList{};
        QTest::newRow("keypad digits")
            << QPoint(1, 1) << QList<int>{-K::Key_6, -K::Key_4} << QPoint(6, 4) << QStringList{};
        QTest::newRow("7 is no die") << QPoint(1, 1) << QList<int>{K::Key_7, K::Key_3, K::Key_5}
                                     << QPoint(3, 5) << QStringList{"a die shows 1 to 6"};
        QTest::newRow("Up: the first die down")
            << QPoint(3, 5) << QList<int>{K::Key_Up} << QPoint(2, 5) << QStringList{};
        QTest::newRow("Down: the first die up")
            << QPoint(3, 5) << QList<int>{K::Key_Down} << QPoint(4, 5) << QStringList{};
        QTest::newRow("Left: the second die down")
            << QPoint(3, 5) << QList<int>{K::Key_Left} << QPoint(3, 4) << QStringList{};
        QTest::newRow("Right: the second die up")
            << QPoint(3, 5) << QList<int>{K::Key_Right} << QPoint(3, 6) << QStringList{};
        QTest::newRow("down a whole column")
            << QPoint(1, 2) << QList<int>(5, K::Key_Down) << QPoint(6, 2) << QStringList{};
        QTest::newRow("Up at the top")
            << QPoint(1, 3) << QList<int>{K::Key_Up} << QPoint(1, 3) << QStringList{"edge"};
        QTest::newRow("Left at the left")
            << QPoint(4, 1) << QList<int>{K::Key_Left} << QPoint(4, 1) << QStringList{"edge"};
        QTest::newRow("Down and Right at the corner")
            << QPoint(6, 6) << QList<int>{K::Key_Down, K::Key_Right} << QPoint(6, 6)
            << QStringList{"edge", "edge"};
    }
    void outcomeReachedByItsDice()
    {
        QFETCH(QPoint, from);
        QFETCH(QList<int>, keys);
        Board board(outcomeAt(from));
        // A negative key is pressed on the keypad.
        for (int k : keys) {
            QWidget *at = board.w->focusWidget();
            QTest::keyClick(at, Qt::Key(std::abs(k)),
                            k < 0 ? Qt::KeypadModifier : Qt::KeyboardModifiers());
        }
        QCoreApplication::processEvents();
        QFETCH(QPoint, to);
        QCOMPARE(board.focus(), outcomeAt(to));
        QTEST(board.notices(), "notices");
        QCOMPARE(board.b.game.Credit, 100);
        QCOMPARE(stakeBoxTexts(board.w), AllZero);
    }

    // A letter goes to its field from the outcomes and the fields; on the lines, to a line
    // through that field, its row first, then its column. Digits on the fields and the lines
    // stake as everywhere.
    void fieldsAndLinesByLetter_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("credit");
        using K = Qt::Key;
        QTest::newRow("E from an outcome")
            << "Image2(14)" << QList<int>{K::Key_E} << "Command1(4)" << 100;
        QTest::newRow("I from field A")
            << "Command1(0)" << QList<int>{K::Key_I} << "Command1(8)" << 100;
        QTest::newRow("E on the lines")
            << "Command2(0)" << QList<int>{K::Key_E} << "Command2(1)" << 100;
        QTest::newRow("E twice on the lines")
            << "Command2(0)" << QList<int>{K::Key_E, K::Key_E} << "Command2(4)" << 100;
        QTest::newRow("E three times on the lines")
            << "Command2(0)" << QList<int>{K::Key_E, K::Key_E, K::Key_E} << "Command2(1)" << 100;
        QTest::newRow("A on A+B+C")
            << "Command2(0)" << QList<int>{K::Key_A} << "Command2(3)" << 100;
        QTest::newRow("a letter past I is none")
            << "Command1(0)" << QList<int>{K::Key_J} << "Command1(0)" << 100;
        QTest::newRow("E, then 3 stakes on field E")
            << "Image2(0)" << QList<int>{K::Key_E, K::Key_3} << "Command1(4)" << 97;
        QTest::newRow("C, then 2 stakes on its line")
            << "Command2(4)" << QList<int>{K::Key_C, K::Key_2} << "Command2(0)" << 98;
    }
    void fieldsAndLinesByLetter()
    {
        QFETCH(QString, from);
        QFETCH(QList<int>, keys);
        QFETCH(QString, to);
        QFETCH(int, credit);
        Board board(from);
        board.press(keys);
        QCOMPARE(board.focus(), to);
        QCOMPARE(board.b.game.Credit, credit);
        const QString box = QString(to).replace("Command1", "Label3").replace("Command2", "Label4");
        QCOMPARE(text(board.w, box), QString::number(100 - credit));
    }

    // Every bet reads as what it is and what one credit on it pays back when it wins, as the
    // rules pay it: "3 and 5, pays 36", "field E, pays 9", "D+E+F, pays 3".
    void everyBetSaysWhatItPays()
    {
        Bench b;
        auto *w = b.open<Dice>();
        struct Bet
        {
            QString control, what;
            dice::Bets one;
        };
        std::vector<Bet> bets;
        for (int i = 0; i < dice::Outcomes; ++i) {
            bets.push_back(
                {ui::indexed("Image2", i),
                 QStringLiteral("%1 and %2").arg(dice::firstDie(i) + 1).arg(dice::secondDie(i) + 1),
                 {}});
            bets.back().one.pair[i] = 1;
        }
        for (int k = 0; k < dice::Fields; ++k) {
            bets.push_back({ui::indexed("Command1", k),
                            QStringLiteral("field %1").arg(dice::fieldName(k)),
                            {}});
            bets.back().one.field[k] = 1;
        }
        for (int j = 0; j < dice::Lines; ++j) {
            bets.push_back({ui::indexed("Command2", j), dice::lineName(j), {}});
            bets.back().one.line[j] = 1;
        }
        const QRegularExpression named(QStringLiteral("^(.+), pays (\\d+)$"));
        QSet<QString> names;
        for (const Bet &bet : bets) {
            const QString name = readName(widget(w, bet.control));
            const QRegularExpressionMatch m = named.match(name);
            QVERIFY2(m.hasMatch(), qPrintable(bet.control + ": " + name));
            QCOMPARE(m.captured(1), bet.what);
            std::int64_t pays = 0;
            for (int o = 0; o < dice::Outcomes; ++o)
                pays = std::max(pays, dice::payout(bet.one, o));
            QCOMPARE(m.captured(2).toLongLong(), pays);
            names.insert(name);
        }
        QCOMPARE(names.size(), int(bets.size())); // no two read alike
        delete w;
    }

    void designState()
    {
        Bench b;
        b.game.Credit = 10;
        auto *w = b.open<Dice>();
        QCOMPARE(w->windowTitle(), "Dice");
        QCOMPARE(w->size(), ui::pxSize(9915, 5415));
        QCOMPARE(text(w, "Label11"), "10");
        QCOMPARE(stakeBoxTexts(w), AllZero);
        QCOMPARE(enabledStakeWidgets(w), 51);
        QVERIFY(!enabled(w, "Command3"));
        QVERIFY(enabled(w, "Command4"));
        QVERIFY(!shown(w, "Picture9"));
        QVERIFY(!shown(w, "Picture10"));
        QVERIFY(shows(w, "Image3", 1));
        QVERIFY(shows(w, "Image4", 1));
        QCOMPARE(widget<ui::Label>(w, "Label1(0)")->backColor(), QColor(Qt::white));
        // "×36" is wider than its label: the sign is drawn on a line above the number.
        widget(w, "Label7")->grab();
        QCOMPARE(widget<ui::Label>(w, "Label7")->drawn().text, "×\n36");
        for (int k = 0; k < dice::Faces; ++k) // the face pictures lie below the client area
            QVERIFY(widget(w, ui::indexed("Image1", k))->y() >= w->height());
        delete w;
    }

    void throwPaysAndSaves_data()
    {
        QTest::addColumn<QStringList>("stakes"); // widgets clicked, one credit each
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("paid");
        QTest::newRow("outcome (1,1) thrown") << QStringList{"Image2(0)"} << 1 << 1 << 36;
        QTest::newRow("outcome (1,1), (1,2) thrown") << QStringList{"Image2(0)"} << 1 << 2 << 0;
        QTest::newRow("field A, (4,1) thrown") << QStringList{"Command1(0)"} << 4 << 1 << 9;
        QTest::newRow("field A, (3,1) thrown") << QStringList{"Command1(0)"} << 3 << 1 << 0;
        QTest::newRow("lines A+B+C and A+D+G, (1,3) thrown")
            << QStringList{"Command2(0)", "Command2(3)"} << 1 << 3 << 6;
        QTest::newRow("lines A+B+C and A+D+G, (3,3) thrown")
            << QStringList{"Command2(0)", "Command2(3)"} << 3 << 3 << 3;
        QTest::newRow("outcome, field and lines, (4,1) thrown")
            << QStringList{"Image2(18)", "Command1(0)", "Command2(0)", "Command2(3)"} << 4 << 1
            << 51;
        QTest::newRow("two on outcome (6,6), (6,6) thrown")
            << QStringList{"Image2(35)", "Image2(35)"} << 6 << 6 << 72;
    }

    void throwPaysAndSaves()
    {
        QFETCH(QStringList, stakes);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, paid);
        Bench b;
        b.game.Credit = 10;
        auto *w = b.open<Dice>();
        for (const QString &name : stakes)
            click(w, name);
        const int left = 10 - int(stakes.size());
        QCOMPARE(b.game.Credit, left);
        QCOMPARE(text(w, "Label11"), QString::number(left));
        QVERIFY(stakeBoxTexts(w) != AllZero);
        QVERIFY(enabled(w, "Command3"));
        QVERIFY(!enabled(w, "Command4"));
        QCOMPARE(b.fileText(), QByteArray()); // a stake is saved with the throw

        scriptThrow(b, first, second);
        click(w, "Command3");
        QCOMPARE(b.random.reseeds, 1);
        QCOMPARE(enabledStakeWidgets(w), 0);
        QVERIFY(enabled(w, "Command3"));
        QVERIFY(!enabled(w, "Command4"));

        // 40 frames of 10 ms, 6 of 100 ms and 5 of 300 ms: the throw settles at 2.5 s.
        b.advance(2499);
        QCOMPARE(text(w, "Label8"), "0");
        QCOMPARE(b.game.Credit, left);
        QVERIFY(!shown(w, "Picture9") && !shown(w, "Picture10"));
        b.advance(1);
        QVERIFY(b.random.exhausted());
        QVERIFY(shows(w, "Image3", first));
        QVERIFY(shows(w, "Image4", second));
        QCOMPARE(text(w, "Label8"), QString::number(paid));
        QCOMPARE(b.game.Credit, left + paid);
        QCOMPARE(text(w, "Label11"), QString::number(left + paid));
        QCOMPARE(b.fileText(), savedBalance(left + paid)); // saved also when nothing is won
        QCOMPARE(shown(w, "Picture10"), paid > 0);
        QCOMPARE(shown(w, "Picture9"), paid == 0);
        QCOMPARE(enabledStakeWidgets(w), 0);

        // The banner stays up for one second; then every stake is cleared.
        b.advance(999);
        QVERIFY(shown(w, "Picture9") || shown(w, "Picture10"));
        QVERIFY(enabled(w, "Command3"));
        b.advance(1);
        QVERIFY(!shown(w, "Picture9") && !shown(w, "Picture10"));
        QCOMPARE(stakeBoxTexts(w), AllZero);
        QCOMPARE(enabledStakeWidgets(w), 51);
        QVERIFY(!enabled(w, "Command3"));
        QVERIFY(enabled(w, "Command4"));
        QCOMPARE(text(w, "Label8"), QString::number(paid)); // until the next stake
        QVERIFY(b.clock.idle());

        click(w, stakes.first());
        QCOMPARE(text(w, "Label8"), "0");
        QCOMPARE(text(w, widget(w, stakes.first())
                             ->objectName()
                             .replace("Image2", "Label1")
                             .replace("Command1", "Label3")
                             .replace("Command2", "Label4")),
                 "1"); // the cleared bet starts again from 0
        QCOMPARE(b.game.Credit, left + paid - 1);
        delete w;
    }

    // Frame f of the roll starts when the frames before it have passed. The slow frames (from
    // 400 ms on) are each drawn when they start; the fast ones at most once a display frame. The
    // draws taken tell how far the roll has gone, the dice shown which frame is on screen.
    void rollFramesKeepTheirLengths_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("shownFrame");
        const int table[][2] = {{0, 0},     {400, 40},  {499, 40},  {500, 41},
                                {999, 45},  {1000, 46}, {1299, 46}, {1300, 47},
                                {2199, 49}, {2200, 50}, {2500, 50}};
        for (const auto &r : table)
            QTest::addRow("%d ms", r[0]) << r[0] << r[1];
    }

    void rollFramesKeepTheirLengths()
    {
        QFETCH(int, at);
        QFETCH(int, shownFrame);
        Bench b;
        b.game.Credit = 1;
        auto *w = b.open<Dice>();
        click(w, "Command1(4)");
        scriptThrow(b, 3, 5);
        click(w, "Command3");
        b.advance(at);
        const int first = shownFrame == dice::RollFrames - 1 ? 3 : shownFrame % 6 + 1;
        const int second = shownFrame == dice::RollFrames - 1 ? 5 : (shownFrame + 2) % 6 + 1;
        QVERIFY(shows(w, "Image3", first));
        QVERIFY(shows(w, "Image4", second));
        delete w;
    }

    // The 40 frames of 10 ms are drawn at most once a display frame (60 Hz): the first at once,
    // then one each 16 to 20 ms; every frame still throws the dice.
    void fastFramesAreDrawnOnceADisplayFrame()
    {
        Bench b;
        b.game.Credit = 1;
        auto *w = b.open<Dice>();
        click(w, "Command1(4)");
        scriptThrow(b, 3, 5);
        const std::size_t script = b.random.left();
        click(w, "Command3");
        int draws = 0;
        for (int at = 0; at < 400; at += 10) {
            const int frame = at / 10;
            draws += shows(w, "Image3", frame % 6 + 1) && shows(w, "Image4", (frame + 2) % 6 + 1);
            b.advance(10);
        }
        QVERIFY2(draws >= 400 * 60 / 1000 - 1 && draws <= 400 * 60 / 1000 + 1,
                 qPrintable(QString::number(draws)));
        b.advance(2200 - 400);
        QCOMPARE(int(script - b.random.left()), 2 * dice::RollFrames);
        delete w;
    }

    void startDuringAThrowIsIgnored()
    {
        Bench b;
        b.game.Credit = 10;
        auto *w = b.open<Dice>();
        click(w, "Image2(0)");
        scriptThrow(b, 1, 1);
        click(w, "Command3");
        b.advance(100);
        click(w, "Command3"); // still enabled while the dice roll
        w->Command3_Click();
        click(w, "Image2(0)"); // disabled
        w->Image2_Click(0);
        w->Command1_Click(0);
        w->Command2_Click(0);
        QCOMPARE(text(w, "Label1(0)"), "1");
        QCOMPARE(b.game.Credit, 9);
        b.advance(2600);
        click(w, "Command3"); // while the banner shows
        QCOMPARE(b.random.reseeds, 1);
        b.advance(1000);
        QVERIFY(b.clock.idle());
        QCOMPARE(b.game.Credit, 9 + 36);
        QCOMPARE(b.fileText(), savedBalance(45));
        click(w, "Command3"); // disabled again, no stake on the table
        w->Command3_Click();
        QVERIFY(b.clock.idle());
        QCOMPARE(b.random.reseeds, 1);
        delete w;
    }

    void stakeNeedsACredit()
    {
        Bench b;
        b.game.Credit = 1;
        auto *w = b.open<Dice>();
        click(w, "Image2(7)");
        for (const char *name : {"Image2(7)", "Command1(1)", "Command2(1)"})
            click(w, name);
        QCOMPARE(b.game.Credit, 0);
        QCOMPARE(text(w, "Label11"), "0");
        QCOMPARE(text(w, "Label1(7)"), "1");
        QCOMPARE(text(w, "Label3(1)"), "0");
        QCOMPARE(text(w, "Label4(1)"), "0");
        delete w;

        b.game.Credit = 0;
        w = b.open<Dice>();
        for (const char *name : {"Image2(7)", "Command1(1)", "Command2(1)"})
            click(w, name);
        QCOMPARE(stakeBoxTexts(w), AllZero);
        QVERIFY(!enabled(w, "Command3"));
        QVERIFY(enabled(w, "Command4"));
        delete w;
    }

    // Stakes and payouts are counted wide: a bet past 32767 neither wraps nor turns negative.
    void largeStakesDoNotWrap()
    {
        Bench b;
        b.game.Credit = 100000;
        auto *w = b.open<Dice>();
        for (int n = 0; n < 40000; ++n)
            w->Image2_Click(0);
        for (int n = 0; n < 33000; ++n)
            w->Command2_Click(0);
        QCOMPARE(text(w, "Label1(0)"), "40000");
        QCOMPARE(text(w, "Label4(0)"), "33000");
        QCOMPARE(b.game.Credit, 27000);
        scriptThrow(b, 1, 1);
        click(w, "Command3");
        b.advance(2500);
        QCOMPARE(text(w, "Label8"), "1539000"); // 36 x 40000 + 3 x 33000
        QCOMPARE(b.game.Credit, 27000 + 1539000);
        QCOMPARE(b.fileText(), savedBalance(27000 + 1539000));
        b.advance(1000);
        delete w;
    }

    // Closing the window during a throw finishes it unseen: paid once, saved, then unloaded.
    void closingDuringAThrowFinishesIt_data()
    {
        QTest::addColumn<int>("at");
        for (int at : {0, 500, 2499, 2500, 3000, 3499})
            QTest::addRow("%d ms", at) << at;
    }

    void closingDuringAThrowFinishesIt()
    {
        QFETCH(int, at);
        Bench b;
        b.game.Credit = 10;
        b.menu.hide();
        QPointer<Dice> w = b.open<Dice>();
        for (const char *name : {"Image2(18)", "Command1(0)", "Command2(0)", "Command2(3)"})
            click(w, name);
        scriptThrow(b, 4, 1);
        click(w, "Command3");
        b.advance(at);
        w->close();
        QCOMPARE(b.game.Credit, 6 + 51);
        QCOMPARE(b.fileText(), savedBalance(57));
        QVERIFY(b.random.exhausted());
        QVERIFY(b.menu.isVisible());
        QVERIFY(b.clock.idle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

ARCADE_TEST_MAIN(DiceWindow)
#include "tst_dice.moc"
