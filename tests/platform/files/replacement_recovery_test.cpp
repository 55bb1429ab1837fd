// What the next writer in a folder does with what a killed writer left: it
// takes back only its own user's replacements, only where the targets still
// hold the files the killed writer put there, and never acts on anything
// planted in the folder or in its work folder.
#include "path_steps.h"
#include "platform/files/atomic_file_set.h"
#include "platform/files/temporary_names.h"
#include "support/child_process.h"
#include "support/folder_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdarg>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set, the system refuses unnamed files, as some file systems do.
bool g_refuse_unnamed = false;

// Set, every opening of a work folder's name is counted.
bool g_count_work_lookups = false;
int g_work_lookups = 0;

// Set, every folder that is read as a listing is recorded.
bool g_record_listings = false;
std::vector<std::pair<dev_t, ino_t>> g_listed;

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether the opening of path with flags goes on: not so for an unnamed
// file the system is to refuse. Counts the lookups of work folders' names.
bool Opening_Goes_On(const char* path, int flags)
{
    path_steps::Before_Path_Step("open");
    if (g_refuse_unnamed && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return false;
    }
    if (g_count_work_lookups && (std::strncmp(path, ".mrv-work-", 10) == 0 || std::strstr(path, "/.mrv-work-")))
        ++g_work_lookups;
    return true;
}

mode_t Mode_Of(int flags, va_list rest)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

int Open_Unless_Refused(const char* name, const char* path, int flags, va_list rest)
{
    if (!Opening_Goes_On(path, flags))
        return -1;
    const mode_t mode = Mode_Of(flags, rest);
    static const auto open_next = Next<int (*)(const char*, int, ...)>("open");
    static const auto open64_next = Next<int (*)(const char*, int, ...)>("open64");
    return (name[4] == '6' ? open64_next : open_next)(path, flags, mode);
}

int Open_At_Unless_Refused(const char* name, int dir_fd, const char* path, int flags, va_list rest)
{
    if (!Opening_Goes_On(path, flags))
        return -1;
    const mode_t mode = Mode_Of(flags, rest);
    static const auto openat_next = Next<int (*)(int, const char*, int, ...)>("openat");
    static const auto openat64_next = Next<int (*)(int, const char*, int, ...)>("openat64");
    return (name[6] == '6' ? openat64_next : openat_next)(dir_fd, path, flags, mode);
}

} // namespace

extern "C" {
int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = Open_Unless_Refused("open", path, flags, rest);
    va_end(rest);
    return fd;
}
int open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = Open_Unless_Refused("open64", path, flags, rest);
    va_end(rest);
    return fd;
}
int openat(int dir_fd, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = Open_At_Unless_Refused("openat", dir_fd, path, flags, rest);
    va_end(rest);
    return fd;
}
int openat64(int dir_fd, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = Open_At_Unless_Refused("openat64", dir_fd, path, flags, rest);
    va_end(rest);
    return fd;
}
DIR* fdopendir(int fd)
{
    struct stat info {};
    if (g_record_listings && ::fstat(fd, &info) == 0)
        g_listed.emplace_back(info.st_dev, info.st_ino);
    static const auto next = Next<DIR* (*)(int)>("fdopendir");
    return next(fd);
}
DIR* opendir(const char* path)
{
    struct stat info {};
    if (g_record_listings && ::stat(path, &info) == 0)
        g_listed.emplace_back(info.st_dev, info.st_ino);
    static const auto next = Next<DIR* (*)(const char*)>("opendir");
    return next(path);
}
}

namespace {

using Contents = test_support::Folder_Files;
using test_support::Folder_Contents;

void Put(const QString& path, const QByteArray& bytes) { test_support::Put_File(path, bytes); }

// Replaces path by a new file, as a program that writes elsewhere and
// renames (mv) does.
void Put_By_Rename(const QString& path, const QByteArray& bytes)
{
    const QString other = path + QStringLiteral(".elsewhere");
    Put(other, bytes);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString Own_Work_Folder(const QString& folder)
{
    return QFile::decodeName(platform::Work_Folder_Name(Native(folder)));
}

using test_support::As_User;
using test_support::In_Child;

// A disk of three files written under a guard, as the Boeing 777 upload
// writes it, in a process that is killed before the guard keeps them.
void Killed_Disk_Write(const QString& folder)
{
    const QStringList paths{folder + QStringLiteral("/x.cfg"), folder + QStringLiteral("/x.txt"),
                            folder + QStringLiteral("/config.ldr")};
    const int status = In_Child([&] {
        platform::Replacement_Guard guard;
        if (!guard.Begin(paths).Ok())
            return 1;
        const std::vector<platform::File_Bytes> files{{paths[0], "new image"},
                                                      {paths[1], "new report"},
                                                      {paths[2], "new loader"}};
        if (!platform::Write_Whole_Files(files, nullptr).Ok())
            return 2;
        ::raise(SIGKILL); // before the guard can keep or take back anything
        return 3;
    });
    ASSERT_EQ(status, -1);
}

// The next, unrelated, save into folder.
void Next_Save(const QString& folder)
{
    ASSERT_TRUE(platform::Write_Whole_File(folder + QStringLiteral("/other.cfg"), "other").Ok());
}

const Contents OLD_DISK{{QStringLiteral("x.cfg"), "old image"}, {QStringLiteral("x.txt"), "old report"}};

void Put_Old_Disk(const QString& folder)
{
    for (auto file = OLD_DISK.begin(); file != OLD_DISK.end(); ++file)
        Put(folder + QLatin1Char('/') + file.key(), file.value());
}

Contents With_Other(Contents contents)
{
    contents.insert(QStringLiteral("other.cfg"), "other");
    return contents;
}

} // namespace

// A killed disk write is put right by the next save: the older disk comes
// back whole, also for the files written by a writer nested in the guard.
TEST(Replacement_Recovery, A_Killed_Guarded_Write_Is_Taken_Back_Whole)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put_Old_Disk(folder);
    Killed_Disk_Write(folder);
    ASSERT_TRUE(QFileInfo::exists(Own_Work_Folder(folder)));
    ASSERT_EQ(Folder_Contents(folder).value(QStringLiteral("config.ldr")), "new loader");

