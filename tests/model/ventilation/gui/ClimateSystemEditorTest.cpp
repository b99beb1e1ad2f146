// The climate-control system's editing model without windows: the
// system-type dialog's choices, the system editor's storing and the commit
// into the project.
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/SupplyAirCooling.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kd7 {
namespace {

struct ClimateSystemEditing : ::testing::Test {
    VentilationState v;
    BuildingInput b;
    ScriptedUserDialogs ui;
    int changes = 0, runs = 0;

    void SetUp() override {
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        b.Bv_Leaking = 0.2f;
        b.Bv_Leaking2 = 0.2f;
        for (int u = 1; u <= 2; ++u) {
            v.Bv_Systemval(u) = 1;
            v.Bl_UserFlowSel(u) = 1;
            v.Bv_Verkningsgrad(u) = 80;
            v.Bv_SupplyAirTemp_low(u) = 16;
            v.Bv_SupplyAirTemp_high(u) = 18;
            v.Bv_UteTempMin_inblås(u) = 10;
            v.Bv_UteTempMax_inblås(u) = 16;
            v.Bv_SupplyAirFlow_Max(u) = 2.5f;
            v.Bv_SupplyAirFlow_Dim(u) = 2.5f;
            v.Bv_MinFlow(u, 0) = 100;
            v.Bv_HygienFlow(u, 1) = 0.35f;
            v.Bv_HygienFlow(u, 2) = 0.35f;
            v.Bv_Fantal(u) = 2.5f;
            for (int p = 1; p <= 2; ++p) {
                v.Lv_MinTillatenTemp(u, p) = 21;
                v.Lv_MaxTillatenTemp(u, p) = 26;
                v.Lv_BörTemp(u, p) = 24;
            }
        }
    }
    ClimateDesignPowers powers;
    ClimateSystemPresenter make() {
        ClimateSystemPresenter::Services s;
        s.ui = &ui;
        s.designPowers = [this] { return powers; };
        s.hooks.inputChanged = [this](const std::string&) { ++changes; };
        s.hooks.recalculate = [this] { ++runs; };
        return ClimateSystemPresenter(v, b, std::move(s));
    }
};

TEST_F(ClimateSystemEditing, WithoutCoolingOrHeatingTheProjectHoldsTheNoLimitSentinels) {
    auto e = make();
    e.SetCooling(false);
    e.SetHeating(false);
    EXPECT_EQ(e.TempText(1, kHighestDay), "999");
    EXPECT_EQ(e.TempText(1, kLowestNight), "-999");
    // A typed maximum is not taken while cooling is off.
    e.SetTempText(kHighestDay, "25");
    EXPECT_EQ(e.TempText(1, kHighestDay), "999");
    ASSERT_TRUE(e.Commit());
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(v.Lv_MaxTillatenTemp(1, p), 999);
        EXPECT_EQ(v.Lv_BörTemp(1, p), 999);
        EXPECT_EQ(v.Lv_MinTillatenTemp(1, p), -999);
    }
    // Type 2 was not touched.
    EXPECT_EQ(v.Lv_MaxTillatenTemp(2, 1), 26);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(runs, 1);

    // Loaded again: cooling off, and turning it on gives both maxima "22".
    auto again = make();
    EXPECT_FALSE(again.coolingOn(1));
    EXPECT_FALSE(again.heatingOn(1));
    EXPECT_FALSE(again.EditorValues().autoFlowShown);
    EXPECT_FALSE(again.EditorValues().autoFlow);
    again.SetCooling(true);
    EXPECT_EQ(again.TempText(1, kHighestDay), "22");
    EXPECT_EQ(again.TempText(1, kHighestNight), "22");
}

TEST_F(ClimateSystemEditing, KindsPutTheirStandardValuesIntoTheShownType) {
    struct Case {
        int kind;
        bool cooling;
        float recovery;
        float hygiene;
    };
    const Case cases[] = {{4, false, 0, 0.5f}, {5, false, 0, 0}, {1, true, 70, 0.35f}, {2, true, 70, 0.35f},
                          {3, true, 70, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        v.Bv_SupplyAirTemp_high(1) = 12;
        auto e = make();
        e.SetTempText(kLowestDay, "20");
        e.SetTempText(kLowestNight, "18");
        e.ChooseKind(c.kind);
        EXPECT_EQ(e.coolingOn(1), c.cooling);
        EXPECT_FLOAT_EQ(e.draft().Bv_Verkningsgrad(1), c.recovery);
        EXPECT_FLOAT_EQ(e.draft().Bv_HygienFlow(1, 1), c.hygiene);
        EXPECT_FLOAT_EQ(e.draft().Bv_HygienFlow(1, 2), c.hygiene);
        if (c.cooling) {
            // The limits start from the lowest temperatures of the same day part.
            EXPECT_EQ(e.TempText(1, kHighestDay), "20");
            EXPECT_EQ(e.TempText(1, kSetpointDay), "20");
            EXPECT_EQ(e.TempText(1, kHighestNight), "18");
            EXPECT_EQ(e.TempText(1, kSetpointNight), "18");
            EXPECT_FLOAT_EQ(e.draft().Bv_SupplyAirTemp_high(1), 18);
        } else {
            EXPECT_EQ(e.TempText(1, kHighestDay), "999");
        }
        // Nothing reaches the project before OK.
        EXPECT_EQ(v.Bv_Systemval(1), 1);
        EXPECT_FLOAT_EQ(v.Bv_Verkningsgrad(1), 80);
    }
}

TEST_F(ClimateSystemEditing, TheSplitMakesTypeTwoTakeTypeOne) {
    v.Bv_Systemval(2) = 4;
    v.Bv_Verkningsgrad(2) = 0;
    v.Lv_MaxTillatenTemp(2, 1) = 999;
    auto e = make();
    e.SetTempText(kLowestDay, "21");
    e.SetTempText(kLowestNight, "17");
    e.SetSplit(true);
    // Each day part takes its own: the night keeps a night temperature.
    EXPECT_EQ(e.TempText(2, kLowestDay), "21");
    EXPECT_EQ(e.TempText(2, kLowestNight), "17");
    EXPECT_EQ(e.DayTypeName(1), "Vardag");
    EXPECT_EQ(e.DayTypeName(2), "Helgdag");
    EXPECT_EQ(e.kind(2), 1);
    EXPECT_FLOAT_EQ(e.draft().Bv_Verkningsgrad(2), 80);
    EXPECT_EQ(e.TempText(2, kHighestDay), "26");
    e.ShowDayType(2);
    EXPECT_EQ(e.shownDayType(), 2);
    e.ChooseKind(5);
    EXPECT_EQ(e.kind(1), 1);
    e.SetSplit(false);
    EXPECT_EQ(e.shownDayType(), 1);
    EXPECT_EQ(e.DayTypeName(1), "");
    EXPECT_EQ(e.kind(2), 1);
}

TEST_F(ClimateSystemEditing, TheEditorClampsConvertsAndKeepsTheTypedFlow) {
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    EXPECT_EQ(x.invalue[5], "80");
    x.invalue[1] = "80";   // supply air
    x.invalue[5] = "120";  // heat recovery
    x.minFlow = "150";
    x.maxFlow = "2";
    x.maxFlowSort = 2;  // m³/h m²
    // A heat recovery above all of the heat is refused with a word, as the
    // project reader refuses it, not cut to 100 %.
    ASSERT_FALSE(e.StoreEditor(x));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages().front().find("Värmeåtervinning [%]: 120 %"), std::string::npos) << ui.messages().front();
    EXPECT_NE(ui.messages().front().find("0 till 100 %"), std::string::npos) << ui.messages().front();
    EXPECT_FLOAT_EQ(e.draft().Bv_Verkningsgrad(1), 80);
    x.invalue[5] = "100";
    ui.scriptAnswer(AnswerYes);  // keep the supply air above the highest indoor temperature
    ASSERT_TRUE(e.StoreEditor(x));
    const VentilationState& d = e.draft();
    EXPECT_FLOAT_EQ(d.Bv_SupplyAirTemp_low(1), 50);
    EXPECT_FLOAT_EQ(d.Bv_Verkningsgrad(1), 100);
    EXPECT_FLOAT_EQ(d.Bv_MinFlow(1, 0), 100);
    // 2 m³/h per m² is 2000 / 3600 l/s per m².
    EXPECT_NEAR(d.Bv_SupplyAirFlow_Max(1), 0.55556, 1e-6);
    EXPECT_EQ(d.Bs_FlowTextProject(1, 1), "2");
    EXPECT_EQ(d.Bl_FlowSortProject(1, 1), 2);
    // The project is untouched until the dialog's OK.
    EXPECT_FLOAT_EQ(v.Bv_Verkningsgrad(1), 80);
}

TEST_F(ClimateSystemEditing, TheMinimumFlowBoxHoldsTheFlowInTheUnitTheRunTakes) {
    // An absolute minimum flow: the box shows and stores l/s m², unbounded
    // by 100, and leaves the percentage alone.
    v.Bv_FlowSort(5) = 1;
    v.Bv_MinFlow(1, 1) = 0.8f;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    EXPECT_TRUE(x.minFlowAbsolute);
    EXPECT_EQ(x.minFlow, "0.8");
    x.minFlow = "150";
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_FLOAT_EQ(e.draft().Bv_MinFlow(1, 1), 150);
    EXPECT_FLOAT_EQ(e.draft().Bv_MinFlow(1, 0), 100);
}

TEST_F(ClimateSystemEditing, AMinimumFlowPercentageSetsTheFlowTheRunTakes) {
    v.Bv_MinFlow(1, 1) = 0.3f;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    EXPECT_FALSE(x.minFlowAbsolute);
    // Unchanged percentage and maximum: the stored flow stays.
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_FLOAT_EQ(e.draft().Bv_MinFlow(1, 1), 0.3f);
    // 40 % of the maximum 2.5 l/s m².
    x.minFlow = "40";
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_FLOAT_EQ(e.draft().Bv_MinFlow(1, 0), 40);
    EXPECT_FLOAT_EQ(e.draft().Bv_MinFlow(1, 1), 1.0f);
}

TEST_F(ClimateSystemEditing, ASupplyTemperatureAboveTheHighestIndoorTemperatureAsksOnce) {
    v.Lv_MaxTillatenTemp(1, 1) = 20;
    v.Lv_BörTemp(1, 1) = 20;
    v.Lv_MinTillatenTemp(1, 1) = 19;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    x.invalue[1] = "22";
    x.invalue[3] = "22";
    ui.scriptAnswer(AnswerNo);
    ASSERT_TRUE(e.StoreEditor(x));
    int asked = 0;
    for (const auto& s : ui.said()) asked += s.kind == "ask";
    EXPECT_EQ(asked, 1);
    // The first box asked about takes the highest temperature; the other keeps its value.
    EXPECT_FLOAT_EQ(e.draft().Bv_SupplyAirTemp_high(1), 20);
    EXPECT_FLOAT_EQ(e.draft().Bv_SupplyAirTemp_low(1), 22);
}

TEST_F(ClimateSystemEditing, TheWarmOutdoorTemperatureBelowTheColdOneAsksAndNoTakesTheColdOne) {
    struct Case {
        int answer;
        float warm;
    };
    for (const Case c : {Case{AnswerNo, 22}, Case{AnswerYes, 18}}) {
        SCOPED_TRACE(c.answer);
        ui.clear();
        auto e = make();
        ClimateEditorValues x = e.EditorValues();
        x.invalue[2] = "22";  // the cold supply air applies below 22 °C
        x.invalue[4] = "18";  // the warm one above 18 °C
        ui.scriptAnswer(c.answer);
        ASSERT_TRUE(e.StoreEditor(x));
        EXPECT_TRUE(ui.saidContaining("22"));
        EXPECT_FLOAT_EQ(e.draft().Bv_UteTempMin_inblås(1), 22);
        EXPECT_FLOAT_EQ(e.draft().Bv_UteTempMax_inblås(1), c.warm);
    }
}

TEST_F(ClimateSystemEditing, AVariableAirVolumeCoolsItsSupplyAir) {
    auto e = make();
    e.ChooseKind(2);
    ASSERT_TRUE(e.StoreEditor(e.EditorValues()));
    EXPECT_EQ(e.draft().Bl_AC(1), -1);
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(v.Bv_Systemval(1), 2);
    EXPECT_EQ(v.Bl_AC(1), -1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ClimateSystemEditing, ALetterInABoxIsAMessageAndStoresNothing) {
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    x.invalue[5] = "5x";
    x.invalue[1] = "12";
    EXPECT_FALSE(e.StoreEditor(x));
    EXPECT_FLOAT_EQ(e.draft().Bv_SupplyAirTemp_low(1), 16);
    EXPECT_TRUE(ui.saidContaining("5x"));

    e.SetTempText(kLowestDay, "tjugo");
    const VentilationState before = v;
    EXPECT_FALSE(e.Commit());
    EXPECT_TRUE(v == before);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(runs, 0);
}

// A temperature box that holds no number is named by its row and day part,
// whichever box it is.
TEST_F(ClimateSystemEditing, ATemperatureThatIsNoNumberIsNamedByItsBox) {
    struct Case {
        int box;
        const char* name;
    };
    const Case cases[] = {{kLowestDay, "Lägsta tillåtna, Dag"},   {kLowestNight, "Lägsta tillåtna, Natt"},
                          {kHighestDay, "Högsta tillåtna, Dag"},   {kSetpointNight, "Börvärde för kyla, Natt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.clear();
        auto e = make();
        e.SetCooling(true);
        e.SetTempText(c.box, "2x");
        EXPECT_FALSE(e.Commit());
        EXPECT_TRUE(ui.saidContaining(std::string(c.name) + ": värdet är inte ett tal: \"2x\"")) << (ui.messages().empty() ? std::string() : ui.messages().back());
        EXPECT_EQ(runs, 0);
    }
}

// An indoor temperature typed outside 5 to 35 °C (a building kept colder
// freezes, warmer no one works in) is refused at OK with one message naming
// the field and the bounds; nothing of either type is stored.
TEST_F(ClimateSystemEditing, ATypedIndoorTemperatureOutsideItsBoundsIsRefusedAndStoresNothing) {
    struct Case {
        bool split;
        int type;
        int box;
        const char* typed;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {false, 1, kLowestDay, "-50", {"Lägsta tillåtna temperatur, dag:", "-50 °C", "5 till 35 °C", "står kvar"}},
        {false, 1, kLowestNight, "4.9", {"Lägsta tillåtna temperatur, natt:", "4.9 °C", "5 till 35 °C"}},
        {false, 1, kHighestDay, "35.1", {"Högsta tillåtna temperatur, dag:", "35.1 °C"}},
        {false, 1, kSetpointNight, "99999", {"Börvärde kyla, natt:", "99999 °C"}},
        // The markers belong to their own boxes only.
        {false, 1, kLowestDay, "999", {"Lägsta tillåtna temperatur, dag:", "999 °C"}},
        {false, 1, kHighestDay, "-999", {"Högsta tillåtna temperatur, dag:", "-999 °C"}},
        {true, 1, kLowestDay, "0", {"Lägsta tillåtna temperatur, vardag dag:", "0 °C"}},
        {true, 2, kHighestNight, "40", {"Högsta tillåtna temperatur, helg natt:", "40 °C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        changes = runs = 0;
        ui.clear();
        v.HVACDAY = c.split ? 1 : 0;
        const VentilationState before = v;
        auto e = make();
        e.ShowDayType(c.type);
        e.SetTempText(c.box, c.typed);
        EXPECT_FALSE(e.Commit());
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string said = ui.messages().front();
        for (const char* part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_TRUE(v == before);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(runs, 0);
    }
}

// The bounds themselves, the markers of no limit and no heating, and a value
// the project holds outside the bounds (an older file's) left as it opened,
// are taken without a word.
TEST_F(ClimateSystemEditing, TheBoundsTheMarkersAndAValueLeftAsOpenedAreTaken) {
    // The supply air at the lowest bound too, so that no question comes.
    v.Bv_SupplyAirTemp_low(1) = v.Bv_SupplyAirTemp_high(1) = 5;
    {
        auto e = make();
        e.SetTempText(kLowestDay, "5");
        e.SetTempText(kLowestNight, "5");
        e.SetTempText(kHighestDay, "35");
        e.SetTempText(kSetpointDay, "35");
        ASSERT_TRUE(e.Commit());
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 5);
        EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 2), 5);
        EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 1), 35);
        EXPECT_FLOAT_EQ(v.Lv_BörTemp(1, 1), 35);
    }
    {
        auto e = make();
        e.SetTempText(kHighestNight, "999");
        e.SetHeating(false);
        ASSERT_TRUE(e.Commit());
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 2), 999);
        EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), -999);
    }
    SetUp();
    v.Lv_MaxTillatenTemp(1, 1) = 40;
    v.Lv_MinTillatenTemp(1, 2) = 2;
    {
        auto e = make();
        ASSERT_TRUE(e.Commit());
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 1), 40);
        EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 2), 2);
        // The same value typed into another box is refused even so.
        e.SetTempText(kHighestNight, "40");
        EXPECT_FALSE(e.Commit());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_NE(ui.messages().front().find("Högsta tillåtna temperatur, natt: 40 °C"), std::string::npos);
        EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 2), 26);
    }
}

