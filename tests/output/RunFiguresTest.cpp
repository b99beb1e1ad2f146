// The one figure of a run's quantity at given decimals: rounded half away
// from zero on the digits its single-precision result holds, and parts
// beside a total where some figures are fixed by another output.
#include "output/RunFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace kd7 {
namespace {

TEST(RunFigures, AFigureIsRoundedOnTheDigitsItsResultHolds) {
    const struct {
        double value;
        int decimals;
        long long digits;
    } cases[] = {
        {7756.25f / 1000.0, 4, 77563},            // the office's fans, exactly on half a digit
        {double(54.60445f), 4, 546045},           // a float just below the half: its seven digits are on it
        {double(59.532753f), 4, 595328},          // the school's heat
        {-1.44926, 4, -14493},                    // a loss, away from zero
        {double(10.95f), 1, 110},                 // 10.9499998 as stored
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunFigureDigits(c.value, c.decimals), c.digits) << c.value;
        // The value a workbook cell holds rounds to the same figure at any precision.
        const double held = RunFigureValue(c.value);
        EXPECT_EQ(std::llround(std::round(held * std::pow(10.0, c.decimals) + (held > 0 ? 1e-9 : -1e-9))),
                  c.digits)
            << held;
    }
    EXPECT_TRUE(std::isnan(RunFigureValue(std::nan(""))));
    EXPECT_EQ(RunFigureValue(0), 0);
}

TEST(RunFigures, AFixedPartStaysAndAnotherGivesTheDigit) {
    // The office's gains at four decimals (kWh/m²): the fans fixed at their
    // own 7.7563 (the month table's year), so the sun, nearest half a digit
    // of the others (40.73095), gives the digit the gains' 162.9043 needs.
    const std::vector<double> parts{57.58659, 2.810516, 40.730949, 14.6, 7.75625, 16.06, 23.36};
    std::vector<std::optional<long long>> fixed(parts.size());
    fixed[4] = 77563;
    const auto shown = PartsBesideFixed(parts, fixed, 162.90434, 4);
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ((*shown)[4], 7.7563);
    EXPECT_DOUBLE_EQ((*shown)[2], 40.7309);
    double sum = 0;
    for (double p : *shown) sum += p;
    EXPECT_NEAR(sum, 162.9043, 1e-9);
    // Where every part is fixed and they do not make up the total, nothing:
    // the group's decimals give.
    std::vector<std::optional<long long>> all{575866, 28105, 407309, 146000, 77563, 160600, 233600};
    all[2] = 407310;
    EXPECT_FALSE(PartsBesideFixed(parts, all, 162.90434, 4));
    // A total no part can reach within one last digit of its own: nothing.
    EXPECT_FALSE(PartsBesideFixed({1.0, 2.0}, {std::nullopt, std::nullopt}, 3.1, 2));
}

}  // namespace
}  // namespace kd7
