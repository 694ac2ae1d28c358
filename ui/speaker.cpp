// SPDX-License-Identifier: GPL-3.0-or-later
#include "speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace ui {

namespace {

// What the audio system says as it looks for a sound server and a device: on a machine without
// sound, warnings that are nothing to the player.
void unheard(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

QtSpeaker::QtSpeaker() = default;
QtSpeaker::~QtSpeaker() = default;

void QtSpeaker::prepareSoon()
{
    QTimer::singleShot(0, this, [this] { prepare(); });
}

void QtSpeaker::prepare()
{
    if (prepared_) return;
    prepared_ = true;
    // A machine without sound stays silent: no sounds are made, and nothing is said about it.
    const QtMessageHandler passOn = qInstallMessageHandler(unheard);
    const bool heard = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(passOn);
    if (!heard) return;
    for (int i = 0; i < SoundCount; ++i) {
        auto *effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/assets/sounds/%1.wav")
                                   .arg(QLatin1String(fileName(Sound(i))))));
        effects_[i] = effect;
    }
}

void QtSpeaker::play(Sound sound)
{
    prepare();
    if (QSoundEffect *effect = effects_[int(sound)]) effect->play();
}

} // namespace ui
