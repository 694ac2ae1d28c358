// SPDX-License-Identifier: GPL-3.0-or-later
// A fault at every system call of every save: strace's fault injection, a kill (SIGKILL) or a
// full disk (ENOSPC) at the Nth call of one kind, for every N that a run makes and every kind a
// save uses (open, write, fsync, fdatasync, close, rename). The run is this program started with
// --play: the arcade's start, one slot spin (2 staked, 400 paid) saved as the frame saves it, a
// game's own key saved as the dog race saves it, and the save of the menu's exit. Only calls on
// the saves' temporary files and their directory are counted and hit (strace -P).
//
// After every run the next start must find
// - the settings file whole, every line as it was but the keys of a save, and the balance of
//   before the spin or after it;
// - the records accounting for that balance ("paid - staked over the games + 100 x fresh starts =
//   the balance's change"), with the spin counted exactly when its balance is there, and no
//   change left unaccounted;
// - nothing left beside the files;
// and a run whose call failed (rather than being killed) must have reported the failure of each
// save that the fault stopped.
#include "testing.h"

#include "store/game_c.h"
#include "store/inifile.h"
#include "core/numval.h"
#include "store/singlecopy.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace {

constexpr int StartBalance = 5000;
constexpr int Stake = 2, Payout = 400;
const QStringList Forms = {"Slot", "Dango"};
const QDate Today(2024, 5, 1);

// The settings file for a balance and the key the run writes: the balance's keys in their
// places, and lines the credit store does not own around them.
QByteArray fileFor(qint64 credit, qint64 type3)
{
    return "; the arcade's settings\n[OTHER]\nCREDIT=1\n[MAIN]\nTYPE-1= 12\nCREDIT=" +
           IniFile::numberText(credit) + "\nBACK=" + IniFile::numberText(credit + 1963) +
           "\nMIRROR=" + IniFile::numberText(credit + 1122) +
           "\nTYPE-3=" + IniFile::numberText(type3) + "\n\n[LAST]\nKEY=value\n";
}

std::int64_t accounted(const Records &r)
{
    return r.total().net() + Records::FreshStartCredits * r.restarts() + r.unrecorded();
}

// The child: the arcade's steps in `dir`, run `run`. Every report of a failed save is told on a
// line "told <file> <problem>".
int play(const QString &dir, int run)
{
    int argc = 1;
    char name[] = "play";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    SingleCopy lock(QDir(dir).filePath("ZelkGame.ini.lock"));
    if (lock.take().outcome != SingleCopy::Outcome::Taken) return 3;
    Game_C game;
    game.IniPath = QDir(dir).filePath(Game_C::FileName);
    game.report = [](const FileStatus &s) {
        if (!s.ok())
            printf("told %s %d\n", qPrintable(QFileInfo(s.path).fileName()), int(s.problem));
        fflush(stdout);
    };
    game.Load(Forms, Today);
    // The spin, as the frame stakes, settles and saves.
    game.stake("Slot", Stake);
    game.settle("Slot", Payout);
    game.SaveCredit();
    game.writeKeys({{"TYPE-3", IniFile::numberText(run)}});
    game.SaveCredit(); // the menu's exit
    return 0;
}

// strace, when it is installed and may trace here; otherwise nothing, and why.
QString usableStrace(QString *why)
{
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) {
        *why = QStringLiteral("strace is not installed (Debian package strace)");
        return {};
    }
    QProcess probe;
    probe.start(strace, {"-f", "-o", "/dev/null", "true"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        *why = QStringLiteral("strace cannot trace here (ptrace is not allowed)");
        return {};
    }
    return strace;
}

// The environment of a child run under strace: LeakSanitizer cannot look for leaks in a process
// that is being traced.
QProcessEnvironment tracedEnvironment()
{
    QProcessEnvironment traced = QProcessEnvironment::systemEnvironment();
    traced.insert("ASAN_OPTIONS", traced.value("ASAN_OPTIONS") + ":detect_leaks=0");
    return traced;
}

struct Run
{
    bool injected = false; // a call was hit
    bool killed = false;
    QByteArray hit;  // the call that was hit, as strace shows it
    QByteArray told; // what the child reported
};

} // namespace

