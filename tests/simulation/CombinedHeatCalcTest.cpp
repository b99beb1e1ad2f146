#include "simulation/CombinedHeatCalc.h"

#include "results/ResultatClass.h"
#include "simulation/RunState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

using namespace kd7;

namespace {

// Three units, the second a solar-cell unit producing 1000 W in every class;
// a credit passes on 40 % of the energy by day and 60 % by night.
struct FakeSupply : SolarCellSupply {
    int units = 3;
    bool cleared = false;
    int maxPowerCalls = 0;
    std::map<std::tuple<int, int, int, int>, float> energy;
    std::map<std::tuple<int, int, int>, float> cellEnergy;
    int credits = 0;
    void ClearEnergy() override { cleared = true; }
    int UnitCount() const override { return units; }
    void SetEnergy(int p, int j, int k, int u, float v) override { energy[{p, j, k, u}] = v; }
    bool IsSolarCell(int u) const override { return u == 2; }
    float SolarProduction(int, int) const override { return 1000; }
    bool Limited(int) const override { return true; }
    float AddPrimEnergyHour(float e, int, int d, int, bool limit, float& out) override {
        ++credits;
        const float credited = e * (d == 1 ? 0.4f : 0.6f);
        if (limit) out = credited;
        return credited;
    }
    void SetSolCellEnergy(int u, int p, int t, float v) override { cellEnergy[{u, p, t}] = v; }
    void Set_MaxElectricalPower() override { ++maxPowerCalls; }
};

std::unique_ptr<RunState> TwoClasses() {
    auto run = std::make_unique<RunState>();
    run->Kl_FtempMin(0) = -2;
    run->Kl_FtempMax(0) = -1;
    for (int t = -2; t <= -1; ++t) {
        run->Kv_ClassHours(1, t) = 40;
        run->Kv_ClassHours(2, t) = 60;
    }
    return run;
}

}  // namespace

TEST(CombinedHeatCalc, SolarCellsCreditedOncePerClassWithTwoAreaZones) {
    auto run = TwoClasses();
    ResultatClass year;
    FakeSupply supply;
    SammanslagenVärmeberäkning calc;
    calc.Calc(*run, year, 200, 2, supply);
    // 1000 W / 200 m² × 100 h = 500 Wh/m² per class: 200 by day, 300 by night.
    EXPECT_TRUE(supply.cleared);
    EXPECT_EQ(supply.credits, 4);
    EXPECT_FLOAT_EQ(year.SolCellPart()->Ene(1), 400);
    EXPECT_FLOAT_EQ(year.SolCellPart()->Ene(2), 600);
    EXPECT_FLOAT_EQ(run->Lv_SolarCellEnergyByClass(-2), 500);
    EXPECT_FLOAT_EQ(run->Lv_SolarCellEnergyByClass(0), 0);
    EXPECT_FLOAT_EQ((supply.cellEnergy[{2, 0, -1}]), 500);
    EXPECT_FLOAT_EQ((supply.cellEnergy[{2, 1, -1}]), 200);
    EXPECT_EQ(run->Pl_SolarCellsFound, 1);
    EXPECT_EQ(supply.maxPowerCalls, 1);
}

TEST(CombinedHeatCalc, SecondTypeRestoresTheKeptEnergiesOfAtMost25Units) {
    auto run = TwoClasses();
    run->USERDAY_I = 2;
    run->Pv_SavedUnitEnergy(1, 2, 3, 25) = 7;
    ResultatClass year;
    FakeSupply supply;
    supply.units = 30;
    SammanslagenVärmeberäkning calc;
    calc.Calc(*run, year, 200, 1, supply);
    EXPECT_FALSE(supply.cleared);
    EXPECT_EQ(supply.energy.size(), 25u * 3 * 4 * 4);
    EXPECT_FLOAT_EQ((supply.energy[{1, 2, 3, 25}]), 7);
}

TEST(CombinedHeatCalc, NothingToCredit) {
    auto run = TwoClasses();
    ResultatClass year;
    FakeSupply supply;
    SammanslagenVärmeberäkning calc;
    calc.Calc(*run, year, 200, 0, supply);  // no area zone
    EXPECT_EQ(supply.credits, 0);
    run->Kl_FtempMin(0) = 5;  // an empty class range
    calc.Calc(*run, year, 200, 2, supply);
    EXPECT_EQ(supply.credits, 0);
    EXPECT_EQ(year.SolCellPart()->Ene(1), 0.0f);
    EXPECT_EQ(run->Pl_SolarCellsFound, 0);
    EXPECT_EQ(supply.maxPowerCalls, 2);
}
