// Windows of the heat supply in English and in Swedish, each text checked
// for words of the other language: the break-point window (its captions in
// each distribution, the list of points, the selection line, the
// out-of-order note and the refusal of an outdoor temperature typed with no
// point selected), the heat-pump test on the building (captions and table
// headers), the heat-pump operation test (captions, table rows, display
// kinds, both radiator headings), the time control of a unit, the
// heat-supply editor's month-usage chart and the heat-production results.
#include "model/supply/gui/BreakPointWindow.h"
#include "model/supply/gui/HeatSupplyEditor.h"
#include "model/supply/gui/ResultCoEnergy.h"
#include "model/supply/gui/TidstyrninsForm.h"
#include "model/supply/gui/heatpump/HeatPumpBuildingTestWindow.h"
#include "model/supply/gui/heatpump/HeatPumpTestWindow.h"

#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "LanguageFiles.h"
#include "LanguageTable.h"
#include "LanguageWords.h"
#include "WindowTexts.h"
#include "SupplyUnits.h"

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

using test::Child;

struct Case {
    const char* file;
    test::ShownLanguage shown;
    const char* title;
    const char* refused;
};

struct SupplyWindowsLanguage : ::testing::TestWithParam<Case> {};

TEST_P(SupplyWindowsLanguage, EveryDistributionAndTheRefusalSpeakTheChosenLanguage) {
    const Case& c = GetParam();
    const test::LanguageTable table(c.file);
    ScriptedUserDialogs ui;
    CalculateMaxPFF_Class set;
    BreakPointWindow w(set, 100, &table, ui, {});
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle().toStdString(), c.title);
    std::vector<test::ShownText> shown;
    for (int mode : {0, 1, 2}) {
        Child<QRadioButton>(w, ("Option1_" + std::to_string(mode)).c_str())->click();
        for (const test::ShownText& t : test::WindowTexts(w, "mode " + std::to_string(mode))) shown.push_back(t);
    }
    // A point moved above the next one: the note asks for the sort.
    QListWidget* list = Child<QListWidget>(w, "Brytpunktlista");
    ASSERT_GT(list->count(), 1);
    list->clearSelection();
    list->item(0)->setSelected(true);
    QLineEdit* outdoor = Child<QLineEdit>(w, "DefUteTEmpText");
    outdoor->setText("99");
    emit outdoor->textEdited("99");
    const QString note = Child<QLabel>(w, "InfoLabel")->text();
    EXPECT_FALSE(note.isEmpty());
    for (const test::ShownText& t : test::WindowTexts(w, "out of order")) shown.push_back(t);
    // No point selected: the temperature is refused with a message.
    list->clearSelection();
    outdoor->setText("5");
    emit outdoor->textEdited("5");
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().back().text, c.refused);
    for (const test::ShownText& t : test::SaidTexts(ui, 0, "refusal")) shown.push_back(t);
    EXPECT_EQ(test::ForeignTexts(shown, c.shown, {"KD7"}), std::vector<std::string>{});
    w.reject();
}

TEST_P(SupplyWindowsLanguage, TheHeatPumpTestOnTheBuildingSpeaksTheChosenLanguage) {
    const Case& c = GetParam();
    PrimärEnergiUnits unit;
    unit.Name = "VP";
    HeatPumpBuildingTestWindow w(unit, ",", nullptr, nullptr, test::LanguageFile(c.file));
    w.show();
    QCoreApplication::processEvents();
    const std::vector<test::ShownText> shown = test::WindowTexts(w, "VPTest2Pic");
    EXPECT_EQ(test::ForeignTexts(shown, c.shown, {"VP", "COP", "MWh", "kW"}), std::vector<std::string>{});
    QTableWidget* year = Child<QTableWidget>(w, "ResYear");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->verticalHeaderItem(5)->text().toStdString(),
              c.shown == test::ShownLanguage::English ? "Electricity used" : "Använd el");
    QTableWidget* power = Child<QTableWidget>(w, "ResVPt");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->verticalHeaderItem(0)->text().toStdString(),
              c.shown == test::ShownLanguage::English ? "At an outdoor temp of -20 °C" : "Vid en utetemp av -20 °C");
    w.close();
}

TEST_P(SupplyWindowsLanguage, TheHeatPumpOperationTestSpeaksTheChosenLanguage) {
    const Case& c = GetParam();
    PrimärEnergiUnits unit;
    unit.Name = "VP";
    HeatPumpTestWindow::Services services;
    services.text = test::LanguageFile(c.file);
    std::vector<std::string> said;
    services.message = [&said](const std::string& m) { said.push_back(m); };
    HeatPumpTestWindow w(unit, std::nullopt, ",", services);
    w.show();
    QCoreApplication::processEvents();
    std::vector<test::ShownText> shown = test::WindowTexts(w, "HeatPumpTest");
    const bool english = c.shown == test::ShownLanguage::English;
    EXPECT_EQ(w.windowTitle().toStdString(), english ? "Test of heat-pump operation" : "Test av värmepumpsdrift");
    // The combined circuit renames the radiator column.
    Child<QCheckBox>(w, "RadVent")->click();
    for (const test::ShownText& t : test::WindowTexts(w, "HeatPumpTest combined")) shown.push_back(t);
    for (const std::string& m : said) shown.push_back({"message", m});
    EXPECT_EQ(test::ForeignTexts(shown, c.shown, {"VP", "COP", "dT"}), std::vector<std::string>{});
    const bool combined = std::any_of(shown.begin(), shown.end(), [&](const test::ShownText& t) {
        return t.text == (english ? "Radiators and ventilation" : "Radiator o Ventilation");
    });
    EXPECT_TRUE(combined);
    w.close();
}

