// The table that copies only the span of a subscript it was written at: after
// any mix of writes, clears and copies it must hold exactly what a plain
// table given the same writes and whole copies holds, cell for cell and bit
// for bit, whichever of the two spans is the wider.
#include "model/supply/TouchedSpanTable.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

using namespace kd7;

namespace {

// Tracked on the last subscript (as the per-class results) and on a middle
// one (as the month store's unit).
using LastTracked = TouchedSpanTable<float, 2, Dim<1, 3>, Dim<0, 3>, Dim<-100, 100>>;
using LastPlain = FixedArray<float, Dim<1, 3>, Dim<0, 3>, Dim<-100, 100>>;
using MiddleTracked = TouchedSpanTable<float, 1, Dim<0, 2>, Dim<0, 25>, Dim<0, 12>, Dim<0, 3>>;
using MiddlePlain = FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<0, 12>, Dim<0, 3>>;

// A table and its plain twin, written alike.
struct LastPair {
    LastTracked tracked;
    LastPlain plain;
    // Writes at classes lo..hi a value that tells cell and round apart; -0
    // among them, which a clear must not leave behind nor a copy lose.
    void Write(int lo, int hi, float round) {
        for (int a = 1; a <= 3; ++a)
            for (int b = 0; b <= 3; ++b)
                for (int t = lo; t <= hi; ++t) {
                    const float v = (t % 7 == 0) ? -0.0f : round + a * 1000 + b * 300 + t;
                    tracked(a, b, t) = v;
                    plain(a, b, t) = v;
                }
    }
};

void ExpectSameBits(const LastTracked& tracked, const LastPlain& plain) {
    const LastTracked& t = tracked;
    for (int a = 1; a <= 3; ++a)
        for (int b = 0; b <= 3; ++b)
            for (int c = -100; c <= 100; ++c)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(t(a, b, c)), std::bit_cast<std::uint32_t>(plain(a, b, c)))
                    << a << " " << b << " " << c;
}

TEST(TouchedSpanTable, ACopyOverAnyEarlierWritesHoldsExactlyTheSource) {
    // (receiver's classes, source's classes): wider, narrower, overlapping
    // below and above, apart, and either of them never written.
    struct Case {
        int rLo, rHi, sLo, sHi;
    };
    const Case cases[] = {{-60, 40, -20, 10}, {-20, 10, -60, 40}, {-60, 0, -30, 30}, {-30, 30, -60, 0},
                          {-100, -50, 50, 100}, {50, 100, -100, -50}, {-100, 100, 1, 0},  {1, 0, -40, 20},
                          {-100, 100, -100, 100}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rLo << ".." << c.rHi << " <- " << c.sLo << ".." << c.sHi);
        LastPair receiver, source;
        receiver.Write(c.rLo, c.rHi, 0.25f);
        source.Write(c.sLo, c.sHi, 0.5f);
        receiver.tracked = source.tracked;
        receiver.plain = source.plain;
        ExpectSameBits(receiver.tracked, receiver.plain);
        EXPECT_TRUE(receiver.tracked == source.tracked);
        // And a second round over what the copy left.
        receiver.Write(c.sLo - 5 < -100 ? -100 : c.sLo - 5, c.sLo, 0.75f);
        LastPair fresh;
        receiver.tracked = fresh.tracked;
        receiver.plain = fresh.plain;
        ExpectSameBits(receiver.tracked, receiver.plain);
        EXPECT_TRUE(receiver.tracked.empty());
        EXPECT_TRUE(receiver.tracked == LastTracked{});
    }
}

TEST(TouchedSpanTable, ConstructionMovesSlicesAndClearsKeepTheCells) {
    LastPair a;
    a.Write(-30, 20, 1.5f);
    LastTracked copy(a.tracked);
    ExpectSameBits(copy, a.plain);

    LastTracked moved(std::move(copy));
    ExpectSameBits(moved, a.plain);
    EXPECT_TRUE(copy.empty());  // the moved-from table holds fresh cells
    ExpectSameBits(copy, LastPlain{});

    LastPair b;
    b.Write(40, 90, 2.5f);
    moved = std::move(b.tracked);  // the cells and their spans change hands
    ExpectSameBits(moved, b.plain);
    ExpectSameBits(b.tracked, a.plain);
    b.tracked = moved;
    ExpectSameBits(b.tracked, b.plain);

    auto s = moved.At(-100);
    s(2, 3) = 9;
    b.plain(2, 3, -100) = 9;
    EXPECT_EQ(moved.first(), -100);
    LastTracked other;
    other = moved;
    ExpectSameBits(other, b.plain);

    other.clear();
    ExpectSameBits(other, LastPlain{});
    other.fill(4);
    LastPlain fours;
    fours.fill(4);
    ExpectSameBits(other, fours);
    other = LastTracked{};
    ExpectSameBits(other, LastPlain{});
}

