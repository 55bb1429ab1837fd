#include "platform/files/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int Open_Regular_At(int folder_fd, const QByteArray& name, int flags, const Regular_File_Judge& judge)
{
    const int fd = ::openat(folder_fd, name.constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : !S_ISREG(info.st_mode) ? EINVAL : judge ? judge(info) : 0;
    if (!error && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (!error)
        return fd;
    ::close(fd);
    errno = error;
    return -1;
}

bool Open_Regular_File(QFile& file)
{
    const int fd = Open_Regular_At(AT_FDCWD, QFile::encodeName(file.fileName()), O_RDONLY);
    if (fd < 0) {
        // Opened again only so that the file tells why, as its own open
        // tells it (a file that may not be read, one in use); never so
        // where something else than a regular file stands there.
        if (errno != EINVAL && file.open(QIODevice::ReadOnly))
            file.close();
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace platform
