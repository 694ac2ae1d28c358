// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_c.h"

#include "core/numval.h"
#include "inifile.h"
#include "savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <limits>

namespace {

bool canWriteIn(const QString &dir)
{
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".ZelkGame-XXXXXX")));
    return probe.open();
}

} // namespace

QString Game_C::settingsPath(const QString &programDir)
{
    QString dir = programDir;
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    const QString beside = dir + QLatin1String(FileName);
    // The file is replaced by a new one and its lock file is made beside it: both need the
    // directory, not only the file, to be writable.
    if (canWriteIn(programDir)) return beside;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return QDir(user).filePath(QLatin1String(FileName));
}

void Game_C::Load(const QStringList &forms, const QDate &today, const QString &beside)
{
    const QString records = Records::pathBeside(IniPath);
    savefile::removeLeftovers(IniPath);
    savefile::removeLeftovers(records);
    // A new per-user file goes on from the file beside the program: its balance and keys.
    const QFileInfo own(IniPath), besideInfo(beside);
    if (!beside.isEmpty() && besideInfo.absoluteFilePath() != own.absoluteFilePath() &&
        !own.exists() && !own.isSymLink() && besideInfo.isFile()) {
        if (const auto ini = IniFile::read(beside)) ini->save(IniPath);
    }
    LoadCredit();
    FileStatus why;
    Record.load(records, forms, today, &why);
    if (!why.ok()) tell(why);

    // The records account for another balance than the settings file holds.
    const std::optional<std::int32_t> accounted = Record.balance();
    if (!accounted || *accounted == Credit) return;
    // A save cut off between the two files: the records were written for the new balance, the
    // settings file still holds the one before. The save is finished by taking the new balance.
    // (Records older than the settings file were not written by that save: one of their saves
    // failed, and the balance that was saved since stands.)
    const QFileInfo settingsFile(IniPath), recordsFile(records);
    const bool recordsAhead =
        !settingsFile.exists() || recordsFile.lastModified() >= settingsFile.lastModified();
    if (Record.before() == Credit && recordsAhead)
        Credit = *accounted;
    else
        Record.unrecorded(std::int64_t(Credit) - *accounted);
}

void Game_C::LoadCredit()
{
    FileStatus why;
    const IniFile ini = IniFile::read(IniPath, &why).value_or(IniFile{});
    if (!why.ok()) tell(why); // no save will write there: the player is told at once
    const auto read = [&](const char *key, const char *fallback) {
        return NumVal(ini.value(Section, key, fallback).toStdString());
    };
    // The check values are compared at full width, so that every balance that can be saved
    // comes back; a balance that is not a 32-bit number cannot have been saved.
    const auto credit = roundToInt32(read("CREDIT", "100"));
    const auto back = roundToInt64(read("BACK", "2063") - 1963);
    const auto mirror = roundToInt64(read("MIRROR", "1222") - 1122);
    if (credit && back && mirror && *credit == *back && *back == *mirror)
        Credit = *credit;
    else
        Credit = ResetBalance;
    saved_ = Credit;
}

bool Game_C::SaveCredit()
{
    // The records first (see the header): they say what the settings file is about to hold.
    if (!Record.path().isEmpty()) tell(Record.save(Credit, saved_));
    const FileStatus status = write({{"CREDIT", IniFile::numberText(Credit)},
                                     {"BACK", IniFile::numberText(std::int64_t(Credit) + 1963)},
                                     {"MIRROR", IniFile::numberText(std::int64_t(Credit) + 1122)}});
    tell(status);
    if (status.ok()) saved_ = Credit;
    return status.ok();
}

bool Game_C::stake(const QString &form, std::int64_t amount)
{
    if (amount < 0 || Credit < amount) return false;
    Credit = std::int32_t(Credit - amount);
    Record.staked(form, amount);
    return true;
}

std::int64_t Game_C::settle(const QString &form, std::int64_t payout)
{
    const std::int64_t before = Credit;
    Credit = std::int32_t(std::clamp<std::int64_t>(before + payout,
                                                   std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
    const std::int64_t paid = Credit - before;
    Record.settled(form, paid);
    return paid;
}

bool Game_C::freshStart()
{
    if (Credit > 0) return false;
    Record.unrecorded(-std::int64_t(Credit));
    Credit = std::int32_t(Records::FreshStartCredits);
    Record.freshStart();
    SaveCredit();
    return true;
}

QByteArray Game_C::readKey(const QByteArray &key, const QByteArray &fallback) const
{
    return IniFile::load(IniPath).value(Section, key, fallback);
}

bool Game_C::writeKeys(const QList<QPair<QByteArray, QByteArray>> &keys) const
{
    const FileStatus status = write(keys);
    tell(status);
    return status.ok();
}

FileStatus Game_C::write(const QList<QPair<QByteArray, QByteArray>> &keys) const
{
    // Read afresh: the other games' keys may have changed since the last look. What cannot be
    // read whole is left alone rather than replaced by a file that has lost its other keys, and
    // what is not text is not written into.
    FileStatus why;
    std::optional<IniFile> ini = IniFile::read(IniPath, &why);
    if (!ini) return why;
    for (const auto &[key, value] : keys)
        ini->setValue(Section, key, value);
    return ini->save(IniPath);
}

void Game_C::tell(const FileStatus &status) const
{
    if (report) report(status);
}
