// A file converted from an older generation and saved reopens into the same
// target without a "***" line and saves the same bytes again: the
// conversion applies the target generation's rules to what it reads.
#include "tests/document/ort_loader_fixture.h"

using namespace loader_test;

namespace {

constexpr int HEADER = 44;

class ConvertedReopen : public Loader_Fixture {
protected:
    // The user record of a file of the source generation: the oldest one
    // made up, the others as a New ORT of a writable target saves them.
    QByteArray Source_Record(std::int32_t source)
    {
        if (source == 5)
            return First_Generation_Data(5);
        const QByteArray written = Make_Written_File(Target_Of(source), QStringLiteral("old.cfg"));
        return written.mid(HEADER, written.size() - HEADER - 2);
    }

    // Loads `name` into the target (at the airframer level) and writes it to
    // `out`; `report` gets the "***" and "###" lines of the load.
    QByteArray Open_And_Save(std::int32_t target_type, const QString& name, const QString& out,
                             QStringList* report, int airframer_level = 0)
    {
        return Open_And_Save(Target_Of(target_type), name, out, report, airframer_level);
    }

    QByteArray Open_And_Save(const Target& target, const QString& name, const QString& out,
                             QStringList* report, int airframer_level = 0)
    {
        Reset_Program_State();
        Set_Target(target);
        core::Versions().User_Current.Airframer_Level = static_cast<std::uint8_t>(airframer_level);
        EXPECT_EQ(Open(Path(name)), Ort_Loader::Load_Result::Loaded)
            << boxes.Texts().join(u'|').toStdString();
        if (report) {
            const QStringList lines =
                QString::fromLatin1(Read_All(core::Convert_Report_Path())).split(QStringLiteral("\r\n"));
            *report = lines.filter(QRegularExpression(QStringLiteral("^(\\*\\*\\*|###) ")));
        }
        EXPECT_TRUE(Ort_Writer::Write_ORT(*pages, Path(out)).has_value());
        return Read_All(Path(out));
    }
};

// The file without its save date.
QByteArray Without_Date(const QByteArray& file)
{
    return file.left(30) + file.mid(39);
}

// The record bytes with a fixed text put at `offset`, NUL-padded to `width`.
void Put_Text(QByteArray& data, int offset, int width, const QByteArray& text)
{
    data.replace(offset, width, text.leftJustified(width, '\0', true));
}

void Put_Number(QByteArray& data, int offset, int width, std::int64_t value)
{
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        data[offset + i] = static_cast<char>(value & 0xFF);
}

// Sat entries of the generations 5 to 14: 7 bytes at 2338, count at 2450.
void Put_Satellites(QByteArray& data, const QList<QPair<int, QByteArray>>& sats)
{
    for (int i = 0; i < sats.size(); ++i) {
        data[2338 + 7 * i] = static_cast<char>(sats[i].first);
        Put_Text(data, 2338 + 7 * i + 1, 6, sats[i].second);
    }
    Put_Number(data, 2450, 4, sats.size());
}

// GES entries: 18 bytes at 30, count at 2334.
void Put_GES(QByteArray& data, const QList<std::tuple<int, int, int, QByteArray>>& entries)
{
    for (int i = 0; i < entries.size(); ++i) {
        const auto& [sat, id, pref, name] = entries[i];
        data[30 + 18 * i] = static_cast<char>(sat);
        data[30 + 18 * i + 1] = static_cast<char>(id);
        data[30 + 18 * i + 2] = static_cast<char>(pref);
        Put_Text(data, 30 + 18 * i + 3, 15, name);
    }
    Put_Number(data, 2334, 4, entries.size());
}

} // namespace

// Satellite names that generations 5, 8 and 11 keep but a generation-14
// line does not (a comma, a character outside the set, lower case, a blank
// in front) are converted into generation 14 as its own load takes them,
// each change with its line; the saved file reopens without a line and
// saves the same bytes.
TEST_F(ConvertedReopen, SatelliteNamesIntoGenerationFourteen)
{
    const QString head = QStringLiteral("*** Item iii - Sat Name - Value out of range, was: ");
    for (const std::int32_t source : {5, 8, 11}) {
        SCOPED_TRACE(source);
        Reset_Program_State();
        QByteArray data = Source_Record(source);
        Put_Satellites(data, {{011, "AOR,W"}, {012, "@OR-E"}, {013, "q3Em"}, {014, " LEAD"}, {015, "AB CD"}});
        Write_All(Path(QStringLiteral("old.cfg")),
                  Make_File(QStringLiteral("%1").arg(source, 2, 10, QLatin1Char('0')), data));
        QStringList report;
        const QByteArray first = Open_And_Save(14, QStringLiteral("old.cfg"), QStringLiteral("a.cfg"), &report);
        const QStringList names = report.filter(QStringLiteral("Sat Name"));
        EXPECT_EQ(names, (QStringList{head + QStringLiteral("AOR,W"), head + QStringLiteral("@OR-E"),
                                      head + QStringLiteral(" LEAD"), head + QStringLiteral("AB CD")}))
            << report.join(u'\n').toStdString();
        EXPECT_EQ(first.mid(HEADER + 2339 + 7, 5), QByteArray("OR-E\0", 5));
        const QByteArray second = Open_And_Save(14, QStringLiteral("a.cfg"), QStringLiteral("b.cfg"), &report);
        EXPECT_EQ(report, QStringList{}) << report.join(u'\n').toStdString();
        EXPECT_EQ(Without_Date(first).toHex(), Without_Date(second).toHex());
    }
}

