// Adding one result into another sums its energies and costs in single
// precision as a double sum narrowed once, overflow beyond the single range
// refused. Checked here against that rule written out, bit for bit, at the
// edges of the single range and over many random pairs.
#include "results/FysikalClass.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace kd7 {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The rule: the double sum, narrowed; a finite sum beyond the single range
// is an overflow (nullopt).
std::optional<float> Narrowed(float a, float b) {
    const double d = double(a) + double(b);
    if (std::fabs(d) > double(kMax) && std::isfinite(d)) return std::nullopt;
    return static_cast<float>(d);
}

// The costs are stored as given, so every single reaches them.
void CheckCostPair(float a1, float a2, float b1, float b2) {
    FysikalClass sum, one;
    sum.KostEne(1, a1);
    sum.KostEne(2, a2);
    one.KostEne(1, b1);
    one.KostEne(2, b2);
    const auto s1 = Narrowed(a1, b1), s2 = Narrowed(a2, b2);
    const auto s0 = s1 && s2 ? Narrowed(*s2, *s1) : std::nullopt;
    if (!s0) {
        EXPECT_THROW(sum.AddOne(one), RangeError) << a1 << " " << b1 << " " << a2 << " " << b2;
        return;
    }
    ASSERT_NO_THROW(sum.AddOne(one));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(sum.KostEne(1)), std::bit_cast<std::uint32_t>(*s1)) << a1 << " " << b1;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(sum.KostEne(2)), std::bit_cast<std::uint32_t>(*s2)) << a2 << " " << b2;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(sum.KostEne(0)), std::bit_cast<std::uint32_t>(*s0));
}

TEST(AddOneSums, EdgesOfTheSingleRangeFollowTheDoubleSumNarrowedOnce) {
    const float ulpMax = kMax - std::nextafter(kMax, 0.0f);  // the spacing at the top
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Pair {
        float a, b;
    };
    const std::vector<Pair> pairs = {
        {0.0f, 0.0f},          {-0.0f, -0.0f},       {-0.0f, 0.0f},          {0.0f, -0.0f},
        {tiny, -tiny},         {tiny, tiny},         {-tiny, 0.0f},          {1.0e-38f, -9.9e-39f},
        {kMax, -kMax},         {kMax / 2, kMax / 2}, {kMax, ulpMax / 4},     {kMax, ulpMax / 2},
        {kMax, ulpMax},        {-kMax, -ulpMax / 4}, {-kMax, -kMax},         {kMax, 0.0f},
        {kInf, 1.0f},          {-kInf, kMax},        {kInf, -kInf},          {std::nanf(""), 1.0f},
        {16777216.0f, 1.0f},   {16777216.0f, 3.0f},  {1.0e30f, 1.0e-30f},    {-2.5f, 2.5f},
        {0.1f, 0.2f},          {1.0e12f, 1.0e12f},   {3.4e38f, 1.0e31f},     {3.4e38f, 2.0e31f},
    };
    for (const Pair& p : pairs) {
        CheckCostPair(p.a, 1.0f, p.b, 2.0f);
        CheckCostPair(1.0f, p.a, 2.0f, p.b);
    }
}

TEST(AddOneSums, RandomSinglesGiveTheDoubleSumNarrowedOnce) {
    std::mt19937 gen(20261221);
    std::uniform_int_distribution<std::uint32_t> bits;
    auto any = [&] {
        for (;;) {
            const float f = std::bit_cast<float>(bits(gen));
            if (!std::isnan(f)) return f;
        }
    };
    // Near numbers too: sums that cancel or round at a tie.
    auto near = [&](float x) { return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) ^ (bits(gen) & 0xFFu)); };
    for (int i = 0; i < 20000; ++i) {
        const float a1 = any(), a2 = any();
        const float b1 = i % 2 ? -near(a1) : any(), b2 = i % 3 ? near(a2) : any();
        if (std::isnan(b1) || std::isnan(b2)) continue;
        CheckCostPair(a1, a2, b1, b2);
    }
}

TEST(AddOneSums, EnergiesAddAsCostsDoAndPowersTakeTheLarger) {
    FysikalClass sum, one;
    sum.Ene(1, 0.1);
    sum.Ene(2, 1.0e11);
    sum.Eff(1, -3.0);
    sum.Eff(2, 5.0);
    one.Ene(1, 0.2);
    one.Ene(2, 7.0);
    one.Eff(1, -4.0);
    one.Eff(2, 6.0);
    sum.AddOne(one);
    EXPECT_EQ(sum.Ene(1), *Narrowed(0.1f, 0.2f));
    EXPECT_EQ(sum.Ene(2), *Narrowed(1.0e11f, 7.0f));
    EXPECT_EQ(sum.Ene(0), *Narrowed(sum.Ene(2), sum.Ene(1)));
    EXPECT_EQ(sum.Eff(1), -3.0f);
    EXPECT_EQ(sum.Eff(2), 6.0f);
}

