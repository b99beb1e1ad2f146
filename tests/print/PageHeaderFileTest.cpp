// The page-header file: the line layout written by hand, a round trip of a
// 191-line and a 213-line file, and damaged files that change nothing.
#include "print/PageHeaderFile.h"

#include "../settings/SettingsFixture.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "settings/ProgramSettings.h"

#include <TempDir.h>
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kd7;

namespace {

// Splits at CR LF and requires the last line to end with it too. An empty line is kept as an empty
// string, so a position in the result is the line number less one: "a", CR LF, CR LF gives "a" and
// "".
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        out.push_back(bytes.substr(at, end - at));
    EXPECT_EQ(at, bytes.size()) << "a line without CR LF at the end";
    return out;
}

// Fill writes a recognisable header into one set of settings; the tests turn it into file text or
// a stored file and read that into a second set, to see what was taken over and what was left
// alone.
struct HeaderFile : ::testing::Test {
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    test::TempDir tmp;
    void Fill() {
        for (int f = 0; f < 11; ++f) settings->BlanketOriginal(f) = "Fält " + std::to_string(f);
        // The outer blanks and the empty caption after it must survive the file, so reading may
        // not trim lines or skip empty ones.
        settings->BlanketHeader(0) = "  Uppdrag  ";
        settings->BlanketHeader(1) = "";
        settings->BlanketHeaderVisible(0) = 1;
        // -1 and 32767 try a negative number and the largest 16-bit one; the latter goes in the
        // last choice of the last box, to show a shift of lines at the far end.
        settings->BlanketHeaderIndex(0, 0) = -1;
        settings->BlanketHeaderIndex(0, 1) = 91;
        settings->BlanketHeaderIndex(29, 2) = 32767;
        settings->BlanketHeaderMLine(29) = 1;
        // The field values 11 to 21 belong to the complete file alone. The flag is 1 for odd
        // numbers, so the first and the last are both 1.
        for (int k = 11; k <= 21; ++k) {
            settings->BlanketOriginal(k) = "Värde " + std::to_string(k);
            settings->BlanketOriginalLog(k) = static_cast<std::int16_t>(k % 2);
        }
    }
};

TEST_F(HeaderFile, TheLinesStandWhereTheLayoutPutsThem) {
    Fill();
    const auto plain = Lines(PageHeaderFileText(HeaderSetupOf(*settings), false));
    // 11 field names and 30 boxes of 6 lines each: 11 + 180 = 191. The complete file adds a text
    // and a flag for each of 11 values: 191 + 22 = 213.
    ASSERT_EQ(plain.size(), 191u);
    EXPECT_EQ(plain[0], "F\xE4lt 0");  // Windows-1252
    EXPECT_EQ(plain[10], "F\xE4lt 10");
    // Box 0 from line 12: caption with its blanks, visible, three choices, multi-line.
    EXPECT_EQ(plain[11], "  Uppdrag  ");
    // Numbers that are not negative begin with a blank where the minus sign would stand.
    EXPECT_EQ(plain[12], " 1");
    EXPECT_EQ(plain[13], "-1");
    EXPECT_EQ(plain[14], " 91");
    EXPECT_EQ(plain[17], "");   // box 1's empty caption
    // Box 29 starts at 11 + 6 x 29 = 185; its caption, visibility and first two choices come
    // before the third choice at offset 4.
    EXPECT_EQ(plain[11 + 6 * 29 + 4], " 32767");
    EXPECT_EQ(plain[190], " 1");  // box 29's multi-line flag, the last line
    const auto full = Lines(PageHeaderFileText(HeaderSetupOf(*settings), true));
    ASSERT_EQ(full.size(), 213u);
    EXPECT_EQ(full[191], "V\xE4rde 11");
    EXPECT_EQ(full[192], " 1");
    EXPECT_EQ(full[211], "V\xE4rde 21");
    EXPECT_EQ(full[212], " 1");
}

TEST_F(HeaderFile, StoredFilesReadBackAndAreWrittenAgainByteForByte) {
    for (bool complete : {false, true}) {
        Fill();
        const auto file = tmp.path() / (complete ? "full.kd7head" : "plain.kd7head");
        StoreHeader(*settings, file, complete);
        const std::string first = ReadFileText(file);
        // Another installation's settings take it over whole.
        auto other = machine.settings();
        // A marker that shows whether loading touched the field values.
        other->BlanketOriginal(11) = "kvar";
        ASSERT_TRUE(LoadHeader(*other, file, true));
        EXPECT_EQ(other->BlanketHeader(0), "  Uppdrag  ");
        EXPECT_EQ(other->BlanketHeaderIndex(0, 0), -1);
        EXPECT_EQ(other->BlanketHeaderMLine(29), 1);
        EXPECT_EQ(other->BlanketOriginal(3), "Fält 3");
        // A 191-line file leaves the field values as they were.
        EXPECT_EQ(other->BlanketOriginal(11), complete ? "Värde 11" : "kvar");
        const auto again = tmp.path() / "again.kd7head";
        // The values a 191-line file does not carry are set by hand, so both settings agree before
        // the second file is written.
        other->BlanketOriginal(11) = "Värde 11";
        for (int k = 12; k <= 21; ++k) {
            other->BlanketOriginal(k) = settings->BlanketOriginal(k);
            other->BlanketOriginalLog(k) = settings->BlanketOriginalLog(k);
        }
        other->BlanketOriginalLog(11) = settings->BlanketOriginalLog(11);
        StoreHeader(*other, again, complete);
        // Comparing bytes also covers what the settings alone do not show: blanks before numbers,
        // the encoding and the line ends.
        EXPECT_EQ(ReadFileText(again), first) << complete;
    }
}

