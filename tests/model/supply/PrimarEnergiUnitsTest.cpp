// The heat-supply unit: its defaults, the defaults it takes from the base
// data, its copy, and its operation at an outdoor-temperature class checked
// against hand calculations.
#include "model/supply/PrimarEnergiUnits.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

using namespace kd7;

namespace {

const std::filesystem::path kEnglishData =
    std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants" / "Data English.KD7HPData";

const PrimEnergyData& ShippedData() {
    static const PrimEnergyData data = [] {
        PrimEnergyData d;
        ScriptedUserDialogs ui;
        HeatPlantReadOptions o;
        o.fileName = "Data English.KD7HPData";
        const HeatPlantReadResult r = d.ReadFile(kEnglishData, ui, o);
        EXPECT_TRUE(r.ok) << r.error;
        return d;
    }();
    return data;
}

HeatDemand Demand(float rad, float vent, float water) {
    HeatDemand R;
    for (int d = 1; d <= 2; ++d) {
        R(d, 1) = rad;
        R(d, 2) = vent;
        R(d, 3) = water;
    }
    return R;
}

// One call of the operation with fresh output arrays.
struct UnitRun {
    UnitRunContext ctx;
    HeatDemand R, C, F;
    float surplus = 0;
    void operator()(PrimärEnergiUnits& u, int t, const HeatDemand& demand) {
        R = demand;
        C.fill(-1);  // the operation must write every element
        F.fill(-1);
        u.CalcForTemp(ctx, t, R, C, F, surplus);
    }
};

PrimärEnergiUnits Boiler(std::int16_t kind, float efficiency, float energy) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = kind;
    u.Efficiency = efficiency;
    u.Energy = energy;
    return u;
}

}  // namespace

TEST(PrimarEnergiUnits, CreationDefaults) {
    PrimärEnergiUnits u;
    EXPECT_EQ(u.Heater_TypeNr, 1);
    EXPECT_EQ(u.TypeNr, 1);
    EXPECT_FLOAT_EQ(u.Energy, 9960);
    EXPECT_EQ(u.Sort, "kWh");
    EXPECT_EQ(u.PreTextNr, 6);
    EXPECT_EQ(u.Fuel.Name, "Värme");
    EXPECT_EQ(u.Fuel.NameShort, "Värme");
    EXPECT_FLOAT_EQ(u.Fuel.Price(), 1);
    EXPECT_FLOAT_EQ(u.OutdoorTempMin, -999);
    EXPECT_EQ(u.Connect, 12);
    EXPECT_EQ(u.HeatPumpMode(), 12);
    EXPECT_FLOAT_EQ(u.StorageTankVolume(-2), 500);
    EXPECT_FLOAT_EQ(u.DtSet(-1), -2);
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(3), 0);
    EXPECT_FLOAT_EQ(u.POwer(4), 60);
    EXPECT_FLOAT_EQ(u.AdvancedCOP(8), 35);
    EXPECT_EQ(u.DayAcc(3), 1);
    EXPECT_EQ(u.DaysPerMonth(2), 28);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(u.Prior(1, j), 1);
        EXPECT_EQ(u.Prior(2, j), 0);
    }
    EXPECT_EQ(u.ZoneFlag(2, 2, 3), 1);
    EXPECT_FLOAT_EQ(u.ZoneShare(0, 1, 2, 5), 1);
    EXPECT_FLOAT_EQ(u.ZoneShare(0, 1, 2, 6), 0);
    EXPECT_TRUE(u.CountOutOfRange().empty());
}

