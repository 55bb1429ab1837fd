#include "platform/files/atomic_file_journal.h"

#include "platform/files/process_identity.h"
#include "platform/files/write_target.h"

#include <QByteArrayList>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int COPY_CHUNK = 65536;
// A journal lists a handful of files; anything longer is none of ours.
constexpr qsizetype MAX_JOURNAL = 1 << 20;
// Where a kill came between a rename and the record of the change time it
// gave the file, that change time lies this close to the clock recorded just
// before the rename.
constexpr qlonglong RENAME_WINDOW_NS = 1000000000LL;

using Entry = Journal_Entry;

using Outer = Replacement_Journal::Outer;

// The errors by which link() tells that the file system or the file allows
// no second name.
bool Links_Unsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

int Write_All(int fd, const char* data, qsizetype size, off_t at)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, static_cast<size_t>(size), at);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
        at += written;
    }
    return 0;
}

// Appends line to the journal fd and flushes it; 0 or the errno.
int Append(int fd, const QByteArray& line)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno;
    if (const int error = Write_All(fd, line.constData(), line.size(), info.st_size))
        return error;
    return ::fdatasync(fd) != 0 && errno != EINVAL ? errno : 0;
}

// The bytes of the open file fd, up to limit; nothing when it cannot be
// read or is longer.
std::optional<QByteArray> Read_All(int fd, qsizetype limit)
{
    QByteArray text;
    QByteArray chunk(COPY_CHUNK, '\0');
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), static_cast<size_t>(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(chunk.constData(), got);
        if (text.size() > limit)
            return std::nullopt;
    }
}

