// SPDX-License-Identifier: GPL-3.0-or-later
#include "announce.h"

#include "focus.h"

#include <QAccessible>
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

StatusLine::StatusLine(QWidget *window) : QWidget(window), notice_(new Notice(this))
{
    setObjectName(LineName);
    // Nothing of it is ever drawn: it has no size.
    setGeometry(0, 0, 0, 0);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
    show();
}

StatusLine *StatusLine::of(QWidget *window)
{
    if (auto *line = window->findChild<StatusLine *>(LineName, Qt::FindDirectChildrenOnly))
        return line;
    return new StatusLine(window);
}

void StatusLine::speak(const QString &words)
{
    notice_->hide();
    notice_->setAccessibleName(words);
    notice_->show();
}

QString StatusLine::spoken() const
{
    return notice_->accessibleName();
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
        if (pending_.empty()) QTimer::singleShot(0, this, &Announcer::flush);
        pending_.push_back({window, {}});
        it = pending_.end() - 1;
    }
    it->told.push_back(happening);
}

void Announcer::flush()
{
    using Kind = Happening::Kind;
    std::vector<Pending> pending;
    pending.swap(pending_);
    for (const Pending &p : pending) {
        if (!p.window) continue;
        StatusLine *line = StatusLine::of(p.window);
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
}

} // namespace ui
