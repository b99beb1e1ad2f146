// The layered U-value editor's logic: the row count from the count box,
// the number reading of the value boxes, each layer's U-value by hand
// (1 / (d/λ + Ri), studs as a parallel path), the list λ, the move of
// checked rows and the row colours.
#include "model/envelope/gui/uvalue/LayerTable.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::array<int, 3> Rgb(std::int32_t c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

TEST(LayerTable, TheCountBoxGivesOneToTwelveRows) {
    struct Case {
        const char* text;
        int rows;
    };
    for (const Case c : {Case{"abc", 1}, {"", 1}, {"2,9", 2}, {"3.5", 4}, {"2.5", 2}, {"0", 1}, {"20", 12}, {"-3", 1},
                         {"7", 7}})
        EXPECT_EQ(LayerTable::RowsOf(c.text), c.rows) << c.text;
    EXPECT_EQ(LayerTable::Step("12", 1), "12");
    EXPECT_EQ(LayerTable::Step("1", -1), "1");
    EXPECT_EQ(LayerTable::Step("4", 1), "5");
    EXPECT_EQ(LayerTable::Step("x", 1), "1");
}

TEST(LayerTable, ValueBoxesReadCommaAndSpaces) {
    EXPECT_FLOAT_EQ(LayerTable::NumVal_S("0,25"), 0.25f);
    EXPECT_FLOAT_EQ(LayerTable::NumVal_S("1 200"), 1200.0f);
    EXPECT_FLOAT_EQ(LayerTable::NumVal_S("12abc"), 12.0f);
    EXPECT_FLOAT_EQ(LayerTable::NumVal_S("mm"), 0.0f);
}

TEST(LayerTable, LoadingBuildsRowsFromTheListsCount) {
    ScriptedUserDialogs ui;
    UValLayerList none;
    EXPECT_EQ(LayerTable(none, ui).NrOfRows(), 1);
    UValLayerList many;
    many.UVal_Layer_Nr = 20;
    EXPECT_EQ(LayerTable(many, ui).NrOfRows(), 12);
    EXPECT_THROW(many.UVal_Layer(13), RangeError);
}

TEST(LayerTable, EachLayersUValueByHand) {
    ScriptedUserDialogs ui;
    UValLayerList list;
    LayerTable t(list, ui);
    t.SetCount("3");
    // 100 mm at λ 0.04 with Ri 0.13: 1 / (2.5 + 0.13).
    t.Write(1, 2, "100");
    t.Write(1, 3, "0,04");
    t.Write(1, 6, "0,13");
    EXPECT_NEAR(list.UVal_Layer(1).U_Value, 1 / 2.63, 1e-5);
    // With studs: 15 % at λ 0.14, λ = 0.85·0.04 + 0.15·0.14 = 0.055, 1 / (0.1/0.055).
    t.SetType(2, UValLayer::WithStuds);
    t.Write(2, 2, "100");
    t.Write(2, 3, "0.04");
    t.Write(2, 4, "0,15");
    t.Write(2, 5, "0,14");
    EXPECT_NEAR(list.UVal_Layer(2).U_Value, 0.55, 1e-5);
    // A layer without studs ignores the share.
    t.SetType(2, UValLayer::NoStuds);
    EXPECT_NEAR(list.UVal_Layer(2).U_Value, 0.4, 1e-5);
    // Known U keeps the typed value; an air gap is 1 / Ri.
    t.SetType(3, UValLayer::KnownU);
    t.Write(3, 7, "0,3");
    EXPECT_FLOAT_EQ(list.UVal_Layer(3).U_Value, 0.3f);
    t.SetType(3, UValLayer::AirGap);
    t.Write(3, 6, "0,17");
    EXPECT_NEAR(list.UVal_Layer(3).U_Value, 1 / 0.17, 1e-4);
    EXPECT_EQ(t.Text(3, 6), "0.17");
    // A layer of nothing has U 0 rather than a division by zero.
    UValLayer empty;
    empty.Calc();
    EXPECT_EQ(empty.U_Value, 0.0f);
}

TEST(LayerTable, AListLambdaIgnoresTypedNumbersUntilTheUserTakesItBack) {
    ScriptedUserDialogs ui;
    UValLayerList list;
    LayerTable t(list, ui);
    t.SetCount("5");
    // The list value goes into the layer of the row clicked, no other.
    EXPECT_EQ(t.Click(5, 5), 1);
    t.TakeListValue(1);
    EXPECT_EQ(t.Text(5, 5), "Lösull (0.03)");
    EXPECT_EQ(list.UVal_Layer(5).RegelLambda_M, 1);
    EXPECT_EQ(list.UVal_Layer(1).RegelLambda_M, 0);
    EXPECT_EQ(t.Click(1, 3), 0);
    t.TakeListValue(0);
    t.Write(1, 3, "0.5");
    EXPECT_FLOAT_EQ(list.UVal_Layer(1).Lambda, 0.03f);
    ui.scriptAnswer(AnswerYes);
    EXPECT_EQ(t.Click(1, 3), 0);
    EXPECT_EQ(list.UVal_Layer(1).Lambda_M, 0);
    t.Write(1, 3, "0.5");
    EXPECT_FLOAT_EQ(list.UVal_Layer(1).Lambda, 0.5f);
}

