// The regulation check calculation on a small fixture: a year result set, an
// energy-supply set with a few units and the per-class tables of a run. The
// expected values are hand calculations in kWh/m² (the sets hold Wh/m²).
#include "simulation/regulation/RegulationCheckCalc.h"

#include "model/regulation/BBR29.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace kd7 {
namespace {

// Heat-plant fuel numbers of the shipped base data.
constexpr std::int16_t kDistrictHeating = 1;
constexpr std::int16_t kElectricHeating = 3;

// An edition with rules for the tests: factors by carrier, zones 1..4.
class TestEdition final : public BBR_Edition {
public:
    std::unique_ptr<BBR_Edition> Clone() const override { return std::make_unique<TestEdition>(*this); }
    std::int16_t Version() const override { return 22; }
    bool HasRules() const override { return true; }
    std::int16_t MinZon() const override { return 1; }
    std::int16_t MaxZon() const override { return 4; }
    std::int16_t ZonNr(std::string_view) const override { return 1; }
    std::string ZonNamn(int) const override { return "I"; }
    std::int16_t BuildNr() const override { return 3; }
    std::string BuildNamn(int) const override { return "x"; }
    std::optional<float> Primärenergifaktor(int carrier) const override {
        switch (carrier) {
            case 1: return 1.8f;
            case 2: return 0.7f;
            case 3: return 0.6f;
            default: return 1.0f;
        }
    }
    std::optional<float> Viktningsfaktor(int carrier) const override { return Primärenergifaktor(carrier); }
    bool UsesSiteFactor() const override { return true; }
    float Begräns(std::string_view) const override { return 0; }
    void Calc(BBR_Class& c) override {
        if (fail) throw RangeError("Overflow");
        calls++;
        c.Energi_Ok = c.SpecifikEnergi_ÄrVärde <= 100;
    }
    bool fail = false;
    int calls = 0;
};

struct Fixture : ::testing::Test {
    ResultatClass year;
    Primärenergi supply;
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    BuildingInput building{};
    UmClass um;
    std::unique_ptr<ClimateState> climate = std::make_unique<ClimateState>();
    ScriptedUserDialogs ui;
    BBR_Class check;

    Fixture() {
        building.Bv_Totalyta = 100;
        check.InstallEdition(std::make_unique<TestEdition>());
        check.Version = 22;
        climate->tables.Kl_SvebyNr = 0;
    }
    RegulationCheckInputs In() { return {year, supply, *run, building, um, *climate, ui}; }
    void Calc() { CalcRegulationCheck(check, In()); }
    // A heating unit of heat-plant fuel `fuelNr` with bought energy (Wh/m²) per use 1..3,
    // kept as the set keeps it: the whole building's year in kWh.
    PrimärEnergiUnits& AddUnit(int heater, std::int16_t fuelNr, float rad, float vent, float water) {
        test::AppendDefaultUnit(supply);
        const int u = supply.UnitNr;
        PrimärEnergiUnits& unit = *supply.Unit(u);
        unit.Heater_Nr = static_cast<std::int16_t>(heater);
        unit.FuelNr = fuelNr;
        unit.Fuel.nr = fuelNr;
        unit.Energy = 1;
        const float toSet = building.Bv_Totalyta / 1000;
        supply.Energy(0, 1, 3, u, rad * toSet);
        supply.Energy(0, 2, 3, u, vent * toSet);
        supply.Energy(0, 3, 3, u, water * toSet);
        return unit;
    }
    int SiteNamed(const std::string& name) {
        const SVEBY16_DataClass& t = climate->standardYear.SvebySites;
        for (int nr = 1; nr <= t.NrOfSite; ++nr)
            if (t.SiteName(nr, 0) == name) return nr;
        return 0;
    }
};

TEST(RegulationCarriers, HeatPlantFuelNumbersMapToTheRegulationCarriers) {
    // Heat-plant numbering of the shipped data (1 district heating,
    // 2 district cooling, 3 electric heating, 4 oil, 5 gas, 6 biofuel) onto
    // the carrier table where 1 is "EL".
    struct Case {
        std::int16_t fuelNr;
        const char* carrierName;
    };
    for (const Case& k : {Case{3, "EL"}, Case{1, "FJÄRRVÄRME"}, Case{2, "FJÄRRKYLA"}, Case{4, "OLJA"}, Case{5, "GAS"},
                          Case{6, "BIOBRÄNSLE"}}) {
        std::int16_t c = *PrimEnergyDataFuel::CarrierOf(k.fuelNr);
        EXPECT_EQ(BBR_Class::Get_FuelName(c), k.carrierName) << k.fuelNr;
    }
}

// The design air flow is the larger of the day and the night flow in the
// design class, the coldest class with hours: with the night flow the
// larger one, with the day flow the larger one, and never a colder class
// without hours.
TEST_F(Fixture, TheDesignAirFlowIsTheLargerPartFlowOfTheDesignClass) {
    struct Case {
        float day, night, expected;
    };
    for (const Case& k : {Case{0.35f, 0.5f, 0.5f}, Case{0.6f, 0.2f, 0.6f}, Case{0.4f, 0.4f, 0.4f}}) {
        run = std::make_unique<RunState>();
        run->Kv_ClassHours(1, -30) = 5;  // −15 °C: the coldest class with hours
        run->Kv_ClassHours(2, -20) = 100;
        run->Bv_FlowByClass(1, 1, -30) = k.day, run->Bv_FlowByClass(1, 2, -30) = k.night;
        run->Bv_FlowByClass(1, 1, -40) = 9, run->Bv_FlowByClass(1, 2, -40) = 9;  // no hours there
        run->Bv_FlowByClass(1, 1, -20) = 7, run->Bv_FlowByClass(1, 2, -20) = 7;  // not the coldest
        EXPECT_FLOAT_EQ(RegulationDesignAirFlow(*run), k.expected) << k.day << " " << k.night;
        check.Luftflöde_DVUT_Auto = 1;
        AddUnit(1, kDistrictHeating, 1000, 0, 0);
        Calc();
        EXPECT_FLOAT_EQ(check.Luftflöde_DVUT_ÄrVärde, k.expected) << k.day << " " << k.night;
    }
}

TEST_F(Fixture, DistrictHeatIsCountedPerSquareMetre) {
    // 2 MWh of district heat to the radiators of 100 m²: 20 kWh/m².
    AddUnit(1, kDistrictHeating, 20000, 5000, 10000);
    Calc();
    EXPECT_FLOAT_EQ(check.Värme_Radiator_ÄrVärde, 20);
    EXPECT_FLOAT_EQ(check.Värme_Ventilation_ÄrVärde, 5);
    EXPECT_FLOAT_EQ(check.Värme_Varmvatten_ÄrVärde, 10);
    EXPECT_FLOAT_EQ(check.Värme_ÄrVärde, 35);
    EXPECT_FLOAT_EQ(check.Andelar(0, 2), 35);
    EXPECT_FLOAT_EQ(check.AndelarPart(1, 2), 1);
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Värme_PE(0), 0.7f);
    // No site: 1.0001 stays and counts as 1.
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Ort, 1.0001f);
    EXPECT_TRUE(check.IngenOrtsfaktor);
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_OrtKvot, 1);
    // Editions below 25 count the heat as it is.
    EXPECT_FLOAT_EQ(check.Värme_ÄrVärde_Korr, 35);
    EXPECT_EQ(check.State, BBR_State::Checked);
    // From 25 on it is weighted with the carrier's factor.
    check.Version = 26;
    Calc();
    EXPECT_NEAR(check.Värme_ÄrVärde_Korr, 35 * 0.7, 1e-4);
    EXPECT_NEAR(check.Byggnadens_primärenergital, 35 * 0.7, 1e-4);
}

