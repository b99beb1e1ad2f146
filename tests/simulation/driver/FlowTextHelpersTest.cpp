// The main module's air-flow conversions over the one unit table, the
// placeholders of the window variants, the quiet notice and the short number
// text.
#include "simulation/driver/FlowTextHelpers.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(AirFlowConversions, OneLitrePerSecondAndSquareMetreInEveryUnit) {
    // 100 m², 250 m³; reference flow 2 l/s·m² for the percentage.
    struct Case { int sort; double value; };
    const Case cases[] = {
        {0, 1},     {1, 0.06},         {2, 3.6},   {3, 100},           {4, 6000},
        {5, 0.1},   {6, 6},            {7, 360},   {8, 1.44},          {9, 50},
        {10, 211.9}, {11, 2.119 / 3.28 / 3.28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        EXPECT_NEAR(AirFlowSortConvert(1, c.sort, 100, 250, 2), c.value, 1e-5 * std::max(1.0, c.value));
        // and back, typed with either decimal sign
        ScriptedUserDialogs ui;
        NumericInputContext ctx{ui, {}, ".", ",", ".", ",", {}};
        std::string text = std::to_string(c.value);
        for (char& ch : text)
            if (ch == '.') ch = ',';
        EXPECT_NEAR(AirFlowFromUnitText(text, c.sort, 100, 250, 2, ctx), 1, 1e-5);
    }
}

TEST(AirFlowConversions, WindowVariantsAndPlaceholders) {
    // The window's cfm factor 60 × 0.0353083 = 2.118498; cfm/ft² over
    // 3.28 × 3.28 = 10.7584 ft² per m².
    EXPECT_NEAR(AirFlowConvert(10, 1, 1, 1, 1), 1 / 2.118498, 1e-6);
    EXPECT_NEAR(AirFlowConvert(11, 1, 1, 1, 1), 10.7584 / 2.118498, 1e-5);
    EXPECT_NEAR(AirFlowSortConvert(1, 11, 1, 1, 1), 2.119 / 3.28 / 3.28, 1e-6);
    BuildingInput b;
    b.Bv_Totalyta = 100;
    b.Bv_VOLYM = 250;
    float area = -99, volume = -99, reference = -99;
    EXPECT_NEAR(AirFlowLossesConvert(8, 1, area, volume, reference, b), 1.44, 1e-5);
    EXPECT_EQ(area, 100.0f);
    EXPECT_EQ(volume, 250.0f);
    EXPECT_EQ(reference, 1.0f);
    EXPECT_EQ(AirFlowToPerArea(3, 0.5, area, volume, reference, b, ','), "50");
    // 1 l/s m² over 100 m²: 211.8498 cfm, 0.19691 cfm/ft².
    EXPECT_NEAR(AirFlowLossesConvert(10, 1, area, volume, reference, b), 211.8498, 1e-3);
    EXPECT_NEAR(AirFlowLossesConvert(11, 1, area, volume, reference, b), 0.19691, 1e-5);
    // A building of area 0: the divisions give 0.
    EXPECT_EQ(AirFlowSortConvert(100, 8, 0, 0, 1), 0.0f);
    EXPECT_EQ(AirFlowConvert(3, 100, 0, 0, 1), 0.0f);
    EXPECT_EQ(AirFlowUnitText(12, "x"), "<Class:AirFlow Unknown sort:12>");
}

TEST(MessageHelpers, QuietNoticeAndRoundedText) {
    RunState run;
    ScriptedRunContext ctx;
    ShowMessageUnlessQuiet("one", run, ctx);
    ctx.SetQuiet(true);
    ShowMessageUnlessQuiet("two", run, ctx);
    EXPECT_EQ(run.Ps_LastMessage, "two");  // kept though not shown
    EXPECT_EQ(ctx.NoticesShown(), 1);
    EXPECT_EQ(ctx.NoticeCount("ShowMessageUnlessQuiet"), 2);

    EXPECT_EQ(RoundText(1234.5f, 3), "1230");
    EXPECT_EQ(RoundText(-1234.5f, 3), "-1230");
    EXPECT_EQ(RoundText(0.0f, 3), "0");
    EXPECT_EQ(RoundText(0.123456f, 2, ','), "0,12");
}

}  // namespace
}  // namespace kd7
