#include "platform/files/folder_turn.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr char TURN[] = "turn";
// How long a writer waits for the turn: far longer than any set takes to
// put its files in place.
constexpr auto PATIENCE = std::chrono::seconds(3);
constexpr auto POLL = std::chrono::milliseconds(20);

bool Same_Inode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether fd is still the file named TURN in work_fd: its holder may have
// removed it between this writer's open and its lock.
bool Still_Named(int work_fd, int fd)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 &&
           ::fstatat(work_fd, TURN, &named, AT_SYMLINK_NOFOLLOW) == 0 && Same_Inode(open, named);
}

// The errors by which flock() tells that the file system has no locks.
bool No_Locks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

} // namespace

int Folder_Turn::Take(Work_Folder& work, bool patient)
{
    Release();
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (;;) {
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
        const bool locked = Lock_File(fd, LOCK_EX | LOCK_NB);
        const int error = locked ? 0 : errno;
        if (locked && !Still_Named(work.Fd(), fd)) {
            ::close(fd);
            continue;
        }
        if (locked || No_Locks(error)) {
            work_fd_ = ::fcntl(work.Fd(), F_DUPFD_CLOEXEC, 0);
            if (work_fd_ < 0) {
                const int dup_error = errno;
                ::close(fd);
                return dup_error;
            }
            fd_ = fd;
            return 0;
        }
        ::close(fd);
        if (error != EWOULDBLOCK)
            return error;
        if (!patient || std::chrono::steady_clock::now() >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(POLL);
    }
}

void Folder_Turn::Release()
{
    if (fd_ >= 0) {
        // Removed while still held; a writer that opened it meanwhile finds
        // it unnamed once it has the lock and takes a new one.
        if (Still_Named(work_fd_, fd_))
            ::unlinkat(work_fd_, TURN, 0);
        ::close(fd_); // lets go of the lock
        ::close(work_fd_);
    }
    fd_ = -1;
    work_fd_ = -1;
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
