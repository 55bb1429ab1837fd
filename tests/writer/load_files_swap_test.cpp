// The upload folder swapped for another account's link while the load files
// are written: before whichever step of the component the swap comes, its
// files are written whole into the folder it reached, or not at all, and
// nothing reaches the folder the link leads to.
#include "support/child_process.h"
#include "support/folder_files.h"
#include "writer/load_file_writer.h"
#include "writer/load_part_number.h"
#include "writer_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quarnel;

namespace {

// Writes the load files into a project folder inside a world-writable sticky folder while, before
// the step-th callback of Write_777_Files, the project folder is renamed away and replaced by a
// link, owned by another account, to a private folder. The loop raises step until a run never
// reaches its countdown, so each callback position is tried once and the last pass writes without
// a swap. Each pass checks that the private folder is untouched and that the folder the writer
// reached holds all six files or only the inputs. OTHER owns the project folder and the link.
constexpr uid_t OTHER = 4311; // the account that swaps

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

Upload_Parameters Parameters(const QString& folder)
{
    // Each setter returns an empty string on success, so any error fails the test.
    Upload_Parameters p;
    p.file_mode = B777;
    EXPECT_TRUE(Set_Diskette_Part_Number(p, "DISK-PN-0001").isEmpty());
    EXPECT_TRUE(Set_Data_File_Part_Number(p, "DATA-PN-0002").isEmpty());
    EXPECT_TRUE(Set_Manufacturer_Identifier(p, "ABC").isEmpty());
    EXPECT_TRUE(Set_Product_Identifier(p, "58A6C").isEmpty());
    EXPECT_TRUE(Set_ORT_File_Path(p, folder).isEmpty());
    const Part_Number number = buildPartNumber(p.manufacturer_identifier, p.product_identifier);
    p.part_number_base = number.base;
    p.load_part_number = number.load_part_number;
    return p;
}

} // namespace

TEST(Load_Files_Swap, A_Folder_Swapped_For_A_Link_At_Any_Step_Redirects_Nothing)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to give the link to another account";
    const test_support::Folder_Files inputs{{QStringLiteral("ABC58A6C.TXT"), writer_test::kReport},
                                            {QStringLiteral("ABC58A6C.001"), writer_test::kImage}};
    const test_support::Folder_Files own_files{{QStringLiteral("ABC58A6C.TXT"), "private report"},
                                               {QStringLiteral("ABC58A6C.001"), "private image"},
                                               {QStringLiteral("CONFIG.LDR"), "private loader"}};
    // Starts true so the loop runs at least once; each pass resets it before writing.
    bool swapped = true;
    for (int step = 1; swapped; ++step) {
        SCOPED_TRACE(testing::Message() << "swap before step " << step);
        QTemporaryDir dir;
        const QString shared = dir.path() + QStringLiteral("/S");
        const QString proj = shared + QStringLiteral("/proj");
        const QString moved = shared + QStringLiteral("/proj.old");
        const QString own = dir.path() + QStringLiteral("/P");
        ASSERT_TRUE(QDir().mkpath(proj));
        ASSERT_TRUE(QDir().mkpath(own));
        // Sticky and world-writable, so OTHER may rename its own project folder inside it.
        ASSERT_EQ(::chmod(Native(shared).constData(), 01777), 0);
        ASSERT_EQ(::chown(Native(proj).constData(), OTHER, OTHER), 0);
        ASSERT_EQ(::chmod(Native(proj).constData(), 0777), 0);
        // Private folder whose files must never change.
        ASSERT_EQ(::chmod(Native(own).constData(), 0700), 0);
        for (auto file = inputs.begin(); file != inputs.end(); ++file)
            test_support::Put_File(proj + QLatin1Char('/') + file.key(), file.value());
        for (auto file = own_files.begin(); file != own_files.end(); ++file)
            test_support::Put_File(own + QLatin1Char('/') + file.key(), file.value());

        int countdown = step;
        swapped = false;
        const QString failure = Write_777_Files(Parameters(proj + QLatin1Char('/')), [&](const QString&) {
            // Swaps only on the step-th callback; earlier ones pass through.
            if (--countdown != 0)
                return;
            swapped = ::rename(Native(proj).constData(), Native(moved).constData()) == 0 &&
                      ::symlink(Native(own).constData(), Native(proj).constData()) == 0 &&
                      ::lchown(Native(proj).constData(), OTHER, OTHER) == 0;
            ASSERT_TRUE(swapped);
        });

        EXPECT_EQ(test_support::Folder_Contents(own), own_files);
        // After a swap, the writer's files lie in the renamed folder; otherwise in the project
        // folder itself.
        const test_support::Folder_Files reached = test_support::Folder_Contents(swapped ? moved : proj);
        if (failure.isEmpty()) {
            EXPECT_EQ(reached.keys(), (QStringList{"ABC58A6C.001", "ABC58A6C.HDR", "ABC58A6C.TXT", "CONFIG.LDR",
                                                   "DISK.DIR", "NON_LOAD.CRC"}));
        } else {
            // On failure, the reached folder must still hold exactly the two inputs.
            EXPECT_EQ(reached, inputs) << failure.toStdString();
        }
    }
}
