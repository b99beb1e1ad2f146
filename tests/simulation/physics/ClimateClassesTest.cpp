// The classes of a run by the building's thermal inertia: hours kept for
// every built-in climate at every inertia level, class means that give back
// the climate's mean air temperature, the inertia boundaries, the solar set
// and the moving-factor limit, and the month weights.
#include "simulation/physics/ClimateClasses.h"

#include "climate/sites/LoadClimateBySite.h"
#include "simulation/project/KD7module.h"
#include "base/FormatPattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

std::filesystem::path ShippedClimateFolder() {
    return std::filesystem::path(KD7_TEST_DATA_DIR).parent_path().parent_path() / "data" / "climate";
}

std::unique_ptr<KD7module> ProjectAtSite(int site) {
    auto p = std::make_unique<KD7module>();
    ScriptedUserDialogs ui;
    ClimateLoadContext ctx(ui);
    ctx.climateDir = ShippedClimateFolder();
    p->climate.tables.Kl_SiteNr = site;
    EXPECT_TRUE(LoadClimateBySite(p->climate.tables, ctx, site)) << site;
    p->building.Lv_MaxStoreEffekt = 500000;
    return p;
}

// A building whose inertia index is `x`: a roof alone with that coefficient.
void SetInertia(BuildingInput& b, float x) {
    b.Bv_Roof(0) = 100;
    b.Bv_Roof(1) = x;
}

void RunSetup(KD7module& p, RunContext& ctx) {
    ClimateClassSetup(p.climate, p.building, p.envelope, p.ventilation, 0, p.run, ctx);
}

double Sum(const RunState& r, int dp) {
    double s = 0;
    for (int c = -100; c <= 100; ++c) s += r.Kv_ClimateClassHours(dp, c);
    return s;
}
double LevelSum(const ClimateTables& t, int dp, int k) {
    double s = 0;
    for (int c = -100; c <= 100; ++c) s += t.Kl_ClassHours(dp, k, c);
    return s;
}

// Indices across every level: light, each of the four stepped levels at
// their ends and middle, heavy.
const float kIndices[] = {0.5f, 0.2f, 0.1f, 0.0691f, 0.069f, 0.04f, 0.024f, 0.012f, 0.0083f, 0.005f, 0.0029f, 0.001f};

TEST(ClimateClasses, EveryBuiltInClimateKeepsItsHoursAtEveryInertiaLevel) {
    for (int site = 0; site <= 5; ++site) {
        auto p = ProjectAtSite(site);
        for (float x : kIndices) {
            SetInertia(p->building, x);
            p->run.Reset();
            ScriptedRunContext ctx;
            RunSetup(*p, ctx);
            const SmoothingChoice ch = SmoothingStepOfIndex(x);
            const int level = ch.level == 0 ? 1 : ch.level;
            for (int dp = 1; dp <= 2; ++dp) {
                const double climate = LevelSum(p->climate.tables, dp, level);
                // Before: the run's copy of the climate's hours.
                double copy = 0;
                for (int c = -100; c <= 100; ++c) copy += p->run.Kv_LevelHours(dp, level, c);
                EXPECT_EQ(copy, climate);
                // After the regrouping, and as the statistics count them.
                EXPECT_NEAR(Sum(p->run, dp), climate, 0.01 * dp) << site << " x=" << x << " dp " << dp;
                EXPECT_NEAR(p->run.Kv_PartHours(dp), climate, 0.01 * dp) << site << " x=" << x;
            }
            EXPECT_FALSE(p->run.Pl_ClimateErrorShown) << site << " x=" << x;
        }
    }
}

