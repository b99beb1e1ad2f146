#include "model/supply/SolarUnitProduction.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kd7 {
namespace {

using test::RecordingSurface;
using Stroke = RecordingSurface::Line;

int Count(const RecordingSurface& s, Colour colour) {
    int n = 0;
    for (const Stroke& l : s.lines) n += l.colour == colour;
    return n;
}

// The user scale as left, top, right, bottom.
std::array<double, 4> Scale(const RecordingSurface& s) {
    return {s.scaleLeft(), s.scaleTop(), s.scaleLeft() + s.scaleWidth(), s.scaleTop() + s.scaleHeight()};
}

constexpr Colour kLightBlue = RGB(192, 192, 255);

// A collector with a simple model: radiation 500 W/m2 direct and 200 W/m2
// diffuse in every class, losses UValue * (40 - t) + MediaMass per m2 at
// class temperature t, never below 0.
class FakeCollector final : public SolarCollectorUnit {
public:
    std::unique_ptr<SolarCollectorUnit> NewCopy() const override { return std::make_unique<FakeCollector>(*this); }
    float SolarArea() const override { return area; }
    float SolarOptimation() const override { return optimation; }
    void SetSolarEfficiencyDirect(float v) override { effDirect = v; }
    void SetSolarEfficiencyDiffuse(float v) override { effDiffuse = v; }
    void SetSolarUValue(float v) override { uValue = v; }
    void SetSolarMediaMass(float v) override { mediaMass = v; }
    void Right() override { prepared = true; }
    float SolarProdFast(std::int16_t i) const override {
        const double t = i / 2.0;
        const double p = area * (effDirect * 500.0 + effDiffuse * 200.0 - uValue * (40 - t) - mediaMass);
        return static_cast<float>(p > 0 ? p : 0);
    }
    // Delivers half of every need, once prepared.
    void CalcForTemp(std::string_view, std::int16_t, const UnitPowerTable& need, UnitPowerTable& prod,
                     UnitPowerTable&, float&, float&) override {
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 3; ++j) prod[k][j] = prepared ? need[k][j] / 2 : 0;
    }

    float area = 2;
    float optimation = 0;
    float effDirect = 0.8f;
    float effDiffuse = 0.5f;
    float uValue = 4;
    float mediaMass = 10;
    bool prepared = false;
};

// Two classes with hours: 0 degrees (1000 day and 1400 night hours) and
// 10 degrees (500 and 700).
SolarYearInput TwoClassYear() {
    SolarYearInput y;
    y.Kv_HoursByClass(1, 0) = 1000;
    y.Kv_HoursByClass(2, 0) = 1400;
    y.Kv_HoursByClass(1, 20) = 500;
    y.Kv_HoursByClass(2, 20) = 700;
    y.FirstHourClass = y.FirstClimateClass = 0;
    y.LastHourClass = y.LastClimateClass = 20;
    return y;
}

