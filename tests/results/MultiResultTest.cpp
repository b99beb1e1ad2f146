/*
 * Checks how runs for different day types are weighted into one result, and how temperature
 * classes are divided between summer and winter. AddResult keeps adding to Res() until it is
 * cleared, so the order of the calls matters in each test.
 */
#include "platform/Errors.h"
#include "results/MultiResult.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(MultiResult, SummerAndWinterFollowTheShareOfTheYearsHours) {
    // 10 hours in all: shares 0.2 at class -10, 0.5 at 0, 0.8 at 10, 1 at 20.
    MultiResult::ClassHours hours;
    // The first index is the part of the day. Both parts count together, so class -10 has 2 of 10
    // hours.
    hours(1, -10) = 1;
    hours(2, -10) = 1;
    hours(1, 0) = 3;
    hours(2, 10) = 3;
    hours(1, 20) = 2;
    MultiResult m;
    m.SET_SomWintFac(hours);
    // Share 0.2 gives no summer, 0.5 half and 0.8 full summer. Classes without hours keep the
    // share reached below them, so 5 follows 0.
    struct { int t; float summer; } cases[] = {
        {-100, 0}, {-11, 0}, {-10, 0}, {-5, 0}, {0, 0.5f}, {5, 0.5f}, {10, 1}, {20, 1}, {100, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(m.SomWintFac(c.t, 1), c.summer) << c.t;
        EXPECT_FLOAT_EQ(m.SomWintFac(c.t, 2), 1 - c.summer) << c.t;
    }
    EXPECT_EQ(m.SomWintFac(10, 2), 0.0f);  // exactly 0, not a rounding remainder
    EXPECT_THROW(m.SomWintFac(101, 1), RangeError);
    EXPECT_THROW(m.SomWintFac(0, 3), RangeError);

    MultiResult empty;
    // With no hours at all there is no share to work out, and even class 100 counts as winter.
    empty.SET_SomWintFac(MultiResult::ClassHours{});
    EXPECT_EQ(empty.SomWintFac(100, 2), 1);
    EXPECT_EQ(empty.SomWintFac(100, 1), 0);
}

TEST(MultiResult, TypesAreAddedWithTheirShareOfTheWeek) {
    ResultatClass run;
    run.HeatRad()->Ene(1, 700);
    run.HeatRad()->Eff(1, 30);
    MultiResult::DaysPerWeek days;
    days(1) = 5;
    days(2) = 2;
    MultiResult m;
    EXPECT_EQ(m.Name, "Result");
    m.AddResult(run, 1, days);
    EXPECT_FLOAT_EQ(m.Res().HeatRad()->Ene(1), 500);
    m.AddResult(run, 2, days);
    EXPECT_FLOAT_EQ(m.Res().HeatRad()->Ene(1), 700);  // 5/7 + 2/7 of the same run
    EXPECT_EQ(m.Res().HeatRad()->Eff(1), 30);       // powers are not weighted
    m.AddResult(run, 9, days);                       // any other type: type 2's days
    EXPECT_FLOAT_EQ(m.Res().HeatRad()->Ene(1), 900);
    m.Res().SetNew();
    EXPECT_EQ(m.Res().HeatRad()->Ene(1), 900);  // SetNew leaves the radiator total to its owner
    m.Res().Zero();
    // Other days show that the weight comes from the table passed in: 700 × 4 / 7 = 400.
    days(1) = 4;
    days(2) = 3;
    m.AddResult(run, 1, days);
    EXPECT_FLOAT_EQ(m.Res().HeatRad()->Ene(1), 400);
}

TEST(MultiResult, TheWeightOfTheRunningTypeIsFixedText) {
    MultiResult m;
    EXPECT_EQ(m.Fact(), "");
    EXPECT_EQ(m.FactValue(), 0);
    m.SetFact(1);
    EXPECT_EQ(m.Fact(), "0.714285714285714");
    // Type 3 gets type 1's weight here, while AddResult gives other types type 2's days.
    m.SetFact(3);
    EXPECT_EQ(m.Fact(), "0.714285714285714");
    m.SetFact(2, ',');
    EXPECT_EQ(m.Fact(), "0,285714285714286");
    // The decimal comma changes the text but not the number.
    EXPECT_DOUBLE_EQ(m.FactValue(), 0.285714285714286);
}

TEST(MultiResult, ASecondCalculationStartsFromNothing) {
    ResultatClass run;
    run.HeatRad()->Ene(1, 70);
    run.TotalHeat()->Ene(2, 14);
    run.user(ResultatClass::kUserPersons, 1)->Ene(1, 7);
    MultiResult::DaysPerWeek days;
    days(1) = 5;
    days(2) = 2;
    MultiResult m;
    float first[3] = {};
    for (int calculation = 0; calculation < 2; ++calculation) {
        // Without this the second round would add to the first and give 140 instead of 70 for the
        // radiators.
        m.NewCalculation();
        m.AddResult(run, 1, days);
        m.AddResult(run, 2, days);
        const float now[3] = {m.Res().HeatRad()->Ene(1), m.Res().TotalHeat()->Ene(2),
                              m.Res().user(ResultatClass::kUserPersons, 1)->Ene(1)};
        if (calculation == 0) std::copy(now, now + 3, first);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(now[k], first[k]) << calculation << " " << k;
    }
    EXPECT_FLOAT_EQ(first[0], 70);
    EXPECT_FLOAT_EQ(first[1], 14);
    EXPECT_FLOAT_EQ(first[2], 7);
}
