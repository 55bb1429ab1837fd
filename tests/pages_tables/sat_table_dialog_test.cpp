// The satellite dialog: its controls, loading and reading rows, the field
// checks, the longitude spin button, and Cancel and the close box.
#include "editor/pages_tables/sat_table_dialog.h"

#include "editor/pages/field_edit.h"
#include "editor/pages/page_frame.h"
#include "support/page_test_support.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace modSat_Table_Dialog;
using testsupport::ScriptedMessages;

namespace {

// Each test calls this before the call that shows the dialog. The text names the dialog for
// testsupport::On_Dialog.
void On_Sat_Dialog(std::function<void(Sat_Table_Dialog&)> step)
{
    testsupport::On_Dialog(std::move(step), "the satellite dialog");
}

// The Services bits are 0, 2 and 5, and bit k maps to service box k. Sat_ID 3 is shown as "03",
// Pref 0 selects "Not Considered", and 178.5 degrees is 1785 tenths.
Sat_Row Sample()
{
    Sat_Row row;
    row.Sat_ID = 3;
    row.Name = QStringLiteral("POR");
    row.Pref = 0;
    row.Services = 0b100101;
    row.Longitude = 178.5F;
    return row;
}

} // namespace

TEST(SatDialogTest, ControlsCaptionsAndTags)
{
    // Names such as "Label_95(0)" are the objectName strings exactly as the dialog sets them.
    Sat_Table_Dialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Satellite Information"));
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"Label_Sat_ID", "SAT ID"},          {"Label_Sat_Name", "Sat Name"},
                  {"Label_91", "Preference Selection"}, {"Label_95(0)", "Services Offered"},
                  {"Label_95(1)", "Sat Longitude"},     {"Label_95(2)", "degrees"},
                  {"Label1", "To set the longitude, also select a service, otherwise the default longitude will "
                             "be stored."}};
    for (const auto& l : labels) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(l.caption));
    }
    EXPECT_EQ(Tag(dialog.findChild<QGroupBox*>(QStringLiteral("Frame_91"))), QStringLiteral("Item 91"));
    EXPECT_EQ(Tag(dialog.findChild<QGroupBox*>(QStringLiteral("Frame_95"))), QStringLiteral("Item 95"));
    // The six service boxes are listed in bit order, each with its caption and its tag code.
    const char* const captions[6] = {"SBB", "S64-ISDN", "S64-MPDS", "8.4kbps C-chan", "21kbps C-chan", "CN11/58"};
    const char* const codes[6] = {"SBB", "ISDN", "MPDS", "8.4k", "21k", "CN11"};
    for (int k = 0; k < 6; ++k) {
        auto* box = dialog.findChild<QCheckBox*>(Array_Name(QStringLiteral("Control_95_Srv"), k));
        ASSERT_NE(box, nullptr) << k;
        EXPECT_EQ(box->text(), QString::fromLatin1(captions[k]));
        EXPECT_EQ(Tag(box), QString::fromLatin1(codes[k]));
    }
    auto* pref = dialog.findChild<QComboBox*>(QStringLiteral("Control_91"));
    ASSERT_NE(pref, nullptr);
    ASSERT_EQ(pref->count(), 2);
    EXPECT_EQ(pref->itemText(0), QStringLiteral("Not Considered (0)"));
    EXPECT_EQ(pref->itemText(1), QStringLiteral("Considered (1)"));
    EXPECT_EQ(pref->toolTip(), QStringLiteral("Default: Considered (1)"));
    // The SAT ID is octal, so two digits with a maximum of 76 cover its whole range. The name
    // field holds at most five characters.
    EXPECT_EQ(dialog.Control_Sat_ID->toolTip(), QStringLiteral("Range: 0 - 76 (octal)"));
    EXPECT_EQ(dialog.Control_95_Lng->toolTip(), QStringLiteral("Range: -180 to 180"));
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("0.0"));
    EXPECT_NE(dialog.findChild<QWidget*>(QStringLiteral("UpDown_95_Lng")), nullptr);
    EXPECT_EQ(dialog.Control_Sat_ID->maxLength(), 2);
    EXPECT_EQ(dialog.Control_Sat_Name->maxLength(), 5);
}

