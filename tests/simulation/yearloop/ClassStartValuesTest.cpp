/*
 * Checks the values a class starts from in the year loop. HeatCoolParts resets room temperatures,
 * balance temperatures and yearly energies for one user-day type, and ClassBaseLoads works out the
 * first loads of a single class. Both work on a RunState whose USERDAY_I picks the type, so it has
 * to be set before the call. Cells that must survive are given values of their own, which shows
 * where a reset stops.
 */
#include "simulation/yearloop/ClassStartValues.h"

#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/physics/EnvelopeLoss.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace kd7 {
namespace {

TEST(HeatCoolParts, StartTemperaturesByClassAndClearedEnergies) {
    RunState r;
    r.USERDAY_I = 2;
    for (int t = -100; t <= 100; ++t)
        for (int d = 1; d <= 2; ++d) {
            // Lowest 19 and 20, highest 25 and 26: each expected value reveals which cell it came
            // from. These two tables take the class before the day part, Lv_BalansTemp and
            // ReturnTemp_Room after it.
            r.Lv_MinTempByClass(2, t, d) = 18.0f + d;
            r.Lv_MaxTempByClass(2, t, d) = 24.0f + d;
            r.Lv_BalansTemp(2, d, t) = 7.0f;
        }
    r.ReturnTemp_Room(2, -2, 5) = 3.0f;
    r.ReturnTemp_Room(1, 1, 5) = 4.0f;
    ResultatClass y;
    y.BuildingHeat()->Ene(0, 50.0);
    y.BuildingHeat()->Ene(1, 20.0);
    y.CoolCh()->Ene(2, 30.0);
    y.CoolCh()->Eff(2, 3.0);
    HeatCoolParts(r, y);
    // Below class 0 the lowest temperature applies. Index 0 follows day part 1 and index -1
    // follows day part 2, while -2 is not written.
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(2, 1, -1), 19.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(2, 0, -1), 19.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(2, 2, -1), 20.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(2, -1, -100), 20.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(2, 1, 0), 25.0f);  // class 0 at the highest
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(2, -1, 0), 26.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(2, -2, 5), 3.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 1, 5), 4.0f);  // the other type
    EXPECT_EQ(r.Lv_BalansTemp(2, 2, 100), 0.0f);
    EXPECT_EQ(y.BuildingHeat()->Ene(1), 0.0f);
    EXPECT_EQ(y.CoolCh()->Ene(2), 0.0f);
    // The reset spares the energy at index 0 and the power.
    EXPECT_FLOAT_EQ(y.BuildingHeat()->Ene(0), 50.0f);
    EXPECT_FLOAT_EQ(y.CoolCh()->Eff(2), 3.0f);
}

// Filled for class 0 of type 1 only; a test of another class or type must set the cells it reads.
class ClassBaseLoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.Bv_Totalyta = 100.0f;
        b.Bv_Leaking = 0.5f;
        r.USERDAY_I = 1;
        r.ReturnTemp_Room(1, 1, 0) = 20.0f;
        r.ReturnTemp_Room(1, 2, 0) = 18.0f;
        r.Lv_BalansTemp(1, 1, 0) = 10.0f;
        r.Bv_LossPerArea(1, 0) = 2.0f;  // the class loss factor of the day part
        r.PreTempByClass(0, 0) = 15.0f;
        // Equal to the floor area, so the ventilation term is simply 20 − 15 = 5.
        r.VentLossFactor = 100.0f;
        r.Bv_SupplyAirFlow_DimRun(1) = 1.0f;
        r.Bv_FanRunShare(0) = 0.5f;
        // Either side of a half: 12.4 must come out as 12 and 12.6 as 13, which truncation would
        // miss.
        r.Kv_ClassHours(1, 0) = 12.4f;
        r.Kv_ClassHours(2, 0) = 12.6f;
        r.Lv_GainPerArea(1, 0, 2, 0) = 7.0f;
        r.Bv_HeatParts(3, 2, 0) = 5.0f;
    }
    ClassStart Run(int t, int units = 1) {
        std::array<ClassTempTable*, 1> marked{table.get()};
        return ClassBaseLoads(t, b, v, units, work.get(), marked, r);
    }
    BuildingInput b;
    VentilationState v;
    RunState r;
    std::unique_ptr<UnitClassTable> work = std::make_unique<UnitClassTable>();
    std::unique_ptr<ClassTempTable> table = std::make_unique<ClassTempTable>();
};

