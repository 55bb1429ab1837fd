#pragma once
// Writes of several files into one folder by one user take turns, so that
// two of them never interleave their renames and leave a mix of both: each
// holds the folder's turn from its journal to its last rename or to the
// end of its taking back. A writer that finds the turn taken waits a few
// seconds at most and then gives up (Folder_Busy), so that no writer waits
// for ever for one that is stopped, and none waits for another that waits
// for it. Where the file system has no locks, writers go on without turns.
//
// The turn of a folder is a lock on a file of the user's own in the user's
// private folder of turns (Turns_Folder_Paths), named by the folder's device
// and inode: one turn for each user and folder, whichever of its work
// folders a write uses there and whichever name reaches the folder. Its
// holder removes the file when it lets go; a writer that waited on the file
// it removed takes a new one.
//
// A write nested in another of the same thread that holds the folder's turn
// (the sets written under a guard, the editor's and a component's alike)
// shares that turn: the holder writes its thread's identity (see
// process_identity.h) and the name its folder was asked for by into the
// turn's file. A nested write that reaches, by the name a turn of its
// thread was taken under, a folder other than every folder its thread
// holds under that name finds the folder swapped since the outer write
// reached it, and is refused: an upload never lands in two folders.

#include "platform/files/write_target.h"

#include <QByteArray>
#include <QList>

namespace platform {

// Where the user's private folder of turns may be, the first that can be
// had and has file locks serving: ".local/state/merivane/turns" in the home
// folder that the user database gives (whatever the environment says, so
// that every process of the user finds the same), then ".mrv-turns-" and
// the user's number in /tmp, for a user without a home of their own or
// whose home has no locks. Each must be a real folder of the user's own
// that nobody else may write into.
QList<QByteArray> Turns_Folder_Paths();

// Whether this thread holds the turn of a folder asked for by the same name
// as folder (Target_Folder::Given) but of none that is folder itself.
bool Swapped_Under_Turn(const Target_Folder& folder);

class Folder_Turn {
public:
    Folder_Turn() = default;
    ~Folder_Turn() { Release(); }
    Folder_Turn(const Folder_Turn&) = delete;
    Folder_Turn& operator=(const Folder_Turn&) = delete;

    // Takes folder's turn, waiting PATIENCE at most where patient, not at
    // all otherwise; 0, EWOULDBLOCK when another writer kept it all that
    // time, ESTALE where the folder was swapped (Swapped_Under_Turn), or
    // the errno (the folder of turns or the turn's file cannot be used).
    int Take(const Target_Folder& folder, bool patient);
    bool Held() const { return fd_ >= 0 || nested_; }
    void Release();

private:
    int turns_fd_ = -1; // the folder of turns, while held
    QByteArray name_;   // the turn's file there
    int fd_ = -1;       // that file, open and locked
    bool nested_ = false; // shares the turn of the write this one is nested in
};

// Removes the file "turn" that an earlier build kept in the work folder
// work_fd, when nobody holds it, so that the work folder can go.
void Drop_Idle_Turn(int work_fd);

} // namespace platform