TEST(DrawCollectorAzimuth, StrokesAndNames) {
    RecordingSurface pic;
    float azimuth = 0;
    std::string facing, opposite;
    DrawCollectorAzimuth(pic, azimuth, facing, opposite);
    EXPECT_EQ(pic.clears, 1);
    EXPECT_EQ(pic.calls.front().what, "clear");
    EXPECT_EQ(Scale(pic), (std::array<double, 4>{-2, -2, 2, 2}));
    ASSERT_EQ(pic.lines.size(), 13u);
    for (const Stroke& l : pic.lines) EXPECT_EQ(l.width, 4);
    EXPECT_EQ(Count(pic, 0), 2);
    EXPECT_EQ(Count(pic, kLightBlue), 11);
    // The collector itself: across the circle through angle 0.
    EXPECT_NEAR(pic.lines[0].x1, 1, 1e-6);
    EXPECT_NEAR(pic.lines[0].y1, 0, 1e-4);
    EXPECT_NEAR(pic.lines[0].x2, -1, 1e-6);
    EXPECT_EQ(facing, "South");
    EXPECT_EQ(opposite, "North");

    const struct {
        float in, normalised;
        const char* facing;
        const char* opposite;
    } cases[] = {
        {-90, 270, "East", "West"},        {360, 360, "South", "North"}, {22.5f, 22.5f, "South-west", "North-east"},
        {725, 5, "South", "North"},        {100, 100, "West", "East"},   {130, 130, "North-west", "South-east"},
        {180, 180, "North", "South"},      {210, 210, "North-east", "South-west"},
        {300, 300, "South-east", "North-west"}, {337.5f, 337.5f, "South", "North"},
    };
    for (const auto& c : cases) {
        float a = c.in;
        DrawCollectorAzimuth(pic, a, facing, opposite);
        EXPECT_FLOAT_EQ(a, c.normalised) << c.in;
        EXPECT_EQ(facing, c.facing) << c.in;
        EXPECT_EQ(opposite, c.opposite) << c.in;
    }
    // Names come from the language texts when a lookup is given.
    float a = 0;
    DrawCollectorAzimuth(pic, a, facing, opposite, [](int n) { return n == 620 ? "Söder" : "Norr"; });
    EXPECT_EQ(facing, "Söder");
    EXPECT_EQ(opposite, "Norr");
    // The eastern half too: no fixed words of either language.
    const auto swedish = [](int n) -> std::string {
        switch (n) {
            case 618: return "Öster";
            case 619: return "Väster";
            case 7346: return "Sydväst";
            case 7347: return "Nordväst";
            case 7348: return "Sydost";
            case 7349: return "Nordost";
            default: return "?";
        }
    };
    const struct {
        float azimuth;
        const char* facing;
        const char* opposite;
    } east[] = {{210, "Nordost", "Sydväst"}, {270, "Öster", "Väster"}, {300, "Sydost", "Nordväst"}};
    for (const auto& c : east) {
        a = c.azimuth;
        DrawCollectorAzimuth(pic, a, facing, opposite, swedish);
        EXPECT_EQ(facing, c.facing) << c.azimuth;
        EXPECT_EQ(opposite, c.opposite) << c.azimuth;
    }
}

TEST(DrawCollectorTilt, SideLines) {
    RecordingSurface pic;
    float tilt = 300;
    DrawCollectorTilt(pic, tilt);
    EXPECT_EQ(pic.clears, 1);
    EXPECT_EQ(Scale(pic), (std::array<double, 4>{-2, 2, 2, -2}));
    EXPECT_EQ(Count(pic, 0), 1);
    EXPECT_EQ(Count(pic, kLightBlue), 3);
    for (const Stroke& l : pic.lines) EXPECT_EQ(l.width, 4);

    RecordingSurface flat;
    tilt = -90;
    DrawCollectorTilt(flat, tilt);
    EXPECT_FLOAT_EQ(tilt, 270);
    EXPECT_EQ(Count(flat, kLightBlue), 4);
    // Each side line is parallel to the collector at a distance sin(4k).
    const Stroke& c = flat.lines[0];
    for (std::size_t n = 1; n < flat.lines.size(); ++n) {
        const Stroke& s = flat.lines[n];
        const double cross = (c.x2 - c.x1) * (s.y2 - s.y1) - (c.y2 - c.y1) * (s.x2 - s.x1);
        EXPECT_NEAR(cross, 0, 1e-3);
    }
    EXPECT_NEAR(std::fabs(flat.lines[1].x1 - flat.lines[0].x1), std::sin(4 * 3.1416 / 180), 1e-4);
}

// Area 2 m2. Radiation (efficiencies 1, no losses): 700 W/m2, 1400 W in
// each class: peak 1400 W; only class 0 counts for it (its range ends one
// class early): 1400 * 2400 h = 3.36 MWh, 1680 kWh/m2.
// Without losses: 2 * (400 + 100) = 1000 W; 1000 * (2400 + 1200) = 3.6 MWh.
// With losses: at 0 degrees 2 * (500 - 160 - 10) = 660 W, at 10 degrees
// 2 * (500 - 120 - 10) = 740 W: peak 740 W, 660 * 2400 + 740 * 1200 =
// 2472 kWh, 1236 kWh/m2.
TEST(SolarUnitProduction, FiguresByHand) {
    FakeCollector unit;
    std::array<std::string, 10> texts;
    SolarUnitProduction(unit, TwoClassYear(), texts);
    EXPECT_EQ(texts[0], "700");
    EXPECT_EQ(texts[1], "1.4");
    EXPECT_EQ(texts[2], "500");
    EXPECT_EQ(texts[3], "370");
    EXPECT_EQ(texts[4], "1680");
    EXPECT_EQ(texts[5], "1800");
    EXPECT_EQ(texts[6], "1236");
    EXPECT_EQ(texts[7], "2.5");
    EXPECT_EQ(texts[8], "1236.0");
    EXPECT_EQ(texts[9], "2472.0");
    // The caller's unit keeps its settings.
    EXPECT_FLOAT_EQ(unit.uValue, 4);
    EXPECT_FLOAT_EQ(unit.effDirect, 0.8f);
    // The system's decimal sign.
    SolarUnitProduction(unit, TwoClassYear(), texts, ',');
    EXPECT_EQ(texts[1], "1,4");
}

