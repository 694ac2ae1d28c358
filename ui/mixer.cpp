// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer.h"

#include <algorithm>

namespace ui {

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
        out[i] = qint16(std::clamp(sum_[std::size_t(i)], -32768, 32767));
    std::erase_if(voices_, [](const Voice &v) { return v.at >= qint64(v.wave->samples.size()); });
}

} // namespace ui
