// The life-cycle comparison of alternatives against hand calculations. The
// ten-year annuity factor at 5 % is (1 − 1.05^−10) / 0.05 = 7.721735.
#include "analysis/MultiCalkyl.h"
#include "platform/Errors.h"
#include "simulation/project/RunContext.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// A (the reference): 100 MWh heat at 0.5 kr/kWh, 10 MWh electricity at
// 1 kr/kWh, 2000 kr maintenance, 100 000 kr to build. B saves 40 MWh heat
// for 60 000 kr more; C uses 20 MWh more heat and costs 20 000 kr more.
// All at A's 5 % over 10 years.
MultiCalkyl ThreeAlternatives() {
    MultiCalkyl m("Alternativ");
    m.NrOfSim = 3;
    const struct {
        float invest, heat;
    } alt[] = {{100000, 100}, {160000, 60}, {120000, 120}};
    for (int i = 0; i < 3; ++i) {
        m.InvestCost(i, alt[i].invest);
        m.energivh(i, alt[i].heat);
        m.energivE(i, 10);
        m.kostnadt(i, 2000);
    }
    m.EnergyCostH(0, 0.5f);
    m.EnergyCostE(0, 1);
    m.Kalkylperiod(0, 10);
    return m;
}

TEST(MultiCalkyl, ComparesAlternativesWithTheReference) {
    MultiCalkyl m = ThreeAlternatives();
    m.Calc();
    struct Row {
        const char* what;
        float kostnadh, kostnadSumma, nuvärdeh, nuvärdeSumma, diffKostnad, diffInvest, payOff;
    } const rows[] = {
        // 50000 × 7.721735 = 386086.7; 10000 × … = 77217.3; 2000 × … = 15443.5
        {"A, the reference", 50000, 62000, 386086, 386086 + 77217 + 15443, 0, 0, 0},
        // 30000 × 7.721735 = 231652.0: 60 000 more to build, 20 000 a year
        // less to run: 3 years.
        {"B, cheaper to run, dearer to build", 30000, 42000, 231652, 231652 + 77217 + 15443, -20000, 60000, 3},
        // 60000 × 7.721735 = 463304.1: dearer in both, a negative time.
        {"C, dearer in both", 60000, 72000, 463304, 463304 + 77217 + 15443, 10000, 20000, -2},
    };
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(m.kostnadh(i), r.kostnadh) << r.what;
        EXPECT_EQ(m.kostnadE(i), 10000) << r.what;
        EXPECT_EQ(m.kostnadSumma(i), r.kostnadSumma) << r.what;
        EXPECT_EQ(m.nuvärdeh(i), r.nuvärdeh) << r.what;
        EXPECT_EQ(m.nuvärdeE(i), 77217) << r.what;
        EXPECT_EQ(m.nuvärdet(i), 15443) << r.what;
        EXPECT_EQ(m.nuvärdeC(i), 0) << r.what;
        EXPECT_EQ(m.nuvärdeSumma(i), r.nuvärdeSumma) << r.what;
        EXPECT_EQ(m.totalkostnad(i), m.InvestCost(i) + r.nuvärdeSumma) << r.what;
        EXPECT_EQ(m.diffKostnad(i), r.diffKostnad) << r.what;
        EXPECT_EQ(m.diffInvest(i), r.diffInvest) << r.what;
        EXPECT_EQ(m.diffNuvärde(i), r.nuvärdeSumma - rows[0].nuvärdeSumma) << r.what;
        EXPECT_EQ(m.diffTotal(i), m.totalkostnad(i) - m.totalkostnad(0)) << r.what;
        EXPECT_FLOAT_EQ(m.PayOffTime(i), r.payOff) << r.what;
    }
    // B as the reference: A now saves nothing against it... A costs 20 000
    // a year more and 60 000 less to build: 3 years as well.
    m.RefAlternative = 1;
    m.Calc();
    EXPECT_EQ(m.diffKostnad(1), 0);
    EXPECT_EQ(m.PayOffTime(1), 0);
    EXPECT_FLOAT_EQ(m.PayOffTime(0), 3);
    // An alternative whose running cost differs by 0.001 kr or less: no time.
    m.RefAlternative = 0;
    m.energivh(1, 100);
    m.InvestCost(1, 500000);
    m.Calc();
    EXPECT_EQ(m.PayOffTime(1), 0);
}

