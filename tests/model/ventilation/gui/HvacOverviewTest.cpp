// The ventilation-system overview and its dialogs without windows: the fan
// type and two-part operation, the air-flow dialog's groups, night values
// and program flow, what OK hands on and Cancel drops; the losses dialog's
// temperature chain and duct rows against hand calculations.
#include "model/ventilation/gui/overview/HvacOverview.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct HvacDialogs : ::testing::Test {
    VentilationState v;
    BuildingInput b;
    ScriptedUserDialogs ui;
    double needed = 1.2345;  // l/s m²
    std::unique_ptr<ClimateSystemPresenter> model;

    void SetUp() override {
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        for (int u = 1; u <= 2; ++u) {
            v.Bv_Systemval(u) = 1;
            v.HvacPerUserDay(u).SetFromOld(u, 0, 1);
            v.HvacPerUserDay(u).MaxFlow1 = 2;
            v.HvacPerUserDay(u).MaxFlow2 = 1.5f;
            v.HvacPerUserDay(u).HygFlow1 = 0.35f;
            v.HvacPerUserDay(u).HygFlow2 = 0.1f;
        }
    }
    ClimateSystemPresenter& editing() {
        ClimateSystemPresenter::Services s;
        s.ui = &ui;
        s.neededFlow = [this](int, const VentilationState&) { return needed; };
        model = std::make_unique<ClimateSystemPresenter>(v, b, std::move(s));
        return *model;
    }
};

TEST_F(HvacDialogs, FanTypesFollowTheSystemKind) {
    // kind, option 1 (two speed) enabled, option 2 (stepless) enabled
    const struct { int kind; bool two, stepless; } cases[] = {
        {1, true, false}, {2, false, true}, {3, true, false}, {4, true, false}, {5, true, false}};
    for (const auto& c : cases) {
        v.Bv_Systemval(1) = static_cast<int16_t>(c.kind);
        HvacOverview o(editing(), 1);
        EXPECT_TRUE(o.fanTypeEnabled(0)) << c.kind;
        EXPECT_EQ(o.fanTypeEnabled(1), c.two) << c.kind;
        EXPECT_EQ(o.fanTypeEnabled(2), c.stepless) << c.kind;
    }
    // A stored stepless fan on a constant-volume system stays chosen, disabled.
    v.Bv_Systemval(1) = 1;
    v.HvacPerUserDay(1).Fantype = 2;
    HvacOverview o(editing(), 1);
    EXPECT_EQ(o.settings().Fantype, 2);
    EXPECT_FALSE(o.fanTypeEnabled(2));
}

TEST_F(HvacDialogs, TwoPartUncoversTheDayAndNightButtonsAndTimesAreStoredAsTyped) {
    HvacOverview o(editing(), 1);
    EXPECT_TRUE(o.wholeDayShown());
    o.SetTwoPart(true);
    EXPECT_FALSE(o.wholeDayShown());
    o.times = {"25", "7,6", "18", "0"};
    ASSERT_TRUE(o.Ok());
    const KD7_2012_HVAC& s = model->draft().HvacPerUserDay(1);
    EXPECT_EQ(s.StartTimeHour1, 25);
    EXPECT_EQ(s.StartTimeMinute1, 8);
    EXPECT_EQ(s.DiffDayAndNight, 1);
    // Only the editing copy: the project waits for the commit.
    EXPECT_EQ(v.HvacPerUserDay(1).StartTimeHour1, 8);
    ASSERT_TRUE(model->Commit());
    EXPECT_EQ(v.HvacPerUserDay(1).StartTimeHour1, 25);
}

TEST_F(HvacDialogs, ATimeThatIsNoNumberHandsNothingOn) {
    HvacOverview o(editing(), 1);
    o.times[0] = "åtta";
    o.SetFanType(0);
    EXPECT_FALSE(o.Ok());
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_EQ(model->draft().HvacPerUserDay(1).StartTimeHour1, 8);
}

