/*
 * Turns a replacement journal into text and reads it back. Journal_Text writes the header, the
 * writer line, one line per target and "end"; Placed_Line and Changed_Line make the lines appended
 * after that as each file is put in place. Parse_Journal reads the same text, also an earlier
 * build's, filling Journal_Entry values through the Read_ helpers and naming each backup by its
 * position. The Kind it returns tells whether the text is complete, was cut off before "end", or
 * cannot be read as a journal.
 */
#include "platform/files/journal_format.h"

#include <QByteArrayList>

namespace platform {

namespace {

constexpr char HEADER[] = "merivane replacement journal 3";
constexpr char EARLIER_HEADER[] = "merivane replacement journal 2";
constexpr char WRITER[] = "writer";
constexpr char EARLIER_WRITER[] = "pid";
constexpr char FOOTER[] = "end";
constexpr char PLACED[] = "placed";
constexpr char CHANGED[] = "changed";
constexpr qsizetype TIME_FIELDS = 2;
constexpr qsizetype STAMP_FIELDS = 3 + TIME_FIELDS;
// 2 + 2 * 5 = 12: the "1" or "0", two stamps of five numbers each, and the name.
constexpr qsizetype ENTRY_FIELDS = 2 + 2 * STAMP_FIELDS;

QByteArray Time_Text(const Time_Stamp& time)
{
    return QByteArray::number(time.Seconds) + ' ' + QByteArray::number(time.Nanoseconds);
}

QByteArray Stamp_Text(const File_Stamp& stamp)
{
    return QByteArray::number(stamp.Device) + ' ' + QByteArray::number(stamp.Inode) + ' ' +
           QByteArray::number(stamp.Size) + ' ' + Time_Text(stamp.Modified);
}

// Assumes fields holds at and at + 1; callers check the field count first.
bool Read_Time(const QByteArrayList& fields, qsizetype at, Time_Stamp& time)
{
    bool ok[TIME_FIELDS] = {};
    time.Seconds = fields[at].toLongLong(&ok[0]);
    time.Nanoseconds = fields[at + 1].toLongLong(&ok[1]);
    return ok[0] && ok[1];
}

bool Read_Stamp(const QByteArrayList& fields, qsizetype at, File_Stamp& stamp)
{
    bool ok[3] = {};
    stamp.Device = fields[at].toULongLong(&ok[0]);
    stamp.Inode = fields[at + 1].toULongLong(&ok[1]);
    stamp.Size = fields[at + 2].toLongLong(&ok[2]);
    return ok[0] && ok[1] && ok[2] && Read_Time(fields, at + 3, stamp.Modified);
}

bool Is_Bare_Name(const QByteArray& name)
{
    // A name holding '/' or being "." or ".." would not be a plain entry of the target's folder,
    // so such a line is refused.
    return !name.isEmpty() && !name.contains('/') && name != "." && name != "..";
}

// A target's line: "1" or "0", its file, its backup, its name.
bool Read_Entry(const QByteArrayList& fields, Journal_Entry& entry)
{
    if (fields.size() != ENTRY_FIELDS || (fields[0] != "0" && fields[0] != "1"))
        return false;
    entry.Had_File = fields[0] == "1";
    // The name is the last field and is percent-decoded, since its encoding holds no spaces.
    entry.Name = QByteArray::fromPercentEncoding(fields[ENTRY_FIELDS - 1]);
    return Read_Stamp(fields, 1, entry.Original) && Read_Stamp(fields, 1 + STAMP_FIELDS, entry.Kept) &&
           Is_Bare_Name(entry.Name);
}

// The target a "placed" or "changed" line names.
Journal_Entry* Entry_At(std::vector<Journal_Entry>& entries, const QByteArray& field)
{
    bool ok = false;
    const qulonglong index = field.toULongLong(&ok);
    // An index past the targets listed gives nullptr, and the line is refused.
    return ok && index < entries.size() ? &entries[index] : nullptr;
}

// "placed", the index of the target, the file put there and, but in an
// earlier build's journal, the clock.
bool Read_Placed(const QByteArrayList& fields, bool earlier, std::vector<Journal_Entry>& entries)
{
    // 7 fields in an earlier build's journal, 9 otherwise.
    const qsizetype size = 2 + STAMP_FIELDS + (earlier ? 0 : TIME_FIELDS);
    Journal_Entry* const entry = fields.size() == size ? Entry_At(entries, fields[1]) : nullptr;
    if (!entry || !Read_Stamp(fields, 2, entry->Fresh))
        return false;
    entry->Placed = true;
    entry->Timed = !earlier;
    // A later "placed" for the same target clears Changed, so a "changed" line always belongs to
    // the latest placing; Read_Changed refuses one before any placing.
    entry->Changed = false;
    return earlier || Read_Time(fields, 2 + STAMP_FIELDS, entry->Before);
}

// "changed", the index of the target, the change time of the file put there.
bool Read_Changed(const QByteArrayList& fields, std::vector<Journal_Entry>& entries)
{
    Journal_Entry* const entry = fields.size() == 2 + TIME_FIELDS ? Entry_At(entries, fields[1]) : nullptr;
    if (!entry || !entry->Placed || !Read_Time(fields, 2, entry->Change))
        return false;
    entry->Changed = true;
    return true;
}

Parsed_Journal Of_Kind(enum Parsed_Journal::Kind kind)
{
    Parsed_Journal parsed;
    parsed.Kind = kind;
    return parsed;
}

} // namespace

File_Stamp File_Stamp::Of(const struct stat& info)
{
    // Device, inode, size and modification time to nanoseconds, in the order Stamp_Text writes
    // them.
    return {static_cast<qulonglong>(info.st_dev), static_cast<qulonglong>(info.st_ino),
            static_cast<qlonglong>(info.st_size),
            {static_cast<qlonglong>(info.st_mtim.tv_sec), static_cast<qlonglong>(info.st_mtim.tv_nsec)}};
}

QByteArray Backup_Name(const QByteArray& journal, std::size_t index)
{
    return journal + '.' + QByteArray::number(static_cast<qulonglong>(index));
}

QByteArray Journal_Text(const QByteArray& writer, const std::vector<Journal_Entry>& entries)
{
    QByteArray text = QByteArray(HEADER) + '\n' + WRITER + ' ' + writer + '\n';
    for (const Journal_Entry& entry : entries) {
        // Percent-encoding leaves the name without spaces or line feeds, so the line splits back
        // into exactly 12 fields.
        text += (entry.Had_File ? "1 " : "0 ") + Stamp_Text(entry.Original) + ' ' +
                Stamp_Text(entry.Kept) + ' ' + entry.Name.toPercentEncoding() + '\n';
    }
    return text + FOOTER + '\n';
}

QByteArray Placed_Line(std::size_t index, const File_Stamp& fresh, const Time_Stamp& before)
{
    return QByteArray(PLACED) + ' ' + QByteArray::number(static_cast<qulonglong>(index)) + ' ' +
           Stamp_Text(fresh) + ' ' + Time_Text(before) + '\n';
}

QByteArray Changed_Line(std::size_t index, const Time_Stamp& change)
{
    return QByteArray(CHANGED) + ' ' + QByteArray::number(static_cast<qulonglong>(index)) + ' ' +
           Time_Text(change) + '\n';
}

Parsed_Journal Parse_Journal(const QByteArray& text, const QByteArray& journal)
{
    const QByteArray header = QByteArray(HEADER) + '\n';
    const QByteArray earlier_header = QByteArray(EARLIER_HEADER) + '\n';
    const bool earlier = text.startsWith(earlier_header);
    if (!earlier && !text.startsWith(header))
        return Of_Kind(header.startsWith(text) ? Parsed_Journal::Cut_Short : Parsed_Journal::Foreign);
    QByteArrayList lines = text.mid((earlier ? earlier_header : header).size()).split('\n');
    // Text ending in a line feed splits into a last empty element, so this drops either that or a
    // line cut off without one: "a\nb" keeps only "a".
    lines.removeLast(); // cut off unless it ends in a line feed
    if (lines.isEmpty())
        return Of_Kind(Parsed_Journal::Cut_Short);

    Parsed_Journal parsed;
    const QByteArray writer = lines.takeFirst();
    const QByteArray writer_tag = QByteArray(earlier ? EARLIER_WRITER : WRITER) + ' ';
    // Kind is still Foreign here, so a missing or empty writer line makes the journal Foreign.
    if (!writer.startsWith(writer_tag) || writer.size() == writer_tag.size())
        return parsed;
    if (!earlier)
        parsed.Writer = writer.mid(writer_tag.size());
    bool listed = false;
    for (const QByteArray& line : lines) {
        const QByteArrayList fields = line.split(' ');
        bool read = false;
        // Only the first "end" ends the list; after it, any line other than "placed", or "changed"
        // in a journal that is not an earlier build's, makes the journal Foreign.
        if (!listed && line == FOOTER) {
            listed = read = true;
        } else if (!listed) {
            Journal_Entry entry;
            read = Read_Entry(fields, entry);
            // The backup is named by the target's position, so the first target's backup of
            // "j-abc" is "j-abc.0", matching what Backup_Name gave the writer.
            entry.Backup = Backup_Name(journal, parsed.Entries.size());
            parsed.Entries.push_back(entry);
        } else if (fields[0] == PLACED) {
            read = Read_Placed(fields, earlier, parsed.Entries);
        } else if (fields[0] == CHANGED && !earlier) {
            read = Read_Changed(fields, parsed.Entries);
        }
        if (!read)
            return Of_Kind(Parsed_Journal::Foreign);
    }
    // Without "end" no target was touched yet, so the journal counts as Cut_Short.
    parsed.Kind = listed ? Parsed_Journal::Complete : Parsed_Journal::Cut_Short;
    return parsed;
}

} // namespace platform
