// The shading calculation over the year, checked against sun positions
// worked out independently with the textbook formulas (true pi).
#include "climate/horizon/ShadingFactor.h"

#include "HorizonFakes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using test::FakeHorizonWindow;

constexpr double kTruePi = 3.14159265358979323846;

// Sun altitude in degrees at a solar hour, Cooper's declination.
double SunAltitudeDeg(int day, int hour, double latDeg) {
    const double decl = 23.45 * std::sin(2 * kTruePi * (284 + day) / 365) * kTruePi / 180;
    const double lat = latDeg * kTruePi / 180;
    const double h = (hour - 12) * 15 * kTruePi / 180;
    const double s = std::sin(decl) * std::sin(lat) + std::cos(decl) * std::cos(lat) * std::cos(h);
    return std::asin(std::max(-1.0, std::min(1.0, s))) * 180 / kTruePi;
}

// Sum of sin(altitude) over the model's sample hours of the given days,
// counting only altitudes above `above` degrees.
double SunSum(const std::vector<int>& days, double latDeg, double above = 0) {
    double sum = 0;
    for (int day : days)
        for (int hour = 0; hour <= 24; ++hour) {
            const double a = SunAltitudeDeg(day, hour, latDeg);
            if (a > 0 && a > above) sum += std::sin(a * kTruePi / 180);
        }
    return sum;
}

std::vector<int> OddDays(int from, int to) {
    std::vector<int> d;
    for (int day = from; day <= to; ++day)
        if (day % 2 == 1) d.push_back(day);
    return d;
}

ShadingFactor Flat() {
    ShadingFactor h;
    h.reset("Del");
    return h;
}

// Adds a part directly, as the editor would after reading it.
void AddObstruction(ShadingFactor& h, float from, float to, float bottom, float top, float density = 1) {
    const int n = h.NrOfPart() + 1;
    auto p = std::make_unique<ShadingFactorData>();
    p->PartNo = static_cast<std::int16_t>(n);
    p->AngleLow = from;
    p->AngleHigh = to;
    p->BottomAngleLow = p->BottomAngleHigh = bottom;
    p->TopAngleLow = p->TopAngleHigh = top;
    p->OpacBottomAngleLow = p->OpacBottomAngleHigh = p->OpacTopAngleLow = p->OpacTopAngleHigh = density;
    h.Part(n, std::move(p));
    h.NrOfPoint = static_cast<float>(n);
}

struct Calc {
    FakeHorizonWindow window;
    ScriptedUserDialogs ui;
    bool completed = false;
    void draw(ShadingFactor& h, float latitude) { completed = h.Draw(window, 0, latitude, ui); }
};

TEST(ShadingFactorCalculationTest, FlatHorizonGivesFactorOne) {
    ShadingFactor h = Flat();
    Calc run;
    run.draw(h, 59.33f);
    EXPECT_TRUE(run.completed);
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p) EXPECT_EQ(h.ShadingFactors(kind, d, p), 1.0f) << kind << d << p;
    EXPECT_GT(h.GetTotalCounter(1, 0, 1), 0);
    EXPECT_EQ(h.GetTotalCounter(1, 0, 1), h.GetShadeCounter(1, 0, 1));
    EXPECT_FALSE(run.window.busy);
    EXPECT_GE(run.window.busyCalls, 2);
    EXPECT_FALSE(run.window.manualModeVisible);
    EXPECT_EQ(run.window.diagrams, 0);
}

TEST(ShadingFactorCalculationTest, WholeSouthernSkyBlockedLeavesNoDirectSunOnTheSouthFacade) {
    ShadingFactor h = Flat();
    AddObstruction(h, -90, 90, 0, 90);
    Calc run;
    run.draw(h, 59.33f);
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(h.ShadingFactors(1, 1, p), 0.0f) << p;
        EXPECT_EQ(h.ShadingFactors(2, 1, p), 0.0f) << p;  // no sky seen either
        // The north facade sees only the northern sky: practically unshaded.
        EXPECT_NEAR(h.ShadingFactors(1, 4, p), 1.0, 0.002) << p;
    }
    // The sun at solar noon is behind the obstruction: the horizontal surface
    // keeps only the morning and evening sun of summer.
    EXPECT_LT(h.ShadingFactors(1, 0, 1), 0.1);
    EXPECT_EQ(h.ShadingFactors(1, 0, 2), 0.0f);
}

