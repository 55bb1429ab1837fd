// The ORT type dialog: what every option sets, the pending choice, Cancel,
// the visible columns and its Open... button.
#include "main_window_fixture.h"

#include "editor/core/type_choice.h"
#include "editor/main_window/ort_type_options.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One partition record's expected values. Only the revision, feature and airframer fields are
// compared to the record directly; the version also decides the ORT type.
struct Values {
    int version, revision, feature, airframer;
};

// One row per dialog option, in the same order as main_window::Type_Options(), so the array index
// is also the dialog's row index. The name is the stem of the radio button's object name. The
// secured and user values are the records a choice writes. model_index is expected from both
// Model_Index() and RFU_Default_Index().
struct Expected_Option {
    const char* name;
    const char* config_text;
    Values secured, user;
    const char* secured_pn;
    const char* user_pn;
    // The expected value of both Model_Index() and RFU_Default_Index(); only the VRN-2200 row has
    // 1.
    int model_index;
    // The expected Upload_Preset() fields after creation, for example 3 and 1 for both xx145 rows.
    int loader_option, label_option;
};

// Fifteen dashes, expected as both stored part numbers of the two xx135 rows.
const char* const D15 = "---------------";

// The option table as users know it.
const Expected_Option EXPECTED[] = {
    {"Option_VRN1100", "VRN-1100", {10, 0, 0, 0}, {11, 0, 0, 0}, "", "", 0, 4, 0},
    {"Option_VRN2200", "VRN-2200", {10, 0, 0, 0}, {11, 0, 0, 0}, "", "", 1, 4, 0},
    {"Option_010", "6240118-xx010", {10, 0, 1, 0}, {11, 0, 0, 0}, "", "", 0, 4, 0},
    {"Option_011", "6240118-xx011", {10, 0, 1, 0}, {11, 0, 1, 0}, "", "", 0, 4, 0},
    {"Option_012", "6240118-xx012", {7, 0, 1, 0}, {8, 1, 2, 0}, "", "", 0, 4, 0},
    {"Option_020", "6240118-xx020", {7, 0, 1, 1}, {8, 1, 2, 1}, "", "", 0, 4, 0},
    {"Option_130", "6240118-xx130", {7, 0, 1, 0}, {8, 2, 3, 0}, "", "", 0, 4, 0},
    {"Option_135_Y", "6240118-xx135, S/W Mod: Y", {13, 0, 2, 0}, {14, 0, 4, 0}, D15, D15, 0, 4, 0},
    {"Option_135_AB", "6240118-xx135, S/W Mod: AB", {13, 0, 2, 0}, {14, 1, 5, 0}, D15, D15, 0, 4, 0},
    {"Option_140", "6240118-xx140", {7, 0, 1, 2}, {8, 2, 3, 2}, "", "", 0, 4, 0},
    {"Option_145_917", "6240118-xx145 (917)", {13, 0, 2, 3}, {14, 0, 4, 3}, "QZV5EABFSEC0001", "QZV5FABFUSR0001", 0, 3, 1},
    {"Option_145_924", "6240118-xx145 (924 and later)", {13, 0, 2, 3}, {14, 1, 5, 3}, "QZV5EABFSEC0001", "QZV5CABFUSR0002", 0, 3, 1},
    {"Option_150", "6240118-xx150", {13, 0, 2, 4}, {14, 0, 4, 4}, "QZV5EABFSEC0001", "QZV5FABFUSR0001", 0, 2, 0},
    {"Option_151", "6240118-xx151", {13, 0, 2, 4}, {14, 1, 5, 4}, "QZV5EABFSEC0001", "QZV5CABFUSR0002", 0, 2, 0},
};

// Checks one current record against a table entry. The partition version is passed separately
// because the test replaces it with 99 for the partition the chosen column leaves out. The
// record's ORT_Type must equal the program-wide type.
void Expect_Info(const core::ORT_Version_Info& info, const Values& values, int version,
                 int type, const char* what)
{
    // Labels any failure below as coming from the secured or the user record.
    SCOPED_TRACE(what);
    EXPECT_EQ(info.Partition_Version, version);
    EXPECT_EQ(info.Record_Revision, values.revision);
    EXPECT_EQ(info.Feature_Level, values.feature);
    EXPECT_EQ(info.Airframer_Level, values.airframer);
    EXPECT_EQ(info.ORT_Type, type);
}

// In every table row the user version is one above the secured version, so the composite type
// lands one above the user type.
int Composite_Type(int secured_version)
{
    return secured_version + 2; // 7 -> 9, 10 -> 12, 13 -> 15
}

} // namespace

