#include "platform/files/atomic_file.h"

#include "platform/files/atomic_file_journal.h"
#include "platform/files/folder_turn.h"
#include "platform/files/temporary_names.h"
#include "platform/files/write_target.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t NEW_FILE_MODE = 0666; // less the process's umask

// Whether the target may be replaced; a missing one may be created.
File_Write_Result Check_Now(const Write_Target& target)
{
    struct stat old {};
    if (!target.Folder || !Stat_Target(target, old))
        return {};
    return Check_Existing(target, old);
}

// Unnamed files are linked into the folder through /proc.
bool Unnamed_Files_Usable()
{
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

// The errors by which open(O_TMPFILE) tells that the file system or the
// kernel has no unnamed files.
bool No_Unnamed_Files(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The error of a work folder's failure to make a file: a clearing of
// another writer kept it too long.
File_Write_Step Step_Of_Create(int error)
{
    return error == EWOULDBLOCK ? File_Write_Step::Folder_Busy : File_Write_Step::Open;
}

} // namespace

File_Write_Result Reached_Folders::Resolve(const QString& path, Write_Target& target)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    auto found = std::find_if(folders_.begin(), folders_.end(),
                              [&](const auto& reached) { return reached.first == folder; });
    if (found == folders_.end()) {
        Folder_Ref opened;
        if (const File_Write_Result result = Resolve_Folder(path, opened); !result.Ok())
            return result;
        folders_.emplace_back(folder, opened);
        found = folders_.end() - 1;
    }
    return Resolve_In(found->second, QFile::encodeName(path.mid(slash + 1)), target);
}

Atomic_File::Atomic_File(const QString& path) : path_(path) {}

Atomic_File::~Atomic_File() { Discard(); }

File_Write_Result Atomic_File::Open()
{
    Discard();
    if (path_.isEmpty())
        return Fail(File_Write_Step::Open, ENOENT);
    const File_Write_Result resolved = reached_ ? reached_->Resolve(path_, target_) : Resolve_Target(path_, target_);
    if (!resolved.Ok())
        return Fail(resolved.Step, resolved.Error);
    const Target_Folder& folder = *target_.Folder;
    struct stat old {};
    const bool exists = Stat_Target(target_, old);
    // A name the system cannot look up (too long, a loop of links, a folder
    // that may not be searched) cannot be written either.
    if (!exists && errno != ENOENT)
        return Fail(File_Write_Step::Open, errno);
    if (exists && !reached_) {
        const File_Write_Result allowed = Check_Existing(target_, old);
        if (!allowed.Ok())
            return Fail(allowed.Step, allowed.Error);
    }

    if (!reached_) {
        // A save nested in an upload that reaches another folder by the
        // upload's name for its folder finds that folder swapped.
        if (Swapped_Under_Turn(folder))
            return Fail(File_Write_Step::Link_Refused, ESTALE);
        // One look at the user's work folders there: what a writer killed in
        // this folder left is taken back or cleared first, and the fresh file
        // takes its name in the first usable one (made when it is named), or
        // beside the target where other entries stand at every name.
        look_ = std::make_unique<Work_Folders>(target_.Folder);
        static_cast<void>(look_->Choose(work_, false));
        Recover_Folder(*look_);
    }
    if (Unnamed_Files_Usable()) {
        fd_ = ::openat(folder.Fd(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, NEW_FILE_MODE);
        if (fd_ >= 0)
            unnamed_ = true;
        else if (!No_Unnamed_Files(errno))
            return Fail(File_Write_Step::Open, errno);
    }
    if (fd_ < 0) {
        if (reached_) {
            if (const int error = work_.Open(target_.Folder)) {
                const File_Write_Result failure = Work_Folder_Failure(error);
                return Fail(failure.Step, failure.Error);
            }
        } else {
            Make_Work_Folder();
        }
        if (work_.Is_Open()) {
            fd_ = work_.Create(Temporary_Kind::Fresh, NEW_FILE_MODE, temporary_);
        } else {
            fd_ = Create_Beside(folder, NEW_FILE_MODE, temporary_);
            beside_ = fd_ >= 0;
        }
        if (fd_ < 0)
            return Fail(Step_Of_Create(errno), errno);
    } else {
        static_cast<void>(Lock_Temporary(fd_));
    }
    if (exists && S_ISREG(old.st_mode))
        Keep_Access(fd_, old);
    return {};
}

File_Write_Result Atomic_File::Write(QByteArrayView bytes)
{
    if (fd_ < 0)
        return Fail(File_Write_Step::Write, EBADF);
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0)
        return Fail(File_Write_Step::Write, errno);
    return Write_At(end, bytes);
}

