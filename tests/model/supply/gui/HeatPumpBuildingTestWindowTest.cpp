// The heat-pump test on the building: opened offscreen from the heat-supply
// editor's "Testa värmepump" button for a ground-source heat pump added in
// the editor; its COP and largest heat output at 0 °C follow the unit's COP
// corners interpolated by hand, the editor's unit is left as it was and the
// saved project file stays byte for byte. The headless cases check the
// compressor power of both input types and the edges of the operating range.
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/heatpump/HeatPumpBuildingTest.h"
#include "model/supply/gui/heatpump/HeatPumpBuildingTestWindow.h"

#include "session/HeadlessSession.h"
#include "simulation/project/RunState.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Child;

void Type(QWidget& w, const char* box, const char* text) {
    QLineEdit* e = Child<QLineEdit>(w, box);
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
}

// The window's columns (hot water, radiators, ventilation) and the unit's
// parts (1 radiators, 2 ventilation coil, 3 hot water).
constexpr int kPart[3] = {3, 1, 2};

double Lerp(double x, double x1, double x2, double y1, double y2) {
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// A table holds its end values beyond its first and last points.
double Held(double x, double x1, double x2, double y1, double y2) {
    return Lerp(std::clamp(x, x1, x2), x1, x2, y1, y2);
}

// The COP of part p at outdoor temperature T, by hand: the brine temperature
// from the outdoor line, the two COP lines at that brine temperature, then
// the heat-carrier temperature of the part between them (a carrier hotter
// than the table's highest point, still inside the operating limits, keeps
// the COP of that point).
double HandCOP(const PrimärEnergiUnits& u, double T, int p) {
    const double brine = Held(T, u.OutdoorTempLow, u.OutdoorTempHigh, u.BrineLow, u.BrineHigh);
    const double atHighCarrier = Held(brine, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircHigh, u.COPBrineHighHeatCircHigh);
    const double atLowCarrier = Held(brine, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow);
    const double carrier = Held(T, u.OutdoorTempLow, u.OutdoorTempHigh, u.SysTempHeatCircLow(p), u.SysTempHeatCircHigh(p));
    return Held(carrier, u.HeatCircLow, u.HeatCircHigh, atLowCarrier, atHighCarrier);
}

// A heat pump with round numbers: brine -5..5 °C for outdoor -20..20 °C,
// heat carrier 30..60 °C, COP 2..5 at the four corners.
PrimärEnergiUnits RoundPump() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.OutdoorTempMin = -30;
    u.OutdoorTempMax = 30;
    u.OutdoorTempLow = -20;
    u.OutdoorTempHigh = 20;
    u.BrineLow = -5;
    u.BrineHigh = 5;
    u.BrineLowLimit = -10;
    u.BrineHighLimit = 10;
    u.HeatCircLow = 30;
    u.HeatCircHigh = 60;
    u.HeatCircLowLimit = 20;
    u.HeatCircHighLimit = 65;
    u.COPBrineLowHeatCircLow = 3;
    u.COPBrineHighHeatCircLow = 5;
    u.COPBrineLowHeatCircHigh = 2;
    u.COPBrineHighHeatCircHigh = 3;
    for (int p = 1; p <= 3; ++p) {
        u.SysTempHeatCircLow(p) = 55;   // at -20 °C
        u.SysTempHeatCircHigh(p) = 35;  // at 20 °C
    }
    u.SysTempHeatCircLow(3) = 60;  // hot water (part 3) stays hot
    u.SysTempHeatCircHigh(3) = 60;
    u.LimitedPower = 4;
    return u;
}

