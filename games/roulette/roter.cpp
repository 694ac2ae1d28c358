// SPDX-License-Identifier: GPL-3.0-or-later
#include "roter.h"

#include <QPushButton>

namespace {

// Fill colours of a lamp: lit while the light is on it, dark otherwise.
const QColor Lit = ui::rgb(255, 255, 0);
const QColor Dark = ui::rgb(0, 0, 0);

// Ring[i] places lamp i and the label of LampNumber[i]; the two tables must keep the same
// clockwise order.
struct LampPlace
{
    ui::Rect lamp, number;
};
// Clockwise from the top: the lamp and the number just outside it.
const LampPlace Ring[roulette::Lamps] = {
    {{2040, 480, 375, 375}, {2040, 120, 375, 375}},
    {{2640, 600, 375, 375}, {2880, 240, 375, 375}},
    {{3120, 960, 375, 375}, {3480, 720, 375, 375}},
    {{3420, 1580, 375, 375}, {3840, 1480, 375, 375}},
    {{3420, 2260, 375, 375}, {3840, 2360, 375, 375}},
    {{3120, 2880, 375, 375}, {3480, 3120, 375, 375}},
    {{2640, 3240, 375, 375}, {2880, 3600, 375, 375}},
    {{2040, 3360, 375, 375}, {2040, 3800, 375, 375}},
    {{1440, 3240, 375, 375}, {1200, 3600, 375, 375}},
    {{960, 2880, 375, 375}, {600, 3120, 375, 375}},
    {{660, 2260, 375, 375}, {240, 2360, 375, 375}},
    {{660, 1580, 375, 375}, {240, 1480, 375, 375}},
    {{960, 960, 375, 375}, {600, 720, 375, 375}},
    {{1440, 600, 375, 375}, {1200, 240, 375, 375}},
};

// The colour of each number: 0 black, 2 red, 4 green, 6 yellow, 10 blue.
QColor numberColour(int n)
{
    // 0, and any number without a case, falls through to black.
    switch (n) {
    case 2:
        return ui::rgb(255, 0, 0);
    case 4:
        return ui::rgb(0, 192, 0);
    case 6:
        return ui::rgb(255, 255, 0);
    case 10:
        return ui::rgb(0, 0, 255);
    }
    return ui::rgb(0, 0, 0);
}

// The stake boxes' backgrounds, for 2, 4, 6 and 10.
const QColor StakeColour[4] = {ui::rgb(255, 0, 0), ui::rgb(0, 192, 0), ui::rgb(255, 255, 0),
                               ui::rgb(128, 128, 255)};

} // namespace

const GameWindow::Form Roter::form{"Roter", "Roulette", 5970, 5640, "icons/Roter"};

Roter::Roter(Context &context, QWidget *opener) : GameWindow(context, form, opener)
{
    auto panel =
        pictureBox("Picture1", {0, 0, 4455, 4335}).back(ui::rgb(192, 192, 192)).name(tr("wheel"));
    const ui::Builder wheel = in(panel);
    // Lamp i is named and labelled with LampNumber[i], so a lamp's widget index and its place in
    // the rules are the same.
    for (int i = 0; i < roulette::Lamps; ++i) {
        const int n = roulette::LampNumber[i];
        Shape1[i] = wheel.shape(ui::indexed("Shape1", i), Ring[i].lamp, ui::Shape::Circle)
                        .fill(Dark)
                        .name(tr("lamp %1").arg(n));
        Label1[i] = wheel.label(ui::indexed("Label1", i), Ring[i].number)
                        .text(QString::number(n))
                        .fore(numberColour(n))
                        .font(15.75, ui::Bold)
                        .center();
    }

    // k follows StakeNumbers, so box k and button k belong to the same number; widget names run
    // from Label2/Command2 upward and each column sits 1080 twips right of the last.
    for (int k = 0; k < 4; ++k) {
        const int n = roulette::StakeNumbers[k];
        stakeBoxes_[k] =
            label(QStringLiteral("Label%1").arg(2 + k), {240 + 1080 * k, 4560, 615, 255})
                .text("0")
                .border()
                .center()
                .back(StakeColour[k])
                .font(11.25, ui::Bold)
                .stake(tr("%1 pays %2").arg(n));
        stakeButtons_[k] = button(QStringLiteral("Command%1").arg(2 + k),
                                  {120 + 1080 * k, 4920, 855, 495}, QString::number(n))
                               .font(14.25, ui::Bold)
                               .bet();
        // What one credit on the number pays when the light stops on it.
        roulette::Bets one;
        *one.of(n) = 1;
        // One unit's win is 1 × n, e.g. the 10 button reads "10, pays 10".
        stakeButtons_[k]->setAccessibleName(tr("%1, pays %2").arg(n).arg(one.wins(n)));
        // The lambda captures the number, not k, so stakeOn gets 2, 4, 6 or 10.
        ui::onClick(stakeButtons_[k], [this, n] { stakeOn(n); });
    }

    Command6 = button("Command6", {4680, 240, 1095, 495}, "PLAY OUT").font(9, ui::Bold);
    Command1 =
        button("Command1", {4680, 1800, 1095, 735}, "START").font(12, ui::Bold).enabled(false);
    QLabel *win = winBox("Label9", {4800, 3720, 495, 255}, "Label8", {4920, 4080, 735, 375});
    QLabel *credit = creditBox("Label6", {4560, 4680, 975, 255}, "Label7", {4800, 5040, 855, 375});
    setFrameWidgets(credit, win, Command6, Command1);
    ui::onClick(Command1, [this] { Command1_Click(); });
    setNextControls(
        {Command1, stakeButtons_[0], stakeButtons_[1], stakeButtons_[2], stakeButtons_[3]});

    // Form_Load: no stakes, lamp 0 lit.
    bets_ = {};
    // Lamp 0 is where every run starts from.
    light(0, true);
}

