// The requirement table and its calculator: the additions worked by hand
// from the published formulas (70 × (qmedel − 0.35) up to 1.00 l/s·m² for
// premises; 4.5 + 1.7 (Fgeo − 1) + (0.025 + 0.02 (Fgeo − 1)) (Atemp − 130) kW).
#include "model/regulation/BBR_KravPresenter.h"

#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct CalcCase {
    int k, i;
    double atemp, fgeo, qmedel;
    const char* expected;
};

TEST(BBR_Krav, CalculatorLinesAsWorkedByHand) {
    const CalcCase cases[] = {
        // Energy: flats and premises add for a flow above 0.35, premises up to 1.00.
        {0, 0, 150, 1, 0.9, "90 [kWh/m² Atemp och år]"},
        {0, 2, 150, 1, 0.30, "85 + 0.00 = 85.00 [kWh/m² Atemp och år]"},
        {0, 3, 150, 1, 0.30, "80 + 0.00 = 80.00 [kWh/m² Atemp och år]"},
        {0, 2, 150, 1, 0.5, "85 + 10.50 = 95.50 [kWh/m² Atemp och år]"},
        {0, 3, 150, 1, 1.0, "80 + 45.50 = 125.50 [kWh/m² Atemp och år]"},
        {0, 3, 150, 1, 1.2, "80 + 45.50 = 125.50 [kWh/m² Atemp och år]"},
        {0, 1, 150, 1, 1.2, "Inget krav"},
        // Power: no area addition at or below 130 m², no Fgeo term below 1.0.
        {1, 0, 120, 1.2, 0, "4.5 + 0.34 + 0.00 = 4.84 [kW]"},
        {1, 0, 130, 1.0, 0, "4.5 + 0.00 + 0.00 = 4.50 [kW]"},
        {1, 2, 230, 0.8, 0, "4.5 + 0.00 + 2.50 = 7.00 [kW]"},
        {1, 3, 230, 1.5, 0, "4.5 + 0.85 + 3.50 = 8.85 [kW]"},
        {1, 4, 230, 1.5, 0, "Inget krav"},
        {2, 0, 0, 0, 0, "0.4 [W/m²·°C]"},
        {2, 1, 0, 0, 0, "0.33 [W/m²·°C]"},
        {2, 3, 0, 0, 0, "0.6 [W/m²·°C]"},
        {3, 0, 0, 0, 0, "-"},
        {3, 4, 0, 0, 0, "0.6 [l/s,m²]"},
    };
    for (const CalcCase& c : cases)
        EXPECT_EQ(KravResult(c.k, c.i, c.atemp, c.fgeo, c.qmedel, '.'), c.expected)
            << "k " << c.k << " i " << c.i << " qmedel " << c.qmedel;
    // Every figure of a line in the one number format, the limits too.
    EXPECT_EQ(KravResult(0, 2, 150, 1, 0.5, ','), "85 + 10,50 = 95,50 [kWh/m² Atemp och år]");
    EXPECT_EQ(KravResult(1, 3, 230, 1.5, 0, ','), "4,5 + 0,85 + 3,50 = 8,85 [kW]");
    EXPECT_EQ(KravResult(2, 1, 0, 0, 0, ','), "0,33 [W/m²·°C]");
}

TEST(BBR_Krav, ListsAndTextsOfTheTable) {
    ScriptedUserDialogs ui;
    BBR_KravPresenter p(true, {150, 1, 0.5f, 0.6f}, NumericInputContext{ui});
    const BBR_KravView& v = p.View();
    ASSERT_EQ(v.Krav_List.size(), 4u);
    ASSERT_EQ(v.Byggnadstyp_List.size(), 5u);
    EXPECT_EQ(v.Byggnadstyp_List[3], "Lokaler");
    EXPECT_EQ(v.Krav_List[1], "Installerad eleffekt för uppvärmning    ");
    EXPECT_EQ(v.Label5, "Energiprestanda uttryck som primärenergital (EPpet)");
    EXPECT_EQ(v.Label4, "[kWh/m² Atemp och år]");
    EXPECT_EQ(v.Label3.substr(0, 4), "90\r\r");
    EXPECT_EQ(v.Label8, "90 [kWh/m² Atemp och år]");
    EXPECT_EQ(v.Text1[0], "150");
    // Switching type or requirement recomputes with the inputs as they stand.
    p.SelectType(2);
    EXPECT_EQ(v.Label8, "85 + 10.50 = 95.50 [kWh/m² Atemp och år]");
    p.SetInput(2, "0,6");
    EXPECT_EQ(v.Label8, "85 + 17.50 = 102.50 [kWh/m² Atemp och år]");
    p.SelectKrav(1);
    EXPECT_EQ(v.Label8, "4.5 + 0.00 + 0.50 = 5.00 [kW]");
    EXPECT_NE(v.Label3.find("(q - 0,35)Atemp i flerbostadshus"), std::string::npos);
    // q enters no result.
    p.SetInput(3, "5");
    EXPECT_EQ(v.Label8, "4.5 + 0.00 + 0.50 = 5.00 [kW]");
    p.SelectType(3);
    EXPECT_NE(v.Label3.find("är större än 130 m². Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den "
                            "till 1,0 vid beräkning av installerad eleffekt. (3)"),
              std::string::npos);
}

