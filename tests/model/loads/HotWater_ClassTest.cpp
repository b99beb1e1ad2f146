/*
 * Checks the hot-water model against hand calculations: yearly energy and volume, the split over
 * seasons, weekdays and day parts, sizing of heater and tank, filing, simulation set-up and
 * diagrams. Most tests build a climate with UniformSite and a water description with Rise45, set a
 * few fields, run Calc and read the results from the object or from Mirror, which holds the
 * editor's texts and visibility. The order of calls matters: GetSommerPart and GetDistrub must
 * come before Calc where class powers are wanted. PreSet is a separate path that fills
 * HotWaterFlowTables for the simulation.
 */
#include "model/loads/HotWater_Class.h"
#include "model/loads/QVV_Class.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace kd7;

namespace {

// A climate whose 201 classes each hold the same share of the year.
HotWaterSiteTables UniformSite(float area = 1000) {
    HotWaterSiteTables s;
    s.Totalyta = area;
    for (int t = kLowestClass; t <= kHighestClass; ++t) {
        // Index 0 holds all hours of the year; 1 and 2 split them into 10 and 14 hours a day: 3650
        // + 5110 = 8760. The night share of 14 / 24 expected further down rests on this split.
        HotWaterSiteTables::At(s.ClassHours[0], t) = 8760.0f / 201;
        HotWaterSiteTables::At(s.ClassHours[1], t) = 3650.0f / 201;
        HotWaterSiteTables::At(s.ClassHours[2], t) = 5110.0f / 201;
        HotWaterSiteTables::At(s.ClassPartOfYear[0], t) = 100.0f / 201;
        // The running share counts the class itself: class -100 has 1/201 of the year below or in
        // it, and class 100 reaches the full 100 %.
        HotWaterSiteTables::At(s.CumPartOfYear[0], t) = (t + 101) * 100.0f / 201;
        for (int u = 1; u <= 2; ++u)
            for (int k = 3; k <= 4; ++k) HotWaterSiteTables::At(s.ClassIndoorTemp[u][k], t) = 20;
        // A class is half a degree wide, so class t stands for t / 2 °C and the unheated zone
        // simply follows the outdoor temperature, from -50 to 50 °C.
        HotWaterSiteTables::At(s.UnheatedTemp[1], t) = t / 2.0f;
        HotWaterSiteTables::At(s.UnheatedTemp[2], t) = t / 2.0f;
        HotWaterSiteTables::At(s.FikPartOfYear[1], t) = 50;
    }
    for (int m = 1; m <= 12; ++m) {
        s.MonthOperation[1][static_cast<std::size_t>(m)] = 1;
        // Each month puts its 730 hours in the one class with the month's own number, so a monthly
        // sum in PreSet is a single class power times 730.
        for (int t = kLowestClass; t <= kHighestClass; ++t)
            HotWaterSiteTables::At(s.MonthClassHours[0][static_cast<std::size_t>(m)], t) = (t == m) ? 730 : 0;
    }
    return s;
}

// 55 °C hot water from 10 °C cold water: a rise of 45 K.
HotWater_Class Rise45() {
    // The rise is taken from the mean of the two cold-water temperatures: 55 - (12 + 8) / 2 = 45
    // K. The summer and winter values differ, which makes the year uneven for PreSet.
    HotWater_Class h;
    h.HotWaterTemp = 55;
    h.ColdWaterTempSummer = 12;
    h.ColdWaterTempWinter = 8;
    return h;
}

Bytes Stored(const HotWater_Class& h) {
    BinaryWriter w;
    h.store(w);
    return w.take();
}

// Builds the number from its bytes, lowest first, so the check of the file layout does not depend
// on the byte order of the machine. memcpy moves the bits into the float without breaking the
// aliasing rules.
float FloatAt(const Bytes& b, std::size_t offset) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[offset + i]) << (8 * i);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

std::int16_t IntAt(const Bytes& b, std::size_t offset) {
    return static_cast<std::int16_t>(b[offset] | (b[offset + 1] << 8));
}

}  // namespace

// ---- yearly energy ----------------------------------------------------------

TEST(HotWater_Class, YearlyEnergyIsVolumeTimesRiseTimesSpecificHeat) {
    // Residential, 10 apartments in 600 m²; 100 m³ a year heated by 45 K:
    // 100 000 kg · 4.181 kJ/(kg K) · 45 K = 18 814 500 kJ = 5226.25 kWh.
    HotWaterSiteTables site = UniformSite(600);
    // Type 2 makes the model count apartments, and the next element gives their number. With 10
    // apartments the design flow is 0.25 + 0.06 · 5 / 5 = 0.31.
    site.BuildingType[0] = 2;
    site.BuildingType[1] = 10;
    HotWater_Class h = Rise45();
    h.ConsumeSort = 0;
    h.Consume = 100;
    h.Calc(site);
    EXPECT_NEAR(h.TempRise(), 45, 1e-5);
    EXPECT_NEAR(h.YearEnergy(), 5226.25, 0.01);
    EXPECT_NEAR(h.YearEnergyTotal, 5226.25, 0.01);
    EXPECT_NEAR(h.HotWaterEnergy(0, 0), 5226.25, 0.01);
    // Dividing by 8.76 turns kWh per year into W: 5226.25 / 600 / 8.76 is about 0.99 W/m². The
    // text below shows the yearly 8.71 kWh/m² rounded to 9.
    EXPECT_NEAR(h.MeanPower, 5226.25 / 600 / 8.76, 1e-4);
    EXPECT_EQ(h.TappingText(), "10st lägenheter");
    EXPECT_NEAR(h.DesignFlow(), 0.31, 1e-9);
    EXPECT_EQ(h.Mirror().DescriptionOfConsume.text, "Detta motsvarar totalt för varmvatten 9 kWh/m².år värme");
    EXPECT_FALSE(h.Mirror().HeatBalance_LossIncl.visible);
    // 100 m³ over 8760 h is 11.4 l/h.
    EXPECT_EQ(h.Mirror().ShowAverageFlow.text, "(100m³/år) medelflödet över året är 11.4l/h eller 0.19 l/m");
}

TEST(HotWater_Class, YearlyEnergyInTheOtherUnits) {
    const HotWaterSiteTables site = UniformSite(600);
    struct Case {
        std::int16_t sort;
        float consume;
        double energy;  // kWh
        double volume;  // m³
    } cases[] = {
        {1, 25, 15000, 15000 / (4.181 * 45 / 3.6)},  // 25 kWh/m² over 600 m²
        {2, 8000, 8000, 8000 / (4.181 * 45 / 3.6)},
        {3, 12, 12000, 12000 / (4.181 * 45 / 3.6)},
        {4, 300, 100 * 4.181 * 45 / 3.6, 100},  // a third of the total water is hot
    };
    for (const Case& c : cases) {
        HotWater_Class h = Rise45();
        h.ConsumeSort = c.sort;
        h.Consume = c.consume;
        h.AcumulatorInHeatedSpace = 1;
        h.Calc(site);
        EXPECT_NEAR(h.YearEnergy(), c.energy, c.energy * 1e-6) << c.sort;
        EXPECT_NEAR(h.YearVolumeTotal(), c.volume, c.volume * 1e-5) << c.sort;
        // The choice of whether losses are included is shown for the energy units only; a volume,
        // as in unit 4 here or unit 0 above, hides it.
        EXPECT_EQ(h.Mirror().HeatBalance_LossIncl.visible, c.sort != 4) << c.sort;
    }
}

