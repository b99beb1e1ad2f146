// The compliance report sheet of the specific-energy editions: the energy
// unit rule worked by hand, the verdicts at and beside their limits, the
// cooling machines with and without the cooling factor, and the solar line.
#include "model/regulation/BBRText13Sheet.h"

#include "model/regulation/RegulationNames.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <PrintedSums.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace kd7 {
namespace {

TEST(BBRText13Sheet, EnergyInAFittingUnit) {
    const struct { float v; const char* text; } cases[] = {
        {1000, "1000 kWh"}, {1000.5f, "1.0 MWh"}, {2500000, "2.5 GWh"}, {1000000, "1000.0 MWh"},
        {0, "0 kWh"}, {3.2e9f, "3.2 TWh"},
    };
    for (const auto& c : cases) EXPECT_EQ(PS(c.v), c.text) << c.v;
    EXPECT_EQ(PS(1500, ','), "1,5 MWh");
}

struct Sheet : ::testing::Test {
    ScriptedUserDialogs ui;
    BBR_Class c;
    void SetUp() override {
        c.Version = 22;
        c.SetVersion(22, ui);
        c.Byggnads_Index = 1;
        c.zon = 3;
        c.SpecifikEnergi_ÄrVärde = 80;
        c.SpecifikEnergi_Max = 80;  // equal: not met
        c.UM_Ärvärde = 0.39f;
        c.UM_Max = 0.4f;
        c.Effekt_ÄrVärde = 4;
        c.Effekt_MaxInstallerad = 4.5f;
        c.Kyla_Kylmask_Air_ÄrVärde = 1;
        c.Kyla_Kylmask_Air_ÄrVärde_Komp = 3;
        c.Kyla_Kylmask_Water_ÄrVärde = 2;
        c.Kyla_Kylmask_Water_ÄrVärde_Komp = 6;
        // The verdicts are the check's own.
        c.State = BBR_State::Checked;
        c.Energi_Ok = false;
        c.UM_Godkänd = true;
        c.Effekt_Ok = true;
    }
};

TEST_F(Sheet, VerdictsAndHeader) {
    const BBRText13Sheet s = FillBBRText13(c, "Stockholm", 200);
    EXPECT_EQ(s.Line("HEADER")->Text, "Redovisning av specifik energianvändning enligt BBR 22(2015)");
    EXPECT_EQ(s.Line("SEC_HEADER")->Text, "Flerbostadshus i zon III. Klimatdata för Stockholm");
    EXPECT_EQ(s.Line("BENINFO"), nullptr);
    const BBRSheetLine* e = s.Line("SpecEnergi_Godkänd");
    EXPECT_EQ(e->Text, "EJ godkänd energianvändning");
    EXPECT_TRUE(e->Red);
    EXPECT_TRUE(e->Bold);
    EXPECT_EQ(s.Line("UMKrav_Godkänd")->Text, "Godkänt medel-u-värde");
    EXPECT_FALSE(s.Line("UMKrav_Godkänd")->Red);
    EXPECT_EQ(s.Line("ElVärmeEffekt_Godkänd")->Text, "Godkänt värde på installerad eleffekt för uppvärmning");
    EXPECT_EQ(s.Line("SpecEnergi_Krav")->Text, "Krav på specifik energianvändning enligt BBR: 80.00 [kWh/m²]");

    c.SpecifikEnergi_ÄrVärde = 79.99f;
    c.UM_Ärvärde = 0.4f;
    c.Effekt_ÄrVärde = 4.5f;
    c.Energi_Ok = true;
    c.UM_Godkänd = false;
    c.Effekt_Ok = false;
    c.BenVersion = 1;
    const BBRText13Sheet t = FillBBRText13(c, "Stockholm", 200, ',');
    EXPECT_EQ(t.Line("SpecEnergi_Godkänd")->Text, "Godkänd energianvändning");
    EXPECT_EQ(t.Line("UMKrav_Godkänd")->Text, "EJ godkänt medel-u-värde");
    EXPECT_EQ(t.Line("ElVärmeEffekt_Godkänd")->Text, "EJ godkänt värde på installerad eleffekt för uppvärmning");
    EXPECT_EQ(t.Line("BENINFO")->Text, "Vid simuleringen har indata valts enligt BEN 1,0");
}

TEST_F(Sheet, CoolingMachinesWithTheirFactor) {
    c.KylUppräkning = 1;
    EXPECT_EQ(FillBBRText13(c, "", 100).Line("KlylMask")->Text, "6.00 + 3.00 => 9.00 [kWh/m²]");
    c.KylUppräkning = 3;
    EXPECT_EQ(FillBBRText13(c, "", 100).Line("KlylMask")->Text, "2.00*3=6.00 + 1.00*3=3.00 => 9.00 [kWh/m²]");
}

// The property electricity has one figure: the block of that name is the
// account's line, and the chillers' electricity, which edition 24 counts
// three times, is a block of its own. It once printed "… => 44.58" above
// the account's "7.76 × 1.00 × 1.00". Every account line of the sheet adds
// up and multiplies out as printed.
TEST_F(Sheet, PropertyElectricityIsTheAccountsFigureAndEveryLineAddsUp) {
    c.Version = 24;
    c.SetVersion(24, ui);
    c.KylUppräkning = 3;
    c.Fastighetsel_Fläktar_ÄrVärde = 7.7612f;
    c.Kyla_Kylmask_Water_ÄrVärde = 12.2734f;
    c.Kyla_Kylmask_Water_ÄrVärde_Komp = 3 * 12.2734f;
    c.Kyla_Kylmask_Air_ÄrVärde = c.Kyla_Kylmask_Air_ÄrVärde_Komp = 0;
    c.Värme_Radiator_ÄrVärde = 30;
    c.Fastighetsel_ÄrVärde = 3 * 12.2734f + 7.7612f;  // 44.58, as the check counts it
    c.SpecifikEnergi_ÄrVärde = 30 + c.Fastighetsel_ÄrVärde;
    c.Konto = {{RegulationPart::Heat, 30, 1, 1, 30},
               {RegulationPart::DistrictCooling, 0, 1, 1, 0},
               {RegulationPart::ChillerElectricity, 12.2734f, 1, 3, 3 * 12.2734f},
               {RegulationPart::PropertyElectricity, 7.7612f, 1, 1, 7.7612f}};
    const BBRText13Sheet s = FillBBRText13(c, "Stockholm", 100, '.', test::LanguageFile("english.cod"));
    EXPECT_EQ(s.Line("Fastighetsel")->Text, "0.00 + 0.00 + 7.76 + 0.00 - 0.00 => 7.76 [kWh/m²]");
    EXPECT_EQ(s.Line("KlylMask")->Text, "12.273*3=36.82 + 0.00*3=0.00 => 36.82 [kWh/m²]");
    EXPECT_EQ(s.Line("Konto_4")->Text, "property electricity: 7.76 × 1.00 × 1.00 => 7.76 [kWh/m²]");
    std::vector<std::string> lines;
    for (const BBRSheetLine& l : s.Lines) {
        lines.push_back(l.Text);
        EXPECT_EQ(l.Text.find("44.58"), std::string::npos) << l.Name << ": " << l.Text;
    }
    EXPECT_EQ(test::AccountLineFaults(lines), std::vector<std::string>{});
    // The chillers' block has its own heading, in the language.
    EXPECT_NE(std::find_if(s.Lines.begin(), s.Lines.end(),
                           [](const BBRSheetLine& l) { return l.Heading && l.Text == "Chillers' electricity"; }),
              s.Lines.end());
}

// The property electricity has one name in every output: the report's
// heading above its block is the name the account's line and the check's
// text give it. In English the heading said "Building services
// electricity" above the account's "property electricity".
TEST_F(Sheet, ThePropertyElectricityBlockIsHeadedByTheAccountsName) {
    c.Version = 24;
    c.SetVersion(24, ui);
    for (const char* file : {"english.cod", "svenska.cod"}) {
        SCOPED_TRACE(file);
        const Texts texts = test::LanguageFile(file);
        std::string name = RegulationPartName(RegulationPart::PropertyElectricity, texts);
        ASSERT_FALSE(name.empty());
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        const BBRText13Sheet s = FillBBRText13(c, "Stockholm", 100, '.', texts);
        const auto block = std::find_if(s.Lines.begin(), s.Lines.end(),
                                        [](const BBRSheetLine& l) { return l.Name == "Fastighetsel"; });
        ASSERT_NE(block, s.Lines.end());
        const auto heading = std::find_if(std::make_reverse_iterator(block), s.Lines.rend(),
                                          [](const BBRSheetLine& l) { return l.Heading; });
        ASSERT_NE(heading, s.Lines.rend());
        EXPECT_EQ(heading->Text, name);
        for (const BBRSheetLine& l : s.Lines) EXPECT_EQ(l.Text.find("uilding services"), std::string::npos) << l.Text;
    }
}

// The office on Östersund at edition 24: its power limit 24.65 kW is the
// base 5.50 plus 2.70 for the air flow and 16.45 for the area, printed as
// three lines before the verdict (the base was missing). Its mean flow
// 0.354 l/s·m² gives 110 × (0.354167 − 0.35) = 0.46 kWh/m²; printed "0.35"
// it read as the threshold, which gives none.
TEST_F(Sheet, ThePowerLimitsBaseAndAdditionsAddUpAndTheFlowShowsItsExcess) {
    c.Version = 24;
    c.SetVersion(24, ui);
    c.Effekt_MaxInstallerad_UtanTillägg = 5.5f;
    c.Luftflöde_DVUT_ÄrVärde = 0.5f;
    c.Luftflöde_DVUT_tillskott = 2.7f;
    c.TillLägg_Area_Effekt = 16.45f;
    c.Effekt_MaxInstallerad = 5.5f + 2.7f + 16.45f;
    c.Luftflöde_ÄrVärde = 0.354167f;
    c.Luftflöde_Tillskott = 0.458333f;
    const BBRText13Sheet s = FillBBRText13(c, "Östersund", 600, '.', test::LanguageFile("english.cod"));
    const std::string names[] = {"GrundVärde_Effekt", "TilläggEffekt_1", "TilläggEffekt_2"};
    double sum = 0;
    for (const std::string& n : names) {
        const BBRSheetLine* l = s.Line(n);
        ASSERT_NE(l, nullptr) << n;
        const auto numbers = test::PrintedNumbers(l->Text);
        ASSERT_FALSE(numbers.empty()) << l->Text;
        EXPECT_EQ(numbers.back().decimals, 2) << l->Text;
        sum += numbers.back().value;
    }
    EXPECT_EQ(s.Line("GrundVärde_Effekt")->Text, "The base value is 5.50 kW");
    EXPECT_NEAR(sum, 24.65, 1e-9);
    EXPECT_NE(s.Line("ElVärmeEffekt_Krav")->Text.find("24.65"), std::string::npos) << s.Line("ElVärmeEffekt_Krav")->Text;
    // The limit, its parts, then the verdict.
    auto at = [&](const std::string& n) {
        return std::find_if(s.Lines.begin(), s.Lines.end(), [&](const BBRSheetLine& l) { return l.Name == n; });
    };
    EXPECT_LT(at("ElVärmeEffekt_Krav"), at("GrundVärde_Effekt"));
    EXPECT_LT(at("TilläggEffekt_2"), at("ElVärmeEffekt_Godkänd"));
    EXPECT_EQ(s.Line("TilläggEnergi_1")->Text, "An addition has been made for a large air flow (0.354 l/s,m²) = 0.46 kWh/m²");
    EXPECT_NE(s.Line("TilläggEffekt_2")->Text.find("(0.50 l/s,m²)"), std::string::npos) << s.Line("TilläggEffekt_2")->Text;
}

// A flow prints with two decimals, with more only where two would print a
// flow above the 0.35 l/s·m² threshold as the threshold.
TEST(BBRText13Sheet, AFlowAboveTheThresholdPrintsAboveIt) {
    const struct {
        float flow;
        char sign;
        const char* shown;
    } cases[] = {{0.354167f, '.', "0.354"}, {0.5f, '.', "0.50"},    {0.3501f, ',', "0,3501"}, {0.35f, '.', "0.35"},
                 {0.3f, '.', "0.30"},       {0.35004f, '.', "0.3500"}, {0.356f, '.', "0.36"},   {1.2f, ',', "1,20"}};
    for (const auto& k : cases) EXPECT_EQ(BBR_Class::FlödeText(k.flow, k.sign), k.shown) << k.flow;
}

// The checker of printed account lines finds the faults a consultant found.
TEST(PrintedSums, FindsLinesThatDoNotAddUpAsPrinted) {
    const struct {
        const char* line;
        bool holds;
    } cases[] = {
        {"chillers' electricity: 12.273 × 1.80 × 1.875 => 41.42 [kWh/m²]", true},
        {"chillers' electricity: 12.27 × 1.80 × 1.875 => 41.42 [kWh/m²]", false},  // 41.41
        {"chillers' electricity: 4.70 × 1.00 × 3.00 => 14.09 [kWh/m²]", false},   // 14.10
        {"chillers' electricity: 12.27 × 1.80 × 1.88 => 41.42 [kWh/m²]", false},
        {"4.50 + 1.98 + 11.75 => 18.23", true},
        {"4.50 + 1.98 + 11.8 => 18.23", false},
        {"2.00*3=6.00 + 1.00*3=3.00 => 9.00 [kWh/m²]", true},
        {"2.00*3=6.50 + 1.00*3=3.00 => 9.50 [kWh/m²]", false},
        {"12.27*3=36.82 + 0.00*3=0.00 => 36.82 [kWh/m²]", false},  // 36.81
        {"Summa = 10,00 * 1,80 => 18,00 [kWh/m²]", true},
        {"30.00 + 0.00 - 1.50 => 28.50 [kWh/m²]", true},
        {"Radiatorvärme + Värmning av tilluft - Solceller => Summa", true},
        {"Tillägg har gjorts för stort luftflöde(0.70l/s,m²) => 14.00 kWh/m²", true},  // no account line
    };
    for (const auto& c : cases) EXPECT_EQ(test::AccountLineFault(c.line).empty(), c.holds) << c.line;
}

TEST_F(Sheet, SolarLine) {
    EXPECT_EQ(TotSolElText(c, 100), "");
    c.Solceller_Tot_ÄrVärde = 15;
    EXPECT_EQ(TotSolElText(c, 100), "Totalt insamlad solel 1.5 MWh ( 15.00 kWh/m²)");
    c.Solceller_Export_ÄrVärde = 5;
    EXPECT_EQ(TotSolElText(c, 100), "Totalt insamlad solel 1.5 MWh ( 15.00 kWh/m²) Export av 500 kWh");
}

TEST_F(Sheet, PrimaryEnergyReport) {
    c.Version = 29;
    c.SetVersion(29, ui);
    c.Primärenergifaktor_Ort = 1.2f;
    c.Byggnadens_primärenergital = 70;
    c.SpecifikEnergi_Max = 75;
    c.Effekt_MaxInstallerad = 9999;
    c.Fastighetsel_ÄrVärde = 10;
    c.Energi_Ok = true;
    const BBRText13Sheet s = FillBBRText29(c, "Lund", 100, false, ui);
    EXPECT_EQ(s.Line("HEADER")->Text, "Redovisning av Primärenergital enligt BBR 29(2020)");
    EXPECT_EQ(s.Line("SEC_HEADER")->Text, "Flerbostadshus i Lund, Geografisk justeringsfaktor är 1.200");
    EXPECT_EQ(s.Line("Spec_15")->Text, "Godkänd Krav på Primärenergital som enligt BBR ska vara mindre än: 75.00 [kWh/m²]");
    EXPECT_FALSE(s.Line("Spec_15")->Red);
    EXPECT_FALSE(s.Line("Spec_15")->Bold);
    EXPECT_EQ(s.Line("Spec_21")->Text, "Byggnadstypen har ej Krav på max installerad eleffekt för värme som enligt BBR.: - [kW]");
    EXPECT_EQ(s.Line("GrundVärde_Effekt"), nullptr);
    // BBR 29 (BFS 2020:4) weighs electricity with 1.8.
    EXPECT_EQ(s.Line("FastEl")->Text.rfind("Summa = 10.00 * 1.80 => ", 0), 0u);
    EXPECT_EQ(s.Line("BENINFO"), nullptr);
    // A weight of the heat with four decimals multiplies out as printed:
    // 68.91 × 0.8824 = 60.81, where "0.88" gave 60.64.
    c.Värme_ÄrVärde = 68.91f;
    c.Viktningsfaktor_Värme_TOT(0, 0.8824f);
    c.Värme_ÄrVärde_Korr = 68.91f * 0.8824f;
    c.Fastighetsel_ÄrVärde_Korr = 18;
    const BBRText13Sheet w = FillBBRText29(c, "Lund", 100, false, ui);
    EXPECT_EQ(w.Line("Värmeenergi")->Text, "Summa = 68.91 * 0.8824 => 60.81 [kWh/m²]");
    std::vector<std::string> lines;
    for (const BBRSheetLine& l : w.Lines) lines.push_back(l.Text);
    EXPECT_EQ(test::AccountLineFaults(lines), std::vector<std::string>{});

    c.Byggnadens_primärenergital = 76;
    c.Energi_Ok = false;
    const BBRText13Sheet t = FillBBRText29(c, "Lund", 100, true, ui);
    EXPECT_EQ(t.Line("Spec_15")->Text.rfind("Ej godkänd Krav", 0), 0u);
    EXPECT_TRUE(t.Line("Spec_15")->Red);
    EXPECT_EQ(t.Line("BENINFO")->Text, "EGNA VÄRDEN PÅ Viktningsfaktorer!");
    EXPECT_TRUE(t.Line("BENINFO")->Red);
}

// The heat's correction line names the geographic factor the check applies,
// as the header does: the stored mark of "no site factor" (1.0001) was
// printed as "Fgeo = 1.0001" under a header of 1.000.
TEST_F(Sheet, TheHeatsCorrectionNamesTheFactorTheCheckApplies) {
    c.Version = 29;
    c.SetVersion(29, ui);
    struct Case {
        float stored;
        const char* fgeo;
        const char* header;
    };
    for (const Case& k : {Case{1.0001f, "1.00", "1.000"}, Case{1.2f, "1.20", "1.200"}, Case{0.9f, "0.90", "0.900"}}) {
        c.Primärenergifaktor_Ort = k.stored;
        const BBRText13Sheet s = FillBBRText29(c, "Lund", 100, false, ui);
        ASSERT_NE(s.Line("Spec_19"), nullptr);
        const std::string line = s.Line("Spec_19")->Text;
        EXPECT_EQ(line.substr(line.find("Fgeo = ")), std::string("Fgeo = ") + k.fgeo) << k.stored;
        EXPECT_NE(s.Line("SEC_HEADER")->Text.find(k.header), std::string::npos) << k.stored;
    }
}

// An edition without rules and limits that are not set: no figure of 9999 or
// below zero, no "Godkänd", and account lines whose sums add up.
TEST_F(Sheet, NoRulesAndUnsetLimits) {
    c.Version = 28;
    c.SetVersion(28, ui);
    c.State = BBR_State::NoRulesKnown;
    c.SpecifikEnergi_Max = 9999;
    c.UM_Max = 9999;
    c.Effekt_MaxInstallerad = -1;
    c.Energi_Ok = c.UM_Godkänd = c.Effekt_Ok = true;
    c.Fjärrkyla_ÄrVärde = 2;
    c.Frikyla_ÄrVärde = 0.5f;
    c.Kylenergi_ÄrVärde = 12.27f;  // with the machines, as editions from 25 count it
    c.KylUppräkning = 0;
    const BBRText13Sheet s = FillBBRText13(c, "Stockholm", 100);
    for (const BBRSheetLine& l : s.Lines) {
        EXPECT_EQ(l.Text.find("9999"), std::string::npos) << l.Text;
        for (std::size_t at = l.Text.find(": -"); at != std::string::npos; at = l.Text.find(": -", at + 1))
            EXPECT_FALSE(at + 3 < l.Text.size() && std::isdigit(static_cast<unsigned char>(l.Text[at + 3]))) << l.Text;
        EXPECT_EQ(l.Text.find("odkän"), std::string::npos) << l.Text;
    }
    EXPECT_EQ(s.Line("SEC_HEADER")->Text, "Flerbostadshus. Klimatdata för Stockholm");
    EXPECT_EQ(s.Line("SpecEnergi_Godkänd")->Text, "Ingen bedömning: inga regler kända för denna upplaga");
    EXPECT_EQ(s.Line("SpecEnergi_Krav")->Text,
              "Krav på specifik energianvändning enligt BBR: inga regler kända för denna upplaga");
    EXPECT_EQ(s.Line("Kyla")->Text, "2.00 - 0.50 => 1.50 [kWh/m²]");
    // No factor of the edition: the machines' electricity as it is, never "× 0",
    // and the property electricity's sum counts it so.
    EXPECT_EQ(s.Line("KlylMask")->Text, "2.00 + 1.00 => 3.00 [kWh/m²]");
    EXPECT_EQ(s.Line("KlylMask")->Text.find("*0"), std::string::npos);
    EXPECT_FALSE(s.EnergyOk);

    // A primary-energy edition whose site has no factor: named missing, no verdict.
    c.Version = 29;
    c.SetVersion(29, ui);
    c.State = BBR_State::FactorMissing;
    c.SpecifikEnergi_Max = 90;
    c.Effekt_MaxInstallerad = 10;
    const BBRText13Sheet t = FillBBRText29(c, "Adelsö", 100, false, ui);
    EXPECT_EQ(t.Line("SEC_HEADER")->Text, "Flerbostadshus i Adelsö, Geografisk justeringsfaktor saknas");
    EXPECT_EQ(t.Line("Spec_15")->Text, "Ingen bedömning: geografisk justeringsfaktor saknas för orten");
    EXPECT_EQ(t.Line("Spec_21")->Text, "Ingen bedömning: geografisk justeringsfaktor saknas för orten");
    EXPECT_EQ(t.Line("SpecEnergi")->Text, "Primärenergital: –");
}

// The sheet read in English and in Swedish: every line in the chosen
// language only (the building type and the site are names), with its
// figures in the user's number format.
TEST_F(Sheet, EveryLineInTheChosenLanguage) {
    c.Luftflöde_Tillskott = 2.5f;
    c.Luftflöde_ÄrVärde = 0.45f;
    c.TillLägg_Area_Effekt = 1.5f;
    c.Solceller_Tot_ÄrVärde = 4;
    c.Solceller_Export_ÄrVärde = 1;
    c.BenVersion = 1;
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* umLine;
        const char* powerLine;
        const char* solarLine;
    } cases[] = {
        {"english.cod", test::ShownLanguage::English, "Mean U-value: 0,39 [W/m²·°C]",
         "Maximum installed electric power for heating: 4,00 [kW]",
         "Total solar electricity collected 800 kWh ( 4,00 kWh/m²) Export of 200 kWh"},
        {"svenska.cod", test::ShownLanguage::Swedish, "Medel-U-värde: 0,39 [W/m²·°C]",
         "Max installerad eleffekt för uppvärmning: 4,00 [kW]",
         "Totalt insamlad solel 800 kWh ( 4,00 kWh/m²) Export av 200 kWh"},
    };
    for (const auto& k : cases) {
        const BBRText13Sheet s = FillBBRText13(c, "Stockholm", 200, ',', test::LanguageFile(k.file));
        ASSERT_GT(s.Lines.size(), 20u);
        // The building type is the language's too; only the site is a name.
        for (const BBRSheetLine& l : s.Lines)
            EXPECT_EQ(test::ForeignWords(l.Text, k.shown, {"Stockholm"}), std::vector<std::string>{})
                << k.file << ": " << l.Name << " '" << l.Text << "'";
        EXPECT_EQ(s.Line("UM_Ärvärde")->Text, k.umLine);
        EXPECT_EQ(s.Line("ElVärmeEffekt_Ärvärde")->Text, k.powerLine);
        EXPECT_EQ(s.Line("TotSolEl")->Text, k.solarLine);
        EXPECT_EQ(s.Line("SEC_HEADER")->Text, k.shown == test::ShownLanguage::English
                                                  ? "Multi-dwelling building in zone III. Climate data for Stockholm"
                                                  : "Flerbostadshus i zon III. Klimatdata för Stockholm");
        // The lighting and equipment terms of both electricity accounts.
        const bool english = k.shown == test::ShownLanguage::English;
        const std::string household = english ? "Equipment + Lighting + " : "Maskiner + Belysning + ";
        const std::string property = english ? "Lighting + Equipment + " : "Belysning + Maskiner + ";
        int terms = 0;
        for (const BBRSheetLine& l : s.Lines) terms += l.Text.rfind(household, 0) == 0 || l.Text.rfind(property, 0) == 0;
        EXPECT_EQ(terms, 2) << k.file;
    }
    // Without a language the built-in Swedish stands, the misspelling mended.
    EXPECT_EQ(FillBBRText13(c, "Stockholm", 200).Line("ElVärmeEffekt_Ärvärde")->Text,
              "Max installerad eleffekt för uppvärmning: 4.00 [kW]");
}