TEST_F(Fixture, ElectricHeatAndDistrictHeatShareTheParts) {
    AddUnit(1, kDistrictHeating, 30000, 0, 0);  // district heat: 30 kWh/m² radiators
    AddUnit(1, kElectricHeating, 10000, 0, 0);  // electric heat: 10 kWh/m² radiators
    Calc();
    EXPECT_FLOAT_EQ(check.Värme_Radiator_ÄrVärde, 40);
    EXPECT_FLOAT_EQ(check.AndelarPart(1, 2), 0.75f);
    EXPECT_FLOAT_EQ(check.AndelarPart(1, 1), 0.25f);
    // (30 × 0.7 + 10 × 1.8) / 40
    EXPECT_NEAR(check.Primärenergifaktor_Värme_PE(1), 39.0 / 40, 1e-6);
}

TEST_F(Fixture, OwnLocationFactorIsLimited) {
    AddUnit(1, kDistrictHeating, 1000, 0, 0);
    struct Case {
        float in, out;
    };
    for (const Case& k : {Case{0.3f, 0.5f}, Case{2.5f, 2.0f}, Case{0.5f, 0.5f}, Case{2.0f, 2.0f}, Case{1.2f, 1.2f}}) {
        check.Primärenergifaktor_Ort = k.in;
        Calc();
        EXPECT_FLOAT_EQ(check.Primärenergifaktor_Ort, k.out) << k.in;
    }
}

TEST_F(Fixture, SiteFactorIsTakenOrTheMissingOneIsSaid) {
    AddUnit(1, kDistrictHeating, 1000, 0, 0);
    const int karlstad = SiteNamed("Karlstad");
    const int adelso = SiteNamed("Adelsö");
    ASSERT_GT(karlstad, 0);
    ASSERT_GT(adelso, 0);
    ASSERT_EQ(climate->standardYear.SvebySites.PrimEnergyFaktor(adelso), 999);
    ASSERT_GT(climate->standardYear.SvebySites.NearPrimEnergyFaktorOrt(adelso), 0);  // a neighbour exists

    climate->tables.Kl_SvebyNr = static_cast<std::int16_t>(karlstad);
    BBR_Class fresh = check;
    Calc();
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Ort, 1.1f);
    EXPECT_EQ(check.State, BBR_State::Checked);

    check = fresh;
    climate->tables.Kl_SvebyNr = static_cast<std::int16_t>(adelso);
    Calc();
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Ort, 1.0001f);  // no neighbour's factor
    EXPECT_EQ(check.State, BBR_State::FactorMissing);
    EXPECT_FALSE(check.Energi_Ok);
    EXPECT_NE(check.OrtUtanFaktor.find("Adelsö"), std::string::npos);
    EXPECT_NE(check.StateText().find("Adelsö"), std::string::npos);

    // An own factor decides; the site's missing one does not matter.
    check = fresh;
    check.Primärenergifaktor_Ort = 1.2f;
    Calc();
    EXPECT_EQ(check.State, BBR_State::Checked);
}

TEST_F(Fixture, ZoneIsLimitedToTheEdition) {
    AddUnit(1, kDistrictHeating, 1000, 0, 0);
    check.zon = 5;
    Calc();
    EXPECT_EQ(check.zon, 4);
    check.zon = 0;
    Calc();
    EXPECT_EQ(check.zon, 1);
}

TEST_F(Fixture, NoHeatSupplyGivesZeroPartsAndNoVerdict) {
    check.Energi_Ok = true;
    Calc();
    for (int m = 0; m <= 4; ++m) {
        EXPECT_FLOAT_EQ(check.Primärenergifaktor_Värme_PE(m), 999) << m;
        EXPECT_FLOAT_EQ(check.Viktningsfaktor_Värme_PE(m), 999) << m;
        for (int c = 0; c <= 6; ++c) {
            EXPECT_FLOAT_EQ(check.Andelar(m, c), 0);
            EXPECT_FLOAT_EQ(check.AndelarPart(m, c), 0);
        }
    }
    EXPECT_FLOAT_EQ(check.Värme_ÄrVärde, 0);
    EXPECT_EQ(check.State, BBR_State::NoHeatSupply);
    EXPECT_FALSE(check.Energi_Ok);
}

