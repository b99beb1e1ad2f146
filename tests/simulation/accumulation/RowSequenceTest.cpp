#include "platform/Errors.h"
#include "simulation/accumulation/PartAccumulation.h"
#include "CountingNotices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace kd7 {
namespace {

using QuietNotices = test::CountingNotices;

// A class loop's worth of rows, single additions and maxima posted through a
// class part, and the same posted one call per item: the month sets must
// agree to the bit (the sign of a zero and NaN included), whatever the
// order in which zeros, negative, NaN and infinite powers meet an item.
struct RowSequenceFixture : ::testing::Test {
    RunState run;
    LoadState loads;
    ClimateTables tables;
    QuietNotices notices;
    static constexpr int kRow = 25;
    // Classes in different months, three sharing January; class 30 lies in
    // July only, class 35 has negative class hours, class 40 so few that a
    // small negative power adds a -0 energy.
    static constexpr int kClasses[] = {-10, 2, 30, 35, 40};
    static constexpr int kClassCount = 5;

    RowSequenceFixture() {
        run.USERDAY_I = 1;
        run.Kv_MonthShareRun(1, -10) = 0.5f;
        run.Kv_MonthShareRun(2, -10) = 0.3f;
        run.Kv_MonthShareRun(12, -10) = 0.2f;
        run.Kv_MonthShareRun(1, 2) = 0.25f;
        run.Kv_MonthShareRun(4, 2) = 0.75f;
        run.Kv_MonthShareRun(7, 30) = 1.0f;
        run.Kv_MonthShareRun(8, 35) = 1.0f;
        run.Kv_MonthShareRun(1, 40) = 0.5f;
        run.Kv_MonthShareRun(2, 40) = 0.5f;
        for (const int t : kClasses) tables.Kl_TempDistribution1(0, t) = 40;
        loads.Ll_MonthFlags(1) = 0;
        for (int c = 0; c <= 10; ++c)
            for (int m = 1; m <= 12; ++m) loads.Lv_MonthFraction(c, m) = 1.0f;
    }

    // Every value of every month item of both user-day types, as bits, a NaN
    // as the one quiet NaN: C++ leaves a NaN's sign and payload to the
    // operand order the compiler picks (an optimised build may swap the
    // operands of an addition, and x86 then passes on the other NaN), so of a
    // NaN only that it is one is compared; every other value to the bit, the
    // sign of a zero included.
    static std::vector<std::uint32_t> Bits(ResultState& r) {
        std::vector<std::uint32_t> out;
        for (int u = 1; u <= 2; ++u)
            for (int m = 1; m <= 12; ++m)
                for (int slot = 0; slot < ResultatClass::kSlotCount; ++slot) {
                    const FysikalClass* q = r.MonthResultSets(u, m).UnitAt(slot);
                    if (!q) continue;
                    for (int p = 0; p <= 2; ++p)
                        for (const float v : {q->Ene(p), q->Eff(p), q->MaxEff(p), q->KostEff(p), q->KostEne(p)})
                            out.push_back(std::isnan(v) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(v));
                }
        return out;
    }

