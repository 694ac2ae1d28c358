// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfit.h"

#include "marks.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

constexpr int NarrowestStretch = 70; // percent of the face's own width
constexpr int LeastStretch = 60;     // at the smallest legible size
constexpr int SmallestPixels = 6;

// The text laid out in room as QPainter::drawText lays it out, moved to keep its ink inside room
// where it can: glyphs that reach above the font's ascent or past their advance stay whole.
struct Placed
{
    QPointF shift;
    bool width, height; // whether it fits across and down
};

Placed place(const QFont &font, const QString &text, const QRectF &room, int flags)
{
    const QFontMetricsF fm(font);
    const QRectF layout = fm.boundingRect(room, flags, text);
    QRectF ink;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const qreal advance = fm.horizontalAdvance(lines[i]);
        qreal x = room.left();
        if (flags & Qt::AlignRight)
            x = room.right() - advance;
        else if (flags & Qt::AlignHCenter)
            x = room.left() + (room.width() - advance) / 2;
        const qreal baseline = layout.top() + fm.ascent() + i * fm.lineSpacing();
        ink |= fm.tightBoundingRect(lines[i]).translated(x, baseline);
    }
    if (ink.isEmpty()) return {{}, true, true};
    const auto into = [](qreal low, qreal high, qreal min, qreal max) {
        return low < min ? min - low : high > max ? max - high : 0.0;
    };
    const QPointF shift(into(ink.left(), ink.right(), room.left(), room.right()),
                        into(ink.top(), ink.bottom(), room.top(), room.bottom()));
    ink.translate(shift);
    constexpr qreal slack = 0.01;
    return {shift, ink.left() >= room.left() - slack && ink.right() <= room.right() + slack,
            ink.top() >= room.top() - slack && ink.bottom() <= room.bottom() + slack};
}

} // namespace

TextFit fitText(const QFont &font, const QString &text, const QRect &room, int flags,
                const QRect &inkRoom)
{
    const QRectF r(room);
    Placed fit = place(font, text, r, flags);
    if (fit.width && fit.height) return {font, fit.shift};
    const int own = font.stretch() > 0 ? font.stretch() : 100;
    const int given = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // The faces to draw it in: its own, then a condensed one, which keeps the strokes of a
    // narrow text firmer than a wide face squeezed as far.
    QFont condensed = font;
    condensed.setFamilies({QStringLiteral("DejaVu Sans Condensed"), font.family()});
    const QFont faces[] = {font, condensed};
    const int widest[] = {own, 100};
    // At the smallest legible size the ink may use all of inkRoom; the shift is then told from
    // room, where the label lays the text out.
    const QRectF wide = inkRoom.isEmpty() ? r : QRectF(inkRoom);
    const QPointF moved(flags & Qt::AlignRight     ? wide.right() - r.right()
                        : flags & Qt::AlignHCenter ? wide.center().x() - r.center().x()
                                                   : wide.left() - r.left(),
                        0);
    // The first stretch from `from` down to `to` at which the text fits in `in` at this size.
    const auto narrowed = [&](int i, int pixels, int from, int to, const QRectF &in) {
        QFont g = faces[i];
        g.setPixelSize(pixels);
        g.setStretch(from);
        const qreal needed = QFontMetricsF(g).boundingRect(in, flags, text).width();
        int stretch = std::clamp(int(from * in.width() / std::max<qreal>(needed, 1)) + 2, to, from);
        for (; stretch >= to; --stretch) {
            g.setStretch(stretch);
            if (const Placed p = place(g, text, in, flags); p.width && p.height) {
                fit = p;
                if (in != r) fit.shift += moved;
                return std::optional<QFont>(g);
            }
        }
        return std::optional<QFont>();
    };
    const int floors[] = {std::min(given, leastLegiblePixels(font)),
                          std::min(given, leastLegiblePixels(condensed))};
    // Narrower before smaller: at each size, the own face down to 70 % of its width, then the
    // condensed face.
    for (int pixels = given; pixels >= std::min(floors[0], floors[1]); --pixels)
        for (int i : {0, 1})
            if (pixels >= floors[i])
                if (auto g = narrowed(i, pixels, widest[i], widest[i] * NarrowestStretch / 100, r))
                    return {*g, fit.shift};
    // At the smallest legible size, the condensed face first: with the ink room's margin, then
    // narrower still.
    for (const auto &[from, to] :
         {std::pair{100, NarrowestStretch}, {NarrowestStretch, LeastStretch}})
        for (int i : {1, 0})
            if (auto g = narrowed(i, floors[i], widest[i] * from / 100, widest[i] * to / 100, wide))
                return {*g, fit.shift};
    // Past that, smaller than legible rather than cut.
    for (int pixels = floors[1] - 1; pixels >= SmallestPixels; --pixels)
        if (auto g = narrowed(1, pixels, LeastStretch, LeastStretch, wide)) return {*g, fit.shift};
    QFont f = condensed;
    f.setPixelSize(SmallestPixels);
    f.setStretch(LeastStretch);
    return {f, place(f, text, wide, flags).shift + moved};
}

