// The building side of the year loop stage by stage with hand-computed
// inputs and outputs, the transmission by building part, and one class of a
// constant-air-volume building with heat recovery and radiators worked by
// hand through every stage: its energy balance must close.
#include "simulation/yearloop/YearLoopBuildingSide.h"

#include "simulation/physics/DayPartTransmission.h"
#include "simulation/yearloop/HeatProductionDiagramBuild.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"
#include "simulation/accumulation/PartAccumulation.h"
#include "CountingNotices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

constexpr double kAir = 1.2156;  // W/m² per l/s·m² and K

struct Posting {
    double power = 0, hours = 0;
};

struct Loop {
    std::unique_ptr<KD7module> m = std::make_unique<KD7module>();
    ScriptedRunContext ctx;
    RunOptions options;
    YearLoopFrame f{m->building, m->ventilation, m->loads, m->climate, m->run, m->results,
                    m->supply.EnergySupply, ctx, options};
    std::map<std::string, Posting> month;  // the last month posting of a name

    Loop() {
        f.monthPart = [this](std::string_view name, float power, float hours, int, int, int, int) {
            month[std::string(name)] = {power, hours};
        };
        m->building.Bv_Totalyta = 100;
        m->run.USERDAY_I = 1;
        At(-10, 1);
    }
    void At(int t, int dp) {
        f.w.FtempI = t;
        f.w.Dag_ = dp;
        f.w.ClassOutTemp = t / 2.0f;
    }
    ResultatClass& year() { return m->results.YearResultSet; }

    // The stages as the loop calls them, on the project's slices, the run
    // state's tables and the frame's working values and services.
    YearLoopSinks Sinks() {
        return {ctx, f.monthPart, f.monthPartMax, f.monthPartCost, f.hourCells, f.monthSlotPart, f.monthSlotMax, f.months};
    }
    YearLoopSupply Supply() { return {f.supply, f.supplyState, f.solarProduction}; }
    RunState& run() { return m->run; }
    void BuildingHeatAndSecondaryHeat() {
        YearLoopSinks s = Sinks();
        kd7::BuildingHeatAndSecondaryHeat(m->building, m->ventilation, run(), run(), run(), year(), s, f.w);
    }
    void WaterBorneCooling() {
        YearLoopSinks s = Sinks();
        kd7::WaterBorneCooling(m->ventilation, run(), run(), run(), year(), s, f.w);
    }
    void FanAndUserParts() {
        YearLoopSinks s = Sinks();
        kd7::FanAndUserParts(m->building, m->ventilation, run(), run(), run(), year(), s, f.w);
    }
    void EnvelopeAndBalance() {
        YearLoopSinks s = Sinks();
        kd7::EnvelopeAndBalance(m->building, m->ventilation, run(), run(), run(), m->results, s, f.w);
    }
    void GainsMaximaAndCoolingMachines() {
        YearLoopSinks s = Sinks();
        kd7::GainsMaximaAndCoolingMachines(m->building, m->ventilation, f.fanSchedule, f.elTariff, run(), year(), s,
                                           f.w);
    }
    void HeatDemandAndStatistics() { kd7::HeatDemandAndStatistics(m->loads, run(), run(), run(), options, ctx, f.w); }
    void CloseOfClass() {
        YearLoopSupply s = Supply();
        kd7::CloseOfClass(m->climate, m->loads, run(), run(), run(), m->results, s, f.w);
    }
    void YearLoopClosingSteps() {
        YearLoopSupply s = Supply();
        kd7::YearLoopClosingSteps(m->climate, m->ventilation, options, run(), run(), run(), m->results, s,
                                  {f.showPrimHeatTemp, f.resultsCollected}, f.elTariff, ctx, f.w);
    }
    void BuildHeatProductionDiagram() {
        kd7::BuildHeatProductionDiagram(run(), run(), f.supply, *f.supplyState, {f.showPrimHeatTemp, f.resultsCollected},
                                        m->results.HeatProduction);
    }
};

// ---- transmission by building part ----

struct Envelope {
    BuildingInput b;
    NetDirectionUA ua{};
    Envelope() {
        b.Bv_Totalyta = 100;
        ua(0) = 15;                                // net roof
        for (int d = 1; d <= 4; ++d) ua(d) = 10;   // net walls
        ua(5) = 10;                                // base
        for (int d = 0; d <= 3; ++d) b.Bv_Window(d, 0) = 5, b.Bv_Window(d, 2) = 1.2f;
        b.Bv_PortArea(0) = 2, b.Bv_PortUVal(0) = 1;
        b.Bv_Roof(3) = 1, b.Bv_Roof(6) = 2;
    }
};

TEST(TransmissionHour, WarmIndoorsEverythingIsALoss) {
    Envelope e;
    TransmissionTable tr{};
    LeakTransTable lk{};
    DayPartTemps temps{20, 0, 25, 25, 40};
    TransmissionHour(e.b, e.ua, temps, 1, tr, lk);
    // By hand: walls 4 × 10 × 25 / 100, windows 4 × 6 × 25 / 100, door 2 × 25 / 100, roof 15 × 25 / 100,
    // roof window 2 × 25 / 100, base 10 × 20 / 100, leakage 40 × 25 / 100.
    EXPECT_NEAR(tr(1, 1, 6), 10.0, 1e-5);
    EXPECT_NEAR(tr(1, 1, 11), 6.0, 1e-5);
    EXPECT_NEAR(tr(1, 1, 16), 0.5, 1e-5);
    EXPECT_NEAR(tr(1, 1, 24), 3.75 + 0.5, 1e-5);
    EXPECT_NEAR(tr(1, 1, 1), 2.0, 1e-5);
    EXPECT_NEAR(tr(1, 1, 17), 2.5 + 1.5 + 0.5, 1e-5);  // facade 0: wall, windows, the door
    EXPECT_NEAR(tr(1, 1, 18), 2.5 + 1.5, 1e-5);        // facade without a door
    EXPECT_NEAR(tr(1, 1, 0), 10 + 6 + 0.5 + 4.25 + 2, 1e-4);
    EXPECT_NEAR(lk(1, 1), 10.0, 1e-5);
    for (int k = 0; k <= 24; ++k) EXPECT_EQ(tr(2, 1, k), 0.0f) << k;
    EXPECT_EQ(lk(2, 1), 0.0f);
}

