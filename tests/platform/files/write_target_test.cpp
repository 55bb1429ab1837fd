// What a write replaces where a link stands at its name, and what the new
// file keeps of the one it replaces.
#include "platform/files/atomic_file_set.h"
#include "support/child_process.h"
#include "support/folder_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Contents = test_support::Folder_Files;
using test_support::As_User;
using test_support::Folder_Contents;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

void Put(const QString& path, const QByteArray& bytes) { test_support::Put_File(path, bytes); }

void Link(const QString& to, const QString& at) { ASSERT_TRUE(QFile::link(to, at)) << at.toStdString(); }

struct stat Stat_Of(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(Native(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// A save, a disk set and a guarded disk, each given names in folder.
platform::File_Write_Result Save(const QString& path) { return platform::Write_Whole_File(path, "ort"); }

platform::File_Write_Result Disk_Set(const QString& folder, const QString& a, const QString& b)
{
    const std::vector<platform::File_Bytes> files{{folder + a, "disk a"}, {folder + b, "disk b"}};
    return platform::Write_Whole_Files(files, nullptr);
}

platform::File_Write_Result Guarded_Disk(const QStringList& paths)
{
    platform::Replacement_Guard guard;
    return guard.Begin(paths);
}

} // namespace

// The user's own links lead the write to a regular file, or to a name still
// free, and stay links; a link to a FIFO or a folder is refused at once and
// nothing is written.
TEST(Write_Target, A_Link_Leads_Only_To_A_Regular_File_Or_To_Nothing)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    Put(folder + QStringLiteral("real.cfg"), "old");
    Link(QStringLiteral("real.cfg"), folder + QStringLiteral("saved.cfg"));
    Link(QStringLiteral("fresh.cfg"), folder + QStringLiteral("dangling.cfg"));
    ASSERT_TRUE(Save(folder + QStringLiteral("saved.cfg")).Ok());
    ASSERT_TRUE(Save(folder + QStringLiteral("dangling.cfg")).Ok());
    Contents contents = Folder_Contents(folder);
    EXPECT_EQ(contents.value(QStringLiteral("real.cfg")), "ort");
    EXPECT_EQ(contents.value(QStringLiteral("fresh.cfg")), "ort");
    EXPECT_EQ(contents.value(QStringLiteral("saved.cfg")), "->" + Native(folder + QStringLiteral("real.cfg")));

    ASSERT_EQ(::mkfifo(Native(folder + QStringLiteral("pipe")).constData(), 0666), 0);
    ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("sub")));
    Link(QStringLiteral("pipe"), folder + QStringLiteral("fifo.cfg"));
    Link(QStringLiteral("sub"), folder + QStringLiteral("folder.cfg"));
    contents = Folder_Contents(folder);
    ::alarm(10); // a FIFO that was opened would wait for a reader
    for (const QString& name : {QStringLiteral("fifo.cfg"), QStringLiteral("folder.cfg")}) {
        SCOPED_TRACE(name.toStdString());
        const platform::File_Write_Result saved = Save(folder + name);
        EXPECT_EQ(saved.Step, platform::File_Write_Step::Not_Writable);
        EXPECT_FALSE(Disk_Set(folder, QStringLiteral("a.cfg"), name).Ok());
        EXPECT_FALSE(Guarded_Disk({folder + QStringLiteral("real.cfg"), folder + name}).Ok());
    }
    ::alarm(0);
    EXPECT_EQ(Folder_Contents(folder), contents);
}

