// SPDX-License-Identifier: GPL-3.0-or-later
#include "bingo.h"

#include "games/common/cards.h"
#include "ui/pictures.h"

#include <QPushButton>
#include <QStringList>

namespace {

// Converts the game's colour value to a QColor, so the cards, the headers and the ball can share
// bingo's palette.
QColor qcolor(bingo::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The window's font for labels and buttons: System 13.5 pt bold.
QFont windowFont()
{
    return ui::font(13.5, ui::Bold, ui::Family::System);
}

// The card letters, used for the card boxes, their corner letters, the bet buttons and every
// spoken name that refers to a card.
const QString Letters[4] = {"A", "B", "C", "D"};

} // namespace

// The client area is 8745 by 5055 twips, so anything placed lower than 5055 lies outside the
// visible window.
const GameWindow::Form Bingo::form{"Bingo", "BINGO", 8745, 5055, "icons/Bingo"};

// Widgets are built before Start_Up because it reads and resets them: the banners must exist to be
// hidden, and the drawn column to receive its hidden numbers.
Bingo::Bingo(Context &context, QWidget *opener) : GameWindow(context, form, opener)
{
    setFont(windowFont());
    const QColor buttonFace = palette().color(QPalette::Button);

    makeCards();
    // The drawn numbers, top to bottom.
    ui::Picture *column =
        pictureBox("Picture1", {8280, 360, 495, 4455}).back(buttonFace).name(tr("drawn numbers"));
    // Cells are 375 tall at a 360 pitch, so neighbouring borders overlap by 15 twips; the last
    // cell ends at 11*360+375 = 4335, inside the 4455-twip column.
    for (int i = 0; i < 12; ++i) {
        Label1[i] =
            in(column).label(ui::indexed("Label1", i), {0, 360 * i, 375, 375}).border().center();
    }

    makeBetTable();

    // The hostess presenting the ball, and the pictures the animation swaps in.
    Picture6 = pictureBox("Picture6", {4920, 2880, 1575, 1725})
                   .picture("bingo/eyes_open")
                   .name(tr("hostess with the ball"));
    // Builds inside Picture6, so the ball's circle and its number are placed relative to the
    // hostess picture, not the window.
    const ui::Builder ball = in(Picture6);
    Shape1 = ball.shape("Shape1", {1080, 600, 495, 495}, ui::Shape::Circle)
                 .fill(qcolor(bingo::LightGrey))
                 .borderColor(Qt::black);
    Label15 = ball.label("Label15", {1200, 720, 255, 255}).center();
    // These three images sit at y 5880, below the client area, and are never seen; showBallFrame
    // copies their pictures into Picture6 to animate the hostess.
    Image1 = image("Image1", {480, 5880, 1575, 1725}).picture("bingo/eyes_open").decoration();
    Image2 = image("Image2", {2280, 5880, 1575, 1725}).picture("bingo/eyes_closed").decoration();
    Image3 = image("Image3", {4080, 5880, 1575, 1725}).picture("bingo/mouth_open").decoration();

    // The frame's boxes and buttons.
    QLabel *win = winBox("Label12", {6600, 2640, 495, 255}, "Label11", {7200, 2640, 735, 375});
    QLabel *credit =
        creditBox("Label14", {6720, 3120, 855, 255}, "Label13", {7080, 3480, 855, 375});
    // The boxes are first made at the helpers' 12-point default, then switched to the window font.
    for (const char *name : {"Label11", "Label12", "Label13", "Label14"})
        findChild<QLabel *>(name)->setFont(windowFont());
    // START stays disabled until a stake is placed; Command2_Click enables it.
    Command1 = button("Command1", {6840, 3960, 1095, 495}, "START").font(9).enabled(false);
    ui::onClick(Command1, [this] { Command1_Click(); });
    // PLAY OUT is given to the frame as the leave button by setFrameWidgets.
    Command3 = button("Command3", {6840, 4560, 1095, 375}, "PLAY OUT").font(9);
    label("Label16", {5040, 4680, 1215, 255})
        .text("Good Luck")
        .fore(ui::rgb(0, 0, 255))
        .font(9)
        .center();

    makeBanners();

    Start_Up();
    setFrameWidgets(credit, win, Command3, Command1);
    // When the focus is lost it goes to START if it can act, and otherwise to the first bet button
    // that can act.
    setNextControls({Command1, Command2[0], Command2[1], Command2[2], Command2[3]});
}

// The four cards: 25 numbered cells under the coloured B I N G O headers, and their letters.
void Bingo::makeCards()
{
    const QColor buttonFace = palette().color(QPalette::Button);
    const QColor windowBack = palette().color(QPalette::Base);
    const QColor windowText = palette().color(QPalette::Text);
    const ui::Rect cardRects[4] = {{360, 240, 1935, 2295},
                                   {2760, 240, 1935, 2295},
                                   {360, 2760, 1935, 2295},
                                   {2760, 2760, 1935, 2295}};
    const QString headers[5] = {"B", "I", "N", "G", "O"};
    for (int k = 0; k < 4; ++k) {
        ui::Picture *box = cardBoxes_[k] =
            pictureBox(QStringLiteral("Picture%1").arg(k + 2), cardRects[k])
                .back(buttonFace)
                .name(tr("card %1").arg(Letters[k]));
        const ui::Builder in = this->in(box);
        const QString array = QStringLiteral("Label%1").arg(k + 2);
        // Cells 0 to 24 form a 5x5 grid starting one row down (i=7 gives column 2, row 1, at
        // 720,720); cells 25 to 29 are the header row (i=27 is "N" at x=720).
        for (int i = 0; i < 30; ++i) {
            const bool header = i >= 25;
            const ui::Rect r = header ? ui::Rect{360 * (i - 25), 0, 375, 375}
                                      : ui::Rect{360 * (i % 5), 360 + 360 * (i / 5), 375, 375};
            auto cell = in.label(ui::indexed(array, i), r).border().center();
            if (header)
                cell.text(headers[i - 25]).back(qcolor(bingo::ColumnColours[i - 25]));
            else
                cell.back(windowBack).fore(windowText);
            Card[k][i] = cell;
        }
    }
    const ui::Rect letterRects[4] = {
        {0, 120, 255, 375}, {2400, 120, 255, 375}, {0, 2640, 255, 375}, {2400, 2640, 255, 375}};
    for (int k = 0; k < 4; ++k)
        label(ui::indexed("Label7", k), letterRects[k]).text(Letters[k]).alignRight();
}

// The bet table: BET x LINE x ODDS for each card.
void Bingo::makeBetTable()
{
    ui::GroupFrame *table = frame("Frame1", {4800, 240, 3255, 2295}, "    BET      LINE   ODDS");
    const ui::Builder t = in(table);
    for (int k = 0; k < 4; ++k) {
        // Bet rows are 480 twips apart: card A at 360 and card D at 1800.
        const int top = 360 + 480 * k;
        // Read as its card and the odds it would pay at (showOdds).
        Command2[k] = t.button(ui::indexed("Command2", k), {120, top, 375, 375}, Letters[k]).bet();
        ui::onClick(Command2[k], [this, k] { Command2_Click(k); });
        Label6[k] = t.label(ui::indexed("Label6", k), {600, top, 615, 375})
                        .text("0")
                        .border()
                        .alignRight()
                        .stake(tr("stake %2 on card %1").arg(Letters[k]));
        t.label(ui::indexed("Label10", k), {1320, top + 120, 255, 255}).text("×").center();
        Label8[k] = t.label(ui::indexed("Label8", k), {1680, top, 375, 375})
                        .text("0")
                        .border()
                        .alignRight()
                        .heading(tr("lines on card %1").arg(Letters[k]));
        t.label(ui::indexed("Label10", k + 4), {2160, top + 120, 255, 255}).text("×").center();
        Label9[k] = t.label(ui::indexed("Label9", k), {2520, top, 495, 375})
                        .text("500")
                        .border()
                        .alignRight()
                        .heading(tr("odds of card %1").arg(Letters[k]))
                        .tag("0");
    }
    table->headingsOver({Label6[0], Label8[0], Label9[0]});
    // Its controls read themselves with their card; its caption, read each time the focus came
    // into the table, told nothing they do not.
    ui::setPassThrough(table);
    table->setAccessibleName(tr("bet table"));
}

// The banners, in front of the cards and the bet table; front to back 10, 9, 8, 7.
void Bingo::makeBanners()
{
    Picture7 = pictureBox("Picture7", {2880, 1920, 2970, 825})
                   .picture("bingo/bingo")
                   .words(QStringLiteral("BINGO !"))
                   .back(ui::rgb(255, 255, 0))
                   .visible(false);
    Picture8 = pictureBox("Picture8", {3000, 2040, 2805, 630})
                   .picture("bingo/reach")
                   .words(tr("リーチ !"))
                   .back(ui::rgb(0, 255, 255))
                   .visible(false);
    Picture9 = banners::lost(*this, "Picture9", {3000, 2040, 2805, 630});
    Picture10 = banners::win(*this, "Picture10", {3000, 2040, 2805, 630});
    // Each banner is raised in turn, so the last one raised, Picture10, ends up in front of the
    // others, and all four sit above the cards and the table.
    for (QWidget *banner : {Picture7, Picture8, Picture9, Picture10})
        banner->raise();
}

Bingo::~Bingo() = default;

void Bingo::Start_Up()
{
    // Resets the window for a new game. It runs from the constructor and at the Redeal step, and
    // it re-enables PLAY OUT and the bets that START disabled.
    for (QWidget *banner : {Picture8, Picture7, Picture9, Picture10})
        banner->hide();
    Command3->setEnabled(true);
    for (QPushButton *b : Command2)
        b->setEnabled(true);
    Shape1->setFillColor(qcolor(bingo::LightGrey));
    Label15->clear();
    for (ui::Label *l : Label1)
        l->clear();
    for (int k = 0; k < 4; ++k)
        ui::setSelected(cardBoxes_[k], false);
    showWin(0);

    // Replaces any previous game; its cards, bets and draw order all come from the window's random
    // source.
    game_ = std::make_unique<bingo::Game>(random());
    // The twelve numbers lie hidden in the drawn column's Tags until each is revealed.
    for (int i = 0; i < bingo::Draws; ++i)
        ui::setTag(Label1[i], QString::number(game_->numbers()[i]));
    // The bet, lines and odds boxes show the new game's values, so any bet box left from the last
    // game is overwritten.
    for (int k = 0; k < 4; ++k) {
        showCard(k);
        Label6[k]->setText(QString::number(game_->bet(k)));
        Label8[k]->setText(QString::number(game_->lines(k)));
        showOdds(k);
        // The odds lock is kept in Label9's tag, separate from the odds shown in its text.
        ui::setTag(Label9[k], QString::number(game_->oddsLock(k)));
    }
}

void Bingo::showOdds(int k)
{
    Label9[k]->setText(QString::number(game_->odds(k)));
    // The odds change while the bets are closed and at the deal, never while the button can
    // have the focus.
    const QString name = tr("card %1, odds %2").arg(Letters[k]).arg(game_->odds(k));
    // showDrawStep calls this for all four cards at every step, so the name is rewritten only when
    // the odds actually changed.
    if (Command2[k]->accessibleName() != name) Command2[k]->setAccessibleName(name);
}

void Bingo::showCard(int k)
{
    const QColor plain = palette().color(QPalette::Base);
    for (int i = 0; i < bingo::CardCells; ++i) {
        const bingo::Cell &cell = game_->card(k)[i];
        ui::Label *label = Card[k][i];
        label->setText(QString::fromStdString(bingo::captionOf(cell)));
        // The tag records whether the cell is marked, as "1" or "0".
        ui::setTag(label, cell.marked ? QStringLiteral("1") : QStringLiteral("0"));
        label->setBackColor(cell.colour ? qcolor(*cell.colour) : plain);
        // The colours of a marked cell; the mark shows it without them.
        ui::setSelected(label, cell.colour.has_value());
    }
    // The header cell O keeps the highest reach count the card has had in this game.
    ui::setTag(Card[k][29], QString::number(game_->highestReach(k)));
}

void Bingo::Command2_Click(int Index)
{
    // The stake is checked last, so a refused index or a click during a play never takes credit.
    // stake() also refuses when Credit is below 1.
    if (Index < 0 || Index >= 4 || playing() || !stake(1, Label6[Index])) return;
    // Remembered so that nextControl can return the focus to this card's button.
    lastBet_ = Index;
    game_->addBet(Index);
    Label6[Index]->setText(QString::number(game_->bet(Index)));
    ui::setSelected(cardBoxes_[Index], true);
    Command1->setEnabled(true);
    // Once a stake is on the table, leaving is disabled until the game ends and Start_Up enables
    // PLAY OUT again.
    Command3->setEnabled(false);
}

QWidget *Bingo::nextControl() const
{
    // Before anything is staked (after a game too): the card staked on last, to stake on it
    // again.
    QPushButton *bet = Command2[lastBet_];
    // This applies only while START is disabled, that is before any stake or after a game;
    // otherwise the frame's order from setNextControls decides.
    if (!Command1->isEnabled() && bet->isEnabled() && bet->isVisible()) return bet;
    return GameWindow::nextControl();
}

void Bingo::Command1_Click()
{
    if (playing()) return; // a game is already running
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    for (QPushButton *b : Command2)
        b->setEnabled(false);
    // The wait cursor stays until the Redeal step unsets it at the end of run.
    setCursor(Qt::WaitCursor);
    tell(ui::Happening::Kind::Start);
    play(run());
}

ui::Play Bingo::run()
{
    // Each pass waits the game's next delay, then performs one step. Settle pays but keeps
    // looping, and only Redeal ends the play, after the window has been reset.
    for (;;) {
        co_await pause(ui::Ms(game_->nextWait()));
        const bingo::Step step = game_->next();
        switch (step.kind) {
        case bingo::Step::Kind::BallFrame:
            showDrawStep();
            showBallFrame(step.frame);
            break;
        case bingo::Step::Kind::Reveal:
            showDrawStep();
            reveal(step);
            break;
        case bingo::Step::Kind::Settle:
            settle();
            break;
        case bingo::Step::Kind::Redeal:
            Start_Up();
            unsetCursor();
            co_return;
        }
    }
}

void Bingo::showDrawStep()
{
    for (int k = 0; k < 4; ++k)
        showOdds(k);
    // Banners are hidden at every step; reveal turns one back on only for the draw that earned it,
    // so a banner lasts until the next step.
    Picture8->hide();
    Picture7->hide();
}

void Bingo::showBallFrame(int t)
{
    // The frame index gives a passing number, its column colour and the hostess's pose; the pose
    // picks one of the hidden images to copy.
    const bingo::BallFrame f = bingo::ballFrame(t);
    Label15->setText(QString::number(f.number));
    Shape1->setFillColor(qcolor(bingo::ColumnColours[f.column]));
    const ui::Picture *source = f.hostess == bingo::Hostess::EyesClosed  ? Image2
                                : f.hostess == bingo::Hostess::MouthOpen ? Image3
                                                                         : Image1;
    Picture6->setPicture(source->picture());
}

void Bingo::reveal(const bingo::Step &step)
{
    // step.draw indexes both the game's drawn numbers and the slot in the drawn column that shows
    // it.
    const int n = step.draw;
    const int number = game_->numbers()[n];
    Label15->setText(QString::number(number));
    Shape1->setFillColor(qcolor(bingo::ColumnColours[bingo::columnOf(number)]));
    Label1[n]->setText(QString::number(number));
    QStringList called{tr("number %1").arg(number)};
    for (int k = 0; k < 4; ++k) {
        showCard(k);
        // The announcement collects every event of the draw, for example "number 42, reach on card
        // B, line on card D".
        if (step.reach[k]) called << tr("reach on card %1").arg(Letters[k]);
        if (step.line[k]) {
            // Only cards that gained a line get a new line count and a new odds lock.
            Label8[k]->setText(QString::number(game_->lines(k)));
            ui::setTag(Label9[k], QString::number(game_->oddsLock(k)));
            called << tr("line on card %1").arg(Letters[k]);
        }
    }
    Picture8->setVisible(step.reachBanner());
    Picture7->setVisible(step.bingoBanner());
    // One announcement for the draw; each sound of it (the call, a reach, a line) once.
    tellSight(ui::Sound::Call, called.join(tr(", ")), Label1[n]);
    if (step.newReach()) tellSight(ui::Sound::Reach);
    if (step.newLine()) tellSight(ui::Sound::Line);
}

void Bingo::settle()
{
    const std::int64_t win = game_->win();
    (win != 0 ? Picture10 : Picture9)->show();
    tell(ui::Happening::Kind::Outcome, win != 0 ? tr("WIN!!") : tr("LOST!"));
    // A losing game also settles here with 0, using the default Showing: the WIN box shows the
    // payout, and the new balance is shown and saved.
    pay(win);
}
