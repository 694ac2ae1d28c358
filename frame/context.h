// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random.h"
#include "present/happening.h"
#include "runtime/scheduler.h"
#include "store/game_c.h"

// What every window of the arcade shares: the clock, chance, the credit store and the stage on
// which what happens in a play is presented. The program passes the real ones; a test passes a
// virtual clock, scripted chance and a stage with a recording presenter.
struct Context
{
    ui::Scheduler &clock;
    core::Random &random;
    Game_C &game;
    ui::Stage &stage;
};
