// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/gamewindow.h"
#include "games/common/descriptor.h"
#include "games/dograce/rules/race.h"

#include <array>
#include <cstdint>

class QPushButton;

// The Dog Race window: five dogs of five running types dealt to the lanes, bets on the first
// two places in either order, odds from the type scores kept in the settings file.
class Dango : public GameWindow
{
    Q_OBJECT
public:
    static const Form form;
    static GameEntry descriptor();

    Dango(Context &context, QWidget *opener);

    // One race frame is shown for this long: a race of about 200 frames takes about 5 seconds.
    static constexpr ui::Ms FrameInterval{25};
    static constexpr ui::Ms StartPause{200};
    static constexpr ui::Ms ResultPause{2500};

protected:
    void leaving() override;
    QWidget *nextControl() const override;

private:
    // The window's panels, as the constructor lays them out.
    void makeTrack();
    void makeBets();
    void makeResult();
    // The next race's lanes drawn and the type scores read as soon as the race before has paid
    // (nothing draws or writes the scores before its set-up), and the bet buttons' descriptions
    // set to the odds they will pay: the focus comes back to a bet with the result, and a change
    // to what has Orca's focus reaches it as the object, not the words (Qt 6.4). The board shows
    // the odds at the set-up.
    void drawSetUp();
    // The set-up of a race: the lanes drawn, the scores and odds, bets back to 0.
    void SYOKI();
    void Command3_Click(int j);
    void Command2_Click();
    ui::Play race();
    void writeScores();
    void showBet(int j);

    ui::Picture *Picture1 = nullptr;
    ui::Picture *Picture3 = nullptr;
    ui::Picture *Picture4 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    std::array<ui::Picture *, dograce::Lanes> Picture2{};
    std::array<ui::Label *, dograce::Lanes> Label2{};
    std::array<ui::Picture *, dograce::Types> Image1{};
    std::array<QPushButton *, dograce::Pairs> Command3{};
    std::array<ui::Label *, dograce::Pairs> Label5{};
    std::array<ui::Label *, dograce::Pairs> Label6{};
    std::array<ui::Label *, 2> Label3{};

    // The race set up on the track: its lanes' types (each dog's Tag shows its own), the type
    // scores and the odds.
    dograce::Meeting meeting_{{}, dograce::DefaultScores};
    // The next race's, drawn as the result is shown so that the bets can tell their odds.
    std::array<int, dograce::Lanes> nextLanes_{};
    std::array<int, dograce::Types> nextScores_{};
    std::array<std::int64_t, dograce::Pairs> bets_{};
    int lastBet_ = 0; // the pair staked on last
};
