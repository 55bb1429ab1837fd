/*
 * Builds and checks ARINC 665 part numbers as text: a 3-character manufacturer's code, two
 * hexadecimal check characters and a 10-character product identifier, 15 characters in all.
 * Compose_PN puts the check from Calc_PN_Check and PN_Check_Text between the two fields, and
 * PN_Man_Code and PN_Product_Id split a number back into its fields. Is_Dialog_PN tests a number
 * by splitting it and composing it again. The remaining functions give the dialogs their warnings,
 * instructions and captions, and nothing here keeps state.
 */
#include "editor/main_window/pn_check.h"

#include "editor/core/char_sets.h"

#include <algorithm>

namespace main_window {

namespace {

// Is_Reserved_Man_Code compares against these exactly, case included, and Reserved_Man_Codes hands
// out this same array in this order.
constexpr const char* RESERVED_CODES[] = {"QZA", "QZB", "QZC", "QZD", "QZE",
                                          "QZF", "QZV", "QZJ", "QZK", "QZL"};

constexpr const char* LAST_INSTRUCTION =
    "* Press the \"Make ARINC 665 PN\" button to add the check characters.";

// Each dialog use has one row: a heading line and two field lines, and PN_Instruction_Lines adds
// LAST_INSTRUCTION after them.
struct Instruction_Row {
    PN_Use Use;
    const char* Lines[3];
};

constexpr Instruction_Row INSTRUCTIONS[] = {
    {PN_Use::Confirm,
     {"Confirm the Part Number listed is correct. If not correct it.",
      "* Enter a new Manufacturing Code.", "* Enter a new Product Identifier."}},
    {PN_Use::Change,
     {"Change part number because one or more ORT data item's value has changed.",
      "* Change the Manufacturing Code.", "* Change the Product Identifier."}},
    {PN_Use::Modify,
     {"Modify or Clear part number.", "* Change the Manufacturing Code.",
      "* Change the Product Identifier."}},
};

const QString CRLF = QStringLiteral("\r\n");

constexpr PN_Field_Rule MAN_CODE_RULE{"Manufacturer's Code", core::Chars::Alphanumeric, PN_MAN_CODE_LENGTH};
constexpr PN_Field_Rule PRODUCT_ID_RULE{"Product Identifier", core::Chars::Dashed_Product_Id,
                                        PN_PRODUCT_ID_LENGTH};

// Whether text is a full field of rule: its length, every character of its
// set as the set writes it (upper-case where the set upper-cases).
bool Is_Full_Field(const PN_Field_Rule& rule, const QString& text)
{
    // The length must match exactly and each character must pass the set's Admits test; the text
    // is not converted before the test.
    const core::Char_Set& set = core::Char_Sets(rule.Char_Set);
    return text.size() == rule.Length &&
           std::all_of(text.begin(), text.end(), [&set](QChar c) { return set.Admits(c); });
}

} // namespace

const PN_Field_Rule& Man_Code_Rule() { return MAN_CODE_RULE; }
const PN_Field_Rule& Product_Id_Rule() { return PRODUCT_ID_RULE; }

bool Is_Dialog_PN(const QString& text)
{
    // The cleared form needs this early accept. Composing "---" with ten dashes gives
    // "---00----------", because dashes add nothing to the check, and that never equals 15 dashes.
    if (text == Cleared_PN())
        return true;
    const QString man_code = PN_Man_Code(text);
    const QString product_id = PN_Product_Id(text);
    // Composing again from the split fields tests the check characters and the total length
    // together: a correct code and identifier with the wrong two hex digits between them fails
    // here.
    return Is_Full_Field(MAN_CODE_RULE, man_code) && Is_Full_Field(PRODUCT_ID_RULE, product_id) &&
           Compose_PN(man_code, product_id) == text;
}

QString Cleared_PN() { return QString(PN_LENGTH, QLatin1Char('-')); }
QString Cleared_Man_Code() { return QString(PN_MAN_CODE_LENGTH, QLatin1Char('-')); }
QString Cleared_Product_Id() { return QString(PN_PRODUCT_ID_LENGTH, QLatin1Char('-')); }

bool Is_Cleared_Form(const QString& man_code, const QString& product_id)
{
    return man_code == Cleared_Man_Code() && product_id == Cleared_Product_Id();
}

std::uint8_t Calc_PN_Check(const QString& text)
{
    std::uint8_t check = 0;
    // Dashes are skipped and only the low byte of each character code counts. Example: "ABC" gives
    // 0x41 ^ 0x42 ^ 0x43 = 0x40, and "A-B" gives 0x03.
    for (const QChar c : text) {
        if (c != QLatin1Char('-'))
            check ^= static_cast<std::uint8_t>(c.unicode() & 0xFF);
    }
    return check;
}

QString PN_Check_Text(std::uint8_t value)
{
    // The value is padded with zeros to two digits, then upper-cased: 10 becomes "0a" and then
    // "0A".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString Compose_PN(const QString& man_code, const QString& product_id, bool cleared_form_allowed)
{
    // The cleared form is recognised only when the caller allows it; otherwise dashes are composed
    // like any other field text.
    if (cleared_form_allowed && Is_Cleared_Form(man_code, product_id))
        return Cleared_PN();
    return man_code + PN_Check_Text(Calc_PN_Check(man_code + product_id)) + product_id;
}

QString PN_Man_Code(const QString& part_number) { return part_number.left(PN_MAN_CODE_LENGTH); }

QString PN_Product_Id(const QString& part_number)
{
    // Starts at index 5, past the code and the two check characters; a shorter text gives a
    // shorter or empty identifier.
    return part_number.mid(PN_MAN_CODE_LENGTH + 2, PN_PRODUCT_ID_LENGTH);
}

std::span<const char* const> Reserved_Man_Codes() { return RESERVED_CODES; }

bool Is_Reserved_Man_Code(const QString& man_code)
{
    for (const char* code : RESERVED_CODES) {
        if (man_code == QLatin1String(code))
            return true;
    }
    return false;
}

QString Man_Code_Warning(const QString& man_code)
{
    // The length test comes first, so a short code never gets the reserved-code note.
    if (man_code.size() < PN_MAN_CODE_LENGTH)
        return QStringLiteral("Manufacturer's Code must be 3 characters.");
    if (Is_Reserved_Man_Code(man_code))
        return QStringLiteral("Warning, Only Quendrall created ORTs can use the\"") + man_code +
               QStringLiteral("\" Manufacturer's Code.");
    return QString();
}

QString Product_Id_Warning(const QString& product_id)
{
    if (product_id.size() < PN_PRODUCT_ID_LENGTH)
        return QStringLiteral("Product Identifier must be 10 characters.");
    return QString();
}

bool PN_Fields_Full(const QString& man_code, const QString& product_id)
{
    return man_code.size() == PN_MAN_CODE_LENGTH && product_id.size() == PN_PRODUCT_ID_LENGTH;
}

QStringList PN_Instruction_Lines(PN_Use use)
{
    QStringList lines;
    // A use with no row gives an empty list; a use that has a row gives four lines.
    for (const Instruction_Row& row : INSTRUCTIONS) {
        if (row.Use != use)
            continue;
        for (const char* line : row.Lines)
            lines << QString::fromLatin1(line);
        lines << QString::fromLatin1(LAST_INSTRUCTION);
    }
    return lines;
}

QString PN_Instruction_Text(PN_Use use) { return PN_Instruction_Lines(use).join(CRLF); }

QString PN_Dialog_Caption() { return QStringLiteral("ARINC 665 Part Number"); }

QString PN_New_Number_Needed_Text()
{
    return QStringLiteral("A new part number is needed because") + CRLF +
           QStringLiteral("one or more ORT data item's value has changed.");
}

bool PN_Is_Unchanged(const QString& part_number, std::span<const QString> earlier_numbers)
{
    // Compares exactly against each earlier number; with an empty span the number counts as
    // changed.
    for (const QString& earlier : earlier_numbers) {
        if (part_number == earlier)
            return true;
    }
    return false;
}

} // namespace main_window
