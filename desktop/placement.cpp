// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace ui {

namespace {

// The frame last seen around a window of a fixed size and around a sizable one: a window
// manager may give a sizable window a thicker border or a handle.
QMargins seenFrames[2];

bool sizable(const QWidget *w);

// The frame to expect around the window: the last one seen around its kind, else the other's.
QMargins expectedFrame(const QWidget *w)
{
    const QMargins same = seenFrames[sizable(w)];
    return same.isNull() ? seenFrames[!sizable(w)] : same;
}

// The window's frame as Qt knows it: none until the window manager has framed the window, and
// none when what it reports cannot be a frame.
QMargins frameOf(const QWidget *w)
{
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    const QMargins frame{inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    return plausibleFrame(frame) ? frame : QMargins();
}

bool nativeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The shadow's width of the window manager's frames, once a window has shown it (see ComeBack).
std::optional<int> seenShadow;

// The connection to the X server, when the windows are X11 windows.
xcb_connection_t *xConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A reply of the X server, freed as the protocol library asks.
template <class Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> XReply<Reply> xReply(Reply *r)
{
    return XReply<Reply>(r, &std::free);
}

// Where the X server has a window now, in its pixels: the corner of its client area on the screen
// and, when a window manager has framed it, its frame window (a child of the root holding it).
// Qt is not told when a window manager moves a frame without telling the client (weston), so
// this asks the server.
struct XPlace
{
    QPoint client;
    std::optional<QRect> frame;
};
std::optional<XPlace> xPlace(const QWidget *w)
{
    xcb_connection_t *c = xConnection();
    const QWindow *window = w->windowHandle();
    if (!c || !window || !window->handle()) return {};
    const auto id = xcb_window_t(window->winId());
    const auto tree = xReply(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    if (!tree) return {};
    const xcb_window_t root = tree->root;
    const auto at = xReply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    if (!at) return {};
    XPlace place{QPoint(at->dst_x, at->dst_y), {}};
    xcb_window_t top = id, parent = tree->parent;
    while (parent != root && parent != XCB_WINDOW_NONE) {
        top = parent;
        const auto up = xReply(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!up) return {};
        parent = up->parent;
    }
    if (top != id) {
        const auto g = xReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
        if (!g) return {};
        place.frame = QRect(g->x, g->y, g->width, g->height);
    }
    return place;
}

// On X11, asks the window manager to take the window out of the maximised state, as a window
// asks (_NET_WM_STATE): weston maximises a window on a double-click of its title bar without
// saying so to the window, and only this brings the window back to its size and its place.
void askNotMaximised(const QWidget *w)
{
    xcb_connection_t *c = xConnection();
    const QWindow *window = w->windowHandle();
    if (!c || !window || !window->handle()) return;
    const auto atom = [c](const char *name) {
        const auto r = xReply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, uint16_t(qstrlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const auto tree =
        xReply(xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window->winId())), nullptr));
    if (!tree) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = 0; // remove
    message.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = 1; // asked by an application
    xcb_send_event(c, false, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

// Keeps a fixed window out of the maximised and full-screen states, whatever asks for them.
class StayNormal : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        const Qt::WindowStates unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (e->type() == QEvent::WindowStateChange && (w->windowState() & unwanted)) {
            // After the state has been taken up: asked at once, the request would cross it.
            QMetaObject::invokeMethod(
                w, [w, unwanted] { w->setWindowState(w->windowState() & ~unwanted); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

bool sizable(const QWidget *w)
{
    return w->minimumSize() != w->maximumSize();
}

// Installs the filter once for each window.
void stayNormal(QWidget *w)
{
    for (QObject *child : w->children())
        if (dynamic_cast<StayNormal *>(child)) return;
    w->installEventFilter(new StayNormal(w));
}

// What lies beyond a fixed window's design, when another size is forced on the window: drawn in
// the window's background colour over whatever the design keeps there (pictures kept outside
// the client area, a panel taller than the window).
class Beyond : public QWidget
{
public:
    explicit Beyond(QWidget *window) : QWidget(window) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
    }
};

// Keeps a window of a fixed size at that size and shows only its design (fixSize).
class FixedWindow : public QObject
{
public:
    FixedWindow(QWidget *w, QSize client) : QObject(w), client_(client) {}
    void setClient(QSize client) { client_ = client; }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        switch (e->type()) {
        case QEvent::Show:
            watchRequests(w);
            forced_ = {};
            break;
        case QEvent::Move:
            // The window manager placed the window anew: whatever it forces next is new.
            forced_ = {};
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            settle(w);
            cover(w);
            break;
        case QEvent::ChildAdded:
            // A widget made later goes on top: the cover goes over it again.
            if (beyond_ && beyond_->isVisible())
                QMetaObject::invokeMethod(
                    beyond_, [b = beyond_] { b->raise(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool normal(const QWidget *w)
    {
        return !(w->windowState() &
                 (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }

    // Natively on Wayland: as the window asks to be maximised or to fill the screen (Qt's title
    // bar does), it lifts its largest size before the compositor answers, so that its surface can
    // fill the state it is given; fixed again once back at its size (settle).
    void watchRequests(QWidget *w)
    {
        QWindow *window = w->windowHandle();
        if (!nativeWayland() || !window || watched_ == window) return;
        watched_ = window;
        connect(window, &QWindow::windowStateChanged, this, [this, w](Qt::WindowState state) {
            if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)) || lifted_) return;
            lifted_ = true;
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        });
    }

    void settle(QWidget *w)
    {
        if (lifted_ && normal(w) && w->size() == client_) {
            lifted_ = false;
            w->setFixedSize(client_);
        }
        if (lifted_ || answering_ || !normal(w) || w->size() == client_) return;
        // Another size forced on the window without a state: it is resized back. A window
        // manager that answers with the same size again, where it is, insists (a tiling one):
        // the window keeps that size, its design covered beyond.
        if (w->size() == forced_) return;
        forced_ = w->size();
        askNotMaximised(w);
        QMetaObject::invokeMethod(
            w,
            [this, w] {
                if (w->size() == client_ || !normal(w) || lifted_) return;
                answering_ = true;
                w->resize(client_);
                answering_ = false;
            },
            Qt::QueuedConnection);
    }

    void cover(QWidget *w)
    {
        const QRegion beyond = QRegion(w->rect()) - QRegion(QRect(QPoint(), client_));
        if (beyond.isEmpty()) {
            if (beyond_) beyond_->hide();
            return;
        }
        if (!beyond_) beyond_ = new Beyond(w);
        beyond_->setGeometry(w->rect());
        beyond_->setMask(beyond);
        beyond_->show();
        beyond_->raise();
    }

    QSize client_;
    QPointer<QWindow> watched_;
    bool lifted_ = false;
    bool answering_ = false;
    QSize forced_; // the size last forced on the window and answered
    QPointer<Beyond> beyond_;
};

// On X11, under a window manager that frames a window with a shadow and shows a window shown
// again by the shadow's corner (weston's XWayland: it keeps a window's place as its frame
// window's corner, shadow included, and shows it again with its frame's inner corner there), a
// window hidden is let go and made anew where that puts it back exactly. The shadow's width is
// read once, from the first window hidden where the window manager placed it (shadowWidth).
class ComeBack : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->spontaneous() || !w->isWindow()) return false;
        if (e->type() == QEvent::Show && !asked_ && w->windowHandle())
            asked_ =
                w->windowHandle()->handle() ? nativePoint(w, w->pos()) : std::optional<QPoint>();
        else if (e->type() == QEvent::Hide && w->isHidden())
            hidden(w);
        return false;
    }

private:
    static QPoint nativePoint(const QWidget *w, QPoint p)
    {
        return (QPointF(p) * w->devicePixelRatioF()).toPoint();
    }

    void hidden(QWidget *w)
    {
        const std::optional<XPlace> place = xPlace(w);
        if (!place || !place->frame) return;
        const QRect frame = *place->frame;
        const QPoint inner = place->client - frame.topLeft();
        // A frame that is a frame (no shadow): the window manager keeps the window's place.
        if (plausibleFrame({inner.x(), inner.y(), 0, 0})) return;
        if (!seenShadow && asked_) seenShadow = shadowWidth(*asked_, frame.topLeft());
        if (!seenShadow) {
            // Shown again as it is, it is shown with its frame's inner corner where the frame
            // window's corner is now.
            asked_ = frame.topLeft();
            return;
        }
        asked_ = comeBackAt(frame.topLeft(), *seenShadow);
        w->windowHandle()->destroy();
        w->move((QPointF(*asked_) / w->devicePixelRatioF()).toPoint());
    }

    // Where the window was last asked to show its frame, in the X server's pixels.
    std::optional<QPoint> asked_;
};

// Centres w with the frame given; returns where the frame's corner was asked to go, none where
// the window is left as it is.
std::optional<QPoint> place(QWidget *w, const QMargins &frame,
                            const std::function<void(QMargins)> &fit)
{
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return {};
    if (fit) fit(frame);
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize outer = w->size().grownBy(frame);
    const QRect area = screen->geometry();
    const QPoint topLeft(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    // The frame's corner is placed, so the window manager keeps the frame there whenever the
    // window is shown again (after the window exists, move() would place the client area). With
    // no frame known yet the client area is placed: its window, being shown, takes that place.
    if (QWindow *window = w->windowHandle();
        window && w->testAttribute(Qt::WA_WState_Created) && !frame.isNull())
        window->setFramePosition(topLeft);
    else
        w->move(topLeft);
    return topLeft;
}

// Centres the window again when it is shown, at its final size, and once more when its own frame
// turns out to differ from the one it was placed with. A window whose content changes its size
// (a message box laying out its text once shown) is centred again for its new size, whether the
// size or the frame comes first, until the window has been seen where it was put and moved away
// from there: a window the player moves is not moved back.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *w, QMargins used, std::function<void(QMargins)> fit)
        : QObject(w), used_(used), fit_(std::move(fit))
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The frame can come without a move of the client area; the window manager activates
        // the window it has framed.
        if (e->type() != QEvent::Move && e->type() != QEvent::Resize && e->type() != QEvent::Show &&
            e->type() != QEvent::WindowActivate)
            return false;
        auto *w = static_cast<QWidget *>(o);
        const QMargins frame = frameOf(w);
        if (frame.isNull()) {
            // Not framed yet, or no window manager: when first shown, centre at the final size.
            if (e->type() == QEvent::Show && !shown_) place(w, used_, fit_);
            shown_ = shown_ || e->type() == QEvent::Show;
            return false;
        }
        if (!framed_) {
            framed_ = true;
            seenFrames[sizable(w)] = frame;
            used_ = frame;
            target_ = place(w, frame, fit_);
            placedSize_ = w->size();
            return false;
        }
        const QPoint at = w->frameGeometry().topLeft();
        if (e->type() == QEvent::Resize && w->size() != placedSize_) {
            placedSize_ = w->size();
            target_ = place(w, frame, {}), arrived_ = false;
        } else if (e->type() == QEvent::Move && target_ && at == *target_) {
            arrived_ = true;
        } else if (e->type() == QEvent::Move && arrived_) {
            // Moved away from where it was put: the player's place from now on.
            w->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QMargins used_;
    std::function<void(QMargins)> fit_;
    bool shown_ = false;
    bool framed_ = false;
    bool arrived_ = false;         // seen framed where it was put
    std::optional<QPoint> target_; // where its frame was put last
    QSize placedSize_;
};

} // namespace

void preferX11ToWayland()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // X11 first, Wayland should the X server not answer.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void sendImagesOverTheConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

std::optional<int> shadowWidth(QPoint asked, QPoint frameWindow)
{
    const QPoint shadow = asked - frameWindow;
    constexpr int MaxShadow = 64;
    if (shadow.x() != shadow.y() || shadow.x() < 0 || shadow.x() > MaxShadow) return {};
    return shadow.x();
}

QPoint comeBackAt(QPoint frameWindow, int shadow)
{
    return frameWindow + QPoint(shadow, shadow);
}

bool plausibleFrame(const QMargins &frame)
{
    // Borders of a few pixels and a title bar of up to twice a thick one; a shadow is wider.
    constexpr int MaxBorder = 16, MaxTitleBar = 80;
    return frame.left() >= 0 && frame.right() >= 0 && frame.top() >= 0 && frame.bottom() >= 0 &&
           frame.left() <= MaxBorder && frame.right() <= MaxBorder && frame.bottom() <= MaxBorder &&
           frame.top() <= MaxTitleBar;
}

void noMaximise(QWidget *w, Minimise minimise)
{
    Qt::WindowFlags flags = w->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise == Minimise::Yes) flags |= Qt::WindowMinimizeButtonHint;
    // Qt's own Wayland title bar draws every button whatever the hints ask (Qt 6.4).
    if (!nativeWayland()) w->setWindowFlags(flags);
    stayNormal(w);
}

void fixSize(QWidget *w, QSize client)
{
    w->setFixedSize(client);
    for (QObject *child : w->children())
        if (auto *fixed = dynamic_cast<FixedWindow *>(child)) {
            fixed->setClient(client);
            return;
        }
    w->installEventFilter(new FixedWindow(w, client));
    stayNormal(w);
}

void centreWithFrame(QWidget *w, std::function<void(QMargins)> fit)
{
    if (nativeWayland()) {
        // Only the compositor places windows; the window is sized once, with no frame of a
        // window manager to allow for.
        if (fit) fit(QMargins());
        return;
    }
    QMargins frame = frameOf(w);
    if (frame.isNull()) {
        if (fit) fit(frame); // sized first: whether it is sizable picks the frame to expect
        frame = expectedFrame(w);
    }
    place(w, frame, fit);
    w->installEventFilter(new FrameWatch(w, frame, std::move(fit)));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        w->installEventFilter(new ComeBack(w));
}

} // namespace ui
