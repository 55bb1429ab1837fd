// The shared page builders: drop-down lists, labels, fields, spin buttons
// that follow their field, focus-decided status hints, the OK/Cancel row and
// list box lines.
#include "editor/core/ort_types.h"
#include "editor/pages/field_edit.h"
#include "editor/pages/page_widgets.h"
#include "support/page_test_support.h"
#include "support/scripted_messages.h"
#include "support/versions_guard.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testsupport::Versions_Guard;

// Builds the shared page widgets through the pages builders and checks what they leave behind:
// object names, Tag properties, tooltips, spin values, focus-decided status text, the OK/Cancel
// row, list lines and what a screen reader reads from a drop-down list. Send_Focus delivers focus
// events straight to a control, so bound hints are decided without the window ever taking real
// focus. Labelled_List pairs a combo with its captioning label the way a page does, and the
// accessibility tests rely on that pairing for the combo's name. Tests that change the airframer
// levels in core::Versions() do so while a Versions_Guard is alive.
void Send_Focus(QWidget* control, QEvent::Type type)
{
    // Sent through sendEvent rather than by focusing the widget, so the control need not be shown
    // or in an active window for its focus handlers to run.
    QFocusEvent event(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &event);
}

// A window holding one drop-down list captioned by its label, as a page
// lays them out.
struct Labelled_List {
    // The window is declared first, so it is built before combo. Adding combo to the layout
    // reparents it to the window, so both are destroyed with the window.
    QWidget window;
    QComboBox* combo;

    // Number builds both object names, so "01" gives Control_01 for the combo and Label_01 for its
    // label.
    Labelled_List(const QString& number, const QString& caption, const QStringList& entries)
        : combo(pages::Make_Combo(QStringLiteral("Control_") + number, entries))
    {
        auto* layout = new QHBoxLayout(&window);
        QLabel* label = pages::Make_Label(QStringLiteral("Label_") + number, caption);
        layout->addWidget(label);
        layout->addWidget(combo);
        // The accessibility test below expects the combo's accessible name to be this label's
        // caption, which rests on this link.
        pages::Label_Field(label, combo);
    }
};

} // namespace

TEST(PageWidgets, CombosStartOnTheFirstEntryOrOnNone)
{
    const QStringList entries{QStringLiteral("Off"), QStringLiteral("On")};
    // Held in a unique_ptr because no parent is given, so nothing else deletes it.
    std::unique_ptr<QComboBox> first(pages::Make_Combo(QStringLiteral("Control_01"), entries));
    EXPECT_EQ(first->objectName(), QStringLiteral("Control_01"));
    EXPECT_EQ(testsupport::Entries(first.get()), entries);
    EXPECT_EQ(first->currentIndex(), 0);
    EXPECT_TRUE(first->toolTip().isEmpty());

    // With No_Entry the combo starts at index -1 with empty text, and the third argument becomes
    // the tooltip; the default start is index 0 with no tooltip.
    std::unique_ptr<QComboBox> none(pages::Make_Combo(QStringLiteral("Control_10"), entries,
                                                      QStringLiteral("Default: On"),
                                                      pages::Combo_Start::No_Entry));
    EXPECT_EQ(none->currentIndex(), -1);
    EXPECT_EQ(none->currentText(), QString());
    EXPECT_EQ(none->toolTip(), QStringLiteral("Default: On"));
}

