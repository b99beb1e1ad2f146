// The messages a user meets on the main road speak one language at a time:
// in English no Swedish word, in Swedish the Swedish text.
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include "SettingsFixture.h"

#include <gtest/gtest.h>

namespace kd7::test {
namespace {

TEST(MessageLanguages, TheMainRoadsMessagesHaveBothLanguagesAndNoSwedishInEnglish) {
    SettingsMachine m;
    auto english = m.settings();
    auto swedish = m.settings();
    // The shipped language files.
    const std::filesystem::path shipped = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language";
    std::string en = "english.cod", sv = "svenska.cod";
    ASSERT_EQ(english->Language().SetLanguage(en, shipped), 2);
    ASSERT_EQ(swedish->Language().SetLanguage(sv, shipped), 2);
    // The refused project file, the failed saves, the failed printout, the
    // site information items, the reset questions, the unavailable items.
    const int numbers[] = {8475, 8476, 8600, 8601, 8602, 8603, 8604, 8605, 20833, 8606,
                           8607, 8608, 8609, 8610, 5727, 6281, 6282};
    for (int n : numbers) {
        SCOPED_TRACE(n);
        const std::string e = english->Language().Strings(n), s = swedish->Language().Strings(n);
        ASSERT_FALSE(e.empty());
        ASSERT_NE(e.front(), '<');
        ASSERT_NE(s.front(), '<');
        EXPECT_NE(e, s);
        for (const char* swedishLetter : {"å", "ä", "ö", "Å", "Ä", "Ö"})
            EXPECT_EQ(e.find(swedishLetter), std::string::npos) << e;
        for (const char* word : {"Kan ej", "Misslyckades", "finns", "spara som", "inte", "Det "})
            EXPECT_EQ(e.find(word), std::string::npos) << e;
    }
}

}  // namespace
}  // namespace kd7::test
