#include "platform/Errors.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kd7;

TEST(FormatPattern, PatternsRoundHalfAwayFromZero) {
    struct { double v; const char* pattern; const char* expect; } cases[] = {
        {2.675, "0.00", "2.68"},      {-2.675, "0.00", "-2.68"}, {2.25, "0.0", "2.3"},   {-2.25, "0.0", "-2.3"},
        {0.5, "0", "1"},              {-0.5, "0", "-1"},         {1.5, "0", "2"},        {2.5, "0", "3"},
        {12, "0.", "12."},            {0, "0.00", "0.00"},       {-0.001, "0.00", "0.00"}, {9.995, "0.00", "10.00"},
        {1234567.891, "0", "1234568"}, {0.04, "0.0000", "0.0400"}, {12.3, "0.00000", "12.30000"},
        {1234567, "0,0", "1,234,567"}, {12.3, "0.00000000000000000000000", "12.30000000000000000000000"},
    };
    for (auto c : cases) EXPECT_EQ(FormatPattern(c.v, c.pattern), c.expect) << c.v << " " << c.pattern;
    EXPECT_EQ(FormatPattern(2.5, "0.00", ','), "2,50");
    EXPECT_EQ(FormatPattern(1.15f, "0.0"), "1.2");  // the float as typed, not its binary neighbour
    EXPECT_EQ(FormatPattern(12345.0, "0,00E+00"), "123E+02");
    EXPECT_EQ(FormatPattern(0.0005, "0,00E+00"), "500E-06");
    EXPECT_EQ(FormatPattern(1.5, "0.00E+00"), "1.50E+00");
}

