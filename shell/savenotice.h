// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/filestatus.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

// The notice that saving fails: one message window, not modal (play goes on behind it), that
// names each file that cannot be saved and the reason, and says what is not being saved. A
// file's failure is told once; after a save of that file succeeds, a new failure is told again.
// A screen reader reads the window as the alert it is.
class SaveNotice : public QObject
{
    Q_OBJECT
public:
    SaveNotice();
    ~SaveNotice() override;

    // What became of a save (or, at the start, of a file no save will write).
    void report(const FileStatus &status);
    // The notice while it is open.
    QMessageBox *box() const { return box_; }
    // The reason, as the player reads it: "the disk is full".
    static QString reason(const FileStatus &status);

private:
    void show();
    QList<FileStatus> failing_; // the files whose last save failed, in the order they failed
    QPointer<QMessageBox> box_;
};
