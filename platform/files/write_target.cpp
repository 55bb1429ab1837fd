#include "platform/files/write_target.h"

#include "platform/files/temporary_names.h"

#include <QByteArrayList>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t ANY_WRITE = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t SHARED_FOLDER = S_ISVTX | S_IWOTH;
// As many links on one path as the system follows.
constexpr int MAX_LINKS = 40;

// Whether the link described by link, in the folder described by folder,
// may be followed: the rule of the system's protection of links.
bool May_Follow(const struct stat& link, const struct stat& folder)
{
    if ((folder.st_mode & SHARED_FOLDER) != SHARED_FOLDER)
        return true;
    return link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// Where the link at name leads; empty with errno when it cannot be read.
QByteArray Link_Destination(const QByteArray& name, const struct stat& link)
{
    QByteArray destination(static_cast<qsizetype>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1, '\0');
    const ssize_t got = ::readlink(name.constData(), destination.data(), static_cast<size_t>(destination.size()));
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

} // namespace

File_Write_Result Resolve_Target(const QString& path, QByteArray& target)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return {File_Write_Step::Open, ENOENT};
    QByteArrayList steps;
    Push_Steps(name, steps);
    // A whole path, so that one folder has one name whichever way its
    // files were named.
    QByteArray reached = name.startsWith('/') ? QByteArray("/") : Current_Folder();
    if (reached.isEmpty())
        return {File_Write_Step::Open, errno};
    int links = 0;
    while (!steps.isEmpty()) {
        const QByteArray step = steps.takeLast();
        if (step == "..") {
            reached = Step_Out(reached);
            continue;
        }
        const QByteArray next = In_Folder(reached, step);
        struct stat info {};
        if (::lstat(next.constData(), &info) != 0) {
            // A free name at the end is written anew; a free one on the way
            // leaves the write without a folder.
            if (errno != ENOENT || !steps.isEmpty())
                return {File_Write_Step::Open, errno};
            target = next;
            return {};
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!steps.isEmpty() && !S_ISDIR(info.st_mode))
                return {File_Write_Step::Open, ENOTDIR};
            reached = next;
            continue;
        }
        if (++links > MAX_LINKS)
            return {File_Write_Step::Open, ELOOP};
        struct stat folder {};
        if (::stat(reached.constData(), &folder) != 0)
            return {File_Write_Step::Open, errno};
        if (!May_Follow(info, folder))
            return {File_Write_Step::Link_Refused, EACCES};
        const QByteArray destination = Link_Destination(next, info);
        if (destination.isEmpty())
            return {File_Write_Step::Open, errno};
        if (destination.startsWith('/'))
            reached = "/";
        Push_Steps(destination, steps);
    }
    // The path ends in a folder ("/", "..") or at an entry that exists.
    target = reached;
    struct stat info {};
    if (::lstat(target.constData(), &info) != 0)
        return {File_Write_Step::Open, errno};
    if (S_ISDIR(info.st_mode))
        return {File_Write_Step::Not_Writable, EISDIR};
    if (!S_ISREG(info.st_mode))
        return {File_Write_Step::Not_Writable, EINVAL};
    return {};
}

File_Write_Result Check_Existing(const QByteArray& target, const struct stat& old)
{
    if (S_ISDIR(old.st_mode))
        return {File_Write_Step::Not_Writable, EISDIR};
    if (!S_ISREG(old.st_mode))
        return {File_Write_Step::Not_Writable, EINVAL};
    // A read-only file is refused rather than replaced behind its back, also
    // where the process's privileges would let it write.
    if (::access(target.constData(), W_OK) != 0)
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

} // namespace platform
