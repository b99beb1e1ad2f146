// The heat the building's store carries between a class's day parts. Each
// part's heat need is taken at the temperature its controls hold and its
// losses at its mean; where the store keeps a part's mean away from that
// temperature, the part's loss coefficient × (held − mean) × its hours is
// heat neither books. The office with its night set back below the day
// shows it: in the mild classes the day is held near 21 °C and the night,
// whose free temperature is about 15 °C, cools through the store and keeps
// a mean 2–3 K above it. That heat was left open: the year's balance by
// 2.4 kWh/m² (1.8 % of the losses).
#include "simulation/driver/Driver.h"

#include "results/balance/EnergyBalance.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

struct Case {
    const char* name;
    float nightMinimum;  // °C; the office's own is its day's 21 °C
};

// The year's balance closes within 1 % of the losses with the store's item
// counted, and the summary, the year and the months agree on the item.
TEST(StoreCarriedHeat, TheYearsBalanceClosesWithTheHeatTheStoreCarries) {
    const Case cases[] = {{"the office's own night", 21.0f},
                          {"night set back to 15 °C", 15.0f},
                          {"night set back to 0 °C", 0.0f},
                          {"night set back to -1 °C", -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module& p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
        p.ventilation.Lv_MinTillatenTemp(1, 2) = c.nightMinimum;
        const RunOutcome out = s->Calculate("store");
        ASSERT_TRUE(out.ok) << out.message;
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
        const SummaryFigure* item = sum.Find("balance_items", "heat_carried_by_store");
        ASSERT_TRUE(open && losses && item);
        ASSERT_GT(losses->value, 100.0);
        EXPECT_LT(std::fabs(open->value), 0.01 * losses->value) << open->value << " of " << losses->value;

        const ResultatClass& y = p.results.YearResultSet;
        const double yearItem = y.HeatStoreCarried()->Ene(0);
        EXPECT_NEAR(yearItem, double(y.HeatStoreCarried()->Ene(1)) + y.HeatStoreCarried()->Ene(2), 0.01);
        // Printed as a gain where the store gives more than the parts take.
        EXPECT_NEAR(item->value, -yearItem / 1000, 1e-4);
        double months = 0;
        for (int m = 1; m <= 12; ++m) months += p.results.MonthResultSets(1, m).HeatStoreCarried()->Ene(0);
        EXPECT_NEAR(months, yearItem, 0.002 * losses->value * 1000 + 1);
        if (c.nightMinimum < 5) {
            // The store gives the set-back nights heat: about 2 kWh/m².
            EXPECT_GT(item->value, 1.0);
            EXPECT_LT(item->value, 3.0);
        }
    }
}

// One mild class (3 °C outdoors) of the office with the night at 0 °C: over
// the class's day (10 hours and 14), the mass's share of the storage row
// cancels and what the row holds is what the store carries. By hand: the
// day is held at 21.51 °C with a mean of 21.29 °C, the night held at its
// free 14.80 °C with a mean of 17.15 °C, at about 0.72 W/m²·K each, so
// 10 × 0.72 × 0.22 − 14 × 0.72 × 2.35 ≈ −22 Wh/m²: the store gives. It is
// far below what the store could carry over its course (its capacity ×
// the day's swing, about 250 Wh/m²), and the class then closes.
TEST(StoreCarriedHeat, OverADayAndANightTheStorageRowIsTheHandFigureOfTheHeldAndMeanTemperatures) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module p = s->project();
    p.ventilation.Lv_MinTillatenTemp(1, 2) = 0;
    test::ClassTableBeforeClosure steps;
    const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    const int t = 6;  // 3 °C
    ASSERT_GT(steps.hours(1, t), 0);
    ASSERT_GT(steps.hours(2, t), 0);
    const RunState& run = p.run;
    // The held temperatures as the day's course records them, the means as
    // the rooms keep them.
    double hand = 0;
    const double hours[3] = {0, 10, 14};
    for (int d = 1; d <= 2; ++d) {
        const double held = run.DayCourseRecords(d, t).staticTemp, mean = run.ReturnTemp_Room(1, d, t);
        const double k = run.Bv_LossPerArea(d, t);
        ASSERT_GT(k, 0.5);
        ASSERT_LT(k, 1.0);
        hand += hours[d] * k * (held - mean);
    }
    EXPECT_NEAR(run.DayCourseRecords(2, t).staticTemp, 14.8, 0.1);
    EXPECT_NEAR(run.ReturnTemp_Room(1, 2, t), 17.15, 0.1);
    EXPECT_LT(hand, -20);
    EXPECT_GT(hand, -25);
    // The storage row is booked as a loss (its sign flipped in the table).
    const double carried = -(10.0 * steps.table(1, kBalanceStorage, t) + 14.0 * steps.table(2, kBalanceStorage, t));
    EXPECT_NEAR(carried, hand, 0.02 * std::fabs(hand));
    for (int d = 1; d <= 2; ++d)
        EXPECT_NEAR(steps.table(d, kBalanceImbalance, t), 0.0f, 0.02f) << "day part " << d;

    const double A = p.building.Bv_Totalyta;
    const double capacity = run.Lv_MaxStoreEffektRun * 0.1 / 3600 * run.Bv_WallFloorArea / A;  // Wh/m²·K
    const double swing = run.ReturnTemp_Room(1, 0, t) - run.ReturnTemp_Room(1, -1, t);
    EXPECT_GT(swing, 5);
    EXPECT_LT(std::fabs(carried), capacity * swing);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The store's heat with the room's air. The supply air's need is taken at
// the temperature the controls hold, the room's air booked at its mean, so
// with a large flow the air's share of (held − mean) far outweighs the
// envelope's; a part the water-borne cooling cools takes the air at its mean
// and keeps only the envelope's. Two classes of the office worked by hand,
// k = 0.716 W/m²·K for the envelope and leakage, the air 1.2156 W/m²·K per
// l/s·m²:
// - the day's hygiene flow × 10 at 15 °C outdoors: the day at 5 l/s·m² is
//   held at its minimum of 21.00 °C with a mean of 21.59 °C, its supply air
//   warmed to what it needs (a need that takes the envelope at the mean, so
//   only the air's share is left); the night is cooled, held at 23.00 °C
//   with a mean of 22.65 °C:
//   10 × 6.078 × (21.00 − 21.59) + 14 × 0.716 × (23.00 − 22.65)
//   = −35.9 + 3.5 = −32.4 Wh/m² (the envelope alone: −0.7);
// - no highest temperature at 15 °C: the day is cooled, held at 31.40 °C
//   with a mean of 28.29 °C; the night floats at 0.25 l/s·m², held at
//   23.87 °C with a mean of 26.18 °C:
//   10 × 0.716 × 3.11 + 14 × (0.716 + 0.304) × (−2.31) = 22.3 − 33.0
//   = −10.7 Wh/m² (the envelope alone: −0.9);
// - no highest temperature at 11 °C: the day is cooled, held at 27.74 °C
//   with a mean of 24.77 °C; the night is heated, held at its minimum of
//   21.00 °C with a mean of 22.28 °C, more than 1 K above it, so its supply
//   air, 18 °C where it needs 21 °C, is not heated and the store warms it:
//   10 × 0.716 × 2.97 + 14 × (0.716 + 0.304) × (−1.28) − 14 × 0.304 × 3
//   = 21.3 − 18.3 − 12.8 = −9.8 Wh/m²;
// - no highest temperature at 12 °C: the day is cooled, held at 28.64 °C
//   with a mean of 25.28 °C; the night is held at its minimum of 21.00 °C
//   with a mean of 22.99 °C but not heated: its balance temperature,
//   11.51 °C, lies 0.49 K below the class's, so at 21 °C its gains exceed
//   its envelope's losses by 0.716 × 0.49 = 0.35 W/m², which warm its
//   18 °C supply air first, and the store gives the rest of the lift to
//   21 °C (0.304 × 3 = 0.91 W/m²):
//   10 × 0.716 × 3.36 + 14 × 1.020 × (−1.99) − 14 × (0.91 − 0.35)
//   = 24.1 − 28.4 − 7.9 = −12.2 Wh/m², all the day left open (the store's
//   item without the air's lift, −4.4, left it open by 7.9).
TEST(StoreCarriedHeat, TheRoomsAirIsPartOfTheHeatTheStoreCarriesWhereTheCoolingDoesNotTakeIt) {
    struct AirCase {
        const char* name;
        void (*edit)(KD7module&);
        int t;  // the class
        struct Part {
            double held, mean;
        } part[3];
        double hand;  // Wh/m² over the class's day
    };
    auto noHighest = [](KD7module& p) {
        for (int d = 1; d <= 2; ++d) p.ventilation.Lv_MaxTillatenTemp(1, d) = 999;
    };
    const AirCase cases[] = {
        {"the day's hygiene flow × 10 at 15 °C",
         [](KD7module& p) { p.ventilation.Bv_HygienFlow(1, 1) *= 10; },
         30,
         {{}, {21.00, 21.59}, {23.00, 22.65}},
         -32.4},
        {"no highest temperature at 15 °C", noHighest, 30, {{}, {31.40, 28.29}, {23.87, 26.18}}, -10.7},
        {"no highest temperature at 11 °C", noHighest, 22, {{}, {27.74, 24.77}, {21.00, 22.28}}, -9.8},
        {"no highest temperature at 12 °C", noHighest, 24, {{}, {28.64, 25.28}, {21.00, 22.99}}, -12.24},
    };
    for (const AirCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int t = c.t;
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
        c.edit(p);
        test::ClassTableBeforeClosure steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        ASSERT_GT(steps.hours(1, t), 0);
        ASSERT_GT(steps.hours(2, t), 0);
        // The course the hand figure is worked on.
        for (int d = 1; d <= 2; ++d) {
            EXPECT_NEAR(p.run.DayCourseRecords(d, t).staticTemp, c.part[d].held, 0.01) << "day part " << d;
            EXPECT_NEAR(p.run.ReturnTemp_Room(1, d, t), c.part[d].mean, 0.01) << "day part " << d;
            EXPECT_NEAR(p.run.Bv_LossPerArea(d, t), 0.716, 0.001);
        }
        if (t == 22) {
            // The heated night whose supply air is left to the store.
            EXPECT_GT(p.run.Bv_HeatParts(3, 2, t), 0.1f);
            EXPECT_FLOAT_EQ(p.run.InAirTemp_Room(1, 2, t), 18);
            EXPECT_FLOAT_EQ(p.run.Bv_SupplyAirTempNeed(1, 2, t), 21);
            EXPECT_NEAR(p.run.Bv_HeatParts(2, 2, t), 0.0f, 1e-6f);
        }
        if (t == 24) {
            // The night held at its minimum that its gains leave unheated.
            EXPECT_NEAR(p.run.Bv_HeatParts(3, 2, t), 0.0f, 1e-6f);
            EXPECT_NEAR(p.run.Lv_BalansTemp(1, 2, t), 11.51, 0.01);
            EXPECT_FLOAT_EQ(p.run.InAirTemp_Room(1, 2, t), 18);
            EXPECT_FLOAT_EQ(p.run.Bv_SupplyAirTempNeed(1, 2, t), 21);
            for (int d = 1; d <= 2; ++d)
                EXPECT_NEAR(steps.table(d, kBalanceImbalance, t), 0.0f, 0.01f) << "day part " << d;
        }
        // Over the day the mass's share of the storage row cancels; what the
        // row holds is what the store carries, booked as a loss.
        const double carried = -(10.0 * steps.table(1, kBalanceStorage, t) + 14.0 * steps.table(2, kBalanceStorage, t));
        EXPECT_NEAR(carried, c.hand, 0.02 * std::fabs(c.hand));
    }
}

// With the air's share the office's year closes closer: its figures before
// closure, kWh/m², were −7.53 of 225.6 with the day's hygiene flow × 10 and
// −1.45 of 148.2 with no highest temperature; under 0.2 % of the losses is
// left, and the summary, the year and the months agree on the item.
TEST(StoreCarriedHeat, WithTheAirsShareTheYearLeavesLessOpen) {
    struct YearCase {
        const char* name;
        void (*edit)(KD7module&);
        double after;  // the share of the losses at most left open
    };
    const YearCase cases[] = {
        {"the day's hygiene flow × 10", [](KD7module& p) { p.ventilation.Bv_HygienFlow(1, 1) *= 10; }, 0.002},
        {"no highest temperature",
         [](KD7module& p) {
             for (int d = 1; d <= 2; ++d) p.ventilation.Lv_MaxTillatenTemp(1, d) = 999;
         },
         0.002},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module& p = s->project();
        c.edit(p);
        const RunOutcome out = s->Calculate("air");
        ASSERT_TRUE(out.ok) << out.message;
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
        const SummaryFigure* item = sum.Find("balance_items", "heat_carried_by_store");
        ASSERT_TRUE(open && losses && item);
        EXPECT_LT(std::fabs(open->value), c.after * losses->value) << open->value << " of " << losses->value;
        const ResultatClass& y = p.results.YearResultSet;
        EXPECT_NEAR(item->value, -y.HeatStoreCarried()->Ene(0) / 1000, 1e-4);
        double months = 0;
        for (int m = 1; m <= 12; ++m) months += p.results.MonthResultSets(1, m).HeatStoreCarried()->Ene(0);
        EXPECT_NEAR(months, y.HeatStoreCarried()->Ene(0), 0.002 * losses->value * 1000 + 1);
    }
}

}  // namespace
}  // namespace kd7