// Every power and power cost, the whole day's too, takes the larger as
// std::max(a, b) = a < b ? b : a does, bit for bit: a NaN held stays, a NaN
// added is not taken, and of two zeros the held one stays.
TEST(AddOneSums, PowersTakeTheLargerAsStdMaxDoes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Pair {
        float held, added;
    };
    const std::vector<Pair> pairs = {{1.0f, 2.0f},  {2.0f, 1.0f},  {-0.0f, 0.0f}, {0.0f, -0.0f}, {nan, 1.0f},
                                     {1.0f, nan},   {-kInf, 3.0f}, {tiny, 0.0f},  {-5.0f, -kInf}};
    auto larger = [](float a, float b) { return a < b ? b : a; };
    for (int p = 0; p <= 2; ++p)
        for (const Pair& x : pairs) {
            FysikalClass sum, one;
            sum.Eff(p, x.held);
            sum.KostEff(p, x.held);
            one.Eff(p, x.added);
            one.KostEff(p, x.added);
            sum.AddOne(one);
            const auto want = std::bit_cast<std::uint32_t>(larger(x.held, x.added));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(sum.Eff(p)), want) << p << " " << x.held << " " << x.added;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(sum.KostEff(p)), want) << p << " " << x.held << " " << x.added;
        }
}

// An overflow leaves what was summed before it: the energies first (day,
// night, whole day), then the costs in the same order.
TEST(AddOneSums, AnOverflowLeavesTheSumsFormedBeforeIt) {
    FysikalClass sum, one;
    sum.Ene(1, 2.0);
    sum.Ene(2, 3.0);
    one.Ene(1, 0.5);
    one.Ene(2, 0.25);
    sum.KostEne(0, 9.0);
    sum.KostEne(1, 1.0);
    sum.KostEne(2, kMax);
    one.KostEne(1, 4.0);
    one.KostEne(2, kMax);
    EXPECT_THROW(sum.AddOne(one), RangeError);
    EXPECT_EQ(sum.Ene(1), 2.5f);
    EXPECT_EQ(sum.Ene(2), 3.25f);
    EXPECT_EQ(sum.Ene(0), 5.75f);
    EXPECT_EQ(sum.KostEne(1), 5.0f);
    EXPECT_EQ(sum.KostEne(2), kMax);
    EXPECT_EQ(sum.KostEne(0), 9.0f);

    // The whole-day cost alone beyond the range: every part stored, it not.
    FysikalClass edge, half;
    edge.KostEne(0, 1.0);
    edge.KostEne(1, kMax / 2);
    edge.KostEne(2, kMax / 2);
    half.KostEne(1, kMax / 4);
    half.KostEne(2, kMax / 4);
    EXPECT_THROW(edge.AddOne(half), RangeError);
    EXPECT_EQ(edge.KostEne(1), kMax / 2 + kMax / 4);
    EXPECT_EQ(edge.KostEne(2), kMax / 2 + kMax / 4);
    EXPECT_EQ(edge.KostEne(0), 1.0f);
}

// A quantity added to itself doubles each part, the whole day then their sum.
TEST(AddOneSums, AQuantityAddedToItselfDoublesItsParts) {
    FysikalClass q;
    q.Ene(1, 0.1);
    q.Ene(2, -0.0);
    q.KostEne(1, 1.0e-45);
    q.KostEne(2, 3.0);
    q.Eff(1, -1.0);
    q.AddOne(q);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(q.Ene(1)), std::bit_cast<std::uint32_t>(0.1f + 0.1f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(q.Ene(2)), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(q.Ene(0)), std::bit_cast<std::uint32_t>(0.1f + 0.1f));
    EXPECT_EQ(q.KostEne(1), std::numeric_limits<float>::denorm_min() * 2);
    EXPECT_EQ(q.KostEne(2), 6.0f);
    EXPECT_EQ(q.KostEne(0), 6.0f + std::numeric_limits<float>::denorm_min() * 2);
    EXPECT_EQ(q.Eff(1), -1.0f);
}

}  // namespace
}  // namespace kd7
