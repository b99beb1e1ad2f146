// The fan set-up worked out again after a run, as the system-values dialog's
// OK needs it: on copies of the last run, over the input as it is now.
#include "simulation/driver/Driver.h"

#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <QuietSession.h>
#include <gtest/gtest.h>

#include <optional>

namespace kd7 {
namespace {

TEST(FanSetUpFlow, AProjectWithoutACompletedRunGivesNoFlow) {
    KD7module p;
    ScriptedRunContext ctx;
    EXPECT_FALSE(FanSetUpFlowOfLastRun(p, 1, 16, nullptr, ctx));
    auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    for (int u : {0, 3}) EXPECT_FALSE(FanSetUpFlowOfLastRun(s->project(), u, 16, nullptr, ctx)) << u;
    // A run that did not complete leaves nothing to set up from.
    s->project().results.ResultsCurrent = false;
    EXPECT_FALSE(FanSetUpFlowOfLastRun(s->project(), 1, 16, nullptr, ctx));
}

// Without a highest temperature the set-up takes the highest flow the user
// gave; with one, the room's balance at that temperature fixes the heat the
// supply air carries away, so the flow times (highest − supply temperature)
// is the same whatever the supply temperature.
TEST(FanSetUpFlow, TheFlowCarriesTheSameHeatAtEverySupplyTemperature) {
    auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    VentilationState& v = p.ventilation;
    ScriptedRunContext ctx;

    v.Bv_Systemval(1) = 1;
    v.Lv_MaxTillatenTemp(1, 1) = v.Lv_MaxTillatenTemp(1, 2) = 999;
    v.Lv_BörTemp(1, 1) = v.Lv_BörTemp(1, 2) = 999;
    v.Bv_SupplyAirFlow_Max(1) = 3.2f;
    ASSERT_TRUE(s->Calculate("test").ok);
    const RunState before = p.run;
    const std::optional<float> uncooled = FanSetUpFlowOfLastRun(p, 1, 16, nullptr, ctx);
    ASSERT_TRUE(uncooled);
    EXPECT_NEAR(*uncooled, 3.2, 1e-4);
    EXPECT_TRUE(p.run == before);  // the last run's figures stay

    v.Lv_MaxTillatenTemp(1, 1) = v.Lv_MaxTillatenTemp(1, 2) = 24;
    v.Lv_BörTemp(1, 1) = v.Lv_BörTemp(1, 2) = 23;
    v.Bl_AC(1) = 1;
    ASSERT_TRUE(s->Calculate("test").ok);
    const std::optional<float> at14 = FanSetUpFlowOfLastRun(p, 1, 14, nullptr, ctx);
    const std::optional<float> at18 = FanSetUpFlowOfLastRun(p, 1, 18, nullptr, ctx);
    ASSERT_TRUE(at14 && at18);
    ASSERT_GT(*at18, 0.0f);
    EXPECT_GT(*at18, *at14);
    EXPECT_NEAR(*at14 * (24 - 14), *at18 * (24 - 18), 1e-3 * *at18 * (24 - 18));
}

// The ventilation windows' flow for the highest temperature, worked out
// with the dialog's values over the last run: ρc·q·(Tmax − Ts) is the heat
// surplus at the highest temperature, so q × (Tmax − Ts) is the same at every
// supply temperature; without a highest temperature it is the typed highest
// flow. The last run's figures stay as they were.
TEST(FanSetUpFlow, TheFlowForTheHighestTemperatureFollowsTheDialogsValues) {
    auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    VentilationState& v = p.ventilation;
    ScriptedRunContext ctx;
    v.Bv_Systemval(1) = 1;
    v.Lv_MaxTillatenTemp(1, 1) = v.Lv_MaxTillatenTemp(1, 2) = 24;
    v.Lv_BörTemp(1, 1) = v.Lv_BörTemp(1, 2) = 23;
    v.Bl_AC(1) = 1;
    v.Bv_SupplyAirTemp_low(1) = 14;
    ASSERT_TRUE(s->Calculate("test").ok);
    EXPECT_FALSE(MaxTempFlowOfLastRun(p, v, 0, nullptr, ctx));
    EXPECT_FALSE(MaxTempFlowOfLastRun(p, v, 3, nullptr, ctx));
    const RunState before = p.run;
    const VentilationState saved = v;

    VentilationState draft = v;
    const std::optional<double> at14 = MaxTempFlowOfLastRun(p, draft, 1, nullptr, ctx);
    draft.Bv_SupplyAirTemp_low(1) = 18;
    const std::optional<double> at18 = MaxTempFlowOfLastRun(p, draft, 1, nullptr, ctx);
    ASSERT_TRUE(at14 && at18);
    ASSERT_GT(*at18, 0.0);
    EXPECT_NEAR(*at14 * (24 - 14), *at18 * (24 - 18), 1e-3 * *at18 * (24 - 18));
    EXPECT_TRUE(p.run == before);
    EXPECT_TRUE(v == saved);

    // No highest temperature in the dialog: its highest flow.
    draft.Lv_MaxTillatenTemp(1, 1) = draft.Lv_MaxTillatenTemp(1, 2) = 999;
    draft.Bv_SupplyAirFlow_Max(1) = 3.2f;
    const std::optional<double> typed = MaxTempFlowOfLastRun(p, draft, 1, nullptr, ctx);
    ASSERT_TRUE(typed);
    EXPECT_NEAR(*typed, 3.2, 1e-4);

    p.results.ResultsCurrent = false;
    EXPECT_FALSE(MaxTempFlowOfLastRun(p, v, 1, nullptr, ctx));
}

}  // namespace
}  // namespace kd7
