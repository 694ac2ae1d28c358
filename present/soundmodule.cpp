// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundmodule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {
const char *const ModuleFile = "zelkgame-sound.so";
}

void ModuleSpeaker::play(Sound sound)
{
    // Until load() succeeds, speaker_ is empty, so every sound is dropped and nothing reports it.
    if (speaker_) speaker_->play(sound);
}

void ModuleSpeaker::loadOncePainted(QWidget *window)
{
    window->installEventFilter(this);
}

bool ModuleSpeaker::eventFilter(QObject *watched, QEvent *event)
{
    // The filter removes itself on the first paint so that loading is queued only once; the
    // zero-length single shot runs load() after the events now queued, the paint's included, are
    // handled. Returning false lets the paint reach the window.
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &ModuleSpeaker::load);
    }
    return false;
}

QStringList ModuleSpeaker::places()
{
    const QString named = qEnvironmentVariable("ARCADE_SOUND_MODULE");
    // A named module replaces the other places; if it cannot be loaded, no other place is tried.
    if (!named.isEmpty()) return {named};
    QStringList out{QCoreApplication::applicationDirPath() + QLatin1Char('/') + ModuleFile};
#ifdef ARCADE_MODULE_DIR
    out << QLatin1String(ARCADE_MODULE_DIR "/") + ModuleFile;
#endif
    return out;
}

void ModuleSpeaker::load()
{
    if (speaker_) return;
    for (const QString &place : places()) {
        QLibrary module(place);
        // The module is never unloaded: its speaker's thread runs until the program ends.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        // A library that does not load, or lacks Entry, resolves to null and the next place is
        // tried.
        if (auto make = reinterpret_cast<Make>(module.resolve(Entry))) {
            speaker_.reset(make());
            return;
        }
    }
}

} // namespace ui
