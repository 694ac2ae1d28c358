// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QWidget;

namespace ui {

// The program's speaker. The sound server's (audio/speaker.h) is built as a module of its own,
// zelkgame-sound.so, and loaded once the menu is drawn: starting the arcade loads none of the
// audio system's libraries. Until then, and where the module is missing or cannot be
// loaded, the arcade is silent and says nothing.
class ModuleSpeaker : public QObject, public Speaker
{
    Q_OBJECT
public:
    void play(Sound sound) override;
    // Loads the module once `window` has been painted (the events of the paint handled first).
    void loadOncePainted(QWidget *window);

    // The function the module exports: makes its speaker, which starts preparing the audio.
    static constexpr const char *Entry = "zelkgame_make_speaker";
    using Make = Speaker *(*)();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the module is looked for, in turn: the file ARCADE_SOUND_MODULE names, beside the
    // program, and where it is installed.
    static QStringList places();
    void load();
    std::unique_ptr<Speaker> speaker_;
};

} // namespace ui
