// The heat-supply editor's operation inputs without a window: the monthly
// operation boxes and their chart, the day/week split boxes, the work mode
// stored on OK, and the description of what a power-limited heat pump gives.
#include "model/supply/gui/HeatSupplyEditor.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kd7 {
namespace {

std::string Text(int n) { return "T" + std::to_string(n); }

Primärenergi TwoUnits() {
    Primärenergi s;
    s.UnitNr = s.NrOfUnits = 2;
    for (int i = 1; i <= 2; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = i == 1 ? "A" : "B";
        s.Unit(i, u);
    }
    return s;
}

struct Operation : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<HeatSupplyEditor> e;
    HeatSupplyEditor& open(const Primärenergi& s) {
        e = std::make_unique<HeatSupplyEditor>(HeatSupplyEditor::Services{ui, Text, nullptr, false, ","});
        e->Open(s);
        e->Select(0);
        return *e;
    }
};

TEST_F(Operation, AMonthBoxStoresItsShareAtOnceAndOnlyWhenTheUserTypes) {
    auto& ed = open(TwoUnits());
    ASSERT_EQ(ed.CurrentUnitNr, 1);
    EXPECT_EQ(ed.MonthUsageText(3), "100");
    ed.MonthUsageChanged(3, "50", true);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.MontUsage(3), 0.5f);
    EXPECT_TRUE(ed.Marked("Månadsdrift(2)"));
    // The chart follows the unit under edit.
    const MonthUsageChart c = DrawMonthUsage(ed.CurrentUnit);
    EXPECT_DOUBLE_EQ(c.percent[2], 50.0);
    EXPECT_DOUBLE_EQ(c.percent[1], 100.0);
    EXPECT_EQ(c.title, "Drift av A");
    // What the form fills in stores nothing.
    ed.MonthUsageChanged(4, "20", false);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.MontUsage(4), 1.0f);
    // Out of range or not a number: nothing stored; leaving tells and shows the stored share.
    for (const char* bad : {"101", "-1", "x"}) {
        SCOPED_TRACE(bad);
        ui.clear();
        ed.MonthUsageChanged(3, bad, true);
        EXPECT_FLOAT_EQ(ed.CurrentUnit.MontUsage(3), 0.5f);
        EXPECT_EQ(ed.MonthUsageText(3), bad);  // as typed, until left
        EXPECT_TRUE(ui.messages().empty());
        ed.MonthUsageLeft(3);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_NE(ui.messages()[0].find("T9150"), std::string::npos);
        EXPECT_EQ(ed.MonthUsageText(3), "50");
    }
    ed.MonthUsageChanged(12, "0", true);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.MontUsage(12), 0.0f);
    // Bounds are accepted; OK carries the shares into the project's set.
    Primärenergi target = TwoUnits();
    ASSERT_TRUE(ed.Commit(target));
    EXPECT_FLOAT_EQ(target.Unit(1)->MontUsage(3), 0.5f);
    EXPECT_FLOAT_EQ(target.Unit(1)->MontUsage(12), 0.0f);
    EXPECT_FLOAT_EQ(target.Unit(2)->MontUsage(3), 1.0f);
}

TEST_F(Operation, TheSplitPropertiesButtonIsLiveWhenEitherSplitIsTicked) {
    auto& ed = open(TwoUnits());
    struct Case {
        bool day, week, enabled;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, true}}) {
        ed.DaySplitClicked(c.day);
        ed.WeekSplitClicked(c.week);
        EXPECT_EQ(ed.SplitPropertiesEnabled(), c.enabled) << c.day << c.week;
    }
}

TEST_F(Operation, EachWorkModeIsStoredAsItsCodeOnOk) {
    struct Case {
        int mode;
        int code;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 12}, Case{3, 123}}) {
        SCOPED_TRACE(c.mode);
        auto& ed = open(TwoUnits());
        ed.WorkModeChosen(c.mode);
        EXPECT_TRUE(ed.Marked("WorkMode(" + std::to_string(c.mode) + ")"));
        Primärenergi target = TwoUnits();
        ASSERT_TRUE(ed.Commit(target));
        EXPECT_EQ(target.Unit(1)->Connect, c.code);
    }
    // No choice keeps the unit's mode.
    Primärenergi s = TwoUnits();
    s.Unit(1)->Connect = 12;
    auto& ed = open(s);
    Primärenergi target = s;
    ASSERT_TRUE(ed.Commit(target));
    EXPECT_EQ(target.Unit(1)->Connect, 12);
}

