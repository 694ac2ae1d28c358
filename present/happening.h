// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sounds.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

// What a player now sees happen in a game, told once, as the window shows it. A game describes
// what happens in the same few kinds as every other game, with its own words and the sound it
// chose; the presentations (the screen reader's announcement, the sound) decide what to make of
// it and know no game. A description is data, so that a test can read the stream of a whole play.
struct Happening
{
    enum class Kind {
        Stake,   // credits staked; `source` is the box that shows the stake now on the table
        Start,   // a play begins: START, a throw, a deal, the start of a race
        Step,    // a step of an animation (a reel moved on, the dogs' stride): heard, never read
        Sight,   // something the play now shows (a card turned, a chest opened); `text` names it
        Outcome, // the outcome as a whole, in a few words (`text`)
        Settle,  // the play is settled: `amount` paid back of `staked`, `credit` the balance now
        Notice,  // anything else the player should hear (`text`)
        Repeat,  // the player asked to hear the last result again
    };

    Kind kind;
    // What the player now sees, in a few words, in the player's language ("gold", "3 and 5").
    QString text = {};
    // The widget that shows it, where there is one (a chest, a stake box, a card).
    QPointer<const QWidget> source = nullptr;
    std::int64_t amount = 0;
    std::int64_t staked = 0;
    std::int64_t credit = 0;
    // A settlement of a price paid for what is bought: neither won nor lost.
    bool purchase = false;
    // How a Step or a Sight sounds, as its game chose.
    std::optional<Sound> sound = std::nullopt;

    // Steps of an animation: many a second, never anything to read.
    bool isStep() const { return kind == Kind::Step; }
};

// A way of presenting what happens: speech, sound, a test's recording.
class Presenter
{
public:
    virtual ~Presenter() = default;
    // `window` is the window where it happened.
    virtual void present(QWidget *window, const Happening &happening) = 0;
};

// Hands each happening to every presentation, in the order they were added.
class Stage
{
public:
    void add(Presenter *presenter) { presenters_.push_back(presenter); }
    void remove(Presenter *presenter) { std::erase(presenters_, presenter); }
    void tell(QWidget *window, const Happening &happening) const
    {
        for (Presenter *p : presenters_)
            p->present(window, happening);
    }

private:
    std::vector<Presenter *> presenters_;
};

} // namespace ui
