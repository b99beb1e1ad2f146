// The economy window's figures without a window: present values checked by
// hand (1000 kr a year at 5 % over 5 years is 1000 × (1 − 1.05^−5) / 0.05 =
// 4329.48), the pay-back of an extra investment, the reference locks, the
// take-over of the present object and the printout's differences.
#include "analysis/EconomyForm.h"
#include "model/project/EconomyInput.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// 100 m², 10 000 Wh/m² of heat: 1 MWh a year, at 1 kr/kWh 1000 kr a year.
constexpr float kArea = 100;

EconomySettings OneThousandAYear() {
    EconomySettings s;
    s.PriceHeat = 1;
    s.PriceEl = 0;
    s.PriceCool = 0;
    return s;
}

EconomyForm Form(const EconomySettings& s, bool cooling = false, EconomyEnergies e = {10000, 0, 0}) {
    return EconomyForm(s, e, kArea, cooling);
}

TEST(EconomyForm, PresentValuesOfTheYearlyCostsAsATable) {
    struct Case {
        const char* interest;
        const char* change;
        const char* period;
        const char* maintenance;
        const char* price;
        const char* presentValue;
    } cases[] = {
        {"5", "0", "5", "0", "1", "4329"},       // hand sum, fraction cut off
        {"3", "3", "5", "0", "1", "5000"},       // interest equal to the change: 5 × the cost
        {"5", "0", "5", "-1000", "0", "-4329"},  // negative: toward zero
        {"5", "0", "0,5", "0", "1", "0"},        // below one year: nothing
        {"5", "0", "5", "0", "1,5", "6494"},     // 1500 × 4.3295, "," as the decimal sign
    };
    for (const Case& c : cases) {
        EconomyForm f = Form(OneThousandAYear());
        f.interest = c.interest;
        f.change[0] = f.change[3] = c.change;
        f.period = c.period;
        f.maintenance = c.maintenance;
        f.price[0] = c.price;
        f.Calc();
        EXPECT_EQ(f.view().presentValue, c.presentValue) << c.interest << " " << c.period << " " << c.maintenance;
        EXPECT_EQ(f.view().error, "");
    }
    EconomyForm f = Form(OneThousandAYear());
    EXPECT_EQ(f.view().energy[0], "1");
    EXPECT_EQ(f.view().cost[0], "1000");
    EXPECT_EQ(f.view().sumCost, "1000");
}

TEST(EconomyForm, PayBackOfTheExtraInvestment) {
    struct Case {
        float refMaintenance;
        const char* maintenance;
        const char* investment;
        const char* payOff;
    } cases[] = {
        {3000, "0", "10000", "3.3"},    // 10000 / 3000 = 3.333, cut to one decimal
        {0, "-0,005", "10000", "-"},    // a saving of 0.005 is none
        {0, "0", "10000", "-"},         // no saving
        {0, "1000", "10000", "-"},      // a higher cost
        {3000, "0", "-10000", "-3.3"},  // investing less: negative, toward zero
    };
    for (const Case& c : cases) {
        EconomySettings s = OneThousandAYear();
        s.PriceHeat = 0;
        s.RefMaintenanceCost = c.refMaintenance;
        EconomyForm f = Form(s);
        f.maintenance = c.maintenance;
        f.investment = c.investment;
        f.Calc();
        EXPECT_EQ(f.view().payOff, c.payOff) << c.refMaintenance << " " << c.maintenance << " " << c.investment;
    }
}

TEST(EconomyForm, TheLocksChooseTheReferencesOwnValues) {
    EconomySettings s = OneThousandAYear();
    s.RefEnergyHeat = 2;  // MWh
    s.RefPriceHeat = 3;
    s.RefPriceChangeHeat = 5;
    s.RefInterestRate = 10;
    s.RefPeriod = 1;
    // All four off: the present price (1 kr/kWh), change 0, 5 %, 5 years.
    EconomyForm off = Form(s);
    EXPECT_EQ(off.view().refPrice[0], "1.00");
    EXPECT_EQ(off.view().refCost[0], "2000");
    EXPECT_EQ(off.view().refChange[0], "0");
    EXPECT_EQ(off.view().refInterest, "5");
    EXPECT_EQ(off.view().refPeriod, "5");
    EXPECT_EQ(off.view().refPresentValue, "8658");  // 2000 × 4.32948 = 8658.95
    EXPECT_EQ(off.view().diffPresentValue, "4329");
    // All four on: 6000 kr a year at f = 1.1 / 1.05 over one year = 6000 / 1.0476.
    s.FixRefPrices = s.FixRefPriceChanges = s.FixRefInterest = s.FixRefPeriod = 1;
    EconomyForm on = Form(s);
    EXPECT_EQ(on.view().refPrice[0], "3");
    EXPECT_EQ(on.view().refCost[0], "6000");
    EXPECT_EQ(on.view().refInterest, "10");
    EXPECT_EQ(on.view().refPresentValue, "5727");
    // A box unticked in the window takes the present value again.
    on.lock[2] = false;
    on.Calc();
    EXPECT_EQ(on.view().refInterest, "5");
}

