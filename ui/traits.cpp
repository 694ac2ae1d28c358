// SPDX-License-Identifier: GPL-3.0-or-later
#include "traits.h"

#include <QObject>
#include <QVariant>

namespace ui {

namespace {

// Reads a true/false mark: a null widget or a property never set reads as false, because an
// invalid QVariant converts to false.
bool flag(const QObject *w, const char *name)
{
    return w && w->property(name).toBool();
}

} // namespace

QString tag(const QObject *w)
{
    // Unlike heading and stakeWords, this expects a non-null widget; a widget never tagged gives
    // an empty string.
    return w->property("Tag").toString();
}
void setTag(QObject *w, const QString &text)
{
    w->setProperty("Tag", text);
}
int tagNumber(const QObject *w)
{
    // Spaces around the number are dropped first, so " 12 " gives 12; text that is not wholly a
    // number gives 0.
    return tag(w).trimmed().toInt();
}

void markClickable(QObject *w)
{
    w->setProperty("clickable", true);
}
bool isClickable(const QObject *w)
{
    return flag(w, "clickable");
}

void storeSelected(QObject *w, bool on)
{
    w->setProperty("selected", on);
}
// The property becomes valid at the first storeSelected, even with false, so selectable means only
// that it was ever stored.
bool isSelectable(const QObject *w)
{
    return w && w->property("selected").isValid();
}
bool isSelected(const QObject *w)
{
    return flag(w, "selected");
}

void setDecoration(QObject *w)
{
    w->setProperty("decoration", true);
}
bool isDecoration(const QObject *w)
{
    return flag(w, "decoration");
}

void setHeading(QObject *w, const QString &heading)
{
    w->setProperty("heading", heading);
}
QString heading(const QObject *w)
{
    return w ? w->property("heading").toString() : QString();
}

void markBet(QObject *w)
{
    w->setProperty("bet", true);
}
bool isBet(const QObject *w)
{
    return flag(w, "bet");
}

void setStakeWords(QObject *w, const QString &words)
{
    w->setProperty("stakeWords", words);
}
QString stakeWords(const QObject *w)
{
    return w ? w->property("stakeWords").toString() : QString();
}
QString stakeRead(const QObject *w, const QString &shown)
{
    const QString words = stakeWords(w);
    // Empty words mean the box shows no stake, so the read is empty whatever is shown.
    return words.isEmpty() ? QString() : words.arg(shown);
}

void setWords(QObject *w)
{
    w->setProperty("words", true);
}
bool isWords(const QObject *w)
{
    return flag(w, "words");
}

void setPassThrough(QObject *w)
{
    w->setProperty("passThrough", true);
}
bool isPassThrough(const QObject *w)
{
    return flag(w, "passThrough");
}

} // namespace ui
