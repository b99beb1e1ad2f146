// The small per-class views' rules as tables of hand-worked cases.
#include "output/ClassViewFormats.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Checks two conversions against tables: a hot-water value to short cell text, and a typed
// temperature to a class number or none.
TEST(ClassViewFormats, HotWaterCellText) {
    struct {
        double v;
        const char* text;
    } cases[] = {{12.5, "12.5"},   {0.123456, "0.12"}, {4.56789, "4.6"}, {123.4567, "123"},
                 {12345.678, "1.2E04"}, {-0.5, "-0.5"},   {99999.9, "1.0E05"}, {0, "0"}};
    for (auto c : cases) EXPECT_EQ(HotWaterCellText(c.v), c.text) << c.v;
}

TEST(ClassViewFormats, AirTableClassOfTypedTemperature) {
    struct {
        const char* typed;
        // The class is twice the temperature, ties going to the even number: 12.25 gives 24.5 and
        // so 24, while 12.75 gives 25.5 and so 26.
        std::optional<int> cls;
    } cases[] = {{"12,5", 25}, {"12.5", 25}, {"12.25", 24}, {"12.75", 26}, {"-50", -100},
                 {"50", 100},  {"50.5", std::nullopt},      {"abc", std::nullopt}, {"", std::nullopt}};
    for (auto c : cases) EXPECT_EQ(AirTableClassOf(c.typed), c.cls) << c.typed;
}

}  // namespace
}  // namespace kd7
