// The balance by outdoor-temperature class against hand figures.
#include "output/HeatBalanceByClass.h"

#include "results/FysikalClass.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <tuple>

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

// A free-heat limit of 2 °C leaves the persons' 4 W/m² of the 5 °C class out
// of the balance: 4 × 50 h by day and 4 × 150 h by night, 800 Wh/m² a year. The class table shows it as a gain of its own after the
// seventh item, in every mode, in the charts and in the workbook; storage
// closes each class with it. Without heat left out there is no such row.
TEST_F(ByClass, TheFreeHeatALimitLeavesOutIsARowOfItsOwnInEveryModeAndExport) {
    for (int period : {0, 1, 2}) p.results.FreeHeatNotBookedByClass(period, 10) = 4;
    p.results.FreeHeatNotBookedPart(1) = 4 * 50;
    p.results.FreeHeatNotBookedPart(2) = 4 * 150;
    p.results.FreeHeatNotBooked = 800;
    const HeatBalanceByClass b(p);
    ASSERT_TRUE(b.UnbookedShown());
    EXPECT_EQ(GetIndexOfCurve(kUnbookedFreeHeatSeries), kUnbookedFreeHeatItem);
    EXPECT_EQ(ClassBalanceItemText(kUnbookedFreeHeatItem), "Fri värme ej bokförd (över gränserna)");
    BalanceViewSettings s;
    s.v = {0, 0, 5, 5, 0, 0};  // class 10
    const struct {
        ClassBalanceMode mode;
        int unit;
        const char* day;    // day column
        const char* whole;  // whole-day column
    } cases[] = {
        {ClassBalanceMode::Normal, 0, "4.00", "4.00"},
        {ClassBalanceMode::Normal, 1, "200.00", "800.00"},       // 4 W/m² × 50 h, × 200 h
        {ClassBalanceMode::Normal, 3, "40.00", "160.00"},        // × 200 m² / 1000
        {ClassBalanceMode::Sum, 0, "2.00", "2.00"},              // the mean of 0 and 4 over two classes
        {ClassBalanceMode::Sum, 1, "200", "800"},                // by hours: the year's
        {ClassBalanceMode::Diff, 1, "0.00", "0.00"},             // against the year's 200 and 800 Wh/m²
        {ClassBalanceMode::DiffPercent, 1, "0.000%", "0.000%"},
        {ClassBalanceMode::Diff, 0, "0.67", "0.67"},             // 2 − 200 Wh/m² / 150 h, 2 − 800 / 600 h
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.unit);
        s.v[5] = static_cast<float>(c.unit);
        const auto t = b.TableAtTemperature(s, c.mode);
        ASSERT_TRUE(t.unbooked);
        EXPECT_EQ(t.cells[kUnbookedFreeHeatRow][0], c.day);
        EXPECT_EQ(t.cells[kUnbookedFreeHeatRow][2], c.whole);
    }
    // Storage closes the class with the unbooked heat: −(10 − 15 + 4).
    s.v[5] = 0;
    const auto t = b.TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_EQ(t.cells[18][2], "1.00");
    const std::vector<int> shown = HeatBalanceByClass::ShownRows(t);
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[7], kUnbookedFreeHeatRow);
    EXPECT_EQ(HeatBalanceByClass::DayRows(t).size(), 22u);
    // The chart: its series and storage with it.
    const auto chart = b.ChartOverRange(s);
    EXPECT_EQ(chart.values[10][kUnbookedFreeHeatSeries], 4);
    EXPECT_EQ(chart.values[10][21], 1);
    // The workbook: the row after the seventh item, the rows below one down.
    bool found = false;
    for (const SheetCell& c : HeatBalanceByClass::SheetOf(t)) {
        if (c.row == 9 && c.column == 1) {
            EXPECT_EQ(std::get<std::string>(c.value), "Fri värme ej bokförd (över gränserna)");
            found = true;
        }
        if (c.row == 9 && c.column == 4) { EXPECT_DOUBLE_EQ(std::get<double>(c.value), 4); }
        if (c.row == 24 && c.column == 1) { EXPECT_EQ(std::get<std::string>(c.value), "Lagring"); }
    }
    EXPECT_TRUE(found);
    // The day view: its series, table row and storage.
    ClimateClass& climate = p.climate.tables.MyClimate;
    climate.DetaljedTemp = true;
    for (int d = 0; d <= 370; ++d) climate.SetOutdoorTempDay(1, d, climate.ActHeavy, 5.1f);
    EXPECT_DOUBLE_EQ(b.ChartOverDays(0, 0).values[3][kUnbookedFreeHeatDaySeries], 4);
    EXPECT_DOUBLE_EQ(b.ChartOverDays(0, 0).values[3][18], 1);
    const auto day = b.TableForDay(3, 0);
    EXPECT_TRUE(day.unbooked);
    EXPECT_EQ(day.cells[kUnbookedFreeHeatRow][2], "4.00");
    EXPECT_EQ(day.cells[18][2], "1.00");

    // No heat left out: no row, the workbook as before.
    p.results.FreeHeatNotBooked = 0;
    p.results.FreeHeatNotBookedByClass = {};
    const auto none = HeatBalanceByClass(p).TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_FALSE(none.unbooked);
    EXPECT_EQ(HeatBalanceByClass::ShownRows(none).size(), 24u);
    for (const SheetCell& c : HeatBalanceByClass::SheetOf(none))
        if (c.column == 1 && std::holds_alternative<std::string>(c.value)) {
            EXPECT_NE(std::get<std::string>(c.value), "Fri värme ej bokförd (över gränserna)");
        }
}

