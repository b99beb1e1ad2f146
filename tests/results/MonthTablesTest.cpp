/*
 * Checks the month tables of results: how monthly sums are adjusted to agree with the year's
 * value, how supply energies are scaled by floor area, and how DetailedData_Class turns values
 * into captions and texts. The Fixture holds a year set, month sets indexed by day type and month,
 * and a fake supply, and Sources hands them over together. MonthValueToShow_Class must be given
 * them through start before its rows are read, while EVal_Spec takes them directly. Column 0 is
 * the year and 1 to 12 are the months.
 */
#include "results/balance/MonthTables.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "results/ResultUnits.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kd7;

namespace {

// An energy-supply set with two units: energy = 100 × unit + 10 × part + kind,
// a month's energy that over 12 (the "CAL" share) or that over 6 (stored).
struct FakeSupply : SupplyEnergySource {
    int units = 2;
    // With part and kind below 10 the digits name the arguments: 213 is unit 2, part 1, kind 3, so
    // a mixed-up call shows in the number.
    float Energy(int, int part, int kind, int unit) const override { return 100.0f * unit + 10.0f * part + kind; }
    float EnergyMonthCal(int p, int part, int kind, int unit, int) const override {
        return Energy(p, part, kind, unit) / 12;
    }
    float EnergyMonth(int p, int part, int kind, int unit, int) const override {
        return Energy(p, part, kind, unit) / 6;
    }
    int UnitCount() const override { return units; }
};

struct Fixture {
    ResultatClass year;
    std::unique_ptr<MonthResultTable> months = std::make_unique<MonthResultTable>();
    FakeSupply supply;
    // 500 is the floor area that the expected supply values are divided by; two tells whether the
    // type-2 months are added.
    MonthTableSources Sources(bool two = false) const { return {year, *months, supply, 500, two}; }
};

struct Label : CaptionLabel {
    // A starting text that SetLabel would not write, so an untouched label can be told from one
    // that was set.
    std::string caption = "unchanged";
    bool visible = false;
    double size = 0;
    void setCaption(const std::string& t) override { caption = t; }
    void setVisible(bool v) override { visible = v; }
    void setFontSize(double s) override { size = s; }
};

}  // namespace

TEST(MonthTables, AdjustmentCases) {
    Fixture f;
    f.year.HeatRad()->Ene(0, 1200);  // months all 0: spread evenly
    f.year.HeatBatt()->Ene(0, 156);  // months 1..12: scaled by 2
    f.year.HotWater()->Ene(0, 120);  // months +5 and -5: spread over the shape
    f.year.HeatHX()->Ene(0, 0);      // year 0: every month 0
    f.year.CoolBatt()->Ene(0, 39);   // a negative month sum is scaled too
    // Deliberately not the sum of its parts, to tell two readings apart: EVal1 of row 3 adds rows
    // 0 to 2 and gives 1476, while EValTotal reads this 77.
    f.year.TotalHeat()->Ene(0, 77);
    for (int m = 1; m <= 12; ++m) {
        f.months->operator()(1, m).HeatBatt()->Ene(0, m);
        f.months->operator()(1, m).HeatHX()->Ene(0, 3);
        f.months->operator()(1, m).CoolBatt()->Ene(0, -static_cast<float>(m) / 2);
    }
    f.months->operator()(1, 1).HotWater()->Ene(0, 5);
    f.months->operator()(1, 2).HotWater()->Ene(0, -5);

    MonthValueToShow_Class t;
    // A leftover choice, to show that start sets it back to 1.
    t.KindNr = 5;
    t.start(f.Sources());
    EXPECT_EQ(t.KindNr, 1);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_FLOAT_EQ(t.EVal1(0, m, 0), 100) << m;
        // The months add up to 78, so the factor is 156 / 78 = 2.
        EXPECT_FLOAT_EQ(t.EVal1(1, m, 0), 2.0f * m) << m;
        EXPECT_FLOAT_EQ(t.EVal1(4, m, 0), 0) << m;
        EXPECT_FLOAT_EQ(t.EVal1(13, m, 0), m / 2.0f) << m;  // factor 39 / -39
        EXPECT_FLOAT_EQ(t.EVal1(3, m, 0), t.EVal1(0, m, 0) + t.EVal1(1, m, 0) + t.EVal1(2, m, 0)) << m;
    }
    // The months cancel out, so no factor can reach 120. Instead 120 / 12 = 10 is added to each:
    // 10 + 5, 10 - 5, and 10 where the month was 0.
    EXPECT_FLOAT_EQ(t.EVal1(2, 1, 0), 15);
    EXPECT_FLOAT_EQ(t.EVal1(2, 2, 0), 5);
    EXPECT_FLOAT_EQ(t.EVal1(2, 3, 0), 10);
    // Column 14 tells how column 15 is used: 0 means an amount added to each month, here 1200 / 12
    // = 100, and 1 means a factor, here 2.
    EXPECT_EQ(t.RawValue(0, 14, 0), 0.0f);
    EXPECT_FLOAT_EQ(t.RawValue(0, 15, 0), 100);
    EXPECT_EQ(t.RawValue(1, 14, 0), 1.0f);
    EXPECT_FLOAT_EQ(t.RawValue(1, 15, 0), 2);
    EXPECT_FLOAT_EQ(t.EVal1(3, 0, 0), 1200 + 156 + 120);
    EXPECT_FLOAT_EQ(t.EValTotal(3, 0), 77);
    for (int r = 24; r <= 35; ++r) EXPECT_EQ(t.EVal1(r, 5, 0), 0.0f);
    EXPECT_EQ(t.EVal1(0, 13, 0), 0.0f);

    // Supply rows: kind 2 of slot 1, kind 1 of slot 2, per m² × 1000.
    EXPECT_FLOAT_EQ(t.EValTotal(16, 0), (100 + 10 + 2) / 500.0f * 1000);
    EXPECT_FLOAT_EQ(t.EValTotal(23, 0), (200 + 0 + 1) / 500.0f * 1000);
    // A month here takes the share over 12, not the stored one over 6: 224 / 12, about 18.67.
    EXPECT_FLOAT_EQ(t.EVal1(16, 4, 0), (100 + 10 + 2) / 500.0f * 1000 / 12);
    // Rows 24 to 35 quietly give 0, but row 38 is out of range and throws.
    EXPECT_THROW(t.EVal1(38, 0, 0), RangeError);
}