// The volume is energy divided by rise, and the rise here is 10 - (12 + 8) / 2 = 0 K. The volume
// must then be 0 instead of infinite, while the typed energy, 20 kWh/m² · 1000 m², still stands.
TEST(HotWater_Class, NoTemperatureRiseGivesNoHeatAndNoVolume) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h;
    h.HotWaterTemp = 10;
    h.ColdWaterTempSummer = 12;
    h.ColdWaterTempWinter = 8;
    h.ConsumeSort = 1;
    h.Consume = 20;
    h.UA_ToHeatedZone = 50;
    h.Calc(site);
    EXPECT_EQ(h.Mirror().HeatBalanceRes.text, "Varmvattnet ger inget tillskott till värme i byggnadszonen_");
    EXPECT_EQ(h.YearVolumeTotal(), 0);
    EXPECT_FLOAT_EQ(h.YearEnergy(), 20000);
}

TEST(HotWater_Class, HeatToTheBuildingFromTheLossCoefficient) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h = Rise45();
    // The heat uses the rise over the cold water, 45 K, not the difference to the room at 20 °C,
    // which would give 0.70 kW.
    h.UA_ToHeatedZone = 20;  // 45 K · 20 W/K = 0.9 kW
    h.Calc(site);
    EXPECT_EQ(h.Mirror().HeatBalanceRes.text, "Varmvattnet ger 0.90 kW värme till byggnaden_");
}

TEST(HotWater_Class, TheCirculationLossCountsAsAYearsEnergyBesideATypedEnergy) {
    // 10 W/K at 55 °C against 20 °C: 350 W all year round, 3066 kWh.
    const HotWaterSiteTables site = UniformSite();
    const double loss = 35.0 * 10 * 8760 / 1000;
    for (const std::int16_t heated : {0, 1}) {
        HotWater_Class h = Rise45();
        h.ConsumeSort = 2;
        h.Consume = 10000;
        h.AcumulatorInHeatedSpace = heated;
        // The three coefficients add up, 4 + 3 + 3 = 10 W/K, and unequal values make a skipped or
        // doubled one show.
        h.SetCircLossCoeff(1, 4);
        h.SetCircLossCoeff(2, 3);
        h.SetCircLossCoeff(3, 3);
        h.Calc(site);
        if (heated == 1) {
            // The typed energy holds the loss, which stays in the building.
            EXPECT_NEAR(h.YearEnergy(), 10000 - loss, 0.5);
            EXPECT_NEAR(h.HotWaterEnergy(0, 0), 10000 - loss, 0.5);
        } else {
            // Outside the heated space the typed energy is left whole and the loss comes on top of
            // it: 10000 + 3066 = 13066 kWh, against 10000 - 3066 = 6934 kWh in the heated case.
            EXPECT_NEAR(h.YearEnergy(), 10000, 1e-3);
            EXPECT_NEAR(h.HotWaterEnergy(0, 0), 10000 + loss, 0.5);
        }
    }
}

// Values per square metre divide by the floor area, so an area of 0 must give 0 here and must not
// spread infinity or NaN into the class powers.
TEST(HotWater_Class, NoFloorAreaGivesZeroPerSquareMetre) {
    HotWaterSiteTables site = UniformSite(0);
    HotWater_Class h = Rise45();
    h.Consume = 100;
    h.Calc(site);
    EXPECT_EQ(h.MeanPower, 0);
    EXPECT_TRUE(std::isfinite(h.AveragePower(1, 1, 0)));
}

// ---- seasons and distribution ----------------------------------------------

TEST(HotWater_Class, SummerPartsFromTheClimate) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h;
    // Without limits for the seasons, marked by -999, the year is halved and both factors stay at
    // 1000.
    h.GetSommerPart(site);  // both -999
    EXPECT_FLOAT_EQ(h.SummerPartTot, 0.5f);
    EXPECT_FLOAT_EQ(h.WinterPartTot, 0.5f);
    EXPECT_FLOAT_EQ(h.SummerFactor, 1000);
    EXPECT_FLOAT_EQ(h.WinterFactor, 1000);

    // Above 10 °C: classes 21..100 of 201; up to 0 °C: classes -100..0.
    h.SummerTemp = 10;
    h.WinterTemp = 0;
    h.SeasonShare = 30;
    h.GetSommerPart(site);
    EXPECT_NEAR(h.SummerPart, 80.0 / 201, 1e-6);
    EXPECT_NEAR(h.WinterPart, 101.0 / 201, 1e-6);
    EXPECT_NEAR(h.MiddlePart, 20.0 / 201, 1e-6);
    // The time between the two limits is shared equally: summer gets 80 + 20 / 2 = 90 classes and
    // winter 101 + 10 = 111. Each factor is the inverse of its season's total share, so winter has
    // 201 / 111 = 1.81.
    EXPECT_NEAR(h.SummerPartTot, 90.0 / 201, 1e-6);
    EXPECT_NEAR(h.WinterFactor, 201.0 / 111, 1e-5);
    EXPECT_FLOAT_EQ(h.SeasonShareRest, 70);

    h.SummerTemp = 60;
    h.GetSommerPart(site);
    // A summer limit above the scale is written back as 49, so the caller's own value changes.
    EXPECT_FLOAT_EQ(h.SummerTemp, 49);
}

TEST(HotWater_Class, DistributedPowerReproducesTheYearlyEnergy) {
    const HotWaterSiteTables site = UniformSite(800);
    HotWater_Class h = Rise45();
    h.SummerTemp = 12;
    h.WinterTemp = 2;
    h.ConsumeSort = 2;
    h.Consume = 16000;
    h.SeasonShareEqual = h.WeekendShareEqual = h.NightShareEqual = 1;
    // The order is fixed: GetSommerPart gives the season shares that GetDistrub spreads, and Calc
    // turns that spread into powers.
    h.GetSommerPart(site);
    h.GetDistrub();
    // GetDistrub leaves the share as a fraction, 0.583, whereas the shares that load sets are
    // percent, such as 1400 / 24 = 58.33.
    EXPECT_NEAR(h.NightShare, 14.0 / 24, 1e-6);
    h.Calc(site);
    // Sum over weekday types, day parts and classes of W/m² · hours.
    double wh = 0;
    // Index 0 of RunTime is a sum over weekday types or day parts, so the loops start at 1;
    // starting at 0 would count hours twice. The total must return the year's use, 16000 / 800 =
    // 20 kWh/m².
    for (int n = kLowestClass; n <= kHighestClass; ++n)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) wh += h.AveragePower(i, j, n) * h.RunTime(i, j, n);
    EXPECT_NEAR(wh / 1000, 16000.0 / 800, 0.01);
    for (int n : {-100, 0, 37, 100}) {
        EXPECT_EQ(h.HeatToHouse(1, 2, n), h.AveragePower(1, 2, n));
        EXPECT_NEAR(h.RunTime(0, 1, n), 3650.0 / 201, 1e-3);
        // Weekday type 1 covers five of the seven days, and day part 0 is the whole day.
        EXPECT_NEAR(h.RunTime(1, 0, n), 8760.0 / 201 * 5 / 7, 1e-3);
    }
    EXPECT_THROW(h.AveragePower(0, 0, 101), RangeError);
}

