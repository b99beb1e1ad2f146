/*
 * Pins down the arithmetic of FysikalClass, which holds powers, energies and their costs for
 * period 0 (the whole), 1 (day) and 2 (night), beside a table of energies by class. The tests fill
 * objects through setters, apply an operation and read the result through getters of the same
 * names. Some operations work out period 0 from the two parts and others treat it like them, so it
 * matters which period a test reads. The simple accessors ignore a bad period, while the class
 * table and several combining operations raise RangeError.
 */
#include "platform/Errors.h"
#include "results/FysikalClass.h"
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kd7;

namespace {

// A quantity with the same five values in every period.
FysikalClass Filled(float eff, float ene, float kostEff = 0, float kostEne = 0, float maxEff = 0) {
    // Period 0 gets the same value as the parts, not their sum. That exposes operations that
    // recompute it: energies 1 and 2 added give 3 in each part, but 6 in period 0.
    FysikalClass q;
    for (int p = 0; p <= 2; ++p) {
        q.Eff(p, eff);
        q.Ene(p, ene);
        q.KostEff(p, kostEff);
        q.KostEne(p, kostEne);
        q.MaxEff(p, maxEff);
    }
    return q;
}

}  // namespace

TEST(FysikalClass, GuardedAccessorsIgnoreAPeriodOutsideTheDay) {
    FysikalClass q = Filled(4, 5, 6, 7, 8);
    EXPECT_EQ(q.Eff(3), 0);
    EXPECT_EQ(q.Ene(-1), 0);
    EXPECT_EQ(q.MaxEff(3), 0);
    // The second argument is the period, so it is the 7 that makes this read 0.
    EXPECT_EQ(q.SelectType(0, 7), 0);
    q.KostEne(5, 99);
    q.Eff(-1, 99);
    q.Ene_Add(3, 99);
    q.Eff_Add(-2, 99);
    q.EneK(3, 1);
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(q.KostEne(p), 7);
        EXPECT_EQ(q.Eff(p), 4);
        EXPECT_EQ(q.Ene(p), 5);
    }
}

// The class table is made on the first write that can change it; before,
// it reads as zeros, still checks its subscripts and equals a table of
// zeros, and copies keep what it holds.
TEST(FysikalClass, ClassEnergiesBeforeTheFirstWriteReadAsZeros) {
    FysikalClass fresh;
    EXPECT_EQ(fresh.Energy(1, 0), 0.0f);
    // Equality treats -0 and +0 as the same number, so the sign bit has to be tested separately.
    EXPECT_FALSE(std::signbit(fresh.Energy(1, 0)));
    EXPECT_THROW(fresh.Energy(0, 101), RangeError);
    EXPECT_THROW(fresh.Energy(3, 0, 0.0), RangeError);
    EXPECT_THROW(fresh.AddEnergy(-1, 0, 0.0), RangeError);

    FysikalClass zeros;
    // Writing 1 and then 0 leaves a table that exists but holds zeros, which must equal one that
    // was never made, whichever side it stands on.
    zeros.Energy(2, 50, 1.0);
    zeros.Energy(2, 50, 0.0);
    EXPECT_TRUE(fresh == zeros);
    EXPECT_TRUE(zeros == fresh);
    // Adding zero keeps +0; a stored -0 is a different number.
    FysikalClass added;
    // In floating point +0 + -0 is +0, so an add must read as +0 even if no table was there
    // before. The setter below stores the sign as given.
    added.AddEnergy(0, 3, -0.0);
    EXPECT_FALSE(std::signbit(added.Energy(0, 3)));
    FysikalClass negative;
    negative.Energy(0, 3, -0.0);
    EXPECT_TRUE(std::signbit(negative.Energy(0, 3)));

    FysikalClass held;
    held.AddEnergy(1, -7, 2.5);
    EXPECT_FALSE(fresh == held);
    FysikalClass copy = held;
    EXPECT_TRUE(copy == held);
    copy.AddEnergy(1, -7, 1);
    EXPECT_EQ(held.Energy(1, -7), 2.5f);  // a copy shares nothing
    // The source has no class energies written, yet the 3.5 held by the target must not survive
    // the assignment.
    copy = fresh;
    EXPECT_EQ(copy.Energy(1, -7), 0.0f);
    held.ZeroEnergy();
    EXPECT_TRUE(held == fresh);
    EXPECT_THROW(held.Energy(0, -101), RangeError);
}

