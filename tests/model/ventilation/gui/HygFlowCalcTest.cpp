// The hygienic-flow calculator's lines and what it hands over: the working
// days' winter flows of the rule chosen last.
#include "model/ventilation/gui/calculators/HygFlowCalc.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// One calculator is taken through a change of rule. Its lines and hand-over texts are read right
// after the constructor and again right after SelOption, with no call to recompute between, so
// both must leave the texts current.
TEST(HygFlowCalc, LinesAndTransferFollowTheLastRule) {
    LoadState l;
    l.Ll_Max_rumstyper = 1;
    // Only b changes the load, 1 by day and 2 by night; both values of c are filled alike.
    for (int b = 1; b <= 2; ++b)
        for (int c = 1; c <= 2; ++c) {
            // Persons are the load times its diversity: 20 · 0.5 by day, 10 · 0.5 by night.
            l.Lv_Load(1, 5, b, c, 1) = b == 1 ? 20 : 10;
            l.Lv_SamEne(1, 2, b, c, 1) = 0.5f;
        }
    // Rule 2 is in force without any SelOption. Over 100 m² at 10 l/s per person, 10 persons by
    // day give 10 · 10 / 100 = 1.00 and 5 by night give 0.50.
    HygFlowCalc h(l, 100);
    EXPECT_EQ(h.option(), 2);
    EXPECT_EQ(h.ResText()[0], "Dag vintertid veckodagar ger ett flöde på 1.00 l/s,m²");
    EXPECT_EQ(h.ResText()[1], "Natt vintertid veckodagar ger ett flöde på 0.50 l/s,m²");
    EXPECT_EQ(h.ResText()[3], "Natt sommartid veckodagar ger ett flöde på 0.50 l/s,m²");
    EXPECT_EQ(h.DayFlowText(), "1.00");
    h.SelOption(0);
    // Rule 0 adds a share for the floor itself: 10 · 7 / 100 + 0.35 = 1.05 by day.
    EXPECT_EQ(h.ResText()[0], "Dag vintertid veckodagar ger ett flöde på 1.05 l/s,m²");
    EXPECT_EQ(h.DayFlowText(), "1.05");
    EXPECT_EQ(h.NightFlowText(), "0.70");  // 5 · 7 / 100 + 0.35

    LoadState none;
    HygFlowCalc empty(none, 100);
    // No persons over a real floor area is a flow of zero, written as a figure.
    EXPECT_EQ(empty.DayFlowText(), "0.00");
    // A floor area of 0 leaves nothing to divide by, so a dash takes the figure's place in the
    // hand-over text and inside the line, even though the load has persons.
    HygFlowCalc noFloor(l, 0, ',');
    EXPECT_EQ(noFloor.DayFlowText(), "–");
    EXPECT_EQ(noFloor.ResText()[2], "Dag sommartid veckodagar ger ett flöde på – l/s,m²");
}

// The lines and rules in the chosen language, the figures with the chosen
// decimal sign: 20 · 0.5 persons by day over 100 m² at 10 l/s are 1 l/s m².
TEST(HygFlowCalc, LinesAndRulesSpeakTheLanguageWithItsDecimalSign) {
    LoadState l;
    l.Ll_Max_rumstyper = 1;
    for (int b = 1; b <= 2; ++b)
        for (int c = 1; c <= 2; ++c) {
            l.Lv_Load(1, 5, b, c, 1) = b == 1 ? 20 : 10;
            l.Lv_SamEne(1, 2, b, c, 1) = 0.5f;
        }
    struct Case {
        const char* file;
        char sign;
        const char* winterDay;
        const char* summerNight;
        const char* perArea;
        const char* perPerson;
        const char* dayFlow;
    };
    // Each language file is paired with both signs, because the sign comes from the constructor's
    // argument and not from the language. The sign also reaches the 0.35 inside the first rule's
    // caption, while the caption with 15 has no decimals and reads the same under either.
    const Case cases[] = {
        {"english.cod", '.', "Day in winter, working days gives a flow of 1.00 l/s,m²",
         "Night in summer, working days gives a flow of 0.50 l/s,m²",
         "Swedish Work Environment Authority (0.35 l/s,m² + 7 l/s per person)", "15 l/s per person", "1.00"},
        {"english.cod", ',', "Day in winter, working days gives a flow of 1,00 l/s,m²",
         "Night in summer, working days gives a flow of 0,50 l/s,m²",
         "Swedish Work Environment Authority (0,35 l/s,m² + 7 l/s per person)", "15 l/s per person", "1,00"},
        {"svenska.cod", ',', "Dag vintertid veckodagar ger ett flöde på 1,00 l/s,m²",
         "Natt sommartid veckodagar ger ett flöde på 0,50 l/s,m²", "Arbetsmiljöverket (0,35 l/s,m² + 7 l/s pers)",
         "15 l/s pers", "1,00"},
        {"svenska.cod", '.', "Dag vintertid veckodagar ger ett flöde på 1.00 l/s,m²",
         "Natt sommartid veckodagar ger ett flöde på 0.50 l/s,m²", "Arbetsmiljöverket (0.35 l/s,m² + 7 l/s pers)",
         "15 l/s pers", "1.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.file) + " " + k.sign);
        HygFlowCalc h(l, 100, k.sign, test::LanguageFile(k.file));
        EXPECT_EQ(h.ResText()[0], k.winterDay);
        EXPECT_EQ(h.ResText()[3], k.summerNight);
        EXPECT_EQ(h.DayFlowText(), k.dayFlow);
        // The captions of rules 0 and 4 can be read while rule 2 is still the chosen one.
        EXPECT_EQ(h.OptionCaptions()[0], k.perArea);
        EXPECT_EQ(h.OptionCaptions()[4], k.perPerson);
    }
}

}  // namespace
}  // namespace kd7