// MeanPower needs only Calc, but the class powers stay 0 until GetDistrub has run. A caller who
// forgets that step gets zeros and no error.
TEST(HotWater_Class, WithoutTheDistributionTheClassPowersAreZero) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h = Rise45();
    h.Consume = 100;
    h.Calc(site);
    EXPECT_GT(h.MeanPower, 0);
    EXPECT_EQ(h.AveragePower(1, 1, 0), 0);
    EXPECT_EQ(h.AveragePower(2, 2, 40), 0);
}

// The answers are -1 and 0, not 1 and 0. Returning a bool instead would turn -1 into 1 and break
// any comparison with -1.
TEST(HotWater_Class, FlagCombinations) {
    EXPECT_EQ(HotWater_Class::FlagCombination(1, 1, 0, 0), -1);
    EXPECT_EQ(HotWater_Class::FlagCombination(1, 1, 1, 0), 0);
    EXPECT_EQ(HotWater_Class::FlagCombination(2, 2, 0, 1), -1);
    EXPECT_EQ(HotWater_Class::FlagCombination(3, 2, 1, 0), -1);
    EXPECT_EQ(HotWater_Class::FlagCombination(4, 1, 2, 2), -1);
    EXPECT_EQ(HotWater_Class::FlagCombination(4, 1, 0, 2), 0);
    EXPECT_EQ(HotWater_Class::FlagCombination(5, 1, 1, 1), 0);
}

// ---- sizing ---------------------------------------------------------------

TEST(HotWater_Class, WithoutAccumulatorTheMaximumFlowSizesThePower) {
    // MaxFlow is in litres per minute, hence 30 / 60 = 0.5 l/s. Without a tank the heater must
    // follow the largest flow at once, so its duration plays no part and that box is hidden.
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h = Rise45();
    h.ShowDetailedInputs = 1;
    h.Dimensioneringstyp = 4;
    h.MaxFlow = 30;  // 0.5 l/s · 4.181 · 45 K = 94.07 kW
    h.DurationOfMaxflow = 10;
    h.Consume = 100;
    h.Calc(site);
    EXPECT_EQ(h.Mirror().ShowAckTime.text, "Ingen ackumulering");
    EXPECT_EQ(h.Mirror().DurationOfMaxflowConsequence.text, "Dimensionerad effekt 94 kW");
    EXPECT_NEAR(h.SizedPower(), 0.5 * 4.181 * 45, 1e-3);
    EXPECT_EQ(h.Mirror().DimPower.text, "94.1");
    EXPECT_TRUE(h.Mirror().ShowAckTime.visible);
    EXPECT_FALSE(h.Mirror().DurationOfMaxflow.visible);
    EXPECT_EQ(h.TankTimeMean(), 0);
}

TEST(HotWater_Class, SizingType5ProposesTheAccumulatorVolume) {
    const HotWaterSiteTables site = UniformSite();
    // Draw-off 10 min at 0.5 l/s = 300 l heated by 45 K: 56 443.5 kJ. A
    // 20 kW heater needs 2822 s for it, while 1411 l flow: the tank must
    // hold the 1111 l beyond the draw-off.
    HotWater_Class h = Rise45();
    h.ShowDetailedInputs = 1;
    h.Dimensioneringstyp = 5;
    h.MaxFlow = 30;
    h.DurationOfMaxflow = 10;
    h.DimPower = 20;
    h.Consume = 100;
    h.Calc(site);
    const double Ed = 45 * 300 * 4.181;
    EXPECT_NEAR(h.VolumeOfAcumulator, Ed / 20 * 0.5 - 300, 0.05);
    EXPECT_EQ(h.Mirror().VolumeOfAcumulator.text, "1111");
    EXPECT_FALSE(h.Mirror().VolumeOfAcumulator.visible);
    EXPECT_EQ(h.Mirror().DimPowerAuto.value, 1);
    EXPECT_FALSE(h.Mirror().DimPowerAuto.visible);
    EXPECT_TRUE(h.Mirror().DurationOfMaxflow.visible);

    // At 200 kW the draw-off's heat takes 56443.5 / 200 = 282 s, in which 141 l flow. That is less
    // than the 300 l drawn, and 141 - 300 is cut to 0 instead of giving a negative volume.
    h.DimPower = 200;  // the heater alone covers the draw-off
    h.Calc(site);
    EXPECT_EQ(h.VolumeOfAcumulator, 0);
}

TEST(HotWater_Class, SizingTypesWithConversionSteps) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h = Rise45();
    h.ShowDetailedInputs = 1;
    h.DimPower = 50;
    h.Consume = 100;
    h.Dimensioneringstyp = 1;
    h.Calc(site);
    // Type 1 takes DimPower as it is. Type 2 converts it by one step, 50 · (2.1225 - 0.15) = 98.6
    // kW, and the running minutes per hour change with it.
    EXPECT_FLOAT_EQ(h.SizedPower(), 50);
    const float minutes1 = h.MinutesPerHour();
    // 5226 kWh over 8760 h at 50 kW: 0.716 minutes per hour.
    EXPECT_NEAR(minutes1, h.HotWaterEnergy(0, 0) / 8760 / 50 * 60, 1e-5);
    h.Dimensioneringstyp = 2;
    h.Calc(site);
    EXPECT_NEAR(h.SizedPower(), 50 * (2.1225 - 0.003 * 50), 1e-3);
    EXPECT_NE(h.MinutesPerHour(), minutes1);
    h.DimPowerAuto = 1;
    h.MaxFlow = 12;
    h.Dimensioneringstyp = 0;
    h.Calc(site);
    EXPECT_FALSE(h.Mirror().DimPower.visible);
    EXPECT_EQ(h.Mirror().DimPower.text, "38");  // 0.2 l/s · 4.181 · 45 K = 37.6 kW
}

// With both automatic boxes set, the model supplies flow and power itself. One tapping point is
// counted per 100 m², so 1200 m² gives the 12 named in the text.
TEST(HotWater_Class, SimpleInputsWithAutomaticFlowNameTheTappingPoints) {
    HotWaterSiteTables site = UniformSite(1200);
    site.BuildingType[0] = 1;
    HotWater_Class h = Rise45();
    h.MaxFlowAuto = 1;
    h.DimPowerAuto = 1;
    h.Consume = 100;
    h.Calc(site);
    EXPECT_EQ(h.Mirror().MaxFlow.text, "10.0");
    EXPECT_TRUE(h.Mirror().DurationOfMaxflowConsequence.visible);
    EXPECT_EQ(h.Mirror().MaxFlowConsequence.text, "Baserat på att byggnaden har 12st tappställen");
    EXPECT_FALSE(h.Mirror().DimPower.visible);
    EXPECT_FALSE(h.Mirror().ShowResult.visible);
}