TEST(PrimarEnergiUnits, FlatSolarCellViewAndDormantAccessors) {
    PrimärEnergiUnits u;
    EXPECT_EQ(u.Solceller_Use(87), -1);
    EXPECT_EQ(u.Solceller_Use(-1), -1);
    EXPECT_EQ(u.Solceller_Use(2), 3);  // Solceller_UseForLight_U
    u.Solceller_Use_(12, 4.4);
    EXPECT_EQ(u.Solceller_UseForRad(1), 4);
    EXPECT_EQ(u.Solceller_Use(12), 4);
    u.Solceller_Use_(86, 2.5);  // halves to even
    EXPECT_EQ(u.Solceller_UseForHotWater(25), 2);
    u.Solceller_Use_(99, 7);  // no element: nothing happens
    EXPECT_EQ(u.Solceller_UseForRad(0), 2);

    u.SetLimetedSourceHeatPowerValue_Def(0, 5, 9);
    EXPECT_FLOAT_EQ(u.LimetedSourceHeatPowerValue_Def(0, 5), 0);
    u.SetLimetedSourceHeatPowerValue_Def(0, 4, 9);
    EXPECT_FLOAT_EQ(u.LimetedSourcePowerValue_s, 9);

    u.SetZones(5);
    u.SetZones(7);
    EXPECT_EQ(u.ZoneCount(), 7);
    EXPECT_FLOAT_EQ(u.ZoneShare(1, 1, 1, 6), 1);
    EXPECT_FLOAT_EQ(u.ZoneShare(1, 1, 1, 7), 1);
    u.SetZones(3);
    EXPECT_EQ(u.ZoneCount(), 3);
    EXPECT_FLOAT_EQ(u.ZoneShare(1, 1, 1, 7), 1);
    EXPECT_EQ(u.Zones(), 0);

    u.start(4);
    EXPECT_TRUE(std::isinf(u.LimetedSourceHeatPowerValue_n(1, 4)));
    EXPECT_TRUE(std::isinf(u.LimetedSourceHeatPowerValue_n(2, 4)));
    u.LimetedSourcePower = 1;
    u.start(0);  // x = 0, halfway between -10 and 10: mean of 5 and 5
    EXPECT_FLOAT_EQ(u.LimetedSourceHeatPowerValue_n(1, 0), 5);
}

TEST(PrimarEnergiUnits, CountsFromAFileAreChecked) {
    struct Case {
        const char* name;
        std::int16_t PrimärEnergiUnits::*field;
        std::int16_t bad;
        std::int16_t good;
    };
    const Case cases[] = {
        {"NrOfOptions", &PrimärEnergiUnits::NrOfOptions, 51, 50},
        {"NrOfCOP", &PrimärEnergiUnits::NrOfCOP, -5, -4},
        {"NrOfSysTemp", &PrimärEnergiUnits::NrOfSysTemp, 51, -3},
        {"NrOfSetPointP", &PrimärEnergiUnits::NrOfSetPointP, 256, 255},
        {"NrOfSetPointEf", &PrimärEnergiUnits::NrOfSetPointEf, -1, 0},
        {"ReadMax", &PrimärEnergiUnits::ReadMax, 801, 800},
        {"PreTextNr", &PrimärEnergiUnits::PreTextNr, 256, 255},
    };
    for (const Case& c : cases) {
        PrimärEnergiUnits u;
        u.*c.field = c.bad;
        EXPECT_EQ(u.CountOutOfRange(), c.name);
        u.*c.field = c.good;
        EXPECT_TRUE(u.CountOutOfRange().empty()) << c.name;
    }
}

