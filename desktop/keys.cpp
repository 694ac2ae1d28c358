// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include "ui/widgets.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <limits>
#include <optional>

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

// How the X server sent each key press: pressed anew, or the key repeat of a key held down. X
// repeats a held key as a release and a press with one timestamp, which Qt flags only when it
// sees both halves together. A screen reader's bridge hands the application its key events
// late, as copies without their time, when whether the key is still down tells nothing: the
// judgment is made here, as the server's events come, and kept for the key events that follow.
// (Whether a key is down is not kept: a release made while another client had the focus, as
// when the press itself hid the window, never comes.)
class ServerPresses
{
public:
    // An event read from the X server (a press or release is taken note of; nothing else).
    void seen(const void *message)
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const auto type = event->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return;
        const auto *key = static_cast<const xcb_key_press_event_t *>(message);
        quint32 &releasedAt = releasedAt_[key->detail];
        if (type == XCB_KEY_RELEASE) {
            releasedAt = key->time;
            return;
        }
        const bool repeat = key->time != 0 && releasedAt == key->time;
        if (presses_.size() == Kept) presses_.removeFirst();
        presses_.append({key->detail, key->time, repeat, clock_.elapsed()});
    }

    // Whether the press of this key code at this time (0: a copy, none told) was the key
    // repeat, where the server's press is known. Presses before it that no key event came for
    // (taken by a shortcut or by the screen reader) are forgotten with it.
    std::optional<bool> repeat(quint32 code, quint64 time)
    {
        while (!presses_.isEmpty() && clock_.elapsed() - presses_.first().at > KeptFor)
            presses_.removeFirst();
        for (qsizetype i = 0; i < presses_.size(); ++i) {
            const Press p = presses_[i];
            if (p.code != code || (time != 0 && p.time != time)) continue;
            presses_.remove(0, i + 1);
            return p.repeat;
        }
        return std::nullopt;
    }

private:
    static constexpr qsizetype Kept = 256;
    static constexpr qint64 KeptFor = 5000; // ms, well past a busy bridge's delay
    struct Press
    {
        quint32 code;
        quint32 time;
        bool repeat;
        qint64 at;
    };
    std::array<quint32, 256> releasedAt_{}; // the time each key code was last let go
    QList<Press> presses_;
    QElapsedTimer clock_ = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
};

class KeyFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "xcb_generic_event_t") server_.seen(message);
        return false;
    }

    // The key events of a window that goes or loses the focus may reach no window at all (a
    // window hidden by the press itself, or one that another window's modality blocks): what
    // was held there is forgotten, so that the next press in the new window acts.
    void forgetHeld() { held_.clear(); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (o->isWindowType() && flagRepeat(o, static_cast<QKeyEvent *>(e))) return true;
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
        // Let go wherever the focus went meanwhile.
        if (!key->isAutoRepeat()) {
            held_.remove(key->key());
            released_.insert(key->key(), key->timestamp());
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

    // A press is the key repeat when it comes flagged (Wayland; X's presses as the server sent
    // them, see flagRepeat), while the key was never seen let go (repeats sent as presses
    // alone), or with the very timestamp of the key's last release (X's release and press made
    // at the same moment, for events that never came from the server). Events without a time
    // (0) are never taken for a pair.
    bool isRepeat(const QKeyEvent *key) const
    {
        if (key->isAutoRepeat() || held_.contains(key->key())) return true;
        const auto released = released_.constFind(key->key());
        return key->timestamp() != 0 && released != released_.cend() &&
               *released == key->timestamp();
    }

    // A press from the X server reaches its window first. Where the server sent it as the key
    // repeat and it comes unflagged, a flagged copy goes on in its place, for every handler
    // after this one to see.
    bool flagRepeat(QObject *window, QKeyEvent *key)
    {
        if (flagging_ || key->nativeScanCode() == 0) return false;
        const std::optional<bool> repeat = server_.repeat(key->nativeScanCode(), key->timestamp());
        if (!repeat.value_or(false) || key->isAutoRepeat()) return false;
        QKeyEvent flagged(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                          key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true,
                          key->count(), key->device());
        flagged.setTimestamp(key->timestamp());
        flagging_ = true;
        QCoreApplication::sendEvent(window, &flagged);
        flagging_ = false;
        return true;
    }

    ServerPresses server_;
    bool flagging_ = false;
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
    app->installNativeEventFilter(filter);
    if (auto *gui = qobject_cast<QGuiApplication *>(app))
        QObject::connect(gui, &QGuiApplication::focusWindowChanged, filter,
                         [f = filter.data()] { f->forgetHeld(); });
}

} // namespace ui
