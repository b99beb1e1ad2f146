// The specific-energy check of the older rule sets, headless: requirement
// figures worked by hand from the regulation's published limits (BBR 16–24
// kWh/m², kW and W/m²K by zone, the additions for a large area and a high air
// flow), the installed electric power of the supply set, and the energy table
// from result parts of known size.
#include "model/regulation/BBRText12Presenter.h"

#include "model/regulation/BBR22.h"
#include "model/supply/Primarenergi.h"
#include "platform/UserDialogs.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct Check : ::testing::Test {
    ScriptedUserDialogs ui;
    BBRText12Facts facts;
    std::unique_ptr<BBRText12Presenter> p;

    void SetUp() override {
        facts.Bv_Totalyta = 200;
        facts.BuildingUm = 0.45f;
        facts.ClimateName = "Stockholm";
        make();
    }
    void make() {
        NumericInputContext n{ui};
        p = std::make_unique<BBRText12Presenter>(n, [](int k) { return "<" + std::to_string(k) + ">"; });
        p->SetFacts(facts);
    }
    // A rule set with the window's choices, evaluated once.
    void Set(int rule, int zoneOption, int code, bool electric, std::string q = "0.35", std::string av = "0.35") {
        BBRText12Choice& c = p->choice();
        c.RuleSet = rule;
        c.ZoneIndex = zoneOption;
        c.BuildingTypeCode = code;
        c.BuildingTypes = code == 4 ? 0 : code == 2 ? 1 : -1;
        c.ElectricHeat = electric;
        c.FlowChoice = 3;
        c.q = q;
        c.AvFlow = av;
        c.MeanAirFlow = 0;
        p->SetStandard(rule);
        p->BuildingTypeAuto();
    }
};

TEST_F(Check, Bbr24PremisesElectricZoneThree) {
    // 4.5 kW + 70 m² × 0.025 + 0.022 × 0.15 l/s,m² × 200 m² = 6.91 kW; 45 × (0.8 − 0.35) = 20.25 kWh/m².
    Set(6, 1, 4, true, "0.5", "0.8");
    EXPECT_EQ(p->ZoneNumber, 3);
    EXPECT_EQ(p->EnergyRequirement, 50);
    EXPECT_NEAR(p->AllowedPower, 6.91, 1e-4);
    EXPECT_NEAR(p->FlowAdditionValue, 20.25, 1e-4);
    EXPECT_EQ(p->View().Value0_15, "70.25");
    EXPECT_EQ(p->View().mx[0], "installerad eleffekt = 0[kW] Max tillåten är 4.5 + 1.75 + 0.66 = 6.91");
}

TEST_F(Check, MeanFlowAboveOneCountsAsOneAndTheLimitsAreStrict) {
    Set(6, 1, 4, true, "0.5", "1.5");
    EXPECT_NEAR(p->FlowAdditionValue, 45 * 0.65, 1e-4);
    facts.Bv_Totalyta = 130;
    p->SetFacts(facts);
    Set(6, 1, 4, true, "0.35", "0.35");
    EXPECT_FLOAT_EQ(p->AllowedPower, 4.5f);
    EXPECT_FLOAT_EQ(p->FlowAdditionValue, 0);
    EXPECT_EQ(p->View().Value0_15, "50.00");
}

TEST_F(Check, SmallHousesAndSmallPremises) {
    Set(6, 1, 1, false);
    EXPECT_EQ(p->EnergyRequirement, 9999);
    EXPECT_EQ(p->View().Value0_15, "Inget krav");
    EXPECT_FLOAT_EQ(p->UmLimit(), 0.33f);
    EXPECT_NE(p->View().Spec20.find("(Max enligt BBR = 0.33)"), std::string::npos);
    Set(6, 0, 5, false);
    EXPECT_EQ(p->View().Value0_15, "Inget krav");
    // Electric: 95 / 75 / 55 / 55 from zone I to zone IV (options 3 .. 0).
    const int expected[4] = {55, 55, 75, 95};
    for (int o = 0; o < 4; ++o) {
        Set(6, o, 5, true);
        EXPECT_EQ(p->EnergyRequirement, expected[o]) << "option " << o;
    }
}