// In a folder that everyone may write into and whose sticky bit keeps each
// account's entries its own, a link another account planted at a disk's
// names is never followed into the user's files, whether or not the
// system's own protection of such links is on; the user's own link there
// still is.
TEST(Write_Target, Another_Accounts_Link_In_A_Shared_Folder_Is_Not_Followed)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as two accounts";
    constexpr uid_t V = 4201;
    constexpr uid_t A = 4202;
    constexpr gid_t GROUP = 4200;
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(Native(dir.path()).constData(), 0755), 0);
    const QString home = dir.path() + QStringLiteral("/private/");
    const QString shared = dir.path() + QStringLiteral("/shared/");
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(Native(shared).constData(), 01777), 0);
    ASSERT_EQ(::chown(Native(home).constData(), V, GROUP), 0);
    ASSERT_EQ(::chmod(Native(home).constData(), 0700), 0);
    ASSERT_EQ(As_User(V, GROUP, [&] {
                  Put(home + QStringLiteral("precious"), "precious");
                  Put(home + QStringLiteral("mine.cfg"), "mine");
                  return QFile::link(home + QStringLiteral("mine.cfg"), shared + QStringLiteral("mine.cfg")) ? 0 : 1;
              }),
              0);
    const QStringList names{QStringLiteral("config.ldr"), QStringLiteral("CONFIG.LDR"),
                            QStringLiteral("NON_LOAD.CRC"), QStringLiteral("x.cfg"), QStringLiteral("x.txt")};
    ASSERT_EQ(As_User(A, GROUP, [&] {
                  for (const QString& name : names) {
                      if (!QFile::link(home + QStringLiteral("precious"), shared + name))
                          return 1;
                  }
                  return 0;
              }),
              0);
    const Contents planted = Folder_Contents(shared);

    // Each write as expected sets its bit.
    const int outcome = As_User(V, GROUP, [&] {
        const platform::File_Write_Result saved = Save(shared + QStringLiteral("x.cfg"));
        const bool set_refused = !Disk_Set(shared, QStringLiteral("x.txt"), QStringLiteral("config.ldr")).Ok();
        const bool guard_refused = !Guarded_Disk({shared + QStringLiteral("x.cfg"),
                                                  shared + QStringLiteral("NON_LOAD.CRC"),
                                                  shared + QStringLiteral("CONFIG.LDR")})
                                        .Ok();
        // The user's own link there leads where it always did.
        const bool own_followed = Save(shared + QStringLiteral("mine.cfg")).Ok();
        return (saved.Step == platform::File_Write_Step::Link_Refused ? 1 : 0) | (set_refused ? 2 : 0) |
               (guard_refused ? 4 : 0) | (own_followed ? 8 : 0);
    });
    EXPECT_EQ(outcome, 15);
    EXPECT_EQ(Folder_Contents(shared), planted);
    const Contents own = Folder_Contents(home);
    EXPECT_EQ(own.value(QStringLiteral("precious")), "precious");
    EXPECT_EQ(own.value(QStringLiteral("mine.cfg")), "ort");
}

// A link on the way to a target is judged as one at its name: another
// account's link in a shared sticky folder is not followed into the user's
// private folder by any write, while the user's own link there, a link of
// the folder's owner and any link in a sticky folder that not everyone may
// write into are followed, as the system's protection of links follows
// them.
TEST(Write_Target, Links_On_The_Way_To_A_Target_Are_Judged_Alike)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as two accounts";
    constexpr uid_t V = 4211;
    constexpr uid_t A = 4212;
    constexpr gid_t GROUP = 4210;
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(Native(dir.path()).constData(), 0755), 0);
    const auto folder = [&](const QString& name, uid_t owner, mode_t mode) {
        const QString path = dir.path() + QLatin1Char('/') + name + QLatin1Char('/');
        EXPECT_TRUE(QDir().mkdir(path));
        EXPECT_EQ(::chown(Native(path).constData(), owner, GROUP), 0);
        EXPECT_EQ(::chmod(Native(path).constData(), mode), 0);
        return path;
    };
    const QString home = folder(QStringLiteral("private"), V, 0700);
    const QString open = folder(QStringLiteral("open"), A, 0777);
    const QString shared = folder(QStringLiteral("shared"), 0, 01777);
    const QString owned = folder(QStringLiteral("owned"), A, 01777);
    const QString team = folder(QStringLiteral("team"), 0, 01775);
    const QStringList disk{QStringLiteral("x.cfg"), QStringLiteral("x.txt"), QStringLiteral("config.ldr"),
                           QStringLiteral("NON_LOAD.CRC")};
    ASSERT_EQ(As_User(V, GROUP, [&] {
                  for (const QString& name : disk)
                      Put(home + name, "private");
                  return QFile::link(home, shared + QStringLiteral("mine")) ? 0 : 1;
              }),
              0);
    ASSERT_EQ(As_User(A, GROUP, [&] {
                  return QFile::link(home, shared + QStringLiteral("proj")) &&
                                 QFile::link(open, owned + QStringLiteral("proj")) &&
                                 QFile::link(open, team + QStringLiteral("proj"))
                             ? 0
                             : 1;
              }),
              0);

    const int refused = As_User(V, GROUP, [&] {
        const QString into = shared + QStringLiteral("proj/");
        const bool saved = Save(into + disk[0]).Step == platform::File_Write_Step::Link_Refused;
        const bool set = Disk_Set(into, disk[1], disk[2]).Step == platform::File_Write_Step::Link_Refused;
        const bool guarded =
            Guarded_Disk({into + disk[0], into + disk[3]}).Step == platform::File_Write_Step::Link_Refused;
        return (saved ? 1 : 0) | (set ? 2 : 0) | (guarded ? 4 : 0);
    });
    EXPECT_EQ(refused, 7);
    for (const QString& name : disk)
        EXPECT_EQ(Folder_Contents(home).value(name), "private") << name.toStdString();

    const int followed = As_User(V, GROUP, [&] {
        const bool own = Save(shared + QStringLiteral("mine/x.cfg")).Ok();
        const bool owners = Disk_Set(owned + QStringLiteral("proj/"), disk[1], disk[2]).Ok();
        const bool teams = Save(team + QStringLiteral("proj/team.cfg")).Ok();
        return (own ? 1 : 0) | (owners ? 2 : 0) | (teams ? 4 : 0);
    });
    EXPECT_EQ(followed, 7);
    EXPECT_EQ(Folder_Contents(home).value(disk[0]), "ort");
    const Contents opened = Folder_Contents(open);
    EXPECT_EQ(opened.value(disk[1]), "disk a");
    EXPECT_EQ(opened.value(QStringLiteral("team.cfg")), "ort");
}

