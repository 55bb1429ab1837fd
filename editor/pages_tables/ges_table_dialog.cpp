/*
 * Edits one GES table entry in a modal dialog: a SAT picked from a list of choices, an octal GES
 * ID, a preference digit and a name. Add_GES and Edit_GES build a dialog on the stack, fill it
 * through Prepare_Add or Prepare_Edit, and return what Run gives back. Both prepare steps clear
 * result_ and rebuild the SAT list with Set_Sat_Choices. OK runs the field checks, requires a
 * name, compacts the four values into result_ and accepts. Reject clears result_, so Run returns
 * text only for an accepted dialog.
 */
#include "editor/pages_tables/ges_table_dialog.h"

#include "editor/core/char_sets.h"
#include "editor/core/item_facts.h"
#include "editor/core/text_helpers.h"
#include "editor/pages/field_edit.h"
#include "editor/pages/page_widgets.h"
#include "editor/pages_tables/ges_line.h"
#include "platform/message_service.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Make_Label(QWidget* parent, const char* name, const char* caption)
{
    return pages::Make_Label(QString::fromLatin1(name), QString::fromLatin1(caption), QString(), parent);
}

} // namespace

GES_Table_Dialog::GES_Table_Dialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("GES_Table_Dialog"));
    setWindowTitle(QStringLiteral("GES Information"));
    setModal(true);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    Label_SAT_ID = Make_Label(this, "Label_SAT_ID", "SAT ID");
    // The GES ID fact supplies the label's caption, the field's maximum length and tooltip, and
    // the rule that the field's check applies.
    const core::Item_Fact& ges_id = core::Fact(core::Item_Fact_Id::GES_ID);
    Label_GES_ID = Make_Label(this, "Label_GES_ID", ges_id.Title);
    Label_Preference = Make_Label(this, "Label_Preference", "Preference");
    Label_GES_Name = Make_Label(this, "Label_GES_Name", "GES Name");

    Control_Sat_ID = new QComboBox(this);
    Control_Sat_ID->setObjectName(QStringLiteral("Control_Sat_ID"));
    Control_Sat_ID->setFont(fixed);

    Control_GES_Id = new QLineEdit(this);
    Control_GES_Id->setObjectName(QStringLiteral("Control_GES_Id"));
    Control_GES_Id->setMaxLength(core::Text_Length(ges_id));
    Control_GES_Id->setFont(fixed);
    Control_GES_Id->setToolTip(core::Tooltip_Text(ges_id));
    pages::Bind_Field(Control_GES_Id, core::Chars::Octal,
                      pages::Fact_Check(ges_id, pages::Caption_Of(Label_GES_ID)));

    Control_Preference = new QComboBox(this);
    Control_Preference->setObjectName(QStringLiteral("Control_Preference"));
    // The items are the digits 0 to 9 in order, so each item's index equals its digit.
    // Prepare_Edit and OKButton_Click both depend on this.
    for (int i = 0; i <= 9; ++i)
        Control_Preference->addItem(QString::number(i));

    Control_GES_Name = new QLineEdit(this);
    Control_GES_Name->setObjectName(QStringLiteral("Control_GES_Name"));
    Control_GES_Name->setMaxLength(ges::GES_NAME_MAX);
    Control_GES_Name->setFont(fixed);
    // The name accepts directory-name characters only, and its check tests against the same set.
    pages::Bind_Field(Control_GES_Name, core::Chars::Directory_Name,
                      pages::String_Check(core::Chars::Directory_Name, pages::Caption_Of(Label_GES_Name)));

    pages::Label_Field(Label_SAT_ID, Control_Sat_ID);
    pages::Label_Field(Label_GES_ID, Control_GES_Id);
    pages::Label_Field(Label_Preference, Control_Preference);
    pages::Label_Field(Label_GES_Name, Control_GES_Name);

    const pages::OK_Cancel ok_cancel = pages::Make_OK_Cancel(this);
    OKButton = ok_cancel.OK;
    CancelButton = ok_cancel.Cancel;

    auto* grid = new QGridLayout;
    grid->addWidget(Label_SAT_ID, 0, 0);
    grid->addWidget(Control_Sat_ID, 0, 1);
    grid->addWidget(Label_GES_ID, 1, 0);
    grid->addWidget(Control_GES_Id, 1, 1);
    grid->addWidget(Label_Preference, 2, 0);
    grid->addWidget(Control_Preference, 2, 1);
    grid->addWidget(Label_GES_Name, 3, 0);
    grid->addWidget(Control_GES_Name, 3, 1);
    QHBoxLayout* buttons = ok_cancel.Row;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, &GES_Table_Dialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &GES_Table_Dialog::CancelButton_Click);
}