    Next_Save(folder);
    EXPECT_EQ(Folder_Contents(folder), With_Other(OLD_DISK));
}

// A writer that is still running keeps its journal and backups: another
// save into the folder leaves them, and only once the writer is gone is its
// replacement taken back.
TEST(Replacement_Recovery, A_Journal_Held_By_A_Running_Writer_Stays_Whole)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put_Old_Disk(folder);
    int to_parent[2];
    int to_child[2];
    ASSERT_EQ(::pipe(to_parent), 0);
    ASSERT_EQ(::pipe(to_child), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        platform::Replacement_Guard guard;
        const std::vector<platform::File_Bytes> files{{folder + QStringLiteral("/x.cfg"), "new image"}};
        const bool written = guard.Begin(QStringList{files[0].Path, folder + QStringLiteral("/x.txt")}).Ok() &&
                             platform::Write_Whole_Files(files, nullptr).Ok();
        char byte = written ? 'w' : 'f';
        static_cast<void>(::write(to_parent[1], &byte, 1));
        static_cast<void>(::read(to_child[0], &byte, 1));
        ::raise(SIGKILL);
    }
    ASSERT_GT(child, 0);
    char byte = 0;
    ASSERT_EQ(::read(to_parent[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'w');
    const Contents held = Folder_Contents(Own_Work_Folder(folder));
    EXPECT_EQ(held.size(), 3); // the journal and two backups
    Next_Save(folder);
    EXPECT_EQ(Folder_Contents(Own_Work_Folder(folder)), held);
    EXPECT_EQ(Folder_Contents(folder).value(QStringLiteral("x.cfg")), "new image");

    ASSERT_EQ(::write(to_child[1], "k", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    Next_Save(folder);
    EXPECT_EQ(Folder_Contents(folder), With_Other(OLD_DISK));
    for (const int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]})
        ::close(fd);
}

// Files the user put in place after the kill, by writing over them, by
// replacing them or anew, are the user's: the next save leaves them.
TEST(Replacement_Recovery, A_Stale_Journal_Leaves_What_Was_Changed_Since)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put_Old_Disk(folder);
    Killed_Disk_Write(folder);
    Put(folder + QStringLiteral("/x.cfg"), "users image");
    Put_By_Rename(folder + QStringLiteral("/x.txt"), "users report");
    Put(folder + QStringLiteral("/config.ldr"), "users loader");
    Next_Save(folder);
    EXPECT_EQ(Folder_Contents(folder),
              With_Other({{QStringLiteral("x.cfg"), "users image"},
                          {QStringLiteral("x.txt"), "users report"},
                          {QStringLiteral("config.ldr"), "users loader"}}));

    // The first write into an empty folder, then a whole disk copied in.
    QTemporaryDir empty;
    Killed_Disk_Write(empty.path());
    const Contents copied{{QStringLiteral("x.cfg"), "copied image"},
                          {QStringLiteral("x.txt"), "copied report"},
                          {QStringLiteral("config.ldr"), "copied loader"}};
    for (auto file = copied.begin(); file != copied.end(); ++file)
        Put(empty.path() + QLatin1Char('/') + file.key(), file.value());
    Next_Save(empty.path());
    EXPECT_EQ(Folder_Contents(empty.path()), With_Other(copied));
}