TEST_F(HvacDialogs, AirFlowGroupsFollowTheSystemKindAndTheFanType) {
    const struct { int kind; bool full, hygienic, outdoor; } cases[] = {
        {1, true, false, false}, {2, true, true, true}, {3, false, true, false},
        {4, false, true, false}, {5, false, false, false}};
    for (const auto& c : cases) {
        v.Bv_Systemval(1) = static_cast<int16_t>(c.kind);
        HvacOverview o(editing(), 1);
        o.SetFanType(0);
        HvacAirFlow f(o, 1);
        EXPECT_EQ(f.fullFlowShown(), c.full) << c.kind;
        EXPECT_EQ(f.hygienicShown(), c.hygienic) << c.kind;
        EXPECT_EQ(f.outdoorShown(), c.outdoor) << c.kind;
        EXPECT_EQ(f.controlPointsShown(), c.kind == 2) << c.kind;
        EXPECT_FALSE(f.lowSpeedShown());
        o.SetFanType(1);
        EXPECT_TRUE(HvacAirFlow(o, 1).lowSpeedShown()) << c.kind;
    }
}

TEST_F(HvacDialogs, TheNightShowsTheDaysFlowsFixedAndItsOwnHygienicFlow) {
    v.HvacPerUserDay(1).MinFlow1 = 0.8f;
    v.HvacPerUserDay(1).MinFlow2 = 0.3f;
    v.HvacPerUserDay(1).Fantype = 1;
    HvacOverview o(editing(), 1);
    HvacAirFlow night(o, 2);
    EXPECT_EQ(night.periodCaption(), "Nattid");
    EXPECT_EQ(night.maxFlow, "2");
    EXPECT_EQ(night.minFlow, "0.8");
    EXPECT_EQ(night.hygFlow, "0.1");
    EXPECT_FALSE(night.dayValuesEnabled());
    EXPECT_FALSE(night.maxFlowEnabled());
    EXPECT_TRUE(night.onlyNightLowShown());
    // A night OK changes only the night's own values.
    night.maxFlow = "9";
    night.hygFlow = "0.2";
    ASSERT_TRUE(night.Ok());
    EXPECT_FLOAT_EQ(o.settings().MaxFlow1, 2);
    EXPECT_FLOAT_EQ(o.settings().HygFlow2, 0.2f);
}

TEST_F(HvacDialogs, TheProgramsFlowHasTwoSignificantDigitsAndUncheckingBringsBackTheStoredOne) {
    HvacOverview o(editing(), 1);
    HvacAirFlow f(o, 1);
    f.SetAutoFlow(true);
    EXPECT_EQ(f.maxFlow, "1.2");
    EXPECT_EQ(f.maxFlowCaption(), "med aktuella data");
    EXPECT_FALSE(f.maxFlowEnabled());
    // In l/s over 100 m²: 123.45 l/s.
    f.SetMaxSort(3);
    EXPECT_EQ(f.maxFlow, "120");
    f.SetAutoFlow(false);
    EXPECT_EQ(f.maxFlow, "2");
    // The unit changes while unchecked: the number stays.
    f.SetMaxSort(0);
    EXPECT_EQ(f.maxFlow, "2");
}

// The program's flow in the dialog's units, by hand, cut to two significant
// digits (the exponent is the decimal logarithm cut toward zero, so a value
// under 1 keeps one decimal): 1.2743 l/s m² over 100 m² is 127.43 l/s; with
// 60 × 0.0353083 = 2.118498 cfm per l/s that is 269.96 cfm, "260" (2.119 cfm
// per l/s would give 270.02, "270"); per square foot 1.2743 × 2.118498 /
// (3.28 × 3.28) = 0.2509, "0.2" (the cfm factor alone would give 2.6);
// 127.43 × 3.6 = 458.75 m³/h, "450".
TEST_F(HvacDialogs, TheProgramsFlowInCfmTakesTheDialogsFactorAndTheSquareFeet) {
    needed = 1.2743;
    HvacOverview o(editing(), 1);
    HvacAirFlow f(o, 1);
    f.SetAutoFlow(true);
    const std::pair<int, const char*> cases[] = {{10, "260"}, {11, "0.2"}, {7, "450"}, {0, "1.2"}};
    for (const auto& [sort, shown] : cases) {
        f.SetMaxSort(sort);
        EXPECT_EQ(f.maxFlow, shown) << sort;
    }
}

