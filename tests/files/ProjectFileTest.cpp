// The project file: one record table for writer and reader, round trips of
// default and random projects, cut files, and saves that fail part way.
#include "files/FieldPass.h"
#include "files/FileMessages.h"
#include "files/ProjectFile.h"
#include "files/ProjectSave.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/ProgramSettings.h"
#include "settings/language/BenamningarClass.h"
#include "settings/SettingsEnvironment.h"
#include "settings/schedules/ShemaGrupp.h"
#include "model/envelope/EditingState.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <csignal>
#include <limits>
#include <set>
#include <tuple>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void ExpectSameProject(const KD7module& a, const KD7module& b) {
    EXPECT_TRUE(a.building == b.building);
    ExpectSameLoads(a.loads, b.loads);
    EXPECT_TRUE(a.ventilation == b.ventilation);
    EXPECT_TRUE(a.supply.DesignPowerSettings == b.supply.DesignPowerSettings);
    EXPECT_TRUE(a.regulation == b.regulation);
    EXPECT_TRUE(a.economy == b.economy);
    EXPECT_TRUE(a.record == b.record);
    EXPECT_EQ(a.run.Bv_TotalOmgivningsyta, b.run.Bv_TotalOmgivningsyta);
    EXPECT_EQ(a.envelope.Omgivning.ByggnadsVinkel, b.envelope.Omgivning.ByggnadsVinkel);
    EXPECT_EQ(a.envelope.Bl_ShadeInput, b.envelope.Bl_ShadeInput);
    EXPECT_EQ(a.envelope.Bl_SunEditMode, b.envelope.Bl_SunEditMode);
    const ClimateState& ca = a.climate;
    const ClimateState& cb = b.climate;
    EXPECT_EQ(ca.tables.SOLBELASTNING, cb.tables.SOLBELASTNING);
    EXPECT_EQ(ca.Kv_MarkReflektion, cb.Kv_MarkReflektion);
    EXPECT_EQ(ca.Kl_ClimateIdOption, cb.Kl_ClimateIdOption);
    EXPECT_EQ(ca.Pl_MonthDataAvailable, cb.Pl_MonthDataAvailable);
    EXPECT_EQ(ca.tables.MyClimate.SiteNr, cb.tables.MyClimate.SiteNr);
    EXPECT_EQ(ca.tables.MyClimate.mvarSiteName, cb.tables.MyClimate.mvarSiteName);
    EXPECT_EQ(ca.tables.Kl_SvebyNr, cb.tables.Kl_SvebyNr);
    EXPECT_EQ(ca.standardYear.Ks_SvebySiteName, cb.standardYear.Ks_SvebySiteName);
    EXPECT_EQ(ca.standardYear.Kl_SvebyYear, cb.standardYear.Kl_SvebyYear);
    EXPECT_EQ(a.results.PartYearMode, b.results.PartYearMode);
    EXPECT_TRUE(a.results.OperatingDays == b.results.OperatingDays);
}

// The record in which two files first differ, for failure messages.
std::string FirstDifference(KD7module& p, ProjectFileContext& ctx, const Bytes& a, const Bytes& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "none";
    const auto ends = ProjectRecordEnds(p, ctx);
    for (std::size_t r = 0; r < ends.size(); ++r)
        if (i < ends[r]) return "byte " + std::to_string(i) + " in record " + std::to_string(r + 1);
    return "byte " + std::to_string(i) + " behind record 195";
}

TEST(ProjectRecordTable, NumbersEveryRecordOnceInFileOrder) {
    const auto rows = ProjectRecords();
    ASSERT_EQ(rows.size(), 195u);
    std::set<std::string> types;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
        EXPECT_NE(std::string(rows[i].holds), "");
        types.insert(rows[i].type);
    }
    EXPECT_EQ(types, (std::set<std::string>{"S", "I", "L", "D", "T", "-", "section"}));
}

TEST(ProjectFile, DefaultProjectRoundTripsAndWritesTheSameBytesAgain) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    m.editing.Pl_GraphicActive = 1;
    ApplySaveRules(a);
    const Bytes first = WriteProjectBody(a, ctx);
    // Record 1 is the stamp, record 2 the decimal sign with the path.
    BinaryReader r(first);
    EXPECT_EQ(r.f32(), 201705.0f);
    EXPECT_EQ(ReadCodedString(r), ",/home/u/hus.kd7");

    KD7module b;
    const ProjectFileHeader head = ReadProjectBody(first, b, ctx);
    EXPECT_EQ(head.decimalSign, ",");
    EXPECT_EQ(head.projectPath, "/home/u/hus.kd7");
    EXPECT_EQ(head.fileState, 0);
    EXPECT_EQ(head.Pl_GraphicActive, 1);
    ExpectSameProject(a, b);
    // The hot-water object recalculates its derived values when it is read,
    // so the bytes are compared from the first read project on.
    const Bytes once = WriteProjectBody(b, ctx);
    KD7module c;
    ReadProjectBody(once, c, ctx);
    ExpectSameProject(a, c);
    const Bytes again = WriteProjectBody(c, ctx);
    EXPECT_TRUE(again == once) << FirstDifference(c, ctx, once, again);
}

TEST(ProjectFile, RandomProjectsRoundTripFieldByField) {
    for (unsigned seed : {1u, 2u, 3u, 17u, 2024u}) {
        SCOPED_TRACE(seed);
        Machine m;
        auto ctx = m.ctx();
        std::mt19937 random(seed);
        KD7module a;
        FillProjectRandomly(a, ctx, random);
        ApplySaveRules(a);
        ASSERT_GT(a.loads.Ll_Max_rumstyper + a.loads.Bv_Antal_ExtraEl, 0);
        // A schedule on a room type, so that the schedule sections are filed too.
        if (a.loads.Ll_Max_rumstyper > 0) {
            ShemaGruppMessages msg{m.ui, {}};
            m.settings->GS().SetShema(1, 1, 1, 1, msg);
            m.settings->GS().SetShema(2, 2, 2, static_cast<int>(a.loads.Ll_Max_rumstyper), msg);
        }
        const Bytes first = WriteProjectBody(a, ctx);
        KD7module b;
        ReadProjectBody(first, b, ctx);
        ExpectSameProject(a, b);
        const Bytes once = WriteProjectBody(b, ctx);
        KD7module c;
        ReadProjectBody(once, c, ctx);
        ExpectSameProject(a, c);
        const Bytes second = WriteProjectBody(c, ctx);
        ASSERT_EQ(second.size(), once.size());
        EXPECT_TRUE(second == once) << FirstDifference(c, ctx, once, second);
    }
}

// The weekend's schedules are the user's work even while the project runs
// one user-day type: they are read back, ready for when the weekend is
// split off again.
TEST(ProjectFile, TheSecondDayTypesSchedulesAreKeptWhileItIsNotInUse) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.loads.Pl_SplitLoads = 0;
    a.ventilation.HVACDAY = 0;
    a.loads.Ll_Max_rumstyper = 1;
    ApplySaveRules(a);
    ShemaGruppMessages msg{m.ui, {}};
    ShemaGrupp& gs = m.settings->GS();
    gs.SetShema(2, 1, 1, 1, msg);
    gs.LShema(2, 1, 1, 1, msg).Namn = "Helg";
    const Bytes file = WriteProjectBody(a, ctx);
    gs.RemoveShema_(2, 1, 1, 1);
    ASSERT_EQ(gs.FindShema(2, 1, 1, 1), nullptr);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ASSERT_NE(gs.FindShema(2, 1, 1, 1), nullptr);
    EXPECT_EQ(gs.FindShema(2, 1, 1, 1)->Namn, "Helg");
}

