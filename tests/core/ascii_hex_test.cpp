/*
 * Checks the ASCII hex codec and the two file converters built on it. Encode_Ascii_Hex writes 40
 * bytes per line as upper-case digits with CR LF ends, then a last, possibly empty, line and a
 * blank line. Decode_Ascii_Hex and the chunked Ascii_Hex_Decoder read digits back until three line
 * ends come in a row, and fail when a character pair makes a value past one byte. Binary_To_Ascii
 * and Ascii_To_Binary run inside a temporary folder. Each failure must show exactly one Ok box
 * with the expected text and title, keep any earlier output and leave no extra files behind.
 */
#include "editor/core/ascii_hex.h"

#include "editor/core/ort_file_header.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace core;

namespace {

// Gives predictable bytes that step by 37 modulo 256. From start 0 they run 0, 37, 74, and so on,
// and the eighth is 259 & 0xFF = 3. Because 37 is odd, any 256 values in a row hold every byte
// value once, so long inputs use every digit pair.
QByteArray counting_bytes(int n, int start = 0)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out.append(static_cast<char>((start + i * 37) & 0xFF));
    return out;
}

// The expected form of one encoder line: two upper-case digits per byte, then CR LF. For 40 bytes
// that is 80 + 2 = 82 characters.
QByteArray hex_line(const QByteArray& bytes) { return bytes.toHex().toUpper() + "\r\n"; }

