#pragma once
// Opening a file for reading without waiting: a FIFO (which would wait for
// a writer), a socket or a device at the name is refused, whatever stood
// there when the name was looked at before.

#include <QByteArray>
#include <QFile>

namespace platform {

// Opens name in the folder folder_fd (AT_FDCWD for the current one) for
// reading, with the further open flags flags, when a regular file stands
// there; -1 with errno otherwise (EINVAL for anything but a regular file).
int Open_Regular_At(int folder_fd, const QByteArray& name, int flags = 0);

// Opens file (by its name) for reading when a regular file stands there;
// false otherwise, the file left closed.
bool Open_Regular_File(QFile& file);

} // namespace platform
