// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filestatus.h"

#include <QLockFile>
#include <QString>

// The single running copy: a lock file beside the settings file, holding the process id of the
// copy that runs. A lock left by a copy that ended without removing it (killed, or the machine
// stopped) is stale and is taken over.
//
// When the lock cannot be taken, take() tells why, so that only a copy that really runs is
// reported as one:
// - OtherCopy: the lock names a process that is running this program (or runs on another
//   machine that shares the folder).
// - CannotCreate: no lock file can be made (the folder cannot be written, the disk is full,
//   a directory or other non-file is in its place).
// - StaleUnreadable: a lock file is there, but it cannot be read, or holds no process id.
// - StaleNotRemovable: the lock names a process that has ended, but it cannot be removed.
class SingleCopy
{
public:
    enum class Outcome { Taken, OtherCopy, CannotCreate, StaleUnreadable, StaleNotRemovable };
    struct Result
    {
        Outcome outcome = Outcome::Taken;
        FileStatus status; // the lock file and, unless taken or another copy runs, why not
    };

    explicit SingleCopy(const QString &lockPath);
    Result take();
    QString path() const { return path_; }

private:
    Result why();
    QString path_;
    QLockFile lock_;
};