int leastLegiblePixels(const QFont &font)
{
    // Measured as drawn: the rows of the digits that are at least half inked.
    static QHash<QString, int> known;
    const QString key =
        font.families().join(',') + QString::number(font.weight()) + QString::number(font.italic());
    if (const auto k = known.constFind(key); k != known.cend()) return *k;
    QFont f = font;
    f.setStretch(0);
    int pixels = SmallestPixels;
    for (; pixels < 40; ++pixels) {
        f.setPixelSize(pixels);
        QImage image(pixels * 12, pixels * 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(pixels, pixels * 2), QStringLiteral("0123456789"));
        p.end();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) >= 128) {
                    ++rows;
                    break;
                }
        if (rows >= LeastDigitPixels) break;
    }
    known.insert(key, pixels);
    return pixels;
}

qreal boldRedraw(const QPainter &p, const QFont &font)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1;
    if (!font.bold() || ratio <= 1) return 0;
    static QHash<QString, bool> ownBold;
    const QString family = QFontInfo(font).family();
    auto known = ownBold.constFind(family);
    if (known == ownBold.constEnd()) {
        const QStringList styles = QFontDatabase::styles(family);
        known =
            ownBold.insert(family, std::any_of(styles.begin(), styles.end(), [&](const QString &s) {
                               return QFontDatabase::weight(family, s) >= QFont::DemiBold;
                           }));
    }
    return *known ? 0 : (ratio - 1) / ratio;
}

void drawText(QPainter &p, const QRectF &room, int flags, const QString &text)
{
    p.drawText(room, flags, text);
    if (const qreal dx = boldRedraw(p, p.font())) p.drawText(room.translated(dx, 0), flags, text);
}

QRectF drawnInk(const QWidget *w, const QFont &font, const QRectF &room, int flags,
                const QString &text)
{
    const qreal ratio = w->devicePixelRatioF();
    QImage image((QSizeF(w->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    drawText(p, room, flags | Qt::TextDontClip, text);
    p.end();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 64) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {};
    return {left / ratio, top / ratio, (right - left + 1) / ratio, (bottom - top + 1) / ratio};
}

namespace {

class TextStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *p,
                     const QWidget *w) const override
    {
        QProxyStyle::drawControl(element, option, p, w);
        // Over the button's own edge, which the ring replaces.
        if (element == CE_PushButton && (option->state & State_HasFocus))
            paintFocusRing(*p, option->rect);
    }
    void drawItemText(QPainter *p, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, role);
        if (const qreal dx = boldRedraw(*p, p->font())) {
            p->save();
            p->translate(dx, 0);
            QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, role);
            p->restore();
        }
    }
};

} // namespace

QStyle *textStyle()
{
    return new TextStyle;
}

} // namespace ui
