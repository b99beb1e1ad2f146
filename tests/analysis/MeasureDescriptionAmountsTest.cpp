// A measure's description says the amount the calculation changes the
// building by: every built-in package's measure names each data field it
// is applied with, as typed, and the indoor-climate measure names the
// temperatures it changes (the flats' heating control lowers the lowest
// allowed temperature by 2 °C, fields 5 and 6; its description said the
// indoor temperature "changes by 0°C", field 1, while it saved 10583 kWh).
#include "analysis/MeasureDescription.h"
#include "analysis/MeasureVariants.h"
#include "model/analysis/TotalAnalysAtgardClass.h"
#include "model/analysis/TotalAnalysClass.h"
#include "LanguageFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\n";
    return t;
}

// Whether `text` says `amount` as a number of its own: after a blank and
// not followed by more of a number ("50%" says 50, "0.130" does not say 0.13).
bool Says(const std::string& text, const std::string& amount) {
    for (std::size_t at = text.find(" " + amount); at != std::string::npos; at = text.find(" " + amount, at + 1)) {
        const std::size_t end = at + 1 + amount.size();
        if (end == text.size() || std::string("0123456789.,").find(text[end]) == std::string::npos) return true;
    }
    return false;
}

// The data fields the calculation applies a measure of a type and sub-type
// with (where it applies it by amounts typed into them).
std::vector<int> AmountFields(TotalAnalysÅtgärdClass& m) {
    switch (m.typ) {
    case 2: return {1, 2};                   // the U-value, the sealing's per cent
    case 3: return {1, 2, 3};                // solar factor, U-value, glass share
    case 4:
    case 5: return {1};                      // the U-value, its factor or per cent
    case 6: return m.UnderTyp >= 2 && m.UnderTyp <= 5 ? std::vector<int>{1} : std::vector<int>{};
    case 7:
    case 9:
    case 11:
    case 13:
    case 14:
    case 15: return {1};
    case 10: return NumValueH(m.Data(7)) == 1 ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 3, 5};
    case 16: return m.UnderTyp == 3 ? std::vector<int>{1, 2} : std::vector<int>{1};
    default: return {};
    }
}

TEST(MeasureDescription, EveryPackageMeasureNamesTheAmountsItIsAppliedWith) {
    int described = 0, indoor = 0;
    for (const char* package : {"office-new", "school-renovation", "flats-new"})
        for (const char* language : {"english.cod", "svenska.cod"}) {
            const Texts texts = test::LanguageFile(language);
            TotalAnalysClass a;
            ASSERT_TRUE(SetPackageOfName(a, package, 100, texts)) << package;
            for (int i = 1; i <= a.AntalÅtgärder; ++i) {
                TotalAnalysÅtgärdClass* m = a.ÅtgärdIfAny(i) ? &a.Åtgärd(i) : nullptr;
                ASSERT_NE(m, nullptr);
                const std::string text = Joined(MeasureDescriptionLines(*m, '.', texts));
                SCOPED_TRACE(std::string(package) + " " + language + " measure " + std::to_string(i) + ":\n" + text);
                // An amount of nothing beside a field that holds one: the fault.
                if (m->typ == 10) {
                    ++indoor;
                    EXPECT_EQ(text.find(" 0 °C"), std::string::npos);
                    EXPECT_EQ(text.find(" 0°C"), std::string::npos);
                }
                for (int k : AmountFields(*m)) {
                    const std::string amount = m->Data(k);
                    // A field of nothing (no sealing) is said as no change, not as its 0.
                    if (NumValueH(amount) == 0) continue;
                    EXPECT_TRUE(Says(text, amount)) << "field " << k << " " << amount;
                    ++described;
                }
            }
        }
    EXPECT_GT(described, 40);
    EXPECT_EQ(indoor, 2);  // the flats' heating control, in both languages
}

