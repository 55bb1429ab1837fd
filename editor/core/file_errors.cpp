/*
 * Supplies the texts shown with file error numbers and turns a failed file write into one of those
 * numbers. Every reader and writer of files therefore reports a failure with the same number and
 * wording.
 */
#include "editor/core/file_errors.h"

#include "platform/files/file_write_result.h"
#include "platform/files/folder_turn.h"
#include "platform/files/temporary_names.h"

namespace core {

QString File_Error_Description(int number)
{
    // Any number without a case, including numbers outside File_Code, gets the generic text.
    switch (number) {
    case TYPE_MISMATCH: return QStringLiteral("Type mismatch");
    case FILE_NOT_FOUND: return QStringLiteral("File not found");
    case DEVICE_IO_ERROR: return QStringLiteral("Device I/O error");
    case DISK_FULL: return QStringLiteral("Disk full");
    case INPUT_PAST_END: return QStringLiteral("Input past end of file");
    case PERMISSION_DENIED: return QStringLiteral("Permission denied");
    case PATH_FILE_ACCESS: return QStringLiteral("Path/File access error");
    case PATH_NOT_FOUND: return QStringLiteral("Path not found");
    case LINK_NOT_FOLLOWED:
        return QStringLiteral("The name is, or lies behind, a link of another account in a shared "
                              "folder, which the editor does not follow");
    case FOLDER_BUSY:
        return QStringLiteral("Another write into this folder is under way; nothing was written");
    case NO_WORK_FOLDER:
        // The bare work folder name comes from the platform layer, so the message names the
        // entries that were actually tried.
        return QStringLiteral("Other entries stand at every name the editor's work folder may take "
                              "in this folder (") +
               QString::fromLocal8Bit(platform::Work_Folder_Bare_Name()) +
               QStringLiteral(", and the same with -1 to -15)");
    case NO_TURN:
        return QStringLiteral("The file by which the editor's writes into this folder take turns "
                              "cannot be used; it lies in the first of ") +
               QString::fromLocal8Bit(platform::Turns_Folder_Paths().join(", ")) +
               QStringLiteral(" that is a folder of your own that nobody else may write into, and "
                              "must be a file of your own");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

File_Code Write_Failure_Number(const platform::File_Write_Result& result)
{
    using platform::File_Write_Step;
    // The editor's own refusals are decided by their step alone, before any system error is looked
    // at.
    switch (result.Step) {
    case File_Write_Step::Link_Refused: return LINK_NOT_FOLLOWED;
    case File_Write_Step::Folder_Busy: return FOLDER_BUSY;
    case File_Write_Step::No_Work_Folder: return NO_WORK_FOLDER;
    case File_Write_Step::No_Turn: return NO_TURN;
    default: break;
    }
    // The order settles overlapping causes: a full disk wins over a refusal, and a refusal at the
    // Open step gives 70, not 75 or 76.
    if (result.Disk_Full())
        return DISK_FULL;
    // A read-only file, folder or disk: access denied, whichever step found it.
    if (result.Permission_Refused())
        return PERMISSION_DENIED;
    if (result.Step == File_Write_Step::Not_Writable)
        return PATH_FILE_ACCESS;
    // Only the Open step tells a missing folder (76) from other creation failures (75); at a step
    // other than Open or Not_Writable, a missing folder falls through to 57.
    if (result.Step == File_Write_Step::Open)
        return result.Folder_Missing() ? PATH_NOT_FOUND : PATH_FILE_ACCESS;
    return DEVICE_IO_ERROR;
}

} // namespace core
