// The design heating power window's presenter over a stand-in calculation
// whose figures are fixed numbers, so that what the lock stores can be
// worked out by hand: the gains it counts, the units it stores, the day and
// night columns, what unlock keeps, and what opening leaves alone.
#include "model/supply/gui/DesignPowerDialog.h"
#include "model/supply/gui/DimEffekt.h"

#include "platform/UserDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Per day part p (0 day, 1 night), in W/m², or kW when the record asks for
// the whole building of `area` m²: transmission and leakage 100 + 10p, slab
// 5, ventilation 3, internal 7, sun 2, coil 20 + p; coil inlet 10 °C,
// program's ventilation-air temperature −20 °C.
void StandIn(DesignPowerData& d, float area) {
    const float scale = d.WholeBuilding == 1 ? area / 1000 : 1.0f;
    for (int p = 0; p <= 1; ++p) {
        d.BuildingPower(p + 2) = (100.0f + 10 * p) * scale;
        d.GainGround(p) = 5 * scale;
        d.GainVentilation(p) = 3 * scale;
        d.GainInternal(p) = 7 * scale;
        d.GainSun(p) = 2 * scale;
        d.GainSum(p) = 17 * scale;
        d.BuildingPower(p) = d.BuildingPower(p + 2) - d.GainSum(p) - d.OwnGain(p);
        d.CoilPower(p) = (20.0f + p) * scale;
        d.CoilInletTemp(p) = 10;
        d.EUTByProgram(p) = -20;
        d.DesignTemp(p + 4) = d.OwnDUT(p);
    }
}

struct DesignPowerDialogTest : ::testing::Test {
    ScriptedUserDialogs ui;
    int runs = 0;
    DesignPowerDialog::Sources sources(float area = 200) {
        DesignPowerDialog::Sources s;
        s.programIndoorTemp = 20;
        s.programUA = 0.5f;
        s.floorArea = area;
        s.compute = [this, area](DesignPowerData& d) {
            ++runs;
            StandIn(d, area);
        };
        s.ui = &ui;
        return s;
    }
};

TEST_F(DesignPowerDialogTest, AChoiceNeverMadeCountsTheSixGainsAndOkMarksItAccepted) {
    DesignPowerRecord stored;
    stored.GainFlags = 0;
    DesignPowerDialog d(stored, sources());
    for (bool on : d.controls().FreeEff_EGS) EXPECT_TRUE(on);
    EXPECT_FALSE(d.controls().FreeEff);
    EXPECT_EQ(d.result().GainOptions, 126);
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GainFlags, 126 + 256);
    EXPECT_EQ(s->Locked, 1);

    // Nothing counted is still an accepted choice.
    for (bool& on : d.controls().FreeEff_EGS) on = false;
    EXPECT_EQ(d.Lock()->GainFlags, 256);
}

TEST_F(DesignPowerDialogTest, TheLockStoresTheComputedPowersInBothUnits) {
    DesignPowerRecord stored;
    stored.UAAuto = 0;
    stored.UAValue = 0.4f;
    DesignPowerDialog d(stored, sources(200));
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    // Per m²: the building's power is transmission and leakage less slab,
    // internal and sun (100 − 5 − 7 − 2 = 86 by day, 96 by night); 200 m²
    // make that 17.2 and 19.2 kW.
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(0, 0), 86);
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(1, 0), 96);
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(0, 1), 17.2f);
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(1, 1), 19.2f);
    // The radiators' sum power has every counted gain off: 100 − 17 = 83.
    EXPECT_FLOAT_EQ(s->LockedRadiatorPower(0, 0), 83);
    EXPECT_FLOAT_EQ(s->LockedCoilPower(1, 0), 21);
    // Recovery: coil 20 × (10 − (−20)) / (20 − (−20)) = 15.
    EXPECT_FLOAT_EQ(s->LockedRecoveryPower(0, 0), 15);
    EXPECT_FLOAT_EQ(s->LockedRecoveryPower(0, 1), 3);
    EXPECT_FLOAT_EQ(s->UAValue, 0.4f);
}

