// SPDX-License-Identifier: GPL-3.0-or-later
#include "takara.h"

#include "desktop/access.h"
#include "games/common/cards.h"
#include "ui/pictures.h"

#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include <algorithm>

using treasure::Chest;
using treasure::State;

const GameWindow::Form Takara::form{"Takara", "Treasure Hunting", 6675, 4245, "icons/Takara"};

Takara::Takara(Context &context, QWidget *opener) : GameWindow(context, form, opener)
{
    ui::setBackground(this, ui::rgb(192, 192, 192));

    // Picture stores below the client area.
    Image2 = image("Image2", {240, 4680, 675, 600}).picture("treasure/gold").name(tr("gold"));
    Image3 = image("Image3", {1200, 4680, 675, 600}).picture("treasure/empty").name(tr("empty"));
    Image4 =
        image("Image4", {2280, 4680, 675, 600}).picture("treasure/closed").name(tr("closed chest"));

    for (int i = 0; i < treasure::Chests; ++i) {
        Image1[i] =
            image(ui::indexed("Image1", i), {240 + 960 * (i % 5), 120 + 840 * (i / 5), 675, 600})
                .picture(Image4->picture())
                .enabled(false)
                .name(tr("chest %1").arg(i + 1));
        ui::onClick(Image1[i], [this, i] { Image1_Click(i); });
    }

    Command1 = button("Command1", {5640, 240, 735, 375}, "BET").bet();
    Label1 = label("Label1", {5040, 240, 495, 375})
                 .text("0")
                 .border()
                 .alignRight()
                 .font(12, ui::Bold)
                 .stake(tr("stake %1"));
    Command2 = button("Command2", {5280, 840, 975, 375}, "START").enabled(false);
    QLabel *win = winBox("Label2", {5160, 1440, 495, 255}, "Label3", {5520, 1800, 735, 375});
    QLabel *credit = creditBox("Label4", {5040, 2760, 975, 255}, "Label5", {5400, 3120, 855, 375});
    Command3 = button("Command3", {5040, 3720, 1215, 375}, "PLAY OUT");

    Picture1 = banners::lost(*this, "Picture1", {1080, 1680, 2805, 630});

    Picture2 = pictureBox("Picture2", {960, 1200, 3135, 1455})
                   .back(ui::rgb(224, 224, 224))
                   .name(tr("question"))
                   .passThrough()
                   .visible(false);
    const ui::Builder question = in(Picture2);
    question.image("Image5", {120, 240, 480, 480}).picture("treasure/question").decoration();
    Label6 = question.label("Label6", {720, 360, 495, 255}).center().font(9, ui::Bold);
    Label7 = question.label("Label7", {1200, 360, 1695, 255}).text(tr("倍に挑戦しますか？"));
    Command4 = question.button("Command4", {360, 840, 975, 375}, "Yes").font(9, ui::Bold);
    Command5 = question.button("Command5", {1680, 840, 975, 375}, "No").font(9, ui::Bold);

    Picture3 = pictureBox("Picture3", {840, 1440, 3495, 1095})
                   .back(ui::rgb(255, 255, 128))
                   .name(tr("hint"))
                   .passThrough()
                   .visible(false);
    const ui::Builder hint = in(Picture3);
    hint.image("Image6", {120, 120, 480, 480}).picture("treasure/info").decoration();
    Label8 = hint.label("Label8", {720, 240, 2655, 255}).text(tr("START又はBETを押してください。"));
    Command6 = hint.button("Command6", {1200, 600, 975, 375}, tr("Ｏ Ｋ"));
    Command6->setAccessibleDescription(Label8->text());

    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this] { Command2_Click(); });
    ui::onClick(Command4, [this] { Command4_Click(); });
    Command4->installEventFilter(this);
    ui::onClick(Command5, [this] { Command5_Click(); });
    ui::onClick(Command6, [this] { Command6_Click(); });
    setFrameWidgets(credit, win, Command3, Command2);
    setNextControls({Command2, Command1});
    enter(State::Idle);
}

Takara::~Takara() = default;

QCursor Takara::glass() const
{
    return ui::pointer("icons/Takara", 12, 12);
}

void Takara::enter(State state)
{
    state_ = state;
    const treasure::Controls c = treasure::controlsIn(state);
    Command1->setEnabled(c.bet);
    Command2->setEnabled(c.start);
    Command3->setEnabled(c.playOut);
    for (ui::Picture *chest : Image1)
        chest->setEnabled(c.chests);
}

void Takara::closeChests()
{
    for (int i = 0; i < treasure::Chests; ++i) {
        Image1[i]->setPicture(Image4->picture());
        ui::rename(Image1[i], tr("chest %1").arg(i + 1));
    }
}

void Takara::showCode(int i)
{
    ui::setTag(Image1[i], QString::number(hunt_.code(i)));
}

void Takara::showStake(std::int64_t stake)
{
    stake_ = stake;
    Label1->setText(QString::number(stake));
}

