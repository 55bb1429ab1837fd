// Replacing several files as one, with a failure or the end of the process
// at each write, link and rename the replacement makes; and what the writer
// clears in a folder.
#include "path_steps.h"
#include "platform/files/atomic_file_set.h"
#include "support/folder_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <QFile>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Fault { None, Fail, End_Process };

// The write, link or rename that meets the fault: the countdown's last.
Fault g_fault = Fault::None;
int g_countdown = 0;

bool Fault_Here()
{
    if (g_fault == Fault::None || --g_countdown != 0)
        return false;
    if (g_fault == Fault::End_Process)
        ::raise(SIGKILL);
    errno = EIO;
    return true;
}

// Set, the writer stops before its rename of this number, tells through
// g_paused and goes on once told through g_resume.
int g_pause_before_rename = 0;
int g_paused = -1;
int g_resume = -1;

void Pause_Here()
{
    if (g_pause_before_rename <= 0 || --g_pause_before_rename != 0)
        return;
    char byte = 'p';
    static_cast<void>(::write(g_paused, &byte, 1));
    static_cast<void>(::read(g_resume, &byte, 1));
}

// Set, the file system gives no second names (as FAT does not), and the
// target at g_turns_fifo turns into a FIFO the moment its backup is made.
bool g_no_second_names = false;
QByteArray g_turns_fifo;

// A backup's second name: of a target by its name in its open folder, not
// of an open file.
bool Makes_Backup(int from_fd, int flags) { return from_fd != AT_FDCWD && flags == 0; }

// The whole name of name in the open folder dir_fd.
QByteArray Path_At(int dir_fd, const char* name)
{
    QByteArray folder(4096, '\0');
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(dir_fd);
    const ssize_t got = ::readlink(self.constData(), folder.data(), static_cast<size_t>(folder.size()));
    return got > 0 ? folder.left(got) + '/' + name : QByteArray();
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The calls by which files are written, named and put in place.
extern "C" {
int rename(const char* from, const char* to)
{
    path_steps::Before_Path_Step("rename");
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return Fault_Here() ? -1 : next(from, to);
}
int renameat(int from_fd, const char* from, int to_fd, const char* to)
{
    path_steps::Before_Path_Step("renameat");
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    Pause_Here();
    return Fault_Here() ? -1 : next(from_fd, from, to_fd, to);
}
int renameat2(int from_fd, const char* from, int to_fd, const char* to, unsigned int flags)
{
    path_steps::Before_Path_Step("renameat2");
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return Fault_Here() ? -1 : next(from_fd, from, to_fd, to, flags);
}
int link(const char* from, const char* to)
{
    path_steps::Before_Path_Step("link");
    static const auto next = Next<int (*)(const char*, const char*)>("link");
    return Fault_Here() ? -1 : next(from, to);
}
int linkat(int from_fd, const char* from, int to_fd, const char* to, int flags)
{
    path_steps::Before_Path_Step("linkat");
    static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (Makes_Backup(from_fd, flags) && !g_turns_fifo.isEmpty() && g_turns_fifo == Path_At(from_fd, from)) {
        ::unlinkat(from_fd, from, 0);
        ::mkfifoat(from_fd, from, 0666);
    }
    if (Makes_Backup(from_fd, flags) && g_no_second_names) {
        errno = EPERM;
        return -1;
    }
    return Fault_Here() ? -1 : next(from_fd, from, to_fd, to, flags);
}
ssize_t pwrite(int fd, const void* data, size_t size, off_t at)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return Fault_Here() ? -1 : next(fd, data, size, at);
}
ssize_t pwrite64(int fd, const void* data, size_t size, off_t at)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return Fault_Here() ? -1 : next(fd, data, size, at);
}
}

namespace {

struct Armed_Fault {
    Armed_Fault(Fault fault, int step)
    {
        g_fault = fault;
        g_countdown = step;
    }
    ~Armed_Fault() { g_fault = Fault::None; }
    bool Met() const { return g_countdown <= 0; }
};

using Contents = test_support::Folder_Files;
using test_support::Folder_Contents;

void Put(const QString& path, const QByteArray& bytes) { test_support::Put_File(path, bytes); }

// The set, with the file that did not exist before last or, when
// new_file_first, first (so that steps still fail after it took its name).
std::vector<platform::File_Bytes> New_Set(const QString& folder, bool new_file_first = false)
{
    std::vector<platform::File_Bytes> files{
        {folder + QStringLiteral("/disk.cfg"), QByteArray("new image")},
        {folder + QStringLiteral("/disk.txt"), QByteArray("new report")},
        {folder + QStringLiteral("/config.ldr"), QByteArray("new loader")}};
    if (new_file_first)
        std::rotate(files.begin(), files.end() - 1, files.end());
    return files;
}

const Contents OLD_SET{{QStringLiteral("disk.cfg"), QByteArray("old image")},
                       {QStringLiteral("disk.txt"), QByteArray("old report")}};
const Contents NEW_SET{{QStringLiteral("config.ldr"), QByteArray("new loader")},
                       {QStringLiteral("disk.cfg"), QByteArray("new image")},
                       {QStringLiteral("disk.txt"), QByteArray("new report")}};

} // namespace

