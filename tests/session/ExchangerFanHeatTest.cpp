// With heat recovery running, the supply fan's rise after the exchanger is
// fan heat, not coil heat: the air reaches the coils warmer by the fan's
// share after the exchanger whether or not the exchanger runs, so the
// heating battery lifts it only from there.
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

struct Chain {
    int withRecovery = 0, without = 0, coilHeats = 0;
};

// After each year loop of the first user-day type: in every class with air
// flow that the exchanger heats, the air into the coils is the exchanger's
// outlet plus the supply fan's share after it, and the coil heats from there.
class AfterYearLoop : public DriverSteps {
public:
    Chain seen;
    double share = 0;  // per cent of the fans' rise after the exchanger
    void Run(DriverStep step, RunFrame& f) override {
        DriverSteps::Run(step, f);
        if (step != DriverStep::YearLoop || f.run.USERDAY_I != 1) return;
        const RunState& r = f.run;
        share = f.vent.Bv_SysLossTable(1, 1, 2);
        for (int d = 1; d <= 2; ++d)
            for (int t = -100; t <= 100; ++t) {
                const double q = r.Bv_FlowByClass(1, d, t);
                if (q < 0.01 || r.Kv_ClassHours(d, t) <= 0) continue;
                const double qc = q * 1.2156;
                const double fanAfter = share / 100 * r.Bv_FanTempRise(d, t);
                const double hx = r.Bv_HeatParts(0, d, t) / qc;  // the exchanger's rise, K
                const double in1 = r.InAirTemp_1(1, d, t), in2 = r.InAirTemp_2(1, d, t), in3 = r.InAirTemp_3(1, d, t);
                if (in1 > in3) continue;  // the cooling side
                if (hx > 0.01) ++seen.withRecovery;
                else ++seen.without;
                EXPECT_NEAR(in2, in1 + hx + fanAfter, 0.01) << "class " << t << ", day part " << d << ", exchanger "
                                                            << hx << " K";
                const double coil = r.Bv_HeatParts(1, d, t) / qc;
                if (coil > 0.01 && f.vent.Bv_MinTempBeforeHX(1) < -50) {
                    ++seen.coilHeats;
                    EXPECT_NEAR(coil, in3 - in2, 0.01) << "class " << t << ", day part " << d;
                }
            }
    }
};

TEST(ExchangerFanHeat, TheFansRiseAfterTheExchangerReachesTheCoilsInEveryBranch) {
    for (int kind : {KindStandard, KindSchool}) {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, kind));
        KD7module p = s->project();
        // Half the fans' rise after the exchanger, so the rule shows.
        for (int u = 1; u <= 2; ++u) {
            p.ventilation.Bv_SysLossTable(u, 1, 1) = 0;
            p.ventilation.Bv_SysLossTable(u, 1, 2) = 50;
        }
        AfterYearLoop steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        EXPECT_EQ(steps.share, 50);
        EXPECT_GT(steps.seen.withRecovery, 20) << "kind " << kind;
        EXPECT_GT(steps.seen.coilHeats, 5) << "kind " << kind;
    }
}

}  // namespace
}  // namespace kd7
