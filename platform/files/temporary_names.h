#pragma once
// The work folder in which a replacement keeps its own files for a moment:
// a fresh file from its naming to its rename, the backups of the files a set
// replaces, the journal of that set and the file by which sets take turns.
// It lies inside the targets' folder (the same file system, so that one
// rename puts a file in place) and belongs to one user: a real folder
// (never a link) owned by that user and writable by nobody else, made when a
// file needs a name and removed again when it is empty. Nothing but the
// writer's own files is ever put in it, and nothing else in it is ever
// touched: clearing what a killed writer left there acts only on the user's
// own regular files of the writer's names.
//
// Its name is ".mrv-work-" and the user's number. Where an entry that is not
// the user's own usable work folder stands at that name (another account's
// folder, a plain file, a link, a folder made immutable), the writer takes
// the next of a short, fixed list of names: that name followed by "-1" up to
// "-15". The list is fixed so that the next writer finds, by looking up each
// name, every work folder a killed writer left, without reading the
// targets' folder. Where every name of the list is taken, a set of files is
// not written into that folder; a single file is named in the folder itself
// for the moment of its rename.
//
// The names in a work folder are short and random and always created
// exclusively. A file in use is held under a lock; a file is locked before
// any clearing can see it (creation and clearing exclude each other through
// a lock on the work folder itself).

#include "platform/files/file_write_result.h"
#include "platform/files/write_target.h"

#include <QByteArray>
#include <QByteArrayList>

#include <chrono>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform {

enum class Temporary_Kind {
    Fresh,   // new contents on their way to a target: "n-" + random letters
    Journal, // the record of a set of replacements: "j-" + random letters
};

// How many names a work folder may take in one folder.
inline constexpr int WORK_FOLDER_NAMES = 16;

// How long a writer waits for another writer of the same user in the same
// folder: far longer than any set takes to put its files in place, so that
// only a writer that is stopped keeps another waiting that long.
inline constexpr auto PATIENCE = std::chrono::seconds(3);

// The native name of name in folder.
QByteArray In_Folder(const QByteArray& folder, const QByteArray& name);

// The name of the user's work folder of the given place in the list (0 for
// the first), bare and in folder.
QByteArray Work_Folder_Bare_Name(int place = 0);
QByteArray Work_Folder_Name(const QByteArray& folder, int place = 0);

// Whether name (a bare name in the work folder) is a fresh file's or a
// journal's name, or a backup's of the journal journal ("j-..." + "." + a
// number); journal receives the journal's name.
bool Is_Fresh_Name(const QByteArray& name);
bool Is_Journal_Name(const QByteArray& name);
bool Is_Backup_Name(const QByteArray& name, QByteArray& journal);

// The failure of a write whose work folder could not be had (error from
// Work_Folder::Open or Work_Folders::Choose, 0 for none): No_Work_Folder
// where other entries stand at every name.
File_Write_Result Work_Folder_Failure(int error);

// A fresh file beside its target in folder, for a single write that can
// have no work folder there: named ".mrv-n-" and random letters, and name
// receives that name. Link_Beside names the open unnamed file fd so (false
// with errno); Create_Beside creates one with mode, less the umask (its
// descriptor, or -1 with errno).
bool Link_Beside(int fd, const Target_Folder& folder, QByteArray& name);
int Create_Beside(const Target_Folder& folder, mode_t mode, QByteArray& name);

// The names in the open folder folder_fd ("." and ".." among them); none
// where it cannot be read.
QByteArrayList Names_In(int folder_fd);

// Whether the entry described by info is the user's own: owned by the
// process's user and, for a folder, writable by nobody else.
bool Is_Own(const struct stat& info);

// flock(2), resumed after a signal; false with errno.
bool Lock_File(int fd, int operation);

// flock(2) of operation (LOCK_SH or LOCK_EX) without waiting, tried again
// for PATIENCE at most where patient; false with errno (EWOULDBLOCK when
// another holder kept it all that time).
bool Lock_Patiently(int fd, int operation, bool patient);

// Whether error is how flock(2) tells that the file system has no locks.
bool No_Locks(int error);

// Takes the lock that marks a temporary as in use; false when another
// holder has it.
bool Lock_Temporary(int fd);

// An open work folder. Every name in it is reached through its descriptor,
// so that nothing put at its name meanwhile is acted on.
class Work_Folder {
public:
    Work_Folder() = default;
    ~Work_Folder();
    Work_Folder(const Work_Folder&) = delete;
    Work_Folder& operator=(const Work_Folder&) = delete;

    // Opens folder's work folder: the first name of the list that is the
    // user's own usable work folder, or free (then made); 0, EEXIST where
    // other entries stand at every name, or the errno.
    int Open(const Folder_Ref& folder);
    // Opens the work folder of the given place in the list only when it is
    // there and the user's own; false otherwise.
    bool Open_Existing(const Folder_Ref& folder, int place);
    // Opens the same work folder as other, which stays in charge of
    // removing it.
    void Share(const Work_Folder& other);
    // Opens the same work folder as other and takes over its removal.
    void Take_Over(Work_Folder& other);

    bool Is_Open() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Whether the user may make and remove files in it (an immutable folder
    // refuses even its owner).
    bool Usable() const;

    // Creates a file of kind with mode (less the umask), locked before any
    // clearing can see it; its descriptor, or -1 with errno (EWOULDBLOCK
    // where a clearing of another writer kept the folder too long). name
    // receives its bare name.
    int Create(Temporary_Kind kind, mode_t mode, QByteArray& name);
    // Links the open unnamed file fd in under a fresh name; false with errno.
    bool Link(int fd, QByteArray& name);
    // Opens the folder again where error tells that another writer removed
    // it; false when that is not why or when it cannot be opened.
    bool Reopen_If_Gone(int error);

    // Closes it, removing it when nothing is left in it and no writer is
    // making a file in it.
    void Close();

private:
    int fd_ = -1;
    bool removes_ = false; // removes it when closed
    Folder_Ref parent_;    // the targets' folder
    QByteArray name_;      // the work folder's name in it
};

// The user's work folders in one folder, as one look at each name of the
// list found them: a write looks once, and takes back, clears and chooses
// from what it found.
class Work_Folders {
public:
    explicit Work_Folders(const Folder_Ref& folder);
    Work_Folders(const Work_Folders&) = delete;
    Work_Folders& operator=(const Work_Folders&) = delete;

    const Folder_Ref& Folder() const { return folder_; }
    // The user's own work folders that were there, open.
    const std::vector<std::unique_ptr<Work_Folder>>& Found() const { return found_; }
    // Opens work as the first of the list that was found usable, or, where
    // make, makes it at the first name that was free; 0, EEXIST where every
    // name is taken by another entry, ENOENT where none was made, or the
    // errno.
    int Choose(Work_Folder& work, bool make = true);

private:
    enum class Place { Own, Free, Taken };
    Folder_Ref folder_;
    std::vector<std::unique_ptr<Work_Folder>> found_;
    std::vector<Place> places_;
};

// The lock on a work folder by which creation (shared, waiting PATIENCE at
// most) and clearing (exclusive, never waiting) exclude each other.
class Work_Folder_Lock {
public:
    Work_Folder_Lock(const Work_Folder& folder, bool exclusive);
    ~Work_Folder_Lock();
    Work_Folder_Lock(const Work_Folder_Lock&) = delete;
    Work_Folder_Lock& operator=(const Work_Folder_Lock&) = delete;

    bool Held() const { return held_; }
    // Why it is not held: the errno (0 when held).
    int Error() const { return error_; }

private:
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};

} // namespace platform
