#include "platform/files/temporary_names.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr char WORK_FOLDER_PREFIX[] = ".mrv-work-";
constexpr char FRESH_PREFIX[] = "n-";
constexpr char JOURNAL_PREFIX[] = "j-";
constexpr char BESIDE_PREFIX[] = ".mrv-n-";
constexpr int PREFIX_LENGTH = 2;
constexpr int RANDOM_LENGTH = 10;
// Enough for any number of writers racing for names and for the work
// folder, which another writer may remove the moment it is empty.
constexpr int ATTEMPTS = 100;
constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr mode_t WORK_FOLDER_MODE = S_IRWXU;
constexpr mode_t OTHERS_WRITE = S_IWGRP | S_IWOTH;
constexpr auto POLL = std::chrono::milliseconds(20);

bool Is_Name_Letter(char c) { return c != '\0' && std::strchr(LETTERS, c) != nullptr; }

QByteArray Random_Letters()
{
    QByteArray letters;
    for (int i = 0; i < RANDOM_LENGTH; ++i)
        letters += LETTERS[QRandomGenerator::system()->bounded(int(sizeof(LETTERS) - 1))];
    return letters;
}

// Whether name is prefix followed by exactly the random letters.
bool Has_Shape(const QByteArray& name, const char* prefix)
{
    if (name.size() != PREFIX_LENGTH + RANDOM_LENGTH || !name.startsWith(prefix))
        return false;
    for (qsizetype i = PREFIX_LENGTH; i < name.size(); ++i) {
        if (!Is_Name_Letter(name[i]))
            return false;
    }
    return true;
}