class SettingsFaults : public QObject
{
    Q_OBJECT
private slots:
    void aFaultAtEveryCallOfASave()
    {
        QString why;
        const QString strace = usableStrace(&why);
        if (strace.isEmpty()) QSKIP(qPrintable(why));
        const QProcessEnvironment traced = tracedEnvironment();
        QTemporaryDir dir;
        const QString ini = dir.filePath(Game_C::FileName);
        const QString records = Records::pathBeside(ini);
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fileFor(StartBalance, 0));
        }
        qint64 credit = StartBalance, plays = 0;
        QSet<qint64> balances{credit}, keys{0}; // what the files held at a start
        QMap<QString, int> perCall;
        int run = 0, faults = 0, kills = 0, failures = 0;
        const QStringList calls = {"openat", "write", "fsync", "fdatasync", "close", "rename"};
        for (const QString &mode :
             {QStringLiteral("signal=KILL"), QStringLiteral("error=ENOSPC")}) {
            for (const QString &call : calls) {
                for (int n = 1;; ++n) {
                    ++run;
                    const QString log = dir.filePath(QStringLiteral("strace-%1.log").arg(run));
                    QProcess child;
                    child.setProcessChannelMode(QProcess::SeparateChannels);
                    child.setProcessEnvironment(traced);
                    child.start(strace,
                                {"-f", "-q", "-y", "-o", log, "-P", ini + ".saving", "-P",
                                 records + ".saving", "-P", dir.path(), "-e",
                                 "trace=" + calls.join(','), "-e",
                                 QStringLiteral("inject=%1:%2:when=%3").arg(call, mode).arg(n),
                                 QCoreApplication::applicationFilePath(), "--play", dir.path(),
                                 QString::number(run)});
                    QVERIFY(child.waitForFinished(60000));
                    Run r;
                    r.told = child.readAllStandardOutput();
                    // A call that failed is marked; a kill ends the log after the call it hit.
                    QByteArray last;
                    for (const QByteArray &line : readAll(log).split('\n')) {
                        if (line.contains("(INJECTED)")) {
                            r.injected = true;
                            r.hit = line;
                        } else if (line.contains("+++ killed by SIGKILL")) {
                            r.injected = r.killed = true;
                            r.hit = last;
                        }
                        if (!line.isEmpty()) last = line;
                    }
                    QCOMPARE(r.killed, child.exitStatus() == QProcess::CrashExit);
                    QFile::remove(log);
                    faults += r.injected;
                    perCall[call] += r.injected;
                    kills += r.killed;
                    if (!r.killed) QCOMPARE(child.exitCode(), 0);

                    // The failure of a save stopped by an error was reported, for its file.
                    if (!r.killed && r.hit.contains(".saving")) {
                        const QByteArray file =
                            r.hit.contains("ZelkRecord.ini") ? "ZelkRecord.ini" : "ZelkGame.ini";
                        QVERIFY2(r.told.contains("told " + file + ' '),
                                 r.hit + "\nwas not reported; the child told:\n" + r.told);
                        ++failures;
                    }

                    // The next start.
                    SingleCopy lock(ini + ".lock"); // a killed run's lock is taken over
                    QCOMPARE(lock.take().outcome, SingleCopy::Outcome::Taken);
                    Game_C game;
                    game.IniPath = ini;
                    game.Load(Forms, Today);
                    const auto where = [&] {
                        return QStringLiteral("%1 at %2 #%3 (run %4): %5")
                            .arg(mode, call)
                            .arg(n)
                            .arg(run)
                            .arg(QString::fromUtf8(r.hit));
                    };
                    const qint64 spun = game.Credit - credit;
                    QVERIFY2(
                        spun == 0 || spun == Payout - Stake,
                        qPrintable(
                            where() +
                            QStringLiteral(": balance %1 after %2").arg(game.Credit).arg(credit)));
                    const Records::Game *slot = game.Record.game("Slot");
                    QVERIFY(slot);
                    QVERIFY2(slot->plays == plays + (spun ? 1 : 0),
                             qPrintable(where() + QStringLiteral(": %1 plays counted, %2 before")
                                                      .arg(slot->plays)
                                                      .arg(plays)));
                    QVERIFY2(accounted(game.Record) == game.Credit - StartBalance,
                             qPrintable(where() + QStringLiteral(": the records account for %1, "
                                                                 "the balance moved %2")
                                                      .arg(accounted(game.Record))
                                                      .arg(game.Credit - StartBalance)));
                    QCOMPARE(game.Record.unrecorded(), 0);
                    // The settings file is whole: the balance's keys of a save of the run or of
                    // the one before, every other line as it was.
                    const qint64 key = game.readKey("TYPE-3", "").trimmed().toLongLong();
                    QVERIFY2(keys.contains(key) || key == run, qPrintable(where()));
                    // The file may hold a balance saved before (the records are then ahead:
                    // a start made up for them), never one that was not.
                    const qint64 inFile = NumVal(game.readKey("CREDIT", "").toStdString());
                    QVERIFY2(
                        balances.contains(inFile) || inFile == game.Credit,
                        qPrintable(where() + QStringLiteral(": the file holds %1").arg(inFile)));
                    QVERIFY2(readAll(ini) == fileFor(inFile, key),
                             qPrintable(where() + "\n" + QString::fromLatin1(readAll(ini))));
                    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
                    left.removeAll("ZelkGame.ini.lock");
                    left.removeAll("ZelkRecord.ini"); // none before the first records save
                    QCOMPARE(left, QStringList{"ZelkGame.ini"});

                    credit = game.Credit;
                    balances.insert(credit);
                    keys.insert(key);
                    plays = slot->plays;
                    if (!r.injected) break; // the run made fewer such calls: the next kind
                }
            }
        }
        QStringList counts;
        for (auto it = perCall.cbegin(); it != perCall.cend(); ++it)
            counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("%d faults injected (%d kills, %d errors, %d of them stopping a save, each "
              "reported; by call: %s); the records accounted for the balance after every one",
              faults, kills, faults - kills, failures, qPrintable(counts.join(", ")));
        QVERIFY(kills > 20);
        QVERIFY(failures > 10);
    }

    // A rename lasts once the folder holding it reaches the disk: in every save of a run, the
    // new file is flushed, renamed over the old one, and then its folder is flushed.
    void everyRenameReachesTheDisk()
    {
        QString why;
        const QString strace = usableStrace(&why);
        if (strace.isEmpty()) QSKIP(qPrintable(why));
        const QProcessEnvironment traced = tracedEnvironment();
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        {
            QFile f(dir.filePath(Game_C::FileName));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fileFor(StartBalance, 0));
        }
        const QString log = dir.filePath("strace.log");
        QProcess child;
        child.setProcessEnvironment(traced);
        child.start(strace, {"-f", "-q", "-y", "-o", log, "-e",
                             "trace=fsync,fdatasync,rename,renameat,renameat2",
                             QCoreApplication::applicationFilePath(), "--play", dir.path(), "1"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // The calls as "sync <what>" and "rename <from>", each with the process's id cut off.
        QList<QByteArray> calls;
        for (const QByteArray &line : readAll(log).split('\n')) {
            const int open = line.indexOf('('), space = line.indexOf(' ');
            if (open < 0 || space < 0 || space > open) continue;
            const QByteArray call = line.mid(space + 1, open - space - 1).trimmed();
            const QByteArray args = line.mid(open + 1);
            if (call.startsWith("rename"))
                calls << "rename " + args.mid(args.indexOf('"') + 1).split('"').value(0);
            else
                calls << "sync " + args.mid(args.indexOf('<') + 1).split('>').value(0);
        }
        const QString text = QString::fromUtf8(calls.join('\n'));
        int renames = 0;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (!calls[i].startsWith("rename ")) continue;
            ++renames;
            const QByteArray saving = calls[i].mid(7);
            QVERIFY2(saving.endsWith(".saving"), qPrintable(text));
            QVERIFY2(i > 0 && calls[i - 1] == "sync " + saving, qPrintable(text));
            QVERIFY2(i + 1 < calls.size() && calls[i + 1] == "sync " + folder.toUtf8(),
                     qPrintable(QStringLiteral("no flush of the folder after renaming %1:\n%2")
                                    .arg(QString::fromUtf8(saving), text)));
        }
        QCOMPARE(renames, 5); // the records and the balance twice, a game's key once
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--play") == 0)
        return play(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    QApplication app(argc, argv);
    arcadeTestSetUp();
    SettingsFaults tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settings_faults.moc"