// ---- texts and flows ---------------------------------------------------------

TEST(HotWater_Class, DesignFlowTable) {
    struct Case {
        double n, flow;
    } cases[] = {{0, 1E10}, {-3, 1E10}, {5, 0.25}, {2.5, 0.22}, {15, 0.355}, {100, 0.89},
                 {140, 1.095}, {230, 1.5}, {300, 1.5 + 70 * 0.25 / 60}};
    for (const Case& c : cases) EXPECT_NEAR(HotWater_Class::Flow(c.n), c.flow, 1e-9) << c.n;
    EXPECT_NEAR(HotWater_Class::Flow(300), 1.79, 0.005);
}

// The same number is read as kW by the power texts and as litres per minute by WaterFlow. Large
// flows change unit, 1500 l/min · 60 / 1000 = 90 m³/h, while the C variants give the bare number
// in its first unit.
TEST(HotWater_Class, PowerAndFlowTexts) {
    struct Case {
        double v;
        const char *show, *powerC, *water, *flowC;
    } cases[] = {
        {0.00005, "0", "0", "0 l/m", "0"},
        {0.0005, "0.5 W", "0.0005", "0 l/m", "0"},
        {0.05, "50 W", "0.050", "0.050 l/m", "0.050"},
        {0.5, "0.50 kW", "0.50", "0.50 l/m", "0.50"},
        {9, "9.0 kW", "9.0", "9.0 l/m", "9.0"},
        {250, "250 kW", "250", "250 l/m", "250"},
        {1500, "1500 kW", "1500", "90 m3/h", "1500"},
        {20000, "20 MW", "20000", "1200 m3/h", "20000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HotWater_Class::ShowPower(c.v), c.show) << c.v;
        EXPECT_EQ(HotWater_Class::PowerC(c.v), c.powerC) << c.v;
        EXPECT_EQ(HotWater_Class::WaterFlow(c.v), c.water) << c.v;
        EXPECT_EQ(HotWater_Class::FlowC(c.v), c.flowC) << c.v;
    }
    EXPECT_EQ(HotWater_Class::ShowPower(0.5, ','), "0,50 kW");
}

TEST(HotWater_Class, TappingPointsOrApartments) {
    HotWaterSiteTables site = UniformSite(600);
    site.BuildingType[0] = 2;
    HotWater_Class h;
    // With no number of apartments given, 60 m² is assumed for each: 600 / 60 = 10. Once 8 is
    // given, the area follows from it, 600 / 8 = 75. The results change only when this method is
    // called again.
    h.SelTappStällen(site);
    EXPECT_FLOAT_EQ(h.Apartments(), 10);
    EXPECT_FLOAT_EQ(h.AreaPerApartment(), 60);
    EXPECT_EQ(h.TappingText(), "10st lägenheter");
    site.BuildingType[1] = 8;
    h.SelTappStällen(site);
    EXPECT_FLOAT_EQ(h.AreaPerApartment(), 75);
    EXPECT_NEAR(h.DesignFlow(), 0.25 + 0.06 * 3 / 5, 1e-6);
    site.BuildingType[0] = 3;
    h.SelTappStällen(site);
    EXPECT_FLOAT_EQ(h.TappingPoints(), 6);
    EXPECT_EQ(h.Apartments(), 0);
    EXPECT_NEAR(h.DesignFlow(), 0.19 + 0.06 * 2 / 5, 1e-6);
    EXPECT_EQ(h.TappingText(), "6st tappställen");
}

// The second argument is the direction, 0 dividing and 1 multiplying, and the third is the number
// of steps. The value 800 comes back unchanged for each of the three step counts, and a fourth
// step gives no value at all.
TEST(HotWater_Class, ConversionSteps) {
    for (int levels = 1; levels <= 3; ++levels) {
        double x = 800;
        EXPECT_EQ(HotWater_Class::ConvertFlowSteps(x, 0, levels), 800.0);
    }
    double x = 100;
    EXPECT_NEAR(*HotWater_Class::ConvertFlowSteps(x, 0, 1), 100 / (2.1225 - 0.3), 1e-9);
    EXPECT_EQ(x, 100);
    const double s1 = 100 / (2.1225 - 0.3);
    const double s2 = s1 / (2.1225 - 0.0061 * s1);
    // The argument is also an output: with several steps it ends as the input of the last one.
    // From 100 the steps give 54.87, then 30.69, which is left in x, and then the result 7.55.
    // Callers who need their value must keep a copy.
    EXPECT_NEAR(*HotWater_Class::ConvertFlowSteps(x, 0, 3), s2 / (4.2538 - 0.0061 * s2), 1e-9);
    EXPECT_NEAR(x, s2, 1e-9);
    double y = 10;
    EXPECT_NEAR(*HotWater_Class::ConvertFlowSteps(y, 1, 1), 10 * (2.1225 - 0.03), 1e-9);
    EXPECT_FALSE(HotWater_Class::ConvertFlowSteps(y, 0, 4).has_value());
}

TEST(HotWater_Class, BalanceOfTwoFlows) {
    float a = 50, b = 0, c = 0, d = 20, e = 0, f = 9, g = 10, h = 0, i = 9, t = 1;
    HotWater_Class::SetBalans(1, a, b, c, d, e, f, g, h, i, t);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(c, b);
    float Tout = 0;
    HotWater_Class::GetBalans_2(55, Tout, 20, 100, 0.1f);
    // The water carries 0.1 · 4170 = 417 W/K and the loss counts at half of 100 W/K on each side:
    // (22935 + 2000 - 2750) / 467 = 47.5 °C.
    EXPECT_NEAR(Tout, (0.1 * 4170 * 55 + 100 * 20 - 50 * 55) / (0.1 * 4170 + 50), 1e-3);
    HotWater_Class::GetBalans_2(55, Tout, 20, 1e6f, 0.0001f);
    // With almost no flow the same formula would give about -15 °C. The outlet can't get colder
    // than its surroundings, so the result is held at 20.
    EXPECT_EQ(Tout, 20);
}

// ---- filing -------------------------------------------------------------------

TEST(HotWater_Class, SectionIs424BytesInItsOrder) {
    HotWater_Class h;
    h.VVC = 1;
    h.SummerTemp = 14.5f;
    h.Model = 1;
    h.Consume = 123;
    h.ConsumeInclLosses = 1;
    h.VarmWaterRecy(1, 0) = 7;
    h.Qm(12, 4) = 99;
    h.Distrub_Sort = 3;
    h.StoredValueE = 5;
    const Bytes b = Stored(h);
    ASSERT_EQ(b.size(), 424u);
    // The section opens with the number 2 and has no padding, so a field added, dropped or resized
    // moves all offsets after it and makes stored projects unreadable.
    EXPECT_EQ(IntAt(b, 0), 2);
    EXPECT_EQ(IntAt(b, 2), 1);
    EXPECT_FLOAT_EQ(FloatAt(b, 12), 14.5f);
    EXPECT_FLOAT_EQ(FloatAt(b, 40), 1000);  // SummerFactor
    EXPECT_EQ(IntAt(b, 54), 1);             // Model
    EXPECT_FLOAT_EQ(FloatAt(b, 56), 123);   // Consume
    EXPECT_EQ(IntAt(b, 140), 1);            // ConsumeInclLosses
    // The first index runs fastest in the filed tables: (1, 0) follows directly on (0, 0). Writing
    // the loops the other way round would swap rows and columns without changing the size.
    EXPECT_FLOAT_EQ(FloatAt(b, 146), 7);    // VarmWaterRecy (1, 0)
    EXPECT_FLOAT_EQ(FloatAt(b, 410), 99);   // Qm (12, 4)
    EXPECT_EQ(IntAt(b, 414), 3);
    EXPECT_FLOAT_EQ(FloatAt(b, 420), 5);
}

TEST(HotWater_Class, SectionRoundTripsByteForByte) {
    const HotWaterSiteTables site = UniformSite();
    const QVV_Class qvv;
    // Every byte distinct enough to catch a swapped field; the values are
    // stored ones, so Calc on reading must not change any filed field.
    Bytes original(424);
    for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // The pattern must still begin with the section's opening number 2, low byte first; the other
    // bytes are arbitrary.
    original[0] = 2;
    original[1] = 0;
    HotWater_Class h;
    h.VVC = 1;
    h.HeatBalanceValue3 = 1.5f;
    h.SummerTemp = 16;
    h.WinterTemp = -3;
    h.SummerPart = 0.3f;
    h.WinterPart = 0.4f;
    h.MiddlePart = 0.3f;
    h.SummerPartTot = 0.45f;
    h.WinterPartTot = 0.55f;
    h.SummerFactor = 2.2f;
    h.WinterFactor = 1.8f;
    h.Consume = 140;
    h.ConsumeSort = 4;
    h.HotWaterTemp = 58;
    h.ColdWaterTempSummer = 13;
    h.ColdWaterTempWinter = 6;
    h.VolumeOfAcumulator = 300;
    h.UA_OfAcumulator = 2.5f;
    h.MaxFlow = 24;
    h.DimPower = 42;
    h.Dimensioneringstyp = 4;
    h.ShowDetailedInputs = 1;
    h.DurationOfMaxflow = 12;
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) h.VarmWaterRecy(i, j) = static_cast<float>(i * 3 + j);
    for (int k = 1; k <= 4; ++k) h.q(k) = k * 1.25f;
    for (int m = 0; m <= 12; ++m)
        for (int k = 1; k <= 4; ++k) h.Qm(m, k) = m * 10.0f + k;
    h.StoredValueA = 1;
    h.StoredValueB = 2;
    h.StoredValueC = 3;
    h.StoredValueD = 4;
    h.StoredValueE = 6;
    h.BEN_Value = 77;
    h.EditorOpened = 1;
    // The project's instance has been through Calc, which derives the parts
    // and factors of the seasons from the climate.
    h.Calc(site);
    // Set again after Calc, so the flag is surely 1 at filing. That load gives 0 while the bytes
    // agree shows that it is not part of the section; the same holds for BEN_Value.
    h.EditorOpened = 1;
    const Bytes first = Stored(h);

    HotWater_Class back;
    back.BEN_Value = 5;
    BinaryReader in(first);
    back.load(in, 201705, qvv, site);
    EXPECT_EQ(in.position(), 424u);
    EXPECT_EQ(Stored(back), first);
    EXPECT_EQ(back.BEN_Value, 0);
    EXPECT_EQ(back.EditorOpened, 0);
    EXPECT_EQ(back.Qm(7, 3), 73);
    EXPECT_FLOAT_EQ(back.SummerFactor, h.SummerFactor);

    // Stored bytes of any value come back as they were.
    HotWater_Class raw;
    BinaryReader in2(original);
    raw.load(in2, 201705, qvv, site);
    const Bytes again = Stored(raw);
    // Reading and writing again changes nothing more.
    HotWater_Class copy;
    BinaryReader in3(again);
    copy.load(in3, 201705, qvv, site);
    // The second write is compared with the first, not with the byte pattern, so what must hold is
    // that one reading and writing settles the values.
    EXPECT_EQ(Stored(copy), again);
}

