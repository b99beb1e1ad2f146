// Production of a solar-collector unit: tilt preparation, the fast estimate
// per class against hand calculations, and the yearly comparison of
// orientations.
#include "model/supply/PrimarEnergiUnitsSolar.h"

#include "climate/horizon/ShadingFactor.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

// A collector without losses: U-value and medium mass are 0, so a test can work out the gains
// alone and add one loss at a time. Tilt and direction are left to the test, which must call Right
// before asking for production.
PrimärEnergiUnits SolarUnit() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = u.TypeNr = 3;
    u.SolarArea = 10;
    u.SolarEfficiencyDiffuse = 0.7f;
    u.SolarEfficiencyDirect = 0.8f;
    u.SolarUValue = 0;
    u.SolarMediaMass = 0;
    u.SolarMediaTemp = 40;
    return u;
}

TEST(SolarUnitRight, NormalisesTiltAndOrientation) {
    struct Case {
        std::int16_t in;
        float work;
    };
    // Whole turns are added or taken away until the angle fits: -400 + 720 = 320 and 400 - 360 =
    // 40. A full turn stays 360 and does not become 0.
    for (const Case c : {Case{-30, 330}, Case{360, 360}, Case{720, 360}, Case{45, 45}, Case{400, 40}, Case{-400, 320}}) {
        PrimärEnergiUnits u;
        u.SolarInClin = c.in;
        u.SolarDirection = c.in;
        Right(u);
        EXPECT_FLOAT_EQ(u.InclinationWork, c.work) << c.in;
        EXPECT_FLOAT_EQ(u.DirectionWork, c.work) << c.in;
    }
}

// Right derives what production later reads. The blend is 1 lying flat and 0 upright, 45 degrees
// giving 0.5; 200 degrees is 70 short of the upright 270, hence 70 / 90.
TEST(SolarUnitRight, TiltFactorsPowerLimitAndAccumulators) {
    struct Case {
        std::int16_t tilt;
        float blend;
    };
    for (const Case c : {Case{0, 1}, Case{45, 0.5f}, Case{90, 0}, Case{135, 0.5f}, Case{200, 70.0f / 90}, Case{300, 0.6666667f}}) {
        PrimärEnergiUnits u;
        u.SolarInClin = c.tilt;
        Right(u);
        EXPECT_NEAR(u.InclinationFak5s, c.blend, 1e-6) << c.tilt;
    }
    PrimärEnergiUnits u;
    u.SolarInClin = 90;
    u.Limited = 0;
    // Values as an earlier run would leave them; Right must zero them, or they would be carried
    // into the next calculation.
    u.AccA(1, 2) = 5;
    u.AccF(2) = 7;
    Right(u);
    EXPECT_NEAR(u.InclinationPart2, 0, 1e-4);
    EXPECT_NEAR(u.InclinationPart3, 1, 1e-6);
    // With Limited at 0 the cap is replaced by a figure so large that it does not bind.
    EXPECT_FLOAT_EQ(u.LimitedPower, 1e14f);
    EXPECT_EQ(u.AccA(1, 2), 0);
    EXPECT_EQ(u.AccF(2), 0);

    PrimärEnergiUnits limited;
    limited.Limited = 1;
    limited.LimitedPowerType = 1;
    limited.LimitedPower = 12;
    limited.LimitedPowerTypeData = 3;
    Right(limited);
    // The quotient 12 / 3 goes to a field of its own, and the entered power keeps its 12.
    EXPECT_FLOAT_EQ(limited.LimitedPowerTemp, 4);
    EXPECT_FLOAT_EQ(limited.LimitedPower, 12);
}

// Only first index 2 of the given class is written, for each b and j; the neighbouring class and
// the other two indices must keep their zeros.
TEST(SolarUnitRight, SolarCellPowerIsTheCoverOfEveryPartOfItsClass) {
    PrimärEnergiUnits u;
    SetSolarCellPower(u, 2.5f, -7);
    const auto& P = u.DayPower;
    for (int b = 0; b <= 2; ++b)
        for (int j = 0; j <= 3; ++j) {
            EXPECT_FLOAT_EQ(P(2, b, j, -7), 2.5f) << b << "," << j;
            EXPECT_FLOAT_EQ(P(1, b, j, -7), 0) << "offered stays";
            EXPECT_FLOAT_EQ(P(3, b, j, -7), 0) << "bought stays";
            EXPECT_FLOAT_EQ(P(2, b, j, -6), 0) << "the next class stays";
        }
    EXPECT_ANY_THROW(SetSolarCellPower(u, 1, 101));
}

// Constant radiation: 100 W/m2 of each part on every surface.
SolarUnitSky FlatSky(const DayPartClassTable* temps) {
    SolarUnitSky sky;
    // Both radiation parts and all surfaces get the same 100, so tilt and direction cannot alter
    // the sum by picking another surface. The temperature table is handed on by address and must
    // outlive the sky.
    sky.SolarAtTemp = [](int, int, float) { return 100.0f; };
    sky.ClassTempTable = temps;
    return sky;
}

