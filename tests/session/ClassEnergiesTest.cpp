// The per-class energies of a whole calculation and the schedules a run
// reads: a calculation fills the year set's energy by outdoor class anew
// (never on top of an earlier run's), the classes add up to the year, and
// the project's own schedules shape the loads.
#include "session/HeadlessSession.h"
#include "output/ResultPresenter.h"
#include "platform/UserDialogs.h"
#include "results/FysikalClass.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/accumulation/ClassEnergies.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::vector<float> ClassTables(KD7module& p) {
    std::vector<float> v;
    SaveClassEnergies(p.results.YearResultSet, v);
    return v;
}

double ClassSum(const FysikalClass& q, int period) {
    double sum = 0;
    for (int t = -100; t <= 100; ++t) sum += q.Energy(period, t);
    return sum;
}

TEST(ClassEnergies, ASecondCalculationGivesTheSameTables) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const std::vector<float> first = ClassTables(s->project());
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_TRUE(ClassTables(s->project()) == first);
    // Tables a failed or foreign run left behind are gone when the next one starts.
    s->project().results.YearResultSet.HeatHX()->AddEnergy(1, 0, 1e6);
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_TRUE(ClassTables(s->project()) == first);
}

// One pass, and two passes (workdays and weekends) weighted 5/7 and 2/7 into
// the year: the second starts from the first's tables.
class ClassesAddUp : public ::testing::TestWithParam<bool> {};

TEST_P(ClassesAddUp, ToTheYear) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    if (GetParam()) {
        s->project().loads.Pl_SplitLoads = 1;
        ASSERT_TRUE(s->Calculate("Recalc").ok);
        ASSERT_EQ(s->project().run.Pl_UserDayLast, 2);
    }
    const std::vector<float> once = ClassTables(s->project());
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_TRUE(ClassTables(s->project()) == once);
    ResultatClass& y = s->project().results.YearResultSet;
    struct Case {
        const char* name;
        const FysikalClass* q;
    } cases[] = {{"TotalHeat", y.TotalHeat().get()}, {"HeatHX", y.HeatHX().get()}, {"HeatBatt", y.HeatBatt().get()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole day is the sum of its two parts, class by class.
        for (int t = -100; t <= 100; ++t)
            ASSERT_NEAR(c.q->Energy(0, t), double(c.q->Energy(1, t)) + c.q->Energy(2, t), 1e-3 + 1e-6 * c.q->Energy(0, t));
        // The year's parts are scaled to 3650 and 5110 hours, the classes keep
        // the climate's own hours (a few more or less): a few tenths of a per cent.
        if (!GetParam()) {
            for (int p = 0; p <= 2; ++p) EXPECT_NEAR(ClassSum(*c.q, p), c.q->Ene(p), 5e-3 * c.q->Ene(p) + 1.0) << p;
        }
    }
    // Two equal user-day types weighted 5/7 and 2/7 give the classes of one.
    if (GetParam()) {
        const auto one = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*one, KindDwelling));
        const FysikalClass& a = *one->project().results.YearResultSet.TotalHeat();
        const FysikalClass& b = *y.TotalHeat();
        for (int t = -100; t <= 100; ++t)
            for (int p = 0; p <= 2; ++p) ASSERT_NEAR(b.Energy(p, t), a.Energy(p, t), 1e-4 * a.Energy(p, t) + 1e-3) << t;
    }
    EXPECT_GT(ClassSum(*y.TotalHeat(), 0), 10'000.0);  // a Swedish dwelling needs heat
}

INSTANTIATE_TEST_SUITE_P(UserDayTypes, ClassesAddUp, ::testing::Bool());

// The heating power's duration curve: its area is the year's heating, and a
// dwelling needs more heat in the cold classes than in the warm ones.
TEST(ClassEnergies, HeatingDurationCurveHasTheYearsShape) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    ResultPresenter presenter(*s);
    const auto curve = presenter.HeatingDuration(0);
    ASSERT_GE(curve.size(), 4u);
    double area = 0;
    for (std::size_t i = 0; i + 1 < curve.size(); i += 2) area += (curve[i + 1].hours - curve[i].hours) * curve[i].power;
    const double year = s->project().results.YearResultSet.TotalHeat()->Ene(0);
    EXPECT_NEAR(area, year, 5e-3 * year);
    // Not flat: the coldest classes need far more than the mean power, the
    // warmest (hot water) far less.
    const double mean = year / curve.back().hours;
    EXPECT_GT(curve.front().power, 1.5 * mean);
    EXPECT_LT(curve.back().power, 0.8 * mean);
    for (std::size_t i = 1; i < curve.size(); ++i) EXPECT_LE(curve[i].power, curve[i - 1].power);
}

