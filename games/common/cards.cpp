// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards.h"

#include "desktop/access.h"
#include "ui/pictures.h"

#include <QCoreApplication>

namespace cards {

QString suitPicture(int suit)
{
    // The suit number goes into the name unchecked; 5 gives "cards/suit5".
    return QStringLiteral("cards/suit%1").arg(suit);
}

QString rankText(int value)
{
    switch (value) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        // 2 to 10 print as digits; any other value outside 1 and 11 to 13, such as 0, prints as
        // its number too.
        return QString::number(value);
    }
}

QString suitName(int suit)
{
    switch (suit) {
    case 1:
        return QCoreApplication::translate("cards", "heart");
    case 2:
        return QCoreApplication::translate("cards", "club");
    case 3:
        return QCoreApplication::translate("cards", "diamond");
    case 4:
        return QCoreApplication::translate("cards", "spade");
    default:
        // An unknown suit has an empty name, so the picture box gets no name.
        return {};
    }
}

// The format is translated as a whole, so a language can put the rank before the suit.
QString name(int value, int suit)
{
    //: a card face as a screen reader names it: "heart 7"
    return QCoreApplication::translate("cards", "%1 %2").arg(suitName(suit), rankText(value));
}

void showSuit(ui::Picture *box, int suit)
{
    // The picture and the accessible name change together, so a reader hears the suit that is
    // shown.
    box->setPicture(ui::picture(suitPicture(suit)));
    ui::rename(box, suitName(suit));
}

void Face::set(int value, int suitNumber) const
{
    // Only the rank text, the suit picture and the three names change; the box's visibility is
    // left as it was.
    rank->setText(rankText(value));
    showSuit(suit, suitNumber);
    ui::rename(box, name(value, suitNumber));
}

Face face(const ui::Builder &form, int k, int left, int top)
{
    Face f;
    // Each k gets its own widget names; the face box starts hidden.
    f.box = form.pictureBox(ui::indexed("Picture1", k), {left, top, 735, 1095})
                .back(Qt::white)
                .border()
                .visible(false);
    ui::secretWhileHidden(f.box);
    // The suit and rank are built inside the box, so their rectangles are in the box's
    // coordinates: the suit at 120,120 and the rank below it from 600.
    const ui::Builder in = form.in(f.box);
    f.suit = in.image(ui::indexed("Image5", k), {120, 120, 480, 480}).stretch();
    f.rank = in.label(ui::indexed("Label2", k), {120, 600, 495, 375})
                 .font(18, ui::Bold)
                 .center()
                 .fore(Qt::black);
    return f;
}

ui::Picture *back(const ui::Builder &form, int k, int left, int top)
{
    // The name counts from 1, so k = 0 is read as "card 1 face down".
    return form.pictureBox(ui::indexed("Picture14", k), {left, top, 735, 1095})
        .picture("cards/back")
        .name(QCoreApplication::translate("cards", "card %1 face down").arg(k + 1));
}

} // namespace cards

namespace banners {

ui::Picture *win(const ui::Builder &form, const QString &name, ui::Rect r)
{
    // The banner is made hidden; the game shows it when a result comes.
    return form.pictureBox(name, r)
        .picture("common/win")
        .back(Qt::white)
        .words(QStringLiteral("WIN!!"))
        .visible(false);
}

ui::Picture *lost(const ui::Builder &form, const QString &name, ui::Rect r)
{
    // It mirrors win, but on the light grey that also marks cells and the free centre.
    return form.pictureBox(name, r)
        .picture("common/lost")
        .back(ui::rgb(192, 192, 192))
        .words(QStringLiteral("LOST!"))
        .visible(false);
}

} // namespace banners
