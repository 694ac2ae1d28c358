// SPDX-License-Identifier: GPL-3.0-or-later
#include "dango.h"

#include "store/inifile.h"

#include <QPushButton>

#include <algorithm>
#include <string_view>

namespace {

// The caption of pair j, shown on Command3[j]. It must name the same lanes as PairLanes[j], which
// gives the button its accessible name.
constexpr std::array<const char *, dograce::Pairs> PairCaptions{
    "１－２", "１－３", "１－４", "１－５", "２－３",
    "２－４", "２－５", "３－４", "３－５", "４－５"};

// The bet grid: three columns of button, odds box and bet box; four rows.
struct Cell
{
    int column, row;
};
// Column 0 holds four pairs and columns 1 and 2 hold three each. Column 2 skips row 2, so pair 9
// sits at column 2, row 3: button left 4200, top 1800.
constexpr std::array<Cell, dograce::Pairs> GridCells{
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 3}}};
// Within a column, the odds box sits 840 right of the button and the bet box 600 right of the odds
// box.
constexpr std::array<int, 3> ButtonLeft{120, 2160, 4200};
constexpr std::array<int, 3> OddsLeft{960, 3000, 5040};
constexpr std::array<int, 3> BetLeft{1560, 3600, 5640};
constexpr std::array<int, 4> RowTop{360, 840, 1320, 1800};

// The lanes are 480 apart: lane 0 has its top at 120 and lane 2 at 1080.
constexpr int laneTop(int i)
{
    return 120 + 480 * i;
}

QString spriteName(int type)
{
    return QStringLiteral("dograce/dog%1").arg(type);
}

// Views the bytes without copying them. The view is valid only while text lives unchanged, so a
// view of a temporary, as in drawSetUp, lasts only for that full expression.
std::string_view view(const QByteArray &text)
{
    return {text.constData(), std::size_t(text.size())};
}

} // namespace

const GameWindow::Form Dango::form{"Dango", "Dog Race", 8310, 3375, "icons/Dango"};

Dango::Dango(Context &context, QWidget *opener) : GameWindow(context, form, opener)
{
    using namespace dograce;
    makeTrack();
    makeBets();
    makeResult();

    Command2 = button("Command2", {120, 2760, 1215, 495}, "START");
    ui::onClick(Command2, [this] { Command2_Click(); });

    QLabel *win = winBox("Label15", {3960, 2640, 495, 255}, "Label16", {4200, 2880, 975, 375});
    QLabel *credit =
        creditBox("Label14", {5520, 2640, 975, 255}, "Label13", {6000, 2880, 975, 375});
    Command1 = button("Command1", {7080, 2760, 1095, 495}, "PLAY OUT");
    setFrameWidgets(credit, win, Command1, Command2);
    setNextControls({Command2, Command3[0]});

    // Below the client area, never shown: the sprites of the five types.
    for (int t = 0; t < Types; ++t)
        Image1[t] = image(ui::indexed("Image1", t), {1560 + 600 * t, 3600, 480, 360})
                        .picture(spriteName(t))
                        .visible(false);

    // drawSetUp must come first, because SYOKI builds meeting_ from the lanes and scores it draws.
    // The sprites above must exist before SYOKI copies their pictures into the lanes.
    drawSetUp();
    SYOKI();
}

// The track, with the start line on the right and the goal line on the left.
void Dango::makeTrack()
{
    using namespace dograce;
    const QColor window = palette().color(QPalette::Base);
    Picture1 = pictureBox("Picture1", {0, 0, 8295, 2535}).back(window).name(tr("track"));
    const ui::Builder track = in(Picture1);
    track.line("Line3", 7680, 120, 7680, 2400, ui::rgb(255, 0, 0), 3);
    track.line("Line1", 720, 120, 720, 2400, Qt::black, 3);
    for (int i = 0; i < Lanes; ++i) {
        // Every dog starts at StartLine. SYOKI moves each one back there for each set-up.
        Picture2[i] =
            track.pictureBox(ui::indexed("Picture2", i), {StartLine, laneTop(i), 510, 390})
                .back(Qt::white)
                .border()
                .picture("dograce/plain")
                .name(tr("dog %1").arg(i + 1));
        Label2[i] = track.label(ui::indexed("Label2", i), {120, laneTop(i), 375, 375})
                        .text(QString::number(i + 1))
                        .font(15.75, ui::Bold)
                        .center()
                        .border();
    }
}

