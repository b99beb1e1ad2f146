// The diagram read-out on a registry and class hours set by hand: which
// types read curves, the nearest curve and its ties, the class beyond the
// last, and the temperatures and hours at a place of the duration axis.
#include "output/graphs/CursorReadout.h"
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// Class t at x (t + 100) / 2 on both day parts; curve 1 at y 10, curve 2 at y 20.
std::unique_ptr<CurveRegistry> Registry() {
    auto r = std::make_unique<CurveRegistry>();
    r->CurveCount = 2;
    for (int d = 1; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t) {
            r->CurvePlotY(d, 0, t) = static_cast<float>((t + 100) / 2.0);
            r->Put(d, 1, t, 10, 1.5 * t);
            r->Put(d, 2, t, 20, 100 + t);
        }
    r->Entry(1, "Förluster", "W/m²", RGB(255, 0, 0), RGB(255, 255, 255));
    r->Entry(2, "Solvärme", "W/m²", RGB(0, 0, 255), RGB(255, 255, 0));
    return r;
}

MapTextTable Texts() {
    MapTextTable t;
    t.SetStrings(1213, "Avläsning i diagrammet");
    t.SetStrings(1214, "Varaktighet:");
    t.SetStrings(1215, "timmar");
    t.SetStrings(3234, "Dag ");
    t.SetStrings(3235, "Natt ");
    return t;
}

TEST(CursorReadout, OnlyTheTemperatureAndPowerDiagramsReadCurves) {
    const auto r = Registry();
    const MapTextTable t = Texts();
    for (int type : {2, 3, 4, -3}) EXPECT_FALSE(ShowCurvID(*r, type, 1, 400, 275, &t)) << type;
    for (int type : {-2, -1, 0, 1}) EXPECT_TRUE(ShowCurvID(*r, type, 1, 400, 275, &t)) << type;
}

TEST(CursorReadout, TheNearestCurveIsNamedAndATieKeepsTheLowerNumber) {
    const auto r = Registry();
    const MapTextTable t = Texts();
    // Building temperature: y 275 is (500 - 275) / 15 = 15, as far from 10 as from 20.
    auto tie = ShowCurvID(*r, -1, 1, 400, 275, &t);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->curve, 1);
    // y 230 is 18: curve 2. x 400 is x0 50, the class whose x first reaches it: t = 0.
    auto two = ShowCurvID(*r, -1, 1, 400, 230, &t);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->curve, 2);
    EXPECT_EQ(two->tempClass, 0);
    EXPECT_EQ(two->lines[0], "Avläsning i diagrammet");
    EXPECT_EQ(two->lines[1], "Solvärme");
    EXPECT_EQ(two->lines[2], "Varaktighet: 0 timmar");
    EXPECT_EQ(two->lines[3], "100.00  W/m²");
    // x0 50 is 50 × 36.5 = 1825 hours of the day part, 50 × 52 = 2600 of the night.
    EXPECT_EQ(two->lines[4], "X=1825.00 - Y=18.00");
    EXPECT_EQ(ShowCurvID(*r, -1, 2, 400, 230, &t)->lines[4], "X=2600.00 - Y=18.00");
    EXPECT_EQ(two->background, RGB(0, 0, 255));
    EXPECT_EQ(two->foreground, RGB(255, 255, 0));
    // The power diagram grows upward from its zero line at picture y 545, 670
    // units for its scale of 40 W/m²; in the room temperatures' band under it
    // (20 °C at -0.57, 30 °C at -0.35 of the scale) the figure is the temperature.
    const struct {
        double pictureY, shown;
    } power[] = {{545, 0}, {545 - 670 * 20 / 40.0, 20}, {545 - 670, 40}, {545 + 670 * 0.1, -4},
                 {545 + 670 * 0.57, 20}, {545 + 670 * 0.46, 25}, {545 + 670 * 0.35, 30}};
    for (const auto& p : power) {
        auto at = ShowCurvID(*r, 1, 1, 400, p.pictureY, &t);
        ASSERT_TRUE(at) << p.pictureY;
        EXPECT_NEAR(at->yShown, p.shown, 1e-9) << p.pictureY;
    }
}

