#include "settings/schedules/Shema.h"
#include "platform/Errors.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kd7;

namespace {

std::size_t CodedSize(const std::string& text) {
    BinaryWriter w;
    WriteCodedString(w, text);
    return w.size();
}

// Break points as (minutes, value); the last one is at 1440.
Shema Schedule(const std::vector<std::pair<float, float>>& points) {
    Shema s;
    s.Ntal = static_cast<std::int16_t>(points.size() - 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = points[i].first;
        s.Mat(static_cast<int>(i), 1) = points[i].second;
    }
    return s;
}

using test::RecordingSurface;

}  // namespace

TEST(Shema, NewScheduleIsOneAllDay) {
    Shema s;
    EXPECT_EQ(s.Ntal, 0);
    EXPECT_EQ(s.Namn, "-");
    EXPECT_TRUE(s.Exist());
    s.CalcAver();
    EXPECT_FLOAT_EQ(s.Avg(1), 1);
    EXPECT_FLOAT_EQ(s.Avg(2), 1);
    for (int k = 0; k <= 2; ++k) {
        EXPECT_FLOAT_EQ(s.max(k), 1);
        EXPECT_FLOAT_EQ(s.min(k), 1);
    }
}

TEST(Shema, DayScheduleAveragesAndExtremes) {
    Shema s = Schedule({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    s.CalcAver();
    EXPECT_FLOAT_EQ(s.Avg(1), 1);
    EXPECT_FLOAT_EQ(s.Avg(2), 0);
    EXPECT_FLOAT_EQ(s.max(1), 1);
    EXPECT_FLOAT_EQ(s.min(1), 1);
    EXPECT_FLOAT_EQ(s.max(2), 0);
    EXPECT_FLOAT_EQ(s.min(2), 0);
    EXPECT_FLOAT_EQ(s.max(0), 1);
    EXPECT_FLOAT_EQ(s.min(0), 0);
}

TEST(Shema, AveragesAreTimeWeightedOverEachPart) {
    // First break after 18:00: V0 until 20:00, V1 after.
    Shema late = Schedule({{0, 3}, {1200, 10}, {1440, 10}});
    late.CalcAver();
    EXPECT_FLOAT_EQ(late.Avg(1), 3);
    EXPECT_FLOAT_EQ(late.Avg(2), (480 * 3 + 120 * 3 + 240 * 10) / 840.0f);

    // Breaks inside both parts, by hand: day 120 min at 5 and 480 at 3;
    // night 360 at 2, 120 at 5, 120 at 3, 240 at 1.
    Shema mixed = Schedule({{0, 2}, {360, 5}, {600, 3}, {1200, 1}, {1440, 1}});
    mixed.CalcAver();
    EXPECT_NEAR(mixed.Avg(1), (120 * 5 + 480 * 3) / 600.0, 1e-5);
    EXPECT_NEAR(mixed.Avg(2), (360 * 2 + 120 * 5 + 120 * 3 + 240 * 1) / 840.0, 1e-5);
    EXPECT_FLOAT_EQ(mixed.max(1), 5);
    EXPECT_FLOAT_EQ(mixed.min(1), 3);
    EXPECT_FLOAT_EQ(mixed.max(2), 5);
    EXPECT_FLOAT_EQ(mixed.min(2), 1);
    EXPECT_FLOAT_EQ(mixed.max(0), 5);
    EXPECT_FLOAT_EQ(mixed.min(0), 1);
}

TEST(Shema, SegmentsEndingOnAPartBoundaryStayOutOfTheNextPartsExtremes) {
    Shema s = Schedule({{0, 1}, {480, 4}, {1080, 2}, {1440, 2}});
    s.CalcAver();
    EXPECT_FLOAT_EQ(s.max(1), 4);
    EXPECT_FLOAT_EQ(s.min(1), 4);  // neither the morning 1 nor the evening 2
    EXPECT_FLOAT_EQ(s.max(2), 2);
    EXPECT_FLOAT_EQ(s.min(2), 1);
}

TEST(Shema, FanScheduleAveragesTheFlowsOfItsStates) {
    Shema fan = Schedule({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    fan.Vag = true;
    fan.VagHel = 2.0f;
    fan.VagHalv = 1.0f;
    fan.VagHygDag = 0.4f;
    fan.VagHygNatt = 0.3f;
    fan.CalcAverFan();
    EXPECT_FLOAT_EQ(fan.Avg(1), 2.0f);
    EXPECT_FLOAT_EQ(fan.Avg(2), 0.3f);

    // Half speed in the morning, hygiene flow (day value) in the afternoon,
    // and a state 0.25 in the evening that stands for nothing.
    Shema mixed = Schedule({{0, 0.5f}, {600, 0}, {1080, 0.25f}, {1440, 0}});
    mixed.Vag = true;
    mixed.VagHel = 2.0f;
    mixed.VagHalv = 1.0f;
    mixed.VagHygDag = 0.4f;
    mixed.VagHygNatt = 0.3f;
    mixed.CalcAverFan();
    EXPECT_NEAR(mixed.Avg(1), (120 * 1.0 + 480 * 0.4) / 600, 1e-6);
    EXPECT_NEAR(mixed.Avg(2), (480 * 1.0) / 840, 1e-6);

    Shema constant;  // Ntal 0: full flow whatever the value
    constant.Mat(0, 1) = 0;
    constant.VagHel = 3;
    constant.CalcAverFan();
    EXPECT_FLOAT_EQ(constant.Avg(1), 3);
    EXPECT_FLOAT_EQ(constant.Avg(2), 3);
}

TEST(Shema, SetMaxPicksOneTwoFiveOrTenTimesAPowerOfTen) {
    struct Case {
        float largest, top, scale;
    };
    for (const Case c : {Case{37, 50, 5}, Case{0.5f, 0.5f, 5}, Case{10, 10, 1}, Case{2, 2, 2}, Case{1.5f, 2, 2},
                         Case{7, 10, 1}, Case{1000, 1000, 1}, Case{0.03f, 0.05f, 5}}) {
        Shema s = Schedule({{0, 0}, {480, c.largest}, {1440, 0}});
        s.MaxEVärdeAuto = 1;
        s.SetMax();
        EXPECT_NEAR(s.MaxEVärde, c.top, 1e-6 * c.top) << c.largest;
        EXPECT_EQ(s.ScaleVärde, c.scale) << c.largest;
    }
    Shema manual = Schedule({{0, 0}, {480, 37}, {1440, 0}});
    manual.SetMax();
    EXPECT_EQ(manual.MaxEVärde, 10);  // MaxEVärdeAuto 0 leaves it

    Shema zero = Schedule({{0, 0}, {480, 0}, {1440, 0}});
    zero.MaxEVärdeAuto = 1;
    zero.SetMax();
    EXPECT_EQ(zero.MaxEVärde, 0);
    RecordingSurface p;
    zero.draw_axlar(0, p);
    EXPECT_NEAR(p.calls[1].y1, 0.001, 1e-12);  // the diagram's top
}

TEST(Shema, DiagramOfANewScheduleIsOneGreenBarWithoutGrid) {
    Shema s;
    s.MaxEVärde = 2;
    RecordingSurface p;
    s.DrawShema(0, p, 0);
    EXPECT_EQ(p.calls.front().what, "clear");
    EXPECT_EQ(p.of("fill", RGB(192, 192, 192)).size(), 2u);
    ASSERT_EQ(p.of("fill", RGB(224, 224, 224)).size(), 1u);
    EXPECT_EQ(p.of("fill", RGB(224, 224, 224))[0].x1, 480);
    EXPECT_EQ(p.of("fill", RGB(224, 224, 224))[0].x2, 1080);
    EXPECT_TRUE(p.of("line", RGB(128, 128, 128)).empty());
    ASSERT_EQ(p.of("fill", RGB(0, 255, 0)).size(), 1u);
    const RecordingSurface::Call bar = p.of("fill", RGB(0, 255, 0))[0];
    EXPECT_EQ(bar.x1, 0);
    EXPECT_EQ(bar.x2, 1440);
    EXPECT_EQ(bar.y2, 1);
    EXPECT_TRUE(p.of("fill", RGB(255, 255, 0)).empty());
    EXPECT_EQ(p.calls.back().what, "enabled");
    EXPECT_FLOAT_EQ(s.Avg(1), 1);  // drawing recomputes the averages

    // Highlighted, with a grid of eighths for the scale 2 and a black step.
    Shema day = Schedule({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    day.MaxEVärde = 2;
    day.ScaleVärde = 2;
    RecordingSurface q;
    day.draw_kurva(1, q);
    EXPECT_EQ(q.of("fill", RGB(255, 255, 0)).size(), 1u);
    EXPECT_EQ(q.of("line", RGB(128, 128, 128)).size(), 7u);
    EXPECT_EQ(q.of("fill", RGB(0, 255, 0)).size(), 3u);
    EXPECT_EQ(q.of("line", 0).size(), 3u + 2u);  // three tops and two steps
    for (const RecordingSurface::Call& c : q.of("line", 0)) EXPECT_EQ(c.width, 2);
}

TEST(Shema, CopiesTakeTheirOwnFieldLists) {
    Shema s = Schedule({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    s.Namn = "Kontor";
    s.ScaleVärde = 5;
    s.OneStep = true;
    s.MinTVärde = 60;
    s.Satt = true;
    s.Mat(-2, 0) = 7;
    s.CalcAver();
    const Shema copy = s.Tilldela_shema();
    EXPECT_EQ(copy.Namn, "Kontor");
    EXPECT_EQ(copy.Ntal, 2);
    EXPECT_EQ(copy.Mat(2, 0), 1080);
    EXPECT_EQ(copy.Avg(1), 1);
    EXPECT_TRUE(copy.OneStep);
    EXPECT_EQ(copy.MinTVärde, 60);
    EXPECT_TRUE(copy.Satt);
    EXPECT_EQ(copy.ScaleVärde, 0);  // not copied
    EXPECT_EQ(copy.Mat(-2, 0), 0);
    EXPECT_EQ(copy.max(1), 0);

    Shema target;
    target.CopyOf(s);
    EXPECT_EQ(target.Namn, "Kontor");
    EXPECT_EQ(target.Mat(3, 0), 1440);
    EXPECT_EQ(target.Avg(2), 0);
    EXPECT_FALSE(target.OneStep);  // not a project-record field
    EXPECT_EQ(target.MinTVärde, 0);
    EXPECT_FALSE(target.Satt);
}

TEST(Shema, DayTimeControlPatternSetsRowsOnly) {
    Shema s;
    s.New_DayTimeControlPattern("Radiator");
    EXPECT_EQ(s.Ntal, 0);
    EXPECT_EQ(s.Namn, "-");
    const float times[] = {0, 480, 1080, 1440}, values[] = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Mat(i, 0), times[i]);
        EXPECT_EQ(s.Mat(i, 1), values[i]);
    }
}

TEST(Shema, IndicesOutsideTheBoundsAreSubscriptErrors) {
    Shema s;
    EXPECT_THROW(s.Mat(101, 0), RangeError);
    EXPECT_THROW(s.Mat(-3, 0), RangeError);
    EXPECT_THROW(s.Mat(0, 2), RangeError);
    EXPECT_THROW(s.Avg(0), RangeError);
    EXPECT_THROW(s.Avg(3), RangeError);
    EXPECT_THROW(s.max(3), RangeError);
    EXPECT_THROW(s.min(-1), RangeError);
    EXPECT_NO_THROW(s.Mat(-2, 1));
    EXPECT_NO_THROW(s.Mat(100, 1));
    // An operation over a count beyond the matrix ends quietly.
    s.Ntal = 120;
    EXPECT_NO_THROW(s.CalcAver());
    RecordingSurface p;
    EXPECT_NO_THROW(s.draw_kurva(0, p));
}

namespace {

Shema FullySet() {
    Shema s = Schedule({{0, 0.5f}, {420, 1}, {1020, 0.5f}, {1200, 0}, {1440, 0}});
    s.Namn = "Fläkt";
    s.OneStep = true;
    s.TwoStep = true;
    s.UppTVärde = 15;
    s.MinTVärde = 30;
    s.MaxTVärde = 1400;
    s.UppEVärde = 0.25f;
    s.VagHygDag = 0.35f;
    s.VagHygNatt = 0.2f;
    s.VagHel = 1.5f;
    s.VagHalv = 0.75f;
    s.Vag = true;
    s.MinEVärde = -1;
    s.MaxEVärde = 2;
    s.MaxEVärdeAuto = 1;
    s.Satt = true;
    s.ScaleVärde = 2;
    s.Mat(-2, 0) = 11;
    s.Mat(-2, 1) = 12;
    s.Mat(100, 1) = 99;  // a leftover row
    s.CalcAver();
    s.Avg(1) = 1.25f;
    return s;
}

}  // namespace

TEST(Shema, ProjectRecordRoundTripsItsFieldsAndNothingElse) {
    const Shema s = FullySet();
    BinaryWriter out;
    s.ShemaPut(out);
    const std::size_t nameBytes = CodedSize(s.Namn);
    EXPECT_EQ(out.size(), nameBytes + 3 * 4 + 2 + 2 + 4 + 4 + (s.Ntal + 2) * 8 + 4 * 4 + 2);

    Shema back;
    back.MinTVärde = 77;
    BinaryReader in(out.data());
    back.ShemaGet(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.Namn, s.Namn);
    EXPECT_EQ(back.Avg(1), s.Avg(1));
    EXPECT_EQ(back.Avg(2), s.Avg(2));
    EXPECT_EQ(back.MaxEVärde, s.MaxEVärde);
    EXPECT_EQ(back.MaxEVärdeAuto, s.MaxEVärdeAuto);
    EXPECT_EQ(back.Ntal, s.Ntal);
    EXPECT_EQ(back.UppEVärde, s.UppEVärde);
    EXPECT_EQ(back.UppTVärde, s.UppTVärde);
    for (int i = 0; i <= s.Ntal + 1; ++i) {
        EXPECT_EQ(back.Mat(i, 0), s.Mat(i, 0));
        EXPECT_EQ(back.Mat(i, 1), s.Mat(i, 1));
    }
    EXPECT_EQ(back.VagHygDag, s.VagHygDag);
    EXPECT_EQ(back.VagHygNatt, s.VagHygNatt);
    EXPECT_EQ(back.VagHel, s.VagHel);
    EXPECT_EQ(back.VagHalv, s.VagHalv);
    EXPECT_TRUE(back.Vag);
    // Not in the record: the reading schedule keeps its own.
    EXPECT_EQ(back.MinTVärde, 77);
    EXPECT_FALSE(back.OneStep);
    EXPECT_FALSE(back.Satt);
    EXPECT_EQ(back.ScaleVärde, 0);
    EXPECT_EQ(back.Mat(100, 1), 0);
}

TEST(Shema, ProjectRecordThatIsCutOrTooLongChangesNothing) {
    BinaryWriter out;
    FullySet().ShemaPut(out);
    Bytes cut = out.data();
    cut.resize(cut.size() - 3);
    Shema target;
    const Shema before = target;
    BinaryReader in(cut);
    EXPECT_THROW(target.ShemaGet(in), FormatError);
    EXPECT_EQ(target, before);

    BinaryWriter wide;
    WriteCodedString(wide, "x");
    for (int i = 0; i < 3; ++i) wide.f32(0);
    wide.i16(0);
    wide.i16(100);  // 102 break points do not fit
    Bytes big = wide.take();
    big.resize(big.size() + 2000, 0);
    BinaryReader in2(big);
    EXPECT_THROW(target.ShemaGet(in2), FormatError);
    EXPECT_EQ(target, before);
}

TEST(Shema, LibraryRecordRoundTrips) {
    const Shema s = FullySet();
    BinaryWriter out;
    EXPECT_EQ(s.Save(out), 1);
    EXPECT_EQ(out.size(), CodedSize(s.Namn) + 2 + (s.Ntal + 2) * 8);
    Shema back;
    BinaryReader in(out.data());
    EXPECT_EQ(back.load(in), 1);
    EXPECT_EQ(back.Namn, s.Namn);
    EXPECT_EQ(back.Ntal, s.Ntal);
    for (int i = 0; i <= s.Ntal + 1; ++i) EXPECT_EQ(back.Mat(i, 1), s.Mat(i, 1));

    Bytes cut = out.data();
    cut.pop_back();
    Shema target;
    const Shema before = target;
    BinaryReader in2(cut);
    EXPECT_EQ(target.load(in2), 0);
    EXPECT_EQ(target, before);
}

TEST(Shema, TypedValueStreamCarriesTheWholeRecord) {
    ScriptedUserDialogs ui;
    Shema s = FullySet();
    BinaryWriter out;
    {
        TypedValueStream file(out, ui);
        bool status = false;
        s.SaveLoad_Shemagrupp(file, 1, status);
        EXPECT_TRUE(status);
    }
    // 18 fields, 206 matrix cells and 9 results, each with its check word:
    // 2 Integers, 5 Booleans, the name and 10 + 206 + 9 Singles.
    const std::size_t values = 18 + 206 + 9;
    EXPECT_EQ(out.size(), values * 2 + 2 * 2 + 5 * 2 + CodedSize(s.Namn) + 225 * 4);

    Shema back;
    BinaryReader in(out.data());
    TypedValueStream file(in, ui);
    bool status = false;
    back.SaveLoad_Shemagrupp(file, 0, status);
    EXPECT_TRUE(status);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back, s);
    EXPECT_TRUE(ui.said().empty());
}

TEST(Shema, BrokenTypedValueStreamStopsAtTheBadValue) {
    ScriptedUserDialogs ui;
    Shema s = FullySet();
    BinaryWriter out;
    TypedValueStream w(out, ui);
    bool status = false;
    s.SaveLoad_Shemagrupp(w, -1, status);
    Bytes file = out.take();
    // Break the check word after OneStep (Ntal 4 bytes, name, OneStep 2).
    const std::size_t at = 4 + CodedSize(s.Namn) + 2 + 2 + 2;
    ASSERT_EQ(file[at - 2], 0xE7);
    file[at - 2] = 0xE8;

    Shema target;
    BinaryReader in(file);
    TypedValueStream r(in, ui);
    target.SaveLoad_Shemagrupp(r, 0, status);
    EXPECT_FALSE(status);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Unsynk in file!"});
    EXPECT_EQ(target.Ntal, s.Ntal);  // read before the break
    EXPECT_EQ(target.Namn, s.Namn);
    EXPECT_FALSE(target.OneStep);    // the bad value itself
    EXPECT_FALSE(target.TwoStep);    // and nothing after it
    EXPECT_EQ(target.UppTVärde, 5);
}

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

}  // namespace

TEST(Shema, SettingsLinesCarryTheWholeRecord) {
    ScriptedUserDialogs ui;
    Global::FieldContext ctx{ui, {}};
    const Shema s = FullySet();
    FieldFile out(TextEncoding::Utf8);
    std::string header = "mvarGShema(1)";
    EXPECT_EQ(Shema(s).filing(out, Global::kWriteField, header, ctx), 1);
    const auto lines = Lines(out.bytes());
    ASSERT_EQ(lines.size(), 19u + (s.Ntal + 4) * 2 + 2 + 3 + 3 + 1);
    EXPECT_EQ(lines[0], "Shema:\tmvarGShema(1)");
    EXPECT_EQ(lines[1], "Ntal\t3");
    EXPECT_EQ(lines[2], "Namn\tFläkt");
    EXPECT_EQ(lines[3], "OneStep\tTrue");
    EXPECT_EQ(lines[8], "UppEVärde\t0.25");
    EXPECT_EQ(lines[18], "mvarExist\tTrue");
    EXPECT_EQ(lines[19], "mvarMat(-2,0)\t11");
    EXPECT_EQ(lines[20], "mvarMat(-2,1)\t12");
    EXPECT_EQ(lines[19 + 2 * (s.Ntal + 4) - 1], "mvarMat(4,1)\t0");
    EXPECT_EQ(lines[19 + 2 * (s.Ntal + 4)], "mvarAvg(1)\t1.25");
    EXPECT_EQ(lines.back(), "ScaleVärde\t2");

    FieldFile in = FieldFile::FromBytes(out.bytes(), TextEncoding::Utf8);
    Shema back;
    back.Mat(100, 1) = 99;  // beyond Ntal+1 the lines do not reach
    std::string stored;
    EXPECT_EQ(back.filing(in, Global::kReadField, stored, ctx), 1);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(stored, "mvarGShema(1)");
    EXPECT_EQ(back, s);
    EXPECT_TRUE(ui.said().empty());
}

TEST(Shema, SettingsLinesEndingEarlyStopTheRecord) {
    ScriptedUserDialogs ui;
    ui.scriptAnswer(AnswerNo);
    Global::FieldContext ctx{ui, {}};
    FieldFile out;
    std::string header = "x";
    Shema s = FullySet();
    s.filing(out, Global::kWriteField, header, ctx);
    const std::string bytes = out.bytes();
    const std::string cut = bytes.substr(0, bytes.find("OneStep"));  // Shema:, Ntal, Namn

    FieldFile in = FieldFile::FromBytes(cut);
    Shema back;
    EXPECT_EQ(back.filing(in, Global::kReadField, header, ctx), AnswerNo);
    EXPECT_EQ(back.Ntal, 3);
    EXPECT_FALSE(back.OneStep);
    EXPECT_EQ(ui.said().size(), 1u);  // asked once, then no further line
}

TEST(Shema, SettingsLinesWithACountBeyondTheMatrixKeepTheScheduleWritable) {
    ScriptedUserDialogs ui;
    Global::FieldContext ctx{ui, {}};
    FieldFile out;
    std::string header = "x";
    FullySet().filing(out, Global::kWriteField, header, ctx);
    std::string bytes = out.bytes();
    bytes.replace(bytes.find("Ntal\t3"), 6, "Ntal\t150");

    FieldFile in = FieldFile::FromBytes(bytes);
    Shema back;
    back.Ntal = 2;
    EXPECT_THROW(back.filing(in, Global::kReadField, header, ctx), RangeError);
    EXPECT_EQ(back.Ntal, 2);
    FieldFile again;
    EXPECT_EQ(back.filing(again, Global::kWriteField, header, ctx), 1);
}

namespace kd7 {
namespace {

// A damaged break-point count cannot make the automatic maximum read past
// the table (found by fuzzing the typed value stream).
TEST(ShemaDamagedCount, SetMaxStaysInsideTheTable) {
    Shema s;
    s.MaxEVärdeAuto = 1;
    s.Ntal = 150;  // beyond the 101 rows a schedule holds
    s.Mat(Shema::MatLastRow, 1) = 7;
    EXPECT_NO_THROW(s.SetMax());
    EXPECT_GE(s.MaxEVärde, 7);
}

}  // namespace
}  // namespace kd7
