// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the credit store: reading numbers, the profile layout, the balance and
// its check values, and damaged files.
#include "testing.h"

#include "store/inifile.h"
#include "core/numval.h"
#include "store/savefile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// Lets QFETCH and QCOMPARE carry FileStatus::Problem values, which encodings() collects into a
// QList.
Q_DECLARE_METATYPE(FileStatus::Problem)

namespace {
// Text with NUL bytes in it, whole.
template <std::size_t N> QByteArray bytes(const char (&s)[N])
{
    // N - 1 drops only the literal's closing NUL, so NULs inside the text stay; a plain const
    // char* constructor would stop at the first one, so "12\0" "34" would come out as "12".
    return QByteArray(s, N - 1);
}

// Text as UTF-16 bytes of either byte order (a mark, where wanted, is written into the text).
QByteArray utf16(const QString &text, bool littleEndian)
{
    // Each UTF-16 unit becomes two bytes, low byte first when littleEndian. Units are copied as
    // they are, so a lone surrogate such as 0xD800 reaches the file unpaired.
    QByteArray out;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        out += littleEndian ? low : high;
        out += littleEndian ? high : low;
    }
    return out;
}

// Returns the permission, setuid, setgid and sticky bits (mask 07777) of the file that path leads
// to after links, or -1 when stat fails; the tests print it in octal.
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The process's umask for a scope.
struct Umask
{
    // umask returns the mask it replaces, which the destructor puts back. The mask is
    // process-wide, so it covers every file created while the object lives.
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

// Includes hidden and system entries, so leftovers with a leading dot, links and other non-regular
// files are counted too. Sorting makes the comparison independent of directory order.
QStringList entries(const QString &dir)
{
    QStringList e =
        QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    e.sort();
    return e;
}
} // namespace

