// Batch description files: the line layout and its order, numbers with "."
// whatever the locale, reading by position, and damaged files that are
// refused with the table left as it was.
#include "files/BatchDescription.h"

#include <CutFile.h>
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <vector>

namespace kd7 {
namespace {

// Builds batch tables, writes them to text and reads the text back, checking single lines by their
// position. Filled supplies tables whose entries all differ, and LinesOf splits the written text
// so that a test can address a line by index or swap one before reading. The first two tests
// compare with literal text, since a round trip alone would also pass if writer and reader shared
// a mistake. The refusal tests start from a populated table and compare it whole afterwards, so a
// partial read shows.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

BatchTable Filled(int times, int areas) {
    BatchTable t;
    t.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
    t.Bv_ZonAntalArea = static_cast<float>(areas);
    // The whole grid of 8 times by 11 areas is filled whatever the counts say, so the counts alone
    // decide which entries reach the text.
    for (int a = 0; a <= 10; ++a)
        for (int ti = 0; ti <= 7; ++ti) {
            BatchFileEntry& e = t.Bv_BatchFiler(ti, a);
            e.Filname = "/hus/zon " + std::to_string(ti) + "-" + std::to_string(a) + ".kd7";
            e.AreaSort = static_cast<std::int16_t>(a);
            // Steps of 10.5 and 0.25 are exact in binary, so the entries can be compared with ==
            // after a trip through text.
            e.Area = 10.5f * (a + 1);
            e.TimeSort = static_cast<std::int16_t>(ti);
            e.Time = 0.25f * ti;
            e.Satt = 1;
            e.FileId = "Å" + std::to_string(ti);
            e.TotArea = 600;
        }
    return t;
}

TEST(BatchDescription, LineCountsAndEntryOrder) {
    const auto one = LinesOf(WriteBatchDescription(Filled(0, 0)));
    // The counts are highest indices, not sizes: 0 and 0 still give one entry, so 8 heading lines
    // + 8 fields = 16.
    ASSERT_EQ(one.size(), 16u);
    EXPECT_EQ(one[0], "FileType\tKDS0701");
    EXPECT_EQ(one[1], "FileDate\t00:00:00");
    EXPECT_EQ(one[2], "ProgramVersion\tKD70701");
    EXPECT_EQ(one[3], "ProgramVersionSub\t0");
    EXPECT_EQ(one[6], "Bv_ZonAntalArea\t0");
    EXPECT_EQ(one[8], "Bv_BatchFiler(0,0).Filname\t/hus/zon 0-0.kd7");
    EXPECT_EQ(one[15], "Bv_BatchFiler(0,0).TotArea\t600");

    const auto six = LinesOf(WriteBatchDescription(Filled(1, 2)));
    // Times 0-1 and areas 0-2 make 6 entries: 8 + 6 × 8 = 56 lines.
    ASSERT_EQ(six.size(), 56u);
    // The time index runs fastest, inside each area.
    const char* order[] = {"(0,0)", "(1,0)", "(0,1)", "(1,1)", "(0,2)", "(1,2)"};
    for (int g = 0; g < 6; ++g) {
        // Characters 1 and 3 of "(1,2)" are the two indices, which holds only while both are
        // single digits.
        EXPECT_EQ(six[8 + 8 * g], std::string("Bv_BatchFiler") + order[g] + ".Filname\t/hus/zon " + order[g][1] +
                                      "-" + order[g][3] + ".kd7");
        // rfind with position 0 tests for a prefix; TotArea closes each group of eight.
        EXPECT_EQ(six[8 + 8 * g + 7].rfind(std::string("Bv_BatchFiler") + order[g] + ".TotArea\t", 0), 0u);
    }
}

TEST(BatchDescription, AnAreaIsWrittenWithAPointUnderACommaLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied, because the next setlocale call may overwrite the text the pointer refers to.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "sv_SE.UTF-8");  // where installed; "C" otherwise
    BatchTable t;
    t.Bv_BatchFiler(0, 0).Area = 12.5f;
    const auto lines = LinesOf(WriteBatchDescription(t));
    // Restored before the check, so the other tests run under the old locale whatever the outcome.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(lines[10], "Bv_BatchFiler(0,0).Area\t12.5");
}

TEST(BatchDescription, ReadsByPositionAndTakesTheLeadingNumber) {
    const BatchTable written = Filled(1, 2);
    BatchTable read;
    // A marker at the far corner, beyond the counts 1 and 2, shows that reading leaves such
    // entries alone.
    read.Bv_BatchFiler(7, 10).FileId = "outside the counts";
    ASSERT_TRUE(ReadBatchDescription(WriteBatchDescription(written), read).ok);
    EXPECT_EQ(read.Bv_ZonAntalTime, 1);
    EXPECT_EQ(read.Bv_ZonAntalArea, 2);
    for (int a = 0; a <= 2; ++a)
        for (int t = 0; t <= 1; ++t) EXPECT_TRUE(read.Bv_BatchFiler(t, a) == written.Bv_BatchFiler(t, a));
    EXPECT_EQ(read.Bv_BatchFiler(7, 10).FileId, "outside the counts");
    // Filled gave this entry a name too, but time 2 is above the count 1, so it was never written.
    EXPECT_EQ(read.Bv_BatchFiler(2, 0).Filname, "");

    auto withArea = [](const std::string& value) {
        auto lines = LinesOf(WriteBatchDescription(BatchTable{}));
        lines[10] = "another key\t" + value;  // keys are not compared
        lines[0] = "FileType\tKDS9999";       // nor the type's value
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        BatchTable t;
        // Preset to 99 so that the 0 expected for "abc" must come from the reading.
        t.Bv_BatchFiler(0, 0).Area = 99;
        EXPECT_TRUE(ReadBatchDescription(text, t).ok);
        return t.Bv_BatchFiler(0, 0).Area;
    };
    EXPECT_EQ(withArea("12.5"), 12.5f);
    EXPECT_EQ(withArea("abc"), 0.0f);
    EXPECT_EQ(withArea("12,5"), 12.0f);
}

TEST(BatchDescription, EveryCutOfTheFileIsRefusedAndChangesNothing) {
    const std::string text = WriteBatchDescription(Filled(1, 2));
    // Counts and entries beyond those in the text, so that even a changed count would show.
    const BatchTable before = Filled(3, 4);
    // Cuts at every line end and inside lines; a cut right after a line's
    // TAB leaves the last value empty, which is a whole file.
    for (std::size_t n : test::CutLengths(text.size())) {
        BatchTable t = before;
        const BatchReadResult r = ReadBatchDescription(test::Cut(text, n), t);
        if (r.ok) continue;
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(t == before) << n;
    }
    // The last line end is left out, since cutting after it gives the whole file.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos && end + 2 < text.size();
         end = text.find("\r\n", end + 2)) {
        BatchTable t = before;
        EXPECT_FALSE(ReadBatchDescription(std::string_view(text).substr(0, end + 2), t).ok) << end;
        EXPECT_TRUE(t == before);
    }
}

