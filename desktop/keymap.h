// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// Every key the arcade answers beyond what Qt's controls do by themselves, in one place: the
// windows take their keys from here, and Help's list of keys is made from the same table.
namespace ui::keymap {

// In every game window:
inline constexpr Qt::Key Repeat = Qt::Key_R;     // the last result again
inline constexpr Qt::Key Stakes = Qt::Key_S;     // the stakes on the table and the balance
inline constexpr Qt::Key Leave = Qt::Key_Escape; // the window's leave button (PLAY OUT)
inline constexpr Qt::Key Start = Qt::Key_P;      // the window's START, wherever the focus is
// 1 to 9 stake that many credits at once on the focused bet. On the menu, the digit of a game's
// place opens it.
inline constexpr int FirstDigit = Qt::Key_1;
inline constexpr int LastDigit = Qt::Key_9;
inline int digitOf(int key)
{
    return key >= FirstDigit && key <= LastDigit ? key - Qt::Key_0 : 0;
}
// In every window:
inline constexpr Qt::Key Mute = Qt::Key_M; // the sound off or on
// With Ctrl, in every window: the arcade a size larger, smaller, back to 100 %.
inline constexpr Qt::Key Larger = Qt::Key_Plus, Smaller = Qt::Key_Minus, Designed = Qt::Key_0;
// On the menu: the records.
inline constexpr QKeyCombination Records{Qt::ControlModifier, Qt::Key_R};
// In Help: the next part of the text and the previous one.
inline constexpr Qt::Key NextPart = Qt::Key_Down;
inline constexpr Qt::Key PreviousPart = Qt::Key_Up;

// One line of Help's list: the keys as a player reads them and what they do, translated.
struct Entry
{
    QString keys;
    QString what;
};

class Keys
{
    Q_DECLARE_TR_FUNCTIONS(Keys)
public:
    // The keys in the order Help lists them. menuGames: the games the menu's digits open, from
    // 1 on, as the menu names them; the menu's line lists them.
    static std::vector<Entry> entries(const QStringList &menuGames = {});
};

} // namespace ui::keymap
