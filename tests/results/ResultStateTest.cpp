/*
 * Checks that changes to a copied result state do not reach its source, and that the tables keep
 * their index ranges. The copy is changed in plain tables and nested result sets, then the source
 * is read back.
 */
#include "platform/Errors.h"
#include "results/ResultState.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(ResultState, CopyIsIndependent) {
    // Held on the heap, since the balance table alone has 3 · 26 · 202 = 15,756 elements.
    auto a = std::make_unique<ResultState>();
    a->BalanceByDayTemp(2, 25, 101) = 1.5f;
    a->MultiResult.Fact("0.714285714285714");
    // The item is reached through a handle, so a copy that duplicated only handles would let b's
    // later zero show up in a.
    a->YearResultSet.TotalHeat()->Ene(0, 12.5);
    a->MonthResultSets(1, 3).TotalHeat()->Ene(0, 2.5);
    a->WeekTransmissionSums(2, 2, 2, 24) = 3;
    auto b = std::make_unique<ResultState>(*a);
    b->BalanceByDayTemp(2, 25, 101) = 0;
    b->MultiResult.Fact("0.285714285714286");
    b->MultiResult.SomWintFac(100, 2, 1);
    b->YearResultSet.TotalHeat()->Ene(0, 0);
    b->MonthResultSets(1, 3).TotalHeat()->Ene(0, 0);
    b->WeekTransmissionSums(2, 2, 2, 24) = 0;
    EXPECT_EQ(a->BalanceByDayTemp(2, 25, 101), 1.5f);
    EXPECT_EQ(a->MultiResult.Fact(), "0.714285714285714");
    EXPECT_EQ(a->YearResultSet.TotalHeat()->Ene(0), 12.5f);
    EXPECT_EQ(a->MonthResultSets(1, 3).TotalHeat()->Ene(0), 2.5f);
    EXPECT_FALSE(*a == *b);
    EXPECT_EQ(a->MultiResult.SomWintFac(100, 2), 0);
    EXPECT_EQ(a->WeekTransmissionSums(2, 2, 2, 24), 3);
}

// The balance table's flat element is period + 3·row + 78·(class + 100), class up to 101.
TEST(ResultState, BalanceFlatElementAndBounds) {
    auto r = std::make_unique<ResultState>();
    r->BalanceByDayTemp(1, 2, -100) = 4;
    r->BalanceByDayTemp(2, 25, 101) = 8;
    EXPECT_EQ(r->BalanceFlat(1 + 6), 4);
    EXPECT_EQ(r->BalanceFlat(2 + 75 + 78 * 201), 8);
    // Element 15,755 is the last one, so this is the first index past the end.
    EXPECT_THROW(r->BalanceFlat(15756), RangeError);
    EXPECT_THROW(r->BalanceByDayTemp(0, 26, 0), RangeError);
    using R = ResultState;
    EXPECT_EQ(decltype(R::HeatPowerByClass)::upper(1), 3);
    EXPECT_EQ(decltype(R::CoolPowerByClass)::upper(1), 1);
    EXPECT_EQ(decltype(R::HourSolarShare)::lower(0), -1);
}

}  // namespace
}  // namespace kd7
