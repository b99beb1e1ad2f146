/*
 * Checks the helpers that fill or clear a result item, whose index 1 is day, 2 night and 0 the
 * whole day. The whole day is derived from the other two: powers take the larger value, energies
 * the sum. Most tests fill items through SetPartDayNight, so its rules underlie the later
 * expectations.
 */
#include "simulation/accumulation/PartValues.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(PartValues, SetPartDayNightFormsWholeDayFromTheLargerPowerAndTheEnergySum) {
    struct Case {
        double dayPower, nightPower, dayEnergy, nightEnergy;
        float wholePower, wholeEnergy;
    };
    // The last case shows that the larger power is the signed one: -2 beats -6 despite its smaller
    // magnitude. Its energies still add, -10 + 4 = -6.
    for (const Case& c : {Case{3, 5, 30, 70, 5, 100}, Case{5, 3, 30, 70, 5, 100}, Case{4, 4, 1, 2, 4, 3},
                          Case{-2, -6, -10, 4, -2, -6}}) {
        FysikalClass item;
        SetPartDayNight(item, c.dayPower, c.nightPower, c.dayEnergy, c.nightEnergy);
        EXPECT_EQ(item.Eff(1), c.dayPower);
        EXPECT_EQ(item.Eff(2), c.nightPower);
        EXPECT_EQ(item.Eff(0), c.wholePower);
        EXPECT_EQ(item.MaxEff(1), c.dayPower);
        EXPECT_EQ(item.MaxEff(2), c.nightPower);
        EXPECT_EQ(item.MaxEff(0), c.wholePower);
        EXPECT_EQ(item.Ene(1), c.dayEnergy);
        EXPECT_EQ(item.Ene(2), c.nightEnergy);
        EXPECT_EQ(item.Ene(0), c.wholeEnergy);
    }
}

TEST(PartValues, EnergiesAboveTheLimitAreStoredAtTheLimit) {
    FysikalClass item;
    SetPartDayNight(item, 1, 1, 2e12, 5);
    EXPECT_EQ(item.Ene(1), 1e12f);
    EXPECT_EQ(item.Ene(2), 5.0f);
    // At this size a float cannot resolve the extra 5, so the check holds whether or not the sum
    // itself is limited; the next case settles that with 1.2e12.
    EXPECT_EQ(item.Ene(0), 1e12f);
    // Two inputs below the limit whose sum is above it.
    SetPartDayNight(item, 1, 1, 6e11, 6e11);
    EXPECT_EQ(item.Ene(1), 6e11f);
    EXPECT_EQ(item.Ene(0), 1e12f);
}

TEST(PartValues, SumPartDayNightOverwritesOnlyTheWholeDay) {
    FysikalClass item;
    item.Eff(1, 7);
    item.Eff(2, 2);
    item.MaxEff(1, 1);
    item.MaxEff(2, 9);
    item.Ene(1, 10);
    item.Ene(2, 15);
    // Stale whole-day values that the call must replace, not add to: energy becomes 10 + 15 = 25.
    // The cost of 44 must survive.
    item.Eff(0, 100);
    item.Ene(0, 100);
    item.KostEne(0, 44);
    SumPartDayNight(item);
    EXPECT_EQ(item.Eff(0), 7.0f);
    // Each power kind picks its own maximum, so Eff comes from the day here and MaxEff from the
    // night.
    EXPECT_EQ(item.MaxEff(0), 9.0f);
    EXPECT_EQ(item.Ene(0), 25.0f);
    EXPECT_EQ(item.KostEne(0), 44.0f);
    EXPECT_EQ(item.Eff(1), 7.0f);
    EXPECT_EQ(item.MaxEff(2), 9.0f);
    EXPECT_EQ(item.Ene(2), 15.0f);
}

TEST(PartValues, ZeroPartKeepsTheEnergyByClass) {
    FysikalClass item;
    SetPartDayNight(item, 3, 4, 5, 6);
    item.KostEff(1, 2);
    item.KostEne(2, 3);
    // The energy stored per class is separate from the period totals, and ZeroPart must leave it
    // alone.
    item.Energy(1, -20, 12.5);
    ZeroPart(item);
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(item.Eff(p), 0.0f);
        EXPECT_EQ(item.MaxEff(p), 0.0f);
        EXPECT_EQ(item.Ene(p), 0.0f);
        EXPECT_EQ(item.KostEff(p), 0.0f);
        EXPECT_EQ(item.KostEne(p), 0.0f);
    }
    EXPECT_EQ(item.Energy(1, -20), 12.5f);
}

TEST(PartValues, ClearYearPartsClearsTheBalanceItemsAndKeepsGainsAndLosses) {
    ResultatClass year;
    SetPartDayNight(*year.HeatRad(), 10, 20, 100, 200);
    SetPartDayNight(*year.CoolMachEl(), 1, 2, 3, 4);
    SetPartDayNight(*year.TotalHeat(), 1, 2, 3, 4);
    SetPartDayNight(*year.SolarPart(), 5, 6, 7, 8);
    SetPartDayNight(*year.AuxPart(), 5, 6, 7, 8);
    SetPartDayNight(*year.Transmission(1, 3), 5, 6, 7, 8);
    ClearYearParts(year);
    EXPECT_EQ(year.HeatRad()->Ene(0), 0.0f);
    EXPECT_EQ(year.HeatRad()->MaxEff(2), 0.0f);
    EXPECT_EQ(year.CoolMachEl()->Eff(1), 0.0f);
    EXPECT_EQ(year.TotalHeat()->Ene(1), 0.0f);
    // Kept items still hold what SetPartDayNight formed: energy 7 + 8 = 15, and below, power
    // max(5, 6) = 6.
    EXPECT_EQ(year.SolarPart()->Ene(0), 15.0f);
    EXPECT_EQ(year.AuxPart()->Eff(0), 6.0f);
    EXPECT_EQ(year.Transmission(1, 3)->Ene(2), 8.0f);
}

}  // namespace
}  // namespace kd7
