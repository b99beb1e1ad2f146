// The edition-24 energy summary on a small fixture: a year result set, an
// energy-supply set with one heating unit and the older regulation tables.
// Expected values by hand (the result set holds Wh/m², the supply set the
// building's kWh of the year; the summary kWh/m²).
#include "simulation/regulation/BBR24Calc.h"

#include "platform/UserDialogs.h"
#include "simulation/project/RunContext.h"
#include "session/ProjectSession.h"

#include "QuietSession.h"
#include "WordedFaults.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Bbr24Fixture : ::testing::Test {
    ResultatClass year;
    Primärenergi supply;
    FixedArray<float, Dim<1, 15>> pv{};
    FixedArray<std::int16_t, Dim<0, 2>> pl{};
    ScriptedUserDialogs ui;
    BBR24 s;
    float area = 100;
    std::optional<float> zone;
    BBR_LegacyTables t{pv, pl};

    void Calc() { CalcBBR24(s, {year, supply, area, zone, t, ui}); }
    void AddHeat(float rad, float vent, float water) {
        test::AppendDefaultUnit(supply);
        const int u = supply.UnitNr;
        supply.Unit(u)->Heater_Nr = 1;
        // Day and night parts; use 0 holds the sum of the uses.
        for (int c = 1; c <= 2; ++c) {
            supply.Energy(c, 1, 3, u, rad / 2);
            supply.Energy(c, 2, 3, u, vent / 2);
            supply.Energy(c, 3, 3, u, water / 2);
            supply.Energy(c, 0, 3, u, (rad + vent + water) / 2);
        }
    }
};

TEST_F(Bbr24Fixture, EditionByTheCodeOfTheOlderTables) {
    struct Case {
        float code, before, after;
    };
    for (const Case& k : {Case{6, 24, 24}, Case{3, 24, 20}, Case{9, 24, 24}, Case{9, 20, 20}, Case{0, 24, 15},
                          Case{5, 24, 22}}) {
        s = BBR24{};
        s.Version = k.before;
        t.Bv_BBRLegacy(4) = k.code;
        Calc();
        EXPECT_FLOAT_EQ(s.Version, k.after) << k.code;
    }
}

TEST_F(Bbr24Fixture, TheZoneCodeOfAStandardSiteGoesIntoTheCopiedTables) {
    t.Bv_BBRLegacy(4) = 6;
    zone = 3.0f;  // zone III
    Calc();
    EXPECT_EQ(t.Bl_BBRLegacy(1), 1);
    EXPECT_FLOAT_EQ(t.Bv_BBRLegacy(5), 1);
    // Another edition code, or no site: nothing written.
    t.Bl_BBRLegacy(1) = 7;
    t.Bv_BBRLegacy(4) = 5;
    Calc();
    EXPECT_EQ(t.Bl_BBRLegacy(1), 7);
    t.Bv_BBRLegacy(4) = 6;
    zone.reset();
    Calc();
    EXPECT_EQ(t.Bl_BBRLegacy(1), 7);
}

TEST_F(Bbr24Fixture, PropertyElectricityAndTheSpecificEnergy) {
    EXPECT_FALSE(s.SpecifikEnergi.has_value());  // empty before the first calculation
    t.Bv_BBRLegacy(0) = 60;  // lighting share, %
    t.Bv_BBRLegacy(1) = 50;  // equipment share, %
    t.Bv_BBRLegacy(3) = 4.5f;
    year.LightPart()->Ene(1, 10000000);
    year.CoolMachEl()->Ene(1, 1000000);
    year.CoolMachWaterEl()->Ene(2, 2000);
    year.AuxPart()->Ene(1, 8000);
    year.FanPart()->Ene(2, 5000);
    year.ExtraEl()->Ene(1, 1000);
    year.CoolDistrict()->Ene(1, 3000);
    AddHeat(6000, 2000, 2500);  // kWh of the building's 100 m²
    Calc();
    EXPECT_FLOAT_EQ(*s.FastighetselAndel_Belysning, 0.6f);
    EXPECT_FLOAT_EQ(*s.Fastighetsel_Belysning, 6000);
    EXPECT_FLOAT_EQ(*s.Fastighetsel_KlylMaskAir, 3000);
    EXPECT_FLOAT_EQ(*s.Fastighetsel_KlylMaskWater, 6);
    EXPECT_FLOAT_EQ(*s.Fastighetsel_Maskiner, 4);
    EXPECT_FLOAT_EQ(*s.Radiatorvärme, 60);
    EXPECT_FLOAT_EQ(*s.Ventilationsvärme, 20);
    EXPECT_FLOAT_EQ(*s.Varmvattenvärme, 25);
    EXPECT_FLOAT_EQ(*s.Värme, 105);
    EXPECT_FLOAT_EQ(*s.Fjärrkyla, 3);
    // 3000 + 6 + 6000 + 4 + 5 fans + 1 extra
    EXPECT_FLOAT_EQ(*s.Fastighetsel, 9016);
    // heat + district cooling + property electricity, all per m²
    EXPECT_FLOAT_EQ(*s.SpecifikEnergi, 105 + 3 + 9016);
    EXPECT_FLOAT_EQ(*s.MaxInstEffekt, 4.5f);
    EXPECT_FLOAT_EQ(*s.Tillägg_Area, 0);
    EXPECT_FLOAT_EQ(s.ATempArea, 100);
    EXPECT_FLOAT_EQ(s.UM, 0.001f);
    EXPECT_FALSE(s.SpecifikEnergi_Krav.has_value());
    EXPECT_TRUE(ui.messages().empty());
}

