// The word check that holds every window, printout and export to one
// language: it finds the other language's words as whole words in any
// case, and leaves names alone.
#include <LanguageWords.h>

#include <gtest/gtest.h>

namespace kd7::test {
namespace {

TEST(LanguageWords, FindsTheOtherLanguagesWordsAndLeavesNamesAlone) {
    const struct {
        const char* text;
        ShownLanguage shown;
        std::vector<std::string> found;
    } cases[] = {
        {"Skapad KD7 0.1.0", ShownLanguage::English, {"skapad"}},
        {"START AV KD7", ShownLanguage::English, {"av"}},
        {"Energy and power", ShownLanguage::English, {}},
        {"Energi och Effekt priser", ShownLanguage::English, {"energi", "och", "effekt"}},
        {"VÄRME-effekt", ShownLanguage::English, {"värme", "effekt"}},
        {"Inställningar", ShownLanguage::English, {"inställningar"}},
        {"Print the results", ShownLanguage::Swedish, {"print", "the", "results"}},
        {"Skriv ut resultat", ShownLanguage::Swedish, {}},
        {"Welcome to KD7", ShownLanguage::Swedish, {"welcome", "to"}},
        // A word inside another is not that word.
        {"Theory of heating", ShownLanguage::Swedish, {"of", "heating"}},
        {"Mediet tillförs", ShownLanguage::English, {}},
        // Names: a file name, a path, an edition, the program.
        {"svenska.cod", ShownLanguage::English, {}},
        {"/home/user/för_och.kd7", ShownLanguage::English, {}},
        {"SVERIGE BBR 29 (2020)", ShownLanguage::English, {}},
        {"\"Cancel\" – (save)", ShownLanguage::Swedish, {"cancel", "save"}},
        // A title spaced out letter by letter is its word; two blanks end it.
        {"V Ä R M E", ShownLanguage::English, {"värme"}},
        {"K Y L A  E L", ShownLanguage::English, {"kyla"}},
        {"H E A T  P R O D .", ShownLanguage::Swedish, {"heat"}},
        {"C O O L I N G", ShownLanguage::English, {}},
        {"a b c of", ShownLanguage::Swedish, {"of"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ForeignWords(c.text, c.shown), c.found) << c.text;
}

TEST(LanguageWords, NamesTheCallerGivesAreLeftOut) {
    EXPECT_EQ(ForeignWords("Ort: Luleå och Kiruna", ShownLanguage::English, {"Luleå och Kiruna"}),
              (std::vector<std::string>{"ort"}));
    EXPECT_TRUE(ForeignWords("Stad: Visby Och Slite", ShownLanguage::English, {"visby och slite"}).empty());
    // Broken bytes are no letters and no crash.
    EXPECT_EQ(ForeignWords(std::string("och\xC3") + "\xFF" + " med", ShownLanguage::English),
              (std::vector<std::string>{"och", "med"}));
}

TEST(LanguageWords, EachListHoldsNoWordOfTheOther) {
    for (const std::string& w : SwedishOnlyWords())
        EXPECT_TRUE(ForeignWords(w, ShownLanguage::Swedish).empty()) << w << " is in both lists";
}

}  // namespace
}  // namespace kd7::test
