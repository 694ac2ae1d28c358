// SPDX-License-Identifier: GPL-3.0-or-later
// Card: what the arcade knows of the game outside its window.
#include "card.h"

#include "games/common/descriptor.h"

GameEntry Card::descriptor()
{
    // clang-format off
    return describe<Card>({
        .menu = {"Command12", {1440, 2280, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "マーク")},
        .topic = {"Label19", {240, 4920, 975, 375}, QT_TRANSLATE_NOOP("Help", "・ マーク")},
        .summary = {"Label21", {1800, 4920, 5295, 255}, QT_TRANSLATE_NOOP("Help", "５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。")},
        .publishedOdds = "0.53–2.88",
    });
    // clang-format on
}
