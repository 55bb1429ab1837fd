/*
 * Runs the modal dialog where the user edits a part number's manufacturer's code and product
 * identifier and has the full number composed into a read-only box. A caller builds the form,
 * fills it with Load for one PN_Use, then calls Show_Modal. Bind_Field makes Check_Man_Code and
 * Check_Product_Id the checks of the two editable boxes. The Make button and Compose_For_Close
 * clean both fields and compose through pn_check. Load and the start of each compose clear
 * composed_, and it is set again only once a number has been written.
 */
#include "editor/main_window/pn_check_form.h"

#include "editor/core/char_sets.h"
#include "editor/core/validation.h"
#include "editor/main_window/dialog_buttons.h"
#include "editor/pages/field_edit.h"
#include "editor/pages/page_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using main_window::PN_Field_Rule;

// These refer to the rules kept in pn_check.cpp, so the lengths and character sets used here are
// the ones the composing and warning code tests against.
const PN_Field_Rule& MAN_CODE = main_window::Man_Code_Rule();
const PN_Field_Rule& PRODUCT_ID = main_window::Product_Id_Rule();

QString Caption(const PN_Field_Rule& rule) { return QString::fromLatin1(rule.Caption); }

// The maximum length keeps each box within its rule's size; a short text is still possible, and
// the checks catch it.
QLineEdit* Named_Field(QWidget* parent, const char* name, int max_length)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(max_length);
    return field;
}

} // namespace

PN_Dialog_Form::PN_Dialog_Form(bool cleared_form_allowed, QWidget* owner)
    : QDialog(owner), cleared_form_allowed_(cleared_form_allowed)
{
    setWindowTitle(main_window::PN_Dialog_Caption());
    setModal(true);

    label_info_ = pages::Make_Label(QStringLiteral("Label_Info"), QString(), QString(), this);
    label_info_->setWordWrap(true);
    auto* label_pn = pages::Make_Label(QStringLiteral("Label_PartNum"),
                                       QStringLiteral("ARINC 665 Part Number"), QString(), this);
    arinc665_pn_ = Named_Field(this, "Arinc665_PN", main_window::PN_LENGTH);
    // Only code writes the composed number: the box is read-only and takes no focus, so it is
    // never left and never checked.
    arinc665_pn_->setReadOnly(true);
    arinc665_pn_->setFocusPolicy(Qt::NoFocus);
    auto* label_man = pages::Make_Label(QStringLiteral("Label_ManCode"), Caption(MAN_CODE), QString(), this);
    man_code_ = Named_Field(this, "ManufacturersCode", MAN_CODE.Length);
    man_code_->setToolTip(QStringLiteral("Must be 3 characters"));
    auto* label_prod =
        pages::Make_Label(QStringLiteral("Label_ProdId"), Caption(PRODUCT_ID), QString(), this);
    product_id_ = Named_Field(this, "ProductId", PRODUCT_ID.Length);
    product_id_->setToolTip(QStringLiteral("Must be 10 characters"));
    label_warning_ = pages::Make_Label(QStringLiteral("Label_Warning"), QString(), QString(), this);
    pages::Label_Field(label_pn, arinc665_pn_);
    pages::Label_Field(label_man, man_code_);
    pages::Label_Field(label_prod, product_id_);
    make_button_ =
        main_window::Make_Dialog_Button(this, "MakeArinc665_PN", QStringLiteral("Make ARINC 665 PN"));
    close_button_ = main_window::Make_Dialog_Button(this, "CloseButton", QStringLiteral("Close"));

    // Each check returns the cleaned text and sets cancel to refuse it; Field_Edit writes the
    // returned text back when it differs.
    pages::Bind_Field(man_code_, MAN_CODE.Char_Set,
                      [this](const QString& text, bool& cancel) { return Check_Man_Code(text, cancel); });
    pages::Bind_Field(product_id_, PRODUCT_ID.Char_Set,
                      [this](const QString& text, bool& cancel) {
                          return Check_Product_Id(text, cancel);
                      });

    auto* grid = new QGridLayout;
    grid->addWidget(label_pn, 0, 0);
    grid->addWidget(arinc665_pn_, 0, 1);
    grid->addWidget(label_man, 1, 0);
    grid->addWidget(man_code_, 1, 1);
    grid->addWidget(label_prod, 2, 0);
    grid->addWidget(product_id_, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make_button_);
    buttons->addStretch(1);
    buttons->addWidget(close_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_info_);
    layout->addLayout(grid);
    layout->addWidget(label_warning_);
    layout->addLayout(buttons);

    connect(make_button_, &QPushButton::clicked, this, [this] { MakeArinc665_PN_Click(); });
    connect(close_button_, &QPushButton::clicked, this, [this] { CloseButton_Click(); });
}

