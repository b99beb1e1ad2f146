// Every run-state table a step of the calculation reads is written by a step
// of the same run: after a calculation of each default input set, and of a
// dwelling with two user-day types, each table below has left its reset
// value wherever physics says it must (a table a run leaves at its reset
// value while a step reads it is a step that was never connected). The list
// names each table's writer and its readers; the tables no step of the
// system writes are listed apart, with the reader that takes them as they
// are.
#include "results/FysikalClass.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// A row ties one run-state table to the test that shows it was filled. Name, writer and readers
// are plain text that goes into the failure message and is checked by nothing, so when a write
// moves to another step the strings must be changed by hand.
struct Table {
    const char* name;
    const char* writer;
    const char* readers;
    // True when the table differs from its reset value.
    std::function<bool(const RunState&, const RunState&)> written;
    // Physics needs it written in this project (the default: always).
    std::function<bool(const KD7module&)> needed = [](const KD7module&) { return true; };
};

// Room is deduced from the member pointer as the class that declares the table, so the rows need
// not spell it out. The casts below compile only when that class is RunState itself or one of its
// accessible bases.
template <class Room, class T>
std::function<bool(const RunState&, const RunState&)> Differs(T Room::*member) {
    return [member](const RunState& r, const RunState& fresh) {
        // Written as a negated ==, so the table types need no other operator. It asks whether the
        // tables as wholes are unequal, not how much of them was filled.
        return !(static_cast<const Room&>(r).*member == static_cast<const Room&>(fresh).*member);
    };
}

// Read from p.run and not from the input, so it is to be asked after the calculation.
bool HasHeatRecovery(const KD7module& p) { return p.run.Bv_VerkningsgradRun(1) > 0; }
// System choices 1 to 4 count as having fans; 0, or 5 and above, skips the flow and supply-air
// rows that carry this condition.
bool HasFans(const KD7module& p) { return p.ventilation.Bv_Systemval(1) >= 1 && p.ventilation.Bv_Systemval(1) <= 4; }
// Constant or variable air volume: the design flow comes from the fan set-up.
bool HasSupplyAirSystem(const KD7module& p) {
    // Narrower than HasFans: with choice 3 or 4 the supply flow must still be written, but the
    // Bv_DesignFlowRun row is skipped.
    return p.ventilation.Bv_Systemval(1) == 1 || p.ventilation.Bv_Systemval(1) == 2;
}
// Without a positive first month flag the Lv_MonthFractionMean row is not asked for.
bool MonthlyPeriods(const KD7module& p) { return p.loads.Ll_MonthFlags(1) > 0; }
bool HasWindows(const KD7module& p) {
    // The roof's element counts on its own: if it is positive and the four Bv_Window entries are
    // 0, the sum is still above 0.
    double a = p.building.Bv_Roof(3);
    for (int j = 0; j <= 3; ++j) a += p.building.Bv_Window(j, 0);
    // Area alone is not enough: with SOLBELASTNING off both solar rows that use this condition are
    // skipped, however large the windows.
    return a > 0 && p.climate.tables.SOLBELASTNING;
}
// Judged by the year's result and not by an input switch, so the table must be filled just where
// the run itself booked hot water.
bool HasHotWater(const KD7module& p) { return p.results.YearResultSet.HotWater()->Ene(0) > 0; }
bool HasCoolingMachine(const KD7module& p) {
    const ResultatClass& y = p.results.YearResultSet;
    // Either of the two electricity figures is enough: 0 and 120 give 120, and the week table must
    // then have been written.
    return double(y.CoolMachEl()->Ene(0)) + y.CoolMachWaterEl()->Ene(0) > 0;
}