// Runs every row in each of the three columns: 0 secured, 1 user, 2 composite.
TEST_F(MainWindowTest, EveryOptionSetsTheVersionInfoOfItsColumnOnOk)
{
    // A size mismatch would misalign the row indices used with Create_ORT and Option().
    ASSERT_EQ(main_window::Type_Options().size(), std::size(EXPECTED));
    // Distinct non-default values, so the checks further down show that creation leaves both
    // loaded records as they were.
    const core::ORT_Version_Info loaded{3, 4, 5, 6, 7};
    for (std::size_t row = 0; row < std::size(EXPECTED); ++row) {
        const Expected_Option& want = EXPECTED[row];
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(std::string(want.name) + " column " + std::to_string(column));
            // Resetting per iteration keeps one option's results from leaking into the next.
            core::Reset_Versions();
            core::Versions().Secured_Loaded = loaded;
            core::Versions().User_Loaded = loaded;
            Create_ORT(static_cast<int>(row), column);

            // The partition the column does not cover reads 99. For example, Option_012 in column
            // 0 gives secured 7 and user 99, while column 1 gives secured 99 and user 8.
            const int secured_version = column == 1 ? 99 : want.secured.version;
            const int user_version = column == 0 ? 99 : want.user.version;
            // Column 0 takes the secured version and column 1 the user version. Column 2 takes the
            // composite type, for example Option_150 giving 13 + 2 = 15.
            const int type = column == 0   ? want.secured.version
                             : column == 1 ? want.user.version
                                           : Composite_Type(want.secured.version);
            const core::Version_State& v = core::Versions();
            EXPECT_EQ(v.ORT_Type, type);
            // The partition configuration equals the column index.
            EXPECT_EQ(v.Partition_Config, column == 0 ? 0 : column == 1 ? 1 : 2);
            Expect_Info(v.Secured_Current, want.secured, secured_version, type, "secured");
            Expect_Info(v.User_Current, want.user, user_version, type, "user");
            EXPECT_EQ(v.Secured_Loaded, loaded);
            EXPECT_EQ(v.User_Loaded, loaded);

            const ORT_Type_Dialog& dialog = main->Type_Dialog();
            EXPECT_EQ(core::Chosen_Type().Software_Config_Text, QString::fromLatin1(want.config_text));
            EXPECT_EQ(dialog.Stored_Secured_PN(), QString::fromLatin1(want.secured_pn));
            EXPECT_EQ(dialog.Stored_User_PN(), QString::fromLatin1(want.user_pn));
            EXPECT_EQ(dialog.Model_Index(), want.model_index);
            EXPECT_EQ(dialog.RFU_Default_Index(), want.model_index);
            EXPECT_EQ(dialog.Upload_Preset().Loader_Option, want.loader_option);
            EXPECT_EQ(dialog.Upload_Preset().Label_Option, want.label_option);
            // The dialog remembers the exact radio button used, which later lets Cancel restore
            // it.
            EXPECT_EQ(dialog.Remembered_Option(), dialog.Option(static_cast<int>(row), column));
            // The object name is the stem followed by the column in parentheses, for example
            // "Option_012(1)".
            EXPECT_EQ(dialog.Option(static_cast<int>(row), column)->objectName(),
                      QString::fromLatin1(want.name) + QLatin1Char('(') +
                          QString::number(column) + QLatin1Char(')'));
        }
    }
}

TEST_F(MainWindowTest, TypeDialogStartsWithNothingChosen)
{
    ORT_Type_Dialog& dialog = main->Type_Dialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New ORT"));
    // A hidden option starts checked, so no visible option is chosen, and OK and Open... stay
    // disabled until one is.
    EXPECT_TRUE(dialog.Option_Startup_Hidden()->isChecked());
    EXPECT_TRUE(dialog.Option_Startup_Hidden()->isHidden());
    EXPECT_FALSE(dialog.Configuration_Chosen());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("OpenButton"))->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblOption_VRN2200"))->text(),
              QStringLiteral("VRN-2200 All"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblPrompt"))->text(),
              QStringLiteral("Select by SDU Software Configuration Number"));
}

TEST_F(MainWindowTest, AChoiceStaysPendingUntilOk)
{
    ORT_Type_Dialog& dialog = main->Type_Dialog();
    const core::Version_State before = core::Versions();
    // Row 4 is Option_012. In the user column its user record has partition version 8, as the next
    // checks expect.
    dialog.Select_Option(dialog.Option(4, 1));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("OpenButton"))->isEnabled());
    ASSERT_TRUE(dialog.Pending().has_value());
    EXPECT_EQ(dialog.Pending()->User.Partition_Version, 8);
    // Nothing has reached the program-wide state yet.
    EXPECT_EQ(core::Versions().ORT_Type, before.ORT_Type);
    EXPECT_EQ(core::Versions().User_Current, before.User_Current);
    EXPECT_TRUE(core::Chosen_Type().Software_Config_Text.isEmpty());
    EXPECT_FALSE(dialog.Configuration_Chosen());

    // Cancel brings the radio buttons back to the state before.
    dialog.Cancel_Click();
    // Cancel re-checks the hidden startup option and drops the pending choice.
    EXPECT_TRUE(dialog.Option_Startup_Hidden()->isChecked());
    EXPECT_FALSE(dialog.Pending().has_value());
}

