// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing.h"

#include "desktop/access.h"
#include "desktop/keys.h"
#include "desktop/language.h"
#include "store/inifile.h"
#include "ui/form.h"

#include <QAbstractButton>
#include <QFile>

#include <algorithm>

// The settings file lies in the fresh temporary directory, so each bench starts with no file. The
// recording is added to the stage, so every happening a window tells reaches told.
Bench::Bench()
{
    game.IniPath = dir.filePath(QStringLiteral("ZelkGame.ini"));
    menu.setObjectName("GameMain");
    stage.add(&told);
}

std::vector<ui::Sound> RecordingSpeaker::sounds() const
{
    std::vector<ui::Sound> s;
    for (const Played &p : played)
        s.push_back(p.sound);
    return s;
}

std::vector<ui::Happening> Recording::of(std::initializer_list<ui::Happening::Kind> kinds) const
{
    std::vector<ui::Happening> out;
    for (const ui::Happening &h : told) {
        // With no kinds given, every happening but the animation steps is kept. Otherwise only the
        // listed kinds are kept, in the order told; for example, of({Sight}) keeps just the
        // sights.
        const bool wanted = kinds.size() == 0
                                ? !h.isStep()
                                : std::find(kinds.begin(), kinds.end(), h.kind) != kinds.end();
        if (wanted) out.push_back(h);
    }
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // A failed open or a short write stops the whole run.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray Bench::fileText() const
{
    return readAll(game.IniPath);
}

void Bench::writeFile(const QByteArray &text) const
{
    writeAll(game.IniPath, text);
}

int Bench::loadedBalance() const
{
    // A separate store loads from the file, so the result is what was saved, not game.Credit in
    // memory.
    Game_C fresh;
    fresh.IniPath = game.IniPath;
    fresh.LoadCredit();
    return fresh.Credit;
}

QString text(QObject *root, const QString &name)
{
    // widget() stops the run when no child has this name.
    QObject *o = widget<QObject>(root, name);
    if (auto *l = qobject_cast<QLabel *>(o)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(o)) return b->text();
    return o->property("text").toString();
}

void click(QObject *root, const QString &name)
{
    QWidget *w = widget(root, name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QByteArray savedBalance(int credit)
{
    // The value is widened first, so adding the offsets cannot overflow an int. For 100, BACK is
    // 2063 and MIRROR is 1222.
    const qint64 c = credit;
    return "[MAIN]\nCREDIT=" + IniFile::numberText(credit) +
           "\nBACK=" + IniFile::numberText(c + 1963) + "\nMIRROR=" + IniFile::numberText(c + 1122) +
           "\n";
}

void arcadeTestSetUp()
{
    QApplication::setApplicationName("ZelkGameTest");
    // The tests close windows, and the application must outlive them.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFonts();
    ui::installKeyboard();
    ui::installAccessibility();
}

void addLanguageRows()
{
    QTest::addColumn<ui::Language>("language");
    QTest::newRow("as written") << ui::Language::Original;
    for (const ui::Language l : ui::translatedLanguages())
        QTest::newRow(qPrintable(ui::languageCode(l))) << l;
}

Speaking::Speaking(ui::Language language) : before_(ui::installedLanguage())
{
    // A missing translation stops the run, so a row never passes in the original texts.
    if (!ui::installTranslation(language))
        qFatal("the translation %s is missing", qPrintable(ui::languageCode(language)));
}

Speaking::~Speaking()
{
    ui::installTranslation(before_);
}

void flushDeletes()
{
    // This deletes only the objects waiting for deleteLater, so a QPointer to an unloaded window
    // reads null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
