// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "happening.h"
#include "runtime/scheduler.h"

#include <QObject>

#include <functional>
#include <optional>

class QMenu;

namespace ui {

// The sound of what happens; none for what is only read (an outcome's words, a notice) and for
// the settlement of a purchase.
std::optional<Sound> soundOf(const Happening &happening);

// Plays sounds: the arcade's speaker is the sound server's (audio/speaker.h, loaded by
// present/soundmodule.h), a test's records them.
class Speaker
{
public:
    virtual ~Speaker() = default;
    virtual void play(Sound sound) = 0;
};

// The presentation of what happens as sound, with the player's mute. The sound is on at the
// first start; the mute is kept per user (QSettings), not in the settings file of the balance.
class SoundPresenter : public QObject, public Presenter
{
    Q_OBJECT
public:
    // With a clock, the steps of an animation (a reel's tick, the dogs' stride) are heard at most
    // StepsPerSecond times a second, each apart, not run together into a hiss.
    explicit SoundPresenter(Speaker &speaker, const Scheduler *clock = nullptr);
    static constexpr int StepsPerSecond = 15;
    void present(QWidget *window, const Happening &happening) override;

    bool muted() const { return muted_; }
    // Mutes or unmutes, remembers it and tells it in `window` (heard through the stage's other
    // presentations, the screen reader's).
    void setMuted(bool muted, QWidget *window = nullptr);
    // Reads the remembered mute.
    void restore();
    // Offers the mute in every window of the application: keymap::Mute, and a checkable entry in a
    // context menu (right click, the Menu key).
    void installSwitch(Stage &stage);
    // The context menu's entry, for `window`.
    void addEntry(QMenu *menu, QWidget *window);
    // More entries every window's context menu offers after the sound's (the size's).
    void addMenuEntries(std::function<void(QMenu *, QWidget *)> entries)
    {
        moreEntries_ = std::move(entries);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Speaker &speaker_;
    const Scheduler *clock_;
    std::optional<Ms> lastStep_; // when a step was last heard
    Stage *stage_ = nullptr;
    bool muted_ = false;
    std::function<void(QMenu *, QWidget *)> moreEntries_;
};

} // namespace ui
