#include "base/BoundedArray.h"
#include "base/FilledArray.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace kd7 {
namespace {

TEST(BoundedArray, FixedBoundsIndexFromTheirLowerBound) {
    FixedArray<float, Dim<-1, 4>, Dim<0, 1>> a;
    a(-1, 0) = 1.5f;
    a(4, 1) = 2.5f;
    EXPECT_EQ(a(-1, 0), 1.5f);
    EXPECT_EQ(a(4, 1), 2.5f);
    EXPECT_EQ(a(0, 0), 0.0f);
    EXPECT_EQ(decltype(a)::size, 12u);
    EXPECT_THROW(a(-2, 0), RangeError);
    EXPECT_THROW(a(5, 0), RangeError);
    EXPECT_THROW(a(0, 2), RangeError);
    EXPECT_TRUE(decltype(a)::contains(4, 1));
    EXPECT_FALSE(decltype(a)::contains(4, 2));
}

TEST(BoundedArray, EverySubscriptOutsideItsBoundsThrows) {
    // Each dimension on its own, at both bounds and at the ends of int (an
    // index far below the low bound must not wrap into the table).
    FixedArray<float, Dim<-100, 100>, Dim<1, 3>, Dim<0, 0>> a;
    a(-100, 1, 0) = 1;
    a(100, 3, 0) = 2;
    EXPECT_EQ(a(-100, 1, 0), 1);
    EXPECT_EQ(a(100, 3, 0), 2);
    EXPECT_EQ(&a(100, 3, 0) - &a(-100, 1, 0), 602);
    const int outside[][3] = {{-101, 1, 0}, {101, 1, 0}, {0, 0, 0}, {0, 4, 0}, {0, 1, -1}, {0, 1, 1},
                              {INT_MIN, 1, 0}, {INT_MAX, 1, 0}, {0, INT_MIN, 0}, {0, 1, INT_MAX}};
    for (const auto& i : outside) EXPECT_THROW(a(i[0], i[1], i[2]), RangeError) << i[0] << " " << i[1] << " " << i[2];
}

TEST(BoundedArray, LargeFixedTablesAreDeepCopies) {
    // 3 x 202 x 13 floats: held on the heap, still a value.
    FixedArray<float, Dim<0, 2>, Dim<-100, 101>, Dim<0, 12>> a;
    a(2, 101, 12) = 7;
    auto b = a;
    b(2, 101, 12) = 8;
    EXPECT_EQ(a(2, 101, 12), 7);
    EXPECT_EQ(b(2, 101, 12), 8);
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    auto c = std::move(b);
    EXPECT_EQ(c(2, 101, 12), 7);
}

// Large tables of each kind of element: plain numbers and records come
// from the allocator without being written, records with initialisers are
// constructed.
struct PlainCell {
    float a;
    std::int16_t b;
};
struct SetCell {
    float a = -999.0f;
    std::int16_t b = 9999;
    bool operator==(const SetCell&) const = default;
};
bool operator==(const PlainCell& x, const PlainCell& y) { return x.a == y.a && x.b == y.b; }

template <typename T>
class LargeTable : public ::testing::Test {};
using Cells = ::testing::Types<float, double, std::int16_t, PlainCell, SetCell>;
TYPED_TEST_SUITE(LargeTable, Cells);

TYPED_TEST(LargeTable, IsNewInEveryElementWhereverItsMemoryWasBefore) {
    using Table = FixedArray<TypeParam, Dim<0, 2>, Dim<-100, 100>, Dim<0, 40>>;
    static_assert(sizeof(TypeParam) * Table::size > 4096, "held on the heap");
    // Memory that held other values and was given back comes again to the
    // next table of that size: it must still read as new.
    for (int round = 0; round < 3; ++round) {
        Table used;
        std::memset(static_cast<void*>(used.begin()), 0x5a, Table::size * sizeof(TypeParam));
    }
    const Table fresh;
    for (const TypeParam& v : fresh) ASSERT_TRUE(v == TypeParam{});

    Table a;
    std::memset(static_cast<void*>(a.begin()), 0x5a, Table::size * sizeof(TypeParam));
    a(2, 100, 40) = TypeParam{};
    const Table b = a;  // a copy holds every element of its source
    EXPECT_TRUE(b == a);
    EXPECT_EQ(std::memcmp(b.begin(), a.begin(), Table::size * sizeof(TypeParam)), 0);
    Table c = std::move(a);
    EXPECT_TRUE(c == b);
    for (const TypeParam& v : a) ASSERT_TRUE(v == TypeParam{});  // moved from: new again
}

TEST(BoundedArray, RunTimeBoundsAreSetByReDim) {
    DynArray<int, 2> a;
    EXPECT_NO_THROW(a(0, 0));
    a.ReDim({{{-2, 2}, {1, 3}}}, 9);
    EXPECT_EQ(a(-2, 1), 9);
    EXPECT_EQ(a.lower(0), -2);
    EXPECT_EQ(a.upper(1), 3);
    EXPECT_THROW(a(3, 1), RangeError);
    EXPECT_THROW(a(0, 0), RangeError);
    EXPECT_THROW(a.ReDim({{{2, 1}, {0, 0}}}), RangeError);
    a.ReDim({{{-100, 100}, {INT_MAX - 1, INT_MAX}}});
    a(100, INT_MAX) = 4;
    EXPECT_EQ(a(100, INT_MAX), 4);
    EXPECT_EQ(&a(100, INT_MAX) - &a(-100, INT_MAX - 1), 401);
    const int outside[][2] = {{-101, INT_MAX}, {101, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX},
                              {0, INT_MAX - 2}, {0, INT_MIN}, {0, 0}};
    for (const auto& i : outside) EXPECT_THROW(a(i[0], i[1]), RangeError) << i[0] << " " << i[1];
}

// A class span back to new in every row of the other indices, bounded to the
// classes -100..100; the classes outside it keep their values.
TEST(BoundedArray, AClassSpanIsClearedInEveryRowAndOnlyThere) {
    struct Case {
        int lo, hi;              // asked
        int clearedLo, clearedHi;  // cleared (none when clearedLo > clearedHi)
    };
    const Case cases[] = {{-3, 4, -3, 4}, {7, 7, 7, 7}, {-150, -99, -100, -99}, {99, 250, 99, 100},
                          {5, 4, 1, 0},   {-300, 300, -100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        FixedArray<float, Dim<1, 2>, Dim<-1, 0>, Dim<-100, 100>> a;
        for (int i = 1; i <= 2; ++i)
            for (int j = -1; j <= 0; ++j)
                for (int t = -100; t <= 100; ++t) a(i, j, t) = 1.0f + t;
        ClearClassSpan(a, c.lo, c.hi);
        for (int i = 1; i <= 2; ++i)
            for (int j = -1; j <= 0; ++j)
                for (int t = -100; t <= 100; ++t) {
                    const bool cleared = t >= c.clearedLo && t <= c.clearedHi;
                    ASSERT_EQ(a(i, j, t), cleared ? 0.0f : 1.0f + t) << i << " " << j << " " << t;
                }
    }
}

}  // namespace
}  // namespace kd7
