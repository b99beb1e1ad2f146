// The combined regulation check's rows: a limit the edition sets gives a
// verdict; 9999, 0 or a negative limit (an edition without rules) is shown
// as "-" and never as met or not met.
#include "analysis/combined/CombinedResultTable.h"

#include "model/regulation/BBR_Class.h"
#include "model/regulation/BBR_Zoner_Class.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::string Text(int n) { return n == 9427 ? "Godkänd" : n == 9428 ? "Ej godkänd" : "#" + std::to_string(n); }

TEST(CombinedCheckRows, OnlyASetLimitGivesAVerdict) {
    BBR_Class c;
    c.Byggnadens_primärenergital = 80;
    c.SpecifikEnergi_Max = 70;   // not met
    c.UM_Ärvärde = 0.4f;
    c.UM_Max = 0;                // no rules
    c.Effekt_ÄrVärde = 3;
    c.Effekt_MaxInstallerad = -1;
    BBR_Zon_Class z;
    z.SetZone(c, 100);
    auto rows = CombinedCheckRows(z, {0, 0, 0, 0}, Text);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].limit, "70.00");
    EXPECT_EQ(rows[0].verdict, "Ej godkänd");
    EXPECT_TRUE(rows[0].failed);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(rows[i].limit, "-") << i;
        EXPECT_EQ(rows[i].verdict, "") << i;
        EXPECT_FALSE(rows[i].failed) << i;
    }
    c.SpecifikEnergi_Max = 9999;
    z.SetZone(c, 100);
    rows = CombinedCheckRows(z, {0, 0, 0, 0}, Text);
    EXPECT_EQ(rows[0].limit, "-");
    EXPECT_EQ(rows[0].verdict, "");
}

}  // namespace
}  // namespace kd7
