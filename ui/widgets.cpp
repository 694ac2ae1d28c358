// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace ui {

QString indexed(const QString &name, int i)
{
    return QStringLiteral("%1(%2)").arg(name).arg(i);
}

void makeClickable(QWidget *w)
{
    markClickable(w);
    w->setFocusPolicy(Qt::StrongFocus);
}

void click(QObject *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->click();
    else if (!isClickable(w))
        return;
    else if (auto *l = qobject_cast<Label *>(w))
        emit l->clicked();
    else if (auto *p = qobject_cast<Picture *>(w))
        emit p->clicked();
}

namespace {

// Tells a screen reader the selections that changed, once they have stood still for longer than
// an animation's step (a roulette lamp rests a quarter of a second as the wheel slows).
// An animation lights a lamp or a number and puts it out again many times a second (a roulette
// spin changes 235 states); told one by one, they queue up in Orca, which handles each in tens
// of milliseconds and so speaks the outcome seconds late, or drops it in the flood. A reader
// that asks meanwhile gets the state as it is; only the notices are held back.
class SelectionTeller : public QObject
{
public:
    static SelectionTeller &instance()
    {
        static auto *teller = new SelectionTeller(QCoreApplication::instance());
        return *teller;
    }

    void changed(QWidget *w)
    {
        // Marked on the widget, so that a widget changed again is found at once: a board lights
        // and puts out its cells many times before they stand still.
        if (!w->property(Waiting).toBool()) {
            w->setProperty(Waiting, true);
            // Widgets gone meanwhile leave empty places; they go once they are many (where the
            // timer cannot come, as on a test's virtual clock, they would pile up).
            if (changed_.size() >= 1024)
                std::erase_if(changed_, [](const QPointer<QWidget> &p) { return p.isNull(); });
            changed_.emplace_back(w);
        }
        timer_.start();
    }

private:
    explicit SelectionTeller(QObject *parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(Still);
        connect(&timer_, &QTimer::timeout, this, &SelectionTeller::tell);
    }

    void tell()
    {
        std::vector<QPointer<QWidget>> changed;
        changed.swap(changed_);
        for (const QPointer<QWidget> &w : changed) {
            if (!w) continue;
            w->setProperty(Waiting, false);
            if (isSelected(w) == w->property(Told).toBool()) continue;
            w->setProperty(Told, isSelected(w));
            // Told as both: Qt's AT-SPI bridge forwards a change of the checked state only.
            QAccessible::State state;
            state.selected = true;
            state.checked = true;
            QAccessibleStateChangeEvent event(w, state);
            QAccessible::updateAccessibility(&event);
        }
    }

    static constexpr std::chrono::milliseconds Still{300};
    static constexpr const char *Told = "selectionTold";       // what a reader was told last
    static constexpr const char *Waiting = "selectionWaiting"; // in changed_, to be told
    QTimer timer_;
    std::vector<QPointer<QWidget>> changed_;
};

} // namespace

void setSelected(QWidget *w, bool on)
{
    if (isSelectable(w) && isSelected(w) == on) return;
    storeSelected(w, on);
    w->update();
    SelectionTeller::instance().changed(w);
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTag(this, QString());
    setTransparent(true);
    setIndent(0);
}

QRect Label::textRect() const
{
    const int spare = frameWidth() > 0 ? 1 : 0;
    return contentsRect().adjusted(spare, spare, -spare, -spare);
}

QRect Label::inkRect() const
{
    const int spare = frameWidth() > 0 ? 1 : 0;
    return contentsRect().adjusted(0, spare, 0, -spare);
}

int Label::textFlags() const
{
    return int(QStyle::visualAlignment(layoutDirection(), alignment()));
}

void Label::setClickable()
{
    makeClickable(this);
}

void Label::paintEvent(QPaintEvent *e)
{
    paintText(e);
    paintSunkenEdge(this);
    paintSelectedMark(this, contentsRect(), isSelected(this) ? ink() : QRectF());
    paintFocusFrame(this);
}

QRectF Label::ink() const
{
    const qreal ratio = devicePixelRatioF();
    if (ink_.text != drawn_.text || ink_.font != drawn_.font || ink_.room != drawn_.room ||
        ink_.flags != textFlags() || ink_.ratio != ratio || ink_.size != size())
        ink_ = {drawn_.text,
                drawn_.font,
                drawn_.room,
                textFlags(),
                ratio,
                size(),
                drawnInk(this, drawn_.font, drawn_.room, textFlags(), drawn_.text)};
    return ink_.ink;
}

void Label::paintText(QPaintEvent *e)
{
    const QString shown = shownText();
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    // Rich text, pictures and wrapped paragraphs are Qt's to lay out.
    if (!plain || wordWrap() || shown.isEmpty() || !pixmap().isNull()) {
        drawn_ = {text(), font(), QRectF(contentsRect())};
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Fitted once for each text, font and box, not at every paint.
    if (shown != fitted_.text || font() != fitted_.given || textRect() != fitted_.room ||
        textFlags() != fitted_.flags) {
        const TextFit fit = fitText(font(), shown, textRect(), textFlags(), inkRect());
        fitted_ = {shown, font(), textRect(), textFlags(), fit};
    }
    drawn_ = {shown, fitted_.fit.font, QRectF(textRect()).translated(fitted_.fit.shift)};
    painter.setClipRect(contentsRect());
    painter.setFont(drawn_.font);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    // The room only places the text; the contents rectangle is what clips it.
    drawText(painter, drawn_.room, textFlags() | Qt::TextDontClip, shown);
}

void Label::setBackColor(const QColor &c)
{
    setBackground(this, c);
}

QColor Label::backColor() const
{
    return palette().color(QPalette::Window);
}

void Label::setForeColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c);
    setPalette(p);
}

