// SPDX-License-Identifier: GPL-3.0-or-later
// The records: what every game took and gave, kept in ZelkRecord.ini beside the settings file,
// shown by the records window that the menu's CREDIT box opens. The check that matters is the
// invariant: over any sequence of plays, closes and fresh starts, the games' paid minus staked
// plus the fresh starts' credits is the balance's change.
#include "testing.h"

#include "games/premium/winner.h"
#include "games/roulette/roter.h"
#include "games/roulette/rules/wheel.h"
#include "games/slot/rules/reels.h"
#include "games/slot/slot.h"
#include "games/treasure/rules/hunt.h"
#include "games/treasure/takara.h"
#include "shell/gamemain.h"
#include "shell/gametable.h"
#include "shell/records.h"
#include "shell/savenotice.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

Q_DECLARE_METATYPE(Records::Game)
Q_DECLARE_METATYPE(FileStatus::Problem)

namespace {

QStringList forms()
{
    QStringList list;
    for (const GameEntry &g : gameTable())
        list << g.form;
    return list;
}

QString recordPath(const Bench &b)
{
    return Records::pathBeside(b.iniPath());
}

// The records' side of the invariant: what the games changed the balance by, plus fresh starts
// and the changes no game made.
std::int64_t accounted(const Records &r)
{
    return r.total().net() + Records::FreshStartCredits * r.restarts() + r.unrecorded();
}

void topUp(core::ScriptedRandom &random, std::mt19937 &engine)
{
    if (random.left() > 5000) return;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i)
        random.push(unit(engine));
}

// A slot spin on the menu's Slot window: stakes, then start rows that pay `factor`.
void spinSlot(Bench &b, GameMain &menu, int stakes, std::array<int, 3> rows)
{
    for (int r : rows)
        b.random.pushPick(r, slot::Rows);
    GameWindow *w = menu.openGame("Slot");
    for (int i = 0; i < stakes; ++i)
        click(w, "Command2");
    click(w, "Command1");
    b.clock.runUntilIdle();
    w->leave();
    flushDeletes();
}

QString cell(QWidget *records, const char *column, const QString &form)
{
    static const QStringList columns{"Game", "Plays",  "Staked", "Paid",
                                     "Net",  "Return", "Odds",   "Best"};
    const int row = int(forms().indexOf(form));
    return widget<QTableWidget>(records, "Table")
        ->item(row < 0 ? int(forms().size()) : row, int(columns.indexOf(column)))
        ->text();
}

// Drops the effective user to nobody for a scope, so that a file without read permission cannot
// be read even when the tests run as root.
struct AsNobody
{
    explicit AsNobody(const QString &dir)
    {
        const passwd *nobody = getpwnam("nobody");
        if (dir.isEmpty() || geteuid() != 0 || !nobody) return;
        for (const QFileInfo &e : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (lchown(QFile::encodeName(e.filePath()).constData(), nobody->pw_uid,
                       nobody->pw_gid) != 0)
                qFatal("chown");
        if (chown(QFile::encodeName(dir).constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
            seteuid(nobody->pw_uid) != 0)
            qFatal("cannot become nobody");
        dropped = true;
    }
    ~AsNobody()
    {
        if (dropped && seteuid(0) != 0) qFatal("cannot become root again");
    }
    bool dropped = false;
};

// No file of this process may grow past `bytes` for a scope: a write beyond fails, as on a
// full disk.
struct FileSizeLimit
{
    explicit FileSizeLimit(rlim_t bytes)
    {
        rlimit small{};
        if (getrlimit(RLIMIT_FSIZE, &old) != 0) qFatal("getrlimit");
        small = old;
        small.rlim_cur = bytes;
        previous = std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) qFatal("setrlimit");
    }
    ~FileSizeLimit()
    {
        if (setrlimit(RLIMIT_FSIZE, &old) != 0) qFatal("setrlimit");
        std::signal(SIGXFSZ, previous);
    }
    rlimit old{};
    void (*previous)(int) = nullptr;
};

// The first chest in reading order whose dealt code is gold, or empty.
QString chest(QObject *w, bool gold)
{
    for (int i = 0; i < treasure::Chests; ++i) {
        const QString name = ui::indexed("Image1", i);
        const int code = ui::tagNumber(widget(w, name));
        if (gold == (code >= 1 && code <= treasure::GoldChests)) return name;
    }
    qFatal("no such chest");
}

} // namespace