TEST_F(HvacDialogs, ATypedFlowSurvivesBothOksAndTheOverviewsCancelDropsIt) {
    {
        HvacOverview o(editing(), 1);
        HvacAirFlow f(o, 1);
        f.maxFlow = "3,5";
        f.hygFlow = "0.4";
        ASSERT_TRUE(f.Ok());
        EXPECT_FLOAT_EQ(o.settings().MaxFlow1, 3.5f);
        // The overview is cancelled: nothing reaches the editing copy.
    }
    EXPECT_FLOAT_EQ(model->draft().HvacPerUserDay(1).MaxFlow1, 2);
    HvacOverview o(*model, 1);
    HvacAirFlow f(o, 1);
    f.maxFlow = "3,5";
    ASSERT_TRUE(f.Ok());
    ASSERT_TRUE(o.Ok());
    EXPECT_FLOAT_EQ(model->draft().HvacPerUserDay(1).MaxFlow1, 3.5f);
    // A flow that is no number is a message; nothing is handed on.
    HvacAirFlow bad(o, 1);
    bad.maxFlow = "x";
    EXPECT_FALSE(bad.Ok());
    EXPECT_FLOAT_EQ(o.settings().MaxFlow1, 3.5f);
}

// The air-flow dialog writes every figure with the program's decimal sign
// (stored, chosen by the program, control points) and reads either sign.
TEST_F(HvacDialogs, TheAirFlowFiguresTakeTheProgramsDecimalSign) {
    v.HvacPerUserDay(1).MinFlowBreakPoint1 = 2.5f;
    v.HvacPerUserDay(1).ControlPoints1_1 = -12.5f;
    const struct {
        char sign;
        const char *hyg, *nightHyg, *breakPoint, *program, *highTemp;
    } cases[] = {{',', "0,35", "0,1", "2,5", "1,2", "-12,5"}, {'.', "0.35", "0.1", "2.5", "1.2", "-12.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        ClimateSystemPresenter::Services s;
        s.ui = &ui;
        s.neededFlow = [this](int, const VentilationState&) { return needed; };
        s.decimalSign = c.sign;
        ClimateSystemPresenter m(v, b, std::move(s));
        HvacOverview o(m, 1);
        HvacAirFlow day(o, 1);
        EXPECT_EQ(day.hygFlow, c.hyg);
        EXPECT_EQ(day.breakPoint, c.breakPoint);
        EXPECT_EQ(HvacFlowControl::Of(day, o.settings()).highTemp, c.highTemp);
        day.SetAutoFlow(true);
        EXPECT_EQ(day.maxFlow, c.program);
        EXPECT_EQ(HvacAirFlow(o, 2).hygFlow, c.nightHyg);
        // Typed in the other sign, or in this one, the flow reads the same.
        for (const char* typed : {"0,45", "0.45"}) {
            HvacAirFlow f(o, 1);
            f.hygFlow = typed;
            ASSERT_TRUE(f.Ok()) << typed;
            EXPECT_FLOAT_EQ(o.settings().HygFlow1, 0.45f) << typed;
        }
    }
}

struct HvacLossChain : ::testing::Test {
    VentilationState v;
    BuildingInput b;
    void SetUp() override {
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        b.Bv_Base(3) = 8;
        v.Bv_Systemval(1) = 1;
        // Efficiencies 90 % motor, 70 % fan for both fans, motors in the duct,
        // fans after the exchanger.
        for (int r : {3, 4}) {
            v.Bv_SysLossTable(1, r, 1) = 90;
            v.Bv_SysLossTable(1, r, 2) = 70;
            v.Bv_SysLossTable(1, r, 3) = 1;
            v.Bv_SysLossTable(1, r, 4) = 0;
        }
        const float shares[6] = {10, 20, 0, 0, 0, 10};
        for (int i = 0; i < 6; ++i) v.Bv_SysLossTable(1, 1 + i / 3, 1 + i % 3) = shares[i];
    }
};

TEST_F(HvacLossChain, TheRestFollowsTheStoredShares) {
    HvacLosses l(v, 1, b);
    EXPECT_EQ(l.fields.lees[6], "60.0");
    EXPECT_EQ(l.fields.lees[8], "2.5");
    // An exhaust-air system: the rest is what place 3 leaves.
    v.Bv_Systemval(1) = 4;
    v.Bv_SysLossTable(1, 2, 1) = 30;
    EXPECT_EQ(HvacLosses(v, 1, b).fields.lees[6], "70.0");
}

TEST_F(HvacLossChain, ATypedRestIsSpreadOverTheShares) {
    HvacLosses l(v, 1, b);
    l.fields.lees[6] = "40";
    l.Recalc(6, "Lees6");
    // D = 100 − 40 − 40 = 20 is spread by the shares' weights: 5, 10, 0, 0,
    // 0, 5 added to 10, 20, 0, 0, 0, 10, so that shares and rest make 100.
    const char* spread[6] = {"15.00", "30.00", "0.00", "0.00", "0.00", "15.00"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.fields.lees[i], spread[i]) << i;
    // All shares 0: the rest's complement in equal parts.
    for (int i = 0; i < 6; ++i) l.fields.lees[i] = "0";
    l.fields.lees[6] = "70";
    l.Recalc(6, "Lees6");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.fields.lees[i], "5.00") << i;
    // The rest written by the chain itself starts nothing.
    l.fields.lees[0] = "50";
    l.Recalc(6, "Lees0");
    EXPECT_EQ(l.fields.lees[6], "70");
}