TEST_F(ClassBaseLoadsTest, StartValuesOfAClass) {
    const ClassStart s = Run(0);
    // (A − (C − D) × VentLoss / area) / 1215.6 × 1000 / (flow × share) with
    // A = (0 − 10) × 2, C = 20 − 15, D = 0.
    EXPECT_NEAR(s.supplyAirDiff, (-20.0 - 5.0) / 1215.6 * 1000 / 0.5, 1e-4);
    // Day part 1 less day part 2: 20 − 18.
    EXPECT_FLOAT_EQ(s.indoorSwing, 2.0f);
    EXPECT_FLOAT_EQ(s.gains(2), 7.0f);
    EXPECT_FLOAT_EQ(r.Pv_ExportTable(0, 3), 12.0f);
    EXPECT_FLOAT_EQ(r.Pv_ExportTable(0, 4), 13.0f);
    EXPECT_EQ(r.Bv_HeatParts(3, 2, 0), 0.0f);
    EXPECT_EQ((*table)(1, 1, 0), 99.0f);
    EXPECT_EQ((*table)(1, 2, 0), 99.0f);
    EXPECT_EQ((*table)(1, 0, 0), 0.0f);
}

TEST_F(ClassBaseLoadsTest, LeakageAtTheClassOwnTemperature) {
    r.ReturnTemp_Room(1, 1, -100) = 20.0f;
    const ClassStart s = Run(-100);
    EXPECT_FLOAT_EQ(s.classTemp, -50.0f);
    EXPECT_FLOAT_EQ(s.classIndexLessOne, -101.0f);
    EXPECT_FLOAT_EQ(s.leakCoef(1), LeakageLossFactor(b, v, 1, 1, 20.0, -50.0));
}

TEST_F(ClassBaseLoadsTest, NoDesignFlowGivesNoSupplyAirDifference) {
    r.Bv_SupplyAirFlow_DimRun(1) = 0.0f;
    EXPECT_EQ(Run(0).supplyAirDiff, 0.0f);
    EXPECT_EQ(r.Bv_SupplyAirFlow_DimRun(1), 0.0f);  // the run's value is left alone
    // Restored so that the zero fan share alone causes the second zero.
    r.Bv_SupplyAirFlow_DimRun(1) = 1.0f;
    r.Bv_FanRunShare(0) = 0.0f;
    EXPECT_EQ(Run(0).supplyAirDiff, 0.0f);
}

TEST_F(ClassBaseLoadsTest, UnitWorkClearedForTypeOneRestoredForTypeTwo) {
    for (int k = 1; k <= 25; ++k) {
        (*work)(1, 2, 0, k, 0) = 5.0f;
        r.Pv_SavedUnitClassEnergy(2, k, 0) = 8.0f;
    }
    // Leaves the work at zero, so the 8 found later can only come from the saved energies.
    Run(0, 30);
    EXPECT_EQ((*work)(1, 2, 0, 25, 0), 0.0f);
    r.USERDAY_I = 2;
    Run(0, 3);
    EXPECT_EQ((*work)(1, 2, 0, 3, 0), 8.0f);
    // Unit 4 has a saved 8 too, but only three units were asked for.
    EXPECT_EQ((*work)(1, 2, 0, 4, 0), 0.0f);
}

}  // namespace
}  // namespace kd7