void PN_Dialog_Form::Load(main_window::PN_Use use, const QString& part_number)
{
    label_info_->setText(main_window::PN_Instruction_Text(use));
    arinc665_pn_->setText(part_number);
    man_code_->setText(main_window::PN_Man_Code(part_number));
    product_id_->setText(main_window::PN_Product_Id(part_number));
    label_warning_->clear();
    composed_ = false;
}

void PN_Dialog_Form::Show_Modal()
{
    // The focus goes to the code box before exec, which blocks until the dialog closes.
    man_code_->setFocus(Qt::OtherFocusReason);
    exec();
}

bool PN_Dialog_Form::Cleared_Form_Shown() const
{
    // Both boxes must hold exactly their dashes, and the dialog must have been built to allow
    // that; otherwise dashes go through the normal checks.
    return cleared_form_allowed_ &&
           main_window::Is_Cleared_Form(man_code_->text(), product_id_->text());
}

QString PN_Dialog_Form::Clean_Field(QLineEdit* field, int char_set, const QString& caption,
                                    bool& cancel)
{
    const QString clean = core::Validate_String(field->text(), char_set, caption, cancel);
    // The text is written back only when cleaning changed it.
    if (clean != field->text())
        field->setText(clean);
    return clean;
}

QString PN_Dialog_Form::Check_Man_Code(const QString& text, bool& cancel)
{
    // While the cleared form is shown, the dashes stand as they are and no warning is set.
    if (Cleared_Form_Shown())
        return text;
    const QString clean = core::Validate_String(text, MAN_CODE.Char_Set, Caption(MAN_CODE), cancel);
    label_warning_->setText(main_window::Man_Code_Warning(clean));
    // A short code is refused even when every character is admitted, so the check reports a
    // refusal until the code has three characters; the warning line says why.
    if (clean.size() < MAN_CODE.Length)
        cancel = true;
    return clean;
}

QString PN_Dialog_Form::Check_Product_Id(const QString& text, bool& cancel)
{
    if (Cleared_Form_Shown())
        return text;
    const QString clean = core::Validate_String(text, PRODUCT_ID.Char_Set, Caption(PRODUCT_ID), cancel);
    label_warning_->setText(main_window::Product_Id_Warning(clean));
    if (clean.size() < PRODUCT_ID.Length)
        cancel = true;
    return clean;
}

void PN_Dialog_Form::MakeArinc665_PN_Click()
{
    composed_ = false;
    if (!Cleared_Form_Shown()) {
        bool cancel = false;
        // The shared cancel flag is not read: the number is composed from whatever the boxes hold
        // after cleaning.
        const QString man_warning = main_window::Man_Code_Warning(
            Clean_Field(man_code_, MAN_CODE.Char_Set, Caption(MAN_CODE), cancel));
        const QString product_warning = main_window::Product_Id_Warning(
            Clean_Field(product_id_, PRODUCT_ID.Char_Set, Caption(PRODUCT_ID), cancel));
        // A short field outweighs the reserved-code note.
        const bool man_short = man_code_->text().size() < MAN_CODE.Length;
        // Example: code "AB" with a full identifier shows the 3-character warning; code "ABC" with
        // a 7-character identifier shows the 10-character warning; with both fields good, the
        // code's own warning is shown, which is either empty or the reserved note.
        label_warning_->setText(man_short || product_warning.isEmpty() ? man_warning : product_warning);
    } else {
        label_warning_->clear();
    }
    arinc665_pn_->setText(
        main_window::Compose_PN(man_code_->text(), product_id_->text(), cleared_form_allowed_));
    composed_ = true;
}

bool PN_Dialog_Form::Compose_For_Close()
{
    if (!Cleared_Form_Shown()) {
        bool man_bad = false;
        // Separate flags let the focus go to the field that failed, with the code first when both
        // failed.
        bool product_bad = false;
        const QString man = Clean_Field(man_code_, MAN_CODE.Char_Set, Caption(MAN_CODE), man_bad);
        const QString product =
            Clean_Field(product_id_, PRODUCT_ID.Char_Set, Caption(PRODUCT_ID), product_bad);
        // Nothing is composed from a field that is not full or holds a
        // character outside its set (its box has been shown).
        if (man_bad) {
            man_code_->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (product_bad) {
            product_id_->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // A field whose characters are all admitted can still be short; the warning is set before
        // the focus moves there.
        if (man.size() < MAN_CODE.Length) {
            label_warning_->setText(main_window::Man_Code_Warning(man));
            man_code_->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (product.size() < PRODUCT_ID.Length) {
            label_warning_->setText(main_window::Product_Id_Warning(product));
            product_id_->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Reached only with both fields full or the cleared form shown; this compose is what sets
    // composed_.
    MakeArinc665_PN_Click();
    return true;
}
