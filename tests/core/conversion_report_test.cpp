/*
 * Checks the conversion report and the writers that print into it. A Conversion_Report creates its
 * file afresh and writes a fixed nine-line CR LF header. It is the one Current() report until it
 * is closed or destroyed, and it refuses names that lead through links to devices or FIFOs, or to
 * another account's file in a shared folder. Report_List_Change, Report_Number_Change,
 * Report_Text_Change and Report_Value_Change each settle a stored value and update a control or
 * return value, whether or not a report is open. They print "***" entries for out-of-range values,
 * "###" for forced ones and plain entries for differences from the control's default. Entries are
 * compared byte for byte, including the blank padding before "Changed to:".
 */
#include "editor/core/conversion_report.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/child_process.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace core;

namespace {

// A fixed day keeps the header's date line the same on every run, so Header_Bytes can spell it
// out.
const QDate REPORT_DAY(2009, 3, 5);

QByteArray Read_All(const QString& path)
{
    QFile file(path);
    // An absent file reads as a marker, so it never equals an expected empty or header text.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QByteArray Header_Bytes()
{
    // The exact header each report starts with: nine lines, each ended by CR LF. The second line
    // carries the report day and the last is forty '=' signs.
    return QByteArrayLiteral("QUENDRALL/MORVIK ORT FILE OPEN/READ/CONVERT REPORT\r\n"
                             "REPORT DATE: 05-MAR-09\r\n"
                             "\r\n"
                             "Report shows the following:\r\n"
                             "      Differeces from default values,\r\n"
                             "  *** Values changed due to out of range,\r\n"
                             "  ### Values forced to default value.\r\n"
                             "\r\n"
                             "========================================\r\n");
}

// Builds the padding in expected entries. The counts are 4 for the "*** ", "### " or blank prefix,
// plus the length of "Item <name> - ". Out-of-range entries add 13 more, because "Value out of
// range, was: " has 25 characters against the 12 of "Changed to: ".
QString Blanks(int n)
{
    return QString(n, u' ');
}

QStringList Combo_Items()
{
    // Three items, so indexes 0..2 are valid and 3 is the first one refused.
    return {QStringLiteral("Disabled"), QStringLiteral("Enabled"), QStringLiteral("Automatic")};
}

class ConversionReport : public ::testing::Test {
protected:
    // The same name is used for every report in a test, so a later report lands on an earlier
    // one's file.
    QString Path() const { return dir_.filePath(QStringLiteral("TempConvertReport.txt")); }

    // Runs the writers inside an open report and gives the entry lines that
    // follow the header.
    QString Entries(const std::function<void()>& writers)
    {
        {
            // The inner scope destroys the report before the file is read, so everything it wrote
            // is on disk. The header check then leaves callers to compare only the entries.
            Conversion_Report report(Path(), REPORT_DAY);
            writers();
        }
        const QByteArray bytes = Read_All(Path());
        EXPECT_TRUE(bytes.startsWith(Header_Bytes())) << bytes.constData();
        // Latin-1 matches the report's one byte per character.
        return QString::fromLatin1(bytes.mid(Header_Bytes().size()));
    }

    QTemporaryDir dir_;
};

// --- the file ----------------------------------------------------------------

TEST_F(ConversionReport, HeaderIsNineCrLfLinesWithTheDate)
{
    {
        Conversion_Report report(Path(), REPORT_DAY);
        // While it is alive the report is Current(); destroying it clears that.
        EXPECT_EQ(Conversion_Report::Current(), &report);
    }
    EXPECT_EQ(Conversion_Report::Current(), nullptr);
    EXPECT_EQ(Read_All(Path()), Header_Bytes());
    // Report_Header_Lines gives the header's lines without their line ends.
    EXPECT_EQ(Report_Header_Lines(QStringLiteral("05-MAR-09")).size(), 9);
    EXPECT_EQ(Report_Header_Lines(QStringLiteral("05-MAR-09")).at(8), QString(40, u'='));
}

TEST_F(ConversionReport, EachRunRecreatesTheFile)
{
    {
        // A longer file stands in for one left by an earlier run.
        QFile old(Path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    std::int32_t first = 300;
    // 300 is above 255, so the default 1 replaces it. "Item i - " has 9 characters, so the second
    // line is padded by 4 + 9 + 13 blanks.
    EXPECT_EQ(Entries([&] { Report_Number_Change(first, "i", 0, 255, 1, 0); }),
              "*** Item i - Value out of range, was: 300\r\n"
                  + Blanks(4 + 9 + 13) + "Changed to: 1\r\n");
    // The second run leaves only its own header and lines.
    std::int32_t second = 5;
    // 5 lies within 0..255, so nothing is printed.
    EXPECT_EQ(Entries([&] { Report_Number_Change(second, "i", 0, 255, 1, 0); }), QString());
    // The 5000 'x' bytes and the first run's entries are both gone.
    EXPECT_EQ(Read_All(Path()), Header_Bytes());
}

TEST_F(ConversionReport, ClosedWhenAnExceptionLeavesTheConversion)
{
    QComboBox combo;
    combo.addItems(Combo_Items());
    combo.setCurrentIndex(0);
    try {
        Conversion_Report report(Path(), REPORT_DAY);
        int value = 7;
        // 7 is past the three items, so the control's current index is taken. The entry names
        // "Disabled" with no "was" part.
        Report_List_Change(&combo, value, "lviii");
        int bad_forced = 1;
        // The "###" entry is printed before the control refuses index 9. With no item 9, its
        // "Changed to:" text is empty, and then std::out_of_range propagates.
        Report_List_Change(&combo, bad_forced, "lviii", 9); // the control refuses index 9
        FAIL() << "no exception";
    } catch (const std::out_of_range&) {
    }
    // Unwinding destroyed the report, which gave up its Current() place.
    EXPECT_EQ(Conversion_Report::Current(), nullptr);
    // Everything printed before the failure is on disk.
    EXPECT_EQ(Read_All(Path()),
              Header_Bytes() + "*** Item lviii - Value out of range, changed to: Disabled\r\n"
                               "### Item lviii - Value was:  Enabled\r\n"
                               "                 Changed to: \r\n");
    // The next conversion creates the report again.
    EXPECT_EQ(Entries([] {}), QString());
}

TEST_F(ConversionReport, OneReportAtATimeAndOpenFailures)
{
    {
        Conversion_Report report(Path(), REPORT_DAY);
        // A second report while one is current throws std::logic_error before its file is created.
        // The first report stays current.
        EXPECT_THROW(Conversion_Report(dir_.filePath("other.txt"), REPORT_DAY), std::logic_error);
        EXPECT_EQ(Conversion_Report::Current(), &report);
        EXPECT_FALSE(QFile::exists(dir_.filePath("other.txt")));
    }
    // A folder that does not exist makes the open fail with Conversion_Report_Error.
    EXPECT_THROW(Conversion_Report(dir_.filePath("no/such/folder/r.txt"), REPORT_DAY),
                 Conversion_Report_Error);
    // A link at the report's name to a FIFO is refused without waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath("pipe")).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(dir_.filePath("pipe"), dir_.filePath("linked.txt")));
    ::alarm(10);
    // alarm(10) ends the process if the open blocks on the FIFO, and alarm(0) disarms it
    // afterwards.
    EXPECT_THROW(Conversion_Report(dir_.filePath("linked.txt"), REPORT_DAY), Conversion_Report_Error);
    ::alarm(0);
    EXPECT_EQ(Conversion_Report::Current(), nullptr);
    // After these failures, a new report opens normally.
    EXPECT_EQ(Entries([] {}), QString());
}

// The report lies in the start-up folder, which may be shared: a link at its
// name that leads to a device, or that another account planted in a sticky
// folder everyone may write into, is not written through.
TEST_F(ConversionReport, LinksAtTheReportsNameAreJudgedAsEveryWriteJudgesThem)
{
    // A link to a character device is refused, and no report becomes current.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dir_.filePath("null.txt")));
    EXPECT_THROW(Conversion_Report(dir_.filePath("null.txt"), REPORT_DAY), Conversion_Report_Error);
    EXPECT_EQ(Conversion_Report::Current(), nullptr);

    // The rest of the test changes ownership and runs code as two account ids, which needs this
    // permission.
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as two accounts";
    constexpr uid_t V = 4601;
    constexpr uid_t A = 4602;
    const QByteArray shared = QFile::encodeName(dir_.filePath("shared"));
    const QByteArray home = QFile::encodeName(dir_.filePath("home"));
    const QString kept = dir_.filePath("home/kept.txt");
    // The temporary folder is opened to others so both accounts can reach shared and home.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    ASSERT_EQ(::mkdir(shared.constData(), 0777), 0);
    // With 01777 everyone may create entries, and the sticky bit lets only an entry's owner remove
    // or rename it.
    ASSERT_EQ(::chmod(shared.constData(), 01777), 0);
    // V's own folder, closed to everyone else.
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    ASSERT_EQ(::chown(home.constData(), V, V), 0);
    ASSERT_EQ(test_support::As_User(V, V,
                                    [&] {
                                        QFile file(kept);
                                        return file.open(QIODevice::WriteOnly) && file.write("V's own") == 7 ? 0 : 1;
                                    }),
              0);
    // A cannot read inside home, yet still plants a link in shared that points at V's file.
    ASSERT_EQ(test_support::As_User(A, A,
                                    [&] {
                                        return QFile::link(kept, QFile::decodeName(shared) +
                                                                     QStringLiteral("/TempConvertReport.txt"))
                                                   ? 0
                                                   : 1;
                                    }),
              0);
    // V opens the report through A's link. A return of 0 means the open was refused with
    // Conversion_Report_Error.
    const int opened = test_support::As_User(V, V, [&] {
        try {
            Conversion_Report report(QFile::decodeName(shared) + QStringLiteral("/TempConvertReport.txt"),
                                     REPORT_DAY);
            return 1;
        } catch (const Conversion_Report_Error&) {
            return 0;
        }
    });
    EXPECT_EQ(opened, 0);
    // V's file still holds only what V wrote.
    EXPECT_EQ(Read_All(kept), "V's own");
}

// In a shared sticky folder, a file another account left at the report's
// name, writable by everyone, is not written into: the report is refused
// and the file stays as it was.
TEST_F(ConversionReport, AnotherAccountsFileAtTheReportsNameInASharedFolderIsLeftAlone)
{
    if (!test_support::May_Act_As_Others())
        GTEST_SKIP() << "needs root to act as two accounts";
    constexpr uid_t A = 4603;
    const QString shared = dir_.filePath("shared");
    const QString report = shared + QStringLiteral("/TempConvertReport.txt");
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    ASSERT_EQ(::mkdir(QFile::encodeName(shared).constData(), 0777), 0);
    // The same sticky, everyone-writable folder as in the test above.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    // A creates the file and gives it mode 0606, so others may read and write it.
    ASSERT_EQ(test_support::As_User(A, A,
                                    [&] {
                                        QFile file(report);
                                        return file.open(QIODevice::WriteOnly) && file.write("A's own") == 7 &&
                                                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                           QFileDevice::ReadOther | QFileDevice::WriteOther)
                                                   ? 0
                                                   : 1;
                                    }),
              0);
    // The test's own account is refused, even though the file's mode would allow the write.
    EXPECT_THROW(Conversion_Report(report, REPORT_DAY), Conversion_Report_Error);
    EXPECT_EQ(Read_All(report), "A's own");
}

// The user's own link at the report's name is followed: the report is
// written into the file it leads to, and the link stays.
TEST_F(ConversionReport, TheUsersOwnLinkAtTheReportsNameIsFollowed)
{
    // real.txt does not exist yet, so the link leads nowhere until the report creates its target.
    const QString real = dir_.filePath("real.txt");
    ASSERT_TRUE(QFile::link(real, dir_.filePath("linked.txt")));
    {
        Conversion_Report report(dir_.filePath("linked.txt"), REPORT_DAY);
    }
    // The name is still a link, and the header went into the target.
    EXPECT_TRUE(QFileInfo(dir_.filePath("linked.txt")).isSymLink());
    EXPECT_FALSE(Read_All(real).isEmpty());
}

TEST_F(ConversionReport, CloseReportsAndEndsTheReport)
{
    Conversion_Report report(Path(), REPORT_DAY);
    // é fits Latin-1; U+4E00 does not.
    report.Print(QStringLiteral("a\u00e9\u4e00"));
    report.Close();
    EXPECT_EQ(Conversion_Report::Current(), nullptr);
    // Printing after Close throws std::logic_error.
    EXPECT_THROW(report.Print("late"), std::logic_error);
    report.Close(); // twice is harmless
    // One byte per character: Latin-1 as it is, anything else as "?".
    EXPECT_EQ(Read_All(Path()), Header_Bytes() + "a\xe9?\r\n");
}

TEST_F(ConversionReport, PathIsTheStartUpFolder)
{
    const QString before = QDir::currentPath();
    // Init_Report_Path records the current folder at the moment of the call. Switching back at
    // once shows that later changes do not move the report.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    Init_Report_Path();
    ASSERT_TRUE(QDir::setCurrent(before));

    // The recorded folder is the canonical path with a trailing '/'.
    EXPECT_EQ(Working_Folder(), QDir(dir_.path()).canonicalPath() + "/");
    EXPECT_EQ(Convert_Report_Path(), Working_Folder() + "TempConvertReport.txt");
    // The report goes there even after the current folder changed.
    { Conversion_Report report; }
    EXPECT_TRUE(QFile::exists(dir_.filePath("TempConvertReport.txt")));
    EXPECT_FALSE(QFile::exists(QDir(before).filePath("TempConvertReport.txt")));

    // The root folder already ends in its separator.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/")));
    // The root folder gives "/TempConvertReport.txt", with no doubled separator.
    Init_Report_Path();
    ASSERT_TRUE(QDir::setCurrent(before));
    EXPECT_EQ(Convert_Report_Path(), "/TempConvertReport.txt");
}

// --- list entries --------------------------------------------------------------

TEST_F(ConversionReport, ListEntriesOfEachKind)
{
    QComboBox combo;
    combo.addItems(Combo_Items());
    // One stored value per case. The calls below show the control state each case is checked
    // against.
    int count_value = 3, negative = -1, same = 1, other = 2, forced_same = 0, forced_other = 2;
    const QString text = Entries([&] {
        combo.setCurrentIndex(1);
        // 3 is outside 0..2, so the value takes the control's current index 1 and the entry names
        // "Enabled".
        Report_List_Change(&combo, count_value, "lviii");   // equal to the item count
        combo.setCurrentIndex(0);
        // -1 is below 0, so it becomes the current index 0.
        Report_List_Change(&combo, negative, "xl-a");
        combo.setCurrentIndex(1);
        Report_List_Change(&combo, same, "xl-b");           // prints nothing
        combo.setCurrentIndex(0);
        // 2 differs from the control's index 0, which serves as the default. A plain entry shows
        // "Disabled" as Default and "Automatic" as Changed to.
        Report_List_Change(&combo, other, "iv");
        Report_List_Change(&combo, forced_same, "xiii", 0); // prints nothing
        // The forced 0 overrides the stored 2. The "###" entry names the stored item, "Automatic",
        // and both the value and the control become 0. The padding is 4 + 12, the length of "###
        // Item xiii - ".
        Report_List_Change(&combo, forced_other, "xiii", 0);
    });
    EXPECT_EQ(text, "*** Item lviii - Value out of range, changed to: Enabled\r\n"
                    "*** Item xl-a - Value out of range, changed to: Disabled\r\n"
                    "    Item iv - Default:    Disabled\r\n"
                    "    " + Blanks(10) + "Changed to: Automatic\r\n"
                    "### Item xiii - Value was:  Automatic\r\n"
                    "    " + Blanks(12) + "Changed to: Disabled\r\n");
    // Out-of-range and forced values are written back; values in range keep theirs.
    EXPECT_EQ(count_value, 1);
    EXPECT_EQ(negative, 0);
    EXPECT_EQ(same, 1);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(forced_other, 0);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(ConversionReport, ListForcedValueHoldsEvenWhenStoredIsOutOfRange)
{
    QComboBox combo;
    combo.addItems(Combo_Items());
    combo.setCurrentIndex(2);
    int value = 40;
    // 40 is out of range and 0 is forced. A single "***" line names the forced item instead of the
    // control's current "Automatic", and no "###" line follows.
    EXPECT_EQ(Entries([&] { Report_List_Change(&combo, value, "xiii", 0); }),
              "*** Item xiii - Value out of range, changed to: Disabled\r\n");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(ConversionReport, ListBoxesWorkAsCombos)
{
    QListWidget list;
    list.addItems({QStringLiteral("A"), QStringLiteral("B")});
    int value = 1, out = 5;
    const QString text = Entries([&] {
        // With no row current (-1), the out-of-range 5 takes -1. The entry's item text is empty
        // and the list stays unselected.
        Report_List_Change(&list, out, "ic"); // no selection: stays without one
        EXPECT_EQ(list.currentRow(), -1);
        list.setCurrentRow(0);
        // Row 0 is the default. Value 1 makes row 1 current and selects it.
        Report_List_Change(&list, value, "ic");
    });
    EXPECT_EQ(text, "*** Item ic - Value out of range, changed to: \r\n"
                    "    Item ic - Default:    A\r\n"
                    "    " + Blanks(10) + "Changed to: B\r\n");
    EXPECT_EQ(out, -1);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_TRUE(list.item(1)->isSelected());
}

TEST(ListControl, AdapterReadsAndRefusesIndexes)
{
    QListWidget list;
    list.addItems({QStringLiteral("A"), QStringLiteral("B")});
    const List_Control control(&list);
    control.Set_Index(1);
    EXPECT_EQ(control.Index(), 1);
    // Refused indexes throw std::out_of_range and leave the current index as it was.
    EXPECT_THROW(control.Set_Index(2), std::out_of_range);
    EXPECT_THROW(control.Set_Index(-2), std::out_of_range);
    EXPECT_EQ(control.Index(), 1);
    // -1 is accepted and clears the selection.
    control.Set_Index(-1);
    EXPECT_EQ(control.Index(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(control.Item_Text(0), "A");
    // Item_Text outside the items gives an empty string instead of throwing.
    EXPECT_EQ(control.Item_Text(2), QString());

    QComboBox combo;
    combo.addItems(Combo_Items());
    const List_Control box(&combo);
    EXPECT_EQ(box.Count(), 3);
    box.Set_Index(2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_THROW(box.Set_Index(3), std::out_of_range);
    EXPECT_EQ(box.Item_Text(-1), QString());
    // A null control is refused at construction with std::invalid_argument.
    EXPECT_THROW(List_Control(static_cast<QComboBox*>(nullptr)), std::invalid_argument);
}

// --- number entries ------------------------------------------------------------

TEST_F(ConversionReport, NumberOutOfRangeBecomesDefaultUnderTheOldValue)
{
    std::int32_t low = -1, high = 11, inside = 7;
    std::int32_t result_low = 0, result_inside = 0;
    const QString text = Entries([&] {
        // Radix 0 prints in decimal. Out-of-range values take the default 0, and the call returns
        // it.
        result_low = Report_Number_Change(low, "lxxviii-Size", 0, 10, 0, 0);
        Report_Number_Change(high, "lxxviii-Size", 0, 10, 0, 0);
        result_inside = Report_Number_Change(inside, "lxxviii-Size", 0, 10, 0, 0); // nothing
    });
    // "Item lxxviii-Size - " has 20 characters.
    const QString pad = Blanks(4 + 20 + 13);
    EXPECT_EQ(text, "*** Item lxxviii-Size - Value out of range, was: -1\r\n" + pad +
                        "Changed to: 0\r\n"
                        "*** Item lxxviii-Size - Value out of range, was: 11\r\n" + pad +
                        "Changed to: 0\r\n");
    EXPECT_EQ(result_low, 0);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(inside, 7);
    EXPECT_EQ(result_inside, 7);

    // The new value stands in the column of the old one.
    const QStringList lines = text.split("\r\n");
    // "-1" starts at 4 + 20 + 25 = 49. "Changed to: " starts at 37, so its value also starts at
    // 49.
    EXPECT_EQ(lines[0].indexOf("-1"), lines[1].indexOf("Changed to: ") + 12);
}

TEST_F(ConversionReport, NumberRadixes)
{
    // 077 + 1 is 64, which is 100 in octal, and the limit 062 is 50. 0x5000 is 20480, above 19600,
    // so psid falls back to 6000, which is 1770 in hex.
    std::int32_t sat = 077 + 1, psid = 0x5000, negative = -1;
    const QString text = Entries([&] {
        Report_Number_Change(sat, "lxxviii-SAT ID", 0, 062, 0, 1);
        Report_Number_Change(psid, "lxxviii-PSID 1", 6000, 19600, 6000, 2);
        // The sixth argument picks the radix: 1 prints octal with "(Octal)" and 2 prints hex with
        // "(Hex)". -1 appears as its 32-bit pattern, FFFFFFFF.
        Report_Number_Change(negative, "x", 0, 255, 0xAB, 2);
    });
    EXPECT_EQ(text, "*** Item lxxviii-SAT ID - Value out of range, was: 100(Octal)\r\n" +
                        Blanks(4 + 22 + 13) + "Changed to: 0(Octal)\r\n"
                        "*** Item lxxviii-PSID 1 - Value out of range, was: 5000(Hex)\r\n" +
                        Blanks(4 + 22 + 13) + "Changed to: 1770(Hex)\r\n"
                        "*** Item x - Value out of range, was: FFFFFFFF(Hex)\r\n" +
                        Blanks(4 + 9 + 13) + "Changed to: AB(Hex)\r\n");
    EXPECT_EQ(psid, 6000);
}

TEST_F(ConversionReport, NumberForcedAfterOutOfRange)
{
    std::int32_t wild = 300, stored = 4, equal = 1;
    std::int32_t result = 0;
    const QString text = Entries([&] {
        // 300 first gets the default 7 in a "***" entry. The forced 1 then gets a "###" entry that
        // shows the original 300, not 7. Both the return value and the stored value become 1.
        result = Report_Number_Change(wild, "xlvii", 0, 255, 7, 0, 1);
        Report_Number_Change(stored, "xlvii", 0, 255, 7, 0, 1);
        // A stored value equal to the forced one prints nothing.
        Report_Number_Change(equal, "xlvii", 0, 255, 7, 0, 1); // nothing
    });
    EXPECT_EQ(text, "*** Item xlvii - Value out of range, was: 300\r\n" + Blanks(4 + 13 + 13) +
                        "Changed to: 7\r\n"
                        "### Item xlvii - Value was:   300\r\n" + Blanks(4 + 13) +
                        "Changed to: 1\r\n"
                        "### Item xlvii - Value was:   4\r\n" + Blanks(4 + 13) +
                        "Changed to: 1\r\n");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(wild, 1);
    EXPECT_EQ(stored, 1);
}

// --- text entries ---------------------------------------------------------------

TEST_F(ConversionReport, TextBoxEntriesOfEachKind)
{
    // Each box's current text serves as the default for its call.
    QLineEdit code, lower, nul_cut, empty_default;
    code.setText("0000");
    lower.setText("XYZ");
    nul_cut.setText("AB");
    QString bad = "12a4", valid = "1234", small = "abc", padded = QString::fromLatin1("AB\0\0\0", 5);
    QString fresh = "NEW";
    const QString text = Entries([&] {
        // Set 4 refuses 'a', so "12a4" becomes "124" in a "***" entry, with no default entry after
        // it.
        Report_Text_Change(&code, bad, "xxv-SDU 1", 4);
        code.setText("0000");
        // "1234" passes set 4 but differs from the box's "0000", so a plain entry is printed and
        // the box takes the new text.
        Report_Text_Change(&code, valid, "xxv-SDU 1", 4);
        // Set 2 upper-cases. "abc" becoming "ABC" is not out of range, but it differs from "XYZ".
        Report_Text_Change(&lower, small, "x", 2);            // change of case alone: no "***"
        // The text is cut at the first NUL to "AB", which equals the box's text.
        Report_Text_Change(&nul_cut, padded, "liii", 1);      // same as the default: nothing
        // An empty box leaves no default to compare with, yet the box still takes the value.
        Report_Text_Change(&empty_default, fresh, "li - SDU 1", 1); // empty default: nothing
    });
    EXPECT_EQ(text, "*** Item xxv-SDU 1 - Value out of range, was: 12a4\r\n" +
                        Blanks(4 + 17 + 13) + "Changed to: 124\r\n"
                        "    Item xxv-SDU 1 - Default:    0000\r\n" + Blanks(4 + 17) +
                        "Changed to: 1234\r\n"
                        "    Item x - Default:    XYZ\r\n" + Blanks(4 + 9) +
                        "Changed to: ABC\r\n");
    EXPECT_EQ(code.text(), "1234");
    EXPECT_EQ(bad, "12a4"); // the argument keeps what it held after cutting and trimming
    EXPECT_EQ(small, "ABC");
    EXPECT_EQ(lower.text(), "ABC");
    EXPECT_EQ(padded, "AB");
    EXPECT_EQ(nul_cut.text(), "AB");
    EXPECT_EQ(empty_default.text(), "NEW");
}

TEST_F(ConversionReport, TextCutAtFirstNonPrintableAndTrimmed)
{
    QLineEdit box;
    // \x01 is the first non-printable character. What comes before it, "  ab c ", is trimmed to
    // "ab c" and upper-cased by set 1.
    QString stored = QStringLiteral("  ab c \x01zz");
    QString result;
    // An empty box means no entry. The call returns the text it stored.
    EXPECT_EQ(Entries([&] { result = Report_Text_Change(&box, stored, "xxxiii", 1); }), QString());
    EXPECT_EQ(stored, "AB C");
    EXPECT_EQ(result, "AB C");
    EXPECT_EQ(box.text(), "AB C");
}

TEST_F(ConversionReport, TextForced)
{
    QLineEdit box;
    box.setText("FIXED");
    QString differs = "OTHER", equal = "FIXED", dirty = "1x";
    const QString text = Entries([&] {
        // The forced text differs, so a "###" entry shows the stored "OTHER" and the box becomes
        // "FIXED".
        Report_Text_Change(&box, differs, "lxxx", 1, QStringLiteral("FIXED"));
        Report_Text_Change(&box, equal, "lxxx", 1, QStringLiteral("FIXED")); // nothing
        // Set 4 cuts "1x" to "1" in a "***" entry. The forced "0000" then gets a "###" entry that
        // still shows the stored "1x".
        Report_Text_Change(&box, dirty, "xxv-SDU 2", 4, QStringLiteral("0000"));
    });
    EXPECT_EQ(text, "### Item lxxx - Value was:   OTHER\r\n" + Blanks(4 + 12) +
                        "Changed to: FIXED\r\n"
                        "*** Item xxv-SDU 2 - Value out of range, was: 1x\r\n" +
                        Blanks(4 + 17 + 13) + "Changed to: 1\r\n"
                        "### Item xxv-SDU 2 - Value was:   1x\r\n" + Blanks(4 + 17) +
                        "Changed to: 0000\r\n");
    EXPECT_EQ(box.text(), "0000");
}

TEST_F(ConversionReport, ValueEntriesHaveNoDefaultLine)
{
    // Values have no control, so each call's returned text is the result to check.
    QString name = "ab{c", good = "SAT 1", forced = "OLD", nul = QString::fromLatin1("GES\0\0", 5);
    QString r1, r2, r3, r4;
    const QString text = Entries([&] {
        // Set 17 replaces '{' with a blank and upper-cases, giving "AB C". The argument itself is
        // only upper-cased, to "AB{C".
        r1 = Report_Value_Change(name, "ii - GES Name", 17);
        r2 = Report_Value_Change(good, "iii - Sat Name", 15);
        // Forced value entries use their own layout, with "-   Value was:". The padding is 4 plus
        // the 31 characters of "Item v - Phone Name, Crew, 3 - ".
        r3 = Report_Value_Change(forced, "v - Phone Name, Crew, 3", 17, QStringLiteral("NEW"));
        // Cutting at the NUL is the only change, so nothing is printed and "GES" is returned.
        r4 = Report_Value_Change(nul, "ii - GES Name", 17);
    });
    EXPECT_EQ(text, "*** Item ii - GES Name - Value out of range, was: AB{C\r\n" +
                        Blanks(4 + 21 + 13) + "Changed to: AB C\r\n"
                        "### Item v - Phone Name, Crew, 3 -   Value was: OLD\r\n" +
                        Blanks(4 + 31) + "Changed to: NEW\r\n");
    EXPECT_EQ(r1, "AB C");
    EXPECT_EQ(name, "AB{C");
    EXPECT_EQ(r2, "SAT 1");
    EXPECT_EQ(r3, "NEW");
    EXPECT_EQ(r4, "GES");
}

// --- without an open report -----------------------------------------------------

TEST(ConversionReportClosed, WritersStillSetTheControls)
{
    // No report may be left open by an earlier test.
    ASSERT_EQ(Conversion_Report::Current(), nullptr);
    QComboBox combo;
    combo.addItems(Combo_Items());
    combo.setCurrentIndex(1);
    int index = 9;
    // Without a report, 9 still takes the control's index 1; only the printing is skipped.
    Report_List_Change(&combo, index, "lviii");
    EXPECT_EQ(index, 1);
    int chosen = 2;
    Report_List_Change(&combo, chosen, "lviii");
    EXPECT_EQ(combo.currentIndex(), 2);

    std::int32_t number = 99;
    // 99 is above 10, so the default 0 is returned.
    EXPECT_EQ(Report_Number_Change(number, "lxxviii-Size", 0, 10, 0, 0), 0);

    QLineEdit box;
    QString stored = "12a4";
    Report_Text_Change(&box, stored, "xxv-SDU 1", 4);
    EXPECT_EQ(box.text(), "124");
    QString name = "ab{c";
    EXPECT_EQ(Report_Value_Change(name, "ii - GES Name", 17), "AB C");
}

// --- Clean_Text -------------------------------------------------------------------

TEST(CleanText, TrimsUpperCasesAndFiltersBySet)
{
    QString text = "  abc  ";
    // Set 2 trims blanks, upper-cases and writes that text back into the argument.
    EXPECT_EQ(Clean_Text(text, Char_Sets(2)), "ABC");
    EXPECT_EQ(text, "ABC");

    // Adjacent refused characters: both removed, or both blanks when the
    // set's characters begin with a blank.
    QString digits = "1ab2";
    // Set 4 drops 'a' and 'b'. The argument stays "1ab2" because set 4 does not upper-case.
    EXPECT_EQ(Clean_Text(digits, Char_Sets(4)), "12");
    EXPECT_EQ(digits, "1ab2"); // no upper-casing for this set
    QString path = "1ab2";
    // Set 10 turns each refused character into a blank instead of removing it.
    EXPECT_EQ(Clean_Text(path, Char_Sets(10)), "1  2");

    // Characters outside printable ASCII are dropped before the set test;
    // the argument keeps them.
    QString control = QStringLiteral("A\tB\u00e9C");
    // The tab and é are dropped from the result, while the argument keeps all 5 characters.
    EXPECT_EQ(Clean_Text(control, Char_Sets(1)), "ABC");
    EXPECT_EQ(control.size(), 5);

    // Only blanks are trimmed; the set is compared case-sensitively.
    QString tabbed = QStringLiteral("\tx ");
    // The trailing blank is trimmed from both the result and the argument. The tab stays in the
    // argument but is dropped from the result as non-printable.
    EXPECT_EQ(Clean_Text(tabbed, Char_Sets(0)), "x");
    EXPECT_EQ(tabbed, "\tx");
    QString lower = "aF";
    // Set 4 refuses both the lowercase 'a' and the 'F', so nothing is left.
    EXPECT_EQ(Clean_Text(lower, Char_Sets(4)), QString());

    QString empty;
    // Empty text stays empty.
    EXPECT_EQ(Clean_Text(empty, Char_Sets(1)), QString());
}

} // namespace