TEST(FormatPattern, GeneralTextForm) {
    struct { double v; const char* expect; } cases[] = {
        {0, "0"}, {12.5, "12.5"}, {-3, "-3"}, {0.1 + 0.2, "0.3"}, {1e15, "1E+15"}, {123456789012345.0, "123456789012345"},
        {1.5e-7, "1.5E-07"}, {0.00001, "0.00001"},
    };
    for (auto c : cases) EXPECT_EQ(GeneralText(c.v), c.expect) << c.v;
    EXPECT_EQ(GeneralText(0.1f), "0.1");
    EXPECT_EQ(GeneralText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(GeneralText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(GeneralText(2.5, ','), "2,5");
}

TEST(NumberFormats, FormatDecimalsCases) {
    struct { int d; double v; int scale; const char* expect; } cases[] = {
        {-1, 0, 0, "0"},      {0, 0, 0, "0"},         {-3, 0, 0, "0.00"},     {2, 0, 0, "0.00"},
        {-3, 12.345, 0, "12.3"}, {-3, 1234.5, 0, "1230"}, {-3, 0.012345, 0, "0.012"}, {-3, -12.345, 0, "-12.3"},
        {1, 12345, 3, "12.3"}, {0, 12.5, 0, "13"},     {0, -12.5, 0, "-13"},    {2, 3.14159, 0, "3.14"},
        {20, 1.5, 0, "?"},    {-2, 0.5, 0, "0.50"},    {1, 0.05, 0, "0.1"},
    };
    for (auto c : cases) EXPECT_EQ(FormatDecimals(c.d, c.v, c.scale), c.expect) << c.d << " " << c.v;
    EXPECT_EQ(FormatDecimals(-3, 12.345, 0, 40, ','), "12,3");
    const std::string s19 = FormatDecimals(19, 1.5);
    EXPECT_EQ(s19.size(), 21u);
    EXPECT_EQ(s19.substr(0, 4), "1.50");
    // A nine-digit whole number keeps only a 32-bit mantissa's precision.
    const std::string nine = FormatDecimals(0, 123456789);
    EXPECT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine.substr(0, 6), "123456");
    EXPECT_NE(nine, "123456789");
    // Significant digits other than 40 cut the mantissa.
    EXPECT_EQ(FormatDecimals(2, 123456, 0, 3), "123000");
    EXPECT_EQ(FormatDecimals(2, 0.0123456, 0, 2), "0.012");
}

// Significant digits count from the value's first digit, also where the
// nearest power of ten lies above the value (a mantissa below 1): the office
// at Östersund printed its whole-day heating peak of 33.01 W/m² at two
// significant digits as "30" beside radiators of 31.22 printed "31", and
// a hot water of 0.57 as "0.60". By hand, to two digits: 33, 31, 0.57.
TEST(NumberFormats, SignificantDigitsCountFromTheFirstDigit) {
    const struct {
        int d;
        double v;
        const char* expect;
    } cases[] = {
        {-2, 33.01, "33"},     {-2, 31.22, "31"},       {-2, 0.57, "0.57"},   {-2, -33.01, "-33"},
        {-3, 33.01, "33.0"},   {-3, 4567.8, "4570"},    {-2, 0.0999, "0.10"}, {-3, 0.57, "0.570"},
        {-1, 33.01, "30"},     {-2, 3.5, "3.5"},        {-2, 99.6, "100"},    {-3, 0.789, "0.789"},
        {-2, 5.0004, "5.0"},   {-2, 316.3, "320"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.d, c.v), c.expect) << c.d << " " << c.v;
    // The significant-digit form likewise.
    EXPECT_EQ(FormatDecimals(2, 33.01, 0, 2), "33");
    EXPECT_EQ(FormatDecimals(2, 0.57, 0, 2), "0.57");
}

// A half goes away from zero on its decimal value at every precision, as
// every pattern rounds: -2.5 is -3 (it was -2, floor(x + 0.5) taking a
// negative half up) and 2.675 is 2.68 (2.67 on its binary value). A negative
// figure that rounds to nothing has no sign.
TEST(NumberFormats, FormatDecimalsTakesHalvesAwayFromZero) {
    struct Case {
        int d;
        double v;
        const char* up;  // v's figure; -v's is "-" and it
    };
    const Case cases[] = {
        {0, 2.5, "3"},        {0, 0.5, "1"},         {0, 12.5, "13"},       {0, 2.4, "2"},
        {1, 0.25, "0.3"},     {1, 12.45, "12.5"},    {1, 0.24, "0.2"},      {2, 2.675, "2.68"},
        {2, 0.125, "0.13"},   {2, 1.005, "1.01"},    {2, 2.2004, "2.20"},   {3, 1.0005, "1.001"},
        {3, 0.0125, "0.013"}, {3, 2.0004, "2.000"},  {4, 0.00125, "0.0013"}, {4, 1.23455, "1.2346"},
        {4, 43.58525, "43.5853"}, {2, 43.585, "43.59"}, {2, 12345.675, "12345.68"}, {2, 123456.785, "123456.79"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " decimals, " + std::to_string(c.v));
        EXPECT_EQ(FormatDecimals(c.d, c.v), c.up);
        EXPECT_EQ(FormatDecimals(c.d, -c.v), std::string("-") + c.up);
        // The figure the pattern of those decimals gives the float, where
        // its seven digits reach them.
        if (c.v < 1000) {
            EXPECT_EQ(FormatDecimals(c.d, -c.v), FormatPattern(-static_cast<float>(c.v), DecimalsPattern(c.d)));
        }
    }
    EXPECT_EQ(FormatDecimals(0, -0.4), "0");
    EXPECT_EQ(FormatDecimals(2, -0.004), "0.00");
    // Significant digits round so too: one digit of -2.5, two of -0.125.
    EXPECT_EQ(FormatDecimals(-1, -2.5), "-3");
    EXPECT_EQ(FormatDecimals(-2, -0.125), "-0.13");
    EXPECT_EQ(FormatDecimals(2, -2.5, 0, 1), "-3");
}

TEST(NumberFormats, FieldNumbersShowNoBinaryTailAndReadBackAsShown) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.2f, 3, "0.2"},          // 0.2000000029802322 as a double
        {9.9999f, 2, "10"},        // a window area's tail
        {0.49999f, 2, "0.5"},      // a solar factor
        {0.2345f, 3, "0.235"},     // halves away from zero on the seven digits
        {-0.04, 1, "0"},           // no "-0"
        {-2.25, 1, "-2.3"},
        {100.0, 2, "100"},
        {18.0699997f, 2, "18.07"},
        {24.357, 3, "24.357"},
        {0.1 + 0.2, 6, "0.3"},     // a double's own tail goes too
        {12345.678, 0, "12346"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldNumber(c.value, c.decimals), c.text) << c.value;
        // The text reads back within the shown precision.
        EXPECT_NEAR(std::stod(FieldNumber(c.value, c.decimals)), c.value, 0.5 * std::pow(10.0, -c.decimals) + 1e-6);
    }
    EXPECT_EQ(FieldNumber(0.25f, 2, ','), "0,25");
}

