#include "model/loads/gui/TimeDef.h"
#include "platform/Numerics.h"

#include <gtest/gtest.h>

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

struct TimeDefFixture : ::testing::Test {
    FakeView view;
    std::int16_t partYearUse = 0;
    std::array<float, 13> partYearDays{};
    std::array<float, 13> cutOff{365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    TimeDef window{view, partYearUse, partYearDays, cutOff, [](std::string_view t) { return Val(t); },
                   [](double x) { return NumberText(x); }};
};

}  // namespace

TEST_F(TimeDefFixture, OpensWithTheOperatingPeriodsWhenPartYearIsOff) {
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
    window.TPart_Change(3);
    EXPECT_EQ(view.boxes[0], "360");
    EXPECT_TRUE(view.use);

    const char* full[] = {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    for (int m = 1; m <= 12; ++m) view.boxes[static_cast<std::size_t>(m)] = full[m - 1];
    window.TPart_Change(1);
    EXPECT_EQ(view.boxes[0], "365");
    EXPECT_FALSE(view.use);

    view.boxes[5] = "";  // an empty box counts 0
    window.TPart_Change(5);
    EXPECT_EQ(view.boxes[0], "334");
    EXPECT_TRUE(view.use);
}

TEST_F(TimeDefFixture, OkStoresTheDaysAndCancelLeavesThem) {
    for (int m = 1; m <= 12; ++m) view.boxes[static_cast<std::size_t>(m)] = "20";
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
