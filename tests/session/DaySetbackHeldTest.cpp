// A day whose lowest allowed temperature lies below the night's and which
// needs heat (the standard set's cold classes): the store starts the day at
// the night's temperature, and the heating takes over only where it has
// cooled to the day's minimum, so the heating holds the day's mean and its
// supply air and secondary heat follow that mean. The day was held at its
// minimum from the first hour, and its supply air with it, while a day whose
// gains keep it above its minimum floated down from the night: the heating
// fell from 38.8 to 35.2 kWh/m² as the day's minimum rose from 14 to 18 °C.
// The variable-air-volume boxes of such a day close no further than their
// lowest flow (they went down to the hygiene flow, a day minimum 0.1 K
// below the night's took the heating from 63.9 to 43.1 kWh/m²).
#include "QuietSession.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

constexpr int kStockholm = 3;

struct DayFigures {
    double heating = 0, openShare = 0;
};

DayFigures WithDayMinimum(ProjectSession& s, float dayMinimum, float storage = -1) {
    KD7module& p = s.project();
    for (int u = 1; u <= 2; ++u) p.ventilation.Lv_MinTillatenTemp(u, 1) = dayMinimum;
    if (storage > 0) {
        p.building.Lv_MaxStoreEffekt = storage;
        p.building.Bl_StorageInputMode = 0;
    }
    const RunOutcome out = s.Calculate("Recalc");
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    EXPECT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const CalculationSummary sum = test::SummaryOf(p, "box");
    DayFigures f;
    if (const SummaryFigure* h = sum.Find("energy", "heating")) f.heating = h->value;
    if (const SummaryFigure* o = sum.Find("balance", "imbalance_share")) f.openShare = o->value;
    return f;
}

// The standard set (night minimum 20 °C) over its day minimum: a warmer
// minimum never needs less heat, a minimum 0.1 K below the night's changes
// the heating by no more than 0.1 K of the day's degree-hours can (well
// under 1 %), and the balance closes in every row.
TEST(DaySetbackHeld, TheHeatingNeverFallsAsTheDaysMinimumRises) {
    const auto s = test::QuietSession(kStockholm);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    ASSERT_EQ(s->project().ventilation.Lv_MinTillatenTemp(1, 2), 20.0f);
    const float minimums[] = {8.0f, 14.0f, 16.0f, 17.0f, 18.0f, 19.0f, 19.9f, 20.0f};
    double previous = 0;
    DayFigures last;
    for (const float m : minimums) {
        SCOPED_TRACE(m);
        const DayFigures f = WithDayMinimum(*s, m);
        EXPECT_LT(std::fabs(f.openShare), 0.1);
        EXPECT_GE(f.heating, previous - 0.01);
        previous = f.heating;
        if (m == 19.9f) last = f;
        if (m == 20.0f) {
            EXPECT_LT(last.heating, f.heating + 0.01);
            EXPECT_GT(last.heating, 0.99 * f.heating);
        }
    }
}

// The cold classes of the standard set at a day minimum of 16 °C under the
// night's 20 °C: held at its minimum, the day's supply air followed it down
// to 16 °C and its free temperature with it, so it stayed at 16.00 °C. The
// store starts it at 20 °C; held at the mean the store leaves it, its supply
// air comes at 18 °C and it floats down from the night, between the two.
TEST(DaySetbackHeld, AHeatedDayIsHeldAtTheMeanTheStoreLeavesIt) {
    const auto s = test::QuietSession(kStockholm);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    const RunState& r = s->project().run;
    const DayFigures at20 = WithDayMinimum(*s, 20.0f);
    const DayFigures at16 = WithDayMinimum(*s, 16.0f);
    // The classes from −10 to −4.5 °C, each held at 16.00 °C before.
    for (int t = -20; t <= -9; ++t) {
        if (r.Kv_ClassHours(1, t) <= 0) continue;
        SCOPED_TRACE(t / 2.0);
        const float mean = r.ReturnTemp_Room(1, 1, t);
        EXPECT_GT(mean, 16.05f);
        EXPECT_LT(mean, 20.0f);
        // Its supply air is asked for at the day's mean or above, not at 16 °C.
        EXPECT_GT(r.InAirTemp_Room(1, 1, t), 16.05f);
    }
    EXPECT_LT(std::fabs(at16.openShare), 0.1);
    EXPECT_LT(at16.heating, at20.heating);
}

// A store that does not swing (30·10⁶) keeps one temperature all day, and a
// heated night at 20 °C holds it there: a day minimum of 16 °C changes no
// temperature of the day, so it changes no heat. The day stayed at 20 °C but
// its heat was taken at its free temperature, the store heating it by
// 7.6 W/m² at −5 °C: heating 46.7 against 57.0 kWh/m², the year open 3.85 %.
TEST(DaySetbackHeld, AStoreThatDoesNotSwingKeepsTheNightsMinimumAllDay) {
    const auto s = test::QuietSession(kStockholm);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    ASSERT_EQ(s->project().ventilation.Lv_MinTillatenTemp(1, 2), 20.0f);
    const RunState& r = s->project().run;
    const DayFigures at20 = WithDayMinimum(*s, 20.0f, 30e6f);
    for (const float m : {16.0f, 8.0f}) {
        SCOPED_TRACE(m);
        const DayFigures f = WithDayMinimum(*s, m, 30e6f);
        EXPECT_NEAR(f.heating, at20.heating, 0.001 * at20.heating);
        EXPECT_LT(std::fabs(f.openShare), 0.1);
        for (int t = -40; t <= 18; ++t) {
            if (r.Kv_ClassHours(1, t) <= 0) continue;
            SCOPED_TRACE(t / 2.0);
            EXPECT_GE(r.ReturnTemp_Room(1, 2, t), 19.995f);
            EXPECT_NEAR(r.ReturnTemp_Room(1, 1, t), r.ReturnTemp_Room(1, 2, t), 0.005f);
        }
    }
    EXPECT_LT(std::fabs(at20.openShare), 0.1);
}

}  // namespace
}  // namespace kd7
