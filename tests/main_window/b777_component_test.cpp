// The Boeing 777 upload with the real writer component, created by its
// ProgID from a registration store of the test's own: the load files around
// the editor's image and report, byte for byte where the editor's data go
// in, and the component's refusals seen from the editor.
#include "b777_test_support.h"
#include "disk_test_support.h"
#include "editor/main_window/disk_b777.h"
#include "platform/components/component_host.h"
#include "platform/components/component_loader.h"
#include "support/folder_files.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

using namespace b777_test;
using main_window::B777_Upload_Job;
using main_window::Write_B777_Upload;

namespace {

#ifdef QUARNEL_LIBRARY_FILE
// Path of the writer library, known only when the build defines QUARNEL_LIBRARY_FILE; SetUp and
// Register are guarded by the same macro.
const QString kLibrary = QStringLiteral(QUARNEL_LIBRARY_FILE);
#endif

// Each test gets its own upload folder and its own registration store, so nothing one test
// registers carries over into another; the not-registered test depends on starting with an empty
// store.
class B777_Component_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef QUARNEL_LIBRARY_FILE
        GTEST_SKIP() << "the writer component is not part of this build";
#endif
        // Pauses are recorded instead of waited, so the progress window costs no time and its
        // waits can be counted.
        rc::Set_Pause_Service([this](int ms) { pauses.push_back(ms); });
    }
    // The pause lambda captures this, so it is cleared before the fixture and its vector are
    // destroyed.
    void TearDown() override { rc::Set_Pause_Service({}); }

    void Register()
    {
#ifdef QUARNEL_LIBRARY_FILE
        // A fatal assertion here returns only from Register, not from the calling test, so the
        // test body goes on after a failed registration.
        ASSERT_EQ(rc::Register_Server(kLibrary, store), rc::RC_OK);
#endif
    }

    B777_Upload_Job Job()
    {
        B777_Upload_Job job;
        job.Folder = Folder();
        job.Hooks = &hooks;
        // The asker reads identifier when it is called, so a test can change the member before
        // calling Job; asked counts the calls.
        job.Ask_Identifier = [this] {
            ++asked;
            return identifier;
        };
        job.Services = fields.Services();
        // Points the writer lookup at this test's store instead of the default one.
        job.Services.Store_Path = store.Path();
        return job;
    }

    // cleanPath drops any trailing slash, so exactly one '/' is appended and file names can simply
    // be concatenated.
    QString Folder() const { return QDir::cleanPath(dir.path()) + QLatin1Char('/'); }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    testsupport::ScriptedMessages boxes;
    QTemporaryDir dir;
    QTemporaryDir store_dir;
    // store_dir must stay declared before store, because members are built in declaration order
    // and this initializer reads store_dir.path().
    rc::Registration_Store store{store_dir.path() + QStringLiteral("/components.json")};
    Disk_Test_Host host;
    main_window::Disk_Hooks hooks = host.Hooks();
    Description_Fields fields;
    std::vector<int> pauses;
    // Tab-separated disk part number, data part number, manufacturer ID and product ID; "ABC" plus
    // "58A6C" gives the load file stem ABC58A6C.
    QString identifier = QStringLiteral("DSK-PN-0001\tDAT-PN-0002\tABC\t58A6C");
    int asked = 0;
};

