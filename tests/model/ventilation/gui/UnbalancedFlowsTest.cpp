// The unbalanced-flow calculator against the counterflow effectiveness
// worked by hand: e = 0.75 → NTU 3; Cr 0.5 → E = e^-3, R = 0.5 (1 − E) / (1 − 0.5 E).
#include "model/ventilation/gui/calculators/UnbalancedFlows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

std::string Texts(int n) { return "<" + std::to_string(n) + ">"; }

TEST(UnbalancedFlows, TheEfficiencyReferredToTheLargerFlow) {
    const double hand = 100 * 0.5 * (1 - std::exp(-3.0)) / (1 - 0.5 * std::exp(-3.0));  // 48.72
    struct Case {
        const char *sf, *ef, *eff;
        double expected;
    };
    const Case cases[] = {
        {"100", "100", "75", 75},  // balanced: the typed efficiency
        {"100", "50", "75", hand},
        {"50", "100", "75", hand},  // swapped: the same
        {"100", "50", "100", 50},   // a perfect exchanger: Cr, no overflow
        {"100", "0", "75", 0},      // no flow on one side
        {"0", "0", "75", 75},       // nothing flows: balanced
        {"100", "0.5", "75", 0},    // Cr not above 0.01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sf) + "/" + c.ef + "/" + c.eff);
        const UnbalancedFlowView v = UnbalancedFlows(c.sf, c.ef, c.eff, "l/s", Texts);
        EXPECT_NEAR(v.efficiency, c.expected, 1e-9);
        EXPECT_TRUE(std::isfinite(v.efficiency));
    }
}

TEST(UnbalancedFlows, TheTextsNameTheLargerFlow) {
    UnbalancedFlowView v = UnbalancedFlows("100", "50", "75", "l/s", Texts);
    EXPECT_EQ(v.result, "<7590>48.7% <7591> <7588>");
    EXPECT_EQ(v.after, "% <7592> 100 l/s");
    v = UnbalancedFlows("50", "100", "75", "m³/h", Texts, ',');
    EXPECT_EQ(v.result, "<7590>48,7% <7591> <7589>");
    EXPECT_EQ(v.after, "% <7592> 100 m³/h");
    EXPECT_NEAR(UnbalancedEfficiency(100, 50, 1.0), 50, 1e-9);
}

}  // namespace
}  // namespace kd7
