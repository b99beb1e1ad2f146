// The explanation panel of the "Begrepp" windows by spot, in a language
// that has the texts and in one that lacks them.
#include "results/balance/EnergyDefinitions.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::string Missing(int n) { return "<" + std::to_string(n) + ">"; }
std::string English(int n) { return "EN" + std::to_string(n); }

TEST(EnergyDefinitions, SpotsWithoutAnExplanationSayTheirNumber) {
    for (int i : {4, 5, 10}) {
        const auto e = ExplainDefinition(DefinitionWindow::Electrical, i, English);
        EXPECT_EQ(e.heading, "EN5278");
        EXPECT_EQ(e.text[0], "EN5279" + std::to_string(i) + "EN5280");
        const auto b = ExplainDefinition(DefinitionWindow::Electrical, i, Missing);
        EXPECT_EQ(b.heading, "Fel i start av förklaringstext!");
        EXPECT_EQ(b.text[0], "Förklaring nr " + std::to_string(i) + " är förnävarande ej inlagd. Se manual för mer hjälp.");
    }
    for (DefinitionWindow w : {DefinitionWindow::Energy, DefinitionWindow::Heat})
        for (int i : {1, 3}) {
            const auto e = ExplainDefinition(w, i, English);
            EXPECT_EQ(e.heading, "Fel i start av förklaringstext!");
            EXPECT_EQ(e.text[0], "Förklaring nr " + std::to_string(i) + " är förnävarande ej inlagd. Se manual för mer hjälp.");
        }
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Heat, 2, English).heading, "Värmeproducerande Enheter");
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Heat, 0, English).text[0], "     Byggnadens värme-användning");
}

TEST(EnergyDefinitions, ElectricalSpotsTakeTheirTexts) {
    const auto bought = ExplainDefinition(DefinitionWindow::Electrical, 1, English);
    EXPECT_EQ(bought.heading, "EN5281");
    EXPECT_EQ(bought.text, (std::array<std::string, 4>{"EN5263", "EN5265", "EN5267", "EN5269"}));
    EXPECT_EQ(bought.subheading, (std::array<std::string, 4>{"", "EN5264", "EN5266", "EN5268"}));
    EXPECT_EQ(ExplainDefinition(DefinitionWindow::Electrical, 3, English).text[0], "EN5271\n\nEN5272\n\nEN5273");
    const std::pair<int, int> single[] = {{0, 5262}, {2, 5270}, {6, 5274}, {7, 5275}, {8, 5276}, {9, 5277}};
    for (auto [i, n] : single) EXPECT_EQ(ExplainDefinition(DefinitionWindow::Electrical, i, English).text[0], "EN" + std::to_string(n));
}

TEST(EnergyDefinitions, ALanguageWithoutTheTextsGetsTheBuiltInSwedish) {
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
