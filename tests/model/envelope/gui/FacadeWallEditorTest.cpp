// The facade-direction block and the facade wall editor without a window:
// the copying between the seven fields of a row, the mode switches and
// their questions, and the store into the overview's draft, checked
// against hand calculations.
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FacadeWallPresenter.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

using F = FacadeField;

std::string Comma(const std::string& t) {
    // The comma system's own rendering of what was typed.
    std::string s = t;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

TEST(FacadeRow, LeavingAWiderFieldFillsTheNarrowerOnes) {
    auto norm = [](const std::string& t) { return Comma(t); };
    FacadeRow r;
    r.text = {"1", "1", "1", "1", "1", "1", "1"};
    r.at(F::v0) = "2,5";
    r.left(F::v0, norm);
    for (const std::string& t : r.text) EXPECT_EQ(t, "2,5");

    // A direction field copies nothing.
    r.at(F::vn0) = "3";
    r.left(F::vn0, norm);
    EXPECT_EQ(r.text, (std::array<std::string, 7>{"2,5", "2,5", "2,5", "2,5", "2,5", "2,5", "3"}));

    // A pair field fills its own pair only.
    r.mode = 2;
    r.at(F::vov0) = "1,3";
    r.left(F::vov0, norm);
    EXPECT_EQ(r.at(F::vo0), "1,3");
    EXPECT_EQ(r.at(F::vv0), "1,3");
    EXPECT_EQ(r.at(F::vs0), "2,5");
    EXPECT_EQ(r.at(F::vn0), "3");
    EXPECT_EQ(r.at(F::v0), "2,5");
}

TEST(FacadeRow, SwitchesAskOnlyGoingCoarserAndOnlyWithTheSetting) {
    struct Case {
        int from, to;
        bool asks;
    } cases[] = {{4, 1, true}, {2, 1, true}, {4, 2, true}, {1, 2, false}, {1, 4, false}, {2, 4, false}};
    for (const Case& c : cases) {
        FacadeRow r;
        r.mode = c.from;
        EXPECT_EQ(r.switchAsks(c.to), c.asks) << c.from << "->" << c.to;
    }

    FacadeRow r;
    r.mode = 4;
    r.text = {"9", "8", "7", "1", "2", "3", "4"};
    int asked = 0;
    SwitchAnswer answer = SwitchAnswer::No;
    SwitchQuestions off(false, [&](int) { ++asked; return answer; });
    EXPECT_TRUE(off.allow(r, 1, 1972, 1974));
    EXPECT_EQ(asked, 0);

    SwitchQuestions on(true, [&](int n) { ++asked; EXPECT_EQ(n, 1972); return answer; });
    const FacadeRow before = r;
    EXPECT_FALSE(on.allow(r, 1, 1972, 1974));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(r.mode, 4);
    EXPECT_EQ(r.text, before.text);
    // The shown mode's option does nothing, asks nothing.
    EXPECT_FALSE(on.allow(r, 4, 1972, 1974));
    EXPECT_EQ(asked, 1);

    // "No more checks" proceeds like yes, and no switch asks again.
    answer = SwitchAnswer::NoMoreChecks;
    EXPECT_TRUE(on.allow(r, 1, 1972, 1974));
    EXPECT_EQ(asked, 2);
    r.mode = 4;
    EXPECT_TRUE(on.allow(r, 2, 1972, 1974));
    EXPECT_EQ(asked, 2);
}

TEST(FacadeRow, SwitchesBringTheFieldsAlong) {
    FacadeRow r;
    r.mode = 4;
    r.text = {"9", "8", "7", "0.3", "2", "3", "0.4"};
    FacadeRow to2 = r;
    to2.switchTo(2);
    // The pair value shown before replaces what was typed per facade.
    EXPECT_EQ(to2.at(F::vs0), "8");
    EXPECT_EQ(to2.at(F::vn0), "8");
    EXPECT_EQ(to2.at(F::vo0), "7");
    EXPECT_EQ(to2.at(F::vv0), "7");
    FacadeRow to1 = r;
    to1.switchTo(1);
    for (const std::string& t : to1.text) EXPECT_EQ(t, "0.3");  // the south value
    to2.switchTo(1);
    for (const std::string& t : to2.text) EXPECT_EQ(t, "8");  // the north-south value
}

// A box: four facades of 50 m² with 10 m² of windows at 1.5, walls 0.3 and
// 0.05, a roof of 100 m² at 0.02 and 0.2.
KD7module Box() {
    KD7module p;
    BuildingInput& b = p.building;
    for (int k = 0; k <= 3; ++k) {
        b.Bv_Wall(k, 0) = 50;
        b.Bv_Wall(k, 1) = 0.05f;
        b.Bv_Wall(k, 2) = 0.3f;
        b.Bv_Window(k, 0) = 10;
        b.Bv_Window(k, 2) = 1.5f;
    }
    for (int i = 0; i < 3; ++i) b.Bl_Wall(i) = 4;
    b.Bv_Roof(0) = 100;
    b.Bv_Roof(1) = 0.02f;
    b.Bv_Roof(2) = 0.2f;
    b.Bv_Totalyta = 100;
    b.Bv_VOLYM = 250;
    b.Bv_Floor(0) = 100;
    b.Bv_Floor(3) = 1;
    p.record.Pl_NoSimp = 1;
    return p;
}

struct Walls : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7module project = Box();

    std::unique_ptr<ConstructionOverview> overview() {
        return std::make_unique<ConstructionOverview>(
            project, ConstructionOverview::Services{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, '.'});
    }
};

