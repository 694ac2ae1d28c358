// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class GameMain;
class QScrollBar;

// Help: the nine games with a line each; a game's name opens it. The list scrolls, also from the
// keyboard (the arrow keys, PageUp and PageDown, Home and End) and to show whatever takes the
// focus; Escape closes the window.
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
    GameMain *menu_;
    QScrollBar *scroll_;
};
