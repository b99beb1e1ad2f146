// The simple wall editor's logic: the borrowing lists, the standard solar
// protections in the wall's slot, and OK reading the controls back.
#include "model/envelope/gui/facades/WallSimplePresenter.h"

#include "platform/UserDialogs.h"

#include "LanguageFiles.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct SimpleWall : ::testing::Test {
    ScriptedUserDialogs ui;
    XX_Walls_Class walls;
    SolarProtectionTables tables;
    std::vector<std::string> changes;

    SimpleWall() {
        walls.SetNrOfWall(4);
        for (int i = 1; i <= 4; ++i) {
            XX_WallSimple_Class& w = walls.Wall(i).Wall_Simple();
            w.WallArea = 10.0f * i;
            w.WindowArea = 2.0f * i;
            w.PortArea = 1.0f * i;
            w.WallHeavyIndex = 2;
        }
    }
    WallSimplePresenter Open(int wall, Texts texts = [](int n) { return "T" + std::to_string(n); },
                             char decimalSign = '.') {
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        return WallSimplePresenter(walls, tables, wall, {ui, std::move(texts), hooks, decimalSign});
    }
};

TEST_F(SimpleWall, TheWallsOwnEntryMeansItsOwnValues) {
    WallSimplePresenter ed = Open(1);
    EXPECT_EQ(ed.Entries().size(), 5u);
    // The entries' words are language texts ("T<number>" here), the wall's number and name follow.
    EXPECT_EQ(ed.Entries()[0], "T17308");
    EXPECT_EQ(ed.Entries()[2], "T11450" "2: Västerfasad");
    for (auto g : {WallSimplePresenter::Facade, WallSimplePresenter::Window, WallSimplePresenter::Door}) {
        ed.ChooseGroup(g, 1);
        EXPECT_EQ(ed.ListIndex(WallSimplePresenter::ListOf(g)), 0);
        EXPECT_TRUE(ed.GroupEnabled(g));
    }
    ed.ChooseAll(1);
    EXPECT_EQ(ed.ListIndex("AllData_Combo"), 0);
    EXPECT_EQ(ed.F_Index(), 1);
}

TEST_F(SimpleWall, TheWholeWallFromAnotherAndBack) {
    WallSimplePresenter ed = Open(1);
    ed.ChooseAll(2);
    for (auto g : {WallSimplePresenter::Facade, WallSimplePresenter::Window, WallSimplePresenter::Door}) {
        EXPECT_EQ(ed.ListIndex(WallSimplePresenter::ListOf(g)), 2);
        EXPECT_FALSE(ed.GroupEnabled(g));
    }
    EXPECT_FALSE(ed.ListsEnabled());
    EXPECT_EQ(ed.Text("Area_Text"), "20");
    EXPECT_EQ(ed.Text("WindowArea_Text"), "4");
    EXPECT_EQ(ed.Text("PortArea_Text"), "2");
    ed.ChooseAll(0);
    EXPECT_TRUE(ed.ListsEnabled());
    EXPECT_TRUE(ed.GroupEnabled(WallSimplePresenter::Facade));
}

TEST_F(SimpleWall, OkWritesTheShownValuesIntoThisWallOnly) {
    WallSimplePresenter ed = Open(1);
    ed.ChooseGroup(WallSimplePresenter::Door, 2);
    ed.SetText("Namn_Text", "Söder");
    const XX_WallSimple_Class two = walls.Wall(2).Wall_Simple();
    ASSERT_TRUE(ed.Ok());
    const XX_WallSimple_Class& one = walls.Wall(1).Wall_Simple();
    EXPECT_EQ(walls.Wall(1).Name, "Söder");
    EXPECT_EQ(one.SameAs_P, 2);
    EXPECT_FLOAT_EQ(one.PortArea, 2);
    EXPECT_FLOAT_EQ(one.WallArea, 10);
    EXPECT_FLOAT_EQ(walls.Wall(2).Wall_Simple().PortArea, two.PortArea);
    EXPECT_EQ(walls.Wall(2).Wall_Simple().SameAs_P, two.SameAs_P);
    EXPECT_EQ(changes.size(), 1u);
    // Not a number: told, nothing read.
    ed.SetText("UVal_Text", "tjock");
    ed.SetText("Namn_Text", "Annan");
    EXPECT_FALSE(ed.Ok());
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(walls.Wall(1).Name, "Söder");
}

