// SPDX-License-Identifier: GPL-3.0-or-later
#include "announce.h"

#include "desktop/focus.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

const char *const LineName = "statusLine";

// The name a screen reader reads for a widget (a stake box: its heading and value).
QString readName(const QWidget *w)
{
    QAccessibleInterface *a =
        w ? QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w)) : nullptr;
    return a ? a->text(QAccessible::Name) : QString();
}

// Two sentences as one: "A. B", or "A! B" where the first ends a sentence itself.
QString joined(const QString &first, const QString &second)
{
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    static const QString ends = QStringLiteral(".!?。！？");
    if (ends.contains(first.back())) return first + QLatin1Char(' ') + second;
    return Announcer::tr("%1. %2").arg(first, second);
}

} // namespace

StatusLine::StatusLine(QWidget *window) : QWidget(window)
{
    setObjectName(LineName);
    // Nothing of it is ever drawn: it has no size.
    setGeometry(0, 0, 0, 0);
    for (int i = 0; i < Notices; ++i) {
        notices_[i] = new Notice(this);
        notices_[i]->setObjectName(QStringLiteral("notice%1").arg(i));
        notices_[i]->setGeometry(0, 0, 0, 0);
        notices_[i]->hide();
    }
    show();
    window->installEventFilter(this);
    if (window->isVisible()) shown_.start();
}

StatusLine *StatusLine::of(QWidget *window)
{
    if (auto *line = window->findChild<StatusLine *>(LineName, Qt::FindDirectChildrenOnly))
        return line;
    return new StatusLine(window);
}

bool StatusLine::eventFilter(QObject *o, QEvent *e)
{
    if (o == parent() && e->type() == QEvent::Show && !shown_.isValid()) shown_.start();
    return false;
}

int StatusLine::msUntilHeard(int quietAfterShow) const
{
    if (!parentWidget()->isVisible() || !shown_.isValid()) return -1;
    return int(std::max<qint64>(0, quietAfterShow - shown_.elapsed()));
}

void StatusLine::speak(const QString &words)
{
    last_ = (last_ + 1) % Notices;
    Notice *notice = notices_[last_];
    notice->hide();
    notice->setAccessibleName(words);
    notice->show();
}

QString StatusLine::spoken() const
{
    return notices_[last_]->accessibleName();
}

void StatusLine::newPlay()
{
    if (!settlement_.isEmpty()) previous_ = lastResult();
    outcome_.clear();
    settlement_.clear();
}

void StatusLine::shown(const QString &outcome)
{
    outcome_ = outcome;
}

void StatusLine::settled(const QString &settlement)
{
    settlement_ = settlement;
}

QString StatusLine::lastResult() const
{
    return settlement_.isEmpty() ? previous_ : joined(outcome_, settlement_);
}

QString Announcer::words(const Happening &h)
{
    using Kind = Happening::Kind;
    switch (h.kind) {
    case Kind::Stake: {
        const QString box = readName(h.source);
        const QString credit = tr("CREDIT %1").arg(h.credit);
        return box.isEmpty() ? credit : tr("%1, %2").arg(box, credit);
    }
    case Kind::Settle:
        return h.source ? tr("WIN %1, CREDIT %2").arg(h.amount).arg(h.credit)
                        : tr("CREDIT %1").arg(h.credit);
    case Kind::Repeat:
        return {};
    default:
        return h.isStep() ? QString() : h.text;
    }
}

void Announcer::present(QWidget *window, const Happening &happening)
{
    if (!window || happening.isStep()) return;
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const Pending &p) { return p.window == window; });
    if (it == pending_.end()) {
        pending_.push_back({window, {}});
        it = pending_.end() - 1;
    }
    it->told.push_back(happening);
    flushIn(0);
}

void Announcer::flushIn(int ms)
{
    if (flushQueued_ && ms > 0) return; // a flush is due sooner
    flushQueued_ = true;
    QTimer::singleShot(ms, this, [this] {
        flushQueued_ = false;
        flush();
    });
}

void Announcer::flush()
{
    using Kind = Happening::Kind;
    std::vector<Pending> pending;
    pending.swap(pending_);
    int wait = -1; // until the first window that must wait may speak
    for (Pending &p : pending) {
        if (!p.window) continue;
        StatusLine *line = StatusLine::of(p.window);
        const int until = line->msUntilHeard(int(quietAfterShow_.count()));
        if (until != 0) {
            // Not shown yet (looked at again a little later), or shown a moment ago.
            const int in = until < 0 ? 100 : until;
            wait = wait < 0 ? in : std::min(wait, in);
            pending_.push_back(std::move(p));
            continue;
        }
        QString text, outcome, last;
        bool repeat = false;
        const auto lastStake = std::find_if(p.told.rbegin(), p.told.rend(), [](const Happening &h) {
            return h.kind == Kind::Stake;
        });
        for (const Happening &h : p.told) {
            // The box shows the stake now on the table: one stake of the moment says it all.
            if (h.kind == Kind::Stake && &h != &*lastStake) continue;
            const QString w = words(h);
            // Words said already in this moment are not said twice (Premium's price and its
            // settlement both end in the balance).
            if (w != last) text = joined(text, w);
            if (!w.isEmpty()) last = w;
            switch (h.kind) {
            case Kind::Stake:
            case Kind::Start:
                line->newPlay();
                break;
            case Kind::Settle:
                line->settled(w);
                break;
            case Kind::Notice:
            case Kind::Repeat:
                repeat = repeat || h.kind == Kind::Repeat;
                break;
            default:
                outcome = joined(outcome, w);
                break;
            }
        }
        if (!outcome.isEmpty()) line->shown(outcome);
        if (repeat && text.isEmpty()) {
            text = line->lastResult();
            if (text.isEmpty()) text = tr("No result yet");
        }
        if (text.isEmpty()) continue;
        // The focus first: its own words would cut these short.
        settleFocus(p.window);
        line->speak(text);
    }
    if (wait >= 0) flushIn(wait);
}

} // namespace ui