TEST(HeatPumpBuildingTestTable, CopAndPowerFollowTheCornersAtFiveTemperatures) {
    const PrimärEnergiUnits u = RoundPump();
    const HeatPumpBuildingTest t(u);
    EXPECT_FLOAT_EQ(t.CompressorPower(), 4.0f);
    // At 0 °C: brine 0 °C, the COP lines 4 (30 °C) and 2.5 (60 °C); hot water
    // at 60 °C → 2.5, radiators and coil at 45 °C → 3.25.
    const auto& zero = t.Rows()[2];
    EXPECT_EQ(zero.OutdoorTemp, 0.0f);
    EXPECT_NEAR(zero.COP[0], 2.5, 1e-5);
    EXPECT_NEAR(zero.COP[1], 3.25, 1e-5);
    EXPECT_NEAR(zero.COP[2], 3.25, 1e-5);
    EXPECT_NEAR(zero.MaxPower[1], 13.0, 1e-4);
    // At -20 °C: brine -5, lines 3 and 2, radiators at 55 °C → 2 + 1·5/30.
    EXPECT_NEAR(t.Rows()[0].COP[1], 2.0 + 5.0 / 30.0, 1e-5);
    // At 20 °C: brine 5, lines 5 and 3, radiators at 35 °C → 3 + 2·25/30.
    EXPECT_NEAR(t.Rows()[4].COP[1], 3.0 + 2.0 * 25.0 / 30.0, 1e-5);
    for (const auto& r : t.Rows())
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.COP[k], HandCOP(u, r.OutdoorTemp, kPart[k]), 1e-5) << r.OutdoorTemp;
}

TEST(HeatPumpBuildingTestTable, CompressorPowerAndTheEdgesOfTheOperatingRange) {
    struct Case {
        const char* what;
        std::int16_t inputType;
        float referenceCop;
        float outdoorMax;
        float expectedCompressor;
        float expectedCopAt20;  // radiators
    };
    const Case cases[] = {
        {"power as compressor power", 0, 3, 30, 4, 3.0f + 2.0f * 25.0f / 30.0f},
        {"power as heat at COP 4", 1, 4, 30, 1, 3.0f + 2.0f * 25.0f / 30.0f},
        {"above the highest outdoor temperature", 0, 3, 15, 4, 0},
    };
    for (const Case& c : cases) {
        PrimärEnergiUnits u = RoundPump();
        u.LimitedPowerType = c.inputType;
        u.LimitedPowerTypeData = c.referenceCop;
        u.OutdoorTempMax = c.outdoorMax;
        const HeatPumpBuildingTest t(u);
        EXPECT_NEAR(t.CompressorPower(), c.expectedCompressor, 1e-5) << c.what;
        EXPECT_NEAR(t.Rows()[4].COP[1], c.expectedCopAt20, 1e-5) << c.what;
        EXPECT_NEAR(t.Rows()[4].MaxPower[1], c.expectedCompressor * c.expectedCopAt20, 1e-4) << c.what;
    }
    // A reference COP of 0 with power given as heat still runs and shows a finite table.
    PrimärEnergiUnits u = RoundPump();
    u.LimitedPowerType = 1;
    u.LimitedPowerTypeData = 0;
    const HeatPumpBuildingTest t(u);
    EXPECT_TRUE(std::isfinite(t.CompressorPower()));
    EXPECT_GT(t.CompressorPower(), 1e11f);
    EXPECT_EQ(HeatPumpBuildingTest::PowerText(-0.01f, ","), "0,0");
    EXPECT_EQ(HeatPumpBuildingTest::COPText(3.25f, ","), "3,25");
}

TEST(HeatPumpBuildingTestTable, TheTestLeavesTheUnitAsItWas) {
    const PrimärEnergiUnits u = RoundPump();
    const PrimärEnergiUnits before = u;
    const HeatPumpBuildingTest t(u);
    EXPECT_TRUE(u == before);
}

// A building with demand in two classes: 0 °C (class 0) and 10 °C (class 20);
// the class temperature is the class's own, t/2.
HeatPumpBuildingDemand TwoClassBuilding() {
    HeatPumpBuildingDemand b;
    for (int t = -100; t <= 100; ++t)
        for (int d = 0; d <= 2; ++d) b.ClassTemp(d, t) = static_cast<float>(t) / 2.0f;
    b.Power(1, 1, 0) = 5, b.Power(2, 1, 0) = 4;    // radiators
    b.Power(1, 3, 0) = 1, b.Power(2, 3, 0) = 1;    // hot water
    b.Power(1, 1, 20) = 2, b.Power(2, 1, 20) = 1;
    b.Power(1, 3, 20) = 1, b.Power(2, 3, 20) = 1;
    b.Hours(1, 0) = 100, b.Hours(2, 0) = 140;
    b.Hours(1, 20) = 200, b.Hours(2, 20) = 280;
    b.LowClass = -100;
    b.HighClass = 100;
    return b;
}

