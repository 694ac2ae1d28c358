// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include "shell/gamemain.h"
#include "shell/gametable.h"
#include "ui/form.h"
#include "ui/paragraph.h"
#include "ui/pictures.h"
#include "ui/placement.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <vector>

Help::Help(GameMain *menu) : QWidget(menu, Qt::Window), menu_(menu)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Help");
    setWindowTitle(tr("Help"));
    setWindowIcon(ui::icon("icons/Help"));
    ui::noMaximise(this, ui::Minimise::Yes);
    ui::fixSize(this, ui::pxSize(8670, 4200));
    ui::Builder form(this);

    QScrollBar *scroll = scroll_ = form.vscroll("VScroll1", {8400, 0, 255, 4215});
    scroll->setRange(0, 2640);
    scroll->setSingleStep(100);
    scroll->setPageStep(500);
    auto panel = form.pictureBox("Picture1", {0, 0, 8415, 6855}).back(palette().color(QPalette::Base)).name(tr("Help"));
    ui::Builder in = form.in(panel);
    in.button("Command1", {7200, 360, 975, 495}, tr("Close")).font(12, ui::Bold);
    connect(scroll, &QScrollBar::valueChanged, panel.get(),
            [panel = panel.get()](int v) { panel->move(0, -ui::px(v)); }); // VScroll1_Change

    // Each game's name, a link that opens it, and what it is, from top to bottom; the names
    // first, then the texts, which is the keyboard focus order.
    std::vector<const GameEntry *> games;
    for (const GameEntry &g : gameTable())
        games.push_back(&g);
    std::sort(games.begin(), games.end(), [](const GameEntry *a, const GameEntry *b) {
        return a->topic.rect.top < b->topic.rect.top;
    });
    for (const GameEntry *g : games) {
        const GameEntry::Caption &t = g->topic;
        auto link = in.label(t.name, t.rect)
                        .text(tr(t.text))
                        .font(12, ui::Bold | ui::Underline)
                        .fore(ui::rgb(0, 0, 255))
                        .cursor(Qt::PointingHandCursor);
        ui::onClick(link, [this, form = g->form] {
            close();
            menu_->openGame(form);
        });
    }
    for (const GameEntry *g : games) {
        std::vector<std::pair<GameEntry::Caption, bool>> lines{{g->summary, false}};
        if (g->note) lines.push_back({*g->note, true}); // a note, in red
        for (const auto &[t, note] : lines) {
            auto text = in.label(t.name, t.rect).text(tr(t.text)).font(9).wrap();
            if (note) text.fore(ui::rgb(255, 0, 0));
            ui::fitParagraph(text.get()); // an English line has descenders below the box's edge
        }
    }
    // The keys that work in every window, under the topics.
    auto keys = in.label("Label22", {240, 6240, 7935, 375})
                    .text(tr("キー：Ｒ＝最後の結果をもう一度読み上げる　Ｍ＝音のオン／オフ（右クリ"
                             "ックのメニューにも）"))
                    .font(9)
                    .wrap();
    ui::fitParagraph(keys.get());
    ui::onClick(findChild<QPushButton *>("Command1"), [this] { close(); });
    // The keys that scroll reach the list from whichever of its controls has the focus.
    for (QWidget *w : panel->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus) w->installEventFilter(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    ui::centreWithFrame(this);
}

bool Help::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        scrollIntoView(static_cast<QWidget *>(o));
    } else if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) break;
            QCoreApplication::sendEvent(scroll_, e);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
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