TEST_F(Fixture, NoFloorAreaGivesAStateAndNoVerdict) {
    AddUnit(1, kDistrictHeating, 1000, 0, 0);
    building.Bv_Totalyta = 0;
    check.Energi_Ok = true;
    Calc();
    EXPECT_EQ(check.State, BBR_State::NoFloorArea);
    EXPECT_FALSE(check.Energi_Ok);
    EXPECT_NE(check.StateText().find("no floor area"), std::string::npos);
}

TEST_F(Fixture, AFailedCheckLeavesThePreviousOneWhole) {
    AddUnit(1, kDistrictHeating, 20000, 0, 0);
    Calc();
    const float heat = check.Värme_ÄrVärde;
    supply.Energy(0, 1, 3, 1, 90000 * building.Bv_Totalyta / 1000);
    auto failing = std::make_unique<TestEdition>();
    failing->fail = true;
    BBR_Class withFailing = check;
    withFailing.InstallEdition(std::move(failing));
    EXPECT_THROW(CalcRegulationCheck(withFailing, In()), RangeError);
    EXPECT_FLOAT_EQ(withFailing.Värme_ÄrVärde, heat);
}

TEST_F(Fixture, CoolingAndElectricityComeFromTheDayParts) {
    AddUnit(1, kDistrictHeating, 1000, 0, 0);
    year.CoolDistrict()->Ene(1, 3000);
    year.CoolDistrict()->Ene(2, 2000);
    year.FanPart()->Ene(1, 4000);
    year.FanPart()->Ene(2, 6000);
    year.LightPart()->Ene(1, 8000);
    year.LightPart()->Ene(2, 2000);
    check.Fastighetsel_Sort = 1;
    check.Fastighetsel_Belysning_Andel = 30;
    Calc();
    EXPECT_FLOAT_EQ(check.Fjärrkyla_ÄrVärde, 5);
    EXPECT_FLOAT_EQ(check.Fastighetsel_Fläktar_ÄrVärde, 10);
    EXPECT_FLOAT_EQ(check.Fastighetsel_Belysning_ÄrVärde, 3);
    EXPECT_FLOAT_EQ(check.Brukarel_Belysning_ÄrVärde, 7);
    // Editions below 25: property electricity = fans + lighting (no machines here).
    EXPECT_FLOAT_EQ(check.Fastighetsel_ÄrVärde, 13);
}

// Each use's property share is its own: equipment takes the equipment
// share, lighting and extra electricity theirs; the rest is household
// electricity, and property electricity is fans plus the three shares.
TEST_F(Fixture, EquipmentLightingAndExtraElectricityTakeTheirOwnPropertyShares) {
    AddUnit(1, kDistrictHeating, 1000, 0, 0);
    year.FanPart()->Ene(1, 2000);                                   // fans 2 kWh/m²
    year.LightPart()->Ene(1, 6000), year.LightPart()->Ene(2, 2000);  // lighting 8
    year.AuxPart()->Ene(1, 7000), year.AuxPart()->Ene(2, 3000);      // equipment 10
    year.ExtraEl()->Ene(1, 4000);                                   // extra 4
    check.Fastighetsel_Sort = 1;
    check.Fastighetsel_Belysning_Andel = 50;
    check.Fastighetsel_Maskiner_Andel = 30;
    check.Fastighetsel_Extra_Andel = 25;
    Calc();
    EXPECT_FLOAT_EQ(check.Fastighetsel_Belysning_ÄrVärde, 4);
    EXPECT_FLOAT_EQ(check.Fastighetsel_Maskiner_ÄrVärde, 3);
    EXPECT_FLOAT_EQ(check.Fastighetsel_Extra_ÄrVärde, 1);
    EXPECT_FLOAT_EQ(check.Brukarel_Belysning_ÄrVärde, 4);
    EXPECT_FLOAT_EQ(check.Brukarel_Maskiner_ÄrVärde, 7);
    EXPECT_FLOAT_EQ(check.Brukarel_Extra_ÄrVärde, 3);
    EXPECT_FLOAT_EQ(check.Brukarel_ÄrVärde, 14);
    EXPECT_FLOAT_EQ(check.Fastighetsel_ÄrVärde, 2 + 4 + 3 + 1);
    // Entered in kWh/m² instead of shares: the entered values, the rest household.
    check.Fastighetsel_Sort = 0;
    check.Fastighetsel_Belysning = 1, check.Fastighetsel_Maskiner = 2.5f, check.Fastighetsel_Extra = 0.5f;
    Calc();
    EXPECT_FLOAT_EQ(check.Fastighetsel_Maskiner_ÄrVärde, 2.5f);
    EXPECT_FLOAT_EQ(check.Brukarel_Maskiner_ÄrVärde, 7.5f);
    EXPECT_FLOAT_EQ(check.Fastighetsel_ÄrVärde, 2 + 1 + 2.5f + 0.5f);
}

TEST_F(Fixture, ThePrimaryEnergyNumberOfOlderEditionsIsOfThisCalculation) {
    AddUnit(1, kDistrictHeating, 10000, 0, 0);  // 10 kWh/m² of district heat
    year.FanPart()->Ene(1, 5000);  // 5 kWh/m² of fans
    year.CoolDistrict()->Ene(1, 2000);  // 2 kWh/m² of district cooling
    check.Kylenergi_ÄrVärde_Korr = 1000;  // left by an earlier check of another edition
    check.Fastighetsel_ÄrVärde_Korr = 1000;
    Calc();
    // Heat as it is (10), fans × 1.8 (9), district cooling × 0.6 (1.2).
    EXPECT_NEAR(check.Byggnadens_primärenergital, 10 + 9 + 1.2, 1e-4);
    Calc();
    EXPECT_NEAR(check.Byggnadens_primärenergital, 10 + 9 + 1.2, 1e-4);
    // The project's own factors count only where the primary-energy number
    // is judged (from edition 25 on): the same number here.
    PE_Faktorer_Class own;
    own.UseStandard = 0;
    for (int i = 1; i <= 30; ++i) own.TAL(i, 5), own.Vikt(i, 5);
    RegulationCheckInputs in = In();
    in.own = &own;
    CalcRegulationCheck(check, in);
    EXPECT_NEAR(check.Byggnadens_primärenergital, 10 + 9 + 1.2, 1e-4);
}

