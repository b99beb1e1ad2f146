// The supply-air humidity dialog's lines: a one-state climate whose state is
// the coil's largest load shows 100.0 %; no standard year, a letter or a
// state outside the table is a line that says so; with no hour taking part
// there is no ratio ("–").
#include "model/ventilation/gui/calculators/HumInAirPresenter.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(HumInAirPresenter, LinesAndRefusals) {
    HumInAirPresenter f([](int t, int m) { return t == 28 && m == 14 ? 50.0 : 0.0; });
    f.LookPointTemp = "28,4";
    f.LookPointFukt = "14.9";
    f.Calc();
    ASSERT_TRUE(f.last());
    EXPECT_EQ(f.Lines[0].rfind("Kvot är ", 0), 0u);
    EXPECT_EQ(f.Lines[4], "Detta klimat förekommer 50 timmar 50 timmar med detta eller värre, effekt utnyttgas till 100.0%");
    f.ReturnAirPortion = "150";
    f.Calc();
    EXPECT_EQ(f.Lines[0], "Kvot är -1.000");
    // A supply warmer than every hour: no hour takes part, no ratio.
    f.InletAirTemp = "35";
    f.Calc();
    EXPECT_EQ(f.Lines[0], "Kvot är –");

    f.LookPointTemp = "60";
    f.Calc();
    EXPECT_FALSE(f.last());
    EXPECT_NE(f.Lines[0].find("utanför"), std::string::npos);
    f.LookPointTemp = "2a";
    f.Calc();
    EXPECT_EQ(f.Lines[0], "\"2a\" är inget tal.");

    HumInAirPresenter none({});
    EXPECT_FALSE(none.HasClimate());
    EXPECT_NE(none.Lines[0].find("normalårsklimat"), std::string::npos);
}

}  // namespace
}  // namespace kd7