// A box still showing its opening text stands for the stored value itself;
// any other text (an edit, even one to the same value) is read as typed.
TEST(NumberFormats, ABoxLeftAsOpenedKeepsTheStoredValue) {
    EXPECT_TRUE(FieldUnchanged("0.123", 0.12345f, 3));
    EXPECT_TRUE(FieldUnchanged(" 0,123 ", 0.12345f, 3, ','));
    EXPECT_TRUE(FieldUnchanged("0.2", 0.2f, 3));
    EXPECT_FALSE(FieldUnchanged("0.1230", 0.12345f, 3));
    EXPECT_FALSE(FieldUnchanged("0.123", 0.12345f, 4));
    EXPECT_FALSE(FieldUnchanged("0,123", 0.12345f, 3));  // the other decimal sign is an edit
    EXPECT_FALSE(FieldUnchanged("", 0.0, 2));
}

TEST(NumberFormats, PrintNumberPatterns) {
    struct { double v; int n; const char* expect; } cases[] = {
        {0, 2, "0"},          {99999, 0, "99999"},   {1000, 2, "1000.0"}, {1000.4, 2, "1000"}, {100, 2, "100.00"},
        {100.5, 2, "100.5"},  {12.345, 3, "12.35"},  {5.5, 3, "5.500"},   {5.5, 1, "5.5"},     {5.5, 0, "6"},
        {1500, 1, "1500"},    {5.25, 7, "5.25"},
    };
    for (auto c : cases) {
        EXPECT_EQ(FormatPrintNumber(c.v, c.n), c.expect) << c.v << " " << c.n;
        EXPECT_EQ(FormatExcelNumber(c.v, c.n), c.expect);
    }
    for (double v : {99999.5, -5.0, 0.0005})
        EXPECT_NE(FormatPrintNumber(v, 2).find('E'), std::string::npos) << v;
}

TEST(NumberFormats, FormatByTypeCases) {
    struct { float v; int d; const char* expect; } cases[] = {
        {12.34f, 4, "12.34"}, {12.5f, 4, "12.5"}, {3.0f, 4, "3"},   {2.25f, 1, "2.3"},    {-2.25f, 1, "-2.3"},
        {12.3f, 4, "12.3"},   {1.25f, 2, "1.25"}, {1.256f, 2, "1.26"}, {12.75f, 0, "13."}, {0.0f, 3, "0"},
        {-12.34f, 4, "-12.34"}, {12.00001f, 4, "12.0"},
        // A small negative figure that rounds to nothing prints without a
        // sign (the energy balance printed "-0.0 kWh/m²").
        {-0.003f, 1, "0.0"},  {-0.004f, 2, "0.00"}, {-0.06f, 1, "-0.1"},
    };
    for (auto c : cases) {
        float v = c.v;
        EXPECT_EQ(FormatByType(v, static_cast<std::int16_t>(c.d)), c.expect) << c.v << " " << c.d;
        EXPECT_EQ(v, c.v);
    }
    EXPECT_EQ(FormatByType(static_cast<std::int16_t>(-42)), "-42");
    EXPECT_EQ(FormatByType(static_cast<std::int32_t>(123456)), "123456");
    float v = 1234.5f;
    EXPECT_EQ(FormatByType(v, 2, std::int16_t{2}), "1200");
    EXPECT_EQ(v, 1200.0f);  // the caller keeps the rounded value
    v = -0.01234f;
    FormatByType(v, 4, std::int16_t{2});
    EXPECT_NEAR(v, -0.012f, 1e-7);
}

TEST(NumberFormats, ExportNumberText) {
    auto texts = [](int n) { return "T" + std::to_string(n); };
    EXPECT_EQ(ExportNumberText(0, texts), "T369");
    EXPECT_EQ(ExportNumberText(1, texts), "T370");
    EXPECT_EQ(ExportNumberText(2, texts), "T371");
    EXPECT_EQ(ExportNumberText(2.5, texts), "2.50");
    EXPECT_EQ(ExportNumberText(2.5, texts, ','), "2,50");
}