// The list entry is a shown text: its name in the table's language, its λ
// in the program's decimal sign.
TEST(LayerTable, TheListEntryFollowsLanguageAndDecimalSign) {
    struct Case {
        const char* language;
        char sign;
        const char* shown;
    } const cases[] = {
        {"svenska.cod", ',', "Lösull (0,03)"},
        {"svenska.cod", '.', "Lösull (0.03)"},
        {"english.cod", ',', "Loose-fill insulation (0,03)"},
        {"english.cod", '.', "Loose-fill insulation (0.03)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.sign);
        ScriptedUserDialogs ui;
        UValLayerList list;
        LayerTable t(list, ui, c.sign, test::LanguageFile(c.language));
        t.SetCount("2");
        t.TakeListValue(0);
        t.TakeListValue(1);
        EXPECT_EQ(t.Text(1, 3), c.shown);
        EXPECT_EQ(t.Text(1, 5), c.shown);
        EXPECT_FLOAT_EQ(list.UVal_Layer(1).Lambda, 0.03f);
    }
}

// A click on a lambda taken from the material list asks before the layer
// gets a lambda of its own, in the table's language.
TEST(LayerTable, TheOwnLambdaQuestionSpeaksTheLanguage) {
    struct Case {
        Texts text;
        const char *question, *title;
    } const cases[] = {
        {{}, "Vill du ändra till eget lambdavärde?", "Ändra"},
        {test::LanguageFile("svenska.cod"), "Vill du ändra till eget lambdavärde?", "Ändra"},
        {test::LanguageFile("english.cod"), "Do you want to change to a lambda value of your own?", "Change"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        ScriptedUserDialogs ui;
        UValLayerList list;
        LayerTable t(list, ui, '.', c.text);
        t.SetCount("1");
        list.UVal_Layer(1).Lambda_M = 1;
        ui.scriptAnswer(AnswerYes);
        EXPECT_EQ(t.Click(1, 3), 0);
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said().back().text, c.question);
        EXPECT_EQ(ui.said().back().title, c.title);
        EXPECT_EQ(list.UVal_Layer(1).Lambda_M, 0);
    }
}

TEST(LayerTable, CheckedRowsMoveWithTheirLayers) {
    ScriptedUserDialogs ui;
    UValLayerList list;
    LayerTable t(list, ui);
    t.SetCount("4");
    for (int r = 1; r <= 4; ++r) list.UVal_Layer(r).Name = std::string(1, static_cast<char>('A' + r - 1));
    auto names = [&] {
        std::string s;
        for (int r = 1; r <= 4; ++r) s += list.UVal_Layer(r).Name;
        return s;
    };
    EXPECT_FALSE(t.MoveDown({false, false, false, false}));
    EXPECT_FALSE(t.MoveDown({false, false, false, true}));
    EXPECT_EQ(names(), "ABCD");
    // The last two checked: they change places and both stay checked.
    EXPECT_TRUE(t.MoveDown({false, false, true, true}));
    EXPECT_EQ(names(), "ABDC");
    EXPECT_EQ(list.UVal_Layer(3).Chk + list.UVal_Layer(4).Chk, 2);
    // A block above the last row moves as a whole.
    EXPECT_TRUE(t.MoveDown({true, true, false, false}));
    EXPECT_EQ(names(), "DABC");
    EXPECT_TRUE(t.MoveUp({false, true, false, false}));
    EXPECT_EQ(names(), "ADBC");
}

TEST(LayerTable, RowColoursRunFromBlueGreenThroughYellow) {
    ScriptedUserDialogs ui;
    UValLayerList list;
    LayerTable t(list, ui);
    t.SetCount("3");
    EXPECT_EQ(Rgb(t.RowColour(1)), (std::array<int, 3>{142, 200, 142}));
    EXPECT_EQ(Rgb(t.RowColour(2)), (std::array<int, 3>{230, 187, 54}));
    EXPECT_EQ(Rgb(t.RowColour(3)), (std::array<int, 3>{228, 132, 40}));
    t.SetCount("1");
    EXPECT_EQ(Rgb(t.RowColour(1)), (std::array<int, 3>{230, 187, 54}));
}

}  // namespace
}  // namespace kd7