// BBR 15 knows two zones (premises 100 and 120 kWh/m², dwellings 110 and
// 130): in another zone the window says there is no requirement, never
// "max 0" nor the figure of the zone evaluated before.
TEST_F(Check, Bbr15OutsideItsZonesHasNoRequirementAndKeepsNoEarlierFigure) {
    struct Case {
        int code;  // 4 premises, 2 dwellings
        int limitInZone0;
    };
    for (const Case c : {Case{4, 100}, Case{2, 110}}) {
        SCOPED_TRACE(c.code);
        Set(0, 0, c.code, false);
        ASSERT_EQ(p->EnergyRequirement, c.limitInZone0);
        EXPECT_TRUE(p->View().BuildingTypesLa.ends_with(" ( max " + std::to_string(c.limitInZone0) + " kWh/m²)"))
            << p->View().BuildingTypesLa;
        for (int zone : {2, 3}) {
            SCOPED_TRACE(zone);
            Set(0, zone, c.code, false);
            EXPECT_EQ(p->View().Value0_15, "Inget krav");
            EXPECT_TRUE(p->View().BuildingTypesLa.ends_with(" (Inget krav)")) << p->View().BuildingTypesLa;
            EXPECT_EQ(p->View().BuildingTypesLa.find("max"), std::string::npos) << p->View().BuildingTypesLa;
        }
    }
}

TEST_F(Check, SmallElectricPremisesKeepNoAdditionOfAnEarlierEvaluation) {
    Set(6, 1, 4, true, "0.5", "0.8");
    ASSERT_NEAR(p->FlowAdditionValue, 20.25, 1e-4);
    // Their own coefficient (45 in zone III) on their own flow: none at 0.35.
    Set(6, 1, 5, true, "0.35", "0.35");
    EXPECT_FLOAT_EQ(p->FlowAdditionValue, 0);
    EXPECT_EQ(p->View().Value0_15, "55.00");
    Set(6, 1, 5, true, "0.35", "0.55");
    EXPECT_NEAR(p->FlowAdditionValue, 45 * 0.2, 1e-4);
}

TEST_F(Check, OlderPremisesWithFlowAddition) {
    // BBR 21, zone II, not electric: 100 kWh/m² + 90 × (0.6 − 0.35).
    Set(4, 1, 4, false, "0.35", "0.6");
    EXPECT_EQ(p->EnergyRequirement, 100);
    EXPECT_FLOAT_EQ(p->FlowCoefficient, 90);
    EXPECT_NEAR(p->FlowAdditionValue, 22.5, 1e-4);
    EXPECT_EQ(p->View().Value0_15, "122.50");
    const std::string& la = p->View().BuildingTypesLa;
    EXPECT_TRUE(la.ends_with(" ( max 100 kWh/m²)")) << la;
    // 0.30 l/s,m²: no addition, and the flow lines say so.
    Set(4, 1, 4, false, "0.35", "0.30");
    EXPECT_FLOAT_EQ(p->FlowAdditionValue, 0);
    EXPECT_EQ(p->View().FlowSelLa[2], "<7461>");
    EXPECT_EQ(p->View().FlowSelLa[1], "");
    EXPECT_EQ(p->View().FlowSelLa[0], "<7462>");
}

TEST_F(Check, OlderPremisesElectricPowerLines) {
    // BBR 19, zone I, 300 m²: 5.5 + 170 × 0.035 = 11.45 kW.
    facts.Bv_Totalyta = 300;
    p->SetFacts(facts);
    p->choice().Atemp = "300";
    p->choice().AtempTyped = true;
    Set(2, 2, 4, true, "0.35", "0.35");
    EXPECT_EQ(p->View().mx[1], "Tillägg med avseende på stort Atemp (300m²)= 5.95");
    EXPECT_EQ(p->View().mx[2], "Inget tillägg pga uteluftflöde");
    EXPECT_EQ(p->View().mx[0], "installerad effekt = 0[kW] Max tillåten är 5.50 + 5.95 + 0.00 = 11.45");
    // A typed area that differs: the addition still uses the building's 300 m².
    p->choice().Atemp = "250";
    p->BuildingTypeAuto();
    EXPECT_EQ(p->View().mx[1], "Tillägg med avseende på stort Atemp = 5.95");
}

TEST_F(Check, Bbr15HasNoInstalledPowerLinesEvenWhenElectricallyHeated) {
    // BBR 15 sets no installed-power limit: lines with a limit of 0.00 would mislead.
    for (int code : {4, 2}) {
        SCOPED_TRACE(code);
        Set(1, 0, code, true);
        ASSERT_TRUE(p->View().mxVisible[0]);
        Set(0, 0, code, true);
        EXPECT_EQ(p->View().mxVisible, (std::array<bool, 3>{false, false, false}));
        EXPECT_EQ(p->EnergyRequirement, code == 4 ? 100 : 75);
    }
}

