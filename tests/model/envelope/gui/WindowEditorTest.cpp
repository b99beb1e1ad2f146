// The window editor without its window: the field copies of its rows, the
// checks and questions of OK, the shading boxes, the BEN solar protection,
// the reflection options a climate offers, and the key figures, checked
// against hand calculations.
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/constructions/WindowPresenter.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

using F = FacadeField;

struct Windows : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7module project;
    char sign = '.';

    void SetUp() override {
        BuildingInput& b = project.building;
        for (int k = 0; k < 4; ++k) {
            b.Bv_Wall(k, 0) = 50;
            b.Bv_Window(k, 0) = 5;
            b.Bv_Window(k, 1) = 0.5f;
            b.Bv_Window(k, 2) = 1.2f;
            b.Bv_Window(k, 3) = 70;
        }
        for (int i = 0; i < 3; ++i) b.Bl_Window(i) = 4;
        b.Bv_Roof(0) = 100;
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        b.Bv_Floor(0) = 100;
        b.Bv_Floor(3) = 1;
        project.climate.tables.Kl_ClimateFileVersion = 111;
        project.climate.Bl_WindowReflection = 2;
    }
    std::unique_ptr<ConstructionOverview> overview() {
        return std::make_unique<ConstructionOverview>(
            project,
            ConstructionOverview::Services{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, sign, true});
    }
    // Types into a field and leaves it.
    static void Put(WindowPresenter& e, int row, F f, const std::string& t) {
        e.rows[static_cast<std::size_t>(row)].at(f) = t;
        e.left(row, f);
    }
};

TEST_F(Windows, LeavingAFieldShowsItsValueInTheOtherModesFields) {
    sign = ',';
    auto o = overview();
    WindowPresenter e(*o, true);
    // Mode 2: the pair and the one value for all follow.
    ASSERT_TRUE(e.modeClicked(2, 2));
    Put(e, 2, F::vov0, "1,3");
    const FacadeRow& u = e.rows[2];
    EXPECT_EQ(u.at(F::vo0), "1,3");
    EXPECT_EQ(u.at(F::vv0), "1,3");
    EXPECT_EQ(u.at(F::v0), "1,3");
    EXPECT_EQ(u.at(F::vs0), "1,2");

    // Mode 4: the facade's pair and the one value follow, the other facade not.
    ASSERT_TRUE(e.modeClicked(2, 4));
    Put(e, 2, F::vo0, "1,4");
    EXPECT_EQ(u.at(F::vov0), "1,4");
    EXPECT_EQ(u.at(F::v0), "1,4");
    EXPECT_EQ(u.at(F::vv0), "1,3");
    ASSERT_TRUE(e.ok());
    const BuildingInput& b = o->draft.building;
    EXPECT_FLOAT_EQ(b.Bv_Window(1, 2), 1.4f);
    EXPECT_FLOAT_EQ(b.Bv_Window(2, 2), 1.3f);
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 2), 1.2f);
    EXPECT_FLOAT_EQ(b.Bv_Window(3, 2), 1.2f);
    EXPECT_EQ(b.Bl_Window(2), 4);
}

