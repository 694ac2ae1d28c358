// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include "desktop/keymap.h"
#include "desktop/placement.h"
#include "shell/gamemain.h"
#include "shell/gametable.h"
#include "ui/form.h"
#include "ui/marks.h"
#include "ui/paragraph.h"
#include "ui/pictures.h"
#include "ui/traits.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <vector>

// A heading of Help: a game's name, a link that opens the game, or the keys' title. The links
// are Tab stops and take the focus from a click, as they always did; the arrows give any
// heading the focus. Its focus frame lies inside its roomy box.
class HelpHeading : public ui::Label
{
    Q_OBJECT
public:
    using ui::Label::Label;
};

// A text of Help beside the headings, a paragraph or a key's row: a box around its labels that
// the arrows give the focus to, which draws the focus frame just outside them, clear of their
// letters. A screen reader reads it as one text; the mouse passes through it to the labels and
// what lies under it, as before.
class HelpText : public QWidget
{
    Q_OBJECT
public:
    // Around the box r of its text (twips, in the list), the width of a frame wider.
    static constexpr int Frame = 45;
    HelpText(QWidget *list, ui::Rect r) : QWidget(list), box_(r)
    {
        setGeometry(ui::px(
            ui::Rect{r.left - Frame, r.top - Frame, r.width + 2 * Frame, r.height + 2 * Frame}));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        show();
    }
    // Where a label with the box r in the list goes in this part.
    ui::Rect place(ui::Rect r) const
    {
        return {r.left - box_.left + Frame, r.top - box_.top + Frame, r.width, r.height};
    }
    // Grows the box down to hold its labels, the frame's width under the lowest.
    void fitToLabels()
    {
        int bottom = 0;
        for (const QWidget *l : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            bottom = std::max(bottom, l->geometry().bottom() + 1);
        resize(width(), bottom + ui::px(Frame));
    }

protected:
    void paintEvent(QPaintEvent *) override { ui::paintFocusFrame(this); }

private:
    ui::Rect box_;
};

namespace {

// A part as a screen reader sees it: a heading or a text, which can take the focus (Orca reads
// an object that gets the focus only when it says so), and a link's press.
class PartAccessible : public QAccessibleWidget
{
public:
    PartAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (ui::isClickable(widget())) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && ui::isClickable(widget()))
            ui::click(widget());
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && ui::isClickable(widget())) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface *partFactory(const QString &className, QObject *o)
{
    if (!o || !o->isWidgetType()) return nullptr;
    auto *w = static_cast<QWidget *>(o);
    if (className == QLatin1String("HelpHeading"))
        return new PartAccessible(w, QAccessible::Heading);
    if (className == QLatin1String("HelpText"))
        return new PartAccessible(w, QAccessible::StaticText);
    return nullptr;
}

// A game's name as it is read: without the bullet before it.
QString withoutBullet(const QString &caption)
{
    static const QRegularExpression bullet(QStringLiteral("^[^\\p{L}\\p{N}]+"));
    return QString(caption).remove(bullet);
}

// The keys' section, under the games: its title, then a row per key, the keys on the left and
// what they do beside them, each row as tall as its texts need in the language shown.
constexpr int KeysTop = 6240;
constexpr int KeysLeft = 240, KeysWidth = 1440;
constexpr int WhatLeft = 1800, WhatWidth = 6375;
constexpr int RowGap = 90;
constexpr int OneLine = 255, NextLine = 240; // a row's height: one line, and each further line
constexpr int BottomMargin = 240;

// Grows a wrapped label down a line at a time until its text fits whole; its height in twips.
int fitHeight(QLabel *l)
{
    int height = OneLine;
    for (int lines = 1; lines < 8; ++lines, height += NextLine) {
        l->resize(l->width(), ui::px(height));
        if (ui::paragraphFits(l, l->font())) break;
    }
    return height;
}

} // namespace

