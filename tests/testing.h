// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random.h"
#include "desktop/language.h"
#include "frame/context.h"
#include "frame/gamewindow.h"
#include "present/sound.h"
#include "runtime/scheduler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

// A presentation that keeps every happening told, for a test to read the stream of a play.
struct Recording : ui::Presenter
{
    void present(QWidget *, const ui::Happening &h) override { told.push_back(h); }
    // The happenings of these kinds, in order ("all but the animation steps" when none given).
    std::vector<ui::Happening> of(std::initializer_list<ui::Happening::Kind> kinds = {}) const;
    void clear() { told.clear(); }
    std::vector<ui::Happening> told;
};

// A speaker that keeps what it was given to play, with the virtual time of each.
struct RecordingSpeaker : ui::Speaker
{
    explicit RecordingSpeaker(const ui::VirtualScheduler *clock = nullptr) : clock(clock) {}
    void play(ui::Sound sound) override
    {
        played.push_back({sound, clock ? clock->now().count() : 0});
    }
    struct Played
    {
        ui::Sound sound;
        long long ms;
    };
    std::vector<ui::Sound> sounds() const;
    const ui::VirtualScheduler *clock;
    std::vector<Played> played;
};

// What a window test needs: a virtual clock, scripted chance, a credit store whose settings file
// lives in a fresh temporary directory, and a stand-in for the menu that opened the window.
struct Bench
{
    Bench();
    ui::VirtualScheduler clock;
    core::ScriptedRandom random;
    Game_C game;
    ui::Stage stage;
    Recording told; // what the windows told the stage
    Context context{clock, random, game, stage};
    QTemporaryDir dir;
    QWidget menu; // the opener a game window returns to

    QString iniPath() const { return game.IniPath; }
    // The settings file's text ("" when there is none).
    QByteArray fileText() const;
    void writeFile(const QByteArray &text) const;
    // The balance a new start would load from the settings file.
    int loadedBalance() const;

    // Opens a game window of type W as the menu would.
    template <class W> W *open()
    {
        auto *w = new W(context, &menu);
        w->show();
        return w;
    }
    void advance(int ms) { clock.advance(ui::Ms(ms)); }
};

// Widgets by their names, as the window descriptions give them: "Command2", "Label2(12)".
template <class T = QWidget> T *widget(QObject *root, const QString &name)
{
    T *w = root->findChild<T *>(name);
    if (!w) qFatal("no widget %s", qPrintable(name));
    return w;
}
QString text(QObject *root, const QString &name); // a label's or button's caption
void click(QObject *root, const QString &name);   // a left click in the middle of the widget
// Deletes the windows that have unloaded themselves (deleteLater).
void flushDeletes();
// A file's whole text ("" when it cannot be read); a file written whole, or the test ends.
QByteArray readAll(const QString &path);
void writeAll(const QString &path, const QByteArray &text);
// The settings file text CREDIT, BACK and MIRROR of a balance, as SaveCredit writes them.
QByteArray savedBalance(int credit);

// A case's rows, one a language: the texts as written ("as written") and each translation (by
// its code), in a column "language".
void addLanguageRows();

// The language of a case's row installed for the case, the one before installed again after it.
class Speaking
{
public:
    explicit Speaking(ui::Language language);
    ~Speaking();
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;

private:
    ui::Language before_;
};

// Runs the test object's cases with the arcade's fonts and an application object.
#define ARCADE_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        arcadeTestSetUp();                                                                         \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
void arcadeTestSetUp();
