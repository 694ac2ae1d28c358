// SPDX-License-Identifier: GPL-3.0-or-later
#include "singlecopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using Outcome = SingleCopy::Outcome;
using Problem = FileStatus::Problem;

// How many times, 25 ms apart, a lock that may be in the making is looked at again.
constexpr int Looks = 40;

// Whether the process that wrote a lock runs this program still: the process is there and its
// program has the name the lock gives (a process id is soon used again by others).
bool running(qint64 pid, const QString &program)
{
    if (pid <= 0) return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return false;
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    // A process whose program cannot be looked at is taken for another one, as QLockFile does.
    if (exe.isEmpty()) return false;
    exe.remove(QStringLiteral(" (deleted)")); // its program was replaced while it ran
    return QFileInfo(exe).fileName() == QFileInfo(program).fileName();
}

} // namespace

SingleCopy::SingleCopy(const QString &lockPath) : path_(lockPath), lock_(lockPath)
{
    // Stale only when its process is gone, never by age: the arcade runs for hours.
    lock_.setStaleLockTime(0);
}

SingleCopy::Result SingleCopy::take()
{
    // Another copy starting at this very moment holds a lock it has not filled in yet, or has
    // just removed its lock: what is seen then is looked at again a little later.
    Result r;
    for (int look = 0; look < Looks; ++look) {
        if (lock_.tryLock(0)) return {Outcome::Taken, {Problem::None, 0, path_}};
        r = why();
        if (r.outcome == Outcome::OtherCopy) return r;
        const bool again = r.status.problem == Problem::None ||
                           (r.outcome == Outcome::StaleUnreadable && r.status.error == 0);
        if (!again) return r;
        QThread::msleep(25);
    }
    if (r.status.problem == Problem::None) r.status.problem = Problem::Failed;
    return r;
}

SingleCopy::Result SingleCopy::why()
{
    const QByteArray path = QFile::encodeName(path_);
    const QByteArray dir = QFile::encodeName(QFileInfo(path_).absolutePath());
    const auto result = [this](Outcome outcome, Problem problem, int error = 0) {
        return Result{outcome, {problem, error, path_}};
    };
    struct stat st;
    const bool exists = ::lstat(path.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return result(Outcome::CannotCreate, Problem::NotAFile);

    if (lock_.error() != QLockFile::LockFailedError || !exists) {
        // No lock could be made. The system's error is gone by now: the folder tells.
        if (::access(dir.constData(), W_OK | X_OK) != 0)
            return {Outcome::CannotCreate, FileStatus::fromError(errno, path_)};
        struct statvfs fs;
        if (::statvfs(dir.constData(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0))
            return result(Outcome::CannotCreate, Problem::DiskFull, ENOSPC);
        // Nothing to tell (the lock vanished in between): looked at again.
        return result(Outcome::CannotCreate, exists ? Problem::Failed : Problem::None);
    }

    qint64 pid = 0;
    QString host, program;
    if (!lock_.getLockInfo(&pid, &host, &program)) {
        if (::access(path.constData(), R_OK) != 0)
            return result(Outcome::StaleUnreadable, Problem::Unreadable, errno);
        // Readable, but no process id in it (yet): error 0 asks for another look.
        return result(Outcome::StaleUnreadable, Problem::Unreadable);
    }
    if ((!host.isEmpty() && host != QSysInfo::machineHostName()) || running(pid, program))
        return result(Outcome::OtherCopy, Problem::None);

    // Its process has ended, yet QLockFile could not remove it.
    if (::access(dir.constData(), W_OK | X_OK) != 0)
        return {Outcome::StaleNotRemovable, FileStatus::fromError(errno, path_)};
    struct stat d;
    if (::stat(dir.constData(), &d) == 0 && (d.st_mode & S_ISVTX) && st.st_uid != ::geteuid() &&
        d.st_uid != ::geteuid())
        return {Outcome::StaleNotRemovable, FileStatus::fromError(EPERM, path_)};
    return result(Outcome::StaleNotRemovable, Problem::None); // taken over meanwhile: again
}
