// SPDX-License-Identifier: GPL-3.0-or-later
#include "card.h"

#include "desktop/access.h"
#include "ui/pictures.h"

#include <QCoreApplication>

namespace {

// Lamp colours: grey while a lamp's choice is still open, green once a card has lit it.
const QColor LampOpen = ui::rgb(192, 192, 192);
const QColor LampLit = ui::rgb(0, 255, 0);

QString modeText(mark::Mode mode)
{
    return mode == mark::Mode::Order ? QCoreApplication::translate("Card", "順 列（×１０）")
                                     : QCoreApplication::translate("Card", "組合せ（×３）");
}

QString bonusText(int bonus)
{
    return bonus == 5   ? QStringLiteral("×５")
           : bonus == 2 ? QStringLiteral("×２")
                        : QStringLiteral("×１");
}

// turnCards waits TurnPause after each card that does not win, and ResultPause once the result is
// up.
constexpr double TurnPause = 1.1;   // seconds between two cards
constexpr double ResultPause = 1.9; // seconds the banner and the win are shown

} // namespace

const GameWindow::Form Card::form{"Card", "Mark", 6540, 3270, "icons/Card", true};

Card::Card(Context &context, QWidget *opener) : GameWindow(context, form, opener)
{
    // Card k sits 960 units right of card k - 1 (left 240, 1200, ..., 4080). Its back is made at
    // the same place, so turning a card swaps which of the two shows.
    for (int k = 0; k < mark::CardsDealt; ++k) {
        const int left = 240 + 960 * k;
        Picture1[k] = cards::face(*this, k, left, 360);
        Picture14[k] = cards::back(*this, k, left, 360);
    }
    QLabel *win = winBox("Label15", {5160, 960, 495, 255}, "Label16", {5400, 1200, 975, 375});
    // START starts disabled and is enabled only by a BET that takes a credit.
    Command1 = button("Command1", {5280, 240, 1095, 495}, "START").enabled(false);
    Picture10 = banners::win(*this, "Picture10", {1800, 1200, 2805, 630});
    Picture9 = banners::lost(*this, "Picture9", {1800, 1200, 2805, 630});

    // Each lamp sits under its choice box, 150 to 170 units in from the box's left edge.
    const std::array<int, mark::Choices> choiceLeft{360, 1200, 2040}, lampLeft{520, 1350, 2210};
    for (int j = 0; j < mark::Choices; ++j) {
        Picture2[j] =
            pictureBox(ui::indexed("Picture2", j), {choiceLeft[j], 1800, 540, 540}).border();
        ui::onClick(Picture2[j], [this, j] { Picture2_Click(j); });
        Shape1[j] =
            shape(ui::indexed("Shape1", j), {lampLeft[j], 2400, 255, 255}, ui::Shape::Circle)
                .fill(LampOpen)
                .name(tr("lamp %1").arg(j + 1));
    }
    // The dashes joining the choice boxes are 5 pixels wide.
    for (const auto &[name, x1, x2] :
         {std::tuple{"Line1", 980, 1120}, std::tuple{"Line2", 1820, 1960}}) {
        line(name, x1, 2040, x2, 2040, Qt::black, 5);
    }
    Label3 = label("Label3", {2760, 1920, 1455, 255})
                 .font(9.75, ui::Bold)
                 .center()
                 .border()
                 .back(Qt::white);
    ui::onClick(Label3, [this] { Label3_Click(); });
    Label4 = label("Label4", {4320, 1920, 495, 255})
                 .text("×５")
                 .font(9.75, ui::Bold)
                 .center()
                 .border()
                 .back(Qt::white);
    Command3 = button("Command3", {4920, 1920, 615, 375}, "BET").bet();
    Label5 = label("Label5", {5640, 1920, 735, 375})
                 .text("0")
                 .font(12, ui::Bold)
                 .alignRight()
                 .border()
                 .stake(tr("stake %1"));

    QLabel *credit =
        creditBox("Label14", {3120, 2760, 975, 255}, "Label13", {4200, 2760, 975, 375});
    Command2 = button("Command2", {5400, 2640, 1095, 495}, "PLAY OUT");
    setFrameWidgets(credit, win, Command2, Command1);
    setNextControls({Command1, Command3});

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    MARK_START();
}

