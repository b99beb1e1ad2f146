// The regulation panel's fill and help boxes on checks set by hand: the
// edition decides captions, zone field and the "no requirement" marker; a
// value equal to its limit meets it in the cells and in the help text.
#include "model/regulation/BBR_Class.h"
#include "model/regulation/RegulationNames.h"
#include "output/RegulationPanel.h"
#include "platform/UserDialogs.h"
#include "settings/language/Language.h"
#include "settings/language/LanguageTable.h"

#include <LanguageWords.h>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

BBR_Class Check(int edition) {
    BBR_Class c;
    ScriptedUserDialogs ui;
    c.Version = static_cast<std::int16_t>(edition);
    c.SetVersion(edition, ui);
    c.State = BBR_State::Checked;
    c.SpecifikEnergi_Max = 90;
    c.SpecifikEnergi_ÄrVärde = 70;
    c.Effekt_MaxInstallerad = 4.5f;
    c.UM_Max = 0.4f;
    c.Primärenergifaktor_Ort = 1.2f;
    return c;
}

RegulationFacts Facts(float power = 3, float um = 0.3f) {
    RegulationFacts f;
    f.maxPowerElectric = power;
    f.um = um;
    f.bbrEnergy = 70;
    return f;
}

// The check's own verdicts as its calculation sets them for the values of
// `f` (equal to the limit meets it); the panel reads them, never judges anew.
BBR_Class Judged(BBR_Class c, const RegulationFacts& f) {
    c.Effekt_ÄrVärde = f.maxPowerElectric;
    c.UM_Ärvärde = f.um;
    c.Energi_Ok = !(c.SpecifikEnergi_ÄrVärde > c.SpecifikEnergi_Max);
    c.Effekt_Ok = !(f.maxPowerElectric > c.Effekt_MaxInstallerad);
    c.UM_Godkänd = !(f.um > c.UM_Max);
    return c;
}

TEST(RegulationPanel, TheEditionNamesTheHeadingRowAndZoneField) {
    struct Case {
        int edition;
        const char* heading;
        const char* row0;
        const char* zoneHead;
        int family;
    };
    const Case cases[] = {{16, "Specifik energianvändning", "Energi [kWh/m²]", "Klimatzon:", 16},
                          {19, "Specifik energianvändning", "Energi [kWh/m²]", "Klimatzon:", 19},
                          {22, "Specifik energianvändning", "Energi [kWh/m²]", "Klimatzon:", 22},
                          // BBR 24 judges the specific energy use: its heading says so.
                          {24, "Specifik energianvändning", "Energi [kWh/m²]", "Klimatzon:", 22},
                          {29, "Primärenergital", "PE tal [kWh/m²]", "Geo. faktor:", 29},
                          {31, "Primärenergital", "PE tal [kWh/m²]", "Geo. faktor:", 29}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.edition);
        BBR_Class c = Check(k.edition);
        c.ElUppvärmt = 1;
        EXPECT_EQ(RegulationFormFamily(c), k.family);
        const RegulationPanelModel m = FillForm(Judged(c, Facts()), Facts());
        EXPECT_EQ(m.heading, k.heading);
        EXPECT_EQ(m.variable[0], k.row0);
        EXPECT_EQ(m.variable[1], "Eleffekt [kW]");
        EXPECT_EQ(m.zoneHead, k.zoneHead);
        // Edition 29 never marks the electrically heated building; the others do.
        EXPECT_EQ(m.elCheckVisible, k.family != 29);
        if (k.family == 29) { EXPECT_EQ(m.zone, "1.2"); }
        EXPECT_TRUE(m.allMet);
        EXPECT_TRUE(m.notice.empty());
    }
}

TEST(RegulationPanel, AnEditionWithoutRulesSaysSoAndColoursNothing) {
    for (int edition : {25, 28}) {
        SCOPED_TRACE(edition);
        BBR_Class c = Check(edition);
        c.State = BBR_State::NoRulesKnown;
        const RegulationPanelModel m = FillForm(Judged(c, Facts()), Facts());
        EXPECT_EQ(RegulationFormFamily(c), 0);
        // In the panel's Swedish, as the options window says it.
        EXPECT_EQ(m.notice, "Inga regler kända för denna upplaga: inga krav, ingen bedömning");
        EXPECT_FALSE(m.coloured);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(m.demand[static_cast<std::size_t>(i)].coloured);
            EXPECT_FALSE(m.simulated[static_cast<std::size_t>(i)].coloured);
            EXPECT_EQ(m.demand[static_cast<std::size_t>(i)].text, "–");
        }
        // The help boxes give no verdict either, and no number where the cell has none.
        EXPECT_EQ(MoveInForm_Actual(Judged(c, Facts()), Facts(), 2).text.find("UPPFYLLER"), std::string::npos);
        EXPECT_EQ(m.simulated[0].text, "–");
        EXPECT_EQ(MoveInForm_Actual(Judged(c, Facts()), Facts(), 0).text, "PE tal är = –");
    }
}