TEST(PrimarEnergiUnits, StandardValuesFromTheBaseData) {
    const PrimEnergyData& base = ShippedData();
    ScriptedUserDialogs ui;

    PrimärEnergiUnits oil;
    oil.SetStandardValues(base, 5, ui);  // "Oil boiler": fuel 4, kind 0, system temperatures 2
    EXPECT_EQ(oil.Name, "Oil boiler");
    EXPECT_EQ(oil.Heater_TypeNr, 0);
    EXPECT_EQ(oil.FuelNr, 4);
    EXPECT_EQ(oil.Fuel.nr, 4);
    EXPECT_EQ(oil.Fuel.Name, "Heating oil");
    EXPECT_EQ(oil.Fuel.NameShort, "Oil");
    EXPECT_FLOAT_EQ(oil.Fuel.Co2, 0.267f);
    EXPECT_FLOAT_EQ(oil.Energy, 9950);
    EXPECT_FLOAT_EQ(oil.Price.Value(0), 17000);
    EXPECT_FLOAT_EQ(oil.Efficiency, 0.85f);
    EXPECT_FLOAT_EQ(oil.LimitedPower, 20);
    EXPECT_EQ(oil.LimitedPowerType, 1);
    EXPECT_FLOAT_EQ(oil.LimitedPowerTypeData, 3);
    EXPECT_EQ(oil.SysTempMenyNr, 2);
    EXPECT_EQ(oil.Sort, base.Sorts.Unit(oil.SortNr).Name);

    PrimärEnergiUnits solar;
    solar.SetStandardValues(base, 10, ui);  // "Solar collector": COP record 5
    EXPECT_EQ(solar.Heater_TypeNr, 3);
    EXPECT_EQ(solar.COPMenyNr, 5);
    EXPECT_FLOAT_EQ(solar.SolarArea, 10);
    EXPECT_EQ(solar.SolarInClin, 45);
    EXPECT_EQ(solar.SolarDirection, 10);
    // The solar step sets -20; the heater's system-temperature record 1 (read after it) then gives -50.
    EXPECT_FLOAT_EQ(solar.OutdoorTempMin, -50);
    EXPECT_FLOAT_EQ(solar.SolarCirkPumpCap, 0.05f);
    EXPECT_FLOAT_EQ(solar.SolarEfficiencyDirect, 0.78f);
    EXPECT_EQ(solar.DoRad, 0);
    EXPECT_EQ(solar.DoWater, 1);

    PrimärEnergiUnits pump;
    pump.SetStandardValues(base, 3, ui);  // ground-source heat pump: COP record 3
    EXPECT_EQ(pump.Heater_TypeNr, 2);
    EXPECT_EQ(pump.Fuel.nr, 3);
    EXPECT_NE(pump.COPBrineLowHeatCircLow, 1.0f);  // read from the COP record
    EXPECT_TRUE(ui.said().empty()) << ui.said().front().text;

    // A heater without a system-temperature record gets the standard supply temperatures.
    PrimEnergyData noSys = base;
    noSys.Heaters.Unit(5).SetRaw(5, "0");
    PrimärEnergiUnits plain;
    plain.SetStandardValues(noSys, 5, ui);
    EXPECT_EQ(plain.SysTempMenyNr, 0);
    const float low[] = {50, 50, 60}, high[] = {20, 20, 60};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_FLOAT_EQ(plain.SysTempHeatCircLow(p), low[p - 1]);
        EXPECT_FLOAT_EQ(plain.SysTempHeatCircHigh(p), high[p - 1]);
    }
    EXPECT_FLOAT_EQ(plain.OutdoorTempLow, -20);
    EXPECT_FLOAT_EQ(plain.OutdoorTempHigh, 20);
}

TEST(PrimarEnergiUnits, CopyOfGivesAnIndependentUnit) {
    PrimärEnergiUnits source;
    source.Name = "Pump";
    source.Heater_TypeNr = 2;
    source.Prior(2, 3) = 1;
    source.TempP(255) = 7;
    source.TempPR(-5) = 9;  // guard point: not copied
    source.TempPR(3) = 4;
    source.Fuel.Name = "El";
    source.Fuel.SetPrice(2.5f);
    source.Price.SetValue(3);
    source.SolarCirkPumpCap = 2;  // not copied
    source.DayPower(2, 1, 1, 0) = 5;  // a result: not copied
    source.PreTextNr = 2;
    source.PreText(2) = "two";
    source.PreText(3) = "three";  // beyond the count: not copied
    source.OptionData(-3) = 1.5f;

    PrimärEnergiUnits copy;
    copy.SolarCirkPumpCap = 0.3f;
    copy.CopyOf(source);
    EXPECT_EQ(copy.Name, "Pump");
    EXPECT_EQ(copy.Heater_TypeNr, 2);
    EXPECT_EQ(copy.Prior(2, 3), 1);
    EXPECT_FLOAT_EQ(copy.TempP(255), 7);
    EXPECT_FLOAT_EQ(copy.TempPR(3), 4);
    EXPECT_FLOAT_EQ(copy.TempPR(-5), 0);
    EXPECT_EQ(copy.Fuel.Name, "El");
    EXPECT_FLOAT_EQ(copy.Fuel.Price(), 2.5f);
    EXPECT_FLOAT_EQ(copy.Price.Value(), 3);
    EXPECT_FLOAT_EQ(copy.SolarCirkPumpCap, 0.3f);
    EXPECT_FLOAT_EQ(copy.DayPower(2, 1, 1, 0), 0);
    EXPECT_EQ(copy.PreText(2), "two");
    EXPECT_EQ(copy.PreText(3), "");
    EXPECT_FLOAT_EQ(copy.OptionData(-3), 1.5f);
    // The source's zone accessors read 0, so the copy's zone shares are 0.
    EXPECT_FLOAT_EQ(copy.ZoneShare(0, 0, 0, 1), 0);

    // Independent: changing one changes nothing in the other.
    source.Name = "Changed";
    source.Prior(1, 1) = 0;
    source.Fuel.Name = "Other";
    source.Price.SetValue(8);
    source.TempP(1) = 99;
    EXPECT_EQ(copy.Name, "Pump");
    EXPECT_EQ(copy.Prior(1, 1), 1);
    EXPECT_EQ(copy.Fuel.Name, "El");
    EXPECT_FLOAT_EQ(copy.Price.Value(), 3);
    EXPECT_FLOAT_EQ(copy.TempP(1), 0);
    copy.Name = "Mine";
    EXPECT_EQ(source.Name, "Changed");

    // No source: nothing happens; a unit copied onto itself stays as it is.
    const PrimärEnergiUnits before = copy;
    copy.CopyOf(nullptr);
    EXPECT_TRUE(copy == before);
    copy.CopyOf(copy);
    EXPECT_TRUE(copy == before);
}

