// The File commands checked from the outside: the exact questions and boxes
// (text, title, icon, buttons), what a save writes and the baseline it
// leaves, the CMT upload file's baseline, Save Text File As naming, and the
// text report's header block through the window.
#include "file_commands_fixture.h"

#include "editor/core/ascii_hex.h"
#include "editor/core/ort_file_header.h"
#include "editor/core/text_helpers.h"
#include "editor/pages/page_frame.h"
#include "editor/pages/page_general.h"
#include "support/child_process.h"
#include "support/folder_files.h"

#include <sys/stat.h>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Drives the editor's File commands through the fixture's window and commands object, then checks
// the boxes they showed, the files they wrote and the window's state afterwards. Before each
// command a test queues its replies: file-dialog answers through files.Answer and box answers
// through boxes.Answer. FileCommandBoxes adds a check on one recorded box and a lookup of named
// line edits. It also adds two scenarios that run Save As, Save Text File As and the CMT upload,
// in that order, against three names and expect one refusal box each. Stored_CRC reads the CRC a
// saved image ends with, so it can be compared with the window's last saved CRC.
class FileCommandBoxes : public FileCommandsTest {
protected:
    void Expect_Box(int index, const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons)
    {
        // This is a fatal assertion inside a void helper, so on failure it returns from the helper
        // only. The joined texts of every recorded box show in the failure message so the missing
        // box can be seen.
        ASSERT_GT(boxes.Boxes().size(), index) << boxes.Texts().join(u'|').toStdString();
        const testsupport::Recorded_Box& box = boxes.Boxes()[index];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.icon, icon);
        EXPECT_EQ(box.buttons, buttons);
    }

    QLineEdit* Field(const char* name) const
    {
        // The lookup is by objectName, so it returns nullptr when no child has that name. The
        // report test dereferences the result without a check.
        return main->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    // An ORT saved by Save As, Save Text File As and the CMT upload under
    // names, each of which is refused.
    void Save_Every_Way_Refused(const QString (&names)[3])
    {
        // Names are used by position: names[0] for Save As, names[1] for the text report, names[2]
        // for the CMT upload. Each files.Answer comes just before the command that opens the
        // dialog it replies to.
        New_14();
        files.Answer(names[0]);
        EXPECT_FALSE(commands->mnuSaveAs_Click());
        files.Answer(names[1]);
        // The text report command returns nothing, so only its box is checked here and by the
        // callers.
        commands->mnuSaveAsText_Click();
        files.Answer(names[2]);
        EXPECT_FALSE(commands->mnuSaveCmtAsciiHex_Click());
        // Exactly three boxes, one per command. A fourth box, such as a replace question, fails
        // here.
        ASSERT_EQ(boxes.Boxes().size(), 3) << boxes.Texts().join(u'|').toStdString();
    }

    // Another account's links to `to` at the names every save command gets,
    // in a shared sticky folder, refuse each command with the box that says
    // so, and nothing else is asked or shown.
    void Every_Save_Refused_At_Links_To(const QString& to)
    {
        const QString shared = Path(QStringLiteral("shared"));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        // The test folder is set to 0755 so that no other account can write in it. The sticky,
        // world-writable mode 01777 on "shared" then lets account 4701 create entries there.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString names[] = {shared + QStringLiteral("/a.cfg"), shared + QStringLiteral("/a.txt"),
                                 shared + QStringLiteral("/a.Hex")};
        // The lambda runs as account 4701. It returns 1 as soon as one link cannot be made and 0
        // once all three exist, and the assertion expects 0. QFile::link makes a symbolic link
        // here, so the target need not exist.
        ASSERT_EQ(test_support::As_User(4701, 4701,
                                        [&] {
                                            for (const QString& name : names) {
                                                if (!QFile::link(to, name))
                                                    return 1;
                                            }
                                            return 0;
                                        }),
                  0);
        Save_Every_Way_Refused(names);
        // Each box text is the refused name, a blank line and the explanation, so the box names
        // the link and not its target.
        for (int i = 0; i < 3; ++i)
            Expect_Box(i,
                       names[i] + QStringLiteral("\n\nThe name is, or lies behind, a link of another account "
                                                 "in a shared folder, which the editor does not follow."),
                       QStringLiteral("Link Not Followed"), MsgIcon::Critical, MsgButtons::Ok);
    }
};

