// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks.h"

#include "traits.h"

#include <QFrame>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

// Sets the four palette roles that paintSunkenEdge reads, in every colour group, so the edge looks
// the same when the window is inactive or the box is disabled.
void sunkenEdge(QFrame *box)
{
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette p = box->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Dark, QColor(128, 128, 128));     // outer top and left
        p.setColor(g, QPalette::Shadow, QColor(64, 64, 64));      // inner top and left
        p.setColor(g, QPalette::Light, QColor(255, 255, 255));    // outer bottom and right
        p.setColor(g, QPalette::Midlight, QColor(192, 192, 192)); // inner bottom and right
    }
    box->setPalette(p);
}

void paintSunkenEdge(QFrame *box)
{
    // Only a box given this frame style by sunkenEdge is drawn here; any other frame is left to
    // Qt.
    if (box->frameStyle() != (QFrame::WinPanel | QFrame::Sunken)) return;
    QPainter p(box);
    const QPalette &pal = box->palette();
    const int w = box->width(), h = box->height();
    if (w < 4 || h < 4) return;
    p.fillRect(0, 0, w - 1, 1, pal.dark());         // outer top
    p.fillRect(0, 0, 1, h - 1, pal.dark());         // outer left
    p.fillRect(1, 1, w - 3, 1, pal.shadow());       // inner top
    p.fillRect(1, 1, 1, h - 3, pal.shadow());       // inner left
    // The light outer lines run the full width and height, so they take the top-right and
    // bottom-left corner pixels; the dark lines stop one short.
    p.fillRect(0, h - 1, w, 1, pal.light());        // outer bottom
    p.fillRect(w - 1, 0, 1, h, pal.light());        // outer right
    p.fillRect(1, h - 2, w - 2, 1, pal.midlight()); // inner bottom
    p.fillRect(w - 2, 1, 1, h - 3, pal.midlight()); // inner right
}

void paintFocusFrame(QWidget *w)
{
    if (!w->hasFocus()) return;
    QPainter p(w);
    // drawRect with a one-pixel pen covers width + 1 columns, hence -2 on the right. For a 20×10
    // widget, the lines fall on columns 1 to 18, one pixel inside either edge.
    const QRect r = w->rect().adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r);
    // The dotted black is drawn over the solid white, which shows in its gaps.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r);
}

void paintFocusRing(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The top and bottom bands span the full width, and the sides fill only between them, so no
    // pixel is painted twice. With r 20 tall and w = 1, each side is 18 tall.
    const auto frame = [&p](const QRect &f, int w, const QColor &c) {
        p.fillRect(f.left(), f.top(), f.width(), w, c);
        p.fillRect(f.left(), f.bottom() - w + 1, f.width(), w, c);
        p.fillRect(f.left(), f.top() + w, w, f.height() - 2 * w, c);
        p.fillRect(f.right() - w + 1, f.top() + w, w, f.height() - 2 * w, c);
    };
    frame(r, FocusRingHalo, Qt::white);
    frame(r.adjusted(FocusRingHalo, FocusRingHalo, -FocusRingHalo, -FocusRingHalo), FocusRingWidth,
          Qt::black);
    p.restore();
}

QColor markColour(const QColor &under)
{
    // sRGB values are made linear before weighting. At 0.179, contrast with black equals contrast
    // with white. Mid grey (128) gives about 0.216, so the mark is black.
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(under.redF()) + 0.7152 * linear(under.greenF()) +
                             0.0722 * linear(under.blueF());
    return luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

void paintSelectedMark(QWidget *w, const QRect &inside, const QRectF &content, bool holds)
{
    if (!isSelected(w) || inside.isEmpty()) return;
    // In pixels of the screen: rows and columns from the top left of the widget.
    const qreal ratio = w->devicePixelRatioF();
    // At a ratio of 1.5, the two-pixel bar is lround(3) = 3 screen rows.
    const auto screen = [ratio](qreal v) { return int(std::lround(v * ratio)); };
    const int bar = screen(2), spare = 1, top = screen(inside.top()),
              bottom = screen(inside.top() + inside.height());
    QPainter p(w);
    const auto fill = [&](qreal x, int row, qreal width, int rows) {
        p.fillRect(QRectF(x, row / ratio, width, rows / ratio),
                   markColour(w->palette().color(QPalette::Window)));
    };
    // The first screen row clear of the content plus a spare pixel; with no content, any row from
    // the top.
    const int below = content.isEmpty() ? top : int(std::ceil(content.bottom() * ratio)) + spare;
    // The bar goes one screen pixel above the bottom edge if there is room, else on the edge
    // itself.
    for (const int barTop : {bottom - screen(1) - bar, bottom - bar})
        if (barTop >= below) {
            const QRect across = holds ? content.toAlignedRect() & inside : inside;
            // A 100-wide bar loses 2 pixels at each end; a 12-wide one loses 1.
            const int end = std::min(2, across.width() / 8);
            fill(across.left() + end, barTop, across.width() - 2 * end, bar);
            return;
        }
    // The rows of the triangle: row i from the corner is size - i pixels long.
    const QRectF clear =
        content.adjusted(-spare / ratio, -spare / ratio, spare / ratio, spare / ratio);
    const auto touches = [&](int size) {
        for (int row = 0; row < size; ++row)
            if (clear.intersects(
                    QRectF(inside.left(), (top + row) / ratio, (size - row) / ratio, 1 / ratio)))
                return true;
        return false;
    };
    // A 40×30 box gives 9 window pixels, or 18 screen rows at ratio 2.
    int size = screen(std::max(3, std::min(inside.width(), inside.height()) * 3 / 10));
    // Shrinks one row at a time while the triangle meets the content. It stops at three window
    // pixels even if it still touches.
    while (size > screen(3) && touches(size))
        --size;
    for (int row = 0; row < size; ++row)
        fill(inside.left(), top + row, (size - row) / ratio, 1);
}

} // namespace ui
