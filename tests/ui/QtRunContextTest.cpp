#include "ui/QtRunContext.h"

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