TEST_P(SupplyWindowsLanguage, TheTimeControlSpeaksTheChosenLanguage) {
    const Case& c = GetParam();
    const bool english = c.shown == test::ShownLanguage::English;
    PrimärEnergiUnits unit;
    unit.Name = "VP";
    std::vector<test::ShownText> shown;
    for (const auto& [day, week] : {std::pair{false, false}, std::pair{true, true}}) {
        TidstyrninsForm w(unit, day, week, nullptr, test::LanguageFile(c.file));
        w.show();
        QCoreApplication::processEvents();
        for (const test::ShownText& t : test::WindowTexts(w, "TidstyrninsForm")) shown.push_back(t);
        if (!day) {
            EXPECT_EQ(Child<QLabel>(w, "SplitText")->text().toStdString(), english ? "No split" : "Ingen uppdelning");
        }
        EXPECT_EQ(Child<QTableWidget>(w, "MonthTable")->item(2, 0)->text().toStdString(), english ? "March" : "Mars");
        EXPECT_EQ(w.windowTitle().toStdString(), english ? "Time control of VP" : "Tidstyrning av VP");
        EXPECT_EQ(Child<QTableWidget>(w, "MonthTable")->horizontalHeaderItem(1)->text().toStdString(),
                  english ? "Operation during the month [%]" : "Drift under månaden [%]");
    }
    EXPECT_EQ(test::ForeignTexts(shown, c.shown, {"VP"}), std::vector<std::string>{});
}

// The month-usage chart of the heat-supply editor: its title and the
// months' short names under the bars.
TEST_P(SupplyWindowsLanguage, TheMonthUsageChartSpeaksTheChosenLanguage) {
    const Case& c = GetParam();
    const bool english = c.shown == test::ShownLanguage::English;
    PrimärEnergiUnits unit;
    unit.Name = "VP";
    const MonthUsageChart chart = DrawMonthUsage(unit, test::LanguageFile(c.file));
    EXPECT_EQ(chart.title, english ? "Operation of VP" : "Drift av VP");
    EXPECT_EQ(chart.months[4], english ? "May" : "Maj");
    EXPECT_EQ(chart.months[9], english ? "Oct" : "Okt");
    std::vector<test::ShownText> shown{{"MonthChart", chart.title}};
    for (const std::string& m : chart.months) shown.push_back({"MonthChart", m});
    EXPECT_EQ(test::ForeignTexts(shown, c.shown, {"VP"}), std::vector<std::string>{});
}

// The heat-production results window with a shortfall: the tables'
// headings and parts, the shortfall note beside each table, the chart
// choices and the close button; the units' names are names.
TEST_P(SupplyWindowsLanguage, TheHeatProductionResultsSpeakTheChosenLanguage) {
    const Case& c = GetParam();
    const bool english = c.shown == test::ShownLanguage::English;
    const test::LanguageTable table(c.file);
    Primärenergi set;
    test::FitUnitSlots(set, 2);
    set.UnitNr = set.NrOfUnits = 2;
    for (int u = 1; u <= 2; ++u) {
        set.Unit(u)->Name = "Enhet " + std::to_string(u);
        set.Unit(u)->Sort = "kWh";
        set.Unit(u)->Fuel.NameShort = "El";
    }
    set.Energy(0, 1, 2, 1, 800);
    set.Energy(0, 1, 1, 1, 1000);
    int chart = 1;
    ResultCoEnergy w(set, 100, "kWh", false, &table, ',', chart);
    w.show();
    QCoreApplication::processEvents();
    const std::vector<test::ShownText> shown = test::WindowTexts(w, "ResultCoEnergy");
    EXPECT_EQ(test::ForeignTexts(shown, c.shown, {"Enhet 1", "Enhet 2", "El"}), std::vector<std::string>{});
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(Child<QLabel>(w, ("Underprod_" + std::to_string(t)).c_str())->text().toStdString(),
                  english ? "NOTE Deficit in heat production!" : "OBS Underskott i värmeproduktion!");
    EXPECT_EQ(Child<QLabel>(w, "HeadLable_2")->text().toStdString(),
              english ? "Fuel cost of heating" : "Bränslekostnad för uppvärmning");
    // The heading's bracket is kept by the cells: the unit's need stands in
    // brackets where the produced heat differs from it (8000 of 10 000 Wh/m²).
    EXPECT_EQ(Child<QLabel>(w, "HeadLable_0")->text().toStdString(),
              english ? "Produced heat (the building's need in brackets where it differs)"
                      : "Producerad värme (byggnadens behov inom parentes där det skiljer sig)");
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const test::ShownText& t) { return t.text == "8000 (10000) Wh/m²"; }));
    EXPECT_EQ(Child<QPushButton>(w, "Cancel")->text().toStdString(), english ? "Cancel" : "Avbryt");
    w.reject();
}

INSTANTIATE_TEST_SUITE_P(Languages, SupplyWindowsLanguage,
                         ::testing::Values(Case{"english.cod", test::ShownLanguage::English,
                                                "Calculate power from fluids and gases",
                                                "Select a point before changing it!"},
                                           Case{"svenska.cod", test::ShownLanguage::Swedish,
                                                "Beräkna effekt från vätskor och gaser", "Välj punkt innan ändring!"}),
                         [](const auto& info) { return info.param.shown == test::ShownLanguage::English ? "English" : "Swedish"; });

}  // namespace
}  // namespace kd7
