// SPDX-License-Identifier: GPL-3.0-or-later
#include "savenotice.h"

#include "desktop/placement.h"
#include "shell/arcade.h"
#include "store/records.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <cstring>

namespace {

// Only the file name is compared, not its folder: a path ending in the records' file name counts
// as the records, and any other path counts as the credits.
bool isRecords(const FileStatus &status)
{
    return QFileInfo(status.path).fileName() == QLatin1String(Records::FileName);
}

} // namespace

SaveNotice::SaveNotice() = default;

SaveNotice::~SaveNotice()
{
    // The box deletes itself when closed, and QPointer then reads null, so this deletes only a box
    // still open; deleting null does nothing.
    delete box_.data();
}

void SaveNotice::report(const FileStatus &status)
{
    // A success takes the path out of failing_, so that a later failure of the same file is told
    // again.
    const auto same = [&status](const FileStatus &f) { return f.path == status.path; };
    if (status.ok()) {
        failing_.removeIf(same);
        return;
    }
    // A path already failing is not shown again, so repeated failed saves raise no new window.
    if (std::any_of(failing_.cbegin(), failing_.cend(), same)) return; // told already
    failing_.append(status);
    show();
}

void SaveNotice::show()
{
    // The credits first: they matter most.
    QList<FileStatus> files = failing_;
    // stable_partition keeps the order of failure within each group, so the credits' files lead
    // and the records' file follows.
    std::stable_partition(files.begin(), files.end(),
                          [](const FileStatus &f) { return !isRecords(f); });
    QStringList parts;
    bool credits = false;
    for (const FileStatus &f : std::as_const(files)) {
        // A single failing credits file is enough for the last line to say that the credits are
        // not being saved.
        credits = credits || !isRecords(f);
        parts << (isRecords(f) ? tr("成績を保存できません。")
                               : tr("クレジットを保存できません。")) +
                     QLatin1Char('\n') + tr("理由: %1").arg(reason(f)) + QLatin1Char('\n') +
                     tr("ファイル: %1").arg(QDir::toNativeSeparators(f.path));
    }
    parts << (credits ? tr("ゲームは続けられますが、クレジットは保存されていません。")
                      : tr("ゲームは続けられますが、成績は保存されていません。"));
    const QString text = parts.join(QStringLiteral("\n\n"));
    // While the box is open, its text is replaced so that one window lists every failure; once it
    // is closed, a new one is built.
    if (!box_) {
        box_ = new QMessageBox(QMessageBox::Warning,
                               QCoreApplication::translate("Arcade", Arcade::Title), text,
                               QMessageBox::Ok);
        box_->setObjectName("SaveNotice");
        box_->setWindowModality(Qt::NonModal);
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setWindowIcon(ui::icon(QStringLiteral("icons/GameMain")));
        ui::noMaximise(box_, ui::Minimise::No);
    } else {
        box_->setText(text);
    }
    ui::centreWithFrame(box_);
    box_->show();
    box_->raise();
    box_->activateWindow();
}

// Problem::None gives an empty string, and Failed with error 0 gives the unknown-error text.
QString SaveNotice::reason(const FileStatus &status)
{
    using Problem = FileStatus::Problem;
    switch (status.problem) {
    case Problem::None:
        break;
    case Problem::DiskFull:
        return tr("ディスクがいっぱいです");
    case Problem::NotWritable:
        return tr("フォルダーまたはファイルに書き込めません");
    case Problem::Unreadable:
        return tr("ファイルを読めません");
    case Problem::NotAFile:
        return tr("ファイルの場所に、フォルダーなどファイルでないものがあります");
    case Problem::TooLarge:
        return tr("ファイルが大きすぎます");
    case Problem::NotText:
        return tr("中身が読めるテキストではないので、書き込まずにそのままにしています");
    case Problem::Failed:
        if (status.error != 0)
            return tr("システムのエラー (%1)").arg(QString::fromLocal8Bit(strerror(status.error)));
        return tr("原因のわからないエラー");
    }
    return QString();
}