// The round pump with its brine at 0 °C: the COP lines are 4 (30 °C) and
// 2.5 (60 °C); radiators run at 45 °C at 0 °C outdoors (COP 3.25) and 40 °C
// at 10 °C (COP 3.5); hot water at 60 °C has COP 2.5.
PrimärEnergiUnits YearPump(float compressorKW) {
    PrimärEnergiUnits u = RoundPump();
    u.SysTempBrineLow = u.SysTempBrineHigh = 0;
    u.LimitedPower = compressorKW;
    u.Limited = 1;
    u.Connect = 1;
    u.Prior.fill(0);
    u.Prior(1, 1) = 1;  // radiators and hot water at the first level
    u.Prior(1, 3) = 1;
    return u;
}

TEST(HeatPumpBuildingTestYear, TheYearTableFollowsTheHoursAndTheHandCop) {
    const HeatPumpBuildingDemand b = TwoClassBuilding();
    const HeatPumpBuildingTest t(YearPump(100), &b);
    ASSERT_TRUE(t.HasYear());
    const auto& y = t.YearTable();
    // Columns: 0 hot water, 1 radiators, 2 ventilation.
    const double rad = 100 * 5 + 140 * 4 + 200 * 2 + 280 * 1;  // 1740 kWh
    const double water = (100 + 140) * 1 + (200 + 280) * 1;     // 720 kWh
    EXPECT_NEAR(y.Demand[1], rad, 1e-3);
    EXPECT_NEAR(y.Demand[0], water, 1e-3);
    EXPECT_EQ(y.Demand[2], 0);
    // Power to spare: each part alone is covered in full.
    EXPECT_NEAR(y.Alone[1], rad, 0.01);
    EXPECT_NEAR(y.Alone[0], water, 0.01);
    EXPECT_NEAR(y.Priority[1], rad, 0.01);
    EXPECT_NEAR(y.Priority[0], water, 0.01);
    const double radEl = (100 * 5 + 140 * 4) / 3.25 + (200 * 2 + 280 * 1) / 3.5;
    const double waterEl = water / 2.5;
    EXPECT_NEAR(y.Electric[1], radEl, 0.01);
    EXPECT_NEAR(y.Electric[0], waterEl, 0.01);
    EXPECT_EQ(y.Electric[2], 0);
    ASSERT_TRUE(y.MeanCOP(1).has_value());
    EXPECT_NEAR(*y.MeanCOP(1), rad / radEl, 1e-4);
    EXPECT_NEAR(*y.MeanCOP(), (rad + water) / (radEl + waterEl), 1e-4);
    // No ventilation electricity: no COP, shown as a dash, not heat / 0.001.
    EXPECT_FALSE(y.MeanCOP(2).has_value());
    EXPECT_EQ(HeatPumpBuildingTest::MeanCOPText(y.MeanCOP(2), ","), "–");
    EXPECT_EQ(HeatPumpBuildingTest::EnergyText(static_cast<float>(rad), ","), "1,7");
    // Only the two classes with demand reach the hourly model, in each of the four runs.
    EXPECT_EQ(y.ModelCalls, 8);
}

TEST(HeatPumpBuildingTestYear, APumpTooSmallDeliversItsLargestHeat) {
    const HeatPumpBuildingDemand b = TwoClassBuilding();
    const HeatPumpBuildingTest t(YearPump(1), &b);
    // 1 kW of compressor: 3.25 kW of heat at 0 °C (less than 5 and 4), 3.5 kW at 10 °C (more than 2 and 1).
    EXPECT_NEAR(t.YearTable().Alone[1], (100 + 140) * 3.25 + 200 * 2 + 280 * 1, 0.05);
}

