// The panel of fans and losses without a window: the shares, the rises the
// fans and the duct friction cause, the standard and loss-free values, the
// storing into the loss table, the fan table and the class temperatures.
#include "model/ventilation/gui/system/LossPanel.h"

#include "base/FormatPattern.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

LossPanelFields Panel(const char* eff = "90") {
    LossPanelFields f;
    f.inEngEff = f.inFanEff = f.exEngEff = f.exFanEff = eff;
    f.inHeat = f.exHeat = 0;
    f.inPosition = f.exPosition = 0;
    for (int i = 0; i < 8; ++i) f.lees[i] = "0";
    f.lees[8] = "2";
    return f;
}

TEST(LossPanel, TheRemainingShareTypedSpreadsOverTheSixShares) {
    // All six at 0: D/6 each; 40 remaining leaves 60 to share.
    LossPanelFields f = Panel();
    f.lees[6] = "40";
    RecalcLossPanel(f, 6, "Lees6", 1, "18", "2");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.lees[i], "10.00") << i;

    // Shares 10 and 30 with 40 remaining: each grows in proportion (×1.5).
    f = Panel();
    f.lees[0] = "10";
    f.lees[3] = "30";
    f.lees[6] = "40";
    RecalcLossPanel(f, 6, "Lees6", 1, "18", "2");
    EXPECT_EQ(f.lees[0], "15.00");
    EXPECT_EQ(f.lees[3], "45.00");
    EXPECT_EQ(f.lees[1], "0.00");

    // The routine's own write into the remaining share does not recurse.
    f = Panel();
    f.lees[6] = "40";
    RecalcLossPanel(f, 6, "unset 6", 1, "18", "2");
    EXPECT_EQ(f.lees[0], "0");
}

TEST(LossPanel, TypingASharePutsTheRestIntoTheRemainingShare) {
    LossPanelFields f = Panel();
    f.lees[0] = "30";
    f.lees[1] = "5";
    f.lees[2] = "5";
    f.lees[3] = "20";
    f.lees[4] = "5";
    f.lees[5] = "5";
    RecalcLossPanel(f, 0, "Lees0", 1, "18", "2");
    EXPECT_EQ(f.lees[6], "30.0");

    // Exhaust air: 40 remaining leaves 60 for the exhaust side's first share.
    f = Panel();
    f.lees[6] = "40";
    RecalcLossPanel(f, 6, "Lees6", 4, "18", "2");
    EXPECT_EQ(f.lees[3], "60.00");
    RecalcLossPanel(f, 3, "Lees3", 4, "18", "2");
    EXPECT_EQ(f.lees[6], "40.0");
}

TEST(LossPanel, TheRisesFollowTheShareOfTheFanPowerThatIsLost) {
    // SFP 2.4312 kW/(m³/s) would heat the air by 2 K if all of it went in:
    // 0.02 K per per cent of share. Both fans 50 % × 100 %: λ = 0.5, so each
    // per cent of share gives 0.01 K of friction heat.
    LossPanelFields f = Panel();
    f.inEngEff = f.exEngEff = "50";
    f.inFanEff = f.exFanEff = "100";
    f.lees[8] = "2.4312";
    f.lees[0] = "20";
    f.lees[2] = "30";
    f.lees[7] = "50";
    RecalcLossPanel(f, 0, "Lees0", 1, "18", "2.4312");
    EXPECT_EQ(f.diffTemp[0], "0.20°C");
    EXPECT_EQ(f.diffTemp[2], "0.30°C");
    EXPECT_EQ(f.diffTemp[10], "18.50 °C");
    // The fans: 100 · K · (ls / (1 − ηs)) · λ · ηe / (ηs + ηe) = 2 · 1 · 0.5 · 0.5.
    EXPECT_EQ(f.diffTemp[6], "0.50°C");
    EXPECT_EQ(f.diffTemp[7], "0.50°C");
    // The supply fan after the exchanger adds its whole loss at the third share.
    f.inPosition = 1;
    RecalcLossPanel(f, 0, "Lees0", 1, "18", "2.4312");
    EXPECT_EQ(f.diffTemp[2], "0.80°C");  // 0.01 · (30 + 100 · 0.5)

    // Loss-free supply fan: both fan rises vanish whatever the exhaust fan.
    f = Panel();
    f.inEngEff = f.inFanEff = "100";
    f.exEngEff = "70";
    f.exFanEff = "60";
    RecalcLossPanel(f, 0, "Lees0", 1, "18", "2");
    EXPECT_EQ(f.diffTemp[6], "0.00°C");
    EXPECT_EQ(f.diffTemp[7], "0.00°C");
}

