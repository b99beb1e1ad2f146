// "Do not cool the supply air": above the balance temperature the supply air
// is the outdoor air 1 K warmer, at least the low limit (16 °C in the
// school), where the school's own curve gives 18 °C. The year loop books the
// air at 16 °C; the room's course was worked out with 18 °C air, so where
// the day floats the extra ventilation loss had no heat and no store behind
// it: the year's balance of the school on Göteborg was open by −5.3 kWh/m².
#include "simulation/driver/Driver.h"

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

struct SchoolRun {
    std::unique_ptr<ProjectSession> session;
    KD7module project;
    test::ClassTableBeforeClosure steps;
};

std::unique_ptr<SchoolRun> School(bool uncooled) {
    auto r = std::make_unique<SchoolRun>();
    r->session = test::QuietSession(kGoteborg);
    if (!test::NewCalculated(*r->session, KindSchool)) return nullptr;
    r->project = r->session->project();
    r->project.ventilation.Bl_DiffInAirTempProject(1, 1) = uncooled ? 1 : 0;
    const RunOutcome out = D____M_A_I_N(r->project, r->session->run(), {}, &r->steps);
    if (!out.ok) return nullptr;
    return r;
}

// Class 10 °C by day, by hand: at 2.50 l/s·m² the air carries
// 2.50 × 1.2156 = 3.039 W/m²·K, so air 2 K colder (16 °C for 18 °C) is
// 6.078 W/m² more ventilation loss at the same room temperature. The room,
// which by the sound school's course floats at 20.32 °C, 0.32 K above its
// 20 °C minimum, now reaches the minimum and is held there by heat, which
// takes 0.32 × 3.039 = 0.96 W/m² off: 5.12 W/m² more. The class's day
// part closes with the heat it is given.
TEST(UncooledSupplyAir, TheRoomsCourseSeesTheAirTheBalanceBooks) {
    const auto sound = School(false), uncooled = School(true);
    ASSERT_TRUE(sound && uncooled);
    const int t = 20;  // 10 °C
    const RunState &a = sound->project.run, &b = uncooled->project.run;
    ASSERT_GT(uncooled->steps.hours(1, t), 0);
    ASSERT_NEAR(b.Bv_FlowByClass(1, 1, t), 2.50f, 0.01f);
    EXPECT_NEAR(a.InAirTemp_Room(1, 1, t), 18.0f, 0.05f);
    EXPECT_NEAR(b.InAirTemp_Room(1, 1, t), 16.0f, 0.05f);
    const double more = sound->steps.table(1, 16, t) - uncooled->steps.table(1, 16, t);
    const double room = b.ReturnTemp_Room(1, 1, t) - a.ReturnTemp_Room(1, 1, t);
    // The extra loss at 2 K colder air, less the air's share of any change in
    // the room's temperature.
    EXPECT_NEAR(more, 2.0 * 2.50 * 1.2156 + room * 2.50 * 1.2156, 0.05);
    EXPECT_NEAR(more, 5.12, 0.05);
    // The colder air takes the room down to its minimum, and the day is
    // heated for it.
    EXPECT_LT(b.ReturnTemp_Room(1, 1, t), a.ReturnTemp_Room(1, 1, t) - 0.1f);
    EXPECT_NEAR(a.ReturnTemp_Room(1, 1, t), 20.32f, 0.01f);
    EXPECT_NEAR(b.ReturnTemp_Room(1, 1, t), 20.0f, 0.01f);
    EXPECT_GE(b.ReturnTemp_Room(1, 1, t), b.Lv_MinTempByClass(1, t, 1) - 0.01f);
    EXPECT_GT(uncooled->steps.table(1, 1, t) + uncooled->steps.table(1, 2, t),
              sound->steps.table(1, 1, t) + sound->steps.table(1, 2, t) + 1.0f);
    for (int d = 1; d <= 2; ++d)
        EXPECT_NEAR(uncooled->steps.table(d, kBalanceImbalance, t), 0.0f, 0.05f) << "day part " << d;
}

// The year's balance closes within 0.5 % of the losses with the option off
// and on; with it on the classes whose day now reaches its minimum are
// heated for the colder air: more heat than the 53.16 kWh/m² the option
// gave when only the days already heated were (the school without it:
// 47.58).
TEST(UncooledSupplyAir, TheYearsBalanceClosesWithTheOptionOffAndOn) {
    for (const bool uncooled : {false, true}) {
        SCOPED_TRACE(uncooled ? "do not cool the supply air" : "the school's own air");
        const auto s = test::QuietSession(kGoteborg);
        ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
        KD7module& p = s->project();
        p.ventilation.Bl_DiffInAirTempProject(1, 1) = uncooled ? 1 : 0;
        const RunOutcome out = s->Calculate("uncooled");
        ASSERT_TRUE(out.ok) << out.message;
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
        const SummaryFigure* heat = sum.Find("energy", "heating");
        ASSERT_TRUE(open && losses && heat);
        ASSERT_GT(losses->value, 100.0);
        EXPECT_LT(std::fabs(open->value), 0.005 * losses->value) << open->value << " of " << losses->value;
        if (uncooled)
            EXPECT_GT(heat->value, 53.16 + 1.0) << heat->value;
        else
            EXPECT_NEAR(heat->value, 47.58, 0.01);
    }
}

