// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/gamewindow.h"
#include "games/common/descriptor.h"
#include "games/treasure/rules/hunt.h"
#include "ui/click.h"

#include <array>
#include <cstdint>

class QPushButton;

// The Treasure Hunting window: 25 closed chests, eleven with gold. The player stakes with BET,
// presses START and opens chests one at a time; each find doubles the win, an empty chest loses
// it. After every find a question offers the next doubling ("Yes") or the win ("No").
class Takara : public GameWindow
{
    Q_OBJECT
public:
    static const Form form;
    static GameEntry descriptor();

    Takara(Context &context, QWidget *opener);
    ~Takara() override;

    static constexpr ui::Ms ChestPause{500};   // after a chest is opened
    static constexpr ui::Ms BannerPause{1000}; // the losing banner

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Command1_Click(); // BET
    void Command2_Click(); // START
    void Image1_Click(int index);
    void Command4_Click(); // Yes
    void Command5_Click(); // No
    void Form_Click();
    void Command6_Click(); // Ｏ Ｋ

    ui::Play findGold(int index);
    ui::Play findEmpty(int index);
    // Enables the controls of a state, as the state table gives them.
    void enter(treasure::State state);
    void closeChests();
    // Shows chest i's code for the hunt in its Tag.
    void showCode(int i);
    void showStake(std::int64_t stake);
    QCursor glass() const;
    QWidget *nextControl() const override;

    std::array<ui::Picture *, treasure::Chests> Image1{};
    ui::Picture *Image2 = nullptr; // picture stores: gold chest, empty chest, closed chest
    ui::Picture *Image3 = nullptr;
    ui::Picture *Image4 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr; // Yes
    QPushButton *Command5 = nullptr; // No
    QPushButton *Command6 = nullptr; // Ｏ Ｋ
    ui::Label *Label1 = nullptr;     // the bet box
    ui::Label *Label6 = nullptr;     // the next factor
    ui::Label *Label7 = nullptr;     // the question
    ui::Label *Label8 = nullptr;     // the hint
    ui::Picture *Picture1 = nullptr; // the losing banner
    ui::Picture *Picture2 = nullptr; // the question panel
    ui::Picture *Picture3 = nullptr; // the hint panel

    treasure::Hunt hunt_;
    int lastChest_ = -1; // the chest opened last, where the search for the next closed one starts
    std::int64_t stake_ = 0; // shown in the bet box
    treasure::State state_ = treasure::State::Idle;
    ui::ClickTracker formClick_;
};
