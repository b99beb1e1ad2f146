// The start of a year-loop call for the solar units: the orientation the
// production reads is worked out, and the weekend pass starts from the
// workdays' solar-cell figures however often it runs (a repeated pass adds
// its share once), while a first pass starts from nothing.
#include "simulation/yearloop/SolarCellsOfClass.h"

#include "model/supply/Primarenergi.h"
#include "simulation/project/RunState.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(StartSolarCells, TheWeekendStartsFromTheWorkdaysHoweverOftenItRuns) {
    auto r = std::make_unique<RunState>();
    Primärenergi set;
    auto cells = std::make_shared<PrimärEnergiUnits>();
    cells->Heater_Nr = 14;
    cells->SolarInClin = -30;
    ASSERT_TRUE(set.Add_SpecItem(cells, set.UnitNr + 1));
    const int slot = set.UnitNr;

    r->USERDAY_I = 1;
    r->Pl_UserDayFirst = 1;
    r->Pl_SolarCellsFound = 1;  // an earlier run's
    StartSolarCells(*r, *r, set);
    EXPECT_FLOAT_EQ(cells->InclinationWork, 330);
    EXPECT_EQ(r->Pl_SolarCellsFound, 0);
    // The workdays' share.
    cells->SolarCellEnergy(0) = 50;
    cells->SolCellEnergy(1, 3) = 2;
    set.SolarCellEnergy(0) = 50;
    SaveSolarCells(*r, set);

    r->USERDAY_I = 2;
    for (int pass = 1; pass <= 2; ++pass) {
        StartSolarCells(*r, *r, set);
        EXPECT_FLOAT_EQ(set.Unit(slot)->SolarCellEnergy(0), 50) << pass;
        EXPECT_FLOAT_EQ(set.Unit(slot)->SolCellEnergy(1, 3), 2) << pass;
        EXPECT_FLOAT_EQ(set.SolarCellEnergy(0), 50) << pass;
        // The weekend's share.
        cells->SolarCellEnergy(0) += 20;
        set.SolarCellEnergy(0) += 20;
    }

    r->USERDAY_I = 1;
    StartSolarCells(*r, *r, set);
    EXPECT_EQ(cells->SolarCellEnergy(0), 0);
    EXPECT_EQ(cells->SolCellEnergy(1, 3), 0);
}

}  // namespace
}  // namespace kd7