TEST(PageWidgets, LabelsCarryATagOnlyWhenGiven)
{
    QWidget parent;
    // Given a parent, the label is owned by it, so no unique_ptr is needed here.
    QLabel* tagged = pages::Make_Label(QStringLiteral("Label_Sec_L0(2)"), QStringLiteral("Item text"),
                                       QStringLiteral("Item 30"), &parent);
    EXPECT_EQ(tagged->parent(), &parent);
    EXPECT_EQ(tagged->text(), QStringLiteral("Item text"));
    EXPECT_EQ(Tag(tagged), QStringLiteral("Item 30"));
    std::unique_ptr<QLabel> unit(pages::Make_Label(QStringLiteral("Label_Sec_L0(9)"), QStringLiteral("dBW")));
    // With no tag given, the Tag property is absent entirely (an invalid QVariant), not set to an
    // empty string.
    EXPECT_FALSE(unit->property("Tag").isValid());

    // Each row is an index, a caption and a tag. Index 1 has no row, so labels[1] stays nullptr. A
    // null tag and an empty tag both leave Tag unset. Names are the prefix plus the index in
    // brackets, e.g. Label_User_L0(2).
    const pages::Label_Row rows[] = {{0, "First", "Item 1"}, {2, "Unit", nullptr}, {3, "Blank", ""}};
    std::array<QLabel*, 4> labels{};
    pages::Make_Labels(labels, QStringLiteral("Label_User_L0"), rows);
    // Only the three labels that were made are handed to unique_ptr; labels[1] is null and is left
    // out.
    std::unique_ptr<QLabel> owned[] = {std::unique_ptr<QLabel>(labels[0]), std::unique_ptr<QLabel>(labels[2]),
                                       std::unique_ptr<QLabel>(labels[3])};
    EXPECT_EQ(labels[0]->objectName(), QStringLiteral("Label_User_L0(0)"));
    EXPECT_EQ(Tag(labels[0]), QStringLiteral("Item 1"));
    EXPECT_EQ(labels[1], nullptr);
    EXPECT_EQ(labels[2]->objectName(), QStringLiteral("Label_User_L0(2)"));
    EXPECT_FALSE(labels[2]->property("Tag").isValid());
    EXPECT_FALSE(labels[3]->property("Tag").isValid());
}

TEST(PageWidgets, FramesCarryATagOnlyWhenGiven)
{
    std::unique_ptr<QGroupBox> item(pages::Make_Group(QStringLiteral("Frame_103"), QStringLiteral("SQI Fault Thresholds"),
                                                      QStringLiteral("Item 103")));
    EXPECT_EQ(item->objectName(), QStringLiteral("Frame_103"));
    EXPECT_EQ(item->title(), QStringLiteral("SQI Fault Thresholds"));
    EXPECT_EQ(Tag(item.get()), QStringLiteral("Item 103"));
    std::unique_ptr<QGroupBox> column(pages::Make_Group(QStringLiteral("Frame_SDU2"), QStringLiteral("SDU 2")));
    EXPECT_FALSE(column->property("Tag").isValid());
}

TEST(PageWidgets, EditsKeepTheirOwnLimitForLengthZero)
{
    // A length of 0 leaves the default QLineEdit limit in place instead of setting 0, hence the
    // comparison with a freshly made edit.
    std::unique_ptr<QLineEdit> open(pages::Make_Edit(QStringLiteral("Control_62"), 0));
    EXPECT_EQ(open->maxLength(), QLineEdit().maxLength());
    std::unique_ptr<QLineEdit> field(
        pages::Make_Edit(QStringLiteral("Control_59"), 3, QStringLiteral("56"), QStringLiteral("Default: 56")));
    EXPECT_EQ(field->maxLength(), 3);
    EXPECT_EQ(field->text(), QStringLiteral("56"));
    EXPECT_EQ(field->toolTip(), QStringLiteral("Default: 56"));
}

TEST(PageWidgets, SpinValuesLiveInTheValuePropertyAndTolerateNoSpin)
{
    // The value lives in the "Value" property, and an unset property reads as 0. Both calls on a
    // null spin are tolerated: the set does nothing and the read gives 0.
    pages::Up_Down spin;
    EXPECT_EQ(pages::Spin_Value(&spin), 0);
    pages::Set_Spin_Value(&spin, 42);
    EXPECT_EQ(spin.property("Value").toInt(), 42);
    EXPECT_EQ(pages::Spin_Value(&spin), 42);
    pages::Set_Spin_Value(nullptr, 7);
    EXPECT_EQ(pages::Spin_Value(nullptr), 0);

    // "12.7" gives 12. Text that is not a number, such as "abc", leaves the previous value (-1)
    // untouched.
    pages::Follow_Number(&spin, QStringLiteral("12.7"));
    EXPECT_EQ(pages::Spin_Value(&spin), 12);
    pages::Follow_Number(&spin, QStringLiteral("-1"));
    EXPECT_EQ(pages::Spin_Value(&spin), -1);
    pages::Follow_Number(&spin, QStringLiteral("abc"));
    EXPECT_EQ(pages::Spin_Value(&spin), -1);
}

