// SPDX-License-Identifier: GPL-3.0-or-later
#include "keymap.h"

#include <QKeySequence>

namespace ui::keymap {

namespace {

// A key as its cap reads, the same in every language ("R", "Esc", "Ctrl+R").
QString cap(QKeyCombination key)
{
    // PortableText names keys in English whatever the system language, unlike NativeText.
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

} // namespace

// Builds the key list as pairs of the keys' text and what they do, grouped by where they act; the
// same digit range heads two rows.
std::vector<Entry> Keys::entries(const QStringList &menuGames)
{
    // The digit range is written as its first and last cap joined by a wave dash.
    const QString digits = tr("%1〜%2").arg(cap(Qt::Key(FirstDigit)), cap(Qt::Key(LastDigit)));
    QString open = tr("メニュー：その番号のゲームを開く");
    if (!menuGames.isEmpty()) {
        QStringList numbered;
        // Games are numbered from 1 in menu order: two games A and B give "1 A、2 B" inside the
        // brackets.
        for (int i = 0; i < menuGames.size(); ++i)
            numbered << QStringLiteral("%1 %2").arg(i + 1).arg(menuGames[i]);
        // The disambiguation texts tell translators what the bracket and the separator hold.
        open += tr("（%1）", "the games the digits open")
                    .arg(numbered.join(tr("、", "between two of the games")));
    }
    // Only the size keys are shown with Ctrl; the other keys are shown as their plain caps.
    return {
        // Every window.
        {tr("Tab / Shift+Tab"), tr("次のボタンや盤へ／前へ")},
        {tr("矢印キー"), tr("盤の中を移動（端では端と知らせる）")},
        {tr("Space / Enter"), tr("押す（賭ける、スタート、宝箱を開ける）")},
        {cap(Mute), tr("音のオン／オフ（右クリックのメニューにも）")},
        {QStringList{cap(Qt::CTRL | Larger), cap(Qt::CTRL | Smaller), cap(Qt::CTRL | Designed)}
             .join(QStringLiteral(" / ")),
         tr("大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）")},
        // The game windows.
        {digits, tr("ゲームの窓：選んだ賭けにその数だけ賭ける")},
        {cap(Stakes), tr("ゲームの窓：テーブルの賭けとクレジットを読み上げる")},
        {cap(Start), tr("ゲームの窓：STARTを押す（どこにいても）")},
        {cap(Repeat), tr("ゲームの窓：最後の結果をもう一度読み上げる")},
        {cap(Leave),
         tr("ゲームの窓：やめてメニューに戻る（PLAY OUT）　ヘルプ・Ver情報・成績：閉じる")},
        // The dice board.
        {tr("1〜6 1〜6 / A〜I"), tr("サイコロ：二つの目でその組へ（3、5で3と5へ）　A〜I：その枠へ（"
                                    "線の上ではその枠を通る線へ）")},
        // The menu.
        {digits, open},
        {cap(Records), tr("メニュー：成績を見る")},
        // Help.
        {tr("↓ / ↑"), tr("ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）")},
        {tr("PageDown / PageUp"), tr("ヘルプ：１画面ずつスクロールする")},
        {tr("Home / End"), tr("ヘルプ：先頭／最後までスクロールする")},
    };
}

} // namespace ui::keymap