std::uint16_t Stored_CRC(const QByteArray& file)
{
    // The first of the last two bytes is the high byte: a file ending in 0x12 0x34 gives 0x1234.
    // The caller must pass at least two bytes.
    return static_cast<std::uint16_t>((std::uint8_t(file[file.size() - 2]) << 8) |
                                      std::uint8_t(file[file.size() - 1]));
}

} // namespace

TEST_F(FileCommandBoxes, SaveBeforeClosingQuestionIsExact)
{
    New_14();
    boxes.Answer(MsgAnswer::Cancel);
    // Cancel at the question must leave the ORT open.
    commands->mnuClose_Click();
    ASSERT_EQ(boxes.Boxes().size(), 1);
    Expect_Box(0, QStringLiteral("Save before closing?"), QStringLiteral("File closing"),
               MsgIcon::None, MsgButtons::YesNoCancel);
    EXPECT_TRUE(main->Is_ORT_Loaded());
}

TEST_F(FileCommandBoxes, CloseIsAskedEvenRightAfterASave)
{
    New_14();
    // The question is asked even though nothing changed since the save. Answering No closes the
    // ORT without a second box.
    ASSERT_TRUE(Save_As(QStringLiteral("a.cfg")));
    boxes.Answer(MsgAnswer::No);
    commands->mnuClose_Click();
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Save before closing?"));
    EXPECT_FALSE(main->Is_ORT_Loaded());
}

TEST_F(FileCommandBoxes, SaveBeforeExitingQuestionIsExact)
{
    New_14();
    Edit();
    boxes.Answer(MsgAnswer::Cancel);
    main->mnuExit_Click();
    ASSERT_EQ(boxes.Boxes().size(), 1);
    Expect_Box(0, QStringLiteral("Save before exiting?"), QStringLiteral("Program closing"),
               MsgIcon::None, MsgButtons::YesNoCancel);
    EXPECT_TRUE(main->Is_ORT_Loaded());
    // Cancel at the exit question also keeps the unsaved change.
    EXPECT_TRUE(Changed_Without_Moving());
}

