// The heat the building's store moves between the day parts is booked as an
// item of its own: the heating sees the moved gains, the balance the gains as
// they arise. In the dwelling the gains are constant over the classes, so the
// store takes the same power from every night and gives it to every day: over
// a year (3650 day hours, 5110 night hours) it returns what it took, and the
// heated months, whose day and night hours differ from the year's, close.
#include "results/balance/EnergyBalance.h"
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kd7 {
namespace {

class BeforeClosure : public DriverSteps {
public:
    ResultatClass year;
    std::vector<ResultatClass> months;
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::EnergyBalances) {
            year = f.results.YearResultSet;
            for (int m = 1; m <= 12; ++m) months.push_back(f.results.MonthResultSets(1, m));
        }
        DriverSteps::Run(step, f);
    }
};

TEST(StoredDayNight, TheDwellingsStoreReturnsOverTheYearWhatItTookAndItsHeatedMonthsClose) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module p = s->project();
    BeforeClosure steps;
    ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
    const FysikalClass& store = *steps.year.HeatStoredDayNight();

    // Hand figure: the dwelling's gains as they arise and as the store has
    // moved them (lighting, persons, equipment; winter values, which the
    // dwelling keeps all year), times the day part's 3650 hours.
    double dayShift = 0, nightShift = 0;
    for (int i = 1; i <= 3; ++i) {
        dayShift += static_cast<double>(steps.year.user(i, 2)->Ene(1)) - steps.year.Exch(i, 2)->Ene(1);
        nightShift += static_cast<double>(steps.year.user(i, 2)->Ene(2)) - steps.year.Exch(i, 2)->Ene(2);
    }
    ASSERT_GT(std::fabs(dayShift), 0.5);
    // What the night gives is what the day takes, over the whole day.
    EXPECT_NEAR(10 * dayShift, -14 * nightShift, 1e-3 * std::fabs(10 * dayShift));
    EXPECT_NEAR(store.Ene(1), 3650 * dayShift, 0.01 * std::fabs(3650 * dayShift));
    EXPECT_NEAR(store.Ene(2), 5110 * nightShift, 0.01 * std::fabs(5110 * nightShift));
    EXPECT_NEAR(store.Ene(0), 0.0, 0.01 * std::fabs(store.Ene(1)));

    // The heated months (no free-floating classes) close before their
    // closure; without the item each left 3–5 % of its losses open.
    ASSERT_EQ(steps.months.size(), 12u);
    for (int m : {1, 2, 3, 4, 10, 11, 12}) {
        const ResultatClass& ms = steps.months[static_cast<std::size_t>(m - 1)];
        // (With day-to-day weather a winter month's hours lie partly in classes
        // whose parts both heat, where the store moves little, but it is at work.)
        if (m <= 2 || m == 12) { EXPECT_GT(std::fabs(ms.HeatStoredDayNight()->Ene(0)), 50.0f) << "month " << m; }
        double leaving = 0;
        for (int k : kBalanceAllParts)
            if (BalancePartSign(k) < 0) leaving += BalancePart(ms, k, 1).Ene(0);
        ASSERT_GT(leaving, 1000.0);
        const double r = BalanceGains(ms, 0) + BalanceLossesMonth(ms, 0);
        EXPECT_LT(std::fabs(r), 0.001 * leaving) << "month " << m;
    }
}

}  // namespace
}  // namespace kd7