    // A fixed pseudo-random course (the same every run): mostly zeros of
    // either sign and positive powers, now and then a negative, NaN or
    // infinite one, a single addition or maximum of another sign between the
    // rows, a class part with negative hours, and a change of user-day type.
    void Post(ResultState& into, bool asPart) {
        std::uint32_t state = 12345;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return state >> 8;
        };
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float odd[] = {-1.5f, -0.0f, nan, inf, -inf, 1e30f, -1e-20f};
        constexpr unsigned kOdd = 7;
        MonthPartAccumulator a(into, run, loads, tables, notices);
        const int first = ResultatClass::TransmissionSlot(1, 0);
        for (int step = 0; step < 600; ++step) {
            if (step == 300) run.USERDAY_I = 2;
            if (step == 450) run.USERDAY_I = 1;
            const int t = kClasses[next() % kClassCount];
            const int dp = static_cast<int>(next() % 3);
            const float hours = t == 35   ? -20.0f
                                : t == 40 ? 1e-30f
                                          : 50.0f + static_cast<float>(next() % 100);
            float powers[kRow];
            for (float& p : powers) {
                const auto pick = next() % 16;
                p = pick < 9 ? 0.0f : pick < 13 ? static_cast<float>(next() % 1000) / 8 : odd[next() % kOdd];
            }
            // One position stays zero throughout and one other stays positive
            // (the single additions go to the positions after them).
            powers[4] = 0.0f;
            powers[5] = 3.0f;
            const int other = first + 6 + static_cast<int>(next() % (kRow - 6));
            const float otherPower = odd[next() % kOdd];
            if (asPart) {
                MonthPartAccumulator::ClassPart part(a, t, dp, hours);
                // Every other row tells that its (empty) after-step is idle:
                // its known zeros are then passed over whole.
                if (step % 2 == 0) part.AddRow(first, powers, kRow, [](int) {});
                else part.AddRow(first, powers, kRow, [](int) {}, [](int) { return true; });
                switch (next() % 4) {
                case 0: part.Add(other, otherPower); break;
                case 1: part.Max(other, otherPower); break;
                case 2: a.AddSingleToSlot(other, otherPower, hours, t, dp); break;
                default: a.AddToPart("Transmission", otherPower, hours, t, dp, 1, other - first); break;
                }
            } else {
                for (int n = 0; n < kRow; ++n) a.AddToSlot(first + n, powers[n], hours, t, dp);
                switch (next() % 4) {
                case 1: a.SetSlotMax(other, otherPower, t, dp); break;
                default: a.AddToSlot(other, otherPower, hours, t, dp); break;
                }
            }
        }
        run.USERDAY_I = 1;
    }
};

TEST_F(RowSequenceFixture, RowsAfterOtherAdditionsAgreeWithOneCallPerItem) {
    // Stored values a zero addition changes (-0 energies, negative powers) in
    // months the first classes do not reach, and in the second type's sets.
    struct Stored {
        int u, m, position, p;
        double ene, eff;
    };
    const Stored stored[] = {{1, 7, 3, 1, -0.0, 0.0}, {1, 4, 9, 2, 5.0, -2.0}, {2, 1, 3, 1, -0.0, 0.0},
                             {2, 12, 11, 0, -4.0, 1.0}, {1, 8, 12, 1, -0.0, -0.0}};
    ResultState single, part;
    for (ResultState* r : {&single, &part})
        for (const Stored& s : stored) {
            FysikalClass& q = *r->MonthResultSets(s.u, s.m).Transmission(1, s.position);
            q.Ene(s.p, s.ene);
            q.Eff(s.p, s.eff);
        }
    Post(single, false);
    Post(part, true);
    EXPECT_EQ(Bits(part), Bits(single));
    EXPECT_EQ(notices.count, 0);
    // The position that stays zero keeps +0 everywhere it was +0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(part.MonthResultSets(1, 1).Transmission(1, 4)->Ene(1)), 0u);
    // 3 W/m² each class part: January's energy of position 5 is positive.
    EXPECT_GT(part.MonthResultSets(1, 1).Transmission(1, 5)->Ene(1), 0.0f);
}

TEST_F(RowSequenceFixture, EveryWayOfAddingToAnItemIsSeenByTheRowsAfterIt) {
    // Zeros of a row meet January's +0 energy of a position; then one way or
    // another adds a power so small (over class 40's few hours) that the
    // energy becomes -0; zeros of the row after it must make it +0 again,
    // as a zero added one call per item does.
    const int first = ResultatClass::TransmissionSlot(1, 0);
    constexpr int kAt = 7;
    const float tiny = -1e-20f;
    float zeros[kRow] = {};
    float row[kRow] = {};
    row[kAt] = tiny;
    const char* ways[] = {"row", "class part", "single", "slot", "name", "monthly operating times"};
    for (int way = 0; way < 6; ++way) {
        SCOPED_TRACE(ways[way]);
        for (int p = 0; p <= 2; ++p) {
            ResultState into;
            MonthPartAccumulator a(into, run, loads, tables, notices);
            MonthPartAccumulator::ClassPart(a, -10, p, 100.0f).AddRow(first, zeros, kRow, [](int) {});
            {
                MonthPartAccumulator::ClassPart part(a, 40, p, 1e-30f);
                switch (way) {
                case 0: part.AddRow(first, row, kRow, [](int) {}); break;
                case 1: part.Add(first + kAt, tiny); break;
                case 2: a.AddSingleToSlot(first + kAt, tiny, 1e-30f, 40, p); break;
                case 3: a.AddToSlot(first + kAt, tiny, 1e-30f, 40, p); break;
                case 4: a.AddToPart("Transmission", tiny, 1e-30f, 40, p, 1, kAt); break;
                default:
                    loads.Ll_MonthFlags(1) = 1;
                    run.Lv_MonthFractionMean(0) = 1.0f;
                    a.AddToSlot(first + kAt, tiny, 1e-30f, 40, p);
                    loads.Ll_MonthFlags(1) = 0;
                }
            }
            const FysikalClass& q = *into.MonthResultSets(1, 1).Transmission(1, kAt);
            EXPECT_TRUE(std::signbit(q.Ene(p))) << "day part " << p;  // -0 (or below)
            MonthPartAccumulator::ClassPart(a, -10, p, 100.0f).AddRow(first, zeros, kRow, [](int) {});
            EXPECT_EQ(std::bit_cast<std::uint32_t>(q.Ene(p)), 0u) << "day part " << p;
        }
    }
}

