/*
 * Moves the generation-8 user record's list tables and item-61 flag bytes between record elements
 * and the lines of the list pages. Each save writer checks a list's length against its table, then
 * passes the lines and column formats to Write_List_Table or Write_List_Entries, with
 * Put_Column_Number parsing the number columns. Each reader checks the stored count and the fields
 * that shape a line through the conversion report, replaces values that are out of range and
 * formats the lines. Read_GES_Line also writes the cleaned name back, so loading can change the
 * record before any save.
 */
#include "editor/user_partition/user_v8_lists.h"

#include "editor/core/char_sets.h"
#include "editor/core/conversion_report.h"
#include "editor/core/text_helpers.h"
#include "editor/core/value_helpers.h"
#include "editor/pages_hsd/hsd_defaults.h"
#include "editor/pages_tables/cockpit_number_line.h"
#include "editor/pages_tables/ges_line.h"
#include "editor/user_partition/user_item_numbers.h"
#include "editor/user_partition/user_mod.h"
#include "editor/user_partition/user_record_v8.h"
#include "editor/user_partition/user_tables.h"
#include "editor/user_partition/user_v8_fields.h"

namespace User_Mod {

namespace {

constexpr int RADIX_DECIMAL = 0;

// Width of a GES line's name column: Make_Phone_Field gets it, and the shown name is blank-padded
// to it.
constexpr int GES_NAME_WIDTH = 15;

// Checked ranges of the one-digit columns of a list line; the other
// columns are item facts.
constexpr int MAX_DIGIT = 9;

using Id = core::Item_Fact_Id;

// Runs before anything is written, so an overlong list leaves the table's elements unchanged. A
// list exactly as long as the table passes. With 17 lines for 16 entries the message reads "...
// holds 17 lines, more than its 16 entries".
void Check_Line_Count(const QStringList& lines, int size, const char* table)
{
    if (lines.size() > size)
        throw core::Record_Error(QStringLiteral("%1 holds %2 lines, more than its %3 entries")
                                     .arg(QLatin1String(table))
                                     .arg(lines.size())
                                     .arg(size));
}

// QString::number in base 8, then Pad_Zeros to the width: 9 with width 2 becomes "11", and 5
// becomes "05".
QString Octal(std::int64_t value, int width)
{
    return core::Pad_Zeros(QString::number(value, 8), width);
}

// Gives the value, label, range, replacement and radix to Report_Number_Change. Callers put the
// returned value into the line.
std::int32_t Checked(std::int32_t value, const QString& label, std::int32_t minimum,
                     std::int32_t maximum, std::int32_t default_value, int radix)
{
    return core::Report_Number_Change(value, label, minimum, maximum, default_value, radix);
}

// Builds report labels such as "lxvi" plus "-Size", giving "lxvi-Size".
QString Label(const char* head, const char* tail)
{
    return QLatin1String(head) + QLatin1String(tail);
}

} // namespace

GES_Fields GES_Fields_V8()
{
    return {V8_GES_Sat, V8_GES_Id, V8_GES_Pref, V8_GES_Name};
}

LES_Fields MPDS_Fields_V8()
{
    // The last member is the label head that Read_LES_Lines puts before "-Size", "-SAT ID", "-LES
    // ID" and "-Preference".
    return {V8_MPDS_Sat, V8_MPDS_LES, V8_MPDS_Pref, V8_MPDS_Count, V8_MPDS_ENTRIES, "lxvii"};
}

LES_Fields MISDN_Fields_V8()
{
    return {V8_MISDN_Sat, V8_MISDN_LES, V8_MISDN_Pref, V8_MISDN_Count, V8_MISDN_ENTRIES, "lxvi"};
}

// Positions count from 1 and include both ends: first 3 and last 5 become mid(2, 3). Past the
// line's end mid gives a short or empty string, so a short line reads 0 for its missing columns.
// With base 8, "8" fails toInt and raises Record_Error, which quotes the column and the line.
std::int32_t Column_Number(const QString& line, int first, int last, int base)
{
    const QString column = line.mid(first - 1, last - first + 1).trimmed();
    if (column.isEmpty())
        return 0;
    bool ok = false;
    const std::int32_t value = column.toInt(&ok, base);
    if (!ok)
        throw core::Record_Error(QStringLiteral("\"%1\" in the list line \"%2\" is no number")
                                     .arg(column, line));
    return value;
}

// Pads to the field width and then cuts to it. A shorter text is filled with blanks, and a longer
// one loses its tail: width 6 and "ABCDEFGH" store "ABCDEF".
void Store_Padded(core::Record& record, int id, const QString& text, int index)
{
    const int width = record.Field(id).width;
    record.Set_Text(id, core::Pad_Right_Spaces(text, width).left(width), index);
}

// --- save direction ---------------------------------------------------------

namespace {

// A number column as these generations store it: an empty column is 0; a
// column that is no number in its base, or a number its field cannot hold,
// is refused.
void Put_Column_Number(core::Record& record, int field, const Column_Format& column,
                       const QString& line, int element)
{
    Put_Number(record, field, Column_Number(line, column.First, column.Last, column.Base), element);
}

// The GES, satellite, LES and PSID writers all come through here, so the length check always comes
// before Write_List_Table. entries and count_field give the table's size and its count field.
template <class Fields, std::size_t N>
void Write_Table(core::Record& record, const Fields& fields,
                 const std::array<List_Column<Fields>, N>& columns, const QStringList& lines,
                 int entries, int count_field, const char* table)
{
    Check_Line_Count(lines, entries, table);
    Write_List_Table(record, fields, columns, lines, entries, count_field, Put_Column_Number);
}

} // namespace

void Write_GES_Table(core::Record& record, const QStringList& lines)
{
    Write_Table(record, GES_Fields_V8(), GES_COLUMNS, lines, V8_GES_ENTRIES, V8_GES_Count,
                "The GES table");
}

void Write_Sat_Table(core::Record& record, const QStringList& lines)
{
    Write_Table(record, Sat_Fields_V8(), SAT_COLUMNS, lines, V8_SAT_ENTRIES, V8_Sat_Count,
                "The satellite table");
}

void Write_Directory_Entries(core::Record& record, int first_element, int entries,
                             const QStringList& lines)
{
    Write_List_Entries(record, Directory_V8(), DIRECTORY_COLUMNS, lines, first_element, entries,
                       Put_Column_Number);
}

void Write_Directory(core::Record& record, int category, const QStringList& lines)
{
    // The count is checked here, because Write_Directory_Entries leaves that check to its caller.
    Check_Line_Count(lines, V8_DIRECTORY_ENTRIES, "A cockpit directory category");
    // Category n starts at element n * V8_DIRECTORY_ENTRIES, so category 2 starts at element 2 *
    // V8_DIRECTORY_ENTRIES.
    Write_Directory_Entries(record, category * V8_DIRECTORY_ENTRIES, V8_DIRECTORY_ENTRIES, lines);
}

void Write_LES_Table(core::Record& record, const LES_Fields& fields, const QStringList& lines)
{
    // The table's size and count come from the fields, so this one writer serves both the MPDS and
    // MISDN tables.
    Write_Table(record, fields, LES_COLUMNS, lines, fields.Size, fields.Count, "An LES list");
}

void Write_PSID_Table(core::Record& record, const QStringList& lines)
{
    const PSID_Table table = PSID_V8();
    Write_Table(record, table, PSID_COLUMNS, lines, table.Entries, table.Count, "The PSID table");
}

namespace {

// One row for each list index. A0 and A2 are elements 0 and 2 of V8_Item_61_A, and B0 is element 0
// of V8_Item_61_B.
struct Item_61_Code {
    int A0;
    int A2;
    int B0;
};

// Rows 0 to 5 give the keys A2 * 2 + A0 * 4 + B0 of 6, 7, 4, 0, 3 and 1. The keys are distinct, so
// Item_61_Index finds at most one row for a key.
constexpr Item_61_Code ITEM_61_CODES[] = {
    {1, 1, 0}, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {0, 0, 1},
};
constexpr int ITEM_61_ENTRIES = 6;
// Row 4's own key is 3, so keys 2 and 5 read back as the same index as key 3.
constexpr int ITEM_61_OTHER_KEYS_INDEX = 4;

} // namespace

void Write_Item_61(core::Record& record, int index)
{
    if (index >= 0 && index < ITEM_61_ENTRIES) {
        const Item_61_Code& code = ITEM_61_CODES[index];
        record.Set(V8_Item_61_A, code.A0, 0);
        record.Set(V8_Item_61_A, code.A2, 2);
        record.Set(V8_Item_61_B, code.B0, 0);
    }
    // Elements 1 and 3 of A and element 1 of B are set to 1 on every call, including calls with an
    // index outside 0 to 5.
    record.Set(V8_Item_61_A, 1, 1);
    record.Set(V8_Item_61_A, 1, 3);
    record.Set(V8_Item_61_B, 1, 1);
}

int Item_61_Index(const core::Record& record)
{
    // A0 = 1, A2 = 0 and B0 = 0 give key 4, which matches row 2.
    const std::int64_t key = record.Get(V8_Item_61_A, 2) * 2 + record.Get(V8_Item_61_A, 0) * 4
                             + record.Get(V8_Item_61_B, 0);
    for (int index = 0; index < ITEM_61_ENTRIES; ++index) {
        const Item_61_Code& code = ITEM_61_CODES[index];
        if (code.A2 * 2 + code.A0 * 4 + code.B0 == key)
            return index;
    }
    // Only keys 2 and 5 get here. A save after such a load writes row 4's bytes.
    return ITEM_61_OTHER_KEYS_INDEX;
}

// --- load direction ---------------------------------------------------------

std::int32_t Checked_Sat_ID(std::int64_t stored, const char* head)
{
    // The range and replacement come from the Sat_ID_Column item fact; the label is the item's
    // head followed by "-SAT ID".
    return Checked_Number(stored, Label(head, "-SAT ID"), core::Fact(Id::Sat_ID_Column));
}

std::int32_t Checked_Priority(std::int64_t stored, const QString& where)
{
    return Checked_Number(stored, QStringLiteral("v - Priority, ") + where, core::Fact(Id::Priority_Column));
}

QString Read_GES_Line(core::Record& record, const GES_Fields& fields, int i)
{
    // The Sat ID and the preference are checked before the name, so their report lines come first
    // for each element.
    const std::int32_t sat = Checked_Sat_ID(record.Get(fields.Sat, i), "ii");
    std::int32_t pref = static_cast<std::int32_t>(record.Get(fields.Pref, i));
    // A stored preference outside 0 to 9 is reported and replaced by FILL_GES_PREF.
    pref = Checked(pref, QStringLiteral("ii-Preference"), 0, MAX_DIGIT, FILL_GES_PREF, RADIX_DECIMAL);
    // The record keeps the name cleaned by its set (characters outside it
    // replaced), trimmed and upper-cased: neither alone is a change.
    const QString stored = core::Trim_Blanks(core::Strip_At_Null(record.Get_Text(fields.Name, i)));
    QString name = stored;
    const QString cleaned = core::Clean_Text(name, core::Char_Sets(core::Chars::Directory_Name));
    // Writes the cleaned name back into the record, so this load changes the record's name field
    // whenever cleaning changes it.
    Store_Padded(record, fields.Name, cleaned, i);
    // A save writes the cleaned name's first 14 characters without blanks
    // around them, dashes for none. The line shows that name: the save sorts
    // the lines, and a reopened file's lines must sort as these did. One
    // line for the field, however many steps the change took; it gives the
    // name in the case it is stored in.
    const QString kept = core::Strip_At_Null(core::Make_Phone_Field(cleaned, GES_NAME_WIDTH));
    if (kept != name) // name: as the set gives its case
        core::Report_Text_Kept(stored, kept, QStringLiteral("ii - GES Name"));
    // The Sat ID is shown as two octal digits, the element's Id as three octal digits, the
    // preference in decimal and the name padded to GES_NAME_WIDTH.
    return ges::GES_Line(Octal(sat, 2), Octal(record.Get(fields.Id, i), 3), QString::number(pref),
                         core::Pad_Right_Spaces(kept, GES_NAME_WIDTH));
}

QStringList Read_GES_Lines(core::Record& record)
{
    std::int32_t count = static_cast<std::int32_t>(record.Get(V8_GES_Count));
    // An out-of-range count is replaced by 0, which gives an empty list.
    count = Checked(count, QStringLiteral("ii-Size"), 0, V8_GES_ENTRIES, 0, RADIX_DECIMAL);
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(Read_GES_Line(record, GES_Fields_V8(), i));
    return lines;
}

Sat_Names Sat_Names_Saved(Sat_Names own)
{
    // Generation 14's satellite line carries the preference, services and
    // longitude beside the name.
    const Generation_Row* target = Current_Generation();
    // With no current generation row, the record's own rule is kept.
    return target && target->Items == Generation::V14 ? Sat_Names::Full_Line : own;
}

QStringList Read_Sat_Lines(core::Record& record, Sat_Names names)
{
    std::int32_t count = static_cast<std::int32_t>(record.Get(V8_Sat_Count));
    count = Checked(count, QStringLiteral("iii-Size"), 0, V8_SAT_ENTRIES, 0, RADIX_DECIMAL);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const std::int32_t sat = Checked_Sat_ID(record.Get(V8_Sat_Id, i), "iii");
        // As_Stored takes the name unchanged. The other two rules clean it and keep what a full or
        // short line keeps.
        const QString name =
            names == Sat_Names::As_Stored
                ? Read_Stored_Sat_Name(record, V8_Sat_Name, i)
                : Read_Sat_Name(record, V8_Sat_Name, i,
                                names == Sat_Names::Full_Line ? Kept_Full_Sat_Name : Kept_Short_Sat_Name);
        // Each line has two octal digits, three blanks and then the name.
        lines.append(Octal(sat, 2) + QStringLiteral("   ") + name);
    }
    return lines;
}

