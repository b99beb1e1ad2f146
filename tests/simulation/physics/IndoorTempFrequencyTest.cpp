// The indoor-temperature histogram against hand sums: a class's hours spread
// over its day's swing land where the swing puts them, and every hour lands
// somewhere.
#include "simulation/physics/IndoorTempFrequency.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

double Row(const RunState& r, int row) {
    double s = 0;
    for (int c = -100; c <= 100; ++c) s += r.Lv_IndoorTempFreq(1, row, c);
    return s;
}

TEST(IndoorTempHistogram, AMeanOutsideItsSwingPutsTheWholeDayPartOnTheNearerEnd) {
    // Class 0: swing 20..22 °C, day mean 23 °C (above it), night mean 19 °C
    // (below it); 100 day and 140 night hours. The ramp would have a
    // negative number of hours: all of them go to 22 °C and 20 °C.
    auto r = std::make_unique<RunState>();
    r->USERDAY_I = 1;
    r->Kl_FtempMin(0) = r->Kl_FtempMax(0) = 0;
    r->ReturnTemp_Room(1, -1, 0) = 20;
    r->ReturnTemp_Room(1, 0, 0) = 22;
    r->ReturnTemp_Room(1, 1, 0) = 23;
    r->ReturnTemp_Room(1, 2, 0) = 19;
    r->Kv_ClimateClassHours(1, 0) = 100;
    r->Kv_ClimateClassHours(2, 0) = 140;
    IndoorTempHistogram(*r);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, 1, 44), 100.0f);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, 2, 40), 140.0f);
    EXPECT_NEAR(Row(*r, 1), 100.0, 1e-9);
    EXPECT_NEAR(Row(*r, 2), 140.0, 1e-9);

    // A mean inside: day at 21.5 °C, f = 0.75, 20 × 0.25 = 5 ramp hours of
    // 10 each at 20.4, 20.8, 21.2, 21.6 and 22 °C, the other 5 at 22 °C.
    r->ReturnTemp_Room(1, 1, 0) = 21.5f;
    IndoorTempHistogram(*r);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, 1, 44), 60.0f);
    EXPECT_NEAR(Row(*r, 1), 100.0, 1e-4);
}

}  // namespace
}  // namespace kd7