// Reading a project hands out the schedules' slots anew: a local-cooling
// key of the project read before must not go on naming a slot that now
// holds another schedule, and the filed local-cooling schedule gets a slot
// of its own.
TEST(ProjectFile, ALocalCoolingKeyOfTheProjectBeforeIsNotKept) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.loads.Ll_Max_rumstyper = 1;
    ApplySaveRules(a);
    ShemaGruppMessages msg{m.ui, {}};
    ShemaGrupp& gs = m.settings->GS();
    gs.LShema(1, -1, 1, 1, msg).Namn = "Kyla";
    gs.LShema(1, 1, 1, 1, msg).Namn = "Belysning";
    ASSERT_LT(gs.ExistShema(1, -1, 1, 1), gs.ExistShema(1, 1, 1, 1));
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ASSERT_NE(gs.FindShema(1, 1, 1, 1), nullptr);
    EXPECT_EQ(gs.FindShema(1, 1, 1, 1)->Namn, "Belysning");
    ASSERT_NE(gs.FindShema(1, -1, 1, 1), nullptr);
    EXPECT_EQ(gs.FindShema(1, -1, 1, 1)->Namn, "Kyla");
    EXPECT_NE(gs.ExistShema(1, -1, 1, 1), gs.ExistShema(1, 1, 1, 1));
}

// Reading a project frees the slots of the project read before along with
// its keys: five room types carry 5 x 4 kinds x 2 seasons = 40 schedules, so
// reads that left their slots taken would reach past slot 99 on the third.
TEST(ProjectFile, ReadingProjectsInARowKeepsEachScheduleInASlotOfItsOwn) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.loads.Ll_Max_rumstyper = 5;
    ApplySaveRules(a);
    ShemaGruppMessages msg{m.ui, {}};
    ShemaGrupp& gs = m.settings->GS();
    auto name = [](int r, int k, int e) { return std::to_string(r) + "/" + std::to_string(k) + "/" + std::to_string(e); };
    for (int r = 1; r <= 5; ++r)
        for (int k = 0; k <= 3; ++k)
            for (int e = 1; e <= 2; ++e) gs.LShema(1, k, e, r, msg).Namn = name(r, k, e);
    const Bytes file = WriteProjectBody(a, ctx);
    for (int read = 1; read <= 4; ++read) {
        SCOPED_TRACE(read);
        KD7module b;
        ReadProjectBody(file, b, ctx);
        EXPECT_EQ(gs.L_Antal(1), 40);
        std::set<int> slots;
        for (int r = 1; r <= 5; ++r)
            for (int k = 0; k <= 3; ++k)
                for (int e = 1; e <= 2; ++e) {
                    const Shema* s = gs.FindShema(1, k, e, r);
                    ASSERT_NE(s, nullptr);
                    EXPECT_EQ(s->Namn, name(r, k, e));
                    slots.insert(gs.ExistShema(1, k, e, r));
                }
        // Forty schedules in forty slots, the lowest ones, as in the first read.
        EXPECT_EQ(slots.size(), 40u);
        EXPECT_EQ(*slots.begin(), 1);
        EXPECT_EQ(*slots.rbegin(), 40);
        EXPECT_TRUE(m.ui.said().empty()) << m.ui.messages().front();
    }
}

TEST(ProjectFile, NotesKeepTheirLineBreaks) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.record.Pl_NotesFlag = 1;
    a.record.Ps_NotesText = "a\r\n\r\nb";
    KD7module b;
    ReadProjectBody(WriteProjectBody(a, ctx), b, ctx);
    EXPECT_EQ(b.record.Ps_NotesText, "a\r\n\r\nb");
}

TEST(ProjectFile, EveryCutOfTheFileIsAFormatError) {
    Machine m;
    auto ctx = m.ctx();
    std::mt19937 random(5);
    KD7module a;
    FillProjectRandomly(a, ctx, random);
    const Bytes whole = WriteProjectBody(a, ctx);
    // The late sections are optional: a file cut right behind record 195 reads.
    std::size_t step = whole.size() / 97 + 1;
    for (std::size_t n = 0; n + 40 < whole.size(); n += step) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        KD7module b;
        EXPECT_THROW(ReadProjectBody(cut, b, ctx), FormatError) << n;
    }
}

TEST(ProjectFile, ShiftedFieldIsFoundAtTheNextMark) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    Bytes file = WriteProjectBody(a, ctx);
    // Two bytes more in front of record 3 shift everything behind them.
    BinaryReader r(file);
    r.f32();
    ReadCodedString(r);
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(r.position()), {0, 0});
    KD7module b;
    try {
        ReadProjectBody(file, b, ctx);
        FAIL() << "a shifted file was read";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Record 60"), std::string::npos) << e.what();
    }
}

TEST(ProjectFile, UnknownLateSectionsAreSkipped) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.results.PartYearMode = 1;
    a.results.OperatingDays(3) = 12.5f;
    Bytes file = WriteProjectBody(a, ctx);
    BinaryWriter extra;
    extra.f32(kLateSectionStamp);
    WriteTagString(extra, "FromLater");
    extra.i32(3);
    extra.bytes("xyz", 3);
    Bytes withExtra = file;
    withExtra.insert(withExtra.end(), extra.data().begin(), extra.data().end());
    KD7module b;
    ReadProjectBody(withExtra, b, ctx);
    EXPECT_EQ(b.results.PartYearMode, 1);
    EXPECT_EQ(b.results.OperatingDays(3), 12.5f);
}

// The part-year section's days are checked against their month: a month
// with more days than it has, fewer than none or no number, or a switch
// that is neither 0 nor 1, is told and the whole year is run; the rest of
// the file reads.
TEST(ProjectFile, APartYearSectionOutsideItsMonthsIsToldAndTheWholeYearRuns) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::int16_t mode;
        int month;
        float days;
        bool reads;
    } cases[] = {
        {1, 1, 31.0f, true},  {1, 2, 28.0f, true},  {0, 6, 0.0f, true},   {1, 0, 365.0f, true},
        {1, 1, 31.5f, false}, {1, 2, 29.0f, false}, {1, 12, -0.5f, false}, {1, 0, 366.0f, false},
        {2, 3, 10.0f, false}, {-1, 3, 10.0f, false},
    };
    {
        // Days that are no number refuse the file by the section.
        Machine m;
        auto ctx = m.ctx();
        KD7module a;
        a.results.PartYearMode = 1;
        a.results.OperatingDays(7) = nan;
        ExpectRefusedBySection(WriteProjectBody(a, ctx), kLatePartYear, ctx);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " month " << c.month << " days " << c.days);
        Machine m;
        auto ctx = m.ctx();
        KD7module a;
        a.results.PartYearMode = c.mode;
        for (int k = 1; k <= 12; ++k) a.results.OperatingDays(k) = 10.0f;
        a.results.OperatingDays(0) = 120.0f;
        a.results.OperatingDays(c.month) = c.days;
        a.economy.Pv_EkonomiRef.RefInvestment = 125000.5f;
        KD7module b;
        ReadProjectBody(WriteProjectBody(a, ctx), b, ctx);
        EXPECT_EQ(b.economy.Pv_EkonomiRef.RefInvestment, 125000.5f);
        if (c.reads) {
            EXPECT_TRUE(m.ui.said().empty());
            EXPECT_EQ(b.results.PartYearMode, c.mode);
            EXPECT_EQ(b.results.OperatingDays(c.month), c.days);
        } else {
            EXPECT_EQ(m.ui.said().size(), 1u);
            EXPECT_EQ(b.results.PartYearMode, 0);
            for (int k = 0; k <= 12; ++k) EXPECT_EQ(b.results.OperatingDays(k), 0.0f) << k;
        }
    }
}