TEST(LossPanel, AMotorOutsideTheDuctShowsItsHeatAtTheMotor) {
    LossPanelFields f = Panel();
    f.inEngEff = "80";
    f.inHeat = 1;
    RecalcLossPanel(f, 0, "", 1, "18", "3");
    EXPECT_TRUE(f.diffTempShown[8]);
    EXPECT_EQ(f.diffTemp[8], "0.30 kW/(m³/s)");  // (1 − 0.8) · 3 / 2
    EXPECT_FALSE(f.diffTempShown[9]);
    // Exhaust air: the one fan takes the whole SFP.
    f = Panel();
    f.exEngEff = "80";
    f.exHeat = 2;
    RecalcLossPanel(f, 0, "", 4, "18", "3");
    EXPECT_EQ(f.diffTemp[9], "0.60 kW/(m³/s)");
    EXPECT_EQ(f.diffTemp[6], "0.00°C");
}

// Exhaust air only, fans at 90 % × 90 % (η 0.81), SFP 2 kW/(m³/s): the
// whole fan power would warm the air by 2000 / 1215.6 = 1.645 °C. The
// exhaust fan keeps its losses, 0.19 of that: 0.31 °C. The supply fan's
// boxes, left filled in, add nothing: the share of 10 % at place 2 warms
// by 1.645 / 100 × 0.81 × 10 = 0.13 °C, with the supply fan placed after
// the exchanger or not.
TEST(LossPanel, AnExhaustAirSystemHasNoSupplyFanHeat) {
    for (int position : {0, 1}) {
        LossPanelFields f = Panel();
        f.inPosition = position;
        f.lees[2] = "10";
        RecalcLossPanel(f, 0, "", 4, "18", "2");
        EXPECT_EQ(f.diffTemp[2], "0.13°C") << position;
        EXPECT_EQ(f.diffTemp[6], "0.00°C") << position;
        EXPECT_EQ(f.diffTemp[7], "0.31°C") << position;
    }
}

TEST(LossPanel, LossFreeAndStandardValuesAndTheirStoring) {
    LossPanelFields f = Panel("55");
    f.lowLimit = "5";
    SetLossDefaults(f, 0, "inbl.temp=", "18", "2");
    EXPECT_EQ(f.inEngEff, "100");
    EXPECT_EQ(f.exFanEff, "100");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.lees[i], "0") << i;
    // No lowest temperature before the exchanger: a dash, never the marker -99.
    EXPECT_EQ(f.lowLimit, "–");
    EXPECT_EQ(f.diffTemp[11], "inbl.temp=18°C");
    EXPECT_EQ(f.lees[6], "100.0");

    SetLossDefaults(f, 1, "", "18", "2");
    EXPECT_EQ(f.lees[1], "5");
    EXPECT_EQ(f.lees[2], "35");
    EXPECT_EQ(f.lees[3], "25");
    EXPECT_EQ(f.lees[6], "30.0");
    EXPECT_EQ(f.inEngEff, "90");
    EXPECT_EQ(f.inPosition, 1);

    VentilationState v;
    f.lowLimit = "4";
    f.lees[0] = "3";
    f.inHeat = 2;
    StoreLossPanel(f, 1, v, 2);
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(2, 1, 1), 3);   // k 6
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(2, 1, 3), 35);  // k 18
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(2, 2, 1), 25);  // k 7
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(2, 3, 4), 2);   // k 26
    EXPECT_FLOAT_EQ(v.Bv_SysValC(2), 4);
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 1, 3), 0);  // the other type untouched
    // Filled again from the table, the panel shows what was stored.
    const LossPanelFields g = FillLossPanel(v, 2, "2");
    EXPECT_EQ(g.lees[0], "3");
    EXPECT_EQ(g.inHeat, 2);
    EXPECT_EQ(g.lowLimit, "4");
}

TEST(LossPanel, AnExhaustAirSystemStoresTheExhaustFanForBoth) {
    LossPanelFields f = Panel();
    f.exEngEff = "70";
    f.exFanEff = "60";
    f.inEngEff = f.inFanEff = "99";
    f.exHeat = 1;
    f.lees[3] = "80";
    f.lees[0] = "12";
    f.lowLimit = "3";
    VentilationState v;
    StoreLossPanel(f, 4, v, 1);
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 3, 1), 70);  // k 8 = k 9
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 3, 2), 60);  // k 14 = k 15
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 4, 1), 70);
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 2, 1), 80);  // k 7
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 1, 1), 0);   // k 6
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 3, 3), 1);   // k 20
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 4, 3), 0);   // k 21
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 3, 4), 1);   // k 26 = k 27
    EXPECT_FLOAT_EQ(v.Bv_SysValC(1), -99);
}

