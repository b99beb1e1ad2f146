// The heat-pump test on the building: opened offscreen from the heat-supply
// editor's "Testa värmepump" button for a ground-source heat pump added in
// the editor; its COP and largest heat output at 0 °C follow the unit's COP
// corners interpolated by hand, the editor's unit is left as it was and the
// saved project file stays byte for byte. The headless cases check the
// compressor power of both input types and the edges of the operating range.
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/HeatPumpBuildingTest.h"
#include "model/supply/gui/HeatPumpBuildingTestWindow.h"

#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/LanguageTable.h"
#include "ui/MainWindow.h"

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

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class W>
W* Child(QWidget& w, const char* name) {
    auto* c = w.findChild<W*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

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

struct HeatPumpBuildingTestWindowFixture : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        ProgramSettings& settings = session->services().settings;
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices w;
        w.session = session.get();
        w.settings = &settings;
        w.texts = texts.get();
        main = std::make_unique<MainWindow>(w);
        main->show();
    }
};

TEST_F(HeatPumpBuildingTestWindowFixture, AGroundSourceHeatPumpsTestShowsTheHandInterpolatedCopAndChangesNothing) {
    const fs::path file = tmp.path() / "Värmepump.kd7";
    ui.scriptText(file.string());
    main->item("MNUFile_save_as")->trigger();
    ASSERT_TRUE(fs::exists(file));
    const std::string saved = Bytes(file);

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
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(t->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/heat-pump-test-on-building.png"));

    Child<QPushButton>(*t, "VPTest2Cancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->findChild<HeatPumpBuildingTestWindow*>("VPTest2Pic"), nullptr);
    EXPECT_TRUE(w->editor().CurrentUnit == before);

    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    main->item("MNUFile_save")->trigger();
    EXPECT_EQ(Bytes(file), saved);
}

}  // namespace
}  // namespace kd7