TEST(FysikalClass, UnguardedOperationsRaiseAnIndexError) {
    FysikalClass q;
    // Classes run from -100 to 100 and periods from 0 to 2. These two writes hit opposite corners,
    // and the calls below step just outside.
    q.AddEnergy(0, -100, 1.5);
    q.AddEnergy(2, 100, 2.5);
    EXPECT_EQ(q.Energy(0, -100), 1.5f);
    EXPECT_EQ(q.Energy(2, 100), 2.5f);
    EXPECT_THROW(q.AddEnergy(0, 101, 1), RangeError);
    EXPECT_THROW(q.Energy(3, 0), RangeError);
    EXPECT_THROW(q.InitMax(3, 0, 1), RangeError);
    // The period is valid and only the class is wrong, so the subscript must be checked before the
    // power is raised from 0 to 1.
    EXPECT_THROW(q.InitMax(1, -101, 1), RangeError);
    EXPECT_THROW(q.CalcCost(2, -1), RangeError);
    EXPECT_THROW(q.AddSimpX(1, 1, 3), RangeError);
    EXPECT_THROW(q.SetMax(1, 3), RangeError);
    EXPECT_THROW(q.AddSimp(1, 3), RangeError);
    EXPECT_EQ(q.Eff(1), 0);  // the failing InitMax changed nothing
}