// Rows that name two tables joined by a slash require both to have changed, so one left at its
// reset value fails the pair. A row marked "also" compares only the member it hands to Differs.
// Rows that end without a condition use the default and are checked in every project.
std::vector<Table> Tables() {
    return {
        {"Lv_MinTempByClass", "SetPointTables", "active cooling, the year loop, the design power", Differs(&DriverTables::Lv_MinTempByClass)},
        {"Lv_MaxTempByClass", "SetPointTables", "active cooling, the year loop", Differs(&DriverTables::Lv_MaxTempByClass)},
        {"Lv_SetTempByClass", "SetPointTables", "the year loop", Differs(&DriverTables::Lv_SetTempByClass)},
        {"Lv_MonthOperatingFactor", "MonthOperatingFactors", "OperatingPeriodEnergy", Differs(&DriverTables::Lv_MonthOperatingFactor)},
        {"SolarRun (day shares at the site)", "SolarLoadSetUp", "SolarGains",
         [](const RunState& r, const RunState& f) { return !(r.SolarRun.Kv_SolarDayShare == f.SolarRun.Kv_SolarDayShare); }},
        {"SolarRun (facade radiation)", "SolarGains", "the solar-radiation view",
         [](const RunState& r, const RunState& f) { return !(r.SolarRun.Kv_SolarFacade == f.SolarRun.Kv_SolarFacade); }, HasWindows},
        {"Bv_HygienFlowRun", "HygieneFlowCopy", "FlowLimits, the fan set-up, the year loop", Differs(&DriverTables::Bv_HygienFlowRun)},
        {"StorageKeepShare", "HeatStorageShare", "ExchangeParts, InternalGains", Differs(&DriverTables::StorageKeepShare)},
        {"Lv_MaxStoreEffektRun", "StorageValue", "HeatStorageShare, the daily model", Differs(&DriverTables::Lv_MaxStoreEffektRun)},
        {"Bv_UA", "TransmissionUA", "MeanUValue, the year loop, the design power", Differs(&PhysicsTables::Bv_UA)},
        {"Kv_ClimateClassHours", "IndoorTempLoop", "ColdClasses, MeanIndoorTemp", Differs(&PhysicsTables::Kv_ClimateClassHours)},
        {"Kv_FikPartOfYear", "IndoorTempLoop", "ColdClasses, InternalGains", Differs(&PhysicsTables::Kv_FikPartOfYear)},
        {"Kv_ClassTemp (the one-hour temperature of a damped class)", "IndoorTempLoop", "the year loop, the design power",
         Differs(&PhysicsTables::Kv_ClassTemp)},
        {"Kv_Temp20/Kv_Temp80 (the solar break temperatures)", "IndoorTempLoop", "SolarGains",
         [](const RunState& r, const RunState& f) { return !(r.Kv_Temp20 == f.Kv_Temp20) && !(r.Kv_Temp80 == f.Kv_Temp80); }},
        {"Kv_AirTemp20/Kv_AirTemp80", "IndoorTempLoop", "the hot-water season limits",
         [](const RunState& r, const RunState& f) { return !(r.Kv_AirTemp20 == f.Kv_AirTemp20) && !(r.Kv_AirTemp80 == f.Kv_AirTemp80); }},
        {"Kv_ClassTempSpan", "IndoorTempLoop", "SolarGains (the moving factor's mid temperature)", Differs(&PhysicsTables::Kv_ClassTempSpan)},
        {"Kl_SolarSet", "IndoorTempLoop", "SolarGains", Differs(&PhysicsTables::Kl_SolarSet)},
        {"Kv_MonthShareRun", "IndoorTempLoop (from the climate's month tables)", "the months of the year loop, MeanIndoorTemp",
         Differs(&PhysicsTables::Kv_MonthShareRun)},
        {"Kl_FtempMin/Kl_FtempMax", "IndoorTempLoop", "every class loop, the design power",
         [](const RunState& r, const RunState& f) { return !(r.Kl_FtempMin == f.Kl_FtempMin) && !(r.Kl_FtempMax == f.Kl_FtempMax); }},
        {"Kl_AirClassMin", "IndoorTempLoop", "the design power", Differs(&PhysicsTables::Kl_AirClassMin)},
        {"Kv_AirTempMin/Kv_SmoothTempMin", "IndoorTempLoop", "the design power",
         [](const RunState& r, const RunState& f) { return !(r.Kv_AirTempMin == f.Kv_AirTempMin) && !(r.Kv_SmoothTempMin == f.Kv_SmoothTempMin); }},
        {"Lv_MonthFractionMean", "PeriodClassFactors", "InternalGains", Differs(&DriverTables::Lv_MonthFractionMean),
         MonthlyPeriods},
        {"Kv_ClassHours", "ColdClasses", "the year loop, InternalGains", Differs(&DriverTables::Kv_ClassHours)},
        {"Kl_ColdClassHigh/Kl_ColdClassLow", "ColdClasses", "MeanIndoorTemp",
         [](const RunState& r, const RunState& f) { return !(r.Kl_ColdClassHigh == f.Kl_ColdClassHigh) && !(r.Kl_ColdClassLow == f.Kl_ColdClassLow); }},
        {"Lv_BaseTemp", "FoundationAndIntakeTemps", "the year loop", Differs(&DriverTables::Lv_BaseTemp)},
        {"Lv_IntakeAirTemp", "FoundationAndIntakeTemps", "the air side of the year loop", Differs(&DriverTables::Lv_IntakeAirTemp)},
        {"Bv_HxEffByClass (also FanHoursPercent)", "HeatRecoveryByClass", "the year loop, the design power",
         Differs(&DriverTables::Bv_HxEffByClass), HasHeatRecovery},
        {"Bv_DesignFlowRun", "DesignFlow, DayNightDesignFlows", "SetDesignAirFlow", Differs(&DriverTables::Bv_DesignFlowRun),
         HasSupplyAirSystem},
        {"Bv_SupplyAirFlow_DimRun", "FlowLimits, SetDesignAirFlow", "the year loop, the design power",
         Differs(&DriverTables::Bv_SupplyAirFlow_DimRun), HasFans},
        {"Lv_GainPerArea (the gains)", "DesignPower, InternalGains", "the year loop, the design power",
         Differs(&DriverTables::Lv_GainPerArea)},
        {"Lv_GainPerArea (the solar rows)", "SolarGains", "InternalGains, the year loop, the design power",
         [](const RunState& r, const RunState&) {
             // Other steps write gains too, so a difference somewhere in the table would not show
             // that the solar step ran. This looks for the solar gain itself: one value above 0
             // among the 2 x 201 = 402 places is enough, and the fresh state is not needed.
             for (int p = 0; p <= 1; ++p)
                 for (int t = -100; t <= 100; ++t)
                     if (r.SolarGain(1, p, t) > 0) return true;
             // Reached when every place holds 0 or less; the row then fails, but only in a project
             // that HasWindows.
             return false;
         },
         HasWindows},
        {"Lv_HotWaterPower", "HotWaterSetUp", "the year loop", Differs(&DriverTables::Lv_HotWaterPower), HasHotWater},
        {"Bv_LossPerArea (also Lv_ClassLossFactor)", "the loss coefficients of the physics", "the class start values",
         Differs(&PhysicsTables::Bv_LossPerArea)},
        {"Lv_BalansTemp", "the balance temperatures of the physics", "the class start values, active cooling",
         Differs(&PhysicsTables::Lv_BalansTemp)},
        {"ReturnTemp_Room (the indoor temperatures)", "the year loop", "MeanIndoorTemp, WindowAiring",
         Differs(&PhysicsTables::ReturnTemp_Room)},
        {"InAirTemp_Room", "the supply air of the year loop", "the design power", Differs(&PhysicsTables::InAirTemp_Room), HasFans},
        {"Bv_FlowByClass", "the year loop", "the design power", Differs(&YearLoopTables::Bv_FlowByClass), HasFans},
        {"Bv_HeatParts", "the year loop", "StorePassResults", Differs(&YearLoopTables::Bv_HeatParts)},
        {"Bv_AverageFlow", "the year loop", "WeekWeighting, the mean-flow window", Differs(&YearLoopTables::Bv_AverageFlow), HasFans},
        {"Lv_MeanIndoorTemp/Lv_MeanIndoorTempWeight", "MeanIndoorTemp, WeekWeighting", "the mean-indoor-temperature window",
         [](const RunState& r, const RunState& f) {
             // The mean and its weight must both have moved; a mean written without its weight
             // fails the row.
             return !(r.Lv_MeanIndoorTemp == f.Lv_MeanIndoorTemp) && !(r.Lv_MeanIndoorTempWeight == f.Lv_MeanIndoorTempWeight);
         }},
        {"Bv_CoolMachElWeek", "MonthsOfPass", "the cooling factor of the month and year results",
         Differs(&AccumulationTables::Bv_CoolMachElWeek), HasCoolingMachine},
        {"RunKeyValues", "KeyFigures, PreviousKeyFigures", "the result window's key figures", Differs(&DriverTables::RunKeyValues)},
    };
}

