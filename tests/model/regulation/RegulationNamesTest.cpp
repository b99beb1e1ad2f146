// The account's weights and factors printed as they are calculated, so that
// every printed line multiplies out as printed.
#include "base/FormatPattern.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/RegulationNames.h"

#include <PrintedSums.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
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
        // A line alone: the number is its weighted figure.
        const ShownProducts shown = AccountAsShown({l}, l.weighted, c.sign);
        ASSERT_EQ(shown.lines.size(), 1u);
        std::string product = shown.lines[0].energy;
        for (const std::string& f : shown.lines[0].factors) product += " × " + f;
        EXPECT_EQ(product, c.product) << c.energy;
        EXPECT_EQ(shown.lines[0].product, c.result) << c.energy;
        EXPECT_EQ(test::AccountLineFault(std::string(c.product) + " => " + c.result), "") << c.product;
    }
}

// The account as every output prints it, with the figures of the review's
// cases (the standard set at Växjö and the office at Östersund, editions 33
// and 24). Each line multiplies out as printed, the lines add up to the
// number as printed, the number is its own rounding and each line within
// one last digit of its own. The standard set's edition-33 lines add up at
// none of two to four decimals (50.4113 + 0 + 26.8264 + 81.3363 = 158.5740
// against its 158.573914): at four the number keeps 158.5739 and the
// property electricity, 81.33625 nearest half a digit, gives up the digit,
// 45.1868 × 1.80 = 81.33624 still giving it as printed. Where the line
// nearest half a digit cannot give its moved figure as printed (1.2345 ×
// 1.00) the next one takes it: 1.3032 × 1.80 = 2.34576, 2.3458.
TEST(AccountText, TheLinesMultiplyOutAndAddUpToTheNumberAsPrinted) {
    struct Case {
        const char* what;
        std::vector<RegulationAccountLine> lines;
        float number;
        std::optional<int> decimals;
        const char* number_shown;
        std::vector<std::string> shown;  // "energy × weight × factor => weighted"
        bool fellBack;
    };
    using P = RegulationPart;
    const Case cases[] = {
        {"standard Växjö 33",
         {{P::Heat, 72.0161057f, 0.699999988f, 1, 50.411274f},
          {P::DistrictCooling, 0, 1, 1, 0},
          {P::ChillerElectricity, 7.94856358f, 1.79999995f, 1.875f, 26.8264008f},
          {P::PropertyElectricity, 45.1868057f, 1.79999995f, 1, 81.3362503f}},
         158.573914f,
         {},
         "158.5739",
         {"72.0161 × 0.70 × 1.00 => 50.4113", "0.0000 × 1.00 × 1.00 => 0.0000",
          "7.94856 × 1.80 × 1.875 => 26.8264", "45.1868 × 1.80 × 1.00 => 81.3362"},
         true},
        {"office Östersund 33",
         {{P::Heat, 65.39711f, 0.699999928f, 1, 45.7779732f},
          {P::DistrictCooling, 0, 1, 1, 0},
          {P::ChillerElectricity, 7.42819881f, 1.79999995f, 1.875f, 25.0701694f},
          {P::PropertyElectricity, 7.7562499f, 1.79999995f, 1, 13.9612494f}},
         84.8093948f,
         {},
         "84.81",
         {"65.40 × 0.70 × 1.00 => 45.78", "0.00 × 1.00 × 1.00 => 0.00", "7.428 × 1.80 × 1.875 => 25.07",
          "7.756 × 1.80 × 1.00 => 13.96"},
         false},
        {"standard Växjö 24",
         {{P::Heat, 72.0161057f, 1, 1, 72.0161057f},
          {P::DistrictCooling, 0, 1, 1, 0},
          {P::ChillerElectricity, 7.94856358f, 1, 3, 23.8456917f},
          {P::PropertyElectricity, 45.1868095f, 1, 1, 45.1868095f}},
         141.048615f,
         {},
         "141.049",
         {"72.016 × 1.00 × 1.00 => 72.016", "0.000 × 1.00 × 1.00 => 0.000", "7.9486 × 1.00 × 3.00 => 23.846",
          "45.187 × 1.00 × 1.00 => 45.187"},
         false},
        {"office Östersund 24",
         {{P::Heat, 65.39711f, 1, 1, 65.39711f},
          {P::DistrictCooling, 0, 1, 1, 0},
          {P::ChillerElectricity, 7.42819881f, 1, 3, 22.2845974f},
          {P::PropertyElectricity, 7.75625038f, 1, 1, 7.75625038f}},
         95.4379578f,
         {},
         "95.44",
         {"65.40 × 1.00 × 1.00 => 65.40", "0.00 × 1.00 × 1.00 => 0.00", "7.428 × 1.00 × 3.00 => 22.28",
          "7.76 × 1.00 × 1.00 => 7.76"},
         false},
        {"nearest half cannot move",
         {{P::Heat, 1.23454f, 1, 1, 1.23454f}, {P::PropertyElectricity, 1.303183f, 1.8f, 1, 1.303183f * 1.8f}},
         3.58034f,
         4,
         "3.5803",
         {"1.2345 × 1.00 × 1.00 => 1.2345", "1.3032 × 1.80 × 1.00 => 2.3458"},
         true},
        // No line but those of factor 1 can take it: its energy, the same
        // quantity, shows the same figure.
        {"only a line of factor 1 can move",
         {{P::Heat, 72.0161057f, 0.699999988f, 1, 50.411274f},
          {P::DistrictCooling, 0, 1, 1, 0},
          {P::ChillerElectricity, 7.94856358f, 1.79999995f, 1.875f, 26.8264008f},
          {P::PropertyElectricity, 81.3362503f, 1, 1, 81.3362503f}},
         158.573914f,
         {},
         "158.5739",
         {"72.0161 × 0.70 × 1.00 => 50.4113", "0.0000 × 1.00 × 1.00 => 0.0000",
          "7.94856 × 1.80 × 1.875 => 26.8264", "81.3362 × 1.00 × 1.00 => 81.3362"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (char sign : {'.', ','}) {
            const ShownProducts shown = AccountAsShown(c.lines, c.number, sign, c.decimals);
            auto dotted = [](std::string t) {
                for (char& ch : t) ch = ch == ',' ? '.' : ch;
                return t;
            };
            EXPECT_EQ(dotted(shown.total), c.number_shown);
            EXPECT_EQ(shown.fellBack, c.fellBack);
            ASSERT_EQ(shown.lines.size(), c.shown.size());
            std::vector<test::PrintedNumber> parts;
            for (std::size_t i = 0; i < shown.lines.size(); ++i) {
                const ShownProductLine& l = shown.lines[i];
                const std::string line = l.energy + " × " + l.factors.at(0) + " × " + l.factors.at(1) + " => " + l.product;
                EXPECT_EQ(dotted(line), c.shown[i]);
                EXPECT_TRUE(l.multipliesOut) << line;
                EXPECT_EQ(test::AccountLineFault(line), "") << line;
                const test::PrintedNumber p = test::PrintedNumbers(l.product).front();
                EXPECT_EQ(p.decimals, shown.decimals) << line;
                EXPECT_LE(std::fabs(p.value - c.lines[i].weighted), 1.5 * std::pow(10.0, -p.decimals)) << line;
                EXPECT_NEAR(l.productShown, p.value, 1e-9) << line;
                parts.push_back(p);
            }
            // The number is its own rounding, and the lines add up to it as printed.
            const test::PrintedNumber number = test::PrintedNumbers(shown.total).front();
            EXPECT_EQ(shown.total, FormatPattern(c.number, DecimalsPattern(shown.decimals), sign));
            EXPECT_EQ(number.decimals, shown.decimals);
            EXPECT_TRUE(test::PartsAddUpAsPrinted(parts, number)) << shown.total;
        }
    }
}

// Parts beside their sum: at the fewest decimals, two up to four, at which
// each its own rounding adds up; else at four with the fewest moved by a
// last digit (three thirds: 0.3333 + 0.3333 + 0.3334 = 1.0000; two thirds
// twice less a third, 0.6667 + 0.6667 - 0.3333 = 1.0001 against 1.0000).
// Parts that do not make up their total (1 + 2 beside 10) are not bent to
// it: each keeps its own figure.
TEST(AccountText, TermsAddUpToTheirSumAsPrintedOrKeepTheirOwnFigures) {
    struct Case {
        std::vector<double> parts;
        double total;
        int decimals;
        bool fellBack;
    };
    const Case cases[] = {
        {{0.335, 0.335, 0.33}, 1.0, 3, false},
        {{48.93, 18.09, 5.0, -0.0}, 72.02, 2, false},
        {{1 / 3.0, 1 / 3.0, 1 / 3.0}, 1.0, 4, true},
        {{2 / 3.0, 2 / 3.0, -1 / 3.0}, 1.0, 4, true},
        {{1.0, 2.0}, 10.0, 2, false},
        {{0.0, 0.0, 0.0}, 10.0, 2, false},
    };
    for (const Case& c : cases) {
        const ShownTerms shown = TermsAsShown(c.parts, c.total);
        EXPECT_EQ(shown.decimals, c.decimals) << c.total;
        EXPECT_EQ(shown.fellBack, c.fellBack) << c.total;
        const double digit = std::pow(10.0, -shown.decimals);
        EXPECT_NEAR(shown.total, std::round(c.total / digit) * digit, 1e-12);
        double sum = 0;
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            sum += shown.parts[i];
            const double own = std::round(c.parts[i] / digit) * digit;
            EXPECT_LE(std::fabs(shown.parts[i] - own), (c.fellBack ? 1.0 : 0.0) * digit + 1e-12) << c.total;
        }
        // Where the parts make up the total they add up to it as printed.
        if (c.total < 10) {
            EXPECT_NEAR(sum, shown.total, 1e-9) << c.total;
        }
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
