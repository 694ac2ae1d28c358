// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade.h"

#include "desktop/access.h"
#include "desktop/keys.h"
#include "desktop/placement.h"
#include "shell/gamemain.h"
#include "shell/gametable.h"
#include "ui/pictures.h"

#include <QDir>
#include <QGridLayout>
#include <QMessageBox>
#include <QPixmapCache>

Arcade::Arcade(ui::Scheduler &clock, core::Random &random, ui::Speaker &speaker)
    : sound_(speaker, &clock), context_{clock, random, game_, stage_}
{
    stage_.add(&sound_);
    stage_.add(&announcer_);
}

Arcade::~Arcade() = default;

std::unique_ptr<QMessageBox> Arcade::message(const char *name, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning,
                                             QCoreApplication::translate("Arcade", Arcade::Title),
                                             text, QMessageBox::Ok);
    box->setObjectName(QLatin1String(name));
    ui::noMaximise(box.get(), ui::Minimise::No);
    // The arcade's icon, a width that leaves the title bar its whole title (a row of that width
    // under the message: a width set on the label itself keeps the box from widening to its
    // text), centred with its frame as every window.
    box->setWindowIcon(ui::icon(QStringLiteral("icons/GameMain")));
    const int title = box->fontMetrics().horizontalAdvance(box->windowTitle());
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(title + 96, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    ui::centreWithFrame(box.get());
    return box;
}

QString Arcade::lockMessage(const SingleCopy::Result &r)
{
    const char *text = SecondCopyMessage;
    switch (r.outcome) {
    case SingleCopy::Outcome::Taken:
    case SingleCopy::Outcome::OtherCopy:
        return QCoreApplication::translate("Arcade", text);
    case SingleCopy::Outcome::CannotCreate:
        text = LockNotCreatedMessage;
        break;
    case SingleCopy::Outcome::StaleUnreadable:
        text = LockUnreadableMessage;
        break;
    case SingleCopy::Outcome::StaleNotRemovable:
        text = LockNotRemovedMessage;
        break;
    }
    return QCoreApplication::translate("Arcade", text)
        .arg(SaveNotice::reason(r.status), QDir::toNativeSeparators(r.status.path));
}

bool Arcade::start(const QString &programDir)
{
    // Before the first widget: a screen reader may ask for a widget's interface as it is made.
    ui::installAccessibility();
    menu_ = std::make_unique<GameMain>(context_);
    const QString path = Game_C::settingsPath(programDir);
    // The lock sits beside the settings file; a lock left by a copy that was killed is stale
    // (its process is gone) and is taken over.
    lock_ = std::make_unique<SingleCopy>(path + QStringLiteral(".lock"));
    const SingleCopy::Result locked = lock_->take();
    if (locked.outcome != SingleCopy::Outcome::Taken) {
        message(locked.outcome == SingleCopy::Outcome::OtherCopy ? "SecondCopy" : "LockProblem",
                lockMessage(locked))
            ->exec();
        return false;
    }
    game_.IniPath = path;
    game_.report = [this](const FileStatus &status) { notice_.report(status); };
    QStringList forms;
    for (const GameEntry &g : gameTable())
        forms << g.form;
    game_.Load(forms, QDate::currentDate(),
               QDir(programDir).filePath(QLatin1String(Game_C::FileName)));
    // The style caches the pixmaps of buttons and frames under keys that include the palette, and
    // every window opened gets palettes of its own: what a window left behind is never used
    // again. One window is shown at a time, so a small cache keeps all that is still of use
    // instead of letting each game opened add to memory up to Qt's 10 MiB.
    QPixmapCache::setCacheLimit(PixmapCacheKb);
    ui::installKeyboard();
    sound_.restore();
    sound_.installSwitch(stage_);
    size_ = std::make_unique<ui::size::Switch>(
        [this](QWidget *window, const QString &words) {
            stage_.tell(window, {ui::Happening::Kind::Notice, words});
        },
        menu_.get(), [this] { restart(); });
    sound_.addMenuEntries([this](QMenu *m, QWidget *w) { size_->addMenu(m, w); });
    menu_->show();
    size_->tellStart();
    return true;
}

void Arcade::restart()
{
    // Every play has been saved as it settled; the lock goes with this process, for the program
    // that takes its place. Should it not start, this one goes on and takes the lock again.
    const QString path = lock_->path();
    lock_.reset();
    ui::size::restartProgram();
    lock_ = std::make_unique<SingleCopy>(path);
    lock_->take();
}
