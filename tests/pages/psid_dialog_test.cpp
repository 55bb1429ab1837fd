// The PSID dialog: presets, the field checks, OK and Cancel, and its use as
// a modal function.
#include "editor/pages/field_edit.h"
#include "editor/pages/page_frame.h"
#include "editor/pages/psid_table_dialog.h"
#include "support/modal_boxes.h"
#include "support/page_test_support.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::Type;

using testsupport::ScriptedMessages;

// Answers the modal PSID dialogs that open while it lives, one step each.
struct Modal_Script : testsupport::Modal_Script<PSID_Table_Dialog> {
    // Hands the steps to the shared script type together with the text "PSID". Each step gets the
    // open dialog by reference, and each step here ends with OK, Cancel or a close, which lets the
    // modal call return.
    explicit Modal_Script(std::deque<Step> steps)
        : testsupport::Modal_Script<PSID_Table_Dialog>(std::move(steps), "PSID")
    {
    }
};

// setText does not pass the key filter, so a value the keys would refuse, such as "8" in SAT ID,
// reaches the checks as it stands.
void Set_Fields(PSID_Table_Dialog& dialog, const QString& sat, const QString& revision,
                const QString& psid_1, const QString& psid_2)
{
    dialog.Control_Sat_ID->setText(sat);
    dialog.Control_Table_Revision->setText(revision);
    dialog.Control_PSID_1->setText(psid_1);
    dialog.Control_PSID_2->setText(psid_2);
}

} // namespace

// The length limits match the tooltip ranges: two octal digits reach 76, three decimal digits 255,
// four hex digits 4C90.
TEST(PsidDialog, ControlsLabelsAndTooltips)
{
    PSID_Table_Dialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("PSID Information"));
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"Label_Sat_ID", "SAT ID"},
                  {"Label_Table_Revision", "Table Revision"},
                  {"Label_PSID_1", "PSID-1"},
                  {"Label_PSID_2", "PSID-2"}};
    // ASSERT_NE ends the test at the first missing label and names it, before text() would be
    // called on a null pointer.
    for (const auto& l : labels) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(l.caption));
        EXPECT_EQ(Tag(label), QStringLiteral("Item 78"));
    }
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label_Hex(1)"))->text(), QStringLiteral("0x"));

    const struct {
        const char* name;
        int max_length;
        const char* tip;
    } fields[] = {{"Control_Sat_ID", 2, "Range: 0 - 76 (octal)"},
                  {"Control_Table_Revision", 3, "Range: 0 - 255"},
                  {"Control_PSID_1", 4, "Range: 1770x to 4C90x or 0000x"},
                  {"Control_PSID_2", 4, "Range: 1770x to 4C90x or 0000x"}};
    for (const auto& f : fields) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(f.name));
        ASSERT_NE(edit, nullptr) << f.name;
        EXPECT_EQ(edit->maxLength(), f.max_length);
        EXPECT_EQ(edit->toolTip(), QString::fromLatin1(f.tip));
    }
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(),
              QStringLiteral("Cancel"));
}

// Type sends key presses, so each field's filter applies: SAT ID drops "8" and "a" and keeps "7";
// revision drops "." and "x"; PSID-1 upper-cases "c" and drops "g", the one character that is no
// hex digit.
TEST(PsidDialog, KeyFilters)
{
    PSID_Table_Dialog dialog;
    // Emptying every field first makes the expected text exactly the characters that pass the
    // filter.
    Set_Fields(dialog, "", "", "", "");
    Type(dialog.Control_Sat_ID, QStringLiteral("8a7"));
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("7"));
    Type(dialog.Control_Table_Revision, QStringLiteral("1.x2"));
    EXPECT_EQ(dialog.Control_Table_Revision->text(), QStringLiteral("12"));
    Type(dialog.Control_PSID_1, QStringLiteral("4cg9"));
    EXPECT_EQ(dialog.Control_PSID_1->text(), QStringLiteral("4C9"));
}

