// A new office with an adjoining part behind 50 m² at U 0.5 W/(m²·K): the
// run takes the part's conductance, 25 W/K, into its balance and still
// passes its invariants; a part whose conductance or temperature is no
// number stops the run with its reason instead of carrying into it.
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kd7 {
namespace {

// The adjoining part's conductance as the pass leaves it.
class AfterAdjoiningStep : public DriverSteps {
public:
    float ua = -1;
    void Run(DriverStep step, RunFrame& f) override {
        DriverSteps::Run(step, f);
        if (step == DriverStep::AdjoiningPartUA) ua = f.run.Bv_UA(7);
    }
};

struct Outcome {
    float ua = -1;
    double heating = 0;  // kWh/m²
    double residual = 0;
    double degreeHours = 0;  // Σ hours × (indoor − part), K·h
    bool ok = false;
};

Outcome Calculate(KD7module p, RunContext& ctx, float partTemp) {
    AfterAdjoiningStep steps;
    const RunOutcome out = D____M_A_I_N(p, ctx, {}, &steps);
    Outcome o;
    o.ok = out.ok;
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    o.ua = steps.ua;
    const auto& y = p.results.YearResultSet;
    o.heating = y.HeatRad()->Ene(0) + y.HeatBatt()->Ene(0);
    o.residual = p.results.YearBalanceResidual;
    for (int d = 1; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t)
            o.degreeHours += p.run.Kv_ClassHours(d, t) * (p.run.ReturnTemp_Room(1, d, t) - partTemp);
    return o;
}

TEST(AdjoiningPartRun, ConductanceIsTakenAndTheRunPassesItsInvariants) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module without = s->project();
    KD7module with = without;
    auto& part = with.ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = 10;
    part.Temp(1) = 10;
    const Outcome a = Calculate(without, s->run(), 10);
    const Outcome b = Calculate(with, s->run(), 10);
    EXPECT_FLOAT_EQ(a.ua, 0.0f);
    EXPECT_FLOAT_EQ(b.ua, 25.0f);  // 50 m² × 0.5 W/(m²·K)
    EXPECT_TRUE(a.ok && b.ok);
    EXPECT_TRUE(std::isfinite(b.heating));
    EXPECT_TRUE(std::isfinite(b.residual));
}

TEST(AdjoiningPartRun, PartThatIsNoNumberStopsTheRunWithItsReason) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float area, u, tDay, tNight;
    };
    for (const Case c : {Case{"area NaN", nan, 0.5f, 10, 10}, Case{"U infinite", 50, inf, 10, 10},
                         Case{"area negative", -50, 0.5f, 10, 10}, Case{"night temperature NaN", 50, 0.5f, 10, nan}}) {
        KD7module p = s->project();
        auto& part = p.ventilation.ExternalPart;
        part.Area(6) = c.area;
        part.Uval(6) = c.u;
        part.Temp(0) = c.tDay;
        part.Temp(1) = c.tNight;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {});
        EXPECT_FALSE(out.ok) << c.what;
        EXPECT_EQ(out.step, "AdjoiningPartUA") << c.what;
        EXPECT_NE(out.message.find("W/K"), std::string::npos) << c.what << ": " << out.message;
        EXPECT_FALSE(p.results.ResultsCurrent) << c.what;
    }
}

}  // namespace
}  // namespace kd7
