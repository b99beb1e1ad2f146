// The year balance of a default set before its closure: the balance rows of
// the outdoor classes, weighted by their hours and the year scaling, agree
// with the parts booked to the year result set, and for the dwelling (an
// exhaust-air system) what the year leaves open is below 0.1 % of the losses.
#include "output/HeadlessSession.h"
#include "results/EnergyBalance.h"
#include "simulation/Driver.h"
#include "simulation/KD7module.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

HeadlessOptions Quiet() {
    HeadlessOptions o;
    o.dataDir = fs::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    return o;
}

// Keeps the year set, the balance table and the class hours as they are
// just before the balances close them.
class BeforeBalances : public DriverSteps {
public:
    ResultatClass year;
    FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>> table{};
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> hours{};
    FixedArray<float, Dim<0, 2>> scale{};
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::EnergyBalances) {
            year = f.results.YearResultSet;
            table = f.results.BalanceByDayTemp;
            hours = f.run.Kv_ClassHours;
            scale = f.run.Kv_YearScale;
        }
        DriverSteps::Run(step, f);
    }
};

TEST(YearBalance, ClassRowsAddUpToTheYearPartsAndTheDwellingCloses) {
    for (int kind : {KindDwelling, KindOffice}) {
        HeadlessSession s(Quiet());
        ASSERT_TRUE(s.NewProject(kind));
        KD7module p = s.project();
        BeforeBalances steps;
        const RunOutcome out = D____M_A_I_N(p, s.run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        const double losses = -BalanceLosses(steps.year, 0);
        ASSERT_GT(losses, 1000.0);
        for (int k = 1; k <= kBalanceParts; ++k) {
            double rows = 0;
            for (int d = 1; d <= 2; ++d)
                for (int t = -100; t <= 100; ++t)
                    rows += double(steps.table(d, k, t)) * steps.hours(d, t) * steps.scale(d);
            const double booked = k <= 10 ? BalancePartSign(k) * BalancePart(steps.year, k).Ene(0)
                                           : BalancePart(steps.year, k, 2).Ene(0) - BalancePart(steps.year, k, 1).Ene(0);
            EXPECT_NEAR(booked, rows, 2e-4 * losses) << "kind " << kind << ", part " << k << " "
                                                     << BalancePartCaption(k);
        }
        if (kind == KindDwelling) {
            // Gains plus losses with heat entering through the envelope, which
            // the summer hours hold, counted too.
            double open = BalanceGains(steps.year, 0) + BalanceLosses(steps.year, 0);
            for (int k = 11; k <= kBalanceParts; ++k) open += BalancePart(steps.year, k, 2).Ene(0);
            EXPECT_LT(std::fabs(open), 0.001 * losses);
            EXPECT_LT(std::fabs(p.results.YearBalanceResidual), 0.001 * losses);
        }
    }
}

}  // namespace
}  // namespace kd7