TEST_F(HvacLossChain, TheRisesMatchAHandCalculation) {
    HvacLosses l(v, 1, b);
    // ηs = ηe = 0.9 · 0.7 = 0.63, L = 0.37; X = 2.5 / 1215.6 · 10 °C per %,
    // W = X · 0.63 = 0.012956 °C per %.
    EXPECT_EQ(l.fields.diffTemp[0], "0.13°C");  // 10 % · W
    EXPECT_EQ(l.fields.diffTemp[1], "0.26°C");  // 20 % · W
    // Place 2 with the supply fan after the exchanger: W · (0 + 37).
    EXPECT_EQ(l.fields.diffTemp[2], "0.48°C");
    // Each fan: X · 1 · 0.37 · 0.5 · 100 = 0.38 °C.
    EXPECT_EQ(l.fields.diffTemp[6], "0.38°C");
    EXPECT_EQ(l.fields.diffTemp[7], "0.38°C");
    // Both motors in the duct: no motor heat shown.
    EXPECT_FALSE(l.fields.diffTempShown[8]);
    EXPECT_FALSE(l.fields.diffTempShown[9]);
    // The sensor: 16 °C plus W · 0.
    EXPECT_EQ(l.fields.diffTemp[10], "16.00 °C");
    // A motor outside the stream: (1 − 0.9) · 2.5 / 2 kW/(m³/s).
    l.fields.inHeat = 1;
    l.Recalc(0, "");
    EXPECT_TRUE(l.fields.diffTempShown[8]);
    EXPECT_EQ(l.fields.diffTemp[8], "0.13 kW/(m³/s)");
}

TEST_F(HvacLossChain, WithoutAFanPowerEveryRiseIsZero) {
    HvacLosses l(v, 1, b);
    l.fields.lees[8] = "";
    l.Recalc(8, "Lees8");
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(l.fields.diffTemp[i], "0.00°C") << i;
}