TEST_F(Windows, OneValueForAllStoresItForEveryFacadeAndTheGlassShareFollowsTheArea) {
    auto o = overview();
    WindowPresenter e(*o, false);
    ASSERT_TRUE(e.modeClicked(0, 1));
    EXPECT_EQ(e.rows[3].mode, 1);
    e.rows[0].at(F::v0) = "12";  // typed, OK reads the shown panel
    e.rows[3].at(F::v0) = "80";
    ASSERT_TRUE(e.ok());
    const BuildingInput& b = o->draft.building;
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(b.Bv_Window(k, 0), 12) << k;
        EXPECT_FLOAT_EQ(b.Bv_Window(k, 3), 80) << k;
    }
    EXPECT_EQ(b.Bl_Window(0), 1);
    EXPECT_TRUE(e.changed());
    EXPECT_FALSE(o->fields.standard[1]);
    EXPECT_EQ(o->draft.changedParts, "Fönster");
    // Nothing asked: no switch asks with the setting off, no value is odd.
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(Windows, TheChecksOfOkRefuseOrAskAndARefusalStoresNothing) {
    struct Case {
        int row;
        std::string value;
        std::vector<int> answers;  // scripted: choose index or ask code
        bool stored;
        std::string said;  // the first thing said, "" for nothing
    } cases[] = {
        {0, "0", {}, true, ""},
        {0, "-0.5", {}, false, "<1978>\n<1979>"},
        {1, "1", {}, true, ""},
        // Above 1 the window would let through more sun than falls on it: refused, never asked.
        {1, "1.01", {}, false, "Solfaktor g mot <338>: 1.01 ligger utanför 0 till 1."},
        {1, "5", {}, false, "Solfaktor g mot <338>: 5 ligger utanför 0 till 1."},
        {1, "-0.1", {}, false, "<1981>\n<1982>"},
        {2, "5", {}, true, ""},
        {2, "5.2", {1}, false, "<2049>"},
        {2, "-1", {}, false, "<2050>\n<2051>"},
        // The U-value and glass share a project file may hold: beyond them
        // refused before any question, as the file's reader would refuse them.
        {2, "100", {0}, true, "<2049>"},
        {2, "101", {}, false, "U-värde mot <338>: 101 W/m²·°C ligger utanför 0 till 100 W/m²·°C."},
        {3, "100", {}, true, ""},
        {3, "100.5", {}, false, "Glasandel mot <338>: 100.5 % ligger utanför 0 till 100 %."},
        {3, "10", {}, true, ""},
        {3, "9.5", {AnswerNo}, false, "Du har angivet att glasandelen"},
        {3, "9.5", {AnswerYes}, true, "Du har angivet att glasandelen"},
        // A box that holds no number is named with its facade and what it holds.
        {2, "x", {}, false, "<8474>U-värde mot <338>: \"x\""},
        // An emptied box is told as empty, by name.
        {1, "", {}, false, "Solfaktor g mot <338> är tom."},
        {3, "tio", {}, false, "<8474>Glasandel mot <338>: \"tio\""},
    };
    for (const Case& c : cases) {
        ui.clear();
        for (int a : c.answers) ui.scriptAnswer(a);
        auto o = overview();
        const BuildingInput before = o->draft.building;
        WindowPresenter e(*o, true);
        Put(e, c.row, F::vv0, c.value);  // west only, in mode 4
        e.rows[static_cast<std::size_t>(c.row)].at(F::vv0) = c.value;  // also what is no number
        Put(e, 0, F::vs0, "6");          // and a second change elsewhere
        EXPECT_EQ(e.ok(), c.stored) << c.row << " " << c.value;
        const BuildingInput& b = o->draft.building;
        EXPECT_FLOAT_EQ(b.Bv_Window(0, 0), c.stored ? 6.0f : before.Bv_Window(0, 0)) << c.value;
        if (c.said.empty()) {
            EXPECT_TRUE(ui.said().empty()) << c.value << ": " << ui.said().front().text;
        } else {
            ASSERT_FALSE(ui.said().empty()) << c.value;
            EXPECT_EQ(ui.said().front().text.rfind(c.said, 0), 0u) << c.value << ": " << ui.said().front().text;
        }
        if (!c.stored) { EXPECT_TRUE(o->draft.changedParts.empty()) << c.value; }
    }
}

// The question over a glass share below 10 % in each language of the program.
TEST_F(Windows, TheThinGlassQuestionSpeaksTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* title;
        const char* start;
    } languages[] = {{"english.cod", test::ShownLanguage::English, "Question", "You have given a glass share"},
                     {"svenska.cod", test::ShownLanguage::Swedish, "Fråga", "Du har angivet att glasandelen"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.file);
        ui.clear();
        ui.scriptAnswer(AnswerNo);
        ConstructionOverview o(project, ConstructionOverview::Services{ui, test::LanguageFile(l.file), {}, sign, true});
        WindowPresenter e(o, true);
        Put(e, 3, F::vv0, "9.5");
        EXPECT_FALSE(e.ok());
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].text.rfind(l.start, 0), 0u) << ui.said()[0].text;
        EXPECT_EQ(ui.said()[0].title, l.title);
        EXPECT_EQ(test::ForeignWords(ui.said()[0].text + " " + ui.said()[0].title, l.shown), std::vector<std::string>{});
    }
}

