/*
 * Converts between binary data and a hex text of uppercase digit pairs, HEX_BYTES_PER_LINE bytes
 * to a CRLF-ended line, closed by one extra empty line. Encoding runs through flush_full_lines and
 * finish_lines, either in memory for Encode_Ascii_Hex or chunk by chunk for files. Decoding runs
 * through Ascii_Hex_Decoder, which keeps a half-read digit and a count of line ends between Feed
 * calls, so a chunk border may fall anywhere. Both file conversions share convert_file: open the
 * input, open an Atomic_File output, stream, then commit. A failure at any step leaves the target
 * untouched and shows one numbered message box.
 */
#include "editor/core/ascii_hex.h"

#include "editor/core/file_errors.h"
#include "platform/files/atomic_file.h"
#include "platform/files/regular_file.h"
#include "platform/message_service.h"

#include <QFile>
#include <QFileInfo>

namespace core {

namespace {

// Files are read in 64 KiB chunks so a large input is never held whole; a tail shorter than a line
// carries over in pending.
constexpr qint64 READ_CHUNK = 64 * 1024;
const QByteArray LINE_END = QByteArrayLiteral("\r\n");

// Appends the hex digits of bytes (at most one line's worth) and a line end.
void append_line(QByteArrayView bytes, QByteArray& out)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Each byte becomes two digits, high nibble first: 0x4F gives '4' then 'F'.
        out.append(DIGITS[b >> 4]);
        out.append(DIGITS[b & 0x0F]);
    }
    out.append(LINE_END);
}

// Turns every complete 40-byte group at the front of pending into a line and
// removes it from pending.
void flush_full_lines(QByteArray& pending, QByteArray& out)
{
    qsizetype pos = 0;
    while (pending.size() - pos >= HEX_BYTES_PER_LINE) {
        append_line(QByteArrayView(pending).sliced(pos, HEX_BYTES_PER_LINE), out);
        pos += HEX_BYTES_PER_LINE;
    }
    // The consumed front is removed once, after the loop, and the partial tail is kept for the
    // next chunk; e.g. 95 pending bytes at 40 per line give two lines and leave 15.
    pending.remove(0, pos);
}

void finish_lines(const QByteArray& pending, QByteArray& out)
{
    // Writes the tail, which is only a CRLF when pending is empty, then one more CRLF. The text
    // therefore always ends with at least three consecutive line-end characters, and the decoder
    // stops at the third.
    append_line(pending, out);
    out.append(LINE_END);
}

Ascii_Hex_Error File_Failure(File_Code number)
{
    return {number, File_Error_Description(number)};
}

void show_error(const Ascii_Hex_Error& error)
{
    // The error number is shown as the box's title.
    platform::Msg_Box(error.Description, platform::MsgButtons::Ok, platform::MsgIcon::None,
                      QString::number(error.Number));
}

// Opens the input file for reading, or names why it cannot be read.
std::optional<Ascii_Hex_Error> open_input(QFile& file)
{
    const QFileInfo info(file.fileName());
    // A missing input is told apart from one that exists but cannot be opened as a regular file.
    if (!info.exists())
        return File_Not_Found_Error();
    if (info.isDir() || !platform::Open_Regular_File(file))
        return Access_Error();
    return std::nullopt;
}

// The error of a failed step of the output, numbered as every file writer
// numbers it.
std::optional<Ascii_Hex_Error> output_error(const platform::File_Write_Result& result)
{
    if (result.Ok())
        return std::nullopt;
    return File_Failure(Write_Failure_Number(result));
}

std::optional<Ascii_Hex_Error> write_all(platform::Atomic_File& file, const QByteArray& bytes)
{
    return output_error(file.Write(bytes));
}

// Streams the binary file into the hex file.
std::optional<Ascii_Hex_Error> convert_to_ascii(QFile& in, platform::Atomic_File& out)
{
    QByteArray pending;
    QByteArray text;
    for (;;) {
        // An empty read means either end of file or a failure; error() tells them apart.
        const QByteArray chunk = in.read(READ_CHUNK);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return Io_Error();
            break;
        }
        pending.append(chunk);
        // text is cleared for each chunk, so only that chunk's complete lines are written.
        text.clear();
        flush_full_lines(pending, text);
        if (auto error = write_all(out, text))
            return error;
    }
    text.clear();
    // After the last chunk, the tail is written even when empty, followed by the closing blank
    // line.
    finish_lines(pending, text);
    return write_all(out, text);
}

