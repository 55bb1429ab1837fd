#include "platform/files/write_target.h"

#include "platform/files/regular_file.h"
#include "platform/files/temporary_names.h"

#include <QByteArrayList>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t ANY_WRITE = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t SHARED_FOLDER = S_ISVTX | S_IWOTH;
// As many links on one path as the system follows; a folder that turns
// into something else between its look and its opening counts as one.
constexpr int MAX_LINKS = 40;
constexpr int FOLDER_FLAGS = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Whether the entry described by entry, in the folder described by folder,
// may be used: a link followed, a file written in place. The rule of the
// system's protection of links and files in shared folders: in a folder
// that is sticky and writable by everyone, only the user's own entries and
// the folder owner's.
bool Protection_Allows(const struct stat& entry, const struct stat& folder)
{
    if ((folder.st_mode & SHARED_FOLDER) != SHARED_FOLDER)
        return true;
    return entry.st_uid == ::geteuid() || entry.st_uid == folder.st_uid;
}

// Where the link name in the folder dir_fd, described by link, leads; empty
// with errno when it cannot be read.
QByteArray Link_Destination(int dir_fd, const QByteArray& name, const struct stat& link)
{
    QByteArray destination(static_cast<qsizetype>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1, '\0');
    const ssize_t got =
        ::readlinkat(dir_fd, name.constData(), destination.data(), static_cast<size_t>(destination.size()));
    if (got <= 0 || got >= destination.size()) {
        if (got >= 0)
            errno = got == 0 ? ENOENT : ENAMETOOLONG; // changed while it was read
        return {};
    }
    destination.truncate(got);
    return destination;
}

// The steps of a path, the first last, so that the next is taken from the
// back; "." and empty steps are left out.
void Push_Steps(const QByteArray& path, QByteArrayList& steps)
{
    const QByteArrayList parts = path.split('/');
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!part->isEmpty() && *part != ".")
            steps.push_back(*part);
    }
}

// The folder above the path reached so far, which is whole and holds no
// link.
QByteArray Step_Out(const QByteArray& reached)
{
    const qsizetype slash = reached.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : reached.left(slash);
}

// The current folder, as the system names it: whole and without links.
QByteArray Current_Folder()
{
    QByteArray folder(PATH_MAX, '\0');
    if (!::getcwd(folder.data(), static_cast<size_t>(folder.size())))
        return {};
    folder.truncate(static_cast<qsizetype>(std::strlen(folder.constData())));
    return folder;
}

// A descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A walk along a path: the folder reached so far, open, and its whole name.
struct Walk {
    Fd Folder;
    QByteArray Reached;
    int Links = 0;
};

bool Start_At_Root(Walk& walk)
{
    walk.Folder.Reset(::open("/", FOLDER_FLAGS));
    walk.Reached = "/";
    return walk.Folder.Get() >= 0;
}