TEST_F(DesignPowerDialogTest, TheLockHoldsTheFiguresAsTheWindowShowsThem) {
    DesignPowerDialog::Sources src = sources(200);
    // Figures with more decimals than the window shows.
    src.compute = [](DesignPowerData& d) {
        for (int p = 0; p <= 1; ++p) {
            d.BuildingPower(p + 2) = 100.004f;
            d.GainGround(p) = 5.003f;
            d.GainInternal(p) = 7.002f;
            d.GainSun(p) = 2.001f;
            d.GainSum(p) = 17.006f;
            d.BuildingPower(p) = 82.998f;
            d.CoilPower(p) = 20.456f;
            d.CoilInletTemp(p) = 10.004f;
            d.EUTByProgram(p) = -20.04f;
        }
    };
    DesignPowerDialog d(DesignPowerRecord{}, src);
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    // Shown: 100.00 − 5.00 − 7.00 − 2.00 = 86.00, radiators 83.00, coil 20.46.
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(0, 0), 86);
    EXPECT_FLOAT_EQ(s->LockedRadiatorPower(1, 0), 83);
    EXPECT_FLOAT_EQ(s->LockedCoilPower(0, 0), 20.46f);
    EXPECT_FLOAT_EQ(s->LockedCoilPower(0, 1), 20.46f * 200 / 1000);
    // Recovery from the shown texts: 20.46 × (10.00 − (−20.0)) / (20 − (−20.0)).
    EXPECT_NEAR(s->LockedRecoveryPower(0, 0), 20.46 * 30 / 40, 1e-4);
}

TEST_F(DesignPowerDialogTest, WholeBuildingStoresKilowattsAndTheSameInWattsPerSquareMetre) {
    DesignPowerRecord stored;
    stored.WholeBuilding = 1;
    DesignPowerDialog d(stored, sources(200));
    EXPECT_TRUE(d.controls().Sort);
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->WholeBuilding, 1);
    // The stand-in gives 86 W/m² as 17.2 kW on 200 m².
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(0, 1), 17.2f);
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(0, 0), 86);
    EXPECT_FLOAT_EQ(s->LockedCoilPower(0, 1), 4);
    EXPECT_FLOAT_EQ(s->LockedCoilPower(0, 0), 20);
}

TEST_F(DesignPowerDialogTest, AnOwnGainPerSquareMetreIsStoredInKilowattsToo) {
    DesignPowerDialog d(DesignPowerRecord{}, sources(200));
    d.controls().FreeEff = true;
    d.TypedOwnGain(0, "50");
    d.TypedOwnGain(1, "50");
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->GainOwn(0, 0), 50);
    EXPECT_FLOAT_EQ(s->GainOwn(0, 1), 10);
    EXPECT_EQ(s->GainFlags & 1, 1);
    // The own gain comes off the radiators' power: 100 − 17 − 50.
    EXPECT_FLOAT_EQ(s->LockedRadiatorPower(0, 0), 33);
}

TEST_F(DesignPowerDialogTest, WithoutSeparateDayAndNightBothPeriodsTakeTheNightColumn) {
    DesignPowerRecord stored;
    stored.DayNightSeparate = 0;
    DesignPowerDialog d(stored, sources());
    EXPECT_FALSE(d.controls().DiffDay);
    EXPECT_EQ(d.Column(0), 1);
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->DayNightSeparate, 0);
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(0, 0), 96);
    EXPECT_FLOAT_EQ(s->LockedBuildingPower(1, 0), s->LockedBuildingPower(0, 0));
    EXPECT_FLOAT_EQ(s->LockedCoilPower(0, 0), 21);
}

