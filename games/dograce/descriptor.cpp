// SPDX-License-Identifier: GPL-3.0-or-later
// Dango: what the arcade knows of the game outside its window.
#include "dango.h"

#include "games/common/descriptor.h"

GameEntry Dango::descriptor()
{
    // clang-format off
    return describe<Dango>({
        .menu = {"Command11", {120, 2280, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "ドッグレース")},
        .topic = {"Label18", {240, 4320, 1695, 375}, QT_TRANSLATE_NOOP("Help", "・ ドッグレース")},
        .summary = {"Label20", {1800, 4320, 5175, 375}, QT_TRANSLATE_NOOP("Help", "良くある競馬の犬版です１～２位を予想して下さい。")},
        .publishedOdds = "0.16–2.62",
    });
    // clang-format on
}