// The cooling the supply air carries at its design flow, up to the highest
// allowed day temperature: ρc · q · (T − Ts). An exhaust-air system and
// natural draught blow in no air of their own (the air comes in at the
// outdoor temperature), nor does a project without a system: they carry
// none, whatever their highest temperature. The window and kd7calc's figure
// agree.
TEST_F(ClimateSystemEditing, OnlyASystemWithSupplyAirOfItsOwnCarriesCoolingInIt) {
    struct Case {
        int kind;
        float highest;
        float flow;
        const char* shown;
        double power;
    };
    const Case cases[] = {
        // 1215.6 J/m³K · 2.5 l/s m² · (26 − 16) K = 30.39 W/m², shown with
        // two decimals as the run gives it (up to a tenth it read 30.4).
        {1, 26, 2.5f, "30.39", 30.39},
        {2, 26, 2.5f, "30.39", 30.39},
        {3, 26, 2.5f, "30.39", 30.39},
        {0, 26, 2.5f, "0", 0},
        {4, 26, 2.5f, "0", 0},
        {5, 26, 2.5f, "0", 0},
        // The dwelling set: an exhaust-air system with 99 °C as its highest
        // and 5 l/s m²; a CAV system would carry 1215.6 · 5 · 83 / 1000 W/m².
        {4, 99, 5, "0", 0},
        {1, 99, 5, "504.47", 504.474},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ", " + c.shown);
        SetUp();
        v.Bv_Systemval(1) = static_cast<int16_t>(c.kind);
        v.Lv_MaxTillatenTemp(1, 1) = c.highest;
        v.Bv_SupplyAirFlow_Dim(1) = c.flow;
        auto e = make();
        EXPECT_EQ(e.VentilationCoolingText(), c.shown);
        EXPECT_NEAR(SupplyAirCoolingPowerOf(v), c.power, 1e-3 + 1e-6 * c.power);
    }
}

