// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace savefile {

namespace {

constexpr int MaxLinks = 40; // as the system's own limit on following links

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The file a save of `path` replaces: `path` with its symbolic links followed.
QString target(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == MaxLinks) return path; // a circle: the link itself is replaced
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// The temporary file beside a file (its links already followed).
QString savingFor(const QString &file)
{
    return file + QStringLiteral(".saving");
}

// Closes a descriptor once; its error is that of the last flush.
int closeOnce(int &fd)
{
    const int result = ::close(fd);
    fd = -1;
    return result == 0 || errno == EINTR ? 0 : errno;
}

bool isRegularFile(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// A name an earlier version's temporary copy had: six random ASCII letters.
bool looksRandom(QStringView letters)
{
    if (letters.size() != 6) return false;
    bool upperPastFirst = false, lower = false;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar c = letters[i];
        if (c >= u'a' && c <= u'z')
            lower = true;
        else if (c >= u'A' && c <= u'Z')
            upperPastFirst = upperPastFirst || i > 0;
        else
            return false;
    }
    return lower && upperPastFirst;
}

void removeLeftoversOf(const QString &file)
{
    const QFileInfo info(file);
    const QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QString saving = savingFor(info.fileName());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!name.startsWith(prefix)) continue;
        if (name != saving && !looksRandom(QStringView(name).sliced(prefix.size()))) continue;
        const QByteArray path = native(dir.filePath(name));
        if (isRegularFile(path)) ::unlink(path.constData());
    }
}

} // namespace

FileStatus replace(const QString &path, QByteArrayView content)
{
    const QString file = target(path);
    const QByteArray name = native(file);
    const QByteArray temporary = native(savingFor(file));

    struct stat st;
    const bool exists = ::stat(name.constData(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return {FileStatus::Problem::NotAFile, 0, path};
        if (::access(name.constData(), W_OK) != 0) return FileStatus::fromError(errno, path);
    }

    // What a killed save left under the temporary name is of no use: only this process saves.
    ::unlink(temporary.constData());
    int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    exists ? 0600 : 0666);
    if (fd < 0) return FileStatus::fromError(errno, path);
    const auto fail = [&](int error) {
        if (fd >= 0) closeOnce(fd);
        ::unlink(temporary.constData());
        return FileStatus::fromError(error ? error : EIO, path);
    };

    for (qsizetype done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        done += n;
    }
    // The replacement keeps the permissions of the file it replaces.
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (const int error = closeOnce(fd)) return fail(error);
    if (::rename(temporary.constData(), name.constData()) != 0) return fail(errno);

    // The new name reaches the disk with the directory. The file is replaced by now whatever
    // this says, so it is not a failure of the save.
    const QByteArray dir = native(QFileInfo(file).absolutePath());
    const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {FileStatus::Problem::None, 0, path};
}

void removeLeftovers(const QString &path)
{
    removeLeftoversOf(path);
    const QString followed = target(path);
    if (QFileInfo(followed).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
        removeLeftoversOf(followed);
}

} // namespace savefile
