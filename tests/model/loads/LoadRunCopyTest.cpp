// The run's copy of the loads holds what a run changes of them, taken from
// the input at each run's start whatever an earlier run left in it.
#include "model/loads/LoadState.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// Loads whose every level, factor and switch tells where it stands.
std::unique_ptr<LoadState> Numbered(float offset) {
    // The offset shifts every figure, so two sets made with different offsets differ in each slot
    // and a leftover from one shows up against the other.
    auto l = std::make_unique<LoadState>();
    // Each index has a stride wider than all the inner ones together, so no two levels are equal.
    // For example u = 1, k = 1, a = 1, b = 1, n = 0 gives 100000 + 30000 + 1000 + 200 = 131200.
    for (int u = 1; u <= 2; ++u)
        for (int k = -2; k <= 5; ++k)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    for (int n = 0; n <= 100; ++n)
                        l->Lv_Load(u, k, a, b, n) = offset + 100000.0f * u + 10000.0f * (k + 2) + 1000.0f * a +
                                                    200.0f * b + static_cast<float>(n);
    for (int u = 1; u <= 2; ++u)
        for (int k = 1; k <= 3; ++k) {
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    for (int n = 0; n <= 100; ++n) {
                        // Halves and quarters of small whole numbers are exact in a float, so the
                        // test can compare with != and needs no tolerance.
                        l->Lv_SamEne(u, k, a, b, n) = offset + 0.5f * n + k;
                        l->Lv_SamEff(u, k, a, b, n) = offset - 0.25f * n - a;
                    }
            for (int n = 0; n <= 100; ++n) l->LI_Different_in_Year(u, k, n) = static_cast<std::int16_t>(offset + n + u);
        }
    l->HotWaterModel.SummerTemp = offset + 12;
    l->HotWaterModel.WinterTemp = offset - 3;
    return l;
}

TEST(LoadRunCopy, StartTakesKindsOneToThreeOfTheInputWhateverTheCopyHeld) {
    const auto input = Numbered(0);
    const auto earlier = Numbered(7);
    LoadRunCopy fresh;
    fresh.Start(*input);
    LoadRunCopy kept;
    kept.Start(*earlier);
    // An earlier run's scheduled levels and type-2 copies.
    kept.Lv_Load(2, 3, 2, 2, 100) = -1;
    kept.Lv_SamEff(1, 2, 1, 1, 5) = 1;
    kept.LI_Different_in_Year(2, 1, 4) = 9;
    kept.HotWaterSummerTemp = 30;
    kept.Start(*input);
    for (const LoadRunCopy* c : {&fresh, &kept}) {
        // Mismatches are counted and checked once, which keeps a broken copy from printing
        // thousands of failures.
        int wrong = 0;
        for (int u = 1; u <= 2; ++u)
            for (int k = 1; k <= 3; ++k) {
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b)
                        for (int n = 0; n <= 100; ++n)
                            wrong += c->Lv_Load(u, k, a, b, n) != input->Lv_Load(u, k, a, b, n) ||
                                     c->Lv_SamEne(u, k, a, b, n) != input->Lv_SamEne(u, k, a, b, n) ||
                                     c->Lv_SamEff(u, k, a, b, n) != input->Lv_SamEff(u, k, a, b, n);
                for (int n = 0; n <= 100; ++n)
                    wrong += c->LI_Different_in_Year(u, k, n) != input->LI_Different_in_Year(u, k, n);
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(c->HotWaterSummerTemp, 12.0f);
        EXPECT_EQ(c->HotWaterWinterTemp, -3.0f);
    }
    // Equality shows that nothing of the earlier run is left. The single changed level after it
    // shows that the comparison does look at the levels.
    EXPECT_TRUE(kept == fresh);
    kept.Lv_Load(1, 1, 1, 1, 0) += 1;
    EXPECT_FALSE(kept == fresh);
}

}  // namespace
}  // namespace kd7
