// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace ui {

// A click as a classic control takes it: the left button pressed on the widget and let go over
// it. Feed it the widget's press and release; release() tells whether the two made a click.
class ClickTracker
{
public:
    // counts: whether a press here may begin a click at all.
    void press(const QMouseEvent *e, bool counts = true)
    {
        pressed_ = counts && e->button() == Qt::LeftButton;
    }
    bool release(const QMouseEvent *e, const QWidget *w)
    {
        const bool click = pressed_ && e->button() == Qt::LeftButton &&
                           w->rect().contains(e->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace ui