TEST(ClimateClasses, ClassMeansGiveBackTheClimatesMeanAirTemperature) {
    for (int site = 0; site <= 5; ++site) {
        auto p = ProjectAtSite(site);
        // Independent: the mean of the climate's own air-temperature hours.
        double air[3] = {}, airHours[3] = {};
        for (int dp = 1; dp <= 2; ++dp)
            for (int c = -100; c <= 100; ++c) {
                air[dp] += p->climate.tables.Kl_ClassHours(dp, 1, c) * c / 2.0;
                airHours[dp] += p->climate.tables.Kl_ClassHours(dp, 1, c);
            }
        for (float x : {0.5f, 0.1f, 0.04f, 0.012f, 0.005f, 0.001f}) {
            SetInertia(p->building, x);
            p->run.Reset();
            ScriptedRunContext ctx;
            RunSetup(*p, ctx);
            double year = 0, yearHours = 0;
            for (int dp = 1; dp <= 2; ++dp) {
                double m = 0, h = 0;
                for (int c = -100; c <= 100; ++c) {
                    m += p->run.Kv_ClimateClassHours(dp, c) * p->run.Kv_ClassTemp(dp, c);
                    h += p->run.Kv_ClimateClassHours(dp, c);
                }
                // The warmest class is set to the warmest air class: a few of
                // its hours move by up to a few degrees.
                EXPECT_NEAR(m / h, air[dp] / airHours[dp], 0.02) << site << " x=" << x << " dp " << dp;
                year += m;
                yearHours += h;
            }
            EXPECT_NEAR(year / yearHours, (air[1] + air[2]) / (airHours[1] + airHours[2]), 0.02) << site;
            // The cumulative share ends at the whole day part.
            EXPECT_NEAR(p->run.Kv_FikPartOfYear(1, p->run.Kl_AllClassMax(0)), 100, 0.01);
        }
    }
}

// A made-up climate: level 1 and level 2 hours of day part 1 in classes
// 1..4, extremes chosen so that step 0 maps level 1 with ratio 0.5.
void SmallClimate(ClimateState& c, float warmStep0, float warmStep9) {
    auto& t = c.tables;
    for (int dp = 1; dp <= 2; ++dp)
        for (int k = 1; k <= 5; ++k)
            for (int cl = 1; cl <= 4; ++cl) t.Kl_ClassHours(dp, k, cl) = static_cast<int16_t>(10 * cl);
    for (int r = 0; r <= 40; ++r) {
        t.Kv_RowTable(0, r) = t.Kv_RowTable(1, r) = 2.0f;   // warm extremes, class 4
        t.Kv_RowTable(2, r) = t.Kv_RowTable(3, r) = -1.0f;  // cold extremes
    }
    t.Kv_RowTable(0, 0) = warmStep0;
    t.Kv_RowTable(0, 9) = warmStep9;
}

TEST(ClimateClasses, MergedClassesAddUpInsteadOfOverwriting) {
    // Ratio 0.5 at step 9: classes 4, 3, 2, 1 land in 2, 2, 1, 1. The merged
    // classes hold the sums of their sources (70 and 30 of 100 hours), not
    // the last source scaled up.
    auto p = std::make_unique<KD7module>();
    SmallClimate(p->climate, 2.0f, 1.0f);
    SetInertia(p->building, 0.0691f);  // level 1, step 9
    ScriptedRunContext ctx;
    RunSetup(*p, ctx);
    EXPECT_EQ(p->run.Kl_SmoothStep, 9);
    EXPECT_FLOAT_EQ(p->run.Kv_ClimateClassHours(1, 2), 70);
    EXPECT_FLOAT_EQ(p->run.Kv_ClimateClassHours(1, 1), 30);
    EXPECT_FLOAT_EQ(p->run.Kv_ClimateClassHours(1, 3), 0);
    EXPECT_FLOAT_EQ(p->run.Kv_PartExtremes(1), 1.0f);
}

TEST(ClimateClasses, InertiaBoundaries) {
    const auto above = [](float x) { return std::nextafter(x, 1.0f); };
    struct Case {
        float x;
        int level, step;
    } cases[] = {
        {above(0.2f), 0, 0},  // lighter than level 1: the air temperature itself
        {0.2f, 1, 0},
        {above(0.069f), 1, 9},
        {0.069f, 2, 10},
        {0.024f, 3, 20},
        {0.0083f, 4, 30},
        {above(0.0029f), 4, 39},
        {0.0029f, 5, 40},  // heavier than level 4: level 5 itself
    };
    for (const Case& c : cases) {
        const SmoothingChoice ch = SmoothingStepOfIndex(c.x);
        EXPECT_EQ(ch.level, c.level) << c.x;
        if (c.level >= 1 && c.level <= 4) {
            EXPECT_EQ(ch.step, c.step) << c.x;
        }
    }
}

