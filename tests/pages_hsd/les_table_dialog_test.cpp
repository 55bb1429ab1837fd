/*
 * Tests the LES table dialog: the controls and start state after Prepare_Add, the key filters and
 * single-field checks, how OK builds the compact entry or refuses, and the modal Add_LES and
 * Edit_LES functions. Each modal run is answered through hsdtest::When_Modal, which hands the open
 * widget to a callback; As_Dialog casts it back to the dialog so the callback can read and press
 * its controls. ScriptedMessages catches every message box so a test can read back its text, title
 * and icon.
 */
#include "editor/pages_hsd/les_table_dialog.h"

#include "editor/pages/field_edit.h"
#include "hsd_test_support.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using testsupport::ScriptedMessages;

namespace {

// qobject_cast yields null if the modal widget is not an LES_Table_Dialog; EXPECT_NE records the
// failure without ending the test, and the pointer is returned as it is.
LES_Table_Dialog* As_Dialog(QWidget* widget)
{
    auto* dialog = qobject_cast<LES_Table_Dialog*>(widget);
    EXPECT_NE(dialog, nullptr);
    return dialog;
}

} // namespace

// Prepare_Add leaves the preference list with the ten digits 0 to 9 and entry 1 selected, SAT ID
// empty, and OK as the default button, so Enter in a field presses OK. The length limits match the
// ranges in the tooltips: two octal digits reach 76, three decimal digits reach 999.
TEST(LesTableDialog, ControlsAndAddState)
{
    LES_Table_Dialog dialog;
    dialog.Prepare_Add();
    for (const char* name : {"Control_Sat_ID", "Control_LES_ID", "Control_Preference", "OKButton",
                             "CancelButton", "Label_Sat_ID", "Label_LES_ID", "Label_Preference"})
        EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(dialog.Label_Sat_ID->text(), QStringLiteral("SAT ID"));
    EXPECT_EQ(dialog.Label_LES_ID->text(), QStringLiteral("LES ID"));
    EXPECT_EQ(dialog.Label_Preference->text(), QStringLiteral("Preference"));
    EXPECT_EQ(dialog.Control_Sat_ID->toolTip(), QStringLiteral("Range: 0 - 76 (octal)"));
    EXPECT_EQ(dialog.Control_LES_ID->toolTip(), QStringLiteral("Range: 0 - 999"));
    EXPECT_EQ(dialog.Control_Sat_ID->maxLength(), 2);
    EXPECT_EQ(dialog.Control_LES_ID->maxLength(), 3);
    ASSERT_EQ(dialog.Control_Preference->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dialog.Control_Preference->itemText(i), QString::number(i));
    EXPECT_EQ(dialog.Control_Preference->currentIndex(), 1);
    EXPECT_TRUE(dialog.Control_Sat_ID->text().isEmpty());
    EXPECT_TRUE(dialog.OKButton->isDefault());
}

// Validate_Field returns whether the focus must stay in the field: false after a value that passes
// or is only padded, true after a range correction.
TEST(LesTableDialog, FieldChecks)
{
    ScriptedMessages messages;
    LES_Table_Dialog dialog;
    hsdtest::Type(dialog.Control_Sat_ID, "8971");
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("71")); // 8 and 9 swallowed
    // A valid single digit is padded to two, "7" to "07", with no box and the focus free to leave.
    dialog.Control_Sat_ID->setText("7");
    EXPECT_FALSE(pages::Validate_Field(dialog.Control_Sat_ID));
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("07"));
    dialog.Control_Sat_ID->setText("77");
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_Sat_ID)); // the focus stays
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("76"));
    ASSERT_EQ(messages.Boxes().size(), 1);
    EXPECT_EQ(messages.Boxes()[0].text, QStringLiteral("Value Out of Range, Setting to Maximum"));
    EXPECT_EQ(messages.Boxes()[0].title, QStringLiteral("SAT ID"));

    messages.Clear();
    // An empty LES ID takes its default 0 here, and the box title is the field's caption "LES ID",
    // not the dialog title.
    dialog.Control_LES_ID->setText("");
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_LES_ID));
    EXPECT_EQ(dialog.Control_LES_ID->text(), QStringLiteral("0"));
    EXPECT_EQ(messages.Boxes()[0].title, QStringLiteral("LES ID"));
    EXPECT_EQ(messages.Boxes()[0].text, QStringLiteral("Value Out of Range, Setting to Default"));
}

// OK checks the focused LES ID and then builds the entry with no box.
TEST(LesTableDialog, OkBuildsTheCompactEntry)
{
    ScriptedMessages messages;
    LES_Table_Dialog dialog;
    dialog.Prepare_Add();
    dialog.Control_Sat_ID->setText("7");
    dialog.Control_LES_ID->setText("12");
    dialog.Control_LES_ID->setFocus(); // the focused field is checked by OK
    dialog.OK_Click();
    // The entry traced: SAT ID "7" as "07", LES ID "12" right-aligned in three places as " 12",
    // and the preference index 1 from Prepare_Add as one digit, giving "07 121".
    EXPECT_EQ(dialog.Result(), QStringLiteral("07 121"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.Boxes().isEmpty());
}

// A value a screen reader put in, the focus elsewhere, is checked by OK.
TEST(LesTableDialog, OkChecksAFieldSetWithoutTheFocus)
{
    ScriptedMessages messages;
    LES_Table_Dialog dialog;
    dialog.Prepare_Add();
    dialog.Control_LES_ID->setText("12");
    dialog.Control_LES_ID->setFocus();
    // Put_Field_Text changes SAT ID while LES ID keeps the focus, so no focus-out check runs on
    // it; OK must clamp 77 to 76 itself, and a clamp makes that OK fail.
    pages::Put_Field_Text(dialog.Control_Sat_ID, QStringLiteral("77"));
    dialog.OK_Click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Result().isEmpty());
    EXPECT_EQ(messages.Texts(), QStringList{"Value Out of Range, Setting to Maximum"});
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("76"));
}

