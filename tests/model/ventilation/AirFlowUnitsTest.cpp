/*
 * Checks the plain conversions between l/s per m² and the numbered units, which take area, volume
 * and reference flow from an AirFlowBasis. Both directions are tested, along with zero divisors, a
 * second set of cfm factors, the unit captions and the short number text. Unit numbers outside 0
 * to 11 pass the value through unchanged.
 */
#include "model/ventilation/AirFlowUnits.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(AirFlowUnitsTest, OneLitrePerSecondAndSquareMetreInEveryUnit) {
    // 100 m², 250 m³, reference 2 l/s·m².
    const AirFlowBasis b{100, 250, 2};
    struct Case {
        int sort;
        double shown;
    };
    const Case cases[] = {
        {0, 1},     {1, 0.06},  {2, 3.6},   {3, 100},
        {4, 6000},  {5, 0.1},   {6, 6},     {7, 360},
        {8, 1.44},  // 100 × 3.6 / 250
        {9, 50},    // 1 / 2 × 100
        {10, 211.9},
        {11, 2.119 / 3.28 / 3.28},
        {12, 1},    {-1, 1},
    };
    for (const Case& c : cases) {
        // The tolerance is scaled by the expected value, because the results range from 0.06 to
        // 6000. The way back always aims at 1, so a fixed tolerance is enough there.
        EXPECT_NEAR(AirFlowToUnit(c.sort, 1, b), c.shown, 1e-5 * c.shown) << c.sort;
        EXPECT_NEAR(AirFlowFromUnit(c.sort, c.shown, b), 1, 1e-5) << c.sort;
    }
}

TEST(AirFlowUnitsTest, ZeroAreaVolumeOrReferenceGivesZero) {
    const AirFlowBasis empty{0, 0, 0};
    // These units refer to the whole building, so converting from them divides by the area. A zero
    // area must give 0, not infinity.
    for (int sort : {3, 4, 5, 6, 7, 10}) {
        EXPECT_EQ(AirFlowFromUnit(sort, 100, empty), 0) << sort;
        EXPECT_EQ(AirFlowToUnit(sort, 1, empty), 0) << sort;
    }
    // Only the volume is zero here, so the result 0 comes from the volume check and not from the
    // area.
    EXPECT_EQ(AirFlowToUnit(8, 1, {100, 0, 1}), 0);
    EXPECT_EQ(AirFlowToUnit(9, 1, empty), 0);
}

TEST(AirFlowUnitsTest, TheWindowVariantsUseTheExactCfmFactor) {
    // The quantity and the main module's conversions take 2.119 cfm per
    // l/s; the climate-control window's variants take 60 × 0.0353083 =
    // 2.118498. Both read cfm/ft² over 3.28 × 3.28 = 10.7584 ft² per m²:
    // 1 l/s m² is 2.118498 cfm on 10.7584 ft², 0.19691 cfm/ft².
    const AirFlowBasis oneSquareMetre{1, 1, 1};
    // Without a fourth argument the factor is 2.119; the window's factor has to be passed
    // explicitly.
    EXPECT_NEAR(AirFlowFromUnit(10, 1, oneSquareMetre), 1 / 2.119, 1e-7);
    EXPECT_NEAR(AirFlowFromUnit(10, 1, oneSquareMetre, kAirFlowWindowFactors), 1 / 2.118498, 1e-7);
    EXPECT_NEAR(AirFlowFromUnit(11, 1, oneSquareMetre, kAirFlowWindowFactors), 10.7584 / 2.118498, 1e-6);
    EXPECT_NEAR(AirFlowToUnit(11, 1, oneSquareMetre, kAirFlowWindowFactors), 0.19691, 1e-5);
    EXPECT_NEAR(kCfmPerLitrePerSecondWindow, 2.118498, 1e-9);
}

TEST(AirFlowUnitsTest, UnitTexts) {
    EXPECT_EQ(AirFlowUnitText(0, ""), "l/s,m²");
    EXPECT_EQ(AirFlowUnitText(2, ""), "m³/h,m²");
    EXPECT_EQ(AirFlowUnitText(7, ""), "m³/h");
    // The passed text is the tail of the per cent caption. Unit 12, the first number past the
    // known ones, gives a text that names itself.
    EXPECT_EQ(AirFlowUnitText(9, "av ref"), "% av ref");
    EXPECT_EQ(AirFlowUnitText(11, ""), "cfm/ft²");
    EXPECT_EQ(AirFlowUnitText(12, ""), "<Class:AirFlow Unknown sort:12>");
}

TEST(AirFlowUnitsTest, SingleTextIsTheShortFormOfTheSingle) {
    // 0.35 has no exact single-precision form, so the text must be the shortest one for the
    // single, not the digits that show after widening to double.
    EXPECT_EQ(SingleText(0.35f), "0.35");
    EXPECT_EQ(SingleText(0.35f, ','), "0,35");
    EXPECT_EQ(SingleText(70), "70");
    EXPECT_EQ(SingleText(-2.5f), "-2.5");
}

}  // namespace
}  // namespace kd7
