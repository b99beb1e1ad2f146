// The building's loss coefficients: leakage by the square-root law and the
// temperature-driven air change, the transmission UA of a box against a hand
// sum of U·A and ψ·l, the study factors and placeholders, and the loss per
// m² of a class.
#include "simulation/physics/EnvelopeLoss.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

TEST(Leakage, SquareRootOfTheTemperatureDifference) {
    BuildingInput b;
    VentilationState v;
    b.Bv_Leaking = 0.5f;
    b.Bv_Leakfakt = 10;
    b.Bv_VOLYM = 1000;
    // 0.5 × (1 + 10 × √25 / 100) × 1000 / 3600 × 1215.6
    EXPECT_NEAR(LeakageLossFactor(b, v, 1, 1, 20, -5), 0.5 * 1.5 * 1000 / 3600 * 1215.6, 1e-3);
    EXPECT_NEAR(LeakageLossFactor(b, v, 1, 2, -5, 20), 0.5 * 1.5 * 1000 / 3600 * 1215.6, 1e-3);
    EXPECT_NEAR(LeakageLossFactor(b, v, 1, 1, 20, 20), 0.5 * 1000 / 3600 * 1215.6, 1e-3);
    b.Bv_Leakfakt = -100;  // outweighs the 1: still a loss, not a gain
    EXPECT_GE(LeakageLossFactor(b, v, 1, 1, 20, -5), 0.0f);
}

