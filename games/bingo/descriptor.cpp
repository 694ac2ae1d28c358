// SPDX-License-Identifier: GPL-3.0-or-later
// Bingo: what the arcade knows of the game outside its window.
#include "bingo.h"

#include "games/common/descriptor.h"

GameEntry Bingo::descriptor()
{
    // clang-format off
    return describe<Bingo>({
        .menu = {"Command1", {120, 120, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "ビンゴ")},
        .topic = {"Label1", {240, 240, 975, 375}, QT_TRANSLATE_NOOP("Help", "・ ビンゴ")},
        .summary = {"Label8", {1800, 240, 5175, 375}, QT_TRANSLATE_NOOP("Help", "１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。")},
        .publishedOdds = "1.47",
    });
    // clang-format on
}
