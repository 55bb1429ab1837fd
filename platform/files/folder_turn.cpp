#include "platform/files/folder_turn.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char TURN[] = "turn";
// Enough for any number of writers racing for a turn file that another
// writer may remove the moment nobody holds it.
constexpr int ATTEMPTS = 100;
constexpr qint64 MAX_IDENTITY = 64;

// The start time of this process, in clock ticks since the system started
// (the 22nd field of /proc/self/stat, the 20th after the command's name).
QByteArray Start_Time()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

bool Same_Inode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether fd is still the file named TURN in work_fd.
bool Still_Named(int work_fd, int fd)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 &&
           ::fstatat(work_fd, TURN, &named, AT_SYMLINK_NOFOLLOW) == 0 && Same_Inode(open, named);
}

QByteArray Holder(int fd)
{
    QByteArray holder(MAX_IDENTITY, '\0');
    const ssize_t got = ::pread(fd, holder.data(), static_cast<size_t>(holder.size()), 0);
    return got > 0 ? holder.left(got) : QByteArray();
}

} // namespace

QByteArray Process_Identity()
{
    // Read anew each time: a child made by fork is another process.
    const QByteArray start = Start_Time();
    const QByteArray number = QByteArray::number(::getpid());
    return start.isEmpty() ? number : number + ' ' + start;
}

int Folder_Turn::Take(Work_Folder& work)
{
    Release();
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const int fd = ::openat(work.Fd(), TURN, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                                S_IRUSR | S_IWUSR);
        if (fd < 0) {
            if (work.Reopen_If_Gone(errno))
                continue;
            return errno;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !Is_Own(info)) {
            ::close(fd);
            return EPERM;
        }
        if (!Lock_File(fd, LOCK_EX | LOCK_NB)) {
            const int error = errno;
            if (error == EWOULDBLOCK && Holder(fd) == Process_Identity()) {
                ::close(fd);
                nested_ = true;
                return 0;
            }
            if (error != EWOULDBLOCK || !Lock_File(fd, LOCK_EX)) {
                ::close(fd);
                return error != EWOULDBLOCK ? error : errno;
            }
        }
        // The holder before may have removed it while this writer waited.
        if (!Still_Named(work.Fd(), fd)) {
            ::close(fd);
            continue;
        }
        const QByteArray identity = Process_Identity();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, identity.constData(), static_cast<size_t>(identity.size()), 0) !=
                                           static_cast<ssize_t>(identity.size())) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        fd_ = fd;
        return 0;
    }
    return EAGAIN;
}

void Folder_Turn::Release()
{
    if (fd_ >= 0) {
        // A later process of this number is not taken for its holder.
        static_cast<void>(::ftruncate(fd_, 0));
        ::close(fd_); // lets go of the lock
    }
    fd_ = -1;
    nested_ = false;
}

void Drop_Idle_Turn(int work_fd)
{
    const int fd = ::openat(work_fd, TURN, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && Is_Own(info) &&
        Lock_File(fd, LOCK_EX | LOCK_NB) && Still_Named(work_fd, fd))
        ::unlinkat(work_fd, TURN, 0);
    ::close(fd);
}

} // namespace platform