TEST_F(Walls, SummaryOfWallsWindowsAndRoof) {
    auto o = overview();
    FacadeWallPresenter e(*o, true);
    ASSERT_TRUE(e.ok());
    // UA: 100·0.2 + 4·(40·0.3 + 10·1.5) = 128; heaviness 100·0.02 + 4·40·0.05 = 10 over 260 m².
    EXPECT_FLOAT_EQ(e.summaryUA, 128);
    // The sum holds the windows already: the line shows it alone, not with the
    // overview's UA of windows and doors added on top (4·15 = 60 twice).
    EXPECT_EQ(e.uaLine, "<1984>128 W/°C");
    EXPECT_NEAR(e.meanHeaviness, 10.0 / 260.0, 1e-7);
    EXPECT_EQ(e.heavinessLine, "<397>0.038");
    EXPECT_EQ(o->draft.changedParts, "Fasader");
    o->draft.changedParts = "Tak";
    FacadeWallPresenter again(*o, true);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(o->draft.changedParts, "Tak - Fasad");
}

TEST_F(Walls, OnlyAChangeAboveAThousandthCounts) {
    struct Case {
        float delta;
        bool changed;
    } cases[] = {{0.0f, false}, {0.0005f, false}, {0.002f, true}};
    for (const Case& c : cases) {
        auto o = overview();
        o->fields.standard[0] = true;
        FacadeWallPresenter e(*o, true);
        e.rows[2].at(F::vo0) = std::to_string(0.3 + c.delta);
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(e.facadeChanged(), c.changed) << c.delta;
        EXPECT_EQ(o->fields.standard[0], !c.changed) << c.delta;
        EXPECT_NEAR(o->draft.building.Bv_Wall(1, 2), 0.3 + c.delta, 1e-6);
    }
}

TEST_F(Walls, ClassModeWritesTheClassFactorAndCountsAsAChange) {
    project.record.Pl_NoSimp = 0;
    project.record.Pv_SimpVal = 2;
    auto o = overview();
    FacadeWallPresenter e(*o, true);
    for (const std::string& t : e.rows[1].text) EXPECT_EQ(t, "0.0075");
    EXPECT_TRUE(e.facadeChanged());
    EXPECT_EQ(e.rows[1].mode, 0);
    ASSERT_TRUE(e.ok());
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(o->draft.building.Bv_Wall(k, 1), 0.0075f);
    // No panel shown: the stored mode stays.
    EXPECT_EQ(o->draft.building.Bl_Wall(1), 4);
    EXPECT_EQ(o->draft.simpVal, 2);
    EXPECT_EQ(o->draft.noSimp, 0);
}