TEST_F(Windows, OnlyADifferenceAboveAThousandthIsAChange) {
    for (auto [text, changed] : {std::pair{"1.2005", false}, std::pair{"1.2", false}, std::pair{"1.202", true}}) {
        auto o = overview();
        o->fields.standard[1] = true;
        WindowPresenter e(*o, true);
        Put(e, 2, F::vs0, text);
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(e.changed(), changed) << text;
        EXPECT_EQ(o->fields.standard[1], !changed) << text;
    }
}

TEST_F(Windows, SwitchQuestionsAskTheWindowTexts) {
    auto o = overview();
    WindowPresenter e(*o, true);
    ui.scriptAnswer(1);  // NEJ
    EXPECT_FALSE(e.modeClicked(0, 2));
    EXPECT_EQ(e.rows[0].mode, 4);
    EXPECT_EQ(e.rows[3].mode, 4);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].text, "<2037>");
    // Going from 4 to 2 the pairs take south and east.
    Put(e, 0, F::vn0, "9");
    ui.scriptAnswer(0);
    ASSERT_TRUE(e.modeClicked(0, 2));
    EXPECT_EQ(ui.said()[1].text, "<2037>");
    EXPECT_EQ(e.rows[0].at(F::vns0), "5");
    EXPECT_EQ(e.rows[0].at(F::vn0), "5");
    ui.scriptAnswer(2);  // no more checks
    ASSERT_TRUE(e.modeClicked(1, 1));
    EXPECT_EQ(ui.said()[2].text, "<2036>");
    EXPECT_TRUE(e.modeClicked(2, 1));
    EXPECT_EQ(ui.said().size(), 3u);
}

TEST_F(Windows, ShadingBoxesFollowTheSolarFactorRow) {
    auto o = overview();
    WindowPresenter e(*o, true);
    EXPECT_TRUE(e.detailsCovered());
    e.shadeClicked(0, true);
    EXPECT_FALSE(e.detailsCovered());
    // Row 1 in mode 4 with south shaded and east not, switched to one value:
    // the south box decides for all.
    ASSERT_TRUE(e.modeClicked(1, 1));
    EXPECT_TRUE(e.shadeAll);
    ASSERT_TRUE(e.ok());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(o->draft.building.Bl_Avskuggning(k), 1) << k;

    // Mode 2: the pair boxes set their facades.
    WindowPresenter f(*o, false);
    ASSERT_TRUE(f.modeClicked(1, 2));
    f.shadeOVClicked(false);
    EXPECT_TRUE(f.shade[0] && f.shade[3]);
    EXPECT_FALSE(f.shade[1] || f.shade[2]);
    // A pair box does nothing outside mode 2.
    ASSERT_TRUE(f.modeClicked(1, 4));
    f.shadeNSClicked(false);
    EXPECT_TRUE(f.shade[0]);
}

