// The main window: start-up, the two states, labels, tooltips, Single and
// Dual SDU, the page buttons, the description fields, About and Help.
#include "main_window_fixture.h"

#include "editor/core/type_choice.h"
#include "editor/main_window/about_dialog.h"
#include "editor/main_window/app_folder.h"
#include "editor/main_window/main_menus.h"
#include "editor/pages/field_edit.h"
#include "editor/pages/page_frame.h"
#include "support/page_test_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <set>

namespace {

// PAGE_NAMES and BUTTON_NAMES run in step: entry i of each names the page and the button that
// Page_Set index i must carry. The page-order test reads both with one index up to
// Page_Set::COUNT. Both arrays must keep at least COUNT entries and the same order when a page is
// added or moved.
const char* const PAGE_NAMES[] = {
    "Page_General",       "Page_Cabin",         "Page_Dual",          "Page_HSD_Cnfg",
    "Page_HSD_S64",       "Page_HSD_SBB",       "Page_Power",         "Page_Cockpit_Voice",
    "Page_Cabin_Numbers", "Page_Cockpit_Numbers", "Page_Sat_GES",     "Page_Transit_GES",
    "Page_Failure_Masks", "Page_PIMBIT",
};

// The loops over these names check each button's visibility. The screen reader test also counts
// the hidden ones, so a change here moves the expected counts.
const char* const BUTTON_NAMES[] = {
    "ShowGeneral",      "ShowCabin",        "ShowDual",          "ShowHSD_Cnfg",
    "ShowHSD_S64",      "ShowHSD_SBB",      "ShowPower",         "ShowCockpitVoice",
    "ShowCabinNumbers", "ShowCockpitNumbers", "ShowSatGES",      "ShowTransitGES",
    "ShowFailureMasks", "ShowPIMBIT",
};

// Every named command of the menus (no separators, no submenus).
QList<QAction*> Commands(const MerivaneMain& main)
{
    // Commands collects the menu commands in the order findChildren returns them. findChildren
    // searches recursively, so actions that sit inside menus are found too.
    QList<QAction*> out;
    for (QAction* action : main.findChildren<QAction*>()) {
        // Separators such as mnuFileSpacer1 also start with "mnu", hence the isSeparator test. An
        // action that carries a submenu, such as the one for mnuSDUOptions, is dropped by the
        // menu() test. Only leaf commands are left.
        if (action->objectName().startsWith(QLatin1String("mnu")) && !action->isSeparator() &&
            !action->menu())
            out.append(action);
    }
    return out;
}

int Row_Of(const char* option_name)
{
    // Row_Of turns an option name into the type dialog's row. The tests pass it as the row
    // argument of Create_ORT and of Option(row, column).
    return main_window::Find_Type_Option(QString::fromLatin1(option_name));
}

void Send_Double_Click(QWidget* widget)
{
    // The local point (1,1) is mapped to global so that the event's two positions agree. sendEvent
    // delivers synchronously and does not take the stack event, so the checks that follow already
    // see its effect.
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(MainWindowTest, StartUpOpensTheTypeDialogOverTheNoOrtState)
{
    // The flag proves the callback ran at all. Without it, a dialog that never showed would let
    // every check inside pass unseen.
    bool dialog_seen = false;
    When_Type_Dialog_Shows([&](ORT_Type_Dialog& dialog) {
        dialog_seen = true;
        // The callback runs while the dialog is up, so these checks see the main window as it
        // stands behind the dialog.
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New ORT"));
        EXPECT_FALSE(dialog.Option(0, 0)->isVisible());
        EXPECT_TRUE(dialog.Option(0, 1)->isVisible());
        // The OK button is expected to start disabled.
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->isEnabled());
        // Only New, Exit, Help and About work while the dialog is up.
        std::set<QString> working;
        // Commands supplies the leaf commands, and only those both enabled and visible are kept.
        // Comparing sets ignores the order findChildren gives.
        for (QAction* action : Commands(*main))
            if (action->isEnabled() && action->isVisible())
                working.insert(action->objectName());
        EXPECT_EQ(working, (std::set<QString>{QStringLiteral("mnuNew"), QStringLiteral("mnuExit"),
                                              QStringLiteral("mnuHelpContents"),
                                              QStringLiteral("mnuAbout")}));
        // Cancelling is what leaves the window in the no-ORT state that the rest of the test
        // checks.
        dialog.Cancel_Click();
    });
    program->Start();
    EXPECT_TRUE(dialog_seen);
    // Start has set the build text by the time it returns.
    EXPECT_EQ(main->Build_Text, QStringLiteral("(Build 1)"));

    // Cancel leaves the no-ORT state.
    EXPECT_FALSE(main->Is_ORT_Loaded());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Merivane"));
    // A cancelled start-up leaves no ORT type and a zero saved-CRC baseline.
    EXPECT_EQ(core::Versions().ORT_Type, core::ORT_TYPE_NONE);
    EXPECT_EQ(main->get_Last_Saved_CRC(), 0);
    for (const char* name : {"Frame_Secured", "Frame_User", "Control_SDU_Label",
                             "Control_Version_Label", "Control_File_Label"})
        EXPECT_TRUE(Widget(name)->isHidden()) << name;
    for (const char* name : BUTTON_NAMES)
        EXPECT_TRUE(Widget(name)->isHidden()) << name;
    // Every command that needs an ORT is disabled with none loaded.
    for (const char* name : main_window::ORT_Commands())
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_FALSE(main->Menu_Action(QStringLiteral("mnuFailureMasking"))->isVisible());
    // Start-up with Cancel shows no message box.
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    main->hide();
}

TEST_F(MainWindowTest, MenusCarryTheirNamesAndCaptionsInOrder)
{
    QStringList file_items;
    // A menu's actions() includes its separators, so the spacer names appear in this list in menu
    // order.
    for (QAction* action : main->findChild<QMenu*>(QStringLiteral("mnuFile"))->actions())
        file_items << action->objectName();
    EXPECT_EQ(file_items,
              (QStringList{"mnuNew", "mnuFileSpacer1", "mnuOpen", "mnuOpenCmtAsciiHex",
                           "mnuFileSpacer2", "mnuConvert", "mnuFileSpacer3", "mnuSave", "mnuSaveAs",
                           "mnuSaveAsText", "mnuSaveCmtAsciiHex", "mnuFileSpacer4", "mnuClose",
                           "mnuExit"}));
    // The caption is compared exactly, two spaces included.
    EXPECT_EQ(main->Menu_Action(QStringLiteral("mnuSave"))->text(),
              QStringLiteral("&Save  Data Loader Binary File"));
    EXPECT_TRUE(main->Menu_Action(QStringLiteral("mnuFileSpacer4"))->isSeparator());
    auto* sdu = main->findChild<QMenu*>(QStringLiteral("mnuSDUOptions"));
    ASSERT_NE(sdu, nullptr);
    // The size is asserted first so that the [1] index below cannot run past the list.
    ASSERT_EQ(sdu->actions().size(), 2);
    EXPECT_EQ(sdu->actions()[1]->objectName(), QStringLiteral("mnuDualSDU"));
    EXPECT_EQ(main->Menu_Action(QStringLiteral("mnuCreateUploadDisk"))->text(),
              QStringLiteral("Create &Upload Disk (To SDU)"));
}

TEST_F(MainWindowTest, PagesAndButtonsFollowMenuOrder)
{
    // One index ties the page, its expected name and its expected button together.
    for (int i = 0; i < Page_Set::COUNT; ++i) {
        Page_Frame& page = (*pages)[i];
        SCOPED_TRACE(PAGE_NAMES[i]);
        EXPECT_EQ(page.objectName(), QString::fromLatin1(PAGE_NAMES[i]));
        auto* button = qobject_cast<QPushButton*>(Widget(BUTTON_NAMES[i]));
        ASSERT_NE(button, nullptr);
        // Each page knows its own button, and it must be the widget found under that button's
        // name.
        EXPECT_EQ(page.Page_Button(), button);
        // The report titles a section with the page caption: the button's text.
        EXPECT_EQ(button->text(), page.windowTitle());
        // The buttons start hidden when no ORT is loaded, as the start-up test checks, so each one
        // is shown before it is clicked.
        button->show();
        button->click();
        EXPECT_TRUE(page.isVisible());
    }
}

TEST_F(MainWindowTest, EveryPageHidesOnCloseAndKeepsItsValues)
{
    for (Page_Frame* page : pages->Pages()) {
        SCOPED_TRACE(page->objectName().toStdString());
        page->ShowMe();
        // A page has a user frame, a secured frame or both. The user frame is taken first, and the
        // assert demands at least one.
        const QGroupBox* frame = page->Frame_User() ? page->Frame_User() : page->Frame_Secured();
        ASSERT_NE(frame, nullptr);
        // The line edit has no parent at first; adding it to the layout gives it one, and the page
        // then holds it. Its text surviving the close and ShowMe shows that close only hides the
        // page.
        auto* field = new QLineEdit(QStringLiteral("VALUE"));
        page->findChild<QWidget*>(QStringLiteral("Page_Content"))->layout()->addWidget(field);
        EXPECT_TRUE(page->close());
        EXPECT_FALSE(page->isVisible());
        page->ShowMe();
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(field->text(), QStringLiteral("VALUE"));
    }
    // Resetting the window closes every page.
    main->Reset_Main_Window();
    for (Page_Frame* page : pages->Pages())
        EXPECT_FALSE(page->isVisible());
}

TEST_F(MainWindowTest, UserOrtOpensWithItsLabelsCommandsAndPageButtons)
{
    // Option_012 in column 1 opens a user-partition ORT, whose file label below reads version 8
    // (1).
    Create_ORT(Row_Of("Option_012"), 1);
    EXPECT_TRUE(main->Is_ORT_Loaded());
    EXPECT_TRUE(Widget("Frame_Secured")->isHidden());
    EXPECT_FALSE(Widget("Frame_User")->isHidden());
    // The part-number label ends in the option's own digits, "xx012".
    EXPECT_EQ(static_cast<QLabel*>(Widget("lblMainSDUPartNo"))->text(),
              QStringLiteral("SDU Part Number:  6240118-xx012"));
    EXPECT_EQ(static_cast<QLabel*>(Widget("Control_Version_Label"))->text(),
              QStringLiteral("File Created by Merivane Version 5.3"));
    EXPECT_EQ(static_cast<QLabel*>(Widget("Control_File_Label"))->text(),
              QStringLiteral("File Version 8 (1): User Partition"));
    // A newly created ORT starts as Single SDU, with the mnuSingleSDU action checked to match.
    EXPECT_EQ(static_cast<QLabel*>(Widget("Control_SDU_Label"))->text(), QStringLiteral("Single SDU"));
    for (const char* name : main_window::ORT_Commands())
        EXPECT_TRUE(Enabled(name)) << name;
    EXPECT_FALSE(main->Menu_Action(QStringLiteral("mnuFailureMasking"))->isVisible());
    EXPECT_TRUE(main->Menu_Action(QStringLiteral("mnuSingleSDU"))->isChecked());

    // User feature level 2: no Swift64, SwiftBroadband or PIM/BIT page,
    // and no page of the secured partition.
    const std::set<QString> shown{"ShowGeneral",      "ShowCabin",          "ShowDual",
                                  "ShowHSD_Cnfg",     "ShowCockpitVoice",   "ShowCabinNumbers",
                                  "ShowCockpitNumbers", "ShowSatGES"};
    // A button must be visible exactly when its name is in the set. That is 8 of the 14, so 6 stay
    // hidden, the count the screen reader test expects.
    for (const char* name : BUTTON_NAMES)
        EXPECT_EQ(!Widget(name)->isHidden(), shown.count(QString::fromLatin1(name)) == 1) << name;
}

// A screen reader presses a page button as the mouse does: a button that
// is not shown (its page has nothing of the open ORT) opens nothing.
TEST_F(MainWindowTest, APageButtonNotShownOpensNoPageForAScreenReader)
{
    Create_ORT(Row_Of("Option_012"), 1);
    // The window is activated so that accessibility actions reach its buttons.
    testsupport::Activate(main);
    int not_shown = 0;
    for (int i = 0; i < Page_Set::COUNT; ++i) {
        SCOPED_TRACE(BUTTON_NAMES[i]);
        QWidget* const button = Widget(BUTTON_NAMES[i]);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        // The accessible name is the page caption, which is also the button text checked in the
        // page-order test.
        EXPECT_EQ(face->text(QAccessible::Name), (*pages)[i].windowTitle());
        ASSERT_NE(face->actionInterface(), nullptr);
        // The press goes through the accessibility action, not through click().
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(250); // the press shows the button down a moment first
        // The page opens exactly when its button is visible: a hidden button's press opens
        // nothing.
        EXPECT_EQ((*pages)[i].isVisible(), button->isVisible());
        not_shown += button->isHidden() ? 1 : 0;
    }
    // 6 is 14 buttons less the 8 shown for this user ORT.
    EXPECT_EQ(not_shown, 6);
}

TEST_F(MainWindowTest, CompositeOrtShowsBothPartitionsAndEveryPage)
{
    // Column 2 of Option_135_AB gives the composite ORT of type 15. The file label shows both
    // partitions as "(0/1)".
    Create_ORT(Row_Of("Option_135_AB"), 2);
    EXPECT_EQ(core::Versions().ORT_Type, 15);
    EXPECT_FALSE(Widget("Frame_Secured")->isHidden());
    EXPECT_FALSE(Widget("Frame_User")->isHidden());
    // A freshly created ORT shows neither partition's modified marker.
    EXPECT_TRUE(Widget("Label_Secure_Modified")->isHidden());
    EXPECT_TRUE(Widget("Label_User_Modified")->isHidden());
    EXPECT_EQ(static_cast<QLabel*>(Widget("Control_File_Label"))->text(),
              QStringLiteral("File Version 15 (0/1): Composite Partition"));
    EXPECT_TRUE(main->Menu_Action(QStringLiteral("mnuFailureMasking"))->isVisible());
    for (const char* name : BUTTON_NAMES)
        EXPECT_FALSE(Widget(name)->isHidden()) << name;
    // A page may lack one frame, so only the frames it has are checked. Each of them must be
    // visible for a composite ORT.
    for (Page_Frame* page : pages->Pages()) {
        if (page->Frame_Secured()) {
            EXPECT_FALSE(page->Frame_Secured()->isHidden());
        }
        if (page->Frame_User()) {
            EXPECT_FALSE(page->Frame_User()->isHidden());
        }
    }
}

TEST_F(MainWindowTest, NewWithAnOpenOrtAndCancelAtTheQuestionKeepsIt)
{
    Create_ORT(Row_Of("Option_130"), 1);
    // The current file is set directly, so the test can check that it survives the cancelled New.
    main->Current_File = QStringLiteral("/tmp/kept.cfg");
    // The queued Cancel is the answer to the "Save before closing?" question.
    boxes.Answer(platform::MsgAnswer::Cancel);
    commands->mnuNew_Click(); // no dialog may open: the fixture would report it
    EXPECT_TRUE(main->Is_ORT_Loaded());
    EXPECT_EQ(core::Versions().ORT_Type, 8);
    EXPECT_EQ(main->Current_File, QStringLiteral("/tmp/kept.cfg"));
    // The save question is the only box shown.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Save before closing?")});
}

TEST_F(MainWindowTest, SetVersionNumbersPicksConfigurationAndType)
{
    // Traced from these cases: (13, 14) gives type 15, configuration 2 and both partitions. (99,
    // 14) gives type 14, configuration 1 and no secured partition. (7, 99) gives type 7,
    // configuration 0 and no user partition.
    main->Set_Version_Numbers(13, 14);
    EXPECT_EQ(core::Versions().ORT_Type, 15);
    EXPECT_EQ(core::Versions().Partition_Config, 2);
    EXPECT_TRUE(MerivaneMain::Show_Secured_Partition());
    EXPECT_TRUE(MerivaneMain::Show_User_Partition());
    main->Set_Version_Numbers(99, 14);
    EXPECT_EQ(core::Versions().ORT_Type, 14);
    EXPECT_EQ(core::Versions().Partition_Config, 1);
    EXPECT_FALSE(MerivaneMain::Show_Secured_Partition());
    main->Set_Version_Numbers(7, 99);
    EXPECT_EQ(core::Versions().ORT_Type, 7);
    EXPECT_EQ(core::Versions().Partition_Config, 0);
    EXPECT_FALSE(MerivaneMain::Show_User_Partition());
    // The tool version is 36 and the header size is 44. The header size is the 44 that the save
    // test adds to the record length.
    EXPECT_EQ(MerivaneMain::get_TOOL_VERSION(), 36);
    EXPECT_EQ(MerivaneMain::get_HEADER_SIZE(), 44);
}

TEST_F(MainWindowTest, VersionLabelNamesTheWritingEditor)
{
    auto* label = static_cast<QLabel*>(Widget("Control_Version_Label"));
    // The three values each reach a different text: "by SDU", an unknown version, and a named
    // version.
    main->Set_Version_Label(32);
    EXPECT_EQ(label->text(), QStringLiteral("File Created by SDU"));
    main->Set_Version_Label(19);
    EXPECT_EQ(label->text(), QStringLiteral("File Created by Merivane Version Unknown"));
    main->Set_Version_Label(30);
    EXPECT_EQ(label->text(), QStringLiteral("File Created by Merivane Version ENG 5.0.2"));
}

TEST_F(MainWindowTest, DescriptionAndPartNumberTooltipsFollowTheMode)
{
    auto tip = [this](const char* name) { return Widget(name)->toolTip(); };
    // 24 dashes, the same as Control_33's maximum length checked later, form the default shown for
    // an empty secured description.
    const QString dashes(24, QLatin1Char('-'));

    core::Versions().Secured_Current.Airframer_Level = 2;
    core::Versions().User_Current.Airframer_Level = 0;
    // The levels are written straight into the version data, so Setup_ToolTips must run again
    // before the tooltips reflect them.
    main->Setup_ToolTips();
    EXPECT_EQ(tip("Control_33"), QStringLiteral("Default: FACTORY SET  OWNER REQS "));
    EXPECT_EQ(tip("Control_53"), QStringLiteral("Default: ") + dashes);
    // At these levels the two part-number boxes carry no tooltip.
    EXPECT_TRUE(tip("Control_86").isEmpty());
    EXPECT_TRUE(tip("Control_87").isEmpty());

    core::Versions().Secured_Current.Airframer_Level = 0;
    core::Versions().User_Current.Airframer_Level = 1;
    main->Setup_ToolTips();
    EXPECT_EQ(tip("Control_33"), QStringLiteral("Default: AIRBUS-USER-ORT         "));
    EXPECT_EQ(tip("Control_53"), QStringLiteral("Default: AIRBUS-SECURE-ORT       "));

    // Create_ORT refreshes the tooltips itself; no Setup_ToolTips call follows. With stored part
    // numbers, both part-number boxes gain defaults.
    Create_ORT(Row_Of("Option_145_924"), 1); // airframer level 3 with stored part numbers
    EXPECT_EQ(tip("Control_33"), QStringLiteral("Default: AIRBUS-USER-ORT         "));
    // The secured description is marked "(Non-Modifiable)" for this ORT.
    EXPECT_EQ(tip("Control_53"),
              QStringLiteral("Default: AIRBUS-SECURE-ORT       (Non-Modifiable)"));
    EXPECT_EQ(tip("Control_86"), QStringLiteral("Default: QZV5CABFUSR0002"));
    EXPECT_EQ(tip("Control_87"), QStringLiteral("Default: QZV5EABFSEC0001"));
}

TEST_F(MainWindowTest, SingleAndDualSduDriveEveryPage)
{
    Create_ORT(Row_Of("Option_151"), 1);
    auto* label = static_cast<QLabel*>(Widget("Control_SDU_Label"));
    // trigger() runs the action's handler just as choosing it from the menu would, checkmarks
    // included.
    main->Menu_Action(QStringLiteral("mnuDualSDU"))->trigger();
    EXPECT_TRUE(main->Dual_SDU);
    EXPECT_TRUE(main->Menu_Action(QStringLiteral("mnuDualSDU"))->isChecked());
    EXPECT_FALSE(main->Menu_Action(QStringLiteral("mnuSingleSDU"))->isChecked());
    EXPECT_EQ(label->text(), QStringLiteral("Dual SDU"));
    EXPECT_TRUE(pages->Pages()[0]->Dual_Mode());  // General
    // Index 2 is Page_Dual, by PAGE_NAMES, and its mode does not follow the SDU setting.
    EXPECT_FALSE(pages->Pages()[2]->Dual_Mode()); // Dual keeps no mode

    // A double-click on the SDU label toggles the mode. Two clicks bring it back to Dual.
    Send_Double_Click(label);
    EXPECT_FALSE(main->Dual_SDU);
    EXPECT_EQ(label->text(), QStringLiteral("Single SDU"));
    EXPECT_FALSE(pages->Pages()[0]->Dual_Mode());
    Send_Double_Click(label);
    EXPECT_TRUE(main->Dual_SDU);

    // Any new ORT starts single.
    Create_ORT(Row_Of("Option_151"), 1);
    EXPECT_FALSE(main->Dual_SDU);
    EXPECT_TRUE(main->Menu_Action(QStringLiteral("mnuSingleSDU"))->isChecked());
    for (Page_Frame* page : pages->Pages())
        EXPECT_FALSE(page->Dual_Mode()) << page->objectName().toStdString();
}

// A page shown while the SDU mode changes takes the size ShowMe gives the
// page's new content, as it would on being shown again.
TEST_F(MainWindowTest, APageOpenWhileTheSduModeChangesIsSizedToItsNewContent)
{
    // Column 2 gives the composite ORT, so the Cabin page holds both partitions.
    Create_ORT(Row_Of("Option_135_AB"), 2);
    main->show();
    Page_Frame& cabin = pages->Cabin();
    // The page is hidden and shown again, so that its size is the one ShowMe gives. Settle lets
    // the pending layout and resize events run before the size is read.
    const auto shown_size = [&cabin] {
        cabin.hide();
        cabin.ShowMe();
        testsupport::Settle();
        return cabin.size();
    };
    const QSize single = shown_size();
    main->Menu_Action(QStringLiteral("mnuDualSDU"))->trigger();
    testsupport::Settle();
    const QSize dual = cabin.size();
    // Dual content is wider, so the page must grow when the mode changes while it is shown.
    EXPECT_GT(dual.width(), single.width());
    EXPECT_EQ(dual, shown_size());
    // The grown page must still lie inside its screen's available area.
    EXPECT_TRUE(cabin.screen()->availableGeometry().contains(cabin.frameGeometry()));

    main->Menu_Action(QStringLiteral("mnuSingleSDU"))->trigger();
    testsupport::Settle();
    // With the user not having resized the page, returning to Single restores the exact single
    // size.
    EXPECT_EQ(cabin.size(), single);

    // A page the user has sized keeps that size where its content fits.
    cabin.resize(single + QSize(40, 40));
    testsupport::Settle();
    const QSize sized = cabin.size();
    main->Menu_Action(QStringLiteral("mnuDualSDU"))->trigger();
    testsupport::Settle();
    // Each dimension becomes the larger of the user's size and the dual size. For example, 400
    // sized against 520 dual gives 520; 600 sized against 520 gives 600.
    EXPECT_EQ(cabin.width(), std::max(sized.width(), dual.width()));
    EXPECT_EQ(cabin.height(), std::max(sized.height(), dual.height()));
    main->Menu_Action(QStringLiteral("mnuSingleSDU"))->trigger();
    testsupport::Settle();
    // Returning to Single does not shrink the width the page took for Dual.
    EXPECT_EQ(cabin.width(), std::max(sized.width(), dual.width()));
}

TEST_F(MainWindowTest, LoadPartNumberReachesTheDescriptionsOfThePartitionsPresent)
{
    auto* c33 = static_cast<QLineEdit*>(Widget("Control_33"));
    auto* c53 = static_cast<QLineEdit*>(Widget("Control_53"));
    // (13, 14) shows both partitions, so Set_ORT_Description writes both. Its first argument goes
    // to Control_53 and its second to Control_33.
    main->Set_Version_Numbers(13, 14);
    main->Set_ORT_Description(QStringLiteral("SEC"), QStringLiteral("USR"));
    EXPECT_EQ(c53->text(), QStringLiteral("SEC"));
    EXPECT_EQ(c33->text(), QStringLiteral("USR"));
    // (99, 14) drops the secured partition, so Control_53 keeps "SEC" and only the user field
    // changes.
    main->Set_Version_Numbers(99, 14);
    main->Set_ORT_Description(QStringLiteral("S2"), QStringLiteral("U2"));
    EXPECT_EQ(c53->text(), QStringLiteral("SEC"));
    EXPECT_EQ(c33->text(), QStringLiteral("U2"));
}

TEST_F(MainWindowTest, DescriptionFieldsFilterAndCheckTheirText)
{
    auto* c33 = static_cast<QLineEdit*>(Widget("Control_33"));
    EXPECT_EQ(c33->maxLength(), 24);
    EXPECT_EQ(static_cast<QLineEdit*>(Widget("Control_86"))->maxLength(), 15);
    // Tag is expected to carry each label's item number.
    EXPECT_EQ(Tag(Widget("Label_33")), QStringLiteral("Item 33"));
    EXPECT_EQ(Tag(Widget("Label_87")), QStringLiteral("Item 87"));

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A typed lower-case letter arrives upper-cased.
    QCoreApplication::sendEvent(c33, &key);
    EXPECT_EQ(c33->text(), QStringLiteral("A"));

    // Checking trims, upper-cases and drops characters outside the printable range.
    c33->setText(QStringLiteral(" bad~te\txt "));
    EXPECT_FALSE(pages::Validate_Field(c33));
    EXPECT_EQ(c33->text(), QStringLiteral("BAD~TEXT"));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

TEST_F(MainWindowTest, UserDescriptionHintDependsOnTheAirframerLevel)
{
    auto* c33 = Widget("Control_33");
    auto* hint = static_cast<QLabel*>(Widget("StatusBar_Description_U"));
    // At user airframer level 3, focus on the description shows the viewing limit hint. At level 0
    // it shows none.
    core::Versions().User_Current.Airframer_Level = 3;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(c33, &in);
    EXPECT_EQ(hint->text(), QStringLiteral("Only first 15 characters are viewable in CMS"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(c33, &out);
    // Losing focus clears the hint.
    EXPECT_TRUE(hint->text().isEmpty());

    core::Versions().User_Current.Airframer_Level = 0;
    QCoreApplication::sendEvent(c33, &in);
    EXPECT_TRUE(hint->text().isEmpty());
}

TEST_F(MainWindowTest, TypingIntoAPartNumberBoxOpensItsEditor)
{
    QStringList opened;
    // The hook records which box would open its editor, in place of a real dialog.
    main->Set_PN_Editor([&](QLineEdit* box) { opened << box->objectName(); });
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // A letter in Control_86 opens its editor, and the letter itself is not inserted.
    QCoreApplication::sendEvent(Widget("Control_86"), &letter);
    // Tab in Control_87 opens nothing. The double-click that follows does open it, so the list
    // holds exactly these two names in order.
    QCoreApplication::sendEvent(Widget("Control_87"), &tab);
    Send_Double_Click(Widget("Control_87"));
    EXPECT_EQ(opened, (QStringList{"Control_86", "Control_87"}));
    EXPECT_TRUE(static_cast<QLineEdit*>(Widget("Control_86"))->text().isEmpty());
    // The empty box shows its placeholder text.
    EXPECT_EQ(static_cast<QLineEdit*>(Widget("Control_86"))->placeholderText(),
              QStringLiteral("Add part number here."));
}

// A part-number box holds what its dialog writes and nothing else: pasted
// text and a screen reader's text pass the dialog's rules or change nothing,
// and a locked box opens no dialog.
TEST_F(MainWindowTest, PartNumberBoxTakesOnlyWhatItsDialogWouldWrite)
{
    QStringList opened;
    main->Set_PN_Editor([&](QLineEdit* box) { opened << box->objectName(); });
    auto* c86 = static_cast<QLineEdit*>(Widget("Control_86"));
    // The kept value is a 15-character part number. Every refused input below must leave it
    // unchanged.
    const QString kept = QStringLiteral("ABC34A5B6C7D8E9");
    c86->setText(kept);
    // Both paste shortcuts are sent with the whole text selected, so an accepted paste replaces
    // the value outright.
    const auto paste_keys = [&] {
        c86->selectAll();
        QKeyEvent control_v(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(c86, &control_v);
        c86->selectAll();
        QKeyEvent shift_insert(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QCoreApplication::sendEvent(c86, &shift_insert);
    };
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c86);
    ASSERT_TRUE(face && face->editableTextInterface());

    // Each of these inputs must fail the box's rules. They cover text of another shape, other
    // characters, lower case and 14 characters.
    for (const QString& refused : {QStringLiteral("NOT A PN!"), QStringLiteral("ABC00A5B6C7D8E9"),
                                   QStringLiteral("abc34a5b6c7d8e9"), QStringLiteral("ABC34A5B6C7D8E")}) {
        SCOPED_TRACE(refused.toStdString());
        QApplication::clipboard()->setText(refused);
        paste_keys();
        EXPECT_EQ(c86->text(), kept);
        c86->selectAll();
        // paste() is the route the context menu takes, separate from the key events.
        c86->paste(); // the context menu's way
        EXPECT_EQ(c86->text(), kept);
        // A screen reader can write the value or replace a range. Both must meet the same rules as
        // a paste.
        face->setText(QAccessible::Value, refused);
        EXPECT_EQ(c86->text(), kept);
        face->editableTextInterface()->replaceText(0, static_cast<int>(kept.size()), refused);
        EXPECT_EQ(c86->text(), kept);
    }
    // Deleting the first three characters would leave 12, so it is refused too.
    face->editableTextInterface()->deleteText(0, 3);
    EXPECT_EQ(c86->text(), kept);

    // What the dialog writes gets in by every way, the cleared form too.
    QApplication::clipboard()->setText(QStringLiteral("QZV29A5B6C7D8E9"));
    paste_keys();
    EXPECT_EQ(c86->text(), QStringLiteral("QZV29A5B6C7D8E9"));
    // The all-dash form, the cleared value, is accepted as well.
    face->setText(QAccessible::Value, QStringLiteral("---------------"));
    EXPECT_EQ(c86->text(), QStringLiteral("---------------"));
    face->editableTextInterface()->replaceText(0, 15, kept);
    EXPECT_EQ(c86->text(), kept);
    // None of the routes above may open the editor.
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u',').toStdString();

    // A locked box takes no key: its dialog does not open.
    auto* c87 = static_cast<QLineEdit*>(Widget("Control_87"));
    // The box is disabled, so neither the key nor the double-click may open its dialog. The
    // read-only Control_86 below must refuse the key too.
    c87->setEnabled(false);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QCoreApplication::sendEvent(c87, &letter);
    Send_Double_Click(c87);
    c86->setReadOnly(true);
    QCoreApplication::sendEvent(c86, &letter);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u',').toStdString();
}

TEST_F(MainWindowTest, HelpOpensItemsPdfInTheApplicationFolder)
{
    QStringList asked;
    // The opener returns false, standing for a failed open. That brings up one Ok-only box with an
    // empty title.
    main->Set_Document_Opener([&](const QString& path) {
        asked << path;
        return false;
    });
    main->mnuHelpContents_Click();
    ASSERT_EQ(asked.size(), 1);
    // The folder as the file system gives it, never upper-cased.
    EXPECT_EQ(asked[0], QCoreApplication::applicationDirPath() + QStringLiteral("/items.pdf"));
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text,
              QStringLiteral("Can not open help file. Acrobat Reader is required."));
    EXPECT_TRUE(boxes.Boxes()[0].title.isEmpty());
    EXPECT_EQ(boxes.Boxes()[0].buttons, platform::MsgButtons::Ok);

    boxes.Clear();
    // A successful open shows no box.
    main->Set_Document_Opener([](const QString&) { return true; });
    main->mnuHelpContents_Click();
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    // app_path must end in a slash.
    EXPECT_TRUE(main_window::app_path().endsWith(QLatin1Char('/')));
}

TEST_F(MainWindowTest, AboutShowsPartNumberVersionAndBuild)
{
    // About takes the build text and appends it after "Version 5.3 " in the version label.
    About about(QStringLiteral("(Build 23)"));
    auto text = [&](const char* name) {
        return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quendrall User Merivane"));
    EXPECT_EQ(text("lblTitle"), QStringLiteral("Quendrall User Merivane"));
    EXPECT_EQ(text("lblPartNumber"), QStringLiteral("P/N: KT6650382-107"));
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 5.3 (Build 23)"));
    EXPECT_EQ(text("lblRevision"), QStringLiteral("Revision"));
    EXPECT_NE(about.findChild<QPushButton*>(QStringLiteral("cmdOK")), nullptr);
}

TEST_F(MainWindowTest, ClosingTheWindowClosesPagesAndTheTypeDialog)
{
    main->show();
    pages->General().ShowMe();
    pages->PIMBIT().ShowMe();
    // close() succeeds with no ORT loaded, and it hides every open page.
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(pages->General().isVisible());
    EXPECT_FALSE(pages->PIMBIT().isVisible());
    // The type dialog is hidden as well.
    EXPECT_FALSE(main->Type_Dialog().isVisible());
}

TEST_F(MainWindowTest, ChooseConfigurationNumberHidesPagesAndAsksForATarget)
{
    pages->Cabin().ShowMe();
    // The callback runs with the dialog up. By then the shown Cabin page has been hidden, and
    // Create_ORT inside the callback gives the dialog's answer.
    When_Type_Dialog_Shows([this](ORT_Type_Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Configuration Number"));
        EXPECT_FALSE(pages->Cabin().isVisible());
        Create_ORT(Row_Of("Option_140"), 1);
    });
    main->ChooseSoftwareConfigNumber();
    EXPECT_TRUE(main->Type_Dialog().Configuration_Chosen());
    // The chosen text has the same "6240118-xx" form as the SDU part-number label, ending in the
    // option's digits.
    EXPECT_EQ(core::Chosen_Type().Software_Config_Text, QStringLiteral("6240118-xx140"));
}
