#include "ui/start/QtRunContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// A quiet run of the desktop program opens no window but counts.
TEST(QtRunContext, QuietRunsOpenNoWindow) {
    QtRunContext ctx;
    ctx.SetQuiet(true);
    ctx.BeginRun();
    ctx.Notice("hx", "Heat recovery limited", true);
    ctx.Progress(1, 2, "Calculating");
    EXPECT_EQ(ctx.NoticeCount("hx"), 1);
    EXPECT_EQ(ctx.NoticesShown(), 0);
    EXPECT_FALSE(ctx.StopRequested());
    EXPECT_EQ(ctx.Text(12), "12");
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The run's progress is the calculation-in-progress window: its label is
// text 5298, its bar runs from 0 at the first class to 3735 at the last.
TEST(QtRunContext, ProgressShowsTheCalculationWindow) {
    QtRunContext ctx(nullptr, [](int n) { return n == 5298 ? std::string("CALCULATING") : "<" + std::to_string(n) + ">"; });
    ctx.BeginRun();
    ctx.Progress(0, 40);
    CalcShow* w = CalcShowDialogs::shown();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->objectName().toStdString(), "CALCSHOW");
    EXPECT_EQ(w->label(), "CALCULATING");
    EXPECT_EQ(w->bar(), 0);
    ctx.Progress(10, 40);
    EXPECT_EQ(w->bar(), 934);  // 3735 / 4, rounded
    ctx.Progress(40, 40);
    EXPECT_EQ(w->bar(), CalcShow::kFull);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/calcshow.png"));
    ctx.EndRun();
    Settle();
    EXPECT_EQ(CalcShowDialogs::shown(), nullptr);
    EXPECT_FALSE(ctx.StopRequested());
}

TEST(QtRunContext, CalculationWindowHasItsBuiltInTextAndAFullBarForOneClass) {
    QtRunContext ctx(nullptr, [](int n) { return "<" + std::to_string(n) + ">"; });
    ctx.BeginRun();
    // The cooling step of a climate of one class reports 1 of 1.
    ctx.Progress(1, 1);
    CalcShow* w = CalcShowDialogs::shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label(), "BERÄKNING PÅGÅR");
    EXPECT_EQ(w->bar(), CalcShow::kFull);
    // Closing the window asks the run to stop.
    w->reject();
    ctx.Progress(1, 1);
    EXPECT_TRUE(ctx.StopRequested());
    ctx.EndRun();
    Settle();
}

}  // namespace
}  // namespace kd7
