// The system-values dialog without a window: opening, the order check of the
// temperatures, the cooling and system-type switches, the power limits, the
// system details and the commit into the project.
#include "model/ventilation/gui/system/SystemValuesPresenter.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace kd7 {
namespace {

struct SystemValues : ::testing::Test {
    VentilationState v;
    BuildingInput b;
    bool solar = true;
    ScriptedUserDialogs ui;
    int changes = 0, runs = 0;
    std::array<double, 3> coils{};
    std::function<std::optional<float>(int, float)> fanSetUp;

    void SetUp() override {
        b.Bv_Totalyta = 100;
        b.Bv_Leaking = 0.2f;
        b.Bv_Leaking2 = 0.3f;
        v.HVACDAY = 1;
        for (int u = 1; u <= 2; ++u) {
            v.Bv_Systemval(u) = 1;
            v.Bl_UserFlowSel(u) = 1;
            v.Bl_AC(u) = 1;
            v.Bl_ACnight(u) = 1;
            v.Bv_SupplyAirFlow_Max(u) = 2.5f;
            v.Bv_SupplyAirFlow_Dim(u) = 2.5f;
            v.Bv_HygienFlow(u, 1) = 0.35f;
            v.Bv_HygienFlow(u, 2) = 0.5f;
            for (int p = 1; p <= 2; ++p) {
                v.Lv_MinTillatenTemp(u, p) = 21;
                v.Lv_MaxTillatenTemp(u, p) = 26;
                v.Lv_BörTemp(u, p) = 24;
            }
            v.Bv_PowerLimitValue(u, 1) = 5;
        }
    }
    std::unique_ptr<SystemValuesPresenter> make() {
        SystemValuesPresenter::Services s;
        s.ui = &ui;
        s.coilPowers = [this] { return coils; };
        s.hooks.inputChanged = [this](const std::string&) { ++changes; };
        s.hooks.recalculate = [this] { ++runs; };
        s.fanSetUpFlow = fanSetUp;
        return std::make_unique<SystemValuesPresenter>(v, b, solar, std::move(s));
    }
};

TEST_F(SystemValues, OpeningShowsBothTypesAndTheirCooling) {
    v.Bv_Systemval(1) = 0;
    v.Lv_BörTemp(2, 2) = 999;
    auto e = make();
    EXPECT_TRUE(e->noSystemChoice());
    EXPECT_EQ(e->system(1), 0);
    EXPECT_TRUE(e->coolDay(1));
    EXPECT_FALSE(e->coolDay(2));
    EXPECT_FALSE(e->coolNight(2));
    EXPECT_FALSE(e->FieldVisible(2, kHighestDay));
    EXPECT_FALSE(e->FieldVisible(2, kSetpointNight));
    EXPECT_TRUE(e->FieldVisible(2, kLowestDay));
    EXPECT_EQ(e->Field(1, kHighestDay), "26");
    EXPECT_EQ(e->heightTwips(), 7455);
    e->SetSplit(false);
    EXPECT_FALSE(e->FieldVisible(2, kLowestDay));
    EXPECT_EQ(e->heightTwips(), 4860);
    // Opening changes nothing.
    v.Bv_Systemval(1) = 1;
    auto f = make();
    EXPECT_FALSE(f->noSystemChoice());
    EXPECT_FALSE(f->changed());
    EXPECT_TRUE(f->Commit());
    EXPECT_EQ(runs, 0);
}

// OK sets each type's design flow up anew with the type's supply-air
// temperature, then takes the design flow by the user's flow choice; with no
// set-up to work from the stored flow stays. The set-up here answers 2.0 l/s m²;
// the highest flow is 2.5, or 1.5 where the case lowers it.
TEST_F(SystemValues, OkSetsTheDesignFlowUpAnewAndAppliesTheFlowChoice) {
    struct Case {
        const char* what;
        int choice;
        float highest;
        bool answered;
        float calc, dim;  // after OK, both types
    } cases[] = {
        {"automatic", -1, 2.5f, true, 2.0f, 2.0f},
        {"calculated, below the highest", 0, 2.5f, true, 2.0f, 2.0f},
        {"calculated, above the highest", 0, 1.5f, true, 2.0f, 1.5f},
        {"the highest", 1, 2.5f, true, 2.0f, 2.5f},
        {"automatic, no run to set up from", -1, 2.5f, false, 1.7f, 1.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        v = VentilationState{};
        SetUp();
        std::vector<std::pair<int, float>> asked;
        fanSetUp = [&](int u, float supplyTemp) -> std::optional<float> {
            asked.emplace_back(u, supplyTemp);
            if (!c.answered) return std::nullopt;
            return 2.0f;
        };
        for (int u = 1; u <= 2; ++u) {
            v.Bl_UserFlowSel(u) = static_cast<std::remove_reference_t<decltype(v.Bl_UserFlowSel(u))>>(c.choice);
            v.Bv_SupplyAirFlow_Max(u) = c.highest;
            v.Bv_SupplyAirFlow_Calc(u) = 1.7f;
            v.Bv_SupplyAirTemp_low(u) = u == 1 ? 17.0f : 15.0f;
        }
        auto e = make();
        e->TypeField(1, kLowestDay, "20");
        ASSERT_TRUE(e->Commit());
        for (int u = 1; u <= 2; ++u) {
            EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Calc(u), c.calc) << u;
            EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(u), c.dim) << u;
        }
        // Each type is set up with its own supply-air temperature.
        ASSERT_FALSE(asked.empty());
        for (const auto& [u, temp] : asked) EXPECT_FLOAT_EQ(temp, u == 1 ? 17.0f : 15.0f) << u;
        EXPECT_NE(std::find_if(asked.begin(), asked.end(), [](const auto& a) { return a.first == 2; }), asked.end());
    }
}