TEST(NumberFormats, RoundValueAndGraphResultValue) {
    struct { double v; int n; double expect; } cases[] = {
        {0, 3, 0}, {1234.5, 2, 1200}, {0.1234, 2, 0.12}, {-12.5, 2, -12}, {96, 1, 100}, {0.0456, 1, 0.05},
        {3.14159, 3, 3.14}, {1000, 1, 1000},
    };
    for (auto c : cases) EXPECT_NEAR(RoundValue(c.v, c.n), c.expect, 1e-12 * (1 + std::fabs(c.expect))) << c.v;
    EXPECT_EQ(static_cast<float>(RoundValue(0.1234, 2)), 0.12f);
    EXPECT_EQ(GraphResultValue(123.456f, 3), 123.0f);
    EXPECT_EQ(GraphResultValue(0.01234f, 3), 0.0123f);
    EXPECT_EQ(GraphResultValue(2.5f, 3), 2.5f);
}

TEST(NumberFormats, FractionPartAndCoordinates) {
    EXPECT_EQ(FractionPart(61999.5), 0.5f);
    EXPECT_EQ(FractionPart(62000.25), 0.0f);
    EXPECT_EQ(FractionPart(40000.25), 0.25f);
    EXPECT_EQ(FractionPart(-40000.25), -0.25f);
    EXPECT_EQ(FractionPart(2.75), 0.75f);
    struct { float v, step, expect; } cases[] = {
        {1.26f, 0.5f, 1.5f}, {-1.26f, 0.5f, -1.5f}, {1.24f, 0.5f, 1.0f}, {1.25f, 0.5f, 1.5f}, {-1.25f, 0.5f, -1.5f},
        {3.14159f, 0.01f, 3.14f}, {3.15f, 0.1f, 3.2f}, {-3.15f, 0.1f, -3.2f}, {7.5f, 1.0f, 8.0f},
        {2.25f, 0.0f, 2.3f}, {-2.25f, 0.0f, -2.3f}, {1.23456f, 0.00001f, 1.23456f}, {10.3f, 0.25f, 10.25f},
    };
    for (auto c : cases) EXPECT_FLOAT_EQ(FormatCoordinate(c.v, c.step), c.expect) << c.v << " step " << c.step;
}

TEST(NumberFormats, FileNames) {
    EXPECT_EQ(FolderOfPath("C:\\A\\B.txt"), "C:\\A");
    EXPECT_EQ(FolderOfPath("B.txt"), "");
    EXPECT_EQ(FolderOfPath("/home/u/B.txt"), "/home/u");
    EXPECT_EQ(NameWithoutExtension("a.b.c"), "a.b");
    EXPECT_EQ(NameWithoutExtension("abc"), "abc");
}

TEST(NumberFormats, NonFiniteValuesGiveTextNotUndefinedResults) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatDecimals(2, inf), "Inf");
    EXPECT_EQ(FormatDecimals(-3, std::nan("")), "NaN");
    EXPECT_TRUE(std::isnan(RoundValue(std::nan(""), 2)));
    float v = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FormatByType(v, 2, std::int16_t{3}), "Inf");
}

// A chart's figure under the pointer: its digits that matter, in the
// system's decimal sign, never whole-number rounding nor the chart's noise.
TEST(NumberFormats, FigureUnderPointerKeepsFourSignificantDigitsAndTheResultDecimals) {
    struct { double v; int decimals; const char* expect; } cases[] = {
        {59.532745, 0, "59.53"}, {7.756, 0, "7.756"},   {7.75600001, 2, "7.756"}, {12345.6, 2, "12345.60"},
        {12345.6, 0, "12346"},   {8.0, 0, "8"},         {8.0, 1, "8.0"},          {0.00123456, 0, "0.001235"},
        {1e-9, 0, "0"},          {-1e-9, 1, "0.0"},     {-59.532745, 0, "-59.53"}, {0, 0, "0"},
        {9.99996, 0, "10"},      {1234.5, 0, "1235"},   {0.5, 9, "0.500000"},
    };
    for (auto c : cases) EXPECT_EQ(FigureUnderPointer(c.v, c.decimals), c.expect) << c.v << " " << c.decimals;
    EXPECT_EQ(FigureUnderPointer(59.532745, 0, ','), "59,53");
    EXPECT_EQ(FigureUnderPointer(std::numeric_limits<double>::infinity(), 0), "\u2013");
    EXPECT_EQ(FigureUnderPointer(std::nan(""), 2), "\u2013");
}

