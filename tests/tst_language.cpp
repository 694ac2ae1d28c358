// SPDX-License-Identifier: GPL-3.0-or-later
// The language the arcade speaks: chosen from the user's languages as the C library and Qt read
// them, and the English and Japanese translations as the windows show them and a screen reader
// reads them.
#include "testing.h"

#include "desktop/language.h"
#include "games/common/cards.h"
#include "present/announce.h"
#include "shell/arcade.h"
#include "shell/gamemain.h"
#include "shell/gametable.h"
#include "shell/help.h"
#include "ui/form.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QXmlStreamReader>

using ui::Language;

// Each private slot is a test case; a slot ending in _data builds the table of rows, and QtTest
// runs the slot of the same name without the suffix once per row.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("messages"); // LC_ALL, else LC_MESSAGES, else LANG
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<Language>("chosen");
        // Whenever the messages locale is empty, C, C.UTF-8 or POSIX, these rows expect Original.
        // The "C ignores LANGUAGE" row shows this holds even when the list names English.
        QTest::newRow("nothing set") << "" << QStringList{"C"} << Language::Original;
        QTest::newRow("C") << "C" << QStringList{"C"} << Language::Original;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"C"} << Language::Original;
        QTest::newRow("POSIX") << "POSIX" << QStringList{"C"} << Language::Original;
        QTest::newRow("C ignores LANGUAGE") << "C.UTF-8" << QStringList{"en"} << Language::Original;
        QTest::newRow("Japanese") << "ja_JP.UTF-8" << QStringList{"ja-JP"} << Language::Japanese;
        QTest::newRow("English") << "en_GB.UTF-8" << QStringList{"en-GB"} << Language::English;
        QTest::newRow("German") << "de_DE.UTF-8" << QStringList{"de-DE", "de"} << Language::German;
        QTest::newRow("Austrian German")
            << "de_AT.UTF-8" << QStringList{"de-AT"} << Language::German;
        // Italian has no Language value, so the expected choice falls to English rather than
        // Original.
        QTest::newRow("Italian: English")
            << "it_IT.UTF-8" << QStringList{"it-IT", "it"} << Language::English;
        QTest::newRow("Chinese") << "zh_CN.UTF-8" << QStringList{"zh-CN"}
                                 << Language::ChineseSimplified;
        QTest::newRow("Chinese alone")
            << "zh.UTF-8" << QStringList{"zh"} << Language::ChineseSimplified;
        QTest::newRow("Taiwan") << "zh_TW.UTF-8" << QStringList{"zh-TW"}
                                << Language::ChineseTraditional;
        QTest::newRow("Hong Kong")
            << "zh_HK.UTF-8" << QStringList{"zh-HK"} << Language::ChineseTraditional;
        QTest::newRow("Portugal") << "pt_PT.UTF-8" << QStringList{"pt-PT"} << Language::Portuguese;
        QTest::newRow("Korean") << "ko_KR.UTF-8" << QStringList{"ko-KR"} << Language::Korean;
        QTest::newRow("LANGUAGE first ja")
            << "en_US.UTF-8" << QStringList{"ja", "en-US"} << Language::Japanese;
        // Italian is listed first but is not known, so the first known entry, Russian, wins over
        // the English that follows it.
        QTest::newRow("first one known")
            << "it_IT.UTF-8" << QStringList{"it", "ru", "en"} << Language::Russian;
        // An empty entry is passed over, and the next entry, ja-JP, decides.
        QTest::newRow("empty entries") << "ja_JP" << QStringList{"", "ja-JP"} << Language::Japanese;
        // With an empty list, English is expected even though the messages locale is ja_JP; that
        // locale alone does not give Japanese.
        QTest::newRow("none listed") << "ja_JP" << QStringList{} << Language::English;
    }
    void choice()
    {
        QFETCH(QString, messages);
        QFETCH(QStringList, languages);
        QFETCH(Language, chosen);
        // chooseLanguage takes the locale string and the list as arguments, so each row runs
        // without touching the process environment.
        QCOMPARE(ui::chooseLanguage(messages, languages), chosen);
    }

    // Before any translator: the texts as written, the Japanese title picture.
    void originalTexts()
    {
        // No Speaking object is made here, so the texts compared are the ones written in the code.
        Bench bench;
        GameMain menu(bench.context);
        QCOMPARE(menu.windowTitle(), QString("Zelkのゲーム屋さん"));
        QCOMPARE(text(&menu, "Command1"), QString("ビンゴ"));
        QCOMPARE(ui::localPicture("about/title"), QString("about/title"));
    }

    // The English translation: the menu, Help, About, the tooltip and the second-copy message,
    // and Qt's own message box buttons stay English.
    void englishTexts()
    {
        // Speaking is made before Bench and the menu, so both are built while it exists; it stays
        // until the end of the slot.
        const Speaking english(Language::English);
        QCOMPARE(ui::installedLanguage(), Language::English);
        Bench bench;
        GameMain menu(bench.context);
        QCOMPARE(menu.windowTitle(), QString("Zelk's Game Shop"));
        const std::pair<const char *, const char *> captions[] = {
            {"Command1", "Bingo"}, {"Command2", "Treasure"},  {"Command3", "Roulette"},
            {"Command4", "Dice"},  {"Command5", "Slot"},      {"Command6", "Bonus"},
            {"Command7", "Kabu"},  {"Command8", "Exit"},      {"Command9", "About"},
            {"Command10", "HELP"}, {"Command11", "Dog Race"}, {"Command12", "Mark"},
        };
        for (const auto &[name, caption] : captions)
            QCOMPARE(text(&menu, name), QString(caption));
        // Only the opening of the tooltip up to "(" is compared, so whatever follows the
        // parenthesis may vary.
        QVERIFY(widget(&menu, "Label2")->toolTip().startsWith("Show the records ("));

        menu.openHelp();
        auto *help = widget(&menu, "Help");
        // openHelp makes Help a child of the menu, which is why it can be found by object name
        // under &menu.
        QCOMPARE(text(help, "Label1"), QString("• Bingo"));
        // No Japanese letter is left anywhere in Help.
        for (QLabel *l : help->findChildren<QLabel *>())
            for (QChar c : l->text())
                QVERIFY2(c.unicode() < 0x3000 || c.unicode() > 0xffef, qPrintable(l->text()));

        menu.openAbout();
        // Under English, localPicture maps the base name to its "_en" variant. The next line
        // checks that this picture loads and is not a null pixmap.
        QCOMPARE(ui::localPicture("about/title"), QString("about/title_en"));
        QVERIFY(!ui::picture("about/title_en").isNull());

        // The context "Arcade" and the untranslated strings Arcade holds form the lookup key.
        // These checks prove the strings are found in the English catalogue.
        QCOMPARE(QCoreApplication::translate("Arcade", Arcade::SecondCopyMessage),
                 QString("The arcade is already running."));
        QCOMPARE(QCoreApplication::translate("Arcade", Arcade::Title), QString("Zelk's Game Shop"));
    }

    // Japanese: the windows' texts as written, and what a screen reader reads in Japanese too,
    // names written in English in the code included.
    void japaneseTexts()
    {
        const Speaking japanese(Language::Japanese);
        Bench bench;
        bench.game.Credit = 100;
        GameMain menu(bench.context);
        QCOMPARE(menu.windowTitle(), QString("Zelkのゲーム屋さん"));
        QCOMPARE(text(&menu, "Command1"), QString("ビンゴ"));
        // The unique_ptr owns the Takara window, so it is deleted when the slot returns.
        std::unique_ptr<GameWindow> takara(findGame("Takara")->make(bench.context, &bench.menu));
        // readAs asks for the name an accessibility client reads, which can differ from the
        // widget's visible text.
        const auto readAs = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        // Image1(0) is the first of an array of images, and it is read with the number 1: "宝箱1".
        QCOMPARE(readAs(widget(takara.get(), "Image1(0)")), QString("宝箱1"));
        QCOMPARE(readAs(widget(takara.get(), "Label1")), QString("賭け 0"));
        QCOMPARE(text(takara.get(), "Command2"), QString("START"));
        // Here the amount 10 follows 配当 and the credit 108 follows クレジット, joined by 、.
        ui::Happening settle{ui::Happening::Kind::Settle, {}, widget(takara.get(), "Label3")};
        settle.amount = 10;
        settle.credit = 108;
        QCOMPARE(ui::Announcer::words(settle), QString("配当 10、クレジット 108"));
        // Rank 7 with suit 1 is expected to read "ハートの7".
        QCOMPARE(cards::name(7, 1), QString("ハートの7"));
    }

    // Every translation but Japanese leaves no Japanese word behind: no kana in any text or name
    // of the menu, Help, About, the records or a game window, nor in a card's name. (Chinese
    // shares the Han letters but never uses kana.)
    void nothingLeftInJapanese_data()
    {
        QTest::addColumn<Language>("language");
        // Each row is named by its language code, so a failing row shows which translation left
        // kana behind.
        for (const Language l : ui::translatedLanguages())
            if (l != Language::Japanese) QTest::newRow(qPrintable(ui::languageCode(l))) << l;
    }
    void nothingLeftInJapanese()
    {
        QFETCH(Language, language);
        const Speaking speaking(language);
        Bench bench;
        bench.game.Credit = 100;
        GameMain menu(bench.context);
        menu.openHelp();
        menu.openAbout();
        // The games vector owns the game windows, while windows holds only raw pointers to them;
        // the games are deleted when the slot ends.
        std::vector<std::unique_ptr<QWidget>> games;
        QList<QWidget *> windows{&menu, widget(&menu, "Help"), widget(&menu, "about")};
        for (const GameEntry &g : gameTable())
            windows << games.emplace_back(g.make(bench.context, &bench.menu)).get();
        QStringList left;
        // check stops at the first kana character, so each text is listed at most once. The range
        // 0x3040 to 0x30ff covers the hiragana and katakana blocks.
        const auto check = [&](const QString &where, const QString &words) {
            for (const QChar c : words)
                if (c.unicode() >= 0x3040 && c.unicode() <= 0x30ff) {
                    left << where + ": " + words;
                    return;
                }
        };
        // Each window's title is checked first, then every descendant's label or button text, its
        // tooltip, and its accessible name and description.
        for (QWidget *w : windows) {
            check(w->objectName() + " title", w->windowTitle());
            for (QWidget *c : w->findChildren<QWidget *>()) {
                const QString where = w->objectName() + "/" + c->objectName();
                if (auto *l = qobject_cast<QLabel *>(c)) check(where, l->text());
                if (auto *b = qobject_cast<QAbstractButton *>(c)) check(where, b->text());
                check(where + " tooltip", c->toolTip());
                // A widget without an accessible interface gets a null pointer here and is
                // skipped.
                if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c)) {
                    check(where + " name", i->text(QAccessible::Name));
                    check(where + " description", i->text(QAccessible::Description));
                }
            }
        }
        // Only rank 12 is named, once for each of the four suits.
        for (int suit = 0; suit < 4; ++suit)
            check("card", cards::name(12, suit));
        // About's title picture carries words: each language has its own.
        const QString title = QStringLiteral("about/title_") + ui::languageCode(language);
        // For example, English expects "about/title_en".
        QCOMPARE(ui::localPicture("about/title"), title);
        QVERIFY(!ui::picture(title).isNull());
        // This is checked last, so a single failure lists every leftover at once.
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // Every glyph of every translation is drawn from the font chosen for its language: none
    // falls back to another font's shapes, none is a box.
    void everyGlyphInItsFont_data()
    {
        QTest::addColumn<Language>("language");
        for (const Language l : ui::translatedLanguages())
            QTest::newRow(qPrintable(ui::languageCode(l))) << l;
    }
    void everyGlyphInItsFont()
    {
        QFETCH(Language, language);
        const Speaking speaking(language);
        // QFont::substitute replaces the family ui::font(9) returns with its registered
        // substitute, if one exists. The raw font is then compared against that name.
        const QString family = QFont::substitute(ui::font(9).family());
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        // If Qt fell back to another family, the names differ here, so a missing font fails before
        // any glyph is checked.
        QCOMPARE(raw.familyName(), family); // the font is installed
        // The .ts translation source for the language is read directly, so every translated text
        // is checked, not only those some window shows.
        QFile ts(
            QStringLiteral(ARCADE_TRANSLATIONS "/ZelkGame_%1.ts").arg(ui::languageCode(language)));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QStringList missing;
        int texts = 0;
        // The stream reader visits every token. Only start elements named translation are counted
        // and read.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"translation")
                continue;
            const QString text = xml.readElementText();
            ++texts;
            // toUcs4 turns a character outside the BMP into one code point rather than two
            // surrogates, so supportsCharacter sees the real character; spaces are skipped.
            for (const uint c : text.toUcs4())
                if (!QChar::isSpace(c) && !raw.supportsCharacter(c))
                    missing << QStringLiteral("U+%1 in %2").arg(c, 4, 16, QChar(u'0')).arg(text);
        }
        // Checking for a parse error here keeps a file cut short from passing just because it
        // stopped early.
        QVERIFY(!xml.hasError());
        // Requiring more than 200 texts keeps an empty or wrong file from passing with nothing to
        // check.
        QVERIFY(texts > 200);
        QVERIFY2(missing.isEmpty(), qPrintable(family + ": " + missing.join('\n')));
    }
};

// TestLanguage declares Q_OBJECT inside this .cpp, so the moc output is included after it to
// supply its meta-object code.
ARCADE_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
