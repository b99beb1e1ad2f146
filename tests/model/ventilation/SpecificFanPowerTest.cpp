// The specific fan power at an air flow, checked against hand calculations.
#include "model/ventilation/SpecificFanPower.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// The rows below fill these fields by position, so a new field or a changed order shifts the value
// in each row. The order also differs from that of the call, where sfpd comes before
// exponentOption.
struct Case {
    const char* what;
    // The two options show their effect in mode 0: flow option 2 scales sfpd by (q/qd) to a power,
    // 1.5 for exponentOption 1 and 1 for 0. With q 1 and qd 2 that gives 0.7071 or 1.
    std::int16_t mode, flowOption, exponentOption;
    float sfpd, qd, q, qb, sfpb;
    float expected;
};

// Design point 2 kW/(m³/s) at 2 l/s·m², break point 1 kW/(m³/s) at 0.5 l/s·m²
// unless the case says otherwise.
const Case kCases[] = {
    {"mode 0 constant without the flow option", 0, 1, 1, 2, 2, 1, 0.5f, 1, 2},
    {"mode 0 flow option 2, exponent 1.5: 2·0.5^1.5", 0, 2, 1, 2, 2, 1, 0.5f, 1, 0.70710678f},
    {"mode 0 flow option 2, exponent 1: 2·0.5", 0, 2, 0, 2, 2, 1, 0.5f, 1, 1},
    {"mode 0 flow option 2 at the design flow", 0, 2, 1, 2, 2, 2, 0.5f, 1, 2},
    {"mode 1 halfway: 1 + 1·0.75/1.5", 1, 0, 0, 2, 2, 1.25f, 0.5f, 1, 1.5f},
    {"mode 1 below the break flow is clamped", 1, 0, 0, 2, 2, 0.4f, 0.5f, 1, 1},
    {"mode 1 above the design flow is clamped", 1, 0, 0, 2, 2, 3, 0.5f, 1, 2},
    {"mode 1 with break flow = design flow", 1, 0, 0, 2, 2, 1, 2, 1, 1},
    {"mode 1 at the design flow", 1, 0, 0, 2, 2, 2, 0.5f, 1, 2},
    {"mode 2: 1·0.5^1.5 + 1", 2, 0, 0, 2, 2, 1.25f, 0.5f, 1, 1.35355339f},
    {"mode 2 at the design flow", 2, 0, 0, 2, 2, 2, 0.5f, 1, 2},
    {"mode 2 with SFPb >= SFPd", 2, 0, 0, 2, 2, 1, 0.5f, 3, 3},
    {"mode 2 with SFPb >= SFPd at the design flow", 2, 0, 0, 2, 2, 2, 0.5f, 3, 3},
    {"mode 3: 1·0.5 + 1", 3, 0, 0, 2, 2, 1.25f, 0.5f, 1, 1.5f},
    {"mode 3 at the design flow", 3, 0, 0, 2, 2, 2, 0.5f, 1, 2},
    {"mode 4 at the design flow (no addition)", 4, 0, 0, 2, 2, 2, 0.5f, 1, 2},
    {"mode 4 at a quarter of the design flow: 2·0.25^1.5 + min(0.02, 1)", 4, 0, 0, 2, 2, 0.5f, 0.5f, 1, 0.27f},
    {"mode 4 above a quarter: 2·0.75^1.5", 4, 0, 0, 2, 2, 1.5f, 0.5f, 1, 1.29903811f},
    {"mode 5 at the design flow", 5, 0, 0, 2, 2, 2, 0.5f, 1, 2},
    {"mode 5 at 0.2: 2·0.1 + 2^2.5/100·2", 5, 0, 0, 2, 2, 0.2f, 0.5f, 1, 0.31313708f},
    {"mode 5 at 0.2, addition limited by SFPb 0.05", 5, 0, 0, 2, 2, 0.2f, 0.5f, 0.05f, 0.25f},
    {"mode 6 constant", 6, 2, 1, 2, 2, 1, 0.5f, 1, 2},
    {"mode 2 with the break flow above the design flow", 2, 0, 0, 2, 2, 3, 2.5f, 1, 1},
    {"mode 3 with the break flow above the design flow", 3, 0, 0, 2, 2, 3, 2.5f, 1, 1},
};

TEST(GetSFP_foraflow, ModesAgainstHandCalculations) {
    for (const Case& c : kCases) {
        // A new dialog for each row, so a message raised by one case can't fail the next.
        ScriptedUserDialogs ui;
        EXPECT_NEAR(GetSFP_foraflow(c.mode, c.flowOption, c.sfpd, c.exponentOption, c.qd, c.q, c.qb, c.sfpb, ui),
                    c.expected, 1e-5)
            << c.what;
        // All rows use modes 0 to 6, which must be calculated without a word to the user.
        EXPECT_TRUE(ui.said().empty()) << c.what;
    }
}

TEST(GetSFP_foraflow, NoFlowOrNoDesignFlowGivesTheDesignValueInEveryMode) {
    for (std::int16_t mode = 0; mode <= 6; ++mode) {
        ScriptedUserDialogs ui;
        // Flow option 2 matters here: scaled by flow, mode 0 would give 2.5·0^1.5 = 0 instead of
        // 2.5. The design value 2.5 also differs from the other arguments, so returning the wrong
        // one is noticed.
        EXPECT_EQ(GetSFP_foraflow(mode, 2, 2.5f, 1, 2, 0, 0.5f, 1, ui), 2.5f) << mode;
        EXPECT_EQ(GetSFP_foraflow(mode, 2, 2.5f, 1, 2, -1, 0.5f, 1, ui), 2.5f) << mode;
        // The flow is positive here and the design flow 0, so a ratio q/qd would divide by zero.
        EXPECT_EQ(GetSFP_foraflow(mode, 2, 2.5f, 1, 0, 1, 0.5f, 1, ui), 2.5f) << mode;
    }
}

TEST(GetSFP_foraflow, AnUnknownModeIsToldAndGivesTheDesignValue) {
    ScriptedUserDialogs ui;
    EXPECT_EQ(GetSFP_foraflow(7, 0, 2, 0, 2, 1, 0.5f, 1, ui), 2.0f);
    // ASSERT ends the test here if nothing was said, since messages()[0] must not be read from an
    // empty list.
    ASSERT_EQ(ui.messages().size(), 1u);
    // The whole text is compared, spelling included, with the mode number at its end.
    EXPECT_EQ(ui.messages()[0], "Cant handle index in rutine GetSFP_foraflow index=7");
}

}  // namespace
}  // namespace kd7
