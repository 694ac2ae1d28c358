// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/gamewindow.h"
#include "games/common/descriptor.h"
#include "rules/dicerules.h"

#include <QPointer>
#include <QPushButton>

#include <array>

class QKeyEvent;

// The Dice window: stakes on the 36 outcomes of two dice, on the nine fields of the board and
// on its six lines; START rolls the dice and settles every stake at once.
//
// From the keyboard the outcomes are a 6 x 6 grid by the dice: Up and Down change the first
// die, Left and Right the second, and two digits typed on it ("3" then "5") go to that
// outcome. A letter A to I goes to that field; on the lines, to a line through that field.
class Dice : public GameWindow
{
    Q_OBJECT
public:
    static const Form form;
    static GameEntry descriptor();

    Dice(Context &context, QWidget *opener);
    ~Dice() override;

    // Stake one credit on outcome i, on field k, on line j.
    void Image2_Click(int i);
    void Command1_Click(int k);
    void Command2_Click(int j);
    // START: the throw and its settlement. Ignored while a throw runs.
    void Command3_Click();

protected:
    // The digits choose an outcome on the outcome board; elsewhere they stake as in every game.
    bool digitSelects(const QWidget *focused) const override;
    // The board's keys, ahead of the arrows every board of control arrays walks by the geometry.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The board's panels, as the constructor lays them out.
    void makeOutcomes(const ui::Builder &board);
    void makeFields(const ui::Builder &board);
    void makeLines(const ui::Builder &board);
    ui::Play throwDice();
    // A key pressed on a bet of the board; false for a key the board leaves to the window.
    bool boardKey(QWidget *focused, const QKeyEvent *key);
    // Moves the focus to bet; one that has it already says its name again.
    void focusBet(QWidget *bet);
    // The common steps of a stake on one counter, shown in its box.
    void stakeOn(dice::Bets::Count &bet, QLabel *box, QWidget *control);
    QWidget *nextControl() const override;
    void showDie(ui::Picture *die, int face);
    void enableStakes(bool on);

    dice::Bets bets_;
    QWidget *lastStaked_ = nullptr; // the stake control the player used last
    // The outcome the first digit of a pair went to: the next digit there is the second die.
    QPointer<QWidget> firstDieTyped_;

    ui::Picture *Picture1 = nullptr; // the board panel
    std::array<ui::Picture *, dice::Outcomes> Image2{};
    std::array<ui::Label *, dice::Outcomes> Label1{};
    std::array<QPushButton *, dice::Fields> Command1{};
    std::array<ui::Label *, dice::Fields> Label3{};
    std::array<QPushButton *, dice::Lines> Command2{};
    std::array<ui::Label *, dice::Lines> Label4{};
    std::array<ui::Picture *, dice::Faces> Image1{};
    ui::Picture *Image3 = nullptr;
    ui::Picture *Image4 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    ui::Picture *Picture9 = nullptr;
    ui::Picture *Picture10 = nullptr;
};
