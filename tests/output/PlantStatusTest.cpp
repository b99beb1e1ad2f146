// The plant status operating point over small hand-made class tables: the
// class search, the weight, the range ends and the formatted values.
#include "output/PlantStatus.h"

#include "simulation/project/KD7module.h"
#include "SupplyUnits.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Day-part classes -4..4 at 2·c °C (day part 1), a 4000 m² building.
std::unique_ptr<KD7module> Project() {
    auto p = std::make_unique<KD7module>();
    p->building.Bv_Totalyta = 4000;
    for (int c = -100; c <= 100; ++c) p->run.Kv_ClassTemp(1, c) = 2.0f * c;
    p->run.Kl_FtempMin(1) = -4;
    p->run.Kl_FtempMax(1) = 4;
    return p;
}

TEST(PlantStatusPoint, ClassSearchWeightAndRangeEnds) {
    auto p = Project();
    struct Case {
        double typed;
        int cls;
        float weight, used;
        int picture;
    } cases[] = {
        // picture: (T - 8) / (-8 - 8) · 9 to the nearest whole number
        {2.0, 1, 1.0f, 2.0f, 3},     // on class 1's temperature: that class, whole weight (3.375)
        {3.0, 1, 0.5f, 3.0f, 3},     // half-way to class 2 (2.8125)
        {2.5, 1, 0.75f, 2.5f, 3},
        {0.0, 0, 1.0f, 0.0f, 4},     // 4.5: halves go to the even number
        {99.0, 4, 1.0f, 8.0f, 0},    // above the warmest: Tmax, picture 0
        {-99.0, -4, 1.0f, -8.0f, 9}, // below the coldest: Tmin, picture 9
    };
    for (const Case& c : cases) {
        const PlantStatusPoint pt = ResolvePlantStatusPoint(p->run, 1, 1, c.typed);
        EXPECT_FALSE(pt.noData) << c.typed;
        EXPECT_EQ(pt.classIndex, c.cls) << c.typed;
        EXPECT_FLOAT_EQ(pt.weight, c.weight) << c.typed;
        EXPECT_FLOAT_EQ(pt.temperature, c.used) << c.typed;
        EXPECT_EQ(pt.weatherPicture, c.picture) << c.typed;
    }
}

TEST(PlantStatusPoint, FlatNeighbourGivesWeightOneAndEmptyRunGivesNoData) {
    auto p = Project();
    p->run.Kv_ClassTemp(1, 2) = 2.0f;  // class 2 no warmer than class 1
    p->run.Kv_ClassTemp(1, 3) = 6.0f;
    const PlantStatusPoint pt = ResolvePlantStatusPoint(p->run, 1, 1, 4.0);
    EXPECT_EQ(pt.classIndex, 2);
    EXPECT_FLOAT_EQ(pt.weight, 0.5f);
    // Classes above the warmest left at 0: the warmest class stands alone, whole weight.
    for (int c = 5; c <= 100; ++c) p->run.Kv_ClassTemp(1, c) = 0;
    const PlantStatusPoint top = ResolvePlantStatusPoint(p->run, 1, 1, 8.0);
    EXPECT_EQ(top.classIndex, 4);
    EXPECT_FLOAT_EQ(top.weight, 1.0f);

    // Classes below the coldest left at 0 are not searched: -7 °C lies
    // half-way between classes -4 and -3, not below the range.
    auto q = Project();
    for (int c = -100; c < -4; ++c) q->run.Kv_ClassTemp(1, c) = 0;
    const PlantStatusPoint low = ResolvePlantStatusPoint(q->run, 1, 1, -7.0);
    EXPECT_FALSE(low.noData);
    EXPECT_EQ(low.classIndex, -4);
    EXPECT_FLOAT_EQ(low.weight, 0.5f);

    KD7module empty;  // before any calculation every class temperature is 0
    EXPECT_TRUE(ResolvePlantStatusPoint(empty.run, 1, 1, 5.0).noData);
    const AirHandlingTexts t = AirHandlingTextsOf(AirHandlingAt(empty, ResolvePlantStatusPoint(empty.run, 1, 1, 5.0)),
                                                  "Recovered heating", "Recovered cooling", "No data", "l/s·m²");
    EXPECT_EQ(t.heatingCoil, "No data");
    EXPECT_EQ(t.temps[8], "No data");
}