// Zeros, a NaN at 8, a -0 at 10 and positive powers at 3 and 17.
template <std::size_t N>
void MixedRow(float (&row)[N]) {
    std::fill(std::begin(row), std::end(row), 0.0f);
    row[3] = 2.0f;
    row[8] = std::numeric_limits<float>::quiet_NaN();
    row[10] = -0.0f;
    row[17] = 5.0f;
}

TEST_F(RowSequenceFixture, OnlyKnownZerosWithAnIdleAfterStepArePassedOver) {
    // A row of zeros, a NaN, a -0 and positive powers whose after-step is
    // idle for the even positions only: once the first row has found the
    // zeros' months to keep them, the next row passes over exactly the even
    // zeros, and calls the others' after-steps in the row's order.
    const int first = ResultatClass::TransmissionSlot(1, 0);
    float row[kRow];
    MixedRow(row);
    ResultState into;
    MonthPartAccumulator a(into, run, loads, tables, notices);
    std::vector<int> firstSteps, secondSteps;
    auto evenIdle = [](int i) { return i % 2 == 0; };
    MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f)
        .AddRow(first, row, kRow, [&](int i) { firstSteps.push_back(i); }, evenIdle);
    MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f)
        .AddRow(first, row, kRow, [&](int i) { secondSteps.push_back(i); }, evenIdle);
    std::vector<int> all, kept;
    for (int i = 0; i < kRow; ++i) {
        all.push_back(i);
        const bool zero = row[i] == 0;
        if (!(zero && i % 2 == 0)) kept.push_back(i);
    }
    EXPECT_EQ(firstSteps, all);  // nothing known yet
    EXPECT_EQ(secondSteps, kept);
    // Two rows of 2 W/m² over 100 h × January's half: 200 Wh/m²; the NaN
    // stays NaN, the zeros +0.
    const ResultatClass& jan = into.MonthResultSets(1, 1);
    EXPECT_FLOAT_EQ(jan.Transmission(1, 3)->Ene(1), 200.0f);
    EXPECT_TRUE(std::isnan(jan.Transmission(1, 8)->Ene(1)));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(jan.Transmission(1, 10)->Ene(1)), 0u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(jan.Transmission(1, 4)->Ene(1)), 0u);
}

TEST_F(RowSequenceFixture, IdleBitsPassOverTheKnownZerosAsAnIdleAfterStepDoes) {
    // The row of the test above with its idle positions given as bits: the
    // same after-steps in the same order, the same month values; a bit on a
    // position that is not a known zero passes nothing over.
    const int first = ResultatClass::TransmissionSlot(1, 0);
    float row[kRow];
    MixedRow(row);
    std::uint32_t even = 0;
    for (int i = 0; i < kRow; i += 2) even |= 1u << i;
    even |= 1u << 3 | 1u << 17;  // positive powers: still posted
    ResultState byBits, byIdle;
    std::vector<int> stepsBits, stepsIdle;
    for (int pass = 0; pass < 2; ++pass) {
        {
            MonthPartAccumulator a(byBits, run, loads, tables, notices);
            for (int n = 0; n < 2; ++n)
                MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f)
                    .AddRowIdleBits(first, row, kRow, [&](int i) { stepsBits.push_back(i); }, even);
        }
        MonthPartAccumulator a(byIdle, run, loads, tables, notices);
        for (int n = 0; n < 2; ++n)
            MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f)
                .AddRow(first, row, kRow, [&](int i) { stepsIdle.push_back(i); }, [&](int i) { return (even >> i & 1) != 0; });
    }
    EXPECT_EQ(stepsBits, stepsIdle);
    EXPECT_EQ(Bits(byBits), Bits(byIdle));
    // Each pass: every position in the first row, the second without the even zeros.
    EXPECT_EQ(stepsBits.size(), 2u * (kRow + kRow - 12));
    EXPECT_FLOAT_EQ(byBits.MonthResultSets(1, 1).Transmission(1, 17)->Ene(1), 4 * 5.0f * 50);
}