// A limited boiler with radiators at level 1 and hot water at level 2:
// capacity 10, level-1 demand 8, level-2 demand 6 gives 8 and 2.
TEST(PrimarEnergiUnitsOperation, PriorityLevelsShareACappedPower) {
    PrimärEnergiUnits u = Boiler(1, 1, 1);
    u.Limited = 1;
    u.LimitedPower = 10;
    u.Prior.fill(0);
    u.Prior(1, 1) = 1;
    u.Prior(2, 3) = 1;
    UnitRun run;
    run(u, 0, Demand(8, 0, 6));
    for (int d = 1; d <= 2; ++d) {
        EXPECT_FLOAT_EQ(run.C(d, 1), 8);
        EXPECT_FLOAT_EQ(run.C(d, 3), 2);
        EXPECT_FLOAT_EQ(run.C(d, 2), 0);
        EXPECT_FLOAT_EQ(run.R(d, 1), 0);
        EXPECT_FLOAT_EQ(run.R(d, 3), 4);
        EXPECT_FLOAT_EQ(run.F(d, 3), 2);
    }
    EXPECT_FLOAT_EQ(u.DayPower(1, 1, 0, 0), 14);  // offered
    EXPECT_FLOAT_EQ(u.DayPower(2, 1, 0, 0), 10);  // delivered
    EXPECT_FLOAT_EQ(u.DayPower(3, 0, 0, 0), 10);  // bought, the larger day part
    EXPECT_FLOAT_EQ(u.DayPower(4, 1, 0, 0), 1);
}