// Fill_Presets writes 0, 0, 1770 and 1770; OK then accepts the changed values and builds the row
// with no box.
TEST(PsidDialog, OkGivesTheCompactRow)
{
    ScriptedMessages boxes;
    PSID_Table_Dialog dialog;
    dialog.Fill_Presets();
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Control_Table_Revision->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Control_PSID_1->text(), QStringLiteral("1770"));
    EXPECT_EQ(dialog.Control_PSID_2->text(), QStringLiteral("1770"));

    Set_Fields(dialog, "7", "12", "1770", "0");
    dialog.OK_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The row traced: SAT ID "7" padded to "07", revision "12" right-aligned in three places as "
    // 12", PSID-1 "1770", PSID-2 "0" padded to "0000". The same layout gives "0025517701770" and
    // "01  000004C90" below.
    EXPECT_EQ(dialog.Result(), QStringLiteral("07 1217700000"));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

// A value a screen reader put in, the focus elsewhere, is checked by OK.
TEST(PsidDialog, OkChecksAFieldSetWithoutTheFocus)
{
    ScriptedMessages boxes;
    PSID_Table_Dialog dialog;
    dialog.Fill_Presets();
    // Put_Field_Text sets the value without a focus-out; 999 fits the three-digit limit but not
    // the 0-255 range, so OK has to catch it itself.
    pages::Put_Field_Text(dialog.Control_Table_Revision, QStringLiteral("999"));
    dialog.OK_Click();
    // A correction by OK counts as a failed OK: result() is not Accepted and Result() stays empty,
    // while the field keeps the corrected 255.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Result().isEmpty());
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Value Out of Range, Setting to Maximum")});
    EXPECT_EQ(dialog.Control_Table_Revision->text(), QStringLiteral("255"));
}

TEST(PsidDialog, BothPsidsZeroAreRefusedHoweverTyped)
{
    ScriptedMessages boxes;
    PSID_Table_Dialog dialog;
    // PSID-2 is tried as "0" and as "0000" to show that the check compares the value, not the
    // text.
    for (const char* zero : {"0", "0000"}) {
        // The box list is cleared on each pass, so the count of one refers to this OK only.
        boxes.Clear();
        Set_Fields(dialog, "1", "0", "0", QString::fromLatin1(zero));
        dialog.OK_Click();
        EXPECT_TRUE(dialog.Result().isEmpty());
        ASSERT_EQ(boxes.Boxes().size(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("At least one PSID must be non-zero"));
        // This refusal has no icon and an empty title, unlike the range boxes, which are titled
        // with the field's name.
        EXPECT_EQ(boxes.Boxes()[0].icon, platform::MsgIcon::None);
        EXPECT_TRUE(boxes.Boxes()[0].title.isEmpty()); // the program's title
        // The values stay for the user to change.
        EXPECT_EQ(dialog.Control_PSID_2->text(), QString::fromLatin1(zero));
    }
    // With a non-zero PSID-2 the same OK is accepted; PSID-1 "0" is kept and written as "0000" in
    // the row.
    dialog.Control_PSID_2->setText(QStringLiteral("4C90"));
    dialog.OK_Click();
    EXPECT_EQ(dialog.Result(), QStringLiteral("01  000004C90"));
}

// Each case sets PSID-1 and runs the field check directly: below 1770 is raised to 1770, above
// 4C90 lowered to 4C90, empty takes the default 1770, and "0" is let through without a box. "2abc"
// lies in range and is only upper-cased.
TEST(PsidDialog, PsidFieldsCorrectToTheRangeOrKeepZero)
{
    ScriptedMessages boxes;
    PSID_Table_Dialog dialog;
    const struct {
        const char* typed;
        const char* result;
        const char* box;
    } cases[] = {
        {"1000", "1770", "Value Out of Range, Setting to Minimum"},
        {"5000", "4C90", "Value Out of Range, Setting to Maximum"},
        {"", "1770", "Value Out of Range, Setting to Default"},
        {"0", "0", nullptr},
        {"2abc", "2ABC", nullptr},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        dialog.Control_PSID_1->setText(QString::fromLatin1(c.typed));
        // The PSID fields let the focus move on after a correction.
        EXPECT_FALSE(pages::Validate_Field(dialog.Control_PSID_1)) << c.typed;
        EXPECT_EQ(dialog.Control_PSID_1->text(), QString::fromLatin1(c.result));
        // A null box marks the cases that pass with no box; otherwise exactly one box, titled
        // "PSID-1", is expected.
        if (c.box) {
            ASSERT_EQ(boxes.Boxes().size(), 1) << c.typed;
            EXPECT_EQ(boxes.Boxes()[0].text, QString::fromLatin1(c.box));
            EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("PSID-1"));
        } else {
            EXPECT_TRUE(boxes.Boxes().isEmpty()) << c.typed;
        }
    }
}