// Opens the folder name of the folder parent if it is a real folder of the
// user's own that nobody else may write into; -1 with errno otherwise
// (ENOTDIR or ELOOP for something else, EPERM for another's or one others
// may write into).
int Open_Own_Folder(const Target_Folder& parent, const QByteArray& name)
{
    const int fd = ::openat(parent.Fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !Is_Own(info)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

// Links the open unnamed file fd into the folder dir_fd as name; 0 or the
// errno.
int Link_Once(int fd, int dir_fd, const QByteArray& name)
{
    const QByteArray self = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), dir_fd, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int error = errno;
    if (error == EEXIST)
        return error;
    // Without /proc the file can be linked by itself, given the privilege.
    if (::linkat(fd, "", dir_fd, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno == EEXIST ? EEXIST : error;
}

QByteArray Beside_Name() { return BESIDE_PREFIX + Random_Letters(); }

// Tries attempt (0 or the errno) with fresh names made by make until one is
// not taken; name receives it. Another error ends the tries unless again
// (the error) allows one more. 0, or the last errno.
int Under_Fresh_Name(const std::function<QByteArray()>& make,
                     const std::function<int(const QByteArray&)>& attempt,
                     const std::function<bool(int)>& again, QByteArray& name)
{
    for (int tried = 0; tried < ATTEMPTS; ++tried) {
        const QByteArray candidate = make();
        const int error = attempt(candidate);
        if (error == 0) {
            name = candidate;
            return 0;
        }
        if (error != EEXIST && !again(error))
            return error;
    }
    return EEXIST;
}

// The errno of a failed call, for Under_Fresh_Name.
int Failed(bool done) { return done ? 0 : errno; }

bool Never(int) { return false; }

} // namespace

QByteArray In_Folder(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray Work_Folder_Bare_Name(int place)
{
    QByteArray name = WORK_FOLDER_PREFIX + QByteArray::number(::geteuid());
    return place == 0 ? name : name + '-' + QByteArray::number(place);
}

QByteArray Work_Folder_Name(const QByteArray& folder, int place)
{
    return In_Folder(folder, Work_Folder_Bare_Name(place));
}

File_Write_Result Work_Folder_Failure(int error)
{
    if (error == 0)
        return {};
    return {error == EEXIST ? File_Write_Step::No_Work_Folder : File_Write_Step::Open, error};
}

bool Link_Beside(int fd, const Target_Folder& folder, QByteArray& name)
{
    const int error = Under_Fresh_Name(
        Beside_Name, [&](const QByteArray& candidate) { return Link_Once(fd, folder.Fd(), candidate); }, Never,
        name);
    errno = error;
    return error == 0;
}

int Create_Beside(const Target_Folder& folder, mode_t mode, QByteArray& name)
{
    int fd = -1;
    const int error = Under_Fresh_Name(
        Beside_Name,
        [&](const QByteArray& candidate) {
            fd = ::openat(folder.Fd(), candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode);
            return Failed(fd >= 0);
        },
        Never, name);
    errno = error;
    return error == 0 ? fd : -1;
}

bool Is_Fresh_Name(const QByteArray& name) { return Has_Shape(name, FRESH_PREFIX); }

bool Is_Journal_Name(const QByteArray& name) { return Has_Shape(name, JOURNAL_PREFIX); }

bool Is_Backup_Name(const QByteArray& name, QByteArray& journal)
{
    const qsizetype dot = name.indexOf('.');
    if (dot < 0 || dot + 1 == name.size() || !Is_Journal_Name(name.left(dot)))
        return false;
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    journal = name.left(dot);
    return true;
}

QByteArrayList Names_In(int folder_fd)
{
    QByteArrayList names;
    const int listing = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return names;
    DIR* const dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(dir))
        names.push_back(QByteArray(entry->d_name));
    ::closedir(dir);
    return names;
}

bool Is_Own(const struct stat& info)
{
    if (info.st_uid != ::geteuid())
        return false;
    return !S_ISDIR(info.st_mode) || (info.st_mode & OTHERS_WRITE) == 0;
}

bool Lock_File(int fd, int operation)
{
    int result = 0;
    while ((result = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    return result == 0;
}

bool Lock_Patiently(int fd, int operation, bool patient)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (;;) {
        if (Lock_File(fd, operation | LOCK_NB))
            return true;
        if (errno != EWOULDBLOCK || !patient || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(POLL);
    }
}

bool No_Locks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

bool Lock_Temporary(int fd) { return Lock_File(fd, LOCK_EX | LOCK_NB); }

Work_Folder::~Work_Folder() { Close(); }

int Work_Folder::Open(const Folder_Ref& folder)
{
    Close();
    return Work_Folders(folder).Choose(*this);
}

bool Work_Folder::Open_Existing(const Folder_Ref& folder, int place)
{
    Close();
    parent_ = folder;
    name_ = Work_Folder_Bare_Name(place);
    fd_ = Open_Own_Folder(*folder, name_);
    if (fd_ < 0)
        return false;
    removes_ = true;
    return true;
}

void Work_Folder::Share(const Work_Folder& other)
{
    Close();
    if (!other.Is_Open())
        return;
    fd_ = ::fcntl(other.fd_, F_DUPFD_CLOEXEC, 0);
    parent_ = other.parent_;
    name_ = other.name_;
}

void Work_Folder::Take_Over(Work_Folder& other)
{
    Share(other);
    removes_ = Is_Open() && other.removes_;
    other.removes_ = false;
}

bool Work_Folder::Usable() const { return fd_ >= 0 && ::faccessat(fd_, ".", W_OK | X_OK, AT_EACCESS) == 0; }

bool Work_Folder::Reopen_If_Gone(int error)
{
    // ENOENT from a folder that has no name any more: another writer removed
    // it the moment it was empty.
    struct stat info {};
    if (error != ENOENT || fd_ < 0 || ::fstat(fd_, &info) != 0 || info.st_nlink != 0)
        return false;
    const Folder_Ref folder = parent_;
    return folder && Open(folder) == 0;
}

int Work_Folder::Create(Temporary_Kind kind, mode_t mode, QByteArray& name)
{
    int fd = -1;
    const int error = Under_Fresh_Name(
        [&] { return (kind == Temporary_Kind::Fresh ? FRESH_PREFIX : JOURNAL_PREFIX) + Random_Letters(); },
        [&](const QByteArray& candidate) {
            // A clearing that a stopped writer holds keeps this one waiting
            // a few seconds at most.
            const Work_Folder_Lock lock(*this, false);
            if (!lock.Held() && lock.Error() == EWOULDBLOCK)
                return EWOULDBLOCK;
            fd = ::openat(fd_, candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0)
                static_cast<void>(Lock_Temporary(fd));
            return Failed(fd >= 0);
        },
        [this](int failure) { return Reopen_If_Gone(failure); }, name);
    errno = error;
    return error == 0 ? fd : -1;
}

bool Work_Folder::Link(int fd, QByteArray& name)
{
    const int error = Under_Fresh_Name(
        [] { return FRESH_PREFIX + Random_Letters(); },
        [&](const QByteArray& candidate) { return Link_Once(fd, fd_, candidate); },
        [this](int failure) { return Reopen_If_Gone(failure); }, name);
    errno = error;
    return error == 0;
}

void Work_Folder::Close()
{
    if (fd_ < 0)
        return;
    // Removed only while no writer is making a file in it (where the file
    // system has no locks, whenever it is empty); a folder that still holds
    // anything stays. Another writer that holds it open opens it anew once
    // it finds it gone.
    if (removes_ && parent_) {
        const Work_Folder_Lock lock(*this, true);
        if (lock.Held() || No_Locks(lock.Error()))
            static_cast<void>(::unlinkat(parent_->Fd(), name_.constData(), AT_REMOVEDIR));
    }
    ::close(fd_);
    fd_ = -1;
    removes_ = false;
}

Work_Folders::Work_Folders(const Folder_Ref& folder) : folder_(folder)
{
    for (int place = 0; place < WORK_FOLDER_NAMES; ++place) {
        auto work = std::make_unique<Work_Folder>();
        if (work->Open_Existing(folder, place)) {
            found_.push_back(std::move(work));
            places_.push_back(Place::Own);
        } else {
            places_.push_back(errno == ENOENT ? Place::Free : Place::Taken);
        }
    }
}

int Work_Folders::Choose(Work_Folder& work, bool make)
{
    bool free = false;
    auto found = found_.begin();
    for (int place = 0; place < WORK_FOLDER_NAMES; ++place) {
        if (places_[place] == Place::Own) {
            Work_Folder& own = **found++;
            // One that even its owner may not write into (an immutable
            // folder) is passed over like another's.
            if (own.Usable()) {
                work.Take_Over(own);
                return 0;
            }
        } else if (places_[place] == Place::Free && !make) {
            free = true;
        } else if (places_[place] == Place::Free) {
            // Made here unless another writer made it first; where something
            // else took the name meanwhile, the next one serves.
            const QByteArray name = Work_Folder_Bare_Name(place);
            if (::mkdirat(folder_->Fd(), name.constData(), WORK_FOLDER_MODE) != 0 && errno != EEXIST)
                return errno;
            if (work.Open_Existing(folder_, place) && work.Usable())
                return 0;
            work.Close();
        }
    }
    return free ? ENOENT : EEXIST;
}

Work_Folder_Lock::Work_Folder_Lock(const Work_Folder& folder, bool exclusive)
{
    fd_ = folder.Is_Open() ? ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd_ >= 0)
        held_ = Lock_Patiently(fd_, exclusive ? LOCK_EX : LOCK_SH, !exclusive);
    error_ = held_ ? 0 : fd_ < 0 ? EBADF : errno;
}

Work_Folder_Lock::~Work_Folder_Lock()
{
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

} // namespace platform