// Takes the steps of path from the folder walk reached. Ends in the folder
// that holds the last step, name receiving that step where it is free or
// anything but a folder (a link there is followed), or in the folder the
// path names, name empty.
File_Write_Result Take_Steps(Walk& walk, const QByteArray& path, QByteArray& name)
{
    name.clear();
    QByteArrayList steps;
    Push_Steps(path, steps);
    while (!steps.isEmpty()) {
        const QByteArray step = steps.takeLast();
        if (step == "..") {
            walk.Folder.Reset(::openat(walk.Folder.Get(), "..", FOLDER_FLAGS));
            if (walk.Folder.Get() < 0)
                return {File_Write_Step::Open, errno};
            walk.Reached = Step_Out(walk.Reached);
            continue;
        }
        struct stat info {};
        if (::fstatat(walk.Folder.Get(), step.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // A free name at the end is written anew; a free one on the way
            // leaves the write without a folder.
            if (errno != ENOENT || !steps.isEmpty())
                return {File_Write_Step::Open, errno};
            name = step;
            return {};
        }
        if (S_ISDIR(info.st_mode)) {
            const int next = ::openat(walk.Folder.Get(), step.constData(), FOLDER_FLAGS);
            if (next < 0) {
                // Turned into something else since its look: looked at again.
                if ((errno != ENOTDIR && errno != ELOOP && errno != ENOENT) || ++walk.Links > MAX_LINKS)
                    return {File_Write_Step::Open, errno == ENOENT ? ENOENT : ELOOP};
                steps.push_back(step);
                continue;
            }
            walk.Folder.Reset(next);
            walk.Reached = In_Folder(walk.Reached, step);
            continue;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!steps.isEmpty())
                return {File_Write_Step::Open, ENOTDIR};
            name = step;
            return {};
        }
        if (++walk.Links > MAX_LINKS)
            return {File_Write_Step::Open, ELOOP};
        struct stat folder {};
        if (::fstat(walk.Folder.Get(), &folder) != 0)
            return {File_Write_Step::Open, errno};
        if (!Protection_Allows(info, folder))
            return {File_Write_Step::Link_Refused, EACCES};
        const QByteArray destination = Link_Destination(walk.Folder.Get(), step, info);
        if (destination.isEmpty())
            return {File_Write_Step::Open, errno};
        if (destination.startsWith('/') && !Start_At_Root(walk))
            return {File_Write_Step::Open, errno};
        Push_Steps(destination, steps);
    }
    return {};
}

// The folder the walk reached, for writes, asked for by the name given.
File_Write_Result Reached_Folder(Walk& walk, const QByteArray& given, Folder_Ref& folder)
{
    struct stat info {};
    if (::fstat(walk.Folder.Get(), &info) != 0)
        return {File_Write_Step::Open, errno};
    folder = std::make_shared<const Target_Folder>(walk.Folder.Release(), walk.Reached, given, info);
    return {};
}

// The folder of a path as given: all but its last name, "." for a name
// alone.
QByteArray Folder_Part(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Starts a walk of path: at the root for a whole path, else in the folder
// from or, without one, in the current folder.
File_Write_Result Start(const QByteArray& path, Walk& walk, const Folder_Ref& from = {})
{
    if (path.startsWith('/')) {
        if (!Start_At_Root(walk))
            return {File_Write_Step::Open, errno};
        return {};
    }
    walk.Reached = from ? from->Path() : Current_Folder();
    if (walk.Reached.isEmpty())
        return {File_Write_Step::Open, errno};
    walk.Folder.Reset(from ? ::fcntl(from->Fd(), F_DUPFD_CLOEXEC, 0) : ::open(".", FOLDER_FLAGS));
    if (walk.Folder.Get() < 0)
        return {File_Write_Step::Open, errno};
    return {};
}

// Walks path as far as Take_Steps goes.
File_Write_Result Walk_Path(const QByteArray& path, Walk& walk, QByteArray& name, const Folder_Ref& from = {})
{
    if (const File_Write_Result started = Start(path, walk, from); !started.Ok())
        return started;
    return Take_Steps(walk, path, name);
}

// The walk's end as a target, in the folder asked for by the name given:
// a name that is free or leads to a regular file.
File_Write_Result Finish(Walk& walk, const QByteArray& given, const QByteArray& name, Write_Target& target)
{
    // The path ends in a folder ("/", "..", a folder's name).
    if (name.isEmpty())
        return {File_Write_Step::Not_Writable, EISDIR};
    struct stat info {};
    if (::fstatat(walk.Folder.Get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(info.st_mode))
        return {File_Write_Step::Not_Writable, S_ISDIR(info.st_mode) ? EISDIR : EINVAL};
    if (const File_Write_Result reached = Reached_Folder(walk, given, target.Folder); !reached.Ok())
        return reached;
    target.Name = name;
    return {};
}

} // namespace

Target_Folder::Target_Folder(int fd, const QByteArray& path, const QByteArray& given, const struct stat& info)
    : fd_(fd), path_(path), given_(given), device_(info.st_dev), inode_(info.st_ino)
{
}

Target_Folder::~Target_Folder() { ::close(fd_); }

File_Write_Result Resolve_Target(const QString& path, Write_Target& target)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty())
        return {File_Write_Step::Open, ENOENT};
    Walk walk;
    QByteArray name;
    if (const File_Write_Result walked = Walk_Path(native, walk, name); !walked.Ok())
        return walked;
    return Finish(walk, Folder_Part(native), name, target);
}

