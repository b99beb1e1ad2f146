// The energy balance closes for every building before the closure spreads
// anything: each default set at each built-in site, and variants of them
// (heat recovery off, water-borne cooling, a high fan power, two user-day
// types), leave less than 0.5 % of the year's losses open. The fans' heat
// that no air stream carries and a surplus aired out are losses of their
// own, so nothing of them is hidden in the envelope items.
#include "results/EnergyBalance.h"
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace kd7 {
namespace {

// The year and month sets just before the balances close them.
class BeforeClosure : public DriverSteps {
public:
    ResultatClass year;
    FixedArray<ResultatClass, Dim<1, 12>> months;
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::EnergyBalances) {
            year = f.results.YearResultSet;
            for (int m = 1; m <= 12; ++m) months(m) = f.results.MonthResultSets(1, m);
        }
        DriverSteps::Run(step, f);
    }
};

struct Open {
    double losses = 0, year = 0;  // Wh/m², before the closure
    double worstMonthShare = 0;   // largest |residual| / losses of a month
};

Open OpenOf(ProjectSession& s) {
    KD7module p = s.project();
    BeforeClosure steps;
    const RunOutcome out = D____M_A_I_N(p, s.run(), {}, &steps);
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    Open o;
    o.losses = -BalanceLosses(steps.year, 0);
    o.year = BalanceGains(steps.year, 0) + BalanceLosses(steps.year, 0);
    EXPECT_NEAR(p.results.YearBalanceResidual, o.year, 1e-3 * o.losses + 1);
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& ms = steps.months(m);
        // The heat leaving in the month: cooling, the further losses, account 1.
        double out1 = 0;
        for (int k = 11; k <= kBalanceParts; ++k) out1 += BalancePart(ms, k, 1).Ene(0);
        const double leaving = out1 + BalancePart(ms, 8).Ene(0) + BalancePart(ms, 9).Ene(0) +
                               BalancePart(ms, 10).Ene(0) + BalancePart(ms, kBalanceFanHeatOut).Ene(0) +
                               BalancePart(ms, kBalanceHeatAiredOut).Ene(0);
        if (leaving <= 1) continue;
        const double r = BalanceGains(ms, 0) + BalanceLossesMonth(ms, 0);
        o.worstMonthShare = std::max(o.worstMonthShare, std::fabs(r) / leaving);
    }
    return o;
}

const char* KindName(int kind) {
    switch (kind) {
        case KindStandard: return "standard";
        case KindOffice: return "office";
        case KindDwelling: return "dwelling";
        default: return "school";
    }
}

TEST(BalanceClosure, EveryDefaultSetAtEverySiteLeavesLessThanHalfAPerCentOpen) {
    for (int site = 0; site <= 5; ++site)
        for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
            const auto s = test::QuietSession(site);
            ASSERT_TRUE(test::NewCalculated(*s, kind)) << KindName(kind) << " at site " << site;
            const Open o = OpenOf(*s);
            ASSERT_GT(o.losses, 1000.0);
            EXPECT_LT(std::fabs(o.year), 0.005 * o.losses)
                << KindName(kind) << " at site " << site << ": open " << o.year << " of " << o.losses << " Wh/m2";
            EXPECT_LT(o.worstMonthShare, 0.01) << KindName(kind) << " at site " << site;
            // The items the closure spreads nothing to are booked in full.
            const ResultatClass& y = s->project().results.YearResultSet;
            EXPECT_GE(y.FanHeatOut()->Ene(0), -1.0f);
            EXPECT_LE(y.FanHeatOut()->Ene(0), y.FanPart()->Ene(0) + 1.0f);
            EXPECT_GE(y.HeatAiredOut()->Ene(0), 0.0f);
        }
}

struct Variant {
    const char* name;
    int kind;
    std::function<void(KD7module&)> change;
    std::function<void(const ResultatClass&)> check;  // that the variant is what it says
};

TEST(BalanceClosure, VariantsOfTheDefaultSetsCloseToo) {
    const Variant variants[] = {
        {"standard, heat recovery off", KindStandard,
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Verkningsgrad(u) = 0;
         },
         [](const ResultatClass& y) { EXPECT_LT(y.HeatHX()->Ene(0), 1.0f); }},
        {"office, heat recovery off", KindOffice,
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Verkningsgrad(u) = 0;
         },
         [](const ResultatClass& y) { EXPECT_LT(y.HeatHX()->Ene(0), 1.0f); }},
        {"standard, water-borne cooling", KindStandard,
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) {
                 p.ventilation.Bv_Systemval(u) = 3;
                 p.ventilation.Bl_AC(u) = 1;
             }
         },
         [](const ResultatClass& y) { EXPECT_GT(y.CoolMachWater()->Ene(0), 10.0f); }},
        {"standard, three times the fan power", KindStandard,
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Fantal(u) *= 3;
         },
         [](const ResultatClass& y) { EXPECT_GT(y.FanPart()->Ene(0), 40000.0f); }},
        {"school, three times the fan power", KindSchool,
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Fantal(u) *= 3;
         },
         [](const ResultatClass&) {}},
        {"dwelling, two user-day types", KindDwelling, [](KD7module& p) { p.loads.Pl_SplitLoads = 1; },
         [](const ResultatClass&) {}},
        {"office, two user-day types", KindOffice, [](KD7module& p) { p.loads.Pl_SplitLoads = 1; },
         [](const ResultatClass&) {}},
    };
    for (const Variant& v : variants) {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, v.kind)) << v.name;
        v.change(s->project());
        const RunOutcome out = s->Calculate("Recalc");
        ASSERT_TRUE(out.ok) << v.name << ": " << out.step << ": " << out.message;
        v.check(s->project().results.YearResultSet);
        const Open o = OpenOf(*s);
        ASSERT_GT(o.losses, 1000.0) << v.name;
        EXPECT_LT(std::fabs(o.year), 0.005 * o.losses) << v.name << ": open " << o.year << " of " << o.losses;
        EXPECT_LT(o.worstMonthShare, 0.01) << v.name;
    }
}

}  // namespace
}  // namespace kd7
