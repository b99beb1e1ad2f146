/*
 * Saves and loads an identification record, checking that the version, read first, decides whether
 * the other fields are read, and that dates are held as day numbers.
 */
#include "settings/folders/FileId.h"

#include <ctime>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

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
    // Bytes 0x35 0x4E, low byte first, make 0x4E35 = 20021. Only those two are consumed; the next
    // two would read as 7, yet Number1 stays 0.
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
    // 18:00 local time is 18/24 = 0.75 of a day.
    EXPECT_DOUBLE_EQ(FileId::DateValue(t), 36526.75);  // 1 January 2000 is day 36526
}

}  // namespace
}  // namespace kd7
