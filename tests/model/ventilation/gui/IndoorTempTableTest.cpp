// The indoor temperature table: 999 hides a limit, the weekend column needs
// the split, OK writes all twelve (hidden ones unchanged), a letter writes none.
#include "model/ventilation/gui/calculators/IndoorTempTable.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// The lowest limits become 20.11, 20.12, 20.21 and 20.22, so the workday and weekend values differ
// even when shown to tenths. Passing 999 leaves the whole row of highest limits unset.
VentilationState Limits(float maxWorkNight = 26) {
    VentilationState v;
    for (int u = 1; u <= 2; ++u)
        for (int p = 1; p <= 2; ++p) {
            v.Lv_MinTillatenTemp(u, p) = 20 + u * 0.1f + p * 0.01f;
            v.Lv_MaxTillatenTemp(u, p) = 999;
            v.Lv_BörTemp(u, p) = 999;
        }
    v.Lv_MaxTillatenTemp(1, 2) = maxWorkNight;
    return v;
}

TEST(IndoorTempTable, WhatIsShown) {
    VentilationState v = Limits(999);
    IndoorTempTable t(v);
    // Temperatures to tenths.
    EXPECT_EQ(t.Value[0], "20.1");
    // Boxes count row by row: row · 4 + (u − 1) · 2 + (p − 1), with the lowest limits in row 0,
    // the highest in row 1 and Lv_BörTemp in row 2. Box 3 is therefore (2, 2), stored as 20.22.
    EXPECT_EQ(t.Value[3], "20.2");
    EXPECT_TRUE(t.RowShown(0));
    EXPECT_FALSE(t.RowShown(1));
    EXPECT_FALSE(t.RowShown(2));
    EXPECT_TRUE(t.BoxShown(0));
    EXPECT_TRUE(t.BoxShown(1));
    EXPECT_FALSE(t.BoxShown(2));  // no split: no weekend column
    EXPECT_FALSE(t.WeekendShown());
    for (int i = 4; i < 12; ++i) EXPECT_FALSE(t.BoxShown(i)) << i;

    v = Limits(26);
    v.Lv_MaxTillatenTemp(2, 1) = 25;
    // This is the split that uncovers the weekend boxes, here 2 and 6.
    v.HVACDAY = 1;
    IndoorTempTable s(v);
    // The row appears although two of its four limits are still 999; box 4 is one of those and
    // stays hidden by itself.
    EXPECT_TRUE(s.RowShown(1));
    EXPECT_FALSE(s.BoxShown(4));
    EXPECT_TRUE(s.BoxShown(5));
    EXPECT_TRUE(s.BoxShown(6));
    EXPECT_TRUE(s.BoxShown(2));
    EXPECT_TRUE(s.WeekendShown());
}

TEST(IndoorTempTable, OkWritesEveryBoxAndALetterNone) {
    VentilationState v = Limits(26);
    IndoorTempTable t(v);
    t.Value[0] = "19,5";
    t.Value[5] = "27";
    ScriptedUserDialogs ui;
    ASSERT_TRUE(t.Commit(v, &ui));
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 19.5f);
    EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 2), 27);
    // Hidden boxes go back as they were.
    EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 1), 999);
    EXPECT_FLOAT_EQ(v.Lv_BörTemp(2, 2), 999);
    // As text this box would hold 20.2, so writing it back from its text would lose the
    // hundredths.
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(2, 2), 20.22f);

    const VentilationState before = v;
    // The faulty box comes after box 0, whose 18 is a valid number, so every box has to be read
    // before the first one is written.
    t.Value[1] = "2l";
    t.Value[0] = "18";
    EXPECT_FALSE(t.Commit(v, &ui));
    EXPECT_TRUE(ui.saidContaining("2l"));
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), before.Lv_MinTillatenTemp(1, 1));
}

TEST(IndoorTempTable, ALowestAboveTheHighestIsRefusedAndWritesNothing) {
    VentilationState v = Limits(22);
    v.Lv_MinTillatenTemp(1, 2) = 20;
    const VentilationState before = v;
    struct Case {
        const char* low;
        bool accepted;
    };
    // A lowest limit equal to the highest is accepted; a tenth above it is refused.
    for (const Case c : {Case{"23", false}, Case{"22,1", false}, Case{"22", true}, Case{"21.5", true}}) {
        // An accepted case writes into v, so each case starts again from the same limits.
        v = before;
        IndoorTempTable t(v);
        t.Value[1] = c.low;  // workday night, highest 22
        ScriptedUserDialogs ui;
        EXPECT_EQ(t.Commit(v, &ui), c.accepted) << c.low;
        if (!c.accepted) {
            EXPECT_TRUE(ui.saidContaining("22 °C")) << c.low;
            // The comparison is exact: a rounded write-back, such as 20.1 for the stored 20.11,
            // would show here too.
            for (int i = 0; i < 12; ++i) EXPECT_EQ(IndoorTempTable::Limit(v, i), IndoorTempTable::Limit(before, i)) << i;
        }
    }
}

}  // namespace
}  // namespace kd7