// This older layout has no opening number and files the day's share where later ones keep the
// night's: 30 becomes 100 - 30 = 70. With the equal flag set, the typed share is ignored for 14 of
// 24 hours, 58.33 %.
TEST(HotWater_Class, SectionOf201201HeldTheDayShare) {
    const HotWaterSiteTables site = UniformSite();
    const QVV_Class qvv;
    for (std::int16_t equal : {0, 1}) {
        BinaryWriter w;
        w.i16(1);      // ColdWaterTempAuto
        w.f32(55);     // HotWaterTemp
        w.i16(equal);  // NightShareEqual
        w.f32(30);     // the day share
        w.i16(0);      // SeasonShareEqual
        w.f32(40);     // SeasonShare
        w.f32(200);    // VolumeOfAcumulator
        w.f32(1.5f);   // UA_OfAcumulator
        w.i16(1);      // AcumulatorInHeatedSpace
        w.f32(18);     // MaxFlow
        w.f32(15);     // StoredValueB
        w.f32(0.25f);  // HeatToBuildingShare
        w.f32(3);      // UA_ToHeatedZone
        w.f32(4);      // UA_ToUnheatedZone
        w.i16(1);      // ConsumeInclLosses
        w.f32(36);     // DimPower
        w.i16(0);      // DimPowerAuto
        for (int i = 0; i < 9; ++i) w.f32(static_cast<float>(i));
        w.i16(3);   // Dimensioneringstyp
        w.f32(8);   // StoredValueC
        // Two bytes that belong to what comes next. They must be left over, since reading too much
        // would shift the rest of the project file.
        w.i16(-1);  // what follows in the file
        HotWater_Class h;
        BinaryReader in(w.data());
        h.load(in, 201201, qvv, site);
        EXPECT_EQ(in.remaining(), 2u);
        EXPECT_NEAR(h.NightShare, equal ? 1400.0 / 24 : 70, 1e-4);
        // The season values in the file, 0 and 40, are read past but not kept: the result is an
        // even year of 50 %. The weekend share becomes two days of seven, 28.57 %.
        EXPECT_FLOAT_EQ(h.SeasonShare, 50);
        EXPECT_EQ(h.SeasonShareEqual, 1);
        EXPECT_EQ(h.WeekendShareEqual, 1);
        EXPECT_NEAR(h.WeekendShare, 200.0 / 7, 1e-4);
        EXPECT_FLOAT_EQ(h.SummerTemp, 14);
        EXPECT_FLOAT_EQ(h.WinterTemp, 0);
        EXPECT_FLOAT_EQ(h.HotWaterTemp, 55);
        EXPECT_FLOAT_EQ(h.VolumeOfAcumulator, 200);
        EXPECT_FLOAT_EQ(h.MaxFlow, 18);
        EXPECT_FLOAT_EQ(h.HeatToBuildingShare, 0.25f);
        EXPECT_FLOAT_EQ(h.VarmWaterRecy(2, 2), 8);
        EXPECT_FLOAT_EQ(h.VarmWaterRecy(1, 0), 1);
        EXPECT_EQ(h.Dimensioneringstyp, 3);
        EXPECT_FLOAT_EQ(h.StoredValueC, 8);
        EXPECT_EQ(h.Model, 0);
    }
}

