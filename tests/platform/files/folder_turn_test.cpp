// How writers of one user into one folder take turns: never across a wait
// for the user, never for ever, never in a circle, and not at all where the
// file system has no locks.
#include "platform/files/atomic_file_set.h"
#include "platform/files/folder_turn.h"
#include "support/folder_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Set, the system has no locks, as some network file systems have none: the
// error by which flock() tells it.
int g_no_locks = 0;
// Set, the file system of this folder has no locks.
QByteArray g_no_locks_under;
// Set, the turn's holder removes it between the next writer's open and lock.
bool g_turn_removed_before_lock = false;
// Set, the writer stops once it holds this many turns, tells through
// g_paused and goes on once told through g_resume.
int g_pause_at_turn = 0;
int g_paused = -1;
int g_resume = -1;

// The path of the open file fd, as the system names it.
QByteArray Path_Of(int fd)
{
    QByteArray path(4096, '\0');
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t got = ::readlink(self.constData(), path.data(), static_cast<size_t>(path.size()));
    return got > 0 ? path.left(got) : QByteArray();
}

bool Is_Turn(int fd)
{
    const QByteArray path = Path_Of(fd);
    for (const QByteArray& folder : platform::Turns_Folder_Paths()) {
        if (path.startsWith(folder + '/'))
            return true;
    }
    return false;
}

void Pause()
{
    char byte = 'p';
    static_cast<void>(::write(g_paused, &byte, 1));
    static_cast<void>(::read(g_resume, &byte, 1));
}

} // namespace

extern "C" int flock(int fd, int operation)
{
    static const auto next = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    if (g_no_locks || (!g_no_locks_under.isEmpty() && Path_Of(fd).startsWith(g_no_locks_under))) {
        errno = g_no_locks ? g_no_locks : ENOLCK;
        return -1;
    }
    const bool turn = (operation & LOCK_EX) && Is_Turn(fd);
    if (turn && g_turn_removed_before_lock) {
        g_turn_removed_before_lock = false;
        ::unlink(Path_Of(fd).constData());
    }
    const int result = next(fd, operation);
    if (turn && result == 0 && g_pause_at_turn > 0 && --g_pause_at_turn == 0)
        Pause();
    return result;
}

