// SPDX-License-Identifier: GPL-3.0-or-later
// Takara: what the arcade knows of the game outside its window.
#include "takara.h"

#include "games/common/descriptor.h"

GameEntry Takara::descriptor()
{
    // clang-format off
    return describe<Takara>({
        .menu = {"Command2", {120, 840, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "宝探し")},
        .topic = {"Label2", {240, 840, 1095, 375}, QT_TRANSLATE_NOOP("Help", "・ 宝探し")},
        .summary = {"Label9", {1800, 840, 5175, 375}, QT_TRANSLATE_NOOP("Help", "中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。")},
        .publishedOdds = "0.00–0.88",
    });
    // clang-format on
}