File_Write_Result Atomic_File::Write_At(qint64 offset, QByteArrayView bytes)
{
    if (fd_ < 0 || offset < 0)
        return Fail(File_Write_Step::Write, EBADF);
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    off_t at = static_cast<off_t>(offset);
    while (left > 0) {
        const ssize_t written = ::pwrite(fd_, data, static_cast<size_t>(left), at);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(File_Write_Step::Write, errno);
        }
        data += written;
        left -= written;
        at += written;
    }
    return {};
}

std::optional<QByteArray> Atomic_File::Read_At(qint64 offset, qint64 length) const
{
    if (fd_ < 0 || offset < 0 || length < 0)
        return std::nullopt;
    QByteArray bytes(length, '\0');
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, static_cast<size_t>(length - done),
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        done += got;
    }
    return bytes;
}

File_Write_Result Atomic_File::Check_Target() const { return Check_Now(target_); }

File_Write_Result Atomic_File::Commit()
{
    const File_Write_Result sealed = Seal();
    return sealed.Ok() ? Put_In_Place() : sealed;
}

File_Write_Result Atomic_File::Seal(const Work_Folder* into)
{
    if (fd_ < 0)
        return Fail(File_Write_Step::Commit, EBADF);
    // Some file systems report a full disk only when the data are flushed.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        return Fail(File_Write_Step::Write, errno);
    if (unnamed_) {
        // The file is locked already, so no clearing takes it once named.
        if (into)
            work_.Share(*into);
        else
            Make_Work_Folder();
        look_.reset();
        if (work_.Is_Open()) {
            if (!work_.Link(fd_, temporary_))
                return Fail(File_Write_Step::Commit, errno);
        } else {
            if (!Link_Beside(fd_, *target_.Folder, temporary_))
                return Fail(File_Write_Step::Commit, errno);
            beside_ = true;
        }
        unnamed_ = false;
    }
    return {};
}

void Atomic_File::Make_Work_Folder()
{
    if (!work_.Is_Open() && look_)
        static_cast<void>(look_->Choose(work_));
}

int Atomic_File::Temporary_Folder() const { return beside_ ? target_.Folder->Fd() : work_.Fd(); }

File_Write_Result Atomic_File::Put_In_Place(struct stat* placed)
{
    if (fd_ < 0 || temporary_.isEmpty())
        return Fail(File_Write_Step::Commit, EBADF);
    if (::renameat(Temporary_Folder(), temporary_.constData(), target_.Folder->Fd(), target_.Name.constData()) != 0)
        return Fail(File_Write_Step::Commit, errno);
    temporary_.clear();
    if (placed && ::fstat(fd_, placed) != 0)
        *placed = {};
    ::close(fd_); // flushed already: the data are on the disk
    fd_ = -1;
    beside_ = false;
    work_.Close();
    return {};
}

File_Write_Result Atomic_File::Fail(File_Write_Step step, int error)
{
    Discard();
    return {step, error};
}

void Atomic_File::Discard()
{
    if (!temporary_.isEmpty())
        ::unlinkat(Temporary_Folder(), temporary_.constData(), 0);
    temporary_.clear();
    beside_ = false;
    work_.Close();
    look_.reset();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    unnamed_ = false;
}

File_Write_Result Write_Whole_File(const QString& path, QByteArrayView bytes)
{
    Atomic_File file(path);
    File_Write_Result result = file.Open();
    if (result.Ok())
        result = file.Write(bytes);
    if (result.Ok())
        result = file.Commit();
    return result;
}

} // namespace platform
