// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

// What a widget is to the keyboard, a screen reader and its own drawing, beyond what Qt knows of
// it, kept on the widget as Qt properties. Each has its setter and its reader here, so that no
// property is named by a string in more than one place.
namespace ui {

// Every widget may carry a `Tag`: a free text slot, kept as a Qt property of that name.
QString tag(const QObject *w);
void setTag(QObject *w, const QString &text);
int tagNumber(const QObject *w); // the numeric value of the Tag, 0 if it holds none

// A label or picture that acts on a click (see makeClickable and onClick in widgets.h).
void markClickable(QObject *w);
bool isClickable(const QObject *w);

// The choice a widget shows as made; a widget never set is not selectable. Only the state:
// setSelected (widgets.h) also redraws the widget and tells a screen reader.
void storeSelected(QObject *w, bool on);
bool isSelectable(const QObject *w);
bool isSelected(const QObject *w);

// A control that stakes a credit on a bet each time it acts.
void markBet(QObject *w);
bool isBet(const QObject *w);

// A picture, shape or line that only decorates: a screen reader passes over it.
void setDecoration(QObject *w);
bool isDecoration(const QObject *w);

// A box whose caption is a value: read after this heading ("CREDIT 120").
void setHeading(QObject *w, const QString &heading);
QString heading(const QObject *w);

// A box that shows what is staked on a bet, read as these words with the value it shows in
// place of their last placeholder ("stake %1 on 2 and 4" reads "stake 3 on 2 and 4"). The
// stakes key reads every such box that shows a stake.
void setStakeWords(QObject *w, const QString &words);
QString stakeWords(const QObject *w);
// How such a box reads showing `shown` ("" for a box that shows no stake).
QString stakeRead(const QObject *w, const QString &shown);

// A picture of words, a banner: read as its accessible name.
void setWords(QObject *w);
bool isWords(const QObject *w);

// A pane of controls that read themselves: a screen reader passes through it unread.
void setPassThrough(QObject *w);
bool isPassThrough(const QObject *w);

} // namespace ui