TEST_F(SystemValues, TheOrderCheckBlocksOkWhileATypeIsOutOfOrder) {
    auto e = make();
    struct Case {
        const char *lowest, *set, *highest;
        bool ok;
    };
    for (const Case& c : {Case{"22", "24", "26", true}, Case{"22", "27", "26", false}, Case{"22", "26", "26", true},
                          Case{"27", "26", "26", false}, Case{"", "24", "26", true}, Case{"22", "24", "", false}}) {
        e->TypeField(1, kLowestDay, c.lowest);
        e->TypeField(1, kSetpointDay, c.set);
        e->TypeField(1, kHighestDay, c.highest);
        EXPECT_EQ(e->okEnabled(), c.ok) << c.lowest << " " << c.set << " " << c.highest;
        EXPECT_EQ(e->settingsEnabled(1), c.ok);
        EXPECT_TRUE(e->settingsEnabled(2));
    }
    e->TypeField(1, kSetpointDay, "27");
    e->TypeField(1, kHighestDay, "26");
    EXPECT_TRUE(e->FieldRed(1, kSetpointDay));
    EXPECT_TRUE(e->FieldRed(1, kHighestDay));
    EXPECT_FALSE(e->FieldRed(1, kLowestDay));
    // A valid night does not clear the day's conflict.
    e->TypeField(1, kLowestNight, "18");
    EXPECT_FALSE(e->okEnabled());
    e->TypeField(1, kSetpointDay, "26");
    EXPECT_TRUE(e->okEnabled());
    EXPECT_FALSE(e->FieldRed(1, kHighestDay));
    // Cooling off: any lowest value passes.
    e->ClickCoolDay(1, false);
    e->TypeField(1, kLowestDay, "40");
    EXPECT_TRUE(e->okEnabled());
}