TEST(SolarUnitProduction, HorizontalCollectorByHand) {
    PrimärEnergiUnits u = SolarUnit();
    u.SolarInClin = 0;
    Right(u);
    const SolarUnitSky sky = FlatSky(nullptr);
    // Flat: part 1 = 100 × 0.7 × 10, part 2 = 100 × 0.8 × 10; day part 1
    // carries 10/24 and day part 2 2/24 of the sum: 1500 × 12 / 24 = 750 W.
    EXPECT_NEAR(SolarProdFast(u, sky, 0), 750, 1e-3);
    // Orientation does not matter when lying flat.
    u.SolarDirection = 123;
    // The working angles are derived in Right, so a changed direction has no effect until it runs
    // again.
    Right(u);
    EXPECT_NEAR(SolarProdFast(u, sky, 0), 750, 1e-3);
}

TEST(SolarUnitProduction, LossHoursAtTheBreakTemperatures) {
    // Area 1, U 1, medium 24 K above the day temperature: the transmission
    // loss is the loss hours in W; the gross production is 100 W.
    struct Case {
        float T1;
        float hours;
    };
    // Each break is tried just below and exactly on it: 6 hours below -10, 8 from -10 and 10 from
    // 0, so the break itself belongs to the warmer side. At -10 the loss is 24 K × 8 / 24 = 8 W,
    // which leaves 92 W.
    for (const Case c : {Case{-10.01f, 6}, Case{-10, 8}, Case{-0.01f, 8}, Case{0, 10}, Case{15, 10}}) {
        DayPartClassTable temps{};
        // Both day parts get the same temperature, so the medium is 24 K above either of them.
        temps(1, 4) = c.T1;
        temps(2, 4) = c.T1;
        const SolarUnitSky sky = FlatSky(&temps);
        PrimärEnergiUnits u = SolarUnit();
        u.SolarArea = 1;
        u.SolarEfficiencyDiffuse = u.SolarEfficiencyDirect = 1;
        u.SolarInClin = 0;
        u.SolarUValue = 1;
        u.SolarMediaTemp = c.T1 + 24;
        Right(u);
        EXPECT_NEAR(SolarProdFast(u, sky, 4), 100 - c.hours, 1e-3) << c.T1;
        // The medium's heat capacity takes ΔT × mass / 24 on top.
        u.SolarMediaMass = 2;
        // Right is not repeated: the mass is read during production, unlike the angles. It takes
        // 24 × 2 / 24 = 2 W more.
        EXPECT_NEAR(SolarProdFast(u, sky, 4), 100 - c.hours - 2, 1e-3) << c.T1;
    }
}

// Production stops at 0 and never turns negative. The two losses are tried one at a time, first
// transmission and then the medium's heat capacity, so each must reach the limit by itself.
TEST(SolarUnitProduction, LossesAboveGainsGiveZero) {
    PrimärEnergiUnits u = SolarUnit();
    u.SolarUValue = 1000;
    Right(u);
    EXPECT_EQ(SolarProdFast(u, FlatSky(nullptr), 0), 0);
    u.SolarUValue = 0;
    u.SolarMediaMass = 1e6f;
    EXPECT_EQ(SolarProdFast(u, FlatSky(nullptr), 0), 0);
}

TEST(SolarUnitProduction, VerticalCollectorFollowsTheFacade) {
    // Surfaces 1..4 (0°, 90°, 270°, 180°) get 400, 200, 100, 50; the roof 300.
    SolarUnitSky sky;
    sky.SolarAtTemp = [](int k, int, float) {
        static constexpr float v[] = {300, 400, 200, 100, 50};
        return v[k];
    };
    PrimärEnergiUnits u = SolarUnit();
    u.SolarArea = 1;
    u.SolarEfficiencyDiffuse = u.SolarEfficiencyDirect = 1;
    u.SolarInClin = 90;
    u.SolarDirection = 45;  // halfway between surfaces 1 and 2: 300 of each part
    Right(u);
    // Halfway between 400 and 200 lies 300, for direct and diffuse alike, so the two parts sum to
    // 600 and the day parts' 12 / 24 leave 300 W.
    EXPECT_NEAR(SolarProdFast(u, sky, 0), 600 * 12.0 / 24.0, 0.05);
}

// The factor follows UseHorisont: 1 takes the building's 0.5, 2 the collector's 0.25 and 0 none,
// giving 375, 187.5 and 750 W. With choice 1 the building's horizon must also be active, otherwise
// the full 750 W remains.
TEST(SolarUnitProduction, HorizonShadingOnlyWhenTheBuildingHorizonIsActive) {
    ShadingFactor building, collector;
    for (int kind = 1; kind <= 2; ++kind)
        for (int k = 0; k <= 4; ++k)
            for (int p = 1; p <= 2; ++p) {
                // The same factor for every kind, surface and part makes the whole production
                // scale by it, whichever entries are read.
                building.ShadingFactors(kind, k, p, 0.5f);
                collector.ShadingFactors(kind, k, p, 0.25f);
            }
    SolarUnitSky sky = FlatSky(nullptr);
    sky.BuildingHorizon = &building;
    sky.CollectorHorizon = &collector;
    PrimärEnergiUnits u = SolarUnit();
    u.SolarInClin = 0;
    Right(u);
    u.UseHorisont = 1;
    building.HorizonActive = 0;
    EXPECT_NEAR(SolarProdFast(u, sky, 0), 750, 1e-3);
    building.HorizonActive = 1;
    EXPECT_NEAR(SolarProdFast(u, sky, 0), 375, 1e-3);
    u.UseHorisont = 2;
    EXPECT_NEAR(SolarProdFast(u, sky, 0), 187.5, 1e-3);
    u.UseHorisont = 0;
    EXPECT_NEAR(SolarProdFast(u, sky, 0), 750, 1e-3);
}

