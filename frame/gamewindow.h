// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/context.h"
#include "runtime/play.h"
#include "ui/form.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLabel;

// The frame every game window derives from: placement, the CREDIT and WIN boxes, the leave
// button and the return to the menu, the stake and pay helpers, and the window's clock.
//
// A play is a coroutine run with play(); it waits with co_await pause(...). Closing the window
// while a play or a timer is running finishes it at once, unseen: the remaining pauses elapse
// instantly, the game pays and saves as it would have, and only then does the window unload.
// A game that waits for the player (no play running) is not decided for them.
class GameWindow : public QWidget, protected ui::Builder
{
    Q_OBJECT
public:
    // Each game's window class declares its form (`static const Form form`) and what the menu,
    // Help, the records and the odds bench know of it (`static GameEntry descriptor()`).
    struct Form
    {
        QString name;    // form name, also the objectName: "Slot"
        QString caption; // "Slot Machine"
        int width;       // client area in twips
        int height;
        QString icon; // picture name of the window icon
        bool sizable = false;
    };

    GameWindow(Context &context, const Form &form, QWidget *opener);
    ~GameWindow() override;

    // True while a play or timer of the window is pending.
    bool busy() const { return timeline_.busy(); }
    // Leaves the window as its leave button does: finishes what runs, the game's own leaving
    // steps, then hide, show the opener (unless another window takes the window's place), unload.
    enum class ShowOpener { Yes, No };
    void leave(ShowOpener showOpener = ShowOpener::Yes);
    // The frames a second of the display the window is on; its animations are drawn at that rate.
    double displayRate() const;
    // The button that returns to the menu.
    QAbstractButton *leaveButton() const { return leaveButton_; }

protected:
    // The frame's roles, named by each game: its CREDIT box, WIN box (none in Premium), leave
    // button and start button (none in Premium). The leave button is connected here; the start
    // button is pressed by the play key too, wherever the focus is.
    void setFrameWidgets(QLabel *creditBox, QLabel *winBox, QAbstractButton *leaveButton,
                         QAbstractButton *startButton = nullptr);
    // The CREDIT and WIN boxes with their red and blue headings, in the usual label style.
    QLabel *creditBox(const QString &heading, ui::Rect headingRect, const QString &box,
                      ui::Rect boxRect, double points = 12);
    QLabel *winBox(const QString &heading, ui::Rect headingRect, const QString &box,
                   ui::Rect boxRect, double points = 12);

    // Stake: refuses (false) when Credit is below the amount; otherwise takes it at once, counts
    // it in the game's records, shows the new balance and tells it, with the box that shows the
    // stake (read once the game has shown the new stake in it). Premium stakes 50.
    bool stake(int amount = 1, const QWidget *stakeBox = nullptr);
    // How a settlement shows and saves. By default the WIN box shows the payout, the CREDIT box
    // the new balance, and the balance is saved.
    struct Showing
    {
        enum class Win { Payout, Zero, AsIs };
        Win win = Win::Payout; // the WIN box after the settlement: the payout, "0", or as it was
        bool credit = true;    // false: the game shows the new balance later (Kabu's next deal)
        bool save = true;      // false: the game saved the balance already (Premium's price)
        bool purchase = false; // a price paid for what is bought, not a play won or lost
    };
    // Pay: settles a play. Every play that ends, whatever it pays, passes here once: the payout
    // is added to Credit (computed wide; Credit stops at its 32-bit limit), the play is counted
    // in the game's records with what was added and the settlement is told; then the boxes show
    // it and the balance is saved, as `showing` says.
    void pay(std::int64_t payout, Showing showing);
    void pay(std::int64_t payout) { pay(payout, Showing{}); }
    // Tells what the player now sees happen, as the window shows it (present/happening.h).
    void tell(ui::Happening happening);
    void tell(ui::Happening::Kind kind, const QString &text = {}, const QWidget *source = nullptr)
    {
        tell(ui::Happening{kind, text, source});
    }
    // Something the play now shows, with the sound the game gives it and, where it has any, the
    // words that name it (read by a screen reader) and the widget that shows it.
    void tellSight(ui::Sound sound, const QString &text = {}, const QWidget *source = nullptr)
    {
        tell(ui::Happening{
            .kind = ui::Happening::Kind::Sight, .text = text, .source = source, .sound = sound});
    }
    // A step of an animation, only heard.
    void tellStep(ui::Sound sound)
    {
        tell(ui::Happening{.kind = ui::Happening::Kind::Step, .sound = sound});
    }
    void showCredit();
    void showWin(std::int64_t amount);
    bool saveCredit() { return game().SaveCredit(); }

    // Starts a play. While another play runs the new one is dropped unstarted (false): a window
    // runs one play at a time, and a second click on a start button is ignored.
    bool play(ui::Play p);
    bool playing() const { return play_.running(); }
    ui::Pause pause(ui::Ms span) { return ui::Pause(timeline_, span); }
    ui::Pause pause(double seconds) { return pause(ui::Ms(qRound64(seconds * 1000))); }
    // Frames of an animation paced to the display the window is on.
    ui::PacedFrames pacedFrames() { return ui::PacedFrames(timeline_, displayRate()); }

    Context &context() { return context_; }
    Game_C &game() { return context_.game; }
    core::Random &random() { return context_.random; }

    // Where the focus goes when what has it can no longer act (desktop/focus.h): the first of
    // `controls` that can act, else `rest`, a box that shows how the play goes while nothing can
    // act (the WIN box unless named; a box, not a pane: a reader reads a pane's every label).
    void setNextControls(std::vector<QWidget *> controls, QWidget *rest = nullptr);
    // The control the player acts on next; a game whose next control depends on its state says so.
    virtual QWidget *nextControl() const;

    // Hooks for the games:
    // called when the window is closed or left while a play runs, before it is finished
    // (Premium presses STOP here);
    virtual void finishing() {}
    // the game's own leaving steps, after any play has finished (dog race and Premium write
    // their keys here);
    virtual void leaving() {}
    // whether the digit keys choose among the focused control's board instead of staking (the
    // dice outcomes, reached by typing the two dice).
    virtual bool digitSelects(const QWidget *focused) const
    {
        Q_UNUSED(focused);
        return false;
    }

    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *e) override;

private:
    // The keys of every game window: a digit stakes that many credits on the focused bet; the
    // stakes on the table and the balance said; the leave button pressed or why not said.
    void stakeOnFocused(int count);
    void tellStakes();
    void leaveByKey();
    void startByKey();
    // Adds the payout, counts the play in the records and tells the settlement.
    void settle(std::int64_t payout, bool purchase);
    // A heading in its colour over a bordered, right-aligned number box read by its heading.
    QLabel *headedBox(const QString &caption, const QColor &colour, const QString &heading,
                      ui::Rect headingRect, const QString &box, ui::Rect boxRect, double points);

    Context &context_;
    ui::Timeline timeline_;
    ui::Play play_;
    QPointer<QWidget> opener_;
    QLabel *creditBox_ = nullptr;
    QLabel *winBox_ = nullptr;
    QAbstractButton *leaveButton_ = nullptr;
    QAbstractButton *startButton_ = nullptr;
    // Stakes taken in the window, and the credits of the last: tells a control that staked.
    int stakesTaken_ = 0;
    int lastStake_ = 0;
    // Credits staked since the last settlement.
    std::int64_t staked_ = 0;
    std::vector<QWidget *> nextControls_;
    QWidget *rest_ = nullptr;
    bool left_ = false;
};
