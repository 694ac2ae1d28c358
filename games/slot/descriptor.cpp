// SPDX-License-Identifier: GPL-3.0-or-later
// Slot: what the arcade knows of the game outside its window, and how the odds bench
// measures it.
#include "slot.h"

#include "games/common/descriptor.h"
#include "games/slot/rules/reels.h"

#include <vector>

namespace {

using odds::exactText;
using odds::Row;

// Odds. Slot machine: three start rows, each Int(10 Rnd); the stake times the pay factor.

void measure(std::vector<Row> &rows, core::Random &random, long plays)
{
    double exact = 0;
    for (int r1 = 0; r1 < slot::Rows; ++r1)
        for (int r2 = 0; r2 < slot::Rows; ++r2)
            for (int r3 = 0; r3 < slot::Rows; ++r3)
                exact += slot::spinFromStartRows(r1, r2, r3).PayFactor / 1000.0;
    Row row{"Slot machine", "any stake (pays stake × flag factor)", {}, exactText(exact)};
    for (long i = 0; i < plays; ++i) {
        const int r1 = random.pick(slot::Rows);
        const int r2 = random.pick(slot::Rows);
        const int r3 = random.pick(slot::Rows);
        row.measured.add(double(slot::payout(1, slot::spinFromStartRows(r1, r2, r3).PayFactor)));
    }
    rows.push_back(row);
}

} // namespace

GameEntry Slot::descriptor()
{
    // clang-format off
    return describe<Slot>({
        .menu = {"Command5", {1440, 120, 1095, 495}, QT_TRANSLATE_NOOP("GameMain", "スロット")},
        .topic = {"Label4", {240, 2040, 1095, 375}, QT_TRANSLATE_NOOP("Help", "・ スロット")},
        .summary = {"Label11", {1800, 2040, 5175, 375}, QT_TRANSLATE_NOOP("Help", "シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。")},
        .publishedOdds = "1.19",
        .odds = GameEntry::Odds{0, measure},
    });
    // clang-format on
}