TEST_F(SystemValues, SystemTypesSwitchTheCooling) {
    v.Bl_ACnight(1) = v.Bl_ACnight(2) = 0;
    auto e = make();
    e->ChooseSystem(2, 5);
    EXPECT_FALSE(e->coolDay(2));
    EXPECT_FALSE(e->coolDayEnabled(2));
    EXPECT_FALSE(e->FieldVisible(2, kHighestDay));
    e->ClickCoolNight(1, false);
    e->ClickCoolNight(2, false);
    e->ChooseSystem(1, 2);
    EXPECT_TRUE(e->coolNight(1));
    EXPECT_EQ(e->draft().Bl_ACnight(1), 1);
    EXPECT_EQ(e->draft().Bl_ACnight(2), 1);
    // Off and on again brings back the remembered values: lowest + 1.
    e->ClickCoolDay(1, false);
    e->ClickCoolDay(1, true);
    EXPECT_EQ(e->Field(1, kHighestDay), "22");
    EXPECT_EQ(e->Field(1, kSetpointDay), "22");
    EXPECT_TRUE(e->okEnabled());
    // "Inget" is not offered while the project has a system.
    e->ChooseSystem(1, 0);
    EXPECT_EQ(e->system(1), 2);
}

TEST_F(SystemValues, CommitWritesTheTemperaturesAndRecalculatesOnce) {
    auto e = make();
    e->TypeField(1, kLowestDay, "20,5");
    e->TypeField(2, kSetpointDay, "25");
    ASSERT_TRUE(e->Commit());
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 20.5f);
    EXPECT_FLOAT_EQ(v.Lv_BörTemp(2, 1), 25);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(runs, 1);
    // Cooling off gives "none" in every limit of that type.
    auto f = make();
    f->ClickCoolDay(2, false);
    ASSERT_TRUE(f->Commit());
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(v.Lv_MaxTillatenTemp(2, p), 999);
        EXPECT_EQ(v.Lv_BörTemp(2, p), 999);
    }
    EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 1), 26);
}

// The flow units a committed change leaves become the program's for the
// next new project: the second user-day type's, which is committed last.
// OK without a change hands on none.
TEST_F(SystemValues, ACommittedChangeHandsOnTheFlowUnits) {
    for (int i = 0; i <= 12; ++i) {
        v.Bl_FlowSortProject(1, i) = 3;
        v.Bl_FlowSortProject(2, i) = static_cast<std::int16_t>(i % 12);
    }
    std::array<int, 13> units{};
    units.fill(-1);
    auto open = [&] {
        SystemValuesPresenter::Services s;
        s.ui = &ui;
        s.coilPowers = [this] { return coils; };
        s.hooks.recalculate = [this] { ++runs; };
        s.flowUnitChosen = [&units](int i, std::int16_t u) { units[static_cast<std::size_t>(i)] = u; };
        return std::make_unique<SystemValuesPresenter>(v, b, solar, std::move(s));
    };
    ASSERT_TRUE(open()->Commit());
    for (int u : units) EXPECT_EQ(u, -1);
    auto e = open();
    e->TypeField(2, kSetpointDay, "25");
    ASSERT_TRUE(e->Commit());
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(units[static_cast<std::size_t>(i)], i % 12) << i;
}

// A temperature typed outside 5 to 35 °C is refused at OK with one message
// naming the field and the bounds, and nothing is written; one the project
// holds outside them, left as it opened, is kept.
TEST_F(SystemValues, ATemperatureOutsideItsBoundsIsRefusedAndOneLeftAsOpenedIsKept) {
    v.Lv_MaxTillatenTemp(2, 2) = 40;
    const VentilationState before = v;
    auto e = make();
    struct Case {
        int type, item;
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {1, kLowestDay, "-50", "Lägsta tillåtna temperatur, vardag dag: -50 °C ligger utanför 5 till 35 °C."},
        {2, kSetpointDay, "36", "Börvärde kyla, helg dag: 36 °C ligger utanför 5 till 35 °C."},
        {1, kHighestNight, "4", "Högsta tillåtna temperatur, vardag natt: 4 °C ligger utanför 5 till 35 °C."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string was = e->Field(c.type, c.item);
        ui.clear();
        e->TypeField(c.type, c.item, c.typed);
        EXPECT_FALSE(e->Commit());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_NE(ui.messages().front().find(c.said), std::string::npos) << ui.messages().front();
        EXPECT_TRUE(v == before);
        EXPECT_EQ(runs, 0);
        e->TypeField(c.type, c.item, was);
    }
    ui.clear();
    e->TypeField(1, kLowestDay, "20");
    ASSERT_TRUE(e->Commit());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 20);
    EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(2, 2), 40);
}