// Fuel = cover / (efficiency × energy per unit of fuel), by hand over a few classes.
TEST(PrimarEnergiUnitsOperation, BoilerAndElectricHeaterBuyWhatTheyDeliver) {
    struct Case {
        const char* name;
        std::int16_t kind;
        float efficiency, energy;
        std::int16_t fuelNr;
        int t;
        float rad, water;
        float fuelRad, fuelWater;  // hand-calculated
    };
    const Case cases[] = {
        {"boiler 0.8 at -20 °C", 0, 0.8f, 1, 4, -40, 4, 2, 5, 2.5f},
        {"boiler 0.85 at 0 °C", 0, 0.85f, 1, 4, 0, 8.5f, 1.7f, 10, 2},
        {"oil boiler in m³, 0.9 × 10", 0, 0.9f, 10, 4, 20, 9, 4.5f, 1, 0.5f},
        {"electric heater at -10 °C", 1, 1, 1, 3, -20, 6, 3, 6, 3},
        {"electric heater at +12 °C", 1, 1, 1, 3, 24, 0.5f, 1.25f, 0.5f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrimärEnergiUnits u = Boiler(c.kind, c.efficiency, c.energy);
        u.Fuel.nr = c.fuelNr;
        UnitRun run;
        run(u, c.t, Demand(c.rad, 0, c.water));
        for (int d = 1; d <= 2; ++d) {
            EXPECT_FLOAT_EQ(run.C(d, 1), c.rad);
            EXPECT_FLOAT_EQ(run.C(d, 3), c.water);
            EXPECT_FLOAT_EQ(run.R(d, 1), 0);
            EXPECT_NEAR(run.F(d, 1), c.fuelRad, 1e-5f * c.fuelRad);
            EXPECT_NEAR(run.F(d, 3), c.fuelWater, 1e-5f * c.fuelWater);
        }
        EXPECT_EQ(u.Heater_is_electric, c.fuelNr == 3);
        const float bought = (c.fuelRad + c.fuelWater);
        EXPECT_NEAR(u.MaxPower_Tot(1, 0), bought, 1e-5f * bought);
        EXPECT_FLOAT_EQ(u.MaxPower_Electric(0), c.fuelNr == 3 ? bought : 0.0f);
    }
}

// Efficiency × energy content 0 (a unit fresh from creation, or an energy
// content of 0): the heat would be bought many times over, so the unit covers
// nothing, buys nothing and hands the demand on whole. A solar unit buys
// nothing anyway and is not concerned.
TEST(PrimarEnergiUnitsOperation, AUnitWithoutEfficiencyCoversNothingAndPassesTheDemandOn) {
    struct Case {
        const char* name;
        std::int16_t kind;
        float efficiency, energy;
    };
    for (const Case& c : {Case{"boiler, efficiency 0", 0, 0, 9960}, Case{"district heat, energy 0", 1, 1, 0},
                          Case{"heat pump, efficiency 0", 2, 0, 1}}) {
        SCOPED_TRACE(c.name);
        PrimärEnergiUnits u = Boiler(c.kind, c.efficiency, c.energy);
        EXPECT_TRUE(u.BuysWithoutEfficiency());
        UnitRun run;
        run(u, 10, Demand(3, 1, 2));
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) {
                EXPECT_EQ(run.C(d, j), 0.0f);
                EXPECT_EQ(run.F(d, j), 0.0f);
            }
        for (int d = 1; d <= 2; ++d) {
            EXPECT_FLOAT_EQ(run.R(d, 1), 3);
            EXPECT_FLOAT_EQ(run.R(d, 2), 1);
            EXPECT_FLOAT_EQ(run.R(d, 3), 2);
        }
        EXPECT_FLOAT_EQ(u.DayPower(1, 1, 0, 10), 6);  // offered, as for any unit
        EXPECT_EQ(u.MaxPower_Tot(0, 0), 0.0f);
    }
    PrimärEnergiUnits solar = Boiler(3, 0, 0);
    EXPECT_FALSE(solar.BuysWithoutEfficiency());
    EXPECT_EQ(PrimärEnergiUnits{}.Efficiency, 0.0f);  // the creation default that needs it
    EXPECT_TRUE(PrimärEnergiUnits{}.BuysWithoutEfficiency());
}

TEST(PrimarEnergiUnitsOperation, ElectricUnitsUseUpTheSetsElectricCapacity) {
    PrimärEnergiUnits u = Boiler(1, 1, 1);
    u.Fuel.nr = 3;
    FixedArray<float, Dim<0, 2>> acc;
    acc(0) = 0;
    acc(1) = 5;
    acc(2) = 1;
    UnitRun run;
    run.ctx.MaxPower_Electric_Acc = &acc;
    run(u, 0, Demand(2, 0, 0));  // buys 2 in each day part
    EXPECT_FLOAT_EQ(acc(1), 5);  // the switch is off
    run.ctx.IncludeSolarcell = 1;
    run(u, 0, Demand(2, 0, 0));
    EXPECT_FLOAT_EQ(acc(1), 3);
    EXPECT_FLOAT_EQ(acc(2), 0);  // never below 0
}