// Sums and products printed with their parts: the figures the reviews saw
// not adding up as printed, at the decimals the printers use, and the finer
// decimals at which each part's own rounding does add up.
TEST(NumberFormats, SumsAndProductsAddUpAsShownAtTheFewestDecimalsThatDo) {
    EXPECT_EQ(ShownLastDigits(2.675, 2), 268);  // the decimal value, not the binary one
    EXPECT_EQ(ShownLastDigits(-1.005, 2), -101);
    EXPECT_EQ(ShownLastDigits(2.0835, 2), 208);
    EXPECT_EQ(ShownLastDigits(57.0, 0), 57);
    struct {
        ShownSum sum;
        int decimals;
        std::optional<int> expect;  // within two more decimals
    } sums[] = {
        {{{4.894, 52.693}, 57.587}, 2, 3},     // 4.89 + 52.69 is 57.58, not 57.59
        {{{2.0835, 2.9165}, 5.0}, 2, 2},       // 2.08 + 2.92 = 5.00
        {{{4.555, 3.201}, 7.756}, 2, 2},       // 4.56 + 3.20 = 7.76
        {{{1.29, 1.48}, 2.77}, 1, 1},          // 1.3 + 1.5 = 2.8
        {{{0.3333, 0.3333, 0.3334}, 1.0}, 2, 4},
        {{{0.33333, 0.33333, 0.33334}, 1.0}, 2, std::nullopt},
        {{{1.0}, std::numeric_limits<double>::infinity()}, 2, std::nullopt},
    };
    for (const auto& c : sums) {
        EXPECT_EQ(DecimalsAddingUp({c.sum}, c.decimals, c.decimals + 2), c.expect) << c.sum.total;
        if (c.expect) {
            EXPECT_TRUE(AddsUpAsShown(c.sum, *c.expect));
        }
    }
    // A table's sums are shown at one number of decimals: the finest any needs.
    EXPECT_EQ(DecimalsAddingUp({{{4.555, 3.201}, 7.756}, {{4.894, 52.693}, 57.587}}, 2, 4), 3);
    EXPECT_EQ(DecimalsAddingUp({}, 2, 4), 2);

    // 14.9028 * 1.80 is 26.825: "14.90 * 1.80" gives 26.82, "14.903 * 1.80" gives 26.83.
    EXPECT_EQ(DecimalsMultiplyingOut(14.9028, {{1.8, 2}}, 14.9028 * 1.8, 2, 2, 4), 3);
    // 12.27 * 1.80 * 1.875 = 41.41: the factor at three decimals, the value as it is.
    EXPECT_EQ(DecimalsMultiplyingOut(12.27, {{1.8, 2}, {1.875, 3}}, 12.27 * 1.8 * 1.875, 2, 2, 4), 2);
    // The same with the factor printed "1.88": no decimals of the value make it out.
    EXPECT_EQ(DecimalsMultiplyingOut(12.27, {{1.8, 2}, {1.875, 2}}, 12.27 * 1.8 * 1.875, 2, 2, 4), std::nullopt);
}

// Parts that add up at no precision: the total keeps its own rounding and the
// fewest parts nearest half a digit give up or take the lost digit. By hand:
// the standard set's account 50.4113 + 0 + 26.8264 + 81.3363 = 158.574 shows
// 50.41 + 0.00 + 26.83 + 81.34 = 158.58; shown one digit lower, 81.33 lies
// 0.63 of a digit from 81.3363 and 26.82 0.64 from 26.8264, so 81.3363 gives
// up the digit and the four make 158.57 (26.8264 where 81.3363 is kept);
// twelve months of 5/12 show 0.4167 each (5.0004), and four of them 0.4166
// make the year 5.0000. Between equals the first moves.
TEST(NumberFormats, PartsGiveUpTheLostDigitWhereTheTotalKeepsItsOwnRounding) {
    const struct {
        std::vector<double> parts;
        double total;
        int decimals;
        std::vector<bool> keep;
        std::vector<double> expect;
    } cases[] = {
        {{50.4113, 0.0, 26.8264, 81.3363}, 158.574, 2, {}, {50.41, 0.0, 26.83, 81.33}},
        {{50.4113, 0.0, 26.8264, 81.3363}, 158.574, 2, {false, false, false, true}, {50.41, 0.0, 26.82, 81.34}},
        {{1.004, 1.004, 1.004}, 3.012, 2, {}, {1.01, 1.0, 1.0}},
        {{-1.004, -1.004, -1.004}, -3.012, 2, {}, {-1.01, -1.0, -1.0}},
        {{0.4, 0.4}, 0.8, 0, {}, {1.0, 0.0}},
        {{2.5, 2.5}, 5.0, 0, {}, {2.0, 3.0}},  // 3 + 3 beside 5: one gives up its digit
        {{1.25, 2.5}, 3.75, 1, {}, {1.3, 2.5}},  // adds up as it is: nothing moves
        {{0.0, 0.0}, 10.0, 2, {}, {0.0, 0.0}},   // no parts of that total: nothing bends onto it
        {{0.0, 1.004, 1.004, 1.004}, 3.012, 2, {}, {0.0, 1.01, 1.0, 1.0}},  // a zero stays nothing
    };
    for (const auto& c : cases) {
        const std::vector<double> shown = ShownParts(c.parts, c.total, c.decimals, c.keep);
        ASSERT_EQ(shown.size(), c.expect.size());
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], c.expect[i], 1e-9) << c.total << " " << i;
    }
    const std::vector<double> months(12, 5.0 / 12);
    const std::vector<double> shown = ShownParts(months, 5.0, 4);
    long long sum = 0;
    int moved = 0;
    for (double m : shown) {
        sum += ShownLastDigits(m, 4);
        moved += ShownLastDigits(m, 4) != 4167;
        EXPECT_EQ(FormatPattern(m, DecimalsPattern(4)).substr(0, 5), "0.416");
    }
    EXPECT_EQ(sum, 50000);
    EXPECT_EQ(moved, 4);
    const std::vector<double> bad = ShownParts({1.0, std::nan("")}, 2.0, 2);
    EXPECT_TRUE(std::isnan(bad[0]) && std::isnan(bad[1]));
}