TEST(ClimateClasses, InertiaNoticesTwiceARunAndStepZeroKeepsTheAirDistribution) {
    auto p = ProjectAtSite(3);
    ScriptedRunContext ctx;
    ctx.BeginRun();
    SetInertia(p->building, 0.2f);
    RunSetup(*p, ctx);
    p->run.USERDAY_I = 2;
    RunSetup(*p, ctx);  // once per user-day type
    EXPECT_EQ(ctx.NoticeCount("ClimateClasses.Moderate"), 2);
    // Counted in each run, told once in the action, its figure with its leading zero.
    EXPECT_EQ(ctx.NoticesShown(), 1);
    ASSERT_FALSE(ctx.dialogs().messages().empty());
    EXPECT_NE(ctx.dialogs().messages().back().find("0.2"), std::string::npos) << ctx.dialogs().messages().back();
    EXPECT_EQ(p->run.Kl_SmoothStep, 0);
    for (int c = -100; c <= 100; ++c)
        EXPECT_FLOAT_EQ(p->run.Kv_ClimateClassHours(1, c), p->climate.tables.Kl_ClassHours(1, 1, c)) << c;

    SetInertia(p->building, 0.3f);
    RunSetup(*p, ctx);
    EXPECT_EQ(ctx.NoticeCount("ClimateClasses.Light"), 1);
    ScriptedRunContext quiet;
    quiet.SetQuiet(true);
    RunSetup(*p, quiet);
    EXPECT_EQ(quiet.NoticeCount("ClimateClasses.Light"), 1);
    EXPECT_EQ(quiet.NoticesShown(), 0);
}

TEST(ClimateClasses, SiteCorrectionMovesTheDistributionUpByTwoClasses) {
    auto p = ProjectAtSite(0);
    SetInertia(p->building, 0.04f);
    ScriptedRunContext ctx;
    RunSetup(*p, ctx);
    const auto before = std::make_unique<RunState>(p->run);
    p->ventilation.AirControlOption(1, 4) = 1;
    p->ventilation.Bv_SpecialInairValueProject(1, 12) = 1.0f;
    p->run.Reset();
    RunSetup(*p, ctx);
    for (int c = -98; c <= 100; ++c)
        EXPECT_FLOAT_EQ(p->run.Kv_ClimateClassHours(1, c), before->Kv_ClimateClassHours(1, c - 2)) << c;
    EXPECT_NEAR(Sum(p->run, 1), Sum(*before, 1), 0.01);
    EXPECT_NEAR(p->run.Kv_AirTempMin(1), before->Kv_AirTempMin(1) + 1, 1e-6);
}

TEST(ClimateClasses, SolarSetByStorageFigure) {
    const struct {
        float storage;
        int set;
    } cases[] = {{0, 1}, {299999, 1}, {300000, 2}, {500000, 2}, {1250000, 2}, {1250001, 3}};
    for (const auto& c : cases) EXPECT_EQ(SolarSetOfStorage(c.storage), c.set) << c.storage;
}

TEST(ClimateClasses, MovingFactorLimitOfAMinus20To20Climate) {
    EXPECT_DOUBLE_EQ(MovingFactorLimit(-20, 20), 2.5);  // 1000 / 20²
    EXPECT_DOUBLE_EQ(MovingFactorLimit(0, 20), 10);     // 1000 / 10²

    // Classes -40..40 hold hours; a factor of 3 on one direction is too
    // large, and the notice names 2.5; 2.5 itself is allowed.
    for (float factor : {3.0f, 2.5f}) {
        auto p = std::make_unique<KD7module>();
        auto& t = p->climate.tables;
        for (int dp = 1; dp <= 2; ++dp)
            for (int k = 1; k <= 5; ++k)
                for (int c = -40; c <= 40; ++c) t.Kl_ClassHours(dp, k, c) = 5;
        SetInertia(p->building, 0.5f);
        p->building.Lv_MaxStoreEffekt = 500000;  // set 2
        p->climate.solar.Kv_SolarMoveFactor(2, 3) = factor;
        ScriptedRunContext ctx;
        RunSetup(*p, ctx);
        EXPECT_FLOAT_EQ(p->run.Kv_ClassTempSpan(1), -20);
        EXPECT_FLOAT_EQ(p->run.Kv_ClassTempSpan(2), 20);
        EXPECT_FLOAT_EQ(p->run.Kv_ClassTempSpan(0), 0);
        EXPECT_EQ(ctx.NoticeCount("ClimateClasses.MovingFactor"), factor > 2.5f ? 1 : 0);
        if (factor > 2.5f) {
            ASSERT_FALSE(ctx.dialogs().messages().empty());
            EXPECT_NE(ctx.dialogs().messages().back().find("cant be greater than 2.5"), std::string::npos)
                << ctx.dialogs().messages().back();
        }
        EXPECT_EQ(p->climate.solar.Kv_SolarMoveFactor(2, 3), factor);  // the input stays
    }
}

