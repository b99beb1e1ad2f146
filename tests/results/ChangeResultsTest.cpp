// The result-rows table: the per-m² and whole-building views, the
// read-back of the shown rows and the refusals that write nothing.
#include "results/ChangeResults.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

TEST(ChangeResults, FormatsWithThreeDecimalsAndItsFactors) {
    EXPECT_EQ(ChangeResultsTable::Stra(0, 50000), "50.000");
    EXPECT_EQ(ChangeResultsTable::Stra(1, 20), "20.000");
    EXPECT_EQ(ChangeResultsTable::Stra(2, 50000.0 * 100), "5.000");
    EXPECT_EQ(ChangeResultsTable::Stra(3, 20.0 * 100), "2.000");
    EXPECT_EQ(ChangeResultsTable::Stra(4, 1.23456), "1.235");
    EXPECT_EQ(ChangeResultsTable::Stra(0, 1234.5, ','), "1,234");
    EXPECT_EQ(ChangeResultsTable::Stra(5, 1), "XXX");
    EXPECT_EQ(ChangeResultsTable::Stra(-1, 1), "XXX");
    EXPECT_EQ(ChangeResultsTable::Number("1,5"), 1.5);
    EXPECT_EQ(ChangeResultsTable::Number(""), 0);
}

TEST(ChangeResults, ShowsPerSquareMetreOrForTheWholeBuilding) {
    ResultatClass set;
    set.HeatRad()->Ene(1, 50000);
    set.HeatRad()->MaxEff(1, 20);
    set.FanPart()->Ene(0, 1500);
    ChangeResultsTable t(set, 100);
    EXPECT_EQ(t.area, "100");
    auto rows = t.Rows();
    ASSERT_EQ(rows.front().row, 0);
    EXPECT_EQ(rows.front().text, "Värme radiatorer");
    EXPECT_EQ(rows.front().energy[0], "50.000");
    EXPECT_EQ(rows.front().power[0], "20.000");
    EXPECT_EQ(t.energyUnit(), "kWh/m2");
    EXPECT_EQ(t.powerUnit(), "W/m2");
    const auto fans = std::find_if(rows.begin(), rows.end(), [](const ChangeResultsRow& r) { return r.row == 10; });
    ASSERT_NE(fans, rows.end());
    EXPECT_EQ(fans->energy[2], "1.500");  // the total column is period 0
    t.ShowMode = 2;
    rows = t.Rows();
    EXPECT_EQ(rows.front().energy[0], "5.000");
    EXPECT_EQ(rows.front().power[0], "2.000");
    EXPECT_EQ(t.energyUnit(), "MWh");
    EXPECT_EQ(t.powerUnit(), "kW");
    // Spacing rows and rows 21..23 are never shown.
    for (int hidden : {5, 13, 18, 21, 22, 23})
        EXPECT_EQ(std::count(ChangeResultsTable::ShownRows().begin(), ChangeResultsTable::ShownRows().end(), hidden), 0);
    EXPECT_EQ(ChangeResultsTable::ShownRows().size(), 18u);
}

TEST(ChangeResults, ReadsTheShownRowsBackIntoTheirItems) {
    ResultatClass set;
    set.HeatRad()->Ene(1, 50000.4f);
    set.HeatRad()->MaxEff(2, 20.0004f);
    set.CoolHX()->Ene(0, 1234.5678f);
    float area = 100;
    ChangeResultsTable t(set, area);
    auto rows = t.Rows();
    // Whole-building view: nothing is written.
    t.ShowMode = 2;
    ResultatClass before = set;
    rows.front().energy[0] = "1";
    EXPECT_EQ(t.ReadTable(rows, area), ChangeResultsTable::Read::WholeBuilding);
    EXPECT_EQ(set.HeatRad()->Ene(1), before.HeatRad()->Ene(1));
    // Per m², unedited: every item as it was, to the three decimals shown.
    t.ShowMode = 1;
    rows = t.Rows();
    ASSERT_EQ(t.ReadTable(rows, area), ChangeResultsTable::Read::Done);
    EXPECT_NEAR(set.HeatRad()->Ene(1), 50000.4, 0.5);
    EXPECT_NEAR(set.HeatRad()->MaxEff(2), 20.0004, 0.0005);
    EXPECT_NEAR(set.CoolHX()->Ene(0), 1234.5678, 0.5);
    // An edit reaches its item in Wh/m²; the area is stored.
    rows.front().energy[0] = "12,5";
    t.area = "120";
    ASSERT_EQ(t.ReadTable(rows, area), ChangeResultsTable::Read::Done);
    EXPECT_FLOAT_EQ(set.HeatRad()->Ene(1), 12500);
    EXPECT_FLOAT_EQ(area, 120);
    // An area that is no positive number writes nothing.
    rows.front().energy[0] = "99";
    t.area = "abc";
    EXPECT_EQ(t.ReadTable(rows, area), ChangeResultsTable::Read::BadArea);
    EXPECT_FLOAT_EQ(set.HeatRad()->Ene(1), 12500);
    EXPECT_FLOAT_EQ(area, 120);
}

}  // namespace
}  // namespace kd7
