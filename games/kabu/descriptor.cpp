// SPDX-License-Identifier: GPL-3.0-or-later
// Kabu: what the arcade knows of the game outside its window.
#include "kabu.h"

#include "games/common/descriptor.h"

GameEntry Kabu::descriptor()
{
    // clang-format off
    return describe<Kabu>({
        .menu = {"Command7", {1440, 1560, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "かぶ")},
        .topic = {"Label6", {240, 3240, 975, 375}, QT_TRANSLATE_NOOP("Help", "・ かぶ")},
        .summary = {"Label13", {1800, 3240, 5175, 375}, QT_TRANSLATE_NOOP("Help", "俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）")},
        .note = GameEntry::Caption{"Label14", {1560, 3720, 6015, 495}, QT_TRANSLATE_NOOP("Help", "注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。")},
        .publishedOdds = "0.63–0.94",
    });
    // clang-format on
}