TEST_F(SystemValues, ALetterIsAMessageAndWritesNothing) {
    const VentilationState before = v;
    auto e = make();
    e->TypeField(1, kLowestDay, "2x");
    e->TypeField(2, kHighestDay, "30");
    EXPECT_FALSE(e->Commit());
    EXPECT_TRUE(ui.saidContaining("2x"));
    EXPECT_EQ(v.Lv_MaxTillatenTemp(2, 1), before.Lv_MaxTillatenTemp(2, 1));
    EXPECT_EQ(runs, 0);
    e->TypeLimit(1, 0, "abc");
    e->TypeField(1, kLowestDay, "20");
    EXPECT_FALSE(e->Commit());
    EXPECT_EQ(runs, 0);
}

// Before-and-after states of the fixture for every system code: what the
// commit writes besides the temperatures.
TEST_F(SystemValues, CommitOfEverySystemCode) {
    struct Case {
        int code;
        bool ac;           // Bl_AC(1) after
        float dim;         // Bv_SupplyAirFlow_Dim(1) after
        int flowSel;
    };
    for (const Case& c : {Case{0, true, 2.5f, 1}, Case{1, true, 2.5f, 1}, Case{2, true, 2.5f, 1},
                          Case{3, true, 0.5f, 1}, Case{4, true, 0.5f, 1}, Case{5, true, 0.5f, 1}}) {
        SetUp();
        v.Bv_Systemval(1) = 0;  // offers every code
        auto e = make();
        e->ChooseSystem(1, c.code);
        ASSERT_TRUE(e->Commit()) << c.code;
        EXPECT_EQ(v.Bv_Systemval(1), c.code);
        EXPECT_EQ(v.Bl_AC(1) != 0, c.ac) << c.code;
        EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(1), c.dim) << c.code;
        EXPECT_EQ(v.Bl_UserFlowSel(1), c.flowSel) << c.code;
        // Type 2 is as it was.
        EXPECT_EQ(v.Bv_Systemval(2), 1);
        EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(2), 2.5f);
        // Natural draught has cooling switched off in the fields: 999.
        if (c.code >= 4) { EXPECT_EQ(v.Lv_MaxTillatenTemp(1, 1), 999); }
    }
}

// The whole state after OK against the state before, for every code the
// workday can be switched to: exactly the listed values differ.
TEST_F(SystemValues, RecordedStatesOfEveryCode) {
    for (int code = 0; code <= 5; ++code) {
        SetUp();
        v.Bv_Systemval(1) = 0;
        const VentilationState before = v;
        auto e = make();
        e->ChooseSystem(1, code);
        ASSERT_TRUE(e->Commit()) << code;
        VentilationState want = before;
        want.Bv_Systemval(1) = static_cast<int16_t>(code);
        // The limit boxes of switched-off coils held the design value (none run: 0).
        want.Bv_PowerLimitValue(1, 1) = want.Bv_PowerLimitValue(2, 1) = 0;
        if (code >= 3) want.Bv_SupplyAirFlow_Dim(1) = 0.5f;  // the larger hygiene flow
        if (code >= 4) {
            // No cooling: "none" in the limits, night cooling off.
            want.Bl_ACnight(1) = 0;
            for (int p = 1; p <= 2; ++p) want.Lv_MaxTillatenTemp(1, p) = want.Lv_BörTemp(1, p) = 999;
        }
        EXPECT_TRUE(v == want) << "code " << code;
        // The set point passes through the highest temperature: every pass
        // counts as a change and derives the leakage factor.
        EXPECT_NEAR(b.Bv_Leakfakt, (0.3 / 0.2 - 1) / std::sqrt(20.0) * 100, 1e-4) << code;
        EXPECT_EQ(runs, code + 1);
    }
}

