#pragma once
// The record that lets the replacement of several files of one folder be
// taken back: by the writer itself when one of its steps fails, and by the
// user's next writer in that folder when the process ended in between (a
// kill, a crash). Replacements of one user into one folder take turns (see
// folder_turn.h) from the journal to the last rename, or to the end of the
// taking back. Before any target is touched, every target that holds a
// file keeps it as a backup in the user's work folder (a second name of the
// same file, or a copy where the file system has no second names), and the
// journal, held under a lock while its writer runs, lists every target,
// whether it held a file and which. Before a new file takes a target's
// place, the journal records which file that is (its inode, size and
// modification time, none of which its rename changes), and right after,
// the change time the rename gave it. Its text is laid out in
// journal_format.h.
//
// As long as the journal is there the replacement is incomplete: taking it
// back puts each backup in its target's place and removes each target that
// held no file, but only where the target still holds exactly the file this
// writer put there, untouched since: the user's own regular file of the
// recorded inode, size and modification time, whose change time is still
// the one the rename gave it (where a kill came between the rename and its
// record, one within a second of the clock recorded before the rename; for a
// journal of an earlier build, which recorded no times, the file of the
// recorded inode, size and modification time, as that build judged it). A
// target that holds anything else (its old file, a file another program put
// there or edited in place, nothing) is left alone, and its backup is
// dropped. Keeping the new files removes the journal first (from then on
// they stay) and the backups after it; a backup whose journal is gone is
// cleared as left over.
//
// Replacements nest: a set written while a guard of the same process covers
// some of its targets records its new files in the guard's journal too, so
// that the guard can take them back after a kill.

#include "platform/files/file_write_result.h"
#include "platform/files/folder_turn.h"
#include "platform/files/journal_format.h"
#include "platform/files/temporary_names.h"
#include "platform/files/write_target.h"

#include <QByteArray>
#include <functional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace platform {

class Replacement_Journal {
public:
    Replacement_Journal();
    ~Replacement_Journal(); // takes back what was begun and not kept
    Replacement_Journal(const Replacement_Journal&) = delete;
    Replacement_Journal& operator=(const Replacement_Journal&) = delete;

    // Chooses the work folder among the user's work folders that look found
    // in the targets' folder (No_Work_Folder where none can be had).
    File_Write_Result Prepare(Work_Folders& look);
    // What orders the turns of several folders, so that two writers take
    // them in one order: the folder's device and inode.
    std::pair<qulonglong, qulonglong> Order() const;
    // Takes the folder's turn (Folder_Busy where another writer keeps it,
    // No_Turn where the turn's file cannot be used).
    File_Write_Result Take_Turn(bool patient);

    // Under the turn: takes back what killed writers of the user left in
    // the work folders look found, then records the native targets, all in
    // look's folder, and keeps a backup of each file there; failed receives
    // the index of the target that failed. A target that is neither a file
    // nor a link is refused.
    File_Write_Result Begin(Work_Folders& look, const std::vector<Write_Target>& targets, qsizetype* failed);
    // The targets' folder, and the work folder, where the new files of the
    // targets take their names.
    const Folder_Ref& Folder() const { return folder_; }
    const Work_Folder& Work() const { return work_; }
    // Records that the file described by fresh is about to take target's
    // place (here and in any journal of this process that covers target).
    File_Write_Result Placing(const Write_Target& target, const struct stat& fresh);
    // Records the file described by placed, which has just taken target's
    // place.
    File_Write_Result Placed(const Write_Target& target, const struct stat& placed);
    // The targets keep what they hold now.
    void Keep();
    // Every target that holds what this writer put there holds again what
    // it held at Begin, under the folder's turn where it can be had within
    // the wait. What cannot be put back stays recorded for the user's next
    // writer in the folder.
    void Take_Back();

    // A journal of the same process that covers some of this one's targets.
    struct Outer {
        int Fd = -1;
        std::vector<QByteArray> Names; // its targets, in its order
    };

private:
    // Appends line_of(index) to every journal of this process that lists
    // target, marking this one's entries with mark.
    File_Write_Result Record(const Write_Target& target,
                             const std::function<QByteArray(std::size_t)>& line_of,
                             const std::function<void(Journal_Entry&)>& mark);
    void End(bool remove_backups);

    Folder_Ref folder_;
    Work_Folder work_;
    Folder_Turn turn_;
    QByteArray name_; // the journal's name in the work folder
    int fd_ = -1;     // open and locked from Begin to the end
    std::vector<Journal_Entry> entries_;
    std::vector<Outer> outers_;
    bool recorded_ = false; // the journal lists the targets: they may change
};

// Takes back every replacement in the work folders look found whose writer
// (of this user) ended before it was complete, and clears every file there
// that no writer holds any more; where another writer holds the folder's
// turn, that writer does it instead.
void Recover_Folder(Work_Folders& look);

} // namespace platform
