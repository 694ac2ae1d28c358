// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;
class QStyle;
class QWidget;

// Text drawn whole in its box: fitted narrower (or, past legibility, smaller) where it is too
// wide, and bold drawn bold at every scale.
namespace ui {

// How a text is drawn whole inside room: laid out there with the alignment flags, moved by shift,
// at font: the given font where its ink fits, else narrower before smaller, just enough to fit:
// at each size the same face down to 70 % of its width, then a condensed face as far; digits
// stay at least LeastDigitPixels tall (at that size the ink may use all of inkRoom, a label's
// inside with its spare pixels, and narrow to 60 % of its width), and only a text that fits no
// other way is drawn smaller than that. The shift keeps inside the room
// the glyphs that reach above the font's ascent or past their advance.
struct TextFit
{
    QFont font;
    QPointF shift;
};
TextFit fitText(const QFont &font, const QString &text, const QRect &room, int flags,
                const QRect &inkRoom = {});
constexpr double LeastDigitPixels = 7;
// The smallest pixel size of the font's face at which its digits are LeastDigitPixels tall.
int leastLegiblePixels(const QFont &font);

// Draws text as QPainter::drawText does, and bold as bold at every scale: Qt thickens a face
// that has no bold of its own by a fixed pixel of the screen, at 2x half as much as at 1x, so
// there the text is drawn again, moved right by the rest.
void drawText(QPainter &p, const QRectF &room, int flags, const QString &text);
// How far right drawText draws a bold text again with this font on this painter (0: not at all).
qreal boldRedraw(const QPainter &p, const QFont &font);
// The application's style, drawing the buttons' captions by drawText and a focused push button
// with the focus ring over its edge.
QStyle *textStyle();
// Where a text drawn in w as drawText draws it leaves its ink: the pixels of the screen inked to
// a quarter at least, measured on a picture of w, in w's pixels.
QRectF drawnInk(const QWidget *w, const QFont &font, const QRectF &room, int flags,
                const QString &text);

} // namespace ui