// Journals, backups and work folders the writer did not make are never
// acted on: the user's files stay, whatever the journal names, and what was
// planted stays as it was.
TEST(Replacement_Recovery, Planted_Journals_And_Work_Folders_Are_Not_Obeyed)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QTemporaryDir outside;
    Put(outside.path() + QStringLiteral("/secret"), "outside");
    const QByteArray journal = "merivane replacement journal 2\npid 1\n"
                               "0 0 0 0 0 0 0 0 0 0 0 mine.txt\n"
                               "1 1 1 0 0 0 1 1 0 0 0 vic2.txt\nend\n"
                               "placed 0 0 0 0 0 0\n";
    const QByteArray old_journal = "merivane replacement journal 1\n0 0 0 mine.txt\n1 1 1 vic2.txt\nend\n";
    const auto plant = [&](const QString& work) {
        ASSERT_TRUE(QDir().mkpath(work));
        Put(work + QStringLiteral("/j-AbCdEfGh12"), journal);
        Put(work + QStringLiteral("/j-AbCdEfGh12.1"), "ATTACKER content");
        Put(work + QStringLiteral("/j-ZyXwVuTs98"), old_journal);
        ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/secret"),
                                work + QStringLiteral("/j-ZyXwVuTs98.1")));
    };
    Put(folder + QStringLiteral("/mine.txt"), "mine");
    Put(folder + QStringLiteral("/vic2.txt"), "victim");
    plant(Own_Work_Folder(folder));
    plant(folder + QStringLiteral("/.mrv-work"));
    const Contents planted = Folder_Contents(folder + QStringLiteral("/.mrv-work"));
    const Contents before = Folder_Contents(folder);

    const std::vector<platform::File_Bytes> files{{folder + QStringLiteral("/new.cfg"), "new"},
                                                  {folder + QStringLiteral("/new.txt"), "text"}};
    ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok());
    Contents expected = before;
    expected.insert(QStringLiteral("new.cfg"), "new");
    expected.insert(QStringLiteral("new.txt"), "text");
    EXPECT_EQ(Folder_Contents(folder), expected);
    EXPECT_EQ(Folder_Contents(folder + QStringLiteral("/.mrv-work")), planted);
    EXPECT_EQ(Folder_Contents(outside.path()).value(QStringLiteral("secret")), "outside");

    // A work folder that is a link to another folder is not followed.
    QTemporaryDir linked;
    plant(outside.path() + QStringLiteral("/work"));
    Put(linked.path() + QStringLiteral("/mine.txt"), "mine");
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/work"), Own_Work_Folder(linked.path())));
    const Contents outside_before = Folder_Contents(outside.path() + QStringLiteral("/work"));
    Next_Save(linked.path());
    EXPECT_EQ(Folder_Contents(outside.path() + QStringLiteral("/work")), outside_before);
    EXPECT_EQ(Folder_Contents(linked.path()).value(QStringLiteral("mine.txt")), "mine");
}

// Whatever stands at the work folder's name, a save into a folder the user
// may write into succeeds, leaves that entry as it was and nothing behind.
TEST(Replacement_Recovery, An_Entry_At_The_Work_Folders_Name_Does_Not_Block_Saves)
{
    const std::vector<std::function<void(const QString&, const QString&)>> entries{
        [](const QString&, const QString& work) { Put(work, "a plain file"); },
        [](const QString&, const QString& work) {
            ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/dangling"), work));
        },
        [](const QString&, const QString& work) { ASSERT_TRUE(QFile::link(QStringLiteral("/proc"), work)); },
        [](const QString&, const QString& work) {
            ASSERT_TRUE(QDir().mkdir(work));
            // Another account's folder.
            ASSERT_EQ(::chown(Native(work).constData(), 4242, 4242), 0);
        },
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        if (i + 1 == entries.size() && !test_support::May_Act_As_Others())
            GTEST_SKIP() << "needs root to give a folder to another account";
        QTemporaryDir dir;
        const QString folder = dir.path();
        entries[i](folder, Own_Work_Folder(folder));
        const Contents before = Folder_Contents(folder);
        ASSERT_TRUE(platform::Write_Whole_File(folder + QStringLiteral("/one.cfg"), "1").Ok());
        const std::vector<platform::File_Bytes> files{{folder + QStringLiteral("/a.cfg"), "a"},
                                                      {folder + QStringLiteral("/b.txt"), "b"}};
        ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok());
        Contents expected = before;
        expected.insert(QStringLiteral("one.cfg"), "1");
        expected.insert(QStringLiteral("a.cfg"), "a");
        expected.insert(QStringLiteral("b.txt"), "b");
        EXPECT_EQ(Folder_Contents(folder), expected);
    }
}

// Writers of one user racing in one folder, whose work folder comes and
// goes between them, all succeed.
TEST(Replacement_Recovery, Concurrent_Saves_Into_One_Folder_All_Succeed)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "unnamed files refused" : "unnamed files");
        g_refuse_unnamed = refused;
        QTemporaryDir dir;
        const QString folder = dir.path();
        constexpr int WRITERS = 6;
        constexpr int SAVES = 150;
        std::vector<pid_t> children;
        for (int writer = 0; writer < WRITERS; ++writer) {
            const pid_t child = ::fork();
            if (child == 0) {
                int failures = 0;
                const QString name = folder + QStringLiteral("/w%1-").arg(writer);
                for (int save = 0; save < SAVES; ++save) {
                    const std::vector<platform::File_Bytes> files{{name + QStringLiteral("a"), "a"},
                                                                  {name + QStringLiteral("b"), "b"}};
                    const bool ok = save % 2 == 0
                                        ? platform::Write_Whole_File(name + QStringLiteral("s"), "s").Ok()
                                        : platform::Write_Whole_Files(files, nullptr).Ok();
                    failures += ok ? 0 : 1;
                }
                ::_exit(failures > 0 ? 1 : 0);
            }
            ASSERT_GT(child, 0);
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_FALSE(QFileInfo::exists(Own_Work_Folder(folder)));
    }
    g_refuse_unnamed = false;
}