TEST(PlantStatusPoint, AirHandlingValuesSharesAndTexts) {
    auto p = Project();
    RunState& r = p->run;
    for (int c = -4; c <= 4; ++c) {
        r.Bv_PlantHeatHX(1, 1, c) = 0.25f;          // W/m²
        r.Bv_PlantHeatBatt(1, 1, c) = 2.0f * (4 - c);  // 16 W/m² at the coldest class
        r.Bv_FlowByClass(1, 1, c) = 0.5f;
        r.InAirTemp_Room(1, 1, c) = 17.0f + c;
    }
    p->results.UnitConsumerPower(1, 1, 1, 1, 1) = 10;
    p->results.UnitConsumerPower(1, 2, 1, 1, 1) = 5;
    p->results.UnitConsumerPower(1, 3, 1, 1, 1) = 15;  // every unit heats the radiators
    p->results.UnitConsumerPower(1, 1, 1, 1, -4) = 30;
    const AirHandlingStatus s = AirHandlingAt(*p, ResolvePlantStatusPoint(r, 1, 1, 2.0));
    const AirHandlingTexts t = AirHandlingTextsOf(s, "Recovered heating", "Recovered cooling", "No data", "l/s·m²");
    EXPECT_EQ(t.recoveredHeat, "Recovered heating 1.0 kW");  // 0.25 W/m² · 4000 m²
    EXPECT_EQ(t.heatingCoil, "24.0 kW");                      // 6 W/m² · 4000 m²
    EXPECT_EQ(t.heatingCoilShare, "37.5 %");                  // 6 of 16
    EXPECT_EQ(t.radiators, "30.0 kW");
    EXPECT_EQ(t.radiatorsShare, "100.0 %");
    EXPECT_EQ(t.airFlow, "0.5 l/s·m²");
    EXPECT_EQ(AirHandlingTextsOf(s, "", "", "", "l/s,m²").airFlow, "0.5 l/s,m²");  // the Swedish unit
    EXPECT_EQ(t.airFlowShare, "100.0 %");
    EXPECT_EQ(t.coolingBatteryShare, "0.0 %");  // a maximum of 0 gives share 0
    EXPECT_EQ(t.temps[0], "2.0 °C");
    EXPECT_EQ(t.temps[3], "18.0 °C");
    EXPECT_EQ(t.temps[3], t.temps[4]);
    // Half-way between classes 1 and 2 the room supply is the mean.
    EXPECT_DOUBLE_EQ(AirHandlingAt(*p, ResolvePlantStatusPoint(r, 1, 1, 3.0)).temps[3], 18.5);
}

// A supply set of the given heater types (2 heat pump, 1 boiler) in list order.
void SetUnits(KD7module& p, std::initializer_list<int> types) {
    auto& set = p.supply.EnergySupply;
    test::FitUnitSlots(set, static_cast<int>(types.size()));
    set.UnitNr = static_cast<std::int16_t>(types.size());
    int i = 1;
    for (int type : types) set.Unit(i++)->Heater_TypeNr = static_cast<std::int16_t>(type);
}

// Heat (group 0) or bought energy (group 1) of a unit for circuit r 0..2, day part 1, at classes 1 and 2.
void Put(KD7module& p, int unit, int group, int r, float v) {
    for (int c : {1, 2})
        (group == 0 ? p.results.UnitConsumerPower : p.results.UnitConsumerUsed)(1, unit, r + 1, 1, c) = v;
}