TEST_F(FileCommandBoxes, FailureMaskingNeedsASecuredPartition)
{
    New_14(); // user only
    commands->mnuFailureMasking_Click();
    ASSERT_EQ(boxes.Boxes().size(), 1);
    // The refusal for a user-only ORT has an empty title.
    Expect_Box(0, QStringLiteral("Failure Masking... is applicable to a secured partition only"),
               QString(), MsgIcon::None, MsgButtons::Ok);
    boxes.Clear();
    New_14(2); // composite, type 15
    ASSERT_EQ(core::Versions().ORT_Type, 15);
    commands->mnuFailureMasking_Click();
    // For the composite ORT the command shows no box at all.
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

TEST_F(FileCommandBoxes, SaveWritesHeaderDataCRCAndTakesTheBaseline)
{
    New_14(2);
    ASSERT_TRUE(Save_As(QStringLiteral("c.cfg")));
    Edit();
    ASSERT_TRUE(commands->mnuSave_Click());
    const QByteArray file = Read_File(Path(QStringLiteral("c.cfg")));
    // The file length is 44 + 22536 + 2 = 22582: the data block starts at offset 44 and is 22536
    // bytes long, followed by the two CRC bytes.
    ASSERT_EQ(file.size(), 22582);
    EXPECT_EQ(file.left(28), QByteArray("OHQUENDRALL/ZELKO 6240100-15"));
    EXPECT_EQ(file.mid(28, 2), QByteArray("\x00\x2C", 2));
    // The nine bytes from offset 30 must equal today's date stamp. The test would fail if the date
    // changed between the save and this check.
    EXPECT_EQ(file.mid(30, 9), core::Get_Date_Stamp().toLatin1());
    EXPECT_EQ(std::uint8_t(file[39]), 36);
    // 0x00005808 read big-endian is 22536, the length of the data block the CRC covers.
    EXPECT_EQ(file.mid(40, 4), QByteArray("\x00\x00\x58\x08", 4)); // 22536
    // The CRC covers the data block only, not the 44 bytes before it.
    EXPECT_EQ(Stored_CRC(file), core::Calc_CRC16(file.mid(44, 22536)));
    EXPECT_EQ(main->get_Last_Saved_CRC(), Stored_CRC(file));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Merivane - ") + Path(QStringLiteral("c.cfg")));
    // The marker that Edit() left is in the saved bytes, so the save wrote the edited state.
    EXPECT_TRUE(file.contains("EDITED"));
    // The save took the new CRC as its baseline, so the window no longer reports a change.
    EXPECT_FALSE(Changed_Without_Moving());
}

TEST_F(FileCommandBoxes, SaveOntoAFolderReportsTheCommandErrorAndChangesNothing)
{
    New_14();
    ASSERT_TRUE(Save_As(QStringLiteral("a.cfg")));
    const std::uint16_t crc = main->get_Last_Saved_CRC();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.cfg")));
    // Current_File is pointed at a directory so that the write fails. The title is set to a known
    // value so that any change to it shows.
    main->Current_File = Path(QStringLiteral("folder.cfg"));
    main->setWindowTitle(QStringLiteral("before"));
    Edit();
    EXPECT_FALSE(commands->mnuSave_Click());
    ASSERT_EQ(boxes.Boxes().size(), 1);
    Expect_Box(0, QStringLiteral("mnuSave Error type: 75, Path/File access error"), QString(),
               MsgIcon::None, MsgButtons::Ok);
    // A failed save keeps the old baseline, the title and the file name.
    EXPECT_EQ(main->get_Last_Saved_CRC(), crc);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("before"));
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("folder.cfg")));
}

TEST_F(FileCommandBoxes, CmtUploadFileTakesTheWritersCRCAsTheBaseline)
{
    New_14();
    Edit();
    files.Answer(Path(QStringLiteral("up.Hex")));
    ASSERT_TRUE(commands->mnuSaveCmtAsciiHex_Click());
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("up.Hex")));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Merivane - ") + Path(QStringLiteral("up.Hex")));
    const core::Ascii_Hex_Decode_Result decoded =
        core::Decode_Ascii_Hex(Read_File(Path(QStringLiteral("up.Hex"))));
    // After ASCII-hex decoding, the upload image is a 44-byte lead, a 21366-byte data block and
    // the two CRC bytes.
    ASSERT_EQ(decoded.Bytes.size(), 44 + 21366 + 2);
    // The baseline is the CRC the writer stored, so the upload counts as a save of the current
    // state.
    EXPECT_EQ(main->get_Last_Saved_CRC(), Stored_CRC(decoded.Bytes));
    EXPECT_FALSE(Changed_Without_Moving());
}

TEST_F(FileCommandBoxes, SaveTextFileAsWithoutAnOldExtensionNamesTheORTCfg)
{
    New_14();
    // Saved under a name without an extension, so the report cannot derive the ORT's name from an
    // old extension.
    ASSERT_TRUE(Save_As(QStringLiteral("plain")));
    ASSERT_EQ(core::Get_Extension(main->Current_File), QString());
    files.Answer(Path(QStringLiteral("rep.txt")));
    commands->mnuSaveAsText_Click();
    // The ORT takes the report's base name with ".cfg", and Name_Not_Saved is set because nothing
    // has been written under that name yet.
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("rep.cfg")));
    EXPECT_TRUE(main->Name_Not_Saved);
    // The report's header shows that derived .cfg name, ending with CRLF.
    EXPECT_TRUE(Read_File(Path(QStringLiteral("rep.txt")))
                    .contains(("ORT FILE NAME: " + Path(QStringLiteral("rep.cfg")) + "\r\n").toLatin1()));
    // A cancelled dialog changes nothing.
    files.Answer(QString());
    // An empty answer stands for a cancelled dialog.
    commands->mnuSaveAsText_Click();
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("rep.cfg")));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