TEST(HeatPumpBuildingTestYear, EachRowShowsTheDemandAtItsOwnTemperature) {
    HeatPumpBuildingDemand b = TwoClassBuilding();
    b.Power(1, 1, 40) = 3, b.Power(2, 1, 40) = 7;  // 20 °C: class 40
    b.Power(1, 1, 20) = 99;                         // class 20 is 10 °C, not the 20 °C row
    b.Power(2, 3, -40) = 2.5f;                      // -20 °C hot water at night
    const HeatPumpBuildingTest t(YearPump(100), &b);
    EXPECT_FLOAT_EQ(t.Rows()[4].Demand[1], 7);
    EXPECT_FLOAT_EQ(t.Rows()[3].Demand[1], 99);
    EXPECT_FLOAT_EQ(t.Rows()[0].Demand[0], 2.5f);
    // A reference COP of 0 with power given as heat still runs the year.
    PrimärEnergiUnits u = YearPump(4);
    u.LimitedPowerType = 1;
    u.LimitedPowerTypeData = 0;
    const HeatPumpBuildingTest z(u, &b);
    EXPECT_TRUE(z.HasYear());
    EXPECT_TRUE(std::isfinite(z.YearTable().Priority[1]));
}

TEST(HeatPumpBuildingTestYear, TheDescriptionHidesAtThe101stTickAfterAMove) {
    DescriptionHold h;
    h.Press();
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(h.Tick());
    h.Move();
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(h.Tick()) << i;
    EXPECT_TRUE(h.Tick());
    EXPECT_FALSE(h.Running());
    EXPECT_FALSE(h.Tick());
    // Without a move the count goes on from where it stood.
    DescriptionHold k;
    k.Press();
    for (int i = 0; i < 60; ++i) k.Tick();
    k.Release();
    k.Press();
    int more = 0;
    while (!k.Tick()) ++more;
    EXPECT_EQ(more, 40);

    const auto text = [](int n) { return "<" + std::to_string(n) + ">"; };
    PrimärEnergiUnits u = RoundPump();
    u.Heater_Nr = 0;
    EXPECT_EQ(HeatPumpUnitDescription(u, text), "<5508>");
    // A kind the heat-plant data does not have is not understood.
    u.Heater_Nr = 4;
    u.Heater_TypeNr = 7;
    EXPECT_EQ(HeatPumpUnitDescription(u, text), "Förstår ej detta SystemLista.ListIndex=4");
    // Numbered as an outdoor-air pump but a district-heat unit by kind: no heat pump.
    u.Heater_Nr = 1;
    u.Heater_TypeNr = 1;
    EXPECT_EQ(HeatPumpUnitDescription(u, text), "<5508>");
    // A heat pump by kind under the shipped numbers (3 ground source): its
    // radiator COP by outdoor temperature; at 0 °C brine 0 °C and radiators
    // at 45 °C lie halfway between the lines 4 (30 °C) and 2.5 (60 °C): 3.25.
    u.Heater_TypeNr = 2;
    u.Heater_Nr = 3;
    {
        const std::string g = HeatPumpUnitDescription(u, text);
        EXPECT_EQ(g.rfind("<5352>\n\rGetHeatPumpDft=", 0), 0u) << g;
        EXPECT_NE(g.find("<5509>0<5510>3.25\n\r"), std::string::npos) << g;
        // In a comma program the same figures carry the comma, and no point is left.
        const std::string comma = HeatPumpUnitDescription(u, text, ",");
        EXPECT_NE(comma.find("<5509>0<5510>3,25\n\r"), std::string::npos) << comma;
        EXPECT_EQ(comma.find('.'), std::string::npos) << comma;
        for (const char* T : {"<5509>-20<5510>", "<5509>-10<5510>", "<5509>10<5510>", "<5509>20<5510>"})
            EXPECT_NE(g.find(T), std::string::npos) << T;
    }
    u.Heater_Nr = 1;
    u.POwerR(9) = -5;
    u.POwerR(10) = 7;
    const std::string d = HeatPumpUnitDescription(u, text);
    EXPECT_EQ(d.rfind("<5352>\n\rGetHeatPumpDft=", 0), 0u) << d;
    for (const char* T : {"<5509>5<5510>", "<5509>-5<5510>", "<5509>-15<5510>", "<5509>7<5510>", "<5509>17<5510>"})
        EXPECT_NE(d.find(T), std::string::npos) << T;
    u.Heater_Nr = 12;
    EXPECT_NE(HeatPumpUnitDescription(u, text).find("<5406>"), std::string::npos);
}

