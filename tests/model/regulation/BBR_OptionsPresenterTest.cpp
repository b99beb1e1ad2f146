// The options of the regulation check, headless: which edition item a stored
// edition selects, what the edition switches on, the stores that the filling
// cascade makes or holds back, the geographic-factor range, the requirement
// lines against the published BBR 22 limits, the property-electricity rows
// worked by hand, and the standard-values file through the window's menu.
#include "model/regulation/BBR_OptionsPresenter.h"

#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace kd7 {
namespace {

struct Options : ::testing::Test {
    ScriptedUserDialogs ui;
    BBR_Class project;
    BBR_OptionsFacts facts;
    std::unique_ptr<BBR_OptionsPresenter> p;

    void SetUp() override {
        facts.Bv_Totalyta = 150;
        facts.AirFlows = {0.35f, 0.5f, 0.6f};
        facts.AirFlowDVUT = 0.4f;
        facts.ItemEnergy = {20, 10, 0};
        project.Version = 22;
        project.SetVersion(22, ui);
    }
    BBR_OptionsPresenter& open(std::string sign = ".") {
        NumericInputContext n{ui};
        n.decimalSign = sign;
        p = std::make_unique<BBR_OptionsPresenter>(project, facts, n);
        p->SetData();
        return *p;
    }
    const BBR_OptionsView& v() const { return p->View(); }
};

TEST_F(Options, StoredEditionSelectsItsItem) {
    const struct { int version; const char* item; } cases[] = {
        {23, "SVERIGE BBR 22 (2015)"}, {0, "SVERIGE BBR 16 (2010)"}, {29, "SVERIGE BBR 29 (2020)"},
        {19, "SVERIGE BBR 19 (2011)"}, {24, "SVERIGE BBR 24 (2016)"}, {28, "SVERIGE BBR 28 (2019)"},
        {33, "SVERIGE BBR 33 (2024)"}, {40, "SVERIGE BBR 33 (2024)"}, {30, "SVERIGE BBR 30 (2021)"},
    };
    for (const auto& c : cases) {
        project.Version = static_cast<std::int16_t>(c.version);
        open();
        ASSERT_GE(v().VerIndex, 0);
        EXPECT_EQ(v().VerCom.at(static_cast<std::size_t>(v().VerIndex)), c.item) << c.version;
        EXPECT_TRUE(p->Aktiv());
    }
    EXPECT_EQ(p->Work().Version, 30);  // an edition after 29 keeps its own item
}

TEST_F(Options, EditionSwitchesZoneAndFactorControls) {
    project.Zon_Auto = 1;
    open();
    EXPECT_TRUE(v().ZonAuto);
    EXPECT_TRUE(v().ZonAutoEnabled);
    p->SetVersionIndex(3);  // BBR 21
    EXPECT_FALSE(v().ZonAuto);
    EXPECT_FALSE(v().ZonAutoEnabled);
    EXPECT_EQ(p->Work().Zon_Auto, 0);
    EXPECT_TRUE(v().ZonVisible);
    EXPECT_FALSE(v().FactorVisible);
    EXPECT_EQ(p->Work().Version, 21);

    p->SetVersionIndex(6);  // BBR 25
    EXPECT_FALSE(v().ZonVisible);
    EXPECT_TRUE(v().FactorVisible);
    EXPECT_TRUE(v().ZonCom.empty());  // no rules held: no zone list at all
    p->SetVersionIndex(10);  // BBR 29 has no zones
    EXPECT_TRUE(v().ZonCom.empty());
    EXPECT_EQ(v().ZonIndex, -1);
    EXPECT_EQ(p->Work().Version, 29);
}

TEST_F(Options, TheAutomaticZoneIsTheSitesZone) {
    project.zon = 1;
    facts.SiteZone = 3;  // e.g. from the climate file's link to a shipped site
    const struct { std::int16_t autoZone; std::optional<int> site; int index; } cases[] = {
        {1, 3, 2},             // the site's zone, stored once the window is filled
        {0, 3, 0},             // own zone: the stored one
        {1, std::nullopt, 0},  // no site zone: the stored one
        {1, 6, 3},             // beyond the edition's four zones: the last
    };
    for (const auto& c : cases) {
        project.Zon_Auto = c.autoZone;
        facts.SiteZone = c.site;
        open();
        EXPECT_EQ(v().ZonIndex, c.index) << c.autoZone;
        EXPECT_EQ(p->Work().zon, c.index + 1) << c.autoZone;
    }
}

TEST_F(Options, StoredZoneBeyondTheListStoresTheLast) {
    project.zon = 6;
    project.Zon_Auto = 0;
    open();
    ASSERT_EQ(v().ZonCom.size(), 4u);
    EXPECT_EQ(v().ZonIndex, 3);
    EXPECT_EQ(p->Work().zon, 4);
    // A stored building type beyond the list selects the last one as well.
    project.Byggnads_Index = 9;
    open();
    EXPECT_EQ(v().BuiIndex, 2);
    EXPECT_EQ(p->Work().Byggnads_Index, 2);
}

TEST_F(Options, AutomaticSizeAndElectricHeatingAtTheirLimits) {
    facts.Bv_Totalyta = 50;
    facts.MaxPower_ElectricKW1 = 0.5f;  // exactly 0.01 kW/m²
    project.NormalStorlek = 1;
    project.NormalStorlek_Auto = 1;
    project.ElUppvärmt = 1;
    project.ElUppvärmt_Auto = 1;
    project.Byggnads_Index = 0;
    open();
    EXPECT_FALSE(v().StorCheck);  // not above 50 m²
    EXPECT_FALSE(v().StorEnabled);
    EXPECT_EQ(p->Work().NormalStorlek, 0);
    EXPECT_FALSE(v().ElCheck);  // not above 10 W/m²
    EXPECT_EQ(p->Work().ElUppvärmt, 0);

    facts.MaxPower_ElectricKW1 = 0.6f;
    open();
    EXPECT_TRUE(v().ElCheck);
    // Clearing the automatic choice brings back the project's own choice.
    p->SetStorCheckAuto(false);
    EXPECT_TRUE(v().StorCheck);
    EXPECT_TRUE(v().StorEnabled);
    EXPECT_EQ(p->Work().NormalStorlek_Auto, 0);

    facts.Bv_Totalyta = 0;  // no floor area: not electrically heated
    open();
    EXPECT_FALSE(v().ElCheck);
}

TEST_F(Options, GeographicFactorOpenRange) {
    project.Version = 29;
    project.Primärenergifaktor_Ort = 1.2f;
    const struct { const char* typed; bool red; float stored; } cases[] = {
        {"0.7", true, 1.2f}, {"1.9", true, 1.2f}, {"2.5", true, 1.2f}, {"0.75", false, 0.75f},
        {"0,75", false, 0.75f}, {"1,85", false, 1.85f},
    };
    for (const auto& c : cases) {
        open();
        // Text set before the box had the focus stores nothing.
        p->SetFactor("1.5");
        EXPECT_FLOAT_EQ(p->Work().Primärenergifaktor_Ort, 1.2f);
        p->FactorFocused();
        p->SetFactor(c.typed);
        EXPECT_EQ(v().FactorRed, c.red) << c.typed;
        EXPECT_FLOAT_EQ(p->Work().Primärenergifaktor_Ort, c.stored) << c.typed;
    }
}

TEST_F(Options, BenVersionBoxFollowsTheChoice) {
    project.BenVersion = 0;
    open();
    EXPECT_FALSE(v().BenVersionVisible);
    EXPECT_EQ(v().BenIndex, 0);
    p->SetBenIndex(1);
    EXPECT_TRUE(v().BenVersionVisible);
    EXPECT_EQ(v().BenVersion, "1");
    EXPECT_FLOAT_EQ(p->Work().BenVersion, 1);
    p->SetBenVersion("0");
    EXPECT_FLOAT_EQ(p->Work().BenVersion, 0);
    EXPECT_EQ(v().BenIndex, 0);
    EXPECT_FALSE(v().BenVersionVisible);
}

TEST_F(Options, DvutAutomaticValueIsStoredAsOwn) {
    project.Luftflöde_DVUT_Auto = 1;
    project.Luftflöde_DVUT_Eget = 9;
    open();
    EXPECT_FALSE(v().DvutEnabled);
    EXPECT_FLOAT_EQ(p->Work().Luftflöde_DVUT_Eget, 0.4f);
    p->SetDvutAuto(false);
    EXPECT_EQ(v().AirFlowVal_DVUT, "0.4");
    EXPECT_TRUE(v().DvutEnabled);
    EXPECT_EQ(p->Work().Luftflöde_DVUT_Auto, 0);
}

// Figures the program works out are shown to the digits their quantity
// needs, in the program's decimal sign: an air flow to the hundredth, the
// geographic factor to the hundredth with a tenth as "1.0" (the marker that
// takes it from the site is the factor 1 the check uses).
TEST_F(Options, WorkedOutFiguresShowTheDigitsTheirQuantityNeeds) {
    facts.AirFlows = {0.3541667f, 0.5f, 0.6f};
    facts.AirFlowDVUT = 0.3541667f;
    project.Luftflöde_Typ = 0;
    project.Luftflöde_DVUT_Auto = 1;
    const struct { float factor; const char* sign; const char* shown; const char* flow; } cases[] = {
        {1.0001f, ".", "1.0", "0.35"}, {0.9f, ",", "0,9", "0,35"}, {1.45f, ".", "1.45", "0.35"}, {1.3f, ",", "1,3", "0,35"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        project.Primärenergifaktor_Ort = c.factor;
        open(c.sign);
        EXPECT_EQ(v().Factor, c.shown);
        EXPECT_EQ(v().AirFlowVal, c.flow);
        EXPECT_EQ(v().AirFlowVal_DVUT, c.flow);
        // Showing changes nothing: the marker and the automatic flow stay as they are.
        EXPECT_FLOAT_EQ(p->Work().Primärenergifaktor_Ort, c.factor);
        EXPECT_FLOAT_EQ(p->Work().Luftflöde_DVUT_Eget, 0.3541667f);
    }
}

// An own value that took over a worked-out figure reads as that figure, to
// the hundredth, never as the raw float; what is stored stays until typed over.
TEST_F(Options, AnOwnValueThatTookOverAWorkedOutFigureIsShownToTheHundredth) {
    facts.AirFlowDVUT = 0.3541667f;
    project.Luftflöde_DVUT_Auto = 1;
    project.Luftflöde_Typ = 3;
    project.Luftflöde_Eget = 0.3541667f;
    open();
    EXPECT_EQ(v().AirFlowVal, "0.35");
    p->SetDvutAuto(false);
    EXPECT_EQ(v().AirFlowVal_DVUT, "0.35");
    EXPECT_FLOAT_EQ(p->Work().Luftflöde_DVUT_Eget, 0.3541667f);
    p->SetAirFlowVal_DVUT("0.5");
    EXPECT_FLOAT_EQ(p->Work().Luftflöde_DVUT_Eget, 0.5f);
}

// BBR 22 (BFS 2015:3), premises larger than 50 m², not electrically heated,
// zone I: 105 kWh/m² with 110 (q − 0.35) for a high air flow, capped at
// 0.65 l/s·m² above the threshold; mean U-value 0.60.
TEST_F(Options, RequirementLinesFollowTheAirFlow) {
    project.Byggnads_Index = 2;
    project.NormalStorlek_Auto = 1;
    project.ElUppvärmt_Auto = 0;
    project.ElUppvärmt = 0;
    project.zon = 1;
    project.Zon_Auto = 0;
    project.Luftflöde_Typ = 3;
    open();
    const struct { const char* flow; const char* line; } cases[] = {
        {"0.35", "Max specifik energi : 105.0 + 0.0 = 105.0 kWh/m²"},
        {"0.5", "Max specifik energi : 105.0 + 16.5 = 121.5 kWh/m²"},
        {"1.2", "Max specifik energi : 105.0 + 71.5 = 176.5 kWh/m²"},
    };
    for (const auto& c : cases) {
        p->SetAirFlowVal(c.flow);
        EXPECT_EQ(v().Requirements[0], c.line) << c.flow;
    }
    EXPECT_FLOAT_EQ(p->Work().Luftflöde_Eget, 1.2f);
    EXPECT_EQ(v().Requirements[2], "Max Um värde : 0.60 W/m²·°C");
}

// BBR 22, electrically heated one-family house, zone I: 5.5 kW plus
// 0.035 kW for each m² above 130 m².
TEST_F(Options, RequirementLinesAreaAddition) {
    project.Byggnads_Index = 0;
    project.NormalStorlek_Auto = 1;
    project.ElUppvärmt_Auto = 0;
    project.ElUppvärmt = 1;
    project.zon = 1;
    project.Zon_Auto = 0;
    project.Luftflöde_DVUT_Auto = 0;
    project.Luftflöde_DVUT_Eget = 0.35f;
    facts.Bv_Totalyta = 130;
    open();
    EXPECT_EQ(v().Requirements[1], "Max installerad effek : 5.5 + 0.0 + 0.0 = 5.5 kW");
    facts.Bv_Totalyta = 150;
    open();
    EXPECT_EQ(v().Requirements[1], "Max installerad effek : 5.5 + 0.7 + 0.0 = 6.2 kW");
    // BBR 29 has no zone list and its limits need the run: without a run of
    // that edition the lines say so, never a number of another edition's tables.
    p->SetVersionIndex(10);
    EXPECT_EQ(v().ZonIndex, -1);
    EXPECT_EQ(v().Requirements[0], "Kraven beräknas för denna upplaga när Ok trycks");
    EXPECT_EQ(v().Requirements[1], "");
    // Editions 25 to 28: no rules, no figure.
    p->SetVersionIndex(9);
    EXPECT_EQ(v().Requirements[0], "Inga regler kända för denna upplaga: inga krav, ingen bedömning");
    for (const std::string& line : v().Requirements) {
        EXPECT_EQ(line.find('-'), std::string::npos) << line;
        EXPECT_EQ(line.find("9999"), std::string::npos) << line;
    }
}

// BBR 22, premises of 600 m² in zone III, not electrically heated: 4.5 kW,
// 0.025 kW for each m² above 130 m² (11.75) and 0.022 kW per m² for each
// l/s·m² above 0.35 at the design temperature over the whole floor area
// (0.15 × 0.022 × 600 = 1.98): the limit the check judges by.
TEST_F(Options, RequirementLinesDesignFlowAdditionOverTheFloorArea) {
    project.Byggnads_Index = 2;
    project.NormalStorlek_Auto = 1;
    project.ElUppvärmt_Auto = 0;
    project.ElUppvärmt = 0;
    project.zon = 3;
    project.Zon_Auto = 0;
    project.Luftflöde_DVUT_Auto = 0;
    project.Luftflöde_DVUT_Eget = 0.5f;
    facts.Bv_Totalyta = 600;
    open();
    EXPECT_EQ(v().Requirements[1], "Max installerad effek : 4.5 + 11.8 + 2.0 = 18.2 kW");
    BBR_Class run = project;
    run.NormalStorlek = 1;
    run.Luftflöde_DVUT_ÄrVärde = 0.5f;
    run.RunFacts.Bv_Totalyta = 600;
    run.Byggnads_Kod = run.BuildingCode();
    run.VERSIONSDATA().Calc(run);
    EXPECT_NEAR(run.Effekt_MaxInstallerad, 4.5 + 11.75 + 1.98, 1e-4);
}

// The primary-energy edition's lines are the run's check's limits, the
// energy's named the primary-energy number's (it once read "Max specifik
// energi" for BBR 29 on); a limit the edition does not set reads "inget krav".
TEST_F(Options, PrimaryEnergyLinesFromTheRun) {
    project.Version = 29;
    project.SetVersion(29, ui);
    facts.RunVersion = 29;
    facts.RunLimitsKnown = true;
    facts.RunEnergy = {90, 0, 5};
    facts.RunPower = {4.5f, 1.2f, 0};
    facts.RunUm = 9999;
    open();
    EXPECT_EQ(v().Requirements[0], "Max Primärenergital : 90.0 + 0.0 + 5.0 = 95.0 kWh/m²");
    EXPECT_EQ(v().Requirements[1], "Max installerad effek : 4.5 + 1.2 + 0.0 = 5.7 kW");
    EXPECT_EQ(v().Requirements[2], "Max Um värde : inget krav");
}

TEST_F(Options, PropertyElectricityRows) {
    project.Fastighetsel_Sort = 0;
    project.Fastighetsel_Belysning = 3;
    project.Fastighetsel_Belysning_Andel = 40;
    open();
    EXPECT_EQ(v().ShareAct[0], "20");  // before the first change: act as a whole number
    EXPECT_EQ(v().ShareText[0], "3");
    EXPECT_EQ(v().ShareLabel[0], "Fastighetsbelysning [kWh/m²,år]");
    p->SetShareText(0, "5");
    EXPECT_EQ(v().ShareAct[0], "20.0 (5=25.0%)");
    EXPECT_FLOAT_EQ(p->Work().Fastighetsel_Belysning, 5);
    p->SetShareText(2, "1");
    EXPECT_EQ(v().ShareAct[2], "0.0");  // no energy for the item

    p->SetShareMode(1);
    EXPECT_EQ(p->Work().Fastighetsel_Sort, 1);
    EXPECT_EQ(v().ShareText[0], "40");
    EXPECT_EQ(v().ShareLabel[0], "Andel av belysning är fastighetsel [%]");
    p->SetShareText(0, "50");
    EXPECT_EQ(v().ShareAct[0], "20.0 (50%=10.0)");
    p->SetShareMode(0);
    EXPECT_EQ(v().ShareText[0], "5");  // the absolute figure kept
    EXPECT_FLOAT_EQ(p->Work().Fastighetsel_Belysning_Andel, 50);

    // The system's decimal sign in the labels.
    open(",");
    p->SetShareText(1, "2,5");
    EXPECT_EQ(v().ShareAct[1], "10,0 (2,5=25,0%)");
}

// Without a current run the items' energies are unknown: the rows show
// "–", never 0, and what is typed is still stored.
TEST_F(Options, PropertyElectricityWithoutARunShowsNoEnergy) {
    facts.ItemEnergyKnown = false;
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        project.Fastighetsel_Sort = static_cast<std::int16_t>(mode);
        open();
        for (int r = 0; r < 3; ++r) EXPECT_EQ(v().ShareAct[static_cast<std::size_t>(r)], "–");
        p->SetShareText(0, "5");
        EXPECT_EQ(v().ShareAct[0], "–");
        EXPECT_FLOAT_EQ(mode == 0 ? p->Work().Fastighetsel_Belysning : p->Work().Fastighetsel_Belysning_Andel, 5);
    }
}

TEST_F(Options, ChangesStayInTheWorkingCopy) {
    const BBR_Class before = project;
    open();
    p->SetVersionIndex(10);
    p->SetMyCool("7");
    p->SetPowerAuto(false);
    p->SetInstalledPower("4,5");
    EXPECT_FLOAT_EQ(p->Work().Frikyla_ÄrVärde, 7);
    EXPECT_FLOAT_EQ(p->Work().Effekt_MaxInstallerad_Eget, 4.5f);
    EXPECT_TRUE(project == before);
}

TEST(OptionsFactorTip, ThreeForms) {
    EXPECT_EQ(FactorTipText("Lund", 0.8f, 0, "", 0), "Orten:Lund har enligt boverket faktor:0.8");
    EXPECT_EQ(FactorTipText("Ort", 999, 12, "Kiruna", 1.9f, ','),
              "Boverket har ej angivit faktor för orten Ort\rnärmaste ort med angiven faktor är:Kiruna med faktor:1,9");
    EXPECT_EQ(FactorTipText("Ort", 999, 0, "", 0), "Orten:Ort har ej angiven faktor av Boverket.");
}

TEST_F(Options, FactorTipOnlyWithASite) {
    facts.FactorTip = "Orten:Lund har enligt boverket faktor:0.8";
    open();
    EXPECT_FALSE(v().FactorTipVisible);  // no site
    facts.SelectedSiteNr = 3;
    open();
    EXPECT_TRUE(v().FactorTipVisible);
    EXPECT_EQ(v().FactorTip, facts.FactorTip);
}

struct StandardFile : Options {
    std::filesystem::path dir;
    void SetUp() override {
        Options::SetUp();
        dir = std::filesystem::temp_directory_path() / ("kd7-bbr-std-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& bytes) const {
        std::ofstream(dir / "BBRStandard.txt", std::ios::binary) << bytes;
    }
};

TEST_F(StandardFile, SetThenGetGivesTheFieldsBack) {
    open(",");
    p->SetVersionIndex(4);
    p->SetZoneIndex(2);
    p->SetPowerAuto(false);
    p->SetInstalledPower("6,25");
    p->SetShareText(0, "4,5");
    const auto f = BBR_Class::StandardFile(dir / "sub");  // the folder is made when missing
    ASSERT_EQ(p->SaveStandard(f), "");
    const std::string bytes = ReadFileText(f);
    EXPECT_NE(bytes.find("<Effekt_MaxInstallerad_Eget>6,25</>\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("<Luftfl\xF6" "de_DVUT_\xD6vergr\xE4ns >"), std::string::npos);  // Windows-1252, the trailing blank

    open(".");
    EXPECT_EQ(p->Work().zon, 1);
    ASSERT_EQ(p->LoadStandard(f), "");
    EXPECT_EQ(p->Work().zon, 3);
    EXPECT_EQ(v().ZonIndex, 2);  // the window refilled
    EXPECT_FLOAT_EQ(p->Work().Effekt_MaxInstallerad_Eget, 6.25f);
    EXPECT_EQ(v().InstalledPower, "6.25");
    EXPECT_FLOAT_EQ(p->Work().Fastighetsel_Belysning, 4.5f);
}

TEST_F(StandardFile, OnlyKnownLinesAndWholeFilesCount) {
    const auto f = BBR_Class::StandardFile(dir);
    open();
    EXPECT_NE(p->LoadStandard(f), "");  // no file yet: a message, nothing changed
    write("<ZON>3</>\r\n");
    BBR_Class expect = p->Work();
    ASSERT_EQ(p->LoadStandard(f), "");
    EXPECT_EQ(p->Work().zon, 3);
    expect.zon = 3;
    EXPECT_TRUE(p->Work() == expect);

    write("<zon>2</>\r\n");  // tags are compared with case
    ASSERT_EQ(p->LoadStandard(f), "");
    EXPECT_EQ(p->Work().zon, 3);

    const BBR_Class kept = p->Work();
    write("<ZON>2</>\r\n<Fastighetsel_Belysning>7");  // cut inside its last line
    EXPECT_NE(p->LoadStandard(f), "");
    EXPECT_TRUE(p->Work() == kept);
}

// An edition that leaves the zone to the user (below 22) starts from the
// zone the site gave the edition it replaces, when that one took it from
// the site; a zone the user set stays, and a zone beyond the older map's
// three (the later map's IV, which lay in III) is its last. Zone I for a
// southern site would judge it by the northern limits.
TEST_F(Options, AnOlderEditionStartsFromTheSitesZoneAndKeepsTheUsersChoice) {
    const struct { int from; std::int16_t autoZone; std::int16_t zon; std::optional<int> site; int to; int zone; } cases[] = {
        {28, 1, 1, 4, 20, 3},             // new project at 28, Malmö: zone IV of the later map is III
        {28, 1, 1, 3, 16, 3},             // Stockholm
        {24, 1, 1, 2, 19, 2},             // from the site at 24, Borlänge
        {29, 1, 1, 1, 21, 1},             // Östersund
        {24, 0, 1, 4, 20, 1},             // the user's zone at 24 stays
        {20, 0, 2, 4, 16, 2},             // between two older editions the zone stays the user's
        {28, 1, 1, std::nullopt, 20, 1},  // no site zone: the stored one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        project.Version = static_cast<std::int16_t>(c.from);
        project.SetVersion(c.from, ui);
        project.Zon_Auto = c.autoZone;
        project.zon = c.zon;
        facts.SiteZone = c.site;
        NumericInputContext n{ui};
        const std::optional<BBR_Class> chosen = CheckWithEdition(project, c.to, facts, n);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Version, c.to);
        EXPECT_EQ(chosen->Zon_Auto, 0);
        EXPECT_EQ(chosen->zon, c.zone);
        // Opened again, the window shows the zone it stored and keeps it.
        project = *chosen;
        open();
        EXPECT_EQ(v().ZonIndex, c.zone - 1);
        EXPECT_EQ(p->Work().zon, c.zone);
    }
}

// Edition 16 lists "Bostad" and "Lokal", the other zone editions "Småhus",
// "Flerbostadshus" and "Lokal": a building keeps its kind when the edition
// changes, and edition 16's "Lokal" is judged by the premises rows (3xx)
// of its table, in the requirement lines as in the check's code.
TEST_F(Options, TheBuildingKeepsItsKindAcrossEditionsAndSixteensPremisesAreJudgedAsPremises) {
    const struct { int from; std::int16_t index; int to; int index2; const char* name; } cases[] = {
        {24, 1, 16, 0, "Bostad"},          // a multi-dwelling building is a dwelling, no "Lokal"
        {24, 0, 16, 0, "Bostad"},
        {24, 2, 16, 1, "Lokal"},
        {16, 1, 24, 2, "Lokal"},           // and back: premises stay premises
        {16, 0, 19, 0, "Småhus"},
        {28, 2, 20, 2, "Lokal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " " + c.name);
        project.Version = static_cast<std::int16_t>(c.from);
        project.SetVersion(c.from, ui);
        project.Byggnads_Index = c.index;
        NumericInputContext n{ui};
        const std::optional<BBR_Class> chosen = CheckWithEdition(project, c.to, facts, n);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Byggnads_Index, c.index2);
        EXPECT_EQ(chosen->ByggnadsNamnet(), c.name);
    }
    // A round trip through 16 brings the multi-dwelling building back.
    project.Version = 24;
    project.SetVersion(24, ui);
    project.Byggnads_Index = 1;
    open();
    p->SetVersionIndex(0);
    EXPECT_EQ(p->Work().Byggnads_Index, 0);
    p->SetVersionIndex(5);
    EXPECT_EQ(p->Work().Byggnads_Index, 1);

    // Edition 16's premises, larger than 50 m², not electrically heated,
    // zone III: the table's row 310 gives 90 kWh/m² and a mean U-value of
    // 0.7; its dwellings (110/210) 110 and 0.5.
    facts.Bv_Totalyta = 150;
    facts.AirFlows = {0.35f, 0.35f, 0.35f};
    project.Version = 16;
    project.SetVersion(16, ui);
    project.zon = 3;
    project.Zon_Auto = 0;
    project.ElUppvärmt = 0;
    project.ElUppvärmt_Auto = 0;
    for (const auto& [index, energy, um] : {std::tuple{1, ": 90.0 +", ": 0.70 "}, std::tuple{0, ": 110.0 +", ": 0.50 "}}) {
        project.Byggnads_Index = static_cast<std::int16_t>(index);
        open();
        ASSERT_EQ(v().ZonIndex, 2);
        EXPECT_NE(v().Requirements[0].find(energy), std::string::npos) << v().Requirements[0];
        EXPECT_NE(v().Requirements[2].find(um), std::string::npos) << v().Requirements[2];
    }
}

}  // namespace
}  // namespace kd7
