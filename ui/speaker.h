// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound.h"

#include <QObject>

#include <array>

class QSoundEffect;

namespace ui {

// The arcade's speaker: Qt Multimedia's sound effects, one a sound, loaded once the menu is up so
// that start-up does not wait for the audio system. Without a sound server or an audio device it
// is silent and says nothing.
class QtSpeaker : public QObject, public Speaker
{
    Q_OBJECT
public:
    QtSpeaker();
    ~QtSpeaker() override;
    void play(Sound sound) override;
    // Loads the sounds soon, after the events waiting now (the first window's painting).
    void prepareSoon();

private:
    void prepare();
    std::array<QSoundEffect *, SoundCount> effects_{};
    bool prepared_ = false;
};

} // namespace ui
