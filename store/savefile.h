// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filestatus.h"

#include <QByteArrayView>
#include <QString>

// Replacing a file whole or not at all. The new content is written to a temporary file beside
// the file, "<name>.saving"; every write, the flush to the disk and the closing are checked, then
// the temporary file is renamed over the file and the directory is flushed so that the rename
// lasts. Any failure before the rename removes the temporary file and leaves the file exactly as
// it was. A kill leaves at worst the temporary file beside an intact file; removeLeftovers()
// takes it away at the next start.
//
// One process writes at a time: the arcade holds its single-copy lock. A symbolic link is
// followed (the file it points to is replaced, the link stays); a link that leads round in a
// circle is itself replaced. A file that exists but may not be written is not replaced, even
// where its directory would allow it.
namespace savefile {

FileStatus replace(const QString &path, QByteArrayView content);

// Removes what saves killed part-way left beside the file (and beside the file its link points
// to): the temporary file of replace(), and the temporary copies of the arcade's earlier
// versions, "<name>." and six random letters. Only regular files are removed, and of the earlier
// copies only names whose letters mix upper and lower case past the first one, as random ones
// nearly always do, so that a file the user named "<name>.backup" or ".Backup" stays. Call it
// only while holding the single-copy lock: another copy may be saving.
void removeLeftovers(const QString &path);

} // namespace savefile
