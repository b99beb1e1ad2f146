// The schedule editor's tools: rescaling, regular patterns, the length
// buttons, the template archive, template files and the stored-schedule
// picker. Expected schedules are written out by hand.
#include "settings/schedules/ScheduleEdit.h"
#include "settings/schedules/ScheduleTools.h"

#include "base/TextFields.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace kd7;

namespace {

using Rows = std::vector<std::pair<float, float>>;

// A schedule of the rows given, the last one the end of day.
Shema Of(const Rows& rows) {
    Shema s;
    s.Ntal = static_cast<std::int16_t>(rows.size() - 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = rows[i].first;
        s.Mat(static_cast<int>(i), 1) = rows[i].second;
    }
    return s;
}

Rows RowsOf(const Shema& s) {
    Rows r;
    for (int i = 0; i <= s.Ntal + 1; ++i) r.emplace_back(s.Mat(i, 0), s.Mat(i, 1));
    return r;
}

}  // namespace

TEST(ScheduleScale, RangeAndRescaling) {
    // No change: the largest starts at 0, the smallest is the end of day.
    const ScheduleRange none = RangeOf(Of({{0, 3}, {1440, 2}}));
    EXPECT_FLOAT_EQ(none.largest, 0);
    EXPECT_FLOAT_EQ(none.smallest, 2);
    EXPECT_FALSE(none.oneValue);
    // Negative values never show a negative maximum.
    EXPECT_FLOAT_EQ(RangeOf(Of({{0, -1}, {60, -2}, {1440, -1}})).largest, 0);

    // A constant 2.5 set to 4: every row, midnight and end of day too.
    Shema flat = Of({{0, 2.5f}, {480, 2.5f}, {1440, 2.5f}});
    ScheduleRange r = RangeOf(flat);
    ASSERT_TRUE(r.oneValue);
    EXPECT_EQ(Rescale(flat, r, 4, 0), 0);
    EXPECT_EQ(RowsOf(flat), (Rows{{0, 4}, {480, 4}, {1440, 4}}));
    EXPECT_EQ(Rescale(flat, RangeOf(flat), 0, 0), ScheduleToolTexts::Zero);
    EXPECT_EQ(Rescale(flat, RangeOf(flat), -1, 0), ScheduleToolTexts::Negative);

    // 2 and 4 onto 1 .. 5; 3 between them stays in proportion.
    Shema s = Of({{0, 2}, {480, 4}, {600, 3}, {1080, 2}, {1440, 2}});
    EXPECT_EQ(Rescale(s, RangeOf(s), 5, 1), 0);
    EXPECT_EQ(RowsOf(s), (Rows{{0, 1}, {480, 5}, {600, 3}, {1080, 1}, {1440, 1}}));
    // A maximum below the minimum turns it upside down.
    EXPECT_EQ(Rescale(s, RangeOf(s), 1, 5), 0);
    EXPECT_EQ(RowsOf(s), (Rows{{0, 5}, {480, 1}, {600, 3}, {1080, 5}, {1440, 5}}));
    // Both 0 is refused and changes nothing; one of them 0 is taken.
    const Rows before = RowsOf(s);
    EXPECT_EQ(Rescale(s, RangeOf(s), 0, 0), ScheduleToolTexts::BothZero);
    EXPECT_EQ(Rescale(s, RangeOf(s), 4, -1), ScheduleToolTexts::Negative);
    EXPECT_EQ(RowsOf(s), before);

    // 2, 10, 2 onto 4 .. 20, the end row mapped as well.
    Shema t = Of({{0, 2}, {480, 10}, {1080, 2}, {1440, 2}});
    EXPECT_EQ(Rescale(t, RangeOf(t), 20, 4), 0);
    EXPECT_EQ(RowsOf(t), (Rows{{0, 4}, {480, 20}, {1080, 4}, {1440, 4}}));

    // The fields as offered change nothing, thirds included.
    Shema u = Of({{0, 0.1f}, {480, 1.0f / 3}, {1080, 0.1f}, {1440, 0}});
    const Rows ub = RowsOf(u);
    const ScheduleRange ur = RangeOf(u);
    EXPECT_EQ(Rescale(u, ur, std::stof(ThreeDecimals(ur.largest)), std::stof(ThreeDecimals(ur.smallest))), 0);
    EXPECT_EQ(RowsOf(u), ub);
}

