// The rate and axis helpers of the result sheets against hand calculations:
// the ten-year annuity factor is 5 at 15.0984 % and 12 at −3.1846 % (found by
// bisection of (1 − (1 + r)^−10) / r), and 7.7217 at 5 %.
#include "analysis/ResultSheetMath.h"
#include "simulation/project/RunContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kd7 {
namespace {

using namespace economy;

double Factor(double ratePercent, double years) {
    const double r = ratePercent / 100.0;
    return (1.0 - std::pow(1.0 + r, -years)) / r;
}

TEST(KalcylRänta, TableOfRatesAndMarkers) {
    struct Case {
        const char* what;
        float A;
        double N;
        float expected, tolerance;
    } const cases[] = {
        {"pay-back 5 years of 10", 5, 10, 15.0984f, 0.001f},
        {"pay-back longer than the lifetime: a negative rate", 12, 10, -3.1846f, 0.001f},
        {"pay-back equal to the lifetime", 10, 10, 0, 0},
        {"no pay-back time", 0.0005f, 10, 99999, 0},
        {"no pay-back time, any lifetime above 0.001", 0.0005f, 0.002, 99999, 0},
        {"a lifetime of nothing", 5, 0, -9999, 0},
        {"a negative lifetime", 5, -3, -9999, 0},
        {"a lifetime of 0.001 years or less", 5, 0.0005, -1e25f, 0},
        {"a fractional lifetime", 5, 7.5, 10.6156f, 0.001f},
    };
    for (const Case& c : cases) {
        ScriptedRunContext ctx;
        const float r = KalcylRänta(c.A, c.N, &ctx);
        if (c.tolerance == 0) {
            EXPECT_EQ(r, c.expected) << c.what;
        } else {
            EXPECT_NEAR(r, c.expected, c.tolerance) << c.what;
        }
        EXPECT_EQ(ctx.NoticeCount(), 0) << c.what;
    }
}

// At the returned rate the factor equals the pay-back time within what the
// search's Single rate can hold (the search stops at 1e-8 of A).
TEST(KalcylRänta, FactorAtTheReturnedRateIsThePayBackTime) {
    struct Case {
        float A;
        double N;
        int maxEvaluations;
    } const cases[] = {{5, 10, 34}, {12, 10, 23}, {3, 4, 34}, {18, 25, 34}, {30, 25, 23}, {2.5f, 30, 34}, {5, 7.5, 34}};
    for (const Case& c : cases) {
        int evaluations = 0;
        const float r = KalcylRänta(c.A, c.N, nullptr, &evaluations);
        EXPECT_NEAR(Factor(r, c.N), c.A, 1e-5 * c.A) << c.A << " " << c.N;
        EXPECT_LE(evaluations, c.maxEvaluations) << c.A << " " << c.N;
        EXPECT_GT(evaluations, 1);
    }
}

// A pay-back time of 1000 years against a lifetime of 2.5: the downward scan
// reaches rates below −100 %, where a fractional power of a negative base
// has no value. The fault is told and the caller gets the marker; the
// program goes on.
TEST(KalcylRänta, ArithmeticFaultIsToldAndGivesTheMarker) {
    ScriptedRunContext ctx;
    EXPECT_EQ(KalcylRänta(1000, 2.5, &ctx), 99999.0f);
    EXPECT_EQ(ctx.NoticeCount("KalcylRänta"), 1);
    ASSERT_EQ(ctx.dialogs().said().size(), 1u);
    EXPECT_EQ(ctx.dialogs().said()[0].title, "Fel i KalcylRänta");
    EXPECT_NE(ctx.dialogs().said()[0].text.find(" vid steg 100"), std::string::npos);
    // Without a context: the same marker, nothing else.
    EXPECT_EQ(KalcylRänta(1000, 2.5), 99999.0f);
}

TEST(AnnuityFactor, Table) {
    struct Case {
        float rate, years, expected;
    } const cases[] = {
        {0, 10, 10},          {5, 10, 7.72173f},      {0.0001f, 10, 10},
        {5, 0, 0},            {5, 0.00001f, 0},       {10, 1, 1 / 1.1f},
        {-5, 2, 1 / 0.95f + 1 / (0.95f * 0.95f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AnnuityFactor(c.rate, c.years), c.expected, 1e-4) << c.rate << " " << c.years;
}

TEST(AxisScale, Table) {
    struct Case {
        float max, top, stepMain, stepFine;
    } const cases[] = {
        {350, 500, 100, 10},   {150, 200, 100, 10},  {0.05f, 0.2f, 0.1f, 0.01f},
        {200, 500, 100, 10},   // equal to 0.2 U: the next top
        {500, 1000, 100, 10},  {999, 1000, 100, 10},  {1000, 2000, 1000, 100},
        {0.00005f, 1, 0.1f, 0.01f}, {0, 1, 0.1f, 0.01f}, {7, 10, 1, 0.1f},
    };
    for (const Case& c : cases) {
        float top = -1, stepMain = -1, stepFine = -1;
        AxisScale(c.max, top, stepMain, stepFine);
        EXPECT_FLOAT_EQ(top, c.top) << c.max;
        EXPECT_FLOAT_EQ(stepMain, c.stepMain) << c.max;
        EXPECT_FLOAT_EQ(stepFine, c.stepFine) << c.max;
    }
}

std::vector<float> Table(float x) {
    CurveTable t;
    t.fill(-1);
    FillCurveTable(x, t);
    EXPECT_EQ(t(101), -1) << "only 0..100 are written";
    std::vector<float> v;
    for (int i = 0; i <= 100; ++i) v.push_back(t(i));
    return v;
}

TEST(FillCurveTable, FineAndCoarseSequences) {
    std::vector<float> fine{0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30};
    for (float v = 40; v <= 910; v += 10) fine.push_back(v);
    ASSERT_EQ(fine.size(), 101u);
    std::vector<float> coarse{0, 1, 2, 5, 10, 15, 20, 30};
    for (float v = 50; v <= 1890; v += 20) coarse.push_back(v);
    ASSERT_EQ(coarse.size(), 101u);
    EXPECT_EQ(Table(0), fine);
    EXPECT_EQ(Table(0.001f), fine);  // at most 0.001 is the fine table
    EXPECT_EQ(Table(-3), fine);
    EXPECT_EQ(Table(0.01f), coarse);
    EXPECT_EQ(Table(1), coarse);
    EXPECT_EQ(NextCurveValue(910, 0), 920);
    EXPECT_EQ(NextCurveValue(2, 1), 5);
}

}  // namespace
}  // namespace kd7
