#include "settings/folders/FileLink_Class.h"

#include "base/TextFields.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

FileLink_Class sample() {
    FileLink_Class r;
    r.Text1 = "BBR 29";
    r.Text2 = "Malmö";
    r.Text3 = "zon III";
    r.Text4 = "";
    r.Number1 = 70000;
    r.Number2 = -2;
    r.Number3 = 31;
    r.Number4 = 4;
    r.Number5 = 5;
    r.Number6 = 6;
    r.Number7 = -123456;
    r.Number8 = 8;
    r.Number9 = 3;
    r.Number10 = 10;
    r.Number11 = 11;
    r.Number12 = 12;
    r.Number13 = 13;
    r.Number14 = 14;
    r.Number15 = 15;
    r.Number16 = 2000000000;
    return r;
}

TEST(FileLink, RoundTripInTheStoredOrder) {
    BinaryWriter w;
    sample().StoreFile(w, 3);
    Bytes b = w.take();
    // marker, version, then Text1 first
    BinaryReader head(b);
    EXPECT_EQ(head.i16(), 9898);
    EXPECT_EQ(head.i16(), 3);
    EXPECT_EQ(ReadCodedString(head), "BBR 29");
    EXPECT_EQ(ReadCodedString(head), "zon III");  // Text3 before Text4 and Text2
    EXPECT_EQ(ReadCodedString(head), "");
    EXPECT_EQ(ReadCodedString(head), "Malmö");
    EXPECT_EQ(head.i32(), 70000);
    EXPECT_EQ(head.i16(), 4);  // Number4 before Number2

    FileLink_Class back;
    BinaryReader r(b);
    EXPECT_EQ(back.LoadFile(r), 3);
    EXPECT_EQ(back, sample());
    EXPECT_TRUE(r.atEnd());
}

TEST(FileLink, AForeignRecordAndAShortOne) {
    Bytes foreign{0x01, 0x02, 0x03, 0x04};
    BinaryReader r(foreign);
    FileLink_Class rec = sample();
    EXPECT_EQ(rec.LoadFile(r), -1);
    EXPECT_EQ(r.position(), 2u);
    EXPECT_EQ(rec, sample());

    BinaryWriter w;
    sample().StoreFile(w, 3);
    Bytes cut = w.take();
    cut.resize(cut.size() - 3);
    BinaryReader c(cut);
    FileLink_Class other;
    EXPECT_THROW(other.LoadFile(c), FormatError);
    EXPECT_EQ(other, FileLink_Class{});
}

}  // namespace
}  // namespace kd7