// A set whose write, link or rename fails at any one step leaves every older
// file back byte for byte and nothing new; a set whose process ends at any
// one step leaves the older set or the new one, and the next write into the
// folder leaves nothing of it behind.
TEST(Atomic_File_Set, Each_Step_Failing_Or_Ending_The_Process_Leaves_One_Whole_Set)
{
    for (const auto& [fault, new_file_first] :
         {std::pair{Fault::Fail, false}, std::pair{Fault::End_Process, false},
          std::pair{Fault::Fail, true}, std::pair{Fault::End_Process, true}}) {
        bool completed = false;
        for (int step = 1; !completed && step < 100; ++step) {
            SCOPED_TRACE(testing::Message() << (fault == Fault::Fail ? "failure" : "end")
                                            << " at step " << step
                                            << (new_file_first ? ", new file first" : ""));
            QTemporaryDir dir;
            const QString folder = dir.path();
            for (auto file = OLD_SET.begin(); file != OLD_SET.end(); ++file)
                Put(folder + QLatin1Char('/') + file.key(), file.value());
            const std::vector<platform::File_Bytes> files = New_Set(folder, new_file_first);

            if (fault == Fault::Fail) {
                const Armed_Fault armed(fault, step);
                QString failed;
                const bool written = platform::Write_Whole_Files(files, &failed).Ok();
                // A step tried another way may still succeed.
                completed = !armed.Met();
                EXPECT_TRUE(written || !completed);
                EXPECT_EQ(Folder_Contents(folder), written ? NEW_SET : OLD_SET);
                continue;
            }

            const pid_t child = ::fork();
            if (child == 0) {
                const Armed_Fault armed(fault, step);
                const bool written = platform::Write_Whole_Files(files, nullptr).Ok();
                ::_exit(written ? 0 : 1);
            }
            ASSERT_GT(child, 0);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            completed = WIFEXITED(status);
            EXPECT_TRUE(completed ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL);

            // The next write into the folder.
            ASSERT_TRUE(platform::Write_Whole_File(folder + QStringLiteral("/other"), "x").Ok());
            Contents found = Folder_Contents(folder);
            EXPECT_EQ(found.take(QStringLiteral("other")), QByteArray("x"));
            if (found != NEW_SET) {
                EXPECT_EQ(found, OLD_SET);
            }
        }
        EXPECT_TRUE(completed);
    }
}

// The writer clears only what it can have left itself: a file of the user's,
// whatever its name, stays.
TEST(Atomic_File_Set, Writes_Leave_The_Users_Own_Files)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const Contents users{{QStringLiteral(".mrv-n-abcdefghij"), QByteArray("mine")},
                         {QStringLiteral(".mrv-b-abcdefghij"), QByteArray("mine too")}};
    for (auto file = users.begin(); file != users.end(); ++file)
        Put(folder + QLatin1Char('/') + file.key(), file.value());

    ASSERT_TRUE(platform::Write_Whole_File(folder + QStringLiteral("/one.cfg"), "1").Ok());
    const std::vector<platform::File_Bytes> files = New_Set(folder);
    ASSERT_TRUE(platform::Write_Whole_Files(files, nullptr).Ok());

    Contents expected = NEW_SET;
    expected.insert(users);
    expected.insert(QStringLiteral("one.cfg"), QByteArray("1"));
    EXPECT_EQ(Folder_Contents(folder), expected);
}

// Two sets of one user into one folder at once take turns: the second waits
// while the first is putting its files in place, then puts its own, and
// both succeed.
TEST(Atomic_File_Set, Sets_Into_One_Folder_Take_Turns)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    for (auto file = OLD_SET.begin(); file != OLD_SET.end(); ++file)
        Put(folder + QLatin1Char('/') + file.key(), file.value());
    int paused[2];
    int resume[2];
    ASSERT_EQ(::pipe(paused), 0);
    ASSERT_EQ(::pipe(resume), 0);
    const auto writer = [&](const QByteArray& tag, int pause_before_rename) {
        const pid_t child = ::fork();
        if (child == 0) {
            g_pause_before_rename = pause_before_rename;
            g_paused = paused[1];
            g_resume = resume[0];
            std::vector<platform::File_Bytes> files = New_Set(folder);
            for (platform::File_Bytes& file : files)
                file.Bytes = tag;
            ::_exit(platform::Write_Whole_Files(files, nullptr).Ok() ? 0 : 1);
        }
        return child;
    };
    // The first stops after its first file took its place.
    const pid_t first = writer("first", 2);
    ASSERT_GT(first, 0);
    char byte = 0;
    ASSERT_EQ(::read(paused[0], &byte, 1), 1);
    const pid_t second = writer("second", 0);
    ASSERT_GT(second, 0);
    ::usleep(300000); // time enough for the second to finish, were it not waiting
    ASSERT_EQ(::write(resume[1], "r", 1), 1);
    for (const pid_t child : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(Folder_Contents(folder), Contents({{QStringLiteral("config.ldr"), "second"},
                                                 {QStringLiteral("disk.cfg"), "second"},
                                                 {QStringLiteral("disk.txt"), "second"}}));
    for (const int fd : {paused[0], paused[1], resume[0], resume[1]})
        ::close(fd);
}

// A target that turns into a FIFO while its backup is made is refused, with
// second names and with copies alike: the FIFO is neither opened for a copy
// nor kept, and stays as it is.
TEST(Atomic_File_Set, A_Target_Turning_Into_A_Fifo_Is_Refused_For_Its_Backup)
{
    for (const bool copies : {false, true}) {
        SCOPED_TRACE(copies ? "copies" : "second names");
        QTemporaryDir dir;
        const QString target = dir.path() + QStringLiteral("/x.cfg");
        Put(target, "old");
        g_no_second_names = copies;
        g_turns_fifo = QFile::encodeName(target);
        ::alarm(10); // a FIFO opened to be read would wait for a writer
        platform::Replacement_Guard guard;
        const platform::File_Write_Result begun = guard.Begin(QStringList{target});
        ::alarm(0);
        g_no_second_names = false;
        g_turns_fifo.clear();
        EXPECT_EQ(begun.Step, platform::File_Write_Step::Not_Writable);
        EXPECT_EQ(Folder_Contents(dir.path()), Contents({{QStringLiteral("x.cfg"), "<special>"}}));
    }
}