// Any earlier choices are replaced. With at least one choice the first is selected. An empty list
// leaves index -1 selected, which makes currentText empty.
void GES_Table_Dialog::Set_Sat_Choices(const QString& sat_choices)
{
    Control_Sat_ID->clear();
    Control_Sat_ID->addItems(ges::Split_Sat_Choices(sat_choices));
    Control_Sat_ID->setCurrentIndex(Control_Sat_ID->count() > 0 ? 0 : -1);
}

void GES_Table_Dialog::Prepare_Add(const QString& sat_choices)
{
    result_.clear();
    Set_Sat_Choices(sat_choices);
    pages::Clear_For_User(Control_GES_Id);
    // Index 1 is the digit 1, the preference a new entry starts with.
    Control_Preference->setCurrentIndex(1);
    Control_GES_Name->clear();
}

void GES_Table_Dialog::Prepare_Edit(const QString& entry, const QString& sat_choices)
{
    result_.clear();
    Set_Sat_Choices(sat_choices);
    const ges::GES_Fields fields = ges::Read_GES_Line(entry);
    // Choices are matched on the first two characters of their text, the same two characters OK
    // stores. When nothing matches, the first choice selected by Set_Sat_Choices stays selected.
    for (int i = 0; i < Control_Sat_ID->count(); ++i) {
        if (Control_Sat_ID->itemText(i).left(2) == fields.Sat_ID) {
            Control_Sat_ID->setCurrentIndex(i);
            break;
        }
    }
    Control_GES_Id->setText(fields.GES_ID);
    // Only a single digit is taken, and that digit is also its combo index. For example "7"
    // selects item 7, while "", "12" or "x" fall back to 1.
    const int pref = fields.Pref.size() == 1 && fields.Pref[0].isDigit() ? fields.Pref.toInt() : 1;
    Control_Preference->setCurrentIndex(pref);
    // A name sort pads the name with blanks; the field shows the name alone.
    Control_GES_Name->setText(core::Trim_Trailing_Blanks(fields.Name));
}

void GES_Table_Dialog::OKButton_Click()
{
    // The fields first, the one with the focus (Enter does not leave it),
    // then every edited one in order, the GES ID of a new entry among them;
    // the first that corrects its value keeps the dialog open with the
    // focus in it.
    if (pages::Validate_Window(this))
        return;
    // A GES has a name of 1 to 14 characters.
    if (Control_GES_Name->text().isEmpty()) {
        // The message takes its length limit from GES_NAME_MAX, the same value that caps the
        // field. The focus then moves to the name so the user can type one straight away.
        platform::Warn(QStringLiteral("Enter GES Name of 1-") + QString::number(ges::GES_NAME_MAX) +
                           QStringLiteral(" characters"),
                       Label_GES_Name->text());
        Control_GES_Name->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only the first two characters of the chosen text are stored. With no choices in the list the
    // SAT is empty.
    const QString sat = Control_Sat_ID->currentText().left(2);
    // The preference is passed as the combo index, which equals the digit shown.
    result_ = ges::Compact_GES_Entry(sat, Control_GES_Id->text(), Control_Preference->currentIndex(),
                                     Control_GES_Name->text());
    accept();
}

void GES_Table_Dialog::CancelButton_Click()
{
    reject();
}

// Overriding reject makes Escape and the close box clear result_ as Cancel does.
void GES_Table_Dialog::reject()
{
    result_.clear();
    QDialog::reject();
}

// QDialog::result() tells an accepted close from a rejected one. Only an accepted close returns
// result_.
QString GES_Table_Dialog::Run()
{
    exec();
    return result() == QDialog::Accepted ? result_ : QString();
}

QString GES_Table_Dialog::Add_GES(const QString& sat_choices, QWidget* owner)
{
    // With no SAT choices no dialog opens. The user is told to add a SAT first, and the empty
    // string comes back as it would after a cancel.
    if (sat_choices.isEmpty()) {
        platform::Msg_Box(QStringLiteral("Please add a SAT before adding a GES"),
                          platform::MsgButtons::Ok, platform::MsgIcon::None,
                          QStringLiteral("No SAT Defined"));
        return QString();
    }
    GES_Table_Dialog dialog(owner);
    dialog.Prepare_Add(sat_choices);
    return dialog.Run();
}

QString GES_Table_Dialog::Edit_GES(const QString& entry, const QString& sat_choices, QWidget* owner)
{
    // An entry whose SAT is not among the choices opens with the first choice selected.
    GES_Table_Dialog dialog(owner);
    dialog.Prepare_Edit(entry, sat_choices);
    return dialog.Run();
}