TEST(PlantStatusHeatPump, SplitOfTheHeatIntoFreeEnergyElectricityAndSupplement) {
    struct Case {
        const char* what;
        float heat, electricity, supplement, maxHeat;
        const char *factor, *free, *freePercent, *totalPercent;
        double factorBar, freeTop, electricityTop, supplementTop;
    } cases[] = {
        // free = heat - electricity; shares of the maximum heat; heat factor over a scale of 5.
        {"factor 7.5, full bar", 15, 2, 5, 50, "7.50", "13.0", "26 %", "40 %", 1.0, 0.26, 0.30, 0.40},
        {"factor 2.5, half bar", 10, 4, 0, 20, "2.50", "6.0", "30 %", "50 %", 0.5, 0.3, 0.5, 0.5},
        {"electricity above the heat", 2, 3, 0, 10, "0.67", "-1.0", "-10 %", "20 %", 2.0 / 3 / 5, 0.0, 0.3, 0.3},
        {"a maximum of 0: every share 0", 2, 1, 0, 0, "2.00", "1.0", "0 %", "0 %", 0.4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto p = Project();
        SetUnits(*p, {1, 2});  // a boiler first, the heat pump second
        Put(*p, 2, 0, 0, c.heat);
        Put(*p, 2, 1, 0, c.electricity);
        Put(*p, 1, 0, 0, c.supplement);
        ASSERT_EQ(HeatPumpUnitOf(*p), 2) << c.what;
        const std::array<double, 3> max = MaxHeatOf(*p, 1);
        EXPECT_DOUBLE_EQ(max[1], c.heat + c.supplement) << c.what;
        EXPECT_DOUBLE_EQ(max[0], max[1]) << c.what;
        EXPECT_DOUBLE_EQ(max[2], 0) << c.what;
        const HeatPumpStatus s = HeatPumpAt(*p, ResolvePlantStatusPoint(p->run, 1, 1, 3.0), {c.maxHeat, c.maxHeat, 0});
        ASSERT_FALSE(s.noData) << c.what;
        const HeatPumpTexts t = HeatPumpTextsOf(s, "No data");
        EXPECT_EQ(t.heatFactor, c.factor) << c.what;
        EXPECT_NEAR(s.heatFactorShare, c.factorBar, 1e-9) << c.what;
        EXPECT_EQ(t.circuits[0][6], c.free) << c.what;
        EXPECT_EQ(t.circuits[0][7], c.freePercent) << c.what;
        EXPECT_EQ(t.circuits[0][1], c.totalPercent) << c.what;
        const HeatCircuitStatus& r = s.circuits[0];
        EXPECT_NEAR(r.freeTop, c.freeTop, 1e-6) << c.what;
        EXPECT_NEAR(r.electricityTop, c.electricityTop, 1e-6) << c.what;
        EXPECT_NEAR(r.supplementTop, c.supplementTop, 1e-6) << c.what;
        // The total is what reached the circuit: the heat pump's heat and the supplement.
        EXPECT_NEAR(r.total, c.heat + c.supplement, 1e-6) << c.what;
        EXPECT_EQ(t.scaleTop, c.maxHeat == 50 ? "50.0" : c.maxHeat == 20 ? "20.0" : c.maxHeat == 10 ? "10.0" : "0.0");
    }
}

TEST(PlantStatusHeatPump, OneUnitNoHeatPumpAndTheCircuitTitles) {
    auto p = Project();
    SetUnits(*p, {2});  // the heat pump alone
    Put(*p, 1, 0, 2, 6);
    Put(*p, 1, 1, 2, 2);
    p->run.SupplyRun.HeatCircTempByClass(1, 1) = 45;
    p->run.SupplyRun.HeatCircTempByClass(3, 1) = 55;
    p->run.SupplyRun.BrineTempByClass(1) = -2;
    const HeatPumpStatus s = HeatPumpAt(*p, ResolvePlantStatusPoint(p->run, 1, 1, 3.0), MaxHeatOf(*p, 1));
    ASSERT_FALSE(s.noData);
    EXPECT_EQ(s.heatPumpUnit, 1);
    for (const HeatCircuitStatus& c : s.circuits) EXPECT_EQ(c.supplement, 0);
    const HeatPumpTexts t = HeatPumpTextsOf(s, "No data");
    EXPECT_EQ(t.circuits[2][0], "6.00");
    EXPECT_EQ(t.circuits[2][1], "100 %");
    EXPECT_EQ(t.circuits[3][0], "6.0");  // the sum's total has one decimal
    EXPECT_EQ(t.circuits[3][4], "2.0");
    EXPECT_EQ(t.heatFactor, "3.00");
    EXPECT_EQ(t.titles[0], "Radiatorkrets\nVärmebärartemperatur = 45.0°C");
    EXPECT_EQ(t.titles[2], "Varmvattenkrets\nVärmebärartemperatur = 55.0°C");
    EXPECT_EQ(t.titles[3], "Köldbärarkrets\nBrinetemperatur = -2.0°C");
    // The titles in each language; the figures stay the run's.
    const HeatPumpTexts en = HeatPumpTextsOf(s, "No data", test::LanguageFile("english.cod"));
    EXPECT_EQ(en.titles[0], "Radiator circuit\nHeat-carrier temperature = 45.0°C");
    EXPECT_EQ(en.titles[1].rfind("Ventilation circuit\n", 0), 0u) << en.titles[1];
    EXPECT_EQ(en.titles[3], "Brine circuit\nBrine temperature = -2.0°C");
    const HeatPumpTexts sv = HeatPumpTextsOf(s, "Inga data", test::LanguageFile("svenska.cod"));
    EXPECT_EQ(sv.titles, t.titles);
    EXPECT_EQ(MaxHeatTexts(MaxHeatOf(*p, 1))[1], "6.00");

    // Heat without bought electricity: the factor cannot be formed, the rest still shows.
    Put(*p, 1, 1, 2, 0);
    const HeatPumpStatus free = HeatPumpAt(*p, ResolvePlantStatusPoint(p->run, 1, 1, 3.0), MaxHeatOf(*p, 1));
    EXPECT_FALSE(free.heatFactorKnown);
    EXPECT_EQ(HeatPumpTextsOf(free, "No data").heatFactor, "No data");
    EXPECT_EQ(HeatPumpTextsOf(free, "No data").circuits[2][6], "6.0");

    // A set without a heat pump, and a point without classes, leave the half empty.
    SetUnits(*p, {1});
    EXPECT_EQ(HeatPumpUnitOf(*p), 0);
    EXPECT_TRUE(HeatPumpAt(*p, ResolvePlantStatusPoint(p->run, 1, 1, 3.0), MaxHeatOf(*p, 1)).noData);
    KD7module empty;
    SetUnits(empty, {2});
    const HeatPumpStatus none = HeatPumpAt(empty, ResolvePlantStatusPoint(empty.run, 1, 1, 3.0), MaxHeatOf(empty, 1));
    EXPECT_TRUE(none.noData);
    EXPECT_EQ(HeatPumpTextsOf(none, "No data").circuits[3][7], "No data");
}

}  // namespace
}  // namespace kd7
