// Every text a window, a message or a written file takes from the language
// files spells a unit the program's one way, in both languages (the rules:
// tests/support/UnitSpellings.h): U-value W/m²·°C, air flow per floor area
// l/s,m², areas and volumes m² and m³.
// Left as they are: the descriptions and names of the built-in measures (a
// package file stores them, and a stored one is shown in the language only
// while it is the text the program wrote) and the all-variables file's
// "value(/m2) = " labels, which the readers of that file search for.
#include "UnitSpellings.h"
#include "files/StoredValueBounds.h"
#include "platform/AtomicFile.h"
#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

const fs::path kLanguageDir = fs::path(KD7_SOURCE_DIR) / "data" / "language";

// Number -> text of every line of a shipped language file, as it stands.
std::map<int, std::string> FileTexts(const char* name) {
    std::map<int, std::string> out;
    const std::string text = ReadFileText(kLanguageDir / name);
    for (std::string_view line : SplitLines(text)) {
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        const std::string digits(line.substr(0, tab));
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string_view t = line.substr(tab + 1);
        out[std::stoi(digits)] = std::string(t.substr(0, t.find('\t')));
    }
    return out;
}

// The built-in measure packages' descriptions, the measure name a package
// stores and the all-variables file's labels.
bool KeptText(int n) { return (n >= 10617 && n <= 10638) || n == 18203 || n == 12504 || n == 12506 || n == 12508; }

TEST(UnitSpellingTexts, TheRulesTurnAwayTheOtherSpellingsAndKeepTheirOwn) {
    const struct {
        const char* text;
        const char* quantity;  // the rule that must turn it away, "" for none
    } cases[] = {
        {"U-värde [W/m²K]", "U-value"},       {"Total U-value [W/m²,°C]", "U-value"},
        {"U-value [W/m²°C]", "U-value"},      {"U-value W/(m²·K)", "U-value"},
        {"0,13 W/m2K", "U-value"},            {"0,09 W/m2 °C", "U-value"},
        {"U-värde [W/°C·m²]", "U-value"},     {"U-value [W/°C,m²]", "U-value"},
        {"UA [W/°C]", ""},                    {"1.23 kW/°C", ""},
        {"Air flow [l/s m²]", "air flow per floor area"},
        {"[l/s·m²]", "air flow per floor area"},
        {"(0,35l/sm2 + 7 l/s pers)", "air flow per floor area"},
        {"0.25 l/s,m2", "air flow per floor area"},
        {"Use [kWh/m2]", "area or volume"},   {"8-11 m3/flat", "area or volume"},
        {"per m2", "area or volume"},         {"(m2)", "area or volume"},
        {"U-value [W/m²·°C]", ""},            {"Air flow [l/s,m²]", ""},
        {"[kWh/m²]", ""},                     {"[kW/(m³/s)]", ""},
        {"%m2 of the text", ""},              {"Bm2 sheet", ""},
        {"0.35 l/s per m²", ""},  // the regulation's own words
    };
    for (const auto& c : cases) {
        const test::UnitRule* r = test::BrokenUnitRule(c.text);  // the first rule that turns it away
        const std::string hit = r ? r->quantity : "";
        EXPECT_EQ(hit, c.quantity) << c.text;
    }
}

TEST(UnitSpellingTexts, EveryLanguageTextSpellsEachUnitTheProgramsWay) {
    for (const char* name : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(name);
        const auto texts = FileTexts(name);
        ASSERT_GT(texts.size(), 3000u);
        std::set<int> kept;
        for (const auto& [n, t] : texts) {
            const test::UnitRule* r = test::BrokenUnitRule(t);
            if (!r) continue;
            if (KeptText(n)) {
                kept.insert(n);
                continue;
            }
            ADD_FAILURE() << "text " << n << " spells the " << r->quantity << "'s unit otherwise than " << r->spelling
                          << ": " << t;
        }
        // The stored measure texts are still there as the packages wrote them.
        EXPECT_TRUE(kept.count(10617)) << "the facade measure's description changed";
    }
}