TEST(SchedulePattern, TheDesignPatternAndItsEdges) {
    const Rows office{{0, 0}, {480, 1}, {1080, 0}, {1440, 0}};
    int would = 0;
    Shema s = Of(office);
    EXPECT_EQ(InsertPattern(s, SchedulePattern{}, would), 0);
    EXPECT_EQ(RowsOf(s), (Rows{{0, 0},   {480, 1}, {525, 0}, {540, 1}, {585, 0},  {600, 1},
                                {645, 0}, {660, 1}, {705, 0}, {1080, 0}, {1440, 0}}));
    EXPECT_EQ(s.Ntal, 9);

    // A change at 10:20 inside the span: dropped, or kept with integration.
    const Rows with1020{{0, 0}, {480, 1}, {620, 5}, {1080, 0}, {1440, 0}};
    s = Of(with1020);
    InsertPattern(s, SchedulePattern{}, would);
    EXPECT_EQ(s.Ntal, 9);
    SchedulePattern keep;
    keep.integrate = true;
    s = Of(with1020);
    EXPECT_EQ(InsertPattern(s, keep, would), 0);
    // The pattern's 8:00 replaces the schedule's; 10:20 between 10:00 and 10:45.
    EXPECT_EQ(RowsOf(s), (Rows{{0, 0},   {480, 1}, {525, 0}, {540, 1}, {585, 0},   {600, 1},  {620, 5},
                                {645, 0}, {660, 1}, {705, 0}, {1080, 0}, {1440, 0}}));

    // A first sequence at 0:00 replaces the start value.
    SchedulePattern night;
    night.start = 0;
    night.count = 1;
    night.e1 = 3;
    s = Of(office);
    InsertPattern(s, night, would);
    EXPECT_EQ(RowsOf(s), (Rows{{0, 3}, {45, 0}, {480, 1}, {1080, 0}, {1440, 0}}));

    // From 22:00 three sequences of 60 + 30: only 22:00, 23:00 and 23:30.
    SchedulePattern late{3, 1320, 60, 30, 2, 1, false};
    s = Of(office);
    InsertPattern(s, late, would);
    EXPECT_EQ(RowsOf(s), (Rows{{0, 0}, {480, 1}, {1080, 0}, {1320, 2}, {1380, 1}, {1410, 2}, {1440, 2}}));

    // No sequences: nothing.
    SchedulePattern empty;
    empty.count = 0;
    s = Of(office);
    EXPECT_EQ(InsertPattern(s, empty, would), 0);
    EXPECT_EQ(RowsOf(s), office);

    // Sixty sequences of 5 + 5 minutes give 120 changes: refused, nothing inserted.
    SchedulePattern many{60, 480, 5, 5, 1, 0, false};
    s = Of(office);
    EXPECT_EQ(InsertPattern(s, many, would), ScheduleToolTexts::PatternFull);
    EXPECT_EQ(would, 120 + 1);  // with the 18:00 change after it
    EXPECT_EQ(RowsOf(s), office);
    // Lengths of 0 with a huge count end too.
    SchedulePattern stuck{1000000000, 480, 0, 0, 1, 0, true};
    EXPECT_EQ(InsertPattern(s, stuck, would), ScheduleToolTexts::PatternFull);
    EXPECT_EQ(RowsOf(s), office);
}

TEST(ScheduleLength, AppendAndDropTheLastChange) {
    Shema fan = Of({{0, 0}, {480, 1}, {1440, 0}});
    EXPECT_EQ(AppendChange(fan, true), 0);
    EXPECT_EQ(RowsOf(fan), (Rows{{0, 0}, {480, 1}, {510, 0}, {1440, 0}}));
    Shema power = Of({{0, 2}, {480, 5}, {1440, 0}});
    AppendChange(power, false);
    EXPECT_EQ(RowsOf(power), (Rows{{0, 2}, {480, 5}, {510, 6}, {1440, 2}}));

    Shema one = Of({{0, 0}, {480, 1}, {1440, 0}});
    DropLastChange(one);
    DropLastChange(one);
    EXPECT_EQ(one.Ntal, 0);
    EXPECT_EQ(RowsOf(one), (Rows{{0, 0}, {1440, 0}}));

    Rows full{{0, 0}};
    for (int i = 1; i <= 99; ++i) full.emplace_back(i * 10.0f, 1.0f);
    full.emplace_back(1440, 0);
    Shema f = Of(full);
    EXPECT_EQ(AppendChange(f, false), ScheduleToolTexts::AppendFull);
    EXPECT_EQ(RowsOf(f), full);
}

