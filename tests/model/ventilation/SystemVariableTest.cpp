/*
 * Pins the flags' record as three signed 16-bit little-endian values, and checks that new flags
 * are 1 and a failed read leaves them so.
 */
#include "model/ventilation/SystemVariable.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(SystemVariable, NewRecordCopiesAndReadsThreeFlags) {
    SystemVariable v;
    EXPECT_EQ(v.Flag1, 1);
    EXPECT_EQ(v.Flag2, 1);
    EXPECT_EQ(v.Flag3, 1);

    // The bytes give 2, -1 and 256; the trailing 0x99 must stay unread.
    const Bytes file{0x02, 0x00, 0xFF, 0xFF, 0x00, 0x01, 0x99};
    BinaryReader in(file);
    v.load(in);
    EXPECT_EQ(in.position(), 6u);
    EXPECT_EQ(v.Flag1, 2);
    EXPECT_EQ(v.Flag2, -1);
    EXPECT_EQ(v.Flag3, 256);

    SystemVariable w;
    w.CopyOf(v);
    EXPECT_EQ(w.Flag2, -1);
    EXPECT_EQ(w.Flag3, 256);
}

TEST(SystemVariable, ReadingPastTheEndIsAnErrorAndChangesNothing) {
    const Bytes file{0x02, 0x00, 0x03, 0x00};
    BinaryReader in(file);
    SystemVariable v;
    // Flag1 was readable, yet must not be assigned.
    EXPECT_THROW(v.load(in), FormatError);
    EXPECT_EQ(v.Flag1, 1);
    EXPECT_EQ(v.Flag2, 1);
}
