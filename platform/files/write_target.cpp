#include "platform/files/write_target.h"

#include "platform/files/temporary_names.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t ANY_WRITE = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t SHARED_FOLDER = S_ISVTX | S_IWOTH;
// As many links in a row as the system follows.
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

} // namespace

File_Write_Result Resolve_Target(const QString& path, QByteArray& target)
{
    QByteArray name = QFile::encodeName(path);
    for (int link = 0; link <= MAX_LINKS; ++link) {
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0) {
            // A free name is written anew; its folder is looked at by the write.
            if (errno != ENOENT)
                return {File_Write_Step::Open, errno};
            target = name;
            return {};
        }
        if (!S_ISLNK(info.st_mode)) {
            target = name;
            if (S_ISDIR(info.st_mode))
                return {File_Write_Step::Not_Writable, EISDIR};
            if (!S_ISREG(info.st_mode))
                return {File_Write_Step::Not_Writable, EINVAL};
            return {};
        }
        const QByteArray folder = Folder_Of(name);
        struct stat shared {};
        if (::stat(folder.constData(), &shared) != 0)
            return {File_Write_Step::Open, errno};
        if (!May_Follow(info, shared))
            return {File_Write_Step::Not_Writable, EACCES};
        const QByteArray destination = Link_Destination(name, info);
        if (destination.isEmpty())
            return {File_Write_Step::Open, errno};
        name = destination.startsWith('/') ? destination : In_Folder(folder, destination);
    }
    return {File_Write_Step::Open, ELOOP};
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
