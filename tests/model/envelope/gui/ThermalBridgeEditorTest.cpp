// The thermal-bridge editor's presenter without a window: the hand-over
// (a copy, given back only on OK), adding, editing, cancelling and deleting
// bridges, and the summary's Um per direction against hand calculations.
#include "model/envelope/gui/bridges/ThermalBridgePresenter.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Owner final : BridgeModelOwner {
    UmClass model;
    BuildingInput building;
    int takes = 0;
    const UmClass& bridgeModel() const override { return model; }
    const BuildingInput& constructionInEditing() const override { return building; }
    void takeBridgeModel(const UmClass& edited) override {
        model = edited;
        ++takes;
    }
};

struct Editor : ::testing::Test {
    ScriptedUserDialogs ui;
    Owner owner;
    std::unique_ptr<ThermalBridgePresenter> open() {
        return std::make_unique<ThermalBridgePresenter>(
            owner, ThermalBridgePresenter::Services{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, '.'});
    }
    // Adds a bridge of `kind` with the panel's fields and stores it.
    static void Add(ThermalBridgePresenter& e, BridgeKind kind, const char* value, const char* size, int direction,
                    const char* amount) {
        e.add(kind);
        ASSERT_TRUE(e.panel);
        e.panel->value = value;
        e.panel->size = size;
        e.panel->amounts[static_cast<std::size_t>(direction)] = amount;
        e.panelOk();
        EXPECT_FALSE(e.panel);
    }
};

TEST_F(Editor, OneAreaBridgeOnTheSouthWall) {
    owner.building.Bv_Wall(0, 0) = 10;
    owner.building.Bv_Wall(0, 2) = 0.2f;
    auto e = open();
    Add(*e, BridgeKind::Area, "1.0", "2", 1, "1");
    const UValueColumn s = e->summary().Column[1];
    // 2 m² of bridge at U 1.0 replace 2 m² of the 0.2 wall: (8 × 0.2 + 2 × 1.0) / 10.
    EXPECT_NEAR(s.H, 2, 1e-6);    // YKA
    EXPECT_NEAR(s.P, 8, 1e-6);    // BA
    EXPECT_NEAR(s.J, 1.6, 1e-6);  // UA0
    EXPECT_NEAR(s.M, 2.0, 1e-6);  // YKUA
    EXPECT_NEAR(s.K, 3.6, 1e-6);  // SUMUA
    EXPECT_NEAR(s.Q, 0.36, 1e-6);
    EXPECT_NEAR(e->summary().Column[6].K, 3.6, 1e-6);
}

TEST_F(Editor, WithoutBridgesUmIsTheMeanUValueOfEveryDirection) {
    BuildingInput& b = owner.building;
    b.Bv_Roof(0) = 120, b.Bv_Roof(2) = 0.1f, b.Bv_Roof(3) = 4, b.Bv_Roof(6) = 1.2f;
    for (int k = 0; k <= 3; ++k) {
        b.Bv_Wall(k, 0) = 40.0f + 10 * k, b.Bv_Wall(k, 2) = 0.2f + 0.05f * k;
        b.Bv_Window(k, 0) = 5, b.Bv_Window(k, 2) = 1.1f;
        b.Bv_PortArea(k) = k == 2 ? 2.0f : 0.0f, b.Bv_PortUVal(k) = 1.5f;
    }
    b.Bv_Base(0) = 120, b.Bv_Base(2) = 0.15f;
    const UValueSummary s = open()->summary();
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(s.Column[static_cast<std::size_t>(k)].Q, 0);
        EXPECT_DOUBLE_EQ(s.Column[static_cast<std::size_t>(k)].Q, s.Column[static_cast<std::size_t>(k)].E);
    }
    // South by hand: (35 × 0.2 + 5 × 1.1) / 40.
    EXPECT_NEAR(s.Column[1].Q, (35 * 0.2 + 5 * 1.1) / 40, 1e-6);
}

TEST_F(Editor, WindowsLargerThanTheWallAreTold) {
    owner.building.Bv_Wall(2, 0) = 10;
    owner.building.Bv_Window(2, 0) = 12;
    auto e = open();
    const UValueSummary s = e->showSummary();
    EXPECT_LT(s.Column[3].P, 0);  // the west wall's base area, shown all the same
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "<4192>");
}