TEST(TransmissionHour, HeavyAndLightPartsFollowTheirOwnDifferences) {
    Envelope e;
    TransmissionTable tr{};
    LeakTransTable lk{};
    TransmissionTable month{};
    tr(1, 2, 6) = 99;  // the other day part stays as it was
    // A cool class (walls gain) on a warm-aired day part (windows lose).
    TransmissionHour(e.b, e.ua, DayPartTemps{20, 20, 5, -2, 40}, 1, tr, lk);
    EXPECT_EQ(tr(1, 1, 2), 0.0f);
    EXPECT_NEAR(tr(2, 1, 2), 10 * 2 / 100.0, 1e-6);
    EXPECT_NEAR(tr(2, 1, 22), 15 * 2 / 100.0, 1e-6);
    EXPECT_NEAR(tr(1, 1, 7), 6 * 5 / 100.0, 1e-6);
    EXPECT_EQ(tr(2, 1, 7), 0.0f);
    // The facade sums keep each column by itself.
    EXPECT_NEAR(tr(1, 1, 17), 0.3 + 0.1, 1e-6);
    EXPECT_NEAR(tr(2, 1, 17), 0.2, 1e-6);
    // No difference at the base: zeros in both columns.
    EXPECT_EQ(tr(1, 1, 1), 0.0f);
    EXPECT_EQ(tr(2, 1, 1), 0.0f);
    EXPECT_EQ(tr(1, 2, 6), 99.0f);

    // No air difference counts as a gain of nothing.
    TransmissionHour(e.b, e.ua, DayPartTemps{20, 10, 0, 3, 40}, 2, tr, lk);
    for (int k : {7, 8, 9, 10, 11, 12, 16, 23}) {
        EXPECT_EQ(tr(1, 2, k), 0.0f) << k;
        EXPECT_EQ(tr(2, 2, k), 0.0f) << k;
    }
    EXPECT_EQ(lk(1, 2), 0.0f);
    EXPECT_EQ(lk(2, 2), 0.0f);
    EXPECT_EQ(month, TransmissionTable{});
}

// ---- building heat and secondary heat ----

TEST(SecondaryHeat, TwoKelvinAtOneLitreGivesTheAirPowerOnlyAtTheLowestTemperature) {
    struct Case {
        float roomAboveMin;
        bool recorded;
    };
    for (const Case c : {Case{1.5f, false}, Case{1.0f, true}, Case{0.0f, true}}) {
        Loop l;
        auto& run = l.m->run;
        const int t = -10;
        run.Kv_ClassHours(1, t) = 100;
        run.Lv_MinTempByClass(1, t, 1) = 20;
        run.ReturnTemp_Room(1, 1, t) = 20 + c.roomAboveMin;
        run.Bv_SupplyAirTempNeed(1, 1, t) = 20;
        run.InAirTemp_Room(1, 1, t) = 18;
        run.Bv_FlowByClass(1, 1, t) = 1;
        l.BuildingHeatAndSecondaryHeat();
        const double s = 2 * 1 * kAir;  // 2.4312
        EXPECT_NEAR(s, 2.4312, 1e-9);
        if (c.recorded) {
            EXPECT_NEAR(l.f.w.SecHeatPower(1), 2.4312, 1e-5);
            EXPECT_NEAR(l.year().SecHeat()->Ene(1), 243.12, 1e-3);
            EXPECT_NEAR(l.month["SecHeat"].power, 2.4312, 1e-5);
        } else {
            EXPECT_EQ(l.f.w.SecHeatPower(1), 0.0f);
            EXPECT_EQ(l.year().SecHeat()->Ene(1), 0.0f);
            EXPECT_EQ(l.month.count("SecHeat"), 0u);
        }
        EXPECT_NEAR(l.f.w.HeatPowerKW(1, 0), 100 * l.f.w.SecHeatPower(1) / 1000, 1e-6);
        EXPECT_EQ(run.Bv_HeatParts(2, 1, t), l.f.w.SecHeatPower(1));
    }
}

TEST(SecondaryHeat, BuildingHeatMaximumOnlyBelowTheBalanceTemperature) {
    for (float balance : {10.0f, -5.0f, -8.0f}) {
        Loop l;
        auto& run = l.m->run;
        run.Lv_BalansTemp(1, 1, -10) = balance;  // class temperature -5
        run.Bv_LossPerArea(1, -10) = 2;
        l.BuildingHeatAndSecondaryHeat();
        const double expected = balance > -5 ? (balance + 5) * 2 : 0.0;
        EXPECT_NEAR(l.year().BuildingHeat()->Eff(1), expected, 1e-5) << balance;
    }
}

// ---- water-borne cooling ----

TEST(WaterBorneCooling, MachineFreeCoolingAndTheCoolingFactor) {
    struct Case {
        int system;
        float coolFactor;
        float outdoor;
        const char* recorded;
        double value;
    };
    // Need (25 − 20) × 2 = 10 W/m², the supply air cools (24 − 20) × 1 × 1.2156 = 4.8624.
    const double rest = 10 - 4 * kAir;
    const Case cases[] = {{3, 1.0f, 25, "CoolMachWaterDi", rest},
                          {3, 1.0005f, 25, "CoolMachWaterEl", rest / 1.0005},
                          // Free cooling books the heat it takes out: no machine runs.
                          {3, 3.0f, 12, "CoolMachWaterFree", rest},
                          {1, 3.0f, 25, nullptr, 0}};
    for (const Case& c : cases) {
        Loop l;
        auto& run = l.m->run;
        auto& v = l.m->ventilation;
        l.At(50, 1);
        v.Bl_AC(1) = 1;
        v.Bv_Systemval(1) = static_cast<int16_t>(c.system);
        v.Bv_CoolFactor(1) = c.coolFactor;
        v.Bl_FreeCool(1) = 1;
        v.Bv_FreeCoolTemp(1) = 15;
        l.f.w.DayPartAirTemp(1) = c.outdoor;
        run.Kv_ClassHours(1, 50) = 10;
        run.Lv_BalansTemp(1, 1, 50) = 20;
        run.Bv_LossPerArea(1, 50) = 2;
        run.ReturnTemp_Room(1, 1, 50) = 24;
        run.InAirTemp_Room(1, 1, 50) = 20;
        run.Bv_FlowByClass(1, 1, 50) = 1;
        l.year().CoolMachWaterDi()->Ene(1, 7.0);
        l.WaterBorneCooling();
        if (!c.recorded) {
            EXPECT_TRUE(l.month.empty());
            EXPECT_EQ(l.f.w.CoolWaterMach(1), 0.0f);
            continue;
        }
        EXPECT_NEAR(l.month[c.recorded].power, c.value, 1e-4) << c.recorded;
        const bool free = std::string(c.recorded) == "CoolMachWaterFree";
        EXPECT_EQ(l.month.count("CoolMachWater"), free ? 0u : 1u);
        EXPECT_NEAR(run.Bv_CoolParts(3, 1, 50), free ? 0.0 : rest, 1e-4);
        EXPECT_NEAR(free ? l.f.w.CoolWaterFree(1) : l.f.w.CoolWaterMach(1), rest, 1e-4);
        // An electric machine clears the day part's district-cooling energy.
        if (c.coolFactor == 1.0005f) {
            EXPECT_EQ(l.year().CoolMachWaterDi()->Ene(1), 0.0f);
        }
    }
}