// A screen reader's toggle of an option chooses it as a click does, and OK
// creates the option shown as chosen; an option the dialog does not show
// takes no toggle.
TEST_F(MainWindowTest, AScreenReadersToggleChoosesAsAClickDoesAndAHiddenOptionNone)
{
    ORT_Type_Dialog& dialog = main->Type_Dialog();
    // Hides the secured and composite columns. show() makes the widgets visible, so hidden and
    // shown options can be told apart.
    dialog.DisplayAll(false);
    dialog.show();
    // Toggles through the accessibility action interface, as a screen reader would. A failed
    // ASSERT ends only this lambda.
    const auto toggle = [](QRadioButton* option) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    const int row_140 = main_window::Find_Type_Option(QStringLiteral("Option_140"));
    const int row_2200 = main_window::Find_Type_Option(QStringLiteral("Option_VRN2200"));
    // A real click on Option_140 comes first, so the later checks show the toggle moved the choice
    // to VRN-2200. The toggle on the hidden secured option changes nothing.
    dialog.Option(row_140, 1)->click();
    toggle(dialog.Option(row_2200, 1));
    toggle(dialog.Option(row_140, 0)); // the secured column is not shown
    EXPECT_FALSE(dialog.Option(row_140, 0)->isChecked());
    EXPECT_TRUE(dialog.Option(row_2200, 1)->isChecked());
    // OK applies the VRN-2200 user choice, whose user partition version is 11.
    dialog.OK_Click();
    EXPECT_EQ(core::Chosen_Type().Software_Config_Text, QStringLiteral("VRN-2200"));
    EXPECT_EQ(core::Versions().User_Current.Partition_Version, 11);
}

TEST_F(MainWindowTest, CancelAndCloseBoxRestoreTheChoiceFromBeforeTheDialogOpened)
{
    // A first ORT of type 8.
    When_Type_Dialog_Shows([this](ORT_Type_Dialog&) { Create_ORT(4, 1); });
    // The fixture runs the callback when New shows the dialog. Creating Option_012 in the user
    // column gives ORT type 8.
    commands->mnuNew_Click();
    ASSERT_EQ(core::Versions().ORT_Type, 8);
    const core::Version_State after_first = core::Versions();

    // New again: "No" at the save question, then another choice and Cancel.
    boxes.Answer(platform::MsgAnswer::No);
    // The dialog must reopen with the previous choice checked and OK enabled. A new choice of
    // Option_150 (row 12) is then cancelled.
    When_Type_Dialog_Shows([](ORT_Type_Dialog& dialog) {
        // The last choice is offered again.
        EXPECT_TRUE(dialog.Option(4, 1)->isChecked());
        EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->isEnabled());
        dialog.Select_Option(dialog.Option(12, 1));
        dialog.Cancel_Click();
    });
    commands->mnuNew_Click();
    // Exactly one message box, the save question, appears before the dialog.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Save before closing?")});
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("File closing"));
    EXPECT_EQ(boxes.Boxes()[0].buttons, platform::MsgButtons::YesNoCancel);
    // Cancel keeps the earlier user record and configuration text and the remembered button. The
    // type reads none and no ORT is loaded, since "No" closed the first ORT without saving.
    EXPECT_EQ(core::Versions().User_Current, after_first.User_Current);
    EXPECT_EQ(core::Versions().ORT_Type, core::ORT_TYPE_NONE);
    EXPECT_EQ(core::Chosen_Type().Software_Config_Text, QStringLiteral("6240118-xx012"));
    EXPECT_EQ(main->Type_Dialog().Remembered_Option(), main->Type_Dialog().Option(4, 1));
    EXPECT_FALSE(main->Is_ORT_Loaded());

    // The close box does the same.
    When_Type_Dialog_Shows([](ORT_Type_Dialog& dialog) {
        // Row 13 is Option_151. Closing through the window's close box must act like Cancel.
        dialog.Select_Option(dialog.Option(13, 1));
        dialog.close();
    });
    commands->mnuNew_Click();
    EXPECT_EQ(core::Versions().User_Current, after_first.User_Current);
    // {4, 0} is Option_012's preset rather than Option_151's {2, 0}, so the earlier choice's
    // preset is back.
    EXPECT_EQ(main->Type_Dialog().Upload_Preset(), (main_window::Upload_Preset{4, 0}));
    EXPECT_TRUE(main->Type_Dialog().Option(4, 1)->isChecked());
}