namespace {

using Contents = test_support::Folder_Files;
using test_support::Folder_Contents;

void Put(const QString& path, const QByteArray& bytes) { test_support::Put_File(path, bytes); }

// The disk set every test writes, each file holding tag.
platform::File_Write_Result Write_Set(const QStringList& paths, const QByteArray& tag)
{
    std::vector<platform::File_Bytes> files;
    for (const QString& path : paths)
        files.push_back({path, tag});
    return platform::Write_Whole_Files(files, nullptr);
}

// A child process and the pipes by which it says it stopped and is told to
// go on.
class Child {
public:
    explicit Child(const std::function<int()>& body)
    {
        EXPECT_EQ(::pipe(paused_), 0);
        EXPECT_EQ(::pipe(resume_), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            Close(paused_[0]);
            Close(resume_[1]);
            g_paused = paused_[1];
            g_resume = resume_[0];
            ::_exit(body());
        }
        EXPECT_GT(pid_, 0);
        // Only the child writes that it stopped: a child that ends first
        // closes the pipe, and Stopped() learns it at once.
        Close(paused_[1]);
        Close(resume_[0]);
    }
    ~Child()
    {
        if (pid_ > 0 && !done_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        Close(paused_[0]);
        Close(resume_[1]);
    }
    // Whether the child stopped where it was to stop; false at once where it
    // ended before.
    bool Stopped()
    {
        char byte = 0;
        const bool stopped = ::read(paused_[0], &byte, 1) == 1;
        EXPECT_TRUE(stopped) << "the child ended before it stopped";
        return stopped;
    }
    void Go_On() { EXPECT_EQ(::write(resume_[1], "r", 1), 1); }
    // Its exit status, or -1 where it has not ended within seconds (it is
    // killed then).
    int Ended_Within(double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                done_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    static void Close(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    pid_t pid_ = -1;
    int paused_[2] = {-1, -1};
    int resume_[2] = {-1, -1};
    bool done_ = false;
};

int Exit_Code(const platform::File_Write_Result& result) { return static_cast<int>(result.Step); }

// What folder holds but the user's work folder.
Contents Targets(const QString& folder)
{
    Contents contents = Folder_Contents(folder);
    contents.remove(QString::fromLocal8Bit(platform::Work_Folder_Bare_Name()));
    return contents;
}

} // namespace

// An upload whose guard covers a folder holds its turn to the end, also
// while the component's box waits for the user: another editor's disk into
// that folder waits a few seconds at most, then refuses and writes nothing,
// so that no write falls between the upload's; the guard, let go later,
// takes back its own.
TEST(Folder_Turn, A_Guard_Waiting_For_The_User_Keeps_Others_Out_A_Few_Seconds_At_Most)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    for (const char* name : {"x.cfg", "x.txt", "config.ldr"})
        Put(folder + QLatin1String(name), "old");
    Child upload([&] {
        platform::Replacement_Guard guard;
        if (!guard.Begin(QStringList{folder + QStringLiteral("x.cfg"), folder + QStringLiteral("config.ldr")}).Ok() ||
            !Write_Set({folder + QStringLiteral("x.cfg")}, "upload").Ok())
            return 1;
        Pause(); // the box
        return 0; // answered: the upload failed, and its guard takes back
    });
    ASSERT_TRUE(upload.Stopped());
    Child other([&] {
        return Exit_Code(Write_Set({folder + QStringLiteral("x.txt"), folder + QStringLiteral("config.ldr")}, "other"));
    });
    EXPECT_EQ(other.Ended_Within(6), Exit_Code({platform::File_Write_Step::Folder_Busy, EWOULDBLOCK}));
    upload.Go_On();
    EXPECT_EQ(upload.Ended_Within(10), 0);
    EXPECT_EQ(Folder_Contents(folder), Contents({{QStringLiteral("x.cfg"), "old"},
                                                 {QStringLiteral("x.txt"), "old"},
                                                 {QStringLiteral("config.ldr"), "old"}}));
}

// A set stopped while it holds the turn keeps another set waiting a few
// seconds at most: that one then refuses and writes nothing, and a single
// save does not wait at all.
TEST(Folder_Turn, A_Stopped_Set_Keeps_Others_Waiting_A_Few_Seconds_At_Most)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QStringList disk{folder + QStringLiteral("x.cfg"), folder + QStringLiteral("config.ldr")};
    Child stopped([&] {
        g_pause_at_turn = 1;
        return Exit_Code(Write_Set(disk, "first"));
    });
    ASSERT_TRUE(stopped.Stopped());
    const auto start = std::chrono::steady_clock::now();
    Child second([&] { return Exit_Code(Write_Set(disk, "second")); });
    EXPECT_EQ(second.Ended_Within(10), Exit_Code({platform::File_Write_Step::Folder_Busy, EWOULDBLOCK}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    Child single([&] { return Exit_Code(platform::Write_Whole_File(folder + QStringLiteral("one.cfg"), "1")); });
    EXPECT_EQ(single.Ended_Within(2), 0);
    EXPECT_EQ(Targets(folder), Contents({{QStringLiteral("one.cfg"), "1"}}));

    stopped.Go_On();
    EXPECT_EQ(stopped.Ended_Within(10), 0);
    EXPECT_EQ(Folder_Contents(folder), Contents({{QStringLiteral("one.cfg"), "1"},
                                                 {QStringLiteral("x.cfg"), "first"},
                                                 {QStringLiteral("config.ldr"), "first"}}));
}

// Two sets whose files lie in two folders, named in opposite orders, take
// the two turns in one order: neither waits for the other for ever, and
// both are written.
TEST(Folder_Turn, Sets_Over_Two_Folders_In_Opposite_Orders_Both_End)
{
    QTemporaryDir one;
    QTemporaryDir two;
    const QString a = one.path() + QStringLiteral("/a.cfg");
    const QString b = two.path() + QStringLiteral("/b.cfg");
    Child first([&] {
        g_pause_at_turn = 1; // holding one turn, before it takes the other
        return Exit_Code(Write_Set({a, b}, "first"));
    });
    ASSERT_TRUE(first.Stopped());
    Child second([&] { return Exit_Code(Write_Set({b, a}, "second")); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    first.Go_On();
    EXPECT_EQ(first.Ended_Within(10), 0);
    EXPECT_EQ(second.Ended_Within(10), 0);
    EXPECT_EQ(Folder_Contents(one.path()).value(QStringLiteral("a.cfg")), "second");
    EXPECT_EQ(Folder_Contents(two.path()).value(QStringLiteral("b.cfg")), "second");
}

// Where the file system refuses locks (by any of the errors that tell it),
// single saves, sets and guarded uploads are written as before, without
// turns, and leave no empty work folder behind.
TEST(Folder_Turn, A_File_System_Without_Locks_Takes_Every_Write)
{
    for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        SCOPED_TRACE(error);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        Put(folder + QStringLiteral("x.cfg"), "old");
        g_no_locks = error;
        EXPECT_TRUE(platform::Write_Whole_File(folder + QStringLiteral("one.cfg"), "1").Ok());
        EXPECT_TRUE(Write_Set({folder + QStringLiteral("x.txt"), folder + QStringLiteral("config.ldr")}, "set").Ok());
        {
            platform::Replacement_Guard guard;
            EXPECT_TRUE(guard.Begin(QStringList{folder + QStringLiteral("x.cfg")}).Ok());
            EXPECT_TRUE(Write_Set({folder + QStringLiteral("x.cfg")}, "guarded").Ok());
        }
        g_no_locks = 0;
        EXPECT_EQ(Folder_Contents(folder), Contents({{QStringLiteral("one.cfg"), "1"},
                                                     {QStringLiteral("x.cfg"), "old"},
                                                     {QStringLiteral("x.txt"), "set"},
                                                     {QStringLiteral("config.ldr"), "set"}}));
    }
}

// A turn file its holder removed between this writer's open and its lock is
// not taken for the turn: the writer takes the one at the name.
TEST(Folder_Turn, A_Turn_Removed_While_It_Was_Awaited_Is_Taken_Anew)
{
    QTemporaryDir dir;
    platform::Folder_Ref folder;
    ASSERT_TRUE(platform::Resolve_Folder(dir.path() + QStringLiteral("/x.cfg"), folder).Ok());
    g_turn_removed_before_lock = true;
    platform::Folder_Turn turn;
    ASSERT_EQ(turn.Take(*folder, true), 0);
    EXPECT_FALSE(g_turn_removed_before_lock);
    const QByteArray name = QByteArray::number(static_cast<qulonglong>(folder->Device())) + '-' +
                            QByteArray::number(static_cast<qulonglong>(folder->Inode()));
    const int named = ::open((platform::Turns_Folder_Paths().first() + '/' + name).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(named, 0);
    EXPECT_NE(::flock(named, LOCK_EX | LOCK_NB), 0); // held by this writer's turn
    ::close(named);
}

// A set that names one folder in two ways (by a relative name and through
// the user's own link to its whole name) takes that folder's turn once and
// is written at once.
TEST(Folder_Turn, A_Set_Naming_One_Folder_Two_Ways_Takes_Its_Turn_Once)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/real.cfg"), dir.path() + QStringLiteral("/link.cfg")));
    Child writer([&] {
        if (::chdir(QFile::encodeName(dir.path()).constData()) != 0)
            return 99;
        return Exit_Code(Write_Set({QStringLiteral("a.cfg"), QStringLiteral("link.cfg")}, "set"));
    });
    EXPECT_EQ(writer.Ended_Within(2), 0);
    EXPECT_EQ(Targets(dir.path()).value(QStringLiteral("real.cfg")), "set");
}

// Another account's entry at the user's first work-folder name, removed
// while the user's set holds its turn in its work folder of the next name:
// the user's next set takes no turn of its own in the freed name. It waits a
// few seconds, then refuses and writes nothing.
TEST(Folder_Turn, One_Turn_For_A_Folder_Whichever_Work_Folder_Name_A_Set_Uses)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString first_name = folder + QString::fromLocal8Bit(platform::Work_Folder_Bare_Name());
    Put(first_name, "another's entry");
    const QStringList disk{folder + QStringLiteral("x.cfg"), folder + QStringLiteral("config.ldr")};
    Child first([&] {
        g_pause_at_turn = 1;
        return Exit_Code(Write_Set(disk, "first"));
    });
    ASSERT_TRUE(first.Stopped());
    ASSERT_TRUE(QFile::remove(first_name));
    Child second([&] { return Exit_Code(Write_Set(disk, "second")); });
    EXPECT_EQ(second.Ended_Within(6), Exit_Code({platform::File_Write_Step::Folder_Busy, EWOULDBLOCK}));
    first.Go_On();
    EXPECT_EQ(first.Ended_Within(10), 0);
    EXPECT_EQ(Folder_Contents(folder), Contents({{QStringLiteral("x.cfg"), "first"},
                                                 {QStringLiteral("config.ldr"), "first"}}));
}

// A writer killed while it held a folder's turn keeps nobody waiting: the
// next set takes the turn at once, and its file goes when that set ends.
TEST(Folder_Turn, A_Killed_Writers_Turn_Is_Taken_At_Once)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    platform::Folder_Ref reached;
    ASSERT_TRUE(platform::Resolve_Folder(folder + QStringLiteral("x.cfg"), reached).Ok());
    const QByteArray turn = platform::Turns_Folder_Paths().first() + '/' +
                            QByteArray::number(static_cast<qulonglong>(reached->Device())) + '-' +
                            QByteArray::number(static_cast<qulonglong>(reached->Inode()));
    {
        Child killed([&] {
            g_pause_at_turn = 1;
            return Exit_Code(Write_Set({folder + QStringLiteral("x.cfg")}, "killed"));
        });
        ASSERT_TRUE(killed.Stopped());
    } // killed as it stands
    EXPECT_EQ(::access(turn.constData(), F_OK), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Write_Set({folder + QStringLiteral("x.cfg")}, "next").Ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_NE(::access(turn.constData(), F_OK), 0);
    EXPECT_EQ(Folder_Contents(folder), Contents({{QStringLiteral("x.cfg"), "next"}}));
}

// Whatever stands at the name "turn" in the user's work folder, where an
// earlier build kept its turn (a file nobody may read, a FIFO, a folder, a
// link, a file held by a writer), stops no set and stays as it is; a file
// nobody holds goes, so that the work folder can go too.
TEST(Folder_Turn, An_Earlier_Builds_Turn_In_The_Work_Folder_Stops_No_Set)
{
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QByteArray work = QFile::encodeName(folder) + platform::Work_Folder_Bare_Name();
        ASSERT_EQ(::mkdir(work.constData(), 0700), 0);
        const QByteArray turn = work + "/turn";
        int held = -1;
        switch (kind) {
        case 0: Put(QFile::decodeName(turn), ""); ASSERT_EQ(::chmod(turn.constData(), 0), 0); break;
        case 1: ASSERT_EQ(::mkfifo(turn.constData(), 0600), 0); break;
        case 2: ASSERT_EQ(::mkdir(turn.constData(), 0700), 0); break;
        case 3: ASSERT_EQ(::symlink("/dev/null", turn.constData()), 0); break;
        case 4:
        case 5:
            Put(QFile::decodeName(turn), "");
            if (kind == 5)
                break;
            held = ::open(turn.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
            break;
        }
        EXPECT_TRUE(Write_Set({folder + QStringLiteral("x.cfg"), folder + QStringLiteral("x.txt")}, "set").Ok());
        struct stat standing {};
        const bool idle_file = kind == 5 || (kind == 0 && ::geteuid() == 0); // root reads it all the same
        EXPECT_EQ(::lstat(turn.constData(), &standing) == 0, !idle_file);
        if (held >= 0)
            ::close(held);
        EXPECT_EQ(Targets(folder), Contents({{QStringLiteral("x.cfg"), "set"}, {QStringLiteral("x.txt"), "set"}}));
    }
}

// What stands at the turn's own name in the user's folder of turns and is
// not a usable file of the user's (a FIFO, a folder, a link) refuses a set
// with a failure that names its cause, and writes nothing.
TEST(Folder_Turn, An_Unusable_Turn_File_Names_Its_Cause)
{
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        Put(folder + QStringLiteral("x.cfg"), "old");
        platform::Folder_Ref reached;
        ASSERT_TRUE(platform::Resolve_Folder(folder + QStringLiteral("x.cfg"), reached).Ok());
        platform::Folder_Turn made; // makes the folder of turns
        ASSERT_EQ(made.Take(*reached, false), 0);
        made.Release();
        const QByteArray turn = platform::Turns_Folder_Paths().first() + '/' +
                                QByteArray::number(static_cast<qulonglong>(reached->Device())) + '-' +
                                QByteArray::number(static_cast<qulonglong>(reached->Inode()));
        const int planted = kind == 0   ? ::mkfifo(turn.constData(), 0600)
                            : kind == 1 ? ::mkdir(turn.constData(), 0700)
                                        : ::symlink("/dev/null", turn.constData());
        ASSERT_EQ(planted, 0);
        const platform::File_Write_Result result = Write_Set({folder + QStringLiteral("x.cfg")}, "set");
        if (kind == 1)
            ::rmdir(turn.constData());
        else
            ::unlink(turn.constData());
        EXPECT_EQ(result.Step, platform::File_Write_Step::No_Turn);
        EXPECT_EQ(Targets(folder), Contents({{QStringLiteral("x.cfg"), "old"}}));
    }
}

// Where the home folder's file system has no locks (a network file system
// mounted so), the turns are taken in the folder of turns in /tmp: a set
// stopped while it holds its turn still keeps another set out.
TEST(Folder_Turn, A_Home_Without_Locks_Leaves_The_Turns_To_The_Next_Folder)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QStringList disk{folder + QStringLiteral("x.cfg"), folder + QStringLiteral("config.ldr")};
    g_no_locks_under = platform::Turns_Folder_Paths().first();
    Child stopped([&] {
        g_pause_at_turn = 1;
        return Exit_Code(Write_Set(disk, "first"));
    });
    ASSERT_TRUE(stopped.Stopped());
    Child second([&] { return Exit_Code(Write_Set(disk, "second")); });
    EXPECT_EQ(second.Ended_Within(6), Exit_Code({platform::File_Write_Step::Folder_Busy, EWOULDBLOCK}));
    stopped.Go_On();
    EXPECT_EQ(stopped.Ended_Within(10), 0);
    g_no_locks_under.clear();
    EXPECT_EQ(Folder_Contents(folder), Contents({{QStringLiteral("x.cfg"), "first"},
                                                 {QStringLiteral("config.ldr"), "first"}}));
}
