#include "platform/files/folder_turn.h"

#include "platform/files/process_identity.h"
#include "platform/files/temporary_names.h"

#include <QList>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr char EARLIER_TURN[] = "turn";
constexpr char TURNS_UNDER_HOME[] = "/.local/state/merivane/turns";
constexpr char TURNS_IN_TMP[] = "/tmp/.mrv-turns-";
constexpr mode_t PRIVATE_FOLDER = S_IRWXU;
constexpr mode_t OTHER_FOLDERS = 0755; // less the umask
constexpr auto POLL = std::chrono::milliseconds(20);
// A holder's text is its thread's identity and a folder's name.
constexpr qsizetype TURN_TEXT_LIMIT = 16384;

bool Same_Inode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether fd is still the file named name in folder_fd: its holder may have
// removed it between this writer's open and its lock.
bool Still_Named(int folder_fd, const QByteArray& name, int fd)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 &&
           ::fstatat(folder_fd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && Same_Inode(open, named);
}

// The user's home folder as the user database gives it, where it is a
// folder of the user's own; empty otherwise.
QByteArray Home_Folder()
{
    const struct passwd* const entry = ::getpwuid(::geteuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        return {};
    struct stat info {};
    if (::stat(entry->pw_dir, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return {};
    const QByteArray home(entry->pw_dir);
    return home.endsWith('/') ? home.chopped(1) : home;
}

// Makes every folder of path that is missing, the last for the user alone.
void Make_Folders(const QByteArray& path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        static_cast<void>(::mkdir(path.left(slash).constData(), OTHER_FOLDERS));
    static_cast<void>(::mkdir(path.constData(), PRIVATE_FOLDER));
}

// Opens the folder of turns at path, made where missing: a real folder of
// the user's own that nobody else may write into; -1 with errno.
int Open_Turns_Folder(const QByteArray& path)
{
    int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        Make_Folders(path);
        fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !Is_Own(info) || ::faccessat(fd, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

// Whether the file system of the open folder fd has locks.
bool Has_Locks(int fd)
{
    if (!Lock_File(fd, LOCK_SH | LOCK_NB))
        return !No_Locks(errno);
    static_cast<void>(Lock_File(fd, LOCK_UN));
    return true;
}

// The first folder of turns that can be had whose file system has locks
// (a home folder on a network file system may have none), else the first
// that can be had at all; -1 with errno.
int Open_Turns_Folder()
{
    int error = ENOENT;
    int lockless = -1;
    for (const QByteArray& path : Turns_Folder_Paths()) {
        const int fd = Open_Turns_Folder(path);
        if (fd < 0) {
            error = errno;
        } else if (Has_Locks(fd)) {
            if (lockless >= 0)
                ::close(lockless);
            return fd;
        } else if (lockless < 0) {
            lockless = fd;
        } else {
            ::close(fd);
        }
    }
    errno = error;
    return lockless;
}

// The lines of a turn's file: its holder's thread and the name its folder
// was asked for by.
QByteArray Holder_Text(const QByteArray& given)
{
    return Thread_Identity() + '\n' + given.toPercentEncoding("/") + '\n';
}

// What the turn's file fd holds, as far as a holder's text goes.
QByteArray Turn_Text(int fd)
{
    QByteArray text(TURN_TEXT_LIMIT, '\0');
    const ssize_t got = ::pread(fd, text.data(), static_cast<size_t>(text.size()), 0);
    return got > 0 ? text.left(got) : QByteArray();
}

// Whether the turn's file fd names this thread as its holder: a write of
// this thread that this one is nested in holds it.
bool Held_By_This_Thread(int fd) { return Turn_Text(fd).startsWith(Thread_Identity() + '\n'); }

// Writes this thread's text into the turn's file fd, just locked.
void Mark_Holder(int fd, const QByteArray& given)
{
    const QByteArray text = Holder_Text(given);
    if (::ftruncate(fd, 0) == 0)
        static_cast<void>(::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0));
}

// The name of the turn's file of folder.
QByteArray Turn_Name(const Target_Folder& folder)
{
    return QByteArray::number(static_cast<qulonglong>(folder.Device())) + '-' +
           QByteArray::number(static_cast<qulonglong>(folder.Inode()));
}

// Whether name has the shape of a turn's file name.
bool Is_Turn_Name(const QByteArray& name)
{
    const qsizetype dash = name.indexOf('-');
    bool device = false;
    bool inode = false;
    name.left(dash).toULongLong(&device);
    name.mid(dash + 1).toULongLong(&inode);
    return dash > 0 && device && inode;
}

} // namespace

QList<QByteArray> Turns_Folder_Paths()
{
    QList<QByteArray> paths;
    const QByteArray home = Home_Folder();
    if (!home.isEmpty())
        paths.push_back(home + TURNS_UNDER_HOME);
    paths.push_back(TURNS_IN_TMP + QByteArray::number(::geteuid()));
    return paths;
}

bool Swapped_Under_Turn(const Target_Folder& folder)
{
    const int turns = Open_Turns_Folder();
    if (turns < 0)
        return false;
    const QByteArray own = Turn_Name(folder);
    const QByteArray text = Holder_Text(folder.Given());
    bool under_name = false;
    bool this_folder = false;
    for (const QByteArray& name : Names_In(turns)) {
        if (!Is_Turn_Name(name))
            continue;
        const int fd = ::openat(turns, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && Is_Own(info) && Turn_Text(fd) == text) {
            under_name = true;
            this_folder = this_folder || name == own;
        }
        ::close(fd);
    }
    ::close(turns);
    return under_name && !this_folder;
}

int Folder_Turn::Take(const Target_Folder& folder, bool patient)
{
    Release();
    if (Swapped_Under_Turn(folder))
        return ESTALE;
    const QByteArray name = Turn_Name(folder);
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (;;) {
        const int turns = Open_Turns_Folder();
        if (turns < 0)
            return errno;
        const int fd = ::openat(turns, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                                S_IRUSR | S_IWUSR);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !Is_Own(info)) {
            const int error = fd < 0 ? errno : EPERM;
            if (fd >= 0)
                ::close(fd);
            ::close(turns);
            return error == ELOOP || error == EISDIR || error == ENXIO ? EPERM : error;
        }
        const bool locked = Lock_File(fd, LOCK_EX | LOCK_NB);
        const int error = locked ? 0 : errno;
        const bool taken = (locked || No_Locks(error)) && Still_Named(turns, name, fd);
        if (taken) {
            if (locked)
                Mark_Holder(fd, folder.Given());
            turns_fd_ = turns;
            name_ = name;
            fd_ = fd;
            return 0;
        }
        nested_ = error == EWOULDBLOCK && Held_By_This_Thread(fd);
        ::close(fd);
        ::close(turns);
        if (nested_)
            return 0;
        if (locked || No_Locks(error))
            continue; // removed by its holder meanwhile: a new one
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
        if (Still_Named(turns_fd_, name_, fd_))
            ::unlinkat(turns_fd_, name_.constData(), 0);
        ::close(fd_); // lets go of the lock
        ::close(turns_fd_);
    }
    turns_fd_ = -1;
    fd_ = -1;
    name_.clear();
    nested_ = false;
}

void Drop_Idle_Turn(int work_fd)
{
    const int fd = ::openat(work_fd, EARLIER_TURN, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && Is_Own(info) &&
        Lock_File(fd, LOCK_EX | LOCK_NB) && Still_Named(work_fd, EARLIER_TURN, fd))
        ::unlinkat(work_fd, EARLIER_TURN, 0);
    ::close(fd);
}

} // namespace platform
