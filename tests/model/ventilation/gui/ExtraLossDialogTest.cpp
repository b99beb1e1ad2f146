// The extra energy losses dialog: boxes map to Lv_ExtraLoss(0, k, f), the
// night columns hide without the split but are still written, the workday/
// weekend switch is kept, a letter writes nothing.
#include "model/ventilation/gui/calculators/ExtraLossDialog.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(ExtraLossDialog, OpensWithTheTableAndWritesEveryBox) {
    VentilationState v;
    for (int k = 0; k <= 3; ++k)
        for (int f = 0; f <= 3; ++f) v.Lv_ExtraLoss(0, k, f) = static_cast<float>(10 * k + f);
    v.Lv_ExtraLoss(1, 2, 3) = 77;
    ExtraLossDialog d(v);
    EXPECT_EQ(d.Forlost[2][1], "12");  // row 2 (absolute ventilation), column 1 (heating night)
    EXPECT_FALSE(d.InputsEnabled());
    EXPECT_FALSE(d.BoxShown(1));
    EXPECT_TRUE(d.BoxShown(2));
    EXPECT_EQ(d.Head(0), "");
    d.DaySet = true;
    EXPECT_TRUE(d.BoxShown(3));
    EXPECT_EQ(d.Head(1), "Natt");

    d.Aktivated = true;
    d.WeekSet = true;
    d.Distrub = 1;
    d.Forlost[0][0] = "2,5";
    d.DaySet = false;
    ScriptedUserDialogs ui;
    ASSERT_TRUE(d.Commit(v, &ui));
    EXPECT_FLOAT_EQ(v.Lv_ExtraLoss(0, 0, 0), 2.5f);
    EXPECT_FLOAT_EQ(v.Lv_ExtraLoss(0, 3, 1), 31);  // a hidden night box, unchanged
    EXPECT_FLOAT_EQ(v.Lv_ExtraLoss(1, 2, 3), 77);  // first index 1 is not the dialog's
    EXPECT_EQ(v.Ll_ExtraLossOn, 1);
    EXPECT_EQ(v.Ll_ExtraLossWeekSplit, 1);
    EXPECT_EQ(v.Ll_ExtraLossDaySplit, 0);
    EXPECT_EQ(v.Ll_ExtraLossDistrib, 1);
    EXPECT_TRUE(ExtraLossDialog(v).WeekSet);

    const VentilationState before = v;
    d.Forlost[3][3] = "x";
    d.Forlost[0][0] = "9";
    EXPECT_FALSE(d.Commit(v, &ui));
    EXPECT_TRUE(ui.saidContaining("\"x\""));
    EXPECT_FLOAT_EQ(v.Lv_ExtraLoss(0, 0, 0), before.Lv_ExtraLoss(0, 0, 0));
}

}  // namespace
}  // namespace kd7
