#pragma once
// What a write may replace, and what the replacement keeps of the file it
// replaces.
//
// Every link on the way to the name a write is given, in the folders of its
// path as at its end, is followed only where the system's protection of
// links in shared folders would follow it, whether or not that protection
// is switched on: in a folder that is sticky and writable by everyone, only
// a link of the user's own or of the folder's owner; elsewhere any link. A
// link that may not be followed refuses the write (Link_Refused). The name
// must lead to a regular file or to nothing (a name still free); a folder,
// a FIFO, a socket or a device there is refused. The write then replaces
// the file the links lead to, so that the links stay, and it reaches that
// file by a path without links.

#include "platform/files/file_write_result.h"

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

namespace platform {

// The native name, without links, that a write to path replaces; a
// refusal, with nothing written, where a link on the way may not be
// followed or the name leads to anything but a regular file or nothing.
File_Write_Result Resolve_Target(const QString& path, QByteArray& target);

// Whether the native target (not a link), in the state old, may be
// replaced: a folder is refused with EISDIR, a FIFO, socket or device with
// EINVAL, a read-only file (one the process may not write, or one nobody may
// write whatever the process's privileges) with EACCES or EROFS.
File_Write_Result Check_Existing(const QByteArray& target, const struct stat& old);

// Gives the new file open as fd the permissions and group of the file old
// that it replaces. Where the group cannot be kept (the user is no longer
// of it), its members are given nothing instead of the new group's.
void Keep_Access(int fd, const struct stat& old);

} // namespace platform
