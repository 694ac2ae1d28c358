// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeline.h"

#include <algorithm>

namespace ui {

Timeline::~Timeline()
{
    // Callbacks still pending are dropped without running.
    for (auto &[id, e] : pending_)
        if (e.ticket) scheduler_.cancel(e.ticket);
}

Ms Timeline::now() const
{
    // Inside a fired or hurried callback, time is that callback's due time, so an after() it makes
    // counts from when it was meant to run, not from when it ran.
    if (hurrying_) return hurryNow_;
    return firing_ ? firingNow_ : scheduler_.now();
}

Timeline::Id Timeline::after(Ms span, std::function<void()> fn)
{
    const Id id = next_++;
    Entry e{now() + std::max(span, Ms(0)), std::move(fn)};
    // While hurrying no ticket is taken; the entry is run by the hurry loop or cleared with the
    // rest.
    if (!hurrying_) e.ticket = scheduler_.at(e.due, [this, id] { fire(id); });
    pending_.emplace(id, std::move(e));
    return id;
}

void Timeline::cancel(Id id)
{
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    if (it->second.ticket) scheduler_.cancel(it->second.ticket);
    pending_.erase(it);
}

void Timeline::fire(Id id)
{
    auto node = pending_.extract(id);
    if (!node) return;
    const Ms due = node.mapped().due, ran = scheduler_.now();
    // Example: due 1000, run at 1005, gives 1000 if 5 ms is within MaxCatchUp; later than that,
    // time snaps to the real clock.
    firingNow_ = ran - due > MaxCatchUp ? ran : due;
    firing_ = true;
    const std::weak_ptr<bool> alive = alive_;
    node.mapped().fn();
    if (!alive.expired()) firing_ = false; // the callback may have ended the window and this
}

void Timeline::finishNow(int limit)
{
    // A call from inside a hurried callback does nothing.
    if (hurrying_) return;
    hurrying_ = true;
    hurryNow_ = scheduler_.now();
    for (auto &[id, e] : pending_) {
        if (e.ticket) scheduler_.cancel(e.ticket);
        e.ticket = 0;
    }
    // limit bounds callbacks that keep scheduling others; whatever is still pending when it is
    // reached is cleared without running.
    for (int n = 0; n < limit && !pending_.empty(); ++n) {
        // Earliest due first; ids grow with scheduling order, so they break ties.
        auto first = std::min_element(pending_.begin(), pending_.end(), [](auto &a, auto &b) {
            return a.second.due != b.second.due ? a.second.due < b.second.due : a.first < b.first;
        });
        // max keeps hurried time from going backward when an entry is due before it.
        hurryNow_ = std::max(hurryNow_, first->second.due);
        auto node = pending_.extract(first);
        node.mapped().fn();
    }
    pending_.clear();
    hurrying_ = false;
}

} // namespace ui