// The primary-energy report read in English and in Swedish, with a verdict
// on each limit (so the explanations of the limits are there too), own
// weighting factors and cooling machines: every line in the chosen language
// only (the site is a name).
TEST_F(Sheet, EveryLineOfThePrimaryEnergyReportInTheChosenLanguage) {
    c.Version = 29;
    c.SetVersion(29, ui);
    c.State = BBR_State::Checked;
    c.Primärenergifaktor_Ort = 1.2f;
    c.Byggnadens_primärenergital = 70;
    c.SpecifikEnergi_Max = 75;
    c.Effekt_MaxInstallerad = 12;
    c.UM_Max = 0.5f;
    c.Fastighetsel_ÄrVärde = 10;
    c.Solceller_Tot_ÄrVärde = 4;
    c.Energi_Ok = c.UM_Godkänd = c.Effekt_Ok = true;
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* header;
        const char* energyVerdict;
    } cases[] = {
        {"english.cod", test::ShownLanguage::English, "Multi-dwelling building in Lund, geographic adjustment factor 1,200",
         "Approved: by BBR the primary-energy number must be below 75,00 [kWh/m²]"},
        {"svenska.cod", test::ShownLanguage::Swedish, "Flerbostadshus i Lund, Geografisk justeringsfaktor är 1,200",
         "Godkänd Krav på Primärenergital som enligt BBR ska vara mindre än: 75,00 [kWh/m²]"},
    };
    for (const auto& k : cases) {
        const BBRText13Sheet s = FillBBRText29(c, "Lund", 100, true, ui, ',', test::LanguageFile(k.file));
        ASSERT_GT(s.Lines.size(), 25u);
        for (const char* name : {"GrundVärde_Energi", "TilläggEnergi_Flöde", "GrundVärde_Effekt", "TilläggEffekt_Area"})
            EXPECT_NE(s.Line(name), nullptr) << k.file << ": " << name;
        for (const BBRSheetLine& l : s.Lines)
            EXPECT_EQ(test::ForeignWords(l.Text, k.shown, {"Lund"}), std::vector<std::string>{})
                << k.file << ": " << l.Name << " '" << l.Text << "'";
        EXPECT_EQ(s.Line("SEC_HEADER")->Text, k.header);
        EXPECT_EQ(s.Line("Spec_15")->Text, k.energyVerdict);
        const bool english = k.shown == test::ShownLanguage::English;
        const std::string household = english ? "Equipment + Lighting + " : "Maskiner + Belysning + ";
        const std::string property = english ? "Lighting + Equipment + " : "Belysning + Maskiner + ";
        int terms = 0;
        for (const BBRSheetLine& l : s.Lines) terms += l.Text.rfind(household, 0) == 0 || l.Text.rfind(property, 0) == 0;
        EXPECT_EQ(terms, 2) << k.file;
    }
}

}  // namespace
}  // namespace kd7
