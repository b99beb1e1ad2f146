// The specific-fan-power panel: exponent choices, the part-load values and
// the diagram's levels against hand-worked values of
// SFP(t) = SFPmax · (Val1 + (1 − Val1) · tⁿ).
#include "model/ventilation/gui/system/FanPowerPanel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

TEST(FanPowerPanel, AFixedExponentTypeWritesItsExponentIntoADisabledBox) {
    FanPowerPanelValues v;
    v.exponent = "1.7";
    FanPowerPanel::ChooseExponentType(v, 2, ',');
    EXPECT_EQ(v.exponent, "2,5");
    EXPECT_FALSE(v.exponentEnabled);
    FanPowerPanel::ChooseExponentType(v, 1);
    EXPECT_EQ(v.exponent, "2");
    FanPowerPanel::ChooseExponentType(v, 3);
    EXPECT_EQ(v.exponent, "3");
    // The own value keeps what the box holds and lets the user type.
    v.exponent = "1.7";
    FanPowerPanel::ChooseExponentType(v, 0);
    EXPECT_EQ(v.exponent, "1.7");
    EXPECT_TRUE(v.exponentEnabled);
}

TEST(FanPowerPanel, PartLoadValuesFollowTheCurve) {
    // Val1 = 0, n = 3: SFP(0.5) = 4 / 8, SFP(0.25) = 4 / 64, SFP(0.1) = 0.004.
    FanPowerPanelValues v{"4", "0", "3"};
    EXPECT_EQ(FanPowerPanel::PartLoadTexts(v), (std::array<std::string, 4>{"0.5", "0.1", "0.0", "0.0"}));
    // Val1 = 0.25, n = 2: 2 · (0.25 + 0.75 · 0.25) = 0.875 at half flow; 0.5 at zero flow.
    v = {"2", "0,25", "2"};
    EXPECT_EQ(FanPowerPanel::PartLoadTexts(v, ','), (std::array<std::string, 4>{"0,9", "0,6", "0,5", "0,5"}));
}

TEST(FanPowerPanel, TheDiagramLevelsAreThePowerPerFloorArea) {
    // 2.5 l/s m² at SFP 2 is 5 W/m² at full flow; half flow with n = 2,
    // Val1 = 0.2: 2 · (0.2 + 0.8 · 0.25) · 2.5 = 2 W/m².
    const FanPowerDiagram d = FanPowerPanel::Diagram({"2", "0.2", "2"}, 2.5);
    ASSERT_EQ(d.levels.size(), 101u);
    EXPECT_NEAR(d.levels[100], 5, 1e-9);
    EXPECT_NEAR(d.levels[50], 2, 1e-9);
    EXPECT_NEAR(d.levels[0], 1, 1e-9);
    EXPECT_FALSE(d.empty);
    EXPECT_FLOAT_EQ(d.top, 5);
    EXPECT_FLOAT_EQ(d.bottom, 1);
}

TEST(FanPowerPanel, AFlatCurveWidensTheScaleAndNoFlowOrNoPowerDrawsNothing) {
    // Val1 = 1: 5 W/m² everywhere; 5.5 and 4.5 round out to 6 and 4.
    const FanPowerDiagram flat = FanPowerPanel::Diagram({"2", "1", "2"}, 2.5);
    EXPECT_FALSE(flat.empty);
    EXPECT_FLOAT_EQ(flat.top, 6);
    EXPECT_FLOAT_EQ(flat.bottom, 4);
    for (double p : flat.levels) EXPECT_NEAR(p, 5, 1e-9);
    EXPECT_TRUE(FanPowerPanel::Diagram({"2", "0.2", "2"}, 0).empty);
    EXPECT_TRUE(FanPowerPanel::Diagram({"0", "0.2", "2"}, 2.5).empty);
    EXPECT_TRUE(FanPowerPanel::Diagram({"x", "", ""}, 2.5).empty);
}

TEST(FanPowerPanel, AnOwnSfpAtAHygieneFlowIsMarkedAtItsFlowAndPower) {
    // Full flow 2.5 l/s m²; by day 1 l/s m² at an own SFP of 1.5: 40 % of the
    // flow and 1.5 W/m². The night point is not given: no marker.
    FanPowerPanelValues v{"2", "0.2", "2"};
    v.hygieneFlow = {"", "1", "0,5"};
    v.ownSfp = {"", "1.5", ""};
    FanPowerDiagram d = FanPowerPanel::Diagram(v, 2.5);
    ASSERT_EQ(d.markers.size(), 1u);
    EXPECT_NEAR(d.markers[0].x, 40, 1e-9);
    EXPECT_NEAR(d.markers[0].power, 1.5, 1e-9);
    // Both given, the night flow with a decimal comma: 20 % and 0.5 × 3 = 1.5 W/m².
    v.ownSfp[2] = "3";
    d = FanPowerPanel::Diagram(v, 2.5);
    ASSERT_EQ(d.markers.size(), 2u);
    EXPECT_NEAR(d.markers[1].x, 20, 1e-9);
    EXPECT_NEAR(d.markers[1].power, 1.5, 1e-9);
    // No full flow: an empty diagram and no markers.
    EXPECT_TRUE(FanPowerPanel::Diagram(v, 0).markers.empty());
}

}  // namespace
}  // namespace kd7