// The source limit's points are -10 and +10 °C; class t is t/2 °C.
TEST(PrimarEnergiUnitsOperation, SourceLimitOverTheClasses) {
    struct Case {
        int t;
        float expected;
    };
    const Case cases[] = {{-100, 3}, {-30, 3}, {-20, 3}, {0, 5}, {10, 6}, {20, 7}, {30, 7}, {100, 7}};
    for (const Case& c : cases) {
        PrimärEnergiUnits u;
        u.LimetedSourcePower = 1;
        u.LimetedSourcePowerValue_v = 3;
        u.LimetedSourcePowerValue_s = 7;
        UnitRun run;
        run(u, c.t, Demand(1, 1, 1));
        EXPECT_FLOAT_EQ(u.LimetedSourcePowerValue, c.expected) << "t = " << c.t;
    }
    // Without the switch the last value is kept.
    PrimärEnergiUnits u;
    u.LimetedSourcePowerValue = 4;
    UnitRun run;
    run(u, 30, Demand(1, 1, 1));
    EXPECT_FLOAT_EQ(u.LimetedSourcePowerValue, 4);
}

TEST(PrimarEnergiUnitsOperation, SolarUnitForHotWater) {
    struct Case {
        const char* name;
        float P;  // kW
        float H;  // evened-out hot-water demand
        std::int16_t use0, use1, use2;
        float cover, left, surplus;  // hand-calculated, pump 0.1 kW at efficiency 1
    };
    const Case cases[] = {
        {"production above demand", 4, 2, 12, 5, 7, 0.1f * 2 / 4 + 2, 0, 2},
        {"production below demand", 1, 2, 24, 10, 14, 0.1f + 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrimärEnergiUnits u;
        u.Heater_TypeNr = 3;
        u.SolarOptimation = 1;
        u.SolarCirkPumpCap = 0.1f;
        u.SolarCirkPumpEff = 1;
        UnitRun run;
        const float P = c.P;
        run.ctx.SolarProduction = [P](const PrimärEnergiUnits&, int) { return P * 1000; };
        HeatDemand R = Demand(3, 1, 0);
        R(1, 3) = c.H * 24 / 10 / 2;  // day and night differ, the mean is H
        R(2, 3) = (c.H * 24 - R(1, 3) * 10) / 14;
        run(u, 0, R);
        EXPECT_EQ(u.UseTimeTable(0, 3), c.use0);
        EXPECT_FLOAT_EQ(u.UseTime(1, 3), c.use1);
        EXPECT_EQ(u.UseTimeTable(2, 3), c.use2);
        EXPECT_NEAR(run.surplus, c.surplus, 1e-5);
        for (int d = 1; d <= 2; ++d) {
            EXPECT_NEAR(run.C(d, 3), c.cover, 1e-5);
            EXPECT_NEAR(run.R(d, 3), c.left, 1e-5);
            EXPECT_FLOAT_EQ(run.C(d, 1), 0);
            EXPECT_FLOAT_EQ(run.R(d, 1), 3);  // left for the next unit
            for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(run.F(d, j), 0);
        }
        EXPECT_FLOAT_EQ(u.DayPower(3, 0, 0, 0), 0);
        EXPECT_FLOAT_EQ(u.DayPower(4, 0, 0, 0), 0);
    }

    // Too cold for the collector: nothing delivered.
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 3;
    u.OutdoorTempMin = -5;
    DayPartClassTable temps{};
    temps(2, -20) = -10;
    UnitRun run;
    run.ctx.ClassTempTable = &temps;
    run.ctx.SolarProduction = [](const PrimärEnergiUnits&, int) { return 5000.0f; };
    run(u, -20, Demand(1, 1, 1));
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_FLOAT_EQ(run.C(d, j), 0);
            EXPECT_FLOAT_EQ(run.R(d, j), 1);
        }
    // Warm enough, no hot-water optimisation: the production of 5 kW meets
    // the 3 kW of each day part.
    temps(2, -20) = 0;
    run(u, -20, Demand(1, 1, 1));
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_FLOAT_EQ(run.C(d, j), 1);
            EXPECT_FLOAT_EQ(run.R(d, j), 0);
        }
}