TEST_F(Fixture, TheYearResultSetIsOnlyRead) {
    AddUnit(1, kDistrictHeating, 1000, 0, 0);
    auto parts = [&] {
        std::vector<float> v;
        const ResultatClass& y = year;
        for (const FysikalClass* q : {y.CoolDistrict(), y.CoolMachWaterEl(), y.CoolMachEl(), y.FanPart(), y.LightPart(),
                                      y.AuxPart(), y.ExtraEl()})
            for (int p = 0; p <= 2; ++p) v.push_back(q->Ene(p));
        return v;
    };
    year.FanPart()->Ene(1, 4000);
    year.FanPart()->Ene(2, 6000);
    year.FanPart()->Ene(0, 1);  // a whole-day value the check must not rewrite
    year.ExtraEl()->Ene(1, 700);
    const std::vector<float> before = parts();
    Calc();
    EXPECT_EQ(parts(), before);
}

// Solar cells: one class of 1000 day hours; the fans (10 W/m² less a little)
// take the production of a unit giving 10 W/m² in that class.
struct SolarFixture : Fixture {
    void Cells(float fanPower) {
        AddUnit(1, kDistrictHeating, 1000, 0, 0);
        PrimärEnergiUnits& cell = AddUnit(14, 0, 0, 0, 0);
        for (std::int16_t* p : {&cell.Solceller_UseForLight_B, &cell.Solceller_UseForAux_B, &cell.Solceller_UseForExtra_B,
                                &cell.Solceller_UseForCool_A, &cell.Solceller_UseForCool_W, &cell.Solceller_UseForLight_U,
                                &cell.Solceller_UseForAux_U, &cell.Solceller_UseForExtra_U})
            *p = 0;
        cell.Solceller_UseForFan = 1;
        cell.Solceller_UseAllHeater = 0;
        cell.Solceller_UseForRad.fill(0);
        cell.Solceller_UseForVent.fill(0);
        cell.Solceller_UseForHotWater.fill(0);
        cell.SolCellEnergy(1, 0) = 10;        // W/m² in class 0
        cell.SolarCellEnergy(1) = 10 * 1000;  // Wh/m² of the year
        run->Kv_ClassHours(1, 0) = 1000;
        run->Bv_FanElPowerByClass(1, 1, 0) = fanPower;
        year.FanPart()->Ene(1, fanPower * 1000);
    }
};

TEST_F(SolarFixture, ASmallSurplusIsCountedAsNone) {
    Cells(9.95f);  // surplus 0.05 of 10: 0.5 %
    Calc();
    EXPECT_NEAR(check.Fastighetsel_Solceller_ÄrVärde_Fan, 9.95, 1e-4);
    EXPECT_FLOAT_EQ(check.Solceller_Tot_ÄrVärde, 10);
    EXPECT_FLOAT_EQ(check.Solceller_Export_ÄrVärde, 0);
}

TEST_F(SolarFixture, ASurplusOfTwoPerCentStays) {
    Cells(9.8f);  // surplus 0.2 of 10: 2 %
    Calc();
    EXPECT_NEAR(check.Solceller_Export_ÄrVärde, 0.2, 1e-4);
    EXPECT_NEAR(check.Fastighetsel_ÄrVärde, 0, 1e-4);  // the fans' electricity is covered
}

// The run's check is made from the project's each time: after a run with
// solar cells has filled the split's tables, a run whose cells produce
// nothing leaves the run's check as the project's check calculated in place
// (the tables as the project's, not the last run's).
TEST_F(SolarFixture, TheRunsCheckKeepsNothingOfTheRunBefore) {
    Cells(9.8f);
    BBR_Class runCheck;
    CalcRegulationCheck(check, runCheck, In());
    ASSERT_NEAR(runCheck.Fastighetsel_Solceller_ÄrVärde_Fan, 9.8, 1e-4);
    ASSERT_NEAR(runCheck.Täckt.at(6)(1, 1), 9.8, 1e-4);   // the fans' share, all units
    ASSERT_NEAR(runCheck.Solcell_Klass(1, 0), 0.2, 1e-4);  // what is left of class 0
    supply.Unit(2)->SolarCellEnergy(1) = 0;
    CalcRegulationCheck(check, runCheck, In());
    BBR_Class inPlace = check;
    CalcRegulationCheck(inPlace, In());
    EXPECT_TRUE(runCheck == inPlace);
    EXPECT_EQ(runCheck.Täckt.at(6)(1, 1), 0.0f);
    EXPECT_EQ(runCheck.Solcell_Klass(1, 0), 0.0f);
    EXPECT_EQ(runCheck.Behov.at(6)(1, 0), check.Behov.at(6)(1, 0));
    EXPECT_FLOAT_EQ(runCheck.Fastighetsel_Solceller_ÄrVärde_Fan, 0);
    EXPECT_FLOAT_EQ(runCheck.Fastighetsel_Fläktar_ÄrVärde, 9.8f);
    EXPECT_EQ(check.Täckt.at(6)(1, 1), 0.0f);  // the project's check is only read
}