// The room's night as the course before the year loop left it, per class.
struct NightCourse : test::ClassTableBeforeClosure {
    float air[201]{}, room[201]{};
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::UserPartsFromLoads && f.run.USERDAY_I == 1)
            for (int t = -100; t <= 100; ++t) {
                air[t + 100] = f.run.InAirTemp_Room(1, 2, t);
                room[t + 100] = f.run.ReturnTemp_Room(1, 2, t);
            }
        test::ClassTableBeforeClosure::Run(step, f);
    }
};

struct ForcedNightRun {
    std::unique_ptr<ProjectSession> session;
    KD7module project;
    NightCourse course;
};

std::unique_ptr<ForcedNightRun> ForcedNightSchool(bool uncooled) {
    auto r = std::make_unique<ForcedNightRun>();
    r->session = test::QuietSession(kGoteborg);
    if (!test::NewCalculated(*r->session, KindSchool)) return nullptr;
    r->project = r->session->project();
    r->project.ventilation.Bl_DiffInAirTempProject(1, 1) = uncooled ? 1 : 0;
    r->project.ventilation.Bl_ForcedNightCool(1) = r->project.ventilation.Bl_ForcedNightCool(2) = 1;
    if (!D____M_A_I_N(r->project, r->session->run(), {}, &r->course).ok) return nullptr;
    return r;
}

// A warm night with active night cooling: class 20 °C, the design flow of
// 2.50 l/s·m² (3.039 W/m²·K of air). The forced outdoor air alone would
// come in at 20 °C plus the fans' heat, 20.82 °C; with "do not cool the
// supply air" the year loop books 20 + 1 = 21.00 °C (above the 16 °C low
// limit), and the room's night must be worked out with that air. With the
// course on 20.82 °C air the air took 3.039 × (24.02 − 20.82) = 9.72 W/m²
// from the room where the balance booked 3.039 × (24.02 − 21.00) = 9.18:
// 0.18 × 3.039 = 0.55 W/m² the room's course had and the balance had not.
TEST(UncooledSupplyAir, AForcedNightRunsOnTheAirTheBalanceBooks) {
    const auto forced = ForcedNightSchool(false), uncooled = ForcedNightSchool(true);
    ASSERT_TRUE(forced && uncooled);
    const int t = 40;  // 20 °C
    const int i = t + 100;
    for (const ForcedNightRun* run : {forced.get(), uncooled.get()}) {
        const RunState& r = run->project.run;
        ASSERT_GT(run->course.hours(2, t), 0);
        ASSERT_NEAR(r.Kv_ClassTemp(2, t), 20.0f, 0.01f);
        ASSERT_NEAR(r.Bv_FlowByClass(1, 2, t), 2.50f, 0.01f);
        // The course and the balance see one air and one room.
        EXPECT_NEAR(run->course.air[i], r.InAirTemp_Room(1, 2, t), 0.005f);
        EXPECT_NEAR(run->course.room[i], r.ReturnTemp_Room(1, 2, t), 0.005f);
        EXPECT_NEAR(run->course.table(2, kBalanceImbalance, t), 0.0f, 0.01f);
    }
    // Without the option the forced air keeps its own temperature: the
    // outdoor air and the fans' heat, less than the option's 1 K.
    EXPECT_GT(forced->course.air[i], 20.1f);
    EXPECT_LT(forced->course.air[i], 20.95f);
    // With it the night's air is the outdoor air 1 K warmer.
    EXPECT_NEAR(uncooled->course.air[i], 21.00f, 0.005f);
    // The air's exchange the course ran on, by hand, is what the balance
    // books: warmer air, a warmer night, less taken by the air than the
    // course on the forced air's own temperature took.
    const double room = uncooled->course.room[i];
    const double exchange = 2.50 * 1.2156 * (room - 21.00);
    const RunState& b = uncooled->project.run;
    EXPECT_NEAR(exchange, b.Bv_FlowByClass(1, 2, t) * 1.2156 * (b.ReturnTemp_Room(1, 2, t) - b.InAirTemp_Room(1, 2, t)),
                0.02);
    EXPECT_GT(room, forced->course.room[i] + 0.05);
    EXPECT_LT(exchange, 2.50 * 1.2156 * (room - forced->course.air[i]) - 0.4);
}

// The year's balance of the school with active night cooling and the
// option closes within 0.5 % of the losses, current.
TEST(UncooledSupplyAir, TheYearsBalanceClosesWithActiveNightCooling) {
    const auto s = test::QuietSession(kGoteborg);
    ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
    KD7module& p = s->project();
    p.ventilation.Bl_DiffInAirTempProject(1, 1) = 1;
    p.ventilation.Bl_ForcedNightCool(1) = p.ventilation.Bl_ForcedNightCool(2) = 1;
    const RunOutcome out = s->Calculate("uncooled, forced night");
    ASSERT_TRUE(out.ok) << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const CalculationSummary sum = test::SummaryOf(p, "p");
    const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
    ASSERT_TRUE(open && losses);
    ASSERT_GT(losses->value, 100.0);
    EXPECT_LT(std::fabs(open->value), 0.005 * losses->value) << open->value << " of " << losses->value;
}

}  // namespace
}  // namespace kd7
