// Hygienic flows against hand figures: 10 persons on 100 m² at 10 l/s each
// is 1.00 l/s m²; at 7 l/s plus 0.35 l/s m² it is 0.70 + 0.35 = 1.05. Two
// room types of 40 % and 60 % of the floor share the area term
// 0.35 · 0.4 + 0.35 · 0.6 = 0.35. Persons are the load times the diversity.
#include "model/ventilation/HygienicFlow.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

void Persons(LoadState& l, int r, float n, float diversity = 1) {
    for (int u = 1; u <= 2; ++u)
        for (int b = 1; b <= 2; ++b)
            for (int c = 1; c <= 2; ++c) {
                l.Lv_Load(u, 5, b, c, r) = n;
                l.Lv_SamEne(u, 2, b, c, r) = diversity;
            }
}

TEST(HygienicFlow, OneRoomTypeByEveryRule) {
    LoadState l;
    l.Ll_Max_rumstyper = 1;
    Persons(l, 1, 20, 0.5f);  // 10 persons
    const double expected[kHygienicRules] = {1.05, 0.8, 1.0, 1.2, 1.5};
    for (int o = 0; o < kHygienicRules; ++o) {
        const auto f = HygienicFlowsOf(l, 100, o);
        ASSERT_TRUE(f) << o;
        for (int u = 1; u <= 2; ++u)
            for (int b = 1; b <= 2; ++b)
                for (int c = 1; c <= 2; ++c) EXPECT_NEAR(f->at(u, b, c), expected[o], 1e-9) << o;
    }
    // The night, summer and holiday columns are their own.
    l.Lv_Load(1, 5, 2, 1, 1) = 4;
    EXPECT_NEAR(HygienicFlowsOf(l, 100, 2)->at(1, 2, 1), 0.2, 1e-9);
    EXPECT_NEAR(HygienicFlowsOf(l, 100, 2)->at(1, 1, 1), 1.0, 1e-9);
}

TEST(HygienicFlow, SeveralRoomTypesNoneAndNoFloor) {
    LoadState l;
    l.Ll_Max_rumstyper = 2;
    Persons(l, 1, 4);
    Persons(l, 2, 6);
    l.Lv_diff_area(1) = 40;
    l.Lv_diff_area(2) = 60;
    // Room type 0 is never counted.
    Persons(l, 0, 50);
    EXPECT_NEAR(HygienicFlowsOf(l, 100, 0)->at(1, 1, 1), (10 * 7 + 100 * 0.35) / 100, 1e-9);
    EXPECT_NEAR(HygienicFlowsOf(l, 100, 4)->at(2, 2, 2), 10 * 15 / 100.0, 1e-9);
    l.Ll_Max_rumstyper = 0;
    EXPECT_EQ(HygienicFlowsOf(l, 100, 0)->at(1, 1, 1), 0.0);
    EXPECT_FALSE(HygienicFlowsOf(l, 0, 2));
}

}  // namespace
}  // namespace kd7
