// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wave.h"

#include <QtGlobal>

#include <vector>

namespace ui {

// The sounds now playing, added sample by sample into what the stream plays. A sum beyond what one
// sound reaches (its peak, -3 dBFS) is bent smoothly towards a ceiling below full scale: sounds
// that overlap are never clipped (a clipped or wrapped sum is heard as a click), and one sound
// alone passes unchanged.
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
    // How many samples of what is mixed next the sounds added so far still fill.
    qint64 sounding() const;
    // The knee and the ceiling of the sum, in sample values.
    static constexpr int Knee = 23200, Ceiling = 31100;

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