class RecordsTest : public QObject
{
    Q_OBJECT
private slots:
    // Counts reach the file in the settings file's number text and come back whole.
    void fileRoundTrip()
    {
        Bench b;
        b.game.LoadCredit(); // no file: 100
        Records &r = b.game.Record;
        QCOMPARE(r.load(recordPath(b), {"Bingo", "Slot"}, QDate(2024, 5, 1)),
                 Records::Loaded::Fresh);
        r.staked("Slot", 3);
        r.settled("Slot", 600);
        r.staked("Slot", 1);
        r.settled("Slot", 0);
        r.freshStart();
        b.game.Credit = 700;
        QVERIFY(b.game.SaveCredit());
        QCOMPARE(readAll(recordPath(b)),
                 QByteArray("[MAIN]\nSINCE=2024-05-01\nRESTARTS= 1\nUNRECORDED= 0\n"
                            "BALANCE= 700\nBEFORE= 100\n"
                            "[Bingo]\nPLAYS= 0\nSTAKED= 0\nPAID= 0\nBEST= 0\n"
                            "[Slot]\nPLAYS= 2\nSTAKED= 4\nPAID= 600\nBEST= 600\n"));
        QCOMPARE(b.fileText(), savedBalance(700)); // the settings file holds the balance only

        Records again;
        QCOMPARE(again.load(recordPath(b), {"Bingo", "Slot"}, QDate(2030, 1, 1)),
                 Records::Loaded::Read);
        QCOMPARE(again.since(), QDate(2024, 5, 1));
        QCOMPARE(again.restarts(), 1);
        QCOMPARE(again.games(), r.games());
        QCOMPARE(again.total().net(), 596);
        QCOMPARE(again.balance().value_or(-1), 700);
        QCOMPARE(again.before().value_or(-1), 100);

        // A reset keeps the games and starts from its day, from the balance as it is: nothing of
        // before is accounted for, a change no game made included.
        again.unrecorded(-25);
        again.reset(QDate(2030, 1, 2));
        QCOMPARE(again.total(), Records::Game{});
        QCOMPARE(again.restarts(), 0);
        QCOMPARE(again.unrecorded(), 0);
        QCOMPARE(again.since(), QDate(2030, 1, 2));
        QCOMPARE(again.games().size(), 2);
    }