TEST(HotWater_Class, OlderProjectsDeriveTheDescriptionFromTheSimpleRecord) {
    const HotWaterSiteTables site = UniformSite(500);
    QVV_Class qvv;
    qvv.Eff(0) = 40;  // W/m²: 20 kW over 500 m²
    qvv.Ene(0) = 24;
    qvv.Ene(2) = 6;
    qvv.ColdWaterTemp = 10;
    qvv.HotWaterTemp = 50;
    HotWater_Class h;
    // Nothing is read for such a project; the empty reader proves that everything comes from the
    // simple record and the floor area.
    BinaryReader in(Bytes{});
    h.load(in, 200910, qvv, site);
    EXPECT_EQ(h.Model, 1);
    EXPECT_EQ(h.ConsumeSort, 1);
    EXPECT_FLOAT_EQ(h.Consume, 24);
    // The night share is the third energy over the first, 6 / 24 = 25 %. With the first at 0,
    // further down, the share of night hours is used instead of dividing by zero.
    EXPECT_FLOAT_EQ(h.NightShare, 25);
    EXPECT_FLOAT_EQ(h.DimPower, 20);
    // 20 kW over a rise of 40 K gives 20 / 40 / 4.181 = 0.12 l/s, or 7.2 litres per minute.
    EXPECT_NEAR(h.MaxFlow, 20 / 40.0 / 4.181 * 60, 1e-4);
    EXPECT_EQ(h.Dimensioneringstyp, 4);
    EXPECT_FLOAT_EQ(h.StoredValueB, 15);
    EXPECT_EQ(h.AcumulatorInHeatedSpace, 1);
    EXPECT_FLOAT_EQ(h.SummerTemp, -999);
    // Calc ran: 24 kWh/m² over 500 m².
    EXPECT_FLOAT_EQ(h.YearEnergyTotal, 12000);

    qvv.Ene(0) = 0;
    qvv.ColdWaterTemp = 50;  // no rise: no flow instead of a division by zero
    h.load(in, 200101, qvv, site);
    EXPECT_NEAR(h.NightShare, 1400.0 / 24, 1e-4);
    EXPECT_EQ(h.Model, 1);
    EXPECT_EQ(h.MaxFlow, 0);
}

TEST(HotWater_Class, SectionEndingEarlyLeavesCreationValues) {
    const HotWaterSiteTables site = UniformSite();
    const QVV_Class qvv;
    HotWater_Class h = Rise45();
    h.Consume = 50;
    Bytes b = Stored(h);
    // Consume fills bytes 56 to 59, so a length of 60 cuts right behind it.
    b.resize(60);  // through Consume
    HotWater_Class back;
    back.MaxFlow = 33;
    BinaryReader in(b);
    EXPECT_THROW(back.load(in, 201705, qvv, site), FormatError);
    EXPECT_FLOAT_EQ(back.Consume, 50);
    // load resets the object before it reads: the earlier 33 is gone although the section ended
    // too soon. Fields read before the exception keep their stored values, so the caller is left
    // with a partly filled object.
    EXPECT_EQ(back.MaxFlow, 0);
    EXPECT_EQ(back.HotWaterTemp, 0);
}

TEST(HotWater_Class, CopyAndCheck) {
    HotWater_Class a = Rise45();
    a.Qm(3, 2) = 4;
    a.VarmWaterRecy(2, 1) = 9;
    a.SummerFactor = 3;
    HotWater_Class b;
    b.CopyOf(a);
    EXPECT_EQ(Stored(b).size(), 424u);
    EXPECT_FLOAT_EQ(b.Qm(3, 2), 4);
    EXPECT_FLOAT_EQ(b.VarmWaterRecy(2, 1), 9);
    EXPECT_FLOAT_EQ(b.SummerFactor, 1000);  // not copied

    HotWater_Class c;
    c.CopyOf(a);
    // CopyOfCheck copies and tells whether anything it copies was different. SummerFactor is
    // outside that set, so it neither counts as a change nor moves over, and a second call with
    // the same source gives false.
    EXPECT_FALSE(c.CopyOfCheck(b));  // only SummerFactor differs
    EXPECT_FLOAT_EQ(c.SummerFactor, 1000);
    b.DimPower = 12;
    EXPECT_TRUE(c.CopyOfCheck(b));
    EXPECT_FLOAT_EQ(c.DimPower, 12);
    EXPECT_FALSE(c.CopyOfCheck(b));
}

// ---- simulation set-up ---------------------------------------------------------

TEST(HotWater_Class, PreSetDoesNothingForTheSimpleModel) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h = Rise45();
    h.SeasonShareEqual = 1;
    h.SeasonShare = 30;
    h.UA_ToHeatedZone = 100;
    HotWaterFlowTables out;
    h.PreSet(site, out);
    EXPECT_FLOAT_EQ(h.SeasonShare, 30);
    EXPECT_EQ(out.Lv_HotWaterFlows(1, 7, 0), 0);
}