TEST_F(Check, Bbr16DwellingZoneOne) {
    facts.Bv_Totalyta = 180;
    p->SetFacts(facts);
    Set(1, 2, 2, true);
    EXPECT_EQ(p->EnergyRequirement, 95);
    // 5.5 kW + 50 m² × 0.035.
    EXPECT_NEAR(p->AllowedPower, 7.25, 1e-5);
    EXPECT_EQ(p->View().mx[0], "installerad eleffekt = 0[kW] Max tillåten är 5.50 + 1.75 = 7.25");
    EXPECT_NE(p->View().Spec21.find("7.25kW)"), std::string::npos);
    Set(1, 2, 2, false);
    EXPECT_EQ(p->EnergyRequirement, 150);
    const std::string& u = p->View().Spec20;
    EXPECT_TRUE(u.ends_with(" W/m²·°C (Max enligt BBR = 0.5)")) << u;
}

TEST_F(Check, EstonianRuleSet) {
    Set(7, 0, 2, false);
    EXPECT_EQ(p->EnergyRequirement, 220);
    EXPECT_EQ(p->View().Value0_15, "220.00");
    EXPECT_EQ(p->View().Label1_0, "*  1.5  =");
    EXPECT_TRUE(p->View().Estonian);
    // Chosen after BBR 24, table C stays.
    p->SetStandard(6);
    p->SetStandard(7);
    EXPECT_FLOAT_EQ(p->ReqEnergyEl(4, 3), 50);
}

TEST_F(Check, NoBuildingTypeTakesTheFirstAndSaysSo) {
    Set(6, 1, -1, false);
    EXPECT_EQ(p->choice().BuildingTypeCode, 0);
    EXPECT_EQ(p->EnergyRequirement, 90);
    EXPECT_EQ(p->View().Notice, "<9052>");
}

TEST_F(Check, TableCEveryCell) {
    p->SetStandard(6);
    struct Row {
        float e[4], el[4], um, pw[4], area[4], dvut[4], add[4], addEl[4];
    };
    const Row rows[6] = {
        {{130, 110, 90, 80}, {95, 75, 55, 50}, 0.40f, {5.5f, 5, 4.5f, 4.5f}, {0.035f, 0.03f, 0.025f, 0.025f}, {}, {}, {}},
        {{9999, 9999, 9999, 9999}, {9999, 9999, 9999, 9999}, 0.33f, {9999, 9999, 9999, 9999},
         {0.035f, 0.03f, 0.025f, 0.025f}, {}, {}, {}},
        {{115, 100, 80, 75}, {85, 65, 50, 45}, 0.40f, {5.5f, 5, 4.5f, 4.5f}, {0.035f, 0.03f, 0.025f, 0.025f}, {}, {}, {}},
        {{125, 110, 90, 80}, {90, 70, 55, 50}, 0.40f, {5.5f, 5, 4.5f, 4.5f}, {0.035f, 0.03f, 0.025f, 0.025f}, {}, {}, {}},
        {{105, 90, 70, 65}, {85, 65, 50, 45}, 0.60f, {5.5f, 5, 4.5f, 4.5f}, {0.035f, 0.03f, 0.025f, 0.025f},
         {0.030f, 0.026f, 0.022f, 0.022f}, {110, 90, 70, 70}, {65, 55, 45, 45}},
        {{9999, 9999, 9999, 9999}, {95, 75, 55, 55}, 0.33f, {9999, 9999, 9999, 9999}, {0.035f, 0.03f, 0.025f, 0.025f},
         {0.030f, 0.026f, 0.022f, 0.022f}, {110, 90, 70, 70}, {65, 55, 45, 45}},
    };
    for (int t = 0; t < 6; ++t)
        for (int z = 1; z <= 4; ++z) {
            const Row& r = rows[t];
            const auto i = static_cast<std::size_t>(z - 1);
            SCOPED_TRACE(testing::Message() << "type " << t << " zone " << z);
            EXPECT_FLOAT_EQ(p->ReqEnergy(t, z), r.e[i]);
            EXPECT_FLOAT_EQ(p->ReqEnergyEl(t, z), r.el[i]);
            EXPECT_FLOAT_EQ(p->ReqUm(t, z), r.um);
            EXPECT_FLOAT_EQ(p->ReqPower(t, z), r.pw[i]);
            EXPECT_FLOAT_EQ(p->ReqPowerPerArea(t, z), r.area[i]);
            EXPECT_FLOAT_EQ(p->ReqPowerPerFlow(t, z), r.dvut[i]);
            EXPECT_FLOAT_EQ(p->ReqFlowAdd(t, z), r.add[i]);
            EXPECT_FLOAT_EQ(p->ReqFlowAddEl(t, z), r.addEl[i]);
        }
}