    // Whatever lies where the records should be, the balance and play go on untouched, the
    // records start afresh, and what could not be read, or is not text, is still there, byte for
    // byte; the player is told why the records are not saved.
    void damagedFile_data()
    {
        QTest::addColumn<QString>("kind");             // what is put in the file's place
        QTest::addColumn<QByteArray>("content");       // the file's text, for a file
        QTest::addColumn<bool>("replaced");            // the next save writes records there
        QTest::addColumn<FileStatus::Problem>("told"); // the reason the player is told

        const QByteArray good =
            "[MAIN]\nSINCE=2024-05-01\nRESTARTS= 0\n[Slot]\nPLAYS= 5\nSTAKED= 9\n"
            "PAID= 4\nBEST= 4\n";
        const auto none = FileStatus::Problem::None;
        QTest::newRow("binary junk")
            << "file" << QByteArray("\x00\xff[MA\x00IN]\r=\x80\n\x1b[2J\n", 16) << false
            << FileStatus::Problem::NotText;
        QTest::newRow("empty file") << "file" << QByteArray() << true << none;
        QTest::newRow("no date") << "file" << QByteArray(good).replace("SINCE=2024-05-01\n", "")
                                 << true << none;
        QTest::newRow("date that is none")
            << "file" << QByteArray(good).replace("2024-05-01", "2024-02-30") << true << none;
        QTest::newRow("negative count")
            << "file" << QByteArray(good).replace("STAKED= 9", "STAKED=-9") << true << none;
        QTest::newRow("count that is text")
            << "file" << QByteArray(good).replace("PLAYS= 5", "PLAYS=many") << true << none;
        QTest::newRow("count too long")
            << "file" << QByteArray(good).replace("PAID= 4", "PAID= 99999999999999999999") << true
            << none;
        QTest::newRow("best above paid")
            << "file" << QByteArray(good).replace("BEST= 4", "BEST= 40") << true << none;
        QTest::newRow("balance that is text")
            << "file" << QByteArray(good).replace("RESTARTS= 0\n", "RESTARTS= 0\nBALANCE= lots\n")
            << true << none;
        QTest::newRow("huge file")
            << "file" << QByteArray(good + QByteArray(2 * Records::MaxSize, '\n')) << false
            << FileStatus::Problem::TooLarge;
        QTest::newRow("file that cannot be read")
            << "unreadable" << good << false << FileStatus::Problem::Unreadable;
        QTest::newRow("directory in its place")
            << "directory" << QByteArray() << false << FileStatus::Problem::NotAFile;
    }
    void damagedFile()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, replaced);
        QFETCH(FileStatus::Problem, told);
        Bench b;
        b.writeFile(savedBalance(250) + "TYPE-1= 12\n");
        QList<FileStatus> reports;
        b.game.report = [&](const FileStatus &s) {
            if (!s.ok()) reports << s;
        };
        const QString path = recordPath(b);
        if (kind == "directory") {
            QVERIFY(QDir().mkpath(path));
            writeAll(QDir(path).filePath("inside"), "kept");
        } else {
            writeAll(path, content);
            if (kind == "unreadable") QFile::setPermissions(path, QFile::WriteOwner);
        }
        const AsNobody nobody(kind == "unreadable" ? b.dir.path() : QString());

        b.game.Load(forms(), QDate::currentDate());
        QCOMPARE(b.game.Credit, 250);
        QCOMPARE(b.game.Record.total(), Records::Game{});
        QCOMPARE(b.game.Record.unrecorded(), 0);
        QCOMPARE(b.game.Record.since(), QDate::currentDate());

        // A spin that pays 200 times its stake of 2 on three Japanese flags.
        for (int r : {9, 4, 9})
            b.random.pushPick(r, slot::Rows);
        auto *w = b.open<Slot>();
        click(w, "Command2");
        click(w, "Command2");
        click(w, "Command1");
        b.clock.runUntilIdle();
        QCOMPARE(b.game.Credit, 250 - 2 + 400);
        QCOMPARE(b.fileText(), savedBalance(648) + "TYPE-1= 12\n");
        const Records::Game *slot = b.game.Record.game("Slot");
        QVERIFY(slot);
        QCOMPARE(*slot, (Records::Game{"Slot", 1, 2, 400, 400}));
        w->leave();
        flushDeletes();
        // Told at the start and at the save, of the records file only.
        for (const FileStatus &r : std::as_const(reports)) {
            QCOMPARE(r.path, path);
            QCOMPARE(r.problem, told);
        }
        QCOMPARE(reports.size(), told == FileStatus::Problem::None ? 0 : 2);

        if (kind == "directory") {
            QVERIFY(QFileInfo(path).isDir());
            QCOMPARE(readAll(QDir(path).filePath("inside")), QByteArray("kept"));
        } else if (!replaced) {
            QCOMPARE(QFileInfo(path).size(), content.size());
            if (kind == "file") QCOMPARE(readAll(path), content);
        } else {
            // The records written now are read back; lines that were not ours stay.
            Records again;
            QCOMPARE(again.load(path, forms(), QDate(2000, 1, 1)), Records::Loaded::Read);
            QCOMPARE(*again.game("Slot"), *slot);
            if (kind == "file") QVERIFY(readAll(path).contains("[Slot]\nPLAYS= 1\n"));
        }
    }

    // At the start the records are held against the balance. They say which balance they
    // account for and which one the settings file held when they were written: records one save
    // ahead of the settings file (a kill between the two files) finish that save; any other
    // difference is counted as a change no game made. Either way the records account for the
    // balance, and a save of both brings them in step again.
    void reconciledAtTheStart_data()
    {
        QTest::addColumn<QByteArray>("settings"); // "-" for no file
        QTest::addColumn<QByteArray>("main");     // the records' balance lines
        QTest::addColumn<int>("recordsLater");    // seconds the records were written after
        QTest::addColumn<int>("credit");          // the balance after the start
        QTest::addColumn<int>("unrecorded");
        const QByteArray at250 = "BALANCE= 250\nBEFORE= 240\n";
        QTest::newRow("in step") << savedBalance(250) << at250 << -5 << 250 << 0;
        QTest::newRow("cut off between the two files")
            << savedBalance(240) << at250 << 5 << 250 << 0;
        // A file system whose times are coarse gives both files of one save the same time.
        QTest::newRow("cut off between the two files, in the same instant")
            << savedBalance(240) << at250 << 0 << 250 << 0;
        QTest::newRow("a records save failed since")
            << savedBalance(240) << at250 << -5 << 240 << -10;
        QTest::newRow("balance edited by hand, check values too")
            << savedBalance(500) << at250 << 5 << 500 << 250;
        QTest::newRow("balance edited by hand alone: 10")
            << QByteArray("[MAIN]\nCREDIT= 500\nBACK= 2203\nMIRROR= 1362\n") << at250 << 5 << 10
            << -240;
        QTest::newRow("settings file lost") << QByteArray("-") << at250 << 5 << 100 << -150;
        QTest::newRow("records of an earlier version")
            << savedBalance(240) << QByteArray() << 5 << 240 << 0;
        QTest::newRow("in debt by a hand edit")
            << savedBalance(-5) << QByteArray("BALANCE=-5\nBEFORE= 3\n") << 5 << -5 << 0;
    }
    void reconciledAtTheStart()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, main);
        QFETCH(int, recordsLater);
        QFETCH(int, credit);
        QFETCH(int, unrecorded);
        Bench b;
        if (settings != "-") b.writeFile(settings);
        const QString path = recordPath(b);
        writeAll(path, "[MAIN]\nSINCE=2024-05-01\nRESTARTS= 1\nUNRECORDED= 7\n" + main +
                           "[Slot]\nPLAYS= 3\nSTAKED= 20\nPAID= 30\nBEST= 20\n");
        const QDateTime now = QDateTime::currentDateTime();
        for (const auto &[file, when] :
             {std::pair{b.iniPath(), now}, std::pair{path, now.addSecs(recordsLater)}}) {
            QFile f(file);
            if (f.exists())
                QVERIFY(f.open(QIODevice::ReadWrite) &&
                        f.setFileTime(when, QFileDevice::FileModificationTime));
        }
        b.game.Load(forms(), QDate(2030, 1, 1));
        QCOMPARE(b.game.Credit, credit);
        QCOMPARE(b.game.Record.unrecorded(), 7 + unrecorded);
        QCOMPARE(b.game.Record.total(), (Records::Game{"", 3, 20, 30, 20}));
        QCOMPARE(b.game.Record.since(), QDate(2024, 5, 1));

        // Saved and started again: in step, nothing counted twice.
        QVERIFY(b.game.SaveCredit());
        Game_C again;
        again.IniPath = b.iniPath();
        again.Load(forms(), QDate(2030, 1, 1));
        QCOMPARE(again.Credit, credit);
        QCOMPARE(again.Record.unrecorded(), 7 + unrecorded);
        QCOMPARE(again.Record.balance().value_or(-1), credit);
        QCOMPARE(accounted(again.Record) - accounted(b.game.Record), 0);
    }

    // A save that fails leaves the settings file with the balance it held, and the records saved
    // next must say so (BEFORE): else a later save cut off between the two files is taken for a
    // hand edit at the next start, and the payout of its play is lost. Here the disk fills up
    // between the two files: the small records fit, the larger settings file does not.
    void aFailedSaveIsNotTakenForOneMade()
    {
        Bench b;
        b.writeFile(savedBalance(250) + "; " + QByteArray(1000, 'x') + "\n");
        b.game.Load({"Slot"}, QDate(2024, 5, 1));
        const auto play = [&](int stake, int paid) {
            QVERIFY(b.game.stake("Slot", stake));
            b.game.settle("Slot", paid);
        };
        play(10, 60);
        {
            const FileSizeLimit full(512);
            QVERIFY(!b.game.SaveCredit());
        }
        play(10, 20);
        {
            const FileSizeLimit full(512); // the next save, cut off between the two files
            QVERIFY(!b.game.SaveCredit());
        }
        Game_C next;
        next.IniPath = b.iniPath();
        next.Load({"Slot"}, QDate(2024, 5, 2));
        QCOMPARE(next.Credit, 310);
        QCOMPARE(next.Record.unrecorded(), 0);
        QCOMPARE(accounted(next.Record), 310 - 250);
    }

    // Records at the limits of what they hold: a balance spans the 32 bits a balance has, a
    // count fifteen digits; anything past them, or garbled, is not records of ours. What is read
    // is written back as it was.
    void limits_data()
    {
        QTest::addColumn<QByteArray>("line"); // replaces the line of the same key
        QTest::addColumn<bool>("read");
        QTest::newRow("balance at the top") << QByteArray("BALANCE= 2147483647") << true;
        QTest::newRow("balance past the top") << QByteArray("BALANCE= 2147483648") << false;
        QTest::newRow("balance at the bottom") << QByteArray("BALANCE=-2147483648") << true;
        QTest::newRow("balance past the bottom") << QByteArray("BALANCE=-2147483649") << false;
        QTest::newRow("balance of a sign alone") << QByteArray("BALANCE=-") << false;
        QTest::newRow("balance empty") << QByteArray("BALANCE=") << false;
        QTest::newRow("before at the top") << QByteArray("BEFORE= 2147483647") << true;
        QTest::newRow("before past the top") << QByteArray("BEFORE= 2147483648") << false;
        QTest::newRow("before at the bottom") << QByteArray("BEFORE=-2147483648") << true;
        QTest::newRow("before that is text") << QByteArray("BEFORE= lots") << false;
        QTest::newRow("before with two signs") << QByteArray("BEFORE=--5") << false;
        QTest::newRow("before with a plus") << QByteArray("BEFORE=+5") << false;
        QTest::newRow("unrecorded of fifteen digits")
            << QByteArray("UNRECORDED=-999999999999999") << true;
        QTest::newRow("unrecorded of sixteen digits")
            << QByteArray("UNRECORDED= 1000000000000000") << false;
        QTest::newRow("unrecorded that is text") << QByteArray("UNRECORDED= x") << false;
        QTest::newRow("plays of fifteen digits") << QByteArray("PLAYS= 999999999999999") << true;
        QTest::newRow("plays of sixteen digits") << QByteArray("PLAYS= 1000000000000000") << false;
        QTest::newRow("restarts negative") << QByteArray("RESTARTS=-1") << false;
        QTest::newRow("best equal to paid") << QByteArray("BEST= 40") << true;
        QTest::newRow("best above paid") << QByteArray("BEST= 41") << false;
    }
    void limits()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, read);
        QByteArray text = "[MAIN]\nSINCE=2024-05-01\nRESTARTS= 1\nUNRECORDED= 7\nBALANCE= 250\n"
                          "BEFORE= 240\n[Slot]\nPLAYS= 5\nSTAKED= 9\nPAID= 40\nBEST= 4\n";
        const QByteArray key = line.left(line.indexOf('=') + 1);
        const qsizetype at = text.indexOf("\n" + key) + 1;
        QVERIFY(at > 0);
        text.replace(at, text.indexOf('\n', at) - at, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(Records::FileName);
        writeAll(path, text);
        Records r;
        QCOMPARE(r.load(path, {"Slot"}, QDate(2030, 1, 1)),
                 read ? Records::Loaded::Read : Records::Loaded::Damaged);
        if (!read) {
            QCOMPARE(r.total(), Records::Game{});
            QCOMPARE(r.since(), QDate(2030, 1, 1));
            return;
        }
        QVERIFY(r.balance() && r.before());
        QVERIFY(r.save(*r.balance(), *r.before()).ok());
        QCOMPARE(readAll(path), text);
    }

    // A Premium purchase is a play counted as it is paid: the records file holds it with the
    // price at once, before the selection has even begun.
    void premiumPurchaseCountedWhenPaid()
    {
        Bench b;
        b.writeFile(savedBalance(120));
        b.game.Load(forms(), QDate::currentDate());
        auto *w = b.open<Winner>();
        click(w, "Command2"); // 50 BET
        QCOMPARE(b.fileText(), savedBalance(70));
        Records stored;
        stored.load(recordPath(b), forms(), QDate(2000, 1, 1));
        QCOMPARE(*stored.game("Winner"), (Records::Game{"Winner", 1, 50, 0, 0}));
        QCOMPARE(stored.balance().value_or(-1), 70);
        w->close();
        flushDeletes();
        QCOMPARE(*b.game.Record.game("Winner"), (Records::Game{"Winner", 1, 50, 0, 0}));
    }

    // The sum cannot show whether a play was counted: each way a play ends counts it once, with
    // what it added, and a play that never settles is not counted while its stakes are.
    void playsCounted_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("how");
        QTest::addColumn<Records::Game>("expected");
        QTest::newRow("slot closed in the middle of its spin")
            << "Slot"
            << "close mid-play" << Records::Game{"Slot", 1, 2, 400, 400};
        QTest::newRow("roulette stop on 0") << "Roter"
                                            << "run" << Records::Game{"Roter", 1, 3, 0, 0};
        QTest::newRow("treasure win taken") << "Takara"
                                            << "take" << Records::Game{"Takara", 1, 2, 4, 4};
        QTest::newRow("treasure hunt lost") << "Takara"
                                            << "lose" << Records::Game{"Takara", 1, 2, 0, 0};
        QTest::newRow("treasure left at the question")
            << "Takara"
            << "close at the question" << Records::Game{"Takara", 0, 2, 0, 0};
        QTest::newRow("premium purchase") << "Winner"
                                          << "run" << Records::Game{"Winner", 1, 50, 0, 0};
        QTest::newRow("stakes left on the table") << "Slot"
                                                  << "close" << Records::Game{"Slot", 0, 2, 0, 0};
    }
    void playsCounted()
    {
        QFETCH(QString, form);
        QFETCH(QString, how);
        QFETCH(Records::Game, expected);
        Bench b;
        std::mt19937 chance(7);
        b.game.Credit = 100;
        b.game.Record.load(recordPath(b), forms(), QDate::currentDate());
        if (form == "Slot")
            for (int r : {9, 4, 9})
                b.random.pushPick(r, slot::Rows);
        if (form == "Roter") b.random.pushPick(7, roulette::Lamps); // lamp 7 is a 0
        topUp(b.random, chance);
        GameWindow *w = findGame(form)->make(b.context, &b.menu);
        w->show();
        if (form == "Slot") {
            click(w, "Command2");
            click(w, "Command2");
            if (how == "close mid-play") click(w, "Command1");
            b.advance(100);
        } else if (form == "Roter") {
            click(w, "Command3");
            click(w, "Command3");
            click(w, "Command2");
            click(w, "Command1");
            b.clock.runUntilIdle();
        } else if (form == "Takara") {
            click(w, "Command1");
            click(w, "Command1");
            click(w, "Command2");
            click(w, chest(w, how != "lose"));
            b.clock.runUntilIdle();
            if (how == "take") click(w, "Command5"); // No: takes the win of one find
        } else if (form == "Winner") {
            click(w, "Command2"); // 50 BET
            b.advance(400);
            click(w, "Command3"); // STOP
            b.clock.runUntilIdle();
        }
        w->close();
        flushDeletes();
        QVERIFY(b.clock.idle());
        QCOMPARE(*b.game.Record.game(form), expected);
        QCOMPARE(accounted(b.game.Record), b.game.Credit - 100);
    }

    // The long run: a player clicks whatever they like in all nine games, closes windows in the
    // middle of plays, and takes a fresh start whenever the balance is gone. After every step the
    // records account for the balance's change exactly, and the file agrees at every save.
    void invariantOverSoak()
    {
        constexpr int Steps = 30000;
        Bench b;
        std::mt19937 chance(20241), player(4712);
        const auto pick = [&player](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(player);
        };
        topUp(b.random, chance);
        b.game.Credit = 0;
        QVERIFY(b.game.SaveCredit());
        b.game.Record.load(recordPath(b), forms(), QDate::currentDate());
        GameMain menu(b.context);
        menu.show();
        const std::int64_t start = b.game.Credit;
        int opened = 0, closedMidPlay = 0, freshStarts = 0, clicks = 0;
        for (int step = 1; step <= Steps; ++step) {
            topUp(b.random, chance);
            GameWindow *w = menu.currentGame();
            if (!w) {
                if (b.game.Credit == 0) {
                    RecordsWindow *records = menu.openRecords();
                    QVERIFY(records->freshStartOffered());
                    click(records, "FreshStart");
                    QVERIFY(!records->freshStartOffered());
                    click(records, "Close");
                    flushDeletes();
                    ++freshStarts;
                } else {
                    menu.openGame(forms()[pick(int(forms().size()))]);
                    ++opened;
                }
            } else if (pick(60) == 0) {
                if (w->busy()) ++closedMidPlay;
                w->close(); // the title bar's close, at whatever moment
                flushDeletes();
            } else if (pick(3) == 0) {
                b.clock.advance(ui::Ms(pick(4) == 0 ? pick(20000) : pick(600)));
                QCoreApplication::sendPostedEvents();
            } else {
                // Anything a player can press: mostly an enabled button, else a label or a
                // picture shown (chests, cards, dice outcomes, Mark's choices).
                QList<QWidget *> targets;
                const bool buttons = pick(4) != 0;
                for (QWidget *c : w->findChildren<QWidget *>()) {
                    if (!c->isVisible() || !c->isEnabled()) continue;
                    if (qobject_cast<QAbstractButton *>(c) ||
                        (!buttons &&
                         (qobject_cast<ui::Label *>(c) || qobject_cast<ui::Picture *>(c))))
                        targets << c;
                }
                if (!targets.isEmpty()) {
                    QWidget *t = targets[pick(int(targets.size()))];
                    QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
                    ++clicks;
                }
                QCoreApplication::sendPostedEvents();
                flushDeletes();
            }
            QVERIFY2(b.game.Credit >= 0, qPrintable(QStringLiteral("step %1").arg(step)));
            QVERIFY2(
                accounted(b.game.Record) == b.game.Credit - start,
                qPrintable(QStringLiteral("step %1: records account for %2, the balance moved %3")
                               .arg(step)
                               .arg(accounted(b.game.Record))
                               .arg(b.game.Credit - start)));
        }
        if (GameWindow *w = menu.currentGame()) w->leave();
        flushDeletes();
        menu.exitArcade(); // saves the balance and the records
        Game_C fresh;
        fresh.IniPath = b.iniPath();
        fresh.LoadCredit();
        QCOMPARE(fresh.Credit, b.game.Credit);
        QCOMPARE(fresh.Record.load(recordPath(b), forms(), QDate(2000, 1, 1)),
                 Records::Loaded::Read);
        QCOMPARE(fresh.Record.games(), b.game.Record.games());
        QCOMPARE(accounted(fresh.Record), std::int64_t(fresh.Credit) - start);

        QVERIFY(freshStarts > 0);
        QVERIFY(closedMidPlay > 0);
        for (const Records::Game &g : b.game.Record.games())
            QVERIFY2(g.plays > 0, qPrintable(g.form + " was never played"));
        const Records::Game t = b.game.Record.total();
        qInfo("%d steps, %d clicks, %d windows opened, %d closed mid-play, %d fresh starts", Steps,
              clicks, opened, closedMidPlay, freshStarts);
        for (const Records::Game &g : b.game.Record.games())
            qInfo("  %-7s plays %6lld staked %8lld paid %8lld net %+8lld best %6lld",
                  qPrintable(g.form), qlonglong(g.plays), qlonglong(g.staked), qlonglong(g.paid),
                  qlonglong(g.net()), qlonglong(g.best));
        qInfo(
            "  total   plays %6lld staked %8lld paid %8lld net %+8lld; + %lld x 100 fresh = %lld = "
            "balance %d - %lld",
            qlonglong(t.plays), qlonglong(t.staked), qlonglong(t.paid), qlonglong(t.net()),
            qlonglong(b.game.Record.restarts()), qlonglong(accounted(b.game.Record)), b.game.Credit,
            qlonglong(start));
    }

    // The accounting over random sequences of stakes, settlements, fresh starts, saves and
    // kills (the program gone after a save, or between the records' file and the settings
    // file): at every start the records account for the balance's change since the first, and
    // nothing saved is lost.
    void accountingSurvivesKills()
    {
        Bench b;
        std::mt19937 player(3141);
        const auto pick = [&player](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(player);
        };
        auto game = std::make_unique<Game_C>();
        const auto start = [&] {
            game = std::make_unique<Game_C>();
            game->IniPath = b.iniPath();
            game->Load(forms(), QDate(2024, 5, 1));
        };
        start();
        const std::int64_t first = game->Credit;
        std::int32_t saved = game->Credit; // the balance the last save kept
        int kills = 0, cutBetween = 0, freshStarts = 0;
        for (int step = 1; step <= 3000; ++step) {
            const QString form = forms()[pick(int(forms().size()))];
            switch (pick(12)) {
            case 0: { // a save, the program killed after it or between its two files
                const bool had = QFile::exists(b.iniPath());
                const QDateTime modified = QFileInfo(b.iniPath()).lastModified();
                const QByteArray before = readAll(b.iniPath());
                QVERIFY(game->SaveCredit());
                saved = game->Credit;
                if (pick(2) == 0) {
                    // The settings file as the cut left it: as it was, its time included.
                    if (had) {
                        writeAll(b.iniPath(), before);
                        QFile file(b.iniPath());
                        QVERIFY(file.open(QIODevice::ReadWrite));
                        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
                    } else {
                        QFile::remove(b.iniPath());
                    }
                    ++cutBetween;
                }
                [[fallthrough]];
            }
            case 1: // killed in the middle of play: what was not saved is gone
                start();
                ++kills;
                QCOMPARE(game->Credit, saved);
                break;
            case 2:
                if (game->freshStart()) { // which saves
                    saved = game->Credit;
                    ++freshStarts;
                }
                break;
            default: {
                const int amount = 1 + pick(std::clamp(game->Credit, 1, 50));
                if (game->stake(form, amount))
                    game->settle(form, pick(4) == 0 ? amount * pick(8) : 0);
                break;
            }
            }
            QVERIFY2(
                accounted(game->Record) == game->Credit - first,
                qPrintable(QStringLiteral("step %1: records account for %2, the balance moved %3")
                               .arg(step)
                               .arg(accounted(game->Record))
                               .arg(game->Credit - first)));
        }
        QVERIFY(kills > 100 && cutBetween > 50 && freshStarts > 0);
    }

    // The CREDIT box opens the window; it shows each game's row and the total.
    void windowRows()
    {
        Bench b;
        b.game.Credit = 100;
        b.game.Record.load(recordPath(b), forms(), QDate::currentDate());
        GameMain menu(b.context);
        menu.show();
        QLabel *box = widget<QLabel>(&menu, "Label2");
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(box->toolTip().contains(GameMain::recordsKey().toString(QKeySequence::NativeText)));
        QCOMPARE(box->geometry(), QRect(ui::px(3000), ui::px(2520), ui::px(855), ui::px(375)));

        spinSlot(b, menu, 2, {9, 4, 9}); // 400
        spinSlot(b, menu, 3, {0, 0, 0}); // rows that pay nothing
        QCOMPARE(b.game.Credit, 100 - 5 + 400);

        click(&menu, "Label2");
        auto *records = menu.findChild<RecordsWindow *>("Records");
        QVERIFY(records && records->isVisible());
        QCOMPARE(records->windowTitle(), QString("成績"));
        QCOMPARE(records->windowModality(), Qt::ApplicationModal);
        struct Row
        {
            QString form;
            QStringList cells; // plays, staked, paid, net, return, best
        };
        const Row rows[] = {
            {"Slot", {"2", "5", "400", "+395", "80.00", "400"}},
            {"Bingo", {"0", "0", "0", "0", "–", "0"}},
            {"Winner", {"0", "0", "0", "0", "–", "0"}},
            {"", {"2", "5", "400", "+395", "80.00", "400"}}, // the total
        };
        for (const Row &row : rows) {
            QStringList shown;
            for (const char *c : {"Plays", "Staked", "Paid", "Net", "Return", "Best"})
                shown << cell(records, c, row.form);
            QCOMPARE(shown, row.cells);
        }
        QCOMPARE(cell(records, "Game", "Slot"), QString("スロット"));
        QCOMPARE(cell(records, "Game", "Card"), QString("マーク"));
        QCOMPARE(cell(records, "Odds", "Slot"), QString("1.19"));
        QVERIFY(text(records, "Since").contains(QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY(!records->freshStartOffered());
        QVERIFY(!widget(records, "FreshStart")->isVisible());
        click(records, "Close");
        flushDeletes();
        QVERIFY(!menu.findChild<RecordsWindow *>("Records"));

        // The key the tooltip names opens it too.
        menu.activateWindow();
        QApplication::setActiveWindow(&menu);
        QTest::keySequence(&menu, GameMain::recordsKey());
        records = menu.findChild<RecordsWindow *>("Records");
        QVERIFY(records && records->isVisible());
    }

    // A screen reader reads the records as a table: each figure with its game (the row's
    // heading) and its column's heading. The window opens with the focus on the first figure,
    // the arrow keys move from figure to figure, and Escape closes the window.
    void readAsATable()
    {
        Bench b;
        b.game.Credit = 100;
        b.game.Record.load(recordPath(b), forms(), QDate::currentDate());
        GameMain menu(b.context);
        menu.show();
        spinSlot(b, menu, 2, {9, 4, 9}); // 400
        QPointer<RecordsWindow> records = menu.openRecords();
        records->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), records->windowHandle());
        auto *table = widget<QTableWidget>(records, "Table");
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(table->currentColumn(), 0);

        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(a->role(), QAccessible::Table);
        QAccessibleTableInterface *t = a->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->rowCount(), int(forms().size()) + 1);
        QCOMPARE(t->columnCount(), 8);
        struct Read
        {
            int row, column;
            QString text, rowHeading, columnHeading;
        };
        const int slot = int(forms().indexOf("Slot")), total = int(forms().size());
        const Read reads[] = {
            {slot, 0, "スロット", "スロット", "ゲーム"}, {slot, 1, "1", "スロット", "回数"},
            {slot, 4, "+398", "スロット", "損益"},       {slot, 6, "1.19", "スロット", "公表値"},
            {total, 7, "400", "合計", "最高配当"},
        };
        for (const Read &r : reads) {
            QAccessibleInterface *c = t->cellAt(r.row, r.column);
            QVERIFY(c && c->tableCellInterface());
            QCOMPARE(c->text(QAccessible::Name), r.text);
            const auto headings = [](const QList<QAccessibleInterface *> &cells) {
                QStringList out;
                for (QAccessibleInterface *h : cells)
                    out << h->text(QAccessible::Name);
                return out;
            };
            QCOMPARE(headings(c->tableCellInterface()->rowHeaderCells()),
                     QStringList{r.rowHeading});
            QCOMPARE(headings(c->tableCellInterface()->columnHeaderCells()),
                     QStringList{r.columnHeading});
        }

        // The arrow keys: Right to the plays, Down to the next game.
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down}) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(table, &press);
        }
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), 1);

        QTest::keyClick(table, Qt::Key_Escape);
        flushDeletes();
        QVERIFY(!records);
    }

    // The records window and its question fit the screens of a laptop at the scales desktops
    // give them, with a window manager's frame (a title bar and borders, which it draws unscaled):
    // 1280 x 720 at 1.5 and 1280 x 1024 at 2.
    void fitTheScreen_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1.5x on 1280 x 720") << 1.5 << QSize(1280, 720);
        QTest::newRow("2x on 1280 x 1024") << 2.0 << QSize(1280, 1024);
    }
    void fitTheScreen()
    {
        QFETCH(double, scale);
        QFETCH(QSize, screen);
        const QSize frame(2 * 12, 48); // borders and a title bar, as thick as metacity draws them
        Bench b;
        b.game.Credit = 100;
        GameMain menu(b.context);
        menu.show();
        RecordsWindow *records = menu.openRecords();
        click(records, "Reset");
        auto *question = records->findChild<QMessageBox *>("ResetConfirm");
        QVERIFY(question && question->isVisible());
        for (QWidget *w : {static_cast<QWidget *>(records), static_cast<QWidget *>(question)}) {
            const QSize shown = (QSizeF(w->size()) * scale).toSize() + frame;
            QVERIFY2(shown.width() <= screen.width() && shown.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1: %2 x %3")
                                    .arg(w->objectName())
                                    .arg(shown.width())
                                    .arg(shown.height())));
        }
        question->reject();
        flushDeletes();
    }

    // "Reset records" asks first; only a yes clears the records, and never the balance.
    void reset()
    {
        Bench b;
        b.game.Credit = 100;
        b.game.Record.load(recordPath(b), forms(), QDate(2024, 5, 1));
        GameMain menu(b.context);
        menu.show();
        spinSlot(b, menu, 2, {9, 4, 9});
        RecordsWindow *records = menu.openRecords();
        const auto confirm = [&] {
            click(records, "Reset");
            auto *box = records->findChild<QMessageBox *>("ResetConfirm");
            if (!box || !box->isVisible()) qFatal("no confirmation");
            return box;
        };
        click(confirm(), "ResetNo");
        flushDeletes();
        QCOMPARE(b.game.Record.total().plays, 1);
        QCOMPARE(cell(records, "Plays", "Slot"), QString("1"));

        click(confirm(), "ResetYes");
        flushDeletes();
        QCOMPARE(b.game.Record.total(), Records::Game{});
        QCOMPARE(b.game.Record.since(), QDate::currentDate());
        QCOMPARE(cell(records, "Plays", "Slot"), QString("0"));
        QCOMPARE(cell(records, "Staked", ""), QString("0"));
        QCOMPARE(b.game.Credit, 498);
        QCOMPARE(b.fileText(), savedBalance(498));
        Records stored;
        QCOMPARE(stored.load(recordPath(b), forms(), QDate(2000, 1, 1)), Records::Loaded::Read);
        QCOMPARE(stored.since(), QDate::currentDate());
        QCOMPARE(stored.total(), Records::Game{});
    }

    // The notice's reason for the system's error, as the player reads it.
    void saveNoticeReason_data()
    {
        QTest::addColumn<int>("error"); // 0: a failure the system gave no number for
        QTest::addColumn<QString>("reason");
        const QString full = QStringLiteral("ディスクがいっぱいです");
        const QString denied = QStringLiteral("フォルダーまたはファイルに書き込めません");
        QTest::newRow("disk full") << ENOSPC << full;
        QTest::newRow("quota used up") << EDQUOT << full;
        QTest::newRow("permission denied") << EACCES << denied;
        QTest::newRow("not permitted") << EPERM << denied;
        QTest::newRow("read-only disk") << EROFS << denied;
        QTest::newRow("a folder in its place")
            << EISDIR
            << QStringLiteral("ファイルの場所に、フォルダーなどファイルでないものがあります");
        QTest::newRow("input/output error")
            << EIO
            << QStringLiteral("システムのエラー (%1)").arg(QString::fromLocal8Bit(strerror(EIO)));
        QTest::newRow("file too large")
            << EFBIG
            << QStringLiteral("システムのエラー (%1)").arg(QString::fromLocal8Bit(strerror(EFBIG)));
        QTest::newRow("no error number") << 0 << QStringLiteral("原因のわからないエラー");
    }
    void saveNoticeReason()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        const QString path = QStringLiteral("/home/player/ZelkGame.ini");
        const FileStatus status = error ? FileStatus::fromError(error, path)
                                        : FileStatus{FileStatus::Problem::Failed, 0, path};
        QVERIFY(!status.ok());
        QCOMPARE(SaveNotice::reason(status), reason);
    }

    // The fresh start is offered at a balance of 0 or below only (a hand edit can leave a debt),
    // and only while no game is open. It makes the balance 100; a debt written off is counted as
    // a change no game made, so the records still account for the balance.
    void freshStart_data()
    {
        QTest::addColumn<int>("credit");
        QTest::addColumn<bool>("gameOpen");
        QTest::addColumn<bool>("offered");
        QTest::newRow("broke") << 0 << false << true;
        QTest::newRow("one credit left") << 1 << false << false;
        QTest::newRow("broke with a game open") << 0 << true << false;
        QTest::newRow("in debt by a hand edit") << -5 << false << true;
        QTest::newRow("in debt with a game open") << -5 << true << false;
    }
    void freshStart()
    {
        QFETCH(int, credit);
        QFETCH(bool, gameOpen);
        QFETCH(bool, offered);
        Bench b;
        b.game.Credit = credit;
        b.game.SaveCredit();
        b.game.Record.load(recordPath(b), forms(), QDate::currentDate());
        GameMain menu(b.context);
        menu.show();
        if (gameOpen) menu.openGame("Slot");
        RecordsWindow *records = menu.openRecords();
        QCOMPARE(records->freshStartOffered(), offered);
        QCOMPARE(widget(records, "FreshStart")->isVisible(), offered);
        QCOMPARE(text(records, "FreshStart"), QString("100クレジットで再開"));
        records->freshStart(); // does nothing where it is not offered
        if (!offered) {
            QCOMPARE(b.game.Credit, credit);
            QCOMPARE(b.game.Record.restarts(), 0);
            QCOMPARE(b.fileText(), savedBalance(credit));
            return;
        }
        QCOMPARE(b.game.Credit, 100);
        QCOMPARE(b.game.Record.restarts(), 1);
        QCOMPARE(b.game.Record.unrecorded(), -credit);
        QCOMPARE(accounted(b.game.Record), 100 - credit);
        QCOMPARE(b.fileText(), savedBalance(100)); // CREDIT, BACK and MIRROR, as every save
        QVERIFY(readAll(recordPath(b)).contains("RESTARTS= 1\n"));
        QCOMPARE(text(&menu, "Label2"), QString("100"));
        QCOMPARE(widget(records, "Unrecorded")->isVisible(), credit != 0);
        if (credit != 0) QCOMPARE(text(records, "Unrecorded"), QString("記録外の増減: +5"));
        QVERIFY(!widget(records, "FreshStart")->isVisible());
        QVERIFY(text(records, "Restarts").endsWith(": 1"));
        records->freshStart(); // a second one is not offered at 100
        QCOMPARE(b.game.Credit, 100);
        QCOMPARE(b.game.Record.restarts(), 1);
    }
};

ARCADE_TEST_MAIN(RecordsTest)
#include "tst_records.moc"
