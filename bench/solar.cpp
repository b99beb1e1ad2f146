// The solar set-up of one user-day type (every class, direction and day
// part) and the solar-load distribution at the site, as a run does them.
#include "climate/sun/SolLastSetup.h"
#include "climate/sun/SolarRadiation.h"
#include "simulation/driver/SolLastData.h"

#include <benchmark/benchmark.h>

// Times SolLastSetup followed by Sol4 on one set of inputs, so the figure is the sum of both calls
// and not of Sol4 alone. The tables, the building, the gain rows and the SolarRadiation object are
// made once before the timed loop, and their cost stays out of the figure.
static void SolarSetUp(benchmark::State& state) {
    kd7::ClimateState climateState;
    kd7::ClimateTables& climate = climateState.tables;
    climate.SOLBELASTNING = true;
    // Both kinds and all five d get the same six values, so the ten rows filled here do not differ
    // from one another.
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d) {
            climate.Kv_SolarTable(1, kind, d, -4) = -25;
            climate.Kv_SolarTable(1, kind, d, -3) = 300;
            climate.Kv_SolarTable(1, kind, d, -2) = 25;
            climate.Kv_SolarTable(1, kind, d, -1) = 3000;
            climate.Kv_SolarTable(1, kind, d, 0) = 1500;
            climate.Kv_SolarTable(1, kind, d, 1) = 50;
        }
    kd7::SolarTables& tables = climateState.solar;
    kd7::SolLastData::FillTable(tables.Kl_SolarLoadTable, tables.Kv_SolarMoveFactor);
    climate.MyClimate.Latitude = 59.3f;
    kd7::InternalShadeByDirection shares;
    shares.fill(0.2f);
    kd7::BuildingInput building;
    building.Lv_MaxStoreEffekt = 800000;
    building.Bv_Totalyta = 150;
    // The four rows get the same window values; column 2 is not set and keeps what BuildingInput
    // starts with.
    for (int j = 0; j <= 3; ++j) {
        building.Bv_Window(j, 0) = 8;
        building.Bv_Window(j, 1) = 0.6f;
        building.Bv_Window(j, 3) = 80;
    }
    kd7::OmgivningClass omgivning;
    omgivning.ByggnadsVinkel = 20;
    kd7::SolarRunInput run;
    run.WinterLimit = 5;
    run.SummerLimit = 15;
    kd7::ShadingFactor horizon;
    kd7::ScriptedUserDialogs ui;
    kd7::SolarGainRows gains = kd7::NewSolarGainRows();
    kd7::SolarRadiation solar(tables, climateState, building, omgivning, run, horizon, ui);
    for (auto _ : state) {
        kd7::SolLastSetup(tables, climate, building, shares);
        solar.Sol4(gains);
        // Reading one gain here keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(gains(0, 0));
    }
}
BENCHMARK(SolarSetUp)->Unit(benchmark::kMicrosecond);