// A FIFO at a target's name is never opened: the guard refuses it at once
// and the folder stays as it was.
TEST(Replacement_Recovery, A_Fifo_At_A_Target_Is_Refused_Without_Waiting)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put_Old_Disk(folder);
    ASSERT_EQ(::mkfifo(Native(folder + QStringLiteral("/NON_LOAD.CRC")).constData(), 0666), 0);
    const Contents before = Folder_Contents(folder);
    const int status = In_Child([&] {
        ::alarm(10);
        platform::Replacement_Guard guard;
        const platform::File_Write_Result begun = guard.Begin(
            QStringList{folder + QStringLiteral("/x.cfg"), folder + QStringLiteral("/NON_LOAD.CRC")});
        return !begun.Ok() && begun.Step == platform::File_Write_Step::Not_Writable &&
                       guard.Failed_Path().endsWith(QStringLiteral("NON_LOAD.CRC"))
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Folder_Contents(folder), before);
}

// Two accounts in one shared folder: neither acts on the other's work
// folder or files, and each one's killed write is put right by its own next
// save, even where the other saved in between.
TEST(Replacement_Recovery, Two_Accounts_Share_A_Folder)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as two accounts";
    constexpr uid_t A = 4101;
    constexpr uid_t B = 4102;
    constexpr gid_t GROUP = 4100;
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(Native(dir.path()).constData(), 0755), 0);
    for (const mode_t mode : {mode_t(01777), mode_t(02775)}) {
        SCOPED_TRACE(testing::Message() << "folder mode " << std::oct << mode);
        const QString folder = dir.path() + QStringLiteral("/shared%1").arg(mode, 0, 8);
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chown(Native(folder).constData(), 0, GROUP), 0);
        ASSERT_EQ(::chmod(Native(folder).constData(), mode), 0);
        const auto as = [&](uid_t user, const std::function<int()>& body) {
            return As_User(user, GROUP, [&] {
                ::umask(mode == 02775 ? 002 : 022);
                return body();
            });
        };

        // B's file, and a journal of A's that names it.
        ASSERT_EQ(as(B, [&] {
                      Put(folder + QStringLiteral("/vic1.txt"), "B's own");
                      return 0;
                  }),
                  0);
        ASSERT_EQ(as(A, [&] {
                      const QString work = folder + QStringLiteral("/.mrv-work-%1").arg(B);
                      QDir().mkdir(work);
                      ::chmod(Native(work).constData(), 0777);
                      Put(work + QStringLiteral("/j-AbCdEfGh12"),
                          "merivane replacement journal 2\npid 1\n0 0 0 0 0 0 0 0 0 0 0 vic1.txt\nend\n");
                      Put_Old_Disk(folder);
                      Killed_Disk_Write(folder);
                      return 0;
                  }),
                  0);
        const Contents killed = Folder_Contents(folder);
        ASSERT_EQ(killed.value(QStringLiteral("config.ldr")), "new loader");

        // B saves: nothing of A's is touched, and B's file stays.
        ASSERT_EQ(as(B, [&] {
                      return platform::Write_Whole_File(folder + QStringLiteral("/new.cfg"), "B").Ok() ? 0 : 1;
                  }),
                  0);
        Contents expected = killed;
        expected.insert(QStringLiteral("new.cfg"), "B");
        EXPECT_EQ(Folder_Contents(folder), expected);

        // A saves: A's killed disk write is taken back.
        ASSERT_EQ(as(A, [&] {
                      Next_Save(folder);
                      return 0;
                  }),
                  0);
        const Contents after = Folder_Contents(folder);
        EXPECT_EQ(after.value(QStringLiteral("x.cfg")), "old image");
        EXPECT_EQ(after.value(QStringLiteral("x.txt")), "old report");
        EXPECT_FALSE(after.contains(QStringLiteral("config.ldr")));
        EXPECT_EQ(after.value(QStringLiteral("vic1.txt")), "B's own");
        EXPECT_FALSE(after.contains(QStringLiteral(".mrv-work-%1").arg(A)));
    }
}

// Where a plain file stands at the work folder's name, a writer nested in a
// guard still records its file in the guard's journal: the guard, let go
// without keeping, takes back what the writer put in place.
TEST(Replacement_Recovery, A_Guard_Takes_Back_Nested_Writes_Where_The_Work_Folder_Name_Is_Taken)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString path = folder + QStringLiteral("/x.cfg");
    Put(Own_Work_Folder(folder), "not a folder");
    Put(path, "old");
    const Contents before = Folder_Contents(folder);
    {
        platform::Replacement_Guard guard;
        ASSERT_TRUE(guard.Begin(QStringList{path}).Ok());
        const std::vector<platform::File_Bytes> files{{path, "new"}};
        ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok());
        EXPECT_EQ(Folder_Contents(folder).value(QStringLiteral("x.cfg")), "new");
    }
    EXPECT_EQ(Folder_Contents(folder), before);
}

