// A project read from a file takes nothing of the project open before: the
// values of late sections the file lacks are a new project's, and the
// members derived from filed input (the monthly cold-water temperatures, the
// hot water's own weekend split) are made again from what the file holds.
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace kd7 {
namespace {

// The project open before: its BEN inputs made a profile from 20 and 10 °C,
// its detailed hot water splits the week, and it has a reference investment
// and a BEN building type.
KD7module OpenBefore() {
    KD7module p;
    LoadState& l = p.loads;
    l.BenHotWater.Stored = 1;
    l.BenHotWater.ColdWaterSummer = 20, l.BenHotWater.ColdWaterWinter = 10;
    l.QVV.Calc_TempProfile(20, 10, &l.Kv_ColdWaterTempMonth);
    l.HotWaterModel.Model = 1;
    l.HotWaterModel.WeekendShareEqual = 0;
    l.Pl_SplitHotWater = 1;
    p.economy.Pv_EkonomiRef.RefInvestment = 125000;
    p.RegulationCheck.BEN.ByggnadsIndex = 3;
    return p;
}

// The profile by hand: (1 - cos(2 (m - 1) 3.1416 / 12)) / 2 (summer - winter) + winter,
// so January is the winter figure, April and October halfway, July the summer figure.
void ExpectProfile(const LoadState& l, float summer, float winter) {
    const float half = (summer + winter) / 2;
    EXPECT_NEAR(l.Kv_ColdWaterTempMonth[1], winter, 1e-4);
    EXPECT_NEAR(l.Kv_ColdWaterTempMonth[4], half, 1e-4);
    EXPECT_NEAR(l.Kv_ColdWaterTempMonth[7], summer, 1e-4);
    EXPECT_NEAR(l.Kv_ColdWaterTempMonth[10], half, 1e-4);
    EXPECT_NEAR(l.Kv_ColdWaterTempMonth[13], winter, 1e-4);
}

TEST(ReopenedProjectFile, TheColdWaterProfileIsMadeFromTheFiledSummerAndWinterFigures) {
    Machine m;
    auto ctx = m.ctx();
    struct Case {
        const char* what;
        bool stored;
        float summer, winter;  // what the reopened profile goes between
    };
    // A new project's profile runs from 4 °C in January to 16 °C in July.
    for (const Case& k : {Case{"the BEN editor's figures", true, 12, 2}, Case{"never filed", false, 16, 4}}) {
        SCOPED_TRACE(k.what);
        KD7module a;
        if (k.stored) {
            a.loads.BenHotWater.Stored = 1;
            a.loads.BenHotWater.ColdWaterSummer = 12, a.loads.BenHotWater.ColdWaterWinter = 2;
            a.loads.QVV.Calc_TempProfile(12, 2, &a.loads.Kv_ColdWaterTempMonth);
        }
        const Bytes file = WriteProjectBody(a, ctx);
        KD7module b = OpenBefore();
        ReadProjectBody(file, b, ctx);
        ExpectProfile(b.loads, k.summer, k.winter);
        EXPECT_EQ(b.loads.Kv_ColdWaterTempMonth, a.loads.Kv_ColdWaterTempMonth);
    }
}

TEST(ReopenedProjectFile, TheHotWatersWeekendSplitFollowsTheDetailedModelInUse) {
    Machine m;
    auto ctx = m.ctx();
    struct Case {
        std::int16_t model, weekendEqual, split;
    };
    // Only the detailed model (1) with a weekend share of its own splits the week.
    for (const Case& k : {Case{1, 0, 1}, Case{1, 1, 0}, Case{0, 0, 0}, Case{0, 1, 0}})
        for (const std::int16_t before : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "model " << k.model << ", equal weekend " << k.weekendEqual
                                            << ", split before " << before);
            KD7module a;
            a.loads.HotWaterModel.Model = k.model;
            a.loads.HotWaterModel.WeekendShareEqual = k.weekendEqual;
            a.loads.HotWaterModel.WeekendShare = k.weekendEqual == 1 ? 200.0f / 7 : 40;
            const Bytes file = WriteProjectBody(a, ctx);
            KD7module b;
            b.loads.Pl_SplitHotWater = before;
            ReadProjectBody(file, b, ctx);
            EXPECT_EQ(b.loads.Pl_SplitHotWater, k.split);
        }
}

TEST(ReopenedProjectFile, AFileWithoutTheLaterSectionsTakesNothingOfTheProjectOpenBefore) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    Bytes file = WriteProjectBody(a, ctx);
    for (const char* name : {kLateBen, kLateBenHotWater, kLateEconomyReference})
        file = WithSectionBody(file, name, std::nullopt);
    KD7module b = OpenBefore();
    ReadProjectBody(file, b, ctx);
    EXPECT_TRUE(b.loads.BenHotWater == HotWaterBenInput{});
    EXPECT_EQ(b.economy.Pv_EkonomiRef.RefInvestment, 0);
    EXPECT_EQ(b.RegulationCheck.BEN.ByggnadsIndex, 0);
    ExpectProfile(b.loads, 16, 4);
    EXPECT_EQ(b.loads.Pl_SplitHotWater, 0);
    EXPECT_TRUE(m.ui.messages().empty());
}

}  // namespace
}  // namespace kd7
