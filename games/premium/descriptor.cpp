// SPDX-License-Identifier: GPL-3.0-or-later
// Winner: what the arcade knows of the game outside its window.
#include "winner.h"

#include "games/common/descriptor.h"

GameEntry Winner::descriptor()
{
    // clang-format off
    return describe<Winner>({
        .menu = {"Command6", {2760, 120, 1095, 375}, QT_TRANSLATE_NOOP("GameMain", "おまけ")},
        .topic = {"Label15", {240, 5640, 975, 375}, QT_TRANSLATE_NOOP("Help", "・ おまけ")},
        .summary = {"Label16", {1680, 5640, 5295, 375}, QT_TRANSLATE_NOOP("Help", "１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。")},
        .publishedOdds = "0.00",
    });
    // clang-format on
}