TEST(SatDialogTest, RowsLoadAndReadBack)
{
    Sat_Table_Dialog dialog;
    // Load_Row then Read_Row must give back a row equal to the one loaded.
    dialog.Load_Row(Sample());
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("03"));
    EXPECT_EQ(dialog.Control_Sat_Name->text(), QStringLiteral("POR"));
    EXPECT_EQ(dialog.Control_91->currentIndex(), 0);
    EXPECT_TRUE(dialog.Control_95_Srv[0]->isChecked());
    EXPECT_FALSE(dialog.Control_95_Srv[1]->isChecked());
    EXPECT_TRUE(dialog.Control_95_Srv[5]->isChecked());
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("178.5"));
    EXPECT_EQ(dialog.Longitude_Tenths(), 1785);
    EXPECT_EQ(dialog.Read_Row(), Sample());

    // After Clear_Fields, the empty ID reads as 0 and Pref falls back to 1, which is "Considered",
    // matching the combo box tooltip. No services are set and the longitude is 0.
    dialog.Clear_Fields();
    const Sat_Row empty = dialog.Read_Row();
    EXPECT_EQ(empty.Sat_ID, 0);
    EXPECT_TRUE(empty.Name.isEmpty());
    EXPECT_EQ(empty.Pref, 1);
    EXPECT_EQ(empty.Services, 0);
    EXPECT_EQ(empty.Longitude, 0.0F);
    EXPECT_EQ(dialog.Longitude_Tenths(), 0);
}

TEST(SatDialogTest, SatIdAcceptsAtMost76)
{
    ScriptedMessages boxes;
    Sat_Table_Dialog dialog;
    // Octal 77 is over the maximum, so the field is clamped to 76 with one box titled "SAT ID". In
    // each case here, Validate_Field returns true only when it raised a box. Padding "5" to "05"
    // alone returns false.
    dialog.Control_Sat_ID->setText(QStringLiteral("77"));
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_Sat_ID));
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("76"));
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Value Out of Range, Setting to Maximum"));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("SAT ID"));
    dialog.Control_Sat_ID->setText(QStringLiteral("5"));
    EXPECT_FALSE(pages::Validate_Field(dialog.Control_Sat_ID));
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("05"));
}

TEST(SatDialogTest, NameAdmitsNoBlank)
{
    ScriptedMessages boxes;
    Sat_Table_Dialog dialog;
    // typing or pasting a blank never reaches the field
    EXPECT_EQ(pages::Filter_Text(QStringLiteral("a b-1"), pages::Find_Field(dialog.Control_Sat_Name)->Char_Set()),
              QStringLiteral("AB-1"));
    dialog.Control_Sat_Name->setText(QStringLiteral("A B"));
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_Sat_Name));
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Sat Name contains invalid character"));
    // blanks around the name are simply trimmed
    boxes.Clear();
    // Trimming " IOR " to "IOR" raises no box and returns false.
    dialog.Control_Sat_Name->setText(QStringLiteral(" IOR "));
    EXPECT_FALSE(pages::Validate_Field(dialog.Control_Sat_Name));
    EXPECT_EQ(dialog.Control_Sat_Name->text(), QStringLiteral("IOR"));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

TEST(SatDialogTest, LongitudeFieldClampsAndMovesTheSpinButton)
{
    ScriptedMessages boxes;
    Sat_Table_Dialog dialog;
    // 179.9 is clamped to 179.5, which is 1795 tenths, with one box titled "Sat Longitude".
    dialog.Control_95_Lng->setText(QStringLiteral("179.9"));
    EXPECT_TRUE(pages::Validate_Field(dialog.Control_95_Lng));
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("179.5"));
    EXPECT_EQ(dialog.Longitude_Tenths(), 1795);
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Value Out of Range, Setting to Maximum"));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Sat Longitude"));

    // The text is shown to one decimal, so -12.26 becomes "-12.3". The stored value is the nearest
    // half degree: -12.5 is 0.24 away and -12.0 is 0.26 away, so it is -125 tenths.
    dialog.Control_95_Lng->setText(QStringLiteral("-12.26"));
    EXPECT_FALSE(pages::Validate_Field(dialog.Control_95_Lng));
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("-12.3"));
    EXPECT_EQ(dialog.Longitude_Tenths(), -125); // the nearest half degree

    // The arrows move in half degrees from the stored value: -12.5 goes up to -12.0, then down
    // twice to -12.5 and -13.0.
    dialog.UpDown_95_Lng->Up_Button()->click();
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("-12.0"));
    dialog.UpDown_95_Lng->Down_Button()->click();
    dialog.UpDown_95_Lng->Down_Button()->click();
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("-13.0"));
    // The arrows step from what the field shows, within the range.
    dialog.Set_Longitude_Tenths(0);
    dialog.Control_95_Lng->setText(QStringLiteral("179.5"));
    dialog.UpDown_95_Lng->Up_Button()->click();
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("179.5"));
    dialog.Control_95_Lng->setText(QStringLiteral("-180.0"));
    dialog.UpDown_95_Lng->Down_Button()->click();
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("-180.0"));
}

