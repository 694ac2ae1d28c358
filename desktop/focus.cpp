// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

const char *const KeeperName = "focusKeeper";

bool canAct(const QWidget *w)
{
    return w && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
}

class Keeper : public QObject
{
public:
    Keeper(QWidget *window, std::function<QWidget *()> next)
        : QObject(window), window_(window), next_(std::move(next))
    {
        setObjectName(KeeperName);
    }

    static Keeper *of(const QWidget *w)
    {
        const QWidget *window = w ? w->window() : nullptr;
        return window ? window->findChild<Keeper *>(KeeperName, Qt::FindDirectChildrenOnly)
                      : nullptr;
    }

    // Looks again once the window has finished changing. `moved`: Qt moved the focus on from a
    // control that could no longer act; where it went is Qt's choice, not the player's.
    void queue(bool moved = false)
    {
        moved_ = moved_ || moved;
        if (queued_) return;
        queued_ = true;
        QTimer::singleShot(0, this, [this] { settle(); });
    }

    // Widget w was disabled, hidden or shown. Qt has already moved the focus on if w had it (an
    // inactive window tells no one).
    void changed(const QWidget *w)
    {
        const bool lost = focus_ && (w == focus_ || w->isAncestorOf(focus_)) &&
                          (!focus_->isEnabled() || !focus_->isVisible());
        queue(lost);
    }
    void focused(QWidget *w) { focus_ = w; }

    void settle()
    {
        queued_ = false;
        const bool moved = std::exchange(moved_, false);
        if (!window_->isVisible()) return;
        QWidget *now = focus_ = window_->focusWidget();
        if (canAct(now) && !moved) return;
        QWidget *next = next_();
        if (!next || next == now || !next->isEnabled() || !next->isVisible()) return;
        // Resting already, with nothing better to go to.
        if (!moved && !canAct(next) && now && now->isEnabled() && now->isVisible()) return;
        next->setFocus(Qt::OtherFocusReason);
        focus_ = window_->focusWidget();
    }

private:
    QWidget *window_;
    std::function<QWidget *()> next_;
    bool queued_ = false;
    bool moved_ = false;
    QPointer<QWidget> focus_; // the focus as last seen
};

// Watches every widget for what can take the focus's place from under it.
class Watcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (o->isWidgetType()) {
                const auto *w = static_cast<QWidget *>(o);
                if (Keeper *k = Keeper::of(w)) k->changed(w);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

void watch()
{
    static QPointer<Watcher> watcher;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (watcher || !app) return;
    watcher = new Watcher(app);
    app->installEventFilter(watcher);
    QObject::connect(app, &QApplication::focusChanged, watcher, [](QWidget *old, QWidget *now) {
        const bool moved = old && (!old->isEnabled() || !old->isVisible());
        if (Keeper *k = Keeper::of(old)) k->queue(moved);
        if (Keeper *k = Keeper::of(now)) {
            k->focused(now);
            k->queue(moved);
        }
    });
}

} // namespace

void keepFocus(QWidget *window, std::function<QWidget *()> next)
{
    watch();
    delete Keeper::of(window);
    new Keeper(window, std::move(next));
}

void settleFocus(QWidget *window)
{
    if (Keeper *k = Keeper::of(window)) k->settle();
}

} // namespace ui