TEST_F(Check, TableCAgreesWithTheEditionObjectWhereBothGiveALimit) {
    // Window type → the edition's building code without the heating digit.
    // Small premises (type 5) differ: the window has no limit without
    // electric heating and 55 in zone IV; they are left out.
    p->SetStandard(6);
    const BBR22 edition;
    const int code[5] = {110, 100, 210, 200, 310};
    for (int t = 0; t < 5; ++t)
        for (int z = 1; z <= 4; ++z) {
            SCOPED_TRACE(testing::Message() << "type " << t << " zone " << z);
            EXPECT_FLOAT_EQ(p->ReqEnergy(t, z), edition.MaxSpecifikaEnergianvändning(code[t], z));
            EXPECT_FLOAT_EQ(p->ReqEnergyEl(t, z), edition.MaxSpecifikaEnergianvändning(code[t] + 1, z));
            EXPECT_FLOAT_EQ(p->ReqUm(t, z), edition.U_medel(code[t], z));
            EXPECT_FLOAT_EQ(p->ReqPower(t, z), edition.MaxInstalleradEffekt(code[t] + 1, z));
        }
}

TEST_F(Check, InstalledElectricPowerOfTheSupplySet) {
    Primärenergi s;
    auto add = [&](int heater, int fuel, float power, int type, float cop) {
        test::AppendDefaultUnit(s);
        auto& u = *s.Unit(s.UnitNr);
        u.Heater_Nr = static_cast<std::int16_t>(heater);
        u.Fuel.nr = static_cast<std::int16_t>(fuel);
        u.LimitedPower = power;
        u.LimitedPowerType = static_cast<std::int16_t>(type);
        u.LimitedPowerTypeData = cop;
    };
    add(1, 3, 10, 1, 3.3f);  // ground-source heat pump, 10 kW heat at COP 3.3
    EXPECT_NEAR(BBRText12Presenter::InstalledElecticalPower(s), 10 / 3.3, 1e-4);
    s.Unit(1)->LimitedPowerType = 0;  // the same as compressor power
    EXPECT_FLOAT_EQ(BBRText12Presenter::InstalledElecticalPower(s), 10);
    add(2, 3, 4, 1, 3.3f);  // an electric boiler counts its power whatever the type
    add(6, 5, 7, 0, 0);     // a heat pump on another fuel counts nothing
    EXPECT_FLOAT_EQ(BBRText12Presenter::InstalledElecticalPower(s), 14);
    add(6, 3, 5, 1, 0);     // heat output at a COP of 0: nothing, not a division by zero
    EXPECT_FLOAT_EQ(BBRText12Presenter::InstalledElecticalPower(s), 14);
}

// ---- energy table ----

struct Table : Check {
    void SetUp() override {
        facts.Bv_Totalyta = 100;
        // Wh/m²: day, night and the year as their sum.
        auto part = [](float day, float night) { return BBRText12Facts::Periods{day + night, day, night}; };
        facts.LightPart = part(6000, 4000);
        facts.AuxPart = part(3000, 1000);
        facts.FanPart = part(2000, 1000);
        facts.HeatRad = part(20000, 30000);
        facts.HotWater = part(10000, 10000);
        facts.CoolMachDi = part(4000, 2000);
        facts.CoolTotal = part(8000, 0);
        facts.CoolFactor = 1;
        make();
        p->choice().LightPartFVal = "30";
        p->choice().AuxPartFVal = "100";
    }
    double cell(int row, int col) const {
        std::string s = p->View().Cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        return std::stod(s);
    }
};

TEST_F(Table, CoolingMachinesWeighThreeTimesWithoutElectricHeating) {
    Set(6, 1, 4, false);
    EXPECT_EQ(p->View().Cell[0][0], "0.00");
    EXPECT_EQ(p->View().Cell[1][0], "0.00");
    facts.CoolMachEl = {2000, 1500, 500};
    p->SetFacts(facts);
    p->BuildingTypeAuto();
    EXPECT_DOUBLE_EQ(cell(1, 0), 6.0);
    EXPECT_DOUBLE_EQ(cell(1, 1), 4.5);
    p->choice().ElectricHeat = true;
    p->BuildingTypeAuto();
    EXPECT_DOUBLE_EQ(cell(1, 0), 2.0);
}

TEST_F(Table, LightingShareSplitsBetweenPropertyAndHousehold) {
    for (int rule : {6, 7}) {
        SCOPED_TRACE(rule);
        Set(rule, 0, 4, false);
        EXPECT_DOUBLE_EQ(cell(2, 0), 3.0);  // 30 % of 10 kWh/m²
        EXPECT_DOUBLE_EQ(cell(8, 0), 7.0);
        for (int col = 0; col <= 2; ++col) EXPECT_NEAR(cell(2, col) + cell(8, col), facts.LightPart[col] / 1000, 1e-9);
    }
    // Estonian: property electricity once unweighted and once × 1.5.
    Set(7, 0, 4, false);
    const double property = 3.0 + 4.0 + 3.0;  // lighting share, equipment, fans
    EXPECT_NEAR(cell(18, 0), property, 1e-6);
    EXPECT_NEAR(cell(6, 0), 1.5 * property, 1e-6);
}