TEST_F(ClimateSystemEditing, ALowestAboveTheHighestIsSwappedOnRequest) {
    auto e = make();
    e.SetTempText(kLowestDay, "23");
    e.SetTempText(kHighestDay, "21");
    e.SetTempText(kSetpointDay, "22");
    ui.scriptAnswer(2);  // swap
    ASSERT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 21);
    EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 1), 23);
    EXPECT_FLOAT_EQ(v.Lv_BörTemp(1, 1), 22);
}

TEST_F(ClimateSystemEditing, AConflictInTypeTwoStoresNothingOfTypeOneEither) {
    v.HVACDAY = 1;
    auto e = make();
    e.SetTempText(kLowestDay, "20");
    e.ShowDayType(2);
    e.SetTempText(kLowestDay, "28");  // above the maximum 26
    ui.scriptCancel();
    const VentilationState before = v;
    EXPECT_FALSE(e.Commit());
    EXPECT_TRUE(v == before);
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 21);
    EXPECT_EQ(changes, 0);
}

TEST_F(ClimateSystemEditing, OkWithNothingChangedLeavesTheInput) {
    v.Bv_SupplyAirFlow_Dim(1) = 1.5f;  // a design flow the commit would derive anew
    auto e = make();
    const VentilationState before = v;
    const BuildingInput building = b;
    ASSERT_TRUE(e.Commit());
    EXPECT_TRUE(v == before);
    EXPECT_TRUE(b == building);
    EXPECT_EQ(changes, 0);
}

TEST_F(ClimateSystemEditing, TheDesignFlowFollowsTheFlowChoice) {
    v.Bl_UserFlowSel(2) = 7;  // unknown: a message, the flow stays
    v.Bv_SupplyAirFlow_Dim(2) = 1.25f;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    x.maxFlow = "3";
    ASSERT_TRUE(e.StoreEditor(x));
    ASSERT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(1), 3);
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(2), 1.25f);
    EXPECT_TRUE(ui.saidContaining("flöde"));
    EXPECT_EQ(changes, 1);
}