void Label::setTransparent(bool on)
{
    setAutoFillBackground(!on);
}

void Label::mousePressEvent(QMouseEvent *e)
{
    click_.press(e);
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = click_.release(e, this);
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked();
}

Picture::Picture(QWidget *parent) : QFrame(parent)
{
    setTag(this, QString());
}

void Picture::setPicture(const QPixmap &p)
{
    picture_ = p;
    update();
}

void Picture::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void Picture::setBackColor(const QColor &c)
{
    setBackground(this, c);
}

void Picture::setClickable()
{
    makeClickable(this);
}

void Picture::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    paintSunkenEdge(this);
    if (!picture_.isNull()) {
        QPainter painter(this);
        const QRect inside = contentsRect();
        if (stretch_)
            painter.drawPixmap(inside, picture_);
        else
            painter.drawPixmap(inside.topLeft(), picture_);
    }
    // What the box holds: the widgets shown in it.
    QRect held;
    for (const QObject *o : children())
        if (const auto *c = qobject_cast<const QWidget *>(o); c && !c->isHidden())
            held |= c->geometry();
    paintSelectedMark(this, contentsRect(), QRectF(held), true);
    paintFocusFrame(this);
}

void Picture::mousePressEvent(QMouseEvent *e)
{
    click_.press(e);
    QFrame::mousePressEvent(e);
}

void Picture::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = click_.release(e, this);
    QFrame::mouseReleaseEvent(e);
    if (click) emit clicked();
}

Shape::Shape(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor &c)
{
    fill_ = c;
    update();
}

void Shape::setBorderColor(const QColor &c)
{
    border_ = c;
    update();
}

void Shape::setFilled(bool on)
{
    filled_ = on;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle);
    p.setPen(QPen(border_, 1));
    p.setBrush(filled_ ? QBrush(fill_) : Qt::NoBrush);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind_) {
    case Rectangle:
        p.drawRect(r);
        break;
    case RoundedRectangle: {
        const qreal radius = std::min(r.width(), r.height()) / 4;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Circle: {
        const qreal d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        break;
    }
    }
    // The selected mark: a dot a third as wide as the shape in its middle.
    if (isSelected(this)) {
        const qreal d = std::min(r.width(), r.height()) / 3;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(markColour(filled_ ? fill_ : palette().color(QPalette::Window)));
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    }
}

Line::Line(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &color, int width)
    : QWidget(parent), color_(color), width_(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(px(x1), px(y1)), b(px(x2), px(y2));
    const QRect box = QRect(a, b).normalized().adjusted(-width, -width, width, width);
    setGeometry(box);
    a_ = a - box.topLeft();
    b_ = b - box.topLeft();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Flat ends: the line runs from its first point to its second and no further.
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a_, b_);
}

void setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void onClick(QObject *w, std::function<void()> fn)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        QObject::connect(b, &QAbstractButton::clicked, b, [fn] { fn(); });
    else if (auto *l = qobject_cast<Label *>(w)) {
        l->setClickable();
        QObject::connect(l, &Label::clicked, l, fn);
    } else if (auto *p = qobject_cast<Picture *>(w)) {
        p->setClickable();
        QObject::connect(p, &Picture::clicked, p, fn);
    }
}

GroupFrame::GroupFrame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

void GroupFrame::headingsOver(const std::vector<const QWidget *> &columns)
{
    centres_.clear();
    for (const QWidget *c : columns)
        centres_.push_back(c->mapTo(this, QPoint(0, 0)).x() + c->width() / 2);
    update();
}

std::vector<GroupFrame::Piece> GroupFrame::captionPieces() const
{
    const QFontMetrics fm(font());
    // A pixel of the frame's colour either side of the text, as the line breaks around it.
    constexpr int pad = 2, indent = 8;
    const auto piece = [&](const QString &text, int left) {
        return Piece{text, QRect(left, 0, fm.horizontalAdvance(text) + 2 * pad, fm.height())};
    };
    if (title().isEmpty()) return {};
    const QStringList words = title().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (centres_.empty() || words.size() != qsizetype(centres_.size()))
        return {piece(title(), indent)};
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < words.size(); ++i) {
        Piece p = piece(words[i], 0);
        p.rect.moveLeft(centres_[i] - p.rect.width() / 2);
        pieces.push_back(p);
    }
    return pieces;
}

void GroupFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int line = QFontMetrics(font()).height() / 2;
    const int w = width(), h = height();
    if (w >= 3 && h - line >= 3) {
        // The etched edge in the window's pixels: a white rectangle a pixel below and right of a
        // grey one.
        const QColor grey(128, 128, 128), white(255, 255, 255);
        const auto outline = [&](int x, int y, int right, int bottom, const QColor &c) {
            p.fillRect(x, y, right - x + 1, 1, c);
            p.fillRect(x, bottom, right - x + 1, 1, c);
            p.fillRect(x, y, 1, bottom - y + 1, c);
            p.fillRect(right, y, 1, bottom - y + 1, c);
        };
        outline(1, line + 1, w - 1, h - 1, white);
        outline(0, line, w - 2, h - 2, grey);
    }
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const Piece &piece : captionPieces()) {
        p.fillRect(piece.rect, palette().window());
        drawText(p, piece.rect, Qt::AlignCenter | Qt::TextSingleLine, piece.text);
    }
}

} // namespace ui
