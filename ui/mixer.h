// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wave.h"

#include <QtGlobal>

#include <vector>

namespace ui {

// The sounds now playing, added sample by sample into what the stream plays. Where they add up
// past what a sample holds, the sum is held at the limit rather than wrapped round (a wrapped
// sum is heard as a click).
class Mixer
{
public:
    // idleSamples: how long a stretch of silence makes the mixer idle.
    explicit Mixer(qint64 idleSamples) : idleSamples_(idleSamples) {}
    // Adds a sound, heard after `lead` samples of what is mixed next.
    void add(const Wave &wave, qint64 lead);
    // Whether the stream has had nothing to play for idleSamples.
    bool idle() const { return silent_ >= idleSamples_; }
    // The next `count` samples.
    void mix(qint16 *out, qint64 count);

private:
    struct Voice
    {
        const Wave *wave;
        qint64 at; // the next sample; below 0 while it waits
    };
    qint64 idleSamples_;
    std::vector<Voice> voices_;
    std::vector<int> sum_;
    qint64 silent_ = 0;
};

} // namespace ui