// The solar means of the second pass: a direction with a moving factor is
// evened out towards the mid temperature, the others keep the plain curve.
// Flat curves of 1000 on every direction and kind give 1000 x 0.086 = 86
// W/m2; a factor of 2.5 on direction 3 over uniform hours at -20..20 degrees
// (mid 0) gives 86 (1 - 2.5 / 1000 x mean t2), mean t2 = 11070 / 81.
// A project with the solar load on over classes first..last, hours(c) a day
// part at class c, curves of -60..60 degrees whose coefficients curve(row)
// writes (row = the curve table's row of direction d and kind).
template <class Hours, class Curve>
std::unique_ptr<KD7module> SolarProject(int first, int last, Hours hours, Curve curve) {
    auto p = std::make_unique<KD7module>();
    auto& t = p->climate.tables;
    for (int dp = 1; dp <= 2; ++dp)
        for (int k = 1; k <= 5; ++k)
            for (int c = first; c <= last; ++c) t.Kl_ClassHours(dp, k, c) = hours(c);
    SetInertia(p->building, 0.5f);
    p->building.Lv_MaxStoreEffekt = 500000;  // set 2
    t.SOLBELASTNING = true;
    const int set = p->climate.Bl_WindowReflection - 1;
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d) {
            t.Kv_SolarTable(set, kind, d, -4) = -60;
            t.Kv_SolarTable(set, kind, d, -2) = 60;
            curve([&](int n) -> float& { return t.Kv_SolarTable(set, kind, d, n); });
        }
    return p;
}

TEST(ClimateClasses, SolarMeansEvenOutOnlyTheDirectionsWithAMovingFactor) {
    auto p = SolarProject(
        -40, 40, [](int) { return std::int16_t{5}; },
        [](auto cell) {
            for (int n : {-3, -1, 0}) cell(n) = 1000;
        });
    p->climate.solar.Kv_SolarMoveFactor(2, 3) = 2.5f;
    ScriptedRunContext ctx;
    RunSetup(*p, ctx);
    ASSERT_FLOAT_EQ(p->run.Kv_ClassTempSpan(0), 0);
    const double plain = 1000 * 0.086;
    const double evened = plain * (1 - 2.5 / 1000 * 11070.0 / 81);
    for (int d = 0; d <= 4; ++d)
        for (int kind = 1; kind <= 2; ++kind)
            EXPECT_NEAR(p->run.Kv_ClassSolar(kind, d), d == 3 ? evened : plain, 1e-3) << d << " " << kind;
}

// Without moving factors the second pass gives the hour-weighted mean of the
// plain curves over every class that holds hours. Curves 1000 + 10 t (t in
// degrees C) give (1000 + 5 c) x 0.086 W/m2 at class c. Over classes 0..40 of
// equal hours the mean is (1000 + 5 x 20) x 0.086 = 94.6. A class of -3 hours
// a day part (class 10, 1050) counts in the means with its hours, though it
// starts neither the class span nor the first pass's sums: over -40..40,
// ((810000 - 10 x 1050) - 6 x 1050) / (810 - 10 - 6) x 0.086.
TEST(ClimateClasses, PlainSolarMeansWeighEveryClassThatHoldsHours) {
    const struct {
        int first, last;
        int negativeClass;  // none when outside first..last
        double mean;
    } cases[] = {
        {0, 40, 999, 1100 * 0.086},
        {-40, 40, 10, (810000.0 - 10 * 1050 - 6 * 1050) / 794 * 0.086},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        auto p = SolarProject(
            c.first, c.last, [&](int cl) { return static_cast<std::int16_t>(cl == c.negativeClass ? -3 : 5); },
            [](auto cell) {
                cell(0) = 1000;
                cell(1) = 10;
            });
        for (int s = 0; s <= 3; ++s)
            for (int d = 0; d <= 5; ++d) p->climate.solar.Kv_SolarMoveFactor(s, d) = 0;
        ScriptedRunContext ctx;
        RunSetup(*p, ctx);
        for (int d = 0; d <= 4; ++d)
            for (int kind = 1; kind <= 2; ++kind)
                EXPECT_NEAR(p->run.Kv_ClassSolar(kind, d), c.mean, 1e-3) << d << " " << kind;
        EXPECT_NEAR(p->run.Kv_ClassSolar(0, 5), 2 * c.mean, 2e-3);
    }
}