TEST(RegulationPanel, AValueEqualToItsLimitIsGreenAndItsHelpSaysItMeetsTheRequirement) {
    for (int edition : {16, 19, 22, 29}) {
        SCOPED_TRACE(edition);
        BBR_Class c = Check(edition);
        c.SpecifikEnergi_ÄrVärde = 90;  // = limit
        const RegulationFacts f = Facts(4.5f, 0.4f);  // power and U-value at their limits
        const RegulationPanelModel m = FillForm(Judged(c, f), f);
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_TRUE(m.simulated[k].coloured) << i;
            EXPECT_EQ(m.simulated[k].background, kCellMet) << i;
            EXPECT_EQ(m.demand[k].background, kDemandMet) << i;
            for (const RegulationHelp& h : {MoveInForm_Actual(Judged(c, f), f, i), MoveInForm_Demand(Judged(c, f), f, i)}) {
                EXPECT_NE(h.text.find("\nUPPFYLLER BBR KRAV!"), std::string::npos) << i << h.text;
                EXPECT_EQ(h.background, RGB(0, 128, 0));
            }
        }
        EXPECT_EQ(m.frame, kFrameMet);
    }
}

TEST(RegulationPanel, OneFailingRowTurnsTheRequirementsRedAndLeavesTheOtherValuesGreen) {
    BBR_Class c = Check(22);
    const RegulationFacts f = Facts(3, 0.41f);  // the mean U-value just above 0.40
    const RegulationPanelModel m = FillForm(Judged(c, f), f);
    EXPECT_FALSE(m.allMet);
    for (const RegulationCell& d : m.demand) EXPECT_EQ(d.background, kDemandFailed);
    EXPECT_EQ(m.frame, kFrameFailed);
    EXPECT_EQ(m.simulated[0].background, kCellMet);
    EXPECT_EQ(m.simulated[1].background, kCellMet);
    EXPECT_EQ(m.simulated[2].background, kCellFailed);
    EXPECT_EQ(m.simulated[2].text, "0.410");
    const RegulationHelp h = MoveInForm_Actual(Judged(c, f), f, 2);
    EXPECT_EQ(h.text, "Byggnadens\nmedel-U-värde = 0.410 W/m²·°C\nUPPFYLLER EJ BBR KRAV!");
    EXPECT_EQ(h.background, RGB(255, 0, 0));
    EXPECT_EQ(MoveInForm_Demand(Judged(c, f), f, 2).text, "Byggnadens medel-U-värde\nfår vara max 0.40 W/m²·°C\nUPPFYLLER EJ BBR KRAV!");
}

TEST(RegulationPanel, Limit9999IsNoRequirementInEveryEdition) {
    struct Case {
        int edition;
        const char* demand;
    };
    // 9999 is no requirement in every edition: never shown as a figure.
    const Case cases[] = {{16, "Inget krav"}, {29, "Inget krav"}, {19, "Inget krav"}, {22, "Inget krav"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.edition);
        BBR_Class c = Check(k.edition);
        c.Effekt_MaxInstallerad = 9999;
        const RegulationPanelModel m = FillForm(Judged(c, Facts(12.5f)), Facts(12.5f));
        EXPECT_EQ(m.demand[1].text, k.demand);
        EXPECT_EQ(m.simulated[1].text, "12.5");  // the power is still shown
        EXPECT_EQ(m.simulated[1].background, kCellMet);
    }
    // Edition 29's actual box gives no verdict on a row without requirement.
    BBR_Class c = Check(29);
    c.Effekt_MaxInstallerad = 9999;
    EXPECT_EQ(MoveInForm_Actual(Judged(c, Facts(12.5f)), Facts(12.5f), 1).text, "Max effektbehov är 12.50kW");
}