// Every kind of description, said in each language, holds no word of the
// other; the figures and the programmer's names stay as they are.
TEST(HeatPumpBuildingTest, TheDescriptionSpeaksTheChosenLanguage) {
    struct Unit {
        std::int16_t nr, kind;
    } const units[] = {{0, 2}, {4, 7}, {3, 2}, {1, 2}, {12, 2}};
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* unknownKind;
    } const cases[] = {
        {"svenska.cod", test::ShownLanguage::Swedish, "Förstår ej detta SystemLista.ListIndex=4"},
        {"english.cod", test::ShownLanguage::English, "Does not understand this SystemLista.ListIndex=4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts text = test::LanguageFile(c.file);
        for (const Unit& k : units) {
            PrimärEnergiUnits u = RoundPump();
            u.Heater_Nr = k.nr;
            u.Heater_TypeNr = k.kind;
            const std::string d = HeatPumpUnitDescription(u, text);
            EXPECT_TRUE(test::ForeignWords(d, c.shown, {"GetHeatPumpDft", "SystemLista.ListIndex"}).empty()) << d;
            if (k.kind == 7) {
                EXPECT_EQ(d, c.unknownKind);
            }
        }
    }
}

struct HeatPumpBuildingTestWindowFixture : test::DesktopOverSession {
    HeatPumpBuildingTestWindowFixture() { languageFile = "svenska.cod"; }
};