TEST(LossPanel, NoLowestTemperatureBeforeTheExchangerIsADashAndStoresAsNone) {
    VentilationState v;
    for (const char* none : {"–", "-", ""}) {
        LossPanelFields f = Panel();
        f.lowLimit = none;
        StoreLossPanel(f, 2, v, 1);
        EXPECT_FLOAT_EQ(v.Bv_SysValC(1), -99) << none;
        EXPECT_EQ(FillLossPanel(v, 1, "2", '.').lowLimit, "–") << none;
    }
    LossPanelFields f = Panel();
    f.lowLimit = "4.5";
    StoreLossPanel(f, 2, v, 1);
    EXPECT_FLOAT_EQ(v.Bv_SysValC(1), 4.5f);
    EXPECT_EQ(FillLossPanel(v, 1, "2", '.').lowLimit, "4.5");
}

TEST(LossPanel, NoRecoveryHidesTheExchangerAndThePositionButtons) {
    EXPECT_FALSE(LossPanelLayoutOf(1, 0).exchanger);
    EXPECT_FALSE(LossPanelLayoutOf(1, 0).positionButtons);
    EXPECT_TRUE(LossPanelLayoutOf(1, 0).supplyFan);
    EXPECT_TRUE(LossPanelLayoutOf(2, 60).exchanger);
    EXPECT_FALSE(LossPanelLayoutOf(4, 60).supplyFan);
    EXPECT_TRUE(LossPanelLayoutOf(4, 60).exhaustFan);
}

TEST(FanRiseTable, TheFrictionRiseIsTheFrictionShareOfTheFanPowerOverTheAirsHeat) {
    FanRiseTable t;
    t.flow[0] = "2";
    t.flow[2] = "1";
    t.flow[3] = "0.4";
    t.sfpMax = "1.5";
    t.part = "100";
    t.minEff = "0";
    t.exponent = "2";
    RecalcFanRiseTable(t);
    // 1.5 kW/(m³/s) = 1500 J/m³ into 1215.6 J/(m³·K): 1.234 K.
    EXPECT_EQ(t.rise[0], "1.234");
    EXPECT_EQ(t.flow[1], "1");
    EXPECT_EQ(t.flow[4], "0.2");
    // Quadratic with no floor: half the flow a quarter of the SFP.
    EXPECT_EQ(t.sfp[1], "0.38");
    EXPECT_EQ(t.rise[1], "0.308");  // 0.375 · 1000 / 1215.6
    // Half the friction share halves every rise.
    t.part = "50";
    RecalcFanRiseTable(t);
    EXPECT_EQ(t.rise[0], "0.617");
}

TEST(FanRiseTable, APartFlowAboveTheMaximumRaisesTheMaximum) {
    FanRiseTable t;
    t.flow = {"2", "1", "1", "1", "0.2"};
    t.sfpMax = "2";
    t.flow[1] = "2.501";
    t.editedRow = 1;
    RecalcFanRiseTable(t);
    EXPECT_EQ(t.flow[0], "2.51");
    EXPECT_EQ(t.flow[1], "1.255");  // the new maximum fills the table again
    // An SFP of 0 counts as 0.1.
    t.sfpMax = "0";
    t.editedRow = 0;
    t.exponent = "1";
    RecalcFanRiseTable(t);
    EXPECT_EQ(t.rise[0], FormatPattern(0.1 * 1000 / 1215.6, "0.000"));
}

TEST(ClassTemps, TheRowIsTheHalfDegreeClassHalvesToEven) {
    const struct {
        double t;
        int row;
    } cases[] = {{0, 100}, {-0.25, 100}, {-0.75, 98}, {-10.3, 79}, {20.25, 140}, {-60, 0}, {70, 200}};
    for (const auto& c : cases) EXPECT_EQ(OutdoorClassRow(c.t), c.row) << c.t;
}

TEST(ClassTemps, NightShowsTheNightRowOfTheSameTables) {
    ClassTempTables t;
    for (auto& p : t.part) p.resize(201);
    ClassTempTables::Row day;
    day.outdoor = -5;
    day.supply = {-3, 10, 12, 18};
    day.exhaust = {22, 21, 8, 7.5};
    day.heat = {1.5, 2};
    day.share = 100;
    ClassTempTables::Row night = day;
    night.outdoor = -5.5;
    night.supply[0] = -4;
    t.part[0][90] = day;
    t.part[1][90] = night;
    ClassTempView v = ShowClassTemps(t, "-5", false);
    EXPECT_EQ(v.in[0], "-5.00");
    EXPECT_EQ(v.in[10], "2.00");
    EXPECT_EQ(v.in[11], "13.00");
    EXPECT_EQ(v.out[6], "-0.50");
    EXPECT_EQ(v.in[5], "0.00");
    EXPECT_EQ(v.shares[3], "25%=25.00");
    v = ShowClassTemps(t, "-5", true);
    EXPECT_EQ(v.in[0], "-5.50");
    EXPECT_EQ(v.in[10], "1.50");
}

}  // namespace
}  // namespace kd7
