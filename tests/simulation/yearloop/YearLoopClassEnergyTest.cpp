// The per-class energies of a result set kept for the second user-day type:
// saved, cleared and put back cell by cell; nothing saved clears them.
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "simulation/accumulation/ClassEnergies.h"

#include <gtest/gtest.h>

#include <vector>

namespace kd7 {
namespace {

TEST(ClassEnergies, SavedClearedAndPutBack) {
    ResultatClass set;
    set.HeatBatt()->AddEnergy(1, -100, 5.0);
    set.Transmission(2, 24)->AddEnergy(0, 100, 7.0);
    set.user(5, 2)->AddEnergy(2, 3, -1.5);
    const int before = set.QuantityCount();
    std::vector<float> saved;
    SaveClassEnergies(set, saved);
    EXPECT_EQ(set.QuantityCount(), before);  // the absent ventilation items stay absent
    ClearClassEnergies(set);
    EXPECT_EQ(set.HeatBatt()->Energy(1, -100), 0.0f);
    EXPECT_EQ(set.Transmission(2, 24)->Energy(0, 100), 0.0f);
    set.HeatHX()->AddEnergy(0, 0, 9.0);  // replaced by the saved table
    RestoreClassEnergies(set, saved);
    EXPECT_EQ(set.HeatBatt()->Energy(1, -100), 5.0f);
    EXPECT_EQ(set.Transmission(2, 24)->Energy(0, 100), 7.0f);
    EXPECT_EQ(set.user(5, 2)->Energy(2, 3), -1.5f);
    EXPECT_EQ(set.HeatHX()->Energy(0, 0), 0.0f);
    // A second type run without a first (nothing saved) starts from nothing.
    RestoreClassEnergies(set, {});
    EXPECT_EQ(set.HeatBatt()->Energy(1, -100), 0.0f);
    // The other values of the quantities are not touched.
    set.HeatBatt()->Ene(1, 3.0);
    ClearClassEnergies(set);
    EXPECT_EQ(set.HeatBatt()->Ene(1), 3.0f);
}

}  // namespace
}  // namespace kd7