TEST_F(Fixture, AConstantUserHasTheSamePowerInBothDayParts) {
    // 1 kW in 100 m² (10 W/m²) all year: 3650 day hours, 5110 night hours.
    run->Kv_ClassHours(1, 0) = 1000;
    run->Kv_ClassHours(1, 4) = 2650;
    run->Kv_ClassHours(2, 0) = 5110;
    year.ExtraEl()->Ene(1, 10 * 3650);
    year.ExtraEl()->Ene(2, 10 * 5110);
    check.Fastighetsel_Extra_Andel = 100;
    FillSolarCellDemand(check, In(), 1);
    FillSolarCellDemand(check, In(), 2);
    EXPECT_NEAR(check.Behov.at(3)(1, 0), 10.0 * 1000 / 1000, 1e-4);
    EXPECT_NEAR(check.Behov.at(3)(1, 4), 10.0 * 2650 / 1000, 1e-4);
    EXPECT_NEAR(check.Behov.at(3)(2, 0), 10.0 * 5110 / 1000, 1e-4);
    EXPECT_NEAR(check.Behov_Summa.at(3)(1) + check.Behov_Summa.at(3)(2), 87.6, 1e-3);
}

TEST_F(Fixture, CoolingMachinesAreInKilowattHoursLikeTheOthers) {
    // 2000 Wh/m² of machine electricity in the day part's 1000 hours: 2 kWh/m²
    // over the classes, as much as a constant 2 W/m² user.
    run->Kv_ClassHours(1, -2) = 400;
    run->Kv_ClassHours(1, 3) = 600;
    year.CoolMachEl()->Ene(1, 2000);
    FillSolarCellDemand(check, In(), 1);
    EXPECT_NEAR(check.Behov.at(4)(1, -2), 0.8, 1e-5);
    EXPECT_NEAR(check.Behov.at(4)(1, 3), 1.2, 1e-5);
    EXPECT_NEAR(check.Behov_Summa.at(4)(1), 2.0, 1e-5);
}

TEST_F(Fixture, AnEditionWithoutRulesGivesNoVerdict) {
    AddUnit(1, kDistrictHeating, 20000, 0, 0);
    BBR_Class fresh;  // edition 28, no rules
    CalcRegulationCheck(fresh, In());
    EXPECT_EQ(fresh.State, BBR_State::NoRulesKnown);
    EXPECT_FLOAT_EQ(fresh.Värme_ÄrVärde, 20);  // actual values are still counted
    EXPECT_FLOAT_EQ(fresh.Byggnadens_primärenergital, 0);  // no factors: no weighted number
    EXPECT_FLOAT_EQ(fresh.Primärenergifaktor_Värme_PE(0), 999);
    EXPECT_FALSE(fresh.Energi_Ok);
    EXPECT_NE(fresh.StateText().find("edition 28"), std::string::npos);
    EXPECT_NE(fresh.StateText().find("no rules known"), std::string::npos);
}


// The automatic choices count in the calculation that makes them: switching
// electric heating to automatic gives the verdict of the electric limit at
// once, and a second calculation changes nothing. The cooling machines are
// weighed with the edition's factor from the first calculation on.
TEST_F(Fixture, OneCalculationSettlesTheAutomaticChoices) {
    AddUnit(1, kElectricHeating, 100000, 0, 0);  // electric heat: 100 kWh/m²
    BBR_Class c;
    c.Version = 22;
    c.SetVersion(22, ui);
    c.ElUppvärmt_Auto = 0;
    c.ElUppvärmt = 0;
    c.Effekt_MaxInstallerad_Auto = 0;
    c.Effekt_MaxInstallerad_Eget = 3;  // kW
    CalcRegulationCheck(c, In());
    // A new check's type index 1, a multi-dwelling building: code 210
    // (normal size chosen from 100 m²), zone I: 115; 100 passes.
    EXPECT_EQ(c.Byggnads_Kod, 210);
    EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max, 115);
    EXPECT_TRUE(c.Energi_Ok);
    c.ElUppvärmt_Auto = 1;
    CalcRegulationCheck(c, In());
    // 3 kW is above 0.01 kW: electric, code 211, limit 85; 100 fails.
    EXPECT_EQ(c.ElUppvärmt, 1);
    EXPECT_EQ(c.Byggnads_Kod, 211);
    EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max, 85);
    EXPECT_FALSE(c.Energi_Ok);
    const BBR_Class once = c;
    CalcRegulationCheck(c, In());
    EXPECT_EQ(c.Byggnads_Kod, once.Byggnads_Kod);
    EXPECT_EQ(c.Energi_Ok, once.Energi_Ok);
    EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max, once.SpecifikEnergi_Max);
    EXPECT_EQ(c.State, BBR_State::Checked);

    // A new check, not electric: 1 kWh/m² of air cooling machines counts three times at once.
    year.CoolMachEl()->Ene(1, 1000);
    BBR_Class d;
    d.Version = 22;
    d.SetVersion(22, ui);
    d.ElUppvärmt_Auto = 0;
    CalcRegulationCheck(d, In());
    EXPECT_FLOAT_EQ(d.Kyla_Kylmask_Air_ÄrVärde_Komp, 3);
}

// ---- the primary-energy editions ----

// A building of 100 m² heated by district heating and electricity, with
// fans, checked against edition 29 (or another of 29 to 33).
struct WeightedFixture : Fixture {
    explicit WeightedFixture(int edition = 29) { Use(edition); }
    void Use(int edition) {
        check = BBR_Class();
        check.Version = static_cast<std::int16_t>(edition);
        check.SetVersion(edition, ui);
        check.Effekt_MaxInstallerad_Auto = 0;
        check.Effekt_MaxInstallerad_Eget = 3;  // kW: electrically heated
    }
    void Building() {
        // District heat: radiators 40, ventilation 10, hot water 20 kWh/m².
        AddUnit(1, kDistrictHeating, 40000, 10000, 20000);
        // Electric heat: radiators 10, hot water 5 kWh/m².
        AddUnit(1, kElectricHeating, 10000, 0, 5000);
        // Fans: 6 kWh/m² of property electricity.
        year.FanPart()->Ene(1, 4000);
        year.FanPart()->Ene(2, 2000);
    }
};