TEST(MonthTables, EValSpec) {
    Fixture f;
    // A last argument of 1 adds up all units: (113 + 213) / 500 × 1000 = 652.
    EXPECT_FLOAT_EQ(MonthValueToShow_Class::EVal_Spec(f.Sources(), 0, 1, 3, 0, 0, 1), (113 + 213) / 500.0f * 1000);
    // From 2 up the last argument means one unit, numbered one lower, so 3 is unit 2: 213 / 12 /
    // 500 × 1000 = 35.5. By that rule 4 would be a third unit, which the fake lacks, and gives 0,
    // as 0 does.
    EXPECT_FLOAT_EQ(MonthValueToShow_Class::EVal_Spec(f.Sources(), 2, 1, 3, 4, 0, 3), 213 / 12.0f / 500 * 1000);
    EXPECT_EQ(MonthValueToShow_Class::EVal_Spec(f.Sources(), 2, 1, 3, 4, 0, 0), 0.0f);
    EXPECT_EQ(MonthValueToShow_Class::EVal_Spec(f.Sources(), 2, 1, 3, 4, 0, 4), 0.0f);
    f.supply.units = 0;
    EXPECT_EQ(MonthValueToShow_Class::EVal_Spec(f.Sources(), 0, 1, 3, 0, 0, 1), 0.0f);
}

TEST(MonthTables, CombinedMonthsAgreeWithTheCombinedYear) {
    // Two passes: the driver weights each type's months by 5/7 and 2/7 and
    // the year set is the weighted combination; the month tables must add
    // the type-2 months whenever they were accumulated.
    Fixture f;
    float year = 0;
    for (int m = 1; m <= 12; ++m) {
        const float workday = 100 + 10 * m, weekend = 30 + m;
        f.months->operator()(1, m).HeatRad()->Ene(0, workday * 5 / 7);
        f.months->operator()(2, m).HeatRad()->Ene(0, weekend * 2 / 7);
        year += workday * 5 / 7 + weekend * 2 / 7;
    }
    f.year.HeatRad()->Ene(0, year);
    MonthValueToShow_Class t;
    t.start(f.Sources(true));
    EXPECT_NEAR(t.RawValue(0, 13, 0), year, 1e-3);
    EXPECT_NEAR(t.RawValue(0, 15, 0), 1.0f, 1e-5);  // no adjustment was needed
    // June has 160 on workdays and 36 on weekend days: (800 + 72) / 7, about 124.57.
    EXPECT_NEAR(t.EVal1(0, 6, 0), (160.0f * 5 + 36 * 2) / 7, 1e-3);
    MonthValueToShow_Class typeOne;
    typeOne.start(f.Sources(false));
    // The raw value is read because type 1 alone falls short of the year, and EVal1 would scale it
    // up.
    EXPECT_NEAR(typeOne.RawValue(0, 6, 0), 160.0f * 5 / 7, 1e-3);
}

