/*
 * Checks a facade record that serves both as a set of values and as a running sum. AddResult
 * gathers area-weighted contributions into a cleared record, and CalcAverageMe then divides them
 * by the summed areas, so the same fields hold sums before that call and means after it. The
 * remaining tests cover Clear, CopyFrom and the tagged section that FileWork writes and reads,
 * where an unknown tag goes to the user dialogs.
 */
#include "model/envelope/records/XX_WallSimple_Class.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(XX_WallSimple_ClassTest, AveragesAreAreaWeightedAndRoundedToFourDigits) {
    XX_WallSimple_Class a, b, sum;
    a.WallArea = 10;
    a.WallUval = 0.2f;
    a.WallHeavy = 0.05f;
    b.WallArea = 10;
    b.WallUval = 0.4f;
    b.WallHeavy = 0.01f;
    a.WindowArea = 2;
    a.WindowUval = 1.0f;
    b.WindowArea = 1;
    b.WindowUval = 1.70368f;  // (2 * 1 + 1.70368) / 3 = 1.23456
    a.WindowProp = 1;
    // Shade is weighted by window area: (2 * 10 + 1 * 20) / 3 = 13.333, rounded to 13.33.
    a.WindowShadeProp(4) = 10;
    b.WindowShadeProp(4) = 20;
    sum.Clear();
    sum.AddResult(a);
    sum.AddResult(b);
    sum.CalcAverageMe();
    EXPECT_FLOAT_EQ(sum.WallArea, 20);
    EXPECT_FLOAT_EQ(sum.WallUval, 0.3f);
    EXPECT_FLOAT_EQ(sum.WallHeavy, 0.03f);
    EXPECT_FLOAT_EQ(sum.WindowArea, 3);
    EXPECT_FLOAT_EQ(sum.WindowUval, 1.235f);
    EXPECT_FLOAT_EQ(sum.WindowProp, 66.67f);  // 2/3 of the windows reflect, in per cent
    EXPECT_FLOAT_EQ(sum.WindowShadeProp(4), 13.33f);
}

TEST(XX_WallSimple_ClassTest, SmallMeanKeepsFourSignificantDigits) {
    XX_WallSimple_Class s;
    // With no AddResult before it, 0.1 stands as a sum already gathered, and dividing by the area
    // of 3 gives the mean. Rounding to four decimals instead would leave 0.0333.
    s.WallArea = 3;
    s.WallHeavy = 0.1f;  // mean 0.0333333
    s.CalcAverageMe();
    EXPECT_FLOAT_EQ(s.WallHeavy, 0.03333f);
}

TEST(XX_WallSimple_ClassTest, NoAreaGivesTheDefaults) {
    XX_WallSimple_Class s;
    // A sum without window area must fall to 0 rather than be divided by zero.
    s.WindowShadeProp(0) = 5;
    s.CalcAverageMe();
    EXPECT_FLOAT_EQ(s.WallHeavy, 0.02f);
    EXPECT_FLOAT_EQ(s.WallUval, 1);
    EXPECT_FLOAT_EQ(s.WindowProp, 100);
    EXPECT_FLOAT_EQ(s.WindowSolarfactor, 1);
    EXPECT_FLOAT_EQ(s.WindowUval, 1);
    EXPECT_FLOAT_EQ(s.WindowShade, 0);
    EXPECT_FLOAT_EQ(s.WindowIndCur, 0);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(s.WindowShadeProp(i), 0);
}

TEST(XX_WallSimple_ClassTest, ClearKeepsCurtainsCopyTakesThem) {
    XX_WallSimple_Class s;
    s.WindowIndCur = 0.7f;
    s.WallArea = 5;
    s.Clear();
    EXPECT_FLOAT_EQ(s.WindowIndCur, 0.7f);
    EXPECT_FLOAT_EQ(s.WallArea, 0);
    XX_WallSimple_Class t;
    t.CopyFrom(s);
    EXPECT_FLOAT_EQ(t.WindowIndCur, 0.7f);
    // Six values exist, at 0 to 5, so 6 is the first index refused.
    EXPECT_THROW(s.WindowShadeProp(6), RangeError);
}

TEST(XX_WallSimple_ClassTest, SectionRoundTripAndOtherOrder) {
    XX_WallSimple_Class s;
    s.WallArea = 12.5f;
    s.WallUval = 0.18f;
    s.WindowIndCur = 0.4f;
    s.WindowShadeProp(5) = 25;
    s.WallHeavyIndex = 3;  // not part of the section
    BinaryWriter w;
    s.FileWork(w, "Sum:Fasad:1");
    ScriptedUserDialogs ui;
    BinaryReader r(w.data());
    XX_WallSimple_Class back;
    EXPECT_EQ(back.FileWork(r, "", ui), "Sum:Fasad:1");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FLOAT_EQ(back.WallArea, 12.5f);
    EXPECT_FLOAT_EQ(back.WallUval, 0.18f);
    EXPECT_FLOAT_EQ(back.WindowIndCur, 0.4f);
    EXPECT_FLOAT_EQ(back.WindowShadeProp(5), 25);
    EXPECT_FLOAT_EQ(back.WallHeavyIndex, 0);
    EXPECT_TRUE(ui.said().empty());

    // Hand-made entries show that values are found by tag, not by position.
    BinaryWriter o;
    WriteTagString(o, "WindowUval");
    o.f32(2.5f);
    WriteTagString(o, "WallArea");
    o.f32(7);
    XX_WallSimple_Class part;
    BinaryReader ro(o.data());
    part.FileWork(ro, "n", ui);  // no end tag: what was read stays
    EXPECT_FLOAT_EQ(part.WindowUval, 2.5f);
    EXPECT_FLOAT_EQ(part.WallArea, 7);
}

TEST(XX_WallSimple_ClassTest, UnknownTagIsReportedAndEndsTheSection) {
    BinaryWriter w;
    WriteTagString(w, "WallArea");
    w.f32(3);
    WriteTagString(w, "Bogus");
    w.f32(4);
    ScriptedUserDialogs ui;
    BinaryReader r(w.data());
    XX_WallSimple_Class s;
    s.FileWork(r, "", ui);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "The drawn building holds an entry the program does not know: Bogus");
    EXPECT_FLOAT_EQ(s.WallArea, 3);

    // Input with nothing in it counts as an unknown tag with an empty name, hence the message ends
    // after the colon.
    ScriptedUserDialogs ui2;
    BinaryReader empty(Bytes{});
    s.FileWork(empty, "", ui2);
    ASSERT_EQ(ui2.messages().size(), 1u);
    EXPECT_EQ(ui2.messages()[0], "The drawn building holds an entry the program does not know: ");
}

}  // namespace
}  // namespace kd7