Help::Help(GameMain *menu) : QWidget(menu, Qt::Window), menu_(menu)
{
    QAccessible::installFactory(partFactory);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Help");
    setWindowTitle(tr("Help"));
    setWindowIcon(ui::icon("icons/Help"));
    ui::noMaximise(this, ui::Minimise::Yes);
    ui::fixSize(this, ui::pxSize(8670, 4200));
    ui::Builder form(this);

    QScrollBar *scroll = scroll_ = form.vscroll("VScroll1", {8400, 0, 255, 4215});
    scroll->setSingleStep(100);
    scroll->setPageStep(500);
    auto panel = form.pictureBox("Picture1", {0, 0, 8415, 6855})
                     .back(palette().color(QPalette::Base))
                     .name(tr("Help"))
                     .passThrough();
    ui::Builder in = form.in(panel);
    parts_.push_back(in.button("Command1", {7200, 360, 975, 495}, tr("Close")).font(12, ui::Bold));
    connect(scroll, &QScrollBar::valueChanged, panel.get(),
            [panel = panel.get()](int v) { panel->move(0, -ui::px(v)); }); // VScroll1_Change

    // The parts are made from top to bottom, which is the order of the focus: Tab goes from
    // link to link in it, the arrows from part to part.
    const auto heading = [&](const char *name, ui::Rect r, const QString &caption) {
        auto *w = new HelpHeading(panel);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(ui::px(r));
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w->show();
        parts_.push_back(w);
        return ui::LabelRef(w).text(caption).font(12, ui::Bold).name(withoutBullet(caption));
    };
    // A text part, read as `read`; its labels go in it (inPart), passed over by a screen reader.
    const auto text = [&](const QString &name, ui::Rect r, const QString &read) {
        auto *w = new HelpText(panel, r);
        w->setObjectName(name);
        w->setAccessibleName(read);
        parts_.push_back(w);
        return w;
    };
    const auto inPart = [](HelpText *part, const char *name, ui::Rect r) {
        auto l = ui::Builder(part).label(QLatin1String(name), part->place(r));
        ui::setDecoration(l.get());
        return l;
    };

    // Each game's name, a link that opens it, and what it is.
    std::vector<const GameEntry *> games;
    for (const GameEntry &g : gameTable())
        games.push_back(&g);
    std::sort(games.begin(), games.end(), [](const GameEntry *a, const GameEntry *b) {
        return a->topic.rect.top < b->topic.rect.top;
    });
    for (const GameEntry *g : games) {
        const GameEntry::Caption &t = g->topic;
        auto link = heading(t.name, t.rect, tr(t.text))
                        .font(12, ui::Bold | ui::Underline)
                        .fore(ui::rgb(0, 0, 255))
                        .cursor(Qt::PointingHandCursor);
        link->setAccessibleDescription(tr("Enterでこのゲームを開く"));
        ui::onClick(link, [this, form = g->form] {
            close();
            menu_->openGame(form);
        });
        std::vector<std::pair<GameEntry::Caption, bool>> lines{{g->summary, false}};
        if (g->note) lines.push_back({*g->note, true}); // a note, in red
        for (const auto &[c, note] : lines) {
            const QString said = tr(c.text);
            HelpText *part = text(QLatin1String(c.name) + "Part", c.rect, said.simplified());
            auto label = inPart(part, c.name, c.rect).text(said).font(9).wrap();
            if (note) label.fore(ui::rgb(255, 0, 0));
            ui::fitParagraph(label.get()); // an English line has descenders below the box's edge
        }
    }

    // The keys, under the games: every entry of the keymap, the menu's digits with their games;
    // a row each, as tall as its texts need in the language shown.
    heading("Label22", {KeysLeft, KeysTop, 1935, 375}, tr("・ キー操作"));
    QStringList menuGames;
    for (const QString &f : GameMain::gamesByKey())
        menuGames << QCoreApplication::translate("GameMain", findGame(f)->menu.text);
    int top = KeysTop + 375 + 120;
    int row = 0;
    for (const ui::keymap::Entry &e : ui::keymap::Keys::entries(menuGames)) {
        ++row;
        HelpText *part = text(QStringLiteral("KeyRow%1").arg(row),
                              {KeysLeft, top, WhatLeft + WhatWidth - KeysLeft, OneLine},
                              tr("%1、%2").arg(e.keys, e.what));
        const QByteArray keysName = "KeyName" + QByteArray::number(row);
        const QByteArray whatName = "KeyWhat" + QByteArray::number(row);
        auto keys = inPart(part, keysName, {KeysLeft, top, KeysWidth, OneLine})
                        .text(e.keys)
                        .font(9, ui::Bold)
                        .wrap();
        auto what =
            inPart(part, whatName, {WhatLeft, top, WhatWidth, OneLine}).text(e.what).font(9).wrap();
        const int height = std::max(fitHeight(keys), fitHeight(what));
        keys->resize(keys->width(), ui::px(height));
        what->resize(what->width(), ui::px(height));
        part->fitToLabels();
        top += height + RowGap;
    }
    // The list is as tall as its parts; the scroll bar reaches its end.
    const int height = top - RowGap + BottomMargin;
    panel->resize(panel->width(), ui::px(height));
    scroll->setRange(0, height - 4215);

    ui::onClick(findChild<QPushButton *>("Command1"), [this] { close(); });
    // The keys that move through the list and scroll it reach it from whichever of its parts has
    // the focus.
    for (QWidget *w : parts_)
        w->installEventFilter(this);
    auto *escape = new QShortcut(QKeySequence(ui::keymap::Leave), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    ui::centreWithFrame(this);
}

bool Help::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        scrollIntoView(static_cast<QWidget *>(o));
    } else if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
            return QWidget::eventFilter(o, e);
        switch (key->key()) {
        case ui::keymap::NextPart:
            step(1);
            return true;
        case ui::keymap::PreviousPart:
            step(-1);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            QCoreApplication::sendEvent(scroll_, e);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Help::step(int by)
{
    const auto at = std::find(parts_.begin(), parts_.end(), focusWidget());
    const int from = at == parts_.end() ? 0 : int(at - parts_.begin());
    const int to = std::clamp(from + by, 0, int(parts_.size()) - 1);
    parts_[to]->setFocus(Qt::OtherFocusReason);
    scrollIntoView(parts_[to]); // also when it had the focus already
}

void Help::scrollIntoView(const QWidget *w)
{
    constexpr int margin = 8; // pixels kept clear between the widget and the window's edge
    const int shown = ui::px(scroll_->value()), height = this->height();
    const QRect r = w->geometry(); // in the list's own pixels
    if (r.top() - margin < shown)
        scroll_->setValue(ui::twips(r.top() - margin));
    else if (r.bottom() + 1 + margin > shown + height)
        scroll_->setValue(ui::twips(r.bottom() + 1 + margin - height));
}

// The wheel over the text, which passes it on to its window, moves the scroll bar.
void Help::wheelEvent(QWheelEvent *e)
{
    QCoreApplication::sendEvent(findChild<QScrollBar *>(QStringLiteral("VScroll1")), e);
}

#include "help.moc"
