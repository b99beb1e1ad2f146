#include "settings/FileId.h"
#include "settings/FileInfoClass.h"
#include "settings/FileLink_Class.h"
#include "settings/MemmoryStore.h"

#include "files/TextFields.h"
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

TEST(FileId, VersionDecidesWhatIsRead) {
    FileId id;
    id.Version = 20030;
    id.Number1 = 7;
    id.Date1 = 45000.5;
    id.Text1 = "a";
    id.Text2 = "b";
    id.Text3 = "c";
    BinaryWriter w;
    auto now = std::chrono::system_clock::now();
    id.Save(w, now);
    EXPECT_EQ(id.SavedAt, FileId::DateValue(now));
    Bytes b = w.take();
    FileId back;
    BinaryReader r(b);
    back.load(r);
    EXPECT_EQ(back.Version, 20030);
    EXPECT_EQ(back.Number1, 7);
    EXPECT_EQ(back.Date1, 45000.5);
    EXPECT_EQ(back.SavedAt, id.SavedAt);
    EXPECT_EQ(back.Text3, "c");

    Bytes old{0x35, 0x4E, 0x07, 0x00};  // 20021, then other bytes
    BinaryReader o(old);
    FileId older;
    older.load(o);
    EXPECT_EQ(older.Version, 20021);
    EXPECT_EQ(o.position(), 2u);
    EXPECT_EQ(older.Number1, 0);
}

TEST(FileId, DateValueCountsFrom1899) {
    std::tm tm{};
    tm.tm_year = 2000 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 18;
    tm.tm_isdst = -1;
    auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    EXPECT_DOUBLE_EQ(FileId::DateValue(t), 36526.75);  // 1 January 2000 is day 36526
}

TEST(FileInfoClass, DefaultsForOlderFiles) {
    FileInfoClass f;
    f.Text2 = "kept";
    f.load(201602, 3, 4, "program");
    EXPECT_EQ(f.Number1, 3);
    EXPECT_EQ(f.Number2, 4);
    EXPECT_EQ(f.Number3, 10);
    EXPECT_EQ(f.Number4, 2017);
    EXPECT_EQ(f.Text1, "2017");
    EXPECT_EQ(f.Number5, 201705);
    EXPECT_EQ(f.Text4, "program");
    EXPECT_EQ(f.Text2, "kept");
    FileInfoClass n;
    n.load(201603, 3, 4, "program");
    EXPECT_EQ(n.Number3, 0);
}

TEST(MemmoryStore, ListsPerType) {
    ScriptedUserDialogs ui;
    MemmoryStore m(ui);
    m.PutBinary("a", int16_t{1});
    m.PutBinary("b", int16_t{2});
    m.PutBinary("c", std::string("x"));
    m.PutBinary("d", 2.5);
    m.PutBinary("e", MemmoryStore::Other{"Date"});
    EXPECT_EQ(m.IntegerCount, 2);
    EXPECT_EQ(m.Integers, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(m.StringCount, 1);
    EXPECT_EQ(m.DoubleCount, 1);
    EXPECT_EQ(m.LongCount, 0);
    EXPECT_TRUE(ui.saidContaining("Cant write type Date"));
}

}  // namespace
}  // namespace kd7