TEST(HotWater_Class, PreSetLossesAndEvenYear) {
    const HotWaterSiteTables site = UniformSite(1000);
    HotWater_Class h;
    h.Model = 1;
    h.HotWaterTemp = 55;
    h.ColdWaterTempSummer = h.ColdWaterTempWinter = 10;
    h.SeasonShareEqual = h.NightShareEqual = 1;
    h.UA_ToHeatedZone = 100;  // (55 - 20) K · 100 W/K / 1000 m² = 3.5 W/m²
    h.UA_OfAcumulator = 0;
    h.ConsumeSort = 0;
    h.Consume = 200;
    h.DimPower = 30;
    HotWaterFlowTables out;
    h.PreSet(site, out);
    EXPECT_FLOAT_EQ(h.SeasonShare, 50);
    // PreSet works in percent, 1400 / 24 = 58.333, unlike GetDistrub, which leaves a fraction.
    EXPECT_NEAR(h.NightShare, 58.333, 1e-3);
    EXPECT_NEAR(out.Lv_HotWaterFlows(1, 7, -40), 3.5, 1e-5);
    EXPECT_NEAR(out.Lv_HotWaterFlows(1, 13, 40), 3.5, 1e-5);
    EXPECT_EQ(out.Lv_HotWaterFlows(1, 8, 0), 0);
    EXPECT_NEAR(out.Lv_HotWaterFlows(1, 1, 0), 3.5, 1e-5);
    EXPECT_NEAR(out.Lv_HotWaterLossSum(2), 3.5 * 3650, 0.5);
    EXPECT_NEAR(out.Lv_HotWaterLossTotal, 3.5 * 8760, 1);
    // Loss volume: 30 660 Wh/m² / 45 K / 1.160397 kWh/(m³ K).
    const double lossVolume = 3.5 * 8760 / 45 / 1.160397;
    // The loss is turned into extra water and added to the use: 30660 kWh / (45 · 1.160397) is 587
    // m³, so 787 m³ in all. This makes the energy about 41100 kWh and the mean power PW about 2.35
    // W/m².
    EXPECT_NEAR(h.PreSetVolume(), 200 + lossVolume, 0.1);
    // Even year: one mean power in every class, half of the energy counted
    // in each season.
    const double Ew = 1.160397 * h.PreSetVolume() * 45;
    const double PW = Ew * 0.5 / 8.76 / 1000;
    for (int n : {-100, 0, 100}) {
        EXPECT_NEAR(out.Lv_HotWaterFlows(1, 6, n), PW, 1e-4);
        EXPECT_NEAR(out.Lv_HotWaterFlows(1, 0, n), PW, 1e-4);
        EXPECT_NEAR(out.Lv_HotWaterFlows(1, 9, n), 3.5 + PW, 1e-4);
        // Flow 3 adds up two rows of 3.5 + PW each, about 11.7 W/m² here.
        EXPECT_NEAR(out.Lv_HotWaterFlows(1, 3, n), 7 + 2 * PW, 1e-4);
    }
    EXPECT_FLOAT_EQ(h.q(1), 30);  // 30 kW / 1000 m² in W/m²
    EXPECT_FLOAT_EQ(h.q(3), 1);   // the day and night scales are never set
    EXPECT_NEAR(h.Qm(5, 1), 3.5 + PW, 1e-4);
    // Month 5 has its 730 hours in class 5 alone, so the monthly energy is the class power, about
    // 5.85 W/m², times 730.
    EXPECT_NEAR(h.Qm(5, 3), (3.5 + PW) * 730, 0.05);
    EXPECT_EQ(out.Lv_HotWaterFlows(2, 7, 0), 0);  // the other user-day type
}

TEST(HotWater_Class, PreSetUnevenYearStopsWithoutDayAndNightScales) {
    const HotWaterSiteTables site = UniformSite(1000);
    HotWater_Class h;
    h.Model = 1;
    h.HotWaterTemp = 55;
    h.ColdWaterTempWinter = 5;
    h.ColdWaterTempSummer = 15;
    h.SeasonShareEqual = 1;
    h.ConsumeSort = 0;
    h.Consume = 200;
    h.DimPower = 30;
    // A planted value: a full run would set it to 30, as in the even year with the same power and
    // area. That 7 survives shows PreSet left before that step, though after it had worked out the
    // rise.
    h.q(1) = 7;
    HotWaterFlowTables out;
    h.PreSet(site, out);
    // Winter 50 K against summer 40 K: an uneven year, whose class powers
    // scale with the day and night scales, which nothing sets.
    EXPECT_EQ(out.Lv_HotWaterFlows(1, 6, 0), 0);
    EXPECT_EQ(out.Lv_HotWaterFlows(1, 12, 0), 0);
    EXPECT_FLOAT_EQ(h.q(1), 7);
    EXPECT_NEAR(h.PreSetTempRise(), 45, 1e-5);
}

TEST(HotWater_Class, PreSetVolumesByUnit) {
    const HotWaterSiteTables site = UniformSite(1000);
    HotWater_Class h = Rise45();
    h.Model = 1;
    h.SeasonShareEqual = 1;
    h.ConsumeSort = 4;
    h.Consume = 300;
    HotWaterFlowTables out;
    h.PreSet(site, out);
    // PreSet counts 30 % of the total water as hot, 300 · 0.3 = 90, whereas Calc counts a third,
    // so the two volumes differ for this unit.
    EXPECT_NEAR(h.PreSetVolume(), 90, 1e-4);

    h.HotWaterTemp = 5;  // below both cold-water temperatures
    h.ConsumeSort = 1;
    h.Consume = 20;
    h.PreSet(site, out);
    // A hot-water temperature below the cold water gives a rise of 0, not a negative one, and a
    // volume of 0 instead of a division by it.
    EXPECT_EQ(h.PreSetTempRise(), 0);
    EXPECT_EQ(h.PreSetVolume(), 0);

    ScriptedUserDialogs ui;
    h.ConsumeSort = 9;
    // The dialogs are an optional argument; with them an unknown unit is reported to the user.
    h.PreSet(site, out, &ui);
    EXPECT_TRUE(ui.saidContaining("Varmvattentypen känns inte igen"));
}

// ---- diagrams -------------------------------------------------------------------

TEST(HotWater_Class, ScaleTops) {
    struct Case {
        double v, top;
        int decimals;
    } cases[] = {{0.05, 0.1, -2}, {0.3, 0.5, -2}, {1.5, 2, -1}, {12, 20, 1}, {50, 50, 1}, {73, 100, 3}, {150, 1000, 4}};
    for (const Case& c : cases) {
        int d = 0;
        EXPECT_NEAR(HotWater_Class::ScaleTop(c.v, d), c.top, 1e-9) << c.v;
        EXPECT_EQ(d, c.decimals) << c.v;
    }
    EXPECT_EQ(HotWater_Class::MyFormat(0.25, -2), "0.25");
    EXPECT_EQ(HotWater_Class::MyFormat(1.5, -1), "1.5");
    EXPECT_EQ(HotWater_Class::MyFormat(40, 1), "40");
    // With exponent 4 the label is cut down to whole hundreds, not rounded, so 350 gives "300".
    EXPECT_EQ(HotWater_Class::MyFormat(350, 4), "300");
}