TEST(PageWidgets, WholeSpinFollowsChecksAndClicksAndReportsTheText)
{
    testsupport::ScriptedMessages boxes;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // The edit allows three characters and starts at "998". Binding copies that into the spin
    // without calling the report, which is why seen is still empty.
    QLineEdit* edit = pages::Make_Edit(QStringLiteral("Control_45"), 3, QStringLiteral("998"));
    pages::Up_Down* spin = pages::Make_Spin(QStringLiteral("UpDown_45"));
    layout->addWidget(pages::Field_With_Spin(edit, spin, true));
    QStringList seen;
    // The spin range -1 to 999 matches the check's own bounds, as the clamps below show.
    pages::Bind_Whole_Spin(edit, spin, 7, pages::Real_Check(0, QStringLiteral("-1"), -1, 999, {}),
                           pages::Focus_Rule::Move_On, -1, 999, -1,
                           [&seen](const QString& text) { seen << text; });
    EXPECT_EQ(spin->objectName(), QStringLiteral("UpDown_45"));
    EXPECT_EQ(pages::Spin_Value(spin), 998);
    EXPECT_TRUE(seen.isEmpty());

    // Each click runs the field's check first, then steps.
    spin->Up_Button()->click();
    // Trace from 998. The first click checks and reports 998, then steps and reports 999. The
    // second click checks and reports 999, then cannot step past 999 and reports 999 again. That
    // makes four entries.
    spin->Up_Button()->click(); // held at the maximum
    EXPECT_EQ(edit->text(), QStringLiteral("999"));
    EXPECT_EQ(pages::Spin_Value(spin), 999);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("998"), QStringLiteral("999"), QStringLiteral("999"),
                                 QStringLiteral("999")}));

    edit->setText(QStringLiteral("5"));
    // Validate_Field returns false both for this value in range and for the corrected one below.
    // The spin follows the field text and the report gets it.
    EXPECT_FALSE(pages::Validate_Field(edit));
    EXPECT_EQ(pages::Spin_Value(spin), 5);
    EXPECT_EQ(seen.last(), QStringLiteral("5"));

    // A value out of range is corrected; the focus rule lets it move on.
    edit->setText(QStringLiteral("-7"));
    EXPECT_FALSE(pages::Validate_Field(edit));
    EXPECT_EQ(edit->text(), QStringLiteral("-1"));
    EXPECT_EQ(pages::Spin_Value(spin), -1);
    EXPECT_EQ(seen.last(), QStringLiteral("-1"));
    // Over the whole test only this correction raised a box, so clicks and in-range checks raise
    // none.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(PageWidgets, FocusHintsAreDecidedEachTimeTheControlGainsTheFocus)
{
    // Alive for the whole test, while both partitions' airframer levels are changed below.
    Versions_Guard guard;
    QLabel status;
    QComboBox control;
    pages::Bind_Status_Hint(&control, &status,
                            pages::Airframer_Level_0_Hint(true, QStringLiteral("No SATCOM effect with WSC")));
    Send_Focus(&control, QEvent::FocusIn);
    EXPECT_EQ(status.text(), QStringLiteral("No SATCOM effect with WSC"));
    Send_Focus(&control, QEvent::FocusOut);
    EXPECT_EQ(status.text(), QString());

    core::Versions().Secured_Current.Airframer_Level = 1;
    Send_Focus(&control, QEvent::FocusIn);
    EXPECT_EQ(status.text(), QString());

    // The user partition's level leaves a secured hint alone and the other way round.
    const auto user_hint = pages::Airframer_Level_0_Hint(false, QStringLiteral("hint"));
    EXPECT_EQ(user_hint(), QStringLiteral("hint"));
    core::Versions().User_Current.Airframer_Level = 2;
    EXPECT_EQ(user_hint(), QString());

    // A fixed hint is the same binding with a constant text.
    QLineEdit field;
    // The QString overload binds the same focus behaviour with a constant text.
    pages::Bind_Status_Hint(&field, &status, QStringLiteral("May have no effect, see Help"));
    Send_Focus(&field, QEvent::FocusIn);
    EXPECT_EQ(status.text(), QStringLiteral("May have no effect, see Help"));
}

