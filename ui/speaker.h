// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound.h"

#include <QObject>
#include <QString>
#include <QThread>

namespace ui {

// The arcade's speaker: the sounds mixed into one Qt Multimedia audio stream, fed from a thread
// of its own so that a busy window (the dice tumbling, the race) never starves it. The stream
// runs while something sounds and stops after ten seconds of silence, so that an idle arcade costs
// nothing; one stream for all starts every sound at once, however short, and lets sounds
// overlap. Every sound is heard the same short time after it is asked for, in step with what
// the player sees. The sounds are read once the menu is up so that start-up does not wait for
// the audio system. Without a sound server or an audio device it is silent and says nothing.
// With ARCADE_REPORT_SOUNDS=FILE it adds a line to FILE for every sound it is asked to play,
// "<CLOCK_MONOTONIC ms> <name>", for the test that records what is played.
class QtSpeaker : public QObject, public Speaker
{
    Q_OBJECT
public:
    QtSpeaker();
    ~QtSpeaker() override;
    void play(Sound sound) override;
    // Prepares the audio in its thread soon, after the events waiting now (the first window's
    // painting).
    void prepareSoon();

private:
    class Engine;
    void report(Sound sound, qint64 ms) const;
    QThread thread_;
    Engine *engine_;
    QString report_;
};

} // namespace ui
