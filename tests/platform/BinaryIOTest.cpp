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