TEST(PsidDialog, SatIdAndRevisionHoldTheFocusWhenCorrected)
{
    ScriptedMessages boxes;
    PSID_Table_Dialog dialog;
    dialog.Control_Sat_ID->setText(QStringLiteral("76"));
    // Validate_Field returns whether the focus must stay: false for 76, which is already in range
    // and shows nothing.
    EXPECT_FALSE(pages::Validate_Field(dialog.Control_Sat_ID));
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("76"));
    EXPECT_TRUE(boxes.Boxes().isEmpty());

    // Octal 77 marks an empty slot in the record: the range ends at 76.
    dialog.Control_Sat_ID->setText(QStringLiteral("77"));
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_Sat_ID));
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("76"));
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Value Out of Range, Setting to Maximum"));
    // The box title is "Sat ID", spelled differently from the caption "SAT ID".
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Sat ID"));

    boxes.Clear();

    // A character outside the octal digits: the character box, then the default.
    dialog.Control_Sat_ID->setText(QStringLiteral("8"));
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_Sat_ID));
    // The default comes back padded to two digits, "00".
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("00"));
    ASSERT_EQ(boxes.Boxes().size(), 2);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Sat ID contains invalid character"));
    EXPECT_EQ(boxes.Boxes()[1].text, QStringLiteral("Value Out of Range, Setting to Default"));
    EXPECT_EQ(boxes.Boxes()[1].title, QStringLiteral("Sat ID"));

    boxes.Clear();
    // 256 is one above the revision's top of 255; this clamp keeps the focus too, and the box
    // carries the "Table Revision" title.
    dialog.Control_Table_Revision->setText(QStringLiteral("256"));
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_Table_Revision));
    EXPECT_EQ(dialog.Control_Table_Revision->text(), QStringLiteral("255"));
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Table Revision"));
}

// The dialog is shown and active and the revision field has real focus, so OK meets the focused
// field first: 300 is clamped to 255, the dialog stays open with no result, and a second OK with
// nothing left to correct accepts and hides it.
TEST(PsidDialog, OkWithACorrectedFocusedFieldStaysOpen)
{
    ScriptedMessages boxes;
    PSID_Table_Dialog dialog;
    dialog.Fill_Presets();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.Control_Table_Revision->setFocus();
    // processEvents lets the activation and focus change take effect before the text is set.
    QApplication::processEvents();
    dialog.Control_Table_Revision->setText(QStringLiteral("300"));
    dialog.OK_Click();
    EXPECT_TRUE(dialog.Result().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Control_Table_Revision->text(), QStringLiteral("255"));
    ASSERT_EQ(boxes.Boxes().size(), 1);

    dialog.OK_Click();
    EXPECT_EQ(dialog.Result(), QStringLiteral("0025517701770"));
    EXPECT_FALSE(dialog.isVisible());
}

