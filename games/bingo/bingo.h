// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/gamewindow.h"
#include "games/common/descriptor.h"
#include "rules/game.h"

#include <array>
#include <memory>

class QPushButton;

// The BINGO window: four cards A to D, a bet table, twelve numbers drawn one by one, and a
// settlement by the draw on which each card's first line completed. The rules and the sequence
// of a game are bingo::Game's; the window shows each step as it comes.
class Bingo : public GameWindow
{
    Q_OBJECT
public:
    static const Form form;
    static GameEntry descriptor();

    Bingo(Context &context, QWidget *opener);
    ~Bingo() override;

    // The deal: resets the window, draws the twelve hidden numbers and fills the four cards.
    void Start_Up();
    // A bet of one credit on card Index (0 = A .. 3 = D).
    void Command2_Click(int Index);
    // START: plays the game.
    void Command1_Click();

protected:
    QWidget *nextControl() const override;

private:
    // The window's panels, as the constructor lays them out.
    void makeCards();
    void makeBetTable();
    void makeBanners();
    // The game after START: each step after its pause, until the redeal.
    ui::Play run();
    // Every step of a draw shows that draw's odds and takes the REACH and BINGO banners down.
    void showDrawStep();
    void showBallFrame(int t);
    void reveal(const bingo::Step &step);
    void settle();
    // Card k's cells as the game holds them: their numbers, marks (in their Tags) and colours.
    void showCard(int k);
    // Card k's ODDS box, and its bet button's name with the odds.
    void showOdds(int k);

    // Card k's cells: Label2 (A), Label3 (B), Label4 (C), Label5 (D), 25 numbers then the headers.
    std::array<std::array<ui::Label *, 30>, 4> Card{};
    std::array<ui::Picture *, 4> cardBoxes_{}; // Picture2 to Picture5; selected with a bet
    std::array<ui::Label *, 12> Label1{};      // the drawn numbers
    std::array<QPushButton *, 4> Command2{};
    std::array<ui::Label *, 4> Label6{}; // BET
    std::array<ui::Label *, 4> Label8{}; // LINE
    std::array<ui::Label *, 4> Label9{}; // ODDS; its Tag shows the odds lock
    ui::Picture *Picture6 = nullptr;     // the hostess with the ball
    ui::Shape *Shape1 = nullptr;         // the ball
    ui::Label *Label15 = nullptr;        // the number on the ball
    ui::Picture *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    ui::Picture *Picture7 = nullptr;  // BINGO !
    ui::Picture *Picture8 = nullptr;  // REACH
    ui::Picture *Picture9 = nullptr;  // LOST!
    ui::Picture *Picture10 = nullptr; // WIN!!
    QPushButton *Command1 = nullptr;  // START
    QPushButton *Command3 = nullptr;  // PLAY OUT

    // The game dealt last: its numbers, cards, bets and where its sequence stands.
    std::unique_ptr<bingo::Game> game_;
    int lastBet_ = 0; // the card staked on last
};