TEST(MultiCalkyl, SharedValuesComeFromAlternativeA) {
    MultiCalkyl m = ThreeAlternatives();
    m.Kalkylränta(1, 8);
    m.EnergyCostH(2, 7);
    m.EnergiprisökningE(1, 3);
    m.Calc();
    EXPECT_EQ(m.Kalkylränta(1), 5);  // EqualRent copies A's interest back
    EXPECT_EQ(m.EnergyCostH(2), 0.5f);
    EXPECT_EQ(m.EnergiprisökningE(1), 0);
    EXPECT_EQ(m.Kalkylperiod(2), 10);
    // With the flags off each keeps its own: B's 8 % over 10 years,
    // 30000 × (1 − 1.08^−10) / 0.08 = 30000 × 6.710081 = 201302.4.
    m.EqualRent = 0;
    m.Kalkylränta(1, 8);
    m.Calc();
    EXPECT_EQ(m.Kalkylränta(1), 8);
    EXPECT_EQ(m.nuvärdeh(1), 201302);
    EXPECT_EQ(m.nuvärdeh(0), 386086);
}

TEST(MultiCalkyl, TypedCostsAndHeatPricesFromTheHeatSupply) {
    MultiCalkyl m = ThreeAlternatives();
    // Energy −99999: the typed cost stays.
    m.energivh(1, MultiCalkyl::kCostTyped);
    m.kostnadh(1, 12345);
    // Any other energy: a typed cost is overwritten.
    m.kostnadh(2, 999);
    // A price from the heat supply in kr/MWh, and −1: the "energy" is a cost.
    m.EnergyCostHPrim(0, 400);
    m.EnergyCostHPrim(3, -1);
    m.energivh(3, 25000);
    m.EnergyCostHPrim(4, 0);
    m.Calc();
    EXPECT_EQ(m.kostnadh(1), 12345);
    EXPECT_EQ(m.kostnadh(2), 60000);
    EXPECT_EQ(m.kostnadh(0), 40000);  // 100 MWh × 400 kr/MWh
    EXPECT_EQ(m.kostnadh(3), 25000);
    EXPECT_EQ(m.kostnadh(4), 500);  // the defaults: 1 MWh at A's 0.5 kr/kWh
}

// One present-value rule for every caller: a period of exactly one year is
// worth one discounted year, 1000 / 1.05 = 952.38, not nothing.
TEST(MultiCalkyl, OneYearPeriodIsWorthOneDiscountedYear) {
    MultiCalkyl m;
    m.Kalkylperiod(0, 1);
    for (int i = 0; i <= 4; ++i) {
        m.energivh(i, 0);
        m.kostnadt(i, 1000);
    }
    m.Calc();
    EXPECT_EQ(m.nuvärdet(0), 952);
    EXPECT_EQ(m.nuvärdet(4), 952);  // EqualPeriod: every alternative
    m.Kalkylperiod(0, 0.5f);
    m.Calc();
    EXPECT_EQ(m.nuvärdet(0), 0);
}

TEST(MultiCalkyl, PriceChangeOfMinus100PercentIsToldAndWorthNothing) {
    MultiCalkyl m = ThreeAlternatives();
    m.EnergiprisökningH(0, -100);
    ScriptedRunContext ctx;
    m.Calc(&ctx);
    EXPECT_EQ(m.nuvärdeh(0), 0);
    EXPECT_EQ(m.nuvärdeh(1), 0);  // every alternative takes A's change
    EXPECT_EQ(m.nuvärdeE(0), 77217);
    EXPECT_EQ(ctx.NoticeCount("PresentValue.PriceChange-100"), 5);
}

TEST(MultiCalkyl, CreationCopyAndBounds) {
    MultiCalkyl m("Alternativ");
    EXPECT_EQ(m.Descript(4), "Alternativ");
    EXPECT_EQ(m.Descript(5), "");
    EXPECT_EQ(m.InvestCost(5), 0);
    EXPECT_EQ(m.InvestCost(4), 1);
    EXPECT_EQ(m.PayOffTime(4), 1);
    EXPECT_EQ(m.Unused, -1);
    EXPECT_THROW(m.InvestCost(6, 1), RangeError);
    EXPECT_THROW((void)m.InvestCost(-1), RangeError);

    MultiCalkyl source = ThreeAlternatives();
    source.InvestCost(5, 77);
    source.Descript(5, "F");
    source.RefAlternative = 2;
    source.EqualRent = 0;
    source.Calc();
    MultiCalkyl copy;
    copy.SetEqual(source);
    EXPECT_EQ(copy.Unused, 0);
    EXPECT_EQ(copy.InvestCost(5), 77);
    EXPECT_EQ(copy.Descript(5), "F");
    EXPECT_EQ(copy.RefAlternative, 2);
    EXPECT_EQ(copy.EqualRent, 0);
    EXPECT_EQ(copy.NrOfSim, 3);
    EXPECT_EQ(copy.totalkostnad(0), 1);  // results wait for Calc
    copy.Calc();
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(copy.totalkostnad(i), source.totalkostnad(i)) << i;
}

}  // namespace
}  // namespace kd7
