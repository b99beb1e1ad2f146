// The window list: value texts (single numbers, ranges, either decimal
// sign), the table file, scrolling, picking and where the values go.
#include "model/envelope/gui/constructions/WindowList.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kd7 {
namespace {

// Type i is named after its place but carries U i + 1, so the type at place 3 is "typ 3" with U
// "4". A test can tell from the value alone which type was picked.
std::vector<WindowType> Types(int n) {
    std::vector<WindowType> t;
    for (int i = 0; i < n; ++i) t.push_back({"typ " + std::to_string(i), std::to_string(i + 1), "0,5"});
    return t;
}

// A range counts as the mean of its ends. A minus in first place is a sign and a later one splits
// the range: "-0.5-0.7" gives (-0.5 + 0.7) / 2 = 0.1. Text without a number counts as 0, also as
// one end of a range, so "1-" gives (1 + 0) / 2 = 0.5.
TEST(WindowList, ValueTextsAreNumbersOrRangesWithEitherSign) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1,2-1,4", 1.3}, {"1.2-1.4", 1.3}, {"0.6", 0.6},      {"0,6", 0.6}, {"-0.5", -0.5},
        {"-0.5-0.7", 0.1}, {"2,8-3,0", 2.9}, {"5", 5},          {"", 0},      {"glas", 0},
        {"-", 0},          {"1-", 0.5},      {"0,30-0,40", 0.35},
    };
    for (const auto& c : cases) EXPECT_NEAR(WindowValue(c.text), c.value, 1e-12) << c.text;
}

// Lines may end in CRLF or LF, a blank line makes no type, and a column that is absent comes back
// as an empty text, which WindowValue turns into 0.
TEST(WindowList, TheTableFileHasOneTypeALineSplitByTabs) {
    const auto t = ReadWindowTable("2-glas\t2,8-3,0\t0,76\r\nnamn\t1,1\n\nbara namn\n");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].name, "2-glas");
    EXPECT_EQ(t[0].u, "2,8-3,0");
    EXPECT_EQ(t[0].g, "0,76");
    EXPECT_EQ(t[1].u, "1,1");
    EXPECT_EQ(t[1].g, "");
    EXPECT_EQ(t[2].name, "bara namn");
    EXPECT_EQ(t[2].u, "");

    std::string many;
    // The table is capped at 500 types; the last 100 of these lines are dropped without an error.
    for (int i = 0; i < 600; ++i) many += "t\t1\t0,5\n";
    EXPECT_EQ(ReadWindowTable(many).size(), 500u);
    EXPECT_TRUE(ReadWindowTable("").empty());
    EXPECT_TRUE(WindowList(ReadWindowTable("\n\r\n"), false).empty());
}

// The last scroll position is the number of types less 7, so scrolling begins at eight types: 8 -
// 7 = 1. At that end position seven types are left to show; with nine types they run from "typ 2"
// to "typ 8".
TEST(WindowList, EightRowsAreShownAndMoreScroll) {
    const struct {
        int types, max;
        bool scroll;
        std::size_t shown;
    } cases[] = {{5, 0, false, 5}, {7, 0, false, 7}, {8, 1, true, 8}, {9, 2, true, 8}, {500, 493, true, 8}};
    for (const auto& c : cases) {
        WindowList l(Types(c.types), false);
        EXPECT_EQ(l.scrollEnabled(), c.scroll) << c.types;
        EXPECT_EQ(l.scrollMax(), c.max) << c.types;
        EXPECT_EQ(l.shown().size(), c.shown) << c.types;
        EXPECT_EQ(l.shown().front().name, "typ 0");
    }
    WindowList l(Types(9), false);
    l.scrollTo(2);
    EXPECT_EQ(l.shown().front().name, "typ 2");
    EXPECT_EQ(l.shown().back().name, "typ 8");
    l.scrollTo(50);  // never past the table's end
    EXPECT_EQ(l.first(), 2);
}

