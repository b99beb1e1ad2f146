// The plant status operating point over small hand-made class tables: the
// class search, the weight, the range ends and the formatted values.
#include "output/PlantStatus.h"

#include "simulation/project/KD7module.h"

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

    KD7module empty;  // before any calculation every class temperature is 0
    EXPECT_TRUE(ResolvePlantStatusPoint(empty.run, 1, 1, 5.0).noData);
    const AirHandlingTexts t = AirHandlingTextsOf(AirHandlingAt(empty, ResolvePlantStatusPoint(empty.run, 1, 1, 5.0)),
                                                  "Recovered heating", "Recovered cooling", "No data");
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
    p->supply.KVI_HEATGEN(1, SupplyState::HeatGenColumn(1, 0, 1), 1) = 10;
    p->supply.KVI_HEATGEN(2, SupplyState::HeatGenColumn(1, 0, 1), 1) = 5;
    p->supply.KVI_HEATGEN(3, SupplyState::HeatGenColumn(1, 0, 1), 1) = 100;  // a third unit is left out
    p->supply.KVI_HEATGEN(1, SupplyState::HeatGenColumn(1, 0, 1), -4) = 30;
    const AirHandlingStatus s = AirHandlingAt(*p, ResolvePlantStatusPoint(r, 1, 1, 2.0));
    const AirHandlingTexts t = AirHandlingTextsOf(s, "Recovered heating", "Recovered cooling", "No data");
    EXPECT_EQ(t.recoveredHeat, "Recovered heating 1.0 kW");  // 0.25 W/m² · 4000 m²
    EXPECT_EQ(t.heatingCoil, "24.0 kW");                      // 6 W/m² · 4000 m²
    EXPECT_EQ(t.heatingCoilShare, "37.5 %");                  // 6 of 16
    EXPECT_EQ(t.radiators, "15.0 kW");
    EXPECT_EQ(t.radiatorsShare, "50.0 %");
    EXPECT_EQ(t.airFlow, "0.5 l/s,m²");
    EXPECT_EQ(t.airFlowShare, "100.0 %");
    EXPECT_EQ(t.coolingBatteryShare, "0.0 %");  // a maximum of 0 gives share 0
    EXPECT_EQ(t.temps[0], "2.0 °C");
    EXPECT_EQ(t.temps[3], "18.0 °C");
    EXPECT_EQ(t.temps[3], t.temps[4]);
    // Half-way between classes 1 and 2 the room supply is the mean.
    EXPECT_DOUBLE_EQ(AirHandlingAt(*p, ResolvePlantStatusPoint(r, 1, 1, 3.0)).temps[3], 18.5);
}

}  // namespace
}  // namespace kd7