// A table whose rows and columns are both sums: every row and column adds up
// as shown, the corner is its own rounding, and no figure moves more than
// one last digit from its own rounding. Checked over many tables of the fourth decimal's
// awkward cases (a fixed sequence, so a failure repeats).
TEST(NumberFormats, ATableAddsUpBothWaysWithItsCornerItsOwnRounding) {
    unsigned state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) % 1000000) / 1000000.0;
    };
    int fellBack = 0;
    for (int t = 0; t < 300; ++t) {
        const std::size_t rows = 2 + t % 12, columns = 2 + t % 3;
        std::vector<std::vector<double>> cells(rows, std::vector<double>(columns));
        std::vector<double> rowTotals(rows, 0.0), columnTotals(columns, 0.0);
        double corner = 0;
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t j = 0; j < columns; ++j) {
                cells[i][j] = (next() - 0.3) * 80.0;
                rowTotals[i] += cells[i][j];
                columnTotals[j] += cells[i][j];
                corner += cells[i][j];
            }
        std::vector<ShownSum> sums;
        for (std::size_t i = 0; i < rows; ++i) sums.push_back({cells[i], rowTotals[i]});
        fellBack += !AddsUpAsShown({rowTotals, corner}, 4) || !DecimalsAddingUp(sums, 4, 4);
        // A row of zeros (a part the building has not) stays nothing.
        if (t % 5 == 0) {
            for (std::size_t j = 0; j < columns; ++j) {
                columnTotals[j] -= cells[0][j];
                corner -= cells[0][j];
                cells[0][j] = 0;
            }
            rowTotals[0] = 0;
        }
        // Every other table keeps its first column's total as it is.
        std::vector<bool> keepColumns(columns, false);
        keepColumns[0] = t % 2 == 1;
        const ShownTableFigures shown = ShownTable(cells, rowTotals, columnTotals, corner, 4, {}, keepColumns);
        if (keepColumns[0]) {
            EXPECT_EQ(ShownLastDigits(shown.columnTotals[0], 4), ShownLastDigits(columnTotals[0], 4));
        }
        EXPECT_EQ(ShownLastDigits(shown.corner, 4), ShownLastDigits(corner, 4));
        if (t % 5 == 0) {
            for (double v : shown.cells[0]) EXPECT_EQ(v, 0.0) << t;
        }
        long long cornerDigits = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            long long row = 0;
            for (std::size_t j = 0; j < columns; ++j) {
                row += ShownLastDigits(shown.cells[i][j], 4);
                EXPECT_LE(std::llabs(ShownLastDigits(shown.cells[i][j], 4) - ShownLastDigits(cells[i][j], 4)), 1) << t;
            }
            EXPECT_EQ(row, ShownLastDigits(shown.rowTotals[i], 4)) << t;
            EXPECT_LE(std::fabs(shown.rowTotals[i] - rowTotals[i]), 1.0e-4 + 1e-9) << t;
            cornerDigits += row;
        }
        for (std::size_t j = 0; j < columns; ++j) {
            long long column = 0;
            for (std::size_t i = 0; i < rows; ++i) column += ShownLastDigits(shown.cells[i][j], 4);
            EXPECT_EQ(column, ShownLastDigits(shown.columnTotals[j], 4)) << t;
        }
        EXPECT_EQ(cornerDigits, ShownLastDigits(corner, 4)) << t;
    }
    EXPECT_GT(fellBack, 100);  // the cases are the ones that need it
}

