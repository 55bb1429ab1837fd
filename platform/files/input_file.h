#pragma once
// Opening a file the user named for reading without waiting: a FIFO
// (which would wait for a writer), a socket or a device at the name is
// refused, whatever stands there when the name was looked at before.

#include <QFile>

namespace platform {

// Opens file (by its name) for reading when a regular file stands there;
// false otherwise, the file left closed.
bool Open_Regular_File(QFile& file);

} // namespace platform