TEST_F(HeatPumpBuildingTestWindowFixture, AGroundSourceHeatPumpsTestShowsTheHandInterpolatedCopAndChangesNothing) {
    const fs::path file = tmp.path() / "Värmepump.kd7";
    ui.scriptText(file.string());
    main->item("MNUFile_save_as")->trigger();
    ASSERT_TRUE(fs::exists(file));
    const std::string saved = test::FileBytes(file);

    QAction* item = main->item("MNU_HeatGeneration");
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* w = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
    ASSERT_NE(w, nullptr);
    QPushButton* testButton = Child<QPushButton>(*w, "HeatPumpTest");
    ASSERT_NE(testButton, nullptr);
    EXPECT_FALSE(testButton->isEnabled());  // district heating is no heat pump

    Child<QPushButton>(*w, "AddUnit")->click();
    Child<QListWidget>(*w, "SelectANewUnitTypelist")->setCurrentRow(2);  // Bergvärmepump
    Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    ASSERT_EQ(w->editor().CurrentUnit.Heater_TypeNr, 2);
    Child<QRadioButton>(*w, "LimetedPowerInputType_0")->click();
    Type(*w, "LimetedPower", "6");
    ASSERT_FLOAT_EQ(w->editor().CurrentUnit.LimitedPower, 6.0f);
    ASSERT_TRUE(testButton->isEnabled());
    const PrimärEnergiUnits before = w->editor().CurrentUnit;

    testButton->click();
    QCoreApplication::processEvents();
    auto* t = w->findChild<HeatPumpBuildingTestWindow*>("VPTest2Pic");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());

    const PrimärEnergiUnits& u = w->editor().CurrentUnit;
    ASSERT_TRUE(u.OutdoorTempMin <= 0 && 0 <= u.OutdoorTempMax);
    QTableWidget* cop = Child<QTableWidget>(*t, "ResCOP");
    QTableWidget* power = Child<QTableWidget>(*t, "ResVPt");
    ASSERT_TRUE(cop && power);
    EXPECT_NEAR(Child<QLabel>(*t, "CompressorPower")->text().replace(',', '.').toDouble(), 6.0, 1e-9);
    // Row 2 is 0 °C; every part whose heat carrier is in the operating range.
    int checked = 0;
    for (int k = 0; k < 3; ++k) {
        const double hand = HandCOP(u, 0.0, kPart[k]);
        const double carrier = Held(0.0, u.OutdoorTempLow, u.OutdoorTempHigh, u.SysTempHeatCircLow(kPart[k]),
                                    u.SysTempHeatCircHigh(kPart[k]));
        if (carrier < u.HeatCircLowLimit || carrier > u.HeatCircHighLimit) continue;
        ++checked;
        EXPECT_GT(hand, 1.0) << k;
        EXPECT_NEAR(cop->item(2, k)->text().replace(',', '.').toDouble(), hand, 0.006) << k;
        EXPECT_NEAR(power->item(2, k)->text().replace(',', '.').toDouble(), 6.0 * hand, 0.06) << k;
    }
    EXPECT_EQ(checked, 3);
    // The shipped ground-source heat pump at 0 °C: brine 5 °C, so its COP
    // lines are 5.2 (35 °C) and 3.4 (55 °C); radiators at 37.5 °C give
    // 5.2 − 1.8 · 2.5/20 = 4.975, hot water at 60 °C keeps 3.4.
    if (u.BrineHigh == 10 && u.HeatCircLow == 35 && u.COPBrineLowHeatCircLow == 4.6f) {
        EXPECT_NEAR(cop->item(2, 1)->text().replace(',', '.').toDouble(), 4.975, 0.0051);  // two decimals
        EXPECT_EQ(cop->item(2, 0)->text().replace(',', '.'), "3.40");
        EXPECT_NEAR(power->item(2, 1)->text().replace(',', '.').toDouble(), 6 * 4.975, 0.051);  // one decimal
    }
    // The building's demand beside each value: the 20 °C row is class 40 of
    // the last calculation, the larger of day and night.
    const RunState& run = session->project().run;
    QTableWidget* demand = Child<QTableWidget>(*t, "ResVPtp");
    QTableWidget* year = Child<QTableWidget>(*t, "ResYear");
    ASSERT_TRUE(demand && year);
    const double rad20 = std::max(run.Lv_RadiatorDemandByClass(1, 40), run.Lv_RadiatorDemandByClass(2, 40));
    EXPECT_NEAR(demand->item(4, 1)->text().replace(',', '.').toDouble(), rad20, 0.051);
    // The year's radiator demand: the class hours times the demand, in MWh.
    double radYear = 0;
    for (int c = -100; c <= 100; ++c)
        radYear += run.Kv_ClimateClassHours(1, c) * run.Lv_RadiatorDemandByClass(1, c) +
                   run.Kv_ClimateClassHours(2, c) * run.Lv_RadiatorDemandByClass(2, c);
    ASSERT_GT(radYear, 1000);
    EXPECT_NEAR(year->item(0, 1)->text().replace(',', '.').toDouble(), radYear / 1000, 0.051 + radYear * 1e-6);
    EXPECT_EQ(year->item(3, 3)->text(), "-");
    EXPECT_TRUE(Child<QLabel>(*t, "YearMissing")->text().isEmpty());
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 4; ++k)
            if (QTableWidgetItem* i = year->item(r, k)) { EXPECT_FALSE(i->text().contains("e+")) << r << k; }
    // "Test" held down shows the unit's description until released.
    QPushButton* describe = Child<QPushButton>(*t, "Test2");
    QWidget* mark = Child<QWidget>(*t, "Test2Mark");
    ASSERT_TRUE(describe && mark);
    EXPECT_FALSE(mark->isVisible());
    QTest::mousePress(describe, Qt::LeftButton);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_NE(Child<QLabel>(*t, "Test2Label")->text(), "Text till testfunktion");
    {
        // The shipped ground-source pump is described: COP by outdoor
        // temperature, the 0 °C line the radiator COP of the table's row.
        const std::string d = Child<QLabel>(*t, "Test2Label")->text().toStdString();
        EXPECT_EQ(d.find("Förstår ej"), std::string::npos) << d;
        EXPECT_EQ(d.rfind(texts->Strings(5352), 0), 0u) << d;
        const std::string zero = texts->Strings(5509) + "0" + texts->Strings(5510);
        const auto at = d.find(zero);
        ASSERT_NE(at, std::string::npos) << d;
        EXPECT_EQ(d.substr(at + zero.size(), 4), cop->item(2, 1)->text().replace(',', '.').toStdString()) << d;
    }
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(t->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/heat-pump-test-panel.png"));
    for (int i = 0; i < 101; ++i) t->descriptionTick();
    EXPECT_FALSE(mark->isVisible());
    QTest::mouseRelease(describe, Qt::LeftButton);
    EXPECT_TRUE(t->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/heat-pump-test-on-building.png"));

    Child<QPushButton>(*t, "VPTest2Cancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->findChild<HeatPumpBuildingTestWindow*>("VPTest2Pic"), nullptr);
    EXPECT_TRUE(w->editor().CurrentUnit == before);

    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    main->item("MNUFile_save")->trigger();
    EXPECT_EQ(test::FileBytes(file), saved);
}

}  // namespace
}  // namespace kd7