TEST_F(Table, OwnFreeCoolingOnlyFromTheYear) {
    Set(6, 1, 4, true);
    const double cool = cell(17, 0), total = cell(13, 0), day = cell(13, 1);
    EXPECT_DOUBLE_EQ(cool, 6.0);
    EXPECT_FALSE(p->View().OwnCoolingVisible);
    p->choice().MyCool = "5";
    p->BuildingTypeAuto();
    EXPECT_TRUE(p->View().OwnCoolingVisible);
    EXPECT_DOUBLE_EQ(cell(17, 0), cool - 5);
    EXPECT_NEAR(cell(13, 0), total - 5, 1e-6);
    EXPECT_DOUBLE_EQ(cell(13, 1), day);
    EXPECT_DOUBLE_EQ(cell(20, 0), 5);
    // Specific energy = heat + property electricity + cooling: 70 + 10 + 6 − 5.
    EXPECT_NEAR(cell(13, 0), 70 + 10 + 1, 1e-6);
}

TEST_F(Table, HeatFromTheUnits) {
    facts.HeatUnits = {{"MWh", {2, 0, 0}}, {"ton", {5, 5, 5}}};
    p->SetFacts(facts);
    p->choice().Primenergy = true;
    Set(6, 1, 4, true);
    EXPECT_DOUBLE_EQ(cell(10, 0), 20.0);  // 2 MWh over 100 m²
    EXPECT_DOUBLE_EQ(cell(14, 0), 20.0);
    EXPECT_NEAR(p->PrintTable(1, 3), 20.0 * 10 / 24, 1e-5);
    EXPECT_NEAR(p->PrintTable(2, 3), 20.0 * 14 / 24, 1e-5);
    // No floor area: the heat rows cannot be formed; the table still completes.
    facts.Bv_Totalyta = 0;
    p->SetFacts(facts);
    p->BuildingTypeAuto();
    EXPECT_EQ(p->View().Cell[10][0], "–");
    EXPECT_EQ(p->View().Cell[13][0], "–");
    EXPECT_EQ(p->View().Cell[9][0], "7.00");
}

// ---- stored check data ----

