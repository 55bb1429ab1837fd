/*
 * Loads an ORT file into the editor. Read_ORT_Bytes reads at most Max_File_Length bytes.
 * Check_ORT_File checks header, tool version, type, length and CRC, and cuts out the data.
 * Route_Type decides from the file type and the partition configuration whether the load is
 * refused or limited, and Read_Records splits the data into the secured and user records.
 * Load_File runs these in order around the user's confirmation of the configuration; a cancel
 * restores the caption and saved CRC, while every failure resets the window and goes to
 * Error_Handler.
 */
#include "editor/document/ort_loader.h"

#include "editor/core/crc_utils.h"
#include "editor/core/ort_types.h"
#include "editor/core/secured_record.h"
#include "editor/document/change_check.h"
#include "editor/document/ort_loader_errors.h"
#include "editor/document/ver_conv.h"
#include "editor/page_set/page_set.h"
#include "editor/user_partition/user_mod.h"
#include "platform/big_endian.h"
#include "platform/files/regular_file.h"
#include "platform/message_service.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <algorithm>

namespace Ort_Loader {

namespace {

// Tool versions 19 to 23 inclusive are refused as obsolete.
constexpr int OBSOLETE_FIRST = 19;
constexpr int OBSOLETE_LAST = 23;
const QString CRLF2 = QStringLiteral("\r\n\r\n");

bool Is_One_Of(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

} // namespace

qsizetype Max_File_Length()
{
    // The longest file accepted is the header, the largest record, one extra data byte and the
    // CRC; Read_ORT_Bytes reads no further, so bytes beyond this are never seen.
    return core::ORT_HEADER_LENGTH + core::Composite_Mod::Record_Size_V15 + 1 +
           core::ORT_CRC_LENGTH;
}

QByteArray Read_ORT_Bytes(const QString& path)
{
    const QFileInfo info(path);
    // A missing path and a folder are reported with different numbers before any open is tried.
    if (!info.exists())
        throw File_Error(FILE_NOT_FOUND);
    if (info.isDir())
        throw File_Error(PATH_FILE_ACCESS);
    QFile file(path);
    if (!platform::Open_Regular_File(file))
        throw Device_Error(file, PATH_FILE_ACCESS);
    // A short read is not an error here; Check_ORT_File refuses a file too short for its declared
    // data.
    const QByteArray bytes = file.read(Max_File_Length());
    if (file.error() != QFileDevice::NoError)
        throw File_Error(DEVICE_IO_ERROR);
    return bytes;
}

void Check_ORT_Length(const QString& type_text, std::int64_t data_length)
{
    core::ORT_File_Header header;
    // Only the type text is set, so Header_Type_Number can be used on a bare type string.
    header.ORT_Type_Text = type_text;
    const std::optional<std::int32_t> type = core::Header_Type_Number(header);
    if (!type)
        throw File_Error(TYPE_MISMATCH);
    // The data must be exactly one byte longer than the type's record; e.g. a record length of 100
    // requires a Data_Length of 101.
    if (data_length != static_cast<std::int64_t>(core::Get_Record_Length(*type)) + 1)
        throw Load_Error(INVALID_HEADER);
}

Checked_File Check_ORT_File(const QByteArray& file)
{
    const core::Header_Parse_Result parsed = core::Parse_Header(file);
    if (!parsed.Valid)
        throw Load_Error(INVALID_HEADER);
    Checked_File out;
    out.Header = parsed.Header;
    if (out.Header.Tool_Version >= OBSOLETE_FIRST && out.Header.Tool_Version <= OBSOLETE_LAST)
        throw Load_Error(OBSOLETE_TOOL);
    if (!core::Header_Identity_Ok(out.Header))
        throw Load_Error(INVALID_HEADER);
    // Data_Length is a signed 32-bit number on file.
    const auto length = static_cast<std::int32_t>(out.Header.Data_Length);
    Check_ORT_Length(out.Header.ORT_Type_Text, length);
    // Check_ORT_Length has already thrown TYPE_MISMATCH when there is no type, so the value is
    // present here.
    out.Type = *core::Header_Type_Number(out.Header);
    // The file must hold the header, the declared data and the CRC; bytes after the CRC are
    // ignored.
    if (file.size() < core::ORT_HEADER_LENGTH + length + core::ORT_CRC_LENGTH)
        throw File_Error(INPUT_PAST_END);
    out.Data = file.mid(core::ORT_HEADER_LENGTH, length);
    out.Stored_CRC = platform::Get_U16(file, core::ORT_HEADER_LENGTH + length);
    // The CRC covers the data only, not the header.
    if (core::Calc_CRC16(out.Data) != out.Stored_CRC)
        throw Load_Error(CRC_FAILED);
    return out;
}

Limited_Box Route_Type(std::int32_t type, std::int32_t partition_config)
{
    // These types are refused whatever the configuration.
    if (Is_One_Of(type, {4, 7, 10, 13}))
        throw Load_Error(SECURED_ONLY);
    // A secured configuration gives box A and a composite one gives box B; any other configuration
    // loads without a box.
    if (Is_One_Of(type, {5, 8, 11, 14})) {
        if (partition_config == core::PARTITION_SECURED)
            return Limited_Box::A;
        if (partition_config == core::PARTITION_COMPOSITE)
            return Limited_Box::B;
        return Limited_Box::None;
    }
    // A secured configuration gives box C and a user one gives box D; any other configuration
    // loads without a box.
    if (Is_One_Of(type, {6, 9, 12, 15})) {
        if (partition_config == core::PARTITION_SECURED)
            return Limited_Box::C;
        if (partition_config == core::PARTITION_USER)
            return Limited_Box::D;
        return Limited_Box::None;
    }
    // Types 0 to 3 must be converted before loading; every other value counts as an invalid
    // header.
    if (type >= 0 && type <= 3)
        throw Load_Error(CONVERT_FIRST);
    throw Load_Error(INVALID_HEADER);
}

QString Limited_Text(Limited_Box box)
{
    const QString user_first = QStringLiteral("ORT configuration data being loaded is \"User.\"");
    const QString composite_first =
        QStringLiteral("ORT configuration data being loaded is \"Composite.\"");
    const QString user_portion =
        QStringLiteral("Only the \"User\" portion of the \"Composite\" data will be loaded.");
    // Each text is two paragraphs separated by a blank line (CRLF CRLF).
    switch (box) {
    case Limited_Box::A:
        return QStringLiteral("ORT configuration data being loaded is \"User\" only.") + CRLF2 +
               QStringLiteral("Data not used, target configuration is \"Secured.\"");
    case Limited_Box::B: return user_first + CRLF2 + user_portion;
    case Limited_Box::C:
        return composite_first + CRLF2 +
               QStringLiteral("Only the \"Secured\" portion of the \"Composite\" data will be loaded.");
    case Limited_Box::D: return composite_first + CRLF2 + user_portion;
    case Limited_Box::None: break;
    }
    return QString();
}

void Show_Limited_Box(Limited_Box box)
{
    if (box == Limited_Box::None)
        return;
    platform::Msg_Box(Limited_Text(box), platform::MsgButtons::Ok, platform::MsgIcon::None,
                      QStringLiteral("Limited Data Loading"));
}

void Read_Records(std::int32_t type, const QByteArray& data)
{
    core::Record* secured = core::secured::Record_For_Type(type);
    core::Record* user = User_Mod::User_Record_For_Type(type);
    // Either record may be absent for a type, and the data must fill exactly those present: e.g.
    // secured 300 and user 200 need 500 bytes, bytes 0–299 going to secured and 300–499 to user. A
    // type with neither record is refused.
    const qsizetype needed = (secured ? secured->Length() : 0) + (user ? user->Length() : 0);
    if (needed == 0 || needed != data.size())
        throw Load_Error(INVALID_HEADER);
    qsizetype at = 0;
    for (core::Record* record : {secured, user}) {
        if (!record)
            continue;
        // Each record is cleared before its new bytes are set.
        record->Clear();
        record->Set_Bytes(data.mid(at, record->Length()));
        at += record->Length();
    }
}

void Clear_Page_Lists(Page_Set& pages)
{
    pages.Sat_GES().Clear_Lists();
    pages.Failure_Masks().Clear_Lists();
    for (QListWidget* list : pages.Cockpit_Numbers().Control_05)
        list->clear();
    pages.General().Control_78->clear();
    pages.HSD_S64().Control_66->clear();
    pages.HSD_S64().Control_67->clear();
}

Load_Result Load_File(const QString& path, Page_Set& pages, Load_Window& window)
{
    // Caption and saved CRC are kept because both change before the user is asked, and a cancel
    // must put them back.
    const QString caption_before = window.Caption();
    const std::uint16_t crc_before = window.Last_Saved_CRC();
    const auto cancel = [&] {
        window.Set_Caption(caption_before);
        window.Last_Saved_CRC() = crc_before;
        return Load_Result::Cancelled;
    };

    window.Set_Caption(QStringLiteral("Merivane - ") + path);
    try {
        const Checked_File file = Check_ORT_File(Read_ORT_Bytes(path));
        window.Last_Saved_CRC() = file.Stored_CRC;

        // Without a chosen configuration the user must choose one; declining cancels.
        if (!window.Configuration_Chosen() && !window.Choose_Configuration())
            return cancel();
        const platform::MsgAnswer answer = platform::Msg_Box(
            window.Software_Config_Text() + CRLF2 +
                QStringLiteral("Is this the correct target SDU Software Configuration Number?"),
            platform::MsgButtons::YesNo, platform::MsgIcon::None,
            QStringLiteral("Correct SW Config Number?"));
        // Answering No reopens the choice and declining it cancels; Yes keeps the configuration
        // shown.
        if (answer == platform::MsgAnswer::No && !window.Choose_Configuration())
            return cancel();
        // The open document is closed only after the configuration is confirmed, so a cancel
        // leaves it as it was.
        window.Close_Open_ORT();

        // The partition configuration is read as it stands after the user's choice; Route_Type may
        // throw to refuse the load.
        const Limited_Box limited = Route_Type(file.Type, core::Versions().Partition_Config);
        Show_Limited_Box(limited);
        // A limited box is only shown; the records are read in every case that was not refused.
        Read_Records(file.Type, file.Data);
        core::Set_Loaded_Versions(file.Type, file.Data);
        Clear_Page_Lists(pages);
        modVerConv::Convert_ORT(pages);
        window.Show_Loaded(file.Header.Tool_Version, limited != Limited_Box::None);

        // Route_Type refuses type 4, so only types 5 and 6 reach this branch.
        if (file.Type >= 4 && file.Type <= 6)
            window.Last_Saved_CRC() = 0; // a first-generation file counts as changed
        else
            Change_Check::Check_ORT_Changed(pages, window.Last_Saved_CRC());
        return Load_Result::Loaded;
    } catch (const User_Mod::Unsupported_Version_Error&) {
        window.Reset(); // its box has been shown
    } catch (const Numbered_Error& error) {
        // Numbered errors carry their own number and text; other standard exceptions get theirs
        // from modVerConv.
        window.Reset();
        Error_Handler(error.Number(), error.Description(), LOAD_PROCEDURE, path);
    } catch (const std::exception& error) {
        window.Reset();
        Error_Handler(modVerConv::Error_Number(error), modVerConv::Error_Description(error),
                      LOAD_PROCEDURE, path);
    }
    return Load_Result::Refused;
}

} // namespace Ort_Loader
