/*
 * Checks how the older two-flow switch and system type become a Fantype through SetFromOld, and
 * how SetOldData turns that back into a switch. The trip loses detail: system type 2 gives Fantype
 * 2, which comes back as 0 whatever the switch was.
 */
#include "model/ventilation/KD7_2012_HVAC.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(KD7_2012_HVACTest, FanTypeFromTheTwoFlowSwitchAndSystemType) {
    struct Case {
        std::int16_t twoFlow, systemType, fantype, twoFlowAfter;
    };
    const Case cases[] = {
        {-1, 1, 1, 1},  // a stored -1 counts as on, and comes back as 1
        {1, 1, 1, 1},  {0, 1, 0, 0},
        {1, 2, 2, 0},  {0, 2, 2, 0},  {-1, 2, 2, 0},
        {1, 0, 0, 0},  {1, 3, 0, 0},
    };
    for (const Case& c : cases) {
        KD7_2012_HVAC h;
        // Non-zero beforehand, so the zeros expected below prove that SetFromOld resets these
        // fields.
        h.MaxFlow1 = 9;
        h.DiffDayAndNight = 1;
        h.SetFromOld(2, c.twoFlow, c.systemType);
        EXPECT_EQ(h.Fantype, c.fantype) << c.twoFlow << " " << c.systemType;
        EXPECT_EQ(h.MaxFlow1, 0);
        EXPECT_EQ(h.DiffDayAndNight, 0);
        EXPECT_EQ(h.StartTimeHour1, 8);
        EXPECT_EQ(h.StartTimeHour2, 18);
        EXPECT_EQ(h.ControlPoints1_1, -20);
        EXPECT_EQ(h.ControlPoints2_2, 20);
        std::int16_t twoFlow = c.twoFlow;
        h.SetOldData(twoFlow);
        EXPECT_EQ(twoFlow, c.twoFlowAfter) << c.twoFlow << " " << c.systemType;
    }
}

TEST(KD7_2012_HVACTest, UnknownUserDayAndFanTypes) {
    KD7_2012_HVAC h;
    h.MaxFlow2 = 3;
    // The user day is refused before any field is reset, so MaxFlow2 keeps its 3.
    EXPECT_THROW(h.SetFromOld(3, 1, 1), RangeError);
    EXPECT_THROW(h.SetFromOld(0, 1, 1), RangeError);
    EXPECT_EQ(h.MaxFlow2, 3);
    // A Fantype without a counterpart leaves the caller's switch untouched, even at -1.
    h.Fantype = 7;
    std::int16_t twoFlow = -1;
    h.SetOldData(twoFlow);
    EXPECT_EQ(twoFlow, -1);

    KD7_2012_HVAC copy;
    copy.CopyOf(h);
    EXPECT_EQ(copy.MaxFlow2, 3);
    EXPECT_EQ(copy.Fantype, 7);
    // Copying onto itself must not clear the fields first.
    copy.CopyOf(copy);
    EXPECT_EQ(copy.MaxFlow2, 3);
}

}  // namespace
}  // namespace kd7