// Opened on a project whose run checked BBR 24 (or 22), the window starts
// from what the check judged: its building type, heating, flow and installed
// power, the flow with every digit. The stored tables held premises, 6 kW
// and an average flow the window rounded to 0.35, which lost the office's
// addition of 70 × 0.0042 = 0.29 kWh/m² (the run's limit 70.29). Another
// rule set, or a run of another edition, keeps the stored choices.
TEST_F(Check, TheRunsCheckIsTheWindowsStartWhereItShowsItsEdition) {
    struct Case {
        int storedRule, runEdition, code;
        float flow, power;
        int rule;                  // the rule set shown after loading
        const char* requirement;   // worked by hand from the edition's table
        const char* installed;
    };
    const Case cases[] = {
        // Premises, zone III, not electric: 70 + 70 × (0.3541667 − 0.35).
        {6, 24, 310, 0.3541667f, 0, 6, "70.29", "0"},
        // Multi-dwelling, zone III: 80, no flow addition for dwellings.
        {6, 24, 210, 2.0433640f, 0, 6, "80.00", "0"},
        // Premises, 1.33 l/s,m² counts as 1: 70 + 70 × 0.65.
        {6, 24, 310, 1.3333333f, 2.5f, 6, "115.50", "2.5"},
        // A run of BBR 22 shown as BBR 24: the stored premises and 6 kW stay.
        {6, 22, 210, 0.3541667f, 0, 6, "70.29", "6"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        RegulationInput s;
        s.Pv_RegulationLegacy(5) = static_cast<float>(k.storedRule);
        s.Pv_RegulationLegacy(4) = 6;   // element 3, the installed power
        s.Pv_RegulationLegacy(11) = 0;  // element 10, the flow basis: the heating season
        s.Pl_RegulationChoice(0) = 4;   // premises
        BBRText12Facts f = facts;
        f.SiteZone = 3;
        f.RegulationFlows = {k.flow, 0.2f, 0.2f};
        f.Run = BBRText12Facts::RunCheck{k.runEdition, k.code, k.power, 0, k.flow, 0.5f};
        p->Load(s, k.runEdition, f);
        EXPECT_EQ(p->choice().RuleSet, k.rule);
        EXPECT_EQ(p->View().Value0_15, k.requirement);
        EXPECT_EQ(p->choice().InstallPower, k.installed);
    }
}

TEST_F(Check, StoredRuleSetSevenByTheCheckEdition) {
    RegulationInput s;
    s.Pv_RegulationLegacy(5) = 7;  // element 4, the rule set
    s.Pl_RegulationChoice(0) = 4;
    p->Load(s, 24, facts);
    EXPECT_EQ(p->choice().RuleSet, 6);
    EXPECT_FALSE(p->View().Estonian);
    p->Load(s, 22, facts);
    EXPECT_EQ(p->choice().RuleSet, 7);
    EXPECT_TRUE(p->View().Estonian);
}

TEST_F(Check, OkStoresBuildingKindAndLegacyIndex) {
    RegulationInput s;
    s.Pv_RegulationLegacy(5) = 6;
    p->Load(s, 24, facts);
    p->ChooseCombo(5);
    p->choice().InstallPower = "3,5";  // a decimal comma is read as the program reads numbers
    p->Store(s);
    EXPECT_FLOAT_EQ(s.Pv_RegulationLegacy(3), 5);
    EXPECT_EQ(s.Pl_RegulationChoice(0), 5);
    EXPECT_FLOAT_EQ(s.Pv_RegulationLegacy(4), 3.5f);
    // BBR 20 with "Bostadshus": 1 in both, read back as Flerbostadshus.
    p->ChooseRuleSet(3);
    p->ChooseBuildingTypes(1);
    p->Store(s);
    EXPECT_FLOAT_EQ(s.Pv_RegulationLegacy(3), 1);
    EXPECT_EQ(s.Pl_RegulationChoice(0), 1);
    make();
    p->Load(s, 20, facts);
    EXPECT_EQ(p->choice().BuildingTypes, 1);
    EXPECT_EQ(p->choice().BuildingTypeCode, 2);
    EXPECT_EQ(p->View().ZoneCaption[0], "Klimatzonen III");
    EXPECT_EQ(p->View().ZoneCaption[2], "Klimatzonen I");
    // Switching to BBR 24 after "Lokalbyggnad" selects "Lokaler".
    p->ChooseBuildingTypes(0);
    p->ChooseRuleSet(6);
    EXPECT_EQ(p->choice().BuildingTypeCode, 4);
    EXPECT_TRUE(p->View().ComboVisible);
    EXPECT_FALSE(p->View().OptionsVisible);
}

TEST_F(Check, ShareCaptions) {
    Set(6, 1, 4, false);
    p->choice().LightPartFVal = "35";
    p->BuildingTypeAuto();
    const std::string c = p->View().LightPartSelLa;
    EXPECT_EQ(c.rfind("35", 0), 0u);
    EXPECT_NE(c.find("<7456>65<7457>"), std::string::npos);
    p->choice().LightPartFVal = "-5";
    p->BuildingTypeAuto();
    EXPECT_EQ(p->View().LightPartSelLa, c);
    p->choice().LightPartFVal = "0";
    p->BuildingTypeAuto();
    EXPECT_EQ(p->View().LightPartSelLa, "<7452><7421><7453><7426><7454><7421><7453><7418>");
}

TEST_F(Check, ZoneOptionsOfTheMaps) {
    EXPECT_EQ(BBRText12Presenter::ZI2008(1, 9), 2);
    EXPECT_EQ(BBRText12Presenter::ZI2008(4, 9), 0);
    EXPECT_EQ(BBRText12Presenter::ZI2008(0, 9), 9);
    EXPECT_EQ(BBRText12Presenter::ZI2006(1, 9), 1);
    EXPECT_EQ(BBRText12Presenter::ZI2006(3, 9), 9);
    Set(0, 0, 4, false);
    EXPECT_EQ(p->View().ZoneVisible, (std::array<bool, 4>{true, true, false, false}));
}


// The four-zone rule sets (BBR 22, BBR 24) take the zone of the climate's
// site, on their own four-zone map: a site in zone I is zone I, even where
// the three-zone map of 2008 would have put it in zone II.
TEST_F(Check, FourZoneRuleSetsTakeTheSitesOwnZone) {
    for (int rule : {5, 6}) {
        SCOPED_TRACE(rule);
        RegulationInput s;
        s.Pv_RegulationLegacy(5) = static_cast<float>(rule);
        s.Pv_RegulationLegacy(6) = 0;  // stored: the southernmost option
        s.Pl_RegulationChoice(0) = 2;
        s.Pl_RegulationZone = 1;  // zone I of the 2008 map: option 2 there
        facts.SiteZone = 1;
        p->Load(s, rule == 5 ? 22 : 24, facts);
        EXPECT_EQ(p->choice().ZoneIndex, 3);
        EXPECT_EQ(p->ZoneNumber, 1);
        EXPECT_EQ(p->View().ZoneNumberText, "1");
        // Choosing the rule set again keeps the site's zone.
        p->ChooseRuleSet(rule);
        EXPECT_EQ(p->choice().ZoneIndex, 3);
    }
}

// The older maps' zones of a site that has only the four-zone one (the
// built-in climates): the three-zone map joins III and IV, the two-zone
// map's north reaches down to zone II. Växjö (zone III) opened at BBR 15
// once with no zone and "no requirement" for premises.
TEST_F(Check, OlderRuleSetsTakeTheirZoneFromTheSitesFourZoneZone) {
    struct Case {
        int rule, siteZone, option;
    };
    const Case cases[] = {
        {0, 1, 1}, {0, 2, 1}, {0, 3, 0}, {0, 4, 0},  // BBR 15: option 1 the north, 0 the south
        {1, 1, 2}, {1, 2, 1}, {1, 3, 0}, {1, 4, 0},  // BBR 16 (three zones): option 2 zone I
        {4, 1, 2}, {4, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rule) + " zone " + std::to_string(c.siteZone));
        RegulationInput s;
        s.Pv_RegulationLegacy(5) = static_cast<float>(c.rule);
        s.Pv_RegulationLegacy(6) = -1;  // no zone option stored
        s.Pl_RegulationChoice(0) = 0;   // premises
        s.Pl_RegulationChoice(1) = -1;
        facts.SiteZone = c.siteZone;
        p->Load(s, 33, facts);
        EXPECT_EQ(p->choice().ZoneIndex, c.option);
        EXPECT_GT(p->EnergyRequirement, 0);
        EXPECT_NE(p->View().Value0_15, "Inget krav");
    }
    // Premises in the south under BBR 15: 100 kWh/m², as the window's label says.
    RegulationInput s;
    s.Pv_RegulationLegacy(5) = 0;
    s.Pv_RegulationLegacy(6) = -1;
    s.Pl_RegulationChoice(0) = 0;
    s.Pl_RegulationChoice(1) = -1;
    facts.SiteZone = 3;
    p->Load(s, 33, facts);
    EXPECT_EQ(p->EnergyRequirement, 100);
    EXPECT_TRUE(p->View().BuildingTypesLa.ends_with(" ( max 100 kWh/m²)")) << p->View().BuildingTypesLa;
    // A zone the map or the stored choice gives stays: the site's zone fills only a gap.
    s.Pv_RegulationLegacy(6) = 1;
    p->Load(s, 33, facts);
    EXPECT_EQ(p->choice().ZoneIndex, 1);
    s.Pv_RegulationLegacy(6) = -1;
    s.SiteZone2006 = 1;
    p->Load(s, 33, facts);
    EXPECT_EQ(p->choice().ZoneIndex, 1);
    // Without any zone of the site the window still chooses none.
    s.SiteZone2006 = 0;
    facts.SiteZone.reset();
    p->Load(s, 33, facts);
    EXPECT_EQ(p->choice().ZoneIndex, -1);
}