TEST(HotWater_Class, LossDiagram) {
    const HotWaterSiteTables site = UniformSite(1000);
    HotWater_Class h = Rise45();
    std::array<std::string, 2> captions{"x", "y"};
    // Both captions are cleared first, so a text from an earlier drawing can't stay. Later the
    // second argument picks which of the two places gets the tank's text.
    HotWaterDiagram d = h.Draw_Lossis(site, 1, captions);
    EXPECT_FALSE(d.visible);
    EXPECT_EQ(captions[0], "");
    EXPECT_EQ(captions[1], "");

    h.UA_OfAcumulator = 2.5f;
    h.UA_ToUnheatedZone = 1000;  // 55 - t/2 K · 1 W/(K m²)
    h.Draw_Lossis(site, 0, captions);
    EXPECT_EQ(captions[0], "Extra förluster från ackumulatorn på 2.5 W/°C");
    EXPECT_EQ(captions[1], "");
    d = h.Draw_Lossis(site, 1, captions);
    EXPECT_EQ(captions[1], "Extra förluster från ackumulatorn på 2.5 W/°C");
    ASSERT_TRUE(d.visible);
    // Largest loss 55 - (-50) = 105 W/m²: above 50 the scale takes
    // 10^(ceil(log10 105) + 1) and halves it through 0.2 and 0.5 of itself.
    EXPECT_NEAR(d.top, 1000, 1e-9);
    EXPECT_NEAR(d.labelStep, 100, 1e-9);
    ASSERT_FALSE(d.segments.empty());
    EXPECT_EQ(d.segments.front().colour, kRed);
    // The coldest class comes first: the unheated zone is at -50 °C, so (55 + 50) K · 1000 W/K /
    // 1000 m² = 105 W/m². The segment is one class wide, from -50 to -49.5.
    EXPECT_NEAR(d.segments.front().y1, 105, 1e-4);
    EXPECT_NEAR(d.segments.front().x2, -49.5, 1e-9);
    ASSERT_EQ(d.legend.size(), 1u);
    EXPECT_EQ(d.legend[0].text, "Förluster mot ouppvärmd zon");
    EXPECT_NEAR(d.legend[0].y, 0.9 * 1000, 1e-9);
    // Heated-zone losses stack on top in black.
    h.UA_ToHeatedZone = 500;  // 35 K · 0.5 W/(K m²)
    d = h.Draw_Lossis(site, 1, captions);
    ASSERT_EQ(d.legend.size(), 2u);
    EXPECT_NEAR(d.legend[0].y, 0.8 * d.top, 1e-9);
    bool black = false;
    for (const auto& s : d.segments)
        if (s.colour == kBlack) {
            black = true;
            break;
        }
    EXPECT_TRUE(black);
}

TEST(HotWater_Class, DistributionDiagramScale) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h = Rise45();
    h.SummerTemp = 15;
    h.WinterTemp = 0;
    h.GetSommerPart(site);
    // Set after GetSommerPart and read by GetDistrub as a fraction: winter gets 1 - (-1.05) = 2.05
    // of the use. This forces a level above 200 %, and the top becomes 210, not a power-of-ten
    // step.
    h.SeasonShare = -1.05f;  // winter cells get 205 % of the use
    h.WeekendShareEqual = h.NightShareEqual = 1;
    h.GetDistrub();
    HotWaterDiagram d = h.Draw_Distrub();
    EXPECT_NEAR(d.top, 210, 1e-9);
    EXPECT_NEAR(d.labelStep, 20, 1e-9);
    EXPECT_EQ(d.yTitle, "Andel av årsförbrukningen [%]");
    ASSERT_EQ(d.legend.size(), 1u);
    EXPECT_TRUE(d.legend[0].levelLine);
    EXPECT_NEAR(d.legend[0].a, 205, 1e-3);

    h.Distrub_Sort = 1;
    d = h.Draw_Distrub();
    // This kind of diagram shows energy, which only Calc provides. Until then the result is marked
    // as not drawn, and the caller must check that before using the segments.
    EXPECT_FALSE(d.drawn);  // no energy until Calc
    h.Consume = 100;
    h.SeasonShare = 0.5f;
    h.GetDistrub();
    h.Calc(site);
    d = h.Draw_Distrub();
    EXPECT_TRUE(d.drawn);
    EXPECT_EQ(d.yTitle, "Förbrukningen [kWh/m²]");
    EXPECT_GT(d.top, 0);
}

TEST(HotWater_Class, WaterTemperatureDiagram) {
    HotWater_Class h = Rise45();
    h.SummerTemp = 14;
    h.WinterTemp = 0;
    const HotWaterDiagram d = h.Draw_WaterTemp();
    EXPECT_EQ(d.yTitle, "Vattentemp[°C]");
    ASSERT_EQ(d.segments.size(), 4u);
    EXPECT_EQ(d.segments[0].colour, kRed);
    EXPECT_EQ(d.segments[0].x2, 50);
    EXPECT_EQ(d.segments[0].y1, 55);
    // The third segment begins at the winter limit, 0 °C, and ends at the summer level of the cold
    // water, 12 °C.
    EXPECT_EQ(d.segments[2].x1, 0);
    EXPECT_EQ(d.segments[2].y2, 12);
    EXPECT_EQ(d.segments[3].x2, 45);  // cold water below 15 °C stops at the title
}

namespace {

// Stands in for the editor form: controls is the form's state, copied whole in both directions,
// and the counter records how many diagrams were handed over. The distribution values are ignored,
// so no test here can check them.
struct FakeEditor : HotWaterEditorView {
    HotWaterEditorMirror controls;
    std::array<std::string, 2> lossCaptions;
    int diagrams = 0;
    std::int16_t heated = 1;
    void ReadControls(HotWaterEditorMirror& m) override { m = controls; }
    void WriteControls(const HotWaterEditorMirror& m) override { controls = m; }
    std::int16_t UA_OfAcumulatorToHeatedSpace() const override { return heated; }
    void SetAdditional_Loss_from_ack(int i, const std::string& c) override {
        lossCaptions[static_cast<std::size_t>(i)] = c;
    }
    void SetDistributionOverTime(int, float) override {}
    void ShowWatertempgraph(const HotWaterDiagram&) override { ++diagrams; }
    void ShowLossisgraph(const HotWaterDiagram&) override { ++diagrams; }
    void ShowDistrub_graph(const HotWaterDiagram&) override { ++diagrams; }
};

}  // namespace

TEST(HotWater_Class, CalcAndUpdateGoesThroughTheEditor) {
    const HotWaterSiteTables site = UniformSite();
    HotWater_Class h = Rise45();
    h.ShowDetailedInputs = 1;
    h.Dimensioneringstyp = 4;
    h.VolumeOfAcumulator = 500;
    h.MaxFlow = 30;
    h.DurationOfMaxflow = 5;
    h.Consume = 100;
    h.UA_OfAcumulator = 3;
    FakeEditor form;
    form.controls.DimPowerAuto.value = 1;  // the box is checked on the form
    h.DimPower = 12;
    // One call reads the controls, computes, writes the controls back and hands over the three
    // diagrams. A value typed on the form must therefore be in controls before the call.
    h.CalcAndUpdate(form, site);
    EXPECT_EQ(form.diagrams, 3);
    // The caption lands in place 1 because the form answers 1 for the tank standing in heated
    // space.
    EXPECT_EQ(form.lossCaptions[1], "Extra förluster från ackumulatorn på 3.0 W/°C");
    EXPECT_EQ(form.controls.ShowDimPw.text, "Dimensionerande effekt för ackumulatorvärme är 12 kW");
    EXPECT_EQ(form.controls.DurationOfMaxflowConsequence.text,
              "Utan ackumulatortank skulle det behövas en dimensionerad effekt på 94 kW");
    EXPECT_TRUE(form.controls.DurationOfMaxflow.visible);
    EXPECT_EQ(form.controls.ShowAckTime.text.rfind("Ackumulatortanken räcker i ", 0), 0u);
    // After the update, form and object must hold the same mirror; a control changed after writing
    // would show up here.
    EXPECT_EQ(form.controls, h.Mirror());
}
