// The account's weights and factors printed as they are calculated, so that
// every printed line multiplies out as printed.
#include "model/regulation/BBR_Class.h"
#include "model/regulation/RegulationNames.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(AccountText, FactorsKeepTheDigitsTheyAreCalculatedWith) {
    struct Case {
        float v;
        char sign;
        const char* shown;
    };
    const Case cases[] = {
        {1.875f, '.', "1.875"},       // the chillers' factor, once printed "1.88"
        {1.8f, '.', "1.80"},          // two decimals at least
        {1.0f, ',', "1,00"},
        {1 / 1.1f, '.', "0.9091"},    // a geographic factor's reciprocal: four decimals
        {0.5f, ',', "0,50"},
        {2.5f, '.', "2.50"},
    };
    for (const Case& c : cases) EXPECT_EQ(AccountFactorText(c.v, c.sign), c.shown) << c.v;
}

TEST(AccountText, TheChillersLineOfEdition24MultipliesOutAsPrinted) {
    RegulationAccountLine l;
    l.part = RegulationPart::ChillerElectricity;
    l.energy = 12.2734f;
    l.weight = 1.8f;
    l.factor = 1.875f;
    l.weighted = l.energy * l.weight * l.factor;  // 41.42
    EXPECT_EQ(AccountProductText(l, '.'), "12.27 × 1.80 × 1.875");
    // 12.27 × 1.80 × 1.875 = 41.41, within the energy's rounding of 41.42; "1.88" gave 41.52.
    EXPECT_NEAR(12.27 * 1.80 * 1.875, l.weighted, 0.005 * 1.8 * 1.875 + 0.005);
}

}  // namespace
}  // namespace kd7
