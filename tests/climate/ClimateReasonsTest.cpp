// The climate readers' refusals as the user reads them: the library lists,
// the information file's dates and the place register, in English and in
// Swedish, each naming what is wrong.
#include "climate/ClimatInfoClass.h"
#include "climate/ClimateLibClass.h"
#include "climate/sites/PostNr_Class.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Folders.h"

#include <TempDir.h>

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// A line of `n` values after the name, tab-separated.
std::string LineOf(const std::string& head, int n) {
    std::string line = head;
    // The head counts as a value too: LineOf("Visby", 21) makes 22 fields, one more than an energy
    // line may hold. No tab follows the last number.
    for (int i = 1; i <= n; ++i) line += "\t" + std::to_string(i);
    return line;
}

TEST(ClimateReasons, ARefusedLibraryListSaysWhyInTheChosenLanguage) {
    // The energy texts end in a "Last" line because that loader drops the final line; without it
    // the bad line would never be parsed. The other two lists need no such line.
    const struct {
        const char* what;
        std::function<void(ClimateLibClass&)> load;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"an energy line of 22 values", [](ClimateLibClass& l) { l.LoadEnergy(LineOf("Visby", 21) + "\nLast\n"); },
         "An energy line of the climate library holds more than 21 values.",
         "En energirad i klimatbiblioteket har fler än 21 värden."},
        {"an energy line without a tab", [](ClimateLibClass& l) { l.LoadEnergy("Visby\nLast\n"); }, "energy line has no tab",
         "en energirad saknar tabb"},
        {"a station line of 51 values", [](ClimateLibClass& l) { l.LoadAshrae(LineOf("2\tVISBY", 50)); },
         "A station line of the climate library holds more than 50 values.",
         "En stationsrad i klimatbiblioteket har fler än 50 värden."},
        {"an average-year line of 52 values", [](ClimateLibClass& l) { l.LoadAverageYear(LineOf("Visby", 51)); },
         "An average-year line of the climate library holds more than 51 values.",
         "En normalårsrad i klimatbiblioteket har fler än 51 värden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto lib = std::make_unique<ClimateLibClass>();
        // Every case starts from a new library holding one station, so the checks after the
        // refusal can tell an untouched list from an emptied one.
        lib->LoadEnergy("Lund\t1\t2\nLast\t9\n");
        test::ExpectRefusedInBothLanguages([&] { c.load(*lib); }, c.english, c.swedish, {"Visby", "VISBY"});
        // A refused list leaves the one held.
        EXPECT_EQ(lib->EnergyNr, 1);
        EXPECT_EQ(lib->Energy(1).Name, "Lund");
    }
}

TEST(ClimateReasons, AFieldThatIsNoDateIsToldAsSuch) {
    // Four ways to fail: a word, another order with dots, month 13, and a year too large for a
    // 32-bit integer. The accepted form is year-month-day, as in 2004-05-17.
    for (const char* date : {"yesterday", "17.05.04", "2004-13-01", "99999999999-05-17"}) {
        SCOPED_TRACE(date);
        // The message quotes the field as it was given. The std::string is needed because two
        // character pointers cannot be added.
        test::ExpectRefusedInBothLanguages([&] { ParseClimateDate(date); }, std::string("\"") + date + "\" is no date.",
                                           std::string("\"") + date + "\" är inget datum.", {date});
    }
}

TEST(ClimateReasons, ARegisterTooLargeToWriteIsToldInTheChosenLanguage) {
    std::vector<PlaceEntry> places;
    // The loop includes kMaxLan, which gives one county more than the limit. Each entry has a
    // county name of its own but shares the one place, so it is the counties that overflow.
    for (int i = 0; i <= PostNr_Class::kMaxLan; ++i) places.push_back({"Län " + std::to_string(i), "Ort", 0, 0, 0});
    test::ExpectRefusedInBothLanguages([&] { RegisterFileBytes(places); },
                                       "The place register holds more than the program reads.",
                                       "Ortregistret har fler poster än programmet läser.");
}

// A damaged climate information file stops the reading; the message for the
// user names the file and the reason, in the chosen language.
TEST(ClimateReasons, ADamagedInformationFileIsToldWithItsReason) {
    std::string tooMany;
    // One line more than there are slots. All carry the same number 1, so it is the lines that are
    // counted, not the different climate numbers.
    for (int i = 0; i <= ClimatInfoClass::kSlots; ++i) tooMany += "1\ta\tA\t\n";
    const struct {
        const char* what;
        std::string text;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a date that is none", "1\ta.clm\tA\t2004-05-17\t\n2\tb.clm\tB\tyesterday\t\nend\n",
         "\"yesterday\" is no date.", "\"yesterday\" är inget datum."},
        {"a climate number too large", "99999999999\ta.clm\tA\t\nend\n", "Overflow", "för stort"},
        {"too many climates", tooMany + "end\n", "lists more than 1000 climates", "har fler än 1000 klimat"},
    };
    test::TempDir dir;
    // One path serves all cases; each write replaces the file before it.
    const std::filesystem::path file = dir / "ClimateFiles.kdi";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileAtomic(file, c.text);
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                // A new object for each call, so that the reading in one language cannot lean on
                // what the other left behind.
                ClimatInfoClass info;
                // The reader does not throw on damage: it returns the message for the user and
                // leaves ReadStop set on the object.
                const std::string said = ReadClimatInfoFile(info, file, texts);
                EXPECT_TRUE(info.ReadStop());
                return said;
            },
            c.english, c.swedish, {PathToStored(file), "yesterday"});
        ClimatInfoClass info;
        // Reads once more in English to check the frame around the reason: the word "damaged" and
        // the file's path.
        const std::string en = ReadClimatInfoFile(info, file, test::EnglishTexts());
        EXPECT_NE(en.find("damaged"), std::string::npos) << en;
        EXPECT_NE(en.find(PathToStored(file)), std::string::npos) << en;
    }
    // A whole file says nothing, and a reading after a damaged one forgets the damage.
    WriteFileAtomic(file, "1\ta.clm\tA\t2004-05-17\t\nend\n");
    ClimatInfoClass info;
    // An empty text means success, so a caller can show whatever comes back when it is not empty.
    EXPECT_EQ(ReadClimatInfoFile(info, file, test::EnglishTexts()), "");
    EXPECT_FALSE(info.ReadStop());
    EXPECT_EQ(info.NrOfFiles(), 1);
}

