// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace ui {

// Shows the arcade's labels, pictures, shapes and lines to screen readers as what they are: a
// clickable one as a button that can be pressed, a label as its text (a value box as its heading
// and value), a picture of words as that text, a picture box holding others as a pane, any other
// picture or a named shape as a graphic with its name; a selected one as selected (widgets.h).
// Decorations and unnamed shapes and lines are passed over. The focus is told where a control
// takes it, not where a window rests it while nothing can act. Installing it more than once has
// no further effect.
void installAccessibility();

// Changes the name a screen reader reads for w (a label, picture or shape of ui/widgets.h)
// without telling the reader: it reads the new name when it next looks (w gets the focus).
// A name change Qt 6.4 tells a reader reaches Orca as the object itself rather than the new
// name, and Orca fails on it when w has the focus; what the change means is told through the
// window's status line instead (present/announce.h).
void rename(QWidget *w, const QString &name);

// What w and the widgets inside it show is kept from screen readers while w is hidden: a card's
// face before it is turned.
void secretWhileHidden(QWidget *w);

} // namespace ui
