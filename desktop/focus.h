// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace ui {

// Keeps the focus of a window where the player can act. When the widget that has the focus is
// disabled or hidden (a chest opened, START pressed), Qt hands the focus on along the focus chain,
// through controls that are about to be disabled too, or drops it. Once the window has changed,
// the focus goes where `next` says the player acts next. A widget that Tab does not reach (the
// reels, the track) holds the focus while nothing can act, until a control can act again.
void keepFocus(QWidget *window, std::function<QWidget *()> next);

// Moves the focus of a window now, if it must move: before a screen reader is told what
// happened, so that the focus's own words do not cut that short.
void settleFocus(QWidget *window);

} // namespace ui