TEST(CursorReadout, BeyondTheLastClassOrWithoutValuesNothingIsShown) {
    auto r = Registry();
    const MapTextTable t = Texts();
    EXPECT_FALSE(ShowCurvID(*r, 0, 1, 706, 300, &t));  // x0 101: past every class
    for (int k = 1; k <= 2; ++k)
        for (int tc = -100; tc <= 100; ++tc) r->CurvePlotY(1, k, tc) = kNoValue;
    EXPECT_FALSE(ShowCurvID(*r, 0, 1, 400, 300, &t));
    // Left of the axis the search stops at class -100.
    auto r2 = Registry();
    EXPECT_EQ(ShowCurvID(*r2, 0, 1, 40, 300, &t)->tempClass, -100);
}

// Day part 1: classes 0..9 with 365 hours each; night: 511 each.
std::unique_ptr<GraphData> Hours() {
    auto g = std::make_unique<GraphData>();
    for (int d = 1; d <= 2; ++d) {
        g->Kl_FirstTempClass(d) = 0;
        g->Kl_LastTempClass(d) = 9;
        g->Kv_HoursOfDayPart(d) = d == 1 ? 3650 : 5110;
        for (int t = 0; t <= 9; ++t) g->Kv_HoursByTemp(d, t) = d == 1 ? 365 : 511;
        for (int t = -100; t <= 100; ++t) g->Kv_OutdoorTempByTemp(d, t) = static_cast<float>(t / 2.0 + 0.25);
    }
    return g;
}

TEST(DurationReadout, TheEndsOfTheAxisGiveNoHoursAndAllHours) {
    const auto g = Hours();
    const MapTextTable t = Texts();
    for (double x : {100.0, 40.0}) {
        const DurationReadout r = DurationAt(*g, 1, 1, x, 300, &t);
        EXPECT_EQ(r.Ftemp[4], "0");
        EXPECT_EQ(r.Ftemp[5], "0");
    }
    for (double x : {700.0, 820.0}) {
        const DurationReadout r = DurationAt(*g, 1, 1, x, 300, &t);
        EXPECT_EQ(r.Ftemp[4], "3650");
        EXPECT_EQ(r.Ftemp[5], "5110");
        // All hours counted: the top of the last class, 9 / 2 °C.
        EXPECT_EQ(r.Ftemp[0], "4.5");
        EXPECT_EQ(r.Ftemp[1], "4.5");
    }
}

TEST(DurationReadout, HalfwayTheTemperatureIsTheTopOfTheClassThatHoldsHalfTheHours) {
    const auto g = Hours();
    const MapTextTable t = Texts();
    // x 400: half the hours, reached at the end of class 4 (2 °C) in both day parts.
    const DurationReadout r = DurationAt(*g, -1, 2, 400, 350, &t);
    EXPECT_EQ(r.Ftemp[0], "2.0");
    EXPECT_EQ(r.Ftemp[1], "2.0");
    // The outdoor temperature of class Int(2 × 2.0) = 4: 2.25.
    EXPECT_EQ(r.Ftemp[2], "2.3");
    EXPECT_EQ(r.Ftemp[4], "1820");  // Int(0.5 × 365) × 10
    EXPECT_EQ(r.Ftemp[5], "2550");
    // The building-temperature diagram names the night picture: (500 - 350) / 50 × 3 = 9.
    EXPECT_EQ(r.caption, "Natt 9.00");
    EXPECT_TRUE(DurationAt(*g, 1, 2, 400, 350, &t).caption.empty());
    // A quarter of the day part's hours: 912.5 h, half-way into class 2,
    // which spans 0.5 .. 1.0 °C: 0.75.
    EXPECT_EQ(DurationAt(*g, 1, 1, 250, 0, &t).Ftemp[0], "0.8");
    EXPECT_EQ(DurationAt(*g, 1, 1, 250, 0, &t).Ftemp[4], "910");
}

}  // namespace
}  // namespace kd7
