// The balance by outdoor-temperature class against hand figures.
#include "output/HeatBalanceByClass.h"

#include "results/FysikalClass.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

namespace kd7::test {
namespace {

// Two classes with hours: class 0 (0 °C) 100 h by day and 300 h by night,
// class 10 (5 °C) 50 h by day and 150 h by night. Radiator heat 20 W/m² at
// 0 °C and 10 W/m² at 5 °C; transmission through the facade −30 and −15;
// 200 m².
struct ByClass : ::testing::Test {
    KD7module p;
    void SetUp() override {
        p.building.Bv_Totalyta = 200;
        for (int period : {0, 1, 2}) {
            p.results.BalanceByDayTemp(period, 1, 0) = 20;
            p.results.BalanceByDayTemp(period, 1, 10) = 10;
            p.results.BalanceByDayTemp(period, 11, 0) = -30;
            p.results.BalanceByDayTemp(period, 11, 10) = -15;
        }
        p.run.Kv_ClimateClassHours(1, 0) = 100;
        p.run.Kv_ClimateClassHours(2, 0) = 300;
        p.run.Kv_ClimateClassHours(1, 10) = 50;
        p.run.Kv_ClimateClassHours(2, 10) = 150;
        p.run.Kv_ClassHours = p.run.Kv_ClimateClassHours;
        p.run.Kl_FtempMin(0) = 0;
        p.run.Kl_FtempMax(0) = 10;
    }
};

TEST_F(ByClass, UnitsOfOneItemInOneClass) {
    const HeatBalanceByClass b(p);
    EXPECT_DOUBLE_EQ(b.SetDataForTemp(1, 0, 0, 0), 20);           // W/m²
    EXPECT_DOUBLE_EQ(b.SetDataForTemp(1, 0, 0, 1), 20 * 400);     // Wh/m² over the class's 400 h
    EXPECT_DOUBLE_EQ(b.SetDataForTemp(1, 0, 1, 1), 20 * 100);     // the day part's hours
    EXPECT_DOUBLE_EQ(b.SetDataForTemp(1, 0, 0, 2), 20 * 0.2);     // kW on 200 m²
    EXPECT_DOUBLE_EQ(b.SetDataForTemp(1, 0, 0, 3), 8000 * 0.2);   // kWh
    EXPECT_DOUBLE_EQ(b.SetDataForTemp(1, 0, 0, -1), 8000 * 0.2);  // nothing chosen reads as kWh
    EXPECT_EQ(ClassOfTemperature(12.25), 24);
    EXPECT_EQ(ClassOfTemperature(12.75), 26);
    EXPECT_EQ(GetIndexOfCurve(9), 1);
    EXPECT_EQ(GetIndexOfCurve(20), 22);
    EXPECT_EQ(GetIndexOfCurve(21), 999);
    EXPECT_EQ(GetIndexOfCurve(0), 9999);
}

TEST_F(ByClass, TheChartsStorageClosesEveryColumnAndAnEmptyRangeKeepsThePreviousChart) {
    const HeatBalanceByClass b(p);
    BalanceViewSettings s;
    s.v = {0, 0, 5, 0, 0, 0};
    const auto c = b.ChartOverRange(s);
    ASSERT_TRUE(c.drawn);
    ASSERT_EQ(c.columns.size(), 11u);  // 0 … 5 °C in half degrees
    EXPECT_EQ(c.columns.front(), " 0C");
    EXPECT_EQ(c.columns[1], " 0.5C");
    EXPECT_EQ(c.values[0][9], 20);     // series 9 is the radiator heat
    EXPECT_EQ(c.values[0][21], 10);    // storage: −(20 − 30)
    EXPECT_EQ(c.values[10][21], 5);    // at 5 °C: −(10 − 15)
    EXPECT_EQ(c.valueTitle, "Effekt [W/m²]");
    s.v[1] = 3, s.v[2] = 2;  // from above to
    EXPECT_FALSE(b.ChartOverRange(s).drawn);
    s.v[1] = -80, s.v[2] = 80;  // limited to ±25 °C
    EXPECT_EQ(b.ChartOverRange(s).columns.size(), 101u);
}

TEST_F(ByClass, TheTableAtAFictiveTemperatureAndItsSumAndDiffModes) {
    const HeatBalanceByClass b(p);
    BalanceViewSettings s;
    s.v = {0, -20, 20, 5.1f, 0, 0};  // 5.1 °C is class 10
    auto t = b.TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_EQ(t.cls, 10);
    EXPECT_EQ(t.cells[1][2], "10.00");
    EXPECT_EQ(t.cells[11][0], "-15.00");
    EXPECT_EQ(t.cells[18][2], "5.00");   // storage
    EXPECT_EQ(t.cells[19][2], "0.00");   // nothing unbalanced
    EXPECT_EQ(t.cells[21][2], "200.0");  // the class's hours
    EXPECT_EQ(t.headline, "Effekter vid fiktiv utetemperatur = 5.1 °C i W/m²");
    // Sum: the mean over the classes with hours (power), the sum by hours (energy).
    t = b.TableAtTemperature(s, ClassBalanceMode::Sum);
    EXPECT_EQ(t.cells[1][2], "15.00");                 // (20 + 10) / 2
    s.v[5] = 1;
    t = b.TableAtTemperature(s, ClassBalanceMode::Sum);
    EXPECT_EQ(t.cells[1][2], "10000");                 // 20·400 + 10·200 Wh/m²
    // Diff against the year: a year of 9000 Wh/m² radiator heat.
    p.results.YearResultSet.HeatRad()->Ene(0, 9000);
    t = b.TableAtTemperature(s, ClassBalanceMode::Diff);
    EXPECT_EQ(t.cells[1][2], "1000.00");
    t = b.TableAtTemperature(s, ClassBalanceMode::DiffPercent);
    EXPECT_EQ(t.cells[1][2], "11.111%");
    // An item without a year energy shows its sum.
    EXPECT_EQ(t.cells[11][2], "Sum=-15000");
    // The whole building in kWh: the year goes by the area too.
    s.v[5] = 3;
    t = b.TableAtTemperature(s, ClassBalanceMode::Diff);
    EXPECT_EQ(t.cells[1][2], "200.00");  // (10000 − 9000) · 200 / 1000
    // A fictive temperature beyond ±50 °C is limited.
    s.v[3] = 80;
    b.TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_EQ(s.v[3], 50);
}

TEST_F(ByClass, TheSheetHoldsTheRowsInLegendOrderWithRowElevenEmpty) {
    const HeatBalanceByClass b(p);
    BalanceViewSettings s;
    s.v[3] = 0;  // class 0
    const auto t = b.TableAtTemperature(s, ClassBalanceMode::Normal);
    const auto cells = HeatBalanceByClass::SheetOf(t);
    bool row11 = false, dygn = false;
    for (const SheetCell& c : cells) {
        if (c.row == 11) row11 = true;
        if (c.row == 1 && c.column == 4) dygn = std::get<std::string>(c.value) == "Dygn";
        if (c.row == 2 && c.column == 4) { EXPECT_DOUBLE_EQ(std::get<double>(c.value), 20); }  // radiator, whole day, class 0
        if (c.row == 23 && c.column == 1) { EXPECT_EQ(std::get<std::string>(c.value), "Lagring"); }
    }
    EXPECT_FALSE(row11);
    EXPECT_TRUE(dygn);
}

TEST_F(ByClass, EachDayFallsInTheClassOfItsOutdoorTemperature) {
    const HeatBalanceByClass b(p);
    EXPECT_FALSE(b.DayClass(0));  // no daily values
    EXPECT_FALSE(b.ChartOverDays(0, 0).drawn);
    ClimateClass& c = p.climate.tables.MyClimate;
    c.DetaljedTemp = true;
    for (int d = 0; d <= 370; ++d) c.SetOutdoorTempDay(1, d, c.ActHeavy, d < 100 ? 0.2f : 5.1f);
    EXPECT_EQ(b.DayClass(10), 0);   // 0.2 °C
    EXPECT_EQ(b.DayClass(200), 10); // 5.1 °C
    const auto chart = b.ChartOverDays(0, 2);
    ASSERT_TRUE(chart.drawn);
    ASSERT_EQ(chart.columns.size(), 366u);
    EXPECT_EQ(chart.columns[5], "Dag 5");
    EXPECT_DOUBLE_EQ(chart.values[5][1], 20 * 0.2);     // kW on 200 m²
    EXPECT_DOUBLE_EQ(chart.values[200][18], 5 * 0.2);   // storage closes the day
    EXPECT_EQ(chart.valueTitle, "Effekt [kW]");
    const auto t = b.TableForDay(200, 0);
    EXPECT_EQ(t.cls, 10);
    EXPECT_EQ(t.headline, "Effekter för dagnr = 200 i W/m²");
    EXPECT_EQ(t.cells[1][2], "10.00");
    EXPECT_EQ(t.cells[21][2], "200.0");
    EXPECT_EQ(b.TableForDay(3, 2).headline, "Effekter vid dagnr = 3 i kW");
}

// The table, its workbook and the charts in English and in Swedish: no
// word of the other language in a headline, heading, row or axis title.
TEST_F(ByClass, TextsFollowTheChosenLanguage) {
    const struct {
        const char* file;
        ShownLanguage shown;
        const char* headline;
        const char* hours;
    } cases[] = {
        {"english.cod", ShownLanguage::English, "Powers at a fictive outdoor temperature of 2.0 °C in W/m²",
         "Frequency in hours"},
        {"svenska.cod", ShownLanguage::Swedish, "Effekter vid fiktiv utetemperatur = 2.0 °C i W/m²", "Frekvens i timmar"},
    };
    for (const auto& c : cases) {
        const Texts language = LanguageFile(c.file);
        const HeatBalanceByClass b(p, language);
        BalanceViewSettings s;
        const auto table = b.TableAtTemperature(s, ClassBalanceMode::Normal);
        EXPECT_EQ(table.headline, c.headline);
        EXPECT_EQ(table.cells[20][0], c.hours);
        std::vector<std::string> texts{table.headline, b.ChartOverRange(s).valueTitle, b.TableForDay(0, 0).headline};
        for (const std::string& h : table.heads) texts.push_back(h);
        for (const SheetCell& cell : HeatBalanceByClass::SheetOf(table, language))
            if (const auto* text = std::get_if<std::string>(&cell.value)) texts.push_back(*text);
        for (int item = 1; item <= 22; ++item) texts.push_back(ClassBalanceItemText(item, language));
        for (const std::string& t : texts)
            EXPECT_EQ(ForeignWords(t, c.shown), std::vector<std::string>{}) << c.file << ": " << t;
    }
    EXPECT_EQ(ClassBalanceItemText(6), "Värme från maskiner");
    EXPECT_EQ(ClassBalanceItemText(6, LanguageFile("english.cod")), "Heat from equipment");
}

}  // namespace
}  // namespace kd7::test