// The economy reference's investment is filed in its late section; a file
// without the section reads 0.
TEST(ProjectFile, TheReferenceInvestmentRoundTrips) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.economy.Pv_EkonomiRef.RefInvestment = 125000.5f;
    KD7module b;
    ReadProjectBody(WriteProjectBody(a, ctx), b, ctx);
    EXPECT_EQ(b.economy.Pv_EkonomiRef.RefInvestment, 125000.5f);
    EXPECT_TRUE(b.economy.Pv_EkonomiRef == a.economy.Pv_EkonomiRef);
}

TEST(ProjectFile, AiringPercentagesRoundTripWithTheirFirstRow) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    for (int u = 1; u <= 2; ++u)
        for (int p = 0; p <= 1; ++p)
            for (int r = 0; r <= 5; ++r) a.ventilation.AiringPercent(u, p, r) = 10.0f * u + p + r / 10.0f - 99;
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    for (int u = 1; u <= 2; ++u)
        for (int p = 0; p <= 1; ++p)
            for (int r = 0; r <= 5; ++r)
                EXPECT_EQ(b.ventilation.AiringPercent(u, p, r), a.ventilation.AiringPercent(u, p, r))
                    << u << " " << p << " " << r;
    // A file without the late section (an older writer's) keeps rows 1..5
    // from its records; row 0, which no record holds, stays at its default.
    BinaryWriter tag;
    WriteTagString(tag, kLateAiringPercent);
    const std::size_t section = 4 + tag.data().size() + 4 + 24 * 4;
    ASSERT_GT(file.size(), section);
    const Bytes older(file.begin(), file.end() - static_cast<std::ptrdiff_t>(section));
    KD7module c;
    ReadProjectBody(older, c, ctx);
    for (int u = 1; u <= 2; ++u)
        for (int p = 0; p <= 1; ++p) {
            EXPECT_EQ(c.ventilation.AiringPercent(u, p, 0), 0.0f);
            for (int r = 1; r <= 5; ++r)
                EXPECT_EQ(c.ventilation.AiringPercent(u, p, r), a.ventilation.AiringPercent(u, p, r));
        }
}

TEST(ProjectFile, TheBenInputsRoundTripAndAShortSectionChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    BEN_Class& ben = a.RegulationCheck.BEN;
    ben.ByggnadsIndex = 5;
    for (int p = 1; p <= 4; ++p) ben.AndelArea(p) = static_cast<float>(p * p);
    ben.AntalLägenheter(3) = 12;
    ben.HW_MonthValue(7) = 0.6f;
    HotWaterBenInput& w = a.loads.BenHotWater;
    w.Stored = 1;
    w.WorkdayShare = 80;
    w.EnergyInput = 0;
    w.YearEnergy = 12;
    w.Volume = 210;
    w.YearOption = 3;
    w.Accumulator = 750;
    w.PowerInput = 4;
    w.AreaSameAsBuilding = 0;
    w.UseBen = 1;
    w.CirculationLoss = 2.5f;
    w.ColdWaterSummer = a.loads.QVV.ColdWaterTemp2 = 14;
    w.ColdWaterWinter = a.loads.QVV.ColdWaterTemp3 = 6;
    w.PowerIsTotal = a.loads.QVV.SpareFlag2 = 1;
    w.BuildingPower = a.loads.QVV.SpareValue = 44;
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_EQ(b.RegulationCheck.BEN, ben);
    EXPECT_EQ(b.loads.BenHotWater, w);
    // The simple record's own summer and winter figures, which its section
    // leaves out, come back with it.
    EXPECT_EQ(b.loads.QVV.ColdWaterTemp2, 14);
    EXPECT_EQ(b.loads.QVV.ColdWaterTemp3, 6);
    EXPECT_EQ(b.loads.QVV.SpareFlag2, 1);
    EXPECT_EQ(b.loads.QVV.SpareValue, 44);

    // A hot-water section cut short: a reading error, or the inputs as they
    // were, never half of them.
    BinaryWriter tag;
    WriteTagString(tag, kLateBenHotWater);
    const auto at = std::search(file.begin(), file.end(), tag.data().begin(), tag.data().end());
    ASSERT_NE(at, file.end());
    Bytes cut(file.begin(), at + static_cast<std::ptrdiff_t>(tag.data().size()));
    const std::int32_t shortLength = 6;
    for (int i = 0; i < 4; ++i) cut.push_back(static_cast<std::uint8_t>(shortLength >> (8 * i)));
    for (int i = 0; i < shortLength; ++i) cut.push_back(0);
    KD7module c;
    try {
        ReadProjectBody(cut, c, ctx);
    } catch (const KD7Error&) {
    }
    EXPECT_EQ(c.loads.BenHotWater, HotWaterBenInput{});
}

TEST(ProjectFile, TheBreakPointSetTravelsInItsOwnSection) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    CalculateMaxPFF_Class& set = a.ventilation.BreakPoints;
    set.Mode = 2;
    set.Media = 1;
    set.ResultSort = 1;
    set.SetNrOfPoint(3);
    for (int i = 0; i < 3; ++i) set.Point(i).OutDoorTemp = -15.0f + 12.5f * i, set.Point(i).Flow = 0.1f * (i + 1);
    set.CalculateAll(150);
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_TRUE(b.ventilation.BreakPoints == set);

    // A file without the section (an older writer's) opens with the default set.
    BinaryWriter tag;
    WriteTagString(tag, kLateBreakPoints);
    BinaryWriter body;
    set.Write(body);
    const std::size_t length = 4 + tag.data().size() + 4 + body.data().size();
    const auto at = std::search(file.begin(), file.end(), tag.data().begin(), tag.data().end());
    ASSERT_NE(at, file.end());
    Bytes older(file.begin(), at - 4);
    older.insert(older.end(), at - 4 + static_cast<std::ptrdiff_t>(length), file.end());
    KD7module c;
    c.ventilation.BreakPoints.Mode = 1;  // whatever it held before
    ReadProjectBody(older, c, ctx);
    EXPECT_TRUE(c.ventilation.BreakPoints == CalculateMaxPFF_Class{});
    // The sections after it are still read.
    EXPECT_EQ(c.ventilation.AiringPercent(1, 0, 0), a.ventilation.AiringPercent(1, 0, 0));
}

TEST(ProjectFile, TheCoilPowerLimitsRoundTrip) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.ventilation.Bl_PowerLimitOn(1, 0) = 1;
    a.ventilation.Bv_PowerLimitValue(1, 0) = 12.5f;
    a.ventilation.Bl_PowerLimitOn(2, 3) = 1;
    a.ventilation.Bv_PowerLimitValue(2, 3) = -1;
    a.ventilation.Bv_PowerLimitValue(2, 1) = 3.25f;
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_EQ(b.ventilation.Bl_PowerLimitOn, a.ventilation.Bl_PowerLimitOn);
    EXPECT_EQ(b.ventilation.Bv_PowerLimitValue, a.ventilation.Bv_PowerLimitValue);
    // The airing percentages after them are still read.
    EXPECT_EQ(b.ventilation.AiringPercent(2, 1, 5), a.ventilation.AiringPercent(2, 1, 5));
}

