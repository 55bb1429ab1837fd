#pragma once
// What a write may replace, and what the replacement keeps of the file it
// replaces.
//
// Every link on the way to the name a write is given, in the folders of its
// path as at its end, is followed only where the system's protection of
// links in shared folders would follow it, whether or not that protection
// is switched on: in a folder that is sticky and writable by everyone, only
// a link of the user's own or of the folder's owner; elsewhere any link. A
// link that may not be followed refuses the write (Link_Refused). The name
// must lead to a regular file or to nothing (a name still free); a folder,
// a FIFO, a socket or a device there is refused. The write then replaces
// the file the links lead to, so that the links stay.
//
// The path is walked once, folder by folder, each opened from the one
// before, and the write keeps the folder it arrives in open: every later
// step (the fresh file, the work folder, the journal, the backups, each
// rename, the recovery) is taken in that open folder, so that nothing done
// to the path afterwards (a folder on the way renamed and a link put at its
// name) can lead a step anywhere else. The folder remembers the name it was
// asked for by: a write nested in another (the sets under an upload's
// guard) that reaches another folder by the same name as the write it is
// nested in was swapped out of its folder meanwhile, and is refused (see
// folder_turn.h).

#include "platform/files/file_write_result.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// A folder open for writes.
class Target_Folder {
public:
    // Takes over fd (a folder), reached by the whole native path without
    // links path, asked for by the name given; described by info.
    Target_Folder(int fd, const QByteArray& path, const QByteArray& given, const struct stat& info);
    ~Target_Folder();
    Target_Folder(const Target_Folder&) = delete;
    Target_Folder& operator=(const Target_Folder&) = delete;

    int Fd() const { return fd_; }
    const QByteArray& Path() const { return path_; }
    // The folder's name as the write was given it (the folder of the path,
    // before any link was followed).
    const QByteArray& Given() const { return given_; }
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }
    bool Same(const Target_Folder& other) const
    {
        return device_ == other.device_ && inode_ == other.inode_;
    }

private:
    int fd_;
    QByteArray path_;
    QByteArray given_;
    dev_t device_;
    ino_t inode_;
};

using Folder_Ref = std::shared_ptr<const Target_Folder>;

// Where a write puts its file: a bare name in an open folder.
struct Write_Target {
    Folder_Ref Folder;
    QByteArray Name;
};

// The target a write to path replaces; a refusal, with nothing written,
// where a link on the way may not be followed or where the name leads to
// anything but a regular file or nothing.
File_Write_Result Resolve_Target(const QString& path, Write_Target& target);

// The same for a path in the open folder from (a bare name, or a relative
// path), judged alike.
File_Write_Result Resolve_In(const Folder_Ref& from, const QByteArray& path, Write_Target& target);

// Opens the folder of path (the path without its last name) once, as a
// write reaches it: every member of a set named in one folder is then
// written in the one folder it reached.
File_Write_Result Resolve_Folder(const QString& path, Folder_Ref& folder);

// What stands at target now (the name itself, or where a link put there
// since leads); false with errno.
bool Stat_Target(const Write_Target& target, struct stat& info);

// Whether target, in the state old, may be replaced: a folder is refused
// with EISDIR, a FIFO, socket or device with EINVAL, a read-only file (one
// the process may not write, or one nobody may write whatever the process's
// privileges) with EACCES or EROFS.
File_Write_Result Check_Existing(const Write_Target& target, const struct stat& old);

// Gives the new file open as fd the permissions and group of the file old
// that it replaces. Where the group cannot be kept (the user is no longer
// of it), its members are given nothing instead of the new group's.
void Keep_Access(int fd, const struct stat& old);

// Opens target for reading, never waiting (a FIFO is refused); -1 with
// errno.
int Open_For_Reading(const Write_Target& target);

// Opens target for writing in place, emptied: a file made anew with mode
// (less the umask), or the regular file that stands there, but in a
// folder that is sticky and writable by everyone only the user's own or
// the folder owner's (EACCES otherwise), as the system's protection of
// such files would have it; never a FIFO, a device or a socket (EINVAL),
// never waiting. -1 with errno.
int Open_In_Place(const Write_Target& target, mode_t mode);

} // namespace platform