// A sky like a northern site: the south facade gets most, east and west
// alike, north the least; everything grows with the outdoor temperature.
SolarUnitSky NorthernSky() {
    SolarUnitSky sky;
    sky.SolarAtTemp = [](int k, int part, float T) {
        // The season factor is held at 0.2 below -20 and at 1.5 above 25. The slope between meets
        // both ends, 0.2 + 45 / 45 × 1.3 = 1.5, so there is no jump.
        const float season = T < -20 ? 0.2f : T > 25 ? 1.5f : 0.2f + (T + 20) / 45 * 1.3f;
        static constexpr float direct[] = {250, 300, 150, 150, 10};
        static constexpr float diffuse[] = {90, 60, 55, 55, 45};
        return season * (part == 2 ? direct[k] : diffuse[k]);
    };
    return sky;
}

// Sums power times hours over the climate classes, both day parts together, and checks the result
// against SolarUnitProduction's text. The unit comes by value, so preparing it leaves the caller's
// as it was.
float YearEnergy(PrimärEnergiUnits u, const SolarUnitSky& sky, const SolarYearInput& year) {
    SolarCollectorAdapter adapter(u, sky);
    adapter.Right();
    double wh = 0;
    for (int t = year.FirstClimateClass; t <= year.LastClimateClass; ++t)
        wh += adapter.SolarProdFast(static_cast<std::int16_t>(t)) *
              (static_cast<double>(year.Kv_HoursByClass(1, t)) + year.Kv_HoursByClass(2, t));
    // The climate side's yearly figures agree: entry 7 is the same sum in MWh.
    std::array<std::string, 10> texts;
    SolarUnitProduction(adapter, year, texts);
    // The text has one decimal, so rounding alone may put it 0.05 MWh off.
    EXPECT_NEAR(std::stod(texts[7]), wh / 1e6, 0.051);
    return static_cast<float>(wh);
}

TEST(SolarUnitProduction, SouthFacingYieldsMostOverTheYear) {
    SolarYearInput year;
    year.FirstHourClass = year.FirstClimateClass = -40;
    year.LastHourClass = year.LastClimateClass = 50;
    // 91 classes of 40 + 56 hours make 8736 hours, close to a full year.
    for (int t = -40; t <= 50; ++t) {
        year.Kv_HoursByClass(1, t) = 40;
        year.Kv_HoursByClass(2, t) = 56;
    }
    const SolarUnitSky sky = NorthernSky();
    PrimärEnergiUnits u = SolarUnit();
    u.SolarUValue = 2;
    u.SolarInClin = 45;
    auto facing = [&](std::int16_t az) {
        // Each direction starts from a fresh copy, so nothing derived for one carries over to the
        // next.
        PrimärEnergiUnits v = u;
        v.SolarDirection = az;
        return YearEnergy(v, sky, year);
    };
    const float south = facing(0), east = facing(90), west = facing(270), north = facing(180);
    EXPECT_GT(south, 0);
    EXPECT_GT(south, east);
    EXPECT_GT(south, west);
    EXPECT_GT(south, north);
    EXPECT_GT(east, north);
}

// UseSolarProduction ties the sky to the run context, and CalcForTemp then gets the collector's
// output through it. The cover found in C is taken off the need in R, while F, the bought energy,
// must stay 0.
TEST(SolarUnitProduction, RunContextHookDrivesTheUnitsOperation) {
    const SolarUnitSky sky = FlatSky(nullptr);
    PrimärEnergiUnits u = SolarUnit();
    u.SolarInClin = 0;
    Right(u);
    UnitRunContext ctx;
    UseSolarProduction(ctx, sky);
    HeatDemand R{}, C{}, F{};
    R(1, 3) = 2;  // kW of hot water in the day part
    R(2, 3) = 2;
    float surplus = 0;
    u.CalcForTemp(ctx, 0, R, C, F, surplus);
    // 0.75 kW produced covers part of the hot water; nothing is bought.
    EXPECT_GT(C(1, 3), 0);
    // The flat collector's 750 W is the upper bound, here in kW; how much of it goes to this day
    // part is left open.
    EXPECT_LE(C(1, 3), 0.75 + 1e-4);
    EXPECT_LT(R(1, 3), 2);
    EXPECT_EQ(F(1, 3), 0);
    EXPECT_EQ(F(2, 3), 0);
}

}  // namespace
}  // namespace kd7