namespace {

// The journal a killed write left in the user's work folder in folder.
QString Journal_Of(const QString& folder)
{
    const QString work = Own_Work_Folder(folder);
    for (const QString& name : QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (name.startsWith(QStringLiteral("j-")) && !name.contains(QLatin1Char('.')))
            return work + QLatin1Char('/') + name;
    }
    return {};
}

// The old disk in folder, a disk write over it killed, and the journal it left.
QString Killed_Over_Old_Disk(const QString& folder)
{
    Put_Old_Disk(folder);
    Killed_Disk_Write(folder);
    const QString journal = Journal_Of(folder);
    EXPECT_FALSE(journal.isEmpty());
    return journal;
}

bool Set_Immutable(const QString& path, bool immutable)
{
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    long flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~long(FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

} // namespace

// Where something not the user's own work folder stands at its name, a
// killed disk write and a killed single save are put right by the next save
// as anywhere else, and no work folder is left behind.
TEST(Replacement_Recovery, A_Killed_Write_Beside_A_Taken_Work_Folder_Name_Is_Put_Right)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put(Own_Work_Folder(folder), "taken"); // as any account's touch makes it
    Put_Old_Disk(folder);
    Killed_Disk_Write(folder);
    // A save on a file system without unnamed files, killed before its rename.
    ASSERT_EQ(In_Child([&] {
                  g_refuse_unnamed = true;
                  platform::Atomic_File file(folder + QStringLiteral("/single.cfg"));
                  return file.Open().Ok() && file.Write("single").Ok() ? -1 : 1;
              }),
              -1);

    Next_Save(folder);
    Contents expected = With_Other(OLD_DISK);
    expected.insert(QFileInfo(Own_Work_Folder(folder)).fileName(), "taken");
    EXPECT_EQ(Folder_Contents(folder), expected);
}

// An empty work folder that even its owner may not write into (immutable)
// is passed over.
TEST(Replacement_Recovery, An_Immutable_Work_Folder_Does_Not_Block_Saves)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a folder immutable";
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString work = Own_Work_Folder(folder);
    ASSERT_TRUE(QDir().mkdir(work));
    if (!Set_Immutable(work, true))
        GTEST_SKIP() << "the file system has no immutable folders";
    EXPECT_TRUE(platform::Write_Whole_File(folder + QStringLiteral("/one.cfg"), "1").Ok());
    const std::vector<platform::File_Bytes> files{{folder + QStringLiteral("/a.cfg"), "a"},
                                                  {folder + QStringLiteral("/b.txt"), "b"}};
    EXPECT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok());
    EXPECT_EQ(Folder_Contents(folder), Contents({{QFileInfo(work).fileName(), "<folder>"},
                                                 {QStringLiteral("one.cfg"), "1"},
                                                 {QStringLiteral("a.cfg"), "a"},
                                                 {QStringLiteral("b.txt"), "b"}}));
    ASSERT_TRUE(Set_Immutable(work, false));
}

// A placed file the user edited in place after the kill, giving back its
// size and modification time, is the user's: the next save leaves it.
TEST(Replacement_Recovery, An_Edit_That_Gives_Back_The_Modification_Time_Is_Kept)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString image = folder + QStringLiteral("/x.cfg");
    Put_Old_Disk(folder);
    Killed_Disk_Write(folder);
    ::usleep(20000); // the user comes later than the writer's last step
    struct stat placed {};
    ASSERT_EQ(::stat(Native(image).constData(), &placed), 0);
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)); // in place, as an editor that keeps the inode
    ASSERT_EQ(file.write("NEW IMAGE"), 9);
    file.close();
    const struct timespec times[2] = {placed.st_atim, placed.st_mtim}; // touch -r
    ASSERT_EQ(::utimensat(AT_FDCWD, Native(image).constData(), times, 0), 0);

    Next_Save(folder);
    EXPECT_EQ(Folder_Contents(folder).value(QStringLiteral("x.cfg")), "NEW IMAGE");
}

// A write, a disk set and a set nested in a guard look up their work
// folders by name and read no listing of the folder they write into.
TEST(Replacement_Recovery, A_Write_Reads_No_Listing_Of_The_Target_Folder)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put_Old_Disk(folder);
    struct stat target_folder {};
    ASSERT_EQ(::stat(Native(folder).constData(), &target_folder), 0);
    g_listed.clear();
    g_record_listings = true;
    {
        platform::Replacement_Guard guard;
        const QStringList paths{folder + QStringLiteral("/x.cfg"), folder + QStringLiteral("/config.ldr")};
        ASSERT_TRUE(guard.Begin(paths).Ok());
        const std::vector<platform::File_Bytes> files{{paths[0], "new image"}, {paths[1], "new loader"}};
        ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok());
        Next_Save(folder);
        guard.Keep();
    }
    g_record_listings = false;
    for (const auto& [device, inode] : g_listed)
        EXPECT_FALSE(device == target_folder.st_dev && inode == target_folder.st_ino);
    EXPECT_EQ(Folder_Contents(folder).value(QStringLiteral("config.ldr")), "new loader");
}