TEST(EconomyForm, TheTakenOverReferenceEqualsThePresentObject) {
    EconomySettings s = OneThousandAYear();
    s.PriceEl = 2;
    s.PriceCool = 1.5f;
    s.FixRefPrices = s.FixRefPeriod = 1;  // its own values are the present ones now
    for (bool cooling : {true, false}) {
        EconomyForm f = Form(s, cooling, {12345.6, 2345.6, 3456.7});
        f.maintenance = "700";
        f.investment = "5000";
        f.commentPresent = "mitt";
        f.TakeOverAsReference();
        const EconomyView& v = f.view();
        EXPECT_EQ(v.diffOpCost, "0") << cooling;
        EXPECT_EQ(v.diffInvestment, "0") << cooling;
        EXPECT_EQ(v.diffPresentValue, "0") << cooling;
        EXPECT_EQ(v.diffTotal, "0") << cooling;
        EXPECT_EQ(v.refCooling, cooling);
        EXPECT_EQ(v.presentCooling, cooling);
        EXPECT_EQ(f.reference().RefHasCooling, cooling ? 1 : 0);
        EXPECT_EQ(f.reference().RefInvestment, 5000);
        EXPECT_EQ(f.commentRef, "mitt");
        if (!cooling) {
            EXPECT_EQ(f.price[2], "0");
            EXPECT_EQ(f.reference().RefEnergyCool, 0);
        }
    }
}

TEST(EconomyForm, APeriodUnderOneYearValuesBothObjectsAlike) {
    // Half a year: the present object has no present value; the reference
    // over the same period has none either, so nothing shows as a saving.
    EconomyForm f = Form(OneThousandAYear());
    f.period = "0,5";
    f.TakeOverAsReference();
    const EconomyView& v = f.view();
    EXPECT_EQ(v.presentValue, "0");
    EXPECT_EQ(v.refPresentValue, "0");
    EXPECT_EQ(v.diffPresentValue, "0");
    EXPECT_EQ(v.diffTotal, "0");
}

TEST(EconomyForm, OkStoresEveryBoxOrNothing) {
    EconomyForm f = Form(OneThousandAYear());
    f.price[1] = "0,75";
    f.period = "20";
    f.lock = {true, false, true, false};
    f.commentRef = "ref";
    f.TakeOverAsReference();
    auto s = f.Store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PriceEl, 0.75f);
    EXPECT_EQ(s->Period, 20);
    EXPECT_EQ(s->FixRefPrices, 1);
    EXPECT_EQ(s->LockPricesBox, 1);
    EXPECT_EQ(s->FixRefPriceChanges, 0);
    EXPECT_EQ(s->RefPeriod, 20);
    // Into the project's records and back gives the same settings.
    EconomyInput in;
    ApplyEconomySettings(*s, in);
    const EconomySettings back = EconomySettingsOf(in);
    EXPECT_EQ(back.PriceEl, 0.75f);
    EXPECT_EQ(back.RefPeriod, 20);
    EXPECT_EQ(back.RefInvestment, s->RefInvestment);
    EXPECT_EQ(back.LockInterestBox, 1);
    EXPECT_EQ(back.CommentRef, s->CommentRef);
    // An emptied box: a message names it, nothing is stored.
    f.interest = "";
    std::string bad;
    EXPECT_FALSE(f.Store(&bad));
    EXPECT_EQ(bad, "Kalkylränta");
    f.Calc();
    EXPECT_EQ(f.view().error, "Kalkylränta");
    EXPECT_EQ(f.view().presentValue, "-");
}

TEST(EconomyForm, SubStringCarriesTheDecimalsOfTheMorePreciseValue) {
    struct Case {
        SubStringArg a, b;
        const char* want;
    } cases[] = {
        {SubText("12.50"), SubText("10.5"), "2.00"},
        {SubWhole(3), SubText("1.125"), "1.875"},
        {SubWhole(7), SubWhole(2), "5"},
        {SubNumber(2.5), SubText("1"), "1.50"},
        {SubText("1.1234567"), SubText("1"), "0.1234567"},
    };
    for (const Case& c : cases) EXPECT_EQ(SubString(c.a, c.b, 2), c.want) << c.want;
    EXPECT_EQ(SubString(SubText("12,50"), SubText("10,5"), 2, ','), "2,00");
}

}  // namespace
}  // namespace kd7
