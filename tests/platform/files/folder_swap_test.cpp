// A folder of the path swapped for another account's link while a write
// runs: whichever step the swap comes before, nothing reaches the folder
// the link leads to, and the write is whole in the folder it reached or
// refused with the older files whole there.
#include "path_steps.h"
#include "platform/files/atomic_file_set.h"
#include "support/child_process.h"
#include "support/folder_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace path_steps {

namespace {

std::function<void(const char*)> g_hook;
bool g_in_hook = false;

} // namespace

void Before_Path_Step(const char* call)
{
    if (!g_hook || g_in_hook)
        return;
    g_in_hook = true;
    g_hook(call);
    g_in_hook = false;
}

void Set_Hook(std::function<void(const char*)> hook) { g_hook = std::move(hook); }

} // namespace path_steps

namespace {

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {
int mkdirat(int dir_fd, const char* path, mode_t mode)
{
    path_steps::Before_Path_Step("mkdirat");
    static const auto next = Next<int (*)(int, const char*, mode_t)>("mkdirat");
    return next(dir_fd, path, mode);
}
int unlinkat(int dir_fd, const char* path, int flags)
{
    path_steps::Before_Path_Step("unlinkat");
    static const auto next = Next<int (*)(int, const char*, int)>("unlinkat");
    return next(dir_fd, path, flags);
}
int fstatat(int dir_fd, const char* path, struct stat* info, int flags)
{
    path_steps::Before_Path_Step("fstatat");
    static const auto next = Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return next(dir_fd, path, info, flags);
}
ssize_t readlinkat(int dir_fd, const char* path, char* buffer, size_t size)
{
    path_steps::Before_Path_Step("readlinkat");
    static const auto next = Next<ssize_t (*)(int, const char*, char*, size_t)>("readlinkat");
    return next(dir_fd, path, buffer, size);
}
}

namespace {

using Contents = test_support::Folder_Files;
using test_support::Folder_Contents;

constexpr uid_t OTHER = 4301; // the account that swaps

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The disk each write puts into the folder, and what the folder held before.
const Contents OLD_DISK{{QStringLiteral("x.cfg"), "old image"}, {QStringLiteral("x.txt"), "old report"}};
const Contents PRIVATE{{QStringLiteral("x.cfg"), "private"}, {QStringLiteral("secret"), "secret"}};

// The writes of the editor: a single save, a disk set, and an upload (a
// guard over the disk, the editor's set and the component's under it).
enum class Write { Single, Set, Upload };

Contents New_Disk(Write write)
{
    if (write == Write::Single)
        return {{QStringLiteral("x.cfg"), "new image"}, {QStringLiteral("x.txt"), "old report"}};
    Contents disk{{QStringLiteral("x.cfg"), "new image"},
                  {QStringLiteral("x.txt"), "new report"},
                  {QStringLiteral("config.ldr"), "new loader"}};
    if (write == Write::Upload)
        disk.insert(QStringLiteral("DISK.DIR"), "new directory");
    return disk;
}

platform::File_Write_Result Run_Write(Write write, const QString& folder)
{
    const std::vector<platform::File_Bytes> editors{{folder + QStringLiteral("x.cfg"), "new image"},
                                                    {folder + QStringLiteral("x.txt"), "new report"},
                                                    {folder + QStringLiteral("config.ldr"), "new loader"}};
    switch (write) {
    case Write::Single: return platform::Write_Whole_File(editors[0].Path, editors[0].Bytes);
    case Write::Set: return platform::Write_Whole_Files(editors, nullptr);
    case Write::Upload: break;
    }
    platform::Replacement_Guard guard;
    QStringList paths;
    for (const auto& file : editors)
        paths.push_back(file.Path);
    paths.push_back(folder + QStringLiteral("DISK.DIR"));
    platform::File_Write_Result result = guard.Begin(paths);
    if (result.Ok())
        result = platform::Write_Whole_Files(std::span(editors).first(2), nullptr);
    const std::vector<platform::File_Bytes> components{{folder + QStringLiteral("DISK.DIR"), "new directory"},
                                                       editors[2]};
    if (result.Ok())
        result = platform::Write_Whole_Files(components, nullptr);
    if (result.Ok())
        guard.Keep();
    return result;
}

// What the folder holds but the writer's work folder (which it removes once
// empty: an empty one would show).
Contents Disk_In(const QString& folder) { return Folder_Contents(folder); }

// S, its everyone's folder S/proj holding the older disk, and the writer's
// private folder P, in dir.
// S is root's unless the other account owns it (its links there are then
// followed).
struct Folders {
    explicit Folders(const QTemporaryDir& dir, bool others_shared = false)
        : shared(dir.path() + QStringLiteral("/S")), proj(shared + QStringLiteral("/proj")),
          moved(shared + QStringLiteral("/proj.old")), own(dir.path() + QStringLiteral("/P"))
    {
        EXPECT_TRUE(QDir().mkpath(proj));
        EXPECT_TRUE(QDir().mkpath(own));
        if (others_shared) {
            EXPECT_EQ(::chown(Native(shared).constData(), OTHER, OTHER), 0);
        }
        EXPECT_EQ(::chmod(Native(shared).constData(), 01777), 0);
        Give_To_Other(proj);
        EXPECT_EQ(::chmod(Native(own).constData(), 0700), 0);
        for (auto file = OLD_DISK.begin(); file != OLD_DISK.end(); ++file)
            test_support::Put_File(proj + QLatin1Char('/') + file.key(), file.value());
        for (auto file = PRIVATE.begin(); file != PRIVATE.end(); ++file)
            test_support::Put_File(own + QLatin1Char('/') + file.key(), file.value());
    }
    static void Give_To_Other(const QString& folder)
    {
        EXPECT_EQ(::chown(Native(folder).constData(), OTHER, OTHER), 0);
        EXPECT_EQ(::chmod(Native(folder).constData(), 0777), 0);
    }
    // The other account renames S/proj away and puts its link to P, or a
    // new folder of its own, at its name.
    bool Swap(bool to_link) const
    {
        if (::rename(Native(proj).constData(), Native(moved).constData()) != 0)
            return false;
        if (!to_link) {
            if (::mkdir(Native(proj).constData(), 0777) != 0)
                return false;
            Give_To_Other(proj);
            return true;
        }
        return ::symlink(Native(own).constData(), Native(proj).constData()) == 0 &&
               ::lchown(Native(proj).constData(), OTHER, OTHER) == 0;
    }