// ---- help texts, requirement panels, settings panel ----

TEST_F(Check, HelpTextsByButtonAndRuleSet) {
    Set(0, 0, 4, false);
    struct Case {
        int button;
        std::string text;
    };
    for (const Case& c : {Case{0, "<7443>"}, Case{1, "<7444>"}, Case{2, "<7445>"}, Case{3, "<7446>"},
                          Case{4, "<7447>"}, Case{5, "<7448>"}, Case{6, "<7449>"}, Case{7, "as before"}})
        EXPECT_EQ(p->HelpText(c.button, "as before"), c.text) << c.button;
    // BBR 16: the three county texts, a line feed and a carriage return between them.
    Set(1, 0, 4, false);
    const std::string counties = p->HelpText(3, "as before");
    EXPECT_EQ(counties.rfind("Om byggnaden är belägen i Norrbottens län", 0), 0u);
    EXPECT_NE(counties.find("klimatzon I \n\rOm byggnaden är belägen i Västernorrlands län"), std::string::npos);
    EXPECT_TRUE(counties.ends_with("klimatzon II. \n\rÖvriga län tillhör klimatzon III. "));
    // Other rule sets have no zone text of their own: the box keeps its text.
    Set(3, 0, 4, false);
    EXPECT_EQ(p->HelpText(3, "as before"), "as before");
}