// The ventilation-system overview's settings of both user-day types travel
// in their own late section; a file without it (or with it cut short) gets
// them built from its own switches, never the open project's.
TEST(ProjectFile, TheVentilationSystemSettingsRoundTrip) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    for (int u = 1; u <= 2; ++u) {
        KD7_2012_HVAC& h = a.ventilation.HvacPerUserDay(u);
        h.SetFromOld(u, 1, 1);
        h.StartTimeHour1 = static_cast<std::int16_t>(6 + u), h.StartTimeMinute1 = 30, h.StartTimeHour2 = 25;
        h.MaxFlow1 = 2.5f * u, h.MinFlow1 = 0.8f, h.MinFlowBreakPoint1 = -5, h.HygFlow1 = 0.35f;
        h.SelSortMaxFlow1 = 3, h.SelSortMinFlow1 = 8, h.SelSortHygFlow1 = 11, h.Auto_flow1 = 1;
        h.OutdoorTempFlow1 = 1, h.IndoorTempFlow1 = 1, h.OnlyNightLowFlow1 = 1;
        h.MaxFlow2 = 1.5f, h.MinFlow2 = 0.3f, h.MinFlowBreakPoint2 = 4, h.HygFlow2 = 0.1f * u;
        h.SelSortMaxFlow2 = 2, h.SelSortMinFlow2 = 5, h.SelSortHygFlow2 = 9, h.Auto_flow2 = 1;
        h.OutdoorTempFlow2 = 1, h.IndoorTempFlow2 = 1, h.OnlyNightLowFlow2 = 1;
        h.ControlPoints1_1 = -18, h.ControlPoints1_2 = 21.5f, h.ControlPoints2_1 = -12, h.ControlPoints2_2 = 16;
        h.DiffDayAndNight = 1, h.Fantype = static_cast<std::int16_t>(u);
    }
    ASSERT_FALSE(a.ventilation.HvacPerUserDay(1) == a.ventilation.HvacPerUserDay(2));
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    for (int u = 1; u <= 2; ++u) EXPECT_TRUE(b.ventilation.HvacPerUserDay(u) == a.ventilation.HvacPerUserDay(u)) << u;
    // The airing percentages after it are still read.
    EXPECT_EQ(b.ventilation.AiringPercent(2, 1, 5), a.ventilation.AiringPercent(2, 1, 5));

    BinaryWriter tag;
    WriteTagString(tag, kLateHvacSettings);
    const auto at = std::search(file.begin(), file.end(), tag.data().begin(), tag.data().end());
    ASSERT_NE(at, file.end());
    const std::size_t length = 4 + tag.data().size() + 4 + 2 * (20 * 2 + 12 * 4);
    KD7module opened;
    opened.ventilation.HvacPerUserDay(1).SetFromOld(1, 0, 2);
    opened.ventilation.HvacPerUserDay(2).MaxFlow1 = 7;
    const auto before = opened.ventilation.HvacPerUserDay;

    // Without the section (an older writer's file): built from the file's
    // two-flow switch and system type, whatever the open project had.
    Bytes older(file.begin(), at - 4);
    older.insert(older.end(), at - 4 + static_cast<std::ptrdiff_t>(length), file.end());
    KD7module c = opened;
    ReadProjectBody(older, c, ctx);
    auto rebuilt = before;
    for (int u = 1; u <= 2; ++u)
        rebuilt(u).SetFromOld(u, a.ventilation.Bl_TwoFlow(u), a.ventilation.Bv_Systemval(u));
    EXPECT_FALSE(rebuilt == before);
    EXPECT_TRUE(c.ventilation.HvacPerUserDay == rebuilt);
    EXPECT_EQ(c.ventilation.AiringPercent(2, 1, 5), a.ventilation.AiringPercent(2, 1, 5));

    // Cut short: nothing of it, never half.
    Bytes cut(file.begin(), at + static_cast<std::ptrdiff_t>(tag.data().size()));
    const std::int32_t shortLength = 100;
    for (int i = 0; i < 4; ++i) cut.push_back(static_cast<std::uint8_t>(shortLength >> (8 * i)));
    cut.insert(cut.end(), at + static_cast<std::ptrdiff_t>(tag.data().size()) + 4,
               at + static_cast<std::ptrdiff_t>(tag.data().size()) + 4 + shortLength);
    KD7module d = opened;
    ReadProjectBody(cut, d, ctx);
    EXPECT_TRUE(d.ventilation.HvacPerUserDay == rebuilt);
}

// A file without the named late section, as an older writer made it.
Bytes WithoutSection(const Bytes& file, const char* name) {
    BinaryWriter tag;
    WriteTagString(tag, name);
    const auto at = std::search(file.begin(), file.end(), tag.data().begin(), tag.data().end());
    if (at == file.end()) return file;
    const Bytes rest(at + static_cast<std::ptrdiff_t>(tag.data().size()), file.end());
    BinaryReader r(rest);
    const std::int32_t n = r.i32();
    Bytes older(file.begin(), at - 4);
    older.insert(older.end(), at + static_cast<std::ptrdiff_t>(tag.data().size()) + 4 + n, file.end());
    return older;
}

// The custom names section (record 179) as the desktop program files it,
// from the user's names: a project read and written again by a caller that
// holds no names of its own (a tool, a batch) files it byte for byte as read.
// A new project files the default set and reads as one, whatever the project
// open before held.
TEST(ProjectFile, TheCustomNamesSectionIsFiledAgainAsItWasRead) {
    Machine m;
    BenämningarClass names;
    names.SetData(m.settings->Language());
    names.UseThis = true;
    names.SetBenämning_Mitt_Nr(2, "Gavel mot gatan");
    auto session = m.ctx();
    session.customNames = &names;
    KD7module a;
    const Bytes first = WriteProjectBody(a, session);
    auto plain = m.ctx();  // no names of its own
    KD7module b;
    ReadProjectBody(first, b, plain);
    EXPECT_FALSE(b.record.CustomNamesSection.empty());
    const Bytes again = WriteProjectBody(b, plain);
    auto section = [](const Bytes& file, const std::vector<std::size_t>& ends) {
        return std::string(file.begin() + static_cast<std::ptrdiff_t>(ends[177]),
                           file.begin() + static_cast<std::ptrdiff_t>(ends[178]));
    };
    const std::string filed = section(first, ProjectRecordEnds(a, session));
    EXPECT_GT(filed.size(), 1000u);  // 35 names and their numbers
    EXPECT_EQ(section(again, ProjectRecordEnds(b, plain)), filed);
    EXPECT_EQ(b.record.CustomNamesSection, filed);
    // Read into the desktop program's names, the user's names are the file's.
    BenämningarClass opened;
    auto desktop = m.ctx();
    desktop.customNames = &opened;
    KD7module c;
    ReadProjectBody(again, c, desktop);
    EXPECT_TRUE(opened.UseThis);
    EXPECT_EQ(opened.Benämning_Mitt_Nr(2), "Gavel mot gatan");

    // A new project's default set reads as the default set.
    KD7module fresh;
    const Bytes plainFile = WriteProjectBody(fresh, plain);
    KD7module d = b;  // the project open before, with the names read
    ReadProjectBody(plainFile, d, plain);
    EXPECT_TRUE(d.record.CustomNamesSection.empty());
    EXPECT_EQ(section(WriteProjectBody(d, plain), ProjectRecordEnds(d, plain)),
              section(plainFile, ProjectRecordEnds(fresh, plain)));
}