TEST(PageWidgets, OkCancelRowAndListLines)
{
    QWidget dialog;
    // The buttons are parented to the dialog. Row is returned as a loose layout that the caller
    // installs, here in the dialog's layout.
    const pages::OK_Cancel buttons = pages::Make_OK_Cancel(&dialog);
    auto* layout = new QHBoxLayout(&dialog);
    layout->addLayout(buttons.Row);
    EXPECT_EQ(buttons.OK->objectName(), QStringLiteral("OKButton"));
    EXPECT_EQ(buttons.OK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(buttons.OK->isDefault());
    EXPECT_EQ(buttons.Cancel->objectName(), QStringLiteral("CancelButton"));
    EXPECT_EQ(buttons.Cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(buttons.OK->parent(), &dialog);
    // OK comes before Cancel in the row.
    EXPECT_LT(buttons.Row->indexOf(buttons.OK), buttons.Row->indexOf(buttons.Cancel));

    QListWidget list;
    // Lines are kept exactly, inner spaces included. An empty list clears the box.
    const QStringList lines{QStringLiteral("07      12"), QStringLiteral("01       5")};
    pages::Set_List_Lines(&list, lines);
    EXPECT_EQ(pages::List_Lines(&list), lines);
    pages::Set_List_Lines(&list, {});
    EXPECT_EQ(list.count(), 0);
}

// A screen reader reads a drop-down list by its row and reads the entry it
// shows, from the start and after each change, without the list the entries
// drop down in being built: Qt builds it (a view in a popup) when it first
// opens, and only then does the view answer for the entries.
TEST(PageWidgets, DropDownListsAreReadWithoutBuildingTheirList)
{
    Labelled_List form(QStringLiteral("01"), QStringLiteral("Telnet Access"),
                        {QStringLiteral("Not Allowed"), QStringLiteral("Allowed")});
    QComboBox* const combo = form.combo;
    // The view is a child of the combo only once Qt has built the popup, so finding one means it
    // was built.
    const auto built = [combo] { return combo->findChild<QAbstractItemView*>() != nullptr; };
    // Collects the names of the entries whose accessible state is selected.
    const auto selected = [](QAccessibleInterface* list) {
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().selected)
                names << list->child(i)->text(QAccessible::Name);
        return names;
    };
    testsupport::Activate(&form.window);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Telnet Access"));
    for (const QString& shown : {QStringLiteral("Not Allowed"), QStringLiteral("Allowed")}) {
        // Changing the shown text must move both the read value and the selected entry.
        combo->setCurrentText(shown);
        EXPECT_EQ(face->text(QAccessible::Value), shown);
        QAccessibleTextInterface* text = face->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), shown);
        // The single child stands for the entry list. Its entries are read as invisible and
        // unfocused while the list is closed.
        ASSERT_EQ(face->childCount(), 1);
        QAccessibleInterface* list = face->child(0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(face->indexOfChild(list), 0);
        EXPECT_EQ(list->parent(), face);
        ASSERT_EQ(list->childCount(), 2);
        EXPECT_EQ(selected(list), QStringList{shown});
        for (int i = 0; i < list->childCount(); ++i) {
            EXPECT_EQ(list->indexOfChild(list->child(i)), i);
            EXPECT_FALSE(list->child(i)->state().focused);
            EXPECT_TRUE(list->child(i)->state().invisible);
        }
    }
    // None of the reads above caused the view to be built.
    EXPECT_FALSE(built());

    // Once the popup has opened, the list child is backed by the real view.
    combo->showPopup();
    ASSERT_TRUE(built());
    EXPECT_EQ(face->child(0)->object(), combo->view());
    EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
    combo->hidePopup();
    combo->setCurrentIndex(0);
    // After closing and a change, the test expects the list child to be reported with no backing
    // object, and the selection still follows the current entry.
    EXPECT_EQ(face->child(0)->object(), nullptr);
    EXPECT_EQ(selected(face->child(0)), QStringList{QStringLiteral("Not Allowed")});
}

// A locked drop-down list changes by no way at all: a screen reader's open
// action opens nothing, so no entry can be chosen.
TEST(PageWidgets, ALockedDropDownListDoesNotOpen)
{
    Labelled_List form(QStringLiteral("14"), QStringLiteral("Call Camp-On Duration"),
                        {QStringLiteral("Indefinite"), QStringLiteral("1")});
    QComboBox* const combo = form.combo;
    // The index is set to 1 before locking, so any change made by an action would show up at the
    // end.
    combo->setCurrentIndex(1);
    combo->setEnabled(false);
    testsupport::Activate(&form.window);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    // Every action the reader offers is tried. After each one the view must be absent or hidden.
    for (const QString& action : face->actionInterface()->actionNames()) {
        face->actionInterface()->doAction(action);
        const QAbstractItemView* view = combo->findChild<QAbstractItemView*>();
        EXPECT_FALSE(view && view->isVisible()) << action.toStdString();
    }
    EXPECT_EQ(combo->currentIndex(), 1);
}