File_Write_Result Resolve_In(const Folder_Ref& from, const QByteArray& path, Write_Target& target)
{
    if (!from)
        return {File_Write_Step::Open, ENOENT};
    Walk walk;
    QByteArray name;
    if (const File_Write_Result walked = Walk_Path(path, walk, name, from); !walked.Ok())
        return walked;
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray given = path.startsWith('/') ? Folder_Part(path)
                             : slash < 0          ? from->Given()
                                                  : In_Folder(from->Given(), path.left(slash));
    return Finish(walk, given, name, target);
}

File_Write_Result Resolve_Folder(const QString& path, Folder_Ref& folder)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty())
        return {File_Write_Step::Open, ENOENT};
    const QByteArray native = Folder_Part(encoded);
    Walk walk;
    QByteArray name;
    if (const File_Write_Result walked = Walk_Path(native, walk, name); !walked.Ok())
        return walked;
    if (!name.isEmpty()) {
        struct stat info {};
        const bool exists = ::fstatat(walk.Folder.Get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        return {File_Write_Step::Open, exists ? ENOTDIR : ENOENT};
    }
    return Reached_Folder(walk, native, folder);
}

bool Stat_Target(const Write_Target& target, struct stat& info)
{
    if (!target.Folder) {
        errno = ENOENT;
        return false;
    }
    return ::fstatat(target.Folder->Fd(), target.Name.constData(), &info, 0) == 0;
}

File_Write_Result Check_Existing(const Write_Target& target, const struct stat& old)
{
    if (S_ISDIR(old.st_mode))
        return {File_Write_Step::Not_Writable, EISDIR};
    if (!S_ISREG(old.st_mode))
        return {File_Write_Step::Not_Writable, EINVAL};
    // A read-only file is refused rather than replaced behind its back, also
    // where the process's privileges would let it write.
    if (::faccessat(target.Folder->Fd(), target.Name.constData(), W_OK, 0) != 0)
        return {File_Write_Step::Not_Writable, errno};
    if ((old.st_mode & ANY_WRITE) == 0)
        return {File_Write_Step::Not_Writable, EACCES};
    return {};
}

void Keep_Access(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & 07777;
    struct stat fresh {};
    // The group first: changing it may clear the set-group bit.
    if (::fstat(fd, &fresh) == 0 && fresh.st_gid != old.st_gid &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        mode &= ~(S_IRWXG | S_ISGID);
    static_cast<void>(::fchmod(fd, mode));
}

int Open_In_Place(const Write_Target& target, mode_t mode)
{
    if (!target.Folder) {
        errno = ENOENT;
        return -1;
    }
    const int folder_fd = target.Folder->Fd();
    const char* const name = target.Name.constData();
    // Made anew, or, where something stands there, that judged; again
    // where it went between the two.
    for (int tries = 0; tries <= MAX_LINKS; ++tries) {
        const int made = ::openat(folder_fd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (made >= 0 || errno != EEXIST)
            return made;
        struct stat folder {};
        if (::fstat(folder_fd, &folder) != 0)
            return -1;
        const int fd = Open_Regular_At(folder_fd, target.Name, O_WRONLY | O_NOFOLLOW,
                                       [&](const struct stat& info) { return Protection_Allows(info, folder) ? 0 : EACCES; });
        if (fd < 0 && errno == ENOENT)
            continue;
        if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        return fd;
    }
    errno = ELOOP;
    return -1;
}

int Open_For_Reading(const Write_Target& target)
{
    if (!target.Folder) {
        errno = ENOENT;
        return -1;
    }
    return Open_Regular_At(target.Folder->Fd(), target.Name, O_RDONLY | O_NOFOLLOW);
}

} // namespace platform
