// The year balance of a default set before its closure: the balance rows of
// the outdoor classes, weighted by their hours and the year scaling, agree
// with the parts booked to the year result set, and for the dwelling (an
// exhaust-air system) what the year leaves open is below 0.1 % of the losses.
// The runs here have the solar load switched off: the checks were made for
// sunless runs; with the sun, what the year leaves open is checked in
// BalanceClosureTest.
#include "session/HeadlessSession.h"
#include "results/balance/EnergyBalance.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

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
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, kind));
        KD7module p = s->project();
        // These rows were pinned on runs without the sun; the sun's share of
        // the balance is checked where the closure is (BalanceClosureTest).
        p.climate.tables.SOLBELASTNING = false;
        BeforeBalances steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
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

// Every default set: what the year would leave open before its closure
// without the two losses booked for it is the fans' heat that the air chain
// does not carry (the temperature rise counts
// fan times motor efficiency, and the supply fan's share after the coils is
// not carried) and the surplus of warm classes with no air flow, whose room
// stays at its set point. Both are worked out here from the air streams
// (q·c·ΔT of supply and exhaust); beyond them the year closes within 0.6 %
// of the losses, and the dwelling (exhaust air) within 0.1 % in all.
class StreamsAtBalances : public BeforeBalances {
public:
    double fanNotCarried = 0, noFlowSurplus = 0;
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::YearLoop) {
            DriverSteps::Run(step, f);
            const RunState& r = f.run;
            const int u = r.USERDAY_I;
            const auto& bal = f.results.BalanceByDayTemp;
            for (int d = 1; d <= 2; ++d)
                for (int t = -100; t <= 100; ++t) {
                    const double h = double(r.Kv_ClassHours(d, t)) * r.Kv_YearScale(d);
                    if (h == 0) continue;
                    const double qc = r.Bv_FlowByClass(u, d, t) * 1.2156;
                    if (qc < 1e-6) {
                        // What the parts of the class leave over, from their rows.
                        double rows = 0;
                        for (int k = 1; k <= kBalanceParts; ++k) rows += bal(d, k, t);
                        noFlowSurplus += rows * h;
                        continue;
                    }
                    // Heat the streams take on between intake and exhaust that
                    // neither the room nor the coils nor the cooling battery gave.
                    const double streams = qc * (r.ReturnTemp_3(u, d, t) - r.Kv_ClassTemp(d, t)) -
                                           qc * (r.ReturnTemp_Room(u, d, t) - r.InAirTemp_Room(u, d, t)) -
                                           bal(d, 2, t) - bal(d, 8, t);
                    fanNotCarried += (bal(d, 5, t) - streams) * h;
                }
            return;
        }
        BeforeBalances::Run(step, f);
    }
};

TEST(YearBalance, EveryDefaultSetLeavesOpenOnlyTheFanHeatTheAirDoesNotCarry) {
    struct Case {
        int kind;
        const char* name;
    };
    for (const Case c : {Case{KindStandard, "standard"}, Case{KindOffice, "office"}, Case{KindDwelling, "dwelling"},
                         Case{KindSchool, "school"}}) {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, c.kind)) << c.name;
        KD7module p = s->project();
        // Without the sun, as the streams above were worked out for; the sun's
        // share is checked where the closure is (BalanceClosureTest).
        p.climate.tables.SOLBELASTNING = false;
        StreamsAtBalances steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << c.name << ": " << out.step << ": " << out.message;
        const double losses = -BalanceLosses(steps.year, 0);
        ASSERT_GT(losses, 1000.0) << c.name;
        // What the year leaves open without the two losses booked for it.
        const double fanOut = steps.year.FanHeatOut()->Ene(0), airedOut = steps.year.HeatAiredOut()->Ene(0);
        const double open = p.results.YearBalanceResidual + fanOut + airedOut;
        EXPECT_LT(std::fabs(open - steps.fanNotCarried - steps.noFlowSurplus), 0.006 * losses)
            << c.name << ": open " << open << ", fan heat not carried " << steps.fanNotCarried
            << ", surplus without flow " << steps.noFlowSurplus << " Wh/m2";
        // The balance books them: the fan heat as the streams give it, the
        // surplus without flow (its positive part) as aired out.
        EXPECT_NEAR(fanOut, steps.fanNotCarried, 0.001 * losses) << c.name;
        EXPECT_GE(airedOut, steps.noFlowSurplus - 0.001 * losses) << c.name;
        EXPECT_LT(std::fabs(p.results.YearBalanceResidual), 0.005 * losses) << c.name;
        if (c.kind == KindDwelling) {
            EXPECT_LT(std::fabs(open), 0.001 * losses);
        } else {
            EXPECT_GT(steps.fanNotCarried, 0.02 * losses) << c.name;
        }
    }
}

}  // namespace
}  // namespace kd7
