// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

class GameMain;
class QScrollBar;

// Help: the nine games with a line each, a game's name opens it; under them the keys, made from
// the keymap (desktop/keymap.h). The text is in parts: each game's name and the keys' title are
// headings, each line a part of its own. The Up and Down arrows move the focus from part to part
// (a screen reader reads each as it gets the focus), Tab from link to link. The list scrolls to
// show whatever takes the focus, with PageUp and PageDown, Home and End, and the wheel; Escape
// closes the window.
class Help : public QWidget
{
    Q_OBJECT
public:
    explicit Help(GameMain *menu);

protected:
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Scrolls the list just far enough that w, a widget in it, is seen whole.
    void scrollIntoView(const QWidget *w);
    // Gives the focus to the part `by` places from the focused one, and stays at either end.
    void step(int by);
    GameMain *menu_;
    QScrollBar *scroll_;
    std::vector<QWidget *> parts_; // Close, then the text's parts from top to bottom
};