TEST(SatDialogTest, AddReadsTheFieldsOnOK)
{
    ScriptedMessages boxes;
    Sat_Table_Dialog dialog;
    // The dialog is loaded with a sample row, but when Sat_Dialog_To_Row shows it the fields start
    // blank and Pref is back at 1.
    dialog.Load_Row(Sample()); // left over from an earlier showing
    On_Sat_Dialog([](Sat_Table_Dialog& d) {
        EXPECT_TRUE(d.Control_Sat_ID->text().isEmpty());
        EXPECT_TRUE(d.Control_Sat_Name->text().isEmpty());
        EXPECT_EQ(d.Control_91->currentIndex(), 1);
        EXPECT_FALSE(d.Control_95_Srv[0]->isChecked());
        d.Control_Sat_ID->setText(QStringLiteral("12"));
        d.Control_Sat_Name->setText(QStringLiteral("EMEA"));
        d.Control_95_Srv[1]->setChecked(true);
        d.Control_95_Lng->setText(QStringLiteral("25.0"));
        d.OKButton->click();
    });
    // This call shows the dialog and runs the step above, then copies the fields into the row.
    // Octal 12 is 10, and service box 1 alone is 0b10.
    Sat_Row row;
    Sat_Dialog_To_Row(dialog, row);
    EXPECT_EQ(row.Sat_ID, 10);
    EXPECT_EQ(row.Name, QStringLiteral("EMEA"));
    EXPECT_EQ(row.Pref, 1);
    EXPECT_EQ(row.Services, 0b10);
    EXPECT_EQ(row.Longitude, 25.0F);
}

// OK checks every field, also one that never had the focus: an empty SAT ID
// is not taken as 00 behind the user's back.
TEST(SatDialogTest, OkChecksTheFieldsThatNeverHadTheFocus)
{
    ScriptedMessages boxes;
    Sat_Table_Dialog dialog;
    // OK validates every field, not only the one that had the focus. The empty ID is shown as "00"
    // and one "SAT ID" box is raised, and the dialog stays open without being accepted.
    dialog.Clear_Fields(); // as a new satellite opens it
    dialog.show();
    dialog.OKButton->setFocus();
    dialog.Control_Sat_Name->setText(QStringLiteral("BM"));
    dialog.OKButton->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Boxes().size(), 1) << boxes.Texts().join(u'|').toStdString();
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("SAT ID"));
    EXPECT_EQ(dialog.Control_Sat_ID->text(), QStringLiteral("00")); // shown before it is taken
}

// A value a screen reader put in, the focus elsewhere, is checked by OK.
TEST(SatDialogTest, OkChecksALongitudeSetWithoutTheFocus)
{
    ScriptedMessages boxes;
    Sat_Table_Dialog dialog;
    dialog.Load_Row(Sample());
    // "999" is set while the focus is elsewhere. OK still clamps it to 179.5 with one box and does
    // not accept the dialog.
    pages::Put_Field_Text(dialog.Control_95_Lng, QStringLiteral("999"));
    dialog.OKButton->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Value Out of Range, Setting to Maximum")});
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("179.5"));
}

TEST(SatDialogTest, CancelAndCloseBoxLeaveNoName)
{
    ScriptedMessages boxes;
    Sat_Table_Dialog dialog;
    // Sat_Row_To_Dialog shows the row's values, as the "POR" check in the step shows.
    On_Sat_Dialog([](Sat_Table_Dialog& d) {
        EXPECT_EQ(d.Control_Sat_Name->text(), QStringLiteral("POR"));
        d.CancelButton->click();
    });
    Sat_Row row = Sample();
    // After Cancel, the row's Name is empty and the dialog is left cleared, with longitude "0.0"
    // and Pref 1.
    Sat_Row_To_Dialog(dialog, row);
    EXPECT_TRUE(row.Name.isEmpty());
    EXPECT_EQ(dialog.Control_95_Lng->text(), QStringLiteral("0.0"));
    EXPECT_EQ(dialog.Control_91->currentIndex(), 1);

    // The close box has the same effect as Cancel: the Name is emptied and the ID field is left
    // blank.
    On_Sat_Dialog([](Sat_Table_Dialog& d) { d.close(); });
    row = Sample();
    Sat_Row_To_Dialog(dialog, row);
    EXPECT_TRUE(row.Name.isEmpty());
    EXPECT_TRUE(dialog.Control_Sat_ID->text().isEmpty());
}