TEST_F(FileCommandBoxes, SaveAfterSaveTextFileAsAsksForANameInsteadOfReplacingAnotherORT)
{
    // Another ORT already lives under the name the report will give.
    New_14(2);
    ASSERT_TRUE(Save_As(QStringLiteral("victim.cfg")));
    const QByteArray victim = Read_File(Path(QStringLiteral("victim.cfg")));
    New_14();
    ASSERT_TRUE(Save_As(QStringLiteral("mine.cfg")));
    Edit();
    files.Answer(Path(QStringLiteral("victim.txt")));
    commands->mnuSaveAsText_Click();
    // The report's name steers Current_File onto the existing victim.cfg without writing it.
    ASSERT_EQ(main->Current_File, Path(QStringLiteral("victim.cfg")));
    // The request count is taken here so that only the dialogs opened after this point are
    // counted.
    const qsizetype requests = files.Requests().size();

    // Save, and Yes at either closing question, go through Save As.
    files.Answer(QString());
    // Save, Yes at the close question and Yes at the exit question each open one Save As dialog,
    // and each is cancelled by an empty answer. close() returns false because the save it asked
    // for did not happen.
    EXPECT_FALSE(commands->mnuSave_Click());
    boxes.Answer(MsgAnswer::Yes);
    files.Answer(QString());
    commands->mnuClose_Click();
    boxes.Answer(MsgAnswer::Yes);
    files.Answer(QString());
    EXPECT_FALSE(main->close());
    ASSERT_EQ(files.Requests().size(), requests + 3);
    EXPECT_EQ(files.Requests().last().title, QStringLiteral("Save As"));
    // The dialog offers the name without its extension.
    EXPECT_EQ(files.Requests().last().file_name, Path(QStringLiteral("victim")));
    EXPECT_TRUE(main->Is_ORT_Loaded());
    // victim.cfg keeps its bytes through all three cancelled saves.
    EXPECT_EQ(Read_File(Path(QStringLiteral("victim.cfg"))), victim);

    // The same name chosen in Save As, and Yes to replacing it, is the
    // user's own choice.
    boxes.Answer(MsgAnswer::Yes);
    // Yes here answers the replace question that Save As asks for victim.cfg.
    ASSERT_TRUE(Save_As(QStringLiteral("victim.cfg")));
    EXPECT_TRUE(Read_File(Path(QStringLiteral("victim.cfg"))).contains("EDITED"));
    EXPECT_TRUE(commands->mnuSave_Click());
    // Only the Save As above added a request, so a plain Save after it writes without asking
    // again.
    EXPECT_EQ(files.Requests().size(), requests + 4);
}