TEST_F(HvacLossChain, AnExhaustAirSystemHasNoSupplyFanRiseOrMotorHeat) {
    v.Bv_Systemval(1) = 4;
    v.Bv_SysLossTable(1, 3, 4) = 1;  // a supply motor outside the stream is ignored
    HvacLosses l(v, 1, b);
    EXPECT_EQ(l.fields.diffTemp[6], "0.00°C");
    EXPECT_FALSE(l.fields.diffTempShown[8]);
    EXPECT_FALSE(l.layout().supplyFan);
    EXPECT_TRUE(l.layout().exhaustFan);
}

TEST_F(HvacLossChain, DuctRowsMixTheFlowWithTheSurroundings) {
    HvacLosses l(v, 1, b);
    EXPECT_EQ(l.rise[0], "0.00");  // UA 0
    // Flow 1 l/s m² over 100 m²: C = 121.56 W/K; UA 10 to the ground at 8 °C
    // from -20 °C: (121.56 · -20 + 10 · 8) / 131.56 + 20 = 2.13.
    l.ua[0] = "10";
    l.ComputeRow(0);
    EXPECT_EQ(l.rise[0], "2.13");
    // To room air at 22 °C from 16 °C, UA 121.56: halfway, 3 °C.
    l.ua[5] = "121.56";
    l.ComputeRow(5);
    EXPECT_EQ(l.rise[5], "3.00");
    // The flow typed in other units, 1 l/s m² each over 100 m²: 360 m³/h;
    // 211.8498 cfm and 0.1969157 cfm/ft² with the dialog's 60 × 0.0353083 =
    // 2.118498 cfm per l/s and 3.28 × 3.28 ft² per m². To 1016 °C from 16 °C
    // with UA = C = 121.56 W/K the rise is halfway, 500.00 °C (with 2.119 cfm
    // per l/s it would be 500.06).
    l.ua[8] = "121.56";
    l.fixedTemp[8] = "1016";
    const std::pair<int, const char*> flows[] = {{7, "360"}, {10, "211.8498"}, {11, "0.1969157"}};
    for (const auto& [sort, typed] : flows) {
        l.flowSort = sort;
        l.flow = typed;
        l.ComputeRow(8);
        EXPECT_EQ(l.rise[8], "500.00") << sort;
    }
    // No flow and no transmission: 0.
    l.flowSort = 0;
    l.flow = "0";
    l.ua[0] = "0";
    l.ComputeRow(0);
    EXPECT_EQ(l.rise[0], "0.00");
    // Clearing the switch clears every row.
    l.SetHeatLosses(true);
    l.rowOn[3] = true;
    l.SetHeatLosses(false);
    for (bool on : l.rowOn) EXPECT_FALSE(on);
}

// The figures the dialog writes take the program's decimal sign; what the
// user types reads in either. The same hand figures as above.
TEST_F(HvacLossChain, TheFiguresTakeTheProgramsDecimalSign) {
    v.Bv_MinTempBeforeHX(1) = 2.5f;
    const struct {
        char sign;
        const char *rest, *fan, *rise0, *sensor, *lowLimit, *duct, *typedRise;
    } cases[] = {{',', "60,0", "2,5", "0,13°C", "16,00 °C", "2,5", "2,13", "3,00"},
                 {'.', "60.0", "2.5", "0.13°C", "16.00 °C", "2.5", "2.13", "3.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        HvacLosses l(v, 1, b, c.sign);
        EXPECT_EQ(l.fields.lees[6], c.rest);
        EXPECT_EQ(l.fields.lees[8], c.fan);
        EXPECT_EQ(l.fields.diffTemp[0], c.rise0);
        EXPECT_EQ(l.fields.diffTemp[10], c.sensor);
        EXPECT_EQ(l.fields.lowLimit, c.lowLimit);
        l.ua[0] = "10";
        l.ComputeRow(0);
        EXPECT_EQ(l.rise[0], c.duct);
        // A UA typed with a comma reads as a point does: halfway to 22 °C.
        l.ua[5] = "121,56";
        l.ComputeRow(5);
        EXPECT_EQ(l.rise[5], c.typedRise);
    }
}

}  // namespace
}  // namespace kd7
