// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamemain.h"

#include "desktop/keymap.h"
#include "desktop/placement.h"
#include "frame/gamewindow.h"
#include "shell/about.h"
#include "shell/gametable.h"
#include "shell/help.h"
#include "shell/records.h"
#include "ui/pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The menu's own buttons; each game's comes from its descriptor.
const GameEntry::Caption OwnButtons[] = {
    {"Command8", {2760, 1680, 1095, 375}, QT_TRANSLATE_NOOP("GameMain", "終了")},
    {"Command9", {2760, 1080, 1095, 375}, QT_TRANSLATE_NOOP("GameMain", "Ver情報")},
    {"Command10", {2760, 600, 1095, 375}, QT_TRANSLATE_NOOP("GameMain", "HELP")},
};

// Command1 to Command12 in the order of their numbers, which is also the keyboard focus order:
// each with the form of the game it opens, or none.
std::vector<std::pair<GameEntry::Caption, QString>> buttons()
{
    std::vector<std::pair<GameEntry::Caption, QString>> all;
    for (const GameEntry &g : gameTable())
        all.push_back({g.menu, g.form});
    for (const GameEntry::Caption &b : OwnButtons)
        all.push_back({b, QString()});
    const auto number = [](const GameEntry::Caption &b) {
        return QByteArray(b.name).mid(int(std::strlen("Command"))).toInt();
    };
    std::sort(all.begin(), all.end(),
              [&](const auto &a, const auto &b) { return number(a.first) < number(b.first); });
    return all;
}

} // namespace

GameMain::GameMain(Context &context) : ui::Builder(this), context_(context)
{
    setObjectName("GameMain");
    setWindowTitle(tr("Zelkのゲーム屋さん"));
    setWindowIcon(ui::icon("icons/GameMain"));
    ui::noMaximise(this, ui::Minimise::Yes);
    ui::fixSize(this, ui::pxSize(4020, 3015));
    ui::setBackground(this, ui::rgb(192, 192, 192));

    shape("Shape1", {0, 0, 2655, 3015}, ui::Shape::Rectangle).fill(ui::rgb(128, 255, 128));
    QWidget *previous = nullptr;
    const QStringList keyed = gamesByKey();
    for (const auto &[b, form] : buttons()) {
        QPushButton *w = button(b.name, b.rect, tr(b.text));
        if (!form.isEmpty()) ui::onClick(w, [this, form = form] { openGame(form); });
        if (previous) setTabOrder(previous, w);
        previous = w;
        // The digit of the game's place in the keyboard order opens it too.
        const int place = keyed.indexOf(form);
        if (place < 0) continue;
        w->setAccessibleDescription(tr("キー %1").arg(place + 1));
        auto *digit = new QShortcut(QKeySequence(ui::keymap::FirstDigit + place), this);
        connect(digit, &QShortcut::activated, this, [this, form = form] { openByKey(form); });
    }
    ui::onClick(findChild<QPushButton *>("Command8"), [this] { exitArcade(); });
    ui::onClick(findChild<QPushButton *>("Command9"), [this] { openAbout(); });
    ui::onClick(findChild<QPushButton *>("Command10"), [this] { openHelp(); });

    label("Label1", {2640, 2220, 975, 255})
        .text("CREDIT")
        .center()
        .font(11.25, ui::Bold)
        .fore(ui::rgb(255, 0, 0));
    credit_ = label("Label2", {3000, 2520, 855, 375})
                  .text("0")
                  .border()
                  .alignRight()
                  .font(12, ui::Bold)
                  .heading("CREDIT");
    // The CREDIT box opens the records, as does its key.
    credit_->setCursor(Qt::PointingHandCursor);
    credit_->setToolTip(tr("成績を見る (%1)").arg(recordsKey().toString(QKeySequence::NativeText)));
    ui::onClick(credit_, [this] { openRecords(); });
    auto *key = new QShortcut(recordsKey(), this);
    connect(key, &QShortcut::activated, this, [this] { openRecords(); });
    ui::centreWithFrame(this);
}

GameMain::~GameMain()
{
    // The program is ending: windows still open close without their own handlers.
    delete game_.data();
}

GameWindow *GameMain::openGame(const QString &form)
{
    const GameEntry *entry = findGame(form);
    if (!entry) return game_;
    if (game_ && game_->objectName() == form) {
        game_->raise();
        game_->activateWindow();
        return game_;
    }
    // One game window at a time: another game open is left as its leave button leaves it
    // (a running play finished, paid and saved), without the menu coming back in between.
    if (game_) game_->leave(GameWindow::ShowOpener::No);
    hide();
    game_ = entry->make(context_, this);
    game_->show();
    game_->raise();
    game_->activateWindow();
    return game_;
}

void GameMain::openHelp()
{
    if (!help_) help_ = new Help(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void GameMain::openAbout()
{
    if (!about_) about_ = new About(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

RecordsWindow *GameMain::openRecords()
{
    if (!records_) {
        records_ = new RecordsWindow(context_, this, [this] { return !game_; });
        connect(records_, &RecordsWindow::balanceChanged, this,
                [this] { credit_->setText(QString::number(context_.game.Credit)); });
    }
    records_->show();
    records_->raise();
    records_->activateWindow();
    return records_;
}

QKeySequence GameMain::recordsKey()
{
    return QKeySequence(ui::keymap::Records);
}

QStringList GameMain::gamesByKey()
{
    QStringList forms;
    for (const auto &[b, form] : buttons())
        if (!form.isEmpty() && ui::keymap::FirstDigit + forms.size() <= ui::keymap::LastDigit)
            forms << form;
    return forms;
}

void GameMain::openByKey(const QString &form)
{
    // The menu's keys act only on the menu itself: a game open has the player's keys, and its
    // own digits stake.
    if (game_ || !isVisible()) return;
    openGame(form);
}

void GameMain::exitArcade()
{
    if (ending_) return;
    ending_ = true;
    context_.game.SaveCredit();
    QCoreApplication::exit(0);
}

void GameMain::Form_Activate()
{
    credit_->setText(QString::number(context_.game.Credit));
    context_.random.reseed();
}

bool GameMain::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

void GameMain::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Also refresh when shown: a platform without a window manager may not activate it.
    credit_->setText(QString::number(context_.game.Credit));
}

void GameMain::closeEvent(QCloseEvent *e)
{
    e->accept();
    exitArcade();
}