void Roter::stakeOn(int number)
{
    std::int64_t *counter = bets_.of(number);
    // A number with no counter returns before stake() is asked, so nothing is charged for it; a
    // refused stake returns before the counter moves.
    if (!counter || playing() || !stake(1, stakeBox(number))) return;
    lastStake_ = number;
    // A pending stake clears the last win, enables START and keeps PLAY OUT off until the run
    // ends.
    showWin(0);
    Command1->setEnabled(true);
    Command6->setEnabled(false);
    ++*counter;
    // The box shows the win, not the units: three units on 4 show 12.
    showStake(number);
}

// lastStake_ starts at 0, which is no stake number, so before the first stake this always falls
// through to the base choice.
QWidget *Roter::nextControl() const
{
    // Before anything is staked (after a run too): the number staked on last, to stake on it
    // again.
    for (int k = 0; k < 4; ++k) {
        QPushButton *b = stakeButtons_[k];
        // START disabled means no stake is pending, either at the start or after a run cleared the
        // stakes.
        if (roulette::StakeNumbers[k] == lastStake_ && !Command1->isEnabled() && b->isEnabled() &&
            b->isVisible())
            return b;
    }
    return GameWindow::nextControl();
}

void Roter::Command1_Click()
{
    play(run());
}

ui::Play Roter::run()
{
    setCursor(Qt::WaitCursor);
    Command1->setEnabled(false);
    enableStakes(false);
    Command6->setEnabled(false);
    tell(ui::Happening::Kind::Start);
    // Clears whichever lamp is lit, lamp 0 at first or the last stop lamp after a run.
    for (int i = 0; i < roulette::Lamps; ++i)
        light(i, false);

    random().reseed();
    // The stop lamp is drawn before the light moves; the whole run follows from it.
    const int StopLamp = random().pick(roulette::Lamps);

    int LitLamp = 0;
    // steps(StopLamp) is StopLamp + 98 and 98 is seven turns of 14, so the light ends on StopLamp:
    // for StopLamp 3, 101 steps from lamp 0 end on 101 % 14 = 3.
    for (int i = 0; i < roulette::steps(StopLamp); ++i) {
        light(LitLamp, false);
        LitLamp = (LitLamp + 1) % roulette::Lamps;
        light(LitLamp, true);
        tellStep(ui::Sound::Lamp);
        // The pause follows each step, so the slowdown shows on the last lamps before the stop.
        co_await pause(roulette::stepPause(i, StopLamp));
    }
    // LitLamp equals StopLamp here.
    tell(ui::Happening::Kind::Outcome, tr("roulette %1").arg(roulette::LampNumber[LitLamp]));

    // A stop on 0 pays nothing and leaves the WIN box as it is.
    const auto payout = roulette::payout(bets_, StopLamp);
    // A stop on 0 still settles the play, paying 0 and leaving the WIN box as it was.
    pay(payout.value_or(0), {.win = payout ? Showing::Win::Payout : Showing::Win::AsIs});

    // Stakes are spent whatever the outcome; the boxes are redrawn from the cleared counters and
    // read 0.
    bets_ = {};
    for (int n : roulette::StakeNumbers)
        showStake(n);
    unsetCursor();
    // START stays disabled; only a new stake enables it.
    enableStakes(true);
    Command6->setEnabled(true);
}

void Roter::light(int lamp, bool on)
{
    Shape1[lamp]->setFillColor(on ? Lit : Dark);
    // Fill and selection change together, so the lit lamp is also the one marked selected.
    ui::setSelected(Shape1[lamp], on);
}

QLabel *Roter::stakeBox(int number) const
{
    for (int k = 0; k < 4; ++k)
        if (roulette::StakeNumbers[k] == number) return stakeBoxes_[k];
    // nullptr for any number not taking stakes; showStake checks for it.
    return nullptr;
}

void Roter::showStake(int number)
{
    if (QLabel *box = stakeBox(number)) box->setText(QString::number(bets_.wins(number)));
}

void Roter::enableStakes(bool on)
{
    for (QPushButton *b : stakeButtons_)
        b->setEnabled(on);
}