TEST_F(SystemValues, SwitchingToWaterBorneCoolingEndsWithCoolingOn) {
    v.Bl_AC(1) = 0;
    v.Bv_SupplyAirTemp_low(1) = 16;
    std::vector<float> workday;
    fanSetUp = [&](int u, float supplyTemp) -> std::optional<float> {
        if (u == 1) workday.push_back(supplyTemp);
        return 2.0f;
    };
    auto e = make();
    e->model().draft().Bv_SupplyAirTemp_low(1) = 12;
    e->ChooseSystem(1, 3);
    ASSERT_TRUE(e->Commit());
    EXPECT_EQ(v.Bl_AC(1), 1);  // 1, as the supply-air physics asks for
    EXPECT_EQ(changes, 1);
    // The switch sets the flow up with the dialog's supply-air temperature,
    // and the commit again once that temperature is the project's.
    EXPECT_EQ(workday, (std::vector<float>{12, 12}));
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Calc(1), 2.0f);
}

TEST_F(SystemValues, LeakageAndTheSmallestFullFlow) {
    b.Bv_Leaking = 0.005f;
    b.Bv_Leakfakt = 7;
    v.Bv_SupplyAirFlow_Max(1) = 0;
    v.Bv_SupplyAirFlow_Max(2) = 0.01f;
    v.Bl_UserFlowSel(1) = v.Bl_UserFlowSel(2) = 0;
    auto e = make();
    e->ChooseSystem(1, 5);
    ASSERT_TRUE(e->Commit());
    EXPECT_EQ(b.Bv_Leakfakt, 0);
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Max(1), 0.01f);
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Max(2), 0.01f);
    // Natural draught designs for the larger hygiene flow.
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(1), 0.5f);
}

TEST_F(SystemValues, PowerLimits) {
    coils = {12340, 0, 0};
    v.Bv_PowerLimitValue(2, 1) = -1;
    v.Bl_PowerLimitOn(2, 1) = 1;
    auto e = make();
    EXPECT_EQ(e->widthTwips(), 10920);
    EXPECT_FALSE(e->limitFrameShown(1));
    EXPECT_FALSE(e->limitFrameShown(2));
    EXPECT_EQ(e->LimitText(1, kHeatingCoil), "12.34");
    EXPECT_EQ(e->LimitText(1, kCoolingCoil), "0.00");
    // A type-2 limit stored as -1 shows the design value although it is on.
    EXPECT_EQ(e->LimitText(2, kHeatingCoil), "12.34");
    e->SetLimitsOn(1, true);
    EXPECT_EQ(e->widthTwips(), 16020);
    EXPECT_TRUE(e->limitFrameShown(1));
    EXPECT_FALSE(e->limitFrameShown(2));
    e->SetCoilLimited(1, kCoolingCoil, true);
    EXPECT_TRUE(e->limitWhite(1, kCoolingCoil));
    EXPECT_FALSE(e->limitWhite(1, kHeatingCoil));
    e->TypeLimit(1, kCoolingCoil, "3,5");
    ASSERT_TRUE(e->Commit());
    EXPECT_EQ(v.Bl_PowerLimitOn(1, 0), 1);
    EXPECT_EQ(v.Bl_PowerLimitOn(1, 2), 1);
    EXPECT_FLOAT_EQ(v.Bv_PowerLimitValue(1, 2), 3.5f);
    // Every value box is committed, the design value of an open limit too.
    EXPECT_FLOAT_EQ(v.Bv_PowerLimitValue(1, 1), 12.34f);
}

