// Forced night cooling switched on in the input runs in a calculation: the
// warm classes' nights get the full flow and the night air carries more heat
// out of the building. A system with water-borne cooling never runs it, and
// the input switch survives the run either way.
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    double nightVent = 0;  // heat the night air carries out over the year
    double nightFlow = 0;  // night flow of the warm classes (15 °C and up), hour-weighted
    double heating = 0;
    double hygieneNight = 0;  // the input's night hygiene flow
    float switchAfter[2] = {};
};

Outcome Calculate(KD7module p, RunContext& ctx) {
    const RunOutcome out = D____M_A_I_N(p, ctx, {});
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    Outcome o;
    auto& y = p.results.YearResultSet;
    o.nightVent = y.Vent(1)->Ene(2);
    o.heating = y.HeatRad()->Ene(0) + y.HeatBatt()->Ene(0);
    double hours = 0;
    for (int t = 30; t <= 100; ++t) {
        const double h = p.run.Kv_ClassHours(2, t);
        hours += h;
        o.nightFlow += h * p.run.Bv_FlowByClass(1, 2, t);
    }
    if (hours > 0) o.nightFlow /= hours;
    o.hygieneNight = p.ventilation.Bv_HygienFlow(1, 2);
    o.switchAfter[0] = p.ventilation.Bl_ForcedNightCool(1);
    o.switchAfter[1] = p.ventilation.Bl_ForcedNightCool(2);
    return o;
}

struct Pair {
    Outcome off, on;
};

Pair OffAndOn(int kind, bool sun = true, bool nightFanOff = false) {
    const auto s = test::QuietSession();
    EXPECT_TRUE(test::NewCalculated(*s, kind));
    KD7module off = s->project();
    off.climate.tables.SOLBELASTNING = sun;
    if (nightFanOff)
        for (int u = 1; u <= 2; ++u) off.ventilation.Bv_NightFan(u) = 0;
    for (int u = 1; u <= 2; ++u) off.ventilation.Bl_ForcedNightCool(u) = 0;
    KD7module on = off;
    for (int u = 1; u <= 2; ++u) on.ventilation.Bl_ForcedNightCool(u) = 1;
    return {Calculate(off, s->run()), Calculate(on, s->run())};
}

TEST(ForcedNightCooling, OnVentilatesTheWarmNights) {
    // The standard set: variable air volume, here with the fan off at night
    // (the set's own night fan runs its minimum flow all night). With the sun
    // its warm nights get the system's own flow; the fixture keeps the sun out
    // so that the nights forced night cooling adds are the only ones with a
    // flow above the hygiene flow that a night with the fan off keeps.
    const Pair r = OffAndOn(KindStandard, false, true);
    ASSERT_GT(r.off.hygieneNight, 0.0);
    EXPECT_NEAR(r.off.nightFlow, r.off.hygieneNight, 1e-6);
    EXPECT_GT(r.on.nightFlow, 0.5);
    EXPECT_GT(r.on.nightVent, r.off.nightVent * 1.01);
    // The run switches and shifts its own copies only.
    EXPECT_EQ(r.on.switchAfter[0], 1.0f);
    EXPECT_EQ(r.on.switchAfter[1], 1.0f);
}

TEST(ForcedNightCooling, WaterBorneCoolingNeverRunsItAndKeepsTheInput) {
    // The office set has water-borne cooling (system type 3).
    const Pair r = OffAndOn(KindOffice);
    EXPECT_EQ(r.on.nightFlow, r.off.nightFlow);
    EXPECT_EQ(r.on.nightVent, r.off.nightVent);
    EXPECT_EQ(r.on.heating, r.off.heating);
    EXPECT_EQ(r.on.switchAfter[0], 1.0f);
    EXPECT_EQ(r.on.switchAfter[1], 1.0f);
}

// With water-borne cooling and the fan running at night, active cooling
// lifts the run's switch-on temperature above every class, so a low one in
// the input changes nothing; the input keeps its own.
TEST(ForcedNightCooling, ActiveCoolingOverridesTheSwitchOnTemperatureOfTheRun) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module high = s->project();
    for (int u = 1; u <= 2; ++u) {
        high.ventilation.Bv_NightFan(u) = 1;
        high.ventilation.Bv_ForcedNightCool_ON(u) = 100;
        high.ventilation.Bv_ForcedNightCool_OFF(u) = 30;
    }
    KD7module low = high;
    for (int u = 1; u <= 2; ++u) low.ventilation.Bv_ForcedNightCool_ON(u) = -20;
    const Outcome a = Calculate(high, s->run());
    ASSERT_TRUE(D____M_A_I_N(low, s->run(), {}).ok);
    const Outcome b = Calculate(low, s->run());
    EXPECT_EQ(b.nightFlow, a.nightFlow);
    EXPECT_EQ(b.nightVent, a.nightVent);
    EXPECT_EQ(b.heating, a.heating);
    EXPECT_EQ(low.ventilation.Bv_ForcedNightCool_ON(1), -20.0f);
    EXPECT_EQ(low.run.Bv_ForcedNightCool_ONRun(1), 51.0f);
}

// Forced night cooling runs only on nights whose class is at or above the
// switch-on temperature and whose air is at or below the switch-off one. With
// water-borne cooling, active cooling lifts the run's switch-on temperature
// above every class, so no night is ever cooled by force and the night air is
// priced for the fan's own share. A switch-off temperature below every night
// (-99 °C) forbids night cooling a second way: the input's 17 °C and a warm
// 30 °C must give the same nights, class by class, and the same year.
TEST(ForcedNightCooling, WaterBorneCoolingNeverRunsItWhateverTheSwitchOffTemperature) {
    const auto s = test::QuietSession(0);  // Malmö
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    ASSERT_EQ(s->project().ventilation.Bv_Systemval(1), 3);
    ASSERT_NE(s->project().ventilation.Bv_NightFan(1), 0);
    struct Nights {
        ResultState results;
        std::vector<float> need, secondaryHeat;
        float switchOn = 0;
    };
    auto nights = [&](float off) {
        KD7module p = s->project();
        for (int u = 1; u <= 2; ++u) p.ventilation.Bv_ForcedNightCool_OFF(u) = off;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {});
        EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
        Nights n{p.results, {}, {}, p.run.Bv_ForcedNightCool_ONRun(1)};
        for (int t = -100; t <= 100; ++t) {
            n.need.push_back(p.run.Bv_SupplyAirTempNeed(1, 2, t));
            n.secondaryHeat.push_back(p.run.Bv_PlantSecHeat(1, 2, t));
        }
        return n;
    };
    const Nights never = nights(-99);
    EXPECT_EQ(never.switchOn, 51.0f);
    EXPECT_GT(never.results.YearResultSet.SecHeat()->Ene(2), 0.0);  // the nights do take heat
    for (const float off : {17.0f, 30.0f}) {
        SCOPED_TRACE(off);
        const Nights n = nights(off);
        for (int t = -100; t <= 100; ++t) {
            ASSERT_EQ(n.need[t + 100], never.need[t + 100]) << "class " << t;
            ASSERT_EQ(n.secondaryHeat[t + 100], never.secondaryHeat[t + 100]) << "class " << t;
        }
        EXPECT_EQ(n.results.YearResultSet.SecHeat()->Ene(2), never.results.YearResultSet.SecHeat()->Ene(2));
        EXPECT_TRUE(n.results == never.results);
    }
}

}  // namespace
}  // namespace kd7