// The bytes of a place register: counties and places by name, then entries
// (county, place, latitude, longitude, post number).
struct RegisterBytes {
    // Open to the cases, so that one can add raw values the helpers would never write, such as a
    // negative name length.
    BinaryWriter w;
    // Writes the announced count n, then the names. By default as many follow as announced; a
    // second argument makes the two disagree, so names(3, 1) announces three and holds one. Call
    // it first for the counties, then for the places, then call entries, since the reader expects
    // that order.
    RegisterBytes& names(std::int16_t n, int written = -1) {
        w.i16(n);
        for (int i = 0; i < (written < 0 ? n : written); ++i) {
            const std::string coded = CodeRegisterText("A");
            // The length is that of the coded text, because those are the bytes that follow it.
            w.i16(static_cast<std::int16_t>(coded.size()));
            w.bytes(coded);
        }
        return *this;
    }
    // Writes n equal entries after a 32-bit count, where the names have a 16-bit one. County and
    // place are numbers into the two name lists, counted from 1.
    RegisterBytes& entries(std::int32_t n, std::int16_t county, std::int16_t place) {
        w.i32(n);
        for (int i = 0; i < n; ++i) {
            w.i16(county);
            w.i16(place);
            w.f32(59);
            w.f32(15);
            w.i32(10000);
        }
        return *this;
    }
};

TEST(ClimateReasons, ADamagedPlaceRegisterIsToldWithItsReason) {
    // The cases of 26 counties and -1 places write no names after the count, so the count must be
    // refused before a name is read; otherwise the reason would be an unexpected end of file. With
    // one county listed, county 2 is refused at the first entry, which the message calls Entry 1.
    const struct {
        const char* what;
        std::function<void(RegisterBytes&)> make;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"26 counties", [](RegisterBytes& b) { b.names(26, 0); }, "lists 26 counties; it can hold 0 to 25.",
         "anger 26 län; det rymmer 0 till 25."},
        {"-1 places", [](RegisterBytes& b) { b.names(1).names(-1); }, "lists -1 places; it can hold 0 to 2000.",
         "anger -1 orter; det rymmer 0 till 2000."},
        {"20001 entries", [](RegisterBytes& b) { b.names(1).names(1).entries(20001, 1, 1); },
         "lists 20001 entries; it can hold 0 to 20000.", "anger 20001 poster; det rymmer 0 till 20000."},
        {"a county not listed", [](RegisterBytes& b) { b.names(1).names(1).entries(2, 2, 1); },
         "Entry 1 of the place register names a county or place it does not list.",
         "Post 1 i ortregistret hänvisar till ett län eller en ort som registret inte har."},
        {"a name of negative length", [](RegisterBytes& b) { b.names(1, 0).w.i16(-3); },
         "A name in the place register has a negative length.", "Ett namn i ortregistret har negativ längd."},
        {"cut short", [](RegisterBytes& b) { b.names(3, 1); }, "Unexpected end of file", "Filen tar slut för tidigt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        RegisterBytes b;
        c.make(b);
        // The register must be on disk before the PostNr_Class is made, as its constructor does
        // the reading.
        WriteFileAtomic(dir / "as.bin", b.w.take());
        const PostNr_Class reg(dir.path());
        // The constructor does not throw on damage. It leaves no entries and sets ReadStop, and
        // the reason is fetched with DamageMessage.
        EXPECT_EQ(reg.Antal, 0);
        ASSERT_TRUE(reg.ReadStop());
        // The expected texts are only the reason; the words around it are checked below.
        test::ExpectSaidInBothLanguages([&](const Texts& t) { return reg.DamageMessage(t); }, c.english, c.swedish,
                                        {PathToStored(dir / "as.bin")});
        const std::string en = reg.DamageMessage(test::EnglishTexts());
        // Position 0 means that the message begins with the register's path and the word
        // "damaged", with the reason after them.
        EXPECT_EQ(en.find("The place register " + PathToStored(dir / "as.bin") + " is damaged"), 0u) << en;
    }
    // A missing register is no damage; a whole one reads and says nothing.
    test::TempDir dir;
    // The folder is still empty here, so this has to come before the whole register is written to
    // it.
    EXPECT_EQ(PostNr_Class(dir.path()).DamageMessage(test::EnglishTexts()), "");
    RegisterBytes whole;
    // The smallest whole register: one county, one place and one entry that points at both.
    whole.names(1).names(1).entries(1, 1, 1);
    WriteFileAtomic(dir / "as.bin", whole.w.take());
    const PostNr_Class reg(dir.path());
    EXPECT_EQ(reg.Antal, 1);
    EXPECT_EQ(reg.DamageMessage(test::EnglishTexts()), "");
}

}  // namespace
}  // namespace kd7
