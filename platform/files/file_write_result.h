#pragma once
// What a file write tells of its failure: the step that failed and the
// system's error number, so that a full disk can be told apart from other
// write errors.

namespace platform {

// Where a replacement failed.
enum class File_Write_Step {
    None,           // it did not fail
    Not_Writable,   // the target is a folder, a FIFO, a device or a read-only file
    Open,           // the fresh file could not be created
    Write,          // writing, flushing or closing the fresh file failed
    Commit,         // putting the fresh file in the target's place failed
    Link_Refused,   // a link on the way to the target is not followed (see write_target.h)
    Folder_Busy,    // another write of the user's into the folder kept its turn too long
    No_Work_Folder, // a set found every name its work folder may take taken by other entries
    No_Turn,        // the user's file by which writes into the folder take turns cannot be used
};

struct File_Write_Result {
    File_Write_Step Step = File_Write_Step::None;
    int Error = 0; // the errno of the failing call

    bool Ok() const { return Step == File_Write_Step::None; }
    // ENOSPC, EDQUOT or EFBIG: no room on the file system, in the user's
    // quota or under the file-size limit.
    bool Disk_Full() const;
    // EACCES, EPERM or EROFS: the file, its folder or its disk refuses
    // writing (a read-only target is refused with EACCES).
    bool Permission_Refused() const;
    // ENOENT or ENOTDIR: the target's folder does not exist.
    bool Folder_Missing() const;
};

} // namespace platform
