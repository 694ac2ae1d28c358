// SPDX-License-Identifier: GPL-3.0-or-later
// Slot: what the arcade knows of the game outside its window.
#include "slot.h"

#include "games/common/descriptor.h"

GameEntry Slot::descriptor()
{
    // clang-format off
    return describe<Slot>({
        .menu = {"Command5", {1440, 120, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "スロット")},
        .topic = {"Label4", {240, 2040, 1095, 375}, QT_TRANSLATE_NOOP("Help", "・ スロット")},
        .summary = {"Label11", {1800, 2040, 5175, 375}, QT_TRANSLATE_NOOP("Help", "シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。")},
        .publishedOdds = "1.19",
    });
    // clang-format on
}
