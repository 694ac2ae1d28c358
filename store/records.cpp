// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

#include "inifile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

namespace {

constexpr const char *Main = "MAIN";
constexpr const char *DateFormat = "yyyy-MM-dd";

// Whole numbers as this program writes them: digits after an optional blank, never negative,
// short enough that sums over every game cannot overflow.
std::optional<std::int64_t> count(const std::optional<QByteArray> &text)
{
    if (!text) return 0; // a key not written yet
    const QByteArray digits = text->trimmed();
    if (digits.isEmpty() || digits.size() > 15) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

// A signed number as this program writes it (" 100", "-5"): nothing when the key is not there (a
// file of an earlier version), not good when it is not such a number or not within `limit` (down
// to -limit - 1, as two's complement numbers reach: a balance may be -2147483648).
struct Signed
{
    bool good = true;
    std::optional<std::int64_t> value;
};
Signed signedNumber(const std::optional<QByteArray> &text,
                    std::int64_t limit = std::numeric_limits<std::int64_t>::max())
{
    if (!text) return {};
    QByteArray digits = text->trimmed();
    const bool negative = digits.startsWith('-');
    if (negative) digits.remove(0, 1);
    const auto n = count(digits);
    if (!n || *n - (negative ? 1 : 0) > limit) return {false, {}};
    return {true, negative ? -*n : *n};
}
constexpr std::int64_t BalanceLimit = std::numeric_limits<std::int32_t>::max();

// The file at path when it can be read whole, is of a records file's size and is text.
std::optional<IniFile> readable(const QString &path, FileStatus *why = nullptr)
{
    const QFileInfo info(path);
    if (info.isFile() && info.size() > Records::MaxSize) {
        if (why) *why = {FileStatus::Problem::TooLarge, 0, path};
        return std::nullopt;
    }
    FileStatus status;
    std::optional<IniFile> ini = IniFile::read(path, &status);
    if (why) *why = status;
    if (ini && !ini->isText()) return std::nullopt;
    return ini;
}

} // namespace

QString Records::pathBeside(const QString &iniPath)
{
    return QFileInfo(iniPath).absoluteDir().filePath(QLatin1String(FileName));
}

Records::Loaded Records::load(const QString &path, const QStringList &forms, const QDate &today,
                              FileStatus *why)
{
    path_ = path;
    since_ = today;
    restarts_ = 0;
    unrecorded_ = 0;
    balance_.reset();
    before_.reset();
    games_.clear();
    for (const QString &form : forms)
        games_.append(Game{form});

    const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    const std::optional<IniFile> ini = readable(path, why);
    writable_ = ini.has_value();
    if (!ini) return Loaded::Unreadable;
    if (!exists) return Loaded::Fresh;

    // Everything is read before anything is taken: records that do not add up are none at all.
    const QDate since =
        QDate::fromString(QString::fromLatin1(ini->value(Main, "SINCE").value_or("").trimmed()),
                          QLatin1String(DateFormat));
    const auto restarts = count(ini->value(Main, "RESTARTS"));
    const Signed unrecorded = signedNumber(ini->value(Main, "UNRECORDED"));
    const Signed balanceNow = signedNumber(ini->value(Main, "BALANCE"), BalanceLimit);
    const Signed before = signedNumber(ini->value(Main, "BEFORE"), BalanceLimit);
    bool good = since.isValid() && restarts && unrecorded.good && balanceNow.good && before.good;
    QList<Game> read = games_;
    for (Game &g : read) {
        const QByteArray section = g.form.toLatin1();
        const auto plays = count(ini->value(section, "PLAYS"));
        const auto staked = count(ini->value(section, "STAKED"));
        const auto paid = count(ini->value(section, "PAID"));
        const auto best = count(ini->value(section, "BEST"));
        if (!plays || !staked || !paid || !best || *best > *paid) {
            good = false;
            break;
        }
        g.plays = *plays;
        g.staked = *staked;
        g.paid = *paid;
        g.best = *best;
    }
    if (!good) return Loaded::Damaged;
    since_ = since;
    restarts_ = *restarts;
    unrecorded_ = unrecorded.value.value_or(0);
    if (balanceNow.value) balance_ = std::int32_t(*balanceNow.value);
    if (before.value) before_ = std::int32_t(*before.value);
    games_ = read;
    return Loaded::Read;
}

FileStatus Records::save(std::int32_t balance, std::int32_t before) const
{
    if (path_.isEmpty()) return {FileStatus::Problem::Failed, ENOENT, path_};
    // Read afresh, as the settings file is: what cannot be read whole now is left alone too, and
    // what could not be read at the start stays alone even if it can be read now.
    FileStatus why;
    std::optional<IniFile> ini = readable(path_, &why);
    if (!ini) return why;
    if (!writable_) return {FileStatus::Problem::Unreadable, 0, path_};
    ini->setValue(Main, "SINCE", since_.toString(QLatin1String(DateFormat)).toLatin1());
    ini->setValue(Main, "RESTARTS", IniFile::numberText(restarts_));
    ini->setValue(Main, "UNRECORDED", IniFile::numberText(unrecorded_));
    ini->setValue(Main, "BALANCE", IniFile::numberText(balance));
    ini->setValue(Main, "BEFORE", IniFile::numberText(before));
    for (const Game &g : games_) {
        const QByteArray section = g.form.toLatin1();
        ini->setValue(section, "PLAYS", IniFile::numberText(g.plays));
        ini->setValue(section, "STAKED", IniFile::numberText(g.staked));
        ini->setValue(section, "PAID", IniFile::numberText(g.paid));
        ini->setValue(section, "BEST", IniFile::numberText(g.best));
    }
    return ini->save(path_);
}

Records::Game &Records::entry(const QString &form)
{
    for (Game &g : games_)
        if (g.form == form) return g;
    // A window the records were not started with still has its credits counted.
    games_.append(Game{form});
    return games_.last();
}

void Records::staked(const QString &form, std::int64_t amount)
{
    if (amount > 0) entry(form).staked += amount;
}

void Records::settled(const QString &form, std::int64_t paid)
{
    Game &g = entry(form);
    ++g.plays;
    g.paid += std::max<std::int64_t>(paid, 0);
    g.best = std::max(g.best, paid);
}

void Records::reset(const QDate &today)
{
    since_ = today;
    restarts_ = 0;
    unrecorded_ = 0;
    for (Game &g : games_)
        g = Game{g.form};
}

const Records::Game *Records::game(const QString &form) const
{
    for (const Game &g : games_)
        if (g.form == form) return &g;
    return nullptr;
}

Records::Game Records::total() const
{
    Game t{QString()};
    for (const Game &g : games_) {
        t.plays += g.plays;
        t.staked += g.staked;
        t.paid += g.paid;
        t.best = std::max(t.best, g.best);
    }
    return t;
}
