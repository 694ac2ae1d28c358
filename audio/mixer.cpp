// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {

namespace {

// Up to the knee a sum is itself; beyond it, it approaches the ceiling along a tanh curve whose
// slope at the knee is 1, so the bend makes no edge of its own.
qint16 limited(int sum)
{
    const int size = std::abs(sum);
    if (size <= Mixer::Knee) return qint16(sum);
    const double room = Mixer::Ceiling - Mixer::Knee;
    const double bent = Mixer::Knee + room * std::tanh((size - Mixer::Knee) / room);
    return qint16(sum < 0 ? -std::lround(bent) : std::lround(bent));
}

} // namespace

qint64 Mixer::sounding() const
{
    qint64 most = 0;
    for (const Voice &v : voices_)
        most = std::max(most, qint64(v.wave->samples.size()) - v.at);
    return most;
}

void Mixer::add(const Wave &wave, qint64 lead)
{
    voices_.push_back({&wave, -lead});
    silent_ = 0;
}

void Mixer::mix(qint16 *out, qint64 count)
{
    silent_ = voices_.empty() ? silent_ + count : 0;
    sum_.assign(std::size_t(count), 0);
    // Each voice adds the part of it that falls in this stretch, one run of samples at a time.
    for (Voice &v : voices_) {
        const qint64 length = qint64(v.wave->samples.size());
        const qint64 from = std::max<qint64>(0, -v.at);
        const qint64 to = std::min<qint64>(count, length - v.at);
        const qint16 *in = v.wave->samples.data();
        for (qint64 i = from; i < to; ++i)
            sum_[std::size_t(i)] += in[v.at + i];
        v.at += count;
    }
    for (qint64 i = 0; i < count; ++i)
        out[i] = limited(sum_[std::size_t(i)]);
    std::erase_if(voices_, [](const Voice &v) { return v.at >= qint64(v.wave->samples.size()); });
}

} // namespace ui
