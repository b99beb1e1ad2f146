// Active night cooling in a class whose forced outdoor air would need heating
// even at the hygiene flow: the night has no surplus to cool away, and the
// year loop runs it at the hygiene flow on the system's own supply air, as a
// night without forced cooling. The room's course must be worked out on that
// night too; it was worked out on the forced air (the 16 °C low limit) with
// the forced night's drift, so the night went unheated and the store took
// what the air the balance books did not.
#include "simulation/driver/Driver.h"

#include "output/CalculationSummary.h"
#include "results/balance/EnergyBalance.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

constexpr int kGoteborg = 2;

// The night as the course before the year loop left it, per class.
struct NightCourse : test::ClassTableBeforeClosure {
    float room[201]{}, day[201]{};
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::UserPartsFromLoads && f.run.USERDAY_I == 1)
            for (int t = -100; t <= 100; ++t) {
                room[t + 100] = f.run.ReturnTemp_Room(1, 2, t);
                day[t + 100] = f.run.ReturnTemp_Room(1, 1, t);
            }
        test::ClassTableBeforeClosure::Run(step, f);
    }
};

struct SchoolRun {
    std::unique_ptr<ProjectSession> session;
    KD7module project;
    NightCourse course;
};

std::unique_ptr<SchoolRun> School(bool forced) {
    auto r = std::make_unique<SchoolRun>();
    r->session = test::QuietSession(kGoteborg);
    if (!test::NewCalculated(*r->session, KindSchool)) return nullptr;
    r->project = r->session->project();
    const float on = forced ? 1.0f : 0.0f;
    r->project.ventilation.Bl_ForcedNightCool(1) = r->project.ventilation.Bl_ForcedNightCool(2) = on;
    if (!D____M_A_I_N(r->project, r->session->run(), {}, &r->course).ok) return nullptr;
    return r;
}

// Class 14 °C by night, 117 h, by hand: the forced air is the 16 °C low
// limit; at the hygiene flow of 0.50 l/s·m² (0.608 W/m²·K of air) the room
// falls below its 20 °C minimum on it, so the night runs that flow on the
// day's 18 °C air. The room then floats at 20.65 °C and takes
// 0.50 × 1.2156 × (20.65 − 18) = 1.61 W/m² into the air; the air the room
// needs to hold its minimum is 18.48 °C, 0.48 K more than it gets:
// 0.50 × 1.2156 × 0.48 = 0.29 W/m² of heat. The course on the forced air
// had the room at 20.07 °C and no heat, the store making up the rest.
TEST(ForcedNightWithoutSurplus, TheCourseRunsTheNightTheYearBooks) {
    const auto forced = School(true), plain = School(false);
    ASSERT_TRUE(forced && plain);
    const RunState& r = forced->project.run;
    for (const int t : {27, 28, 29}) {
        SCOPED_TRACE(t);
        const int i = t + 100;
        ASSERT_GT(forced->course.hours(2, t), 0);
        ASSERT_NEAR(r.Kv_ClassTemp(2, t), t / 2.0f, 0.3f);
        // The balance books the hygiene flow on the day's air.
        EXPECT_NEAR(r.Bv_FlowByClass(1, 2, t), r.Bv_HygienFlowRun(1, 2), 0.001f);
        EXPECT_NEAR(r.Bv_FlowByClass(1, 2, t), 0.50f, 0.01f);
        EXPECT_NEAR(r.InAirTemp_Room(1, 2, t), 18.0f, 0.005f);
        // The course ran that night: the night and the day of the school
        // without forced cooling, the night's heat what the air lacks.
        EXPECT_NEAR(forced->course.room[i], plain->course.room[i], 0.005f);
        EXPECT_NEAR(forced->course.day[i], plain->course.day[i], 0.005f);
        const double lack = 0.50 * 1.2156 * (r.Bv_SupplyAirTempNeed(1, 2, t) - 18.0);
        EXPECT_NEAR(forced->course.table(2, 1, t), lack, 0.01);
        EXPECT_NEAR(forced->course.table(2, kBalanceStorage, t), plain->course.table(2, kBalanceStorage, t), 0.01f);
        EXPECT_NEAR(forced->course.table(2, kBalanceImbalance, t), 0.0f, 0.01f);
    }
    const int i = 28 + 100;
    EXPECT_NEAR(forced->course.room[i], 20.65f, 0.01f);
    EXPECT_NEAR(0.50 * 1.2156 * (forced->course.room[i] - 18.0), 1.61, 0.01);
    EXPECT_NEAR(r.Bv_SupplyAirTempNeed(1, 2, 28), 18.48f, 0.01f);
    EXPECT_NEAR(forced->course.table(2, 1, 28), 0.29f, 0.01f);
    // A warmer class with a surplus still cools by night on the forced air.
    EXPECT_NEAR(r.InAirTemp_Room(1, 2, 30), 16.0f, 0.005f);
    EXPECT_GT(r.Bv_FlowByClass(1, 2, 30), r.Bv_HygienFlowRun(1, 2) + 0.1f);
}

// The year of the school with active night cooling: the nights without a
// surplus are heated as without it, and the balance stays as closed as the
// school's own.
TEST(ForcedNightWithoutSurplus, TheYearHeatsTheNightsWithoutASurplus) {
    double heat[2]{}, open[2]{};
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced night" : "the school's own");
        const auto s = test::QuietSession(kGoteborg);
        ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
        KD7module& p = s->project();
        if (forced) p.ventilation.Bl_ForcedNightCool(1) = p.ventilation.Bl_ForcedNightCool(2) = 1;
        const RunOutcome out = s->Calculate("forced night");
        ASSERT_TRUE(out.ok) << out.message;
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure *o = sum.Find("balance", "imbalance"), *h = sum.Find("energy", "heating");
        ASSERT_TRUE(o && h);
        heat[forced] = h->value;
        open[forced] = o->value;
    }
    // The forced nights with a surplus need no heat (their classes are
    // warmer), so the year's heat is the school's own.
    EXPECT_NEAR(heat[1], heat[0], 0.01);
    EXPECT_NEAR(heat[0], 47.58, 0.01);
    EXPECT_NEAR(open[1], open[0], 0.005);
}

}  // namespace
}  // namespace kd7