    // A hook that makes the swap before the step-th call; swapped tells
    // whether it was made.
    std::function<void(const char*)> Swap_Before(int step, bool to_link, bool& swapped) const
    {
        swapped = false;
        return [this, countdown = step, to_link, &swapped](const char*) mutable {
            if (--countdown == 0) {
                ASSERT_TRUE(swapped = Swap(to_link));
            }
        };
    }

    QString shared;
    QString proj;
    QString moved;
    QString own;
};

} // namespace

// Root's sticky folder S, everyone's folder S/proj in it, the writer's
// private folder P: the moment before each call the write makes that names a
// file, the other account renames S/proj away and puts its link to P there.
TEST(Folder_Swap, A_Folder_Swapped_For_A_Link_At_Any_Step_Redirects_Nothing)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to give the link to another account";
    for (const Write write : {Write::Single, Write::Set, Write::Upload}) {
        bool swapped = true;
        for (int step = 1; swapped; ++step) {
            SCOPED_TRACE(testing::Message() << "write " << static_cast<int>(write) << ", swap before step " << step);
            QTemporaryDir dir;
            const Folders folders(dir);
            path_steps::Set_Hook(folders.Swap_Before(step, true, swapped));
            const platform::File_Write_Result result = Run_Write(write, folders.proj + QLatin1Char('/'));
            path_steps::Set_Hook({});

            EXPECT_EQ(Folder_Contents(folders.own), PRIVATE);
            const QString reached = swapped ? folders.moved : folders.proj;
            if (result.Ok()) {
                EXPECT_EQ(Disk_In(reached), New_Disk(write));
            } else {
                EXPECT_EQ(result.Step, platform::File_Write_Step::Link_Refused);
                EXPECT_EQ(Disk_In(reached), OLD_DISK);
            }
        }
    }
}

// The same with a new folder put at the name: an upload is never split over
// the two folders. Its writes that reach the new folder while its guard
// holds the old one are refused as after a link, and the older disk comes
// back whole.
TEST(Folder_Swap, An_Upload_Is_Never_Split_Over_A_Folder_And_Its_Swapped_In_Successor)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act for another account";
    bool swapped = true;
    for (int step = 1; swapped; ++step) {
        SCOPED_TRACE(testing::Message() << "swap before step " << step);
        QTemporaryDir dir;
        const Folders folders(dir);
        path_steps::Set_Hook(folders.Swap_Before(step, false, swapped));
        const platform::File_Write_Result result = Run_Write(Write::Upload, folders.proj + QLatin1Char('/'));
        path_steps::Set_Hook({});

        const Contents before = swapped ? Disk_In(folders.moved) : OLD_DISK;
        const Contents after = Disk_In(folders.proj);
        if (!result.Ok()) {
            EXPECT_EQ(result.Step, platform::File_Write_Step::Link_Refused);
            EXPECT_EQ(before, OLD_DISK);
            EXPECT_EQ(after, Contents());
        } else if (swapped && before != OLD_DISK) {
            EXPECT_EQ(before, New_Disk(Write::Upload));
            EXPECT_EQ(after, Contents());
        } else {
            EXPECT_EQ(after, New_Disk(Write::Upload));
        }
    }
}

// The same with a link that the rules follow (the shared folder's owner
// swaps): a write that walks after the swap is led to P, as a write begun
// then would be, but an upload walks once. Whichever step the swap comes
// before, the upload lands whole in one folder or is refused with both as
// they were.
TEST(Folder_Swap, An_Upload_Is_Never_Led_Away_By_A_Link_Followed_Mid_Way)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act for another account";
    Contents landed_in_own = PRIVATE;
    landed_in_own.insert(New_Disk(Write::Upload));
    bool swapped = true;
    for (int step = 1; swapped; ++step) {
        SCOPED_TRACE(testing::Message() << "swap before step " << step);
        QTemporaryDir dir;
        const Folders folders(dir, true);
        path_steps::Set_Hook(folders.Swap_Before(step, true, swapped));
        const platform::File_Write_Result result = Run_Write(Write::Upload, folders.proj + QLatin1Char('/'));
        path_steps::Set_Hook({});

        const Contents reached = Disk_In(swapped ? folders.moved : folders.proj);
        const Contents own = Folder_Contents(folders.own);
        if (!result.Ok()) {
            EXPECT_EQ(result.Step, platform::File_Write_Step::Link_Refused);
            EXPECT_EQ(reached, OLD_DISK);
            EXPECT_EQ(own, PRIVATE);
        } else if (own != PRIVATE) {
            EXPECT_EQ(own, landed_in_own);
            EXPECT_EQ(reached, OLD_DISK);
        } else {
            EXPECT_EQ(reached, New_Disk(Write::Upload));
        }
    }
}
