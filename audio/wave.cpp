// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave.h"

#include <QtEndian>

namespace ui {

// Walks the chunks from offset 12, each a 4-byte id and a little-endian 4-byte size before its
// body; an empty Wave unless a mono 16-bit PCM "fmt ", a positive rate and samples are found.
Wave readWave(const QByteArray &data)
{
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") return {};
    Wave w;
    bool pcm = false;
    // Chunks after the header: "fmt " (PCM, one channel, 16 bits) and "data".
    for (qsizetype at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + at + 4);
        const qsizetype body = at + 8;
        // A size running past the data's end rejects the whole file instead of reading beyond it.
        if (size > quint64(data.size() - body)) return {};
        const char *p = data.constData() + body;
        if (id == "fmt " && size >= 16) {
            pcm = qFromLittleEndian<quint16>(p) == 1 && qFromLittleEndian<quint16>(p + 2) == 1 &&
                  qFromLittleEndian<quint16>(p + 14) == 16;
            w.rate = int(qFromLittleEndian<quint32>(p + 4));
        } else if (id == "data") {
            // An odd size drops its last byte: 5 bytes give 2 samples.
            w.samples.resize(size / 2);
            for (quint32 i = 0; i < size / 2; ++i)
                w.samples[i] = qFromLittleEndian<qint16>(p + 2 * i);
        }
        // An odd-sized body is followed by one pad byte: size 5 at body 20 puts the next chunk at
        // 26.
        at = body + size + (size & 1);
    }
    if (!pcm || w.rate <= 0 || w.samples.empty()) return {};
    return w;
}

} // namespace ui
