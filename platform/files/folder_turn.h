#pragma once
// Replacements of several files into one folder by one user take turns, so
// that two of them never interleave their renames and leave a mix of both:
// each holds a lock on the file "turn" of the user's work folder there while
// it writes its journal and backups and while it puts its files in place or
// back, never while it waits for anything else. A writer that finds the turn
// taken waits a few seconds at most and then gives up (Folder_Busy), so
// that no writer waits for ever for one that is stopped, and none waits for
// another that waits for it. Where the file system has no locks, writers go
// on without turns.
//
// The holder removes the file when it lets go, so that the work folder can
// go once empty; a writer that waited on the file it removed takes a new one.

#include "platform/files/temporary_names.h"

namespace platform {

class Folder_Turn {
public:
    Folder_Turn() = default;
    ~Folder_Turn() { Release(); }
    Folder_Turn(const Folder_Turn&) = delete;
    Folder_Turn& operator=(const Folder_Turn&) = delete;

    // Takes the turn in the work folder work (reopened there should another
    // writer remove it meanwhile), waiting a few seconds at most where
    // patient, not at all otherwise; 0, EWOULDBLOCK when another writer kept
    // it all that time, or the errno.
    int Take(Work_Folder& work, bool patient);
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
    int work_fd_ = -1; // the work folder it lies in, while held
};

// Removes the turn file of the work folder work_fd when nobody holds it, as
// a writer that was killed left it.
void Drop_Idle_Turn(int work_fd);

} // namespace platform