TEST_F(RowSequenceFixture, PreparedStepsAgreeWithThePlainRowAndItsSteps) {
    // Rows and maxima posted with a handle for their items with all month
    // items (declined at every third position, which then go the plain way
    // with the rest of the row), with the day part known (a part of another
    // day part goes Add's way), over positive, negative and tiny hours: the
    // same month values and the same steps in the same order as without.
    const int first = ResultatClass::TransmissionSlot(1, 0);
    float row[kRow] = {};
    row[1] = 1.5f;
    row[2] = 2.5f;
    row[3] = 3.0f;
    row[5] = -1.0f;
    row[6] = 4.0f;
    row[7] = 7.0f;
    row[8] = std::numeric_limits<float>::quiet_NaN();
    row[10] = -0.0f;
    row[12] = 1e30f;
    std::uint32_t idle = 0;
    for (int i = 0; i < kRow; i += 2) idle |= 1u << i;
    ResultState plain, prepared;
    std::vector<int> plainSteps, preparedSteps;
    int handled = 0;
    for (const bool withHandles : {false, true}) {
        ResultState& into = withHandles ? prepared : plain;
        std::vector<int>& steps = withHandles ? preparedSteps : plainSteps;
        // Idle, as the bits tell, for a zero at an even position.
        const auto step = [&](int i) {
            if (!(row[i] == 0 && (idle >> i & 1))) steps.push_back(i);
        };
        const auto maxStep = [&](int i) { steps.push_back(100 + i); };
        const auto prepare = [](int i) { return i % 3 != 0; };
        MonthPartAccumulator a(into, run, loads, tables, notices);
        for (int pass = 0; pass < 3; ++pass)
            for (const int t : kClasses)
                for (const int dp : {1, 2}) {
                    const float hours = t == 35 ? -20.0f : t == 40 ? 1e-30f : 100.0f;
                    MonthPartAccumulator::ClassPart part(a, t, dp, hours);
                    if (withHandles) {
                        part.AddRowIdleBitsOf<1>(first, row, kRow, step, idle, prepare, [&](int i, bool) {
                            ++handled;
                            step(i);
                        });
                        part.MaxRow(first, row, kRow, maxStep, prepare, [&](int i, bool) {
                            ++handled;
                            maxStep(i);
                        });
                    } else {
                        part.AddRowIdleBits(first, row, kRow, step, idle);
                        part.MaxRow(first, row, kRow, maxStep);
                    }
                }
    }
    EXPECT_EQ(Bits(prepared), Bits(plain));
    EXPECT_EQ(preparedSteps, plainSteps);
    EXPECT_GT(handled, 0);
    // Three passes of 1.5 W/m² over 100 h × January's half (class -10) and
    // a quarter (class 2) in the day part: 337.5 Wh/m².
    EXPECT_FLOAT_EQ(prepared.MonthResultSets(1, 1).Transmission(1, 1)->Ene(1), 337.5f);
    EXPECT_EQ(prepared.MonthResultSets(1, 1).Transmission(1, 7)->Eff(2), 7.0f);
}