// The next save takes back a killed write only through the user's own
// journal, only with the very backups it kept, and only over the very files
// it placed: a backup replaced in the work folder is not put back, a
// journal that is a link is not obeyed, and a placed file given to another
// account is left to it.
TEST(Replacement_Recovery, Recovery_Trusts_Only_Its_Own_Journals_Backups_And_Files)
{
    {
        SCOPED_TRACE("a backup replaced");
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString journal = Killed_Over_Old_Disk(folder);
        Put_By_Rename(journal + QStringLiteral(".0"), "planted"); // x.cfg's
        Next_Save(folder);
        const Contents after = Folder_Contents(folder);
        EXPECT_EQ(after.value(QStringLiteral("x.cfg")), "new image");
        EXPECT_EQ(after.value(QStringLiteral("x.txt")), "old report");
        EXPECT_FALSE(after.contains(QStringLiteral("config.ldr")));
    }
    {
        SCOPED_TRACE("a journal that is a link");
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString folder = dir.path();
        const QString journal = Killed_Over_Old_Disk(folder);
        const QString moved = outside.path() + QStringLiteral("/journal");
        ASSERT_EQ(::rename(Native(journal).constData(), Native(moved).constData()), 0);
        ASSERT_TRUE(QFile::link(moved, journal));
        const Contents killed = Folder_Contents(folder);
        Next_Save(folder);
        EXPECT_EQ(Folder_Contents(folder), With_Other(killed));
    }
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to give a file to another account";
    {
        SCOPED_TRACE("a placed file given to another account");
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString journal = Killed_Over_Old_Disk(folder);
        // As if the kill came between each rename and its record.
        QFile file(journal);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty() && !line.startsWith("changed "))
                text += line + '\n';
        }
        file.close();
        Put(journal, text);
        ASSERT_EQ(::chown(Native(folder + QStringLiteral("/config.ldr")).constData(), 4401, 4401), 0);
        Next_Save(folder);
        EXPECT_EQ(Folder_Contents(folder).value(QStringLiteral("config.ldr")), "new loader");
    }
}

namespace {

// A stamp as a journal writes it: device, inode, size, modification time.
QByteArray Stamp_Of(const QString& path, struct stat* info = nullptr)
{
    struct stat found {};
    EXPECT_EQ(::lstat(Native(path).constData(), &found), 0) << path.toStdString();
    if (info)
        *info = found;
    return QByteArray::number(static_cast<qulonglong>(found.st_dev)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(found.st_ino)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(found.st_size)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(found.st_mtim.tv_sec)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(found.st_mtim.tv_nsec));
}

const Contents OLD_THREE{{QStringLiteral("x.cfg"), "old image"},
                         {QStringLiteral("x.txt"), "old report"},
                         {QStringLiteral("config.ldr"), "old loader"}};

// A disk write killed after its first rename, as a writer of the journal
// format whose header is header left it: the three old files kept as
// second names in the work folder, x.cfg replaced, and a journal listing
// the three whose "placed" line for x.cfg ends in placed_tail(x.cfg's
// state). The journal's path.
QString Killed_By_Hand(const QString& folder, const QByteArray& header,
                       const std::function<QByteArray(const struct stat&)>& placed_tail)
{
    const QString work = Own_Work_Folder(folder);
    EXPECT_TRUE(QDir().mkdir(work));
    EXPECT_EQ(::chmod(Native(work).constData(), 0700), 0);
    const QString journal = work + QStringLiteral("/j-AbCdEfGh12");
    QByteArray text = header;
    int index = 0;
    for (const QString& name : {QStringLiteral("x.cfg"), QStringLiteral("x.txt"), QStringLiteral("config.ldr")}) {
        const QString target = folder + QLatin1Char('/') + name;
        Put(target, OLD_THREE.value(name));
        const QString backup = journal + QLatin1Char('.') + QString::number(index++);
        EXPECT_EQ(::link(Native(target).constData(), Native(backup).constData()), 0);
        text += "1 " + Stamp_Of(target) + ' ' + Stamp_Of(backup) + ' ' + Native(name) + '\n';
    }
    Put_By_Rename(folder + QStringLiteral("/x.cfg"), "new image");
    struct stat placed {};
    const QByteArray fresh = Stamp_Of(folder + QStringLiteral("/x.cfg"), &placed);
    Put(journal, text + "end\nplaced 0 " + fresh + placed_tail(placed) + '\n');
    return journal;
}

QByteArray Seconds_And_Nanoseconds(const struct timespec& time, qlonglong shift = 0)
{
    return ' ' + QByteArray::number(static_cast<qlonglong>(time.tv_sec) + shift) + ' ' +
           QByteArray::number(static_cast<qlonglong>(time.tv_nsec));
}

} // namespace

// A disk write killed under an earlier build, whose journal recorded no
// times, is put back whole by the next save, as that build put it back, and
// its backups stay until then.
TEST(Replacement_Recovery, A_Write_Killed_Under_An_Earlier_Build_Is_Put_Back_Whole)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Killed_By_Hand(folder, "merivane replacement journal 2\npid 999999\n",
                   [](const struct stat&) { return QByteArray(); });
    Next_Save(folder);
    EXPECT_EQ(Folder_Contents(folder), With_Other(OLD_THREE));
}

// Where the kill came between a rename and the record of the change time it
// gave, the placed file is the writer's only where its change time lies
// within a second of the clock recorded just before the rename: a file put
// there far later is left, and its backup dropped.
TEST(Replacement_Recovery, A_Placing_Without_Its_Change_Time_Is_Judged_By_Its_Clock)
{
    const QByteArray header = "merivane replacement journal 3\nwriter 999999 1\n";
    {
        SCOPED_TRACE("renamed right after the clock was read");
        QTemporaryDir dir;
        Killed_By_Hand(dir.path(), header,
                       [](const struct stat& placed) { return Seconds_And_Nanoseconds(placed.st_ctim); });
        Next_Save(dir.path());
        EXPECT_EQ(Folder_Contents(dir.path()), With_Other(OLD_THREE));
    }
    {
        SCOPED_TRACE("put there an hour after the clock was read");
        QTemporaryDir dir;
        Killed_By_Hand(dir.path(), header,
                       [](const struct stat& placed) { return Seconds_And_Nanoseconds(placed.st_ctim, -3600); });
        Next_Save(dir.path());
        Contents expected = With_Other(OLD_THREE);
        expected.insert(QStringLiteral("x.cfg"), "new image");
        EXPECT_EQ(Folder_Contents(dir.path()), expected);
    }
}