TEST(ShadingFactorCalculationTest, UniformHorizonAgainstAHandCalculation) {
    // An obstruction of 30 degrees all around blocks the sky rows 0 to 30.
    ShadingFactor h = Flat();
    h.Part(0)->TopAngleLow = h.Part(0)->TopAngleHigh = 30;
    Calc run;
    const double lat = 59.33;
    run.draw(h, static_cast<float>(lat));

    // Direct, horizontal: the sine-weighted sun hours above 30 degrees.
    const std::vector<int> all = OddDays(1, 365);
    const double direct = SunSum(all, lat, 30.07) / SunSum(all, lat);
    EXPECT_NEAR(h.ShadingFactors(1, 0, 0), direct, 0.005);
    EXPECT_EQ(h.ShadingFactors(1, 0, 2), 0.0f);  // the winter sun never gets above 30 degrees

    // Diffuse: the sky grid's weights 1 + y/90 for y = 33..90 over y = 0..90.
    const double open = 20 + (33.0 + 90.0) * 20 / 2 / 90;  // 33.667
    const double whole = 31 + (0.0 + 90.0) * 31 / 2 / 90;  // 46.5
    for (int d = 0; d <= 4; ++d)
        for (int p = 0; p <= 2; ++p)
            EXPECT_NEAR(h.ShadingFactors(2, d, p), 0.8 * open / whole + 0.2 * h.ShadingFactors(1, d, p), 2e-3)
                << d << p;
}

TEST(ShadingFactorCalculationTest, DensityLetsPartOfTheSunThrough) {
    ShadingFactor h = Flat();
    AddObstruction(h, -180, 180, 0, 90, 0.25f);  // a thin screen over the whole sky
    Calc run;
    run.draw(h, 59.33f);
    for (int d = 0; d <= 4; ++d) {
        EXPECT_NEAR(h.ShadingFactors(1, d, 0), 0.75, 1e-3) << d;
        EXPECT_NEAR(h.ShadingFactors(2, d, 0), 0.75, 1e-3) << d;
    }
}

class SunTotals : public ::testing::TestWithParam<double> {};

TEST_P(SunTotals, CountersAreTheSunHoursOfEachPeriod) {
    const double lat = GetParam();
    ShadingFactor h = Flat();
    Calc run;
    run.draw(h, static_cast<float>(lat));
    // Summer: the 36 days around midsummer (day 172), every second day,
    // hours 0 to 24 both included (the midnight sun counts twice).
    const double summer = SunSum(OddDays(172 - 17, 172 + 18), lat);
    EXPECT_NEAR(h.GetTotalCounter(1, 0, 1), summer, summer * 0.01);
    const double year = SunSum(OddDays(1, 365), lat);
    const double counted = h.GetTotalCounter(1, 0, 0) + h.GetTotalCounter(1, 0, 1) + h.GetTotalCounter(1, 0, 2);
    EXPECT_NEAR(counted, year, year * 0.005);
}

INSTANTIATE_TEST_SUITE_P(Latitudes, SunTotals, ::testing::Values(59.33, 70.0));

TEST(ShadingFactorCalculationTest, ReferenceDaysAndSunPathDeclinations) {
    ShadingFactor h = Flat();
    Calc run;
    run.draw(h, 59.33f);
    EXPECT_FLOAT_EQ(h.Latitude, 59.33f);
    EXPECT_FLOAT_EQ(h.LatitudeRad, static_cast<float>(59.33 / 180 * 3.14));
    const double toDeg = 180 / kTruePi;
    EXPECT_NEAR(h.SummerDecl * toDeg, 23.44, 0.02);
    EXPECT_NEAR(h.WinterDecl * toDeg, -23.44, 0.02);
    EXPECT_EQ(h.GetDecla(0), h.SummerDecl);
    EXPECT_EQ(h.GetDecla(8), h.WinterDecl);
    // The middle curve is the equinox, the others step down from midsummer.
    EXPECT_LT(std::fabs(h.GetDecla(4) * toDeg), 1.5);
    for (int i = 1; i <= 4; ++i) EXPECT_LT(h.GetDecla(i), h.GetDecla(i - 1));
}

TEST(ShadingFactorCalculationTest, SouthernHemisphereHasItsSummerInDecember) {
    ShadingFactor h = Flat();
    Calc run;
    run.draw(h, -33.9f);
    EXPECT_LT(h.SummerDecl, -0.40);
    EXPECT_GT(h.WinterDecl, 0.40);
    // Summer counts the long December days.
    EXPECT_GT(h.GetTotalCounter(1, 0, 1), h.GetTotalCounter(1, 0, 2) * 1.5);
}

TEST(ShadingFactorCalculationTest, PolarNightFallsBackToTheYearAndTakesTheFirstDarkDay) {
    ShadingFactor h = Flat();
    AddObstruction(h, -45, 45, 0, 10);
    Calc run;
    run.draw(h, 80.0f);
    // The noon sun is down on 1 January already: the winter period is the
    // days 1 to 19, all dark.
    EXPECT_EQ(h.WinterDecl, static_cast<float>(ShadingFactor::Declination(1)));
    EXPECT_EQ(h.GetTotalCounter(1, 0, 2), 0.0f);
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d) EXPECT_EQ(h.ShadingFactors(kind, d, 2), h.ShadingFactors(kind, d, 0));
    EXPECT_LT(h.ShadingFactors(1, 1, 0), 1.0f);
}