TEST(TouchedSpanTable, ASubscriptOutsideTheTableThrowsAndLeavesTheSpan) {
    LastTracked t;
    t(1, 0, 5) = 1;
    EXPECT_THROW(t(1, 0, 101) = 2, RangeError);
    EXPECT_THROW(t(4, 0, -101) = 2, RangeError);
    EXPECT_THROW(t.At(-101), RangeError);
    EXPECT_EQ(t.first(), 5);
    EXPECT_EQ(t.last(), 5);
    const LastTracked& read = t;
    EXPECT_EQ(read(1, 0, -100), 0.0f);
    EXPECT_EQ(t.last(), 5);  // a read does not count as a write
}

TEST(TouchedSpanTable, WhatWasWrittenOutsideTheSpanNeverComesBack) {
    // Cells outside the span are not cleared when the span shrinks: what they
    // held must read +0 and stay +0 when the span grows over them again.
    LastPair a;
    a.Write(10, 20, 3.5f);
    a.tracked.clear();
    a.plain = LastPlain{};
    a.Write(5, 5, 4.5f);  // grows upwards over 10..20 next
    ExpectSameBits(a.tracked, a.plain);
    a.tracked(1, 0, 15) = 1;
    a.plain(1, 0, 15) = 1;
    ExpectSameBits(a.tracked, a.plain);
    EXPECT_EQ(a.tracked.first(), 5);
    EXPECT_EQ(a.tracked.last(), 15);

    // A copy of a narrower span over a wider one, then grown downwards.
    LastPair wide, narrow;
    wide.Write(-80, 80, 5.5f);
    narrow.Write(0, 3, 6.5f);
    wide.tracked = narrow.tracked;
    wide.plain = narrow.plain;
    ExpectSameBits(wide.tracked, wide.plain);
    auto s = wide.tracked.At(-40);
    s(3, 2) = 2;
    wide.plain(3, 2, -40) = 2;
    ExpectSameBits(wide.tracked, wide.plain);
    EXPECT_FALSE(wide.tracked == narrow.tracked);
    wide.tracked(3, 2, -40) = 0;
    EXPECT_TRUE(wide.tracked == narrow.tracked);  // equal by what they read, not by their spans

    // A table that was never written reads +0 everywhere and equals a cleared one.
    const LastTracked fresh;
    EXPECT_EQ(fresh(3, 3, 100), 0.0f);
    EXPECT_THROW(fresh(0, 0, 0), RangeError);
    wide.tracked.clear();
    EXPECT_TRUE(wide.tracked == fresh);
    LastTracked copy(fresh);
    EXPECT_TRUE(copy.empty());
    ExpectSameBits(copy, LastPlain{});
}

TEST(TouchedSpanTable, AMiddleSubscriptSpansEveryBlockAroundIt) {
    // Units 2..4 written in a receiver, units 3 and 20 in the source.
    MiddleTracked tracked, source;
    MiddlePlain plain, sourcePlain;
    for (int p = 0; p <= 2; ++p)
        for (int m = 0; m <= 12; ++m)
            for (int j = 0; j <= 3; ++j) {
                for (int u = 2; u <= 4; ++u) tracked(p, u, m, j) = plain(p, u, m, j) = 1 + p + u + m + j;
                for (int u : {3, 20}) source(p, u, m, j) = sourcePlain(p, u, m, j) = -(1 + p * u + m * j);
            }
    tracked = source;
    plain = sourcePlain;
    const MiddleTracked& t = tracked;
    for (int p = 0; p <= 2; ++p)
        for (int u = 0; u <= 25; ++u)
            for (int m = 0; m <= 12; ++m)
                for (int j = 0; j <= 3; ++j) ASSERT_EQ(t(p, u, m, j), plain(p, u, m, j)) << p << u << m << j;
    EXPECT_EQ(t.first(), 3);
    EXPECT_EQ(t.last(), 20);
}

}  // namespace