// By hand: space and ventilation heat 60, hot water 25, all 85 kWh/m².
// The geographic factor divides the space and ventilation heat:
// ((50 + 10) / F + 25) / 85 is the mean factor of the heat. Weighted heat
// 0.7 × 70 + 1.8 × 15 = 76; fans 6 × 1.8 = 10.8.
double HandNumber(double F) { return 76.0 * ((60.0 / F + 25.0) / 85.0) + 10.8; }

// The factor each carrier's heat was weighed with, which the primary-energy
// diagram splits the heat by: district heating 0.7, electricity 1.8 (edition
// 29's weighting factors), so that the carriers' weighed heat times the
// site's share gives the number's heat: 76 × 75 / 85.
TEST_F(WeightedFixture, EachCarriersFactorIsRecordedWithItsHeat) {
    Building();
    check.Primärenergifaktor_Ort = 1.2f;
    Calc();
    ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
    EXPECT_FLOAT_EQ(check.FaktorPerBärare(2), 0.7f);
    EXPECT_FLOAT_EQ(check.FaktorPerBärare(1), 1.8f);
    EXPECT_FLOAT_EQ(check.FaktorPerBärare(4), 0);  // no unit of biofuel
    double weighed = 0;
    for (int k = 0; k <= 6; ++k) weighed += double(check.EnergiPerBärare(0, k)) * check.FaktorPerBärare(k);
    EXPECT_NEAR(weighed, 76, 1e-4);
    EXPECT_NEAR(weighed * check.Primärenergifaktor_OrtKvot, check.Värme_ÄrVärde_Korr, 1e-4);
    // Up to edition 24 the heat is counted as it is.
    Use(24);
    Building();
    Calc();
    EXPECT_FLOAT_EQ(check.FaktorPerBärare(2), 1);
    EXPECT_FLOAT_EQ(check.FaktorPerBärare(1), 1);
}

TEST_F(WeightedFixture, ThePrimaryEnergyNumberOfDistrictHeatAndElectricity) {
    Building();
    check.Primärenergifaktor_Ort = 1.2f;  // the user's own factor
    Calc();
    ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
    EXPECT_FLOAT_EQ(check.Värme_ÄrVärde, 85);
    EXPECT_NEAR(check.Viktningsfaktor_Värme_PE(0), 76.0 / 85, 1e-6);
    EXPECT_NEAR(check.Primärenergifaktor_OrtKvot, 75.0 / 85, 1e-6);
    EXPECT_NEAR(check.Värme_ÄrVärde_Korr, 76.0 * 75 / 85, 1e-4);
    EXPECT_NEAR(check.Fastighetsel_ÄrVärde_Korr, 10.8, 1e-5);
    EXPECT_NEAR(check.Byggnadens_primärenergital, HandNumber(1.2), 1e-4);  // 77.86
    EXPECT_FLOAT_EQ(check.SpecifikEnergi_ÄrVärde, check.Byggnadens_primärenergital);
    // Electric multi-dwelling building of normal size: code 211, limit 75.
    EXPECT_EQ(check.Byggnads_Kod, 211);
    EXPECT_EQ(check.zon, 0);
    EXPECT_FLOAT_EQ(check.SpecifikEnergi_Max, 75);
    EXPECT_FALSE(check.Energi_Ok);
    // 4.5 + 1.7 × 0.2 kW; 3 kW passes.
    EXPECT_NEAR(check.Effekt_MaxInstallerad, 4.84, 1e-5);
    EXPECT_TRUE(check.Effekt_Ok);
    // A factor of 1.5 takes the number under the limit.
    check.Primärenergifaktor_Ort = 1.5f;
    Calc();
    EXPECT_NEAR(check.Byggnadens_primärenergital, HandNumber(1.5), 1e-4);  // 68.9
    EXPECT_TRUE(check.Energi_Ok);
}

// The project's own factors: weights 0.5 for district heating and 2.0 for
// electricity (their primary-energy numbers, 9, must play no part). By hand
// at F 1.2: heat 0.5 × 70 + 2.0 × 15 = 65, times (60 / 1.2 + 25) / 85;
// fans 6 × 2.0 = 12; together 69.35 kWh/m².
TEST_F(WeightedFixture, TheProjectsOwnWeightsReplaceTheEditions) {
    Building();
    check.Primärenergifaktor_Ort = 1.2f;
    PE_Faktorer_Class own;
    own.UseStandard = own.UseStandard_P = own.UseStandard_V = 0;
    for (int i = 1; i <= 30; ++i) own.TAL(i, 9), own.Vikt(i, 1);
    own.Vikt(1, 2.0f);
    own.Vikt(2, 0.5f);
    const BBR_Class before = check;
    RegulationCheckInputs in = In();
    in.own = &own;
    CalcRegulationCheck(check, in);
    ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
    const double hand = 65.0 * (60.0 / 1.2 + 25.0) / 85.0 + 12.0;
    EXPECT_NEAR(check.Byggnadens_primärenergital, hand, 1e-4);
    EXPECT_NEAR(check.Viktningsfaktor_Värme_PE(0), 65.0 / 85, 1e-6);
    EXPECT_NEAR(check.Fastighetsel_ÄrVärde_Korr, 12.0, 1e-5);
    EXPECT_TRUE(check.Energi_Ok);  // 69.35 under the limit of 75
    // The standard factors chosen again: the edition's, 77.86.
    own.UseStandard = 1;
    BBR_Class again = before;
    CalcRegulationCheck(again, in);
    EXPECT_NEAR(again.Byggnadens_primärenergital, HandNumber(1.2), 1e-4);
}