TEST(WaterBorneCooling, NightPartOnlyWithNightFanAndNightCooling) {
    for (int both = 0; both <= 1; ++both) {
        Loop l;
        auto& v = l.m->ventilation;
        l.At(50, 2);
        v.Bl_AC(1) = 1, v.Bv_Systemval(1) = 3, v.Bv_CoolFactor(1) = 1;
        v.Bl_ACnight(1) = 1;
        v.Bv_NightFan(1) = static_cast<int16_t>(both);
        l.m->run.Bv_LossPerArea(2, 50) = 2;
        l.f.w.DayPartAirTemp(2) = 25;
        l.WaterBorneCooling();
        EXPECT_EQ(l.month.count("CoolMachWater"), static_cast<size_t>(both));
    }
}

TEST(WaterBorneCooling, AClassWithoutItReadsNoEarlierClassWaterCooling) {
    // The previous class left 3 W/m² of machine and 2 W/m² of free cooling in
    // the working values the balance reads; a class without water-borne
    // cooling (here a CAV system) must read none of it.
    Loop l;
    l.At(50, 1);
    l.m->ventilation.Bl_AC(1) = 1;
    l.f.w.CoolWaterMach(1) = 3;
    l.f.w.CoolWaterFree(1) = 2;
    l.WaterBorneCooling();
    EXPECT_EQ(l.f.w.CoolWaterMach(1), 0.0f);
    EXPECT_EQ(l.f.w.CoolWaterFree(1), 0.0f);
    EXPECT_EQ(l.month.count("CoolMachWater"), 0u);
}

// ---- fan and user parts ----

TEST(FanAndUserParts, SeasonalMidPointAndPersonsWithoutExchangeValue) {
    Loop l;
    auto& run = l.m->run;
    const int t = -10;
    run.Kv_FikPartOfYear(1, t) = 45;  // halfway between 20 and 70
    l.year().user(1, 2)->Ene(1, 6.0);  // cold end
    l.year().user(1, 1)->Ene(1, 2.0);  // warm end
    l.year().user(3, 2)->Ene(1, 1.0);
    l.year().user(3, 1)->Ene(1, 3.0);
    l.year().user(2, 2)->Eff(1, 4.0);
    l.year().user(2, 1)->Eff(1, 2.0);
    run.Lv_GainPerArea(1, 4, 1, t) = 5;
    run.Lv_GainPerArea(1, 4, 2, t) = 1;
    l.m->ventilation.Pv_UserPartShare = 0.25f;
    l.m->ventilation.Bv_Fantal(1) = 2;
    l.f.w.FanFlow(1) = 0.5f;
    l.FanAndUserParts();
    EXPECT_NEAR(l.f.w.LightPartPower(1), 4.0, 1e-6);
    EXPECT_NEAR(l.f.w.AuxPartPower(1), 2.0, 1e-6);
    EXPECT_NEAR(l.f.w.PersonPartPower(1), 3.0, 1e-6);  // r = 0: the interpolated power itself
    EXPECT_NEAR(l.f.w.SolarPartPower(1), 5 + 0.25 * 4, 1e-6);
    EXPECT_NEAR(l.f.w.SolarPartPower(2), 1 - 0.25 * 4, 1e-6);
    EXPECT_NEAR(l.f.w.FanPartPower(1), 1.0, 1e-6);
    EXPECT_EQ(run.Bv_FanPowerByClass(1, 1, t), 1.0f);
    // The night pass keeps the sun the day pass set.
    l.At(t, 2);
    l.FanAndUserParts();
    EXPECT_NEAR(l.f.w.SolarPartPower(2), 0.0, 1e-6);
}

TEST(FanAndUserParts, WarmClassBooksCoolingNeedOnlyInTheYearSet) {
    Loop l;
    auto& run = l.m->run;
    l.At(50, 1);  // 25 °C
    run.Kv_ClassHours(1, 50) = 10;
    run.Lv_MinTempByClass(1, 50, 1) = 20;
    run.Lv_BalansTemp(1, 1, 50) = 15;
    run.Bv_LossPerArea(1, 50) = 2;
    l.FanAndUserParts();
    EXPECT_NEAR(l.year().CoolCh()->Ene(1), (15 - 25) * 2 * 10, 1e-4);
    EXPECT_EQ(l.month.count("CoolCh"), 0u);
    EXPECT_EQ(l.month.count("BuildingHeat"), 0u);
    EXPECT_EQ(run.Bv_HeatParts(3, 1, 50), 0.0f);
}

// ---- balance rows, gains and maxima ----

TEST(EnergyBalance, HotWaterRowsSplitByTheShareThatHeatsTheBuilding) {
    for (float share : {0.0f, 30.0f, 100.0f}) {
        Loop l;
        l.m->run.Lv_HotWaterPower(1, 0, -10) = 4;
        l.f.w.HotWaterHeatSharePct = share;
        l.EnvelopeAndBalance();
        const auto& bal = l.m->results.BalanceByDayTemp;
        EXPECT_NEAR(bal(1, 20, -10), 4 * (100 - share) / 100, 1e-6);
        EXPECT_NEAR(bal(1, 21, -10), 4 * share / 100, 1e-6);
        EXPECT_EQ(bal(1, 22, -10), -bal(1, 20, -10));
    }
}

TEST(GainsAndMaxima, HeatingBatteryMaximumFromTheBatteryPower) {
    Loop l;
    auto& run = l.m->run;
    run.Bv_HeatParts(1, 1, -10) = 2.5f;
    l.GainsMaximaAndCoolingMachines();
    EXPECT_NEAR(l.year().HeatBatt()->Eff(1), 2.5, 1e-6);
    EXPECT_EQ(run.Bv_PlantHeatBatt(1, 1, -10), 2.5f);
    run.Bv_HeatParts(1, 1, -10) = -1;
    l.At(-9, 1);
    run.Bv_HeatParts(1, 1, -9) = -1;
    l.GainsMaximaAndCoolingMachines();
    EXPECT_EQ(run.Bv_PlantHeatBatt(1, 1, -9), 0.0f);
}