TEST(ScheduleTemplates, ArchiveStoreDeleteAndLoad) {
    ShemaGrupp g;
    g.G_Antal = 0;
    Shema a = Of({{0, 0}, {480, 1}, {1440, 0}});
    ASSERT_EQ(StoreNewTemplate(g, a, "A"), 0);
    a.Mat(1, 1) = 7;  // a stored template is a copy
    EXPECT_FLOAT_EQ(g.GShema(1).Mat(1, 1), 1);
    StoreNewTemplate(g, Of({{0, 2}, {1440, 2}}), "B");
    StoreNewTemplate(g, Of({{0, 3}, {1440, 3}}), "C");
    DeleteTemplate(g, 1);
    ASSERT_EQ(g.G_Antal, 2);
    EXPECT_EQ(g.GShema(1).Namn, "B");
    EXPECT_EQ(g.GShema(2).Namn, "C");
    StoreOverTemplate(g, 2, Of({{0, 4}, {1440, 4}}), "D");
    EXPECT_EQ(g.GShema(2).Namn, "D");

    ScheduleEditModel edited(g, ScheduleKey{1, 1, 1, 1, 8, 0});
    std::string namn = "Kontor";
    EXPECT_EQ(edited.LoadTemplate(1, namn), 0);
    EXPECT_EQ(edited.LoadTemplate(2, namn), 0);
    EXPECT_EQ(namn, "Kontor (B) (D)");
    EXPECT_EQ(edited.Working().Namn, namn);
    EXPECT_FLOAT_EQ(edited.Value(0), 4);

    DeleteTemplate(g, 1);
    DeleteTemplate(g, 1);
    EXPECT_EQ(g.G_Antal, 0);

    for (int i = 0; i < 99; ++i) StoreNewTemplate(g, a, "x");
    EXPECT_EQ(StoreNewTemplate(g, a, "full"), ScheduleToolTexts::ArchiveFull);
    EXPECT_EQ(g.G_Antal, 99);
}

TEST(ScheduleTemplates, FilesRoundTripAndBadFilesAreRefused) {
    // No change: the name, the count 0 and two pairs.
    const Bytes empty = TemplateFileBytes("", Of({{0, 0}, {1440, 0}}));
    BinaryWriter name;
    WriteCodedString(name, "");
    EXPECT_EQ(empty.size(), name.size() + 2 + 8 * 2);
    const Bytes named = TemplateFileBytes("Kontor", Of({{0, 0}, {1440, 0}}));
    BinaryWriter kontor;
    WriteCodedString(kontor, "Kontor");
    EXPECT_EQ(named.size(), kontor.size() + 2 + 8 * 2);

    Rows ten{{0, 0.5f}};
    for (int i = 1; i <= 10; ++i) ten.emplace_back(i * 60.0f, i * 1.25f);
    ten.emplace_back(1440, 0.5f);
    const auto dir = std::filesystem::temp_directory_path() / "kd7_schedule_templates";
    std::filesystem::create_directories(dir);
    const auto file = dir / "ten.bsm";
    WriteTemplateFile(file, "Tio ändringar", Of(ten));
    Shema back;
    std::string n;
    ASSERT_EQ(ReadTemplateFile(file, back, n), 0);
    EXPECT_EQ(n, "Tio ändringar");
    EXPECT_EQ(RowsOf(back), ten);

    // A missing file changes nothing.
    Shema kept = Of({{0, 1}, {600, 2}, {1440, 1}});
    const Rows keptRows = RowsOf(kept);
    std::string keptName = "k";
    EXPECT_EQ(ReadTemplateFile(dir / "none.bsm", kept, keptName), ScheduleToolTexts::FileMissing);

    const auto make = [](int count, int pairs, float time) {
        BinaryWriter w;
        WriteCodedString(w, "bad");
        w.i16(static_cast<std::int16_t>(count));
        for (int i = 0; i < pairs; ++i) {
            w.f32(i == 1 ? time : 0.0f);
            w.f32(1);
        }
        return w.take();
    };
    struct Case {
        const char* what;
        Bytes bytes;
        int text;
    };
    BinaryWriter nan;
    WriteCodedString(nan, "nan");
    nan.i16(0);
    nan.f32(0);
    nan.f32(std::numeric_limits<float>::quiet_NaN());
    nan.f32(1440);
    nan.f32(0);
    Bytes cut = make(2, 4, 60);
    cut.resize(cut.size() - 3);
    const std::vector<Case> bad{{"count -1", make(-1, 1, 60), ScheduleToolTexts::FileCount},
                                {"count 100", make(100, 102, 60), ScheduleToolTexts::FileCount},
                                {"last pair cut", cut, ScheduleToolTexts::FileShort},
                                {"time 2000", make(1, 3, 2000), ScheduleToolTexts::FileTime},
                                {"nothing", Bytes{}, ScheduleToolTexts::FileShort},
                                {"value no number", nan.take(), ScheduleToolTexts::FileUnreadable}};
    for (const Case& c : bad) {
        EXPECT_EQ(ReadTemplateFileBytes(c.bytes, kept, keptName), c.text) << c.what;
        EXPECT_EQ(RowsOf(kept), keptRows) << c.what;
        EXPECT_EQ(keptName, "k") << c.what;
    }
    std::filesystem::remove_all(dir);
}

