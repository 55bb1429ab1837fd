#pragma once
// Replacing a file whole and atomically. The bytes go into a fresh file in
// the target's folder that has no name yet where the system allows it (else
// a short random one in the folder's work folder, see temporary_names.h),
// are flushed to the disk, and only then take the target's place by a
// rename. Until that rename the target is untouched; a failure at any step,
// or the end of the process, leaves no fresh file behind. A single file
// needs no work folder: where none can be had, its fresh file takes a
// random hidden name beside the target for the moment of its rename.
//
// Writing past the process's file-size limit raises SIGXFSZ, which ends the
// process unless it is ignored; a program that ignores it gets EFBIG here.

#include "platform/files/file_write_result.h"
#include "platform/files/temporary_names.h"
#include "platform/files/write_target.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace platform {

// The folders a set of writes has reached, by the folder of each path as
// given: each is walked once, so that every file named in one folder is
// written in the one folder reached, whatever is done to the path
// meanwhile.
class Reached_Folders {
public:
    File_Write_Result Resolve(const QString& path, Write_Target& target);

private:
    std::vector<std::pair<QString, Folder_Ref>> folders_;
};

// One replacement of a file. Open, then Write as often as needed, then
// Commit; a replacement that is not committed leaves the target as it was.
class Atomic_File {
public:
    explicit Atomic_File(const QString& path);
    ~Atomic_File();
    Atomic_File(const Atomic_File&) = delete;
    Atomic_File& operator=(const Atomic_File&) = delete;

    File_Write_Result Open();
    // Appends bytes to the fresh file.
    File_Write_Result Write(QByteArrayView bytes);
    // Writes bytes over the fresh file's bytes at offset.
    File_Write_Result Write_At(qint64 offset, QByteArrayView bytes);
    // Reads the fresh file back; nothing when it holds fewer bytes.
    std::optional<QByteArray> Read_At(qint64 offset, qint64 length) const;
    File_Write_Result Commit();

    // The path given, and the target the commit replaces (where the links
    // at the path lead, see write_target.h), known once opened.
    const QString& Path() const { return path_; }
    const Write_Target& Target() const { return target_; }

private:
    friend class Atomic_File_Set;

    // Whether the target may still be replaced (see Check_Existing).
    File_Write_Result Check_Target() const;
    // Flushes the fresh file and gives it a name of its own: in the work
    // folder into, in its own, or beside the target; the target is still
    // untouched.
    File_Write_Result Seal(const Work_Folder* into = nullptr);
    // Renames the sealed file over the target; placed receives the file as
    // the rename left it.
    File_Write_Result Put_In_Place(struct stat* placed = nullptr);
    File_Write_Result Fail(File_Write_Step step, int error);
    // A single write's work folder, made where none was found usable; it
    // stays closed where other entries stand at every name.
    void Make_Work_Folder();
    // The folder the fresh file's name is in.
    int Temporary_Folder() const;
    void Discard();

    QString path_;
    Write_Target target_;  // what the rename replaces, in the open folder it lies in
    // The set's folders, for a member of a set (whose commit checks the
    // target and clears the folder).
    Reached_Folders* reached_ = nullptr;
    std::unique_ptr<Work_Folders> look_; // a single write's look at the work folders, until sealed
    Work_Folder work_;     // where the fresh file has its name
    QByteArray temporary_; // the fresh file's name there (or beside), empty while it has none
    bool beside_ = false;  // the name is in the target's folder
    int fd_ = -1;
    bool unnamed_ = false; // the fresh file has no name yet
};

// Replaces path with bytes in one go.
File_Write_Result Write_Whole_File(const QString& path, QByteArrayView bytes);

} // namespace platform