// The first OK meets the empty SAT ID that has the focus, writes the default "00" and stays open.
// The second finds LES ID empty and, unlike the field check that would put 0 in it, refuses with
// an exclamation box titled with a range.
TEST(LesTableDialog, OkAtOnceChecksTheSatFieldFirst)
{
    ScriptedMessages messages;
    LES_Table_Dialog dialog;
    dialog.Prepare_Add();
    testsupport::Activate(&dialog); // the user is in the field it opens with
    dialog.OK_Click();
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("00"));
    EXPECT_EQ(messages.Texts(), QStringList{"Value Out of Range, Setting to Default"});
    EXPECT_TRUE(dialog.Result().isEmpty());
    dialog.OK_Click();
    ASSERT_EQ(messages.Boxes().size(), 2);
    EXPECT_EQ(messages.Boxes()[1].text, QStringLiteral("Enter LES ID in range of 0-999"));
    EXPECT_EQ(messages.Boxes()[1].title, QStringLiteral("LES ID out of range"));
    EXPECT_EQ(messages.Boxes()[1].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(dialog.Result().isEmpty());

    // An empty SAT ID with the focus elsewhere.
    messages.Clear();
    dialog.Control_LES_ID->setFocus();
    // With the focus in LES ID, an emptied SAT ID is not given a default: OK refuses with its own
    // range box instead.
    dialog.Control_Sat_ID->clear();
    dialog.Control_LES_ID->setText("5");
    dialog.OK_Click();
    EXPECT_EQ(messages.Texts(), QStringList{"Enter SAT ID in range of 0-76 octal"});
    EXPECT_EQ(messages.Boxes()[0].title, QStringLiteral("SAT ID out of range"));
    EXPECT_TRUE(dialog.Result().isEmpty());
}

// Edit_LES reads the spaced line "03  555  1" into the three controls and returns the compact
// "035551" (two, three and one places); the caption passed in becomes the window title.
TEST(LesTableDialog, EditOpensWithTheLineAndReturnsIt)
{
    ScriptedMessages messages;
    QString opened_sat, opened_les;
    int opened_pref = -1;
    QString caption;
    hsdtest::When_Modal([&](QWidget* widget) {
        LES_Table_Dialog* dialog = As_Dialog(widget);
        caption = dialog->windowTitle();
        opened_sat = dialog->Control_Sat_ID->text();
        opened_les = dialog->Control_LES_ID->text();
        opened_pref = dialog->Control_Preference->currentIndex();
        dialog->OKButton->click();
    });
    const QString entry = Edit_LES(nullptr, QStringLiteral("Swift64 MPDS LES Information"),
                                   QStringLiteral("03  555  1"));
    EXPECT_EQ(caption, QStringLiteral("Swift64 MPDS LES Information"));
    EXPECT_EQ(opened_sat, QStringLiteral("03"));
    EXPECT_EQ(opened_les, QStringLiteral("555"));
    EXPECT_EQ(opened_pref, 1);
    EXPECT_EQ(entry, QStringLiteral("035551"));
    EXPECT_TRUE(messages.Boxes().isEmpty());
}

// Both Add_LES after Cancel and Edit_LES after the close button return an empty string, and
// neither shows a box.
TEST(LesTableDialog, CancelAndCloseReturnNothing)
{
    ScriptedMessages messages;
    hsdtest::When_Modal([](QWidget* widget) {
        LES_Table_Dialog* dialog = As_Dialog(widget);
        dialog->Control_Sat_ID->setText("5");
        dialog->Control_LES_ID->setText("9");
        dialog->CancelButton->click();
    });
    EXPECT_TRUE(Add_LES(nullptr, QStringLiteral("x")).isEmpty());

    hsdtest::When_Modal([](QWidget* widget) { widget->close(); });
    EXPECT_TRUE(Edit_LES(nullptr, QStringLiteral("x"), QStringLiteral("01   12  1")).isEmpty());

    // A dialog whose OK succeeded and that is then cancelled gives nothing.
    LES_Table_Dialog dialog;
    dialog.Prepare_Add();
    dialog.Control_Sat_ID->setText("01");
    dialog.Control_LES_ID->setText("1");
    dialog.OK_Click();
    EXPECT_EQ(dialog.Result(), QStringLiteral("01  11"));
    // Cancel_Click after a successful OK empties Result() again; the accepted "01  11" was "01", "
    // 1" and preference "1".
    dialog.Cancel_Click();
    EXPECT_TRUE(dialog.Result().isEmpty());
    EXPECT_TRUE(messages.Boxes().isEmpty());
}
