#pragma once
// The text of a replacement journal (see atomic_file_journal.h): what a
// replacement of several files records before it touches them and as it
// puts each new file in place, read back by whoever takes it back. One line
// a record, each ending in a line feed (a last line without one was cut
// off when its writer ended):
//
//   merivane replacement journal 3
//       the first line
//   writer <pid> <start>
//       the process that writes it: its number and start time
//   <had> <original> <kept> <name>
//       a target, one line each, in the order given: <had> is "1" where the
//       target held a file, then <original> is that file and <kept> its
//       backup in the work folder, named "<journal>.<index>" (index from 0
//       in this order); "0" where it held none, both stamps then 0. <name>
//       is the target's name in its folder, percent-encoded
//   end
//       every target is listed and its file kept: from here on the targets
//       may change
//   placed <index> <fresh> <s> <ns>
//       the file <fresh> is about to take the place of the target <index>;
//       the system's clock just before
//   changed <index> <s> <ns>
//       that file took the place: its change time, read right after the
//       rename (which sets it), and which nobody can set back
//
// A stamp is "<device> <inode> <size> <s> <ns>", the last two the file's
// modification time. A journal written by an earlier build begins
// "merivane replacement journal 2", names its writer "pid <pid>" and has
// "placed <index> <fresh>" lines without a time and no "changed" lines.

#include <QByteArray>
#include <sys/stat.h>
#include <vector>

namespace platform {

// A time of the system's clock or of a file.
struct Time_Stamp {
    qlonglong Seconds = 0;
    qlonglong Nanoseconds = 0;

    qlonglong Total_Nanoseconds() const { return Seconds * 1000000000LL + Nanoseconds; }
    bool operator==(const Time_Stamp&) const = default;
};

// What identifies a file and its contents, as far as a rename keeps them.
struct File_Stamp {
    qulonglong Device = 0;
    qulonglong Inode = 0;
    qlonglong Size = 0;
    Time_Stamp Modified;

    static File_Stamp Of(const struct stat& info);
    bool Same_File(const File_Stamp& other) const
    {
        return Device == other.Device && Inode == other.Inode;
    }
    bool operator==(const File_Stamp&) const = default;
};

// What a journal records of one target.
struct Journal_Entry {
    QByteArray Name;     // the target's name in its folder
    QByteArray Backup;   // the backup's name in the work folder
    bool Had_File = false;
    File_Stamp Original; // the file the target held
    File_Stamp Kept;     // its backup
    bool Placed = false;
    File_Stamp Fresh;    // the file the writer put there
    bool Timed = false;  // the placing recorded the clock
    Time_Stamp Before;   // the clock just before the rename
    bool Changed = false;
    Time_Stamp Change;   // the file's change time right after the rename
};

struct Parsed_Journal {
    enum Kind {
        Foreign,   // not a journal of this writer's: left as it is
        Cut_Short, // its writer ended before it listed every target: none was touched
        Complete,
    } Kind = Foreign;
    QByteArray Writer; // as Process_Identity gives it; empty for an earlier build's
    std::vector<Journal_Entry> Entries;
};

// The name of the backup of the target index of the journal journal.
QByteArray Backup_Name(const QByteArray& journal, std::size_t index);

// The journal's text up to "end", written by writer.
QByteArray Journal_Text(const QByteArray& writer, const std::vector<Journal_Entry>& entries);
QByteArray Placed_Line(std::size_t index, const File_Stamp& fresh, const Time_Stamp& before);
QByteArray Changed_Line(std::size_t index, const Time_Stamp& change);

// Reads the text of the journal named journal.
Parsed_Journal Parse_Journal(const QByteArray& text, const QByteArray& journal);

} // namespace platform