// The windows' texts named by their numbers, as the windows show them.
TEST(UnitSpellingTexts, TheEditorsAndTheAirFlowChartShowTheProgramsUnits) {
    const struct {
        int number;
        const char* svenska;
        const char* english;
    } cases[] = {
        {2049, "U-värdet är större än 5 W/m²·°C. Är värdet rätt?", "The U-value is above 5 W/m²·°C. Is the value right?"},
        {13005, "U-värde [W/m²·°C]", "U-value [W/m²·°C]"},
        {16134, "Summa U-värde [W/m²·°C]", "Total U-value [W/m²·°C]"},
        {16216, "U-värde för yta [W/m²·°C]", "U-value of the surface [W/m²·°C]"},
        {16292, "U-värde [W/m²·°C]", "U-value [W/m²·°C]"},
        {17379, "U-värde W/m²·°C", "U-value W/m²·°C"},
        {16782, "Luftflöde [l/s,m²]", "Air flow [l/s,m²]"},
        {19953, "Lägsta luftflöde [l/s,m²]", "Lowest air flow [l/s,m²]"},
        {19959, "Luftflöde [l/s,m²]", "Air flow [l/s,m²]"},
        {16074, "Luftflöde frånluft från byggnadszon [l/s,m²]", "Exhaust air flow from the building zone [l/s,m²]"},
        {19725, "%1 ger ett flöde på %2 l/s,m²", "%1 gives a flow of %2 l/s,m²"},
    };
    const auto sv = FileTexts("svenska.cod");
    const auto en = FileTexts("english.cod");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(sv.count(c.number) && en.count(c.number));
        EXPECT_EQ(sv.at(c.number), c.svenska);
        EXPECT_EQ(en.at(c.number), c.english);
    }
    // The stored measure description keeps the text a package file holds.
    EXPECT_NE(sv.at(10617).find("0,13 W/m2K"), std::string::npos);
}

// The bounds a file reader and the editors name when they refuse a value
// ("… is outside 0 … 100 W/m²·°C") spell the unit the program's way.
TEST(UnitSpellingTexts, TheStoredValueBoundsNameTheProgramsUnits) {
    const struct {
        const char* field;
        const char* unit;
    } cases[] = {
        {"building.Bv_Wall(1, 2)", "W/m²·°C"},
        {"building.Bv_Window(0, 2)", "W/m²·°C"},
        {"building.Bv_Roof(2)", "W/m²·°C"},
        {"building.Bv_Base(2)", "W/m²·°C"},
        {"building.Bv_Wall(2, 0)", "m²"},
        {"ventilation.Bv_SupplyAirFlow_Max(1)", "l/s,m²"},
        {"ventilation.Bv_SupplyAirFlow_Dim(2)", "l/s,m²"},
        {"ventilation.Bv_HygienFlow(1, 2)", "l/s,m²"},
        {"ventilation.Bv_HygienFlow(2, 1)", "l/s,m²"},
        {"Feby12.Passivhus.UM_", "W/m²·°C"},
        {"Feby12.Passivhus.AOMSLUT_", "m²"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const auto range = StoredValueRange(c.field);
        ASSERT_TRUE(range.has_value());
        EXPECT_STREQ(range->unit, c.unit);
        EXPECT_EQ(test::BrokenUnitRule(std::string("0 … 100 ") + range->unit), nullptr);
    }
}

// The Swedish rows that named the U-value without its hyphen; the door
// U-value line a measure stores with itself keeps its text.
TEST(UnitSpellingTexts, TheSwedishRowsSpellUValueWithItsHyphen) {
    const struct {
        int number;
        const char* svenska;
    } cases[] = {
        {3172, "Ange U-värde som indata för beräkning"},
        {3391, "U-värde"},
        {4159, "U-värde"},
        {6177, "U-värde för vägg"},
        {16492, "Bestäm U-värde"},
        {16494, "Resulterande U-värde"},
        {1905, "Beräkna U-värde"},
        {3184, "Lägg detta värde i indata för bottenplattans U-värde"},
        {10028, "Byggnadens medel-U-värde"},
        {10038, "medel-U-värde = "},
        {10861, "[yttemp(solbelyst)-ytemp(skuggad)] * U-värde"},
        {12711, "Ange förhållande mellan nytt U-värde och gammalt"},
        {12712, "Ange U-värde för material som adderas till vägg"},
        {12713, "Ange U-värde för material som adderas till tak"},
        {12714, "Ange U-värde för material som adderas till bottenplatta"},
        {12715, "Ange nytt U-värde för vägg"},
        {12716, "Ange nytt U-värde för tak"},
        {12717, "Ange nytt U-värde för bottenplatta"},
        {12718, "Ange förbättring av U-värde"},
        {12787, "Gammalt U-värde är %1 [W/m²·°C] Nytt U-värde blir %2 [W/m²·°C]"},
        {12788, "Gammalt U-värde är %1 [W/m²·°C] Nytt(addera %2 blir %3 [W/m²·°C]"},
        {14427, "Antal U-värdesvariationer"},
        {16115, "Lager känt U-värde"},
        {16117, "Skiktets U-värde är"},
        {3570, "Utetemperaturoberoende effekt för uppvärmning (transmission)"},
        // stored in measure files by its text, so it keeps its old spelling
        {12792, "Uvärde=%1"},
    };
    const auto sv = FileTexts("svenska.cod");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(sv.count(c.number));
        EXPECT_EQ(sv.at(c.number), c.svenska);
    }
}

}  // namespace
}  // namespace kd7