// An electrically heated building gets the edition's limit of its zone and
// category, as the regulation of 2015 publishes them: dwellings 95/75/55/50
// kWh/m² by zone I–IV, premises 85/65/50/45 plus the air-flow addition
// (q − 0.35) × 65/55/45/45 when their mean flow is above 0.35 l/s,m², and the
// power addition (A − 130) × 0.035/0.030/0.025/0.025 kW. No limit where the
// category has none, the zone is outside the map, the building is not
// electrically heated or the edition is another.
TEST_F(Bbr24Fixture, ElectricallyHeatedBuildingsGetTheEditionsLimit) {
    struct Case {
        const char* what;
        float edition, zoneCode, category, electric, area, meanFlow;
        std::optional<float> limit;
        float flowAddition, areaAddition;
    } cases[] = {
        {"house, zone I", 6, 3, 0, 1, 100, 0.35f, 95.0f, 0, 0},
        {"house, zone IV, 180 m²", 6, 0, 0, 1, 180, 0.35f, 50.0f, 0, 50 * 0.025f},
        {"flats, zone II", 6, 2, 2, 1, 1000, 0.5f, 65.0f, 0, 870 * 0.030f},
        {"premises, zone III, q 0.8", 6, 1, 4, 1, 200, 0.8f, 50 + 0.45f * 45, 0.45f * 45, 70 * 0.025f},
        {"premises, zone I, q 0.3", 6, 3, 4, 1, 100, 0.3f, 85.0f, 0, 0},
        {"small premises, zone IV: no air-flow addition", 6, 0, 5, 1, 40, 1.0f, 55.0f, 0, 0},
        {"house under 50 m²", 6, 3, 1, 1, 40, 0, std::nullopt, 0, 0},
        {"not electrically heated", 6, 3, 0, 0, 100, 0, std::nullopt, 0, 0},
        {"zone code off the map", 6, 5, 0, 1, 100, 0, std::nullopt, 0, 0},
        {"category off the table", 6, 3, 7, 1, 100, 0, std::nullopt, 0, 0},
        {"edition 22", 5, 3, 0, 1, 100, 0, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        s = BBR24{};
        t.Bv_BBRLegacy(4) = c.edition;
        t.Bv_BBRLegacy(5) = c.zoneCode;
        t.Bv_BBRLegacy(2) = c.category;
        t.Bv_BBRLegacy(7) = c.electric;
        t.Bv_BBRLegacy(11) = c.meanFlow;
        area = c.area;
        Calc();
        EXPECT_EQ(s.Eluppvärmd, c.electric == 1 ? 1 : 0) << c.what;
        ASSERT_EQ(s.SpecifikEnergi_Krav.has_value(), c.limit.has_value()) << c.what;
        if (!c.limit) continue;
        EXPECT_NEAR(*s.SpecifikEnergi_Krav, *c.limit, 1e-4) << c.what;
        EXPECT_NEAR(*s.Tillägg_Luftflöde, c.flowAddition, 1e-4) << c.what;
        EXPECT_NEAR(*s.Tillägg_Area, c.areaAddition, 1e-4) << c.what;
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Bbr24Fixture, NoFloorAreaIsToldAndKeepsWhatWasSetBefore) {
    t.Bv_BBRLegacy(4) = 3;
    area = 0;
    Calc();
    EXPECT_FLOAT_EQ(s.Version, 20);
    EXPECT_FALSE(s.Värme.has_value());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "The regulation summary cannot be made: The building has no heated floor area");
    // In the run's language, under the calculation's caption; the routine only in the error log.
    test::ExpectSaidInBothLanguages(
        [&](const Texts& texts) {
            ScriptedUserDialogs said;
            CalcBBR24(s, {year, supply, area, zone, t, said, texts});
            if (said.said().size() != 2) return std::string("not told once and logged once");
            EXPECT_EQ(said.said()[1].kind, "log");
            EXPECT_EQ(said.said()[1].title, "BBRText12:BBR22,BBR24");
            return said.said()[0].title + "\n" + said.said()[0].text;
        },
        "Calculation\nThe regulation summary cannot be made: The building has no heated floor area",
        "Beräkning\nRegelsammanställningen kan inte göras: Byggnaden har ingen uppvärmd golvarea");
}

// Within one action (an input window's pair of runs) the failure is told
// once, and the routine logged once; the next action tells it again.
TEST_F(Bbr24Fixture, AFailureIsToldOncePerAction) {
    area = 0;
    ScriptedRunContext run;
    const auto told = [&] {
        int n = 0;
        for (const auto& m : run.dialogs().said())
            if (m.kind != "log" && m.text.find("The regulation summary cannot be made") != std::string::npos) ++n;
        return n;
    };
    const auto logged = [&] {
        int n = 0;
        for (const auto& m : run.dialogs().said())
            if (m.kind == "log") ++n;
        return n;
    };
    run.BeginAction();
    for (int i = 0; i < 2; ++i) CalcBBR24(s, {year, supply, area, zone, t, run.dialogs(), {}, &run});
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(logged(), 1);
    run.BeginAction();
    CalcBBR24(s, {year, supply, area, zone, t, run.dialogs(), {}, &run});
    EXPECT_EQ(told(), 2);
}

// Over a calculated default set the summary counts the whole year's supplied
// heat per m²: the heat the run's supply units deliver (as the regulation
// check counts it, every unit's fuel in kWh), plus district cooling and the
// property electricity.
TEST(Bbr24OfARun, HeatIsTheWholeSuppliedHeatPerSquareMetre) {
    for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        SCOPED_TRACE(kind);
        auto session = test::QuietSession(3);
        ASSERT_TRUE(test::NewCalculated(*session, kind));
        const KD7module& p = session->project();
        const BBR24& s = p.run.Bbr24Check;
        const auto& supply = p.run.SupplyRun.EnergySupply;
        const double A = p.building.Bv_Totalyta;
        double heat = 0;
        for (int u = 1; u <= supply.UnitNr; ++u) {
            const auto unit = supply.Unit(u);
            if (!unit || unit->SortNr == -1) continue;
            heat += supply.Energy(0, 0, 3, u) / A;
        }
        ASSERT_TRUE(s.Värme.has_value());
        EXPECT_NEAR(*s.Värme, heat, 0.1);
        EXPECT_NEAR(*s.Radiatorvärme + *s.Ventilationsvärme + *s.Varmvattenvärme, *s.Värme, 0.1);
        EXPECT_NEAR(*s.SpecifikEnergi, *s.Värme + *s.Fjärrkyla + *s.Fastighetsel, 0.1);
        if (kind == KindDwelling) { EXPECT_NEAR(*s.Värme, p.run.RegulationCheckRun.Värme_ÄrVärde, 0.1); }
        // The whole-day figures of the year's energy balance (Wh/m²): property
        // electricity (cooling machines three times, the property shares of
        // lighting and equipment, fans, extra users) and district cooling.
        const ResultatClass& y = p.results.YearResultSet;
        const auto kWh = [](const FysikalClass* q) { return q->Ene(0) / 1000.0; };
        const double property = 3 * (kWh(y.CoolMachWaterEl()) + kWh(y.CoolMachEl())) +
                                kWh(y.LightPart()) * *s.FastighetselAndel_Belysning +
                                kWh(y.AuxPart()) * *s.FastighetselAndel_Maskiner + kWh(y.FanPart()) + kWh(y.ExtraEl());
        EXPECT_NEAR(*s.SpecifikEnergi, heat + property + kWh(y.CoolDistrict()), 0.1);
    }
}

}  // namespace
}  // namespace kd7