TEST_F(FileCommandBoxes, ReportHeaderBlockThroughTheWindow)
{
    New_14(2); // composite, type 15
    // The feature level is raised before the report is written; the report reads it from the
    // shared version record.
    core::Versions().Secured_Current.Feature_Level = 2;
    Field("Control_87")->setText(QStringLiteral("SPN"));
    Field("Control_53")->setText(QStringLiteral("SDESC"));
    Field("Control_86")->setText(QStringLiteral("UPN"));
    Field("Control_33")->setText(QStringLiteral("UDESC"));
    // 0xFFFF is chosen so that the report's CRC line must show "FFFF" in upper-case hex.
    main->set_Last_Saved_CRC(0xFFFF);
    main->Data_Loader_Type_Text = QStringLiteral("DLT");
    core::Chosen_Type().Software_Config_Text = QStringLiteral("SCT");
    const QString path = Path(QStringLiteral("h.txt"));
    // The report gets the ORT's name from the second argument, not from the path it writes. The
    // file-name line below expects "/o/x.cfg".
    main->Write_Text_Output(path, QStringLiteral("/o/x.cfg"));
    const QStringList lines = QString::fromLatin1(Read_File(path)).split(QStringLiteral("\r\n"));
    const QString rule(40, QLatin1Char('='));
    // Both record revisions are in upper-case hex, secured first and user second, joined by '/'.
    const QString revision =
        QString::number(core::Versions().Secured_Current.Record_Revision, 16).toUpper() +
        QLatin1Char('/') + QString::number(core::Versions().User_Current.Record_Revision, 16).toUpper();
    const QStringList expected = {
        QStringLiteral("QUENDRALL/MORVIK ORT FILE PARAMETERS"),
        QStringLiteral("REPORT DATE: ") + core::Get_Date_Stamp(),
        QString(),
        rule,
        QStringLiteral("ORT CREATED BY: Merivane 5.3, KT6650382-107"),
        QStringLiteral("ORT FILE NAME: /o/x.cfg"),
        QStringLiteral("Secured ORT Part Number: SPN"),
        QStringLiteral("Secured ORT Description: SDESC"),
        QStringLiteral("User ORT Part Number: UPN"),
        QStringLiteral("User ORT Description: UDESC"),
        QStringLiteral("ORT FILE FORMAT VERSION: 15 (") + revision + QLatin1Char(')'),
        QString(),
        QStringLiteral("Data Loader Type: DLT"),
        QStringLiteral("SDU Part Number: SCT"),
        QStringLiteral("ORT CRC: FFFF"),
        rule,
        QString(),
        QString(),
        rule,
        QStringLiteral("==== ORT OPTIONS:"),
        rule,
        QString(),
        rule,
        QStringLiteral("==== ") + main->Pages().General().windowTitle(),
        rule,
    };
    // Only the leading header block is compared. The report lines after it are not checked.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
}

TEST_F(FileCommandBoxes, CancelledConfigurationChoiceAfterACmtDownloadFileLeavesNoHexCaption)
{
    New_14();
    ASSERT_TRUE(Save_As(QStringLiteral("a.cfg")));
    const QString hex = Path(QStringLiteral("y.Hex"));
    // A download file is made from the saved ORT, and that ORT is then closed.
    ASSERT_TRUE(core::Binary_To_Ascii(Path(QStringLiteral("a.cfg")), hex));
    boxes.Answer(MsgAnswer::No); // Save before closing?
    commands->mnuClose_Click();
    ASSERT_FALSE(main->Is_ORT_Loaded());
    const QString caption = main->windowTitle();
    // A name that no open ORT has is set, so the test can see whether the failed open overwrites
    // it.
    main->Current_File = Path(QStringLiteral("before.cfg"));

    files.Answer(hex);
    boxes.Answer(MsgAnswer::No); // not the correct configuration
    When_Type_Dialog_Shows([](ORT_Type_Dialog& dialog) { dialog.reject(); });
    commands->mnuOpenCmtAsciiHex_Click();
    // Rejecting the type dialog loads nothing and leaves the file name and the title as they were
    // before the open.
    EXPECT_FALSE(main->Is_ORT_Loaded());
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("before.cfg")));
    EXPECT_EQ(main->windowTitle(), caption);
}