// Tables some step reads that no step of the system writes: they stay at
// their reset value, and what reads them takes that as "nothing".
struct Unwritten {
    const char* name;
    // For whoever reads the list: the failure message prints only the name.
    const char* reader;
    // The same question as in Table, but here the passing answer is false. There is no condition
    // beside it, so it is asked in every case.
    std::function<bool(const RunState&, const RunState&)> written;
};

// A step that starts to fill one of these makes the test fail until its row moves to Tables(),
// where it also needs a writer and, if some projects lack the table, a condition.
std::vector<Unwritten> UnwrittenTables() {
    return {
        {"PreTempByClass", "the class start values' supply-air difference (a diagnostic only)", Differs(&PhysicsTables::PreTempByClass)},
        {"VentLossFactor", "the class start values' supply-air difference (a diagnostic only)", Differs(&PhysicsTables::VentLossFactor)},
        {"Lv_WarmWeatherShare", "the daily model's warm-weather step (0: the day mean stays)", Differs(&PhysicsTables::Lv_WarmWeatherShare)},
    };
}

struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int kind;
    bool twoUserDayTypes;
};

class RunTablesSweep : public ::testing::TestWithParam<Case> {};

TEST_P(RunTablesSweep, EveryTableAStepReadsIsWrittenInTheSameRun) {
    const Case c = GetParam();
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, c.kind));
    // A reference, not a copy: the switch set below must reach the session's project, and the
    // tables of the second run are read through the same p.
    KD7module& p = s->project();
    if (c.twoUserDayTypes) {
        p.loads.Pl_SplitLoads = 1;
        ASSERT_TRUE(s->Calculate("two user-day types").ok);
        // Proves that the split took effect; otherwise this case would only repeat the plain
        // dwelling.
        ASSERT_EQ(p.run.Pl_UserDayLast, 2);
    }
    // A newly made RunState supplies the reset values, so no table's reset value is written down
    // in this test. Both loops only read it and can share it.
    const auto fresh = std::make_unique<RunState>();
    for (const Table& t : Tables()) {
        // Asked after the calculation because several conditions read the run or its year results.
        // A skipped row leaves no trace in the output.
        if (!t.needed(p)) continue;
        // EXPECT and not ASSERT, so one run reports every table that was left unwritten.
        EXPECT_TRUE(t.written(p.run, *fresh)) << t.name << " is read by " << t.readers << " but " << t.writer
                                              << " left it at its reset value";
    }
    for (const Unwritten& t : UnwrittenTables())
        EXPECT_FALSE(t.written(p.run, *fresh)) << t.name << " has a writer now: move it to the list of written tables";
}

// KindDwelling stands here twice, told apart by the name and by the switch for two user-day types.
// A new input set needs only a new Case, provided the conditions above describe what it lacks.
INSTANTIATE_TEST_SUITE_P(DefaultSets, RunTablesSweep,
                         ::testing::Values(Case{"standard", KindStandard, false}, Case{"office", KindOffice, false},
                                           Case{"dwelling", KindDwelling, false}, Case{"school", KindSchool, false},
                                           Case{"dwelling_two_user_day_types", KindDwelling, true}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kd7
