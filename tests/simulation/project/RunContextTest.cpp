#include "simulation/project/RunContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace kd7 {
namespace {

TEST(RunContext, NoticesAreCountedPerRunAndOnceNoticesShownOnce) {
    ScriptedRunContext ctx;
    ctx.BeginRun();
    for (int i = 0; i < 3; ++i) ctx.Notice("hx", "Heat recovery limited", true);
    ctx.Notice("flow", "Flow below minimum");
    ctx.Notice("flow", "Flow below minimum");
    EXPECT_EQ(ctx.NoticeCount("hx"), 3);
    EXPECT_EQ(ctx.NoticeCount("flow"), 2);
    EXPECT_EQ(ctx.NoticeCount("none"), 0);
    EXPECT_EQ(ctx.NoticeCount(), 5);
    EXPECT_EQ(ctx.NoticesShown(), 3);
    EXPECT_EQ(ctx.dialogs().messages().size(), 3u);

    // A new run counts from nothing and shows a "once" notice again.
    ctx.BeginRun();
    EXPECT_EQ(ctx.NoticeCount("hx"), 0);
    ctx.Notice("hx", "Heat recovery limited", true);
    EXPECT_EQ(ctx.dialogs().messages().size(), 4u);
}

// A notice of the project's own cause is told once over the runs of one
// action, counted in each; the next action tells it again; a quiet run
// neither shows it nor uses up the action's telling.
TEST(RunContext, AnOncePerActionNoticeIsShownOnceOverTheRunsOfAnAction) {
    ScriptedRunContext ctx;
    ctx.BeginAction();
    ctx.SetQuiet(true);
    ctx.BeginRun();
    ctx.NoticeOncePerAction("UncoveredHeat", "uncovered");
    EXPECT_TRUE(ctx.dialogs().messages().empty());
    ctx.SetQuiet(false);
    for (int run = 0; run < 3; ++run) {
        ctx.BeginRun();
        ctx.NoticeOncePerAction("UncoveredHeat", "uncovered");
        ctx.NoticeOncePerAction("UncoveredHeat", "uncovered");
        EXPECT_EQ(ctx.NoticeCount("UncoveredHeat"), 2) << run;
    }
    EXPECT_EQ(ctx.dialogs().messages().size(), 1u);
    ctx.BeginAction();
    ctx.BeginRun();
    ctx.NoticeOncePerAction("UncoveredHeat", "uncovered");
    EXPECT_EQ(ctx.dialogs().messages().size(), 2u);
}

// Two causes of one notice (two units, two schedules) are each told once
// over the runs of an action, in the order they came.
TEST(RunContext, EachTextOfAnOncePerActionNoticeIsToldOnceInTheAction) {
    ScriptedRunContext ctx;
    ctx.BeginAction();
    for (int run = 0; run < 3; ++run) {
        ctx.BeginRun();
        ctx.NoticeOncePerAction("UnitWithoutEfficiency", "no efficiency: Unit A");
        ctx.NoticeOncePerAction("UnitWithoutEfficiency", "no efficiency: Unit B");
        ctx.NoticeOncePerAction("MissingSchedule", "no schedule: Lighting");
        EXPECT_EQ(ctx.NoticeCount("UnitWithoutEfficiency"), 2) << run;
        EXPECT_EQ(ctx.NoticeCount("MissingSchedule"), 1) << run;
        EXPECT_EQ(ctx.NoticeCount(), 3) << run;
    }
    const std::vector<std::string> told = {"no efficiency: Unit A", "no efficiency: Unit B", "no schedule: Lighting"};
    EXPECT_EQ(ctx.dialogs().messages(), told);
    EXPECT_EQ(ctx.NoticesShown(), 0);  // the last run showed none
}

TEST(RunContext, QuietRunsCountButShowNothing) {
    ScriptedRunContext ctx;
    ctx.SetQuiet(true);
    ctx.BeginRun();
    ctx.Notice("hx", "Heat recovery limited");
    ctx.Progress(1, 10, "Calculating");
    EXPECT_EQ(ctx.NoticeCount("hx"), 1);
    EXPECT_EQ(ctx.NoticesShown(), 0);
    EXPECT_TRUE(ctx.dialogs().said().empty());
}

TEST(RunContext, ACancelledProgressIsAStopRequestUntilTheNextRun) {
    ScriptedRunContext ctx;
    ctx.dialogs().cancelProgressAfter(2);
    ctx.BeginRun();
    ctx.Progress(1, 4, "Calculating");
    EXPECT_FALSE(ctx.StopRequested());
    ctx.Progress(2, 4);
    EXPECT_TRUE(ctx.StopRequested());
    ctx.BeginRun();
    EXPECT_FALSE(ctx.StopRequested());
    ctx.RequestStop();
    EXPECT_TRUE(ctx.StopRequested());
}

// Listeners hear every notification in the order they came, quiet runs
// included, until they stop listening; without one a notification is lost.
TEST(RunContext, ListenersHearNotificationsUntilTheyStop) {
    ScriptedRunContext ctx;
    ctx.Notify({RunNotification::Kind::YearLoopFinished, 1});  // nobody listens yet
    std::vector<std::string> heard;
    const int a = ctx.Listen([&](const RunNotification& n) { heard.push_back("a" + std::to_string(n.userDayType)); });
    const int b = ctx.Listen([&](const RunNotification& n) { heard.push_back("b" + std::to_string(n.userDayType)); });
    EXPECT_NE(a, b);
    ctx.SetQuiet(true);
    ctx.BeginRun();
    ctx.Notify({RunNotification::Kind::UncoveredHeat, 2});
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2"}));
    ctx.StopListening(a);
    ctx.Notify({RunNotification::Kind::YearLoopFinished, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2", "b1"}));
    ctx.StopListening(a);  // twice is harmless
    ctx.StopListening(b);
    ctx.Notify({RunNotification::Kind::YearLoopFinished, 1});
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(ctx.dialogs().said().empty());  // a notification is no notice
    EXPECT_EQ(ctx.NoticeCount(), 0);
}

TEST(RunContext, ClockAndTexts) {
    const auto t = Clock::time_point{} + std::chrono::hours(24);
    ScriptedRunContext ctx(t, [](int n) { return n == 7 ? std::string("sju") : std::string(); });
    EXPECT_EQ(ctx.clock().now(), t);
    ctx.fixedClock().advance(std::chrono::seconds(5));
    EXPECT_EQ(ctx.clock().now(), t + std::chrono::seconds(5));
    EXPECT_EQ(ctx.Text(7), "sju");
    ScriptedRunContext plain;
    EXPECT_EQ(plain.Text(7), "7");
}

}  // namespace
}  // namespace kd7
