/*
 * Sorts a failed write's errno into full disk, refused permission or missing folder.
 */
#include "platform/files/file_write_result.h"

#include <cerrno>

namespace platform {

bool File_Write_Result::Disk_Full() const
{
#ifdef EDQUOT
    if (Error == EDQUOT)
        return true;
#endif
    return Error == ENOSPC || Error == EFBIG;
}

bool File_Write_Result::Permission_Refused() const
{
    return Error == EACCES || Error == EPERM || Error == EROFS;
}

bool File_Write_Result::Folder_Missing() const { return Error == ENOENT || Error == ENOTDIR; }

} // namespace platform