TEST_F(Walls, RefusedOkStoresNothing) {
    const BuildingInput before = project.building;
    auto same = [&](const ConstructionOverview& o) {
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 4; ++k) EXPECT_EQ(o.draft.building.Bv_Wall(k, i), before.Bv_Wall(k, i));
        EXPECT_TRUE(o.draft.changedParts.empty());
    };
    {
        auto o = overview();
        FacadeWallPresenter e(*o, true);
        e.rows[0].at(F::vo0) = "-1";
        e.rows[2].at(F::vs0) = "0.9";
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(ui.messages().back(), "<1978>\n<1979>");
        same(*o);
    }
    {
        auto o = overview();
        FacadeWallPresenter e(*o, true);
        e.rows[1].at(F::vn0) = "-0.01";
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(ui.messages().back(), "<1981>\n<1982>");
        same(*o);
    }
    // South wall 10 m² under 12 m² of windows: only yes stores.
    project.building.Bv_Window(0, 0) = 12;
    for (int answer : {1, 2, 0}) {
        auto o = overview();
        FacadeWallPresenter e(*o, true);
        e.rows[0].at(F::vs0) = "10";
        ui.clear();
        ui.scriptAnswer(answer);
        EXPECT_EQ(e.ok(), answer == 0) << answer;
        ASSERT_FALSE(ui.said().empty());
        EXPECT_EQ(ui.said().front().text, "<1983>\n<192>");
        EXPECT_FLOAT_EQ(o->draft.building.Bv_Wall(0, 0), answer == 0 ? 10.0f : 50.0f);
    }
}

TEST_F(Walls, NoAreaLeftForTheMeanHeavinessIsToldBeforeAnythingIsStored) {
    project.building.Bv_Roof(0) = 0;
    for (int k = 0; k < 4; ++k) project.building.Bv_Window(k, 0) = 50;
    auto o = overview();
    FacadeWallPresenter e(*o, true);
    e.rows[2].at(F::vs0) = "0.9";
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(ui.messages().back(), "<9100>");
    EXPECT_FLOAT_EQ(o->draft.building.Bv_Wall(0, 2), 0.3f);
    EXPECT_FALSE(e.facadeChanged());
}

TEST_F(Walls, LoadShowsThePairsFromSouthAndEastAndModesComeBackFromTheRows) {
    project.building.Bl_Wall(0) = 2;
    project.building.Bv_Wall(3, 0) = 60;  // north differs from south
    auto o = overview();
    FacadeWallPresenter e(*o, true);
    EXPECT_EQ(e.rows[0].mode, 2);
    EXPECT_EQ(e.rows[0].at(F::vns0), "50");
    EXPECT_EQ(e.rows[0].at(F::vn0), "60");
    // Row 2 to mode 1, answered yes: all facades take the south value.
    ui.scriptAnswer(0);
    EXPECT_TRUE(e.modeClicked(2, 1));
    e.rows[2].at(F::v0) = "0,25";
    e.left(2, F::v0);
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(o->draft.building.Bl_Wall(2), 1);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(o->draft.building.Bv_Wall(k, 2), 0.25f);
    // The walls' draft reaches the project only with the overview's OK.
    EXPECT_FLOAT_EQ(project.building.Bv_Wall(0, 2), 0.3f);
    ASSERT_TRUE(o->Commit(project));
    EXPECT_FLOAT_EQ(project.building.Bv_Wall(3, 2), 0.25f);
    EXPECT_EQ(project.building.Bl_Wall(2), 1);
}

}  // namespace
}  // namespace kd7