TEST_F(FileCommandBoxes, NewAndConvertShowTheTypeDialogWithTheirCaptions)
{
    QString caption;
    // The hook records the type dialog's title and rejects it, so no ORT is created.
    When_Type_Dialog_Shows([&caption](ORT_Type_Dialog& dialog) {
        caption = dialog.windowTitle();
        dialog.reject();
    });
    commands->mnuNew_Click(); // no ORT open: no question
    EXPECT_EQ(caption, QStringLiteral("Create New ORT"));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    EXPECT_FALSE(main->Is_ORT_Loaded());
    // A rejected New leaves no file name.
    EXPECT_EQ(main->Current_File, QString());

    New_14();
    caption.clear();
    // The hook is installed again for the second dialog; the test does not rely on the first one
    // running a second time.
    When_Type_Dialog_Shows([&caption](ORT_Type_Dialog& dialog) {
        caption = dialog.windowTitle();
        dialog.reject();
    });
    commands->mnuConvert_Click();
    EXPECT_EQ(caption, QStringLiteral("Convert ORT"));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

TEST_F(FileCommandBoxes, ExitWithoutAnORTAsksNothing)
{
    ASSERT_FALSE(main->Is_ORT_Loaded());
    // close() returns true and asks nothing when no ORT is open.
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

TEST_F(FileCommandBoxes, SaveAsOntoAFolderIsTheCommandsOwnErrorAndKeepsTheFile)
{
    New_14();
    ASSERT_TRUE(Save_As(QStringLiteral("a.cfg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("f.cfg")));
    // The directory name is the target, so the write fails and the command's own error box
    // appears.
    EXPECT_FALSE(Save_As(QStringLiteral("f.cfg")));
    ASSERT_EQ(boxes.Boxes().size(), 1);
    Expect_Box(0, QStringLiteral("mnuSaveAs Error type: 75, Path/File access error"), QString(),
               MsgIcon::None, MsgButtons::Ok);
    // Current_File stays at the last good save.
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("a.cfg")));
    // Into a missing folder: "Invalid File Name" naming the chosen file.
    boxes.Clear();
    EXPECT_FALSE(Save_As(QStringLiteral("nowhere/b.cfg")));
    ASSERT_EQ(boxes.Boxes().size(), 1);
    // The box text is the full chosen path and the title names the failure.
    Expect_Box(0, Path(QStringLiteral("nowhere/b.cfg")), QStringLiteral("Invalid File Name"),
               MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("a.cfg")));
}

TEST_F(FileCommandBoxes, EverySaveDialogAsksBeforeReplacingTheFileItWrites)
{
    // Another ORT lives in victim.cfg; this one takes that name from its report.
    New_14(2);
    ASSERT_TRUE(Save_As(QStringLiteral("victim.cfg")));
    const QByteArray victim = Read_File(Path(QStringLiteral("victim.cfg")));
    New_14();
    ASSERT_TRUE(Save_As(QStringLiteral("mine.cfg")));
    files.Answer(Path(QStringLiteral("victim.txt")));
    commands->mnuSaveAsText_Click();
    // The report alone moves Current_File onto victim.cfg and asks nothing.
    ASSERT_EQ(main->Current_File, Path(QStringLiteral("victim.cfg")));
    const QByteArray report = Read_File(Path(QStringLiteral("victim.txt")));
    ASSERT_TRUE(boxes.Boxes().isEmpty()) << boxes.Texts().join(u'|').toStdString();

    // Save offers "victim"; Enter; No brings the dialog back at that name.
    files.Answer(Path(QStringLiteral("victim")));
    boxes.Answer(MsgAnswer::No);
    files.Answer(QString());
    EXPECT_FALSE(commands->mnuSave_Click());
    ASSERT_EQ(boxes.Boxes().size(), 1);
    Expect_Box(0, QStringLiteral("victim.cfg already exists.\nDo you want to replace it?"),
               QStringLiteral("Save As"), MsgIcon::Exclamation, MsgButtons::YesNo_Default_No);
    // The reopened dialog offers the same name in the same folder.
    EXPECT_EQ(QDir(files.Requests().last().directory).filePath(files.Requests().last().file_name),
              Path(QStringLiteral("victim")));
    EXPECT_EQ(Read_File(Path(QStringLiteral("victim.cfg"))), victim);

    // The report and the CMT upload file: the question on the name written.
    boxes.Clear();
    files.Answer(Path(QStringLiteral("victim")));
    boxes.Answer(MsgAnswer::No);
    files.Answer(QString());
    // The text report and the CMT upload each answer No and then cancel. Their questions are
    // expected to name victim.txt and victim.cfg, in that order.
    commands->mnuSaveAsText_Click();
    files.Answer(Path(QStringLiteral("victim")));
    boxes.Answer(MsgAnswer::No);
    files.Answer(QString());
    EXPECT_FALSE(commands->mnuSaveCmtAsciiHex_Click());
    EXPECT_EQ(boxes.Texts(),
              (QStringList{QStringLiteral("victim.txt already exists.\nDo you want to replace it?"),
                           QStringLiteral("victim.cfg already exists.\nDo you want to replace it?")}));
    // Neither No overwrote anything.
    EXPECT_EQ(Read_File(Path(QStringLiteral("victim.txt"))), report);
    EXPECT_EQ(Read_File(Path(QStringLiteral("victim.cfg"))), victim);

    // Yes replaces it.
    files.Answer(Path(QStringLiteral("victim")));
    boxes.Answer(MsgAnswer::Yes);
    // With Yes, Save As writes over victim.cfg and takes it as the current file.
    ASSERT_TRUE(commands->mnuSaveAs_Click());
    EXPECT_NE(Read_File(Path(QStringLiteral("victim.cfg"))), victim);
    EXPECT_EQ(main->Current_File, Path(QStringLiteral("victim.cfg")));
}

TEST_F(FileCommandBoxes, AFolderThatRefusesNewFilesGivesEveryFileCommandTheSameBox)
{
    // A folder without write permission; where the tests run with the
    // privileges to write there anyway, the system's own folder that takes
    // no new file from anyone.
    QString folder = Path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ro")));
    // With owner read and search only, new files cannot be created in the folder by an account
    // without extra privileges.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(folder + QStringLiteral("/probe"));
    // If the probe can be created anyway, the test runs with privileges that ignore the mode. It
    // then uses /sys, and skips only if /sys also takes a new file.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        folder = QStringLiteral("/sys");
        QFile sys_probe(folder + QStringLiteral("/probe"));
        if (sys_probe.open(QIODevice::WriteOnly)) {
            sys_probe.remove();
            GTEST_SKIP() << "no folder refuses new files here";
        }
    }
    const QString names[] = {folder + QStringLiteral("/a.cfg"), folder + QStringLiteral("/a.txt"),
                             folder + QStringLiteral("/a.Hex")};
    Save_Every_Way_Refused(names);
    for (int i = 0; i < 3; ++i)
        Expect_Box(i, names[i], QStringLiteral("File Already Open or In Use"), MsgIcon::Critical,
                   MsgButtons::Ok);
    // No refused save gave the new ORT a file name.
    EXPECT_TRUE(main->Current_File.isEmpty());
}

// A link another account planted in a shared sticky folder is refused by
// every file command with a box that says so, not with one that blames a
// file in use.
TEST_F(FileCommandBoxes, ALinkThatIsNotFollowedGetsABoxNamingIt)
{
    // Creating links as another account needs root; otherwise the test is skipped.
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as another account";
    Every_Save_Refused_At_Links_To(Path(QStringLiteral("elsewhere")));
    // The refused link was not followed, so its missing target was not created.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("elsewhere"))));
}

// Such a link to a file that exists is refused before the question whether
// to replace that file: the user is asked nothing, gets the refusal's box,
// and the file stays as it was.
TEST_F(FileCommandBoxes, ALinkThatIsNotFollowedIsRefusedBeforeTheReplaceQuestion)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as another account";
    const QString elsewhere = Path(QStringLiteral("elsewhere"));
    test_support::Put_File(elsewhere, "the user's");
    // The target exists this time, so a followed link would lead to a replace question. None is
    // asked, because the helper expects exactly three refusal boxes.
    Every_Save_Refused_At_Links_To(elsewhere);
    QFile kept(elsewhere);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The target's contents are unchanged.
    EXPECT_EQ(kept.readAll(), "the user's");
}
