// SPDX-License-Identifier: GPL-3.0-or-later
#include "kabu.h"

#include "ui/pictures.h"

#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

// Where each hand's first card lies; the next cards fan out 480 twips to the right.
constexpr std::array<int, kabu::HandCount> HandLeft{2640, 360, 2640, 4920};
constexpr std::array<int, kabu::HandCount> HandTop{720, 2880, 2880, 2880};
constexpr int FanStep = 480;

constexpr double DealerDrawPause = 1.2; // before the dealer's third card
constexpr double SettlePause = 1.1;     // before the hands are settled
constexpr double ResultPause = 2.5;     // the result stays on the table this long

} // namespace

const GameWindow::Form Kabu::form{"Kabu", "Oicyo Kabu", 8310, 5415, "icons/Kabu"};

Kabu::Kabu(Context &context, QWidget *opener) : GameWindow(context, form, opener)
{
    QLabel *win = winBox("Label9", {7080, 3120, 495, 255}, "Label10", {7440, 3480, 615, 375});
    QLabel *credit = creditBox("Label7", {6960, 4320, 975, 255}, "Label8", {7200, 4680, 855, 375});
    Command5 = button("Command5", {7080, 240, 1095, 495}, "PLAY OUT");
    Command1 = button("Command1", {7080, 1080, 1095, 615}, "START").enabled(false);
    ui::onClick(Command1, [this] { Command1_Click(); });

    Picture2 = pictureBox("Picture2", {0, 0, 6855, 5415})
                   .back(ui::rgb(0, 128, 0))
                   .name(tr("table"))
                   .passThrough();
    const ui::Builder table = in(Picture2);

    makeCards(table);
    makeBoxes(table);
    makeHandButtons(table);

    setFrameWidgets(credit, win, Command5, Command1);
    // While the dealer plays and the result shows, the focus rests on the table, which a screen
    // reader is not told of (desktop/access.h): what the dealer turns is heard at once.
    setNextControls(
        {okButton[1], okButton[2], okButton[3], Command1, betButton[1], betButton[2], betButton[3]},
        Picture2);
    Form_Load();
}

// The deck, then the hands: each next card lies over the one before it, and the backs lie
// over the second cards.
void Kabu::makeCards(const ui::Builder &table)
{
    Picture14[0] = cards::back(table, 0, 480, 480);
    Picture14[5] = cards::back(table, 5, 600, 720);
    for (int k = 0; k < 12; ++k) {
        const int h = k % 4;
        Picture1[k] = cards::face(table, k, HandLeft[h] + FanStep * (k / 4), HandTop[h]);
    }
    for (int h = 1; h <= 3; ++h)
        Picture14[h] = cards::back(table, h, HandLeft[h] + FanStep, HandTop[h]);
    Picture14[4] = cards::back(table, 4, HandLeft[0] + FanStep, HandTop[0]);
}

// Each hand's total, its result and its stake (the dealer's stake box is never shown).
void Kabu::makeBoxes(const ui::Builder &table)
{
    for (int h = 0; h < kabu::HandCount; ++h)
        Label3[h] =
            table
                .label(ui::indexed("Label3", h), {HandLeft[h] + 600, h == 0 ? 240 : 2400, 375, 375})
                .font(15.75, ui::Bold)
                .center()
                .border()
                .heading(handName(h));
    for (int h = 0; h < kabu::HandCount; ++h)
        Label11[h] = table
                         .label(ui::indexed("Label11", h),
                                {HandLeft[h] + 240, h == 0 ? 1080 : 2400, 1215, 375})
                         .text("LOST")
                         .font(15.75, ui::Bold)
                         .center()
                         .border()
                         .back(Qt::white)
                         .fore(Qt::black)
                         .heading(handName(h))
                         .visible(false);
    const QColor boxFace = palette().color(QPalette::Button);
    Label4[0] = table.label("Label4(0)", {600, 600, 735, 375})
                    .text("0")
                    .font(14.25, ui::Bold)
                    .alignRight()
                    .border()
                    .back(boxFace)
                    .visible(false);
    for (int h = 1; h <= 3; ++h)
        Label4[h] = table.label(ui::indexed("Label4", h), {HandLeft[h] + 840, 4680, 735, 375})
                        .text("0")
                        .font(14.25, ui::Bold)
                        .alignRight()
                        .border()
                        .back(boxFace)
                        .stake(tr("stake %2 on hand %1").arg(h));
}

