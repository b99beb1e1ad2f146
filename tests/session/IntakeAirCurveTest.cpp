// The supply-air unit's intake-air curve makes the air the unit takes in
// another temperature than the outdoor air (here 0 °C the whole year, the
// curve's four points at 0). The windows, doors and the leakage still face
// the outdoor air: their loss is the degree-hour sum against the day part's
// outdoor air temperature, and the year's balance closes with the intake's
// temperature only in the air the unit brings in.
#include "results/balance/EnergyBalance.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "ClassTableBeforeClosure.h"
#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

constexpr int kOstersund = 5;
constexpr int kGoteborg = 2;
constexpr int kStockholm = 3;

TEST(IntakeAirCurve, WindowsAndLeakageLoseToTheOutdoorAirAndTheYearsBalanceCloses) {
    const auto s = test::QuietSession(kOstersund);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    for (int k = 0; k <= 3; ++k) p.ventilation.Bv_SpecialInairValueProject(1, k) = 0;
    p.ventilation.Bl_AirControlOptionProject(1, 0) = 1;
    const RunOutcome out = s->Calculate("intake curve");
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent);
    ASSERT_EQ(p.run.Pl_UserDayLast, 1);
    const RunState& r = p.run;
    const BuildingInput& b = p.building;
    double windowUA = 0;
    for (int d = 0; d <= 3; ++d) windowUA += static_cast<double>(b.Bv_Window(d, 0)) * b.Bv_Window(d, 2);
    ASSERT_GT(windowUA, 0);
    // By hand: UA × Σ hours × (room − outdoor air) where the room is the
    // warmer, over the floor area, each day part's class hours scaled to its
    // 3,650 and 5,110 hours of the year.
    const double yearHours[3] = {0, 3650, 5110};
    double hand = 0;
    int coldClasses = 0;
    for (int d = 1; d <= 2; ++d) {
        double hours = 0, degreeHours = 0;
        for (int t = -100; t <= 100; ++t) {
            const double h = r.Kv_ClassHours(d, t);
            if (!(h > 0)) continue;
            hours += h;
            degreeHours += h * std::max(0.0, static_cast<double>(r.ReturnTemp_Room(1, d, t)) - r.Kv_ClassTemp(d, t));
            // The unit takes its air in at the curve's 0 °C in every class.
            EXPECT_FLOAT_EQ(r.IntakeTemp(1, d, t), 0.0f) << d << " " << t;
            if (r.Kv_ClassTemp(d, t) < -10) ++coldClasses;
        }
        hand += windowUA * degreeHours * yearHours[d] / hours / b.Bv_Totalyta;
    }
    EXPECT_GT(coldClasses, 10);  // Östersund: many classes far below the intake's 0 °C
    const double windows = p.results.YearResultSet.Transmission(1, 11)->Ene(0);
    // Against the intake's 0 °C the windows lost some 6 % more.
    EXPECT_NEAR(windows, hand, 0.01 * hand);
    const CalculationSummary sum = test::SummaryOf(p, "");
    const SummaryFigure* share = sum.Find("balance", "imbalance_share");
    ASSERT_NE(share, nullptr);
    // Open by -6.9 % of the losses while they were booked against the intake air.
    EXPECT_LT(std::fabs(share->value), 0.5);
}