// The boxes show the building's figures in the field's decimals, while the
// calculator keeps the exact figure until the user edits the box.
TEST(BBR_Krav, PrefilledBoxesShowRoundedFiguresAndWorkWithExactOnes) {
    ScriptedUserDialogs ui;
    BBR_KravPresenter p(true, {152.347f, 1.2f, 0.3541667f, 0.3541667f}, NumericInputContext{ui});
    const BBR_KravView& v = p.View();
    EXPECT_EQ(v.Text1[0], "152.35");
    EXPECT_EQ(v.Text1[1], "1.2");
    EXPECT_EQ(v.Text1[2], "0.354");
    EXPECT_EQ(v.Text1[3], "0.354");
    p.SelectType(2);
    // 70 × (0.3541667 − 0.35) = 0.2917; the box's 0.354 would give 0.28.
    EXPECT_EQ(v.Label8, "85 + 0.29 = 85.29 [kWh/m² Atemp och år]");
    p.SetInput(2, "0.355");
    EXPECT_EQ(v.Label8, "85 + 0.35 = 85.35 [kWh/m² Atemp och år]");
}

// A check that found no heat to weigh has no factor: its box shows the
// dash, never the check's marker 999, and the power line counts without
// the factor's term.
TEST(BBR_Krav, NoFactorShowsADashAndAddsNothing) {
    ScriptedUserDialogs ui;
    BBR_KravPresenter p(true, {150, std::nullopt, 0.5f, 0}, NumericInputContext{ui});
    const BBR_KravView& v = p.View();
    EXPECT_EQ(v.Text1[1], "–");
    p.SelectKrav(1);
    // 4.5 + 1.7 × 0 + 0.025 × (150 − 130).
    EXPECT_EQ(v.Label8, "4.5 + 0.00 + 0.50 = 5.00 [kW]");
    p.SetInput(1, "1.5");  // the user's own factor: 1.7 × 0.5 and 0.035 × 20
    EXPECT_EQ(v.Label8, "4.5 + 0.85 + 0.70 = 6.05 [kW]");
}

TEST(BBR_Krav, AnEditionWithoutATableShowsDashes) {
    ScriptedUserDialogs ui;
    EXPECT_FALSE(HasRequirementTable(22));
    EXPECT_FALSE(HasRequirementTable(28));
    EXPECT_TRUE(HasRequirementTable(29));
    BBR_KravPresenter p(false, {150, 1, 0.5f, 0}, NumericInputContext{ui});
    EXPECT_EQ(p.View().Krav_List, std::vector<std::string>{"-"});
    EXPECT_EQ(p.View().Byggnadstyp_List, std::vector<std::string>{"-"});
    EXPECT_TRUE(p.View().Label3.empty());
    EXPECT_TRUE(p.View().Label5.empty());
    EXPECT_EQ(p.View().Label8, "90 [kWh/m² Atemp och år]");
    EXPECT_EQ(BBRTEXT(8, 0), "");
}

// Every text of the table and of the calculator, each type with each
// requirement, in the language of the shipped file and none of the other;
// the figures in the number format whatever the language.
TEST(BBR_Krav, TheTableSpeaksTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        char sign;
        const char* energyLine;  // flats, qmedel 0.5: 85 + 70 × 0.15
        const char* smallType;
        const char* factors;
    } cases[] = {
        {"english.cod", test::ShownLanguage::English, '.', "85 + 10.50 = 95.50 [kWh/m² Atemp per year]",
         "Single-family house with Atemp below 50 m²", "\r1.6\r1.0\r1.0\r1.0\r1.0\r1.0"},
        {"svenska.cod", test::ShownLanguage::Swedish, ',', "85 + 10,50 = 95,50 [kWh/m² Atemp och år]",
         "Småhus där Atemp är mindre än 50 m²", "\r1,6\r1,0\r1,0\r1,0\r1,0\r1,0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        ScriptedUserDialogs ui;
        NumericInputContext numbers{ui};
        numbers.decimalSign = std::string(1, k.sign);
        BBR_KravPresenter p(true, {150, 1, 0.5f, 0.6f}, numbers, test::LanguageFile(k.file));
        const BBR_KravView& v = p.View();
        std::vector<test::ShownText> shown;
        for (const std::string& t : v.Krav_List) shown.push_back({"Krav_List", t});
        for (const std::string& t : v.Byggnadstyp_List) shown.push_back({"Byggnadstyp_List", t});
        shown.push_back({"Label6_0", v.Label6[0]});
        for (int i = 0; i < 5; ++i) {
            p.SelectType(i);
            for (int r = 0; r < 4; ++r) {
                p.SelectKrav(r);
                const std::string at = " type " + std::to_string(i) + " requirement " + std::to_string(r);
                for (const auto& [name, text] : {std::pair<const char*, std::string>{"Label3", v.Label3},
                                                 {"Label4", v.Label4}, {"Label5", v.Label5}, {"Label8", v.Label8}})
                    shown.push_back({name + at, text});
            }
        }
        EXPECT_EQ(test::ForeignTexts(shown, k.shown), std::vector<std::string>{});
        EXPECT_EQ(v.Byggnadstyp_List[1], k.smallType);
        EXPECT_EQ(v.Label6[1], k.factors);
        p.SelectType(2);
        p.SelectKrav(0);
        EXPECT_EQ(v.Label8, k.energyLine);
        // The limit of the mean U-value in the table as in the line.
        p.SelectKrav(2);
        EXPECT_EQ(v.Label3, std::string("0") + k.sign + "4");
        EXPECT_EQ(v.Label8, std::string("0") + k.sign + "4 [W/m²·°C]");
    }
}

}  // namespace
}  // namespace kd7