// Each player hand's OK, Again and BET.
void Kabu::makeHandButtons(const ui::Builder &table)
{
    for (int h = 1; h <= 3; ++h) {
        okButton[h] = table
                          .button(QStringLiteral("Command%1").arg(8 + h),
                                  {HandLeft[h] + 120, 4080, 615, 375}, "OK")
                          .enabled(false);
        againButton[h] = table
                             .button(QStringLiteral("Command%1").arg(1 + h),
                                     {HandLeft[h] + 840, 4080, 735, 375}, "Again")
                             .enabled(false);
        betButton[h] = table
                           .button(QStringLiteral("Command%1").arg(5 + h),
                                   {HandLeft[h] + 120, 4680, 615, 375}, "BET")
                           .bet();
        okButton[h]->setAccessibleName(tr("OK hand %1").arg(h));
        againButton[h]->setAccessibleName(tr("Again hand %1").arg(h));
    }
    ui::onClick(betButton[1], [this] { Command6_Click(); });
    ui::onClick(betButton[2], [this] { Command7_Click(); });
    ui::onClick(betButton[3], [this] { Command8_Click(); });
    ui::onClick(okButton[1], [this] { Command9_Click(); });
    ui::onClick(okButton[2], [this] { Command10_Click(); });
    ui::onClick(okButton[3], [this] { Command11_Click(); });
    ui::onClick(againButton[1], [this] { Command2_Click(); });
    ui::onClick(againButton[2], [this] { Command3_Click(); });
    ui::onClick(againButton[3], [this] { Command4_Click(); });
}

void Kabu::Form_Load()
{
    CARD_START();
    openFirstCards();
}

void Kabu::CARD_START()
{
    const std::array<kabu::Card, kabu::SlotCount> dealt = kabu::deal(random());

    for (int e = 1; e <= 3; ++e) {
        Label11[e]->hide();
        Label11[e]->setText("LOST");
    }
    // The next deal's focus: the first hand the player bet on in this one.
    const auto bet = std::find_if(HandBet.begin() + 1, HandBet.end(), [](auto b) { return b > 0; });
    lastBetHand_ = bet == HandBet.end() ? 0 : int(bet - HandBet.begin());
    HandBet.fill(0);
    HandTotal.fill(0);
    toAct_.fill(false);
    faceUp_.fill(false);
    for (const cards::Face &face : Picture1)
        face.box->hide();
    for (int f = 0; f < kabu::SlotCount; ++f) {
        SlotValue[f] = dealt[f].value;
        SlotSuit[f] = dealt[f].suit;
    }
    for (int h = 1; h <= 4; ++h)
        Picture14[h]->show();
    tellStep(ui::Sound::Deal);

    Command5->setEnabled(true);
    for (int h = 1; h <= 3; ++h) {
        betButton[h]->setEnabled(true);
        againButton[h]->setEnabled(false);
        okButton[h]->setEnabled(false);
        Label4[h]->setText("0");
    }
    showWin(0);
}

void Kabu::CARD_OPEN(int k)
{
    faceUp_[k] = true;
    Picture1[k].set(SlotValue[k], SlotSuit[k]);
    Picture1[k].box->show();
}

void Kabu::openFirstCards()
{
    for (int h = 0; h < kabu::HandCount; ++h) {
        CARD_OPEN(h);
        HandTotal[h] = SlotValue[h];
        Label3[h]->setText(QString::number(HandTotal[h]));
    }
    // Each hand's card is read with its BET button, where the player chooses the hand; only the
    // dealer's is told. The buttons are renamed while they cannot have the focus (a name change
    // of the focused control is one a screen reader cannot speak).
    for (int h = 1; h <= 3; ++h)
        betButton[h]->setAccessibleName(tr("BET hand %1, %2, pays %3")
                                            .arg(QString::number(h),
                                                 cards::name(SlotValue[h], SlotSuit[h]),
                                                 QString::number(kabu::WinPays)));
    tellSight(ui::Sound::Turn,
              tr("%1: %2").arg(handName(0), cards::name(SlotValue[0], SlotSuit[0])),
              Picture1[0].box);
}

