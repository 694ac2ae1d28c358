// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace ui {

// Ids start at 1, so none is zero; each timer is owned here under its id until it fires or is
// cancelled.
struct RealScheduler::Impl
{
    QElapsedTimer clock;
    std::unordered_map<Id, std::unique_ptr<QTimer>> timers;
    Id next = 1;
};

RealScheduler::RealScheduler() : d(std::make_unique<Impl>())
{
    d->clock.start();
}

RealScheduler::~RealScheduler() = default;

Ms RealScheduler::now() const
{
    return Ms(d->clock.elapsed());
}

Scheduler::Id RealScheduler::at(Ms due, std::function<void()> fn)
{
    const Id id = d->next++;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // fn is moved onto the stack so that it no longer depends on the connection of the timer being
    // released.
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, fn = std::move(fn)]() mutable {
        // Release the timer before running fn: fn may schedule or cancel others freely.
        auto node = d->timers.extract(id);
        auto keep = std::move(fn);
        // The timer is still emitting timeout, so it is deleted later rather than destroyed inside
        // its own signal.
        if (node) node.mapped().release()->deleteLater();
        keep();
    });
    // A due time already past waits 0 ms, so it runs on a later turn of the loop; QTimer takes an
    // int, so waits are capped at 0x7fffffff ms.
    const auto wait = std::max<qint64>(0, (due - now()).count());
    timer->start(int(std::min<qint64>(wait, 0x7fffffff)));
    d->timers.emplace(id, std::move(timer));
    return id;
}

void RealScheduler::cancel(Id id)
{
    // Destroying the QTimer stops it, so its callback never runs; an id that has fired or is
    // unknown erases nothing.
    d->timers.erase(id);
}

Scheduler::Id VirtualScheduler::at(Ms due, std::function<void()> fn)
{
    const Id id = next_++;
    // A past due time is moved to now, so the clock never runs backward when it fires.
    due = std::max(due, now_);
    queue_.emplace(Key{due, id}, std::move(fn));
    dueOf_.emplace(id, due);
    return id;
}

void VirtualScheduler::cancel(Id id)
{
    auto it = dueOf_.find(id);
    if (it == dueOf_.end()) return;
    queue_.erase(Key{it->second, id});
    dueOf_.erase(it);
}

Ms VirtualScheduler::nextDue() const
{
    return queue_.empty() ? now_ : queue_.begin()->first.first;
}

void VirtualScheduler::advance(Ms span)
{
    const Ms end = now_ + span;
    // A callback scheduled during the advance and due by end also runs in this call. Example: from
    // 0, advance(100) with callbacks at 30 and 80 sets now to 30, then 80, then 100.
    while (!queue_.empty() && queue_.begin()->first.first <= end) {
        auto node = queue_.extract(queue_.begin());
        dueOf_.erase(node.key().second);
        now_ = node.key().first;
        node.mapped()();
    }
    now_ = end;
}

Ms VirtualScheduler::runUntilIdle(Ms limit)
{
    const Ms start = now_;
    // Each step advances exactly to the next due time, so the clock stops at the last callback
    // run, not at start plus limit.
    while (!queue_.empty() && queue_.begin()->first.first - start <= limit)
        advance(queue_.begin()->first.first - now_);
    return now_ - start;
}

} // namespace ui
