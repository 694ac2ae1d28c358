// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filestatus.h"
#include "records.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Game_C: the shared credit balance and the settings file it is kept in.
//
// The file "ZelkGame.ini" holds, in section MAIN, the balance (CREDIT) and two check values
// (BACK = CREDIT + 1963, MIRROR = CREDIT + 1122) that expose a balance edited by hand; the dog
// race and the puzzle keep keys of their own there. Numbers are written with a leading blank
// when not negative (" 100") and a minus sign otherwise.
class Game_C
{
public:
    static constexpr const char *FileName = "ZelkGame.ini";
    static constexpr const char *Section = "MAIN";
    static constexpr std::int32_t ResetBalance = 10;

    std::int32_t Credit = 0;
    QString IniPath;
    // How the games have treated the player; saved with the balance, in a file of its own.
    Records Record;

    // Told of every attempt to keep something in a file (problem None when it was written), and
    // at the start of a file found where no save will write (it cannot be read, or is not text).
    std::function<void(const FileStatus &)> report;

    // Where the settings file lives: beside the program when that directory can be written,
    // otherwise (an installed program) in the per-user application data directory.
    static QString settingsPath(const QString &programDir);

    // The start, once the single-copy lock beside IniPath is held: removes what killed saves
    // left beside the two files, starts a new per-user settings file from a copy of `beside`
    // (the file beside the program, when it is another one), loads the balance and the records
    // of these games, and reconciles the two (below).
    void Load(const QStringList &forms, const QDate &today, const QString &beside = QString());
    // Reads the balance. A file whose three values do not belong together, or whose balance does
    // not fit 32 bits, gives the reset balance of 10; no file gives 100.
    void LoadCredit();
    // Writes CREDIT, BACK and MIRROR together, replacing the file whole and keeping every other
    // line. False when the file could not be written, or when what is in its place cannot be
    // read whole or is not text (it is left alone); play goes on with the balance held.
    //
    // The records, once loaded, are saved first, saying which balance they account for and which
    // one the settings file held until now. A kill between the two files leaves records one save
    // ahead of the settings file; Load() then finishes that save by taking the balance the records
    // account for. Any other difference between the two (a hand edit, a lost file) is counted in
    // the records as an unrecorded change. So at every start the records account for the balance
    // and every play whose save began is counted once or not at all.
    bool SaveCredit();

    // The accounting, kept here alone: every credit that leaves the balance is a stake and every
    // credit that comes back a settlement, each counted in the records of the game (its form's
    // name) with it; a fresh start adds 100. So the records always account for the balance.
    //
    // Takes `amount` from the balance: false, and nothing taken, when the balance holds less.
    bool stake(const QString &form, std::int64_t amount);
    // Adds a play's payout and counts the play: the balance stops at its 32-bit limit, and what
    // was really added is returned.
    std::int64_t settle(const QString &form, std::int64_t payout);
    // Starts again from 100 credits when the balance is 0 or below (a debt written off is a
    // change no game made) and saves; false, and nothing changed, when the balance is above 0.
    bool freshStart();

    // Other keys of section MAIN, for the games that keep their own values.
    QByteArray readKey(const QByteArray &key, const QByteArray &fallback) const;
    bool writeKeys(const QList<QPair<QByteArray, QByteArray>> &keys) const;

private:
    void tell(const FileStatus &status) const;
    FileStatus write(const QList<QPair<QByteArray, QByteArray>> &keys) const;
    // The balance the settings file holds, as LoadCredit() would read it now.
    std::int32_t saved_ = 0;
};