TEST_F(HeaderFile, ACompleteFileReadWithoutFieldsLeavesTheValues) {
    Fill();
    const auto file = tmp.path() / "full.kd7head";
    StoreHeader(*settings, file, true);
    auto other = machine.settings();
    other->BlanketOriginal(15) = "egen";
    // The last argument decides whether the field values are taken, even if the file has them; the
    // header boxes are read either way.
    ASSERT_TRUE(LoadHeader(*other, file, false));
    EXPECT_EQ(other->BlanketOriginal(15), "egen");
    EXPECT_EQ(other->BlanketHeader(0), "  Uppdrag  ");
}

TEST_F(HeaderFile, ADamagedFileIsRefusedAndTheHeaderStaysAsItWas) {
    Fill();
    const std::string good = PageHeaderFileText(HeaderSetupOf(*settings), false);
    auto other = machine.settings();
    other->BlanketHeader(0) = "Mitt huvud";
    other->BlanketOriginal(0) = "Mitt fält";
    const auto cut = tmp.path() / "cut.kd7head";
    {
        // Cut after line 150.
        std::size_t at = 0;
        // Moves past 150 line ends, so the cut falls between lines: every line left is whole and
        // the number of lines is the fault found.
        for (int i = 0; i < 150; ++i) at = good.find("\r\n", at) + 2;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(cut, std::ios::binary) << good.substr(0, at);
    }
    EXPECT_THROW(LoadHeader(*other, cut, true), FormatError);
    // The header has to be read to the end before any setting is changed; taking lines over as
    // they come would leave a mixture of both headers here.
    EXPECT_EQ(other->BlanketHeader(0), "Mitt huvud");
    EXPECT_EQ(other->BlanketOriginal(0), "Mitt fält");
    // A word where a number stands, and a number beyond 16 bits.
    for (const char* bad : {" x1", " 40000", ""}) {
        std::string t = good;
        const std::size_t line13 = [&] {
            std::size_t at = 0;
            for (int i = 0; i < 12; ++i) at = t.find("\r\n", at) + 2;
            return at;
        }();
        // The replacement stops before the CR LF, so the file keeps its 191 lines and the refusal
        // comes from the number, not the line count.
        t.replace(line13, t.find("\r\n", line13) - line13, bad);
        EXPECT_THROW(ReadPageHeaderFileText(t, false), FormatError) << bad;
    }
    // Wildcards do nothing; an empty name or a missing file is an error.
    EXPECT_FALSE(LoadHeader(*other, tmp.path() / "*.kd7head", true));
    EXPECT_THROW(LoadHeader(*other, "", true), FileError);
    // The check accepts any error derived from KD7Error, not one exact type.
    EXPECT_THROW(LoadHeader(*other, tmp.path() / "none.kd7head", true), KD7Error);
    EXPECT_EQ(other->BlanketHeader(0), "Mitt huvud");
}

TEST_F(HeaderFile, ADamagedFileIsToldInTheChosenLanguage) {
    Fill();
    const std::string good = PageHeaderFileText(HeaderSetupOf(*settings), false);
    std::string word = good;
    const std::size_t line13 = [&] {
        std::size_t at = 0;
        for (int i = 0; i < 12; ++i) at = word.find("\r\n", at) + 2;
        return at;
    }();
    word.replace(line13, word.find("\r\n", line13) - line13, " x1");
    const test::DamagedText cases[] = {
        {"cut after line 150", good.substr(0, [&] {
             std::size_t at = 0;
             for (int i = 0; i < 150; ++i) at = good.find("\r\n", at) + 2;
             return at;
         }()),
         "has 150 lines, not 191 or 213", "har 150 rader, inte 191 eller 213"},
        {"a word for a number", word, "Line 13 of the page-header file is not a whole number:",
         "Rad 13 i sidhuvudfilen är inget heltal:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same text is refused under both languages, and the wording must follow the one
        // chosen.
        test::ExpectRefusedInBothLanguages([&] { ReadPageHeaderFileText(c.text, false); }, c.english, c.swedish);
    }
}

}  // namespace