TEST(SolarUnitProduction, SmallAreas) {
    FakeCollector unit;
    unit.area = 0;
    std::array<std::string, 10> texts;
    texts[8] = "kept";
    SolarUnitProduction(unit, TwoClassYear(), texts);
    for (int e : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(texts[static_cast<std::size_t>(e)], "-") << e;
    EXPECT_EQ(texts[1], "0.0");
    EXPECT_EQ(texts[7], "0.0");
    EXPECT_EQ(texts[9], "0.0");
    EXPECT_EQ(texts[8], "kept");

    unit.area = 0.0005f;
    SolarUnitProduction(unit, TwoClassYear(), texts);
    for (int e : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(texts[static_cast<std::size_t>(e)], "-") << e;
    // 0.0005 * 330 W * 2400 h + 0.0005 * 370 * 1200 = 618 Wh: 1236 kWh/m2.
    EXPECT_EQ(texts[8], "1236.0");
}

TEST(SolarUnitProduction, OneClassWithHours) {
    FakeCollector unit;
    SolarYearInput year;
    year.Kv_HoursByClass(1, 0) = 10;
    std::array<std::string, 10> texts;
    SolarUnitProduction(unit, year, texts);
    EXPECT_EQ(texts[0], "0");
    EXPECT_EQ(texts[1], "0.0");
    EXPECT_EQ(texts[4], "0");
    EXPECT_EQ(texts[2], "500");  // 1000 W without losses on 2 m2
    EXPECT_EQ(texts[9], "6.6");  // 660 W for 10 h
}

// Needs: class 0 has a radiator need of 1000 W in both day parts; class 20
// has a need in the night part only and is skipped. The unit delivers half:
// 500 * 1000 h + 500 * 1400 h = 1.2 MWh.
TEST(SolarUnitProductionText, UsedProduction) {
    FakeCollector unit;
    SolarYearInput year = TwoClassYear();
    year.Lv_RadNeedByClass(1, 0) = 1000;
    year.Lv_RadNeedByClass(2, 0) = 1000;
    year.Lv_WaterNeedByClass(2, 20) = 5000;
    std::array<std::string, 10> texts;
    SolarUnitProductionText(unit, year, texts);
    EXPECT_EQ(texts[6], "1236");
    EXPECT_EQ(texts[8], "600000.0");
    EXPECT_EQ(texts[9], "1200.0000");  // below 10 MWh: four decimals
    EXPECT_FALSE(unit.prepared);

    unit.optimation = 1;
    SolarUnitProductionText(unit, year, texts);
    EXPECT_EQ(texts[8], texts[6]);
    EXPECT_EQ(texts[9], texts[7]);
}

TEST(SolarUnitProductionText, DecimalsBySize) {
    FakeCollector unit;
    const struct {
        float hours;
        float need;
        const char* text;
    } cases[] = {
        {100, 1000, "50.0000"},                // 50 000 Wh
        {1000, 4e7f, "20000000"},              // 2e10 Wh
        {1000, 4e6f, "2000000.0"},             // 2e9 Wh
    };
    for (const auto& c : cases) {
        SolarYearInput year;
        year.Kv_HoursByClass(1, 0) = c.hours;
        year.Lv_RadNeedByClass(1, 0) = c.need;
        std::array<std::string, 10> texts;
        SolarUnitProductionText(unit, year, texts);
        EXPECT_EQ(texts[9], c.text) << c.need;
    }
}

}  // namespace
}  // namespace kd7