TEST_F(RowSequenceFixture, OneItemWithAnIdleAfterStepAgreesWithARowOfOne) {
    // Zeros of either sign, negative, NaN, infinite and overflowing powers,
    // over negative hours and hours so few that a tiny power adds -0, to two
    // slots in turn: the single way and a row of one leave the same bits
    // and fail at the same additions.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float powers[] = {0.0f, -0.0f, 2.5f, -1.5f, 0.0f, 1e37f, -1e-20f, 7.0f, -0.0f, inf, -inf, nan};
    constexpr int kPowers = 12;
    const int slots[] = {static_cast<int>(ResultatClass::Slot::HeatAiredOut),
                         static_cast<int>(ResultatClass::Slot::HeatStoredMass)};
    ResultState byOne, byRow;
    std::vector<int> failedOne, failedRow;
    for (const bool one : {true, false}) {
        ResultState& into = one ? byOne : byRow;
        std::vector<int>& failed = one ? failedOne : failedRow;
        MonthPartAccumulator a(into, run, loads, tables, notices);
        int n = 0;
        for (int round = 0; round < 4; ++round)
            for (const int t : kClasses)
                for (int dp = 0; dp <= 2; ++dp)
                    for (int k = 0; k < 2 * kPowers; ++k, ++n) {
                        // NaN and the infinities only in the last round: before it the
                        // items go on taking finite values.
                        const float p = powers[(n * 5 + round) % (round == 3 ? kPowers : kPowers - 3)];
                        const int slot = slots[n % 3 == 0 ? 1 : 0];
                        const float hours = t == 35 ? -20.0f : t == 40 ? 1e-30f : 100.0f;
                        MonthPartAccumulator::ClassPart part(a, t, dp, hours);
                        try {
                            if (one) part.AddIdleOne(slot, p);
                            else part.AddRow(slot, &p, 1, [](int) {}, [](int) { return true; });
                        } catch (...) {
                            failed.push_back(n);
                        }
                    }
    }
    EXPECT_EQ(Bits(byOne), Bits(byRow));
    EXPECT_EQ(failedOne, failedRow);
    EXPECT_FALSE(failedOne.empty());  // 1e37 W/m² over 50 h is beyond the single range
}

TEST_F(RowSequenceFixture, RowMarksStartClearAndStayWithTheirSet) {
    ResultState into;
    MonthPartAccumulator a(into, run, loads, tables, notices);
    const ResultatClass& year = into.YearResultSet;
    const ResultatClass& other = into.MonthResultSets(1, 1);
    std::uint32_t* marks = a.RowMarks(year);
    for (int i = 0; i < MonthPartAccumulator::kRowMarks; ++i) EXPECT_EQ(marks[i], 0u) << i;
    marks[0] = 5;
    marks[MonthPartAccumulator::kRowMarks - 1] = 7;
    EXPECT_EQ(MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f).RowMarks(year)[0], 5u);
    // Another set's rows: nothing of the first set's marks.
    marks = a.RowMarks(other);
    for (int i = 0; i < MonthPartAccumulator::kRowMarks; ++i) EXPECT_EQ(marks[i], 0u) << i;
    // A fresh accumulator knows nothing of the first one's.
    MonthPartAccumulator b(into, run, loads, tables, notices);
    EXPECT_EQ(b.RowMarks(year)[0], 0u);
}

TEST_F(RowSequenceFixture, ARowAfterAFreshAccumulatorMeetsValuesWrittenBetween) {
    // A second accumulator over the same sets finds what was written between
    // the two (-0 energies, a negative power), not what the first knew.
    const int first = ResultatClass::TransmissionSlot(1, 0);
    float zeros[kRow] = {};
    ResultState single, part;
    for (ResultState* r : {&single, &part}) {
        {
            MonthPartAccumulator a(*r, run, loads, tables, notices);
            MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f).AddRow(first, zeros, kRow, [](int) {});
        }
        r->MonthResultSets(1, 1).Transmission(1, 2)->Ene(1, -0.0);
        r->MonthResultSets(1, 2).Transmission(1, 6)->Eff(1, -3.0);
    }
    {
        MonthPartAccumulator a(single, run, loads, tables, notices);
        for (int n = 0; n < kRow; ++n) a.AddToSlot(first + n, 0.0f, 100.0f, -10, 1);
    }
    {
        MonthPartAccumulator a(part, run, loads, tables, notices);
        MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f).AddRow(first, zeros, kRow, [](int) {});
    }
    EXPECT_EQ(Bits(part), Bits(single));
    EXPECT_FALSE(std::signbit(part.MonthResultSets(1, 1).Transmission(1, 2)->Ene(1)));
    // +0 × 100 h added to a negative stored power: the power becomes the larger, +0.
    EXPECT_EQ(part.MonthResultSets(1, 2).Transmission(1, 6)->Eff(1), 0.0f);

    // The other user-day type's sets, in the same accumulator, are found anew.
    ResultState types;
    types.MonthResultSets(2, 1).Transmission(1, 2)->Ene(1, -0.0);
    MonthPartAccumulator a(types, run, loads, tables, notices);
    MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f).AddRow(first, zeros, kRow, [](int) {});
    run.USERDAY_I = 2;
    MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f).AddRow(first, zeros, kRow, [](int) {});
    run.USERDAY_I = 1;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(types.MonthResultSets(2, 1).Transmission(1, 2)->Ene(1)), 0u);
}