TEST(GainsAndMaxima, TheExportRowOfAClassComesOnceAfterItsNightPartWithBothPartsPowers) {
    // The energy-distribution export takes one row per class (class - the
    // run's lowest class + 4) once the night part is done, with the powers of
    // both day parts as the class left them: every entry where it was put,
    // bit for bit (a negative zero and a NaN included).
    struct Offered {
        int row = 0, t = 0;
        FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 24>> trans{};
        FixedArray<float, Dim<1, 2>, Dim<1, 2>> leak{}, vent{};
    };
    struct Rows : HourCellSink {
        std::vector<Offered> rows;
        void Row(int row, int t, const FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 24>>& trans,
                 const FixedArray<float, Dim<1, 2>, Dim<1, 2>>& leak,
                 const FixedArray<float, Dim<1, 2>, Dim<1, 2>>& vent) override {
            rows.push_back({row, t, trans, leak, vent});
        }
    };
    Loop l;
    Rows sink;
    l.f.hourCells = &sink;
    l.m->run.Kl_FtempMin(0) = -25;
    auto& w = l.f.w;
    // A value of its own in every cell: sign k, day part d, entry e.
    auto cell = [](int k, int d, int e) {
        return static_cast<float>(100 * k + 10 * d) + 0.25f * static_cast<float>(e);
    };
    for (int k = 1; k <= 2; ++k)
        for (int d = 1; d <= 2; ++d) {
            for (int e = 0; e <= 24; ++e) w.Trans(k, d, e) = cell(k, d, e);
            w.LeakTrans(k, d) = cell(k, d, 30);
            w.VentTrans(k, d) = cell(k, d, 40);
        }
    w.Trans(1, 2, 7) = -0.0f;
    w.Trans(2, 1, 24) = std::numeric_limits<float>::quiet_NaN();
    l.At(-10, 1);
    l.GainsMaximaAndCoolingMachines();
    EXPECT_TRUE(sink.rows.empty()) << "the day part offers no row";
    l.At(-10, 2);
    l.GainsMaximaAndCoolingMachines();
    ASSERT_EQ(sink.rows.size(), 1u);
    const Offered& r = sink.rows[0];
    EXPECT_EQ(r.row, -10 - -25 + 4);
    EXPECT_EQ(r.t, -10);
    auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
    for (int k = 1; k <= 2; ++k)
        for (int d = 1; d <= 2; ++d) {
            SCOPED_TRACE(testing::Message() << "sign " << k << ", day part " << d);
            for (int e = 0; e <= 24; ++e) EXPECT_EQ(bits(r.trans(k, d, e)), bits(w.Trans(k, d, e))) << "entry " << e;
            EXPECT_EQ(r.leak(k, d), cell(k, d, 30));
            EXPECT_EQ(r.vent(k, d), cell(k, d, 40));
        }
    EXPECT_EQ(bits(r.trans(1, 2, 7)), bits(-0.0f));
    EXPECT_TRUE(std::isnan(r.trans(2, 1, 24)));
}

TEST(GainsAndMaxima, DistrictCoolingOnlyAtACoolingFactorOfExactlyOne) {
    for (float cf : {1.0f, 0.999f}) {
        Loop l;
        auto& run = l.m->run;
        auto& v = l.m->ventilation;
        l.At(50, 1);
        v.Bl_AC(1) = 1;
        v.Bv_CoolFactor(1) = cf;
        run.Bv_FlowByClass(1, 1, 50) = 1;
        run.Bv_CoolCoilTemp(1, 1, 50) = 24;
        run.InAirTemp_Room(1, 1, 50) = 16;
        l.GainsMaximaAndCoolingMachines();
        const double pc = 8 * kAir;
        EXPECT_NEAR(l.year().CoolBatt()->Eff(1), pc, 1e-4);
        EXPECT_NEAR(l.year().CoolMach()->Eff(1), pc, 1e-4);
        if (cf == 1.0f) {
            EXPECT_NEAR(l.year().CoolMachDi()->Eff(1), pc, 1e-4);
            EXPECT_EQ(l.year().CoolMachEl()->Eff(1), 0.0f);
        } else {
            EXPECT_NEAR(l.year().CoolMachEl()->Eff(1), pc / 0.999, 1e-4);
            EXPECT_EQ(l.year().CoolMachDi()->Eff(1), 0.0f);
        }
    }
}

// ---- heat demand and statistics ----

TEST(HeatDemand, TablesReachThePastTheClimatesEnds) {
    Loop l;
    auto& run = l.m->run;
    run.Kl_FtempMin(0) = -40;
    run.Kl_FtempMax(0) = 60;
    for (int t : {-40, 60}) {
        l.At(t, 1);
        l.f.w.HeatPowerKW(1, 0) = static_cast<float>(t);
        l.f.w.HeatPowerKW(1, 1) = 1;
        l.f.w.HotWaterPower(1) = 2;
        l.HeatDemandAndStatistics();
    }
    EXPECT_EQ(run.Lv_RadiatorDemandByClass(1, -100), -40.0f);
    EXPECT_EQ(run.Lv_RadiatorDemandByClass(1, -41), -40.0f);
    EXPECT_EQ(run.Lv_RadiatorDemandByClass(1, 100), 60.0f);
    EXPECT_EQ(run.Lv_RadiatorDemandByClass(1, 0), 0.0f);
    EXPECT_EQ(run.Lv_HotWaterDemandByClass(1, 100), 2.0f);
    EXPECT_EQ(run.Lv_BatteryDemandByClass(1, -100), 1.0f);
    EXPECT_EQ(run.Lv_RadiatorDemandByClass(2, -100), 0.0f);  // each day part by itself
}