void Card::MARK_START()
{
    const std::array<mark::DeckCard, mark::CardsDealt> dealt = mark::deal(random());
    for (int k = 0; k < mark::CardsDealt; ++k) {
        CardValue[k] = dealt[k].value;
        CardSuit[k] = dealt[k].suit;
    }
    for (int k = 0; k < mark::CardsDealt; ++k) {
        Picture14[k]->show();
        Picture1[k].box->hide();
    }
    // The faces get their cards now, while they are hidden, so turnCards only has to swap
    // visibility.
    for (int k = 0; k < mark::CardsDealt; ++k)
        Picture1[k].set(CardValue[k], CardSuit[k]);
    // Every choice starts again at hearts with its lamp open; the mode goes back to combination
    // and the bonus to ×5.
    for (int j = 0; j < mark::Choices; ++j) {
        MarkChoice[j] = mark::Heart;
        showChoice(j);
        Shape1[j]->setFillColor(LampOpen);
        ui::setSelected(Shape1[j], false);
    }
    MarkMode = mark::Mode::Combination;
    showMode();
    Label4->setText(bonusText(5));
    Picture10->hide();
    Picture9->hide();
}

void Card::showMode()
{
    Label3->setText(modeText(MarkMode));
    ui::rename(Label3, tr("mode: %1").arg(modeText(MarkMode)));
    // BET reads with the most a credit can win in the mode: a play won on the third card, the
    // earliest, with its bonus. The mode changes only while BET has no focus (a click or a key
    // on the mode, or the next deal).
    const int most = int(MarkMode) * mark::bonusForCard(mark::Choices - 1);
    // Combination gives 3 × 5 = 15 per credit, Order 10 × 5 = 50.
    Command3->setAccessibleName(tr("BET, pays up to %1").arg(most));
}

void Card::showChoice(int j)
{
    cards::showSuit(Picture2[j], MarkChoice[j]);
    ui::rename(Picture2[j], tr("choice %1: %2").arg(j + 1).arg(cards::suitName(MarkChoice[j])));
}

void Card::showBet()
{
    Label5->setText(QString::number(stake_));
}

void Card::Command3_Click()
{
    // When stake refuses the credit, nothing on the table changes and stake_ keeps its value.
    if (!stake(1, Label5)) return;
    showWin(0);
    // Once a credit is staked, START can run the play, and PLAY OUT is held off until the play's
    // result has been paid.
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    ++stake_;
    showBet();
}

void Card::Label3_Click()
{
    // BET is disabled from START until the next deal, so the mode cannot change during a play.
    if (!Command3->isEnabled()) return;
    MarkMode = MarkMode == mark::Mode::Combination ? mark::Mode::Order : mark::Mode::Combination;
    showMode();
    tell(ui::Happening::Kind::Notice, modeText(MarkMode), Label3);
}

void Card::Picture2_Click(int j)
{
    // No such guard here: choices may change between cards, and turnCards reads them at each card.
    MarkChoice[j] = mark::nextSuit(MarkChoice[j]);
    showChoice(j);
    tell(ui::Happening::Kind::Notice, cards::suitName(MarkChoice[j]), Picture2[j]);
}

void Card::Command1_Click()
{
    // START with nothing staked does nothing.
    if (stake_ <= 0) return;
    play(turnCards());
}

ui::Play Card::turnCards()
{
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    tell(ui::Happening::Kind::Start);
    // Disabling BET also locks the mode, which Round takes once, here, for the whole play.
    mark::Round round(MarkMode);
    for (int i = 0; i < mark::CardsDealt; ++i) {
        // From the fourth card on, the bonus box shows the factor of the card being turned: ×2 for
        // card 4, ×1 for card 5. The first three keep ×5.
        if (i >= 3) Label4->setText(bonusText(mark::bonusForCard(i)));
        Picture1[i].box->show();
        Picture14[i]->hide();
        // The choices are read as they are now: the player may change them between cards.
        const int lamp = round.turn(CardSuit[i], MarkChoice);
        QString turned = tr("card %1: %2").arg(i + 1).arg(cards::name(CardValue[i], CardSuit[i]));
        if (lamp >= 0) {
            Shape1[lamp]->setFillColor(LampLit);
            ui::setSelected(Shape1[lamp], true);
            turned = tr("%1, lamp %2 lit").arg(turned).arg(lamp + 1);
        }
        tellSight(ui::Sound::Turn, turned, Picture1[i].box);
        // A win stops at once, without the pause, and leaves the remaining cards face down.
        if (round.won()) break;
        co_await pause(TurnPause);
    }
    // Example: Order, stake 2, third lamp lit by the fourth card gives 2 × 10 × 2 = 40; a lost
    // play pays 0.
    const std::int64_t payout = round.payout(stake_);
    if (round.won()) {
        Picture10->show();
        showWin(payout);
        tell(ui::Happening::Kind::Outcome, tr("WIN!!"));
    } else {
        Picture9->show();
        tell(ui::Happening::Kind::Outcome, tr("LOST!"));
    }
    co_await pause(ResultPause);
    // The table is dealt anew before the payout is credited. The bet then returns to 0, and BET
    // and PLAY OUT come back, while START stays disabled until the next BET.
    MARK_START();
    pay(payout, {.win = Showing::Win::Zero});
    stake_ = 0;
    showBet();
    Command3->setEnabled(true);
    Command2->setEnabled(true);
}
