// The facade part's thermal-bridge list: adding and cancelling bridges in
// the bridge window, the type window's pick lists and parameter rows, and
// the hand-on of the active bridges to the U-value model, checked against
// hand sums of amount / R.
#include "model/envelope/gui/bridges/WallBridgeList.h"

#include "model/envelope/uvalue/UmClass.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kd7 {
namespace {

std::optional<double> Parse(const std::string& t) {
    std::string s = t;
    for (char& c : s)
        if (c == ',') c = '.';
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0') return std::nullopt;
    return v;
}

struct BridgeList : ::testing::Test {
    ScriptedUserDialogs ui;
    WallBridgeList list{ui, Parse};
};

TEST_F(BridgeList, ANewListIsEmptyWithTheSteelStudType) {
    EXPECT_TRUE(list.WriteAllData().empty());
    ASSERT_EQ(list.TypeNames(), std::vector<std::string>{"Stålregel"});
    const auto& t = *list.bridges().BridgeType(1);
    EXPECT_EQ(t.BridgeType, ThermalBridgeType_Class::Linear);
    EXPECT_FLOAT_EQ(t.ThermalRes, 23.0f);
}

TEST_F(BridgeList, OkKeepsTheBridgeAndCancelTakesOutOnlyTheOneShown) {
    auto first = list.Add();
    EXPECT_EQ(first->BridgeName, "Ny köldbrygga");
    EXPECT_EQ(first->Bridge->BridgeType, ThermalBridgeType_Class::Point);
    EXPECT_EQ(first->Mother, &list.bridges());
    BridgeEditor one(list, first);
    EXPECT_EQ(one.Name(), "Ny köldbrygga");
    ASSERT_TRUE(one.Ok("Balkong", "4"));
    EXPECT_TRUE(first->Active);
    EXPECT_EQ(list.WriteAllData(), std::vector<std::string>{"Balkong"});

    // Two more added, the last cancelled: the other unconfirmed one stays.
    auto second = list.Add();
    auto third = list.Add();
    BridgeEditor(list, third).Cancel();
    EXPECT_EQ(list.WriteAllData(), (std::vector<std::string>{"Balkong", "Ny köldbrygga"}));
    EXPECT_EQ(list.bridges().Bridge(2), second);
    // Cancel of a confirmed bridge keeps it.
    BridgeEditor(list, first).Cancel();
    EXPECT_EQ(list.bridges().NrOfBridge(), 2);
    EXPECT_EQ(list.ActiveCount(), 1);
}

TEST_F(BridgeList, ABadAmountIsToldAndStoresNothing) {
    auto b = list.Add();
    BridgeEditor one(list, b);
    for (const char* bad : {"abc", "-2", ""}) {
        ui.clear();
        EXPECT_FALSE(one.Ok("X", bad)) << bad;
        EXPECT_EQ(ui.messages().size(), 1u) << bad;
    }
    EXPECT_FALSE(b->Active);
    EXPECT_EQ(b->BridgeName, "Ny köldbrygga");
}

TEST_F(BridgeList, TheTypeWindowsListsAndParameterRows) {
    EXPECT_EQ(BridgeTypeEditor::KindEntries().size(), 3u);
    EXPECT_EQ(BridgeTypeEditor::SizeEntries(0).size(), 2u);
    ASSERT_EQ(BridgeTypeEditor::SizeEntries(1).size(), 4u);
    EXPECT_EQ(BridgeTypeEditor::SizeEntries(1)[3], "Ange antal m köldbrygga per m² för väggarean");
    EXPECT_EQ(BridgeTypeEditor::SizeEntries(2)[2], "Ange antal m² köldbryggearea för hela väggarean");
    EXPECT_TRUE(BridgeTypeEditor::SizeEntries(3).empty());
    EXPECT_TRUE(BridgeTypeEditor::SizeEntries(-1).empty());

    BridgeTypeEditor steel(list, list.bridges().BridgeType(1));
    struct Case {
        int kind, size;
        bool row;
    };
    for (const Case c : {Case{0, 0, true}, {0, 1, true}, {0, 2, false}, {1, 3, true}, {2, 3, true}, {1, -1, false},
                         {3, 0, false}}) {
        const auto rows = steel.Parameters(c.kind, c.size);
        ASSERT_EQ(rows.size(), c.row ? 1u : 0u) << c.kind << "," << c.size;
        if (c.row) {
            EXPECT_EQ(rows[0].label, "Termisk resistans för köldbrygga");
            EXPECT_EQ(rows[0].text, "23");
        }
    }
    // A new type has no pick; OK without one is told.
    auto t = list.AddType();
    BridgeTypeEditor fresh(list, t);
    EXPECT_EQ(fresh.KindIndex(), -1);
    EXPECT_EQ(fresh.SizeIndex(), -1);
    EXPECT_FALSE(fresh.Ok("Pelare", -1, -1, "5"));
    EXPECT_FALSE(fresh.Ok("Pelare", 0, 0, "0"));
    EXPECT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(t->BridgeType, 0);
    // Cancel of a type never stored takes it out; a stored one stays.
    auto dropped = list.AddType();
    list.DropType(dropped);
    ASSERT_EQ(list.bridges().NrOfBridgeType(), 2);
    list.DropType(list.bridges().BridgeType(1));
    EXPECT_EQ(list.bridges().NrOfBridgeType(), 2);
    ASSERT_TRUE(fresh.Ok("Pelare", 0, 1, "2,5"));
    EXPECT_EQ(t->BridgeName, "Pelare");
    EXPECT_EQ(t->BridgeType, ThermalBridgeType_Class::Point);
    EXPECT_EQ(t->IndataType, 2);
    EXPECT_FLOAT_EQ(t->ThermalRes, 2.5f);
}

TEST_F(BridgeList, TheActiveBridgesReachTheUValueModelAsAmountOverResistance) {
    // A linear bridge, 12 m over the whole wall at R 20 m·K/W: 12 / 20 = 0.6 W/K.
    auto joint = list.AddType();
    BridgeTypeEditor(list, joint).Ok("Bjälklag", 1, 2, "20");
    auto b1 = list.Add();
    BridgeEditor e1(list, b1);
    e1.ChooseType(2);
    ASSERT_TRUE(e1.Ok("Bjälklagskant", "12"));
    // Point bridges, 0.5 per m² of net wall at R 4 K/W: 0.5 · 40 / 4 = 5 W/K.
    auto anchor = list.AddType();
    BridgeTypeEditor(list, anchor).Ok("Infästning", 0, 1, "4");
    auto b2 = list.Add();
    BridgeEditor e2(list, b2);
    e2.ChooseType(3);
    ASSERT_TRUE(e2.Ok("Konsoler", "0,5"));
    // Not confirmed: adds nothing.
    list.Add();
    EXPECT_NEAR(list.UA(40.0), 0.6 + 5.0, 1e-9);

    UmEnvelopeTable input;
    input.Source[0].WallArea = {50, 0, 0, 0};
    input.Source[0].WallU = {0.2f, 0, 0, 0};
    input.Source[0].WindowArea = {10, 0, 0, 0};
    UmClass um;
    um.SetInput(&input);
    ASSERT_EQ(um.IntegratedCalc(0, ui), 0);
    const double before = um.Net_Direction_UA(1);
    list.AddTo(um, 1);
    EXPECT_EQ(um.Length_Bridge_Nr(), 1);
    EXPECT_EQ(um.Point_Bridge_Nr(), 1);
    um.IntegratedCalc(0, ui);
    // Net wall 50 − 10 = 40 m².
    EXPECT_NEAR(um.Net_Direction_UA(1) - before, 0.6 + 5.0, 1e-4);
    EXPECT_NEAR(um.Net_Direction_UA(2), 0, 1e-6);
}

}  // namespace
}  // namespace kd7