TEST_F(Windows, BenShadesTheFourFacadesInTheEditorsCopyOnly) {
    BuildingInput& p = project.building;
    p.Bv_ShadeOnTemp(0, 0) = 3;
    p.Bv_ShadeFaktorDir(0, 1) = 0.4f;
    auto o = overview();
    const BuildingInput before = o->draft.building;
    {
        WindowPresenter e(*o, true);
        e.benClicked();
        EXPECT_TRUE(e.benShown);
        e.benOk();
        EXPECT_FALSE(e.benShown);
        EXPECT_FLOAT_EQ(e.shading().direct(1, 1), 0.71f);
        // Cancel: the editor goes, and the draft has none of it.
    }
    const BuildingInput& b = o->draft.building;
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(b.Bv_ShadeOnTemp(d, 1), before.Bv_ShadeOnTemp(d, 1)) << d;
        EXPECT_EQ(b.Bv_ShadeFaktorDir(d, 1), before.Bv_ShadeFaktorDir(d, 1)) << d;
        EXPECT_EQ(b.Bl_Avskuggning(d - 1), before.Bl_Avskuggning(d - 1)) << d;
    }

    WindowPresenter e(*o, true);
    e.benOk();
    ASSERT_TRUE(e.ok());
    for (int d = 1; d <= 4; ++d) {
        EXPECT_FLOAT_EQ(b.Bv_ShadeOnTemp(d, 0), 5) << d;
        EXPECT_FLOAT_EQ(b.Bv_ShadeOnTemp(d, 1), 10) << d;
        EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(d, 0), 1) << d;
        EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(d, 1), 0.71f) << d;
        EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDiff(d, 0), 1) << d;
        EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDiff(d, 1), 0.71f) << d;
        EXPECT_EQ(b.Bl_Avskuggning(d - 1), 1) << d;
    }
    // The roof keeps its own.
    EXPECT_FLOAT_EQ(b.Bv_ShadeOnTemp(0, 0), 3);
    EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(0, 1), 0.4f);
}

TEST_F(Windows, TheReflectionOptionsAreThoseTheClimateOffers) {
    struct Case {
        int code, stored;
        std::array<bool, 3> shown;
        bool frame;
        int selected;
    } cases[] = {
        {10, 2, {false, true, false}, false, 2},  // one variant: that one is meant
        {10, 1, {false, true, false}, false, 2},
        {11, 2, {true, true, false}, true, 2},
        {11, 3, {true, true, false}, true, 1},  // not offered: the first that is
        {111, 3, {true, true, true}, true, 3},
        {110, 1, {false, true, true}, true, 2},
    };
    for (const Case& c : cases) {
        project.climate.tables.Kl_ClimateFileVersion = static_cast<std::int16_t>(c.code);
        project.climate.Bl_WindowReflection = static_cast<std::int16_t>(c.stored);
        auto o = overview();
        WindowPresenter e(*o, true);
        EXPECT_EQ(e.reflectionShown, c.shown) << c.code;
        EXPECT_EQ(e.reflectionFrame, c.frame) << c.code;
        EXPECT_EQ(e.reflection, c.selected) << c.code;
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(o->draft.windowReflection, c.selected) << c.code;
    }
}

TEST(WindowKeyFigures, SumsSharesAndTheirRounding) {
    auto k = KeyFigures({10, 20, 30, 40}, {100, 100, 150, 150}, 500, '.');
    EXPECT_EQ(k.totWinArea, "100");
    EXPECT_EQ(k.totWallArea, "500");
    EXPECT_EQ(k.totWinPart, "20");
    EXPECT_EQ(k.perFloorArea[0], "2.0");
    EXPECT_EQ(k.perFloorArea[4], "20.0");

    // 2 of 3: the window share is cut, the floor share rounded.
    k = KeyFigures({2, 0, 0, 0}, {3, 0, 0, 0}, 3, ',');
    EXPECT_EQ(k.totWinPart, "66,6");
    EXPECT_EQ(k.perFloorArea[0], "66,7");

    k = KeyFigures({2, 0, 0, 0}, {0, 0, 0, 0}, 0, '.');
    EXPECT_EQ(k.totWinPart, "–");
    for (const std::string& t : k.perFloorArea) EXPECT_EQ(t, "–");
}

TEST_F(Windows, KeyFiguresReadTheFieldsAsTheyStand) {
    auto o = overview();
    o->fields.totyta = "400";
    WindowPresenter e(*o, true);
    ASSERT_TRUE(e.modeClicked(0, 1));
    Put(e, 0, F::v0, "20");
    const WindowKeyFigures k = e.keyFigures();
    EXPECT_EQ(k.totWinArea, "80");
    EXPECT_EQ(k.totWallArea, "200");
    EXPECT_EQ(k.totWinPart, "40");
    EXPECT_EQ(k.perFloorArea[4], "20.0");
    // Not stored until OK.
    EXPECT_FLOAT_EQ(o->draft.building.Bv_Window(0, 0), 5);
}

}  // namespace
}  // namespace kd7