class Settings : public QObject
{
    Q_OBJECT
private slots:
    // Rows follow the numeric reader as the data shows: blanks anywhere are skipped, the first
    // character that cannot continue a number ends it, D works like E as an exponent, and &H or &O
    // give hexadecimal or octal. &HFFFF and &HFFFFFFFF both read as -1, while &HFF stays 255.
    void numVal_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << QByteArray("100") << 100.0;
        QTest::newRow("blank before") << QByteArray(" 100") << 100.0;
        QTest::newRow("blanks between digits") << QByteArray(" 1 2\t3 ") << 123.0;
        QTest::newRow("minus") << QByteArray("-5") << -5.0;
        QTest::newRow("plus") << QByteArray("+7") << 7.0;
        QTest::newRow("decimal") << QByteArray("100.5") << 100.5;
        QTest::newRow("second point ends it") << QByteArray("1.5.3") << 1.5;
        QTest::newRow("letters end it") << QByteArray("12abc") << 12.0;
        QTest::newRow("exponent E") << QByteArray("1E3") << 1000.0;
        QTest::newRow("exponent D with sign") << QByteArray("25d-1") << 2.5;
        QTest::newRow("exponent with plus") << QByteArray("1E+3") << 1000.0;
        QTest::newRow("exponent D with plus, decimal") << QByteArray("2.5D+2") << 250.0;
        QTest::newRow("exponent without digits") << QByteArray("4e") << 4.0;
        QTest::newRow("hexadecimal") << QByteArray("&HFF") << 255.0;
        QTest::newRow("hexadecimal 16-bit wraps") << QByteArray("&HFFFF") << -1.0;
        QTest::newRow("hexadecimal 32-bit wraps") << QByteArray("&HFFFFFFFF") << -1.0;
        QTest::newRow("octal") << QByteArray("&O17") << 15.0;
        QTest::newRow("octal digit 8 ends it") << QByteArray("&O18") << 1.0;
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("no digits") << QByteArray("abc") << 0.0;
        QTest::newRow("sign alone") << QByteArray("-") << 0.0;
        QTest::newRow("embedded NUL") << bytes("12\0"
                                               "34")
                                      << 12.0;
    }
    void numVal()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        // The explicit length passes embedded NULs through, so the "embedded NUL" row tests the
        // reader stopping there, not a C string ending there.
        QCOMPARE(NumVal(std::string_view(text.constData(), size_t(text.size()))), value);
    }

    // Ties go to the even neighbour: 2.5 and 100.5 round down, 3.5 rounds up. 2147483648 is one
    // past the largest int32, and it and infinity give an empty result instead of a wrapped value.
    void roundsHalfToEven()
    {
        QCOMPARE(*roundToInt32(2.5), 2);
        QCOMPARE(*roundToInt32(3.5), 4);
        QCOMPARE(*roundToInt32(-2.5), -2);
        QCOMPARE(*roundToInt32(100.5), 100);
        QVERIFY(!roundToInt32(2147483648.0));
        QVERIFY(!roundToInt32(1e300 * 1e300)); // infinity
    }

    // A file as found, and the balance it loads to.
    void loadCredit_data()
    {
        // "-" marks a row with no file. Without a usable file the balance is 100.
        QTest::addColumn<QByteArray>("file"); // "-" for no file at all
        QTest::addColumn<int>("credit");
        QTest::newRow("no file") << QByteArray("-") << 100;
        QTest::newRow("as saved") << savedBalance(250) << 250;
        QTest::newRow("zero") << savedBalance(0) << 0;
        QTest::newRow("16-bit top") << savedBalance(32767) << 32767;
        QTest::newRow("beyond 16 bits") << savedBalance(100000) << 100000;
        QTest::newRow("32-bit top") << savedBalance(2147483647) << 2147483647;
        // In the data, BACK is CREDIT + 1963 and MIRROR is CREDIT + 1122 (250 gives 2213 and
        // 1372). Changing CREDIT to 500 without changing them fails the check, and the load gives
        // 10.
        QTest::newRow("balance edited by hand")
            << QByteArray("[MAIN]\nCREDIT= 500\nBACK= 2063\nMIRROR= 1222\n") << 10;
        // Raising BACK to match 500 is not enough. Both check values must agree, and MIRROR still
        // fits 100, so the result is still 10.
        QTest::newRow("balance and BACK edited by hand, MIRROR left")
            << QByteArray("[MAIN]\nCREDIT= 500\nBACK= 2463\nMIRROR= 1222\n") << 10;
        // With no check values, 100 is accepted but 250 is not. From these rows, a bare CREDIT
        // counts only when it equals the starting balance.
        QTest::newRow("only CREDIT, 100") << QByteArray("[MAIN]\nCREDIT= 100\n") << 100;
        QTest::newRow("only CREDIT, 250") << QByteArray("[MAIN]\nCREDIT= 250\n") << 10;
        // An empty value reads as 0, and 1963 and 1122 are the check values for 0, so the balance
        // is 0 instead of the 10 for a failed check.
        QTest::newRow("empty CREDIT")
            << QByteArray("[MAIN]\nCREDIT=\nBACK= 1963\nMIRROR= 1122\n") << 0;
        // 100.5 rounds to 100 before checking, and 2063 and 1222 are the check values for 100.
        QTest::newRow("half goes to even")
            << QByteArray("[MAIN]\nCREDIT=100.5\nBACK=2063\nMIRROR=1222\n") << 100;
        // The check values match 2147483648, but that number does not fit 32 bits after rounding,
        // so the row gives 10 and not a wrapped balance.
        QTest::newRow("not 32 bits")
            << QByteArray("[MAIN]\nCREDIT= 2147483648\nBACK= 2147485611\nMIRROR= 2147484770\n")
            << 10;
        QTest::newRow("other case, blanks")
            << QByteArray("[ main ]\n  credit =  300 \nBack= 2263\nmirror=1422\n") << 300;
        QTest::newRow("CRLF") << QByteArray(
                                     "[MAIN]\r\nCREDIT= 42\r\nBACK= 2005\r\nMIRROR= 1164\r\n")
                              << 42;
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[MAIN]\nCREDIT= 42\nBACK= 2005\nMIRROR= 1164\n") << 42;
        QTest::newRow("two byte-order marks")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[MAIN]\nCREDIT= 42\nBACK= 2005\nMIRROR= 1164\n")
            << 42;
        // The keys count only under [MAIN]. Elsewhere the file acts as if it had no balance,
        // giving 100, not the 10 of a failed check.
        QTest::newRow("keys in another section")
            << QByteArray("[OTHER]\nCREDIT= 42\nBACK= 2005\nMIRROR= 1164\n") << 100;
        QTest::newRow("check values only in the next section")
            << QByteArray("[MAIN]\nCREDIT= 42\n[OTHER]\nBACK= 2005\nMIRROR= 1164\n") << 10;
        // A second [MAIN] and repeated CREDIT keys are ignored; the first value found is the one
        // used.
        QTest::newRow("first of duplicates counts")
            << QByteArray("[MAIN]\nCREDIT= 42\nBACK= 2005\nMIRROR= 1164\n[MAIN]\nCREDIT= 7\n"
                          "CREDIT= 9\n")
            << 42;
        QTest::newRow("binary junk") << bytes("\x00\xff\x13[MA\x00IN\n=\n\xfe") << 100;
        // The value is read up to the NUL, giving 4. 1967 and 1126 are the check values for 4.
        QTest::newRow("NUL inside a value") << bytes("[MAIN]\nCREDIT= 4\0"
                                                     "2\nBACK= 1967\nMIRROR= 1126\n")
                                            << 4;
        QTest::newRow("long lines") << QByteArray("[MAIN]\n" + QByteArray(100000, 'x') +
                                                  "\nCREDIT= 42\nBACK= 2005\nMIRROR= 1164\n")
                                    << 42;
    }
    void loadCredit()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, credit);
        Bench b;
        if (file != "-") b.writeFile(file);
        b.game.LoadCredit();
        QCOMPARE(b.game.Credit, credit);
        // Besides the balance, the file must stay byte-for-byte as written, or stay absent.
        QCOMPARE(b.fileText(), file == "-" ? QByteArray() : file); // loading writes nothing
    }

    // A save keeps every line it does not own and writes the three keys together.
    void saveCredit_data()
    {
        QTest::addColumn<QByteArray>("before"); // "-" for no file
        QTest::addColumn<int>("credit");
        QTest::addColumn<QByteArray>("after");
        // A first save writes the section and three keys. A non-negative number gets a leading
        // blank (" 100") and a negative one does not ("-5").
        QTest::newRow("first save")
            << QByteArray("-") << 100
            << QByteArray("[MAIN]\nCREDIT= 100\nBACK= 2063\nMIRROR= 1222\n");
        QTest::newRow("zero") << QByteArray("-") << 0
                              << QByteArray("[MAIN]\nCREDIT= 0\nBACK= 1963\nMIRROR= 1122\n");
        QTest::newRow("negative") << QByteArray("-") << -5
                                  << QByteArray("[MAIN]\nCREDIT=-5\nBACK= 1958\nMIRROR= 1117\n");
        QTest::newRow("32-bit top, check values wider")
            << QByteArray("-") << 2147483647
            << QByteArray("[MAIN]\nCREDIT= 2147483647\nBACK= 2147485610\nMIRROR= 2147484769\n");
        // The save finds [main] and credit regardless of case or blanks, rewrites that line as
        // CREDIT, and puts BACK and MIRROR right after it. The CREDIT under [OTHER], the comment,
        // the blank line and CRLF endings all stay as they were.
        QTest::newRow("other keys and sections kept, CRLF kept")
            << QByteArray("; note\r\n[OTHER]\r\nCREDIT=1\r\n[main]\r\nTYPE-1= 6\r\ncredit = "
                          "3\r\n\r\n[X]\r\nY=1\r\n")
            << 77
            << QByteArray("; note\r\n[OTHER]\r\nCREDIT=1\r\n[main]\r\nTYPE-1= 6\r\nCREDIT= "
                          "77\r\nBACK= 2040\r\n"
                          "MIRROR= 1199\r\n\r\n[X]\r\nY=1\r\n");
        // With no [MAIN] section, the section and its keys are added at the end of the file.
        QTest::newRow("no section yet")
            << QByteArray("[X]\nY=1\n") << 1
            << QByteArray("[X]\nY=1\n[MAIN]\nCREDIT= 1\nBACK= 1964\nMIRROR= 1123\n");
        QTest::newRow("byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBF[MAIN]\nCREDIT= 5\n") << 6
            << QByteArray("[MAIN]\nCREDIT= 6\nBACK= 1969\nMIRROR= 1128\n");
        QTest::newRow("two byte-order marks dropped")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[MAIN]\nCREDIT= 5\n") << 6
            << QByteArray("[MAIN]\nCREDIT= 6\nBACK= 1969\nMIRROR= 1128\n");
        // A CR that ends the text is a line ending cut short: it stays, completed to CRLF.
        QTest::newRow("CRLF, last line ending in CR alone")
            << QByteArray("[MAIN]\r\nCREDIT= 5\r\nBACK= 1968\r\nMIRROR= 1127\r\nTYPE-A= 1193\r")
            << 6
            << QByteArray("[MAIN]\r\nCREDIT= 6\r\nBACK= 1969\r\nMIRROR= 1128\r\nTYPE-A= 1193\r\n");
        QTest::newRow("one line ending in CR alone: CRLF")
            << QByteArray("[MAIN]\r") << 6
            << QByteArray("[MAIN]\r\nCREDIT= 6\r\nBACK= 1969\r\nMIRROR= 1128\r\n");
        // When the last line has no line break, the added lines are joined with "\n" and the file
        // still ends without one.
        QTest::newRow("no final line break")
            << QByteArray("[MAIN]\nTYPE-A= 1193") << 2
            << QByteArray("[MAIN]\nTYPE-A= 1193\nCREDIT= 2\nBACK= 1965\nMIRROR= 1124");
    }
    void saveCredit()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, credit);
        QFETCH(QByteArray, after);
        Bench b;
        if (before != "-") b.writeFile(before);
        b.game.Credit = credit;
        QVERIFY(b.game.SaveCredit());
        QCOMPARE(b.fileText(), after);
        // A fresh game object loads the file just written, checking that each saved balance,
        // including negative and 32-bit values, passes its own checks.
        Game_C again;
        again.IniPath = b.game.IniPath;
        again.LoadCredit();
        QCOMPARE(again.Credit, credit);
    }

    // A file of exactly the largest size is read; a byte more and it is not. The file is a
    // saved balance followed by a hole, so it takes no room on disk.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        // MaxSize is accepted and one byte more is refused. A refused file loads like no file,
        // giving 100.
        QTest::newRow("largest") << IniFile::MaxSize << true;
        QTest::newRow("a byte more") << IniFile::MaxSize + 1 << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        Bench b;
        b.writeFile(savedBalance(42));
        QFile f(b.iniPath());
        // Growing the file pads it with zero bytes after the saved text, so the first line still
        // reads 42.
        QVERIFY(f.resize(size));
        const std::optional<IniFile> ini = IniFile::read(b.iniPath());
        QCOMPARE(ini.has_value(), read);
        if (ini) QCOMPARE(ini->value("MAIN", "CREDIT", ""), QByteArray("42"));
        b.game.LoadCredit();
        QCOMPARE(b.game.Credit, read ? 42 : 100);
    }

    void aDirectoryInPlaceOfTheFileNeitherCrashesNorLoses()
    {
        Bench b;
        // A directory at the settings path cannot be read or replaced. The load falls back to 100,
        // and the save returns false, leaving the directory and the balance held in memory as they
        // were.
        QVERIFY(QDir().mkpath(b.game.IniPath));
        b.game.LoadCredit();
        QCOMPARE(b.game.Credit, 100);
        b.game.Credit = 55;
        QVERIFY(!b.game.SaveCredit()); // reported to the caller, play goes on
        QCOMPARE(b.game.Credit, 55);
        QVERIFY(QFileInfo(b.game.IniPath).isDir());
    }

    void gamesKeepTheirOwnKeys()
    {
        Bench b;
        b.writeFile(savedBalance(9));
        // numberText gives the same blank-or-minus form as CREDIT. New keys go after the existing
        // ones in [MAIN].
        QVERIFY(b.game.writeKeys(
            {{"TYPE-1", IniFile::numberText(17)}, {"TYPE-2", IniFile::numberText(-3)}}));
        // Key lookup ignores case, and a missing key returns the given default.
        QCOMPARE(b.game.readKey("type-1", "6"), QByteArray("17"));
        QCOMPARE(b.game.readKey("TYPE-3", "6"), QByteArray("6"));
        QCOMPARE(b.fileText(), savedBalance(9) + "TYPE-1= 17\nTYPE-2=-3\n");
    }

    // Files as other editors save them. UTF-16 with its byte-order mark is read and written back
    // in UTF-16; ASCII-based text keeps its bytes; what is not text is read as far as it goes
    // but never written into, and the player is told.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("credit");       // the balance it loads to
        QTest::addColumn<QByteArray>("after"); // the file after a save of 77 ("" when left alone)

        // Byte-order mark added as the first character of the text, then encoded by utf16().
        const QString mark(QChar(0xFEFF));
        const QString before = QStringLiteral(
            "; メモ\r\n[MAIN]\r\nCREDIT= 305\r\nBACK= 2268\r\nMIRROR= 1427\r\nTYPE-A= 1193\r\n");
        // The saved text swaps 305 and its check values 2268 and 1427 for 77 and its check values
        // 2040 and 1199.
        const QString saved =
            QString(before).replace("305", "77").replace("2268", "2040").replace("1427", "1199");
        for (const bool le : {true, false}) {
            const char *order = le ? "LE" : "BE";
            QTest::addRow("UTF-16%s with its mark", order)
                << utf16(mark + before, le) << 305 << utf16(mark + saved, le);
            QTest::addRow("UTF-16%s with two marks, one written", order)
                << utf16(mark + mark + before, le) << 305 << utf16(mark + saved, le);
            QTest::addRow("UTF-16%s without the section", order)
                << utf16(mark + QStringLiteral("; メモ\r\n"), le) << 100
                << utf16(
                       mark +
                           QStringLiteral(
                               "; メモ\r\n[MAIN]\r\nCREDIT= 77\r\nBACK= 2040\r\nMIRROR= 1199\r\n"),
                       le);
            // One extra byte makes the UTF-16 length odd. The balance is still read from the whole
            // units before it, but an empty "after" means the save is refused and the file is left
            // untouched.
            QTest::addRow("UTF-16%s of an odd length", order) << utf16(mark + before, le) + '\n'
                                                              << 305 << QByteArray();
            QTest::addRow("UTF-16%s with half a surrogate pair", order)
                << utf16(mark + before + QChar(0xD800) + QStringLiteral("x\r\n"), le) << 305
                << QByteArray();
            // Without a mark, the bytes are not taken as UTF-16, no [MAIN] is found, and the
            // balance is 100.
            QTest::addRow("UTF-16%s without its mark", order)
                << utf16(before, le) << 100 << QByteArray();
        }
        QTest::newRow("UTF-32 with its mark")
            << bytes("\xFF\xFE\0\0[\0\0\0M\0\0\0") << 100 << QByteArray();
        // A UTF-16 mark after a UTF-8 mark is not text. Here nothing is loaded (100), unlike the
        // cases that read the file as far as it goes.
        QTest::newRow("a UTF-16 mark after a UTF-8 one")
            << "\xEF\xBB\xBF\xFF\xFE" + savedBalance(305) << 100 << QByteArray();
        QTest::newRow("two UTF-8 marks, none written")
            << "\xEF\xBB\xBF\xEF\xBB\xBF" + savedBalance(305) << 305 << savedBalance(77);
        // Bytes that are not valid UTF-8 but contain no control characters are kept exactly
        // through a save.
        QTest::newRow("Shift_JIS note kept byte for byte")
            << "; \x83\x81\x83\x82\n" + savedBalance(305) << 305
            << "; \x83\x81\x83\x82\n" + savedBalance(77);
        QTest::newRow("DOS end-of-file mark")
            << savedBalance(305) + "\x1a" << 305 << savedBalance(77) + "\x1a";
        QTest::newRow("form feed and tabs")
            << "\f\t; x\t\n" + savedBalance(305) << 305 << "\f\t; x\t\n" + savedBalance(77);
        // Escape and NUL bytes count as not text, while the end-of-file mark, form feed and tab
        // above do not. The balance is still read, but the file is never written.
        QTest::newRow("terminal escape") << "\x1b[2J\n" + savedBalance(305) << 305 << QByteArray();
        QTest::newRow("NUL byte") << bytes("\0\n") + savedBalance(305) << 305 << QByteArray();
    }
    void encodings()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, credit);
        QFETCH(QByteArray, after);
        Bench b;
        b.writeFile(file);
        QList<FileStatus::Problem> told;
        b.game.report = [&](const FileStatus &s) { told << s.problem; };
        b.game.LoadCredit();
        QCOMPARE(b.game.Credit, credit);
        b.game.Credit = 77;
        // An empty expected file means the save must refuse to write.
        const bool written = !after.isEmpty();
        QCOMPARE(b.game.SaveCredit(), written);
        QCOMPARE(b.fileText(), written ? after : file);
        using P = FileStatus::Problem;
        // A file that is written gives exactly one report, None. A refused file gives NotText
        // twice across the load and the save.
        const QList<P> expected = written ? QList<P>{P::None} : QList<P>{P::NotText, P::NotText};
        QCOMPARE(told, expected);
        if (!written) return;
        // A second save of an unchanged balance must produce the same bytes, so the encoding and
        // marks found when reading are kept on every save.
        Game_C again; // the file written reads back as saved, and a second save changes nothing
        again.IniPath = b.iniPath();
        again.LoadCredit();
        QCOMPARE(again.Credit, 77);
        QVERIFY(again.SaveCredit());
        QCOMPARE(b.fileText(), after);
        // A successful save leaves nothing beside the settings file, not even a temporary copy.
        QCOMPARE(entries(b.dir.path()), QStringList{"ZelkGame.ini"});
    }

    // A write that fails part-way (here the file-size limit, as a full disk would) leaves the
    // file exactly as it was and nothing beside it, and says why.
    void aFailedWriteLeavesTheFileAsItWas()
    {
        Bench b;
        // The text is longer than 64 bytes, so the write under the limit below cannot finish.
        const QByteArray before = savedBalance(305) + "TYPE-1= 12\n" + QByteArray(200, ';') + "\n";
        b.writeFile(before);
        b.game.LoadCredit();
        FileStatus told;
        b.game.report = [&](const FileStatus &s) { told = s; };
        b.game.Credit = 77;
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the test
        // process.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 64; // the first write takes 64 bytes, the next one fails
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = b.game.SaveCredit();
        const bool keysSaved = b.game.writeKeys({{"TYPE-1", " 13"}});
        // The limit and handler are restored before any check, since a failing QCOMPARE returns
        // from the slot and would leave them in place for later tests.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!saved);
        QVERIFY(!keysSaved);
        // The settings file is unchanged byte for byte, so the failed writes never touched it.
        QCOMPARE(b.fileText(), before);
        QCOMPARE(told.problem, FileStatus::Problem::Failed);
        QCOMPARE(told.error, EFBIG);
        QCOMPARE(told.path, b.iniPath());
        // No partial file is left beside the settings file after the two failed writes.
        QCOMPARE(entries(b.dir.path()), QStringList{"ZelkGame.ini"});
        QCOMPARE(b.game.Credit, 77); // play goes on with the balance held
        QVERIFY(b.game.SaveCredit());
        // The failed writeKeys changed nothing, so TYPE-1 keeps 12, and the later save rewrites
        // only the balance keys.
        QCOMPARE(b.fileText(), savedBalance(77) + "TYPE-1= 12\n" + QByteArray(200, ';') + "\n");
    }

    // What saves killed part-way left beside the settings and records files goes at the start:
    // the temporary file of this version, and the random-named copies of earlier ones. A user's
    // own files with such names, and anything that is not a regular file, stay.
    void leftoversRemovedAtTheStart()
    {
        Bench b;
        b.writeFile(savedBalance(305));
        const QDir dir(b.dir.path());
        // These are removed: the ".saving" name and names with a six-letter suffix, for both the
        // settings file and the records file.
        const QStringList gone = {"ZelkGame.ini.saving", "ZelkGame.ini.jZyvTF",
                                  "ZelkRecord.ini.saving", "ZelkRecord.ini.qWErty"};
        // These stay: other suffixes in any case, five letters, a digit among the six, another
        // base name, and text added after ".saving".
        const QStringList kept = {"ZelkGame.ini.backup", "ZelkGame.ini.Backup",
                                  "ZelkGame.ini.BACKUP", "ZelkGame.ini.lock",
                                  "ZelkGame.ini.jZyvT",  "ZelkGame.ini.jZyv7F",
                                  "Other.ini.jZyvTF",    "ZelkGame.ini.saving.x"};
        for (const QString &name : gone + kept) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[MAIN]\nCREDIT= 1");
        }
        // A directory and a symbolic link with leftover-like names are not regular files, so they
        // stay.
        QVERIFY(dir.mkdir("ZelkGame.ini.AbCdEf"));
        QVERIFY(QFile::link("ZelkGame.ini", dir.filePath("ZelkRecord.ini.XyZabc")));
        // Load is the call that clears leftovers before reading. The balance of 305 shows the real
        // file was read after the cleanup.
        b.game.Load({"Slot"}, QDate(2024, 5, 1));
        QCOMPARE(b.game.Credit, 305);
        QStringList expected =
            kept + QStringList{"ZelkGame.ini", "ZelkGame.ini.AbCdEf", "ZelkRecord.ini.XyZabc"};
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
    }

    // Killed saves leave their leftovers beside the file a link points to, where they write:
    // those go at the start too, and the user's own files there stay.
    void leftoversBesideALinkedFileRemoved()
    {
        Bench b;
        const QDir dir(b.dir.path());
        QVERIFY(dir.mkdir("elsewhere"));
        const QDir elsewhere(dir.filePath("elsewhere"));
        writeAll(elsewhere.filePath("real.ini"), savedBalance(305));
        QVERIFY(QFile::link("elsewhere/real.ini", b.iniPath()));
        // Leftovers next to the link's target, real.ini, are removed, but its backup stays. The
        // directory holding the link is left as it was.
        for (const char *name : {"real.ini.saving", "real.ini.jZyvTF", "real.ini.backup"})
            writeAll(elsewhere.filePath(name), "[MAIN]\nCREDIT= 1");
        b.game.Load({"Slot"}, QDate(2024, 5, 1));
        QCOMPARE(b.game.Credit, 305);
        QCOMPARE(entries(elsewhere.path()), (QStringList{"real.ini", "real.ini.backup"}));
        QCOMPARE(entries(dir.path()), (QStringList{"ZelkGame.ini", "elsewhere"}));
    }

    // A save keeps the permissions of the files it replaces, so that a file shared with a group
    // stays shared whoever saved last; a new file gets 0666 less the umask, as any program's.
    void fileModes_data()
    {
        QTest::addColumn<int>("mode"); // of both files before the save; -1: no files yet
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("after");
        // A new file gets 0666 with the umask bits removed: 022 gives 0644, 002 gives 0664, 077
        // gives 0600.
        QTest::newRow("new, umask 022") << -1 << 022 << 0644;
        QTest::newRow("new, umask 002") << -1 << 002 << 0664;
        QTest::newRow("new, umask 077") << -1 << 077 << 0600;
        // An existing file keeps its mode, whatever the umask. 0664 stays 0664 under 022, and 0666
        // stays 0666 under 077.
        QTest::newRow("shared with the group, umask 022") << 0664 << 022 << 0664;
        QTest::newRow("shared with everyone, umask 077") << 0666 << 077 << 0666;
        QTest::newRow("read by the group, umask 0") << 0640 << 0 << 0640;
        QTest::newRow("private, umask 002") << 0600 << 002 << 0600;
    }
    void fileModes()
    {
        QFETCH(int, mode);
        QFETCH(int, mask);
        QFETCH(int, after);
        Bench b;
        // The records file sits beside the settings file, and a save must carry over its mode as
        // well.
        const QString records = Records::pathBeside(b.iniPath());
        if (mode >= 0) {
            b.writeFile(savedBalance(250));
            // An empty records file is enough to give it a mode to keep.
            writeAll(records, "");
            for (const QString &path : {b.iniPath(), records})
                QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        }
        // Set only after the chmod calls, so the mask affects only the files the save creates.
        const Umask masked{mode_t(mask)};
        b.game.Load({"Slot"}, QDate(2024, 5, 1));
        b.game.Credit = 300;
        QVERIFY(b.game.SaveCredit());
        QCOMPARE(b.fileText(), savedBalance(300));
        // Modes are compared as octal strings so a failure prints readable modes.
        QCOMPARE(QString::number(modeOf(b.iniPath()), 8), QString::number(after, 8));
        QCOMPARE(QString::number(modeOf(records), 8), QString::number(after, 8));
    }

    void settingsLiveBesideTheProgramWhenItsDirectoryIsWritable()
    {
        QTemporaryDir dir;
        // A trailing slash on the program directory gives the same path.
        QCOMPARE(Game_C::settingsPath(dir.path()), dir.filePath("ZelkGame.ini"));
        QCOMPARE(Game_C::settingsPath(dir.path() + "/"), dir.filePath("ZelkGame.ini"));
        // Test mode points writableLocation at a test directory, so the fallback does not reach
        // the user's real data directory.
        QStandardPaths::setTestModeEnabled(true);
        const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // A directory that does not exist is not writable, so the path falls back to the per-user
        // application data directory.
        QCOMPARE(Game_C::settingsPath(dir.filePath("missing/dir")),
                 QDir(user).filePath("ZelkGame.ini"));
        QStandardPaths::setTestModeEnabled(false);
    }
};

ARCADE_TEST_MAIN(Settings)
#include "tst_settings.moc"
