// Swedish or English as the program shows it: the language file read says,
// whatever the settings call the language; only a file that does not say
// leaves it to the name.
#include "settings/language/Language.h"
#include "settings/language/ShownLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace kd7 {
namespace {

TEST(ShownLanguage, TheFileReadDecidesOverTheLanguageName) {
    struct Case {
        const char* file;  // a shipped language file; "" none read
        const char* name;  // the settings' language name
        bool swedish;
    };
    const Case cases[] = {
        {"svenska.cod", "English", true},
        {"svenska.cod", "Swedish", true},
        {"svenska.cod", "Mitt eget", true},
        {"english.cod", "Svenska", false},
        {"english.cod", "SVENSKA", false},
        // Nothing read yet: the name is all there is.
        {"", "Svenska", true},
        {"", "swedish", true},
        {"", "English", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + c.name);
        Language language;
        if (*c.file) {
            std::string file = c.file;
            ASSERT_EQ(language.SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
        }
        language.SetDefinedLanguage(c.name);
        EXPECT_EQ(ShowsSwedish(language), c.swedish);
    }
}

TEST(ShownLanguage, ALookUpSaysOnlyWhatItsCodeSays) {
    struct Case {
        const char* code;  // nullptr: no look-up at all
        std::optional<bool> said;
    };
    const Case cases[] = {
        {"sv", true},
        {"en", false},
        {"de", false},
        {"<19507>", std::nullopt},  // a file without the code
        {"", std::nullopt},
        {"|19507|", std::nullopt},  // texts shown as their numbers
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code ? c.code : "no look-up");
        const Texts texts = c.code ? Texts([code = std::string(c.code)](int n) {
            return n == kLanguageCodeText ? code : std::string("x");
        })
                                   : Texts();
        EXPECT_EQ(SaysSwedish(texts), c.said);
    }
}

}  // namespace
}  // namespace kd7
