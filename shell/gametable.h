// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "games/common/descriptor.h"

#include <QString>

#include <vector>

// The nine games, the one place that lists them all, in the order of the records window's rows:
// the menu, Help, the records window and the odds bench read each game's descriptor from here.
const std::vector<GameEntry> &gameTable();
const GameEntry *findGame(const QString &form);
