// The climate's tables as the class set-up takes them over: every level's
// class hours and the loader's month weights land in the run unchanged,
// whatever bounds the climate's tables were given, and a climate table too
// small for the run is reported rather than read past its end.
#include "simulation/physics/ClimateClasses.h"

#include "climate/sites/LoadClimateBySite.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

std::unique_ptr<KD7module> ProjectAtSite(int site) {
    auto p = std::make_unique<KD7module>();
    ScriptedUserDialogs ui;
    ClimateLoadContext ctx(ui);
    ctx.climateDir = std::filesystem::path(KD7_TEST_DATA_DIR).parent_path().parent_path() / "data" / "climate";
    p->climate.tables.Kl_SiteNr = site;
    EXPECT_TRUE(LoadClimateBySite(p->climate.tables, ctx, site)) << site;
    p->building.Lv_MaxStoreEffekt = 500000;
    // A heavy roof alone: the stepped levels, no average-year or site
    // correction, so every level's hours stay as the climate holds them.
    p->building.Bv_Roof(0) = 100;
    p->building.Bv_Roof(1) = 0.04f;
    p->climate.Kl_AverageYearOn = 0;
    p->climate.Kl_MonthTables = 0;
    return p;
}

void RunSetup(KD7module& p, RunContext& ctx) {
    ClimateClassSetup(p.climate, p.building, p.envelope, p.ventilation, 0, p.run, ctx);
}

// Distinct month weights in every cell, the sum column 101 included, so that
// a cell taken from the wrong place shows.
void DistinctMonthWeights(ClimateTables& t) {
    for (int m = 0; m <= 12; ++m)
        for (int c = -100; c <= 101; ++c) t.Kv_MonthPartOfClass(0, m, c) = 0.25f * m + c / 1024.0f;
}

// The same values in a table of other bounds.
DynArray<float, 3> MonthWeightsWithBounds(const DynArray<float, 3>& from, std::array<std::pair<int, int>, 3> bounds) {
    DynArray<float, 3> to{bounds, -7.0f};
    for (int m = 0; m <= 12; ++m)
        for (int c = -100; c <= 101; ++c) to(0, m, c) = from(0, m, c);
    return to;
}

TEST(ClimateClassTables, EveryLevelsHoursAndTheMonthWeightsAreTakenOverCellForCell) {
    struct Case {
        const char* name;
        std::array<std::pair<int, int>, 3> monthBounds;
    };
    const Case cases[] = {
        {"usual bounds", {{{0, 2}, {0, 12}, {-100, 101}}}},
        {"one plane", {{{0, 0}, {0, 12}, {-100, 101}}}},
        {"planes below", {{{-2, 1}, {0, 12}, {-100, 101}}}},
        {"wider classes", {{{0, 2}, {0, 12}, {-110, 110}}}},
        {"more months", {{{0, 2}, {0, 14}, {-100, 101}}}},
    };
    for (const Case& k : cases) {
        auto p = ProjectAtSite(2);
        DistinctMonthWeights(p->climate.tables);
        p->climate.tables.Kv_MonthPartOfClass = MonthWeightsWithBounds(p->climate.tables.Kv_MonthPartOfClass, k.monthBounds);
        ScriptedRunContext ctx;
        RunSetup(*p, ctx);
        EXPECT_EQ(ctx.NoticeCount("ClimateClasses.Error"), 0) << k.name;
        for (int m = 0; m <= 12; ++m)
            for (int c = -100; c <= 101; ++c)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(p->run.Kv_MonthShareRun(m, c)),
                          std::bit_cast<std::uint32_t>(0.25f * m + c / 1024.0f))
                    << k.name << " month " << m << " class " << c;
        // Without an average-year or site correction every level of both
        // day parts is as the climate has it.
        for (int dp = 1; dp <= 2; ++dp)
            for (int j = 0; j <= 12; ++j)
                for (int c = -100; c <= 100; ++c)
                    ASSERT_EQ(p->run.Kv_LevelHours(dp, j, c), p->climate.tables.Kl_ClassHours(dp, j, c))
                        << k.name << " " << dp << " " << j << " " << c;
    }
}

// A class-hour table without the night part, or with fewer classes, stops
// the set-up with its report, once a run; nothing is read beyond it.
TEST(ClimateClassTables, ClassHoursTooSmallForTheRunAreReported) {
    const std::array<std::pair<int, int>, 3> tooSmall[] = {
        {{{0, 1}, {0, 12}, {-100, 100}}},
        {{{0, 2}, {0, 12}, {-50, 50}}},
        {{{0, 2}, {0, 5}, {-100, 100}}},
    };
    for (const auto& bounds : tooSmall) {
        auto p = ProjectAtSite(2);
        p->climate.tables.Kl_ClassHours.ReDim(bounds, 3);
        ScriptedRunContext ctx;
        ctx.BeginRun();
        RunSetup(*p, ctx);
        RunSetup(*p, ctx);
        EXPECT_EQ(ctx.NoticeCount("ClimateClasses.Error"), 1) << bounds[0].second << " " << bounds[2].first;
    }
    // Wider than the run's: the run's own classes are taken over.
    auto p = ProjectAtSite(2);
    const ClassHoursTable usual = p->climate.tables.Kl_ClassHours;
    ClassHoursTable wider{{{{0, 3}, {0, 13}, {-120, 120}}}, 9};
    for (int dp = 0; dp <= 2; ++dp)
        for (int j = 0; j <= 12; ++j)
            for (int c = -100; c <= 100; ++c) wider(dp, j, c) = usual(dp, j, c);
    p->climate.tables.Kl_ClassHours = wider;
    ScriptedRunContext ctx;
    RunSetup(*p, ctx);
    EXPECT_EQ(ctx.NoticeCount("ClimateClasses.Error"), 0);
    for (int dp = 1; dp <= 2; ++dp)
        for (int j = 0; j <= 12; ++j)
            for (int c = -100; c <= 100; ++c) ASSERT_EQ(p->run.Kv_LevelHours(dp, j, c), usual(dp, j, c));
}

}  // namespace
}  // namespace kd7