TEST_F(ClimateSystemEditing, NaturalDraughtDerivesTheLeakageFactor) {
    // (1.0 / 0.5 − 1) / √20 × 100
    EXPECT_NEAR(ClimateSystemPresenter::LeakageFactor(0.5f, 1.0f), 22.36, 0.005);
    EXPECT_EQ(ClimateSystemPresenter::LeakageFactor(0.005f, 1.0f), 0);
    auto e = make();
    e.ChooseKind(5);
    ClimateEditorValues x = e.EditorValues();
    // No building leaks a hundred volumes an hour or less than none: the
    // project reader refuses such a leakage, so the editor does.
    for (const char* beyond : {"150", "-0.5"}) {
        x.leaking = beyond;
        ui.clear();
        EXPECT_FALSE(e.StoreEditor(x)) << beyond;
        ASSERT_EQ(ui.messages().size(), 1u) << beyond;
        EXPECT_NE(ui.messages().front().find("0 till 100 1/h"), std::string::npos) << ui.messages().front();
    }
    x.leaking = "0.5";
    x.leaking20 = "1.0";
    ASSERT_TRUE(e.StoreEditor(x));
    ASSERT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(b.Bv_Leaking, 0.5f);
    EXPECT_FLOAT_EQ(b.Bv_Leaking2, 1.0f);
    EXPECT_NEAR(b.Bv_Leakfakt, 22.36, 0.005);
    // The leakage model then gives 1.0 at 20 K: 0.5 · (1 + f · √20 / 100).
    EXPECT_NEAR(b.Bv_Leaking * (1 + b.Bv_Leakfakt * std::sqrt(20.0) / 100), 1.0, 1e-5);
    // Natural draught: the design flow is the larger hygiene flow (both 0 here).
    EXPECT_EQ(v.Bl_UserFlowSel(1), 1);
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(1), 0);
}

TEST_F(ClimateSystemEditing, TheDesignPowerFrameShowsTheStoredValuesInEitherUnit) {
    b.Bv_Totalyta = 123;
    powers.cooling = 23.44;  // W/m², the last run's
    powers.heating = 41.27;
    v.Bv_KomCool(1) = 37.3f;
    v.Bv_SupplyAirFlow_Dim(1) = 2.5f;
    auto e = make();
    struct Shown {
        const char *cooling, *ventilation, *heating, *aux;
    };
    // Ventilation: ρc · q · (T − Ts) = 1215.6 J/m³K · 2.5 l/s m² · (26 − 16) K
    // = 30.39 W/m² (3.738 kW over 123 m²); it and the run's design powers
    // with two decimals, as the design-power window shows them:
    // 23.44 × 0.123 = 2.883 kW, 41.27 × 0.123 = 5.076 kW.
    const Shown perArea{"23.44", "30.39", "41.27", "37.3"};
    const Shown kilowatt{"2.88", "3.74", "5.08", "4.588"};
    auto check = [&](const Shown& x, const char* unit) {
        EXPECT_EQ(e.DesignCoolingText(), x.cooling);
        EXPECT_EQ(e.VentilationCoolingText(), x.ventilation);
        EXPECT_EQ(e.DesignHeatingText(), x.heating);
        EXPECT_EQ(e.AuxCoolingText(), x.aux);
        EXPECT_EQ(e.PowerUnitText(), unit);
    };
    check(perArea, "W/m²");
    // Ten switches back and forth: every value as at first, nothing stored.
    for (int i = 0; i < 10; ++i) {
        e.SetPowerUnit(kPowerKilowatt);
        check(kilowatt, "kW");
        e.SetPowerUnit(kPowerPerArea);
        check(perArea, "W/m²");
    }
    EXPECT_FLOAT_EQ(e.draft().Bv_KomCool(1), 37.3f);
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(changes, 0);

    // Typed in kW, stored in W/m²: 6.15 kW over 123 m² is 50 W/m².
    e.SetPowerUnit(kPowerKilowatt);
    e.SetAuxCoolingText("6.15");
    EXPECT_EQ(e.AuxCoolingText(), "6.15");
    e.SetPowerUnit(kPowerPerArea);
    EXPECT_EQ(e.AuxCoolingText(), "50");
    ASSERT_TRUE(e.Commit());
    EXPECT_NEAR(v.Bv_KomCool(1), 50, 1e-4);
    EXPECT_EQ(changes, 1);
}

TEST_F(ClimateSystemEditing, TheDesignPowerFrameWithoutCoolingAreaOrNumber) {
    b.Bv_Totalyta = 0;
    auto e = make();
    // No floor area: the powers stay per m².
    e.SetPowerUnit(kPowerKilowatt);
    EXPECT_EQ(e.powerUnit(), kPowerPerArea);
    // No run yet: no power; no cooling requirement: no ventilation share.
    EXPECT_EQ(e.DesignCoolingText(), "0");
    e.SetCooling(false);
    EXPECT_EQ(e.VentilationCoolingText(), "0");
    // A supply air warmer than the room cools nothing.
    e.SetCooling(true);
    e.SetTempText(kHighestDay, "15");
    EXPECT_EQ(e.VentilationCoolingText(), "0");

    // An extra cooling that is not a number: a message, nothing stored.
    e.SetAuxCoolingText("12a");
    EXPECT_EQ(e.AuxCoolingText(), "12a");
    const VentilationState before = v;
    EXPECT_FALSE(e.Commit());
    EXPECT_TRUE(ui.saidContaining("12a"));
    EXPECT_TRUE(v == before);
    EXPECT_EQ(runs, 0);
}

TEST_F(ClimateSystemEditing, WithoutASystemTheExtraCoolingCarriesTheCooling) {
    v.Bv_KomCool(1) = 0;
    auto e = make();
    e.SetCooling(false);
    e.ChooseKind(0);
    EXPECT_TRUE(ui.saidContaining("Komfortkyla saknas"));
    ASSERT_TRUE(e.Commit());
    ASSERT_EQ(v.Bv_Systemval(1), 0);
    // Cooling switched on without a system and without extra cooling: 100 W/m².
    auto again = make();
    again.SetAuxCoolingText("0");
    again.SetCooling(true);
    EXPECT_EQ(again.AuxCoolingText(), "100");
    EXPECT_FLOAT_EQ(again.draft().Bv_KomCool(1), 100);
}

TEST_F(ClimateSystemEditing, ChoosingNoSystemKeepsTheIndoorLimitsTheExtraCoolingWorksTo) {
    // 50 W/m² of extra cooling; the limits 26 °C highest, 24 °C setpoint.
    v.Bv_KomCool(1) = 50;
    auto e = make();
    ASSERT_TRUE(e.coolingOn(1));
    e.ChooseKind(0);
    EXPECT_FALSE(ui.saidContaining("Komfortkyla saknas"));
    EXPECT_TRUE(e.coolingOn(1));
    EXPECT_EQ(e.TempText(1, kHighestDay), "26");
    EXPECT_EQ(e.TempText(1, kSetpointNight), "24");
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(v.Bv_Systemval(1), 0);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, p), 26);
        EXPECT_FLOAT_EQ(v.Lv_BörTemp(1, p), 24);
    }
}

TEST_F(ClimateSystemEditing, WithoutTheSplitTypeOneHasNoNameAndTypeTwoIsTheHoliday) {
    ASSERT_EQ(v.HVACDAY, 0);
    auto e = make();
    EXPECT_EQ(e.DayTypeName(1), "");
    EXPECT_EQ(e.DayTypeName(2), "Helgdag");
    // Type 2 is not shown while the split is off.
    e.ShowDayType(2);
    EXPECT_EQ(e.shownDayType(), 1);
}