// A project's own climate holds the extremes of the smoothing steps as a
// climate file does, and is refused as one is when they run out of their
// order, naming the section, the series, the steps and the values; the
// same copy in order is read.
TEST(ProjectFile, AnOwnClimateWhoseExtremesRunOutOfOrderRefusesTheProject) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    ClimateTables& t = a.climate.tables;
    t.Kl_SiteNr = 3;
    t.MyClimate.SiteNr = -99;
    t.MyClimate.Name = "Stockholm +1.5";
    t.Kl_OwnClimateMode = 1;
    for (int j = 0; j <= 40; ++j) {
        t.Kv_RowTable(0, j) = 30.5f, t.Kv_RowTable(1, j) = 26.5f;
        t.Kv_RowTable(2, j) = -11.5f, t.Kv_RowTable(3, j) = -15.5f;
    }
    KD7module b;
    ReadProjectBody(WriteProjectBody(a, ctx), b, ctx);
    EXPECT_TRUE(b.climate.tables.Kv_RowTable == t.Kv_RowTable);
    t.Kv_RowTable(0, 19) = 0;
    KD7module c;
    try {
        ReadProjectBody(WriteProjectBody(a, ctx), c, ctx);
        ADD_FAILURE() << "read";
    } catch (const WordedFormatError& e) {
        EXPECT_STREQ(e.what(),
                     "The project's own climate (section OwnClimate) is damaged: its warm day extremes at smoothing "
                     "steps 19 → 20 are 0 → 30.5 °C, out of order (a smoother step's warm extreme is never higher, "
                     "its cold extreme never lower).");
    }
}

// The values windows keep that no record holds: the internal-mass choice,
// the seasonal electricity tariff, the summer and winter periods, the
// energy-distribution window's choices, the extra cooling power, the
// latent-cooling share, the hot water's year distribution and an own
// climate. Each survives a
// save and a read; a file without its section reads what a new project
// holds, whatever the project open before held; a section with a value out
// of range changes nothing.
TEST(ProjectFile, WindowValuesWithoutARecordRoundTripAndOlderFilesReadTheDefaults) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.building.Bl_InternalMassKind = 3;
    a.building.Bv_InternalMassOwn = 40;
    a.economy.ElTariff(1, 3) = 0.0005f;
    a.economy.ElTariff(2, 1) = 0.00009f;
    a.loads.SummerPeriods.Day(1, 5, 10);
    a.loads.SummerPeriods.Part(2, 11, 50);
    a.loads.SummerPeriods.NoSprinAutum(1);
    a.record.Pl_DistributionKind = 2;
    a.record.Pl_DistributionVent = 0;
    a.record.Pl_DistributionDetail = 1;
    a.record.Pl_DistributionDayParts = 0;
    a.record.Pl_DistributionAbsolute = 1;
    a.ventilation.Bv_KomCool(1) = 12.5f;
    a.ventilation.Bv_KomCool(2) = 3;
    a.loads.Bl_HotWaterRealYear = 1;
    ClimateTables& t = a.climate.tables;
    t.MyClimate.Fuktkompensering = 0.7f;
    t.Kl_SiteNr = 3;
    t.MyClimate.SiteNr = -99;
    t.MyClimate.Name = "Stockholm +1.5";
    t.Kl_OwnClimateMode = 1;
    t.Kv_ClimateShift(0) = 1.5f;
    t.Kl_ClassHours(1, 1, 7) = 321;
    t.Kl_ClassHours(2, 5, -40) = 12;
    for (int j = 0; j <= 17; ++j) t.Kv_RowTable(2, j) = -21.5f;  // the less smoothed steps colder
    t.Kv_MonthPartOfClass(1, 3, 7) = 0.25f;
    t.Kl_TempDistribution1(4, 101) = 720;
    t.Kv_OwnClimateMonth(2, 6) = 14;
    ASSERT_FALSE(a.loads.SummerPeriods == SommarDeffClass{});

    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_EQ(b.building.Bl_InternalMassKind, 3);
    EXPECT_EQ(b.building.Bv_InternalMassOwn, 40);
    EXPECT_TRUE(b.economy.Pv_ElTariff == a.economy.Pv_ElTariff);
    EXPECT_TRUE(b.loads.SummerPeriods == a.loads.SummerPeriods);
    EXPECT_TRUE(b.record == a.record);
    EXPECT_TRUE(b.ventilation.Bv_KomCool == a.ventilation.Bv_KomCool);
    EXPECT_EQ(b.loads.Bl_HotWaterRealYear, 1);
    const ClimateTables& u = b.climate.tables;
    EXPECT_EQ(u.MyClimate.Fuktkompensering, 0.7f);
    EXPECT_EQ(u.Kl_OwnClimateMode, 1);
    EXPECT_EQ(u.Kl_SiteNr, 3);
    EXPECT_EQ(u.MyClimate.SiteNr, -99);
    EXPECT_EQ(u.MyClimate.Name, "Stockholm +1.5");
    EXPECT_TRUE(u.Kv_ClimateShift == t.Kv_ClimateShift);
    EXPECT_TRUE(u.Kl_ClassHours == t.Kl_ClassHours);
    EXPECT_TRUE(u.Kv_RowTable == t.Kv_RowTable);
    EXPECT_TRUE(u.Kv_MonthPartOfClass == t.Kv_MonthPartOfClass);
    EXPECT_TRUE(u.Kl_TempDistribution1 == t.Kl_TempDistribution1);
    EXPECT_TRUE(u.Kv_OwnClimateMonth == t.Kv_OwnClimateMonth);

    Bytes older = file;
    for (const char* name : {kLateOwnClimate, kLateInternalMass, kLateElTariff, kLateSummerPeriods,
                             kLateEnergyDistribution, kLateExtraCooling, kLateLatentCooling, kLateHotWaterYear})
        older = WithoutSection(older, name);
    ASSERT_LT(older.size(), file.size());
    KD7module c = b;  // the project open before
    ReadProjectBody(older, c, ctx);
    const KD7module fresh;
    EXPECT_EQ(c.building.Bl_InternalMassKind, fresh.building.Bl_InternalMassKind);
    EXPECT_EQ(c.building.Bv_InternalMassOwn, fresh.building.Bv_InternalMassOwn);
    EXPECT_TRUE(c.economy.Pv_ElTariff == EconomyInput::DefaultElTariff());
    EXPECT_TRUE(c.loads.SummerPeriods == SommarDeffClass{});
    EXPECT_TRUE(c.record == fresh.record);
    EXPECT_TRUE(c.ventilation.Bv_KomCool == fresh.ventilation.Bv_KomCool);
    EXPECT_EQ(c.climate.tables.Kl_OwnClimateMode, 0);
    EXPECT_EQ(c.loads.Bl_HotWaterRealYear, 0);
    EXPECT_EQ(c.climate.tables.MyClimate.Fuktkompensering, 0.3f);  // where every climate load starts
    // The airing percentages behind them are still read.
    EXPECT_EQ(c.ventilation.AiringPercent(2, 1, 5), a.ventilation.AiringPercent(2, 1, 5));

    // Out of range: a summer of 40 days in May, a negative price, an
    // internal-mass class 7, a result kind 5, an own-climate mode 4, an
    // endless latent share (refused), a year distribution 2.
    KD7module d = a;
    SommarDeffClass::Stored bad = d.loads.SummerPeriods.Save();
    bad.days[1][5] = 40;
    ASSERT_FALSE(d.loads.SummerPeriods.Restore(bad));
    d.economy.Pv_ElTariff(0) = -1;
    d.building.Bl_InternalMassKind = 7;
    d.record.Pl_DistributionKind = 5;
    d.climate.tables.Kl_OwnClimateMode = 4;
    d.ventilation.Bv_KomCool(1) = -5;
    d.loads.Bl_HotWaterRealYear = 2;
    const Bytes wrong = WriteProjectBody(d, ctx);
    // An endless latent share is no share the climate's own can stand for:
    // the file is refused by the section.
    {
        KD7module endless = a;
        endless.climate.tables.MyClimate.Fuktkompensering = std::numeric_limits<float>::infinity();
        ExpectRefusedBySection(WriteProjectBody(endless, ctx), kLateLatentCooling, ctx);
    }
    KD7module e;
    ReadProjectBody(wrong, e, ctx);
    EXPECT_TRUE(e.economy.Pv_ElTariff == EconomyInput::DefaultElTariff());
    EXPECT_EQ(e.building.Bl_InternalMassKind, fresh.building.Bl_InternalMassKind);
    EXPECT_EQ(e.record.Pl_DistributionKind, fresh.record.Pl_DistributionKind);
    EXPECT_EQ(e.climate.tables.Kl_OwnClimateMode, 0);
    EXPECT_EQ(e.ventilation.Bv_KomCool(1), fresh.ventilation.Bv_KomCool(1));
    EXPECT_EQ(e.ventilation.Bv_KomCool(2), 3);
    EXPECT_EQ(e.climate.tables.MyClimate.Fuktkompensering, a.climate.tables.MyClimate.Fuktkompensering);
    EXPECT_EQ(e.loads.Bl_HotWaterRealYear, 0);
}

