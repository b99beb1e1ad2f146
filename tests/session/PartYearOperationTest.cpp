// Operation for part of the year, as a run of the new dwelling: every month
// keeps its days of operation and the year is the sum of its months. The
// hand figures come from a whole-year run's month table: each month's
// figure times its days of operation over its days, summed here. District
// heating is bought at the unit's efficiency for the heating and hot water.
#include "output/CalculationSummary.h"
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/driver/RunInvariants.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace kd7 {
namespace {

constexpr int kMonthDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string Month(const char* item, int m) {
    char b[32];
    std::snprintf(b, sizeof b, "%s_%02d", item, m);
    return b;
}

double Figure(const CalculationSummary& s, const char* section, const std::string& key) {
    const SummaryFigure* f = s.Find(section, key);
    EXPECT_NE(f, nullptr) << section << " " << key;
    return f ? f->value : -1;
}

TEST(PartYearOperation, EachMonthKeepsItsDaysOfOperationAndTheYearIsTheirSum) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const CalculationSummary whole = test::SummaryOf(s->project(), "whole year");
    ASSERT_TRUE(whole.current) << whole.reason;
    // The dwelling's heat comes from one district-heating unit.
    const auto& supply = s->project().run.SupplyRun.EnergySupply;
    ASSERT_EQ(supply.UnitNr, 1);
    const auto unit = supply.Unit(1);
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->FuelNr, 1);
    const double efficiency = double(unit->Efficiency) * unit->Energy;
    ASSERT_GT(efficiency, 0);
    const std::optional<float> wholeSpecific = s->project().run.Bbr24Check.SpecifikEnergi;
    ASSERT_TRUE(wholeSpecific && *wholeSpecific > 10);

    struct Case {
        const char* what;
        float days[13];
        bool half;  // every month at half its days
    };
    const Case cases[] = {
        {"half of every month", {0, 15.5f, 14, 15.5f, 15, 15.5f, 15, 15.5f, 15.5f, 15, 15.5f, 15, 15.5f}, true},
        {"a winter school: summer off, October from the 16th",
         {0, 31, 28, 31, 30, 31, 0, 0, 0, 30, 16, 30, 31}, false},
    };
    // The items of the month table with their year figure (kWh/m²).
    const char* const items[] = {"heating", "hot_water", "fans", "electricity"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KD7module p = s->project();
        p.results.PartYearMode = 1;
        for (int m = 1; m <= 12; ++m) p.results.OperatingDays(m) = c.days[m];
        const RunOutcome out = JudgeRun(p, {}, s->run(), D____M_A_I_N(p, s->run()));
        ASSERT_TRUE(out.ok) << out.message << " " << p.results.NotCurrentReason;
        ASSERT_TRUE(p.results.ResultsCurrent);
        const CalculationSummary part = test::SummaryOf(p, "part year");
        ASSERT_TRUE(part.current) << part.reason;

        double hand[4] = {};
        for (int i = 0; i < 4; ++i) {
            double months = 0;
            for (int m = 1; m <= 12; ++m) {
                const double share = double(c.days[m]) / kMonthDays[m];
                const double expected = Figure(whole, "months", Month(items[i], m)) * share;
                const double got = Figure(part, "months", Month(items[i], m));
                EXPECT_NEAR(got, expected, 1e-4 + 1e-5 * std::fabs(expected)) << items[i] << " month " << m;
                if (c.days[m] == 0) {
                    EXPECT_EQ(got, 0.0) << items[i] << " month " << m;
                }
                hand[i] += expected;
                months += got;
            }
            const std::string year = std::string(items[i]) + "_year";
            EXPECT_NEAR(Figure(part, "months", year), hand[i], 1e-3) << items[i];
            EXPECT_NEAR(Figure(part, "months", year), months, 1e-3) << items[i];
        }
        const double heating = hand[0], hotWater = hand[1], fans = hand[2], electricity = hand[3];
        EXPECT_NEAR(Figure(part, "energy", "heating"), heating, 1e-3);
        EXPECT_NEAR(Figure(part, "energy", "hot_water"), hotWater, 1e-3);
        EXPECT_NEAR(Figure(part, "energy", "fans"), fans, 1e-3);
        // What the supply unit buys follows the heat of the days of operation.
        EXPECT_NEAR(Figure(part, "bought", "district_heating"), (heating + hotWater) / efficiency, 2e-3);
        EXPECT_NEAR(Figure(part, "bought", "electricity"), electricity, 2e-3);
        EXPECT_NEAR(Figure(part, "bought", "total"), (heating + hotWater) / efficiency + electricity, 4e-3);
        // The balance of the year closes over the days of operation.
        EXPECT_NEAR(Figure(part, "balance", "imbalance"), 0.0, 0.01);
        EXPECT_NEAR(Figure(part, "balance", "gains"), Figure(part, "balance", "losses"), 0.01);
        EXPECT_LT(Figure(part, "balance", "gains"), Figure(whole, "balance", "gains"));
        // The check's specific energy is a weighted sum of the bought
        // energies: half of every month's operation halves it.
        const std::optional<float> specific = p.run.Bbr24Check.SpecifikEnergi;
        ASSERT_TRUE(specific);
        if (c.half) {
            EXPECT_NEAR(*specific, *wholeSpecific / 2.0, 0.01);
        } else {
            EXPECT_LT(*specific, *wholeSpecific);
        }
    }
}

}  // namespace
}  // namespace kd7
