// The system editor's cooling choices without windows: what its OK stores
// by system kind, and a typed value that is no number or out of bounds is
// told and stores nothing at all.
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

struct CoolingChoicesEditing : ::testing::Test {
    VentilationState v;
    BuildingInput b;
    ScriptedUserDialogs ui;
    void SetUp() override {
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        for (int u = 1; u <= 2; ++u) {
            v.Bv_Systemval(u) = 3;
            v.Bv_Verkningsgrad(u) = 80;
            v.Bv_SupplyAirTemp_low(u) = 16;
            v.Bv_SupplyAirTemp_high(u) = 18;
            v.Bv_UteTempMin_inblås(u) = 10;
            v.Bv_UteTempMax_inblås(u) = 16;
            v.Bv_FreeCoolTemp(u) = 12;
            v.Bv_Sys3CoolPower(u) = 8;
            for (int p = 1; p <= 2; ++p) {
                v.Lv_MinTillatenTemp(u, p) = 21;
                v.Lv_MaxTillatenTemp(u, p) = 26;
                v.Lv_BörTemp(u, p) = 24;
            }
        }
    }
    ClimateSystemPresenter make() {
        ClimateSystemPresenter::Services s;
        s.ui = &ui;
        return ClimateSystemPresenter(v, b, std::move(s));
    }
};

TEST_F(CoolingChoicesEditing, AValueNoNumberOrOutOfBoundsIsToldAndStoresNothing) {
    struct Case {
        const char* what;
        const char* freeTemp;
        const char* limit;
        const char* told;  // what the message names
    };
    const Case cases[] = {
        {"free cooling above 50 °C", "60", "8", "Frikyla upp till utetemperatur"},
        {"free cooling below -50 °C", "-51", "8", "-50 till 50 °C"},
        {"free cooling no number", "1x", "8", "\"1x\""},
        {"a negative limit", "12", "-1", "Största kyleffekt"},
        {"a limit no number", "12", "kW", "\"kW\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.clear();
        auto e = make();
        const VentilationState before = e.draft();
        ClimateEditorValues x = e.EditorValues();
        x.invalue[1] = "17";  // a change elsewhere, which must not be stored either
        x.coolingChoices.freeCooling = x.coolingChoices.limitCooling = true;
        x.coolingChoices.freeCoolingTemp = c.freeTemp;
        x.coolingChoices.coolingLimit = c.limit;
        EXPECT_FALSE(e.StoreEditor(x));
        EXPECT_TRUE(ui.saidContaining(c.told));
        EXPECT_TRUE(e.draft() == before);
    }
}

// Each choice is stored only where the kind has it: cold recovery and free
// cooling for CAV, VAV and water-borne cooling, the limit for water-borne
// cooling, "Kyl ej tilluft" for CAV and water-borne cooling, the newer night
// operation for CAV only (cleared for any other kind).
TEST_F(CoolingChoicesEditing, EachChoiceIsStoredWhereTheKindHasIt) {
    struct Case {
        int kind;
        bool recovery, freeCooling, limit, noSupplyCooling, nightFan;
    };
    const Case cases[] = {
        {1, true, true, false, true, true},   {2, true, true, false, false, false},
        {3, true, true, true, true, false},   {4, false, false, false, false, false},
        {5, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int u = 1; u <= 2; ++u) v.Bv_Systemval(u) = static_cast<int16_t>(c.kind);
        v.Bl_NightFan2017(1) = 1;  // a kind changed since: cleared unless CAV
        auto e = make();
        ClimateEditorValues x = e.EditorValues();
        SystemCoolingChoices& k = x.coolingChoices;
        k.coldRecovery = k.freeCooling = k.limitCooling = k.noSupplyCooling = k.nightFanNewRules = true;
        k.freeCoolingTemp = "14";
        k.coolingLimit = "20";
        x.leaking20 = x.leaking;  // natural draught asks nothing about its leakage
        ASSERT_TRUE(e.StoreEditor(x));
        const VentilationState& d = e.draft();
        EXPECT_EQ(d.Bv_CoolRegen(1) != 0, c.recovery);
        EXPECT_EQ(d.Bl_FreeCool(1) == 1, c.freeCooling);
        EXPECT_FLOAT_EQ(d.Bv_FreeCoolTemp(1), c.freeCooling ? 14 : 12);
        EXPECT_EQ(d.Bl_Sys3CoolCheck(1) == 1, c.limit);
        EXPECT_FLOAT_EQ(d.Bv_Sys3CoolPower(1), c.limit ? 20 : 8);
        EXPECT_EQ(d.Bl_DiffInAirTempProject(1, 1) != 0, c.noSupplyCooling);
        EXPECT_EQ(d.Bl_NightFan2017(1) != 0, c.nightFan);
        // The other user-day type is left as it was.
        EXPECT_EQ(d.Bl_Sys3CoolCheck(2), 0);
        EXPECT_EQ(d.Bl_FreeCool(2), 0);
    }
}

}  // namespace
}  // namespace kd7