TEST_F(Editor, APointBridgeOnADirectionWithoutArea) {
    // Counted per facade (mode 0): two bridges of 0.3 W/K on the north wall of 0 m².
    owner.model.SetPoint_Bridge_Nr(1);
    owner.model.SetPoint_Bridge_Uvalue(1, 0.3f);
    owner.model.SetPoint_Bridge_Meas(1, 0);
    for (int d = 0; d < 6; ++d) owner.model.SetPoint_Bridge_NumberPerDirection(d, 1, d == 4 ? 2.0f : 0.0f);
    owner.building.Bv_Wall(0, 0) = 10, owner.building.Bv_Wall(0, 2) = 0.5f;
    const UValueSummary s = open()->summary();
    EXPECT_EQ(s.Column[4].J, 0);
    EXPECT_EQ(s.Column[4].Q, 0);
    EXPECT_NEAR(s.Column[4].G, 0.6, 1e-6);
    EXPECT_NEAR(s.Column[6].K, 5 + 0.6, 1e-6);
}

TEST_F(Editor, EitherDecimalSignStoresTheSameFigure) {
    for (const char* typed : {"0,5", "0.5", " 0,5"}) {
        SCOPED_TRACE(typed);
        owner = Owner{};
        auto e = open();
        Add(*e, BridgeKind::Linear, typed, typed, 1, typed);
        EXPECT_FLOAT_EQ(e->model().Length_Bridge_Uvalue(1), 0.5f);
        EXPECT_FLOAT_EQ(e->model().Length_Bridge_Length(1), 0.5f);
        EXPECT_FLOAT_EQ(e->model().Length_Bridge_NumberPerDirection(1, 1), 0.5f);
    }
}

TEST_F(Editor, NewBridgesHaveTheirKindsNameAndDefaults) {
    auto e = open();
    struct Case {
        BridgeKind kind;
        const char* name;
    };
    // A new linear bridge is named after "add a new linear bridge", not
    // after the point bridges' value caption.
    for (const Case& c : {Case{BridgeKind::Point, "<4157>1"}, Case{BridgeKind::Linear, "<4193>1"},
                          Case{BridgeKind::Area, "<4167>1"}}) {
        e->add(c.kind);
        ASSERT_TRUE(e->panel);
        EXPECT_TRUE(e->panel->newData);
        EXPECT_EQ(e->panel->number, 1);
        EXPECT_EQ(e->panel->name, c.name);
        EXPECT_EQ(e->panel->value, "1");
        EXPECT_EQ(e->panel->size, c.kind == BridgeKind::Point ? "" : "1");
        for (const std::string& a : e->panel->amounts) EXPECT_EQ(a, "0");
        e->panelOk();
        const auto rows = e->rows(c.kind);
        ASSERT_EQ(rows.size(), 1u);
        for (const std::string& a : rows[0].amounts) EXPECT_EQ(a, " ");
    }
    // New point bridges count per m², the others per facade.
    EXPECT_EQ(e->model().PointBridges()[1].Meas, 1);
    EXPECT_EQ(e->model().LengthBridges()[1].Meas, 0);
}

TEST_F(Editor, CancellingAnAddedBridgeTakesItOutAgain) {
    owner.model.SetLength_Bridge_Nr(1);
    owner.model.SetLength_Bridge_Uvalue(1, 0.2f);
    owner.model.Length_Bridge_Total_UA = 7;  // a stored figure a delete would clear
    auto e = open();
    for (BridgeKind k : {BridgeKind::Point, BridgeKind::Linear, BridgeKind::Area}) {
        const int before = e->count(k);
        e->add(k);
        EXPECT_EQ(e->count(k), before + 1);
        e->panelCancel();
        EXPECT_FALSE(e->panel);
        EXPECT_EQ(e->count(k), before);
    }
    EXPECT_EQ(e->model().Length_Bridge_Total_UA, 7);
    EXPECT_FLOAT_EQ(e->model().Length_Bridge_Uvalue(1), 0.2f);
    // Cancel of an edit keeps the bridge as it was.
    ASSERT_TRUE(e->edit(BridgeKind::Linear, 0));
    e->panel->value = "9";
    e->panelCancel();
    EXPECT_EQ(e->count(BridgeKind::Linear), 1);
    EXPECT_FLOAT_EQ(e->model().Length_Bridge_Uvalue(1), 0.2f);
}

TEST_F(Editor, NothingReachesTheOwnerBeforeOk) {
    owner.building.Bv_Wall(0, 0) = 10;
    auto e = open();
    // A model without bridges starts as "included"; the user unticks it.
    EXPECT_TRUE(e->included);
    e->included = false;
    Add(*e, BridgeKind::Linear, "0.25", "8", 1, "2");
    EXPECT_EQ(owner.model.Length_Bridge_Nr(), 0);
    EXPECT_EQ(owner.takes, 0);
    // The summary counts ψ·L·n = 0.25 × 8 × 2 = 4 W/K on the south wall.
    EXPECT_NEAR(e->summary().Column[1].A, 4, 1e-6);
    e->ok();
    EXPECT_EQ(owner.takes, 1);
    EXPECT_EQ(owner.model.Length_Bridge_Nr(), 1);
    EXPECT_FLOAT_EQ(owner.model.Length_Bridge_Length(1), 8);
    EXPECT_EQ(owner.model.Exist, 0);
}

