/*
 * Sketches how a solar collector is turned and tilted, and condenses a year's climate classes into
 * ten formatted figures. Both drawing functions first wrap the caller's angle and then take their
 * points from a fan of unit-circle points around it, so the wrapping has to come first. Both text
 * functions let one helper fill entries 0 to 7 and differ in entries 8 and 9: one sums the unit as
 * it stands, the other runs a copy against the heat needs class by class. Changed settings go only
 * into copies, so the caller's unit stays as it was.
 */
#include "model/supply/SolarUnitProduction.h"

#include "platform/Numerics.h"
#include "base/FormatPattern.h"
#include "base/Trigmetric.h"

namespace kd7 {

namespace {

constexpr Colour kBlack = 0;
constexpr Colour kLightBlue = RGB(192, 192, 255);

struct Point {
    double x = 0;
    double y = 0;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator-(Point a) { return {-a.x, -a.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }

// 21 points on the unit circle 4 degrees apart, angle - 40 to angle + 40;
// P(k) for k = -10..10.
struct CirclePoints {
    std::array<Point, 21> p{};
    explicit CirclePoints(float angle) {
        for (int k = -10; k <= 10; ++k)
            p[static_cast<std::size_t>(k + 10)] = {Trigmetric::CosDeg(angle + 4.0 * k), Trigmetric::SinDeg(angle + 4.0 * k)};
    }
    // The shift by 10 maps k = -10..10 onto entries 0..20; k is not checked, so callers must keep
    // to that range.
    Point operator()(int k) const { return p[static_cast<std::size_t>(k + 10)]; }
};

void Line(DrawingSurface& pic, Point a, Point b, Colour colour) {
    pic.setForeColour(colour);
    pic.line(a.x, a.y, b.x, b.y);
}

// Works in the caller's variable: -30 becomes 330 and 400 becomes 40, while exactly 360 stays 360,
// so code that follows must accept both ends.
void NormaliseAngle(float& angle) {
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
}

std::string EnglishText(int number) {
    switch (number) {
    case 617: return "North";
    case 618: return "East";
    case 619: return "West";
    case 620: return "South";
    case 7346: return "South-west";
    case 7347: return "North-west";
    case 7348: return "South-east";
    case 7349: return "North-east";
    default: return {};
    }
}

struct VariantSum {
    float E = 0;     // Wh over the year
    float Pmax = 0;  // largest mean power of a class, W
};

// Both ends of the class range count, and a range with first above last gives zeros. A class with
// 500 W, 3 day hours and 5 night hours adds 4000 Wh. Pmax ignores the hours, so the chosen range
// alone decides which classes can set the peak.
VariantSum SumOverClasses(const SolarCollectorUnit& u, const SolarYearInput& year, int first, int last) {
    VariantSum s;
    for (int i = first; i <= last; ++i) {
        const float p = u.SolarProdFast(static_cast<std::int16_t>(i));
        const float h = CSng(static_cast<double>(year.Kv_HoursByClass(1, i)) + year.Kv_HoursByClass(2, i));
        s.E = CSng(s.E + static_cast<double>(p) * h);
        if (p > s.Pmax) s.Pmax = p;
    }
    return s;
}

// Entries 0 to 7, common to both texts.
void RadiationAndHeatTexts(const SolarCollectorUnit& unit, const SolarYearInput& year,
                           std::array<std::string, 10>& texts, char ds) {
    // With both efficiencies at 1 and neither heat loss nor media mass, the copy's yield stands
    // for the radiation itself.
    auto u1 = unit.NewCopy();
    u1->SetSolarEfficiencyDiffuse(1);
    u1->SetSolarEfficiencyDirect(1);
    u1->SetSolarUValue(0);
    u1->SetSolarMediaMass(0);
    // The last class with hours is not part of the radiation sum.
    const VariantSum v1 = SumOverClasses(*u1, year, year.FirstHourClass, year.LastHourClass - 1);

    // This copy keeps the unit's own efficiencies and drops only the losses; the third copy below
    // keeps everything, so the difference between their sums is what the losses cost.
    auto u2 = unit.NewCopy();
    u2->SetSolarUValue(0);
    u2->SetSolarMediaMass(0);
    const VariantSum v2 = SumOverClasses(*u2, year, year.FirstClimateClass, year.LastClimateClass);

    auto u3 = unit.NewCopy();
    const VariantSum v3 = SumOverClasses(*u3, year, year.FirstClimateClass, year.LastClimateClass);

    // Figures per m2 become "-" at 0.001 m2 or less, which also avoids dividing by zero. Entries 1
    // and 7 are totals and are written whatever the area is.
    const float a = unit.SolarArea();
    const bool hasArea = a > 0.001f;
    auto perArea = [&](double value, std::string_view pattern) {
        return hasArea ? FormatPattern(CSng(value / a), pattern, ds) : std::string("-");
    };
    texts[0] = perArea(v1.Pmax, "0");
    texts[1] = FormatPattern(CSng(v1.Pmax / 1000.0), "0.0", ds);
    texts[2] = perArea(v2.Pmax, "0");
    texts[3] = perArea(v3.Pmax, "0");
    // Energies are summed in Wh: 5000000 Wh on 10 m2 gives 500 kWh per m2 here and 5.0 MWh in
    // entry 7.
    texts[4] = perArea(v1.E / 1000.0, "0");
    texts[5] = perArea(v2.E / 1000.0, "0");
    texts[6] = perArea(v3.E / 1000.0, "0");
    texts[7] = FormatPattern(CSng(v3.E / 1000000.0), "0.0", ds);
}

}  // namespace

void DrawCollectorAzimuth(DrawingSurface& pic, float& azimuth, std::string& facingName,
                          std::string& oppositeName, const LanguageTextLookup& languageText) {
    pic.clear();
    pic.setScale(-2, -2, 2, 2);
    pic.setLineWidth(4);
    NormaliseAngle(azimuth);
    const CirclePoints P(azimuth);

    // M is the middle of the second black line, sin 40° = 0.643 away from the centre line and
    // parallel to it; A is the same point for the 4 degree pair, only 0.07 away.
    const Point M = (P(10) - P(-10)) / 2;
    const Point A = (P(1) - P(-1)) / 2;
    // P(1) - A and P(10) - M both run along the collector, with lengths cos 4° and cos 40°, so D1
    // is about 0.2 and D2 about 0.153. The steps n = 1..4 fill the space between the middle line
    // and the two end lines, mirrored by the minus signs.
    const Point D1 = (P(1) - A) / 5;
    const Point D2 = (P(10) - M) / 5;
    Line(pic, P(0), -P(0), kBlack);
    Line(pic, P(10), -P(-10), kBlack);
    Line(pic, P(1), P(10), kLightBlue);
    Line(pic, -P(-1), -P(-10), kLightBlue);
    Line(pic, M, A, kLightBlue);
    for (int n = 1; n <= 4; ++n) {
        Line(pic, n * D1, M + n * D2, kLightBlue);
        Line(pic, -(n * D1), M - n * D2, kLightBlue);
    }

    auto text = [&](int number) { return languageText ? languageText(number) : EnglishText(number); };
    const float z = azimuth;
    // Each name covers 45 degrees centred on its direction, lower limit included. South straddles
    // zero, hence the "or", which also catches an angle left at 360. An azimuth of 50 gives
    // south-west, with north-east opposite.
    if (z >= 337.5f || z < 22.5f) {
        facingName = text(620), oppositeName = text(617);
    } else if (z < 67.5f) {
        facingName = text(7346), oppositeName = text(7349);
    } else if (z < 112.5f) {
        facingName = text(619), oppositeName = text(618);
    } else if (z < 157.5f) {
        facingName = text(7347), oppositeName = text(7348);
    } else if (z < 202.5f) {
        facingName = text(617), oppositeName = text(620);
    } else if (z < 247.5f) {
        // The eastern half is named in the chosen language too, not in fixed Swedish words.
        facingName = text(7349), oppositeName = text(7346);
    } else if (z < 292.5f) {
        facingName = text(618), oppositeName = text(619);
    } else {
        facingName = text(7348), oppositeName = text(7347);
    }
}

void DrawCollectorTilt(DrawingSurface& pic, float& tilt) {
    pic.clear();
    // The y axis runs the opposite way from the azimuth sketch.
    pic.setScale(-2, 2, 2, -2);
    pic.setLineWidth(4);
    NormaliseAngle(tilt);
    const CirclePoints P(tilt);

    Line(pic, P(0), -P(0), kBlack);
    // Lines parallel to the collector mark its side.
    for (int k : {1, 4, 7, 10}) {
        // Above 270 degrees the outermost line is left out; a tilt of -30 counts too, since it has
        // already become 330.
        if (k == 10 && tilt > 270) continue;
        Line(pic, P(k), -P(-k), kLightBlue);
    }
}

void SolarUnitProduction(const SolarCollectorUnit& unit, const SolarYearInput& year, std::array<std::string, 10>& texts,
                         char decimalSign) {
    RadiationAndHeatTexts(unit, year, texts, decimalSign);
    // The unit's own production, as it stands.
    const VariantSum v4 = SumOverClasses(unit, year, year.FirstClimateClass, year.LastClimateClass);
    const float a = unit.SolarArea();
    if (a > 0) texts[8] = FormatPattern(CSng(v4.E / 1000.0 / a), "0.0", decimalSign);
    texts[9] = FormatPattern(CSng(v4.E / 1000.0), "0.0", decimalSign);
}

void SolarUnitProductionText(const SolarCollectorUnit& unit, const SolarYearInput& year,
                             std::array<std::string, 10>& texts, char decimalSign) {
    RadiationAndHeatTexts(unit, year, texts, decimalSign);

    // What the building uses: the unit's supply against the needs of the
    // classes that have a need in the day part.
    auto u = unit.NewCopy();
    // Must come before the class loop, because it prepares the working values that depend on
    // direction and tilt; it runs on the copy since it changes the unit.
    u->Right();
    UnitPowerTable Powerneed{};
    UnitPowerTable PowerProd{};
    UnitPowerTable PowerCons{};
    float AckPower = 0;
    float ToMuch = 0;
    float E5 = 0;
    for (int i = year.FirstClimateClass; i <= year.LastClimateClass; ++i) {
        const float dayNeed = CSng(static_cast<double>(year.Lv_RadNeedByClass(1, i)) + year.Lv_VentNeedByClass(1, i) +
                                   year.Lv_WaterNeedByClass(1, i));
        // A class without day need is skipped whole, so its night supply does not count either,
        // even when there is a need at night.
        if (!(dayNeed > 0)) continue;
        for (int k = 1; k <= 2; ++k) {
            auto& row = Powerneed[static_cast<std::size_t>(k - 1)];
            row[0] = year.Lv_RadNeedByClass(k, i);
            row[1] = year.Lv_VentNeedByClass(k, i);
            row[2] = year.Lv_WaterNeedByClass(k, i);
        }
        // The tables and both running values are declared outside the loop and not reset here, so
        // each call receives what the previous one left in them. Only PowerProd is read
        // afterwards.
        u->CalcForTemp("", static_cast<std::int16_t>(i), Powerneed, PowerProd, PowerCons, AckPower, ToMuch);
        const double day = static_cast<double>(PowerProd[0][0]) + PowerProd[0][1] + PowerProd[0][2];
        const double night = static_cast<double>(PowerProd[1][0]) + PowerProd[1][1] + PowerProd[1][2];
        // Each day part is weighted with its own hours: a day supply of 3 over 4 hours and a night
        // supply of 1 over 6 hours add 18.
        E5 = CSng(E5 + day * year.Kv_HoursByClass(1, i) + night * year.Kv_HoursByClass(2, i));
    }

    // When all the net yield counts as used, the figures after losses already in entries 6 and 7
    // are the answer, and E5 is not used.
    if (unit.SolarOptimation() == 1) {
        texts[8] = texts[6];
        texts[9] = texts[7];
        return;
    }
    const float a = unit.SolarArea();
    texts[8] = a > 0.001f ? FormatPattern(CSng(E5 / static_cast<double>(a)), "0.0", decimalSign) : std::string("-");
    const double x = E5 / 1000000.0;
    // Decimals fall from four to none as the total grows; an E5 of 25000000 gives x = 25 and three
    // decimals.
    const char* pattern = x < 10 ? "0.0000" : x < 100 ? "0.000" : x < 1000 ? "0.00" : x < 10000 ? "0.0" : "0";
    texts[9] = FormatPattern(CSng(E5 / 1000.0), pattern, decimalSign);
}

}  // namespace kd7