TEST(FysikalClass, EnergiesAreLimitedToTenToTheTwelfth) {
    FysikalClass q;
    q.Ene(1, 2e12);
    EXPECT_EQ(q.Ene(1), 1e12f);
    q.Ene(2, -3e12);  // only values above the limit are limited
    EXPECT_EQ(q.Ene(2), -3e12f);
    q.Ene(0, 100);
    q.Ene_Add(0, 5e12);
    // Single-precision numbers lie 65536 apart at this size, so the 100 is rounded away and the
    // expected value equals 1e12f.
    EXPECT_EQ(q.Ene(0), float(1e12 + 100));
    q.Ene(0, 0);
    q.Ene_Add(0, -4e12);
    EXPECT_EQ(q.Ene(0), -4e12f);
    q.Ene(1, 0);
    // The amount is limited before it is subtracted: 7e12 becomes 1e12, and 0 - 1e12 is stored. A
    // negative result is not limited itself.
    q.Ene_Sub(1, 7e12);
    EXPECT_EQ(q.Ene(1), -1e12f);
    // Powers are not limited, but a value beyond single precision is an error.
    q.Eff(1, 5e12);
    EXPECT_EQ(q.Eff(1), 5e12f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38. The error comes before the
    // store, so the old power stays.
    EXPECT_THROW(q.Eff(1, 1e39), RangeError);
    EXPECT_EQ(q.Eff(1), 5e12f);
}

TEST(FysikalClass, InitMaxKeepsTheLargestPowerAndClipsAtZero) {
    struct {
        float before, power;
        int clip;
        float expect;
    } cases[] = {
        {-5, -3, 0, 0},   // clip 0: never negative
        {-5, -3, 1, -3},  // the largest negative power stays
        {-5, -3, 7, -3},  // any clip but 0 counts as no clip
        {2, 9, 0, 9},
        {9, 2, 1, 9},
    };
    for (const auto& c : cases) {
        // InitMax compares with the power already held, so each case needs a fresh object.
        FysikalClass q;
        q.Eff(2, c.before);
        q.InitMax(2, 40, c.power, c.clip);
        EXPECT_EQ(q.Eff(2), c.expect) << c.before << " " << c.power << " clip " << c.clip;
    }
    FysikalClass q;
    q.Eff(2, -5);
    q.InitMax(2, 40, -3);  // absent clip is 1
    EXPECT_EQ(q.Eff(2), -3);
}

TEST(FysikalClass, SumDayTakesTheLargerPowerAndTheSumOfEnergies) {
    FysikalClass q;
    q.Eff(1, 10);
    q.Eff(2, 7);
    q.Ene(1, 3);
    q.Ene(2, 4);
    q.KostEff(1, 1);
    q.KostEff(2, 2);
    q.KostEne(1, 0.5);
    q.KostEne(2, 0.25);
    // Powers of the two parts are not added: max(10, 7) = 10, while the energies give 3 + 4 = 7.
    // Each cost follows the rule of its own quantity.
    q.SumDay();
    EXPECT_EQ(q.Eff(0), 10);
    EXPECT_EQ(q.Ene(0), 7);
    EXPECT_EQ(q.KostEff(0), 2);
    EXPECT_EQ(q.KostEne(0), 0.75f);
}

TEST(FysikalClass, SetMinLiftsSmallMagnitudesToTheLimit) {
    FysikalClass q;
    q.Ene(1, 0);
    q.Ene(2, -5e-11);
    q.Ene(0, -1);
    q.Eff(1, 3e-11);
    q.Eff(2, 2);
    q.KostEne(1, 0);
    // The comparison uses the magnitude: 5e-11 is below the limit and is replaced, sign included,
    // while -1 is above it and stays.
    q.SetMin(1e-10f);
    EXPECT_EQ(q.Ene(1), 1e-10f);
    EXPECT_EQ(q.Ene(2), 1e-10f);  // a small negative value becomes +limit
    EXPECT_EQ(q.Ene(0), -1);
    EXPECT_EQ(q.Eff(1), 1e-10f);
    EXPECT_EQ(q.Eff(2), 2);
    EXPECT_EQ(q.Eff(0), 1e-10f);
    EXPECT_EQ(q.KostEne(1), 0);  // costs untouched
}

TEST(FysikalClass, TimeShareTakesTheLargerPowerAreaShareAddsIt) {
    const FysikalClass a = Filled(10, 100, 1, 2, 10);
    FysikalClass b = Filled(20, 40, 3, 4, 20);
    b.Namn("Fläktar");
    b.sNamn("Fl");
    FysikalClass t;
    // Only b's energies and energy costs are weighted here: 100 + 40 × 0.5 = 120 and 2 + 4 × 0.5 =
    // 4. Its powers count in full, max(10, 20) = 20.
    t.AddTime(a, b, 0.5);
    EXPECT_EQ(t.Eff(1), 20);
    EXPECT_EQ(t.MaxEff(1), 20);
    EXPECT_EQ(t.KostEff(1), 3);
    EXPECT_EQ(t.Ene(1), 120);
    EXPECT_EQ(t.KostEne(1), 4);
    EXPECT_EQ(t.Namn(), "Fläktar*");
    EXPECT_EQ(t.sNamn(), "Fl*");
    FysikalClass r;
    r.AddArea(a, b, 0.5);
    EXPECT_EQ(r.Eff(0), 20);  // 10 + 20 × 0.5
    EXPECT_EQ(r.MaxEff(0), 20);
    EXPECT_EQ(r.Ene(0), 120);
    EXPECT_EQ(r.KostEff(0), 2.5f);
    // Share 0 takes a's values but b's names.
    FysikalClass z;
    z.AddTime(a, b, 0);
    // Although a share does not scale b's power, share 0 leaves it out: 10, not 20.
    EXPECT_EQ(z.Eff(2), 10);
    EXPECT_EQ(z.Ene(2), 100);
    EXPECT_EQ(z.Namn(), "Fläktar*");
    // The target may be a source.
    FysikalClass self = Filled(10, 100);
    // Source values must be read before they are overwritten: 100 + 40 × 0.25 = 110. Clearing the
    // target first would give 10.
    self.AddTime(self, b, 0.25);
    EXPECT_EQ(self.Eff(1), 20);
    EXPECT_EQ(self.Ene(1), 110);
}

TEST(FysikalClass, AddWeighsPowersByTheShareAndEnergiesByBoth) {
    const FysikalClass a = Filled(10, 100);
    const FysikalClass b = Filled(30, 40);
    FysikalClass q;
    q.Add(a, b, 2, 0.5);
    EXPECT_EQ(q.Eff(1), 15);   // max(10, 30 × 0.5)
    EXPECT_EQ(q.Ene(1), 140);  // 100 + 40 × 2 × 0.5
    // q still holds 140 from the call before, so 100 shows that Add replaces its target instead of
    // accumulating.
    q.Add(a, b, 2, 0);
    EXPECT_EQ(q.Eff(1), 10);
    EXPECT_EQ(q.Ene(1), 100);
}

TEST(FysikalClass, AddOneAddsEnergiesAndKeepsMaximumPowersAndNames) {
    FysikalClass q = Filled(5, 1, 1, 1, 9);
    q.Namn("a");
    FysikalClass o = Filled(8, 2, 0.5, 3, 50);
    o.Namn("b");
    q.AddOne(o);
    EXPECT_EQ(q.Eff(1), 8);
    EXPECT_EQ(q.KostEff(1), 1);
    EXPECT_EQ(q.Ene(1), 3);
    EXPECT_EQ(q.Ene(0), 6);  // recomputed from the parts
    EXPECT_EQ(q.KostEne(0), 8);
    EXPECT_EQ(q.MaxEff(1), 9);
    EXPECT_EQ(q.Namn(), "a");
    // Energy grows by the share, 3 + 2 × 0.5 = 4. Unlike AddOne, this call also takes the larger
    // MaxEff and appends the name.
    q.AddOneTime(o, 0.5);
    EXPECT_EQ(q.Ene(1), 4);
    EXPECT_EQ(q.MaxEff(1), 50);
    EXPECT_EQ(q.Namn(), "ab");
}

TEST(FysikalClass, MonthIsScaledToItsDaysAndAdded) {
    FysikalClass total;
    FysikalClass month = Filled(4, 0);
    month.Ene(1, 310);
    month.Ene(2, 620);
    total.AddSimpMonth(month, 31, 1);  // all of January
    EXPECT_EQ(total.Ene(1), 310);
    EXPECT_EQ(total.Ene(2), 620);
    EXPECT_EQ(total.Ene(0), 930);
    EXPECT_EQ(total.Eff(0), 4);

    FysikalClass year;
    FysikalClass whole;
    whole.Ene(1, 365);
    year.AddSimpMonth(whole, 73, 0);  // month 0 is the year: 73 / 365
    EXPECT_FLOAT_EQ(year.Ene(1), 73);
    // The scaling is done in the argument itself, so passing the same object again would scale it
    // twice.
    EXPECT_FLOAT_EQ(whole.Ene(1), 73);

    FysikalClass none;
    none.Eff(1, -2);
    FysikalClass m = Filled(6, 50);
    none.AddSimpMonth(m, 0, 2);
    EXPECT_EQ(none.Eff(1), 0);  // clipped at 0
    EXPECT_EQ(m.Eff(1), 0);
    EXPECT_EQ(m.Ene(0), 0);
    EXPECT_EQ(FysikalClass::DaysOfMonth(2), 28);
    EXPECT_EQ(FysikalClass::DaysOfMonth(11), 30);
}

TEST(FysikalClass, SubWithMovesANegativePartIntoTheOther) {
    FysikalClass q;
    q.Ene(1, 10);
    q.Ene(2, 50);
    FysikalClass o;
    o.Ene(1, 30);
    q.SubWith(o, 1);  // day −20, night 50: the day's deficit comes off the night
    EXPECT_EQ(q.Ene(1), 0);
    EXPECT_EQ(q.Ene(2), 30);
    EXPECT_EQ(q.Ene(0), 30);
    FysikalClass r;
    r.Ene(1, 10);
    r.Ene(2, 5);
    FysikalClass big;
    big.Ene(2, 40);
    // The night ends at 5 - 40 = -35, and the day's 10 cannot cover it, so every period becomes 0
    // rather than negative.
    r.SubWith(big, 1);  // nothing left at all
    EXPECT_EQ(r.Ene(0), 0);
    EXPECT_EQ(r.Ene(1), 0);
    EXPECT_EQ(r.Ene(2), 0);
}

TEST(FysikalClass, CopiesLeaveTheClassEnergiesAndSelectTypeChoosesTheFigure) {
    FysikalClass src = Filled(1, 2, 3, 4, 5);
    src.Namn("n");
    src.AddEnergy(1, 10, 77);
    FysikalClass dst;
    dst.AddEnergy(1, 10, 5);
    // CopyOf leaves the target's own 5 in place of the source's 77, whereas plain assignment
    // replaces the class energies too.
    dst.CopyOf(src);
    EXPECT_EQ(dst.Energy(1, 10), 5);
    EXPECT_EQ(dst.MaxEff(2), 5);
    EXPECT_EQ(dst.Namn(), "n");
    FysikalClass back;
    dst.GiveDataTo(back);
    EXPECT_EQ(back.KostEne(1), 4);
    EXPECT_EQ(back.SelectType(0, 1), 2);
    EXPECT_EQ(back.SelectType(3, 1), 5);
    back.ZeroEffect();
    EXPECT_EQ(back.Eff(0), 0);
    EXPECT_EQ(back.Ene(0), 2);
    MapTextTable texts;
    texts.SetStrings(1474, "Fläktar");
    // Text 1476 was never set, so the short name shows its number in angle brackets.
    back.Rename(texts, 1474, 1476);
    EXPECT_EQ(back.Namn(), "Fläktar");
    EXPECT_EQ(back.sNamn(), "<1476>");
}