// A collector's production and a limited boiler's power are powers that hold
// in the day part (10 h) and in the night part (14 h) alike: over a day the
// unit delivers its power × 24 h while that is below the demand, and the
// demand when it is above, whatever the demand of the two parts together.
TEST(PrimarEnergiUnitsOperation, LimitedUnitDeliversItsPowerUpToTheDemand) {
    struct Case {
        const char* name;
        std::int16_t kind;  // 1 boiler, 3 collector
        float power;        // kW
        float delivered;    // kWh a day, by hand
    };
    // Demand 3 + 1 + 2 = 6 kW in each day part: 144 kWh a day.
    const Case cases[] = {
        {"collector below the demand delivers its production", 3, 2, 2 * 24},
        {"collector above one part's demand, below both together", 3, 8, 6 * 24},
        {"collector above both together", 3, 13, 6 * 24},
        {"limited boiler below the demand delivers its power", 1, 1.5f, 1.5f * 24},
        {"limited boiler above one part's demand", 1, 7, 6 * 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrimärEnergiUnits u = Boiler(c.kind, 0.5f, 2);
        u.Limited = 1;
        u.LimitedPower = c.power;
        UnitRun run;
        const float P = c.power;
        run.ctx.SolarProduction = [P](const PrimärEnergiUnits&, int) { return P * 1000; };
        const HeatDemand demand = Demand(3, 1, 2);
        run(u, 0, demand);
        float delivered = 0, bought = 0;
        for (int j = 1; j <= 3; ++j) {
            delivered += run.C(1, j) * 10 + run.C(2, j) * 14;
            bought += run.F(1, j) * 10 + run.F(2, j) * 14;
            for (int d = 1; d <= 2; ++d) EXPECT_NEAR(run.C(d, j) + run.R(d, j), demand(d, j), 1e-5);
        }
        EXPECT_NEAR(delivered, c.delivered, 1e-4);
        // The boiler buys what it delivers over efficiency × energy (1); the collector nothing.
        EXPECT_NEAR(bought, c.kind == 3 ? 0 : c.delivered, 1e-4);
    }
}

// A unit with nothing to cover among its own parts leaves the other parts'
// demand for the units after it.
TEST(PrimarEnergiUnitsOperation, NoServedDemandKeepsTheRestForLaterUnits) {
    PrimärEnergiUnits u = Boiler(1, 1, 1);
    u.DoRad = 0;
    u.DoVent = 0;
    UnitRun run;
    run(u, 0, Demand(5, 2, 0));
    for (int d = 1; d <= 2; ++d) {
        EXPECT_FLOAT_EQ(run.R(d, 1), 5);
        EXPECT_FLOAT_EQ(run.R(d, 2), 2);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_FLOAT_EQ(run.C(d, j), 0);
            EXPECT_FLOAT_EQ(run.F(d, j), 0);
        }
    }
    EXPECT_FLOAT_EQ(u.DayPower(1, 0, 0, 0), 7);  // what it was offered is still recorded
}

TEST(PrimarEnergiUnitsOperation, DayPartZeroAndMaxima) {
    PrimärEnergiUnits u = Boiler(1, 1, 1);
    u.Limited = 1;
    u.LimitedPower = 3;
    u.Prior(1, 3) = 0;  // not all parts at level 1: the priority path
    HeatDemand R = Demand(2, 0, 0);
    R(2, 1) = 4;  // night: capped at 3
    UnitRun run;
    run(u, 10, R);
    EXPECT_FLOAT_EQ(u.DayPower(2, 0, 1, 10), 3);
    // Electric divisor 1: both ratios 1; the larger ratio, not a ratio of maxima.
    EXPECT_FLOAT_EQ(u.DayPower(4, 0, 0, 10), 1);
    run(u, -10, Demand(1, 0, 2.5f));
    u.PowerMaxSet();
    EXPECT_FLOAT_EQ(u.PowerMax(1, 0, 1), 4);
    EXPECT_FLOAT_EQ(u.PowerMax(1, 2, 0), 4);  // the largest single part, not the sum
    EXPECT_FLOAT_EQ(u.PowerMax(1, 0, 0), 4);
    EXPECT_FLOAT_EQ(u.PowerMax(2, 0, 0), 3);
    u.PowerMaxZero();
    EXPECT_FLOAT_EQ(u.PowerMax(1, 0, 0), 0);
    EXPECT_FLOAT_EQ(u.MaxPower_Tot(0, 0), 3);
    u.MaxPower_Electric_Zero();
    EXPECT_FLOAT_EQ(u.MaxPower_Tot(0, 0), 0);
    EXPECT_THROW(run(u, 101, R), RangeError);
}