// The supply-air temperature control and the site's temperature correction
// share no storage: each keeps its own value through a save and a read,
// whichever is on. A file without the control's section (an older one)
// opens with the control off and the correction as the file holds it; a
// switch that is neither on nor off reads as off.
TEST(ProjectFile, SupplyTempControlIsFiledApartFromTheSiteCorrection) {
    Machine m;
    auto ctx = m.ctx();
    struct Case {
        std::int16_t control1, control2, correction;
    };
    for (const Case c : {Case{1, 0, 0}, Case{0, 1, 1}, Case{1, 1, 1}, Case{0, 0, 1}}) {
        KD7module a;
        a.ventilation.Bl_SupplyTempControl(1) = c.control1;
        a.ventilation.Bl_SupplyTempControl(2) = c.control2;
        for (int u = 1; u <= 2; ++u) a.ventilation.Bl_AirControlOptionProject(u, 3) = c.correction;
        const Bytes file = WriteProjectBody(a, ctx);
        KD7module b;
        ReadProjectBody(file, b, ctx);
        EXPECT_EQ(b.ventilation.Bl_SupplyTempControl(1), c.control1);
        EXPECT_EQ(b.ventilation.Bl_SupplyTempControl(2), c.control2);
        EXPECT_EQ(b.ventilation.Bl_AirControlOptionProject(1, 3), c.correction);

        KD7module older;
        older.ventilation.Bl_SupplyTempControl(1) = 1;  // the project open before
        ReadProjectBody(WithoutSection(file, kLateSupplyTempControl), older, ctx);
        EXPECT_EQ(older.ventilation.Bl_SupplyTempControl(1), 0);
        EXPECT_EQ(older.ventilation.Bl_SupplyTempControl(2), 0);
        EXPECT_EQ(older.ventilation.Bl_AirControlOptionProject(1, 3), c.correction);
    }
    KD7module d;
    d.ventilation.Bl_SupplyTempControl(1) = 7;
    d.ventilation.Bl_SupplyTempControl(2) = -1;
    KD7module e;
    ReadProjectBody(WriteProjectBody(d, ctx), e, ctx);
    EXPECT_EQ(e.ventilation.Bl_SupplyTempControl(1), 0);
    EXPECT_EQ(e.ventilation.Bl_SupplyTempControl(2), 0);
}

// A complex wall keeps its parts through a save and a read. A file without
// their section (an older one) reads the four walls simple, from the walls
// it holds, whatever the project open before had; a section with a part of
// no number changes nothing.
TEST(ProjectFile, ComplexWallsKeepTheirPartsAndOlderFilesReadSimpleWalls) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    XX_Wall_Class& west = a.envelope.SimpleWalls.Wall(2);
    west.SimpleData = false;
    west.Parts = {{"Tegel", 20, 0.2f}, {"Trä", 10, 0.5f}, {"Glasparti", 5, 1}};
    a.building.Bv_Wall(1, 0) = 35;
    a.building.Bv_Wall(1, 2) = 0.4f;

    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    for (int i : {1, 3, 4}) EXPECT_TRUE(b.envelope.SimpleWalls.Wall(i).SimpleData) << i;
    const XX_Wall_Class& read = b.envelope.SimpleWalls.Wall(2);
    EXPECT_FALSE(read.SimpleData);
    EXPECT_TRUE(read.Parts == west.Parts);
    // (20·0.2 + 10·0.5 + 5·1) / 35 = 0.4
    EXPECT_NEAR(read.PartsUValue(), 0.4, 1e-7);
    EXPECT_EQ(b.building.Bv_Wall(1, 0), 35.0f);

    KD7module c = b;  // the project open before holds the complex wall
    ReadProjectBody(WithoutSection(file, kLateComplexWalls), c, ctx);
    const XX_Wall_Class& older = c.envelope.SimpleWalls.Wall(2);
    EXPECT_TRUE(older.SimpleData);
    EXPECT_TRUE(older.Parts.empty());
    EXPECT_EQ(older.Wall_Simple().WallArea, 35.0f);
    EXPECT_EQ(older.Wall_Simple().WallUval, 0.4f);

    // A part's U-value below zero leaves the wall simple; one that is no
    // number refuses the file by the section.
    KD7module d = a;
    d.envelope.SimpleWalls.Wall(2).Parts[1].Uval = -0.5f;
    KD7module e;
    ReadProjectBody(WriteProjectBody(d, ctx), e, ctx);
    EXPECT_TRUE(e.envelope.SimpleWalls.Wall(2).SimpleData);
    EXPECT_EQ(e.envelope.SimpleWalls.Wall(2).Wall_Simple().WallArea, 35.0f);
    d.envelope.SimpleWalls.Wall(2).Parts[1].Uval = std::numeric_limits<float>::quiet_NaN();
    ExpectRefusedBySection(WriteProjectBody(d, ctx), kLateComplexWalls, ctx);
}

// The free-heat limits the run reads are saved as the option limits and
// read back into both, whatever the project open before held.
TEST(ProjectFile, TheFreeHeatLimitsTheRunUsedAreReopened) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.record.Pv_FreeSolarTemp = -3.5f;
    a.record.Pv_FreePersonTemp = 7;
    ApplySaveRules(a);
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    b.record.Pv_FreeSolarTemp = b.record.Pv_FreePersonTemp = 20;
    ReadProjectBody(file, b, ctx);
    EXPECT_FLOAT_EQ(b.record.Pv_FreeSolarTemp, -3.5f);
    EXPECT_FLOAT_EQ(b.record.Pv_OptionLimitA, -3.5f);
    EXPECT_FLOAT_EQ(b.record.Pv_FreePersonTemp, 7);
    EXPECT_FLOAT_EQ(b.record.Pv_OptionLimitB, 7);
    // A new project counts all free heat.
    const KD7module fresh;
    EXPECT_FLOAT_EQ(fresh.record.Pv_FreeSolarTemp, 99);
    EXPECT_FLOAT_EQ(fresh.record.Pv_FreePersonTemp, 99);
}

struct SaveFixture : ::testing::Test {
    Machine m;
    ProjectFileContext pctx = m.ctx();
    FileState files;
    SaveContext ctx{files, pctx, m.ui, m.tmp.path() / "appdata" / "KD7", {}};
    fs::path project = m.tmp.path() / "hus.kd7";
};

