// The shipped language files must hold every text the program asks for:
// every number of the catalogue they are made from, and every number the
// sources look up. A window or message added without its texts fails here.
#include "platform/AtomicFile.h"
#include "platform/TextLines.h"
#include "settings/language/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

const fs::path kLanguageDir = fs::path(KD7_SOURCE_DIR) / "data" / "language";

Language Load(const char* name) {
    Language lang;
    std::string file = name;
    EXPECT_EQ(lang.SetLanguage(file, kLanguageDir), 2) << name << " does not load or its check value is wrong";
    return lang;
}

// Number -> Swedish text of every catalogue line.
std::map<int, std::string> Catalogue() {
    std::map<int, std::string> out;
    std::string text = ReadFileText(kLanguageDir / "catalogue.tsv");
    bool header = true;
    for (std::string_view line : SplitLines(text)) {
        if (header) { header = false; continue; }
        if (line.empty()) continue;
        auto t1 = line.find('\t'), t2 = line.find('\t', t1 + 1), t3 = line.find('\t', t2 + 1);
        out[std::stoi(std::string(line.substr(t1 + 1, t2 - t1 - 1)))] = std::string(line.substr(t2 + 1, t3 - t2 - 1));
    }
    return out;
}

// Text numbers the sources look up: Strings(n), LanguageText(n),
// languageText(n), and named text-number constants (LanguageText… = n).
std::map<int, std::string> NumbersInSources() {
    static const std::regex calls(
        R"((?:\bStrings|[Ll]anguageText)\s*\(\s*(?:[A-Za-z_]\w*\s*,\s*)?(\d+)\s*[)+,])"
        R"(|\bLanguageText\w*\s*=\s*(\d+)\b)");
    std::map<int, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KD7_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = ReadFileText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), calls), end; it != end; ++it) {
            const std::string digits = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
            int n = std::stoi(digits);
            if (Language::IsTextNumber(n)) out.emplace(n, entry.path().filename().string());
        }
    }
    return out;
}

}  // namespace

TEST(LanguageCoverage, EveryCatalogueTextIsInBothFiles) {
    const auto catalogue = Catalogue();
    ASSERT_GT(catalogue.size(), 1000u);
    for (const char* name : {"svenska.cod", "english.cod"}) {
        Language lang = Load(name);
        for (const auto& [n, swedish] : catalogue) {
            const std::string t = lang.Strings(n, true);
            EXPECT_NE(t, "<" + std::to_string(n) + ">") << name << " lacks text " << n;
            if (!swedish.empty()) {
                EXPECT_FALSE(t.empty()) << name << " lacks text " << n;
            }
        }
    }
}

TEST(LanguageCoverage, EveryNumberTheSourcesAskForIsInTheCatalogue) {
    const auto catalogue = Catalogue();
    const auto used = NumbersInSources();
    ASSERT_FALSE(used.empty());
    for (const auto& [n, file] : used)
        EXPECT_TRUE(catalogue.count(n)) << "text " << n << " used in " << file << " is not in data/language/catalogue.tsv";
}

namespace {

// Number -> text of every line of a shipped language file, read as it
// stands (no marker resolved), the header, check and check-value lines left out.
std::map<int, std::string> CodLines(const char* name) {
    std::map<int, std::string> out;
    const std::string text = ReadFileText(kLanguageDir / name);
    for (std::string_view line : SplitLines(text)) {
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        const int n = std::stoi(std::string(line.substr(0, tab)));
        if (!Language::IsTextNumber(n)) continue;
        std::string_view t = line.substr(tab + 1);
        t = t.substr(0, t.find('\t'));
        out[n] = std::string(t);
    }
    return out;
}

}  // namespace

// A text in one language and missing or empty in the other shows the user
// nothing, or a number, in that language.
TEST(LanguageCoverage, EveryNumberOfEitherFileHasItsTextInTheOther) {
    const auto swedish = CodLines("svenska.cod");
    const auto english = CodLines("english.cod");
    ASSERT_GT(swedish.size(), 3000u);
    const struct {
        const char* from;
        const std::map<int, std::string>& have;
        const char* to;
        const std::map<int, std::string>& other;
    } ways[] = {{"svenska.cod", swedish, "english.cod", english}, {"english.cod", english, "svenska.cod", swedish}};
    for (const auto& way : ways)
        for (const auto& [n, text] : way.have) {
            const auto it = way.other.find(n);
            if (it == way.other.end()) {
                ADD_FAILURE() << way.to << " lacks text " << n << " of " << way.from << " ('" << text << "')";
                continue;
            }
            const bool blank = text.find_first_not_of(' ') == std::string::npos;
            const bool otherBlank = it->second.find_first_not_of(' ') == std::string::npos;
            EXPECT_FALSE(!blank && otherBlank) << way.to << " has text " << n << " empty; " << way.from << " has '"
                                               << text << "'";
        }
}