// Classes whose day and night hours cancel out (5 and -5): no class holds
// hours for the solar means, so none can be formed. The user is told there
// are no hours, then the set-up ends with its one error notice instead of
// means divided by zero.
TEST(ClimateClasses, NoHoursAreToldAndTheMeansEndTheSetUpWithItsError) {
    auto p = SolarProject(
        -40, 40, [](int) { return std::int16_t{5}; },
        [](auto cell) {
            for (int n : {-3, -1, 0}) cell(n) = 1000;
        });
    for (int k = 1; k <= 5; ++k)
        for (int c = -40; c <= 40; ++c) p->climate.tables.Kl_ClassHours(2, k, c) = -5;
    ScriptedRunContext ctx;
    RunSetup(*p, ctx);
    EXPECT_EQ(ctx.NoticeCount("ClimateClasses.NoHours"), 1);
    EXPECT_EQ(ctx.NoticeCount("ClimateClasses.Error"), 1);
    EXPECT_TRUE(p->run.Pl_ClimateErrorShown);
    EXPECT_EQ(p->run.Kv_ClassHourSums(0), 0);
    // The report says where the stages stood: the class under work (one of
    // the climate's, -40 to 40) and that class's day hours.
    const auto& said = ctx.dialogs().said();
    ASSERT_FALSE(said.empty());
    const std::string& text = said.back().text;
    EXPECT_NE(text.find(" MTempI = "), std::string::npos) << text;
    const std::size_t at = text.find(" FTempI = ");
    ASSERT_NE(at, std::string::npos) << text;
    const int c = std::stoi(text.substr(at + 10));
    EXPECT_GE(c, -40);
    EXPECT_LE(c, 40);
    EXPECT_EQ(text.substr(text.rfind(' ') + 1), FormatPattern(p->run.Kv_ClimateClassHours(1, c), "0.0")) << text;
}

// What the solar means of a set-up leave: the means, the hour sums and the
// class span, bit for bit, and the notices on the moving factors.
struct ClassSolarOutcome {
    std::vector<std::uint32_t> bits;
    int movingFactorNotices = 0;
    std::vector<std::string> messages;
    bool operator==(const ClassSolarOutcome&) const = default;
};

ClassSolarOutcome ClassSolarOf(KD7module& p) {
    ScriptedRunContext ctx;
    RunSetup(p, ctx);
    ClassSolarOutcome out;
    for (int k = 0; k <= 2; ++k) {
        for (int d = 0; d <= 5; ++d) out.bits.push_back(std::bit_cast<std::uint32_t>(p.run.Kv_ClassSolar(k, d)));
        out.bits.push_back(std::bit_cast<std::uint32_t>(p.run.Kv_ClassHourSums(k)));
        out.bits.push_back(std::bit_cast<std::uint32_t>(p.run.Kv_ClassTempSpan(k)));
    }
    out.movingFactorNotices = ctx.NoticeCount("ClimateClasses.MovingFactor");
    out.messages = ctx.dialogs().messages();
    return out;
}