// The hot-water energy of a class and day part is its mean power over the
// day part's 10 or 14 hours, spread over the months' operating times when
// those are in use; the class's hours in the year do not enter.
TEST(HeatDemand, HotWaterEnergyOfTheDayParts) {
    struct Case {
        const char* name;
        bool monthly;
        float day, night;  // power 2 and 3
    };
    // Monthly: half the class in January (operated fully), half in July
    // (not operated): 0.5 of 2 × 10 and of 3 × 14.
    const Case cases[] = {{"every day", false, 20, 42}, {"monthly operating times", true, 10, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop l;
        auto& run = l.m->run;
        const int t = 12;
        if (c.monthly) {
            l.m->loads.Ll_MonthFlags(1) = 1;
            l.m->loads.Lv_MonthFraction(5, 1) = 1;
            run.Kv_MonthShareRun(1, t) = run.Kv_MonthShareRun(7, t) = 0.5f;
        }
        for (int dp = 1; dp <= 2; ++dp) {
            l.At(t, dp);
            run.Kv_ClassHours(dp, t) = 300;  // the year's hours of the class
            l.f.w.HotWaterPower(dp) = dp == 1 ? 2.0f : 3.0f;
            l.HeatDemandAndStatistics();
        }
        l.CloseOfClass();
        EXPECT_FLOAT_EQ(run.Lv_EnergyByKind(1, 1, 2, t), c.day);
        EXPECT_FLOAT_EQ(run.Lv_EnergyByKind(1, 2, 2, t), c.night);
        EXPECT_EQ(run.Lv_EnergyByKind(1, 1, 0, t), 0.0f);  // only hot water has an energy
        EXPECT_FLOAT_EQ(run.Lv_DemandByKind(1, 2, 2, t), 3.0f);
    }
}

TEST(HeatDemand, FlowStatisticsAndTheirMeans) {
    Loop l;
    auto& run = l.m->run;
    for (float tout : {9.9f, 10.0f}) {
        l.At(tout < 10 ? 19 : 20, 1);
        run.Kv_ClassHours(1, l.f.w.FtempI) = 100;
        run.Bv_FlowByClass(1, 1, l.f.w.FtempI) = 2;
        l.f.w.DayPartAirTemp(1) = tout;
        l.HeatDemandAndStatistics();
    }
    // Only the class below 10 °C counts in the first pair.
    EXPECT_EQ(run.Bv_FlowStats(0), 200.0f);
    EXPECT_EQ(run.Bv_FlowStats(1), 100.0f);
    EXPECT_EQ(run.Bv_AverageFlow(0, 1, 0), 200.0f);
    l.YearLoopClosingSteps();
    EXPECT_NEAR(run.Bv_FlowStats(0), 2.0, 1e-6);
    EXPECT_EQ(run.Bv_FlowStats(3), 0.0f);  // no hours: a mean of 0
}

// After the year scaling the radiator heat is formed anew from the building
// and secondary heat (scaling a running sum would no longer add up), and
// each month's further losses get their whole-day totals: energy the sum of
// the day parts, power the larger.
TEST(HeatDemand, TheCloseFormsTheRadiatorHeatAndTheMonthLossTotalsAnew) {
    Loop l;
    auto& run = l.m->run;
    for (int d = 1; d <= 2; ++d) run.Kv_YearScale(d) = run.Kv_AirYearScale(d) = 2;
    auto& y = l.year();
    y.BuildingHeat()->Ene(1, 100.0);
    y.SecHeat()->Ene(1, 30.0);
    y.BuildingHeat()->Ene(2, 40.0);
    y.SecHeat()->Ene(2, 0.0);
    y.HeatRad()->Ene(1, 999.0);  // a running sum that no longer matches
    ResultatClass& march = l.m->results.MonthResultSets(1, 3);
    march.FanHeatOut()->Ene(1, 5.0);
    march.FanHeatOut()->Ene(2, 7.0);
    march.FanHeatOut()->Eff(1, 2.0);
    march.FanHeatOut()->Eff(2, 3.0);
    march.HeatAiredOut()->Ene(2, 4.0);
    l.YearLoopClosingSteps();
    for (int d = 1; d <= 2; ++d)
        EXPECT_FLOAT_EQ(y.HeatRad()->Ene(d), y.BuildingHeat()->Ene(d) + y.SecHeat()->Ene(d)) << d;
    EXPECT_NE(y.HeatRad()->Ene(1), 999.0f);
    EXPECT_FLOAT_EQ(march.FanHeatOut()->Ene(0), 12.0f);
    EXPECT_FLOAT_EQ(march.FanHeatOut()->Eff(0), 3.0f);
    EXPECT_FLOAT_EQ(march.HeatAiredOut()->Ene(0), 4.0f);
}

// A negative radiator-side demand is told to the listeners of an automatic
// analysis run with its class and day part; an ordinary run keeps quiet.
TEST(HeatDemand, NegativeRadiatorDemandIsHeardInAnAnalysisRun) {
    struct Case {
        float radiator;
        int16_t analysis;
        bool heard;
    };
    for (const Case c : {Case{-0.002f, 1, true}, Case{-0.002f, 0, false}, Case{-0.0005f, 1, false},
                         Case{3.0f, 1, false}}) {
        Loop l;
        l.ctx.SetQuiet(true);  // analyses run quietly; they still hear
        std::vector<RunNotification> heard;
        l.ctx.Listen([&](const RunNotification& n) { heard.push_back(n); });
        l.options.Pl_AutoAnalysis = c.analysis;
        l.At(-6, 2);
        l.f.w.HeatPowerKW(2, 0) = c.radiator;
        l.HeatDemandAndStatistics();
        if (c.heard) {
            ASSERT_EQ(heard.size(), 1u) << c.radiator;
            EXPECT_EQ(heard[0], (RunNotification{RunNotification::Kind::NegativeRadiatorEnergy, 1, -6, 2}));
        } else {
            EXPECT_TRUE(heard.empty()) << c.radiator << " " << c.analysis;
        }
        EXPECT_EQ(l.m->run.Lv_RadiatorDemandByClass(2, -6), c.radiator);
    }
}

// ---- the close of the class and of the call ----

TEST(CloseOfClass, UncoveredHeatThresholdUsesTheMagnitude) {
    struct Case {
        float uncovered;
        bool flag;
    };
    for (const Case c : {Case{2e-5f, true}, Case{-2e-5f, true}, Case{1e-5f, false}, Case{0, false}}) {
        Loop l;
        l.f.w.Uncovered = c.uncovered;
        l.CloseOfClass();
        EXPECT_EQ(l.f.w.UncoveredHeat, c.flag) << c.uncovered;
        l.YearLoopClosingSteps();
        EXPECT_EQ(l.f.supply.OkCalc, c.flag ? 0 : 1);
        EXPECT_EQ(l.ctx.NoticeCount("UncoveredHeat"), c.flag ? 1 : 0);
    }
}

TEST(CloseOfClass, UncoveredWarningOnceAndOnlyANotificationDuringTheAnalysis) {
    Loop l;
    std::vector<RunNotification> heard;
    l.ctx.Listen([&](const RunNotification& n) { heard.push_back(n); });
    l.f.w.UncoveredHeat = true;
    l.options.Pl_AutoAnalysis = 1;
    l.YearLoopClosingSteps();
    // The analysis hears of the missing heat, then that the year loop is done.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], (RunNotification{RunNotification::Kind::UncoveredHeat, 1}));
    EXPECT_EQ(heard[1], (RunNotification{RunNotification::Kind::YearLoopFinished, 1}));
    EXPECT_EQ(l.ctx.NoticeCount("UncoveredHeat"), 0);
    l.options.Pl_AutoAnalysis = 0;
    l.YearLoopClosingSteps();
    l.YearLoopClosingSteps();
    EXPECT_EQ(l.ctx.NoticeCount("UncoveredHeat"), 1);
    // An ordinary run gives the notice instead: only the ends of the loops are heard.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2].kind, RunNotification::Kind::YearLoopFinished);
    EXPECT_EQ(heard[3].kind, RunNotification::Kind::YearLoopFinished);
}

// The whole heat is covered: a listener hears only that the loop of the type is done.
TEST(CloseOfClass, TheEndOfTheYearLoopIsHeardWithItsUserDayType) {
    Loop l;
    l.m->run.USERDAY_I = 2;
    std::vector<RunNotification> heard;
    const int id = l.ctx.Listen([&](const RunNotification& n) { heard.push_back(n); });
    l.options.Pl_AutoAnalysis = 1;
    l.YearLoopClosingSteps();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (RunNotification{RunNotification::Kind::YearLoopFinished, 2}));
    l.ctx.StopListening(id);
    l.YearLoopClosingSteps();
    EXPECT_EQ(heard.size(), 1u);
}

