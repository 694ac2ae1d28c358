// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/size.h"
#include "frame/context.h"
#include "present/announce.h"
#include "present/sound.h"
#include "shell/savenotice.h"
#include "store/singlecopy.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class GameMain;
class QMessageBox;

// The arcade's start-up: one running copy per settings file, the balance loaded, the menu shown.
class Arcade
{
public:
    // The messages' title and texts as written; shown translated (context "Arcade").
    static constexpr const char *Title = QT_TRANSLATE_NOOP("Arcade", "Zelkのゲーム屋さん");
    static constexpr const char *SecondCopyMessage =
        QT_TRANSLATE_NOOP("Arcade", "既に､起動されています。");
    // A lock that is not another running copy's: %1 the reason, %2 the lock file.
    static constexpr const char *LockNotCreatedMessage = QT_TRANSLATE_NOOP(
        "Arcade", "ロックファイルを作成できないため、起動できません。\n理由: %1\nファイル: %2");
    static constexpr const char *LockUnreadableMessage = QT_TRANSLATE_NOOP(
        "Arcade", "前回の起動が残したロックファイルを読めないため、起動できません。"
                  "\n理由: %1\nファイル: %2\n"
                  "ほかに起動していなければ、このファイルを削除してください。");
    static constexpr const char *LockNotRemovedMessage = QT_TRANSLATE_NOOP(
        "Arcade", "前回の起動が残したロックファイルを削除できないため、起動できません。"
                  "\n理由: %1\nファイル: %2\n"
                  "ほかに起動していなければ、このファイルを削除してください。");
    // The message box of a start that cannot go on, not yet shown; `name` its object name.
    static std::unique_ptr<QMessageBox> message(const char *name, const QString &text);
    // Why a start cannot go on: the second copy's message, or why the lock cannot be taken.
    static QString lockMessage(const SingleCopy::Result &result);

    // The pixmap cache's size in KiB while the arcade runs.
    static constexpr int PixmapCacheKb = 512;

    // What is heard goes to `speaker` (the program's is the sound server's, a test's a fake).
    Arcade(ui::Scheduler &clock, core::Random &random, ui::Speaker &speaker);
    ~Arcade();

    // Forms IniPath for the program's directory and takes the single-copy lock. When another copy
    // holds it, shows the message and returns false without reading or writing the settings
    // file; a lock that cannot be taken for another reason shows that reason the same way.
    // Otherwise loads the balance and the records and shows the menu.
    bool start(const QString &programDir);

    Game_C &game() { return game_; }
    ui::Stage &stage() { return stage_; }
    ui::SoundPresenter &sound() { return sound_; }
    GameMain *menu() const { return menu_.get(); }
    SaveNotice &saveNotice() { return notice_; }
    ui::size::Switch *sizeSwitch() const { return size_.get(); }

private:
    // Starts the program again into the size the player chose (desktop/size.h).
    void restart();

    Game_C game_;
    ui::Stage stage_;
    ui::SoundPresenter sound_;
    ui::Announcer announcer_;
    Context context_;
    SaveNotice notice_;
    std::unique_ptr<SingleCopy> lock_;
    std::unique_ptr<GameMain> menu_;
    std::unique_ptr<ui::size::Switch> size_;
};
