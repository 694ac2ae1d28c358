// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "pictures.h"

#include <QApplication>
#include <QScrollBar>

#include <cmath>

namespace ui {

namespace {
// The family name the windows ask for; installFonts and useLettersFrom map it to an installed font
// by substitution, so every font() of the Gothic family goes through that mapping.
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
QString monoLetters = QStringLiteral("IPAGothic");
} // namespace

// style holds Bold, Italic and Underline as bits that may be combined; points is ignored for the
// System family, whose size is fixed.
QFont font(double points, int style, Family family)
{
    QFont f(family == Family::Gothic ? Gothic : QStringLiteral("System"));
    if (family == Family::System) {
        // System is a raster font of one size: a 16-pixel line with Latin letters in cells of
        // 8 pixels. A bold monospaced sans of that line and a cell a shade wider stands in for
        // it, so that captions spaced out with blanks keep their words over their columns.
        f.setStyleHint(QFont::Monospace);
        f.setFamilies({QStringLiteral("DejaVu Sans Mono"), monoLetters});
        f.setPixelSize(14);
    } else {
        // Points to pixels at 96 per inch: 9 points gives lround(12.0) = 12 pixels, 7.5 gives 10.
        f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    }
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

// Meant to run once the QApplication exists, as both tools do: without one, useLettersFrom sets no
// application font.
void installFonts()
{
    // The windows are drawn for "ＭＳ Ｐゴシック"; IPAPGothic is made to the same metrics.
    useLettersFrom(QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"));
    QApplication::setStyle(textStyle());
}

void useLettersFrom(const QString &gothic, const QString &mono)
{
    // insertSubstitution adds to the family's list, so the old entries are removed first and the
    // given font becomes the only substitute, even when this is called again.
    QFont::removeSubstitutions(Gothic);
    QFont::insertSubstitution(Gothic, gothic);
    monoLetters = mono;
    // A bare QCoreApplication has no application font, hence the check; the default becomes
    // 9-point Gothic, 12 pixels.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::setFont(font(9));
}

// Each Ref setter returns itself so calls chain on the result of a Builder call, as
// label(...).text(...).border().
LabelRef &LabelRef::text(const QString &t)
{
    w_->setText(t);
    return *this;
}

LabelRef &LabelRef::border()
{
    sunkenEdge(w_);
    return *this;
}

LabelRef &LabelRef::alignLeft()
{
    w_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return *this;
}

LabelRef &LabelRef::alignRight()
{
    w_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return *this;
}

LabelRef &LabelRef::center()
{
    w_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return *this;
}

LabelRef &LabelRef::back(const QColor &c)
{
    w_->setBackColor(c);
    return *this;
}

LabelRef &LabelRef::opaque()
{
    w_->setTransparent(false);
    return *this;
}

LabelRef &LabelRef::fore(const QColor &c)
{
    w_->setForeColor(c);
    return *this;
}

LabelRef &LabelRef::wrap()
{
    w_->setWordWrap(true);
    return *this;
}

LabelRef &LabelRef::heading(const QString &h)
{
    setHeading(w_, h);
    return *this;
}

LabelRef &LabelRef::stake(const QString &words)
{
    setStakeWords(w_, words);
    return *this;
}

PictureRef &PictureRef::picture(const QString &asset)
{
    return picture(ui::picture(asset));
}

PictureRef &PictureRef::picture(const QPixmap &p)
{
    w_->setPicture(p);
    return *this;
}

PictureRef &PictureRef::stretch()
{
    w_->setStretch(true);
    return *this;
}

PictureRef &PictureRef::back(const QColor &c)
{
    w_->setBackColor(c);
    return *this;
}

PictureRef &PictureRef::border()
{
    sunkenEdge(w_);
    return *this;
}

// The picture's words reach a screen reader as its accessible name only; nothing of the text is
// drawn.
PictureRef &PictureRef::words(const QString &text)
{
    setWords(w_);
    w_->setAccessibleName(text);
    return *this;
}

PictureRef &PictureRef::decoration()
{
    setDecoration(w_);
    return *this;
}

PictureRef &PictureRef::passThrough()
{
    setPassThrough(w_);
    return *this;
}

ShapeRef &ShapeRef::fill(const QColor &c)
{
    w_->setFillColor(c);
    return *this;
}

ShapeRef &ShapeRef::borderColor(const QColor &c)
{
    w_->setBorderColor(c);
    return *this;
}

ShapeRef &ShapeRef::hollow()
{
    w_->setFilled(false);
    return *this;
}

// Every widget made by the Builder goes through here: named for lookup with findChild, placed at
// px(r), and shown at once, since a child added to a window already shown would stay hidden
// otherwise.
template <class W> W *Builder::place(W *w, const QString &name, Rect r) const
{
    w->setObjectName(name);
    w->setGeometry(px(r));
    w->show();
    return w;
}

LabelRef Builder::label(const QString &name, Rect r) const
{
    auto *l = place(new Label(parent_), name, r);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return LabelRef(l);
}

ButtonRef Builder::button(const QString &name, Rect r, const QString &caption) const
{
    auto *b = place(new QPushButton(caption, parent_), name, r);
    // Without this a button that takes the focus becomes the default one that Enter presses.
    b->setAutoDefault(false);
    setTag(b, QString());
    return ButtonRef(b);
}

PictureRef Builder::pictureBox(const QString &name, Rect r) const
{
    return PictureRef(place(new Picture(parent_), name, r));
}

ShapeRef Builder::shape(const QString &name, Rect r, Shape::Kind kind) const
{
    return ShapeRef(place(new Shape(kind, parent_), name, r));
}

// Its ends are given as points rather than a Rect, so the Line sets its own geometry and place is
// not used.
Line *Builder::line(const QString &name, int x1, int y1, int x2, int y2, const QColor &c,
                    int width) const
{
    auto *l = new Line(parent_, x1, y1, x2, y2, c, width);
    l->setObjectName(name);
    l->show();
    return l;
}

GroupFrame *Builder::frame(const QString &name, Rect r, const QString &caption) const
{
    return place(new GroupFrame(caption, parent_), name, r);
}

QScrollBar *Builder::vscroll(const QString &name, Rect r) const
{
    return place(new QScrollBar(Qt::Vertical, parent_), name, r);
}

} // namespace ui
