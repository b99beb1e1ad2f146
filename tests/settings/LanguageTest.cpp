#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "settings/language/BenamningarClass.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include "LanguageWords.h"
#include "SettingsFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

using namespace kd7;
using kd7::test::SettingsMachine;

namespace {

struct LanguageTest : ::testing::Test {
    SettingsMachine m;
    std::unique_ptr<ProgramSettings> s = m.settings();
    Language& lang = s->Language();
    std::filesystem::path dir = m.program / "language";

    std::int32_t load(std::string name) { return lang.SetLanguage(name, dir); }
    void writeCod(const std::string& name, const std::string& text) { WriteFileAtomic(dir / name, text); }
};

}  // namespace

TEST_F(LanguageTest, LoadsTheEnglishFileAndResolvesMarkers) {
    std::string name = "ENGLISH.COD";
    ASSERT_EQ(lang.SetLanguage(name, dir), 2);
    EXPECT_EQ(name, "english.cod");
    EXPECT_EQ(lang.Strings(12), "OK");
    EXPECT_EQ(lang.Strings(13), "The OK button");   // plain reference
    EXPECT_EQ(lang.Strings(14), "Press ok");        // lower-case reference
    EXPECT_EQ(lang.Strings(17), "Say Ok now");      // capitalising reference to "oK"
    EXPECT_EQ(lang.Strings(20), "One\r\nTwo");      // line break
    EXPECT_EQ(lang.Strings(21), "OK and late");     // two late references, one at the start
    EXPECT_EQ(lang.YearWord(), "Year");
    EXPECT_EQ(lang.HighestTextNumber(), 9999);
    EXPECT_DOUBLE_EQ(lang.NumericValue(), 1.0);
}

TEST_F(LanguageTest, LoadsTheSwedishFileWithItsLetters) {
    ASSERT_EQ(load("svenska.cod"), 2);
    EXPECT_EQ(lang.Strings(17), "Säg Ok nu");
    EXPECT_EQ(lang.Strings(20), "Ett\r\nTvå");
    EXPECT_EQ(lang.Strings(1476), "Fläktar");
    EXPECT_EQ(lang.YearWord(), "År");
}

TEST_F(LanguageTest, AWindows1252CopyReadsTheSame) {
    writeCod("svenska.cod", Utf8ToCp1252(kd7::test::kSwedishCod));
    ASSERT_EQ(load("svenska.cod"), 2);
    EXPECT_EQ(lang.Strings(1476), "Fläktar");
}

TEST_F(LanguageTest, PlaceholdersAndNegativeNumbers) {
    ASSERT_EQ(load("english.cod"), 2);
    EXPECT_EQ(lang.Strings(7000), "<7000>");
    EXPECT_EQ(lang.Strings(9000), "");
    EXPECT_EQ(lang.Strings(-5), "£");
    EXPECT_EQ(lang.Strings(-6), "£/kWh");
    EXPECT_EQ(lang.Strings(-4), "2026");
    EXPECT_EQ(lang.Strings(-1), "No string data!");
    EXPECT_EQ(lang.Strings(-9), "No string data!");
    EXPECT_EQ(lang.Strings(30), "Cost £/kWh");
    s->NumericalPresentation = 1;
    EXPECT_EQ(lang.Strings(15), "|15|");
}

