// The hot-water energy grid as its filler drives it: cell addresses, value
// texts, colours, hidden rows and the messages for a bad address.
#include "output/HotWaterGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

TEST(HotWaterGrid, AddressesTextsAndColours) {
    std::vector<std::string> said;
    HotWaterGrid g([&](const std::string& m) { said.push_back(m); });
    // (season, day type, day part) → column: winter workday day is the first, the year's mean day the last.
    struct {
        int s, w, d, column;
    } addresses[] = {{1, 2, 1, 1}, {1, 2, 2, 2}, {1, 2, 0, 3}, {1, 1, 1, 4}, {1, 0, 0, 9},
                     {2, 2, 1, 10}, {0, 2, 1, 19}, {0, 0, 0, 27}};
    for (auto a : addresses) EXPECT_EQ(g.GetObject(a.s, a.w, a.d), a.column) << a.s << a.w << a.d;

    struct {
        double value;
        const char* text;
    } values[] = {{12.5, "12.5"}, {0.123456, "0.12"}, {4.56789, "4.6"}, {123.4567, "123"}, {12345.678, "1.2E04"}};
    for (auto v : values) {
        g.SetData(0, 0, 0, 3, 0, v.value);
        EXPECT_EQ(g.cell(3, 27).text, v.text) << v.value;
    }
    g.SetData(1, 2, 1, 0, 1, 7);
    EXPECT_EQ(g.cell(0, 1).background, 0x00FFFF);  // winter, light: cyan
    EXPECT_EQ(g.cell(0, 1).foreground, 0x000000);
    g.SetData(1, 2, 1, 0, 2, 7);
    EXPECT_EQ(g.cell(0, 1).background, 0x0000FF);  // strong: blue with white text
    EXPECT_EQ(g.cell(0, 1).foreground, 0xFFFFFF);
    g.SetData(1, 2, 1, 0, 0, 8);
    EXPECT_EQ(g.cell(0, 1).background, 0x0000FF);  // another mode leaves the colours
    EXPECT_TRUE(said.empty());

    // Bad rows and addresses say so and change nothing.
    g.SetData(0, 0, 0, 10, 1, 5);
    g.SetHead(10, 1, "x");
    g.SetSort(-1, 1, "x");
    g.SetData(3, 0, 0, 0, 1, 5);
    g.SetData(0, 5, 0, 0, 1, 5);
    g.SetData(0, 0, 4, 0, 1, 5);
    EXPECT_EQ(said, (std::vector<std::string>{"Cant access row 10", "Cant access row 10", "Cant access row -1",
                                              "Cant access index for YearData 3", "Cant access index for WeekData 5",
                                              "Cant access index for DayData 4"}));
    EXPECT_EQ(g.cell(0, 27).text, "0.0");
}

TEST(HotWaterGrid, ClearRowsHidesUntilFilledAndColor3DByRow) {
    HotWaterGrid g;
    g.Color3D();
    EXPECT_EQ(g.heading(0).background, 0x00FFFF);   // "Vinter"
    EXPECT_EQ(g.heading(1).background, 0xFFC0C0);   // "Sommar"
    EXPECT_EQ(g.heading(38).background, 0xFFFFC0);  // the year's "Dygn"
    EXPECT_EQ(g.cell(2, 10).background, 0xFF0000);  // row 2 strong, summer
    EXPECT_EQ(g.cell(2, 10).foreground, 0xFFFFFF);
    EXPECT_EQ(g.cell(3, 10).background, 0xFFC0C0);
    EXPECT_EQ(g.unit(5).background, 0xFFFF00);
    EXPECT_EQ(g.description(8).background, 0x0000FF);
    g.ClearRows();
    for (int r = 0; r < HotWaterGrid::kRows; ++r) {
        EXPECT_FALSE(g.description(r).visible);
        EXPECT_FALSE(g.unit(r).visible);
        for (int c = 1; c <= HotWaterGrid::kColumns; ++c) EXPECT_FALSE(g.cell(r, c).visible);
    }
    g.SetHead(4, 0, "Fördelning");
    g.SetSort(4, 0, "[%]");
    g.SetData(2, 1, 2, 4, 0, 0.5);
    EXPECT_TRUE(g.description(4).visible);
    EXPECT_EQ(g.unit(4).text, "[%]");
    EXPECT_TRUE(g.cell(4, 14).visible);  // summer, weekend, night
    EXPECT_FALSE(g.cell(4, 13).visible);
    EXPECT_FALSE(g.description(3).visible);
}

}  // namespace
}  // namespace kd7
