// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include "widgets.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <limits>

namespace ui {

namespace {

// The array a widget belongs to: "Image1" for "Image1(3)", empty for a widget of its own.
QString arrayOf(const QObject *w)
{
    static const QRegularExpression element(QStringLiteral("^(.+)\\(\\d+\\)$"));
    const QRegularExpressionMatch m = element.match(w->objectName());
    return m.hasMatch() ? m.captured(1) : QString();
}

bool inSameArray(const QWidget *a, const QWidget *b)
{
    return a->parentWidget() == b->parentWidget() && arrayOf(a) == arrayOf(b);
}

bool takesFocus(const QWidget *w, Qt::FocusPolicy policy)
{
    return (w->focusPolicy() & policy) == policy && w->isVisible() && w->isEnabled();
}

// The next widget in the focus chain (or the previous one) that Tab may give the focus to and
// that is not of from's array; from itself when there is none.
QWidget *pastArray(QWidget *from, bool forward)
{
    QWidget *w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return from;
        if (w->window() == from->window() && takesFocus(w, Qt::TabFocus) && !inSameArray(w, from))
            return w;
    }
}

// The element of from's array nearest in the arrow's direction: least distance along it, with
// a step aside weighing three times as much, so that a row or column is followed first.
QWidget *nearestInArray(QWidget *from, int key)
{
    const QPoint c = from->geometry().center();
    QWidget *best = nullptr;
    long bestScore = std::numeric_limits<long>::max();
    for (QObject *o : from->parentWidget()->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == from || !inSameArray(w, from) || !takesFocus(w, Qt::StrongFocus)) continue;
        const QPoint d = w->geometry().center() - c;
        int along = 0, aside = 0;
        switch (key) {
        case Qt::Key_Left:
            along = -d.x(), aside = d.y();
            break;
        case Qt::Key_Right:
            along = d.x(), aside = d.y();
            break;
        case Qt::Key_Up:
            along = -d.y(), aside = d.x();
            break;
        default:
            along = d.y(), aside = d.x();
            break;
        }
        if (along <= 0) continue;
        const long score = along + 3L * std::abs(aside);
        if (score < bestScore) bestScore = score, best = w;
    }
    return best;
}

// Whether the X server has the key with this code down at this moment; false where the
// application is not on an X server. X repeats a held key as a release and a press, and through
// them the key stays down.
bool downAtTheServer(quint32 keycode)
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || keycode == 0 || keycode > 255) return false;
    xcb_connection_t *c = x11->connection();
    xcb_query_keymap_reply_t *keys = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!keys) return false;
    const bool down = keys->keys[keycode / 8] & (1u << (keycode % 8));
    std::free(keys);
    return down;
}

class KeyFilter : public QObject
{
public:
    using QObject::QObject;

    // The key events of a window that goes or loses the focus may reach no window at all (a
    // window hidden by the press itself, or one that another window's modality blocks): what
    // was held there is forgotten, so that the next press in the new window acts.
    void forgetHeld() { held_.clear(); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            return keyPress(o, static_cast<QKeyEvent *>(e));
        case QEvent::KeyRelease:
            return keyRelease(o, static_cast<QKeyEvent *>(e));
        case QEvent::ApplicationDeactivate:
            // A key let go in another application's window was never seen let go.
            forgetHeld();
            return false;
        case QEvent::FocusIn:
            // Qt shows a button's focus only after the keyboard moved it; the player who clicked
            // must see where Space and Return will act too.
            if (auto *w = qobject_cast<QWidget *>(o))
                w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        default:
            return false;
        }
    }

private:
    static bool plain(const QKeyEvent *key)
    {
        return !(key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier));
    }
    static bool isAction(int key)
    {
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
               key == Qt::Key_Select;
    }

    bool keyPress(QObject *o, QKeyEvent *key)
    {
        // The event as the focused widget receives it; not again as it goes on to the parents.
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->window()->focusWidget() != w) return false;
        const bool repeat = isRepeat(key);
        if (!key->isAutoRepeat()) held_.insert(key->key());
        if (isAction(key->key()) && plain(key)) {
            if (isClickable(w)) {
                if (!repeat && w->isEnabled()) click(w);
                return true;
            }
            if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    // A dialog's buttons take Return from Qt, once a keystroke.
                    auto *push = qobject_cast<QPushButton *>(w);
                    if (!push) return false;
                    if (push->autoDefault() || push->isDefault()) return repeat;
                }
                // The button acts on the press, as a clickable does: a release cannot be told
                // from the first half of a repeat when it comes.
                if (!repeat && button->isEnabled()) button->click();
                return true;
            }
            return false;
        }
        if (arrayOf(w).isEmpty() || !w->parentWidget()) return false;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) return false;
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (QWidget *next = pastArray(w, forward); next != w)
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!plain(key)) return false;
            if (QWidget *next = nearestInArray(w, key->key()))
                next->setFocus(Qt::TabFocusReason);
            else if (!repeat)
                atEdge(w);
            return true;
        default:
            return false;
        }
    }

    bool keyRelease(QObject *o, QKeyEvent *key)
    {
        // Let go wherever the focus went meanwhile; or not let go at all, the first half of X's
        // repeat, which a screen reader's bridge passes on without its time or its flag.
        if (!key->isAutoRepeat()) {
            if (downAtTheServer(key->nativeScanCode())) {
                held_.insert(key->key());
            } else {
                held_.remove(key->key());
                released_.insert(key->key(), key->timestamp());
            }
        }
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->window()->focusWidget() != w) return false;
        if (!isAction(key->key()) || !plain(key)) return false;
        // Buttons and clickables acted on the press; Qt's button would click again here.
        if (isClickable(w)) return true;
        if (auto *push = qobject_cast<QPushButton *>(w);
            push && (push->autoDefault() || push->isDefault()) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return false;
        return qobject_cast<QAbstractButton *>(w) != nullptr;
    }

    // A press is the key repeat when it comes flagged (Wayland, and X when Qt saw the pair
    // whole), while the key was never seen let go (repeats sent as presses alone, and X's pairs:
    // their release leaves the key down at the server), or with the very timestamp of the key's
    // last release: X repeats a held key as a release and a press made at the same moment, which
    // Qt flags only when both have arrived together. Events without a time (0) are never taken
    // for a pair.
    bool isRepeat(const QKeyEvent *key) const
    {
        if (key->isAutoRepeat() || held_.contains(key->key())) return true;
        const auto released = released_.constFind(key->key());
        return key->timestamp() != 0 && released != released_.cend() &&
               *released == key->timestamp();
    }
    QSet<int> held_;
    QHash<int, quint64> released_; // the time each key was last let go
};

std::function<void(QWidget *)> &edgeHandler()
{
    static std::function<void(QWidget *)> handler;
    return handler;
}

} // namespace

void onEdge(std::function<void(QWidget *from)> handler)
{
    edgeHandler() = std::move(handler);
}

void atEdge(QWidget *from)
{
    if (edgeHandler() && from) edgeHandler()(from);
}

void installKeyboard()
{
    static QPointer<KeyFilter> filter;
    QCoreApplication *app = QCoreApplication::instance();
    if (filter || !app) return;
    filter = new KeyFilter(app);
    app->installEventFilter(filter);
    if (auto *gui = qobject_cast<QGuiApplication *>(app))
        QObject::connect(gui, &QGuiApplication::focusWindowChanged, filter,
                         [f = filter.data()] { f->forgetHeld(); });
}

} // namespace ui