// Hand figures: a limit of 4 kW as compressor power and a highest COP of 3
// give 12 kW of heat; a source of 6 kW gives at COP 3 6/(3-1)*3 = 9 kW.
TEST(DescribePowerTest, TheHeatAtTheHighestCopAndTheSourceLimits) {
    PrimärEnergiUnits u;
    // The reference COP the limit is given at; the efficiency plays no part.
    u.LimitedPowerTypeData = 2.5f;
    u.Efficiency = 9;
    u.COPBrineHighHeatCircHigh = 3;
    u.COPBrineLowHeatCircHigh = 2;
    u.COPBrineHighHeatCircLow = 1;
    u.COPBrineLowHeatCircLow = 1;
    u.LimitedPower = 4;
    u.LimetedSourcePowerValue_v = 6;
    u.LimetedSourcePowerValue_s = 6;

    PowerDescription d = DescribePower(u, true, true);
    EXPECT_DOUBLE_EQ(d.highestCop, 3);
    EXPECT_DOUBLE_EQ(d.compressorPower, 4);
    EXPECT_DOUBLE_EQ(d.heatPower, 12);
    EXPECT_DOUBLE_EQ(d.winterSourceHeat, 9);
    ASSERT_EQ(d.sourceLines.size(), 1u);
    EXPECT_EQ(d.sourceLines[0].first, 8013);
    EXPECT_EQ(PowerDescriptionText(d, Text), "T8010 12.0 kW\nT8011 4.0 T8012 3.0\nT8013 9.0 T8014 3.0");

    // The limit as heat power at the reference COP: 4 / 2.5 = 1.6 kW compressor, 4.8 kW heat.
    d = DescribePower(u, false, true);
    EXPECT_NEAR(d.compressorPower, 1.6, 1e-6);
    EXPECT_NEAR(d.heatPower, 4.8, 1e-6);
    // Equal limits with enough source heat: the first two parts only.
    EXPECT_TRUE(d.sourceLines.empty());
    EXPECT_EQ(PowerDescriptionText(d, Text), "T8010 4.8 kW\nT8011 1.6 T8012 3.0");

    // Different limits: winter 2 kW -> 3 kW, summer 10 kW -> 15 kW; only the winter one limits 12 kW.
    u.LimetedSourcePowerValue_v = 2;
    u.LimetedSourcePowerValue_s = 10;
    d = DescribePower(u, true, true);
    ASSERT_EQ(d.sourceLines.size(), 1u);
    EXPECT_EQ(d.sourceLines[0].first, 8015);
    EXPECT_DOUBLE_EQ(d.sourceLines[0].second, 3);
    u.LimetedSourcePowerValue_s = 4;  // 6 kW: both limit
    d = DescribePower(u, true, true);
    ASSERT_EQ(d.sourceLines.size(), 2u);
    EXPECT_EQ(d.sourceLines[1].first, 8016);
    EXPECT_DOUBLE_EQ(d.sourceLines[1].second, 6);
    // The box not ticked: no source lines.
    EXPECT_TRUE(DescribePower(u, true, false).sourceLines.empty());

    // A highest COP of 1 or less takes no heat from the source.
    PrimärEnergiUnits flat = u;
    flat.LimitedPowerTypeData = 1;
    flat.COPBrineHighHeatCircHigh = flat.COPBrineLowHeatCircHigh = 0.5f;
    d = DescribePower(flat, true, true);
    EXPECT_DOUBLE_EQ(d.winterSourceHeat, 0);
    EXPECT_DOUBLE_EQ(d.summerSourceHeat, 0);

    // A reference COP of 0 with the limit as heat power: compressor and heat 0.
    PrimärEnergiUnits none = u;
    none.LimitedPowerTypeData = 0;
    d = DescribePower(none, false, false);
    EXPECT_DOUBLE_EQ(d.compressorPower, 0);
    EXPECT_DOUBLE_EQ(d.heatPower, 0);
    EXPECT_EQ(PowerDescriptionText(d, Text), "T8010 0.0 kW\nT8011 0.0 T8012 3.0");
}

// The description speaks the program's number format, whatever the
// machine's locale: its decimal sign, and a half rounded away from zero as
// every "0.0" figure of the program (12.25 kW reads 12,3, not 12,2).
TEST(DescribePowerTest, TheDescriptionInTheProgramsNumberFormat) {
    PowerDescription d;
    d.heatPower = 12.25;
    d.compressorPower = 3.5;
    d.highestCop = 3.5;
    d.sourceLines.emplace_back(8013, 9.75);
    EXPECT_EQ(PowerDescriptionText(d, Text, ','), "T8010 12,3 kW\nT8011 3,5 T8012 3,5\nT8013 9,8 T8014 3,5");
    EXPECT_EQ(PowerDescriptionText(d, Text, '.'), "T8010 12.3 kW\nT8011 3.5 T8012 3.5\nT8013 9.8 T8014 3.5");
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(Operation, StoringBeyondTheCountRaisesItAndUnlimitedLinesStoreNoLimit) {
    Primärenergi one;
    one.UnitNr = one.NrOfUnits = 1;
    one.Unit(1, std::make_shared<PrimärEnergiUnits>());
    auto& ed = open(one);
    ed.CountChanged("3");
    ed.Select(2);  // an empty position: a default unit
    ASSERT_EQ(ed.CurrentUnitNr, 3);
    ed.SaveEdits();
    EXPECT_EQ(ed.WorkSet.UnitNr, 3);
    EXPECT_EQ(ed.WorkSet.NrOfUnits, 3);
    ASSERT_NE(ed.WorkSet.Unit(3), nullptr);

    // A limit typed on the limited line, then the unlimited line chosen: stored unlimited.
    Primärenergi two = TwoUnits();
    auto& e2 = open(two);
    e2.PowerMenuChosen(2, true);
    e2.LimitedPowerChanged("5", true);
    EXPECT_EQ(e2.CurrentUnit.Limited, 1);
    e2.PowerMenuChosen(1, true);
    e2.SaveEdits();
    EXPECT_EQ(e2.WorkSet.Unit(1)->Limited, 0);
    EXPECT_FLOAT_EQ(e2.WorkSet.Unit(1)->LimitedPower, 1e20f);
}

}  // namespace
}  // namespace kd7