// Reopening the window shows the day/night and static-temperature choices
// the lock stored, and a second lock keeps them.
TEST_F(DesignPowerDialogTest, ReopeningKeepsTheStoredDayNightAndStaticTemperatureChoices) {
    const struct {
        int separate, statik;
    } cases[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.separate) + " " + std::to_string(c.statik));
        DesignPowerRecord stored;
        stored.DUTChoice = 2;
        stored.DayNightSeparate = static_cast<std::int16_t>(c.separate);
        stored.StaticOutdoorTemp = static_cast<std::int16_t>(c.statik);
        DesignPowerDialog d(stored, sources());
        EXPECT_EQ(d.controls().DiffDay, c.separate != 0);
        EXPECT_EQ(d.controls().Temptyp, c.statik != 0);
        const auto s = d.Lock();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->DayNightSeparate, c.separate);
        EXPECT_EQ(s->StaticOutdoorTemp, c.statik);
    }
}

TEST_F(DesignPowerDialogTest, TypingRulesOfTheBoxes) {
    DesignPowerRecord stored;
    stored.DayNightSeparate = 0;
    DesignPowerDialog d(stored, sources());
    // The program's UA leaves its tick; typing takes it off.
    d.SetUAAuto(true);
    EXPECT_TRUE(d.controls().UA_Kd);
    EXPECT_EQ(d.controls().UA, "0.500");
    d.TypedUA("0.7");
    EXPECT_FALSE(d.controls().UA_Kd);
    EXPECT_FLOAT_EQ(d.result().UA, 0.7f);
    // A night box with one value for both fills all four and picks the own value.
    ASSERT_EQ(d.controls().DUT, 0);
    d.TypedOwnDUT(1, "-15");
    for (const std::string& t : d.controls().TempDUT_Eg) EXPECT_EQ(t, "-15");
    EXPECT_EQ(d.controls().DUT, 1);
    EXPECT_FLOAT_EQ(d.result().OwnDUT(0), -15);
    EXPECT_EQ(d.result().DUTChoice(1), -1);
}

TEST_F(DesignPowerDialogTest, SwitchingTheUnitTwiceReturnsTheOwnGains) {
    DesignPowerRecord stored;
    stored.GainOwn(0, 0) = 12.5f;
    stored.GainOwn(1, 0) = 3;
    DesignPowerDialog d(stored, sources(200));
    ASSERT_TRUE(d.SetSort(true));
    EXPECT_EQ(d.controls().FreeEff_Eg[0], "2.5");
    EXPECT_EQ(d.result().WholeBuilding, 1);
    ASSERT_TRUE(d.SetSort(false));
    EXPECT_EQ(d.controls().FreeEff_Eg[0], "12.5");
    EXPECT_EQ(d.controls().FreeEff_Eg[1], "3");
}

TEST_F(DesignPowerDialogTest, NoFloorAreaRefusesTheWholeBuildingFigures) {
    DesignPowerDialog d(DesignPowerRecord{}, sources(0));
    EXPECT_FALSE(d.SetSort(true));
    EXPECT_FALSE(d.controls().Sort);
    EXPECT_TRUE(ui.saidContaining("Golvarean är 0"));
    ui.clear();
    DesignPowerRecord whole;
    whole.WholeBuilding = 1;
    DesignPowerDialog w(whole, sources(0));
    EXPECT_FALSE(w.Lock());
    EXPECT_TRUE(ui.saidContaining("Golvarean är 0"));
}

TEST_F(DesignPowerDialogTest, OpeningKeepsTheOwnTemperatureAndAnUnreadableBoxRefusesOk) {
    DesignPowerRecord stored;
    stored.DUTChoice = 1;
    stored.DUTOwn = Filled<DesignPowerRecord::PeriodUnit>(-18.0f);
    const DesignPowerRecord before = stored;
    DesignPowerDialog d(stored, sources());
    EXPECT_EQ(d.controls().DUT, 1);
    EXPECT_EQ(d.controls().TempDUT_Eg[0], "-18");
    EXPECT_EQ(d.controls().TempDUT_Eg[3], "-18");
    EXPECT_EQ(stored, before);
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->DUTOwn(0, 0), -18);
    EXPECT_FLOAT_EQ(s->DUTOwn(1, 1), -18);

    d.TypedOwnEUT(1, "-2x");
    EXPECT_FALSE(d.Lock());
    EXPECT_TRUE(ui.saidContaining("-2x"));
}