// ---- the hand-worked class ----

// One class at −5 °C (class −10), one day part of 100 h and a night part of
// 140 h, a constant-air-volume system with 80 % heat recovery at
// 0.35 l/s·m² and a heating battery to 20 °C, radiators holding 20 °C.
// 100 m², 300 m³, leakage 0.1 air changes (10.13 W/K), envelope UA 91 W/K
// (walls 40, roof 15, base 10, windows 24, a door 2), gains 10 W/m².
//   K = (91 + 10.13) / 100 = 1.0113 W/m²K; losses through the envelope and
//   leakage 25 K × 1.0113 = 25.2825 W/m², so the radiators give 15.2825.
//   Supply air −5 → 15 °C over the heat exchanger, the battery 5 K ×
//   0.35 × 1.2156 = 2.1273 W/m²; the exhaust leaves at 0 °C, 5 K above the
//   outdoor air: the ventilation loses the same 2.1273.
struct HandClass : Loop {
    static constexpr double q = 0.35;
    int t = -10;
    explicit HandClass(int lowest = -10, int highest = -10) {
        auto& b = m->building;
        auto& run = m->run;
        auto& v = m->ventilation;
        b.Bv_VOLYM = 300;
        b.Bv_Leaking = 0.1f;
        for (int d = 0; d <= 3; ++d) b.Bv_Window(d, 0) = 5, b.Bv_Window(d, 2) = 1.2f;
        b.Bv_PortArea(0) = 2, b.Bv_PortUVal(0) = 1;
        run.Bv_NetDirectionUA(0) = 15;
        for (int d = 1; d <= 4; ++d) run.Bv_NetDirectionUA(d) = 10;
        run.Bv_NetDirectionUA(5) = 10;
        v.Bv_Systemval(1) = 1;
        v.Pl_UserPartMode = 1;
        run.Kl_FtempMin(0) = static_cast<int16_t>(lowest);
        run.Kl_FtempMax(0) = static_cast<int16_t>(highest);
        for (int c = lowest; c <= highest; ++c) Class(c);
        // Lighting 3 and equipment 4 W/m² the whole year.
        for (int j = 1; j <= 2; ++j) {
            year().user(1, j)->Ene(1, 3.0), year().user(1, j)->Ene(2, 3.0);
            year().user(3, j)->Ene(1, 4.0), year().user(3, j)->Ene(2, 4.0);
        }
        f.supplyState = &m->supply;
    }
    void Class(int t) {
        auto& run = m->run;
        const double out = t / 2.0;
        run.Kv_ClassHours(1, t) = 100;
        run.Kv_ClassHours(2, t) = 140;
        const double k = (91 + 10.13) / 100;
        for (int dp = 1; dp <= 2; ++dp) {
            run.GroundSideTemp(0, dp, t) = static_cast<float>(out);
            run.Bv_LossPerArea(dp, t) = static_cast<float>(k);
            run.Lv_MinTempByClass(1, t, dp) = 20;
            run.ReturnTemp_Room(1, dp, t) = 20;
            run.Lv_BalansTemp(1, dp, t) = static_cast<float>(20 - 10 / k);
            run.Bv_FlowByClass(1, dp, t) = static_cast<float>(q);
            // 80 % heat recovery with equal flows: the exhaust leaves as much above the outdoor air
            // as the battery heats.
            const double afterHx = out + 0.8 * (20 - out);
            run.InAirTemp_1(1, dp, t) = static_cast<float>(out);
            run.InAirTemp_2(1, dp, t) = static_cast<float>(afterHx);
            run.InAirTemp_3(1, dp, t) = 20;
            run.InAirTemp_Room(1, dp, t) = 20;
            run.Bv_SupplyAirTempNeed(1, dp, t) = 20;
            run.ReturnTemp_1(1, dp, t) = 20;
            run.ReturnTemp_2(1, dp, t) = static_cast<float>(20 - (afterHx - out));
            run.ReturnTemp_3(1, dp, t) = run.ReturnTemp_2(1, dp, t);
            run.Bv_HeatParts(1, dp, t) = static_cast<float>((20 - afterHx) * q * kAir);  // the air side's battery
            run.Lv_GainPerArea(1, 2, dp, t) = 2;                           // persons
            run.Lv_GainPerArea(1, 4, dp, t) = 1;                           // sun
            // The heating's view of the lighting and the equipment: no store
            // moves them here, so they are the 3 and 4 W/m² as they arise.
            run.Lv_GainPerArea(1, 1, dp, t) = 3;
            run.Lv_GainPerArea(1, 3, dp, t) = 4;
        }
    }
    void RunClass(int c) {
        t = c;
        for (int dp = 1; dp <= 2; ++dp) {
            // The outdoor air of the day part, which the intake side starts from.
            m->run.Kv_ClassTemp(dp, t) = t / 2.0f;
            f.w.DayPartAirTemp(dp) = t / 2.0f;
            At(t, dp);
            BuildingHeatAndSecondaryHeat();
            WaterBorneCooling();
            FanAndUserParts();
            EnvelopeAndBalance();
            GainsMaximaAndCoolingMachines();
            HeatDemandAndStatistics();
        }
        CloseOfClass();
    }
    void RunClass() { RunClass(t); }
};