TEST_F(MainWindowTest, DisplayAllShowsOnlyTheUserColumn)
{
    ORT_Type_Dialog& dialog = main->Type_Dialog();
    dialog.DisplayAll(false);
    // All 14 option rows of the table.
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(dialog.Option(row, 0)->isHidden());
        EXPECT_FALSE(dialog.Option(row, 1)->isHidden());
        EXPECT_TRUE(dialog.Option(row, 2)->isHidden());
    }
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblSecured"))->isHidden());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblComposite"))->isHidden());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblUser"))->isHidden());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblSDUPartNo"))->isHidden());

    // Showing everything brings back the secured column and the composite header.
    dialog.DisplayAll(true);
    for (int row = 0; row < 14; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(dialog.Option(row, 0)->isHidden());
        // The composite option of the xx145, xx150 and xx151 rows never shows.
        EXPECT_EQ(dialog.Option(row, 2)->isHidden(), row >= 10);
    }
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblComposite"))->isHidden());
}

TEST_F(MainWindowTest, ConvertFromVersionCopiesTheCurrentRecords)
{
    // Row 11 is Option_145_924 in the composite column: 13 + 2 = 15.
    Create_ORT(11, 2);
    // Converting copies both current records into the loaded ones, type included.
    main->Type_Dialog().Set_ConvertFromVersion();
    EXPECT_EQ(core::Versions().Secured_Loaded, core::Versions().Secured_Current);
    EXPECT_EQ(core::Versions().User_Loaded, core::Versions().User_Current);
    EXPECT_EQ(core::Versions().User_Loaded.ORT_Type, 15);
}

TEST_F(MainWindowTest, OpenButtonRefusesAMissingFileAndIgnoresACancelledDialog)
{
    testsupport::ScriptedFileDialogs files;
    ORT_Type_Dialog& dialog = main->Type_Dialog();
    // Row 7 is Option_135_Y in the user column. Any choice enables Open....
    dialog.Select_Option(dialog.Option(7, 1));

    // An empty answer stands for a cancelled file dialog: no message box appears and nothing is
    // chosen.
    files.Answer(QString());
    dialog.Open_Click();
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    EXPECT_FALSE(dialog.Configuration_Chosen());

    const QString missing = QStringLiteral("/nonexistent-folder/none.cfg");
    // A path that does not exist brings one critical box whose text is the path itself.
    files.Answer(missing);
    dialog.Open_Click();
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, missing);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("File Does Not Exist"));
    EXPECT_EQ(boxes.Boxes()[0].icon, platform::MsgIcon::Critical);
    EXPECT_FALSE(dialog.Configuration_Chosen());
    // The file dialog's filter offers both .cfg and .001 files.
    EXPECT_TRUE(files.Requests()[0].filter.contains(QStringLiteral("*.cfg")));
    EXPECT_TRUE(files.Requests()[0].filter.contains(QStringLiteral("*.001")));
}

TEST_F(MainWindowTest, OpenButtonIsOfferedOnlyWhereItOpensAFile)
{
    testsupport::ScriptedFileDialogs files;
    const auto open_button = [this] {
        return main->Type_Dialog().findChild<QPushButton*>(QStringLiteral("OpenButton"));
    };
    // Choosing the target of a load: no Open..., and its click does nothing.
    When_Type_Dialog_Shows([&](ORT_Type_Dialog& dialog) {
        // The row is found by name, so the test does not depend on the table order.
        dialog.Select_Option(dialog.Option(main_window::Find_Type_Option(QStringLiteral("Option_140")), 1));
        EXPECT_FALSE(open_button()->isVisible());
        dialog.Open_Click(); // a file dialog would fail the test
        EXPECT_TRUE(files.Requests().isEmpty());
        EXPECT_FALSE(dialog.Configuration_Chosen());
    });
    // Shows the dialog for choosing the target of a load, where Open... has no use.
    main->ChooseSoftwareConfigNumber();

    // Create New ORT keeps it.
    When_Type_Dialog_Shows([&](ORT_Type_Dialog& dialog) {
        // The same dialog opened through New carries the Create New ORT title, and a choice makes
        // Open... visible and enabled.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New ORT"));
        dialog.Select_Option(dialog.Option(main_window::Find_Type_Option(QStringLiteral("Option_140")), 1));
        EXPECT_TRUE(open_button()->isVisible());
        EXPECT_TRUE(open_button()->isEnabled());
    });
    commands->mnuNew_Click();
}
