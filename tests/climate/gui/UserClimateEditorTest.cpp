// The synthetic climate of "Användarbaserat klimat" on a small climate: a
// fixed level puts the period's 3650 day or 5110 night hours into its class
// and nothing elsewhere; a day-only level leaves the night; -0.3 °C is
// class -1; a lower level moves the colder hours into its class and keeps
// the period's total; levels outside -50..50 and letters are messages; the
// project's climate changes only at the commit, which calculates once; the
// diagram of one class is a horizontal line.
#include "climate/gui/climatedata/UserClimatePresenter.h"

#include <RecordingSurface.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

struct UserClimateTest : ::testing::Test {
    ClimateTables k;
    std::vector<std::string> messages;
    int changed = 0, calculated = 0;
    void SetUp() override {
        // Day hours spread over -10..+19 °C (classes -20..38 even), night over -15..+13.
        for (int c = 1; c <= 5; ++c) {
            for (int i = 0; i < 30; ++i) k.Kl_ClassHours(1, c, -20 + 2 * i) = i == 29 ? 3650 - 29 * 120 : 120;
            for (int i = 0; i < 29; ++i) k.Kl_ClassHours(2, c, -30 + 2 * i) = i == 28 ? 5110 - 28 * 175 : 175;
        }
    }
    UserClimatePresenter make() {
        UserClimatePresenter::Services s;
        s.message = [this](const std::string& m) { messages.push_back(m); };
        s.hooks.inputChanged = [this](const std::string&) { ++changed; };
        s.hooks.recalculate = [this] { ++calculated; };
        return UserClimatePresenter(k, s);
    }
    static int Total(const UserClimatePresenter& e, int p, int c) {
        int t = 0;
        for (int i = -100; i <= 100; ++i) t += e.Hours(p, c, i);
        return t;
    }
};

TEST_F(UserClimateTest, AFixedLevelPutsThePeriodsHoursIntoItsClass) {
    const ClimateTables before = k;
    UserClimatePresenter e = make();
    ASSERT_TRUE(e.DoOneLevel("20"));
    for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 5; ++c)
            for (int i = -100; i <= 100; ++i)
                EXPECT_EQ(e.Hours(p, c, i), i == 40 ? (p == 1 ? 3650 : 5110) : 0) << p << " " << c << " " << i;
    // The extremes of both periods are the level.
    for (int row = 0; row <= 3; ++row) EXPECT_FLOAT_EQ(e.Work().Kv_RowTable(row, 7), 20) << row;
    // The project's climate waits for the commit.
    EXPECT_EQ(k.Kl_ClassHours, before.Kl_ClassHours);
    EXPECT_EQ(calculated, 0);
    e.Commit();
    EXPECT_EQ(k.Kl_ClassHours(1, 1, 40), 3650);
    EXPECT_EQ(k.Kl_OwnClimateMode, 20);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(calculated, 1);
    // One class: a horizontal line over the whole share axis.
    test::RecordingSurface s;
    e.Draw(s);
    bool flat = false;
    for (const auto& l : s.lines) flat |= l.colour == RGB(255, 0, 0) && l.x1 == 0 && l.x2 == 100 && l.y1 == 40 && l.y2 == 40;
    EXPECT_TRUE(flat);
}

TEST_F(UserClimateTest, TheDayOnlyAndOneKindOnly) {
    UserClimatePresenter e = make();
    e.SetPeriod(1);
    e.SetDiagram(2);  // the outdoor temperature
    ASSERT_TRUE(e.DoOneLevel("-0,3"));
    EXPECT_EQ(UserClimatePresenter::ClassOf(-0.3f), -1);
    EXPECT_EQ(e.Hours(1, 1, -1), 3650);
    // The fictive columns and the night are left.
    for (int i = -100; i <= 100; ++i) {
        EXPECT_EQ(e.Hours(1, 2, i), k.Kl_ClassHours(1, 2, i)) << i;
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(e.Hours(2, c, i), k.Kl_ClassHours(2, c, i)) << i;
    }
}

TEST_F(UserClimateTest, ALowerLevelMovesTheColderHoursAndKeepsTheTotal) {
    UserClimatePresenter e = make();
    ASSERT_TRUE(e.DoOneLevelCold("0"));
    for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 5; ++c) {
            EXPECT_EQ(Total(e, p, c), p == 1 ? 3650 : 5110);
            for (int i = -100; i < 0; ++i) EXPECT_EQ(e.Hours(p, c, i), 0);
        }
    // Day: classes -20..-2 (10 classes of 120 h) join class 0's own 120 h.
    EXPECT_EQ(e.Hours(1, 1, 0), 11 * 120);
    // Night: classes -30..-2 (15 of 175 h) and class 0's own.
    EXPECT_EQ(e.Hours(2, 3, 0), 16 * 175);
    // The warmer classes stay.
    EXPECT_EQ(e.Hours(1, 1, 10), 120);
    EXPECT_EQ(e.MinClass(), 0);
}

TEST_F(UserClimateTest, BadLevelsAreMessagesAndChangeNothing) {
    UserClimatePresenter e = make();
    for (const char* t : {"51", "-50,5", "x", "2a"}) {
        messages.clear();
        EXPECT_FALSE(e.DoOneLevel(t)) << t;
        EXPECT_FALSE(e.DoOneLevelCold(t)) << t;
        EXPECT_EQ(messages.size(), 2u) << t;
    }
    EXPECT_EQ(e.Work().Kl_ClassHours, k.Kl_ClassHours);
    EXPECT_FALSE(e.Edited());
    e.Commit();  // nothing edited: nothing stored, no calculation
    EXPECT_EQ(calculated, 0);
    // The level list: 2..999 entries.
    EXPECT_EQ(e.LevelList("3").size(), 3u);
    EXPECT_EQ(e.LevelList("3").front(), "Nivå 1");
    EXPECT_TRUE(e.LevelList("1").empty());
    EXPECT_TRUE(e.LevelList("1000").empty());
}

TEST_F(UserClimateTest, TheManualScale) {
    UserClimatePresenter e = make();
    test::RecordingSurface s;
    e.Draw(s, true, -10, 30);
    ASSERT_FALSE(s.calls.empty());
    const auto& scale = s.calls.front();
    ASSERT_EQ(scale.what, "scale");
    EXPECT_DOUBLE_EQ(scale.y1, 1.1 * 60);
    EXPECT_DOUBLE_EQ(scale.y2, 1.15 * -20);
}

}  // namespace
}  // namespace kd7