TEST(DetailedData, HeaderCaptionsAndLabels) {
    DetailedData_Class d;
    ScriptedUserDialogs ui;
    Label l;
    d.SetLabel(l, "Header", 1, 5, ui);
    EXPECT_EQ(l.caption, "Maj");
    EXPECT_TRUE(l.visible);
    EXPECT_EQ(l.size, 8);
    // Past the last month the label stays visible; past the last day part, below, it is hidden.
    d.SetLabel(l, "Header", 1, 13, ui);
    EXPECT_EQ(l.caption, "Unknown");
    EXPECT_TRUE(l.visible);
    d.TableType = 2;
    d.SetLabel(l, "Header", 1, 4, ui);
    EXPECT_EQ(l.caption, "Vardag Dag");
    EXPECT_EQ(l.size, 6);
    d.SetLabel(l, "Header", 1, 10, ui);
    EXPECT_EQ(l.caption, "Unknown");
    EXPECT_FALSE(l.visible);
    // A wrong label type must leave the caption alone and report one message. The unknown columns
    // above report none.
    Label footer;
    d.SetLabel(footer, "Footer", 1, 1, ui);
    EXPECT_EQ(footer.caption, "unchanged");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0],
              "Calling function DetailedData_Class:SetLabel with variable LabelType=Footer select between "
              "Header,Footer and Sort");
}

TEST(DetailedData, MonthViewShowsTheFilledValues) {
    Fixture f;
    for (int m = 0; m <= 12; ++m) {
        ResultatClass& s = f.months->operator()(1, m);
        // Each column gets its own value, so a shifted month shows: April is 1000 × 5.
        s.HeatRad()->Ene(1, 1000.0f * (m + 1));
        s.ElTotal()->Ene(1, 900);
        s.CoolMachEl()->Ene(1, 100);
        s.CoolMachWaterEl()->Ene(1, 50);
    }
    ResultUnits units;
    units.StaplesPropESort = 1;
    DetailedData_Class d;
    d.Types = 3;
    d.SetValue(1, f.Sources(), 1, units, 2);
    EXPECT_FLOAT_EQ(d.Value(0, 4), 5000);
    // This table uses the stored month share, over 6, unlike the rows read through EVal1 above.
    EXPECT_FLOAT_EQ(d.Value(16, 4), 113 / 6.0f / 500 * 1000);
    const std::string year = d.Text(0, 0), april = d.Text(0, 4);
    EXPECT_FLOAT_EQ(d.text(0, 4), EnergyInUnit(units, 5000));
    EXPECT_NE(april, year);
    // Row 11 is the electricity total less both cooling machine parts: 900 - 100 - 50 = 750.
    EXPECT_FLOAT_EQ(d.text(11, 7), EnergyInUnit(units, 750));
    EXPECT_FLOAT_EQ(d.text(5, 7), 0);
    EXPECT_FLOAT_EQ(d.text(6, 0), 0);
    EXPECT_EQ(d.Text(20, 3), "");
    // Text gives the string and text the number read from it, so an empty cell throws.
    EXPECT_THROW(d.text(20, 3), FormatError);
    EXPECT_EQ(d.Value(30, 3), 0.0f);

    // A day-part table leaves the values alone.
    DetailedData_Class parts;
    parts.TableType = 2;
    parts.SetValue(1, f.Sources(), 1, units, 2);
    EXPECT_EQ(parts.Value(0, 4), 0.0f);

    d.ET(5, 12, 3);
    EXPECT_EQ(d.ET(5, 12), 3);
    d.EtZero();
    EXPECT_EQ(d.ET(5, 12), 0);
    // The first index ends at 5.
    EXPECT_THROW(d.ET(6, 0), RangeError);
}
