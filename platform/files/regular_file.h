#pragma once
// Opening a file without waiting: a FIFO (which would wait for a writer or
// reader), a socket or a device at the name is refused, whatever stood
// there when the name was looked at before.

#include <QByteArray>
#include <QFile>
#include <functional>
#include <sys/stat.h>

namespace platform {

// A further judge of the regular file opened, described by info: 0 where
// it may be used, else the errno to refuse it with.
using Regular_File_Judge = std::function<int(const struct stat& info)>;

// Opens name in the folder folder_fd (AT_FDCWD for the current one) with
// flags (O_RDONLY or O_WRONLY and any further ones) when a regular file
// stands there that judge, where given, takes; -1 with errno otherwise
// (EINVAL for anything but a regular file).
int Open_Regular_At(int folder_fd, const QByteArray& name, int flags, const Regular_File_Judge& judge = {});

// Opens file (by its name) for reading when a regular file stands there;
// false otherwise, the file left closed.
bool Open_Regular_File(QFile& file);

} // namespace platform
