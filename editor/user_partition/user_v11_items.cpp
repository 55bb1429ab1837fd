/*
 * Writes and reads short-generation user items: a cockpit directory category into its block of
 * elements, item 61 flags to and from a list index, and generation-5 satellite lines.
 * Write_Item_61_V11 and Item_61_Index_V11 are a write/read pair, and Item_61_Code_V5 feeds
 * Item_61_Index_Of_Code_V5.
 */
#include "editor/user_partition/user_v11_items.h"

#include "editor/user_partition/user_record_v11.h"
#include "editor/user_partition/user_record_v8.h"
#include "editor/user_partition/user_v11_short_head.h"
#include "editor/user_partition/user_v8_fields.h"
#include "editor/user_partition/user_v8_lists.h"

namespace User_Mod {

namespace {

// A satellite line with its name blank-padded to the 6 characters of the field.
constexpr int SAT_LINE_LENGTH = 11;

// Entry j of category k sits at element k * SHORT_DIRECTORY_ENTRIES + j, so each category owns one
// contiguous block.
int Element_Of(int category, int entry)
{
    return category * SHORT_DIRECTORY_ENTRIES + entry;
}

} // namespace

void Write_Short_Directory(core::Record& record, int category, const QStringList& lines)
{
    // Too many lines throw before any element is written, so the record is left as it was.
    if (lines.size() > SHORT_DIRECTORY_ENTRIES)
        throw core::Record_Error(
            QStringLiteral("Cockpit directory category %1 holds %2 lines, more than its %3 entries")
                .arg(category)
                .arg(lines.size())
                .arg(SHORT_DIRECTORY_ENTRIES));
    Write_Directory_Entries(record, Element_Of(category, 0), SHORT_DIRECTORY_ENTRIES, lines);
}

// --- item 61 ---------------------------------------------------------------------

namespace {

struct Flags_V11 {
    int A;
    int B;
};
// Flag pairs (A, B) by list index. Indices 0 and 1 both hold {1, 1}, and 3 and 5 both hold {0, 0},
// so Item_61_Index_V11 reads them back as 0 and 3.
constexpr Flags_V11 ITEM_61_V11[] = {{1, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 0}};
constexpr int ITEM_61_ENTRIES = 6;
constexpr int ITEM_61_OTHER_INDEX = 4;

} // namespace

bool Holds_Items_61_62(int feature_level) { return feature_level != 0; }

void Write_Item_61_V11(core::Record& record, int index)
{
    // An index outside 0 to 5 leaves A and B as stored, while elements 1 and 3 are set to 1 in
    // every case.
    if (index >= 0 && index < ITEM_61_ENTRIES) {
        record.Set(V8_Item_61_A, ITEM_61_V11[index].A, V11_ITEM_61_A);
        record.Set(V8_Item_61_A, ITEM_61_V11[index].B, V11_ITEM_61_B);
    }
    record.Set(V8_Item_61_A, 1, 1);
    record.Set(V8_Item_61_A, 1, 3);
}

int Item_61_Index_V11(const core::Record& record)
{
    // With A = 1 and B = 0 the key is 4, giving index 2. With A = 0 and B = 1 it is 2, which falls
    // to index 4, as does any flag other than 0 or 1.
    const std::int64_t key =
        2 * record.Get(V8_Item_61_A, V11_ITEM_61_B) + 4 * record.Get(V8_Item_61_A, V11_ITEM_61_A);
    switch (key) {
    case 6:
        return 0;
    case 4:
        return 2;
    case 0:
        return 3;
    default:
        return ITEM_61_OTHER_INDEX;
    }
}

int Item_61_Code_V5(const core::Record& record)
{
    // Elements 0 to 3 come from V8_Item_61_A, and elements 4 and up from V8_Item_61_B at i - 4.
    const auto b = [&record](int i) {
        return static_cast<int>(i < 4 ? record.Get(V8_Item_61_A, i) : record.Get(V8_Item_61_B, i - 4));
    };
    // When all of b(0) to b(5) are 1, the code is 4 + 2 + 1 = 7, which Item_61_Index_Of_Code_V5
    // maps to index 1. If b(1) or b(3) is not 1, the code starts from 3.
    int code = 3;
    if (b(1) == 1 && b(3) == 1)
        code = b(0) * 4 + b(2) * 2;
    if (b(5) == 1)
        code += b(4);
    return code;
}

int Item_61_Index_Of_Code_V5(int code)
{
    switch (code) {
    case 0:
        return 3;
    case 1:
        return 5;
    case 4:
        return 2;
    case 6:
        return 0;
    case 7:
        return 1;
    default:
        return ITEM_61_OTHER_INDEX;
    }
}

// --- satellites of generation 5 --------------------------------------------------

QStringList Read_Sat_Lines_V5(core::Record& record)
{
    QStringList lines = Read_Sat_Lines(record, Sat_Names_Saved(Sat_Names::Cleaned));
    // Each line is padded with blanks to 11 characters.
    for (QString& line : lines)
        line = line.leftJustified(SAT_LINE_LENGTH);
    return lines;
}

} // namespace User_Mod