TEST_F(RowSequenceFixture, AMonthItemAbsentAtTheFirstRowsIsAddedToOnceItIsThere) {
    // February's item of one position and every month's item of another are
    // absent while the first rows of positive powers and maxima go by; then
    // both are made. Rows, single additions and maxima after that reach
    // them as one call per item does, also in the other user-day type's sets.
    const int first = ResultatClass::TransmissionSlot(1, 0);
    constexpr int kGone = 6, kGoneAll = 9;
    float row[kRow];
    for (int n = 0; n < kRow; ++n) row[n] = 1.0f + static_cast<float>(n);
    const auto drop = [&](ResultState& r) {
        for (int u = 1; u <= 2; ++u)
            for (int m = 1; m <= 12; ++m) {
                if (m == 2) r.MonthResultSets(u, m).Unit("Transmission", 1, kGone, nullptr, notices);
                r.MonthResultSets(u, m).Unit("Transmission", 1, kGoneAll, nullptr, notices);
            }
    };
    const auto make = [&](ResultState& r) {
        for (int u = 1; u <= 2; ++u)
            for (int m = 1; m <= 12; ++m) {
                r.MonthResultSets(u, m).Transmission(1, kGone);
                r.MonthResultSets(u, m).Transmission(1, kGoneAll);
            }
    };
    ResultState single, part;
    drop(single);
    drop(part);
    {
        MonthPartAccumulator a(single, run, loads, tables, notices);
        for (int pass = 0; pass < 4; ++pass) {
            if (pass == 2) make(single);
            for (const int u : {1, 2}) {
                run.USERDAY_I = u;
                for (int n = 0; n < kRow; ++n) {
                    a.AddToSlot(first + n, row[n], 100.0f, -10, 1);
                    a.SetSlotMax(first + n, row[n] * 2, 2, 1);
                }
                a.AddToSlot(first + kGone, 3.0f, 100.0f, -10, 1);
                a.SetSlotMax(first + kGoneAll, 50.0f, 2, 1);
            }
        }
    }
    {
        MonthPartAccumulator a(part, run, loads, tables, notices);
        for (int pass = 0; pass < 4; ++pass) {
            if (pass == 2) make(part);
            for (const int u : {1, 2}) {
                run.USERDAY_I = u;
                MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f).AddRow(first, row, kRow, [](int) {});
                float doubled[kRow];
                for (int n = 0; n < kRow; ++n) doubled[n] = row[n] * 2;
                MonthPartAccumulator::ClassPart(a, 2, 1, 100.0f).MaxRow(first, doubled, kRow, [](int) {});
                MonthPartAccumulator::ClassPart(a, -10, 1, 100.0f).Add(first + kGone, 3.0f);
                MonthPartAccumulator::ClassPart(a, 2, 1, 100.0f).Max(first + kGoneAll, 50.0f);
            }
        }
    }
    run.USERDAY_I = 1;
    EXPECT_EQ(Bits(part), Bits(single));
    EXPECT_EQ(notices.count, 0);
    // Made before the last two passes: twice 7 + 3 W/m² and 10 W/m² over
    // 100 h × February's 0.3 of class -10; 50 and 14 W/m² the larger maxima
    // of class 2 in January and April.
    const ResultatClass& feb = part.MonthResultSets(1, 2);
    EXPECT_FLOAT_EQ(feb.Transmission(1, kGone)->Ene(1), 600.0f);
    EXPECT_FLOAT_EQ(feb.Transmission(1, kGoneAll)->Ene(1), 600.0f);
    EXPECT_EQ(part.MonthResultSets(1, 1).Transmission(1, kGoneAll)->Eff(1), 50.0f);
    EXPECT_EQ(part.MonthResultSets(1, 4).Transmission(1, kGone)->Eff(1), 14.0f);
}

}  // namespace
}  // namespace kd7
