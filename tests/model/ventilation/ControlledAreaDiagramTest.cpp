// The controlled area's power diagram against hand calculations: a part of
// one outer wall (1 m², U 1, Hout = 1 W/K) and nothing else, kept between
// 10 and 25 °C, so its heating power is 10 − To and its cooling power
// To − 25 W; 1000 hours of each day part per class.
#include "model/ventilation/ControlledAreaDiagram.h"

#include <RecordingSurface.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

constexpr Colour kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

ExternalBuildingPart OneWall() {
    ExternalBuildingPart p;
    for (int s = 0; s <= 6; ++s) p.Area(s) = 0, p.Uval(s) = 0, p.GlasPart(s) = 0;
    p.Area(1) = 1;
    p.Uval(1) = 1;
    p.BuildingTempLogic = 0;
    p.FlowTempLogic = 0;
    for (int m = 0; m <= 3; ++m) {
        p.Flow(m) = 0, p.FlowTemp(m) = 0, p.AirCooling(m) = 0;
        p.Internalload(m) = 0, p.InternalloadE(m) = 0;
        p.LowTemp(m) = 10, p.MaxTemp(m) = 25;
        p.StartAirtempcooltemp(m) = 40, p.StopAirtempcooltemp(m) = 45;
    }
    return p;
}

struct Fixture {
    ExternalPartSiteTables site;
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> indoor{};
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> hours{};
    Fixture() {
        for (int t = -100; t <= 100; ++t)
            for (int d = 0; d <= 2; ++d) {
                site.ClassTemp(d, t) = t / 2.0f;  // class t is t / 2 °C
                hours(d, t) = d == 0 ? 2000 : 1000;
                if (d > 0) indoor(1, d, t) = 21;
            }
    }
    ControlledAreaRun run(int lo, int hi) {
        ControlledAreaRun r;
        r.lowClass = lo, r.highClass = hi;
        r.indoor = &indoor;
        r.hours = &hours;
        return r;
    }
};

TEST(ControlledAreaDiagram, EnergiesAreThePowersTimesTheHoursOfEachDayPart) {
    struct Case {
        int lo, hi;
        double heating, cooling;  // Wh of each day part
        int greenLines, blueLines;
    };
    // -1..1 °C: (11 + 10.5 + 10 + 9.5 + 9) W × 1000 h; 30..31 °C:
    // (5 + 5.5 + 6) W × 1000 h; -40 °C: 50 W, no segment at exactly 50.
    const Case cases[] = {{-2, 2, 50000, 0, 10, 0}, {60, 62, 0, 16500, 0, 6}, {-80, -80, 50000, 0, 0, 0}};
    for (const Case& c : cases) {
        Fixture f;
        ExternalBuildingPart part = OneWall();
        test::RecordingSurface s;
        const ControlledAreaEnergies e = DrawControlledAreaPowers(part, f.site, f.run(c.lo, c.hi), s);
        SCOPED_TRACE(c.lo);
        EXPECT_NEAR(e.heatingDay, c.heating, 1e-3);
        EXPECT_NEAR(e.heatingNight, c.heating, 1e-3);
        EXPECT_NEAR(e.coolingDay, c.cooling, 1e-3);
        EXPECT_NEAR(e.coolingNight, c.cooling, 1e-3);
        EXPECT_EQ(s.count("line", kGreen), c.greenLines);
        EXPECT_EQ(s.count("line", kBlue), c.blueLines);
        // The building's indoor temperature, one segment per class, red at night, dark red by day.
        EXPECT_EQ(s.count("line", RGB(255, 0, 0)), c.hi - c.lo + 1);
        EXPECT_EQ(s.count("line", RGB(128, 0, 0)), c.hi - c.lo + 1);
    }
}

TEST(ControlledAreaDiagram, SegmentsRunFromTheClassBelowOnTheTemperatureScale) {
    Fixture f;
    ExternalBuildingPart part = OneWall();
    test::RecordingSurface s;
    DrawControlledAreaPowers(part, f.site, f.run(-2, 2), s);
    ASSERT_FALSE(s.calls.empty());
    const auto scale = s.of("scale", 0);
    ASSERT_FALSE(scale.empty());
    EXPECT_EQ(scale.front().x1, -25);
    EXPECT_EQ(scale.front().y1, 60);
    EXPECT_EQ(scale.front().x2, 45);
    EXPECT_EQ(scale.front().y2, -10);
    const auto green = s.of("line", kGreen);
    ASSERT_EQ(green.size(), 10u);
    // Night pass, class -1 (-0.5 °C, 10.5 W) from class -2 (-1 °C, 11 W).
    EXPECT_DOUBLE_EQ(green[1].x1, -1.0);
    EXPECT_NEAR(green[1].y1, 11.0, 1e-5);
    EXPECT_DOUBLE_EQ(green[1].x2, -0.5);
    EXPECT_NEAR(green[1].y2, 10.5, 1e-5);
    // The part's air temperature is held at its lowest limit, drawn twice as wide.
    int air = 0;
    for (const auto& l : s.lines)
        if (l.width == 2) {
            ++air;
            EXPECT_NEAR(l.y2, 10.0, 1e-5);
        }
    EXPECT_EQ(air, 10);
}

TEST(ControlledAreaDiagram, WithoutRunTablesOnlyTheAxesAreDrawn) {
    ExternalBuildingPart part = OneWall();
    const ExternalBuildingPart before = part;
    test::RecordingSurface s;
    const ControlledAreaEnergies e = DrawControlledAreaPowers(part, ExternalPartSiteTables{}, ControlledAreaRun{}, s);
    EXPECT_EQ(e.heatingDay + e.heatingNight + e.coolingDay + e.coolingNight, 0);
    EXPECT_EQ(s.count("line", kGreen) + s.count("line", RGB(255, 0, 0)), 0);
    EXPECT_GT(s.count("line", 0), 60);  // the axes and their marks
    EXPECT_TRUE(part == before);
}

}  // namespace
}  // namespace kd7