TEST_F(SystemValues, SystemDetailsPrepareTheCopy) {
    v.Bl_ACnight(1) = 0;
    auto e = make();
    e->ClickCoolNight(1, false);
    e->TypeField(1, kSetpointDay, "25");
    e->TypeField(1, kHighestDay, "27");
    ASSERT_TRUE(e->OpenSystemDetails(1));
    EXPECT_FLOAT_EQ(e->draft().Lv_BörTemp(1, 1), 25);
    EXPECT_FLOAT_EQ(e->draft().Lv_MaxTillatenTemp(1, 1), 27);
    EXPECT_EQ(e->draft().Lv_BörTemp(1, 2), 999);
    EXPECT_EQ(e->draft().Lv_MaxTillatenTemp(1, 2), 999);
    EXPECT_EQ(e->model().shownDayType(), 1);
    ASSERT_TRUE(e->OpenSystemDetails(2));
    EXPECT_EQ(e->model().shownDayType(), 2);
    v.Bv_Systemval(2) = 0;
    auto f = make();
    EXPECT_FALSE(f->OpenSystemDetails(2));
    EXPECT_FALSE(ui.said().empty());
}

TEST_F(SystemValues, SolarLoadBoxShowsAndSetsTheProjectsSwitch) {
    auto e = make();
    EXPECT_TRUE(e->solarLoad());
    e->SetSolarLoad(false);
    ASSERT_TRUE(e->Commit());
    EXPECT_FALSE(solar);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kd7

#include "model/ventilation/gui/system/SystemFormBinding.h"

namespace kd7 {
namespace {

struct SystemFormBindingTest : SystemValues {
    float aux = 5;
    bool noChoice = false;
    SystemFormControls bind() { return SetSystemFormControls(v, v, aux, noChoice, &ui, {}); }
};

TEST_F(SystemFormBindingTest, HighestTemperatureDecidesTheCooling) {
    v.Bv_Systemval(1) = 3;
    v.Lv_MaxTillatenTemp(1, 1) = 100;
    SystemFormControls c = bind();
    EXPECT_FALSE(c.coolOn);
    EXPECT_EQ(c.selected, 1);
    EXPECT_FALSE(c.optionEnabled[2]);
    EXPECT_FALSE(c.optionEnabled[3]);
    EXPECT_TRUE(c.helpEnabled[2]);
    v.Lv_MaxTillatenTemp(1, 1) = 99.9f;
    c = bind();
    EXPECT_TRUE(c.coolOn);
    EXPECT_EQ(c.selected, 3);
    EXPECT_TRUE(c.optionEnabled[3]);
    v.Lv_MaxTillatenTemp(1, 1) = 999;
    c = bind();
    EXPECT_FALSE(c.coolOn);
    EXPECT_FALSE(c.helpEnabled[2]);
    EXPECT_FALSE(c.helpEnabled[3]);
    EXPECT_EQ(c.highestText, "999");
}

TEST_F(SystemFormBindingTest, LowestTemperatureDecidesTheHeating) {
    v.Lv_MinTillatenTemp(1, 1) = -100;
    EXPECT_FALSE(bind().heatOn);
    v.Lv_MinTillatenTemp(1, 1) = -99.9f;
    EXPECT_TRUE(bind().heatOn);
}

TEST_F(SystemFormBindingTest, CoolingWithoutASystemGetsAPowerOnce) {
    v.Bv_Systemval(1) = 0;
    aux = 0;
    SystemFormControls c = bind();
    EXPECT_TRUE(noChoice);
    EXPECT_TRUE(c.noSystemOffered);
    EXPECT_TRUE(ui.saidContaining("100 W/m²"));
    EXPECT_EQ(aux, 100);
    EXPECT_EQ(c.auxCoolingText, "100");
    ui.clear();
    bind();
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(aux, 100);
}

}  // namespace
}  // namespace kd7