TEST_F(Check, RequirementPanelsAgainstThePublishedLimits) {
    // BBR 20 (2013): premises 80/100/120 kWh/m² in zones III/II/I, electric
    // 55/75/95; dwellings 90/110/130, electric 55/75/95.
    Set(3, 1, 4, false);
    EXPECT_EQ(p->RequirementPanel(0), (std::vector<std::string>{
                                          "Byggnadstyp: LOKALER", "BBR 20 (2013)",
                                          "Klimatzonen III: 80 kWh/m², elvärmd 55 kWh/m²",
                                          "Klimatzonen II: 100 kWh/m², elvärmd 75 kWh/m²",
                                          "Klimatzonen I: 120 kWh/m², elvärmd 95 kWh/m²"}));
    const auto homes = p->RequirementPanel(1);
    ASSERT_EQ(homes.size(), 5u);
    EXPECT_EQ(homes[0], "Byggnadstyp: BOSTÄDER");
    EXPECT_EQ(homes[2], "Klimatzonen III: 90 kWh/m², elvärmd 55 kWh/m²");
    EXPECT_EQ(homes[4], "Klimatzonen I: 130 kWh/m², elvärmd 95 kWh/m²");
    // BBR 24 (2016): premises zone IV 65, electric 45, Um 0.60; small premises
    // have no energy limit unless electrically heated (55).
    Set(6, 1, 4, false);
    const auto premises = p->RequirementPanel(0);
    ASSERT_EQ(premises.size(), 2u + 4u * 2u);
    EXPECT_EQ(premises[2], "Klimatzon IV, Lokaler: 65 kWh/m², elvärmd 45 kWh/m², Um 0.60 W/m²·°C");
    EXPECT_EQ(premises[3], "Klimatzon IV, Lokaler <50m²: Inget krav, elvärmd 55 kWh/m², Um 0.33 W/m²·°C");
    EXPECT_EQ(premises[8], "Klimatzon I, Lokaler: 105 kWh/m², elvärmd 85 kWh/m², Um 0.60 W/m²·°C");
    // Working the panel out changes nothing the window shows.
    EXPECT_EQ(p->choice().ZoneIndex, 1);
    EXPECT_EQ(p->choice().BuildingTypeCode, 4);
    EXPECT_FALSE(p->choice().ElectricHeat);
    EXPECT_EQ(p->EnergyRequirement, 70);
}

TEST_F(Check, SettingsOkWritesTheStoredZoneBackToTheMap) {
    RegulationInput s;
    s.Pv_RegulationLegacy(5) = 3;  // BBR 20
    s.Pv_RegulationLegacy(6) = 0;  // stored zone option 0 (zone III)
    s.Pl_RegulationChoice(0) = 0;
    s.Pl_RegulationZone = 1;  // the site lies in zone I on the 2008 map
    p->Load(s, 20, facts);
    // Loading ends with the zone option's handler: option 2 from the map, map zone cleared.
    EXPECT_EQ(p->choice().ZoneIndex, 2);
    EXPECT_EQ(p->SiteZone2008(), 0);
    EXPECT_TRUE(p->InfoVisible());
    p->ChooseZone(1);
    EXPECT_EQ(p->SettingsOk(s), "");
    // The zone stored before (option 0 of a three-zone rule set) is zone 3 on the map;
    // the newly picked option is stored.
    EXPECT_EQ(s.Pl_RegulationZone, 3);
    EXPECT_FLOAT_EQ(s.Pv_RegulationLegacy(6), 1);
    EXPECT_EQ(s.Pl_RegulationChoice(1), 1);
    // A second OK now writes that option back: option 1 is zone 2.
    EXPECT_EQ(p->SettingsOk(s), "");
    EXPECT_EQ(s.Pl_RegulationZone, 2);
    // BBR 15 writes the 2006 map: option 1 is zone 1.
    p->ChooseRuleSet(0);
    p->SettingsOk(s);
    EXPECT_EQ(s.SiteZone2006, 1);
    // BBR 22 shows the information button after the settings panel's OK.
    p->ChooseRuleSet(5);
    p->SettingsOk(s);
    EXPECT_TRUE(p->InfoVisible());
    // The Estonian rule set writes no map zone and says so; the rest is written.
    const std::int16_t map2006 = s.SiteZone2006, map2008 = s.Pl_RegulationZone;
    p->ChooseRuleSet(7);
    p->choice().MyCool = "4";
    EXPECT_EQ(p->SettingsOk(s), "icke vald enhet!");
    EXPECT_EQ(s.SiteZone2006, map2006);
    EXPECT_EQ(s.Pl_RegulationZone, map2008);
    EXPECT_FLOAT_EQ(s.Pv_RegulationLegacy(13), 4);
    EXPECT_FALSE(p->InfoVisible());
}

}  // namespace
}  // namespace kd7
