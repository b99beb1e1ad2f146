// A project saved and opened again in a session that held another project
// calculates as it did before saving: the members the hot-water windows derive
// from their input (the monthly cold-water temperatures of the BEN editor, the
// detailed model's weekend split) are made again from the file, never kept
// from the project open before.
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace kd7 {
namespace {

// The BEN editor's OK with summer and winter cold water: its figures and the
// profile made from them.
void BenColdWater(LoadState& l, float summer, float winter) {
    l.BenHotWater.Stored = 1;
    l.BenHotWater.ColdWaterSummer = l.QVV.ColdWaterTemp2 = summer;
    l.BenHotWater.ColdWaterWinter = l.QVV.ColdWaterTemp3 = winter;
    l.QVV.Calc_TempProfile(summer, winter, &l.Kv_ColdWaterTempMonth);
}

// The detailed hot-water model in use with a weekend share of its own (the
// split its OK sets), or with the even share.
void DetailedWeekend(LoadState& l, bool own) {
    l.HotWaterModel.Model = 1;
    l.HotWaterModel.WeekendShareEqual = own ? 0 : 1;
    l.HotWaterModel.WeekendShare = own ? 40 : 200.0f / 7;
    l.Pl_SplitHotWater = own ? 1 : 0;
}

// What a run makes: the year's results and the straight line the run lays
// through the monthly cold-water profile.
struct RunMade {
    ResultatClass year;
    float fitA = 0, fitB = 0;
    bool operator==(const RunMade&) const = default;
};

RunMade YearOf(ProjectSession& s) {
    s.Calculate("Återöppnad", 1);
    const KD7module& p = s.project();
    EXPECT_TRUE(p.results.ResultsCurrent);
    return {p.results.YearResultSet, p.run.Lv_HotWaterFitA, p.run.Lv_HotWaterFitB};
}

TEST(ReopenedDerived, AReopenedProjectCalculatesAsBeforeSavingAfterAnotherProject) {
    struct Case {
        const char* what;
        std::function<void(KD7module&)> saved;  // the project saved
        std::function<void(KD7module&)> other;  // the project open before
    };
    const Case cases[] = {
        // The run fits its line to the profile when the hot water follows the
        // year and the session calculates month by month (a switch of the
        // session's, not of a project's file).
        {"cold water by month",
         [](KD7module& p) {
             p.record.Pl_MonthByMonth = 1;
             p.loads.Bl_HotWaterRealYear = 1;
             BenColdWater(p.loads, 12, 2);
         },
         [](KD7module& p) {
             p.record.Pl_MonthByMonth = 1;
             BenColdWater(p.loads, 22, 14);
         }},
        {"the hot water's own weekend", [](KD7module& p) { DetailedWeekend(p.loads, true); },
         [](KD7module& p) { DetailedWeekend(p.loads, false); }},
        {"the even weekend", [](KD7module& p) { DetailedWeekend(p.loads, false); },
         [](KD7module& p) { DetailedWeekend(p.loads, true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TempDir tmp;
        const auto file = tmp.path() / "kontor.kd7";
        const auto a = test::QuietSession(3);
        ASSERT_TRUE(test::NewCalculated(*a, KindOffice));
        k.saved(a->project());
        const RunMade before = YearOf(*a);
        ASSERT_TRUE(a->SaveAsFile(file));
        // What the project open before holds moves what the run makes; so
        // the test sees a reopened project that kept it.
        const KD7module saved = a->project();
        k.other(a->project());
        ASSERT_FALSE(YearOf(*a) == before);
        a->project() = saved;

        const auto b = test::QuietSession(5);
        ASSERT_TRUE(test::NewCalculated(*b, KindDwelling));
        k.other(b->project());
        ASSERT_TRUE(b->OpenFile(file, false));
        EXPECT_TRUE(b->project().loads.Kv_ColdWaterTempMonth == saved.loads.Kv_ColdWaterTempMonth);
        EXPECT_EQ(b->project().loads.Pl_SplitHotWater, saved.loads.Pl_SplitHotWater);
        EXPECT_TRUE(YearOf(*b) == before);
    }
}

}  // namespace
}  // namespace kd7