// A file saved over keeps its group as it keeps its mode, also in a folder
// whose set-group bit gives new files the folder's group; where the user is
// no longer of its group, the folder's group gets no access to it.
TEST(Write_Target, A_Replaced_File_Keeps_Its_Group)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as another account";
    constexpr uid_t V = 4301;
    constexpr gid_t TEAM = 4300;
    constexpr gid_t SECRET = 4302;
    constexpr gid_t FORMER = 4303;
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(Native(dir.path()).constData(), 0755), 0);
    const QString folder = dir.path() + QStringLiteral("/team/");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(Native(folder).constData(), 0, TEAM), 0);
    ASSERT_EQ(::chmod(Native(folder).constData(), 02775), 0);
    for (const auto& [name, group] : {std::pair{"sec.cfg", SECRET}, std::pair{"old.cfg", FORMER}}) {
        const QString path = folder + QLatin1String(name);
        Put(path, "old");
        ASSERT_EQ(::chown(Native(path).constData(), V, group), 0);
        ASSERT_EQ(::chmod(Native(path).constData(), 0640), 0);
    }
    ASSERT_EQ(As_User(
                  V, TEAM,
                  [&] {
                      ::umask(002);
                      return Save(folder + QStringLiteral("sec.cfg")).Ok() &&
                                     Save(folder + QStringLiteral("old.cfg")).Ok()
                                 ? 0
                                 : 1;
                  },
                  {TEAM, SECRET}),
              0);
    const struct stat secret = Stat_Of(folder + QStringLiteral("sec.cfg"));
    EXPECT_EQ(secret.st_gid, SECRET);
    EXPECT_EQ(secret.st_mode & 07777, 0640u);
    const struct stat former = Stat_Of(folder + QStringLiteral("old.cfg"));
    EXPECT_EQ(former.st_gid, TEAM);
    EXPECT_EQ(former.st_mode & 07777, 0600u);
    EXPECT_EQ(Folder_Contents(folder).value(QStringLiteral("sec.cfg")), "ort");
}

// A path with ".." steps and a chain of links (one leading by a relative
// name through "..", one by a whole name) is walked as the system walks it:
// the write lands where the chain ends, the links stay, and a circle of
// links is refused with nothing written.
TEST(Write_Target, Steps_Out_And_Chains_Of_Links_Lead_Where_The_System_Leads)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("a/b")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("end")));
    Link(QStringLiteral("../second"), root + QStringLiteral("a/first"));
    Link(root + QStringLiteral("end"), root + QStringLiteral("second"));
    ASSERT_TRUE(Save(root + QStringLiteral("a/b/../first/x.cfg")).Ok());
    ASSERT_TRUE(Disk_Set(root + QStringLiteral("a/./b/../../a/first/"), QStringLiteral("y.cfg"), QStringLiteral("z.txt")).Ok());
    EXPECT_EQ(Folder_Contents(root + QStringLiteral("end")),
              Contents({{QStringLiteral("x.cfg"), "ort"}, {QStringLiteral("y.cfg"), "disk a"}, {QStringLiteral("z.txt"), "disk b"}}));
    EXPECT_EQ(Folder_Contents(root + QStringLiteral("a")).value(QStringLiteral("first")),
              "->" + Native(root + QStringLiteral("second")));

    Link(QStringLiteral("loop2"), root + QStringLiteral("loop1"));
    Link(QStringLiteral("loop1"), root + QStringLiteral("loop2"));
    const platform::File_Write_Result looped = Save(root + QStringLiteral("loop1/x.cfg"));
    EXPECT_EQ(looped.Step, platform::File_Write_Step::Open);
    EXPECT_EQ(looped.Error, ELOOP);
    EXPECT_FALSE(Disk_Set(root + QStringLiteral("loop2/"), QStringLiteral("y.cfg"), QStringLiteral("z.txt")).Ok());
    EXPECT_EQ(Folder_Contents(root + QStringLiteral("end")).size(), 3);
}
