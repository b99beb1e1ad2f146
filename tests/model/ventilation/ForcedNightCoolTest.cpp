/*
 * Checks when forced night cooling runs and which start temperature it keeps. The tests fill the
 * fields of a ForcedNightCool, then call Active with a temperature T, a FlatSource and the
 * building limits. The criterion in IndoorTempStartSet picks the comparison, fed by the fixed
 * temperatures of FlatSource, while the outdoor limits and Enabled can each rule it out. An active
 * call may lower Starttemp, so that state carries over between calls on one object.
 */
#include "model/ventilation/ForcedNightCool.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Every class has the same climate and building temperatures.
class FlatSource : public NightCoolingSource {
public:
    float outdoor = 15, balance1 = 17, balance2 = 19, average1 = 23, average2 = 24;
    // Mutable because the const OutDoorTemp records here which class was asked for.
    mutable int lastIndex = 0;
    float OutDoorTemp(int n, int) const override {
        lastIndex = n;
        return outdoor;
    }
    float BalanceTemp(int, int d) const override { return d == 1 ? balance1 : balance2; }
    float IndoorTempAverage(int, int d) const override { return d == 1 ? average1 : average2; }
};

TEST(ForcedNightCoolTest, CriterionTable) {
    // Both are 24, equal to A, so one average separates criterion 3, which needs A above the
    // limit, from criterion 4, which accepts equality.
    const NightCoolingLimits building{24, 24};  // lower limit, set point
    struct Case {
        std::int16_t criterion;
        float T, indoorTempStart;
        bool active;
    };
    // B1 = 17, B2 = 19, A = max(23, 24) = 24.
    const Case cases[] = {
        {0, 18, 0, false},  {1, 18, 0, true},   {1, 17, 0, false},  // T > B1, strictly
        {2, 18, 0, false},  {2, 19.5f, 0, true},                   // T > B2
        {3, 18, 0, false},                                         // A = lower limit: not above
        {4, 18, 0, true},                                          // A = set point: at or above
        {5, 18, 23.5f, true}, {5, 18, 24, false},                  // A > IndoorTempStart
        {6, 18, 0, false},
    };
    for (const Case& c : cases) {
        ForcedNightCool f;
        f.Enabled = 1;
        f.IndoorTempStartSet = c.criterion;
        f.IndoorTempStart = c.indoorTempStart;
        f.OutdoorTempLimitMin = 10;
        f.OutdoorTempLimitMax = 20;
        // Higher than each T in the table, so an active case must pull it down to T and an
        // inactive one must leave 30.
        f.Starttemp = 30;
        FlatSource src;
        EXPECT_EQ(f.Active(c.T, src, building), c.active) << c.criterion << " " << c.T;
        EXPECT_EQ(f.Starttemp, c.active ? c.T : 30) << c.criterion << " " << c.T;
    }
}

TEST(ForcedNightCoolTest, StartTemperatureOnlyFalls) {
    ForcedNightCool f;
    f.Enabled = 1;
    f.IndoorTempStartSet = 1;
    f.OutdoorTempLimitMin = 10;
    f.OutdoorTempLimitMax = 20;
    f.Starttemp = 30;
    FlatSource src;
    EXPECT_TRUE(f.Active(18, src, {}));
    EXPECT_EQ(f.Starttemp, 18);
    EXPECT_TRUE(f.Active(20, src, {}));
    EXPECT_EQ(f.Starttemp, 18);

    // From its start value 0 it moves only below 0 °C.
    ForcedNightCool cold;
    cold.Enabled = 1;
    // Criterion 5 compares the average with IndoorTempStart, 24 > 0, and not T, so both calls
    // below are active and differ in Starttemp alone.
    cold.IndoorTempStartSet = 5;
    cold.IndoorTempStart = 0;
    cold.OutdoorTempLimitMin = 10;
    cold.OutdoorTempLimitMax = 20;
    EXPECT_TRUE(cold.Active(5, src, {}));
    EXPECT_EQ(cold.Starttemp, 0);
    EXPECT_TRUE(cold.Active(-3, src, {}));
    EXPECT_EQ(cold.Starttemp, -3);
}

TEST(ForcedNightCoolTest, OffOrOutsideTheOutdoorLimitsIsNotActive) {
    FlatSource src;
    ForcedNightCool off;
    off.IndoorTempStartSet = 1;
    off.OutdoorTempLimitMax = 20;
    off.Starttemp = 30;
    EXPECT_FALSE(off.Active(18, src, {}));
    EXPECT_EQ(off.Starttemp, 30);

    // Outdoors it is 15 °C. The pair (10, 15) shows that a temperature equal to the upper limit is
    // already outside.
    for (float limitMin : {15.0f, 10.0f}) {
        for (float limitMax : {15.0f, 5.0f}) {
            ForcedNightCool f;
            f.Enabled = 1;
            f.IndoorTempStartSet = 1;
            f.OutdoorTempLimitMin = limitMin;
            f.OutdoorTempLimitMax = limitMax;
            f.Starttemp = 30;
            EXPECT_FALSE(f.Active(18, src, {})) << limitMin << " " << limitMax;
            EXPECT_EQ(f.Starttemp, 30);
        }
    }
}

TEST(ForcedNightCoolTest, ClassOfTheOutdoorTemperatureHalvesToEven) {
    ForcedNightCool f;
    f.Enabled = 1;
    f.OutdoorTempLimitMax = 20;
    FlatSource src;
    // The class is twice T: 24.5 goes down to 24 and, in PreActive, 25.5 goes up to 26. A T of
    // 20000 is refused with RangeError.
    f.Active(12.25f, src, {});
    EXPECT_EQ(src.lastIndex, 24);
    f.PreActive(12.75f, src, {});
    EXPECT_EQ(src.lastIndex, 26);
    EXPECT_THROW(f.Active(20000, src, {}), RangeError);
}

}  // namespace
}  // namespace kd7
