// The settings frames' diagrams on the recording surface: the basement's
// set-temperature curve by hand (its flat ends at y 300 and 1035, the
// straight line between, the flat line without a span) and the power text.
#include "model/envelope/gui/constructions/GroundCurves.h"

#include "RecordingSurface.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::RecordingSurface;

TEST(FKMFormat, ThePowerTextsByRange) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{12345678, "12M"}, {2500000, "2.5M"}, {25000, "25k"}, {10000, "10.0k"}, {1500, "1.5k"},
                 {1000, "1000"},    {150, "150"},      {50, "50.0"},    {-1234.56, "-1234.6"}, {0, "0.0"}};
    for (const Case& c : cases) EXPECT_EQ(FKM_Format(c.v), c.text) << c.v;
    EXPECT_EQ(FKM_Format(1500, ','), "1,5k");
}

TEST(BasementCurve, EqualMinimumsDrawOneBlackLineAtMidHeight) {
    for (float warm : {16.0f, 16.05f}) {
        RecordingSurface s;
        Basement_Value_Class v;
        v.SetTempHigh = warm;
        v.SetTempLow = 16;
        DrawBasementTemp(s, v, {-40, 40});
        ASSERT_EQ(s.lines.size(), 1u) << warm;
        const auto& l = s.lines[0];
        EXPECT_EQ(l.colour, 0);
        EXPECT_DOUBLE_EQ(l.y1, 667);
        EXPECT_DOUBLE_EQ(l.y2, 667);
        EXPECT_DOUBLE_EQ(l.x1, 0);
        EXPECT_DOUBLE_EQ(l.x2, 2415);
    }
}

TEST(BasementCurve, TenAndSixteenDegreesAreFlatAtTheBandsWithAStraightLineBetween) {
    RecordingSurface s;
    Basement_Value_Class v;
    v.SetTempHigh = 16, v.SetTempLow = 10, v.OutTempHigh = 17, v.OutTempLow = -17;
    const ClassRange r{-40, 40};
    DrawBasementTemp(s, v, r);
    // The black curve: one segment per class, ending at x(i).
    std::vector<RecordingSurface::Line> curve;
    for (const auto& l : s.lines)
        if (l.colour == 0) curve.push_back(l);
    ASSERT_EQ(curve.size(), 81u);
    for (int i = r.low; i <= r.high; ++i) {
        const auto& l = curve[static_cast<std::size_t>(i - r.low)];
        EXPECT_NEAR(l.x2, (i + 40) * 2415.0 / 80, 1e-9) << i;
        // By hand: 10 °C below −17 °C outdoors, 16 °C from 17 °C, linear between.
        const double t = i / 2.0;
        const double want = t < -17 ? 10 : t >= 17 ? 16 : 10 + (t + 17) * 6 / 34;
        EXPECT_NEAR(l.y2, 300 + (want - 10) * 735 / 6, 1e-3) << i;
    }
    EXPECT_NEAR(curve.front().y1, 300, 1e-9);
    EXPECT_NEAR(curve.back().y2, 1035, 1e-9);
    // The red 0 °C line lies below the picture (clipped by the surface).
    const auto red = s.of("line", 0x0000FF);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_LT(red[0].y1, 0);
}

TEST(BasementCurve, ASingleClassPutsEveryPointAtTheLeftEdge) {
    RecordingSurface s;
    Basement_Value_Class v;
    v.SetTempHigh = 16, v.SetTempLow = 10;
    DrawBasementTemp(s, v, {4, 4});
    for (const auto& l : s.lines)
        if (l.colour == 0) { EXPECT_DOUBLE_EQ(l.x2, 0); }
}

TEST(ManualFloorHeatSketch, TheCurveItsDashedGuidesAndNothingElse) {
    RecordingSurface s;
    DrawManualFloorHeat(s);
    ASSERT_EQ(s.lines.size(), 6u);
    int curve = 0, dashed = 0;
    for (const auto& l : s.lines) {
        EXPECT_EQ(l.colour, 0x800000);
        if (l.style == LineStyle::Solid) {
            ++curve;
            EXPECT_DOUBLE_EQ(l.width, 3);
        } else {
            ++dashed;
        }
    }
    EXPECT_EQ(curve, 3);
    EXPECT_EQ(dashed, 3);
    // Flat at the design temperature up to the cold bend, flat at the lowest after the warm one, joined.
    EXPECT_DOUBLE_EQ(s.lines[0].y1, s.lines[0].y2);
    EXPECT_DOUBLE_EQ(s.lines[1].x1, s.lines[0].x2);
    EXPECT_DOUBLE_EQ(s.lines[1].y2, s.lines[2].y1);
    EXPECT_GT(s.lines[0].y1, s.lines[2].y1);  // y grows upwards: the design temperature lies higher
    EXPECT_DOUBLE_EQ(s.lines[2].x2, kCurveWidth);
}

