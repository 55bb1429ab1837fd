#pragma once
// Replacements of several files into one folder by one user take turns, so
// that two of them never interleave their renames and leave a mix of both:
// each holds, from before its journal is written until it ends, a lock on
// the file "turn" of the user's work folder there; another waits for it.
// The file records which process holds it (its number and start time), so
// that a replacement nested in one of the same process (a set written while
// a guard covers its targets, also from another copy of this code in the
// same process) goes on under the outer one's turn instead of waiting for
// itself. The file goes with the work folder once nobody holds it; a writer
// that awaited it then takes a new one.

#include "platform/files/temporary_names.h"

#include <QByteArray>

namespace platform {

// What tells this process apart from every other, also from an earlier one
// of the same number: its number and start time.
QByteArray Process_Identity();

class Folder_Turn {
public:
    Folder_Turn() = default;
    ~Folder_Turn() { Release(); }
    Folder_Turn(const Folder_Turn&) = delete;
    Folder_Turn& operator=(const Folder_Turn&) = delete;

    // Waits for the turn in the work folder work (reopened there should
    // another writer remove it meanwhile); 0 or the errno.
    int Take(Work_Folder& work);
    // Whether a replacement of this process held the turn already.
    bool Nested() const { return nested_; }
    void Release();

private:
    int fd_ = -1;
    bool nested_ = false;
};

// Removes the turn file of the work folder work_fd when nobody holds it;
// for the work folder's own removal.
void Drop_Idle_Turn(int work_fd);

} // namespace platform