TEST(SchedulePicker, RoomsSeasonsAndCopies) {
    ShemaGrupp g;
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    // Lighting of room 2: summer on 8-16, winter its own; room 3 the same all year.
    Shema summer = Of({{0, 0}, {480, 8}, {960, 0}, {1440, 0}});
    summer.Namn = "Sommar 2";
    g.Tilldela_PShema(1, 1, 1, 2, summer, msg);
    g.Tilldela_PShema(1, 1, 2, 2, Of({{0, 0}, {420, 9}, {1440, 0}}), msg);
    g.Tilldela_PShema(1, 1, 1, 3, Of({{0, 1}, {1440, 1}}), msg);
    ScheduleKey key{1, 1, 1, 1, 8, 0};
    key.roomTypes = 1;
    ScheduleEditModel one(g, key);
    // One room type: room 1 whatever the text, and no room frame.
    SchedulePick p = one.Pick(1, 1, 5);
    EXPECT_FALSE(p.roomShown);
    EXPECT_EQ(p.room, 1);
    EXPECT_FALSE(p.found);
    // Fans: room "0" becomes 1.
    key.roomTypes = 3;
    EXPECT_EQ(ScheduleEditModel(g, key).Pick(0, 1, 0).room, 1);
    EXPECT_FALSE(ScheduleEditModel(g, key).Pick(0, 1, 0).roomShown);
    EXPECT_TRUE(ScheduleEditModel(g, key).Pick(1, 1, 2).roomShown);
    EXPECT_FALSE(ScheduleEditModel(g, key).Pick(1, 1, 4).found);  // beyond the room types

    key.seasonal = [](int kind, int room) { return kind == 1 && room == 2; };
    ScheduleEditModel m(g, key);
    p = m.Pick(1, 2, 2);
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.season, 2);
    EXPECT_FALSE(p.sameYear);
    // Room 3 does not vary over the year: "Vinter" previews the summer.
    p = m.Pick(1, 2, 3);
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.season, 1);
    EXPECT_TRUE(p.sameYear);
    EXPECT_FALSE(m.Pick(2, 1, 2).found);

    // OK copies; later edits leave the stored schedule as it was.
    ASSERT_EQ(m.TakePick(1, 1, 2), 0);
    EXPECT_EQ(m.Working().Namn, "Sommar 2");
    EXPECT_FLOAT_EQ(m.Value(1), 8);
    m.AddChange("12", 3);
    EXPECT_EQ(g.FindShema(1, 1, 1, 2)->Ntal, 2);
    EXPECT_EQ(m.TakePick(1, 1, 4), ScheduleEditModel::TextNothingStored);
}

TEST(SchedulePicker, ASchedulesKindStaysWhenAnotherIsTaken) {
    ShemaGrupp g;
    // A load schedule into a fan schedule: refused, the fan is unchanged.
    ScheduleEditModel fan = ScheduleEditModel::ForFan(g, 1, FanLevels{2, 1, 0.3f, 0.2f, true});
    const Shema fanBefore = fan.Working();
    EXPECT_EQ(fan.Take(Of({{0, 0}, {480, 8}, {1440, 0}})), ScheduleEditModel::TextNotAFanState);
    EXPECT_TRUE(fan.Working() == fanBefore);
    // States are taken, the flows stay.
    Shema states = Of({{0, 0}, {360, 0.5f}, {1320, 0}, {1440, 0}});
    states.Namn = "Natt av";
    ASSERT_EQ(fan.Take(states), 0);
    EXPECT_TRUE(fan.Working().Vag);
    EXPECT_FLOAT_EQ(fan.Working().VagHel, 2);
    EXPECT_FLOAT_EQ(fan.Working().VagHygNatt, 0.2f);
    EXPECT_EQ(fan.Working().Namn, "Natt av");
    EXPECT_FLOAT_EQ(fan.Value(1), 0.5f);
    // A fan template into a load: the load stays a load.
    ScheduleEditModel load(g, ScheduleKey{1, 1, 1, 1, 8, 0});
    ASSERT_EQ(load.Take(fan.Working()), 0);
    EXPECT_FALSE(load.Working().Vag);
    EXPECT_EQ(load.Ntal(), 2);
}

