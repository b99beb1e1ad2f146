#include "platform/BinaryIO.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kd7;

TEST(BinaryIO, FieldsRoundTripInLittleEndian) {
    BinaryWriter w;
    w.i16(-2);
    w.i32(201705);
    w.f32(201705.0f);
    w.f64(-1.25);
    w.u8(0xAB);
    w.boolean16(true);
    w.bytes("KD7");
    w.i64(std::numeric_limits<std::int64_t>::min());
    const Bytes& b = w.data();
    ASSERT_EQ(b.size(), 2u + 4 + 4 + 8 + 1 + 2 + 3 + 8);
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[1], 0xFF);
    EXPECT_EQ(b[2], 0xE9);  // 201705 = 0x000313E9
    EXPECT_EQ(b[3], 0x13);
    EXPECT_EQ(b[4], 0x03);

    BinaryReader r(b);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), 201705);
    EXPECT_EQ(r.f32(), 201705.0f);
    EXPECT_EQ(r.f64(), -1.25);
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_TRUE(r.boolean16());
    EXPECT_EQ(r.bytes(3), "KD7");
    EXPECT_EQ(r.i64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryIO, TruncatedFileIsAnErrorAndKeepsPosition) {
    BinaryWriter w;
    w.i16(7);
    w.u8(1);
    BinaryReader r(w.data());
    EXPECT_EQ(r.i16(), 7);
    EXPECT_THROW(r.i32(), FormatError);
    EXPECT_EQ(r.position(), 2u);
    EXPECT_THROW(r.bytes(2), FormatError);
    EXPECT_THROW(r.seek(4), FormatError);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_THROW(r.u8(), FormatError);
}

// A run of Singles is stored as the same Singles one by one would be, and a
// run that does not fit the rest of the data is read not at all.
TEST(BinaryIO, RunsOfSinglesAreStoredAsSinglesOneByOne) {
    const float run[] = {201705.0f, -0.5f, 1e-30f, std::numeric_limits<float>::infinity(), 3.25f};
    BinaryWriter one;
    one.i16(7);
    for (float v : run) one.f32(v);
    BinaryWriter whole;
    whole.i16(7);
    whole.f32s(run);
    EXPECT_EQ(whole.data(), one.data());
    // 201705 = 0x4844FA40, lowest byte first.
    EXPECT_EQ((Bytes(whole.data().begin() + 2, whole.data().begin() + 6)), (Bytes{0x40, 0xFA, 0x44, 0x48}));

    BinaryReader r(whole.data());
    EXPECT_EQ(r.i16(), 7);
    float back[5] = {};
    r.f32s(back);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back[i], run[i]) << i;
    EXPECT_TRUE(r.atEnd());

    BinaryReader cut(whole.data());
    cut.i16();
    float six[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_THROW(cut.f32s(six), FormatError);
    EXPECT_EQ(cut.position(), 2u);
    for (float v : six) EXPECT_EQ(v, 1.0f);
}

// Whether the bytes ahead are all 0: any other byte anywhere in the run,
// in a whole block or the tail after the last, says no; a run past the end
// says no; the position never moves.
TEST(BinaryIO, ZerosAheadLooksAtEveryByteOfTheRunAndNoFurther) {
    struct Case {
        const char* what;
        std::size_t size, from, n;
        std::ptrdiff_t other;  // where a byte other than 0 stands, -1 none
        bool zeros;
    };
    const Case cases[] = {
        {"all zero, many blocks and a tail", 1000, 0, 1000, -1, true},
        {"nothing asked", 10, 10, 0, -1, true},
        {"the first byte", 1000, 0, 1000, 0, false},
        {"the last byte of a block", 1000, 0, 1000, 255, false},
        {"the last byte of the tail", 1000, 0, 1000, 999, false},
        {"a byte after the run", 1000, 0, 999, 999, true},
        {"a byte before the position", 1000, 1, 999, 0, true},
        {"from a position, within the run", 600, 17, 583, 300, false},
        {"past the end", 100, 50, 51, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b(c.size, 0);
        if (c.other >= 0) b[static_cast<std::size_t>(c.other)] = 0x80;  // the sign of -0
        BinaryReader r(b);
        r.seek(c.from);
        EXPECT_EQ(r.zerosAhead(c.n), c.zeros);
        EXPECT_EQ(r.position(), c.from);
    }
}