// Solar means that read what the means of an earlier set-up read give what
// that one gave; any one input changed gives what a set-up over a run state
// that keeps nothing gives. A row of set-ups on one
// project, each changing one input of the one before.
TEST(ClimateClasses, SolarMeansAsAFreshSetUpsWhateverCameBefore) {
    auto p = SolarProject(
        -30, 30, [](int c) { return static_cast<std::int16_t>(5 + (c + 30) % 7); },
        [](auto cell) {
            cell(-3) = 900;
            cell(-1) = 1100;
            cell(0) = 1000;
            cell(1) = 10;
            cell(2) = -0.1f;
        });
    auto& t = p->climate.tables;
    auto& move = p->climate.solar.Kv_SolarMoveFactor;
    const int set = p->climate.Bl_WindowReflection - 1;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"plain", [] {}},
        {"the same again", [] {}},
        {"a moving factor", [&] { move(2, 3) = 0.8f; }},
        {"one too large", [&] { move(2, 1) = 5.0f; }},
        {"the same again, noticed", [] {}},
        {"allowed again", [&] { move(2, 1) = 0.5f; }},
        {"one class's hours", [&] { t.Kl_ClassHours(1, 1, 8) = 40; }},
        {"a wider span", [&] { t.Kl_ClassHours(2, 1, 35) = 3; }},
        {"a curve coefficient", [&] { t.Kv_SolarTable(set, 2, 4, 1) = 12; }},
        {"a break", [&] { t.Kv_SolarTable(set, 1, 2, -2) = 10; }},
        {"a value beyond the breaks", [&] { t.Kv_SolarTable(set, 1, 2, -1) = 1300; }},
        {"the climate shift", [&] { t.Kv_ClimateShift(0) = 1.5f; }},
        {"the solar set", [&] { p->building.Lv_MaxStoreEffekt = 2000000; }},
        {"a moving factor of that set", [&] { move(3, 0) = 0.7f; }},
        {"the curve set", [&] { p->climate.Bl_WindowReflection = 3; }},
        {"the first curve set again", [&] { p->climate.Bl_WindowReflection = set + 1; }},
        {"solar load off", [&] { t.SOLBELASTNING = false; }},
        {"unreadable curves", [&] { p->climate.Bl_WindowReflection = 9; }},
        {"readable again", [&] { p->climate.Bl_WindowReflection = set + 1; }},
    };
    for (const auto& [name, change] : steps) {
        change();
        auto copy = std::make_unique<KD7module>(*p);
        copy->run.Keeps = RunKeeps{};
        const ClassSolarOutcome fresh = ClassSolarOf(*copy);
        EXPECT_TRUE(ClassSolarOf(*p) == fresh) << name;
        // Classes -15..15 degrees: a factor above 1000 / 15² is noticed.
        EXPECT_EQ(fresh.movingFactorNotices, name == "one too large" || name == "the same again, noticed") << name;
    }
}

TEST(ClimateClasses, MonthWeightsSpreadTheClassHoursOverTheCalendar) {
    auto p = std::make_unique<KD7module>();
    auto& t = p->climate.tables;
    // Classes 0..9 hold 20 hours a day part; month m holds class c's hours
    // in proportion to (m + c) % 4 + 1.
    for (int dp = 1; dp <= 2; ++dp)
        for (int k = 1; k <= 5; ++k)
            for (int c = 0; c <= 9; ++c) t.Kl_ClassHours(dp, k, c) = 20;
    for (int c = 0; c <= 9; ++c) {
        int year = 0;
        for (int m = 1; m <= 12; ++m) {
            t.Kl_TempDistribution1(m, c) = static_cast<int16_t>((m + c) % 4 + 1);
            year += (m + c) % 4 + 1;
        }
        t.Kl_TempDistribution1(0, c) = static_cast<int16_t>(year);
    }
    p->climate.Kl_MonthTables = 1;
    SetInertia(p->building, 0.5f);
    ScriptedRunContext ctx;
    RunSetup(*p, ctx);
    const int days[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        double s = 0;
        for (int c = 0; c <= 9; ++c) s += 40.0 * p->run.Kv_MonthShareRun(m, c);
        EXPECT_NEAR(s, days[m] * p->run.Kv_MonthShareRun(0, 101) / 365.0, 1e-3) << m;
    }
    EXPECT_FLOAT_EQ(p->run.Kv_MonthShareRun(0, 101), 400);
    EXPECT_EQ(p->climate.tables.Kv_MonthPartOfClass(0, 1, 0), 0.0f);  // the climate's table stays
}


