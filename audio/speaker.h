// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/sound.h"

#include <QObject>
#include <QString>

#include <memory>

namespace ui {

// The arcade's speaker: the sounds mixed into one stream of the sound server (PulseAudio, or
// PipeWire through its PulseAudio interface), which asks for the samples from a thread of its
// own, so that a busy window (the dice tumbling, the race) never starves it. Every sound is
// heard a short lead after it is asked for, placed by where the server says the stream is being
// played, so that the delay stays what it is through a session; the lead follows what this
// machine can feed without the stream running dry. One stream for all starts every sound at
// once, however short, and lets sounds overlap. The stream runs while something sounds and
// stops after ten seconds of silence, so that an idle arcade costs nothing. Without a sound
// server it is silent and says nothing; when the server goes away and comes back, the next
// sounds find it again. The sounds are read once the menu is up so that start-up does not wait
// for the audio system. With ARCADE_REPORT_SOUNDS=FILE it adds a line to FILE for every sound
// it is asked to play, "<CLOCK_MONOTONIC ms> <name>", for the test that records what is played.
class PulseSpeaker : public QObject, public Speaker
{
    Q_OBJECT
public:
    PulseSpeaker();
    ~PulseSpeaker() override;
    void play(Sound sound) override;
    // Reads the sounds and finds the sound server soon, after the events waiting now (the first
    // window's painting).
    void prepareSoon();

private:
    class Stream;
    void report(Sound sound, qint64 ms) const;
    std::unique_ptr<Stream> stream_;
    QString report_;
};

} // namespace ui