TEST(BatchDescription, OtherFilesAndImpossibleCountsAreRefused) {
    const BatchTable before = Filled(1, 1);
    BatchTable t = before;
    // A climate-control system file of the same extension is binary.
    const std::string binary("\x02\x00\x9a\x99\x19\x3f", 6);
    EXPECT_FALSE(IsBatchDescription(binary));
    BatchReadResult r = ReadBatchDescription(binary, t);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("samkörning"), std::string::npos);
    EXPECT_TRUE(t == before);

    BatchTable big;
    big.Bv_ZonAntalTime = 7;
    big.Bv_ZonAntalArea = 10;
    std::string text = WriteBatchDescription(big);
    const std::size_t at = text.find("Bv_ZonAntalTime\t7");
    // The replacement has the same 17 characters, so nothing but the count changes.
    text.replace(at, 17, "Bv_ZonAntalTime\t8");
    EXPECT_FALSE(ReadBatchDescription(text, t).ok);
    EXPECT_TRUE(t == before);

    text = WriteBatchDescription(BatchTable{});
    // 99999 does not fit the 16-bit field (at most 32767) and must be refused, not wrapped.
    text.replace(text.find("AreaSort\t0"), 10, "AreaSort\t99999");
    EXPECT_FALSE(ReadBatchDescription(text, t).ok);
    EXPECT_TRUE(t == before);

    BatchTable tooMany;
    // One above the highest time index, 7; the writer throws where the reader returns a result.
    tooMany.Bv_ZonAntalTime = 8;
    EXPECT_THROW(WriteBatchDescription(tooMany), std::exception);
}

TEST(BatchDescription, DefaultsAndCopy) {
    const BatchTable d = DefaultBatchTable();
    EXPECT_EQ(d.Bv_ZonAntalTime, 2);
    EXPECT_EQ(d.Bv_ZonAntalArea, 1);
    EXPECT_EQ(d.Bv_BatchFiler(1, 0).Time, 5);
    EXPECT_EQ(d.Bv_BatchFiler(2, 0).Time, 2);
    // Area 10 lies beyond the default count of 1, so the defaults cover entries not in use as
    // well.
    EXPECT_EQ(d.Bv_BatchFiler(0, 10).Area, 100);
    BatchTable target;
    target.Bv_ZonAntalTime = 5;
    CopyBatchFiles(target, Filled(0, 0));
    // The source's count is 0, so the 5 shows that only the entries are copied.
    EXPECT_EQ(target.Bv_ZonAntalTime, 5);
    EXPECT_TRUE(target.Bv_BatchFiler == Filled(0, 0).Bv_BatchFiler);
}

}  // namespace
}  // namespace kd7
