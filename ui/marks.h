// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QFrame;
class QPainter;
class QWidget;

// Edges and marks drawn over the widgets: the sunken edge of a box, the focus frame and ring,
// and the mark of a selected box.
namespace ui {

// Gives a label or picture box the classic two-pixel sunken edge: dark grey and near-black at
// the top and left, white and light grey at the bottom and right, so that it reads as closed on
// a white fill as on a grey one.
void sunkenEdge(QFrame *box);

// The sunken edge drawn in the window's pixels: two lines of one pixel each at every scale,
// where the style would draw lines of one pixel of the screen.
void paintSunkenEdge(QFrame *box);

// The focus ring: a black frame FocusRingWidth pixels of the window wide at every scale inside a
// white one FocusRingHalo wide, both just inside r, so that the black stands out whatever lies
// around it (on a button, the white takes the place of the button's outline).
void paintFocusRing(QPainter &p, const QRect &r);
constexpr int FocusRingWidth = 2, FocusRingHalo = 1;

// The focus frame of a clickable label or picture: a dotted black line over a white one, a pixel
// inside the edge, so that it shows on any background and over any picture.
void paintFocusFrame(QWidget *w);

// The colour of the selected mark: dark on a light background, light on a dark one, whichever
// contrasts more (by the relative luminance of the background).
QColor markColour(const QColor &under);
// The mark of a selected box, drawn in the mark colour in whole pixels of the screen, never
// touching what the box shows (content: its text's ink, or the widgets it holds):
// - a bar two pixels of the window thick along the bottom of the box, a pixel above its edge
//   (on it where the content comes nearer), under the content with a pixel to spare, across the
//   box (the widgets it holds) but for a little at each end: where boxes stand in a grid, the
//   bars of all stand in one line;
// - where there is not that room, a right triangle in the top-left corner just inside the edge,
//   its sides three tenths of the box's, smaller where the content comes nearer.
void paintSelectedMark(QWidget *w, const QRect &inside, const QRectF &content, bool holds = false);

} // namespace ui