// The cooling machines' class tables hold the class's electric power in W/m²,
// not an energy (the solar cells' share of use adds them to the class's other
// electric powers). In an office with water-borne cooling the water-side
// machine of a cooled day class draws at least the class's water cooling (its
// energy over the class's hours) over the cooling factor — a little more at
// the warm end, where it stays at the largest need met so far — and never more
// than the day part's peak; the powers times the class hours add up to the
// day part's electricity of the year.
TEST(ClassEnergies, WaterSideCoolingMachineKeepsEachClassesPower) {
    const auto s = test::QuietSession(0);  // Malmö
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const KD7module& p = s->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
    ASSERT_EQ(p.run.Pl_UserDayLast, 1);  // one user-day type: the classes are not weighted
    const double cf = p.ventilation.Bv_CoolFactor(1);
    ASSERT_GT(cf, 1.01);  // an electric machine, not district cooling
    const ResultatClass& y = p.results.YearResultSet;
    const FysikalClass& el = *y.CoolMachWaterEl();
    const FysikalClass& water = *y.CoolMachWater();
    int cooled = 0;
    double year = 0;
    for (int t = -100; t <= 100; ++t) {
        const double hours = p.run.Kv_ClassHours(1, t);
        if (hours <= 0 || water.Energy(1, t) <= 0) continue;
        ++cooled;
        const double cooling = water.Energy(1, t) / hours;  // W/m²
        EXPECT_GE(el.Energy(1, t), cooling / cf * (1 - 1e-4)) << "class " << t;
        EXPECT_LE(el.Energy(1, t), el.Eff(1) * (1 + 1e-6)) << "class " << t;
        year += el.Energy(1, t) * hours;
    }
    EXPECT_GE(cooled, 10);
    EXPECT_GT(el.Ene(1), 100.0);
    EXPECT_NEAR(year, el.Ene(1), 5e-3 * el.Ene(1));
}

// A new dwelling has no schedules of its own: its loads run at their typed
// levels and nothing is missing. A lighting schedule that halves the level
// at night takes half of the night's lighting off the household electricity.
TEST(ProjectSchedules, NightHalvingScheduleTakesItsShareOffHouseholdElectricity) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    EXPECT_EQ(s->run().NoticeCount("MissingSchedule"), 0);
    EXPECT_EQ(s->run().NoticeCount("FanScheduleMissing"), 0);
    LoadState& loads = s->project().loads;
    ASSERT_EQ(loads.Pl_SplitLoads, 0);
    const int rooms = static_cast<int>(loads.Ll_Max_rumstyper);
    ASSERT_GE(rooms, 1);
    // Lighting 6 W/m² all day in every room type, simultaneity 1.
    for (int u = 1; u <= 2; ++u)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int n = 1; n <= rooms; ++n) {
                    loads.Lv_Load(u, 1, a, b, n) = 6.0f;
                    loads.Lv_SamEne(u, 1, a, b, n) = 1.0f;
                    loads.Lv_SamEff(u, 1, a, b, n) = 1.0f;
                    loads.LI_Different_in_Year(u, 1, n) = 0;
                }
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    const ResultatClass& y = s->project().results.YearResultSet;
    const double light = y.LightPart()->Ene(0), aux = y.AuxPart()->Ene(0);
    // 6 W/m² × 8760 h.
    EXPECT_NEAR(light, 6.0 * 8760, 0.5);

    // 6 W/m² from 08:00 to 18:00, 3 W/m² the rest of the day, every room.
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    for (int n = 1; n <= rooms; ++n) {
        Shema& sh = s->services().settings.GS().LShema(1, 1, 1, n, msg);
        const float rows[4][2] = {{0, 3}, {480, 6}, {1080, 3}, {1440, 3}};
        for (int i = 0; i < 4; ++i) {
            sh.Mat(i, 0) = rows[i][0];
            sh.Mat(i, 1) = rows[i][1];
        }
        sh.Ntal = 2;
    }
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_EQ(s->run().NoticeCount("MissingSchedule"), 0);
    // The night's 14 h a day lose 3 W/m²: 3 × 5110 Wh/m² a year, 0.5 × 14/24
    // of the lighting; the machines are untouched.
    EXPECT_NEAR(light - y.LightPart()->Ene(0), 3.0 * 5110, 0.5);
    EXPECT_NEAR((light - y.LightPart()->Ene(0)) / light, 0.5 * 14 / 24, 1e-5);
    EXPECT_NEAR(y.AuxPart()->Ene(0), aux, 1e-3 * aux);
    // The project's typed levels are what they were.
    EXPECT_EQ(loads.Lv_Load(1, 1, 2, 1, 1), 6.0f);

    // A schedule the project names but does not hold is told.
    s->services().settings.GS().ExistShema(1, 1, 1, 1, 77);
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_GE(s->run().NoticeCount("MissingSchedule"), 1);
}

}  // namespace
}  // namespace kd7
