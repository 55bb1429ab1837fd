/*
 * Shows a modal dialog that asks for an ORT identifier in one of two layouts: a single
 * file-identifier row, or four B777 rows (data file and diskette part numbers, manufacturer and
 * product identifiers). Ask builds a dialog on the stack, Setup shows the rows that fit the kind,
 * and exec runs it. OK first runs the window's field checks, then passes the shown fields to
 * Check_B777_Identifier or Check_File_Identifier. Only an accepted outcome's Result is kept.
 * Cancel, the close box or a refusal leave an empty result. The three Set..._Identifier functions
 * only fix the kind passed to Ask.
 */
#include "editor/main_window/identifier_dialog.h"

#include "editor/core/char_sets.h"
#include "editor/main_window/dialog_buttons.h"
#include "editor/pages/field_edit.h"
#include "editor/pages/page_widgets.h"
#include "platform/message_service.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using main_window::Identifier_Kind;

Identifier_Dialog::Identifier_Dialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Identifier_Dialog"));
    setWindowTitle(QStringLiteral("ORT Identifier"));
    setModal(true);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* grid = new QGridLayout;
    // Builds one row: Add_Field makes the label and edit, and the pair is placed on a new grid row
    // with the label in column 0. The label is found by its object name because Add_Field hands it
    // back only when label_out is given.
    const auto add = [&](const char* field, const char* label, const char* caption, int set,
                         int max_length, QLabel** label_out = nullptr) {
        QLineEdit* edit = Add_Field(field, label, QString::fromLatin1(caption), set, max_length,
                                    label_out);
        const int row = grid->rowCount();
        grid->addWidget(findChild<QLabel*>(QString::fromLatin1(label)), row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    // Only the file-identifier label is kept through label_out, because Setup rewrites its caption
    // for the Auto kind.
    file_id_ = add("File_ID_Text", "File_ID_Label", "File Identifier", core::Chars::Alphanumeric,
                   main_window::FILE_ID_MAX, &file_id_label_);
    data_pn_ = add("Data_PN_Text", "Data_PN_Label", "Data File Part Number",
                   core::Chars::Printable, main_window::B777_PART_NUMBER_MAX);
    disk_pn_ = add("Disk_PN_Text", "Disk_PN_Label", "Diskette Part Number",
                   core::Chars::Printable, main_window::B777_PART_NUMBER_MAX);
    manuf_id_ = add("Manuf_ID_Text", "Manuf_ID_Label", "Manufacturer Identifier",
                    core::Chars::Alphanumeric, main_window::B777_MANUF_ID_LENGTH);
    product_id_ = add("Product_ID_Text", "Product_ID_Label", "Product Identifier",
                      core::Chars::Product_Id, main_window::B777_PRODUCT_ID_LENGTH);
    // These two lists let Setup show one group and hide the other with a loop each. Labels and
    // edits are both listed, so a whole row appears or disappears.
    file_row_ = {file_id_label_, file_id_};
    for (const char* label : {"Data_PN_Label", "Disk_PN_Label", "Manuf_ID_Label", "Product_ID_Label"})
        b777_rows_ << findChild<QLabel*>(QString::fromLatin1(label));
    b777_rows_ << data_pn_ << disk_pn_ << manuf_id_ << product_id_;

    const main_window::Dialog_Buttons buttons = main_window::Make_Dialog_Buttons(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.Row);
    connect(buttons.OK, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(buttons.Cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

// The edit's maximum length caps what can be typed. Bind_Field attaches a check for the character
// set whose messages take their caption from the label. Label_Field ties the label to the edit.
QLineEdit* Identifier_Dialog::Add_Field(const char* field_name, const char* label_name,
                                        const QString& caption, int char_set, int max_length,
                                        QLabel** label_out)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(label_name));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(field_name));
    edit->setMaxLength(max_length);
    pages::Bind_Field(edit, char_set, pages::String_Check(char_set, pages::Caption_Of(label)));
    pages::Label_Field(label, edit);
    if (label_out)
        *label_out = label;
    return edit;
}

void Identifier_Dialog::Setup(Identifier_Kind kind)
{
    // The result is cleared so that a dialog shown again cannot return an earlier answer.
    b777_ = kind == Identifier_Kind::B777;
    result_.clear();
    for (QWidget* widget : file_row_)
        widget->setVisible(!b777_);
    for (QWidget* widget : b777_rows_)
        widget->setVisible(b777_);
    // Auto and SFIM both show the file row, and only Auto calls it "File Name". The label is tied
    // to its edit again after its text changes.
    file_id_label_->setText(kind == Identifier_Kind::Auto ? QStringLiteral("File Name")
                                                          : QStringLiteral("File Identifier"));
    pages::Label_Field(file_id_label_, file_id_);
    (b777_ ? disk_pn_ : file_id_)->setFocus(Qt::OtherFocusReason);
}

void Identifier_Dialog::OKButton_Click()
{
    // The fields are cleaned first; a bad character keeps the dialog.
    if (pages::Validate_Window(this))
        return;
    // The B777 check takes the diskette part number before the data part number, which is the
    // reverse of the rows' order on screen.
    const main_window::Identifier_Outcome outcome =
        b777_ ? main_window::Check_B777_Identifier(disk_pn_->text(), data_pn_->text(),
                                                   manuf_id_->text(), product_id_->text())
              : main_window::Check_File_Identifier(file_id_->text());
    // On a refusal the warning is shown and the dialog stays open with the entered text, so the
    // user can correct it.
    if (!outcome.Accepted) {
        platform::Warn(outcome.Refusal_Text, outcome.Refusal_Title);
        return;
    }
    result_ = outcome.Result;
    accept();
}

void Identifier_Dialog::CancelButton_Click()
{
    result_.clear();
    reject();
}

QString Identifier_Dialog::Ask(Identifier_Kind kind, QWidget* owner)
{
    // The dialog lives only for this call. Result is read before it is destroyed, and any exec
    // result other than Accepted gives an empty string.
    Identifier_Dialog dialog(owner);
    dialog.Setup(kind);
    // The close box is a Cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.Result() : QString();
}

QString Identifier_Dialog::SetB777_Identifier(QWidget* owner)
{
    return Ask(Identifier_Kind::B777, owner);
}

QString Identifier_Dialog::SetSFIM_Identifier(QWidget* owner)
{
    return Ask(Identifier_Kind::SFIM, owner);
}

QString Identifier_Dialog::SetAuto_Identifier(QWidget* owner)
{
    return Ask(Identifier_Kind::Auto, owner);
}