// pick takes a row of the view, and the list remembers the type behind it: first 1 + row 2 = type
// 3. pickedRow is that type less the first one shown, so it becomes 3 - 0 = 3 and then 3 - 2 = 1.
TEST(WindowList, OkNeedsAPickedRowWhichFollowsTheScrolling) {
    WindowList l(Types(9), false);
    EXPECT_FALSE(l.okEnabled());
    EXPECT_FALSE(l.values());
    l.scrollTo(1);
    l.pick(2);  // type 3, U "4"
    ASSERT_TRUE(l.okEnabled());
    EXPECT_FLOAT_EQ(l.values()->first, 4);
    EXPECT_FLOAT_EQ(l.values()->second, 0.5f);
    EXPECT_EQ(l.pickedRow(), 2);
    l.scrollTo(0);
    EXPECT_EQ(l.pickedRow(), 3);
    l.scrollTo(2);
    EXPECT_EQ(l.pickedRow(), 1);
    EXPECT_FLOAT_EQ(l.values()->first, 4);  // scrolling keeps the pick

    WindowList few(Types(3), true);
    few.pick(5);  // an empty row below the table picks nothing
    EXPECT_FALSE(few.okEnabled());
    EXPECT_FALSE(few.facadesShown());  // a part editor takes the values itself
    EXPECT_TRUE(WindowList(Types(3), false).facadesShown());
}

// PutWindowValues takes U before g, although U is column 2 and g column 1 of Bv_Window. Swapping
// the two floats would still compile.
TEST(WindowList, TickedFacadesGetTheValuesAndMixedBoxesSetOneValuePerFacade) {
    BuildingInput base;
    for (int f = 0; f < 4; ++f) base.Bv_Window(f, 1) = 0.7f, base.Bv_Window(f, 2) = 2.0f;
    base.Bl_Window(1) = base.Bl_Window(2) = 1;

    BuildingInput all = base;
    EXPECT_TRUE(PutWindowValues(all, 1.3f, 0.6f, {true, true, true, true}));
    EXPECT_EQ(all.Bl_Window(1), 1);  // four alike: the modes stay
    EXPECT_EQ(all.Bl_Window(2), 1);
    for (int f = 0; f < 4; ++f) {
        EXPECT_FLOAT_EQ(all.Bv_Window(f, 2), 1.3f);
        EXPECT_FLOAT_EQ(all.Bv_Window(f, 1), 0.6f);
    }

    // With two facades ticked the four no longer agree, so the modes of g and U must go from 1,
    // one value for all, to 4, one value per facade.
    BuildingInput two = base;
    EXPECT_TRUE(PutWindowValues(two, 1.3f, 0.6f, {true, false, false, true}));
    EXPECT_EQ(two.Bl_Window(1), 4);
    EXPECT_EQ(two.Bl_Window(2), 4);
    EXPECT_FLOAT_EQ(two.Bv_Window(0, 2), 1.3f);
    EXPECT_FLOAT_EQ(two.Bv_Window(3, 1), 0.6f);
    EXPECT_FLOAT_EQ(two.Bv_Window(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(two.Bv_Window(2, 1), 0.7f);
    EXPECT_EQ(two.Bl_Window(0), base.Bl_Window(0));  // area mode untouched

    BuildingInput none = base;
    EXPECT_FALSE(PutWindowValues(none, 1.3f, 0.6f, {}));
    // Comparing the bytes of the whole structure also covers the modes and the fields this test
    // does not name.
    EXPECT_EQ(std::memcmp(&none, &base, sizeof base), 0);
}

TEST(WindowList, EditorFieldTextsUseTheDecimalSign) {
    EXPECT_EQ(WindowValueText(1.3f, ','), "1,3");
    EXPECT_EQ(WindowValueText(0.6f, '.'), "0.6");
    EXPECT_EQ(WindowValueText(2.f, ','), "2");
}

}  // namespace
}  // namespace kd7