TEST_F(SaveFixture, SaveWritesTheFileAndTheWorkingCopy) {
    KD7module a;
    a.record.Pv_ChangeTime = 20261218120000.0;
    files.Ps_AktuelProjectFile = project.string();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_EQ(files.Pv_SaveTime, a.record.Pv_ChangeTime);
    EXPECT_EQ(files.Pl_LoadFailed, 0);
    EXPECT_EQ(files.Pl_FileVersion, 201705);
    KD7module b;
    ReadProjectBody(ReadFileBytes(project), b, pctx);
    ExpectSameProject(a, b);
    EXPECT_TRUE(fs::exists(ctx.backupDir / "KD7LT.KD7"));
    // Saving again (as after a calculation that changed nothing filed) writes the same bytes.
    const Bytes once = ReadFileBytes(project);
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_EQ(ReadFileBytes(project), once);
}

TEST_F(SaveFixture, TargetsThatCannotBeWrittenAreRefusedWithTheirTexts) {
    struct Case {
        std::string target;
        std::string text;
    };
    const Case cases[] = {
        {"", "Har inget aktuellt filnamn att spara till! Använd 'spara som'!"},
        {"hus.kd7", "Har ingen fullständig filplatsbeskrivning att spara till! Använd 'spara som'!"},
        // The missing folders named below the nearest that is there, without
        // an absolute path and without sending a user already in Save as to it.
        {(m.tmp.path() / "gone" / "hus.kd7").string(),
         "Mappen gone finns inte i " + m.tmp.path().filename().string() + ", så projektet sparades inte."},
        {(m.tmp.path() / "gone" / "deeper" / "hus.kd7").string(),
         "Mappen gone/deeper finns inte i " + m.tmp.path().filename().string() + ","},
    };
    for (const auto& c : cases) {
        m.ui.clear();
        KD7module a;
        files.Ps_AktuelProjectFile = c.target;
        EXPECT_FALSE(Lp_Save_exp(a, ctx));
        EXPECT_TRUE(m.ui.saidContaining(c.text)) << c.target;
    }
    EXPECT_FALSE(fs::exists(ctx.backupDir / "KD7LT.KD7"));
}

