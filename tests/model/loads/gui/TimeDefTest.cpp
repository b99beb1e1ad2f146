/*
 * Runs TimeDef against an in-memory view and checks how twelve month boxes, a total in box 0 and a
 * check box become stored day counts. The tests write the view's fields directly, so nothing
 * reacts until they call a handler such as TPart_Change or ok_Click. The window works on the
 * fixture's own partYearUse and partYearDays, and the tests read there what OK stored or Cancel
 * left alone.
 */
#include "model/loads/gui/TimeDef.h"
#include "platform/Numerics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

using namespace kd7;

namespace {

struct FakeView : TimeDefView {
    bool use = false;
    std::array<std::string, 13> boxes;
    bool closed = false;
    bool TimeDefUse() const override { return use; }
    void TimeDefUse(bool checked) override { use = checked; }
    std::string TPart(int i) const override { return boxes.at(static_cast<std::size_t>(i)); }
    void TPart(int i, const std::string& text) override { boxes.at(static_cast<std::size_t>(i)) = text; }
    void close() override { closed = true; }
};

// The window is declared last because it is built from the members above it, which must already
// exist. GoogleTest makes a new fixture for each test, so no state carries over.
struct TimeDefFixture : ::testing::Test {
    FakeView view;
    std::int16_t partYearUse = 0;
    std::array<float, 13> partYearDays{};
    // Index 0 is the year's total and 1 to 12 are the months, the same layout as the boxes.
    std::array<float, 13> cutOff{365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<std::pair<int, std::string>> refused;
    TimeDef window{view,
                   partYearUse,
                   partYearDays,
                   cutOff,
                   [](std::string_view t) -> std::optional<double> {
                       // A plain strict reading: the whole text a number.
                       const std::string s(t);
                       char* end = nullptr;
                       const double v = std::strtod(s.c_str(), &end);
                       // Nothing consumed (an empty text) or characters left over ("12x") is no
                       // number. strtod does accept "nan" and "inf", so the window itself has to
                       // refuse those.
                       if (end == s.c_str() || *end != '\0') return std::nullopt;
                       return v;
                   },
                   [](double x) { return NumberText(x); },
                   [this](int m, const std::string& text) { refused.emplace_back(m, text); }};
};

}  // namespace

TEST_F(TimeDefFixture, OpensWithTheOperatingPeriodsWhenPartYearIsOff) {
    // 5 is no month's length, so the boxes reveal which array was loaded.
    partYearDays.fill(5);
    window.Form_Load();
    EXPECT_FALSE(view.use);
    EXPECT_EQ(view.boxes[0], "365");
    EXPECT_EQ(view.boxes[2], "28");

    partYearUse = 1;
    window.Form_Load();
    EXPECT_TRUE(view.use);
    EXPECT_EQ(view.boxes[2], "5");
}

TEST_F(TimeDefFixture, TotalAndCheckBoxFollowTheMonths) {
    for (int m = 1; m <= 12; ++m) view.boxes[static_cast<std::size_t>(m)] = "30";
    // 12 x 30 = 360 differs from the full 365, which ticks the box.
    window.TPart_Change(3);
    EXPECT_EQ(view.boxes[0], "360");
    EXPECT_TRUE(view.use);

    const char* full[] = {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    for (int m = 1; m <= 12; ++m) view.boxes[static_cast<std::size_t>(m)] = full[m - 1];
    window.TPart_Change(1);
    EXPECT_EQ(view.boxes[0], "365");
    EXPECT_FALSE(view.use);

    // May's 31 days drop out: 365 - 31 = 334.
    view.boxes[5] = "";  // an empty box counts 0
    window.TPart_Change(5);
    EXPECT_EQ(view.boxes[0], "334");
    EXPECT_TRUE(view.use);
}

TEST_F(TimeDefFixture, OkStoresTheDaysAndCancelLeavesThem) {
    for (int m = 1; m <= 12; ++m) view.boxes[static_cast<std::size_t>(m)] = "20";
    // This ticks the check box; unticked, the later OK would store the operating periods instead
    // of the 20s.
    window.TPart_Change(1);
    window.Cancel_Click();
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(partYearUse, 0);
    EXPECT_EQ(partYearDays[1], 0);

    window.ok_Click();
    EXPECT_EQ(partYearUse, 1);
    EXPECT_EQ(partYearDays[0], 240);
    EXPECT_EQ(partYearDays[12], 20);

    view.use = false;  // unticked: the operating periods are taken
    window.ok_Click();
    EXPECT_EQ(partYearUse, 0);
    EXPECT_EQ(partYearDays[2], 28);
    EXPECT_EQ(partYearDays[0], 365);
}

// A month OK cannot store keeps the window open and changes nothing: more
// days than the month has, fewer than none, a text that is no number.
TEST_F(TimeDefFixture, OkRefusesAMonthItCannotStoreAndKeepsTheWindowOpen) {
    // The month's length is itself allowed, and an empty text stores as 0, giving a total of 110.
    const struct {
        int month;
        const char* text;
        bool stored;
    } cases[] = {
        {1, "31", true},   {1, "32", false}, {2, "28", true}, {2, "28.5", false}, {12, "0", true},
        {12, "-1", false}, {6, "abc", false}, {6, "", true},  {7, "nan", false},  {7, "inf", false},
    };
    for (const auto& c : cases) {
        partYearUse = 0;
        // No accepted month can be -7, so finding it afterwards proves that nothing was written.
        partYearDays.fill(-7);
        refused.clear();
        view.closed = false;
        for (int m = 1; m <= 12; ++m) view.boxes[static_cast<std::size_t>(m)] = "10";
        view.boxes[static_cast<std::size_t>(c.month)] = c.text;
        view.use = true;
        EXPECT_EQ(window.ok_Click(), c.stored) << c.month << " " << c.text;
        EXPECT_EQ(view.closed, c.stored) << c.text;
        if (c.stored) {
            EXPECT_TRUE(refused.empty()) << c.text;
            EXPECT_EQ(partYearUse, 1);
            // The total is the months' sum: eleven months of 10 and this one.
            EXPECT_FLOAT_EQ(partYearDays[0], 110.0f + static_cast<float>(std::atof(c.text))) << c.text;
        } else {
            // An assertion that stops the test, since refused[0] is read next.
            ASSERT_EQ(refused.size(), 1u) << c.text;
            EXPECT_EQ(refused[0].first, c.month);
            EXPECT_EQ(refused[0].second, c.text);
            EXPECT_EQ(partYearUse, 0) << c.text;
            EXPECT_EQ(partYearDays[1], -7) << c.text;
        }
    }
    // Unticked, the boxes are not read: the operating periods are taken.
    view.boxes[1] = "99";
    // The last case was refused and left -7 in January, so the 31 must come from this call.
    view.use = false;
    EXPECT_TRUE(window.ok_Click());
    EXPECT_EQ(partYearDays[1], 31);
}