// Texts beyond the first range sit between text 9998 and the check value;
// they count in the check sum as the first range's texts do, and a file
// written by the program reads back with them.
TEST_F(LanguageTest, ExtendedTextsReadCheckAndSaveBack) {
    const std::u32string check = U"KD7 language file English";
    const std::u32string t12 = U"OK", t10001 = U"Extended text one", t19999 = U"Last extended text";
    auto sum = Language::CheckSum(9, {{0, check}, {12, t12}, {10001, t10001}, {19999, t19999}});
    std::string cod = "9999\t1\n0\tKD7 language file English\n12\tOK\n10001\tExtended text one\n"
                      "19999\tLast extended text\n10000\t" + std::to_string(sum) + "\n";
    writeCod("english.cod", cod);
    ASSERT_EQ(load("english.cod"), 2);
    EXPECT_EQ(lang.Strings(10001), "Extended text one");
    EXPECT_EQ(lang.Strings(19999), "Last extended text");
    EXPECT_EQ(lang.Strings(10002), "<10002>");
    EXPECT_EQ(lang.Strings(20000), "<20000>");

    // A changed extended text no longer matches the check value (the sum
    // reads the tenth character of each text).
    std::string tampered = cod;
    tampered.replace(tampered.find("Extended text"), 13, "Extended Text");
    writeCod("english.cod", tampered);
    EXPECT_EQ(load("english.cod"), 0);

    writeCod("english.cod", cod);
    ASSERT_EQ(load("english.cod"), 2);
    lang.SaveLanguage(dir / "saved.cod");
    ASSERT_EQ(load("saved.cod"), 2);
    EXPECT_EQ(lang.Strings(10001), "Extended text one");
    EXPECT_EQ(lang.Strings(12), "OK");
}

TEST_F(LanguageTest, MissingFileTakesTheFirstLanguageFileOfTheFolder) {
    std::string name = "deutsch.cod";
    ASSERT_EQ(lang.SetLanguage(name, dir), 2);
    EXPECT_EQ(name, "english.cod");
    EXPECT_EQ(lang.Strings(12), "OK");
}

TEST_F(LanguageTest, NoLanguageFileLeavesPlaceholders) {
    std::filesystem::remove(dir / "english.cod");
    std::filesystem::remove(dir / "svenska.cod");
    EXPECT_EQ(load("english.cod"), 0);
    EXPECT_EQ(lang.Strings(12), "<12>");
    EXPECT_TRUE(m.ui.said().empty());
}

