// SPDX-License-Identifier: GPL-3.0-or-later
// Dice: what the arcade knows of the game outside its window.
#include "dice.h"

#include "games/common/descriptor.h"

GameEntry Dice::descriptor()
{
    // clang-format off
    return describe<Dice>({
        .menu = {"Command4", {120, 1560, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "サイコロ")},
        .topic = {"Label3", {240, 1440, 1215, 375}, QT_TRANSLATE_NOOP("Help", "・ サイコロ")},
        .summary = {"Label10", {1800, 1440, 5175, 375}, QT_TRANSLATE_NOOP("Help", "２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。")},
        .publishedOdds = "1.00",
    });
    // clang-format on
}
