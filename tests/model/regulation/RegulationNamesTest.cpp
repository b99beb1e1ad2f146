// The account's weights and factors printed as they are calculated, so that
// every printed line multiplies out as printed.
#include "base/FormatPattern.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/RegulationNames.h"

#include <PrintedSums.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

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

// Every account line multiplies out as printed: the energy gets the
// decimals its result needs, figures from the school and the standard set
// at Östersund. Hand products: 4.70 × 3 = 14.10 against 14.09 printed,
// 4.698 × 3 = 14.094; 4.698 × 3.375 = 15.856 against 15.85, 4.6975 × 3.375 =
// 15.854; 12.27 × 3.375 = 41.41 against 41.42, 12.273 × 3.375 = 41.421.
TEST(AccountText, EveryLineMultipliesOutAsPrinted) {
    const struct {
        float energy, weight, factor;
        char sign;
        const char* product;
        const char* result;
    } cases[] = {
        {4.69753f, 1.0f, 3.0f, '.', "4.698 × 1.00 × 3.00", "14.09"},
        {4.69753f, 1.0f, 3.0f, ',', "4,698 × 1,00 × 3,00", "14,09"},
        {4.69753f, 1.8f, 1.875f, '.', "4.6975 × 1.80 × 1.875", "15.85"},
        {12.2734f, 1.8f, 1.875f, '.', "12.273 × 1.80 × 1.875", "41.42"},
        {88.1346f, 0.7f, 1.0f, '.', "88.13 × 0.70 × 1.00", "61.69"},
        {29.2f, 1.8f, 1.0f, '.', "29.20 × 1.80 × 1.00", "52.56"},
        {0.0f, 1.8f, 1.875f, '.', "0.00 × 1.80 × 1.875", "0.00"},
    };
    for (const auto& c : cases) {
        RegulationAccountLine l;
        l.part = RegulationPart::ChillerElectricity;
        l.energy = c.energy;
        l.weight = c.weight;
        l.factor = c.factor;
        l.weighted = c.energy * c.weight * c.factor;
        EXPECT_EQ(AccountProductText(l, c.sign), c.product) << c.energy;
        EXPECT_EQ(FormatPattern(l.weighted, "0.00", c.sign), c.result) << c.energy;
        EXPECT_EQ(test::AccountLineFault(std::string(c.product) + " => " + c.result), "") << c.product;
    }
}

// A limit's base and additions, each its own rounding, add up to the limit
// as printed: at two decimals, or at one or two more where two do not do
// (0.335 + 0.335 + 0.33 printed 0.34 + 0.34 + 0.33 under a limit of 1.00;
// at three decimals 0.335 + 0.335 + 0.330 = 1.000). No part's last digit
// is moved to make up the limit: that printed one part two ways.
TEST(AccountText, LimitPartsAddUpToTheLimitAsPrinted) {
    struct Case {
        std::vector<float> parts;
        float limit;
        char sign;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{0.335f, 0.335f, 0.33f}, 1.0f, '.', {"0.335", "0.335", "0.330"}},
        // The office's power limit: base, air-flow addition, area addition.
        {{4.5f, 1.9765f, 11.7535f}, 4.5f + 1.9765f + 11.7535f, '.', {"4.50", "1.98", "11.75"}},
        {{4.5f, 0.0f, 0.0f}, 4.5f, ',', {"4,50", "0,00", "0,00"}},
        {{70.0f, 0.3f, 0.0f}, 70.3f, ',', {"70,00", "0,30", "0,00"}},
        {{1.004f, 1.004f, 1.004f}, 3.012f, '.', {"1.004", "1.004", "1.004"}},
        // Parts that are not the limit's are each rounded on their own.
        {{1.0f, 2.0f}, 9999.0f, '.', {"1.00", "2.00"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> shown = LimitPartsText(c.parts, c.limit, c.sign);
        EXPECT_EQ(shown, c.shown) << c.limit;
        for (std::size_t i = 0; i < shown.size() && i < c.parts.size(); ++i) {
            std::string t = shown[i];
            for (char& ch : t) ch = ch == ',' ? '.' : ch;
            double v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            EXPECT_LE(std::fabs(v - c.parts[i]), 0.005 + 1e-6) << t;
        }
        if (c.limit < 9999.0f) {
            std::vector<test::PrintedNumber> parts;
            for (const std::string& t : shown) parts.push_back(test::PrintedNumbers(t).front());
            const int decimals = parts.front().decimals;
            EXPECT_TRUE(test::PartsAddUpAsPrinted(parts, test::PrintedNumber{c.limit, decimals})) << c.limit;
        }
    }
}

}  // namespace
}  // namespace kd7