// The betting panel over the middle of the track.
void Dango::makeBets()
{
    using namespace dograce;
    const QColor window = palette().color(QPalette::Base);
    Picture4 = pictureBox("Picture4", {1080, 120, 6255, 2295})
                   .back(ui::rgb(224, 224, 224))
                   .name(tr("bets"))
                   .passThrough();
    const ui::Builder panel = in(Picture4);
    for (int c = 0; c < 3; ++c) {
        // Each ODDS header starts 120 left of its 375-wide odds box and is 615 wide. Both are
        // therefore centred at the box's left edge plus 187.5.
        panel.label(QStringLiteral("Label%1").arg(7 + c), {OddsLeft[c] - 120, 120, 615, 255})
            .text("ODDS")
            .font(9.75, ui::Bold)
            .center();
        panel.label(QStringLiteral("Label%1").arg(10 + c), {BetLeft[c], 120, 375, 255})
            .text("BET")
            .font(9.75, ui::Bold)
            .center();
    }
    for (int j = 0; j < Pairs; ++j) {
        const Cell cell = GridCells[j];
        const int top = RowTop[cell.row];
        Command3[j] =
            panel
                .button(ui::indexed("Command3", j), {ButtonLeft[cell.column], top, 735, 375},
                        QString::fromUtf8(PairCaptions[j]))
                .font(9, ui::Bold)
                .bet();
        // Read as its lanes; what it pays, which changes with every set-up, as its description.
        const QString lanes = tr("%1 and %2").arg(PairLanes[j].a).arg(PairLanes[j].b);
        // The name is set once here; the pay changes per set-up and goes into the description in
        // drawSetUp.
        Command3[j]->setAccessibleName(lanes);
        ui::onClick(Command3[j], [this, j] { Command3_Click(j); });
        // "10" holds until SYOKI writes the meeting's odds.
        Label5[j] = panel.label(ui::indexed("Label5", j), {OddsLeft[cell.column], top, 375, 375})
                        .text("10")
                        .font(14.25, ui::Bold)
                        .alignRight()
                        .border()
                        .back(window)
                        .heading(tr("odds of %1").arg(lanes));
        Label6[j] = panel.label(ui::indexed("Label6", j), {BetLeft[cell.column], top, 375, 375})
                        .text("0")
                        .font(14.25, ui::Bold)
                        .alignRight()
                        .border()
                        .back(window)
                        .stake(tr("stake %2 on %1").arg(lanes));
    }
}

// The result panel: the two placed lanes, smaller number left.
void Dango::makeResult()
{
    Picture3 = pictureBox("Picture3", {1560, 2640, 2175, 615})
                   .back(ui::rgb(192, 192, 192))
                   .name(tr("result"));
    const ui::Builder result = in(Picture3);
    result.label("Label4", {0, 120, 735, 375})
        .text(tr("確定"))
        .fore(ui::rgb(0, 0, 255))
        .font(15.75, ui::Bold);
    // The two placed lanes sit 840 apart. Line2 runs from 1320 to 1560, drawing a dash in the gap
    // between the first box (ending at 1215) and the second (starting at 1680).
    for (int k = 0; k < 2; ++k)
        Label3[k] = result.label(ui::indexed("Label3", k), {840 + 840 * k, 120, 375, 375})
                        .font(14.25, ui::Bold)
                        .center()
                        .border();
    result.line("Line2", 1320, 300, 1560, 300, Qt::black, 4);
    // Shown only from the end of a race until the next SYOKI.
    Picture3->hide();
}

// Draws the lanes and reads each type's score for the coming set-up, with DefaultScores as the
// fallback text. It then describes each pair button with that set-up's pay, while the current
// meeting_ is left as it is.
void Dango::drawSetUp()
{
    using namespace dograce;
    nextLanes_ = drawLanes(random());
    for (int t = 0; t < Types; ++t)
        nextScores_[t] =
            scoreFromText(view(game().readKey(ScoreKeys[t], QByteArray::number(DefaultScores[t]))));
    const Meeting next(nextLanes_, nextScores_);
    for (int j = 0; j < Pairs; ++j) {
        const QString pays = tr("pays %1").arg(next.odds(j));
        if (Command3[j]->accessibleDescription() != pays)
            Command3[j]->setAccessibleDescription(pays);
    }
}