// The dwelling's exhaust-air system takes no air in through a unit: its air
// comes through the envelope at the outdoor temperature whatever the curve
// says. The chain started at the curve's 0 °C while the room got the
// outdoor air, so below 0 °C a cooling coil seemed to cool the air by the
// difference and above it an exchanger seemed to warm it: neither is there.
// By hand, a day part at 0.5 l/s·m² loses 0.5 × 1.2156 × (room − outdoor)
// + the exhaust fan's 1.25 W/m² with the air that leaves (held at 21 °C:
// 17.05 W/m² at −5 °C, 20.09 at −10 °C), and in no class does a coil cool
// or fan heat leave outside the air.
// The rooms' course let the curve's air in as well, so their heat was not
// that of the same dwelling without the curve (91.41 against 91.46 kWh/m²
// on Stockholm).
TEST(IntakeAirCurve, AnExhaustAirSystemLetsInOutdoorAirAndTheYearsBalanceCloses) {
    struct Site {
        int site;
        const char* name;
    };
    for (const Site& c : {Site{kStockholm, "Stockholm"}, Site{kGoteborg, "Göteborg"}}) {
        SCOPED_TRACE(c.name);
        const auto s = test::QuietSession(c.site);
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        KD7module p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 4);
        ASSERT_FLOAT_EQ(p.ventilation.Bv_HygienFlow(1, 1), 0.5f);
        for (int k = 0; k <= 3; ++k) ASSERT_EQ(p.ventilation.Bv_SpecialInairValueProject(1, k), 0.0f);
        p.ventilation.AirControlOption(1, 1) += 1;  // the curve on: 0 °C at the intake
        test::ClassTableBeforeClosure steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        EXPECT_FLOAT_EQ(p.run.IntakeTemp(1, 1, -10), 0.0f);
        struct Class {
            int t, d;
            double hand;  // W/m², the ventilation row; 0: not worked by hand
        };
        for (const Class& k : {Class{-10, 1, 17.05}, Class{-10, 2, 17.05}, Class{-20, 2, 20.09}, Class{40, 1, 0},
                               Class{40, 2, 0}}) {
            SCOPED_TRACE(::testing::Message() << "class " << k.t << ", day part " << k.d);
            ASSERT_GT(steps.hours(k.d, k.t), 0);
            if (k.hand > 0) {
                EXPECT_NEAR(p.run.ReturnTemp_Room(1, k.d, k.t), 21.0, 1e-3);  // heated
                EXPECT_NEAR(steps.table(k.d, 16, k.t), -k.hand, 0.01);
            }
            EXPECT_FLOAT_EQ(steps.table(k.d, 8, k.t), 0.0f);  // no coil
            EXPECT_NEAR(steps.table(k.d, kBalanceFanHeatOut, k.t), 0.0f, 1e-4);
            EXPECT_NEAR(steps.table(k.d, kBalanceImbalance, k.t), 0.0f, 0.01);
        }
        const ResultatClass& y = p.results.YearResultSet;
        EXPECT_EQ(y.CoolBatt()->Ene(0), 0.0f);
        EXPECT_EQ(y.HeatHX()->Ene(0), 0.0f);
        // Before closure the year was open by 7.20 (Stockholm) and 4.98
        // kWh/m² (Göteborg), the coil's phantom cooling.
        EXPECT_LT(std::fabs(p.results.YearBalanceResidual), 10.0f);
        const CalculationSummary sum = test::SummaryOf(p, "");
        ASSERT_TRUE(sum.current) << sum.reason;
        const SummaryFigure* share = sum.Find("balance", "imbalance_share");
        ASSERT_NE(share, nullptr);
        EXPECT_LT(std::fabs(share->value), 0.5);
        // The rooms see the same air as without the curve: the same heat.
        const RunOutcome plain = s->Calculate("without the curve");
        ASSERT_TRUE(plain.ok) << plain.message;
        const CalculationSummary without = test::SummaryOf(s->project(), "");
        const SummaryFigure *a = sum.Find("energy", "heating"), *b = without.Find("energy", "heating");
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(a->value, b->value, 1e-4);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The project's intake-air curve switched on for both day types: its four
// points are 0 in a new project, so the unit takes its air in at 0 °C in
// every class.
void IntakeAtZero(KD7module& p) {
    for (int u = 1; u <= 2; ++u) {
        for (int k = 0; k <= 3; ++k) ASSERT_EQ(p.ventilation.Bv_SpecialInairValueProject(u, k), 0.0f);
        p.ventilation.Bl_AirControlOptionProject(u, 0) = 1;
    }
}

double SummaryValue(const CalculationSummary& sum, const char* section, const char* key) {
    const SummaryFigure* f = sum.Find(section, key);
    EXPECT_NE(f, nullptr) << section << "." << key;
    return f ? f->value : NAN;
}

// What the intake gives the air before the unit is booked as an item of its
// own, so that the fans' heat with the exhaust air stays within the fans'
// energy. Before, that row took it: the Göteborg school's read −142.16
// kWh/m² against 29.2 of fan energy, the standard set made CAV −402.19
// against 94.27. By hand, where the flow of each day part is the same in
// every class (the school's 2.5 and 0.5 l/s,m²), the item is 1.2156 × Σ q ×
// (0 − outdoor) × hours, each day part's class hours scaled to its 3,650
// and 5,110 hours of the year; the school's −5 °C class by day 2.5 × 1.2156
// × 5 = 15.195 W/m², by night 0.5 × 1.2156 × 5 = 3.039 W/m².
TEST(IntakeAirCurve, TheHeatTheIntakeGivesTheAirIsAnItemOfItsOwnAndTheFansHeatStaysWithinTheFans) {
    struct Case {
        const char* name;
        int kind;
        int system;      // 0: the set's own
        double q1, q2;   // the day parts' flows where every class has them; 0: not worked by hand
        double day, night;  // W/m² in the −5 °C class by hand
    };
    const Case cases[] = {
        {"school (CAV)", KindSchool, 0, 2.5, 0.5, 15.195, 3.039},
        {"school made VAV", KindSchool, 2, 0, 0, 0, 0},
        {"office made CAV", KindOffice, 1, 0, 0, 0, 0},
        {"standard made CAV", KindStandard, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = test::QuietSession(kGoteborg);
        ASSERT_TRUE(test::NewCalculated(*s, c.kind));
        KD7module& p = s->project();
        if (c.system != 0) p.ventilation.Bv_Systemval(1) = p.ventilation.Bv_Systemval(2) = static_cast<int16_t>(c.system);
        IntakeAtZero(p);
        test::ClassTableBeforeClosure steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        const CalculationSummary sum = test::SummaryOf(p, "");
        ASSERT_TRUE(sum.current) << sum.reason;
        const double intake = SummaryValue(sum, "balance_items", "heat_from_intake_air");
        const double fans = SummaryValue(sum, "energy", "fans");
        const double fanOut = SummaryValue(sum, "balance_items", "fan_heat_out");
        // The intake at 0 °C cools more air over the year than it warms.
        EXPECT_LT(intake, -20.0);
        EXPECT_LE(fanOut, 1e-3);
        EXPECT_GE(fanOut, -fans - 1e-3);
        EXPECT_LT(std::fabs(SummaryValue(sum, "balance", "imbalance_share")), 0.5);
        // Class by class before the closure: the fans' heat out is at most
        // their own power (row 5).
        const RunState& r = p.run;
        for (int t = -100; t <= 100; ++t)
            for (int d = 1; d <= 2; ++d) {
                if (!(steps.hours(d, t) > 0)) continue;
                EXPECT_LE(steps.table(d, kBalanceFanHeatOut, t), 1e-3f) << t << " " << d;
                EXPECT_GE(steps.table(d, kBalanceFanHeatOut, t), -steps.table(d, 5, t) - 1e-3f) << t << " " << d;
            }
        // The months add up to the year.
        const ResultState& res = p.results;
        double months = 0;
        for (int m = 1; m <= 12; ++m) months += res.MonthResultSets(1, m).HeatToIntake()->Ene(0);
        EXPECT_NEAR(months, res.YearResultSet.HeatToIntake()->Ene(0), 1e-4 * std::fabs(months) + 0.01);
        if (c.q1 == 0) continue;
        EXPECT_NEAR(res.IntakeByClass(1, -10), c.day, 0.01);
        EXPECT_NEAR(res.IntakeByClass(2, -10), c.night, 0.01);
        const double yearHours[3] = {0, 3650, 5110};
        const double q[3] = {0, c.q1, c.q2};
        double hand = 0;
        for (int d = 1; d <= 2; ++d) {
            double hours = 0, degreeHours = 0;
            for (int t = -100; t <= 100; ++t) {
                const double h = r.Kv_ClassHours(d, t);
                if (!(h > 0)) continue;
                ASSERT_FLOAT_EQ(r.Bv_FlowByClass(1, d, t), static_cast<float>(q[d])) << t;
                hours += h;
                degreeHours += h * (0.0 - r.Kv_ClassTemp(d, t));
            }
            hand += q[d] * 1.2156 * degreeHours * yearHours[d] / hours / 1000;
        }
        EXPECT_NEAR(intake, hand, 0.01 * std::fabs(hand));
    }
}

// "No heating after the heat recovery" with a pre-heater to 5 °C: the
// pre-heater warms the air the intake delivers at 0 °C, by hand 2.5 × 1.2156
// × (5 − 0) = 15.195 W/m² by day in every class of the school, the night's
// 0.5 × 1.2156 × 5 = 3.039 W/m²; before, it was booked from the outdoor air
// (30.39 W/m² by day at −5 °C), and the fans' heat with the exhaust air
// took the difference. Without the curve the intake is the outdoor air and
// the pre-heater's power at −5 °C is 2.5 × 1.2156 × 10 = 30.39 W/m².
TEST(IntakeAirCurve, APreHeaterBehindTheIntakeWarmsTheAirTheIntakeDelivers) {
    const auto s = test::QuietSession(kGoteborg);
    ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
    KD7module& p = s->project();
    IntakeAtZero(p);
    for (int u = 1; u <= 2; ++u) {
        p.ventilation.Bv_HxOptions(u, 3) = 1;
        p.ventilation.Bv_MinTempBeforeHX(u) = 5;
    }
    const RunOutcome out = D____M_A_I_N(p, s->run(), {}, nullptr);
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    for (const int t : {-20, -10, 0, 10, 30}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(p.run.Bv_HeatParts(1, 1, t), 15.195, 0.01);
        EXPECT_NEAR(p.run.Bv_HeatParts(1, 2, t), 3.039, 0.01);
    }
    for (int u = 1; u <= 2; ++u) p.ventilation.Bl_AirControlOptionProject(u, 0) = 0;
    const RunOutcome plain = D____M_A_I_N(p, s->run(), {}, nullptr);
    ASSERT_TRUE(plain.ok) << plain.step << ": " << plain.message;
    EXPECT_NEAR(p.run.Bv_HeatParts(1, 1, -10), 30.39, 0.01);
}

// The water-borne office with the intake-air curve at 0 °C and the
// outdoor-temperature-controlled flow: from 0.5 °C up the day runs 2.0
// l/s·m² and its supply air is heated to what the room needs. The leaks let
// in the outdoor air, as the heating and the balance reckon them, not the
// intake's 0 °C: reckoned against 0 °C the supply air was heated for a leak
// loss 0.182 W/m²·K × (outdoor − 0) too large (0.91 W/m² at 5 °C), the
// day part open by that much in each class up to 7.5 °C, and the year open
// by 2.14 % (4.48 kWh/m²) in silence on Malmö. A variable-air-volume system
// asked its supply air the same way (the standard set with the curve open by
// 0.37 %, the dwelling made variable-air-volume by 1.96 %).
TEST(IntakeAirCurve, TheSupplyAirIsHeatedForLeaksThatLetInTheOutdoorAir) {
    constexpr int kMalmo = 0;
    struct Case {
        const char* name;
        int kind;
        int system;  // 0: the set's own
    };
    for (const Case& c : {Case{"office (water-borne)", KindOffice, 0}, Case{"standard set (VAV)", KindStandard, 0},
                          Case{"dwelling made VAV", KindDwelling, 2}}) {
        SCOPED_TRACE(c.name);
        const auto s = test::QuietSession(kMalmo);
        ASSERT_TRUE(test::NewCalculated(*s, c.kind));
        KD7module& p = s->project();
        if (c.system != 0) p.ventilation.Bv_Systemval(1) = p.ventilation.Bv_Systemval(2) = static_cast<int16_t>(c.system);
        IntakeAtZero(p);
        if (c.kind == KindOffice) {
            ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
            for (int u = 1; u <= 2; ++u) p.ventilation.Bl_AirControlOptionProject(u, 1) = 1;
        }
        test::ClassTableBeforeClosure steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        const RunState& r = p.run;
        int supplied = 0;
        for (int t = -100; t <= 100; ++t)
            for (int d = 1; d <= 2; ++d) {
                // The warmest classes have no night hours and count a stand-in
                // night: left out here.
                if (!(steps.hours(1, t) > 0 && steps.hours(2, t) > 0)) continue;
                EXPECT_NEAR(steps.table(d, kBalanceImbalance, t), 0.0f, 0.05f) << "class " << t << ", day part " << d;
                // The office's mild days whose supply air is heated: the
                // intake lies more than 0.5 K below the outdoor air.
                if (c.kind == KindOffice && d == 1 && t >= 1 && t <= 15 && steps.table(d, 2, t) > 0.1f) ++supplied;
            }
        if (c.kind == KindOffice) {
            EXPECT_GE(supplied, 10);
            EXPECT_FLOAT_EQ(r.IntakeTemp(1, 1, 10), 0.0f);
            EXPECT_FLOAT_EQ(r.Kv_ClassTemp(1, 10), 5.0f);
        }
        const CalculationSummary sum = test::SummaryOf(p, "");
        ASSERT_TRUE(sum.current) << sum.reason;
        EXPECT_LT(std::fabs(SummaryValue(sum, "balance", "imbalance_share")), 0.05);
    }
}

}  // namespace
}  // namespace kd7