TEST(HandWorkedClass, EveryStageAgreesWithTheHandCalculation) {
    HandClass c;
    c.RunClass();
    const auto& bal = c.m->results.BalanceByDayTemp;
    const int t = c.t;
    for (int p = 0; p <= 2; ++p) {
        EXPECT_NEAR(bal(p, 1, t), 15.2825, 1e-3) << p;   // radiators
        EXPECT_NEAR(bal(p, 2, t), 2.1273, 1e-3) << p;    // heating battery
        EXPECT_NEAR(bal(p, 11, t), -10.0, 1e-4) << p;    // walls 40 W/K × 25 K
        EXPECT_NEAR(bal(p, 12, t), -6.0, 1e-4) << p;     // windows
        EXPECT_NEAR(bal(p, 13, t), -0.5, 1e-4) << p;     // the door
        EXPECT_NEAR(bal(p, 14, t), -3.75, 1e-4) << p;    // roof
        EXPECT_NEAR(bal(p, 15, t), -2.5, 1e-4) << p;     // base
        EXPECT_NEAR(bal(p, 16, t), -2.1273, 1e-3) << p;  // ventilation
        EXPECT_NEAR(bal(p, 17, t), -2.5325, 1e-4) << p;  // leakage
        double gains = 0;
        for (int r = 3; r <= 7; ++r) gains += bal(p, r, t);
        EXPECT_NEAR(gains, 10.0, 1e-5) << p;
        // The balance closes: what is left open is far below 0.1 % of the losses.
        const double losses = 10 + 6 + 0.5 + 3.75 + 2.5 + 2.1273 + 2.5325;
        EXPECT_LT(std::fabs(bal(p, 18, t)), 0.001 * losses) << p;
    }
    EXPECT_NEAR(c.year().BuildingHeat()->Ene(1), 100 * 15.2825, 0.1);
    EXPECT_NEAR(c.year().BuildingHeat()->Ene(2), 140 * 15.2825, 0.1);
    EXPECT_NEAR(c.year().Transmission(1, 6)->Ene(2), 140 * 10.0, 1e-2);
    EXPECT_NEAR(c.year().Vent(1)->Ene(1), 100 * 2.1273, 0.05);
    EXPECT_NEAR(c.year().OfriVent(1)->Ene(1), 100 * 2.5325, 0.01);
    EXPECT_NEAR(c.year().LightPart()->Ene(2), 140 * 3.0, 1e-3);
}

TEST(HandWorkedClass, AZeroPositionAddsAZeroToTheYearEnergyAsArithmeticDoes) {
    // Warm indoors every position is a loss: the gains account posts zeros.
    // A zero added to -0 gives +0; to any other energy it gives that energy.
    HandClass c;
    struct Stored {
        int e, dp;
        double ene;
    };
    const Stored stored[] = {{3, 1, -0.0}, {4, 1, 5.0}, {5, 2, -7.0}, {6, 2, -0.0}, {7, 1, 1e9}};
    for (const Stored& s : stored) c.year().Transmission(2, s.e)->Ene(s.dp, s.ene);
    c.RunClass();
    for (int dp = 1; dp <= 2; ++dp)
        for (int e = 0; e <= 24; ++e) ASSERT_EQ(c.f.w.Trans(2, dp, e), 0.0f) << dp << " " << e;
    for (const Stored& s : stored) {
        const float ene = c.year().Transmission(2, s.e)->Ene(s.dp);
        EXPECT_EQ(ene, static_cast<float>(s.ene)) << s.e;
        EXPECT_EQ(std::signbit(ene), s.ene < 0) << s.e;  // -0 comes out +0
    }
}

TEST(HandWorkedClass, ZerosOfManyClassesThroughTheMonthAccumulatorAddAsArithmeticDoes) {
    // Five classes (-6 to -4 °C) through one month accumulator, as the loop
    // runs them: the gains account posts zeros in each, the losses their
    // degree-hours. The walls' 40 W/K over 100 m²: 0.4 × (20 - t/2) W/m².
    HandClass c(-12, -8);
    test::CountingNotices notices;
    MonthPartAccumulator months(c.m->results, c.m->run, c.m->loads, c.m->climate.tables, notices);
    c.f.months = &months;
    struct Stored {
        int e, dp;
        double ene;
    };
    const Stored stored[] = {{3, 1, -0.0}, {4, 1, 5.0}, {5, 2, -7.0}, {6, 2, -0.0}, {7, 1, 1e9}, {6, 1, -0.0}};
    for (const Stored& s : stored) c.year().Transmission(2, s.e)->Ene(s.dp, s.ene);
    for (int t = -12; t <= -8; ++t) c.RunClass(t);
    for (const Stored& s : stored) {
        const float ene = c.year().Transmission(2, s.e)->Ene(s.dp);
        EXPECT_EQ(ene, static_cast<float>(s.ene)) << s.e;
        EXPECT_EQ(std::signbit(ene), s.ene < 0) << s.e;  // -0 comes out +0
    }
    // 26 + 25.5 + 25 + 24.5 + 24 = 125 K over the classes.
    EXPECT_NEAR(c.year().Transmission(1, 6)->Ene(1), 100 * 0.4 * 125, 0.05);
    EXPECT_NEAR(c.year().Transmission(1, 6)->Ene(2), 140 * 0.4 * 125, 0.05);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(c.year().Transmission(2, 9)->Ene(2)), 0u);
    EXPECT_EQ(notices.count, 0);
}

TEST(HandWorkedClass, TheDayRowsWeighTheTwoPartsAndTouchOnlyTheirOwnClass) {
    // The ground under the day part 10 K colder than under the night part:
    // the base (10 W/K over 100 m²) loses 3.5 W/m² by day and 2.5 by night,
    // and the whole day's row weighs them 10 h against 14 h: −70/24 W/m².
    HandClass c;
    const int t = c.t;
    c.m->run.GroundSideTemp(0, 1, t) = -15;
    auto& bal = c.m->results.BalanceByDayTemp;
    // The neighbouring classes and the unused row 0 keep what they hold.
    for (int p = 0; p <= 2; ++p)
        for (int r = 0; r <= 25; ++r) bal(p, r, t - 1) = 7, bal(p, r, t + 1) = 7;
    for (int p = 0; p <= 2; ++p) bal(p, 0, t) = 9;
    c.RunClass();
    EXPECT_NEAR(bal(1, 15, t), -3.5, 1e-5);
    EXPECT_NEAR(bal(2, 15, t), -2.5, 1e-5);
    EXPECT_NEAR(bal(0, 15, t), -70.0 / 24, 1e-5);
    // Rows both parts share come out as they are.
    EXPECT_NEAR(bal(0, 11, t), -10.0, 1e-4);
    EXPECT_NEAR(bal(0, 14, t), -3.75, 1e-4);
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(bal(p, 0, t), 9.0f) << p;
        for (int r = 0; r <= 25; ++r) {
            EXPECT_EQ(bal(p, r, t - 1), 7.0f) << p << " " << r;
            EXPECT_EQ(bal(p, r, t + 1), 7.0f) << p << " " << r;
        }
    }
}