TEST(ShadingFactorCalculationTest, TropicalSitesWithTheSunInTheZenith) {
    for (float lat : {0.0f, 10.0f, 23.4f, -23.4f}) {
        ShadingFactor h = Flat();
        Calc run;
        EXPECT_NO_THROW(run.draw(h, lat)) << lat;
        EXPECT_EQ(h.ShadingFactors(1, 0, 0), 1.0f);
    }
    for (int day = 1; day <= 365; ++day) {
        const float d = static_cast<float>(ShadingFactor::Declination(day));
        EXPECT_LE(ShadingFactor::Altitude(d, d, 0), 1.5707964f);
    }
}

TEST(ShadingFactorCalculationTest, StoppedRunKeepsTheDaysDone) {
    ShadingFactor h = Flat();
    AddObstruction(h, -90, 90, 0, 5);
    Calc run;
    // Five reports before the main loop, then one per day: days 1, 3 and 5.
    run.ui.cancelProgressAfter(8);
    run.draw(h, 59.33f);
    EXPECT_FALSE(run.completed);
    EXPECT_TRUE(h.RunV());
    EXPECT_EQ(h.GetTotalCounter(1, 0, 0), 0.0f);
    EXPECT_EQ(h.GetTotalCounter(1, 0, 1), 0.0f);
    // The low January sun: the model's 3.14 lifts it by some hundredths of
    // a degree, a few percent of its sine near sunrise.
    const double done = SunSum({1, 3, 5}, 59.33);
    EXPECT_NEAR(h.GetTotalCounter(1, 0, 2), done, done * 0.03);
    // The summer has no sun of its own and takes the year's value.
    EXPECT_EQ(h.ShadingFactors(1, 1, 1), h.ShadingFactors(1, 1, 0));
    EXPECT_EQ(h.ShadingFactors(1, 1, 2), h.ShadingFactors(1, 1, 0));

    // The next run starts afresh.
    Calc again;
    again.draw(h, 59.33f);
    EXPECT_TRUE(again.completed);
    EXPECT_FALSE(h.RunV());
}

TEST(ShadingFactorCalculationTest, ManualModeChangesNothingButTheDisplay) {
    ShadingFactor h = Flat();
    AddObstruction(h, -90, 90, 0, 30);
    h.ShadingFactors(1, 1, 1, 0.42f);
    const ShadingFactor before = h;
    Calc run;
    run.window.manual = true;
    run.draw(h, 59.33f);
    EXPECT_TRUE(run.window.manualModeVisible);
    EXPECT_EQ(h, before);
    EXPECT_TRUE(run.ui.said().empty());
    EXPECT_FALSE(run.window.busy);
}

TEST(ShadingFactorCalculationTest, TheEditorGetsItsDiagramAndTheProgressEnds) {
    ShadingFactor h = Flat();
    Calc run;
    run.window.windowName = "HorizontalShading";
    run.draw(h, 59.33f);
    EXPECT_EQ(run.window.diagrams, 1);
    ASSERT_FALSE(run.ui.progressValues.empty());
    EXPECT_EQ(run.ui.progressValues.front(), 0.0);
    EXPECT_NEAR(run.ui.progressValues.back(), 0.05, 1e-9);  // the step before the end
    for (std::size_t i = 1; i < run.ui.progressValues.size() - 1; ++i)
        if (i > 5) {
            EXPECT_GE(run.ui.progressValues[i], run.ui.progressValues[i - 1]);
        }
}

TEST(ShadingFactorCalculationTest, ZeroRebuildsTheSkyAndClearsTheCounters) {
    ShadingFactor h = Flat();
    Calc run;
    run.draw(h, 59.33f);
    AddObstruction(h, -10, 10, 0, 20);
    const float factor = h.ShadingFactors(1, 1, 1);
    h.Zero_(run.window, 0, run.ui);
    EXPECT_EQ(h.GetSkyView(180, 10), 0.0f);
    EXPECT_EQ(h.GetSkyView(100, 10), 1.0f);
    EXPECT_EQ(h.GetTotalCounter(1, 0, 1), 0.0f);
    EXPECT_EQ(h.ShadingFactors(1, 1, 1), factor);

    // A print page: no progress, and with Manual ticked nothing at all.
    ShadingFactor p = Flat();
    AddObstruction(p, -10, 10, 0, 20);
    FakeHorizonWindow page;
    page.windowName = "HorizontalShadingPrint";
    ScriptedUserDialogs ui;
    p.Zero_(page, 0, ui);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(p.GetSkyView(180, 10), 0.0f);
    page.manual = true;
    ShadingFactor q = Flat();
    AddObstruction(q, -10, 10, 0, 20);
    q.Zero_(page, 0, ui);
    EXPECT_EQ(q.GetSkyView(180, 10), 1.0f);
    EXPECT_FALSE(page.manualModeVisible);
}

TEST(ShadingFactorCalculationTest, SetShadingFactorsFallsBackWithoutWeight) {
    ShadingFactor h = Flat();
    Calc run;
    h.Zero_(run.window, 0, run.ui);  // counters all 0
    h.SetShadingFactors();
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p) EXPECT_EQ(h.ShadingFactors(kind, d, p), 1.0f);
}

}  // namespace
}  // namespace kd7