// Solar electricity that covers electric heat: edition 29 counts the heat
// that is left with the weights its heat is counted with, never with the
// primary-energy numbers. Own weights 2.0 (electricity) and 0.5 (district
// heating), primary-energy numbers 9. The cells give 5 of the electric
// radiators' 10 kWh/m² (one class of 1000 day hours). By hand: district
// heat 70 × 0.5 = 35, electric heat (15 − 5) × 2.0 = 20, over the factor
// 1.2: 45.83; fans 6 × 2.0 = 12.
TEST_F(WeightedFixture, HeatLeftAfterTheSolarElectricityIsWeighed) {
    Building();
    check.Primärenergifaktor_Ort = 1.2f;
    run->Kv_ClassHours(1, 0) = 1000;
    supply.Unit(2)->DayPower(3, 1, 1, 0) = 10;  // W/m²: 10 kWh/m² over the class's hours
    PrimärEnergiUnits& cell = AddUnit(14, 0, 0, 0, 0);
    for (std::int16_t* q : {&cell.Solceller_UseForLight_B, &cell.Solceller_UseForAux_B, &cell.Solceller_UseForExtra_B,
                            &cell.Solceller_UseForCool_A, &cell.Solceller_UseForCool_W, &cell.Solceller_UseForFan,
                            &cell.Solceller_UseForLight_U, &cell.Solceller_UseForAux_U, &cell.Solceller_UseForExtra_U})
        *q = 0;
    cell.Solceller_UseAllHeater = 0;
    cell.Solceller_UseForRad.fill(0);
    cell.Solceller_UseForVent.fill(0);
    cell.Solceller_UseForHotWater.fill(0);
    cell.Solceller_UseForRad(0) = 1;
    cell.SolCellEnergy(1, 0) = 5;        // W/m² in class 0
    cell.SolarCellEnergy(1) = 5 * 1000;  // Wh/m² of the year
    PE_Faktorer_Class own;
    own.UseStandard = own.UseStandard_P = own.UseStandard_V = 0;
    for (int i = 1; i <= 30; ++i) own.TAL(i, 9), own.Vikt(i, 1);
    own.Vikt(1, 2.0f);
    own.Vikt(2, 0.5f);
    RegulationCheckInputs in = In();
    in.own = &own;
    CalcRegulationCheck(check, in);
    ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
    ASSERT_NEAR(check.Värmeel_Solceller_ÄrVärde, 5, 1e-4);
    EXPECT_NEAR(check.Värme_ÄrVärde, 80, 1e-4);
    EXPECT_NEAR(check.Värme_ÄrVärde_Korr, 55 / 1.2, 1e-4);
    EXPECT_NEAR(check.Byggnadens_primärenergital, 55 / 1.2 + 12, 1e-4);
    // The specific energy takes the heat left (80) with the heat's own ratio
    // of weighted to delivered heat before the cells: 65 × (75 / 85) over 85.
    EXPECT_NEAR(check.SpecifikEnergi_ÄrVärde, 80.0 * (65.0 * 75.0 / 85.0) / 85.0 + 12, 1e-3);
}

TEST_F(WeightedFixture, TheSiteGivesTheFactorOrSaysItHasNone) {
    Building();
    const int karlstad = SiteNamed("Karlstad");
    const int adelso = SiteNamed("Adelsö");
    ASSERT_GT(karlstad, 0);
    ASSERT_GT(adelso, 0);
    const BBR_Class fresh = check;
    climate->tables.Kl_SvebyNr = static_cast<std::int16_t>(karlstad);
    Calc();
    ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Ort, 1.1f);
    EXPECT_NE(check.OrtMedFaktor.find("Karlstad"), std::string::npos);
    EXPECT_NEAR(check.Byggnadens_primärenergital, HandNumber(1.1), 1e-4);

    check = fresh;
    climate->tables.Kl_SvebyNr = static_cast<std::int16_t>(adelso);
    check.Energi_Ok = check.Effekt_Ok = true;
    Calc();
    EXPECT_EQ(check.State, BBR_State::FactorMissing);
    EXPECT_FALSE(check.Energi_Ok);
    EXPECT_FALSE(check.Effekt_Ok);
    EXPECT_TRUE(check.OrtMedFaktor.empty());
    EXPECT_NE(check.StateText().find("geographic factor missing"), std::string::npos) << check.StateText();
    EXPECT_NE(check.StateText().find("Adelsö"), std::string::npos);
    EXPECT_EQ(check.StateText().find("requirement met"), std::string::npos);

    // The user's own factor gives the verdict again.
    check = fresh;
    check.Primärenergifaktor_Ort = 1.2f;
    Calc();
    EXPECT_EQ(check.State, BBR_State::Checked);
    EXPECT_TRUE(check.OrtMedFaktor.empty());
    EXPECT_NEAR(check.Byggnadens_primärenergital, HandNumber(1.2), 1e-4);
}

// District cooling: edition 29 weighs it with its weighting factor, the
// editions after it with their primary-energy factor.
TEST_F(WeightedFixture, DistrictCoolingByTheFactorOfItsEdition) {
    Building();
    year.CoolDistrict()->Ene(1, 5000);  // 5 kWh/m² of district cooling
    check.Primärenergifaktor_Ort = 1.2f;
    for (int edition : {29, 30, 31, 33}) {
        SCOPED_TRACE(edition);
        Use(edition);
        check.Primärenergifaktor_Ort = 1.2f;
        Calc();
        ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
        if (edition == 29) {
            // Weighting factor of district cooling 0.6.
            EXPECT_NEAR(check.Kylenergi_ÄrVärde_Korr, 3.0, 1e-5);
            EXPECT_NEAR(check.Byggnadens_primärenergital, HandNumber(1.2) + 3.0, 1e-4);
            EXPECT_FLOAT_EQ(check.Viktningsfaktor_Kyla_Disp, 0.6f);
            EXPECT_FLOAT_EQ(check.Viktningsfaktor_Kyla, 0.6f);
        } else {
            // Primary-energy factor of district cooling 0.3: 5 × 0.3.
            EXPECT_NEAR(check.Kylenergi_ÄrVärde_Korr, 1.5, 1e-5);
            EXPECT_NEAR(check.Byggnadens_primärenergital, HandNumber(1.2) + 1.5, 1e-4);
            EXPECT_FLOAT_EQ(check.Primärenergifaktor_Kyla_Disp, 0.3f);
            EXPECT_FLOAT_EQ(check.Primärenergifaktor_Kyla, 0.3f);
        }
    }
}