// Streams the hex file into the binary file until the reader stops.
std::optional<Ascii_Hex_Error> convert_to_binary(QFile& in, platform::Atomic_File& out)
{
    Ascii_Hex_Decoder decoder;
    QByteArray bytes;
    // The loop ends once the decoder leaves Reading, so anything after the closing line ends is
    // never read.
    while (decoder.Current() == Ascii_Hex_Decoder::State::Reading) {
        const QByteArray chunk = in.read(READ_CHUNK);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return Io_Error();
            break;
        }
        bytes.clear();
        const Ascii_Hex_Decoder::State state = decoder.Feed(chunk, bytes);
        // Overflow is checked before writing, so bytes decoded from this chunk before the bad
        // character go nowhere, and the uncommitted output is discarded.
        if (state == Ascii_Hex_Decoder::State::Overflow)
            return Overflow_Error();
        if (auto error = write_all(out, bytes))
            return error;
    }
    // Reaching end of file without the closing line ends still counts as success.
    return std::nullopt;
}

using Converter = std::optional<Ascii_Hex_Error> (*)(QFile&, platform::Atomic_File&);

// Runs one conversion from in_path into a fresh out_path; the output replaces
// out_path only when everything succeeded.
bool convert_file(const QString& in_path, const QString& out_path, Converter convert)
{
    QFile in(in_path);
    platform::Atomic_File out(out_path); // not committed: removed, the target stays
    std::optional<Ascii_Hex_Error> error = open_input(in);
    if (!error)
        error = output_error(out.Open());
    if (!error)
        error = convert(in, out);
    in.close();
    if (!error)
        error = output_error(out.Commit());
    if (error) {
        show_error(*error);
        return false;
    }
    return true;
}

} // namespace

Ascii_Hex_Error Overflow_Error() { return {6, QStringLiteral("Overflow")}; }
Ascii_Hex_Error File_Not_Found_Error() { return File_Failure(FILE_NOT_FOUND); }
Ascii_Hex_Error Io_Error() { return File_Failure(DEVICE_IO_ERROR); }
Ascii_Hex_Error Access_Error() { return File_Failure(PATH_FILE_ACCESS); }

QByteArray Encode_Ascii_Hex(const QByteArray& binary)
{
    QByteArray pending = binary;
    QByteArray out;
    // Reserves two digits per byte, two line-end bytes per full line, and six for the tail's end
    // and the closing line; e.g. 45 bytes reserve 98 where 96 are written.
    out.reserve(binary.size() * 2 + binary.size() / HEX_BYTES_PER_LINE * 2 + 6);
    flush_full_lines(pending, out);
    finish_lines(pending, out);
    return out;
}

Ascii_Hex_Decoder::State Ascii_Hex_Decoder::Feed(QByteArrayView chunk, QByteArray& out)
{
    for (char c : chunk) {
        // Once the state is Stopped or Overflow, later Feed calls consume nothing and only return
        // that state.
        if (state_ != State::Reading)
            break;
        if (c == '\r' || c == '\n') {
            // ends_ counts consecutive CR/LF characters, so the CRLF of a line (two) passes, while
            // a following empty line makes a third and stops decoding.
            if (++ends_ > 2)
                state_ = State::Stopped;
            continue;
        }
        ends_ = 0;
        const int code = static_cast<unsigned char>(c);
        // Digits map to 0–9 and other characters to their code minus 55, so 'A'..'F' give 10..15.
        const int value = (code >= '0' && code <= '9') ? code - 48 : code - 55;
        // A character below '7' that is neither a digit nor a line end, such as a space, gives a
        // negative value.
        if (value < 0) {
            state_ = State::Overflow;
            break;
        }
        // A negative pending_ means no half-read digit is held; it carries across Feed calls, so a
        // pair split between chunks still decodes.
        if (pending_ < 0) {
            pending_ = value;
            continue;
        }
        // e.g. "4F" gives 4*16+15 = 79.
        const int byte = pending_ * 16 + value;
        pending_ = -1;
        if (byte > 255) {
            state_ = State::Overflow;
            break;
        }
        out.append(static_cast<char>(byte));
    }
    return state_;
}

Ascii_Hex_Decode_Result Decode_Ascii_Hex(QByteArrayView text)
{
    Ascii_Hex_Decoder decoder;
    Ascii_Hex_Decode_Result result;
    // Ok is false only on Overflow; bytes decoded before the bad character stay in result.Bytes.
    result.Ok = decoder.Feed(text, result.Bytes) != Ascii_Hex_Decoder::State::Overflow;
    return result;
}

bool Binary_To_Ascii(const QString& binary_path, const QString& ascii_path)
{
    return convert_file(binary_path, ascii_path, &convert_to_ascii);
}

std::optional<QString> Ascii_To_Binary(const QString& ascii_path, const QString& binary_path)
{
    if (!convert_file(ascii_path, binary_path, &convert_to_binary))
        return std::nullopt;
    // On success the path that was written is returned.
    return binary_path;
}

} // namespace core