// A GES name whose first character the load replaces by a blank is shown
// as the save keeps it, without the blank: the save sorts the GES lines,
// and the reopened file sorts them the same way.
TEST_F(ConvertedReopen, GESLinesSortAsTheyReopen)
{
    const struct {
        std::int32_t source;
        std::int32_t target;
    } cases[] = {{5, 8}, {5, 14}, {8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source * 100 + c.target);
        Reset_Program_State();
        QByteArray data = Source_Record(c.source);
        Put_GES(data, {{1, 2, 1, "@ZZ"}, {1, 2, 1, "AA"}, {1, 3, 1, "ABC"}});
        Write_All(Path(QStringLiteral("old.cfg")),
                  Make_File(QStringLiteral("%1").arg(c.source, 2, 10, QLatin1Char('0')), data));
        QStringList report;
        const QByteArray first =
            Open_And_Save(c.target, QStringLiteral("old.cfg"), QStringLiteral("a.cfg"), &report);
        EXPECT_EQ(report.filter(QStringLiteral("GES Name")),
                  QStringList{QStringLiteral("*** Item ii - GES Name - Value out of range, was: @ZZ")});
        EXPECT_EQ(first.mid(HEADER + 30 + 3, 3), QByteArray("AA\0", 3));
        EXPECT_EQ(first.mid(HEADER + 30 + 18 + 3, 3), QByteArray("ZZ\0", 3));
        const QByteArray second =
            Open_And_Save(c.target, QStringLiteral("a.cfg"), QStringLiteral("b.cfg"), &report);
        EXPECT_EQ(report, QStringList{}) << report.join(u'\n').toStdString();
        EXPECT_EQ(Without_Date(first).toHex(), Without_Date(second).toHex());
    }
}

// Generation 8 fixes item 13 at "Not Allowed" above airframer level 0; a
// file of another generation converted into it is fixed the same way, with
// its line, so that what it saves reopens unchanged.
TEST_F(ConvertedReopen, ItemThirteenIntoGenerationEightAtAnAirframerLevel)
{
    const struct {
        std::int32_t source;
        int offset; // item 13 in the record
    } cases[] = {{5, 6308}, {11, 6308}, {14, 17708}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Reset_Program_State();
        QByteArray data = Source_Record(c.source);
        Put_Number(data, c.offset, 4, 3); // "Headset"
        Write_All(Path(QStringLiteral("old.cfg")),
                  Make_File(QStringLiteral("%1").arg(c.source, 2, 10, QLatin1Char('0')), data));
        QStringList report;
        const QByteArray first = Open_And_Save(8, QStringLiteral("old.cfg"), QStringLiteral("a.cfg"), &report, 1);
        EXPECT_EQ(report.filter(QStringLiteral("xiii")),
                  QStringList{QStringLiteral("### Item xiii - Value was:  Headset")})
            << report.join(u'\n').toStdString();
        EXPECT_EQ(first.mid(HEADER + 17708, 4).toHex(), "00000000");
        const QByteArray second =
            Open_And_Save(8, QStringLiteral("a.cfg"), QStringLiteral("b.cfg"), &report, 1);
        EXPECT_EQ(report, QStringList{}) << report.join(u'\n').toStdString();
        EXPECT_EQ(Without_Date(first).toHex(), Without_Date(second).toHex());
    }
}

// A generation-8 or 14 file whose bytes beside item 61's flags are not the
// 1 its own save writes, opened into a generation-11 target: at
// Feature_Level 1 each byte has its line and the save writes 1 into the
// bytes that generation 11 keeps; at Feature_Level 0 (xx010) the save
// writes item 61 as 0, so the bytes get no line, as a generation-11 file's
// do there.
TEST_F(ConvertedReopen, ItemSixtyOneBytesIntoGenerationElevenByFeatureLevel)
{
    const QString changed = QStringLiteral("*** Item lxi-%1 - Value out of range, was: 0");
    const QStringList fixed_lines{changed.arg(QStringLiteral("A1")), changed.arg(QStringLiteral("A3")),
                                  changed.arg(QStringLiteral("B1"))};
    constexpr int SECURED_V10 = 426;
    constexpr int A1_V11 = HEADER + SECURED_V10 + 7157;
    const struct {
        int user_feature;
        QStringList lines;
        char saved; // in bytes A1 and A3
    } targets[] = {
        {1, fixed_lines, 1},
        {0, QStringList{}, 0},
    };
    for (const std::int32_t source : {8, 14}) {
        for (const auto& t : targets) {
            SCOPED_TRACE(QStringLiteral("generation %1 into Feature_Level %2").arg(source).arg(t.user_feature)
                             .toStdString());
            Reset_Program_State();
            QByteArray data = Source_Record(source);
            for (const int offset : {18557, 18559, 18569}) {
                ASSERT_EQ(data.at(offset), 1) << offset;
                data[offset] = 0;
            }
            Write_All(Path(QStringLiteral("old.cfg")),
                      Make_File(QStringLiteral("%1").arg(source, 2, 10, QLatin1Char('0')), data));
            // xx010 and xx011: secured generation 10 at Feature_Level 1, user
            // generation 11.
            const Target target{12, 10, 11, 0, 0, 1, t.user_feature};
            QStringList report;
            const QByteArray saved =
                Open_And_Save(target, QStringLiteral("old.cfg"), QStringLiteral("a.cfg"), &report);
            EXPECT_EQ(report.filter(QStringLiteral("lxi")), t.lines) << report.join(u'\n').toStdString();
            EXPECT_EQ(saved.at(A1_V11), t.saved);
            EXPECT_EQ(saved.at(A1_V11 + 2), t.saved);
        }
    }
}