TEST_F(DesignPowerDialogTest, WithTheProgramsTemperatureTheOwnBoxesStartFromTheProgramsValue) {
    DesignPowerDialog::Sources src = sources();
    src.compute = [](DesignPowerData& d) {
        d.DesignTemp(2) = -16.04f;  // leakage part, day
        d.DesignTemp(3) = -17.26f;  // and night
    };
    DesignPowerRecord stored;  // program's temperature, an old own −9 kept
    DesignPowerDialog d(stored, src);
    ASSERT_EQ(d.controls().DUT, 0);
    EXPECT_EQ(d.controls().TempDUT_Eg[0], "-16.0");
    EXPECT_EQ(d.controls().TempDUT_Eg[2], "-16.0");
    EXPECT_EQ(d.controls().TempDUT_Eg[1], "-17.3");
    EXPECT_EQ(d.controls().TempDUT_Eg[3], "-17.3");
    // Choosing the own value then starts from these.
    d.SetDUT(1);
    const auto s = d.Lock();
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->DUTOwn(1, 0), -17.3f);
}

TEST_F(DesignPowerDialogTest, UnlockResetsTheChoicesAndKeepsTheOwnValues) {
    DesignPowerRecord stored;
    stored.Locked = 1;
    stored.IndoorTempAuto = 0;
    stored.IndoorTemp = 18;
    stored.UAAuto = 0;
    stored.UAValue = 0.3f;
    stored.WholeBuilding = 1;
    stored.DUTChoice = 2;
    stored.EUTChoice = 1;
    stored.GainFlags = 256 + 3;
    stored.DayNightSeparate = 0;
    stored.StaticOutdoorTemp = 0;
    stored.DUTOwn(0, 0) = -12;
    stored.GainOwn(1, 1) = 4;
    stored.LockedBuildingPower(0, 0) = 55;
    DesignPowerDialog d(stored, sources());
    const DesignPowerRecord s = d.Unlock();
    EXPECT_EQ(s.Locked, 0);
    EXPECT_EQ(s.IndoorTempAuto, 1);
    EXPECT_EQ(s.UAAuto, 1);
    EXPECT_EQ(s.WholeBuilding, 0);
    EXPECT_EQ(s.DUTChoice, 0);
    EXPECT_EQ(s.EUTChoice, 0);
    EXPECT_EQ(s.GainFlags, 0);
    EXPECT_EQ(s.DayNightSeparate, 1);
    // Back to the program's design outdoor temperature, which is static.
    EXPECT_EQ(s.StaticOutdoorTemp, 1);
    EXPECT_FLOAT_EQ(s.IndoorTemp, 18);
    EXPECT_FLOAT_EQ(s.UAValue, 0.3f);
    EXPECT_FLOAT_EQ(s.DUTOwn(0, 0), -12);
    EXPECT_FLOAT_EQ(s.GainOwn(1, 1), 4);
}

// The "?" buttons 0..12 tell texts 5299..5311; any other button text 302;
// a language without the text tells nothing, and nothing is recalculated.
TEST_F(DesignPowerDialogTest, HelpButtonsTellTheirOwnTexts) {
    DesignPowerDialog::Sources s = sources();
    s.text = [](int n) { return n == 5305 ? std::string("<5305>") : "T" + std::to_string(n); };
    DesignPowerDialog d(DesignPowerRecord{}, s);
    const int before = runs;
    const std::pair<int, const char*> cases[] = {{0, "T5299"}, {1, "T5300"}, {12, "T5311"}, {13, "T302"}, {-1, "T302"},
                                                 {6, ""}};
    for (const auto& [k, said] : cases) {
        EXPECT_EQ(d.HelpText(k), said) << k;
        ui.clear();
        d.Help(k);
        EXPECT_EQ(ui.said().empty(), std::string(said).empty()) << k;
        if (*said) {
            EXPECT_TRUE(ui.saidContaining(said)) << k;
        }
    }
    EXPECT_EQ(runs, before);
}