void Kabu::addSlot(int h, int k)
{
    turn(h, k, kabu::addCard(HandTotal[h], SlotValue[k]));
}

void Kabu::turn(int h, int k, int total)
{
    CARD_OPEN(k);
    HandTotal[h] = total;
    Label3[h]->setText(QString::number(HandTotal[h]));
    tellSight(ui::Sound::Turn,
              tr("%1: %2, total %3")
                  .arg(handName(h), cards::name(SlotValue[k], SlotSuit[k]))
                  .arg(HandTotal[h]),
              Picture1[k].box);
}

QWidget *Kabu::nextControl() const
{
    // While the hands are played, their OK (or START); once a new deal is on the table, the BET
    // of the hand the player bet on before.
    for (QWidget *w : {okButton[1], okButton[2], okButton[3], Command1})
        if (w->isEnabled() && w->isVisible()) return w;
    if (lastBetHand_ > 0 && betButton[lastBetHand_]->isEnabled()) return betButton[lastBetHand_];
    return GameWindow::nextControl();
}

QString Kabu::handName(int h)
{
    return h == 0 ? tr("dealer") : tr("hand %1").arg(h);
}

void Kabu::BET(int h)
{
    if (!stake(1, Label4[h])) return;
    Command5->setEnabled(false);
    Command1->setEnabled(true);
    ++HandBet[h];
    Label4[h]->setText(QString::number(HandBet[h]));
}

void Kabu::Command1_Click()
{
    Command1->setEnabled(false);
    for (int h = 1; h <= 3; ++h)
        betButton[h]->setEnabled(false);
    tell(ui::Happening::Kind::Start);
    for (int h = 3; h >= 1; --h) {
        if (HandBet[h] <= 0) continue;
        toAct_[h] = true;
        okButton[h]->setEnabled(true);
        const int second = kabu::slotOf(h, 1);
        if (!faceUp_[second]) {
            Picture14[h]->hide();
            addSlot(h, second);
            againButton[h]->setEnabled(true);
        }
    }
}

void Kabu::OK(int h)
{
    if (!toAct_[h]) return;
    toAct_[h] = false;
    okButton[h]->setEnabled(false);
    againButton[h]->setEnabled(false);
    dealerWhenAllActed();
}

void Kabu::Again(int h)
{
    if (!toAct_[h]) return;
    toAct_[h] = false;
    againButton[h]->setEnabled(false);
    okButton[h]->setEnabled(false);
    addSlot(h, kabu::slotOf(h, 2));
    dealerWhenAllActed();
}

void Kabu::dealerWhenAllActed()
{
    for (int h = 1; h <= 3; ++h)
        if (toAct_[h]) return;
    play(COMP_GO());
}

ui::Play Kabu::COMP_GO()
{
    const kabu::Settlement s = kabu::settle(SlotValue, HandTotal, HandBet);
    Picture14[4]->hide();
    turn(0, kabu::slotOf(0, 1), s.dealerTwoCards);

    if (s.takesAll) {
        tell(ui::Happening::Kind::Outcome, tr("the dealer takes all"));
    } else {
        if (s.dealerDraws) {
            co_await pause(DealerDrawPause);
            turn(0, kabu::slotOf(0, 2), s.dealerTotal);
        }
        for (int h = 1; h <= 3; ++h)
            if (s.bonus[h]) Label11[h]->setText("WIN");
        co_await pause(SettlePause);
    }

    QStringList results;
    for (int h = 1; h <= 3; ++h) {
        Label11[h]->setText(kabu::resultText(s.result[h]));
        if (s.shown[h]) {
            Label11[h]->show();
            results << tr("%1 %2").arg(handName(h), Label11[h]->text());
        }
    }
    tell(ui::Happening::Kind::Outcome, results.join(tr(", ")));

    // The new balance is saved now but shown only when the next deal comes.
    pay(s.payout, {.credit = false});
    co_await pause(ResultPause);

    showCredit();
    CARD_START();
    openFirstCards();
}
