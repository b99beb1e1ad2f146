// The time share by which a combined run weighs each time zone of a batch
// description: days of the week over 7, per cent over 100, and a kind it does
// not know keeps the preceding zone's share.
#include "session/CombinedRun.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(CombinedTimeShare, DaysPerCentAndAnUnknownKind) {
    struct Case {
        int zones;
        std::int16_t sort[2];
        float time[2];
        float share[2];
    };
    const Case cases[] = {
        {1, {0, 0}, {5, 0}, {1, 1}},                   // one zone is the whole time
        {2, {0, 0}, {5, 2}, {5.0f / 7, 2.0f / 7}},     // workdays and weekend
        {2, {1, 1}, {70, 30}, {0.7f, 0.3f}},           // per cent
        {2, {1, 5}, {40, 90}, {0.4f, 0.4f}},           // kind 5: the preceding zone's share
        {2, {5, 0}, {40, 2}, {0, 2.0f / 7}},           // … and 0 for the first zone
    };
    for (const Case& c : cases) {
        BatchTable t;
        t.Bv_ZonAntalTime = static_cast<std::int16_t>(c.zones);
        for (int i = 1; i <= 2; ++i) {
            t.Bv_BatchFiler(i, 0).TimeSort = c.sort[i - 1];
            t.Bv_BatchFiler(i, 0).Time = c.time[i - 1];
        }
        for (int i = 1; i <= c.zones; ++i)
            EXPECT_FLOAT_EQ(CombinedTimeShare(t, i), c.share[i - 1]) << c.zones << " zones, zone " << i;
    }
}

}  // namespace
}  // namespace kd7