TEST(RegulationPanel, HelpTexts) {
    BBR_Class c = Check(22);
    EXPECT_EQ(MoveInForm_Actual(Judged(c, Facts(0)), Facts(0), 1).text, "Ingen installerad eleffekt\nför uppvärmning!\nUPPFYLLER BBR KRAV!");
    EXPECT_EQ(MoveInForm_Actual(Judged(c, Facts()), Facts(), 0).text, "Specifik energi = 70.00 kWh / m²\nUPPFYLLER BBR KRAV!");
    EXPECT_EQ(MoveInForm_Demand(Judged(c, Facts()), Facts(), 0).text, "Max specifik energi\nfår vara 90.0 kWh / m²\nUPPFYLLER BBR KRAV!");
    EXPECT_EQ(MoveInForm_Demand(Judged(c, Facts()), Facts(), 1).text, "Max installerad effekt\nfår vara 4.50kW\nUPPFYLLER BBR KRAV!");
    // The mean U-value limit keeps its second decimal: 0.33 must not read 0.3.
    BBR_Class small = c;
    small.UM_Max = 0.33f;
    EXPECT_EQ(MoveInForm_Demand(Judged(small, Facts()), Facts(), 2).text,
              "Byggnadens medel-U-värde\nfår vara max 0.33 W/m²·°C\nUPPFYLLER BBR KRAV!");
    // The primary-energy number the cell shows, not the specific energy beside it.
    BBR_Class pe = Check(29);
    pe.Byggnadens_primärenergital = 70;
    pe.SpecifikEnergi_ÄrVärde = 55;
    EXPECT_EQ(FillForm(Judged(pe, Facts()), Facts()).simulated[0].text, "70.0");
    EXPECT_EQ(MoveInForm_Actual(Judged(pe, Facts()), Facts(), 0).text, "PE tal är = 70.00 kWh / m²\nUPPFYLLER BBR KRAV!");
    EXPECT_EQ(MoveInForm_Demand(Judged(pe, Facts()), Facts(), 0).text, "Max Primärenergital\nfår vara 90.0 kWh / m²\nUPPFYLLER BBR KRAV!");
    // A row outside 0..2 only places and colours the box.
    EXPECT_FALSE(MoveInForm_Actual(Judged(c, Facts()), Facts(), 3).textSet);
    // With "Visa hjälpruta i tabell" off the box is filled but stays hidden.
    RegulationFacts off = Facts();
    off.showHelp = false;
    const RegulationHelp hidden = MoveInForm_Actual(Judged(c, off), off, 2);
    EXPECT_FALSE(hidden.visible);
    EXPECT_TRUE(hidden.textSet);
    // The program's decimal sign.
    RegulationFacts comma = Facts();
    comma.decimalSign = ',';
    EXPECT_EQ(FillForm(Judged(c, comma), comma).simulated[2].text, "0,300");
}

TEST(RegulationPanel, AMissingGeographicFactorShowsInTheZoneFieldAndLeavesTheEnergyRowUncoloured) {
    BBR_Class c = Check(29);
    c.State = BBR_State::FactorMissing;
    c.Primärenergifaktor_Ort = 1.0001f;
    c.OrtUtanFaktor = "Kiruna";
    const RegulationPanelModel m = FillForm(Judged(c, Facts()), Facts());
    EXPECT_EQ(m.zone, "saknas (Kiruna)");
    // The energy and the installed-power limits need the factor: neither is judged.
    EXPECT_FALSE(m.simulated[0].coloured);
    EXPECT_FALSE(m.simulated[1].coloured);
    EXPECT_EQ(m.demand[0].text, "saknas");
    EXPECT_EQ(m.simulated[0].text, "–");
    EXPECT_TRUE(m.simulated[2].coloured);
    EXPECT_NE(m.notice.find("Geografisk justeringsfaktor saknas för orten Kiruna"), std::string::npos) << m.notice;
    EXPECT_EQ(MoveInForm_Actual(Judged(c, Facts()), Facts(), 0).text, "PE tal är = –");
    // A climate that is no standard-climate site is reckoned with 1.
    BBR_Class own = Check(29);
    own.Primärenergifaktor_Ort = 1.0001f;
    own.IngenOrtsfaktor = true;
    EXPECT_EQ(FillForm(Judged(own, Facts()), Facts()).zone, "1");
    EXPECT_TRUE(FillForm(Judged(own, Facts()), Facts()).simulated[0].coloured);
    // A check that found no floor area judges nothing.
    BBR_Class none = Check(22);
    none.State = BBR_State::NoFloorArea;
    EXPECT_FALSE(FillForm(Judged(none, Facts()), Facts()).coloured);
}