TEST_F(B777_Component_Test, Load_Files_Around_The_Image_And_Report)
{
    Register();
    ASSERT_TRUE(Write_B777_Upload(Job()));
    EXPECT_TRUE(boxes.Boxes().isEmpty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(Files(), (QStringList{"ABC58A6C.001", "ABC58A6C.HDR", "ABC58A6C.TXT", "CONFIG.LDR",
                                    "DISK.DIR", "NON_LOAD.CRC"}));
    // Both fields take the reported part number because Description_Fields has secured and user
    // set to true by default.
    EXPECT_EQ(fields.texts.Secured, kLoadPN);
    EXPECT_EQ(fields.texts.User, kLoadPN);

    const QByteArray image = Read_File(Folder() + "ABC58A6C.001");
    const QByteArray report = Read_File(Folder() + "ABC58A6C.TXT");
    ASSERT_EQ(image, QByteArray("ORT-IMAGE"));

    const QByteArray non_load = Read_File(Folder() + "NON_LOAD.CRC");
    const std::uint16_t report_crc = Crc16(report);
    // The name bytes "ABC58A6CTXT", a 0x01 byte, then the report's CRC-16 high byte first: 12 + 2
    // = 14 bytes.
    EXPECT_EQ(non_load, QByteArray("ABC58A6CTXT\x01", 12) + char(report_crc >> 8) + char(report_crc & 0xFF));

    const QByteArray disk_dir = Read_File(Folder() + "DISK.DIR");
    ASSERT_EQ(disk_dir.size(), 40);
    EXPECT_EQ(disk_dir.mid(2, 15), QByteArray("DSK-PN-0001    "));
    EXPECT_EQ(disk_dir.mid(22, 15), kLoadPN.toLatin1());
    // The CRC-16 at bytes 20–21 covers bytes 0–19 and 22–39, which is the whole file except its
    // own field.
    EXPECT_EQ(Get_BE(disk_dir, 20, 2), Crc16(disk_dir.left(20) + disk_dir.mid(22)));

    const QByteArray header = Read_File(Folder() + "ABC58A6C.HDR");
    ASSERT_EQ(header.size(), 52);
    EXPECT_EQ(header.mid(2, 15), kLoadPN.toLatin1());
    EXPECT_EQ(Get_BE(header, 28, 3), 5u); // nine bytes are five words
    EXPECT_EQ(header.mid(31, 3), QByteArray("001"));
    EXPECT_EQ(header.mid(34, 15), QByteArray("DAT-PN-0002    "));
    EXPECT_EQ(Get_BE(header, 50, 2), Crc16(image));
    // The header CRC-16 at 24–25 leaves out bytes 20–25, while the CRC-32 at 20–23 includes 24–25.
    // So the CRC-16 must already be in place when the CRC-32 is computed over the header and then
    // the image.
    EXPECT_EQ(Get_BE(header, 24, 2), Crc16(header.left(20) + header.mid(26)));
    EXPECT_EQ(Get_BE(header, 20, 4), Crc32(header.left(20) + header.mid(24) + image));

    // The exact bytes, with CRLF line ends and a final 0x1A byte; B1T names the image file.
    EXPECT_EQ(Read_File(Folder() + "CONFIG.LDR"),
              QByteArray("LBL=226\r\nB1D=1H,1H,307\r\nB2D=0H,0H,000\r\nB3D=0H,0H,000\r\n"
                         "B4D=0H,0H,000\r\nB1P=1\r\nB2P=0\r\nB3P=0\r\nB4P=0\r\nTDO=2\r\n"
                         "B1T=ABC58A6C.001, F\r\n\x1A"));

    // The progress window was on, its pauses injected: 500 ms after showing,
    // after each of the fourteen steps, and 1000 ms after "Finished !".
    EXPECT_EQ(pauses.size(), 16u);
    // 8500 − 500 − 1000 leaves 7000 ms for the fourteen step pauses.
    EXPECT_EQ(std::accumulate(pauses.begin(), pauses.end(), 0), 8500);
    EXPECT_EQ(host.baseline, 0x1111);
}

TEST_F(B777_Component_Test, Not_Registered_Gives_Only_The_Creation_Error)
{
    // Creation fails because the fresh store has no class for this ProgID.
    ASSERT_FALSE(store.Find_Clsid(QStringLiteral("Quarnel.BoeingFileData.1")));
    EXPECT_FALSE(Write_B777_Upload(Job()));
    // The identifier is asked once before the component is created, yet no file, description or
    // host hook is touched.
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Error: 800401F3"));
    EXPECT_EQ(boxes.Boxes()[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(fields.sets.isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(B777_Component_Test, A_Registered_Library_That_Is_Gone)
{
    rc::Class_Registration reg;
    reg.clsid = quarnel::CLSID_BoeingFileData;
    reg.description = QStringLiteral("BoeingFileData Class");
    reg.prog_id = QStringLiteral("Quarnel.BoeingFileData.1");
    reg.version_independent_prog_id = QStringLiteral("Quarnel.BoeingFileData");
    reg.threading_model = QStringLiteral("Apartment");
    // The directory "gone" is never created, so the class is registered but its library cannot be
    // loaded.
    reg.library_path = store_dir.path() + QStringLiteral("/gone/libQuarnel.so");
    ASSERT_TRUE(store.Register_Class(reg));
    EXPECT_FALSE(Write_B777_Upload(Job()));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Error: 8007007E")});
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(B777_Component_Test, The_Components_Own_Refusal_Comes_First)
{
    Register();
    struct Row {
        const char* identifier;
        const char* component_box;
    };
    const Row rows[] = {
        {"DSK\tDAT\tABC\t58Q6C", "Invalid character 'I', 'O', 'Q', or 'Z'"},
        {"DSK-PN-000000001\tDAT\tABC\t58A6C", "Diskette Part Number longer than 15 characters!"},
        {"DSK\tDAT\tA-C\t58A6C", "Non-alphanumeric character entered for Manufacturer ID!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.identifier);
        // The fixture lives across all rows, so the boxes of the previous row are cleared.
        boxes.Clear();
        identifier = QString::fromLatin1(row.identifier);
        EXPECT_FALSE(Write_B777_Upload(Job()));
        // The component's own unowned ERROR box comes first, then the editor's box naming the call
        // that failed.
        ASSERT_EQ(boxes.Boxes().size(), 2) << boxes.Texts().join('|').toStdString();
        EXPECT_EQ(boxes.Boxes()[0].text, QString::fromLatin1(row.component_box));
        EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("ERROR"));
        EXPECT_EQ(boxes.Boxes()[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(boxes.Boxes()[0].unowned);
        EXPECT_EQ(boxes.Boxes()[1].text, QStringLiteral("Error in setUploadParameters(...)"));
        EXPECT_EQ(boxes.Boxes()[1].icon, platform::MsgIcon::Critical);
        EXPECT_TRUE(Files().isEmpty());
        EXPECT_TRUE(fields.sets.isEmpty()); // validation never ran
    }
}

// The upload's folder renamed away and a new folder put at its name while
// the component runs: the component's load files, which reach the new
// folder by the name the editor's image and report were written under, are
// refused, and the upload is put back whole; it never lands in two folders.
TEST_F(B777_Component_Test, A_Folder_Swapped_While_The_Component_Runs_Takes_No_Part_Of_The_Upload)
{
    Register();
    const QString moved = dir.path() + QStringLiteral(".old");
    const test_support::Folder_Files foreign{{QStringLiteral("ABC58A6C.001"), "someone else's image"},
                                             {QStringLiteral("ABC58A6C.TXT"), "someone else's report"}};
    // Replaces SetUp's pause service. The first pause does the swap, and every later one returns
    // early because the moved folder exists by then.
    rc::Set_Pause_Service([&](int) {
        if (QFileInfo::exists(moved))
            return;
        // A failed assertion here returns only from the lambda, not from the test.
        ASSERT_TRUE(QDir().rename(dir.path(), moved));
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        for (auto file = foreign.begin(); file != foreign.end(); ++file)
            test_support::Put_File(Folder() + file.key(), file.value());
    });
    EXPECT_FALSE(Write_B777_Upload(Job()));
    // Cleared here because the lambda refers to moved and foreign, which are locals of this body.
    rc::Set_Pause_Service({});
    EXPECT_EQ(test_support::Folder_Contents(moved), test_support::Folder_Files());
    EXPECT_EQ(test_support::Folder_Contents(dir.path()), foreign);
    ASSERT_FALSE(boxes.Boxes().isEmpty());
    EXPECT_EQ(boxes.Boxes().back().text, QStringLiteral("Error in write777Files()"));
    // The moved folder lies outside the temporary directory, so it is not removed with it.
    QDir(moved).removeRecursively();
}

} // namespace