// A journal that names a file by a path, not a bare name, is none of the
// writer's: nothing outside the folder is touched and the journal stays.
TEST(Replacement_Recovery, A_Journal_Naming_A_Path_Is_Not_Obeyed)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("/sub")));
    const QString placed = folder + QStringLiteral("/sub/x.cfg");
    Put(placed, "the user's");
    struct stat info {};
    const QByteArray stamp = Stamp_Of(placed, &info);
    const QString work = Own_Work_Folder(folder);
    ASSERT_TRUE(QDir().mkdir(work));
    const QByteArray zero = "0 0 0 0 0";
    Put(work + QStringLiteral("/j-AbCdEfGh12"), "merivane replacement journal 3\nwriter 999999 1\n0 " + zero + ' ' +
                                                    zero + " sub%2Fx.cfg\nend\nplaced 0 " + stamp +
                                                    Seconds_And_Nanoseconds(info.st_ctim) + '\n');
    Next_Save(folder);
    EXPECT_EQ(Folder_Contents(folder + QStringLiteral("/sub")).value(QStringLiteral("x.cfg")), "the user's");
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/j-AbCdEfGh12")));
}

// Another account's entries at all sixteen names a work folder may take
// stop no single save, of a new file or over an old one; a disk set there
// is refused with that cause and writes nothing.
TEST(Replacement_Recovery, Another_Accounts_Entries_At_Every_Work_Folder_Name_Stop_No_Single_Save)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as two accounts";
    constexpr uid_t V = 4501;
    constexpr uid_t A = 4502;
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_EQ(::chmod(Native(folder).constData(), 01777), 0);
    const auto work_names = [&](uid_t uid) {
        QStringList names;
        const QString base = folder + QStringLiteral("/.mrv-work-") + QString::number(uid);
        names << base;
        for (int place = 1; place < 16; ++place)
            names << base + QLatin1Char('-') + QString::number(place);
        return names;
    };
    ASSERT_EQ(As_User(A, A, [&] {
                  for (const QString& name : work_names(V))
                      Put(name, "");
                  return 0;
              }),
              0);
    ASSERT_EQ(As_User(V, V, [&] {
                  Put(folder + QStringLiteral("/old.cfg"), "old");
                  return 0;
              }),
              0);
    const Contents before = Folder_Contents(folder);
    const int outcome = As_User(V, V, [&] {
        const bool fresh = platform::Write_Whole_File(folder + QStringLiteral("/new.cfg"), "new").Ok();
        const bool over = platform::Write_Whole_File(folder + QStringLiteral("/old.cfg"), "saved").Ok();
        const std::vector<platform::File_Bytes> files{{folder + QStringLiteral("/a.cfg"), "a"},
                                                      {folder + QStringLiteral("/old.cfg"), "b"}};
        const platform::File_Write_Result set = platform::Write_Whole_Files(files, nullptr);
        return (fresh ? 1 : 0) | (over ? 2 : 0) | (set.Step == platform::File_Write_Step::No_Work_Folder ? 4 : 0);
    });
    EXPECT_EQ(outcome, 7);
    Contents expected = before;
    expected.insert(QStringLiteral("new.cfg"), "new");
    expected.insert(QStringLiteral("old.cfg"), "saved");
    EXPECT_EQ(Folder_Contents(folder), expected);
}

// A single save, a disk set and a set nested in a guard each look up every
// name a work folder may take once, not once for each file or step.
TEST(Replacement_Recovery, Each_Write_Looks_Up_The_Work_Folder_Names_Once)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put_Old_Disk(folder);
    const auto lookups = [](const std::function<void()>& write) {
        g_work_lookups = 0;
        g_count_work_lookups = true;
        write();
        g_count_work_lookups = false;
        return g_work_lookups;
    };
    const int most = platform::WORK_FOLDER_NAMES + 1; // and the one a write makes
    EXPECT_LE(lookups([&] { Next_Save(folder); }), most);
    const std::vector<platform::File_Bytes> files{{folder + QStringLiteral("/x.cfg"), "new image"},
                                                  {folder + QStringLiteral("/x.txt"), "new report"},
                                                  {folder + QStringLiteral("/config.ldr"), "new loader"}};
    EXPECT_LE(lookups([&] { ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok()); }), most);
    platform::Replacement_Guard guard;
    EXPECT_LE(lookups([&] { ASSERT_TRUE(guard.Begin(QStringList{files[0].Path, files[2].Path}).Ok()); }), most);
    EXPECT_LE(lookups([&] { ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok()); }), most);
    guard.Keep();
}