// "Samma som fasad": the group takes the other wall's stored values, not
// the decimals its boxes show.
TEST_F(SimpleWall, ABorrowedGroupStoresTheOtherWallsValuesWhole) {
    XX_WallSimple_Class& two = walls.Wall(2).Wall_Simple();
    two.WallArea = 12.3456f;
    two.WallUval = 0.12345f;
    two.WindowArea = 3.14159f;
    two.WindowSolarfactor = 0.555f;
    two.WindowGlasArea = 0.7777f;
    two.WindowUval = 1.23456f;
    two.WindowIndCur = 0.875f;
    two.PortArea = 2.0625f;
    two.PortUVal = 1.23456f;
    WallSimplePresenter ed = Open(1, {}, ',');
    ed.ChooseAll(2);
    // Shown in the window's format, with the program's decimal sign.
    EXPECT_EQ(ed.Text("UVal_Text"), "0,123");
    EXPECT_EQ(ed.Text("Area_Text"), "12,35");
    ASSERT_TRUE(ed.Ok());
    const XX_WallSimple_Class& one = walls.Wall(1).Wall_Simple();
    EXPECT_EQ(one.WallArea, 12.3456f);
    EXPECT_EQ(one.WallUval, 0.12345f);
    EXPECT_EQ(one.WindowArea, 3.14159f);
    EXPECT_EQ(one.WindowSolarfactor, 0.555f);
    EXPECT_EQ(one.WindowGlasArea, 0.7777f);
    EXPECT_EQ(one.WindowUval, 1.23456f);
    EXPECT_EQ(one.WindowIndCur, 0.875f);
    EXPECT_EQ(one.PortArea, 2.0625f);
    EXPECT_EQ(one.PortUVal, 1.23456f);
    // The whole-wall list back on its own entry opens the facade boxes while
    // the facade list still names wall 2: a value typed there is kept.
    WallSimplePresenter again = Open(1, {}, ',');
    again.ChooseGroup(WallSimplePresenter::Facade, 2);
    again.ChooseAll(0);
    again.SetText("UVal_Text", "0,2");
    ASSERT_TRUE(again.Ok());
    EXPECT_FLOAT_EQ(one.WallUval, 0.2f);
    EXPECT_EQ(one.WallArea, 12.3456f);
}

// A box that holds no number is named by the label the user sees beside it,
// never by the control's name.
TEST_F(SimpleWall, NotANumberNamesTheBoxByItsLabel) {
    struct Case {
        const char* box;
        int label;
    };
    const Case cases[] = {{"Area_Text", 13044},       {"UVal_Text", 13045},         {"Intertia_Text", 13046},
                          {"WindowArea_Text", 13052}, {"WindowUVal_Text", 13053},   {"WindowSolarFactor_Text", 13054},
                          {"WindowGlasPart_Text", 13055}, {"WindowCurtain_Text", 13056}, {"PortArea_Text", 13049},
                          {"PortUVal_Text", 13050}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        ui.clear();
        WallSimplePresenter ed = Open(1);
        ed.SetText(c.box, "tjock");
        EXPECT_FALSE(ed.Ok());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0], "T9600 T" + std::to_string(c.label) + ": tjock");
    }
    // In English the whole message is English.
    ui.clear();
    WallSimplePresenter ed = Open(1, test::LanguageFile("english.cod"));
    ed.SetText("UVal_Text", "thick");
    EXPECT_FALSE(ed.Ok());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Not a number: Facade's U-value: thick");
}

TEST_F(SimpleWall, StandardSolarProtectionsFillTheWallsSlot) {
    WallSimplePresenter ed = Open(1);
    ASSERT_TRUE(ed.StdSel(4));  // "Uppfällbar markis" on the south facade
    EXPECT_FLOAT_EQ(tables.Temp(2, 0), 15);
    EXPECT_FLOAT_EQ(tables.Temp(2, 1), 17);
    EXPECT_FLOAT_EQ(tables.Direct(2, 0), 1);
    EXPECT_FLOAT_EQ(tables.Direct(2, 1), 0.39f);
    EXPECT_FLOAT_EQ(tables.Diffuse(2, 0), 1);
    EXPECT_FLOAT_EQ(tables.Diffuse(2, 1), 0.46f);
    EXPECT_EQ(tables.Caller, 1);
    EXPECT_EQ(ed.TA(0), "1");
    EXPECT_EQ(ed.TA(4), "0.39");
    EXPECT_EQ(ed.TA(5), "0.46");
    // "Egna" changes nothing.
    const SolarProtectionTables before = tables;
    EXPECT_TRUE(ed.StdSel(5));
    EXPECT_TRUE(tables == before);
    // Only the wall's slot.
    EXPECT_FLOAT_EQ(tables.Direct(3, 1), 1);
    ASSERT_TRUE(ed.StdSel(1));
    EXPECT_FLOAT_EQ(tables.Direct(2, 1), 0.5f);
    EXPECT_FLOAT_EQ(tables.Temp(2, 0), 0);
    EXPECT_FLOAT_EQ(tables.Temp(2, 1), 10);
}

}  // namespace
}  // namespace kd7
