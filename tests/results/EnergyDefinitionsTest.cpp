// The explanation panel of the "Begrepp" windows by spot, in a language
// that has the texts and in one that lacks them.
#include "results/balance/EnergyDefinitions.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Stands for a language that lacks every text: a number in angle brackets, so 5278 gives "<5278>".
// The tests expect the built-in Swedish wherever a lookup returns this form.
std::string Missing(int n) { return "<" + std::to_string(n) + ">"; }
// Answers each lookup with its own number, so an expected string such as "EN5278" shows which text
// was taken and not just that some text was found.
std::string English(int n) { return "EN" + std::to_string(n); }

TEST(EnergyDefinitions, SpotsWithoutAnExplanationSayTheirNumber) {
    for (int i : {4, 5, 10}) {
        const auto e = ExplainDefinition(DefinitionWindow::Electrical, i, English);
        EXPECT_EQ(e.heading, "EN5278");
        // The spot number goes between two texts with nothing added: spot 4 gives "EN52794EN5280".
        // The spaces around the number therefore have to come from the texts themselves, as in the
        // built-in sentence below.
        EXPECT_EQ(e.text[0], "EN5279" + std::to_string(i) + "EN5280");
        const auto b = ExplainDefinition(DefinitionWindow::Electrical, i, Missing);
        EXPECT_EQ(b.heading, "Fel i start av förklaringstext!");
        EXPECT_EQ(b.text[0], "Förklaring nr " + std::to_string(i) + " är förnävarande ej inlagd. Se manual för mer hjälp.");
    }
    // The energy and heat windows say the same through the language, and
    // give the built-in Swedish where it lacks the texts.
    for (DefinitionWindow w : {DefinitionWindow::Energy, DefinitionWindow::Heat})
        for (int i : {1, 3}) {
            const auto e = ExplainDefinition(w, i, English);
            EXPECT_EQ(e.heading, "EN5278");
            EXPECT_EQ(e.text[0], "EN5279" + std::to_string(i) + "EN5280");
            const auto b = ExplainDefinition(w, i, Missing);
            EXPECT_EQ(b.heading, "Fel i start av förklaringstext!");
            EXPECT_EQ(b.text[0], "Förklaring nr " + std::to_string(i) + " är förnävarande ej inlagd. Se manual för mer hjälp.");
        }
    // Spot 2 has an explanation of its own, unlike its neighbours 1 and 3 in the loop above.
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Heat, 2, English).heading, "EN12898");
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Heat, 2, Missing).heading, "Värmeproducerande Enheter");
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Heat, 0, English).text[0], "     EN12897");
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Heat, 0, Missing).text[0], "     Byggnadens värme-användning");
}

// The three windows' titles, headers and explanations with the shipped
// language files: in English no Swedish word, in Swedish no English one.
TEST(EnergyDefinitions, TitlesHeadersAndExplanationsFollowTheShippedLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* energyTitle;
        const char* heatHeader;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Concepts: energy", "     The building's heat use"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Begrepp Energi", "     Byggnadens värme-användning"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts language = test::LanguageFile(c.file);
        EXPECT_EQ(DefinitionCaption(DefinitionWindow::Energy, language), c.energyTitle);
        EXPECT_EQ(DefinitionHeader(DefinitionWindow::Heat, language), c.heatHeader);
        // Gathers every string shown for this language, so that one check at the end covers
        // captions, headers, explanations and picture words alike.
        std::vector<std::string> shown;
        for (DefinitionWindow w : {DefinitionWindow::Energy, DefinitionWindow::Heat, DefinitionWindow::Electrical}) {
            shown.push_back(DefinitionCaption(w, language));
            shown.push_back(DefinitionHeader(w, language));
            // Spots count from 0, and those without an explanation are included, so the message
            // that replaces it must be in the right language too.
            for (int i = 0; i < DefinitionSpots(w); ++i) {
                const DefinitionExplanation e = ExplainDefinition(w, i, language);
                shown.push_back(e.heading);
                for (const std::string& t : e.text) shown.push_back(t);
                for (const std::string& t : e.subheading) shown.push_back(t);
            }
        }
        // The words of the energy and heat windows' picture.
        for (int n : {12890, 12891, 12892, 12893, 12894, 4331, 5440, 5618}) {
            EXPECT_FALSE(DefinitionBuiltIn(n).empty()) << n;
            shown.push_back(DefinitionText(n, language));
        }
        // A text absent from the English file would come back as the built-in Swedish, and its
        // words would be reported here as foreign.
        for (const std::string& t : shown) EXPECT_EQ(test::ForeignWords(t, c.shown), std::vector<std::string>{}) << t;
    }
}

TEST(EnergyDefinitions, ElectricalSpotsTakeTheirTexts) {
    const auto bought = ExplainDefinition(DefinitionWindow::Electrical, 1, English);
    EXPECT_EQ(bought.heading, "EN5281");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. Texts and subheadings pair up by index: "EN5264" belongs to "EN5265", while the
    // first text has no subheading.
    EXPECT_EQ(bought.text, (std::array<std::string, 4>{"EN5263", "EN5265", "EN5267", "EN5269"}));
    EXPECT_EQ(bought.subheading, (std::array<std::string, 4>{"", "EN5264", "EN5266", "EN5268"}));
    // Three texts share the first slot here, joined by blank lines, instead of taking a slot each
    // as for spot 1.
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Electrical, 3, English).text[0], "EN5271\n\nEN5272\n\nEN5273");
    // Pairs of spot and text number. With spots 1 and 3 above and the unexplained 4, 5 and 10,
    // they cover 0 to 10.
    const std::pair<int, int> single[] = {{0, 5262}, {2, 5270}, {6, 5274}, {7, 5275}, {8, 5276}, {9, 5277}};
    for (auto [i, n] : single) EXPECT_EQ(ExplainDefinition(DefinitionWindow::Electrical, i, English).text[0], "EN" + std::to_string(n));
}

TEST(EnergyDefinitions, ALanguageWithoutTheTextsGetsTheBuiltInSwedish) {
    // The range takes in the explanations from 5262 and the 5278 to 5280 of the replacement
    // message; a number without a built-in text fails.
    for (int n = 5262; n <= 5297; ++n) {
        EXPECT_FALSE(DefinitionBuiltIn(n).empty()) << n;
        EXPECT_EQ(DefinitionText(n, Missing), DefinitionBuiltIn(n)) << n;
        EXPECT_EQ(DefinitionText(n, English), "EN" + std::to_string(n));
    }
    EXPECT_EQ(DefinitionText(5282, Missing), "Systemgräns 1");
    EXPECT_EQ(DefinitionText(4346, Missing), "Radiatorer");
    EXPECT_EQ(DefinitionHeader(DefinitionWindow::Electrical, Missing), "     Byggnadens energi-användning");
    EXPECT_NE(ExplainDefinition(DefinitionWindow::Electrical, 0, Missing).text[0].find("systemgränser"), std::string::npos);
}

}  // namespace
}  // namespace kd7
