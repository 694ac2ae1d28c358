// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace ui {

// A sound as the arcade keeps it: 16-bit mono samples and their rate.
struct Wave
{
    std::vector<std::int16_t> samples;
    int rate = 0;
};

// Reads a WAV file of 16-bit mono PCM (as tools/make-sounds.py writes them); an empty Wave for
// anything else.
Wave readWave(const QByteArray &data);

} // namespace ui