TEST(Leakage, TemperatureDrivenAirChangeOfExhaustAirAndNaturalDraught) {
    BuildingInput b;
    b.Bv_VOLYM = 3600;  // one air change per hour = 1215.6 W/K
    auto v = std::make_unique<VentilationState>();
    v->Bv_Systemval(1) = 5;
    v->Bv_SysLossTable(1, 5, 6) = 1;
    v->Bv_SysLossTable(1, 6, 1) = 0;   // ΔT1
    v->Bv_SysLossTable(1, 6, 2) = 20;  // ΔT2
    v->Bv_SysLossTable(1, 6, 3) = 0.2f;
    v->Bv_SysLossTable(1, 6, 4) = 0.1f;
    v->Bv_SysLossTable(1, 6, 5) = 1.2f;
    v->Bv_SysLossTable(1, 6, 6) = 0.6f;
    const struct {
        int dp;
        double ti, to, airChange;
    } cases[] = {
        {1, 20, 10, 0.7},   // halfway along the day's line
        {2, 20, 10, 0.35},  // the night's line
        {1, 20, -20, 2.2},  // beyond ΔT2 the line goes on
        {1, 10, 20, 1.2},   // no indoor excess: the air change at ΔT2
        {1, 20, 20, 1.2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LeakageLossFactor(b, *v, 1, c.dp, c.ti, c.to), c.airChange * 1215.6, 1e-3) << c.ti << " " << c.to;
    v->Bv_SysLossTable(1, 6, 5) = -1.0f;  // falling line: never below zero
    EXPECT_EQ(LeakageLossFactor(b, *v, 1, 1, 40, 0), 0.0f);
    v->Bv_SysLossTable(1, 6, 2) = 0;  // ΔT1 = ΔT2: the mean of the two
    EXPECT_NEAR(LeakageLossFactor(b, *v, 1, 1, 40, 0), (0.2 - 1.0) / 2 * 1215.6, 1e-3);
    v->Bv_SysLossTable(1, 5, 6) = 0.999f;  // switch not exactly 1: the infiltration law
    b.Bv_Leaking = 1;
    EXPECT_NEAR(LeakageLossFactor(b, *v, 1, 1, 20, 20), 1215.6, 1e-3);
}

// A box: four walls of 30 m² (U 0.2) with 4 m² windows (U 1.2) and a 2 m²
// door (U 1.0) in the south wall, a 100 m² roof (U 0.1) with 2 m² roof
// windows (U 1.5), a 100 m² slab (U 0.15), and a 12 m long linear bridge
// of ψ 0.05 W/m·K at each of the four walls.
struct Box {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    Box() {
        auto& b = p->building;
        for (int d = 0; d <= 3; ++d) {
            b.Bv_Wall(d, 0) = 30;
            b.Bv_Wall(d, 2) = 0.2f;
            b.Bv_Window(d, 0) = 4;
            b.Bv_Window(d, 2) = 1.2f;
        }
        b.Bv_PortArea(0) = 2;
        b.Bv_PortUVal(0) = 1.0f;
        b.Bv_Roof(0) = 100;
        b.Bv_Roof(2) = 0.1f;
        b.Bv_Roof(3) = 2;
        b.Bv_Roof(6) = 1.5f;
        b.Bv_Base(0) = 100;
        b.Bv_Base(2) = 0.15f;
        b.Bv_Totalyta = 100;
        auto& um = p->envelope.MyUm;
        um.SetLength_Bridge_Nr(1);
        um.SetLength_Bridge_Uvalue(1, 0.05f);
        um.SetLength_Bridge_Length(1, 12);
        for (int d = 1; d <= 4; ++d) um.SetLength_Bridge_NumberPerDirection(d, 1, 1);
    }
};

TEST(TransmissionUA, ABoxIsTheSumOfUTimesAAndPsiTimesLength) {
    Box box;
    RunOptions options;
    TransmissionUA(box.p->building, box.p->envelope, options, box.p->run);
    const auto& ua = box.p->run.Bv_UA;
    // By hand: net walls 4 × (30 − 4) − 2 = 102 m² × 0.2 = 20.4; bridges
    // 4 × 12 × 0.05 = 2.4; roof 98 × 0.1 + 2 × 1.5 = 12.8; windows
    // 4 × 4 × 1.2 = 19.2; door 2.0.
    EXPECT_NEAR(ua(0), 24 * 0.2 + 0.6, 1e-4);  // south: (30 − 4 − 2) × 0.2 + its bridge
    EXPECT_NEAR(ua(1), 26 * 0.2 + 0.6, 1e-4);
    EXPECT_NEAR(ua(4), 12.8, 1e-4);
    EXPECT_NEAR(ua(6), 20.4 + 2.4 + 12.8, 1e-4);
    EXPECT_NEAR(ua(9), 4 * 1.2 + 2.0, 1e-4);
    EXPECT_NEAR(ua(8), 19.2 + 2.0, 1e-4);
    EXPECT_NEAR(ua(6) + ua(8), 20.4 + 12.8 + 19.2 + 2.0 + 2.4, 1e-4);
    EXPECT_NEAR(ua(5), 15, 1e-4);
    EXPECT_NEAR(box.p->run.Bv_GroundUA, 15, 1e-4);
    EXPECT_EQ(ua(7), 0.0f);  // the adjoining part is the driver's
}

TEST(TransmissionUA, StudyAndScenarioFactorsAndTheFloorFallback) {
    Box box;
    RunOptions options;
    options.Pl_ParamStudy = 1;
    options.Pv_ParamTransFactor = 0.5f;
    options.Pl_ScenarioSet(6) = 1;
    options.Pv_ScenarioFactor(6) = 2;
    TransmissionUA(box.p->building, box.p->envelope, options, box.p->run);
    EXPECT_NEAR(box.p->run.Bv_UA(6), 35.6, 1e-4);  // × 0.5 × 2

    // Walls and roof scaled to nearly nothing: the floor's UA, then the scenario.
    options.Pv_ParamTransFactor = 0.001f;
    TransmissionUA(box.p->building, box.p->envelope, options, box.p->run);
    EXPECT_NEAR(box.p->run.Bv_UA(6), 30, 1e-4);
}

TEST(TransmissionUA, PlaceholdersWithoutBridgesWhenMarked) {
    Box box;
    box.p->envelope.MyUm.SetLength_Bridge_Nr(0);
    box.p->run.Bv_UA(6) = -1;
    box.p->run.Bv_UA(5) = 7;
    box.p->run.Bv_UA(10) = 3;
    RunOptions options;
    TransmissionUA(box.p->building, box.p->envelope, options, box.p->run);
    const auto& ua = box.p->run.Bv_UA;
    EXPECT_EQ(ua(0), 0.0f);
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(ua(d), 0.002f);
    EXPECT_EQ(ua(6), 0.1f);
    EXPECT_EQ(ua(8), 0.0f);
    EXPECT_EQ(ua(5), 7.0f);
    EXPECT_EQ(ua(10), 3.0f);
}

TEST(LossCoefficients, EnvelopeOfAtMostPointOneGetsTheSentinels) {
    const struct {
        float ua6, ua8;
        bool sentinel;
    } cases[] = {{0.1f, 0.0f, true}, {0.05f, 0.05f, true}, {0.0f, 0.0f, true}, {0.2f, 0.0f, false}};
    for (const auto& c : cases) {
        auto p = std::make_unique<KD7module>();
        p->building.Bv_Totalyta = 100;
        p->run.Bv_UA(6) = c.ua6;
        p->run.Bv_UA(8) = c.ua8;
        p->run.Bv_LeakLoss(0, 10) = 42;
        LossCoefForTemps(p->building, p->ventilation, 20, 18, 10, p->run);
        for (int dp = 1; dp <= 2; ++dp) {
            if (c.sentinel) {
                EXPECT_EQ(p->run.Bv_LossPerArea(dp, 10), 1e-15f) << c.ua6;
                EXPECT_EQ(p->run.Bv_InvLossPerArea(dp, 10), 1e15f) << c.ua6;
            } else {
                EXPECT_NEAR(p->run.Bv_LossPerArea(dp, 10), 0.002, 1e-7);
                EXPECT_NEAR(p->run.Bv_InvLossPerArea(dp, 10), 500, 1e-2);
            }
        }
        if (c.sentinel) {
            EXPECT_EQ(p->run.Bv_LeakLoss(0, 10), 42.0f) << "the leakage is not touched";
        }
    }
}

TEST(LossCoefficients, ByClassTakesTheMaximaOrMinimaCappedAndFloored) {
    auto p = std::make_unique<KD7module>();
    auto& b = p->building;
    b.Bv_Totalyta = 100;
    b.Bv_VOLYM = 3600;
    b.Bv_Leaking = 1;
    b.Bv_Leakfakt = 10;
    p->run.Bv_UA(6) = 50;
    p->run.Bv_UA(8) = 50;
    auto& r = p->run;
    // Class 0 (0 °C): day maximum 60 → capped at 50; night maximum 16 below
    // the night minimum 18 → 18.
    r.Lv_MaxTempByClass(1, 0, 1) = 60;
    r.Lv_MaxTempByClass(1, 0, 2) = 16;
    r.Lv_MinTempByClass(1, 0, 1) = 20;
    r.Lv_MinTempByClass(1, 0, 2) = 18;
    LossCoefByClass(b, p->ventilation, 0, 0, r);
    const auto leak = [](double dt) { return 1215.6 * (1 + 10 * std::sqrt(dt) / 100); };
    EXPECT_NEAR(r.Bv_LeakLoss(0, 0), leak(50), 1e-2);
    EXPECT_NEAR(r.Bv_LossPerArea(1, 0), (100 + leak(50)) / 100, 1e-4);
    EXPECT_NEAR(r.Bv_LossPerArea(2, 0), (100 + leak(18)) / 100, 1e-4);
    EXPECT_NEAR(r.Bv_InvLossPerArea(2, 0), 100 / (100 + leak(18)), 1e-6);
    // No day maximum: both parts at their minima.
    r.Lv_MaxTempByClass(1, 0, 1) = 999;
    LossCoefByClass(b, p->ventilation, 0, 0, r);
    EXPECT_NEAR(r.Bv_LeakLoss(0, 0), leak(20), 1e-2);
    // Other modes: the cooling iteration's temperatures.
    r.Lv_LossCoefTemp(0) = 25;
    r.Lv_LossCoefTemp(1) = 10;
    LossCoefByClass(b, p->ventilation, 1, 0, r);
    EXPECT_NEAR(r.Bv_LeakLoss(0, 0), leak(25), 1e-2);
    EXPECT_NEAR(r.Bv_LossPerArea(2, 0), (100 + leak(18)) / 100, 1e-4);
}

// Day and night at the same indoor temperature: the infiltration law gives
// both parts one loss; the exhaust-air line gives each part its own.
TEST(LossCoefficients, SameTemperatureByDayAndNight) {
    const struct {
        int system;
        double dayAirChange, nightAirChange;
    } cases[] = {
        {2, 1.5, 1.5},   // the law at ΔT 10: 1 × (1 + 50 / 100) for both parts
        {5, 0.7, 0.35},  // halfway along each part's line
    };
    for (const auto& c : cases) {
        auto p = std::make_unique<KD7module>();
        auto& b = p->building;
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 3600;  // one air change per hour = 1215.6 W/K
        b.Bv_Leaking = 1;
        b.Bv_Leakfakt = 50 / std::sqrt(10.0f);  // 1 + 50 / 100 at ΔT 10
        auto& v = p->ventilation;
        v.Bv_Systemval(1) = static_cast<int16_t>(c.system);
        v.Bv_SysLossTable(1, 5, 6) = 1;
        v.Bv_SysLossTable(1, 6, 1) = 0;
        v.Bv_SysLossTable(1, 6, 2) = 20;
        v.Bv_SysLossTable(1, 6, 3) = 0.2f;
        v.Bv_SysLossTable(1, 6, 4) = 0.1f;
        v.Bv_SysLossTable(1, 6, 5) = 1.2f;
        v.Bv_SysLossTable(1, 6, 6) = 0.6f;
        auto& r = p->run;
        r.USERDAY_I = 1;
        r.Bv_UA(6) = 50;
        r.Bv_UA(8) = 50;
        LossCoefForTemps(b, v, 20, 20, 20, r);  // class 20: 10 °C outdoors
        const double day = (100 + c.dayAirChange * 1215.6) / 100, night = (100 + c.nightAirChange * 1215.6) / 100;
        EXPECT_NEAR(r.Bv_LossPerArea(1, 20), day, 1e-3) << c.system;
        EXPECT_NEAR(r.Bv_LossPerArea(2, 20), night, 1e-3) << c.system;
        EXPECT_NEAR(r.Bv_InvLossPerArea(1, 20), 1 / day, 1e-6) << c.system;
        EXPECT_NEAR(r.Bv_InvLossPerArea(2, 20), 1 / night, 1e-6) << c.system;
        EXPECT_NEAR(r.Bv_LeakLoss(0, 20), c.dayAirChange * 1215.6, 1e-2) << c.system;
    }
}

TEST(ExtrapolatedIndoorTemp, FromTheThreeColderClasses) {
    auto r = std::make_unique<RunState>();
    r->ReturnTemp_Room(1, 1, 9) = 21;
    r->ReturnTemp_Room(1, 1, 8) = 20;
    r->ReturnTemp_Room(1, 1, 7) = 18;
    EXPECT_FLOAT_EQ(ExtrapolatedIndoorTemp(*r, 1, 10), 21 + (1 + 2) / 2.0f);
    for (int c = 7; c <= 9; ++c) r->ReturnTemp_Room(1, 1, c) = 19;
    EXPECT_FLOAT_EQ(ExtrapolatedIndoorTemp(*r, 1, 10), 19);
    r->Lv_MinTempByClass(1, 10, 1) = 20;
    EXPECT_FLOAT_EQ(ExtrapolatedIndoorTemp(*r, 1, 10), 20);
    // The coldest classes take their missing neighbours from class -100.
    r->ReturnTemp_Room(1, 1, -100) = 17;
    r->ReturnTemp_Room(1, 1, -99) = 18;
    EXPECT_FLOAT_EQ(ExtrapolatedIndoorTemp(*r, 1, -98), 18 + (1 + 0) / 2.0f);
    EXPECT_FLOAT_EQ(ExtrapolatedIndoorTemp(*r, 1, -100), 17);
}

TEST(ExtrapolatedIndoorTemp, ASetbackNightTheStoreHoldsWarmIsItsFloor) {
    // Night classes at 16 °C with a setback minimum of 15 °C; the store keeps
    // the night at 18 °C: the extrapolation does not fall below the held 18.
    auto r = std::make_unique<RunState>();
    for (int c = 7; c <= 9; ++c) r->ReturnTemp_Room(1, 2, c) = r->ReturnTemp_Room(1, 1, c) = 16;
    r->Lv_MinTempByClass(1, 10, 2) = r->Lv_MinTempByClass(1, 10, 1) = 15;
    r->Lv_NightHeldTemp(1, 10) = 18;
    EXPECT_FLOAT_EQ(ExtrapolatedIndoorTemp(*r, 2, 10), 18);
    // The day part keeps its own minimum.
    EXPECT_FLOAT_EQ(ExtrapolatedIndoorTemp(*r, 1, 10), 16);
}

}  // namespace
}  // namespace kd7
