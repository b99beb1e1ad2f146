// The monthly operating-times page on the recording surface.
#include "print/MonthOperatingTimesPage.h"

#include "PrintoutFixture.h"
#include "model/loads/LoadState.h"

using namespace kd7;

namespace {

// The bars are recognised by this grey fill; boxes of other colours on the page are not counted as
// bars.
constexpr Colour kBar = RGB(128, 128, 128);

// The table starts with "0" in all cells, which draws no bar, so Bars() returns just what a test's
// own cells cause. Months are columns 1 to 12 of a row; column 0 comes before January.
struct MonthPage : test::Printout {
    MonthTableTexts table;
    void SetUp() override {
        Printout::SetUp();
        for (auto& row : table.T) row.fill("0");
    }
    std::vector<test::RecordingSurface::Box> Bars() const {
        std::vector<test::RecordingSurface::Box> out;
        for (const auto& b : printer.boxes)
            if (b.fill == kBar) out.push_back(b);
        return out;
    }
};

// Neighbouring months of equal height are joined, so twelve months at 100 give one box and not
// twelve. Column 0 stays "0" here without hindering the bar: the months decide it.
TEST_F(MonthPage, AFullYearIsOneBarAcross) {
    for (int m = 1; m <= 12; ++m) table.T[0][static_cast<std::size_t>(m)] = "100";
    PrintMonthOperatingTimes(engine, table, true, src);
    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].x1, kMonthBarLeft, 1e-4);
    EXPECT_NEAR(bars[0].x2, kMonthBarLeft + kMonthBarWidth, 1e-4);
    EXPECT_NEAR(bars[0].y1, 5, 1e-4);  // the building's picture at y 5
    EXPECT_NEAR(bars[0].y2, 5 + kMonthBarHeight, 1e-4);
}

TEST_F(MonthPage, JanuaryAloneIsAFullHeightLeftTwelfth) {
    table.T[1][1] = "100";  // lighting: picture at y 8
    PrintMonthOperatingTimes(engine, table, true, src);
    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].x1, kMonthBarLeft, 1e-4);
    EXPECT_NEAR(bars[0].x2 - bars[0].x1, kMonthBarWidth / 12, 1e-4);
    EXPECT_NEAR(bars[0].y1, 8, 1e-4);
    EXPECT_NEAR(bars[0].y2, 8 + kMonthBarHeight, 1e-4);
}

// The height is the days over the month's own length: 14 of February's 28 is one half. The bar
// starts one twelfth in, after January.
TEST_F(MonthPage, FourteenDaysOfFebruaryIsAHalfHeightBarInDaysMode) {
    table.percent = false;
    table.T[6][2] = "14";  // external users: picture at y 18
    PrintMonthOperatingTimes(engine, table, false, src);
    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].x1, kMonthBarLeft + kMonthBarWidth / 12, 1e-4);
    EXPECT_NEAR(bars[0].y2 - bars[0].y1, kMonthBarHeight / 2, 1e-4);
    EXPECT_NEAR(bars[0].y2, 18 + kMonthBarHeight, 1e-4);  // standing on the bottom
    // The headings end with the unit of days.
    EXPECT_TRUE(Has(printer.calls, "Drift för hela byggnaden olika kalendermånader [dagar i månaden]"));
    EXPECT_TRUE(Has(printer.calls, "Drift för olika brukare vid olika kalendermånader [dagar i månaden]"));
}

TEST_F(MonthPage, TheTableShowsTheTextsAsTheSourceHoldsThem) {
    table.T[2][3] = "abc";  // not a number: printed, and no bar
    table.T[2][4] = "12,5";
    PrintMonthOperatingTimes(engine, table, true, src);
    EXPECT_TRUE(Has(printer.calls, "Månadsdrifttider"));
    EXPECT_TRUE(Has(printer.calls, "Drift för hela byggnaden olika kalendermånader [%]"));
    const auto* odd = Find(printer.calls, "abc");
    ASSERT_NE(odd, nullptr);
    // Persons: labels at y 2u + 3.5 + 1 = 10.5, values 0.5 below, column 3 at x 4 + 3.6.
    EXPECT_NEAR(odd->x1, 7.61, 1e-4);
    EXPECT_NEAR(odd->y1, 11 + 0.5 - 0.1, 1e-4);
    EXPECT_TRUE(Has(printer.calls, "12,5"));
    // One month heading for each of the seven pictures.
    EXPECT_EQ(TextsNamed("Jan").size(), 7u);
    // The long label is split over two lines, which reach the recorder as two separate texts.
    EXPECT_TRUE(Has(printer.calls, "Solin-"));
    EXPECT_TRUE(Has(printer.calls, "strålning"));
    // "12,5" reads as 12 for the April bar of persons.
    const auto bars = Bars();
    // The reading stops at the comma, giving 12 % and a bar of 0.12 of the height, while the table
    // still prints "12,5" unchanged. "abc" adds no bar, so April's is the single one.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].y2 - bars[0].y1, 0.12 * kMonthBarHeight, 1e-4);
}

// Percent and days are stored side by side for each month, and flag 2 chooses the one shown: 1
// gives percent, 2 gives days. The separator passed in is used for the decimals, so 15.5 becomes
// "15,5".
TEST(MonthTableOf, TheStoredTableInItsUnit) {
    LoadState loads;
    loads.Lv_MonthInput(0, 1).Percent = 50;
    loads.Lv_MonthInput(0, 1).Days = 15.5f;
    loads.Ll_MonthFlags(2) = 1;
    MonthTableTexts t = MonthTableOf(loads, ',');
    EXPECT_TRUE(t.percent);
    EXPECT_EQ(t.T[0][1], "50");
    loads.Ll_MonthFlags(2) = 2;
    t = MonthTableOf(loads, ',');
    EXPECT_FALSE(t.percent);
    EXPECT_EQ(t.T[0][1], "15,5");
}

TEST(MonthBars, AYearOfDaysFillsThePicture) {
    // Element 0 holds the year's total and elements 1 to 12 the months, each here at its full
    // number of days.
    std::array<std::string, 13> row{"365", "31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    const auto bars = MonthBars(row, false);
    // Widths and heights are shares of the picture from 0 to 1. The joined bar is kept at its
    // first month with the width of the whole run.
    EXPECT_DOUBLE_EQ(bars[0].width, 1);
    EXPECT_DOUBLE_EQ(bars[0].height, 1);
    // The months taken into that bar have height 0, so they are not drawn a second time.
    for (std::size_t m = 1; m < 12; ++m) EXPECT_EQ(bars[m].height, 0);
    // A value above its month's capacity stays inside the picture.
    row[1] = "62";
    // 62 days of January's 31 would be a height of 2; it is limited to 1.
    EXPECT_DOUBLE_EQ(MonthBars(row, false)[0].height, 1);
}

}  // namespace