// All cooling from a cooling machine: the report's account line "machine
// electricity × factor => weighted" holds with the factor the edition
// weighed electricity with (never a fixed 1.6).
TEST_F(WeightedFixture, MachineCoolingIsShownWithTheFactorItWasWeighedWith) {
    Building();
    year.CoolMachEl()->Ene(1, 2000);  // 2 kWh/m² of machine electricity
    for (int edition : {29, 30, 31, 33}) {
        SCOPED_TRACE(edition);
        Use(edition);
        check.Primärenergifaktor_Ort = 1.2f;
        Calc();
        ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
        const auto el = edition == 29 ? check.VERSIONSDATA().Viktningsfaktor(1) : check.VERSIONSDATA().Primärenergifaktor(1);
        ASSERT_TRUE(el.has_value());
        const float shown = edition == 29 ? check.Viktningsfaktor_Kyla_Disp : check.Primärenergifaktor_Kyla_Disp;
        EXPECT_FLOAT_EQ(shown, *el);
        EXPECT_NEAR(check.Kylenergi_ÄrVärde_SubKorr, check.Kyla_Kylmask_Air_ÄrVärde_Komp, 1e-5);
        EXPECT_NEAR(check.Kylenergi_ÄrVärde_SubKorr * shown, check.Kylenergi_ÄrVärde_Korr, 1e-4);
        EXPECT_NEAR(check.Kylenergi_ÄrVärde_Korr, 2.0 * check.KylUppräkning * *el, 1e-4);
    }
}

// The account's weights are the edition's factors: heat of district heating
// alone weighs 0.7 as the edition writes it (not 0.70000005, the ratio of the
// rounded figures); heat of two carriers their mean by hand, 76 / 85; the
// district cooling the edition's factor even where there is none. Each line
// still multiplies out to its weighted figure.
TEST_F(WeightedFixture, AccountLinesWeighWithTheEditionsFactors) {
    for (int edition : {29, 30, 31, 33}) {
        for (bool mixed : {false, true}) {
            SCOPED_TRACE(std::to_string(edition) + (mixed ? " two carriers" : " district heat"));
            Use(edition);
            supply = Primärenergi();
            if (mixed) {
                Building();
            } else {
                // Office/Malmö's heat, where the ratio came out 0.70000005.
                AddUnit(1, kDistrictHeating, 27562.584f, 4000, 8000);
                year.FanPart()->Ene(1, 3000);
            }
            check.Primärenergifaktor_Ort = mixed ? 1.2f : 1.0f;
            Calc();
            ASSERT_EQ(check.State, BBR_State::Checked) << check.StateText();
            ASSERT_EQ(check.Konto.size(), 4u);
            const BBR_Edition& ed = check.VERSIONSDATA();
            const auto factor = [&](int carrier) {
                return *(edition == 29 ? ed.Viktningsfaktor(carrier) : ed.Primärenergifaktor(carrier));
            };
            const RegulationAccountLine& heat = check.Konto[0];
            if (mixed) EXPECT_NEAR(heat.weight, 76.0 / 85.0, 1e-6);
            else EXPECT_EQ(heat.weight, *ed.Viktningsfaktor(2));
            EXPECT_EQ(check.Konto[1].weight, factor(3));
            EXPECT_EQ(check.Konto[3].weight, factor(1));
            for (const RegulationAccountLine& l : check.Konto)
                EXPECT_NEAR(double(l.energy) * l.weight * l.factor, l.weighted, 4e-7 * std::fabs(l.weighted) + 1e-9);
        }
    }
}

TEST_F(WeightedFixture, AUnitWhoseFuelHasNoFactorIsNamedAndGetsNoVerdict) {
    Building();
    PrimärEnergiUnits& odd = AddUnit(1, 0, 30000, 0, 0);  // no fuel: no carrier
    odd.Name = "Gammal panna";
    check.Primärenergifaktor_Ort = 1.2f;
    Calc();
    EXPECT_EQ(check.State, BBR_State::FuelWithoutFactor);
    EXPECT_FALSE(check.Energi_Ok);
    EXPECT_FLOAT_EQ(check.Byggnadens_primärenergital, 0);
    EXPECT_NE(check.EnheterUtanFaktor.find("Gammal panna"), std::string::npos);
    EXPECT_NE(check.StateText().find("Gammal panna"), std::string::npos) << check.StateText();
    EXPECT_FLOAT_EQ(check.Värme_ÄrVärde, 115);  // its heat is still counted as supplied
}

TEST_F(WeightedFixture, OneCalculationSettlesTheElectricHeatingChoice) {
    Building();
    check.Primärenergifaktor_Ort = 1.5f;
    check.ElUppvärmt_Auto = 0;
    check.ElUppvärmt = 0;
    Calc();
    EXPECT_EQ(check.Byggnads_Kod, 210);
    // Not electric: the cooling machines would count 1.875 times.
    EXPECT_FLOAT_EQ(check.KylUppräkning, 1.875f);
    check.ElUppvärmt_Auto = 1;
    Calc();
    EXPECT_EQ(check.Byggnads_Kod, 211);
    EXPECT_FLOAT_EQ(check.KylUppräkning, 1.0f);
    const BBR_Class once = check;
    Calc();
    EXPECT_EQ(check, once);
}

}  // namespace
}  // namespace kd7