// Over random demands, capacities and priorities: what a unit covers plus
// what it leaves is what it was handed, nothing is negative, and a limited
// unit never delivers more than its power in a day part.
TEST(PrimarEnergiUnitsOperation, CoverPlusRestIsTheDemand) {
    std::mt19937 rng(24);
    std::uniform_real_distribution<float> demand(0, 10), power(0, 30);
    std::uniform_int_distribution<int> bit(0, 1), mode(0, 2);
    const std::int16_t modes[] = {1, 12, 123};
    for (int n = 0; n < 400; ++n) {
        PrimärEnergiUnits u = Boiler(static_cast<std::int16_t>(bit(rng)), 0.9f, 1);
        u.Limited = static_cast<std::int16_t>(bit(rng));
        u.LimitedPower = power(rng);
        u.Connect = modes[mode(rng)];
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) u.Prior(i, j) = static_cast<std::int16_t>(bit(rng));
        HeatDemand R;
        for (float& v : R) v = demand(rng);
        UnitRun run;
        run(u, n % 201 - 100, R);
        for (int d = 1; d <= 2; ++d) {
            float day = 0;
            for (int j = 1; j <= 3; ++j) {
                EXPECT_GE(run.C(d, j), 0);
                EXPECT_GE(run.R(d, j), -1e-5f);
                EXPECT_NEAR(run.C(d, j) + run.R(d, j), R(d, j), 1e-4f);
                EXPECT_NEAR(run.F(d, j), run.C(d, j) / 0.9f, 1e-4f);
                day += run.C(d, j);
            }
            if (u.Limited != 0) { EXPECT_LE(day, u.LimitedPower + 1e-4f); }
        }
    }
}

// A class's results hold only what this call wrote: a unit whose table still
// holds figures of an earlier pass ends with every cell of the class as a
// fresh unit does, on each way through the operation.
TEST(PrimarEnergiUnitsOperation, AClassResultsKeepNothingOfAnEarlierPass) {
    struct Case {
        const char* name;
        PrimärEnergiUnits unit;
        HeatDemand demand;
    };
    PrimärEnergiUnits limited = Boiler(1, 1, 1);
    limited.Limited = 1;
    limited.LimitedPower = 3;
    PrimärEnergiUnits unserved = Boiler(0, 0.9f, 1);
    unserved.DoRad = 0;
    unserved.DoVent = 0;
    PrimärEnergiUnits solar;
    solar.Heater_TypeNr = 3;
    PrimärEnergiUnits pump = Boiler(2, 1, 1);
    pump.DayAcc.fill(1);
    std::vector<Case> cases;
    cases.push_back({"boiler", Boiler(0, 0.8f, 1), Demand(4, 1, 2)});
    cases.push_back({"limited electric heater", limited, Demand(4, 1, 2)});
    cases.push_back({"no efficiency", Boiler(0, 0, 1), Demand(4, 1, 2)});
    cases.push_back({"nothing served", unserved, Demand(5, 2, 0)});
    cases.push_back({"solar unit", solar, Demand(1, 1, 1)});
    cases.push_back({"heat pump", pump, Demand(4, 1, 2)});
    const int t = -12;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrimärEnergiUnits fresh = c.unit, used = c.unit;
        for (int a = 1; a <= 5; ++a)
            for (int b = 0; b <= 2; ++b)
                for (int j = 0; j <= 3; ++j) used.DayPower(a, b, j, t) = 777.0f + static_cast<float>(a);
        UnitRun first, second;
        first.ctx.SolarProduction = second.ctx.SolarProduction = [](const PrimärEnergiUnits&, int) {
            return 2000.0f;
        };
        first(fresh, t, c.demand);
        second(used, t, c.demand);
        for (int a = 1; a <= 5; ++a)
            for (int b = 0; b <= 2; ++b)
                for (int j = 0; j <= 3; ++j)
                    EXPECT_EQ(used.DayPower(a, b, j, t), fresh.DayPower(a, b, j, t))
                        << "row " << a << ", day part " << b << ", use " << j;
        EXPECT_EQ(second.C, first.C);
        EXPECT_EQ(second.F, first.F);
    }
}