TEST_F(Editor, TheIncludedFlagAtOk) {
    struct Case {
        bool bridges, included;
        int flag;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, false, 1}, {false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bridges << c.included);
        owner = Owner{};
        owner.model.Exist = c.included ? 0 : 1;  // the opposite of what the box will say
        if (c.bridges) owner.model.SetArea_Bridge_Nr(1);
        auto e = open();
        EXPECT_EQ(e->included, !c.included);
        e->included = c.included;
        e->ok();
        EXPECT_EQ(owner.model.Exist, c.flag);
    }
}

TEST_F(Editor, DeletingAsksAndMovesTheLaterBridgesUp) {
    auto e = open();
    for (const char* v : {"0.1", "0.2", "0.3"}) Add(*e, BridgeKind::Area, v, "1", 0, "1");
    ui.scriptAnswer(AnswerNo);
    e->remove(BridgeKind::Area, 1);
    EXPECT_EQ(e->count(BridgeKind::Area), 3);
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().back().text, "<4153>2<4189><4167>2");
    ui.scriptAnswer(AnswerYes);
    e->remove(BridgeKind::Area, 1);
    ASSERT_EQ(e->count(BridgeKind::Area), 2);
    EXPECT_EQ(e->rows(BridgeKind::Area)[1].value, "0.3");
    ui.clear();
    e->remove(BridgeKind::Area, -1);  // no row chosen
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"<4154>"});
    EXPECT_EQ(e->count(BridgeKind::Area), 2);
}

TEST_F(Editor, PerSquareMetreAmountsShowTheirCounts) {
    owner.building.Bv_Wall(0, 0) = 10;
    owner.building.Bv_Window(0, 0) = 2;
    owner.model.SetLength_Bridge_Nr(1);
    owner.model.SetLength_Bridge_Meas(1, 1);
    owner.model.SetLength_Bridge_NumberPerDirection(1, 1, 0.5f);
    owner.model.SetPoint_Bridge_Nr(1);  // per m² too, shown as entered
    owner.model.SetPoint_Bridge_NumberPerDirection(1, 1, 0.5f);
    auto e = open();
    // 0.5 per m² of the 8 m² net south wall.
    EXPECT_EQ(e->rows(BridgeKind::Linear)[0].amounts[1], "4");
    EXPECT_EQ(e->rows(BridgeKind::Point)[0].amounts[1], "0.5");
}

TEST_F(Editor, AFigureBeyondASingleIsRefusedAndTheBridgeKept) {
    auto e = open();
    e->add(BridgeKind::Linear);
    e->panel->value = "1e300";
    e->panelOk();
    ASSERT_TRUE(e->panel);  // still open for the correction
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_FLOAT_EQ(e->model().Length_Bridge_Uvalue(1), 1);
    e->panel->value = "0.1";
    e->panelOk();
    EXPECT_FLOAT_EQ(e->model().Length_Bridge_Uvalue(1), 0.1f);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The input printout of a model without bridges asks first (No prints
// nothing); with a bridge it goes ahead without a word. The transfer
// labels of the administrator panel only say what they would do.
TEST_F(Editor, TheInputPrintoutOfNoBridgesAsksFirst) {
    auto e = open();
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(e->confirmInputPrintout());
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(e->confirmInputPrintout());
    ASSERT_EQ(ui.said().size(), 2u);
    EXPECT_EQ(ui.said()[0].kind, "ask");
    EXPECT_EQ(ui.said()[0].text, "<4389>");
    EXPECT_EQ(ui.said()[0].title, "<4390>");

    Add(*e, BridgeKind::Point, "0.3", "", 1, "2");
    const std::size_t before = ui.said().size();
    EXPECT_TRUE(e->confirmInputPrintout());
    EXPECT_EQ(ui.said().size(), before);
    // Nothing of that reached the owner.
    EXPECT_EQ(owner.takes, 0);

    e->announceTransfer(0);
    e->announceTransfer(1);
    ASSERT_GE(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[ui.messages().size() - 2], "<4190>");
    EXPECT_EQ(ui.messages().back(), "<4191>");
}

}  // namespace
}  // namespace kd7
