// SPDX-License-Identifier: GPL-3.0-or-later
#include "filestatus.h"

#include <cerrno>

// Error 0 counts as success, EDQUOT joins ENOSPC as DiskFull, EROFS is NotWritable, and an
// unlisted number becomes Failed, keeping the number for reason().
FileStatus FileStatus::fromError(int error, const QString &path)
{
    switch (error) {
    case 0:
        return {Problem::None, 0, path};
    case ENOSPC:
    case EDQUOT:
        return {Problem::DiskFull, error, path};
    case EACCES:
    case EPERM:
    case EROFS:
        return {Problem::NotWritable, error, path};
    case EISDIR:
        return {Problem::NotAFile, error, path};
    default:
        return {Problem::Failed, error, path};
    }
}