// The building type as the panel shows it: the check keeps the tables'
// Swedish name, the panel gives it in the language; in Swedish it is the
// table's own name. Every type of every edition family, also electrically
// heated.
TEST(RegulationPanel, TheBuildingTypeIsShownInTheChosenLanguage) {
    Language english, swedish;
    std::string en = "english.cod", sv = "svenska.cod";
    ASSERT_EQ(english.SetLanguage(en, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
    ASSERT_EQ(swedish.SetLanguage(sv, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
    LanguageTable enTexts(english), svTexts(swedish);
    struct Shown {
        int edition;
        int index;
        const char* english;
    };
    const Shown cases[] = {{16, 0, "Dwelling"},          {16, 1, "Premises"},
                           {22, 0, "Single-family house"}, {22, 1, "Multi-dwelling building"},
                           {22, 2, "Premises"},          {29, 1, "Multi-dwelling building"},
                           {31, 2, "Premises"},          {28, 1, "Multi-dwelling building"}};
    for (const Shown& k : cases) {
        SCOPED_TRACE(std::to_string(k.edition) + "/" + std::to_string(k.index));
        BBR_Class c = Check(k.edition);
        c.Byggnads_Index = static_cast<std::int16_t>(k.index);
        RegulationFacts f = Facts();
        f.texts = &enTexts;
        EXPECT_EQ(FillForm(c, f).building, k.english);
        f.texts = &svTexts;
        EXPECT_EQ(FillForm(c, f).building, c.ByggnadsNamnet());
        f.texts = nullptr;
        EXPECT_EQ(FillForm(c, f).building, c.ByggnadsNamnet());
    }
    // The codes' names with the electric mark, and a type the table has no name for.
    const Texts tx = [&enTexts](int n) { return enTexts.Strings(n); };
    for (int code : {100, 101, 110, 111, 200, 201, 210, 211, 300, 311, 999}) {
        const std::string name = BBR_Class::ByggnadsNamn(code);
        const std::string shown = BuildingTypeInLanguage(name, tx);
        SCOPED_TRACE(name);
        EXPECT_NE(shown, name);
        EXPECT_TRUE(test::ForeignWords(shown, test::ShownLanguage::English).empty()) << shown;
        EXPECT_EQ(shown.find("Eluppvärmt"), std::string::npos);
        EXPECT_EQ(shown.find(", electrically heated") != std::string::npos, code % 10 == 1) << shown;
    }
    EXPECT_EQ(ZoneInLanguage("Zon 3", tx), "Zone 3");
    EXPECT_EQ(ZoneInLanguage("III", tx), "III");
}

// The primary-energy diagram printout: the number's account as bars, the
// heat split by carrier with each carrier's own factor, the electricity
// shown, the bars adding up to the number. It once printed one bar of bought
// district heat (27,480 kWh), unweighted and without the electricity.
TEST(PrimaryEnergyDiagram, EachCarrierWeighedByItsFactorAndTheElectricityShown) {
    Language english;
    std::string en = "english.cod";
    ASSERT_EQ(english.SetLanguage(en, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
    LanguageTable texts(english);
    BBR_Class c = Check(33);
    // District heating 40 kWh/m² weighed 0.7, a heat pump's electricity 5 kWh/m² weighed 1.8:
    // 28 + 9 = 37, × 1.1 for the site = 40.7 kWh/m² of heat.
    c.EnergiPerBärare(0, 2) = 40;
    c.FaktorPerBärare(2) = 0.7f;
    c.EnergiPerBärare(0, 1) = 5;
    c.FaktorPerBärare(1) = 1.8f;
    c.Konto = {{RegulationPart::Heat, 45, 37.0f / 45, 1.1f, 40.7f},
               {RegulationPart::DistrictCooling, 0, 1, 1, 0},
               {RegulationPart::ChillerElectricity, 12.27f, 1.8f, 1.875f, 12.27f * 1.8f * 1.875f},
               {RegulationPart::PropertyElectricity, 7.76f, 1.8f, 1, 7.76f * 1.8f}};
    c.Byggnadens_primärenergital = 40.7f + 12.27f * 1.8f * 1.875f + 7.76f * 1.8f;  // 96.08
    const ChartGrid g = PrimaryEnergyGrid(c, &texts);
    EXPECT_EQ(g.heading, "PE number [kWh/m²]");
    ASSERT_EQ(g.seriesLabels.size(), 1u);
    // The property electricity under the name the text gives it ("Building
    // services electricity" here beside the text's "Property electricity").
    // The electricity bars are the weighted figures the number adds, and say
    // so: "Chillers' electricity" is the unweighted 12.27 on every other page.
    // So does every other weighted bar, the same way: the heat of each
    // carrier is its energy times its factor (once printed without a word of
    // it beside bars that had one).
    const std::vector<std::string> names{"Heat, electricity, weighted", "Heat, district heating, weighted",
                                         "Chillers' electricity, weighted", "Property electricity, weighted"};
    const std::vector<double> values{40.7 * 9 / 37, 40.7 * 28 / 37, 41.41125, 13.968};  // by hand
    ASSERT_EQ(g.barNames, names);
    double sum = 0;
    for (std::size_t b = 0; b < values.size(); ++b) {
        ASSERT_EQ(g.values[b].size(), 1u);
        EXPECT_NEAR(g.values[b][0], values[b], 1e-4) << names[b];
        sum += g.values[b][0];
    }
    EXPECT_NEAR(sum, 96.07925, 1e-3);

    // A check without a number draws no bars; one up to edition 24 names its specific energy.
    c.State = BBR_State::FactorMissing;
    EXPECT_TRUE(PrimaryEnergyGrid(c, &texts).barNames.empty());
    BBR_Class older = Check(24);
    older.Konto = {{RegulationPart::Heat, 50, 1, 1, 50}, {RegulationPart::PropertyElectricity, 8, 1, 1, 8}};
    const ChartGrid o = PrimaryEnergyGrid(older, &texts);
    EXPECT_EQ(o.heading, "Energy [kWh/m²]");
    ASSERT_EQ(o.barNames.size(), 2u);  // no carriers recorded: one heat bar
    EXPECT_NEAR(o.values[0][0] + o.values[1][0], 58, 1e-6);
}

// What the page's heading and its bars' names say, by the edition's number
// and each part's weight and factor: the page is titled with the quantity
// its bars add up to (the specific energy up to edition 24, whose account
// weighs nothing but the chillers' electricity by its own factor), and a
// bar says "weighted" exactly where its figure is not its energy. The
// dwelling's page under BBR 24 once stood under "Primärenergi diagram", its
// property electricity (weight 1) called weighted.
TEST(PrimaryEnergyDiagram, TheHeadingNamesTheQuantityAndEachWeightedBarSaysSo) {
    const struct {
        const char* file;
        std::string specificTitle, primaryTitle, heat, chillers, property, weighted;
    } languages[] = {
        {"english.cod", "Specific energy use diagram", "Primary-energy diagram", "Heat, district heating",
         "Chillers' electricity", "Property electricity", ", weighted"},
        {"svenska.cod", "Diagram över specifik energianvändning", "Primärenergi diagram", "Värme, fjärrvärme",
         "Kylmaskinernas el", "Fastighetsel", ", viktad"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.file);
        Language language;
        std::string file = l.file;
        ASSERT_GT(language.SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 0);
        LanguageTable texts(language);
        // Edition 24: district heat 50 and property electricity 8 at weight
        // 1, the chillers' 3 kWh/m² of electricity times 3.
        BBR_Class older = Check(24);
        older.EnergiPerBärare(0, 2) = 50;
        older.FaktorPerBärare(2) = 1;
        older.Konto = {{RegulationPart::Heat, 50, 1, 1, 50},
                       {RegulationPart::ChillerElectricity, 3, 1, 3, 9},
                       {RegulationPart::PropertyElectricity, 8, 1, 1, 8}};
        older.Byggnadens_primärenergital = older.SpecifikEnergi_ÄrVärde = 67;
        EXPECT_EQ(PrimaryEnergyPageTitle(older, &texts), l.specificTitle);
        EXPECT_EQ(PrimaryEnergyGrid(older, &texts).barNames,
                  (std::vector<std::string>{l.heat, l.chillers + l.weighted, l.property}));
        // Edition 33: district heat weighed 0.7 at the site's factor 1, the
        // electricity 1.8: all three bars weighted.
        BBR_Class c = Check(33);
        c.EnergiPerBärare(0, 2) = 41.574f;
        c.FaktorPerBärare(2) = 0.7f;
        c.Konto = {{RegulationPart::Heat, 41.574f, 0.7f, 1, 41.574f * 0.7f},
                   {RegulationPart::ChillerElectricity, 12.27f, 1.8f, 1.875f, 12.27f * 1.8f * 1.875f},
                   {RegulationPart::PropertyElectricity, 7.76f, 1.8f, 1, 7.76f * 1.8f}};
        c.Byggnadens_primärenergital = 41.574f * 0.7f + 12.27f * 1.8f * 1.875f + 7.76f * 1.8f;
        EXPECT_EQ(PrimaryEnergyPageTitle(c, &texts), l.primaryTitle);
        EXPECT_EQ(PrimaryEnergyGrid(c, &texts).barNames,
                  (std::vector<std::string>{l.heat + l.weighted, l.chillers + l.weighted, l.property + l.weighted}));
        // Without rules there is no number, and the heading still names the
        // edition's quantity.
        c.State = BBR_State::FactorMissing;
        EXPECT_EQ(PrimaryEnergyPageTitle(c, &texts), l.primaryTitle);
    }
}

}  // namespace
}  // namespace kd7