// A part behind 40 m² at U 0.5 W/(m²·K) (20 W/K) at 10 °C, the room at 20 °C
// in the 0 °C class: by hand 20 × (20 − 10) / 200 m² = 1 W/m² leaves to it,
// 100 Wh/m² over the class's 100 day hours, 300 over its 300 night hours.
// The table shows it as a loss of its own after the building parts, in
// every mode, the charts and the workbook; the storage row no longer holds
// it. Without a part there is no such row.
TEST_F(ByClass, TheHeatToTheAdjoiningPartIsARowOfItsOwnAndStorageDoesNotHoldIt) {
    for (int period : {0, 1, 2}) p.results.AdjoiningPartByClass(period, 0) = -20.0f * (20 - 10) / 200;
    auto& year = *p.results.YearResultSet.HeatToAdjoiningPart();
    year.Ene(1, 100.0);
    year.Ene(2, 300.0);
    year.Ene(0, 400.0);
    const HeatBalanceByClass b(p);
    ASSERT_TRUE(b.AdjoiningShown());
    EXPECT_EQ(GetIndexOfCurve(kAdjoiningPartSeries), kAdjoiningPartItem);
    EXPECT_EQ(ClassBalanceItemText(kAdjoiningPartItem), "Transmission till angränsande byggnadsdel");
    BalanceViewSettings s;
    s.v = {0, 0, 5, 0, 0, 0};  // class 0
    const struct {
        ClassBalanceMode mode;
        int unit;
        const char* day;    // day column
        const char* whole;  // whole-day column
    } cases[] = {
        {ClassBalanceMode::Normal, 0, "-1.00", "-1.00"},
        {ClassBalanceMode::Normal, 1, "-100.00", "-400.00"},  // 1 W/m² × 100 h, × 400 h
        {ClassBalanceMode::Sum, 1, "-100", "-400"},           // only this class: the year's
        {ClassBalanceMode::Diff, 1, "0.00", "0.00"},          // against the year's 100 and 400 Wh/m²
        {ClassBalanceMode::DiffPercent, 1, "0.000%", "0.000%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.unit);
        s.v[5] = static_cast<float>(c.unit);
        const auto t = b.TableAtTemperature(s, c.mode);
        ASSERT_TRUE(t.adjoining);
        EXPECT_EQ(t.cells[kAdjoiningPartRow][0], c.day);
        EXPECT_EQ(t.cells[kAdjoiningPartRow][2], c.whole);
    }
    // The class closes with it: storage is −(20 − 30 − 1) = 11, not 10.
    s.v[5] = 0;
    const auto t = b.TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_EQ(t.cells[18][2], "11.00");
    const std::vector<int> shown = HeatBalanceByClass::ShownRows(t);
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[15], kAdjoiningPartRow);  // after the fifteenth row, the base
    EXPECT_EQ(shown[16], 16);
    const auto chart = b.ChartOverRange(s);
    EXPECT_EQ(chart.values[0][kAdjoiningPartSeries], -1);
    EXPECT_EQ(chart.values[0][21], 11);
    // The workbook: after the base's row, the rows below one down.
    bool found = false;
    for (const SheetCell& c : HeatBalanceByClass::SheetOf(t)) {
        if (c.row == 20 && c.column == 1) {
            EXPECT_EQ(std::get<std::string>(c.value), "Transmission till angränsande byggnadsdel");
            found = true;
        }
        if (c.row == 20 && c.column == 4) { EXPECT_DOUBLE_EQ(std::get<double>(c.value), -1); }
        if (c.row == 24 && c.column == 1) { EXPECT_EQ(std::get<std::string>(c.value), "Lagring"); }
    }
    EXPECT_TRUE(found);
    ClimateClass& climate = p.climate.tables.MyClimate;
    climate.DetaljedTemp = true;
    for (int d = 0; d <= 370; ++d) climate.SetOutdoorTempDay(1, d, climate.ActHeavy, 0.1f);
    EXPECT_DOUBLE_EQ(b.ChartOverDays(0, 0).values[3][kAdjoiningPartDaySeries], -1);
    EXPECT_DOUBLE_EQ(b.ChartOverDays(0, 0).values[3][18], 11);
    const auto day = b.TableForDay(3, 0);
    EXPECT_TRUE(day.adjoining);
    EXPECT_EQ(day.cells[kAdjoiningPartRow][2], "-1.00");
    EXPECT_EQ(day.cells[18][2], "11.00");
    EXPECT_EQ(HeatBalanceByClass::DayRows(day)[15], kAdjoiningPartRow);

    // No part: no row.
    p.results.YearResultSet.HeatToAdjoiningPart()->Ene(0, 0.0);
    p.results.AdjoiningPartByClass = {};
    const auto none = HeatBalanceByClass(p).TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_FALSE(none.adjoining);
    EXPECT_EQ(HeatBalanceByClass::ShownRows(none).size(), 24u);
    EXPECT_EQ(none.cells[18][2], "10.00");
}