// A disk set of other names puts right a killed disk write in its folder
// before it writes its own: the older disk comes back whole.
TEST(Replacement_Recovery, A_Set_Of_Other_Names_Puts_Right_A_Killed_Write_First)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    Put_Old_Disk(folder);
    Killed_Disk_Write(folder);
    const std::vector<platform::File_Bytes> files{{folder + QStringLiteral("/y.cfg"), "y image"},
                                                  {folder + QStringLiteral("/y.txt"), "y report"}};
    ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok());
    Contents expected = OLD_DISK;
    expected.insert(QStringLiteral("y.cfg"), "y image");
    expected.insert(QStringLiteral("y.txt"), "y report");
    EXPECT_EQ(Folder_Contents(folder), expected);
}

// Where the file system has no unnamed files, a single save does not wait
// for ever behind a writer stopped while it clears its work folder there: it
// refuses after a few seconds, as a set does behind a stopped set, and
// writes nothing.
TEST(Replacement_Recovery, A_Save_Waits_A_Few_Seconds_At_Most_Behind_A_Stopped_Clearing)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString work = Own_Work_Folder(folder);
    ASSERT_EQ(::mkdir(Native(work).constData(), 0700), 0);
    const int clearing = ::open(Native(work).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(clearing, LOCK_EX | LOCK_NB), 0);
    const int status = In_Child([&] {
        g_refuse_unnamed = true;
        ::alarm(10); // killed where it waits for ever
        const platform::File_Write_Result saved = platform::Write_Whole_File(folder + QStringLiteral("/x.cfg"), "x");
        return saved.Step == platform::File_Write_Step::Folder_Busy ? 0 : 1;
    });
    ::close(clearing);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/x.cfg")));
}

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A guard over x and y; one set under it writes x; a second writes x and y
// and fails (y turns into a folder) or, where killed, ends the process
// right after its x took its place.
int Nested_Sets_Over_A_Guarded_File(const QString& x, const QString& y, bool killed)
{
    platform::Replacement_Guard guard;
    if (!guard.Begin(QStringList{x, y}).Ok())
        return 1;
    const std::vector<platform::File_Bytes> first{{x, "first x"}};
    if (!platform::Write_Whole_Files(first, nullptr).Ok())
        return 2;
    bool done = false;
    path_steps::Set_Hook([&](const char*) {
        if (done || Read(x) != "second x")
            return;
        done = true;
        if (killed)
            ::raise(SIGKILL);
        QFile::remove(y);
        QDir().mkdir(y);
    });
    const std::vector<platform::File_Bytes> second{{x, "second x"}, {y, "second y"}};
    const bool written = platform::Write_Whole_Files(second, nullptr).Ok();
    path_steps::Set_Hook({});
    return written || Read(x) != "first x" ? 3 : 0; // the second set took back its own
}

} // namespace

// A set under a guard that writes a file the guard covers, after another set
// under it wrote that file, and fails, puts back the first set's file; the
// guard, not kept, then puts back the file it found, also where the process
// was killed and the next writer takes both back.
TEST(Replacement_Recovery, A_Guard_Puts_Back_A_File_A_Failed_Nested_Set_Took_Back)
{
    for (const bool killed : {false, true}) {
        for (int round = 0; round < (killed ? 8 : 1); ++round) {
            SCOPED_TRACE(testing::Message() << (killed ? "killed, round " : "failed, round ") << round);
            QTemporaryDir dir;
            const QString x = dir.path() + QStringLiteral("/x.cfg");
            const QString y = dir.path() + QStringLiteral("/y.cfg");
            Put(x, "old x");
            Put(y, "old y");
            ASSERT_EQ(In_Child([&] { return Nested_Sets_Over_A_Guarded_File(x, y, killed); }), killed ? -1 : 0);
            if (killed)
                Next_Save(dir.path());
            else
                ::rmdir(Native(y).constData());
            EXPECT_EQ(Read(x), "old x");
            if (killed) {
                EXPECT_EQ(Read(y), "old y");
            }
        }
    }
}

// Another program that puts its own file at a target in the instant between
// the next writer's judging of it and the taking back of a killed write
// keeps its file: what the killed writer put there is never put back over
// it, nor removed in its stead.
TEST(Replacement_Recovery, Taking_Back_Never_Loses_A_File_Put_There_Meanwhile)
{
    for (const char* name : {"x.cfg", "config.ldr"}) { // one that held a file, one that held none
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString target = folder + QLatin1Char('/') + QLatin1String(name);
        Put_Old_Disk(folder);
        Killed_Disk_Write(folder);
        // The taking back goes from the last target to the first: x.cfg's
        // turn comes once x.txt holds its old report again.
        const bool first_taken_back = std::strcmp(name, "config.ldr") == 0;
        bool put = false;
        path_steps::Set_Hook([&](const char* call) {
            if (put || std::strncmp(call, "rename", 6) != 0 || !Read(target).startsWith("new") ||
                (!first_taken_back && Read(folder + QStringLiteral("/x.txt")) != "old report"))
                return;
            put = true;
            Put_By_Rename(target, "another program's");
        });
        Next_Save(folder);
        path_steps::Set_Hook({});
        ASSERT_TRUE(put);
        EXPECT_EQ(Read(target), "another program's");
        Contents expected = With_Other(OLD_DISK);
        expected.insert(QLatin1String(name), "another program's");
        EXPECT_EQ(Folder_Contents(folder), expected);
    }
}