// BET: one more credit on the coming hunt.
void Takara::Command1_Click()
{
    if (!stake(1, Label1)) return;
    showStake(stake_ + 1);
    enter(State::Staked);
}

// START: deals the codes and opens the hunt.
void Takara::Command2_Click()
{
    hunt_.deal(random(), stake_);
    for (int i = 0; i < treasure::Chests; ++i)
        showCode(i);
    setCursor(glass());
    lastChest_ = -1;
    closeChests();
    enter(State::Hunting);
    tell(ui::Happening::Kind::Start);
}

void Takara::Image1_Click(int index)
{
    if (state_ != State::Hunting) return;
    const Chest chest = hunt_.open(index);
    if (chest != Chest::Gold && chest != Chest::Empty) return;
    unsetCursor();
    play(chest == Chest::Gold ? findGold(index) : findEmpty(index));
}

ui::Play Takara::findGold(int index)
{
    lastChest_ = index;
    Image1[index]->setPicture(Image2->picture());
    const QString chest = tr("chest %1: gold").arg(index + 1);
    ui::rename(Image1[index], chest);
    showWin(hunt_.win());
    enter(State::Found);
    // The win that stands is said with the question, where the focus goes next.
    tellSight(ui::Sound::Gold, chest, Image1[index]);
    Label6->setText(QString::number(hunt_.offer()));
    co_await pause(ChestPause);
    showCode(index);
    // The question is read with Yes, where the focus goes: a screen reader reads the win that
    // stands and the question as its description, in one breath. (The focus coming to Yes cuts
    // short what was said of the chest half a second before.) No is read by its name alone, and
    // Yes too once the focus has left it: the question was heard.
    const QString question = Label6->text() + QLatin1Char(' ') + Label7->text();
    Command4->setAccessibleDescription(tr("WIN %1. %2").arg(hunt_.win()).arg(question));
    Picture2->show();
    enter(State::Question);
}

ui::Play Takara::findEmpty(int index)
{
    lastChest_ = index;
    Image1[index]->setPicture(Image3->picture());
    const QString chest = tr("chest %1: empty").arg(index + 1);
    ui::rename(Image1[index], chest);
    enter(State::Lost);
    tellSight(ui::Sound::Empty, chest, Image1[index]);
    co_await pause(ChestPause);
    Picture1->show();
    co_await pause(BannerPause);
    Picture1->hide();
    closeChests();
    enter(State::Idle);
    showStake(0);
    pay(0); // a lost hunt adds nothing; shows the balance and WIN "0", and saves it
}

bool Takara::eventFilter(QObject *o, QEvent *e)
{
    // Yes loses its description a moment after the focus has left it, not before: Orca speaks
    // a change to what it has the focus on, and Qt 6.4 hands it the object, not the words.
    if (o == Command4 && e->type() == QEvent::FocusOut)
        QTimer::singleShot(0, this, [this] {
            if (!Command4->hasFocus()) Command4->setAccessibleDescription(QString());
        });
    return GameWindow::eventFilter(o, e);
}

// Yes: back to the chests for the next doubling.
void Takara::Command4_Click()
{
    Picture2->hide();
    setCursor(glass());
    enter(State::Hunting);
}

// No: takes the win, saved at once so that nothing can lose it.
void Takara::Command5_Click()
{
    closeChests();
    enter(State::Idle);
    Picture2->hide();
    showStake(0);
    pay(hunt_.take(), {.win = Showing::Win::Zero});
}

QWidget *Takara::nextControl() const
{
    switch (state_) {
    case State::Question:
        return Command4;
    case State::Hint:
        return Command6;
    case State::Hunting:
        // The next chest still closed after the one opened last.
        for (int step = 1; step <= treasure::Chests; ++step) {
            const int i = (lastChest_ + step) % treasure::Chests;
            if (treasure::chestOf(hunt_.code(i)) != Chest::Found) return Image1[i];
        }
        return Image1[0];
    default:
        return GameWindow::nextControl();
    }
}

// A click on the window's background, or on a chest while the chests are disabled.
void Takara::Form_Click()
{
    if (state_ != State::Staked) return;
    Picture3->show();
    enter(State::Hint);
}

// Ｏ Ｋ: closes the hint.
void Takara::Command6_Click()
{
    Picture3->hide();
    enter(State::Staked);
}

// A press that lands on the background or on a disabled chest reaches the window (a disabled
// widget passes its mouse events to its parent); one that an enabled widget let through does not
// count as a click on the window.
void Takara::mousePressEvent(QMouseEvent *e)
{
    const QWidget *target = childAt(e->position().toPoint());
    const bool disabledChest = target && !target->isEnabled() &&
                               std::find(Image1.begin(), Image1.end(), target) != Image1.end();
    formClick_.press(e, !target || disabledChest);
    e->accept();
}

void Takara::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = formClick_.release(e, this);
    e->accept();
    if (click) Form_Click();
}