// Copies the regular file open as in (described by info) to the new file
// copy of the work folder with its permissions, and flushes it; 0 or the
// errno.
int Copy_File(int in, const struct stat& info, int work_fd, const QByteArray& copy)
{
    const int out = ::openat(work_fd, copy.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (out < 0)
        return errno;
    int error = 0;
    QByteArray chunk(COPY_CHUNK, '\0');
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::read(in, chunk.data(), static_cast<size_t>(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0 || (error = Write_All(out, chunk.constData(), got, at)) != 0)
            break;
        at += got;
    }
    if (!error)
        Keep_Access(out, info);
    if (!error && ::fsync(out) != 0 && errno != EINVAL)
        error = errno;
    ::close(out);
    if (error)
        ::unlinkat(work_fd, copy.constData(), 0);
    return error;
}

// Keeps what the target holds, a regular file or a link, under entry's
// backup name in the work folder: a second name of it, or a copy where the
// file system has none. entry receives whether it held anything, and what.
// 0 or the errno; EINVAL for anything but a file or a link (a FIFO, a
// device or a socket is never opened).
int Keep_Backup(const Write_Target& target, int work_fd, Entry& entry)
{
    const QByteArray& backup = entry.Backup;
    const int folder_fd = target.Folder->Fd();
    // The second name first: what it names is what the target held at that
    // moment, whatever another writer renamed there just before.
    if (::linkat(folder_fd, target.Name.constData(), work_fd, backup.constData(), 0) == 0) {
        struct stat kept {};
        const int error = ::fstatat(work_fd, backup.constData(), &kept, AT_SYMLINK_NOFOLLOW) != 0 ? errno
                          : S_ISREG(kept.st_mode) || S_ISLNK(kept.st_mode)                      ? 0
                                                                                                : EINVAL;
        if (error) {
            ::unlinkat(work_fd, backup.constData(), 0);
            return error;
        }
        entry.Had_File = true;
        entry.Original = entry.Kept = File_Stamp::Of(kept);
        return 0;
    }
    const int link_error = errno;
    if (link_error == ENOENT)
        return 0; // it held nothing
    if (!Links_Unsupported(link_error))
        return link_error;
    const int in = ::openat(folder_fd, target.Name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return errno == ENOENT ? 0 : errno == ELOOP ? link_error : errno;
    struct stat opened {};
    int error = ::fstat(in, &opened) != 0 ? errno : S_ISREG(opened.st_mode) ? 0 : EINVAL;
    if (!error)
        error = Copy_File(in, opened, work_fd, backup);
    ::close(in);
    struct stat kept {};
    if (!error && ::fstatat(work_fd, backup.constData(), &kept, AT_SYMLINK_NOFOLLOW) != 0) {
        error = errno;
        ::unlinkat(work_fd, backup.constData(), 0);
    }
    if (error)
        return error;
    entry.Had_File = true;
    entry.Original = File_Stamp::Of(opened);
    entry.Kept = File_Stamp::Of(kept);
    return 0;
}

// The parsed journal name of the work folder, open as fd.
Parsed_Journal Read_Journal(int fd, const QByteArray& name)
{
    const std::optional<QByteArray> text = Read_All(fd, MAX_JOURNAL);
    return text ? Parse_Journal(*text, name) : Parsed_Journal{};
}

// The stamp of name in the folder dir_fd (the name itself, not where a link
// leads), when it is there.
std::optional<File_Stamp> Stamp_At(int dir_fd, const QByteArray& name, struct stat* info = nullptr)
{
    struct stat found {};
    if (::fstatat(dir_fd, name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    if (info)
        *info = found;
    return File_Stamp::Of(found);
}

// Removes the backup of entry when it is the one kept.
void Drop_Backup(int work_fd, const Entry& entry)
{
    if (!entry.Had_File)
        return;
    const std::optional<File_Stamp> kept = Stamp_At(work_fd, entry.Backup);
    if (kept && kept->Same_File(entry.Kept))
        ::unlinkat(work_fd, entry.Backup.constData(), 0);
}

// Whether the entry described by now, at entry's target, is the very file
// the writer put there, untouched since: the user's own regular file of the
// recorded inode, size and modification time, whose change time is the one
// the rename gave it. A write in place with the modification time set back
// after it, a change of owner or of permissions all move the change time,
// and nobody can set it back.
bool Is_Writers_File(const Entry& entry, const struct stat& now)
{
    if (!entry.Placed || !S_ISREG(now.st_mode) || now.st_uid != ::geteuid() ||
        !(File_Stamp::Of(now) == entry.Fresh))
        return false;
    // An earlier build recorded no times: its file is the one of the
    // recorded inode, size and modification time, as that build judged it.
    if (!entry.Timed)
        return true;
    const Time_Stamp change{static_cast<qlonglong>(now.st_ctim.tv_sec),
                            static_cast<qlonglong>(now.st_ctim.tv_nsec)};
    if (entry.Changed)
        return change == entry.Change;
    // A kill between the rename and its record: the rename came right after
    // the clock was read.
    const qlonglong after = change.Total_Nanoseconds() - entry.Before.Total_Nanoseconds();
    return after >= -RENAME_WINDOW_NS && after <= RENAME_WINDOW_NS;
}

// Whether name in the folder dir_fd is the file described by judged.
bool Is_Judged_File(int dir_fd, const QByteArray& name, const struct stat& judged)
{
    const std::optional<File_Stamp> now = Stamp_At(dir_fd, name);
    return now && now->Same_File(File_Stamp::Of(judged));
}

// Where a file taken out of a target's place waits in the work folder: a
// name no clearing touches.
QByteArray Taken_Name(const Entry& entry) { return entry.Backup + ".taken"; }

// Whether error is how renameat2(2) tells that the file system cannot
// exchange names or refuse to replace one.
bool No_Rename_Flags(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Puts entry's backup in the place of target, in the folder folder_fd,
// where the writer's file judged, described by judged, stands. The two are
// exchanged, so that a file another program put there since it was judged
// is never lost: that one goes back in place, and the target is left to
// it. False when that failed and may be tried again.
bool Put_Back(int folder_fd, int work_fd, const Entry& entry, const struct stat& judged)
{
    const char* const backup = entry.Backup.constData();
    const char* const target = entry.Name.constData();
    if (::renameat2(work_fd, backup, folder_fd, target, RENAME_EXCHANGE) != 0) {
        if (!No_Rename_Flags(errno))
            return false;
        return ::renameat(work_fd, backup, folder_fd, target) == 0;
    }
    if (Is_Judged_File(work_fd, entry.Backup, judged)) {
        ::unlinkat(work_fd, backup, 0);
        return true;
    }
    if (::renameat2(work_fd, backup, folder_fd, target, RENAME_EXCHANGE) == 0)
        Drop_Backup(work_fd, entry);
    else
        ::renameat(work_fd, backup, work_fd, Taken_Name(entry).constData());
    return true;
}

// Removes the writer's file judged, described by judged, from a target that
// held none, in the folder folder_fd: it is first taken into the work
// folder, under a name no clearing touches, and put back if another
// program's file stood there by then.
bool Remove_Placed(int folder_fd, int work_fd, const Entry& entry, const struct stat& judged)
{
    const char* const target = entry.Name.constData();
    const QByteArray taken_name = Taken_Name(entry);
    if (::renameat2(folder_fd, target, work_fd, taken_name.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == ENOENT)
            return true;
        if (!No_Rename_Flags(errno))
            return false;
        return ::unlinkat(folder_fd, target, 0) == 0 || errno == ENOENT;
    }
    if (Is_Judged_File(work_fd, taken_name, judged)) {
        ::unlinkat(work_fd, taken_name.constData(), 0);
        return true;
    }
    // Another program's file: back in its place, or, where yet another
    // stands there now, kept where no clearing touches it.
    static_cast<void>(::renameat2(work_fd, taken_name.constData(), folder_fd, target, RENAME_NOREPLACE));
    return true;
}

// Puts entry's target back, in the folder folder_fd, where it holds what
// the writer put there; false when that failed and may be tried again.
bool Undo_Entry(int folder_fd, int work_fd, const Entry& entry)
{
    const QByteArray& target = entry.Name;
    struct stat info {};
    const std::optional<File_Stamp> now = Stamp_At(folder_fd, target, &info);
    // A target that still holds its file (or its restored copy) is as it
    // was; one that holds anything but the writer's own file, untouched,
    // was changed since by someone else and is left to them.
    const bool as_was = entry.Had_File && now &&
                        (now->Same_File(entry.Original) || now->Same_File(entry.Kept));
    if (as_was || !now || !Is_Writers_File(entry, info)) {
        Drop_Backup(work_fd, entry);
        return true;
    }
    if (!entry.Had_File)
        return Remove_Placed(folder_fd, work_fd, entry, info);
    const std::optional<File_Stamp> kept = Stamp_At(work_fd, entry.Backup);
    // Without its own backup the old file cannot be had again.
    if (!kept || !kept->Same_File(entry.Kept))
        return true;
    return Put_Back(folder_fd, work_fd, entry, info);
}

// Puts every target back as the entries record it; false when one could not
// be put back (its backup stays).
bool Undo(int folder_fd, int work_fd, const std::vector<Entry>& entries)
{
    bool complete = true;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!Undo_Entry(folder_fd, work_fd, *entry))
            complete = false;
    }
    return complete;
}

// Opens the user's own regular file name of the work folder for reading
// (and writing), never following a link and never waiting; -1 otherwise.
int Open_Own_File(int work_fd, const QByteArray& name, int access)
{
    const int fd = ::openat(work_fd, name.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !Is_Own(info)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Same_File(int a, int b)
{
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The journals of this process, other than own, that its writers hold in
// the work folder work_fd, open for writing, added to outers.
void Add_Outer_Journals(int work_fd, int own, std::vector<Outer>& outers)
{
    const QByteArray identity = Process_Identity();
    for (const QByteArray& name : Names_In(work_fd)) {
        if (!Is_Journal_Name(name))
            continue;
        const int fd = Open_Own_File(work_fd, name, O_RDWR);
        if (fd < 0)
            continue;
        if (Same_File(fd, own)) {
            ::close(fd);
            continue;
        }
        const Parsed_Journal parsed =
            Lock_Temporary(fd) ? Parsed_Journal{} : Read_Journal(fd, name);
        if (parsed.Kind != Parsed_Journal::Complete || parsed.Writer != identity) {
            ::close(fd);
            continue;
        }
        Outer outer{fd, {}};
        for (const Entry& entry : parsed.Entries)
            outer.Names.push_back(entry.Name);
        outers.push_back(outer);
    }
}

// The journals of this process, other than own, in the user's work folders
// that look found: a writer nested in another finds the outer one's journal
// without reading the folder itself.
std::vector<Outer> Outer_Journals(const Work_Folders& look, int own)
{
    std::vector<Outer> outers;
    for (const auto& work : look.Found())
        Add_Outer_Journals(work->Fd(), own, outers);
    return outers;
}

// The journals among names in the work folder work_fd, the oldest first
// where the file system tells when each was made, else as listed.
QByteArrayList Oldest_First(int work_fd, const QByteArrayList& names)
{
    std::vector<std::pair<Time_Stamp, QByteArray>> journals;
    bool dated = true;
    for (const QByteArray& name : names) {
        if (!Is_Journal_Name(name))
            continue;
        struct statx info {};
        dated = dated && ::statx(work_fd, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &info) == 0 &&
                (info.stx_mask & STATX_BTIME);
        journals.emplace_back(Time_Stamp{info.stx_btime.tv_sec, info.stx_btime.tv_nsec}, name);
    }
    if (dated) {
        std::stable_sort(journals.begin(), journals.end(), [](const auto& a, const auto& b) {
            return a.first.Total_Nanoseconds() < b.first.Total_Nanoseconds();
        });
    }
    QByteArrayList ordered;
    for (const auto& journal : journals)
        ordered.push_back(journal.second);
    return ordered;
}

Time_Stamp Clock_Now()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return {static_cast<qlonglong>(now.tv_sec), static_cast<qlonglong>(now.tv_nsec)};
}

// Takes back every replacement in the user's work folder work, in folder,
// whose writer ended, and clears what no writer holds.
void Recover_Work_Folder(const Target_Folder& folder, const Work_Folder& work)
{
    const Work_Folder_Lock lock(work, true);
    if (!lock.Held())
        return;
    const QByteArrayList names = Names_In(work.Fd());

    // Journals first, the oldest first: a set nested in a guard wrote its
    // journal after the guard's, and the guard puts back what the set's own
    // taking back would leave as the guard's writer's file. A journal that
    // stays keeps its backups. One that cannot be opened or read, that a
    // writer holds, that is not of this writer's making or that cannot be
    // taken back whole stays.
    QSet<QByteArray> staying;
    for (const QByteArray& name : Oldest_First(work.Fd(), names)) {
        const int fd = Open_Own_File(work.Fd(), name, O_RDONLY);
        bool gone = false;
        if (fd >= 0 && Lock_Temporary(fd)) {
            const Parsed_Journal parsed = Read_Journal(fd, name);
            const bool undone =
                parsed.Kind == Parsed_Journal::Cut_Short ||
                (parsed.Kind == Parsed_Journal::Complete && Undo(folder.Fd(), work.Fd(), parsed.Entries));
            gone = undone && (::unlinkat(work.Fd(), name.constData(), 0) == 0 || errno == ENOENT);
        }
        if (fd >= 0)
            ::close(fd);
        if (!gone)
            staying.insert(name);
    }
    // Then the user's own backups and fresh files no writer holds.
    for (const QByteArray& name : names) {
        QByteArray journal;
        struct stat info {};
        if (::fstatat(work.Fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !Is_Own(info))
            continue;
        if (Is_Backup_Name(name, journal)) {
            if (!staying.contains(journal) && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
                ::unlinkat(work.Fd(), name.constData(), 0);
        } else if (Is_Fresh_Name(name)) {
            const int fd = Open_Own_File(work.Fd(), name, O_RDONLY);
            if (fd < 0)
                continue;
            if (Lock_Temporary(fd))
                ::unlinkat(work.Fd(), name.constData(), 0);
            ::close(fd);
        }
    }
    Drop_Idle_Turn(work.Fd());
}

} // namespace

Replacement_Journal::Replacement_Journal() = default;

Replacement_Journal::~Replacement_Journal() { Take_Back(); }

File_Write_Result Replacement_Journal::Prepare(Work_Folders& look)
{
    Take_Back();
    folder_ = look.Folder();
    return Work_Folder_Failure(look.Choose(work_));
}

std::pair<qulonglong, qulonglong> Replacement_Journal::Order() const
{
    if (!folder_)
        return {0, 0};
    return {static_cast<qulonglong>(folder_->Device()), static_cast<qulonglong>(folder_->Inode())};
}

File_Write_Result Replacement_Journal::Take_Turn(bool patient)
{
    if (!folder_)
        return {File_Write_Step::Open, EBADF};
    if (const int error = turn_.Take(*folder_, patient)) {
        const File_Write_Step step = error == EWOULDBLOCK ? File_Write_Step::Folder_Busy
                                     : error == ESTALE    ? File_Write_Step::Link_Refused
                                                          : File_Write_Step::No_Turn;
        return {step, error};
    }
    return {};
}

File_Write_Result Replacement_Journal::Begin(Work_Folders& look, const std::vector<Write_Target>& targets,
                                             qsizetype* failed)
{
    *failed = 0;
    for (const auto& work : look.Found())
        Recover_Work_Folder(*folder_, *work);
    fd_ = work_.Create(Temporary_Kind::Journal, S_IRUSR | S_IWUSR, name_);
    if (fd_ < 0)
        return {errno == EWOULDBLOCK ? File_Write_Step::Folder_Busy : File_Write_Step::Open, errno};
    for (const Write_Target& target : targets) {
        *failed = static_cast<qsizetype>(entries_.size());
        Entry entry;
        entry.Name = target.Name;
        entry.Backup = Backup_Name(name_, entries_.size());
        if (const int error = Keep_Backup(target, work_.Fd(), entry)) {
            End(true);
            return {error == EINVAL ? File_Write_Step::Not_Writable : File_Write_Step::Commit, error};
        }
        entries_.push_back(entry);
    }
    const QByteArray text = Journal_Text(Process_Identity(), entries_);
    int error = Write_All(fd_, text.constData(), text.size(), 0);
    if (!error && ::fdatasync(fd_) != 0 && errno != EINVAL)
        error = errno;
    if (error) {
        End(true);
        return {File_Write_Step::Write, error};
    }
    recorded_ = true;
    outers_ = Outer_Journals(look, fd_);
    return {};
}

File_Write_Result Replacement_Journal::Record(const Write_Target& target,
                                              const std::function<QByteArray(std::size_t)>& line_of,
                                              const std::function<void(Entry&)>& mark)
{
    if (fd_ < 0 || !target.Folder || !folder_->Same(*target.Folder))
        return {};
    const QByteArray& name = target.Name;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Name != name)
            continue;
        if (const int error = Append(fd_, line_of(i)))
            return {File_Write_Step::Commit, error};
        mark(entries_[i]);
    }
    for (const Outer& outer : outers_) {
        for (std::size_t i = 0; i < outer.Names.size(); ++i) {
            if (outer.Names[i] != name)
                continue;
            if (const int error = Append(outer.Fd, line_of(i)))
                return {File_Write_Step::Commit, error};
        }
    }
    return {};
}

File_Write_Result Replacement_Journal::Placing(const Write_Target& target, const struct stat& fresh)
{
    const File_Stamp stamp = File_Stamp::Of(fresh);
    const Time_Stamp before = Clock_Now();
    return Record(
        target, [&](std::size_t i) { return Placed_Line(i, stamp, before); },
        [&](Entry& entry) {
            entry.Placed = entry.Timed = true;
            entry.Fresh = stamp;
            entry.Before = before;
            entry.Changed = false;
        });
}

File_Write_Result Replacement_Journal::Placed(const Write_Target& target, const struct stat& placed)
{
    const Time_Stamp change{static_cast<qlonglong>(placed.st_ctim.tv_sec),
                            static_cast<qlonglong>(placed.st_ctim.tv_nsec)};
    return Record(
        target, [&](std::size_t i) { return Changed_Line(i, change); },
        [&](Entry& entry) {
            entry.Changed = true;
            entry.Change = change;
        });
}

void Replacement_Journal::Keep()
{
    if (fd_ >= 0)
        End(true);
}

void Replacement_Journal::Take_Back()
{
    if (fd_ < 0)
        return;
    if (!recorded_) {
        End(true);
        return;
    }
    // Under the folder's turn, so that no set of another writer is putting
    // its files in place meanwhile; a writer that keeps it longer than the
    // wait is stopped, and this one goes on.
    if (!turn_.Held())
        static_cast<void>(Take_Turn(true));
    // The journal on the disk also knows the files that writers nested in
    // this one put in place.
    Parsed_Journal parsed;
    if (::lseek(fd_, 0, SEEK_SET) == 0)
        parsed = Read_Journal(fd_, name_);
    const std::vector<Entry> entries = parsed.Kind == Parsed_Journal::Complete ? parsed.Entries : entries_;
    const bool complete = Undo(folder_->Fd(), work_.Fd(), entries);
    // A guard this set is nested in learns which file each target holds
    // again, so that it can put back what it covers in its turn.
    for (const Entry& entry : entries) {
        struct stat now {};
        if (!outers_.empty() && entry.Had_File &&
            ::fstatat(folder_->Fd(), entry.Name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            (File_Stamp::Of(now).Same_File(entry.Original) || File_Stamp::Of(now).Same_File(entry.Kept))) {
            const Write_Target target{folder_, entry.Name};
            if (Placing(target, now).Ok())
                static_cast<void>(Placed(target, now));
        }
    }
    // What cannot be put back stays for the user's next writer in the folder.
    End(complete);
}

void Replacement_Journal::End(bool remove_backups)
{
    if (remove_backups && fd_ >= 0) {
        // The journal goes first: from then on the targets keep what they hold.
        ::unlinkat(work_.Fd(), name_.constData(), 0);
        for (const Entry& entry : entries_)
            ::unlinkat(work_.Fd(), entry.Backup.constData(), 0);
    }
    for (const Outer& outer : outers_)
        ::close(outer.Fd);
    outers_.clear();
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
    fd_ = -1;
    name_.clear();
    entries_.clear();
    recorded_ = false;
    turn_.Release();
    work_.Close();
}

void Recover_Folder(Work_Folders& look)
{
    Folder_Turn turn;
    if (look.Found().empty() || turn.Take(*look.Folder(), false) != 0)
        return;
    for (const auto& found : look.Found())
        Recover_Work_Folder(*look.Folder(), *found);
}

} // namespace platform