TEST_F(SaveFixture, AFullDiskLeavesTheOldFileByteIdentical) {
    KD7module a;
    files.Ps_AktuelProjectFile = project.string();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    const Bytes old = ReadFileBytes(project);
    a.loads.Ll_Max_rumstyper = 40;  // a longer file
    a.record.Pv_ChangeTime = 1;

    // The disk is full once a file passes the size of the old one.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = old.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = Lp_Save_exp(a, ctx);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadFileBytes(project), old);
    EXPECT_TRUE(m.ui.saidContaining("Misslyckades att spara!"));
    EXPECT_EQ(files.Pl_LoadFailed, -1);
    EXPECT_NE(files.Pv_SaveTime, a.record.Pv_ChangeTime);
    for (const auto& e : fs::directory_iterator(m.tmp.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A project file whose permissions say it is read-only is never replaced
// (root too), nor its notes beside it, and the working copy is not written:
// the copy over the file is what fails.
TEST_F(SaveFixture, AReadOnlyProjectFileIsNeitherReplacedNorItsNotes) {
    KD7module a;
    files.Ps_AktuelProjectFile = project.string();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    fs::remove(ctx.backupDir / "KD7LT.KD7");
    const Bytes old = ReadFileBytes(project);
    const fs::path notes = m.tmp.path() / "hus.rtf";
    WriteFileAtomic(notes, std::string_view("{\\rtf1 old}"));
    a.record.Pl_NotesFlag = 1;
    a.record.Ps_NotesText = "x";
    files.Ps_NotesTempFile = (m.tmp.path() / "KD7_Notes_Temp20261218120000.rtf").string();
    WriteFileAtomic(files.Ps_NotesTempFile, std::string_view("{\\rtf1 new}"));
    a.record.Pv_ChangeTime = 1;
    ASSERT_EQ(chmod(project.c_str(), 0444), 0);
    m.ui.clear();
    EXPECT_FALSE(Lp_Save_exp(a, ctx));
    EXPECT_TRUE(m.ui.saidContaining("Misslyckades att spara! Kan inte kopiera till " + project.string() +
                                    " och filen är inte uppdaterad.\n"));
    // The routine and place go to the error log, not into the message.
    EXPECT_FALSE(m.ui.saidContaining("Lp_Save_exp plats"));
    EXPECT_TRUE(std::any_of(m.ui.said().begin(), m.ui.said().end(), [](const auto& s) {
        return s.kind == "log" && s.title == "Lp_Save_exp place 6";
    }));
    EXPECT_TRUE(m.ui.saidContaining("The file is read-only"));
    EXPECT_EQ(files.Pl_LoadFailed, -1);
    EXPECT_NE(files.Pv_SaveTime, a.record.Pv_ChangeTime);
    EXPECT_EQ(ReadFileBytes(project), old);
    EXPECT_EQ(fs::status(project).permissions(), fs::perms(0444));
    EXPECT_EQ(ReadFileText(notes), "{\\rtf1 old}");
    EXPECT_FALSE(fs::exists(ctx.backupDir / "KD7LT.KD7"));
}

// A project larger than any project file may be is not written: what the
// writer saves always reads back.
TEST_F(SaveFixture, AProjectTooLargeToReadBackIsNotWritten) {
    KD7module a;
    files.Ps_AktuelProjectFile = project.string();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    const Bytes old = ReadFileBytes(project);
    // Two bytes a letter.
    a.record.Ps_NotesText = std::string(kMaxProjectFileBytes / 2, 'a');
    a.record.Pv_ChangeTime = 1;
    m.ui.clear();
    EXPECT_FALSE(Lp_Save_exp(a, ctx));
    EXPECT_TRUE(m.ui.saidContaining("Misslyckades att spara! Kan inte spara mapp "));
    // The system's own words and the place go to the error log.
    EXPECT_TRUE(std::any_of(m.ui.said().begin(), m.ui.said().end(), [](const auto& s) {
        return s.kind == "log" && s.title == "Lp_Save_exp place 5" &&
               s.text.find("Larger than " + std::to_string(kMaxProjectFileBytes) + " bytes") != std::string::npos;
    }));
    EXPECT_EQ(ReadFileBytes(project), old);
}

TEST_F(SaveFixture, NotesAreSavedBesideTheProject) {
    KD7module a;
    a.record.Pl_NotesFlag = 1;
    a.record.Ps_NotesText = "x";
    files.Ps_NotesTempFile = (m.tmp.path() / "KD7_Notes_Temp20261218120000.rtf").string();
    WriteFileAtomic(files.Ps_NotesTempFile, std::string("{\\rtf1 x}"));
    files.Ps_AktuelProjectFile = project.string();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_EQ(ReadFileText(m.tmp.path() / "hus.rtf"), "{\\rtf1 x}");
}

// The project file names the notes file the notes went to; a write-protected
// notes file is asked about (Yes: another name, No: left as it is) and the
// project is saved either way; without a working copy an empty notes file is
// made, and one that is there stays.
TEST_F(SaveFixture, NotesFileBesideTheProjectProtectedOrWithoutAWorkingCopy) {
    const fs::path notes = m.tmp.path() / "hus.rtf";
    auto savedNotesName = [&] {
        KD7module b;
        ReadProjectBody(ReadFileBytes(project), b, pctx);
        return b.record.Ps_NotesText;
    };
    KD7module a;
    a.record.Pl_NotesFlag = 1;
    a.record.Ps_NotesText = "C:\\old\\place.rtf";
    files.Ps_NotesTempFile = (m.tmp.path() / "KD7_Notes_Temp20261218120000.rtf").string();
    WriteFileAtomic(files.Ps_NotesTempFile, std::string_view("{\\rtf1 new}"));
    files.Ps_AktuelProjectFile = project.string();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_EQ(a.record.Ps_NotesText, notes.string());
    EXPECT_EQ(savedNotesName(), notes.string());

    // Protected, No: the notes file is untouched, the project saved.
    WriteFileAtomic(notes, std::string_view("{\\rtf1 old}"));
    ASSERT_EQ(chmod(notes.c_str(), 0444), 0);
    a.record.Pv_ChangeTime = 2;
    m.ui.clear();
    m.ui.scriptAnswer(AnswerNo);
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_TRUE(m.ui.saidContaining("Filen " + notes.string() + " kan ej lagras, vill du byta namn?"));
    EXPECT_TRUE(std::any_of(m.ui.said().begin(), m.ui.said().end(),
                            [](const auto& s) { return s.title == "Kan inte lagra Anteckningsfil!"; }));
    EXPECT_EQ(ReadFileText(notes), "{\\rtf1 old}");
    EXPECT_EQ(files.Pv_SaveTime, 2);
    EXPECT_EQ(savedNotesName(), notes.string());

    // Yes and another name: the notes go there and the project names it.
    const fs::path other = m.tmp.path() / "annan.rtf";
    a.record.Pv_ChangeTime = 3;
    m.ui.clear();
    m.ui.scriptAnswer(AnswerYes);
    m.ui.scriptText(other.string());
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_TRUE(std::any_of(m.ui.said().begin(), m.ui.said().end(),
                            [](const auto& s) { return s.kind == "file" && s.text == "Välj Anteckningsfil"; }));
    EXPECT_EQ(ReadFileText(other), "{\\rtf1 new}");
    EXPECT_EQ(ReadFileText(notes), "{\\rtf1 old}");
    EXPECT_EQ(savedNotesName(), other.string());
    // Yes, then the choice cancelled: nothing copied.
    a.record.Pv_ChangeTime = 4;
    m.ui.scriptAnswer(AnswerYes);
    m.ui.scriptCancel();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_EQ(ReadFileText(notes), "{\\rtf1 old}");
    ASSERT_EQ(chmod(notes.c_str(), 0644), 0);

    // No working copy: an existing notes file stays; a missing one is made empty.
    fs::remove(files.Ps_NotesTempFile);
    a.record.Pv_ChangeTime = 5;
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_EQ(ReadFileText(notes), "{\\rtf1 old}");
    fs::remove(notes);
    a.record.Pv_ChangeTime = 6;
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    ASSERT_TRUE(fs::is_regular_file(notes));
    EXPECT_EQ(fs::file_size(notes), 0u);
    // Plain notes make no notes file.
    fs::remove(notes);
    a.record.Pl_NotesFlag = 0;
    a.record.Pv_ChangeTime = 7;
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_FALSE(fs::exists(notes));
}

// A notes file whose write fails, or a working copy of the notes that cannot
// be read, is told and leaves the notes file as it was; the project itself is
// saved whole either way.
TEST_F(SaveFixture, NotesThatCannotBeWrittenOrReadNeverCostTheProjectsSave) {
    const fs::path notes = m.tmp.path() / "hus.rtf";
    KD7module a;
    a.record.Pl_NotesFlag = 1;
    a.record.Ps_NotesText = "x";
    a.record.Pv_ChangeTime = 2;
    files.Ps_NotesTempFile = (m.tmp.path() / "KD7_Notes_Temp20261218120000.rtf").string();
    WriteFileAtomic(files.Ps_NotesTempFile, std::string_view("{\\rtf1 new}"));
    files.Ps_AktuelProjectFile = project.string();
    ctx.writeFile = [](const fs::path& path, const Bytes& bytes) {
        if (path.extension() == ".rtf") throw FileError("Cannot write file " + path.string());
        WriteFileAtomic(path, bytes);
    };
    m.ui.scriptAnswer(AnswerNo);
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_TRUE(m.ui.saidContaining("Filen " + notes.string() + " kan ej lagras, vill du byta namn?"));
    EXPECT_FALSE(fs::exists(notes));
    EXPECT_EQ(files.Pl_LoadFailed, 0);
    EXPECT_EQ(files.Pv_SaveTime, 2);
    KD7module b;
    ReadProjectBody(ReadFileBytes(project), b, pctx);
    ExpectSameProject(a, b);

    // The working copy is a folder: told, and the notes file beside stays.
    ctx.writeFile = {};
    WriteFileAtomic(notes, std::string_view("{\\rtf1 old}"));
    fs::remove(files.Ps_NotesTempFile);
    fs::create_directories(files.Ps_NotesTempFile);
    a.record.Pv_ChangeTime = 3;
    m.ui.clear();
    ASSERT_TRUE(Lp_Save_exp(a, ctx));
    EXPECT_TRUE(m.ui.saidContaining("Anteckningarna i " + files.Ps_NotesTempFile + " kan inte läsas; " +
                                    notes.string() + " är inte ändrad."));
    EXPECT_EQ(ReadFileText(notes), "{\\rtf1 old}");
    EXPECT_EQ(files.Pv_SaveTime, 3);
    KD7module c;
    ReadProjectBody(ReadFileBytes(project), c, pctx);
    ExpectSameProject(a, c);
}

TEST_F(SaveFixture, AskSaveChangesAsksWheneverThereAreUnsavedChanges) {
    KD7module a;
    files.Ps_AktuelProjectFile = files.Ps_ProjectPath = project.string();
    a.record.Pv_ChangeTime = 20261218120000.0;
    files.Pv_SaveTime = a.record.Pv_ChangeTime;
    EXPECT_TRUE(AskSaveChanges(a, ctx, "Spara?", "Ej lagrad", {}));
    EXPECT_TRUE(m.ui.said().empty());

    // A change time of fourteen digits is a change like any other.
    a.record.Pv_ChangeTime = 20261218130000.0;
    m.ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(AskSaveChanges(a, ctx, "Spara?", "Ej lagrad", {}));
    m.ui.scriptAnswer(AnswerNo);
    EXPECT_TRUE(AskSaveChanges(a, ctx, "Spara?", "Ej lagrad", {}));
    EXPECT_FALSE(fs::exists(project));
    m.ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(AskSaveChanges(a, ctx, "Spara?", "Ej lagrad", {}));
    EXPECT_TRUE(fs::exists(project));
    EXPECT_EQ(files.Pv_SaveTime, a.record.Pv_ChangeTime);
}

TEST_F(SaveFixture, YesToSavingChangesThatCannotBeSavedDoesNotGoOn) {
    // The folder is gone: the save fails and is told, and the caller (closing
    // the project, quitting) must not go on as if the changes were kept.
    KD7module a;
    files.Ps_AktuelProjectFile = files.Ps_ProjectPath = (m.tmp.path() / "gone" / "hus.kd7").string();
    a.record.Pv_ChangeTime = 20261218130000.0;
    files.Pv_SaveTime = 20261218120000.0;
    m.ui.scriptAnswer(AnswerYes);
    EXPECT_FALSE(AskSaveChanges(a, ctx, "Spara?", "Ej lagrad", {}));
    EXPECT_TRUE(m.ui.saidContaining("Mappen gone finns inte i "));
}

}  // namespace
}  // namespace kd7