TEST(SchedulePicker, TemplatesReachTheGroupOnlyThroughOk) {
    ShemaGrupp g;
    g.G_Antal = 0;
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    ScheduleEditModel m(g, ScheduleKey{1, 1, 1, 1, 8, 0});
    StoreNewTemplate(m.Archive(), m.Working(), "Kontor");
    m.ArchiveChanged();
    EXPECT_EQ(g.G_Antal, 0);
    m.StoreInto(g, msg);
    ASSERT_EQ(g.G_Antal, 1);
    EXPECT_EQ(g.GShema(1).Namn, "Kontor");
}

TEST(ScheduleRowValues, TheLastChangeCarriesTheEndOfDayAndTheOffValueBothEnds) {
    ShemaGrupp g;
    ScheduleEditModel m(g, ScheduleKey{1, 1, 1, 1, 8, 2});  // 0:00 2, 8:00 8, 18:00 2, 24:00 0
    EXPECT_EQ(m.SetRowValue(2, 3), 0);
    EXPECT_FLOAT_EQ(m.Value(2), 3);
    EXPECT_FLOAT_EQ(m.Value(3), 3);  // the end of day follows the last change
    EXPECT_EQ(m.SetRowValue(1, 5), 0);
    EXPECT_FLOAT_EQ(m.Value(3), 3);
    EXPECT_EQ(m.SetRowValue(1, -1), ScheduleEditModel::TextNegative);
    EXPECT_FLOAT_EQ(m.Value(1), 5);
    EXPECT_EQ(m.SetRowValue(7, 1), 0);  // no such row: nothing
    EXPECT_EQ(m.SetOffValue(-2), ScheduleEditModel::TextNegative);
    EXPECT_FLOAT_EQ(m.Value(0), 2);
    EXPECT_EQ(m.SetOffValue(0.5f), 0);
    EXPECT_FLOAT_EQ(m.Value(0), 0.5f);
    EXPECT_FLOAT_EQ(m.Value(3), 0.5f);
    EXPECT_FLOAT_EQ(m.OffValue(), 0.5f);
    EXPECT_FLOAT_EQ(m.Value(2), 3);

    ScheduleEditModel fan = ScheduleEditModel::ForFan(g, 1, FanLevels{2, 1, 0.3f, 0.3f, true});
    EXPECT_EQ(fan.SetRowValue(1, 0.7f), ScheduleEditModel::TextNotAFanState);
    EXPECT_EQ(fan.SetRowValue(1, 0.5f), 0);
    EXPECT_EQ(fan.SetOffValue(0.7f), ScheduleEditModel::TextNotAFanState);
    EXPECT_FLOAT_EQ(fan.Value(0), 0);
}

TEST(ScheduleTemplates, CopiedOnlyWhenTheyDiffer) {
    ShemaGrupp from, to;
    from.G_Antal = to.G_Antal = 0;
    EXPECT_FALSE(CopyTemplates(from, to));
    StoreNewTemplate(from, Of({{0, 1}, {1440, 1}}), "A");
    StoreNewTemplate(from, Of({{0, 2}, {1440, 2}}), "B");
    EXPECT_TRUE(CopyTemplates(from, to));
    ASSERT_EQ(to.G_Antal, 2);
    EXPECT_EQ(to.GShema(2).Namn, "B");
    EXPECT_FALSE(CopyTemplates(from, to));
    // Fewer templates: the place left is emptied.
    DeleteTemplate(from, 1);
    EXPECT_TRUE(CopyTemplates(from, to));
    ASSERT_EQ(to.G_Antal, 1);
    EXPECT_EQ(to.GShema(1).Namn, "B");
    EXPECT_EQ(to.GShema(2).Namn, Shema().Namn);
}