// Turns the drawn set-up into the current meeting. It also resets the dogs, the result, the
// stakes, the winner's highlight and the odds, and leaves START disabled until a stake is placed.
void Dango::SYOKI()
{
    using namespace dograce;
    meeting_ = Meeting(nextLanes_, nextScores_);
    Picture3->hide();
    for (auto *l : Label3)
        l->setText(QString());

    for (int i = 0; i < Lanes; ++i) {
        const int t = meeting_.laneType(i);
        Picture2[i]->setPicture(Image1[t]->picture());
        // The tag carries the lane's type number alongside its sprite.
        ui::setTag(Picture2[i], QString::number(t));
        Picture2[i]->move(ui::px(StartLine), ui::px(laneTop(i)));
        Label2[i]->setText(QString::number(i + 1));
    }
    const QColor window = palette().color(QPalette::Base);
    for (int j = 0; j < Pairs; ++j) {
        bets_[j] = 0;
        showBet(j);
        // The yellow background and selection that race puts on the winning pair's bet box are
        // cleared here.
        Label6[j]->setBackColor(window);
        ui::setSelected(Label6[j], false);
    }
    for (int j = 0; j < Pairs; ++j)
        Label5[j]->setText(QString::number(meeting_.odds(j)));
    showWin(0);
    showCredit();
    Command2->setEnabled(false);
}

void Dango::showBet(int j)
{
    Label6[j]->setText(QString::number(bets_[j]));
}

// The stake goes first: if it is refused, the counter, its box and the buttons stay as they were.
void Dango::Command3_Click(int j)
{
    // No bet is taken while a race or its result is on: the next set-up would wipe it.
    if (playing()) return;
    if (!stake(1, Label6[j])) return;
    lastBet_ = j;
    ++bets_[j];
    showBet(j);
    Command1->setEnabled(false);
    Command2->setEnabled(true);
}

// While START is enabled a stake is pending, so the base class picks the control. Otherwise the
// pair staked on last gets the focus, as long as it is enabled and visible.
QWidget *Dango::nextControl() const
{
    // Before anything is staked (after a race too): the pair staked on last, to stake on it
    // again. It takes the focus as the board comes back with the result.
    QPushButton *bet = Command3[lastBet_];
    if (!Command2->isEnabled() && bet->isEnabled() && bet->isVisible()) return bet;
    return GameWindow::nextControl();
}

void Dango::Command2_Click()
{
    play(race());
}

ui::Play Dango::race()
{
    using namespace dograce;
    // START and the bet panel go away for the race. Lane numbers are cleared so that each place
    // can be written into its lane's box.
    Command2->setEnabled(false);
    Picture4->hide();
    for (auto *l : Label2)
        l->setText(QString());

    co_await pause(StartPause);
    tell(ui::Happening::Kind::Start);
    // Each frame moves the dogs in a fresh order and is shown for one frame interval.
    while (!meeting_.over()) {
        // A fresh lane order is drawn each frame, so no lane always moves first.
        const std::array<int, Lanes> order = drawLanes(random());
        for (const Race::Move &m : meeting_.frame(order, [this] { return random().rnd(); })) {
            Picture2[m.lane]->move(ui::px(m.to), Picture2[m.lane]->y());
            // A move with place 0 means that dog has not finished. Place p goes into the lane's
            // own box and into result box p - 1.
            if (m.place == 0) continue;
            Label2[m.lane]->setText(QString::number(m.place));
            Label3[m.place - 1]->setText(QString::number(m.lane + 1));
        }
        tellStep(ui::Sound::Stride);
        // The race breaks before the pause, so the result shows without waiting out one more
        // frame.
        if (meeting_.over()) break;
        co_await pause(FrameInterval);
    }
    // The two placed lanes as shown, the smaller number left.
    const auto [a, b] = meeting_.placed();
    Label3[0]->setText(QString::number(a));
    Label3[1]->setText(QString::number(b));
    Picture3->show();
    tellSight(ui::Sound::Finish, tr("race: %1 and %2").arg(a).arg(b), Picture3);
    writeScores();

    Picture4->show();
    const int j = meeting_.wonPair();
    // This highlight stays through the result pause; SYOKI clears it.
    Label6[j]->setBackColor(ui::rgb(255, 255, 0));
    ui::setSelected(Label6[j], true);
    pay(meeting_.payout(bets_));
    // The next set-up is drawn before the pause, so during the result the pair buttons already
    // describe its pay.
    drawSetUp();

    co_await pause(ResultPause);
    // PLAY OUT comes back only once the board is reset for the next race.
    SYOKI();
    Command1->setEnabled(true);
}

// Stores each type's score as number text under its key; drawSetUp reads these keys for the next
// set-up.
void Dango::writeScores()
{
    QList<QPair<QByteArray, QByteArray>> keys;
    for (int t = 0; t < dograce::Types; ++t)
        keys.append({dograce::ScoreKeys[t], IniFile::numberText(meeting_.scores()[t])});
    game().writeKeys(keys);
}

void Dango::leaving()
{
    // The scores are written on leaving too, not only after each race.
    writeScores();
}