// The flats' heating control by its own words, in the ranking's text and
// in the measure's readable description of the result list.
TEST(MeasureDescription, TheFlatsHeatingControlLowersTheLowestAllowedTemperatureBy2) {
    const struct {
        const char* language;
        const char* line;
    } cases[] = {
        {"english.cod", "The lowest allowed indoor temperature of the whole building changes by -2 °C"},
        {"svenska.cod", "Den lägsta tillåtna innetemperaturen på hela byggnaden ändras med -2 °C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const Texts texts = test::LanguageFile(c.language);
        TotalAnalysClass a;
        ASSERT_TRUE(SetPackageOfName(a, "flats-new", 100, texts));
        TotalAnalysÅtgärdClass* m = a.ÅtgärdIfAny(8) ? &a.Åtgärd(8) : nullptr;
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->typ, 10);
        const std::vector<std::string> lines = MeasureDescriptionLines(*m, '.', texts);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.line);
        // The result list's description: the same sentence, the data untouched.
        const int fields = m->DataAntal();
        m->NicePrint(MeasureBuilding{}, {}, nullptr, texts, lines);
        EXPECT_NE(m->GlobalString.find(c.line), std::string::npos) << m->GlobalString;
        EXPECT_EQ(m->GlobalString.find("0°C"), std::string::npos) << m->GlobalString;
        EXPECT_EQ(m->DataAntal(), fields);
    }
}

// The indoor-climate measure's sentences by hand: a change of each
// temperature by its field, the weekend's own amount only where field 7
// keeps the two apart, new values said even where 0, a change of nothing.
TEST(MeasureDescription, AnIndoorClimateMeasureSaysEachTemperatureItChanges) {
    const struct {
        int sub;
        std::vector<const char*> data;
        std::vector<const char*> lines;
    } cases[] = {
        {1, {"0", "0", "0", "0", "-2", "-2"},
         {"The lowest allowed indoor temperature of the whole building changes by -2 °C"}},
        {1, {"1", "9", "0.5", "0", "0", "0"},
         {"The highest allowed indoor temperature of the whole building changes by 1 °C",
          "The indoor set point of cooling of the whole building changes by 0.5 °C"}},
        {1, {"1", "2", "0", "0", "0", "-1", "1"},
         {"The highest allowed indoor temperature of the whole building changes by 1 °C on weekdays and 2 °C at weekends",
          "The lowest allowed indoor temperature of the whole building changes by 0 °C on weekdays and -1 °C at weekends"}},
        {1, {"0"}, {"The indoor temperature of the whole building changes by 0 °C"}},
        {2, {"26", "0", "24", "0", "21", "0"},
         {"The highest allowed indoor temperature of the whole building becomes after the measure 26 °C",
          "The indoor set point of cooling of the whole building becomes after the measure 24 °C",
          "The lowest allowed indoor temperature of the whole building becomes after the measure 21 °C"}},
    };
    const Texts english = test::LanguageFile("english.cod");
    for (const auto& c : cases) {
        TotalAnalysÅtgärdClass m;
        m.typ = 10;
        m.UnderTyp = static_cast<std::int16_t>(c.sub);
        m.Andel = 1;
        for (std::size_t k = 0; k < c.data.size(); ++k) m.Data(static_cast<int>(k) + 1) = c.data[k];
        std::vector<std::string> lines = MeasureDescriptionLines(m, '.', english);
        SCOPED_TRACE(Joined(lines));
        ASSERT_GE(lines.size(), c.lines.size());
        lines.resize(c.lines.size());  // the facade shares' line follows
        EXPECT_EQ(lines, std::vector<std::string>(c.lines.begin(), c.lines.end()));
    }
    // Another sub-type has no sentence of its own.
    TotalAnalysÅtgärdClass m;
    m.typ = 10;
    m.UnderTyp = 3;
    EXPECT_NE(MeasureDescriptionLines(m, '.', english)[0].find("10:3"), std::string::npos);
}

}  // namespace
}  // namespace kd7
