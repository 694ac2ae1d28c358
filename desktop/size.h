// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <array>
#include <functional>

class QMenu;
class QScreen;
class QWidget;

namespace ui {

// The arcade's size: a factor of the windows' designed size, on top of whatever scale the
// desktop already applies, chosen by the player and remembered per user (QSettings, beside the
// mute). Qt scales a process's windows by one factor fixed as it starts, so a new size is taken
// by starting the program again into it (the balance and the records are saved after every
// play; only the menu comes back).
namespace size {

// The sizes a player can choose, in percent.
inline constexpr std::array<int, 7> Choices{100, 125, 150, 175, 200, 250, 300};
// The largest client area of any window at 100 % (Dice's width, Roulette's height) and the
// most a window manager's frame adds: a size fits a screen where this fits its work area.
inline constexpr QSize LargestWindow{661, 376};
inline constexpr QSize LargestFrame{24, 48};

// Before the application object is made: sets Qt's scale factor for the remembered size (the
// desktop's own factor kept aside for a restart) and keeps the command line for a restart.
void applyBeforeStart(int argc, char **argv);
// Offers the size in every window: Ctrl+Plus, Ctrl+Minus and Ctrl+0, and a "Size" submenu the
// context menu's owner adds with addMenu. A new size is remembered and, once the menu is shown
// (at once from the menu, Help, About or the records; after a game closes from a game window),
// `restart` starts the program again into it. What it says (the new size, a size refused) it
// hands to `tell` with the window it concerns.
class Switch : public QObject
{
    Q_OBJECT
public:
    using Tell = std::function<void(QWidget *window, const QString &words)>;
    Switch(Tell tell, QWidget *menu, std::function<void()> restart);
    void addMenu(QMenu *menu, QWidget *window);
    // Asks for a size from `window`: refused (and said so) when it does not fit the screen.
    void choose(int percent, QWidget *window);
    // Once the menu is shown: after a start into a new size, says it; after a start that found
    // the remembered size too large, tells the player once (a message box).
    void tellStart();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Tell tell_;
    QPointer<QWidget> menu_;
    std::function<void()> restart_;
    bool pending_ = false;
};

// Starts this program again in place of this process, with the size remembered; never returns
// unless it cannot (then returns false).
bool restartProgram();
// Right after the application object: when the remembered size does not fit the screen, the
// largest that does is remembered and the program starts again into it (telling the new start).
void fallBackIfTooLarge();

} // namespace size
} // namespace ui