// Add_Sat runs the dialog modally and the script answers it; the filled fields are thrown away
// both by Cancel and by close(), and neither path shows a box.
TEST(PsidDialog, CancelAndCloseGiveNothing)
{
    ScriptedMessages boxes;
    {
        // The blocks end each script's life, so each one answers only the Add_Sat call in its own
        // block.
        Modal_Script script({[](PSID_Table_Dialog& d) {
            Set_Fields(d, "3", "1", "1770", "0");
            d.CancelButton->click();
        }});
        EXPECT_TRUE(PSID_Table_Dialog::Add_Sat().isEmpty());
    }
    {
        Modal_Script script({[](PSID_Table_Dialog& d) {
            Set_Fields(d, "3", "1", "1770", "0");
            d.close(); // the window's close button
        }});
        EXPECT_TRUE(PSID_Table_Dialog::Add_Sat().isEmpty());
    }
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

// seen records the four fields as each dialog opens, before the step changes anything, so the test
// checks what Add_Sat, Edit_Sat and Edit_Entered fill in.
TEST(PsidDialog, ModalAddAndEdit)
{
    ScriptedMessages boxes;
    QStringList seen;
    {
        Modal_Script script({[&](PSID_Table_Dialog& d) {
            seen << d.Control_Sat_ID->text() + "|" + d.Control_Table_Revision->text() + "|" +
                        d.Control_PSID_1->text() + "|" + d.Control_PSID_2->text();
            Set_Fields(d, "12", "7", "2000", "0");
            d.OKButton->click();
        }});
        // "12", "7", "2000" and "0" become "12", "  7", "2000" and "0000".
        EXPECT_EQ(PSID_Table_Dialog::Add_Sat(), QStringLiteral("12  720000000"));
    }
    {
        Modal_Script script({[&](PSID_Table_Dialog& d) {
            seen << d.Control_Sat_ID->text() + "|" + d.Control_Table_Revision->text() + "|" +
                        d.Control_PSID_1->text() + "|" + d.Control_PSID_2->text();
            d.Control_PSID_2->setText(QStringLiteral("1771"));
            d.OKButton->click();
        }});
        // Edit_Sat reads a spaced line with 0x prefixes; it opens as 63|200|4C90|0000, and only
        // PSID-2 is changed, to 1771.
        EXPECT_EQ(PSID_Table_Dialog::Edit_Sat(QStringLiteral("63     200   0x4C90 0x0000")),
                  QStringLiteral("632004C901771"));
    }
    {
        Modal_Script script({[&](PSID_Table_Dialog& d) {
            seen << d.Control_Sat_ID->text() + "|" + d.Control_Table_Revision->text() + "|" +
                        d.Control_PSID_1->text() + "|" + d.Control_PSID_2->text();
            d.OKButton->click();
        }});
        // Edit_Entered takes the compact row itself: "05  9ABCD0000" opens as 05|9|ABCD|0000, and
        // OK with no change returns the same row.
        EXPECT_EQ(PSID_Table_Dialog::Edit_Entered(QStringLiteral("05  9ABCD0000")),
                  QStringLiteral("05  9ABCD0000"));
    }
    EXPECT_EQ(seen, (QStringList{"0|0|1770|1770", "63|200|4C90|0000", "05|9|ABCD|0000"}));
}

TEST(PsidDialog, OKClickedRightAfterAPSIDWasCorrectedGoesOn)
{
    // A real box: the release of the click on OK goes to it.
    testsupport::Modal_Boxes boxes;
    PSID_Table_Dialog dialog;
    dialog.Fill_Presets();
    // While_Shown releases the mouse through the window while a real box is up, so the release of
    // the click on OK reaches that box.
    boxes.While_Shown([&dialog] { testsupport::Release_Through_Window(dialog.OKButton); });
    testsupport::Activate(&dialog);
    testsupport::Focus(dialog.Control_PSID_1);
    dialog.Control_PSID_1->setText(QStringLiteral("1000"));

    // The test expects the press on OK to lead to the PSID-1 check, which raises 1000 to 1770 with
    // the minimum box; OK must not stay down, and the click must still accept.
    QTest::mousePress(dialog.OKButton, Qt::LeftButton);
    testsupport::Settle();

    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Value Out of Range, Setting to Minimum")});
    EXPECT_EQ(dialog.Control_PSID_1->text(), QStringLiteral("1770"));
    EXPECT_FALSE(dialog.OKButton->isDown());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The accepted row holds the corrected value: "00", "  0", "1770", "1770".
    EXPECT_EQ(dialog.Result(), QStringLiteral("00  017701770"));
}
