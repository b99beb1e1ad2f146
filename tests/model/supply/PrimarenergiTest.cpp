// The program's energy-supply set with its real heat-supply units: a capped
// boiler's cover passes through the set's stores and tables as a hand
// calculation gives it, and the project slice holds a set.
#include "model/supply/Primarenergi.h"
#include "model/supply/SupplyState.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

TEST(Primarenergi, ACappedBoilerCoversItsFirstLevelAndPassesTheRestOn) {
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> dayPart{}, climate{};
    DynArray<float, 3> monthShare{{{{0, 2}, {0, 12}, {-100, 101}}}};
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> operating{};
    dayPart(1, -10) = 10, dayPart(2, -10) = 14;
    monthShare(0, 1, -10) = 1;
    operating(0, 0) = 1;
    const DistributionHours hours{dayPart, climate, monthShare, operating, 0};

    SupplyState supply;
    Primärenergi& set = supply.EnergySupply;
    test::AppendDefaultUnit(set);
    test::AppendDefaultUnit(set);
    PrimärEnergiUnits& boiler = *set.Unit(1);
    // Capacity 10; radiators at level 1, hot water at level 2; 0.5 of the fuel's energy becomes heat.
    boiler.Heater_TypeNr = 1, boiler.Limited = 1, boiler.LimitedPower = 10;
    boiler.Prior.fill(0);
    boiler.Prior(1, 1) = 1, boiler.Prior(2, 3) = 1;
    boiler.Efficiency = 0.5f, boiler.Energy = 1;
    set.Unit(2)->Use = 0;  // leaves the rest uncovered
    set.ClearEnergy(supply.UncoveredDemand);

    EnergyMatrix demand{};
    demand(1, 1) = 8, demand(1, 3) = 6, demand(2, 1) = 8, demand(2, 3) = 6;
    float remaining = 0;
    auto tables = supply.ClassTables();
    set.AddEnergy(UnitRunContext{}, tables, hours, demand, -10, remaining);

    EXPECT_FLOAT_EQ(supply.UnitClassPlane(1, 1, 1, 1, -10), 8);  // delivered
    EXPECT_FLOAT_EQ(supply.UnitClassPlane(1, 3, 1, 1, -10), 2);
    EXPECT_FLOAT_EQ(supply.UnitClassPlane(1, 3, 2, 1, -10), 4);  // left
    EXPECT_FLOAT_EQ(supply.UnitClassPlane(2, 1, 3, 1, -10), 16);  // used: 8 / 0.5
    EXPECT_FLOAT_EQ(set.Energy(1, 1, 2, 1), 80);
    EXPECT_FLOAT_EQ(set.Energy(2, 3, 2, 1), 28);
    EXPECT_FLOAT_EQ(set.Energy(0, 0, 1, 1), 14 * 24);
    EXPECT_FLOAT_EQ(set.Energy(0, 0, 3, 1), 10 * 24 * 2);
    EXPECT_FLOAT_EQ(supply.UncoveredDemand(1, 3), 4);
    EXPECT_FLOAT_EQ(remaining, 8);
    boiler.Price.SetValue(2);
    EXPECT_FLOAT_EQ(set.Energy(0, 0, 4, 1), 2 * 480);
}

TEST(Primarenergi, TheProjectSliceCopiesItsSetWithOwnUnits) {
    SupplyState a;
    test::AppendDefaultUnit(a.EnergySupply);
    SupplyState b = a;
    EXPECT_EQ(a, b);
    b.EnergySupply.Unit(1)->LimitedPower = 7;
    EXPECT_NE(a.EnergySupply.Unit(1)->LimitedPower, 7);
    EXPECT_FALSE(a == b);
}

}  // namespace
