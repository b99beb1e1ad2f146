/*
 * Checks the solar load table and the storage move factors that SolLastData fills, without running
 * a simulation. A fixture fills one fresh pair of tables for each test; single rows are compared
 * value by value, and sums over the whole table catch slips in the rows not listed. The remaining
 * tests start from tables with known contents, to show which cells a fill writes, which it leaves
 * alone, and how SetRow rounds and refuses input.
 */
#include "simulation/driver/SolLastData.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <array>

namespace kd7 {
namespace {

using Row = std::array<int, 10>;

// Rows copied by hand from the published standard table: (kind, direction,
// season, storage) and the ten latitude bands.
struct StandardRowCase {
    int kind, direction, season, storage;
    Row bands;
};
// Between them the rows reach both kinds, both seasons, directions 1 to 5 and storage 0 to 3, so a
// swapped or shifted index shows up as a wrong row.
const StandardRowCase kRows[] = {
    {1, 1, 1, 0, {97, 97, 97, 97, 96, 96, 95, 95, 94, 93}},
    {2, 1, 1, 2, {75, 74, 73, 72, 70, 68, 65, 58, 49, 40}},
    {1, 1, 1, 3, {64, 63, 63, 62, 62, 61, 63, 62, 61, 60}},
    {1, 1, 2, 3, {68, 69, 70, 71, 72, 76, 85, 95, 100, 100}},
    {2, 2, 2, 2, {84, 83, 83, 81, 79, 83, 100, 100, 100, 100}},
    {1, 2, 2, 2, {84, 83, 83, 81, 79, 77, 73, 66, 59, 52}},
    {1, 3, 1, 1, {77, 76, 74, 71, 65, 54, 49, 42, 34, 26}},
    {2, 3, 2, 3, {65, 66, 66, 67, 68, 68, 100, 100, 100, 100}},
    {1, 4, 1, 1, {0, 0, 25, 30, 35, 26, 17, 9, 6, 5}},
    {1, 4, 2, 3, {0, 21, 24, 24, 23, 22, 20, 16, 14, 13}},
    {2, 4, 1, 0, {93, 92, 90, 88, 86, 83, 78, 67, 54, 41}},
    {1, 5, 2, 0, {93, 94, 95, 97, 100, 100, 100, 100, 100, 100}},
    {2, 5, 2, 1, {84, 86, 87, 88, 89, 93, 96, 100, 100, 100}},
    {2, 5, 1, 3, {65, 64, 63, 63, 61, 60, 57, 52, 45, 38}},
};

class SolLastDataTest : public ::testing::Test {
protected:
    // The member initialisers below run before this body, so both tables already exist when they
    // are filled.
    SolLastDataTest() { SolLastData::FillTable(table, moveFactor); }
    // Kind and season count from 1 here but from 0 in the table, while direction, storage and band
    // are used unchanged: at(2, 5, 1, 3, b) reads table(1, 5, 0, 3, b).
    int at(int kind, int d, int season, int storage, int b) const {
        return table(kind - 1, d, season - 1, storage, b);
    }
    SolarLoadTable table = NewSolarLoadTable();
    SolarMoveFactorTable moveFactor = NewSolarMoveFactorTable();
};

TEST_F(SolLastDataTest, RowsMatchThePublishedTable) {
    for (const auto& r : kRows)
        for (int b = 0; b <= 9; ++b)
            EXPECT_EQ(at(r.kind, r.direction, r.season, r.storage, b), r.bands[static_cast<std::size_t>(b)])
                << "kind " << r.kind << " direction " << r.direction << " season " << r.season << " storage "
                << r.storage << " band " << b;
}

// Sums of the published table, added up from it column by column and
// direction by direction.
TEST_F(SolLastDataTest, SumsMatchThePublishedTable) {
    // Each direction sum covers 2 × 2 × 4 × 10 = 160 cells. The zero for direction 0 holds because
    // the fill leaves that direction untouched.
    const int directionSum[6] = {0, 13992, 12714, 10874, 9204, 12530};
    // Two values swapped within a row keep the direction sum but change two band sums, so both
    // sets are needed. Each set adds up to 59314.
    const int bandSum[10] = {6093, 6133, 6165, 6128, 6068, 5982, 6089, 5843, 5555, 5258};
    int total = 0;
    int byBand[10] = {};
    for (int d = 0; d <= 5; ++d) {
        int sum = 0;
        for (int p = 0; p <= 1; ++p)
            for (int k = 0; k <= 1; ++k)
                for (int s = 0; s <= 3; ++s)
                    for (int b = 0; b <= 9; ++b) {
                        sum += table(p, d, k, s, b);
                        byBand[b] += table(p, d, k, s, b);
                    }
        EXPECT_EQ(sum, directionSum[d]) << "direction " << d;
        total += sum;
    }
    EXPECT_EQ(total, 59314);
    for (int b = 0; b <= 9; ++b) EXPECT_EQ(byBand[b], bandSum[b]) << "band " << b;
}

// Direction 5 is left out because its winter rows stay below 100 in some bands, such as 93 in the
// first band for kind 1 without storage.
TEST_F(SolLastDataTest, WinterWithLittleStorageLoadsTheDayWholly) {
    for (int d = 1; d <= 4; ++d)
        for (int kind = 1; kind <= 2; ++kind)
            for (int s = 0; s <= 1; ++s)
                for (int b = 0; b <= 9; ++b) EXPECT_EQ(at(kind, d, 2, s, b), 100);
    for (int b = 0; b <= 9; ++b) EXPECT_EQ(at(1, 4, 1, 0, b), 0) << "north, summer, direct, no storage";
}

TEST_F(SolLastDataTest, DirectionZeroIsLeftAsItWas) {
    SolarLoadTable copy = NewSolarLoadTable();
    copy(0, 0, 1, 2, 3) = 42;
    SolarMoveFactorTable factors = NewSolarMoveFactorTable();
    SolLastData::FillTable(copy, factors);
    EXPECT_EQ(copy(0, 0, 1, 2, 3), 42);
    int nonZero = 0;
    for (int p = 0; p <= 1; ++p)
        for (int k = 0; k <= 1; ++k)
            for (int s = 0; s <= 3; ++s)
                for (int b = 0; b <= 9; ++b) nonZero += copy(p, 0, k, s, b) != 0;
    // The one non-zero cell is the 42 set above; the other 159 cells of direction 0 must still be
    // zero.
    EXPECT_EQ(nonZero, 1);
}

TEST_F(SolLastDataTest, FillingAWorkingCopySetsTheProjectsStorageFactors) {
    SolarLoadTable working = NewSolarLoadTable();
    // Starting from 7 proves that the zeros expected below are written by the fill, for direction
    // 0 as well, unlike in the load table.
    moveFactor.fill(7);
    SolLastData::FillTable(working, moveFactor);
    for (int d = 0; d <= 5; ++d) {
        EXPECT_FLOAT_EQ(moveFactor(0, d), 0);
        EXPECT_FLOAT_EQ(moveFactor(1, d), 0);
        EXPECT_FLOAT_EQ(moveFactor(2, d), 0.1f);
        EXPECT_FLOAT_EQ(moveFactor(3, d), 0.5f);
    }
    EXPECT_EQ(working, table);
}

TEST(SolLastDataSetRow, RoundsHalfToEvenAndRejectsBadIndexes) {
    SolarLoadTable table = NewSolarLoadTable();
    // The two halves together pin the rounding: half up would turn 96.5 into 97, and cutting off
    // would turn 97.5 into 97.
    SolLastData::SetRow(table, 2, 3, 1, 2, {96.5, 97.5, 0.4, 100, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(table(1, 3, 0, 2, 0), 96);
    EXPECT_EQ(table(1, 3, 0, 2, 1), 98);
    EXPECT_EQ(table(1, 3, 0, 2, 2), 0);
    EXPECT_EQ(table(1, 3, 0, 2, 9), 6);

    const std::array<double, 10> ones{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Each of these four calls puts just one index out of range: kind, direction, season, then
    // storage.
    EXPECT_THROW(SolLastData::SetRow(table, 0, 1, 1, 0, ones), RangeError);
    EXPECT_THROW(SolLastData::SetRow(table, 1, 6, 1, 0, ones), RangeError);
    EXPECT_THROW(SolLastData::SetRow(table, 1, 1, 3, 0, ones), RangeError);
    EXPECT_THROW(SolLastData::SetRow(table, 1, 1, 1, 4, ones), RangeError);
    // A value that is no 16-bit number stops the row there.
    EXPECT_THROW(SolLastData::SetRow(table, 1, 1, 1, 0, {5, 5, 40000, 5, 5, 5, 5, 5, 5, 5}), RangeError);
    // Bands before the bad value keep what was written and later ones stay at their initial zero,
    // so a failed call can leave a row half filled.
    EXPECT_EQ(table(0, 1, 0, 0, 1), 5);
    EXPECT_EQ(table(0, 1, 0, 0, 3), 0);
}

}  // namespace
}  // namespace kd7