TEST_F(LanguageTest, CorruptFilesAreReportedAndLoadingGoesOn) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    std::string wrongSum = kd7::test::kEnglishCod;
    wrongSum.replace(wrongSum.find("32261"), 5, "32262");
    std::string noCheckValue = kd7::test::kEnglishCod;
    noCheckValue.erase(noCheckValue.find("10000\t"));
    std::string noCheckLine = kd7::test::kEnglishCod;
    noCheckLine.erase(noCheckLine.find("0\tKD7"), std::string("0\tKD7 language file English\n").size());
    std::string changedText = kd7::test::kEnglishCod;
    changedText.replace(changedText.find("#(12)# and"), 10, "#(12)# anD");  // the checked tenth character
    const Case cases[] = {
        {"wrong check value", wrongSum, "Not a genuine Languagefile"},
        {"changed text", changedText, "Not a genuine Languagefile"},
        {"no check value", noCheckValue, "Not a genuine Languagefile"},
        {"no check line", noCheckLine, "Fault Languagefile"},
        {"empty file", "", "Fault Languagefile"},
        {"binary noise", std::string("\x01\x02\xff\xfe\x00\x10", 6), "Fault Languagefile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.ui.clear();
        writeCod("english.cod", c.text);
        EXPECT_EQ(load("english.cod"), 0);
        EXPECT_EQ(m.ui.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(lang.Strings(12), "<12>");
        // The built-in start-up texts carry on.
        EXPECT_EQ(lang.LStrings(1), "No string data!");
    }
}

// A damaged language file cannot word its own fault: the start-up texts of
// the language the program starts in say it.
TEST_F(LanguageTest, ADamagedFileIsToldInTheStartLanguage) {
    std::string wrongSum = kd7::test::kEnglishCod;
    wrongSum.replace(wrongSum.find("32261"), 5, "32262");
    const struct {
        const char* start;
        std::string text;
        const char* message;
        kd7::test::ShownLanguage shown;
    } cases[] = {
        {"Svenska", wrongSum, "Inte en äkta språkfil", kd7::test::ShownLanguage::Swedish},
        {"Svenska", "", "Felaktig språkfil", kd7::test::ShownLanguage::Swedish},
        {"English", wrongSum, "Not a genuine Languagefile", kd7::test::ShownLanguage::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ": " + c.message);
        m.ui.clear();
        lang.SetInitLanguage(c.start);
        writeCod("english.cod", c.text);
        EXPECT_EQ(load("english.cod"), 0);
        ASSERT_EQ(m.ui.messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(kd7::test::ForeignWords(m.ui.messages()[0], c.shown).empty());
    }
}

TEST_F(LanguageTest, SelfReferenceEnds) {
    std::string text = "9999\t1\n0\tx\n40\tA#(40)#B#(41)#\n41\t#(40)#\n10000\t1160\n";
    writeCod("loop.cod", text);
    // Check value: 1000 + 1 * 'x' (120) + the tenth character of text 40, '(' (40).
    ASSERT_EQ(load("loop.cod"), 2);
    EXPECT_EQ(lang.Strings(40).find("#("), std::string::npos);
    EXPECT_LT(lang.Strings(41).size(), 70000u);
}

TEST_F(LanguageTest, BuiltInTextsFollowTheLanguageName) {
    lang.SetInitLanguage("svenska");
    EXPECT_EQ(lang.LStrings(50), "Felaktig inifil. Vill du återskapa en ny inifil?");
    EXPECT_EQ(lang.LStrings(0), "\\Svenska.cod");
    EXPECT_EQ(lang.LStrings(28), "Teckeninställningar");
    EXPECT_EQ(lang.LStrings(10), "Välkommen till KD7");
    lang.SetInitLanguage("EESTI");
    EXPECT_EQ(lang.LStrings(1), "Ei ole tekstiandmeid!");
    EXPECT_EQ(lang.LStrings(51), "Viga inifaili lugemisel");
    EXPECT_EQ(lang.LStrings(28), "Sign settings");  // not in the Estonian set: the English text
    lang.SetInitLanguage("Deutsch");
    EXPECT_EQ(lang.LStrings(2), "Can't find the file");
    EXPECT_EQ(lang.LStrings(52), "Precent simulation");
    EXPECT_EQ(lang.LStrings(101), "");
}

TEST_F(LanguageTest, LocaleNameLosesItsCountry) {
    lang.Initialize("Svenska (Sverige)");
    EXPECT_EQ(lang.DefinedLanguage(), "Svenska");
    EXPECT_EQ(lang.LStrings(1), "Ingen strängdata!");
}

TEST_F(LanguageTest, SavedTableReadsBack) {
    ASSERT_EQ(load("svenska.cod"), 2);
    lang.SetStrings(500, "Egen text");
    lang.SaveLanguage(dir / "saved.cod");
    Language again;
    std::string name = "saved.cod";
    ASSERT_EQ(again.SetLanguage(name, dir), 2);
    for (int n : {0, 12, 13, 14, 17, 20, 21, 500, 735, 1476}) EXPECT_EQ(again.Strings(n), lang.Strings(n)) << n;
}

TEST_F(LanguageTest, CheckSumFollowsTheDocumentedRule) {
    // 1000 + (1*'a' + 2*'b') for line 0, plus the tenth character of a text.
    std::vector<std::pair<std::int64_t, std::u32string>> lines = {
        {0, U"ab"}, {5, U"012345678Z"}, {6, U"short"}, {9999, U"1"}};
    EXPECT_EQ(Language::CheckSum(9, lines), 1000 + 97 + 2 * 98 + 'Z');
}

TEST_F(LanguageTest, TheCheckSumIsCountedInCharactersNotBytes) {
    // The check value CheckSum gives over the texts as characters: a file
    // with letters of two bytes before, at and beyond the tenth character,
    // and texts whose bytes reach ten but whose characters do not.
    const std::vector<std::pair<std::int64_t, std::u32string>> lines = {
        {0, U"Språkfil för KD7 – åäö"}, {12, U"ÅÄÖåäöÅÄÖå"}, {13, U"åäöåäö"}, {14, U"123456789"},
        {15, U"0123456789"}, {16, U"ÅÄÖåäöÅÄÖåÖ long"}, {10001, U"é"}};
    const auto sum = Language::CheckSum(9, lines);
    std::string body = "9999\t1\n";
    for (const auto& [n, t] : lines) body += std::to_string(n) + "\t" + Utf32ToUtf8(t) + "\n";
    for (const std::int64_t check : {sum, sum + 1}) {
        writeCod("english.cod", body + "10000\t" + std::to_string(check) + "\n");
        EXPECT_EQ(load("english.cod"), check == sum ? 2 : 0) << check;
    }
    // Lines end at LF, CR LF or a lone CR, the last one with or without.
    for (const std::string end : {"\r\n", "\r"}) {
        std::string other = body + "10000\t" + std::to_string(sum);
        for (std::size_t at = other.find('\n'); at != std::string::npos; at = other.find('\n', at + end.size()))
            other.replace(at, 1, end);
        writeCod("english.cod", other);
        ASSERT_EQ(load("english.cod"), 2) << (end == "\r" ? "CR" : "CR LF");
        EXPECT_EQ(lang.Strings(16), "ÅÄÖåäöÅÄÖåÖ long");
    }
    writeCod("english.cod", body + "10000\t" + std::to_string(sum) + "\n");
    ASSERT_EQ(load("english.cod"), 2);
    EXPECT_EQ(lang.Strings(13), "åäöåäö");
    EXPECT_EQ(lang.Strings(16), "ÅÄÖåäöÅÄÖåÖ long");
    // A text set again reads as last set; one set empty is empty, not its placeholder.
    lang.SetStrings(13, "first");
    lang.SetStrings(13, "second");
    lang.SetStrings(14, "");
    EXPECT_EQ(lang.Strings(13), "second");
    EXPECT_EQ(lang.Strings(14), "");
    EXPECT_EQ(lang.Strings(15), "0123456789");
    EXPECT_EQ(lang.Strings(17), "<17>");
}

TEST_F(LanguageTest, ResultPartNames) {
    EXPECT_EQ(Language::ResultPartTextNumbers("CoolNeed"), std::make_pair(1497, 713));
    EXPECT_EQ(Language::ResultPartTextNumbers("Nothing"), std::nullopt);
}

TEST(ShippedLanguageFiles, AreGenuine) {
    auto dir = ProgramDataFolder() / "language";
    if (!std::filesystem::exists(dir / "english.cod")) GTEST_SKIP() << "no shipped language files";
    for (const char* name : {"english.cod", "svenska.cod"}) {
        Language lang;
        std::string file = name;
        EXPECT_EQ(lang.SetLanguage(file, dir), 2) << name;
        EXPECT_EQ(file, name);
    }
}

// Each text the program shows has its number in both shipped languages: a
// number only one file holds shows as its placeholder (or another
// language's built-in text) in the other.
TEST(ShippedLanguageFiles, HoldTheSameTextNumbers) {
    const auto dir = ProgramDataFolder() / "language";
    if (!std::filesystem::exists(dir / "english.cod")) GTEST_SKIP() << "no shipped language files";
    auto numbers = [&dir](const char* name) {
        std::map<int, std::string> texts;
        std::ifstream in(dir / name, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos || tab == 0 || line.find_first_not_of("0123456789") != tab) continue;
            texts[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
        }
        return texts;
    };
    const auto english = numbers("english.cod"), swedish = numbers("svenska.cod");
    ASSERT_GT(english.size(), 1000u);
    std::string onlyOne;
    for (const auto& [n, t] : english)
        if (!swedish.count(n)) onlyOne += " " + std::to_string(n) + " (english.cod only)";
    for (const auto& [n, t] : swedish)
        if (!english.count(n)) onlyOne += " " + std::to_string(n) + " (svenska.cod only)";
    EXPECT_TRUE(onlyOne.empty()) << onlyOne;
}

// A damaged check value beyond the number range (found by fuzzing) reads as
// none instead of ending the program.
TEST_F(LanguageTest, ACheckValueBeyondTheNumberRangeCountsAsNone) {
    EXPECT_NO_THROW(lang.LoadText("0\tSv\r\n9999\t1e9999\r\n"));
    EXPECT_DOUBLE_EQ(lang.NumericValue(), 0.0);
}

// Sessions share one reading of a language file: a text changed in one
// Language (the language editor, a reload) never shows in another that took
// the same texts, whichever side changes it, nor in a copy.
TEST(NewLanguage, EachNewLanguagesTextsStayItsOwn) {
    // New Languages start from one empty table: a text put into one shows
    // in no other, not in a copy made before it, not in a later new one.
    Language a, b;
    const Language before(a);
    EXPECT_EQ(a.Strings(12), "<12>");
    a.SetStrings(12, "Mine");
    b.SetStrings(13, "Yours");
    const Language later;
    EXPECT_EQ(a.Strings(12), "Mine");
    EXPECT_EQ(a.Strings(13), "<13>");
    EXPECT_EQ(b.Strings(12), "<12>");
    EXPECT_EQ(b.Strings(13), "Yours");
    for (const Language* l : {&before, &later}) {
        EXPECT_EQ(l->Strings(12), "<12>");
        EXPECT_EQ(l->Strings(13), "<13>");
    }
}

TEST_F(LanguageTest, SharedTextsStayEachLanguagesOwn) {
    ASSERT_EQ(load("english.cod"), 2);
    const auto s2 = m.settings();
    Language& other = s2->Language();
    other.UseLoaded(lang.Loaded());
    for (int n : {12, 13, 14, 17, 20, 21, 7000, 9000})
        EXPECT_EQ(other.Strings(n), lang.Strings(n)) << n;
    EXPECT_EQ(other.YearWord(), "Year");
    EXPECT_EQ(other.HighestTextNumber(), lang.HighestTextNumber());
    EXPECT_DOUBLE_EQ(other.NumericValue(), 1.0);
    // The custom names start from the texts as a reading of the file sets them.
    const auto s3 = m.settings();
    std::string name = "english.cod";
    ASSERT_EQ(s3->Language().SetLanguage(name, dir), 2);
    for (int i = 0; i < BenämningarClass::kNamedItems; ++i)
        EXPECT_EQ(s2->Benämningar().Benämning_Org_Nr(i), s3->Benämningar().Benämning_Org_Nr(i)) << i;

    other.SetStrings(12, "Changed");
    lang.SetStrings(13, "Mine");
    EXPECT_EQ(lang.Strings(12), "OK");
    EXPECT_EQ(other.Strings(12), "Changed");
    EXPECT_EQ(other.Strings(13), "The OK button");

    // A Language with changes of its own hands on a copy of its table.
    Language third;
    third.UseLoaded(other.Loaded());
    other.SetStrings(12, "Again");
    EXPECT_EQ(third.Strings(12), "Changed");

    Language copy(other);
    copy.SetStrings(14, "Copied");
    EXPECT_EQ(other.Strings(14), "Press ok");
    EXPECT_EQ(copy.Strings(12), "Again");
    Language assigned;
    assigned = lang;
    assigned.SetStrings(17, "Assigned");
    EXPECT_EQ(lang.Strings(17), "Say Ok now");

    // Reading another file into one leaves the others as they were.
    name = "svenska.cod";
    ASSERT_EQ(other.SetLanguage(name, dir), 2);
    EXPECT_EQ(other.Strings(17), "Säg Ok nu");
    EXPECT_EQ(lang.Strings(17), "Say Ok now");
    EXPECT_EQ(third.Strings(17), "Say Ok now");
    EXPECT_EQ(s3->Language().Strings(17), "Say Ok now");
}