// An intake-air curve that delivers the air 2 K warmer than the 0 °C class
// at 2 l/s,m²: by hand 2 × 1.2156 × 2 = 4.8624 W/m² the intake gives the
// air, 486.24 Wh/m² over the class's 100 day hours. The table shows it as a
// row of its own after the leakage, the charts as a series of their own and
// the workbook after the leakage's row; the storage row no longer holds it.
// Without a curve there is no such row.
TEST_F(ByClass, TheHeatFromTheAirIntakeIsARowOfItsOwnAndStorageDoesNotHoldIt) {
    for (int period : {0, 1, 2}) p.results.IntakeByClass(period, 0) = 2 * 1.2156f * 2;
    auto& year = *p.results.YearResultSet.HeatToIntake();  // a loss: negative while it warms
    year.Ene(1, -486.24);
    year.Ene(2, -1458.72);
    year.Ene(0, -1944.96);
    const HeatBalanceByClass b(p);
    ASSERT_TRUE(b.IntakeShown());
    EXPECT_EQ(GetIndexOfCurve(kIntakeSeries), kIntakeItem);
    EXPECT_EQ(ClassBalanceItemText(kIntakeItem), "Värme från luftintaget före aggregatet");
    BalanceViewSettings s;
    s.v = {0, 0, 5, 0, 0, 0};  // class 0
    for (const auto& c : {std::tuple{ClassBalanceMode::Normal, 0, "4.86"}, std::tuple{ClassBalanceMode::Normal, 1, "486.24"},
                          std::tuple{ClassBalanceMode::Diff, 1, "0.00"}}) {
        s.v[5] = static_cast<float>(std::get<1>(c));
        const auto t = b.TableAtTemperature(s, std::get<0>(c));
        ASSERT_TRUE(t.intake);
        EXPECT_EQ(t.cells[kIntakeRow][0], std::get<2>(c)) << std::get<1>(c);
    }
    // The class closes with it: storage is −(20 − 30 + 4.86) = 5.14, not 10.
    s.v[5] = 0;
    const auto t = b.TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_EQ(t.cells[18][2], "5.14");
    const std::vector<int> shown = HeatBalanceByClass::ShownRows(t);
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[16], 17);
    EXPECT_EQ(shown[17], kIntakeRow);  // after the leakage
    EXPECT_EQ(shown[18], 18);
    const auto chart = b.ChartOverRange(s);
    EXPECT_NEAR(chart.values[0][kIntakeSeries], 4.8624, 1e-5);
    EXPECT_NEAR(chart.values[0][21], 5.1376, 1e-5);
    bool found = false;
    for (const SheetCell& c : HeatBalanceByClass::SheetOf(t)) {
        if (c.row == 22 && c.column == 1) {
            EXPECT_EQ(std::get<std::string>(c.value), "Värme från luftintaget före aggregatet");
            found = true;
        }
        if (c.row == 22 && c.column == 4) { EXPECT_DOUBLE_EQ(std::get<double>(c.value), 4.86); }
        if (c.row == 21 && c.column == 1) { EXPECT_EQ(std::get<std::string>(c.value), ClassBalanceItemText(17)); }
    }
    EXPECT_TRUE(found);
    ClimateClass& climate = p.climate.tables.MyClimate;
    climate.DetaljedTemp = true;
    for (int d = 0; d <= 370; ++d) climate.SetOutdoorTempDay(1, d, climate.ActHeavy, 0.1f);
    EXPECT_NEAR(b.ChartOverDays(0, 0).values[3][kIntakeDaySeries], 4.8624, 1e-5);
    const auto day = b.TableForDay(3, 0);
    EXPECT_TRUE(day.intake);
    EXPECT_EQ(day.cells[kIntakeRow][2], "4.86");
    EXPECT_EQ(HeatBalanceByClass::DayRows(day)[17], kIntakeRow);

    p.results.YearResultSet.HeatToIntake()->SetNew();
    p.results.IntakeByClass = {};
    const auto none = HeatBalanceByClass(p).TableAtTemperature(s, ClassBalanceMode::Normal);
    EXPECT_FALSE(none.intake);
    EXPECT_EQ(HeatBalanceByClass::ShownRows(none).size(), 24u);
    EXPECT_EQ(none.cells[18][2], "10.00");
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
        texts.push_back(ClassBalanceItemText(kUnbookedFreeHeatItem, language));
        for (const std::string& t : texts)
            EXPECT_EQ(ForeignWords(t, c.shown), std::vector<std::string>{}) << c.file << ": " << t;
    }
    EXPECT_EQ(ClassBalanceItemText(6), "Värme från maskiner");
    EXPECT_EQ(ClassBalanceItemText(6, LanguageFile("english.cod")), "Heat from equipment");
    EXPECT_EQ(ClassBalanceItemText(kUnbookedFreeHeatItem, LanguageFile("english.cod")),
              "Free heat not booked (above the limits)");
}

}  // namespace
}  // namespace kd7::test