// A floor-heated basement of 100 m² (floor heating U 1 over the whole
// floor) that loses 50 W/K to the outdoor air and nothing else, held at
// 16 °C: the water needs 16 + (16 − t) × 50 / 100 °C at outdoor
// temperature t, at most 34 °C at −20 °C; at 12 °C and above it is held at
// the lowest floor temperature, 22 °C.
BuildingSheild_Class HeatedBasement(bool autoDesign) {
    BuildingSheild_Class shield;
    BaseOfBuilding_Class& b = shield.BaseOfBuilding;
    b.Basement.BasementType = 1;
    b.Basement.FloorFromArea = 1;
    b.Basement.Area4.Area = 100;
    b.Basement.Area4.U = 0.2f;
    b.Basement.Area1.UA = 50;
    b.Floorheat.FloorHeatType = 1;
    b.Floorheat.Factor1 = 1;
    b.Floorheat.Factor4 = 1;
    for (int w = 1; w <= 2; ++w)
        for (int d = 1; d <= 2; ++d) {
            b.Basement.Period(w, d).SetTempCurve();
            Floorheat_Value_Class& f = b.Floorheat.Period(w, d);
            f.FloorHeatPart = autoDesign ? 1.0f : 0.0f;
            f.SetMediaCurve();
        }
    return shield;
}

TEST(FloorHeatCurve, AutoMakesTheDesignTemperatureWhatTheColdestClassNeeds) {
    BuildingSheild_Class shield = HeatedBasement(true);
    Floorheat_Value_Class& f = shield.BaseOfBuilding.Floorheat.Value(1, 1);
    f.MediaTempHigh = 40;  // what was there before counts for nothing
    f.SetMediaCurve();
    const ClassRange r{-40, 40};
    RecordingSurface s;
    const FloorHeatLegend legend = DrawFloorHeat(s, shield, 1, 1, r, 8);
    ASSERT_TRUE(legend.designFloorTemp.has_value());
    EXPECT_NEAR(*legend.designFloorTemp, 34, 1e-3);
    EXPECT_EQ(legend.designText, "34.0");
    EXPECT_NEAR(f.MediaTempHigh, 34, 1e-3);
    EXPECT_NEAR(f.MediaTemp(-40), 34, 1e-3);
    EXPECT_NEAR(f.MediaTemp(0), 24, 1e-3);   // 0 °C: 16 + 8
    EXPECT_NEAR(f.MediaTemp(40), 22, 1e-3);  // 20 °C would need 14
    EXPECT_EQ(legend.text[1], "Mediatemperatur. Max=34.0°C Min=22.0°C ");
    // The basement is held at its 16 °C throughout.
    EXPECT_NEAR(shield.BaseOfBuilding.Basement.Value(1, 1).indoortemp(-40), 16, 1e-3);
    // The medium curve is scaled by the worked-out design: its coldest end at the top band.
    const auto blue = s.of("line", 0x800000);
    ASSERT_FALSE(blue.empty());
    EXPECT_NEAR(blue.front().y2, 1035, 1e-2);
    // A second drawing arrives at the same temperature.
    RecordingSurface again;
    EXPECT_NEAR(*DrawFloorHeat(again, shield, 1, 1, r, 8).designFloorTemp, 34, 1e-3);
    EXPECT_EQ(again.lines.size(), s.lines.size());
    // The legend in English, from the program's English texts.
    RecordingSurface english;
    const FloorHeatLegend en = DrawFloorHeat(english, shield, 1, 1, r, 8, '.', test::LanguageFile("english.cod"));
    EXPECT_EQ(en.text[1], "Medium temperature. Max=34.0°C Min=22.0°C ");
    for (const std::string& t : en.text)
        EXPECT_EQ(test::ForeignWords(t, test::ShownLanguage::English), std::vector<std::string>{}) << t;
}

TEST(FloorHeatCurve, WithoutAutoTheDesignTemperatureStays) {
    BuildingSheild_Class shield = HeatedBasement(false);
    RecordingSurface s;
    const FloorHeatLegend legend = DrawFloorHeat(s, shield, 1, 1, {-40, 40}, 8);
    EXPECT_FALSE(legend.designFloorTemp.has_value());
    EXPECT_FLOAT_EQ(shield.BaseOfBuilding.Floorheat.Value(1, 1).MediaTempHigh, 32);
}

}  // namespace
}  // namespace kd7