// The regrouping and the statistics as a fresh set-up's whatever set-up came
// before on the run state: a row of set-ups on one project, each changing one
// input of the one before (or none), every one against a copy that keeps
// nothing, in every table and in the notices.
TEST(ClimateClasses, ClassesAsAFreshSetUpsWhateverCameBefore) {
    auto p = ProjectAtSite(0);
    SetInertia(p->building, 0.04f);  // level 2, steps 10..19
    auto& t = p->climate.tables;
    auto& v = p->ventilation;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"plain", [] {}},
        {"the same again", [] {}},
        {"another step", [&] { SetInertia(p->building, 0.05f); }},
        {"another level", [&] { SetInertia(p->building, 0.012f); }},
        {"lighter than the steps", [&] { SetInertia(p->building, 0.3f); }},
        {"the same again, light", [] {}},
        {"heavier than the steps", [&] { SetInertia(p->building, 0.001f); }},
        {"back on the steps", [&] { SetInertia(p->building, 0.04f); }},
        {"one class's hours of the level", [&] { t.Kl_ClassHours(1, 2, 4) += 9; }},
        {"one class's air hours", [&] { t.Kl_ClassHours(2, 1, -6) += 5; }},
        {"hours of a level not in use", [&] { t.Kl_ClassHours(1, 4, 2) += 3; }},
        {"the warm base extreme", [&] { t.Kv_RowTable(0, 10) += 1.5f; }},
        {"every cold night extreme", [&] { for (int s = 10; s <= 19; ++s) t.Kv_RowTable(3, s) -= 0.5f; }},
        {"the site shift", [&] {
             v.AirControlOption(1, 4) = 1;
             v.Bv_SpecialInairValueProject(1, 12) = 1.0f;
         }},
        {"a larger site shift", [&] { v.Bv_SpecialInairValueProject(1, 12) = 2.0f; }},
        {"no site shift", [&] { v.AirControlOption(1, 4) = 0; }},
        {"the average year", [&] { p->climate.Kl_AverageYearOn = 1; }},
        {"the same again, average year", [] {}},
        {"no average year", [&] { p->climate.Kl_AverageYearOn = 0; }},
        {"no warm extreme", [&] { for (int s = 0; s <= 40; ++s) t.Kv_RowTable(0, s) = 0; }},
        {"the same again, noticed", [] {}},
    };
    const std::string keys[] = {"ClimateClasses.NoWarmExtreme", "ClimateClasses.NoColdExtreme",
                                "ClimateClasses.Light", "ClimateClasses.Moderate", "ClimateClasses.Error"};
    bool kept = false;
    for (const auto& [name, change] : steps) {
        change();
        auto copy = std::make_unique<KD7module>(*p);
        copy->run.Keeps = RunKeeps{};
        ScriptedRunContext freshCtx, keptCtx;
        RunSetup(*copy, freshCtx);
        const std::vector<unsigned char> before = p->run.Keeps.classStage.read;
        RunSetup(*p, keptCtx);
        kept = kept || (!before.empty() && before == p->run.Keeps.classStage.read);
        EXPECT_TRUE(p->run == copy->run) << name;
        EXPECT_EQ(p->run.Kl_SmoothStep, copy->run.Kl_SmoothStep) << name;
        EXPECT_EQ(std::memcmp(&p->run.Kv_ClimateClassHours(0, -100), &copy->run.Kv_ClimateClassHours(0, -100),
                              sizeof(float) * 3 * 201),
                  0)
            << name;
        EXPECT_EQ(std::memcmp(&p->run.Kv_ClassTemp(0, -100), &copy->run.Kv_ClassTemp(0, -100), sizeof(float) * 3 * 201),
                  0)
            << name;
        for (const auto& key : keys) EXPECT_EQ(keptCtx.NoticeCount(key), freshCtx.NoticeCount(key)) << name << key;
        EXPECT_EQ(keptCtx.NoticeCount(), freshCtx.NoticeCount()) << name;
        EXPECT_EQ(p->run.Pl_ClimateErrorShown, copy->run.Pl_ClimateErrorShown) << name;
    }
    EXPECT_TRUE(kept);  // the row takes a keep somewhere
    EXPECT_TRUE(p->run.Keeps.classStage.read.empty());  // a stage that gives a notice keeps nothing
}
}  // namespace
}  // namespace kd7
