// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What became of an attempt to keep something in a file, and when it failed, why: the reason the
// player is told. A save that failed changed nothing on disk.
struct FileStatus
{
    enum class Problem {
        None,        // written (or, at a start, nothing in the way of the next save)
        DiskFull,    // no room left on the disk (or the user's quota)
        NotWritable, // the folder or the file may not be written (permissions, read-only disk)
        Unreadable,  // the file is there but cannot be read
        NotAFile,    // a directory, a device or a pipe is in the file's place
        TooLarge,    // far larger than any file of ours
        NotText,     // not text the arcade reads and writes (binary or foreign content)
        Failed,      // any other error of the system, in `error`
    };
    Problem problem = Problem::None;
    int error = 0; // the system's error number, where there was one
    QString path;  // the file concerned

    bool ok() const { return problem == Problem::None; }
    // The problem that the system's error number stands for.
    static FileStatus fromError(int error, const QString &path);
};