TEST(HandWorkedClass, TheBalanceClosesInEveryHeatedClass) {
    // Classes from −20 °C to +4 °C, all colder than where the 10 W/m² of gains carry the building.
    HandClass c(-40, 8);
    for (int t = -40; t <= 8; ++t) c.RunClass(t);
    const auto& bal = c.m->results.BalanceByDayTemp;
    double heating = 0;
    for (int t = -40; t <= 8; ++t) {
        const double dT = 20 - t / 2.0;
        const double losses = (91 + 10.13) / 100 * dT + 0.2 * dT * HandClass::q * kAir;
        for (int p = 0; p <= 2; ++p) {
            EXPECT_NEAR(bal(p, 1, t), 1.0113 * dT - 10, 1e-3) << t;
            EXPECT_LT(std::fabs(bal(p, 18, t)), 0.001 * losses) << t << " " << p;
        }
        heating += 240 * (1.0113 * dT - 10);
    }
    const double handed = c.m->supply.UncoveredDemand(1, 1) * 100 * 10 + c.m->supply.UncoveredDemand(2, 1) * 140 * 10;
    EXPECT_NEAR(handed, heating, heating * 1e-5);
    EXPECT_NEAR(c.year().HeatRad()->Ene(1) + c.year().HeatRad()->Ene(2), heating, heating * 1e-5);
}

TEST(HandWorkedClass, DemandHandedToTheSupplySetEqualsTheYearSetsHeating) {
    HandClass c;
    c.RunClass();
    // The set has no units: all it is handed stays uncovered, so its
    // uncovered table holds the demand, kW for the building.
    const auto& handed = c.m->supply.UncoveredDemand;
    const double a = 100;
    double toSupply = 0;
    for (int d = 1; d <= 2; ++d) toSupply += handed(d, 1) * c.m->run.Kv_ClassHours(d, c.t) * 1000 / a;
    const double heating = c.year().HeatRad()->Ene(1) + c.year().HeatRad()->Ene(2);
    EXPECT_NEAR(toSupply, heating, heating * 1e-6);
    EXPECT_NEAR(heating, 240 * 15.2825, 0.5);
    // Nothing covered it: the loop reports the heat as uncovered.
    EXPECT_TRUE(c.f.w.UncoveredHeat);
    EXPECT_NEAR(c.m->run.Lv_DemandByKind(1, 1, 0, c.t), 1.52825, 1e-4);
}

// ---- heat-production diagram ----

TEST(HeatProductionDiagram, StackedCurvesOverTheDurationOfTheDayPart) {
    Loop l;
    auto& run = l.m->run;
    auto& cls = l.m->supply.UnitClassResults;
    l.f.supplyState = &l.m->supply;
    l.m->supply.EnergySupply.UnitNr = 1;
    run.Kl_FtempMin(0) = -2;
    run.Kl_FtempMax(0) = 0;
    for (int c = -2; c <= 0; ++c) {
        run.Kv_ClassHours(1, c) = 100;
        cls(1, 1, 0, 1, c) = static_cast<float>(3 - c);  // radiators 5, 4, 3
        cls(1, 3, 0, 1, c) = 1;                           // hot water
    }
    run.Kv_ClassHours(1, -1) = 0;  // draws nothing, but the x moves on from it
    l.f.showPrimHeatTemp = 0;
    l.BuildHeatProductionDiagram();
    EXPECT_TRUE(l.m->results.HeatProduction.lines.empty());
    EXPECT_FLOAT_EQ(l.m->results.HeatProduction.height, 6);

    l.f.showPrimHeatTemp = 1;
    l.BuildHeatProductionDiagram();
    const auto& d = l.m->results.HeatProduction;
    EXPECT_TRUE(d.visible);
    EXPECT_FLOAT_EQ(d.top, 8);
    std::vector<HeatProductionLine> curves;
    for (const auto& line : d.lines)
        if (line.colour == HeatProductionDiagram::kRed || line.colour == HeatProductionDiagram::kGreen)
            curves.push_back(line);
    // Class −2 at x = 100 and class 0 at x = 200 (class −1 has no day hours).
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[0], (HeatProductionLine{100, 5, 0, 5, HeatProductionDiagram::kRed}));
    EXPECT_EQ(curves[1], (HeatProductionLine{100, 6, 0, 6, HeatProductionDiagram::kGreen}));
    EXPECT_EQ(curves[2], (HeatProductionLine{200, 3, 100, 5, HeatProductionDiagram::kRed}));
    EXPECT_EQ(curves[3], (HeatProductionLine{200, 4, 100, 6, HeatProductionDiagram::kGreen}));

    l.f.showPrimHeatTemp = 0;
    l.f.resultsCollected = true;
    l.BuildHeatProductionDiagram();
    EXPECT_FALSE(l.m->results.HeatProduction.visible);
}

TEST(HeatProductionDiagram, OutdoorTemperatureAxisStartsAtTheIntakeAir) {
    Loop l;
    auto& run = l.m->run;
    l.f.supplyState = &l.m->supply;
    l.m->supply.EnergySupply.UnitNr = 1;
    run.Kl_FtempMin(0) = -25;
    run.Kl_FtempMax(0) = -25;
    run.Kv_AirTempMin(0) = -12.5f;
    run.Kv_AirTempMax(0) = 7;
    run.Kv_ClassHours(1, -25) = 10;
    run.Kv_ClassTemp(1, -25) = -12;
    run.IntakeTemp(1, 1, -25) = -11;
    l.m->supply.UnitClassResults(1, 1, 0, 1, -25) = 2;
    l.f.showPrimHeatTemp = 2;
    l.BuildHeatProductionDiagram();
    const auto& d = l.m->results.HeatProduction;
    EXPECT_FLOAT_EQ(d.left, -14.5f);
    EXPECT_FLOAT_EQ(d.right, 9);
    // Light-grey verticals every 5 °C from −20 to 10, grey every 10 °C from −30 to 10, black at 0 °C.
    int light = 0, grey = 0, black = 0;
    float firstLight = 1e9f;
    for (const auto& line : d.lines) {
        if (line.x1 != line.x2) continue;
        if (line.colour == HeatProductionDiagram::kLightGrey) ++light, firstLight = std::min(firstLight, line.x1);
        if (line.colour == HeatProductionDiagram::kGrey) ++grey;
        if (line.colour == HeatProductionDiagram::kBlack) ++black;
    }
    EXPECT_EQ(light, 7);
    EXPECT_FLOAT_EQ(firstLight, -20);
    EXPECT_EQ(grey, 5);
    EXPECT_EQ(black, 1);
    // The radiator curve starts at the intake-air temperature of the coldest class.
    const HeatProductionLine red{-12, 2, -11, 2, HeatProductionDiagram::kRed};
    EXPECT_NE(std::find(d.lines.begin(), d.lines.end(), red), d.lines.end());
}

}  // namespace
}  // namespace kd7
