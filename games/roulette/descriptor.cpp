// SPDX-License-Identifier: GPL-3.0-or-later
// Roter: what the arcade knows of the game outside its window.
#include "roter.h"

#include "games/common/descriptor.h"

GameEntry Roter::descriptor()
{
    // clang-format off
    return describe<Roter>({
        .menu = {"Command3", {1440, 840, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "ルーレット")},
        .topic = {"Label5", {240, 2640, 1335, 375}, QT_TRANSLATE_NOOP("Help", "・ ルーレット")},
        .summary = {"Label12", {1800, 2640, 5295, 375}, QT_TRANSLATE_NOOP("Help", "次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）")},
        .publishedOdds = "0.71–0.86",
    });
    // clang-format on
}