// The window's boxes show the program's sign. An untouched box stands for the
// stored value itself (20.25 °C, shown "20,3"), a box typed in either sign
// reaches the settings the same.
TEST_F(DesignPowerDialogTest, TheBoxesShowTheProgramsSignAndTakeEither) {
    const struct {
        char sign;
        const char* indoor;
        const char* ua;
        const char* dut;
        const char* typed;
    } kCases[] = {{',', "20,3", "0,4", "-18,5", "1,5"}, {',', "20,3", "0,4", "-18,5", "1.5"},
                  {'.', "20.3", "0.4", "-18.5", "1.5"}, {'.', "20.3", "0.4", "-18.5", "1,5"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(1, c.sign) + " typed " + c.typed);
        DesignPowerRecord stored;
        stored.IndoorTempAuto = 0;
        stored.IndoorTemp = 20.25f;
        stored.UAAuto = 0;
        stored.UAValue = 0.4f;
        stored.DUTChoice = 1;
        stored.DUTOwn = Filled<DesignPowerRecord::PeriodUnit>(-18.5f);
        DesignPowerDialog::Sources src = sources();
        src.decimalSign = c.sign;
        std::optional<DesignPowerRecord> got;
        DimEffekt w(stored, src, [&](const DesignPowerRecord& r, const std::string&) { got = r; });
        auto box = [&w](const char* name) { return w.findChild<QLineEdit*>(name); };
        ASSERT_NE(box("I_Temp"), nullptr);
        EXPECT_EQ(box("I_Temp")->text(), c.indoor);
        EXPECT_EQ(box("UA")->text(), c.ua);
        EXPECT_EQ(box("TempDUT_Eg_0")->text(), c.dut);
        EXPECT_EQ(box("TempDUT_Eg_3")->text(), c.dut);
        // The program's UA in the program's sign too.
        w.presenter().SetUAAuto(true);
        EXPECT_EQ(w.presenter().controls().UA, std::string(c.sign == ',' ? "0,500" : "0.500"));
        w.presenter().SetUAAuto(false);

        // Only the UA box is typed.
        box("UA")->selectAll();
        QTest::keyClicks(box("UA"), c.typed);
        EXPECT_FALSE(w.presenter().controls().UA_Kd);
        EXPECT_FLOAT_EQ(w.presenter().result().UA, 1.5f);
        w.findChild<QPushButton*>("ok")->click();
        ASSERT_TRUE(got);
        EXPECT_FLOAT_EQ(got->IndoorTemp, 20.25f);
        EXPECT_FLOAT_EQ(got->UAValue, 1.5f);
        EXPECT_FLOAT_EQ(got->DUTOwn(0, 0), -18.5f);
        EXPECT_FLOAT_EQ(got->DUTOwn(1, 1), -18.5f);
    }
}

// Switching the own gain's unit writes the converted figure in the program's sign.
TEST_F(DesignPowerDialogTest, AConvertedOwnGainShowsTheProgramsSign) {
    DesignPowerRecord stored;
    stored.GainOwn(0, 0) = 12.5f;
    DesignPowerDialog::Sources src = sources(200);
    src.decimalSign = ',';
    DesignPowerDialog d(stored, src);
    EXPECT_EQ(d.controls().FreeEff_Eg[0], "12,5");
    ASSERT_TRUE(d.SetSort(true));
    // 12.5 W/m² over 200 m² is 2.5 kW.
    EXPECT_EQ(d.controls().FreeEff_Eg[0], "2,5");
    ASSERT_TRUE(d.SetSort(false));
    EXPECT_EQ(d.controls().FreeEff_Eg[0], "12,5");
}

}  // namespace
}  // namespace kd7