TEST_F(ClimateSystemEditing, WithCoolingOffTheLoadedEditorStoresTheTypedFlow) {
    v.Bl_UserFlowSel(1) = -1;  // the flow followed the cooling need
    for (int p = 1; p <= 2; ++p) v.Lv_MaxTillatenTemp(1, p) = v.Lv_BörTemp(1, p) = 999;
    auto e = make();
    ASSERT_FALSE(e.coolingOn(1));
    ClimateEditorValues x = e.EditorValues();
    EXPECT_FALSE(x.autoFlowShown);
    x.autoFlow = true;  // hidden: what it holds does not count
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_EQ(e.draft().Bl_UserFlowSel(1), 1);
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(v.Bl_UserFlowSel(1), 1);
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(1), v.Bv_SupplyAirFlow_Max(1));
}

TEST_F(ClimateSystemEditing, SupplyBoxesMirrorAndKeepTheColdOutdoorLimitBelowTheWarm) {
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    EXPECT_EQ(x.invalue[0], "18");  // box 0 shows the cold supply air of box 3
    EXPECT_EQ(x.invalue[6], "16");  // box 6 the warm one of box 1
    x.invalue[0] = "14";
    ClimateSystemPresenter::MirrorSupplyBox(x, 0);
    EXPECT_EQ(x.invalue[3], "14");
    x.invalue[3] = "15";
    ClimateSystemPresenter::MirrorSupplyBox(x, 3);
    EXPECT_EQ(x.invalue[0], "15");
    x.invalue[6] = "17";
    ClimateSystemPresenter::MirrorSupplyBox(x, 6);
    EXPECT_EQ(x.invalue[1], "17");

    // Leaving box 2 at 22 with 18 in box 4 sets box 4 to 22, and back.
    x.invalue[2] = "22";
    x.invalue[4] = "18";
    e.LeaveSupplyBox(x, 2);
    EXPECT_EQ(x.invalue[4], "22");
    x.invalue[4] = "8";
    e.LeaveSupplyBox(x, 4);
    EXPECT_EQ(x.invalue[2], "8");
    EXPECT_EQ(x.invalue[4], "8");
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_FLOAT_EQ(e.draft().Bv_SupplyAirTemp_high(1), 15);
    EXPECT_FLOAT_EQ(e.draft().Bv_SupplyAirTemp_low(1), 17);
    EXPECT_FLOAT_EQ(e.draft().Bv_UteTempMin_inblås(1), 8);
}

TEST_F(ClimateSystemEditing, TheCoolingPowerOfTheNeededFlowShowsOnlyWithAutoFlow) {
    v.Bv_CoolRegen(1) = 0;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    x.invalue[1] = "17";
    x.autoFlow = true;
    // 0.5 l/s m² · 1215.6 J/m³K · (26 − 17) K · 1.3 = 7.1 W/m².
    EXPECT_EQ(e.CoolingPowerText(x, 26, 0.5), "7");
    x.autoFlow = false;
    EXPECT_EQ(e.CoolingPowerText(x, 26, 0.5), "0");
    // Cold recovery: 70 % of (26 − 26) takes nothing at the highest indoor
    // 26; at 22 it takes 0.7 · 4 = 2.8 K of the 9 K rise.
    x.autoFlow = true;
    x.invalue[5] = "70";
    e.draft().Bv_CoolRegen(1) = 1;
    x.coolingChoices.coldRecovery = true;
    e.SetTempText(kHighestDay, "22");
    // 0.5 · 1.2156 · (26 − 17 − 2.8) · 1.3 = 4.9 W/m².
    EXPECT_EQ(e.CoolingPowerText(x, 26, 0.5), "5");
    // Supply air above the outdoor air cools nothing.
    x.invalue[1] = "30";
    EXPECT_EQ(e.CoolingPowerText(x, 26, 0.5), "0");
}

