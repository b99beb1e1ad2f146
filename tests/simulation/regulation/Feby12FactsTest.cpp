// What the FEBY12 criteria read of a calculated building, on a small fixture
// with hand-counted figures: the envelope area (walls, roof and base), the
// electricity of the result set with the extra electricity in it, the bought
// energy per m² in each unit's own energy unit, and the flows at the design
// class of each day part.
#include "simulation/regulation/Feby12Calc.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Facts : ::testing::Test {
    ResultatClass year;
    Primärenergi supply;
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    BuildingInput building{};

    Facts() {
        building.Bv_Totalyta = 200;
        // South, east, west and north walls, roof and base (m²).
        building.Bv_Wall(0, 0) = 100, building.Bv_Wall(1, 0) = 60;
        building.Bv_Wall(2, 0) = 100, building.Bv_Wall(3, 0) = 60;
        building.Bv_Roof(0) = 200, building.Bv_Base(0) = 180;
        // Day and night parts, Wh/m².
        year.CoolMachWaterEl()->Ene(1, 1000), year.CoolMachWaterEl()->Ene(2, 500);
        year.CoolMachEl()->Ene(1, 700), year.CoolMachEl()->Ene(2, 300);
        year.LightPart()->Ene(1, 8000), year.LightPart()->Ene(2, 2000);
        year.AuxPart()->Ene(1, 6000), year.AuxPart()->Ene(2, 3000);
        year.FanPart()->Ene(1, 4000), year.FanPart()->Ene(2, 1000);
        year.ExtraEl()->Ene(1, 2500), year.ExtraEl()->Ene(2, 500);
    }
    // A unit of heat-plant fuel `fuelNr` that bought `whole` of its own
    // energy unit `sort` for the whole building in the year.
    void AddUnit(std::int16_t fuelNr, const char* sort, float whole) {
        test::AppendDefaultUnit(supply);
        const int u = supply.UnitNr;
        PrimärEnergiUnits& unit = *supply.Unit(u);
        unit.FuelNr = fuelNr;
        unit.Sort = sort;
        supply.Energy(0, 0, 3, u, whole);
    }
    Feby12Facts Gather() { return GatherFeby12Facts({year, supply, *run, building, 0.3f, 0, true}); }
};

TEST_F(Facts, TheEnvelopeIsWallsRoofAndBase) {
    // 100 + 60 + 100 + 60 + 200 + 180 m².
    EXPECT_FLOAT_EQ(Gather().envelope, 700);
}

TEST_F(Facts, DeliveredElectricityHoldsTheExtraElectricityAndTheElectricUnits) {
    AddUnit(3, "kWh", 2000);  // electric heating: 2000 kWh / 200 m² = 10 kWh/m²
    AddUnit(1, "MWh", 3);     // district heating: 3 MWh / 200 m² = 15 kWh/m²
    AddUnit(4, "Wh", 4e6);    // oil: 4 MWh / 200 m² = 20 kWh/m²
    const Feby12Facts f = Gather();
    // Cooling machines 1.5 + 1.0, lighting 10, machines 9, fans 5, extra 3 kWh/m².
    EXPECT_NEAR(f.resultElectricity, 29.5, 1e-4);
    EXPECT_NEAR(Feby12Delivered(f, Feby12Carrier::Electricity), 29.5 + 10, 1e-4);
    EXPECT_NEAR(Feby12Delivered(f, Feby12Carrier::DistrictHeating), 15, 1e-4);
    EXPECT_NEAR(Feby12Delivered(f, Feby12Carrier::Other), 20, 1e-4);
}

TEST_F(Facts, FlowsAreReadAtTheDesignClassOfEachDayPart) {
    // Day part at −16 °C (class −32), night part at −18 °C (class −36).
    run->Kl_AirClassMin(1) = -32, run->Kl_AirClassMin(2) = -36;
    run->Bv_FlowByClass(1, 1, -32) = 0.5f, run->Bv_FlowByClass(1, 2, -36) = 0.2f;
    run->Bv_FlowByClass(2, 1, -32) = 0.4f, run->Bv_FlowByClass(2, 2, -36) = 0.1f;
    // Another class of the same day part is not the design class.
    run->Bv_FlowByClass(1, 1, -36) = 9, run->Bv_FlowByClass(1, 2, -32) = 9;
    const Feby12Facts f = Gather();
    EXPECT_FLOAT_EQ(f.designTemp[0], -16);
    EXPECT_FLOAT_EQ(f.designTemp[1], -18);
    EXPECT_FLOAT_EQ(f.flow[0][0], 0.5f);
    EXPECT_FLOAT_EQ(f.flow[0][1], 0.2f);
    EXPECT_FLOAT_EQ(f.flow[1][0], 0.4f);
    EXPECT_FLOAT_EQ(f.flow[1][1], 0.1f);
}

}  // namespace
}  // namespace kd7
