// A dwelling whose loads are split into two user-day types with equal
// settings (workdays and weekends): the week weighs them 5/7 and 2/7, so the
// year result must be that of the one-type dwelling, part by part, and its
// month columns must add up to the same year.
#include "session/HeadlessSession.h"
#include "results/MultiResult.h"
#include "results/balance/EnergyBalance.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// 0.1 % of the value, and 1 Wh/m² a year for the items that are (near) zero.
double Tolerance(double v) { return 1e-3 * std::fabs(v) + 1.0; }

struct Item {
    std::string name;
    const FysikalClass* one;
    const FysikalClass* two;
};

// Every named item of the year set, the internal-load tables and the
// balance parts with both loss accounts.
std::vector<Item> YearItems(const ResultatClass& one, const ResultatClass& two) {
    std::vector<Item> items;
#define KD7_ITEM(name) items.push_back({#name, one.name(), two.name()});
    KD7_RESULT_BALANCE_ITEMS(KD7_ITEM)
#undef KD7_ITEM
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j)
            items.push_back({"user(" + std::to_string(i) + "," + std::to_string(j) + ")", one.user(i, j), two.user(i, j)});
    for (int k = 1; k <= kBalanceParts; ++k)
        for (int b = 1; b <= 2; ++b)
            items.push_back({"balance part " + std::to_string(k) + "/" + std::to_string(b) + " " +
                                 std::string(BalancePartCaption(k)),
                             &BalancePart(one, k, b), &BalancePart(two, k, b)});
    return items;
}

void ExpectSameEnergies(const Item& it) {
    for (int p = 0; p <= 2; ++p) {
        const double a = it.one->Ene(p), b = it.two->Ene(p);
        EXPECT_NEAR(b, a, Tolerance(a)) << it.name << " energy, day part " << p;
    }
}

TEST(DayTypesCombined, TwoEqualUserDayTypesGiveTheYearOfOne) {
    const auto one = MakeHeadlessSession(Quiet());
    ASSERT_TRUE(test::NewCalculated(*one, KindDwelling));
    ASSERT_TRUE(one->Calculate("Recalc").ok);
    ASSERT_EQ(one->project().run.Pl_UserDayLast, 1);

    const auto two = MakeHeadlessSession(Quiet());
    ASSERT_TRUE(test::NewCalculated(*two, KindDwelling));
    two->project().loads.Pl_SplitLoads = 1;
    const RunOutcome out = two->Calculate("Recalc");
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    ASSERT_EQ(two->project().run.Pl_UserDayLast, 2);

    const ResultatClass& a = one->project().results.YearResultSet;
    const ResultatClass& b = two->project().results.YearResultSet;
    // A Swedish dwelling: far more heat than its hot water alone.
    ASSERT_GT(a.TotalHeat()->Ene(0), 2.0 * a.HotWater()->Ene(0));

    for (const Item& it : YearItems(a, b)) {
        ExpectSameEnergies(it);
        // Equal types have equal peaks: the week's is the larger of the two.
        for (int p = 0; p <= 2; ++p)
            EXPECT_NEAR(it.two->MaxEff(p), it.one->MaxEff(p), Tolerance(it.one->MaxEff(p)))
                << it.name << " peak, day part " << p;
    }
    EXPECT_NEAR(BalanceGains(b, 0), BalanceGains(a, 0), Tolerance(BalanceGains(a, 0)));
    EXPECT_NEAR(BalanceLosses(b, 0), BalanceLosses(a, 0), Tolerance(BalanceLosses(a, 0)));
    EXPECT_NEAR(two->project().results.YearBalanceResidual, one->project().results.YearBalanceResidual,
                1e-3 * std::fabs(BalanceLosses(a, 0)));

    // The month table's year column: both types' months, weighted, are the
    // one-type months.
    for (const Item& it : YearItems(one->project().results.MonthResultSets(1, 0), two->project().results.MonthResultSets(1, 0)))
        ExpectSameEnergies(it);
}

// The week's result of two types: energies by their shares, powers the
// larger; a cooling power (booked negative) survives the empty start.
TEST(DayTypesCombined, WeekResultKeepsNegativePowers) {
    ResultatClass workday, weekend;
    workday.CoolCh()->Eff(1, -4.0);
    workday.CoolCh()->MaxEff(1, -4.0);
    workday.CoolCh()->Ene(1, -700.0);
    weekend.CoolCh()->Eff(1, -6.0);
    weekend.CoolCh()->MaxEff(1, -6.0);
    weekend.CoolCh()->Ene(1, -350.0);
    workday.HeatRad()->Eff(1, 30.0);
    weekend.HeatRad()->Eff(1, 20.0);
    MultiResult::DaysPerWeek days;
    days(1) = 5;
    days(2) = 2;
    MultiResult m;
    for (int calculation = 0; calculation < 2; ++calculation) {
        m.NewCalculation();
        m.AddResult(workday, 1, days);
        EXPECT_FLOAT_EQ(m.Res().CoolCh()->Eff(1), -4.0f);
        m.AddResult(weekend, 2, days);
        EXPECT_FLOAT_EQ(m.Res().CoolCh()->Eff(1), -4.0f);  // the larger of -4 and -6
        EXPECT_FLOAT_EQ(m.Res().CoolCh()->MaxEff(1), -4.0f);
        EXPECT_FLOAT_EQ(m.Res().CoolCh()->Ene(1), -600.0f);  // 5/7 × 700 + 2/7 × 350
        EXPECT_FLOAT_EQ(m.Res().HeatRad()->Eff(1), 30.0f);
    }
}

// A second calculation of the split project gives the same year: the
// combined result starts empty in every calculation.
TEST(DayTypesCombined, ASecondCalculationGivesTheSameYear) {
    const auto s = MakeHeadlessSession(Quiet());
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    s->project().loads.Pl_SplitLoads = 1;
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    const ResultatClass first = s->project().results.YearResultSet;
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    const ResultatClass& again = s->project().results.YearResultSet;
    for (const Item& it : YearItems(first, again)) {
        for (int p = 0; p <= 2; ++p) {
            EXPECT_FLOAT_EQ(it.two->Ene(p), it.one->Ene(p)) << it.name << " " << p;
            EXPECT_FLOAT_EQ(it.two->MaxEff(p), it.one->MaxEff(p)) << it.name << " " << p;
        }
    }
    EXPECT_EQ(again.TotalHeat()->Namn(), first.TotalHeat()->Namn());
}

}  // namespace
}  // namespace kd7