TEST_F(ClimateSystemEditing, AFanCurvePointNotGivenShowsADashAndIsKeptAsNotGiven) {
    v.Bv_SFP_FlowData1(1) = -999;
    v.Bv_SFP_FlowData2(1) = 1.5f;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    EXPECT_EQ(x.sfpPoint[1], "-");
    EXPECT_TRUE(x.sfpPointUnset[1]);
    EXPECT_EQ(x.sfpPoint[2], "1.5");
    EXPECT_FALSE(x.sfpPointUnset[2]);
    // The second point unset, the first given.
    x.sfpPointUnset[1] = false;
    x.sfpPoint[1] = "0.8";
    x.sfpPointUnset[2] = true;
    ASSERT_TRUE(e.StoreEditor(x));
    ASSERT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(v.Bv_SFP_FlowData1(1), 0.8f);
    EXPECT_FLOAT_EQ(v.Bv_SFP_FlowData2(1), -999);
    // A given point that is not a number stores nothing.
    auto again = make();
    ClimateEditorValues y = again.EditorValues();
    y.sfpPointUnset[2] = false;
    y.sfpPoint[2] = "-";
    EXPECT_FALSE(again.StoreEditor(y));
    EXPECT_FLOAT_EQ(again.draft().Bv_SFP_FlowData2(1), -999);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemEditing, FlowBoxesConvertBetweenTheUnitAndLitresPerSecondAndSquareMetre) {
    b.Bv_Totalyta = 200;
    b.Bv_VOLYM = 500;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    // 100 l/s over 200 m² is 0.5 l/s m², and 0.5 × 200 × 3.6 = 360 m³/h.
    x.maxFlowSort = 3;
    e.TypeMaxFlow(x, "100");
    EXPECT_EQ(x.maxFlowBase, "0.5");
    e.ChangeMaxFlowUnit(x, 7);
    EXPECT_EQ(x.maxFlow, "360");
    EXPECT_EQ(x.maxFlowBase, "0.5");
    // In l/s m² the box takes the companion's text; a comma reads as a point.
    e.ChangeMaxFlowUnit(x, 0);
    EXPECT_EQ(x.maxFlow, "0.5");
    x.maxFlowSort = 2;
    e.TypeMaxFlow(x, "1,8");
    EXPECT_EQ(x.maxFlowBase, "0.5");
    // Five decimals at most in l/s m², never an exponent: 1 l/min over
    // 200 m² is 1 / 12000 l/s m².
    x.maxFlowSort = 4;
    e.TypeMaxFlow(x, "1");
    EXPECT_EQ(x.maxFlowBase, "0.00008");

    // Typed in each unit, through l/s m² and back: the typed value (each a
    // flow near 0.5 l/s m² in its unit, hand-converted; a per cent is of
    // the full flow of 2.5 l/s m²).
    struct Case {
        int sort;
        const char* typed;
        const char* base;
    };
    const Case cases[] = {
        {0, "0.5", "0.5"},   {1, "0.03", "0.5"},   {2, "1.8", "0.5"},     {3, "100", "0.5"},
        {4, "6000", "0.5"},  {5, "0.1", "0.5"},    {6, "6", "0.5"},       {7, "360", "0.5"},
        {8, "0.72", "0.5"},  {9, "20", "0.5"},     {10, "211.9", "0.5"},  {11, "0.1", "0.50771"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        ClimateEditorValues y = e.EditorValues();
        y.maxFlowSort = c.sort;
        e.TypeMaxFlow(y, c.typed);
        EXPECT_EQ(y.maxFlowBase, c.base);
        const std::string base = y.maxFlowBase;
        e.ChangeMaxFlowUnit(y, 0);
        e.ChangeMaxFlowUnit(y, c.sort);
        EXPECT_EQ(y.maxFlow, c.typed);
        EXPECT_EQ(y.maxFlowBase, base);
    }
}

TEST_F(ClimateSystemEditing, CubicFeetPerMinuteAreThoseOfTheRunAndPerSquareFootTakeTheArea) {
    // 1 l/s = 2.119 cfm and 1 m² = 3.28² ft², by hand: 1 l/s m² over 100 m²
    // is 211.9 cfm and 2.119 / 10.7584 = 0.19696 cfm/ft²; 0.1 cfm/ft² is
    // 0.1 × 10.7584 / 2.119 = 0.50771 l/s m².
    auto e = make();
    struct Case {
        int sort;
        const char* typed;
        const char* base;
        double stored;
    };
    const Case cases[] = {
        {10, "211.9", "1", 1.0},
        {10, "100", "0.47192", 0.47192},
        {11, "0.1", "0.50771", 0.50771},
        {11, "1", "5.07711", 5.07711},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in unit " + std::to_string(c.sort));
        ClimateEditorValues x = e.EditorValues();
        x.maxFlowSort = c.sort;
        e.TypeMaxFlow(x, c.typed);
        EXPECT_EQ(x.maxFlowBase, c.base);
        x.maxFlow = c.typed;
        ASSERT_TRUE(e.StoreEditor(x));
        EXPECT_NEAR(e.draft().Bv_SupplyAirFlow_Max(1), c.stored, 1e-5);
    }
    // And the way to the unit: 1 l/s m² shown in cfm/ft² and in cfm.
    ClimateEditorValues y = e.EditorValues();
    y.maxFlowSort = 0;
    e.TypeMaxFlow(y, "1");
    e.ChangeMaxFlowUnit(y, 11);
    EXPECT_EQ(y.maxFlow, "0.2");
    e.ChangeMaxFlowUnit(y, 10);
    EXPECT_EQ(y.maxFlow, "211.9");
}

TEST_F(ClimateSystemEditing, AirChangesWithoutAVolumeShowZero) {
    b.Bv_VOLYM = 0;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    e.ChangeMaxFlowUnit(x, 8);
    EXPECT_EQ(x.maxFlow, "0");
    EXPECT_EQ(e.FlowBaseText(8, "3"), "0");
}

TEST_F(ClimateSystemEditing, WithAutoFlowAUnitChangeFirstTakesTheNeededFlow) {
    b.Bv_Totalyta = 200;
    ClimateSystemPresenter::Services s;
    s.ui = &ui;
    s.neededFlow = [](int u, const VentilationState&) { return u == 1 ? 1.234564 : 9.0; };
    ClimateSystemPresenter e(v, b, std::move(s));
    e.SetCooling(true);
    ClimateEditorValues x = e.EditorValues();
    ASSERT_TRUE(x.autoFlowShown);
    x.autoFlow = false;
    e.ChangeMaxFlowUnit(x, 3);
    EXPECT_EQ(x.maxFlow, "500");  // the stored 2.5 l/s m² over 200 m²
    EXPECT_EQ(e.AutoFlowCaption(x), "");
    x.autoFlow = true;
    e.ChangeMaxFlowUnit(x, 3);
    EXPECT_EQ(x.maxFlowBase, "1.23456");
    EXPECT_EQ(x.maxFlow, "246.91");  // 1.23456 × 200
    EXPECT_EQ(e.AutoFlowCaption(x), "246.91 l/s");
    e.ChangeMaxFlowUnit(x, 0);
    EXPECT_EQ(x.maxFlow, "1.23456");
}

TEST_F(ClimateSystemEditing, TheNeededFlowDisplayFollowsTheKind) {
    b.Bv_Totalyta = 200;
    v.Bv_HygienFlow(1, 1) = 0.35f;
    v.Bv_HygienFlow(1, 2) = 0.6f;
    struct Case {
        int kind;
        std::array<std::string, 2> shown;  // in l/s m² and in l/s
    };
    const Case cases[] = {
        {1, {"1.5", "300"}}, {2, {"1.5", "300"}}, {3, {"1.5", "300"}},
        {4, {"0.6", "120"}},  // the larger hygiene flow
        {5, {"0", "0"}},      // natural draught needs no flow
        {0, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        v.Bv_Systemval(1) = static_cast<int16_t>(c.kind);
        ClimateSystemPresenter::Services s;
        s.neededFlow = [](int, const VentilationState&) { return 1.5; };
        ClimateSystemPresenter e(v, b, std::move(s));
        EXPECT_EQ(e.NeededFlowTexts(3), c.shown);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemEditing, StoringUntouchedNightAndFanCurveBoxesKeepsTheirStoredForms) {
    // Stored forms a box shows as plain off or "not given".
    v.Bl_TwoFlow(1) = -1;
    v.Bv_NightFan(1) = 99;
    v.Bv_SFP_ZeroFlow(1) = -999;
    v.Bv_SFP_Exponent(1) = -999;
    v.Bs_FlowTextProject(1, 1) = "2.5";  // the full flow's text as the editor keeps it
    auto e = make();
    const VentilationState before = v;
    ASSERT_TRUE(e.StoreEditor(e.EditorValues()));
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(v.Bl_TwoFlow(1), -1);
    EXPECT_EQ(v.Bv_NightFan(1), 99);
    EXPECT_EQ(v.Bv_SFP_ZeroFlow(1), -999);
    EXPECT_EQ(v.Bv_SFP_Exponent(1), -999);
    EXPECT_TRUE(v == before);
    EXPECT_EQ(changes, 0);
}

TEST_F(ClimateSystemEditing, TheNightBoxesAndTheFanCurveReachTheProject) {
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    x.nightFan = true;
    x.twoSpeed = true;
    x.flowBreak = "200";  // limited to 100 °C
    x.forcedNightCool = true;
    x.sfpZeroFlow = "1.4";  // a share: at most 1
    x.sfpExponentType = 2;
    x.sfpExponent = "2.5";
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_TRUE(v.Bv_NightFan(1) == 0) << "only the commit writes the project";
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(v.Bv_NightFan(1), 1);
    EXPECT_EQ(v.Bl_TwoFlow(1), 1);
    EXPECT_FLOAT_EQ(v.Bv_DFlowBreak(1, 1), 100);
    EXPECT_FLOAT_EQ(v.Bl_ForcedNightCool(1), 1);
    EXPECT_FLOAT_EQ(v.Bv_SFP_ZeroFlow(1), 1);
    EXPECT_EQ(v.Bv_SFP_ExponentType(1), 2);
    EXPECT_FLOAT_EQ(v.Bv_SFP_Exponent(1), 2.5f);
    EXPECT_EQ(changes, 1);

    // A break point that is not a number is told and stores nothing.
    auto f = make();
    ClimateEditorValues y = f.EditorValues();
    y.flowBreak = "x";
    y.nightFan = false;
    EXPECT_FALSE(f.StoreEditor(y));
    EXPECT_EQ(f.draft().Bv_NightFan(1), 1);
    EXPECT_FALSE(ui.messages().empty());
}

TEST_F(ClimateSystemEditing, TheNightBoxesShownFollowTheKindAndEachOther) {
    struct Case {
        int kind;
        bool nightFan, twoSpeed, lowOnly;
        bool showTwoSpeed, showLowOnly, showNightFan, showBreak;
    };
    const Case cases[] = {
        {1, false, false, false, true, false, true, false},
        {1, true, true, false, true, true, true, true},
        {1, true, true, true, true, true, false, false},  // only the minimum flow: night operation hidden
        {1, false, true, true, true, false, true, true},  // hidden "only minimum" does not count
        {3, true, true, false, true, true, true, true},
        {2, true, true, false, false, false, true, false},
        {4, true, false, false, false, false, true, false},
        {5, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        v.Bv_Systemval(1) = static_cast<int16_t>(c.kind);
        auto e = make();
        ClimateEditorValues x = e.EditorValues();
        x.nightFan = c.nightFan;
        x.twoSpeed = c.twoSpeed;
        x.lowOnlyAtNight = c.lowOnly;
        const auto b = e.NightBoxesShown(x);
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(b.twoSpeed, c.showTwoSpeed);
        EXPECT_EQ(b.lowOnlyAtNight, c.showLowOnly);
        EXPECT_EQ(b.nightFan, c.showNightFan);
        EXPECT_EQ(b.flowBreak, c.showBreak);
    }
    // Clearing night operation of an exhaust-air system clears forced night
    // cooling; other kinds keep it.
    for (int kind : {4, 1}) {
        v.Bv_Systemval(1) = static_cast<int16_t>(kind);
        auto e = make();
        ClimateEditorValues x = e.EditorValues();
        x.forcedNightCool = true;
        e.SetNightFan(x, false);
        EXPECT_EQ(x.forcedNightCool, kind != 4) << kind;
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemEditing, HygieneAndMinimumFlowsConvertInTheirOwnUnitsAndKeepTheTypedText) {
    b.Bv_Totalyta = 200;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    // 100 l/s over 200 m²: 0.5 l/s m²; shown in m³/h: 360.
    e.ChangeFlowUnit(x, 2, 3);
    e.TypeFlow(x, 2, "100");
    EXPECT_EQ(x.hygieneNight, "0.5");
    e.ChangeFlowUnit(x, 2, 7);
    EXPECT_EQ(x.flowTyped[2], "360");
    // Every unit gives back the value typed in it (values the five decimals
    // in l/s m² hold).
    const std::pair<int, const char*> typed[] = {{0, "1.25"}, {1, "0.09"},  {2, "4.5"},  {3, "250"},
                                                 {4, "15000"}, {5, "0.25"}, {6, "15"},   {7, "900"},
                                                 {8, "1.8"},   {10, "530"}, {11, "0.25"}};
    for (const auto& [sort, text] : typed) {
        ClimateEditorValues y = e.EditorValues();
        e.ChangeFlowUnit(y, 1, sort);
        e.TypeFlow(y, 1, text);
        const std::string base = y.hygieneDay;
        e.ChangeFlowUnit(y, 1, sort);
        EXPECT_EQ(y.flowTyped[1], text) << sort << " via " << base;
    }
    // Air changes without a volume: 0.
    b.Bv_VOLYM = 0;
    auto z = make();
    ClimateEditorValues w = z.EditorValues();
    z.ChangeFlowUnit(w, 1, 8);
    EXPECT_EQ(w.flowTyped[1], "0");

    // Stored: the flow in l/s m², the typed text and its unit; reopened the
    // box shows the text while it still gives that flow.
    ASSERT_TRUE(e.StoreEditor(x));
    ASSERT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(v.Bv_HygienFlow(1, 2), 0.5f);
    EXPECT_EQ(v.Bl_FlowSortProject(1, 4), 7);
    EXPECT_EQ(v.Bs_FlowTextProject(1, 4), "360");
    EXPECT_EQ(make().EditorValues().flowTyped[2], "360");
    // A flow changed elsewhere shows in the unit, not the stale text.
    v.Bv_HygienFlow(1, 2) = 0.25f;
    EXPECT_EQ(make().EditorValues().flowTyped[2], "180");
    // A percentage minimum flow has no unit of its own and stores none.
    EXPECT_EQ(make().EditorValues().flowSort[0], 0);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemEditing, TheLossTableCoolingFactorAndDemandControlReachTheProjectOnlyOnCommit) {
    v.Bv_CoolFactor(1) = 2.0f;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    EXPECT_EQ(x.coolFactor, "2");
    EXPECT_FALSE(x.demandControl);
    x.coolFactor = "3.1";
    x.demandControl = true;
    // Under demand control the two outdoor boxes read -99 and are not
    // questioned.
    x.invalue[2] = " -99";
    x.invalue[4] = " -99";
    ui.clear();
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_TRUE(ui.said().empty());
    e.draft().Bv_SysLossTable(1, 3, 1) = 75;  // what the loss panel's OK writes
    e.draft().Bv_SysValC(1) = 4;
    EXPECT_FLOAT_EQ(v.Bv_CoolFactor(1), 2.0f);
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 3, 1), 0);
    ASSERT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(v.Bv_CoolFactor(1), 3.1f);
    EXPECT_EQ(v.Bl_DiffInAirTempProject(0, 1), 1);
    EXPECT_FLOAT_EQ(v.Bv_SysLossTable(1, 3, 1), 75);
    EXPECT_FLOAT_EQ(v.Bv_SysValC(1), 4);
    EXPECT_EQ(changes, 1);

    // A factor that is no number is a message and stores nothing.
    auto again = make();
    ClimateEditorValues y = again.EditorValues();
    y.coolFactor = "3x";
    EXPECT_FALSE(again.StoreEditor(y));
    EXPECT_TRUE(ui.saidContaining("3x"));
    EXPECT_FLOAT_EQ(again.draft().Bv_CoolFactor(1), 3.1f);
}

TEST_F(ClimateSystemEditing, ComfortCoolingIsSwitchedInTheEditorAndReachesTheProjectOnlyOnCommit) {
    for (int u = 1; u <= 2; ++u) {
        v.Bl_AC(u) = v.Bl_ACnight(u) = 1;
        v.Bs_FlowTextProject(u, 1) = "2.5";  // the full flow as it was typed
    }
    {
        // Untouched: nothing changes.
        auto e = make();
        ASSERT_TRUE(e.ComfortCoolingOffered());
        EXPECT_TRUE(e.EditorValues().comfortCooling);
        ASSERT_TRUE(e.StoreEditor(e.EditorValues()));
        const VentilationState before = v;
        ASSERT_TRUE(e.Commit());
        EXPECT_TRUE(v == before);
        EXPECT_EQ(changes, 0);
    }
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    x.comfortCooling = false;
    ASSERT_TRUE(e.StoreEditor(x));
    EXPECT_EQ(e.draft().Bl_AC(1), 0);
    EXPECT_EQ(e.draft().Bl_ACnight(1), 1);  // the box is the coil alone
    EXPECT_EQ(v.Bl_AC(1), 1);               // the project waits for the dialog's OK
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(v.Bl_AC(1), 0);
    EXPECT_EQ(v.Bl_AC(2), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(runs, 2);

    // Loaded again the box is clear, and ticking it brings the coil back.
    auto again = make();
    ASSERT_TRUE(again.ComfortCoolingOffered());
    ClimateEditorValues y = again.EditorValues();
    EXPECT_FALSE(y.comfortCooling);
    y.comfortCooling = true;
    ASSERT_TRUE(again.StoreEditor(y));
    ASSERT_TRUE(again.Commit());
    EXPECT_EQ(v.Bl_AC(1), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(ClimateSystemEditing, TheCoolingRequirementAndTheKindDecideTheComfortCoolingBox) {
    for (int u = 1; u <= 2; ++u) v.Bl_AC(u) = v.Bl_ACnight(u) = 1;
    {
        // No cooling requirement: no coil, and a tick from the editor is not taken.
        auto e = make();
        e.SetCooling(false);
        EXPECT_FALSE(e.ComfortCoolingOffered());
        ClimateEditorValues x = e.EditorValues();
        EXPECT_FALSE(x.comfortCooling);
        x.comfortCooling = true;
        ASSERT_TRUE(e.StoreEditor(x));
        EXPECT_EQ(e.draft().Bl_AC(1), 0);
        ASSERT_TRUE(e.Commit());
        EXPECT_EQ(v.Bl_AC(1), 0);
        EXPECT_EQ(v.Bl_ACnight(1), 0);
        EXPECT_EQ(v.Lv_MaxTillatenTemp(1, 1), 999);
    }
    {
        // The requirement switched on again sets the coil and offers the box.
        auto e = make();
        EXPECT_FALSE(e.ComfortCoolingOffered());
        e.SetCooling(true);
        EXPECT_TRUE(e.ComfortCoolingOffered());
        EXPECT_TRUE(e.EditorValues().comfortCooling);
        EXPECT_EQ(e.draft().Bl_AC(1), 1);
        EXPECT_EQ(e.draft().Bl_ACnight(1), 1);
    }
    // By kind: only CAV offers the box; VAV and water-borne cooling keep
    // their coil, exhaust air and natural draught have none, whatever the
    // editor hands in.
    const struct {
        int kind;
        bool offered, shown;
        int16_t ac;
    } cases[] = {{1, true, true, 0}, {2, false, true, -1}, {3, false, true, 1}, {4, false, false, 0}, {5, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        auto e = make();
        e.ChooseKind(c.kind);
        EXPECT_EQ(e.ComfortCoolingOffered(), c.offered);
        ClimateEditorValues x = e.EditorValues();
        EXPECT_EQ(x.comfortCooling, c.shown);
        x.comfortCooling = !x.comfortCooling;
        ASSERT_TRUE(e.StoreEditor(x));
        EXPECT_EQ(e.draft().Bl_AC(1), c.ac);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

double NumberOf(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return std::stod(t);
}

// "%" is a share of a reference flow that the kind decides; typing 50 % gives
// half of it in l/s m² (full flow 2.5, hygiene flows 0.35 and 0.6).
TEST_F(ClimateSystemEditing, APercentageIsOfTheReferenceFlowOfTheKind) {
    struct Case {
        int kind;
        bool support;  // natural draught's support ventilation
        double reference;
    };
    const Case cases[] = {{1, false, 2.5}, {2, false, 2.5}, {3, false, 0.6}, {4, false, 0.6},
                          {5, true, 0.6},  {5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.support ? " with support" : ""));
        SetUp();
        v.Bv_Systemval(1) = static_cast<int16_t>(c.kind);
        v.Bv_HygienFlow(1, 2) = 0.6f;
        v.Bv_HygienExist(1) = c.support ? 1 : 0;
        if (c.kind == 5 && !c.support) v.Bv_HygienFlow(1, 1) = v.Bv_HygienFlow(1, 2) = 0;
        auto e = make();
        EXPECT_NEAR(e.PercentBase(), c.reference, 1e-6);
        ClimateEditorValues x = e.EditorValues();
        e.ChangeFlowUnit(x, 1, 9);
        e.TypeFlow(x, 1, "50");
        EXPECT_NEAR(NumberOf(x.hygieneDay), c.reference / 2, 1e-5) << x.hygieneDay;
        ASSERT_TRUE(e.StoreEditor(x));
        EXPECT_NEAR(e.draft().Bv_HygienFlow(1, 1), c.support || c.kind != 5 ? c.reference / 2 : 0, 1e-6);
    }
}

// Natural draught: the hygiene flows are its support ventilation's, kept
// under their own typed items; without it the run sees no hygiene flow.
TEST_F(ClimateSystemEditing, NaturalDraughtStoresItsSupportVentilationOrNoHygieneFlow) {
    b.Bv_Totalyta = 200;
    v.Bv_Systemval(1) = 5;
    v.Bv_HygienFlow(1, 1) = v.Bv_HygienFlow(1, 2) = 0;
    auto e = make();
    ClimateEditorValues x = e.EditorValues();
    EXPECT_FALSE(x.supportVentilation);
    x.supportVentilation = true;
    // 60 l/s over 200 m² by day is 0.3 l/s m²; 0.1 l/s m² by night.
    e.ChangeFlowUnit(x, 1, 3);
    e.TypeFlow(x, 1, "60");
    e.TypeFlow(x, 2, "0.1");
    ASSERT_TRUE(e.StoreEditor(x));
    ASSERT_TRUE(e.Commit());
    EXPECT_EQ(v.Bv_HygienExist(1), 1);
    EXPECT_FLOAT_EQ(v.Bv_HygienFlow(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(v.Bv_HygienFlow(1, 2), 0.1f);
    EXPECT_EQ(v.Bs_FlowTextProject(1, 5), "60");
    EXPECT_EQ(v.Bl_FlowSortProject(1, 5), 3);
    EXPECT_EQ(make().EditorValues().flowTyped[1], "60");

    // Switched off: no flag, no flows, the typed texts "0".
    auto off = make();
    ClimateEditorValues y = off.EditorValues();
    EXPECT_TRUE(y.supportVentilation);
    y.supportVentilation = false;
    ASSERT_TRUE(off.StoreEditor(y));
    ASSERT_TRUE(off.Commit());
    EXPECT_EQ(v.Bv_HygienExist(1), 0);
    EXPECT_EQ(v.Bv_HygienFlow(1, 1), 0);
    EXPECT_EQ(v.Bv_HygienFlow(1, 2), 0);
    for (int k : {2, 5, 6}) EXPECT_EQ(v.Bs_FlowTextProject(1, k), "0") << k;

    // Flows stored without the flag count as support ventilation, so an
    // untouched OK keeps them.
    v.Bv_HygienFlow(1, 1) = 0.2f;
    auto kept = make();
    ASSERT_TRUE(kept.EditorValues().supportVentilation);
    ASSERT_TRUE(kept.StoreEditor(kept.EditorValues()));
    EXPECT_FLOAT_EQ(kept.draft().Bv_HygienFlow(1, 1), 0.2f);
    EXPECT_EQ(kept.draft().Bv_HygienExist(1), 1);
}

}  // namespace
}  // namespace kd7