// Each test gets a fresh temporary folder, removed when the test ends, and a ScriptedMessages that
// records boxes. The tests read those boxes through Boxes() and reset them through Clear().
struct AsciiHexFiles : ::testing::Test {
    QTemporaryDir dir;
    testsupport::ScriptedMessages boxes;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A failing ASSERT inside a void helper ends only this helper, not the test. The size check
    // also catches a short write.
    static void write(const QString& file_name, const QByteArray& bytes)
    {
        QFile f(file_name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& file_name)
    {
        QFile f(file_name);
        // An absent or unreadable file reads as a marker text instead of as empty, so an expected
        // empty result can never match a missing file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The one box a failed conversion shows.
    void expect_one_box(const QString& text, const QString& title)
    {
        // Requires exactly one box. The box list is cleared afterwards so the next check in the
        // same test starts from none.
        ASSERT_EQ(boxes.Boxes().size(), 1);
        EXPECT_EQ(boxes.Boxes().first().text, text);
        EXPECT_EQ(boxes.Boxes().first().title, title);
        EXPECT_EQ(boxes.Boxes().first().buttons, platform::MsgButtons::Ok);
        boxes.Clear();
    }
    // No leftovers of the temporary output files in the folder.
    QStringList folder_entries() const
    {
        // Hidden entries are listed too, so files whose names begin with a dot also count. Sorting
        // keeps the comparison independent of directory order.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }
};

} // namespace

TEST(AsciiHex, LineLayout)
{
    // Even empty input gets the empty last line and the closing blank line, which makes two CR LF
    // pairs.
    EXPECT_EQ(Encode_Ascii_Hex(QByteArray()), "\r\n\r\n");
    EXPECT_EQ(Encode_Ascii_Hex(QByteArray("\x0a\xff", 2)), "0AFF\r\n\r\n");

    const QByteArray forty = counting_bytes(40);
    // The last line holds the byte count modulo 40 and is written even when that count is zero. So
    // exactly 40 bytes give a full line, an empty line and the blank line.
    EXPECT_EQ(Encode_Ascii_Hex(forty), hex_line(forty) + "\r\n\r\n");
    EXPECT_EQ(hex_line(forty).size(), 82);

    const QByteArray forty_one = counting_bytes(41);
    // 41 bytes give a full line of 40, a line with the one remaining byte, and then the blank
    // line.
    EXPECT_EQ(Encode_Ascii_Hex(forty_one), hex_line(forty_one.left(40)) + hex_line(forty_one.mid(40)) + "\r\n");

    const QByteArray many = counting_bytes(22582); // a whole composite file of the newest generation
    const QByteArray text = Encode_Ascii_Hex(many);
    // 22582 = 564 * 40 + 22. After splitting at LF this gives 564 lines of 80 digits plus CR (81
    // characters) and one line of 44 digits plus CR (45). Then come the blank line's lone CR and
    // the empty piece after the final LF.
    const QList<QByteArray> lines = text.split('\n');
    // 564 full lines, one of 2 * 22 digits, the empty line, and what follows the last LF.
    ASSERT_EQ(lines.size(), 564 + 1 + 1 + 1);
    for (int i = 0; i < 564; ++i)
        ASSERT_EQ(lines[i].size(), 81) << i;
    EXPECT_EQ(lines[564].size(), 45);
    EXPECT_EQ(lines[565], "\r");
    EXPECT_EQ(lines[566], "");
}

TEST(AsciiHex, DecoderRules)
{
    // Building a QByteArrayView from a char pointer stops at the first NUL, so these inputs cannot
    // contain NUL bytes.
    auto decode = [](const char* text) { return Decode_Ascii_Hex(QByteArrayView(text)); };

    // CR and LF each count as one line end. In the closing "\r\n\r\n", reading stops at the third
    // character.
    EXPECT_EQ(decode("0AFF\r\n\r\n").Bytes, QByteArray("\x0a\xff", 2));
    // LF-only lines read the same as CR LF ones; a break may split a byte.
    EXPECT_EQ(decode("0A\nF\nF\n\n").Bytes, QByteArray("\x0a\xff", 2));
    // Three line ends in a row stop the reading even when digits follow.
    EXPECT_EQ(decode("01\r\n\r\n02").Bytes, QByteArray("\x01", 1));
    // LF LF LF makes three line ends, just as CR LF CR does.
    EXPECT_EQ(decode("01\n\n\n02").Bytes, QByteArray("\x01", 1));
    // CR LF LF also makes three line ends.
    EXPECT_EQ(decode("01\r\n\n02").Bytes, QByteArray("\x01", 1));
    // Two in a row do not.
    EXPECT_EQ(decode("01\r\n02").Bytes, QByteArray("\x01\x02", 2));
    EXPECT_EQ(decode("01\n\n02").Bytes, QByteArray("\x01\x02", 2));
    // No closing line ends: the text's end stops; a lone last digit is dropped.
    EXPECT_EQ(decode("0102").Bytes, QByteArray("\x01\x02", 2));
    EXPECT_EQ(decode("01020").Bytes, QByteArray("\x01\x02", 2));
    // Empty input is a success with no bytes, not an error.
    EXPECT_TRUE(decode("").Ok);
    EXPECT_TRUE(decode("").Bytes.isEmpty());
    // Characters are taken at their computed value: "0a" is 42, "G" is 16, ":" is 3.
    EXPECT_EQ(decode("0a").Bytes, QByteArray("\x2a", 1));
    EXPECT_EQ(decode("0G").Bytes, QByteArray("\x10", 1));
    EXPECT_EQ(decode("0:").Bytes, QByteArray("\x03", 1));
    EXPECT_EQ(decode("F@").Bytes, QByteArray("\xf9", 1));
}

TEST(AsciiHex, DecoderOverflows)
{
    // Each text pushes one byte outside 0..255. For example, "a0" gives 42 * 16 = 672, and "G0"
    // and "FG" both reach 256.
    for (const char* text : {"a0", "0 1", " 0", "0\t", "G0", "FG", "01\x01"}) {
        const Ascii_Hex_Decode_Result r = Decode_Ascii_Hex(QByteArrayView(text));
        EXPECT_FALSE(r.Ok) << text;
    }
    // Bytes before the failing character were already decoded.
    EXPECT_EQ(Decode_Ascii_Hex(QByteArrayView("0102 0")).Bytes, QByteArray("\x01\x02", 2));
    // Overflow after the stop does not count.
    EXPECT_TRUE(Decode_Ascii_Hex(QByteArrayView("01\r\n\r\n a0")).Ok);
}

TEST(AsciiHex, DecoderAcrossChunks)
{
    // The decoder keeps its pending half-byte and its run of line ends between Feed calls. Here
    // "0" and "A" arrive in separate chunks yet still make 0x0A.
    Ascii_Hex_Decoder decoder;
    QByteArray out;
    EXPECT_EQ(decoder.Feed("0", out), Ascii_Hex_Decoder::State::Reading);
    EXPECT_EQ(decoder.Feed("A\r", out), Ascii_Hex_Decoder::State::Reading);
    EXPECT_EQ(decoder.Feed("\n", out), Ascii_Hex_Decoder::State::Reading);
    // The third line end arrives alone in its own chunk and still stops the decoder.
    EXPECT_EQ(decoder.Feed("\r", out), Ascii_Hex_Decoder::State::Stopped);
    // Once stopped, further chunks add nothing, even if they hold valid digits.
    EXPECT_EQ(decoder.Feed("FF", out), Ascii_Hex_Decoder::State::Stopped);
    EXPECT_EQ(out, QByteArray("\x0a", 1));
}

TEST(AsciiHex, EncodeDecodeRoundTrip)
{
    // The lengths sit around the 40-byte line width and its double, plus two larger inputs.
    // Starting the pattern at n makes each case's bytes different.
    for (int n : {0, 1, 39, 40, 41, 79, 80, 81, 1216, 22582}) {
        const QByteArray data = counting_bytes(n, n);
        const Ascii_Hex_Decode_Result r = Decode_Ascii_Hex(Encode_Ascii_Hex(data));
        EXPECT_TRUE(r.Ok) << n;
        EXPECT_EQ(r.Bytes, data) << n;
    }
}

TEST_F(AsciiHexFiles, OrtFileRoundTrip)
{
    // Converted to text, the file must match the in-memory encoding byte for byte. Converting back
    // must restore it exactly.
    const QByteArray ort = Build_ORT_File(13, counting_bytes(1170), "08-DEC-26");
    write(path("a.cfg"), ort);
    ASSERT_TRUE(Binary_To_Ascii(path("a.cfg"), path("a.Hex")));
    EXPECT_EQ(read(path("a.Hex")), Encode_Ascii_Hex(ort));

    // On success Ascii_To_Binary returns the path it wrote, which here is the output name it was
    // given.
    const std::optional<QString> current = Ascii_To_Binary(path("a.Hex"), path("a.Hex.tmp"));
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(*current, path("a.Hex.tmp"));
    EXPECT_EQ(read(path("a.Hex.tmp")), ort);
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    // Only the input, the text and the binary result remain afterwards.
    EXPECT_EQ(folder_entries(), QStringList({"a.Hex", "a.Hex.tmp", "a.cfg"}));
}

TEST_F(AsciiHexFiles, OutputReplacedWhole)
{
    // Older, longer outputs leave no tail behind.
    write(path("b.Hex"), QByteArray(5000, 'Z'));
    // Both outputs start much longer than what will be written to them.
    write(path("b.bin"), QByteArray(5000, 'Z'));
    write(path("small.bin"), QByteArray("\x12\x34", 2));
    ASSERT_TRUE(Binary_To_Ascii(path("small.bin"), path("b.Hex")));
    EXPECT_EQ(read(path("b.Hex")), "1234\r\n\r\n");
    ASSERT_TRUE(Ascii_To_Binary(path("b.Hex"), path("b.bin")).has_value());
    EXPECT_EQ(read(path("b.bin")), QByteArray("\x12\x34", 2));

    // Converting a file onto itself works too.
    write(path("self"), "0102\r\n\r\n");
    // Input and output are the same path, and the decoded bytes replace the text completely.
    ASSERT_TRUE(Ascii_To_Binary(path("self"), path("self")).has_value());
    EXPECT_EQ(read(path("self")), QByteArray("\x01\x02", 2));
}

TEST_F(AsciiHexFiles, LfOnlyAndTrailingGarbage)
{
    // After "00", three LFs stop the reading. The trailing text, which would fail as an overflow,
    // is never decoded, so no box appears.
    write(path("lf.Hex"), "4F48\n00\n\n\nZZZZ not read");
    ASSERT_TRUE(Ascii_To_Binary(path("lf.Hex"), path("lf.bin")).has_value());
    // 0x4F, 0x48 and 0x00 are 'O', 'H' and NUL. The literal needs its explicit size of 3 to keep
    // the NUL.
    EXPECT_EQ(read(path("lf.bin")), QByteArray("OH\0", 3));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

TEST_F(AsciiHexFiles, OverflowKeepsOldOutput)
{
    write(path("old.bin"), "previous contents");
    // A lowercase digit, a blank between bytes and a tab before the line ends each fail.
    for (const char* text : {"a0\r\n\r\n", "01 02\r\n\r\n", "0102\t\r\n"}) {
        write(path("bad.Hex"), text);
        EXPECT_FALSE(Ascii_To_Binary(path("bad.Hex"), path("old.bin")).has_value()) << text;
        expect_one_box("Overflow", "6");
        // A failed conversion leaves the existing output as it was.
        EXPECT_EQ(read(path("old.bin")), "previous contents") << text;
    }
    // No output is created either when none existed.
    write(path("bad.Hex"), "a0");
    EXPECT_FALSE(Ascii_To_Binary(path("bad.Hex"), path("new.bin")).has_value());
    expect_one_box("Overflow", "6");
    EXPECT_FALSE(QFile::exists(path("new.bin")));
    // Neither the new output nor any other file was created.
    EXPECT_EQ(folder_entries(), QStringList({"bad.Hex", "old.bin"}));
}

TEST_F(AsciiHexFiles, MissingOrUnreadableInput)
{
    write(path("keep.Hex"), "kept");
    // A missing input shows its box and leaves the existing output untouched.
    EXPECT_FALSE(Binary_To_Ascii(path("nope.bin"), path("keep.Hex")));
    expect_one_box("File not found", "53");
    EXPECT_EQ(read(path("keep.Hex")), "kept");

    EXPECT_FALSE(Ascii_To_Binary(path("nope.Hex"), path("x.bin")).has_value());
    expect_one_box("File not found", "53");
    EXPECT_FALSE(QFile::exists(path("x.bin")));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A folder given as input is refused with the access error.
    EXPECT_FALSE(Binary_To_Ascii(path("folder"), path("keep.Hex")));
    expect_one_box("Path/File access error", "75");
    EXPECT_EQ(read(path("keep.Hex")), "kept");

    // A FIFO is refused at once: opened to be read, it would wait for a
    // writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.Hex")).constData(), 0666), 0);
    ::alarm(10);
    // alarm(10) arms SIGALRM, whose default action ends the process, so a blocking open ends the
    // run instead of hanging it. alarm(0) then disarms it.
    EXPECT_FALSE(Ascii_To_Binary(path("pipe.Hex"), path("x.bin")).has_value());
    ::alarm(0);
    expect_one_box("Path/File access error", "75");
    EXPECT_FALSE(QFile::exists(path("x.bin")));
}

TEST_F(AsciiHexFiles, UnwritableOutput)
{
    write(path("in.bin"), "\x01");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // An output path that is a folder cannot be written and gives the access error.
    EXPECT_FALSE(Binary_To_Ascii(path("in.bin"), path("folder")));
    expect_one_box("Path/File access error", "75");
}

TEST_F(AsciiHexFiles, OutputIntoAMissingFolderIsPathNotFound)
{
    write(path("in.bin"), "\x01");
    // Missing parent folders give "Path not found", not the access error.
    EXPECT_FALSE(Binary_To_Ascii(path("in.bin"), path("no/such/dir/out.Hex")));
    expect_one_box("Path not found", "76");

    write(path("in.Hex"), "01");
    EXPECT_FALSE(Ascii_To_Binary(path("in.Hex"), path("no/such/dir/out.bin")).has_value());
    expect_one_box("Path not found", "76");
    // A file where the folder should be is no folder either.
    EXPECT_FALSE(Ascii_To_Binary(path("in.Hex"), path("in.bin/out.bin")).has_value());
    // in.bin is a regular file, so using it as a folder also gives "Path not found".
    expect_one_box("Path not found", "76");
    // None of the failed conversions created anything.
    EXPECT_EQ(folder_entries(), QStringList({"in.Hex", "in.bin"}));
}
