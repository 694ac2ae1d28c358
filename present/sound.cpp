// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include "desktop/keymap.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>

namespace ui {

namespace {

constexpr const char *MutedKey = "sound/muted";

// A play that paid back at most this many times its stake is a small win; up to Grand times, a
// win; more, a big one.
constexpr std::int64_t Modest = 2, Grand = 10;

Sound settlementSound(const Happening &h)
{
    if (h.amount <= 0) return Sound::Lose;
    if (h.amount <= Modest * h.staked) return Sound::WinSmall;
    if (h.amount <= Grand * h.staked) return Sound::Win;
    return Sound::WinBig;
}

} // namespace

std::optional<Sound> soundOf(const Happening &h)
{
    using K = Happening::Kind;
    switch (h.kind) {
    case K::Stake:
        return Sound::Coin;
    case K::Start:
        return Sound::Start;
    case K::Step:
    case K::Sight:
        return h.sound;
    case K::Settle:
        if (h.purchase) return std::nullopt;
        return settlementSound(h);
    case K::Outcome:
    case K::Notice:
    case K::Repeat:
        return std::nullopt;
    }
    return std::nullopt;
}

SoundPresenter::SoundPresenter(Speaker &speaker, const Scheduler *clock)
    : speaker_(speaker), clock_(clock)
{
}

void SoundPresenter::present(QWidget *, const Happening &happening)
{
    if (muted_) return;
    const auto sound = soundOf(happening);
    if (!sound) return;
    if (clock_ && (*sound == Sound::Tick || *sound == Sound::Stride)) {
        const Ms now = clock_->now();
        if (lastStep_ && now - *lastStep_ < Ms(1000 / StepsPerSecond)) return;
        lastStep_ = now;
    }
    speaker_.play(*sound);
}

void SoundPresenter::restore()
{
    muted_ = QSettings().value(QLatin1String(MutedKey), false).toBool();
}

void SoundPresenter::setMuted(bool muted, QWidget *window)
{
    muted_ = muted;
    QSettings().setValue(QLatin1String(MutedKey), muted);
    if (stage_ && window)
        stage_->tell(window,
                     {Happening::Kind::Notice, muted ? tr("sound off") : tr("sound on"), {}});
}

void SoundPresenter::installSwitch(Stage &stage)
{
    stage_ = &stage;
    qApp->installEventFilter(this);
}

void SoundPresenter::addEntry(QMenu *menu, QWidget *window)
{
    QAction *entry = menu->addAction(tr("サウンド"));
    entry->setObjectName(QStringLiteral("Sound"));
    entry->setCheckable(true);
    entry->setChecked(!muted_);
    entry->setShortcut(QKeySequence(keymap::Mute));
    connect(entry, &QAction::toggled, this,
            [this, window = QPointer<QWidget>(window)](bool on) { setMuted(!on, window); });
}

bool SoundPresenter::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ContextMenu) return false;
    auto *w = qobject_cast<QWidget *>(o);
    // Taken where it is first delivered (the focus widget, the widget under the pointer), so it
    // does not go on to the parents.
    if (!w) return false;
    QWidget *window = w->window();
    // A menu of its own (the context menu itself) and Qt's message boxes keep their keys.
    if (qobject_cast<QMenu *>(window)) return false;
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() != keymap::Mute || key->modifiers() & ~Qt::KeypadModifier) return false;
        if (!key->isAutoRepeat()) setMuted(!muted_, window);
        return true;
    }
    auto *menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addEntry(menu, window);
    if (moreEntries_) moreEntries_(menu, window);
    const auto *context = static_cast<QContextMenuEvent *>(e);
    menu->popup(context->globalPos());
    // Opened from the keyboard (the Menu key), the menu stands on its entry, which a screen
    // reader then reads ("Sound, check menu item, checked"); opened with no entry chosen, it
    // says nothing.
    if (context->reason() == QContextMenuEvent::Keyboard)
        menu->setActiveAction(menu->actions().value(0));
    return true;
}

} // namespace ui