// A table whose totals' day and night are figures of their own: where only
// they could give the corner's digit, the table shows a decimal more if every
// kept total is its own rounding there, else the one nearest half a digit
// gives it. The office at Göteborg's electricity (lighting 23.36, equipment
// 16.06, fans 7.75625 and the year's 59.5651 kWh/m² as kd7calc --json gives
// them; day and night as the run splits them) adds up at no two decimals:
// 45.09 + 14.47 is 59.56 beside 59.57, and the night's 14.4728 showed 14.48,
// 0.72 of a digit off, with the fans' night 3.1937 as 3.20. By hand at three:
// 45.092 + 14.473 = 59.565; the rows 11.313 + 1.076 + 23.360 + 16.060 +
// 7.756, the equipment's 1.0755 (half a digit) the one to take the year's
// digit; the fans' day 4.5625, as near half, gives the day's.
TEST(NumberFormats, ATablesKeptTotalsTakeADecimalMoreRatherThanADigitFarFromHalf) {
    const std::vector<std::vector<double>> office = {{10.3702278, 0.943132222}, {0.959600389, 0.115890533},
                                                     {18.25, 5.11000013},         {10.9499998, 5.11000013},
                                                     {4.5625, 3.1937499},         {0, 0}};
    const std::vector<double> officeRows = {11.3133593, 1.07549095, 23.3600006, 16.0599995, 7.7562499, 0};
    const std::vector<bool> officeKept = {false, false, true, true, true, false};
    const struct Case {
        const char* name;
        std::vector<std::vector<double>> cells;
        std::vector<double> rows, columns;
        double corner;
        std::vector<bool> keepRows, keepColumns;
        int decimals, finest;
        int shownAt;
        std::vector<double> columnsShown;
        std::vector<std::pair<std::pair<int, int>, double>> cellsShown;  // [row, column] as shown
    } cases[] = {
        {"office Göteborg, a decimal more", office, officeRows, {45.0923271, 14.4727726}, 59.5651016,
         officeKept, {true, true}, 2, 3, 3, {45.092, 14.473}, {{{4, 1}, 3.194}, {{4, 0}, 4.562}, {{1, 0}, 0.960}}},
        // No decimal more to be had: the kept totals' nearest half a digit
        // (14.4728 at 0.72 of a digit, before 45.0923 at 0.77) gives it.
        {"office Göteborg, no decimal more", office, officeRows, {45.0923271, 14.4727726}, 59.5651016,
         officeKept, {true, true}, 2, 2, 2, {45.09, 14.48}, {}},
        // A total not kept gives the digit and the table stays at its decimals.
        {"office Göteborg, the day not kept", office, officeRows, {45.0923271, 14.4727726}, 59.5651016,
         officeKept, {false, true}, 2, 3, 2, {45.10, 14.47}, {}},
        // Kept totals that do not add up a decimal more either keep the
        // fallback: 1.25 + 1.25 beside 2.51 at no decimals or one.
        {"halves", {{1.0, 0.25}, {0.26, 1.0}}, {1.25, 1.26}, {1.26, 1.25}, 2.51, {}, {true, true}, 0, 1, 0,
         {2.0, 1.0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownTableFigures t =
            ShownTable(c.cells, c.rows, c.columns, c.corner, c.decimals, c.keepRows, c.keepColumns, kSingleDigits, c.finest);
        const int d = t.decimals;
        EXPECT_EQ(d, c.shownAt);
        const auto digits = [d](double v) { return ShownLastDigits(v, d, kSingleDigits); };
        EXPECT_EQ(digits(t.corner), digits(c.corner));
        ASSERT_EQ(t.columnTotals.size(), c.columnsShown.size());
        for (std::size_t j = 0; j < c.columnsShown.size(); ++j)
            EXPECT_NEAR(t.columnTotals[j], c.columnsShown[j], 1e-9) << "column " << j;
        for (const auto& [at, v] : c.cellsShown) EXPECT_NEAR(t.cells[at.first][at.second], v, 1e-9) << at.first;
        // Every row and column adds up as shown; every total within half a
        // digit of its value, or within one where it gave the digit.
        long long corner = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            long long row = 0;
            for (std::size_t j = 0; j < c.columns.size(); ++j) row += digits(t.cells[i][j]);
            EXPECT_EQ(row, digits(t.rowTotals[i])) << "row " << i;
            const bool kept = i < c.keepRows.size() && c.keepRows[i];
            EXPECT_LE(std::fabs(digits(t.rowTotals[i]) - c.rows[i] * std::pow(10.0, d)), kept ? 0.5 + 1e-6 : 1.0)
                << "row " << i;
            corner += row;
        }
        EXPECT_EQ(corner, digits(t.corner));
        long long columns = 0;
        for (std::size_t j = 0; j < c.columns.size(); ++j) {
            long long column = 0;
            for (std::size_t i = 0; i < c.rows.size(); ++i) column += digits(t.cells[i][j]);
            EXPECT_EQ(column, digits(t.columnTotals[j])) << "column " << j;
            EXPECT_LT(std::fabs(digits(t.columnTotals[j]) - c.columns[j] * std::pow(10.0, d)), 1.0) << "column " << j;
            columns += column;
        }
        EXPECT_EQ(columns, digits(t.corner));
    }
}

// Equal parts (the east and west facades alike) print one figure: where one
// digit is to give and two equal parts lie nearest half a digit, a part
// without an equal gives it (0.98 beside 0.99 on the printed page, 2.2004
// beside 2.2003 in the workbook, before); two digits, and the pair gives
// them together. Only where no other part is there does one of them move
// alone; a kept part moves only where no other can.
TEST(NumberFormats, EqualPartsPrintOneFigure) {
    const struct {
        std::vector<double> parts;
        double total;
        int decimals;
        std::vector<bool> keep;
        std::vector<double> expect;
    } cases[] = {
        {{0.985, 0.985, 1.0}, 2.97, 2, {}, {0.99, 0.99, 0.99}},
        {{1.0, 0.985, 0.985}, 2.97, 2, {}, {0.99, 0.99, 0.99}},
        {{0.985, 0.985, 1.0}, 2.96, 2, {}, {0.98, 0.98, 1.0}},
        {{2.20035, 2.20035, 5.1}, 9.5007, 4, {}, {2.2004, 2.2004, 5.0999}},
        {{2.20035, 5.1, 2.20035, 0.3}, 9.8007, 4, {}, {2.2004, 5.0999, 2.2004, 0.3}},
        {{0.985, 0.985, 1.0}, 2.97, 2, {false, false, true}, {0.98, 0.99, 1.0}},
        {{2.5, 2.5}, 5.0, 0, {}, {2.0, 3.0}},
    };
    for (const auto& c : cases) {
        const std::vector<double> shown = ShownParts(c.parts, c.total, c.decimals, c.keep);
        ASSERT_EQ(shown.size(), c.expect.size());
        long long sum = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i], c.expect[i], 1e-9) << c.total << " " << i;
            sum += ShownLastDigits(shown[i], c.decimals);
        }
        EXPECT_EQ(sum, ShownLastDigits(c.total, c.decimals)) << c.total;
    }
    // A table of two equal columns: their totals and cells one figure each.
    const std::vector<std::vector<double>> cells = {{0.5, 0.5, 0.6}, {0.485, 0.485, 0.4}};
    const std::vector<double> rows = {1.6, 1.37}, columns = {0.985, 0.985, 1.0};
    const ShownTableFigures t = ShownTable(cells, rows, columns, 2.97, 2);
    EXPECT_EQ(t.columnTotals[0], t.columnTotals[1]);
    EXPECT_NEAR(t.corner, 2.97, 1e-9);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(t.cells[i][0], t.cells[i][1]) << i;
        long long row = 0;
        for (double v : t.cells[i]) row += ShownLastDigits(v, 2);
        EXPECT_EQ(row, ShownLastDigits(t.rowTotals[i], 2)) << i;
    }
    for (std::size_t j = 0; j < columns.size(); ++j) {
        long long column = 0;
        for (const auto& r : t.cells) column += ShownLastDigits(r[j], 2);
        EXPECT_EQ(column, ShownLastDigits(t.columnTotals[j], 2)) << j;
    }
}