QStringList Read_Directory_Lines(core::Record& record, int category, const QString& caption)
{
    return Read_Directory_Category(record, Directory_V8(), category, caption);
}

QStringList Read_LES_Lines(const core::Record& record, const LES_Fields& fields)
{
    std::int32_t count = static_cast<std::int32_t>(record.Get(fields.Count));
    // The label takes the table's head, for example "lxvii-Size", and the count is capped by
    // fields.Size.
    count = Checked(count, Label(fields.Item, "-Size"), 0, fields.Size, 0, RADIX_DECIMAL);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const std::int32_t sat = Checked_Sat_ID(record.Get(fields.Sat, i), fields.Item);
        std::int32_t les = static_cast<std::int32_t>(record.Get(fields.LES, i));
        les = Checked_Number(les, Label(fields.Item, "-LES ID"), core::Fact(Id::LES_ID));
        std::int32_t pref = static_cast<std::int32_t>(record.Get(fields.Pref, i));
        // Unlike the GES preference, an out-of-range value here is replaced by 0.
        pref = Checked(pref, Label(fields.Item, "-Preference"), 0, MAX_DIGIT, 0, RADIX_DECIMAL);
        // The narrowing casts run only after the checks, and the checked values fit the types
        // Make_LES_Element takes.
        lines.append(Format_LES_Entry(Make_LES_Element(static_cast<std::uint8_t>(sat),
                                                       static_cast<std::int16_t>(les),
                                                       static_cast<std::uint8_t>(pref))));
    }
    return lines;
}

QStringList Read_PSID_Lines(core::Record& record)
{
    const auto hex = [](std::uint16_t value) {
        // Four upper-case hex digits after "0x": 255 becomes "0x00FF".
        return QStringLiteral("0x") + core::Pad_Zeros(QString::number(value, 16).toUpper(), 4);
    };
    QStringList lines;
    // Each line has the Sat ID in octal, five blanks, the revision padded to 3 by Pad_Field, three
    // blanks and then both PSIDs in hex.
    for (const pages::PSID_Values& values : Read_PSID_Entries(record, PSID_V8()))
        lines.append(Octal(values.Sat_ID, 2) + QStringLiteral("     ")
                     + core::Pad_Field(true, false, QString::number(values.Revision), 3, QStringLiteral(" "))
                     + QStringLiteral("   ") + hex(values.PSID_1) + QStringLiteral(" ") + hex(values.PSID_2));
    return lines;
}

} // namespace User_Mod
