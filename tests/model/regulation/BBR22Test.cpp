// The editions up to 24: every cell of their limit tables, the negative key
// values outside them, the additions and verdicts of `Calc` and the
// automatic choices. Expected values are read from the regulation's tables
// by hand, code by code.
#include "model/regulation/BBR22.h"

#include "model/regulation/BBR_Class.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace kd7 {
namespace {

using Zones = std::array<float, 4>;
// Per code the values of zones I..IV (IV only in 22).
using Expected = std::map<int, Zones>;
using Lookup = float (BBR_ZoneEdition::*)(int, int) const;

// Three digits make a code: 1..3, then 0 or 1, then 0 or 1, twelve in all. `Same` makes one row
// for each of them, and `ExpectTable` uses their number to check that an expected table is
// complete.
const std::vector<int> kCodes{100, 101, 110, 111, 200, 201, 210, 211, 300, 301, 310, 311};

// Walks one expected table through one lookup. The lookup comes as a pointer to a const member
// function, so the same loop serves the energy, U, power, addition and leakage tables of each
// edition. A failed `ASSERT` in here leaves this helper only; the calling test goes on with its
// next table.
void ExpectTable(const BBR_ZoneEdition& e, Lookup f, const Expected& want, const char* what) {
    // The edition sets the width of the comparison. For 16 and 19 three values are written, the
    // fourth element of `Zones` is filled with 0, and the loop must stop before it.
    const int zones = e.MaxZon();
    // Only the codes in `want` are looked up, so without this count a row forgotten in a literal
    // would simply go untested.
    ASSERT_EQ(want.size(), kCodes.size()) << what;
    for (const auto& [code, z] : want)
        for (int zone = 1; zone <= zones; ++zone)
            EXPECT_FLOAT_EQ((e.*f)(code, zone), z.at(static_cast<std::size_t>(zone - 1)))
                << what << " edition " << e.Version() << " code " << code << " zone " << zone;
}

// Starts a table in which each code has the same row. Tests then overwrite the codes that differ,
// so the exceptions stand out and the size still equals that of `kCodes`.
Expected Same(Zones z) {
    Expected e;
    for (int c : kCodes) e[c] = z;
    return e;
}

// ---- BBR 16 ----
TEST(BBR_ZoneEditionTables, EveryCellOf16) {
    const BBR16 e;
    ExpectTable(e, &BBR_ZoneEdition::MaxSpecifikaEnergianvändning,
                {{100, {150, 130, 110}}, {110, {150, 130, 110}}, {200, {150, 130, 110}}, {210, {150, 130, 110}},
                 {101, {95, 75, 55}}, {111, {95, 75, 55}}, {201, {95, 75, 55}}, {211, {95, 75, 55}},
                 {301, {95, 75, 55}}, {311, {95, 75, 55}}, {300, {130, 110, 90}}, {310, {130, 110, 90}}},
                "energy");
    ExpectTable(e, &BBR_ZoneEdition::U_medel,
                {{100, {0.5, 0.5, 0.5}}, {110, {0.5, 0.5, 0.5}}, {200, {0.5, 0.5, 0.5}}, {210, {0.5, 0.5, 0.5}},
                 {101, {0.4, 0.4, 0.4}}, {111, {0.4, 0.4, 0.4}}, {201, {0.4, 0.4, 0.4}}, {211, {0.4, 0.4, 0.4}},
                 {300, {0.7, 0.7, 0.7}}, {310, {0.7, 0.7, 0.7}}, {301, {0.6, 0.6, 0.6}}, {311, {0.6, 0.6, 0.6}}},
                "U");
    ExpectTable(e, &BBR_ZoneEdition::MaxInstalleradEffekt, Same({5.5, 5.0, 4.5}), "power");
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörStorArea, Same({0.035, 0.030, 0.025}), "area");
    // Only the codes of type 3 have a flow addition to the power limit. The zero rows matter as
    // much as the others: they check that types 1 and 2 get no addition.
    Expected dvut = Same({0, 0, 0});
    for (int c : {300, 301, 310, 311}) dvut[c] = {0.030, 0.026, 0.022};
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörHögtLuftflöde_DVUT, dvut, "flow power");
    Expected flow = Same({0, 0, 0});
    flow[300] = flow[310] = {110, 90, 70};
    flow[301] = flow[311] = {65, 55, 45};
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörHögtLuftflöde, flow, "flow energy");
    // Here -9999 is one fixed answer for each code and zone, not a negative key value. It stays
    // the same for zone 4, where the other lookups of 16 change to their key values.
    ExpectTable(e, &BBR_ZoneEdition::Luftläckage, Same({-9999, -9999, -9999}), "leakage");
    // The short codes stand for the dwellings of type 1.
    EXPECT_FLOAT_EQ(e.MaxSpecifikaEnergianvändning(0, 1), 150);
    // Short code 1 is read as 101, whose zone II value is 75; below, 10 is read as 110 (0.5) and
    // 11 as 111 (0.4).
    EXPECT_FLOAT_EQ(e.MaxSpecifikaEnergianvändning(1, 2), 75);
    EXPECT_FLOAT_EQ(e.U_medel(10, 3), 0.5f);
    EXPECT_FLOAT_EQ(e.U_medel(11, 3), 0.4f);
}

// ---- BBR 19 ----
TEST(BBR_ZoneEditionTables, EveryCellOf19) {
    const BBR19 e;
    ExpectTable(e, &BBR_ZoneEdition::MaxSpecifikaEnergianvändning,
                {{100, {130, 110, 90}}, {110, {130, 110, 90}}, {200, {130, 110, 90}}, {210, {130, 110, 90}},
                 {101, {95, 75, 55}}, {111, {95, 75, 55}}, {201, {95, 75, 55}}, {211, {95, 75, 55}},
                 {301, {95, 75, 55}}, {311, {95, 75, 55}}, {300, {120, 100, 80}}, {310, {120, 100, 80}}},
                "energy");
    // In 19 the U limit depends on the building type alone: 0.4 for types 1 and 2, 0.6 for type 3.
    // In 16 the last digit of the code changes it too.
    Expected um = Same({0.4, 0.4, 0.4});
    for (int c : {300, 301, 310, 311}) um[c] = {0.6, 0.6, 0.6};
    ExpectTable(e, &BBR_ZoneEdition::U_medel, um, "U");
    ExpectTable(e, &BBR_ZoneEdition::MaxInstalleradEffekt, Same({5.5, 5.0, 4.5}), "power");
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörStorArea, Same({0.035, 0.030, 0.025}), "area");
    Expected flow = Same({0, 0, 0});
    flow[300] = flow[310] = {110, 90, 70};
    flow[301] = flow[311] = {65, 55, 45};
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörHögtLuftflöde, flow, "flow energy");
    ExpectTable(e, &BBR_ZoneEdition::Luftläckage, Same({-9999, -9999, -9999}), "leakage");
    EXPECT_FLOAT_EQ(e.MaxSpecifikaEnergianvändning(11, 1), 95);
}

// ---- BBR 22 ----
TEST(BBR_ZoneEditionTables, EveryCellOf22) {
    const BBR22 e;
    ExpectTable(e, &BBR_ZoneEdition::MaxSpecifikaEnergianvändning,
                {{100, {9999, 9999, 9999, 9999}}, {101, {9999, 9999, 9999, 9999}}, {110, {130, 110, 90, 80}},
                 {111, {95, 75, 55, 50}}, {301, {95, 75, 55, 50}}, {200, {125, 110, 90, 80}},
                 {300, {125, 110, 90, 80}}, {201, {90, 70, 55, 50}}, {210, {115, 100, 80, 75}},
                 {211, {85, 65, 50, 45}}, {311, {85, 65, 50, 45}}, {310, {105, 90, 70, 65}}},
                "energy");
    // In 22 the middle digit counts as well: 310 and 311 have 0.6, but 300 and 301 keep the 0.4 of
    // the common row.
    Expected um = Same({0.4, 0.4, 0.4, 0.4});
    um[100] = um[101] = {0.33, 0.33, 0.33, 0.33};
    um[310] = um[311] = {0.6, 0.6, 0.6, 0.6};
    ExpectTable(e, &BBR_ZoneEdition::U_medel, um, "U");
    Expected power = Same({5.5, 5.0, 4.5, 4.5});
    power[100] = power[101] = {9999, 9999, 9999, 9999};
    ExpectTable(e, &BBR_ZoneEdition::MaxInstalleradEffekt, power, "power");
    Expected area = Same({0.035, 0.030, 0.025, 0.025});
    area[100] = area[101] = {0, 0, 0, 0};
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörStorArea, area, "area");
    Expected dvut = Same({0, 0, 0, 0});
    for (int c : {300, 301, 310, 311}) dvut[c] = {0.030, 0.026, 0.022, 0.022};
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörHögtLuftflöde_DVUT, dvut, "flow power");
    Expected flow = Same({0, 0, 0, 0});
    flow[300] = flow[310] = {110, 90, 70, 70};
    flow[301] = flow[311] = {65, 55, 45, 45};
    ExpectTable(e, &BBR_ZoneEdition::TilläggFörHögtLuftflöde, flow, "flow energy");
    // The leakage limit splits type 2 by its full code: 200 has the strict 0.6, while 201, 210 and
    // 211 have 9.25.
    Expected leak = Same({9.25, 9.25, 9.25, 9.25});
    for (int c : {100, 101, 110, 111, 200}) leak[c] = {0.6, 0.6, 0.6, 0.6};
    ExpectTable(e, &BBR_ZoneEdition::Luftläckage, leak, "leakage");
    EXPECT_FLOAT_EQ(e.MaxSpecifikaEnergianvändning_X(1, 1, 3, 1), 50);  // code 211
    // The first argument holds the first two digits and the last argument the third, 31 × 10 + 0 =
    // 310; the 2 between them is the zone. The value 0.6 tells 310 apart from 300, which has 0.4.
    EXPECT_FLOAT_EQ(e.U_medel_X(31, 2, 0), 0.6f);                       // code 310
}

// The negative value is the key, made of code × 10, an offset for the table and the zone. Code 102
// in zone 1 gives 1020 + 1000 + 1 = 2021 for energy and 1020 + 2000 + 1 = 3021 for U. No positive
// actual value can be at or below such a limit. Code 4000 already makes 40000, above the 32767
// that a signed 16-bit key can hold.
TEST(BBR_ZoneEditionTables, KeysOutsideTheTablesGiveTheirNegativeValues) {
    const BBR22 e22;
    EXPECT_FLOAT_EQ(e22.MaxSpecifikaEnergianvändning(102, 1), -2021);
    EXPECT_FLOAT_EQ(e22.U_medel(102, 1), -3021);
    EXPECT_FLOAT_EQ(e22.Luftläckage(102, 1), -3021);
    EXPECT_FLOAT_EQ(e22.MaxSpecifikaEnergianvändning(110, 5), -(1100 + 1000 + 5));
    EXPECT_FLOAT_EQ(e22.MaxSpecifikaEnergianvändning(0, 1), -(0 + 1000 + 1));  // 22 has no short codes
    const BBR16 e16;
    // Zone IV is outside 16: every lookup gives its own key value.
    EXPECT_FLOAT_EQ(e16.MaxSpecifikaEnergianvändning(110, 4), -(1100 + 100 + 4));
    // In 16 the offset rises by 100 from one lookup to the next, so the value names the table that
    // was missed: -1404 is code 110, zone 4, power limit.
    EXPECT_FLOAT_EQ(e16.U_medel(110, 4), -(1100 + 200 + 4));
    EXPECT_FLOAT_EQ(e16.MaxInstalleradEffekt(110, 4), -(1100 + 300 + 4));
    EXPECT_FLOAT_EQ(e16.TilläggFörStorArea(110, 4), -(1100 + 400 + 4));
    EXPECT_FLOAT_EQ(e16.TilläggFörHögtLuftflöde_DVUT(110, 4), -(1100 + 500 + 4));
    EXPECT_FLOAT_EQ(e16.TilläggFörHögtLuftflöde(110, 4), -(1100 + 600 + 4));
    EXPECT_FLOAT_EQ(e16.Luftläckage(110, 4), -9999);
    // A key beyond 16 bits is the caller's error, not a wrong limit.
    EXPECT_THROW(e22.MaxSpecifikaEnergianvändning(4000, 1), RangeError);
}

// Compares the editions with each other instead of with written numbers, so a change to one table
// that should have gone into its twin shows up here, even if the expected list above was changed
// along with it.
TEST(BBR_ZoneEditionTables, WhereTwoTablesGiveTheSameLimitTheyAgree) {
    // 16 and 19 share the power and addition tables; 22 has them too for
    // zones I..III, except the houses under 50 m² (100, 101).
    const BBR16 a;
    const BBR19 b;
    const BBR22 c;
    for (int code : kCodes)
        for (int zone = 1; zone <= 3; ++zone) {
            // The power limit is compared between 16 and 19 only, since 22 answers 9999 for codes
            // 100 and 101.
            EXPECT_FLOAT_EQ(a.MaxInstalleradEffekt(code, zone), b.MaxInstalleradEffekt(code, zone));
            EXPECT_FLOAT_EQ(a.TilläggFörHögtLuftflöde(code, zone), b.TilläggFörHögtLuftflöde(code, zone));
            EXPECT_FLOAT_EQ(a.TilläggFörHögtLuftflöde_DVUT(code, zone), c.TilläggFörHögtLuftflöde_DVUT(code, zone));
            EXPECT_FLOAT_EQ(a.TilläggFörHögtLuftflöde(code, zone), c.TilläggFörHögtLuftflöde(code, zone));
            // Integer division drops the last digit: 100 and 101 both give 10 and are skipped, 110
            // gives 11 and is compared. In 22 the skipped pair has an area addition of 0, in 16 it
            // has 0.035 in zone I.
            if (code / 10 != 10) { EXPECT_FLOAT_EQ(a.TilläggFörStorArea(code, zone), c.TilläggFörStorArea(code, zone)); }
        }
}

TEST(BBR_ZoneEditionNames, ZonesAndBuildingTypes) {
    const BBR16 a;
    const BBR19 b;
    const BBR22 c;
    EXPECT_EQ(a.Namn(), "SVERIGE BBR 16(2015)");
    EXPECT_EQ(c.Namn(), "SVERIGE BBR 22(2015)");
    EXPECT_EQ(a.MaxZon(), 3);
    EXPECT_EQ(c.MaxZon(), 4);
    EXPECT_EQ(c.ZonNr(""), 4);
    EXPECT_EQ(c.ZonNamn(4), "IV");
    // A zone number beyond the edition's own count gets a made-up name instead of an error, so 4
    // is "IV" in 22 but "klimatzon:4" in 16.
    EXPECT_EQ(a.ZonNamn(4), "klimatzon:4");
    EXPECT_EQ(c.ZonNamn(5), "klimatzon:5");
    EXPECT_EQ(a.BuildNr(), 2);
    // Building number 2 has a different name in 16 than in 19, so a number means nothing without
    // its edition.
    EXPECT_EQ(a.BuildNamn(2), "Lokal");
    EXPECT_EQ(b.BuildNamn(2), "Flerbostadshus");
    EXPECT_EQ(b.BuildNamn(4), "Byggnadstyp:4");
    EXPECT_FLOAT_EQ(*c.Primärenergifaktor(2), 1.0f);
    // The area above 130 m² is what counts: 200 - 130 = 70. The flow on the next line is first cut
    // to 1.0, then reduced by 0.35, which gives 0.65.
    EXPECT_FLOAT_EQ(BBR19::Get_ÖverArea(200), 70);
    EXPECT_FLOAT_EQ(BBR22::Get_ÖverLuftflöde(1.2f), 0.65f);
}

// ---- Calc ----

struct CalcCase {
    // The cases fill this struct by position. A member added in the middle would shift the values
    // after it, and most of them would still convert without a message.
    const char* what;
    int edition;
    int code;
    int zone;
    // Area is in m², the flows in l/s per m². The mean flow drives the energy addition and the
    // design flow the power addition, so a case can set one and leave the other at 0.
    float area, meanFlow, designFlow;
    // expected
    float energyBase, energyMax, powerMax, flowOver, dvutOver, flowAdd, dvutAdd, areaAdd;
};

TEST(BBR_ZoneEditionCalc, LimitsAndAdditions) {
    const CalcCase cases[] = {
        {"22 code 110 zone IV", 22, 110, 4, 100, 0, 0, 80, 80, 4.5f, 0, 0, 0, 0, 0},
        // 0.035 × 70 = 2.45 kW on 5.5
        {"19 code 111 zone I 200 m²", 19, 111, 1, 200, 0, 0, 95, 95, 7.95f, 0, 0, 0, 0, 2.45f},
        // 90 × 0.15 = 13.5 on 90
        {"22 code 310 zone II flow 0.5", 22, 310, 2, 100, 0.5f, 0, 90, 103.5f, 5.0f, 0.15f, 0, 13.5f, 0, 0},
        // mean flow capped at 0.65, design flow not: 90 × 0.65 = 58.5;
        // 0.026 × 0.85 × 100 = 2.21 kW
        {"22 code 310 zone II flow 1.2", 22, 310, 2, 100, 1.2f, 1.2f, 90, 148.5f, 7.21f, 0.65f, 0.85f, 58.5f, 2.21f, 0},
        // 0.022 × 0.10 × 1000 = 2.2 kW; area 0.025 × 870 = 21.75 kW
        {"16 code 310 zone III 1000 m²", 16, 310, 3, 1000, 0, 0.45f, 90, 90, 4.5f + 21.75f + 2.2f, 0, 0.1f, 0, 2.2f,
         21.75f},
    };
    for (const CalcCase& k : cases) {
        SCOPED_TRACE(k.what);
        BBR_Class c;
        ScriptedUserDialogs ui;
        // The version must be set before `VERSIONSDATA()` is used, because it selects the edition
        // object whose `Calc` runs below. `Calc` reads its input from the check and writes its
        // results back to it.
        c.SetVersion(k.edition, ui);
        c.Byggnads_Kod = static_cast<std::int16_t>(k.code);
        c.zon = static_cast<std::int16_t>(k.zone);
        c.RunFacts.Bv_Totalyta = k.area;
        c.Luftflöde_ÄrVärde = k.meanFlow;
        c.Luftflöde_DVUT_ÄrVärde = k.designFlow;
        c.VERSIONSDATA().Calc(c);
        EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max_UtanTillägg, k.energyBase);
        EXPECT_NEAR(c.SpecifikEnergi_Max, k.energyMax, 1e-4);
        // The power limit is a sum of rounded float products, such as 4.5 + 21.75 + 2.2 = 28.45,
        // so it is compared with a tolerance and not to the last digits.
        EXPECT_NEAR(c.Effekt_MaxInstallerad, k.powerMax, 1e-4);
        EXPECT_NEAR(c.Luftflöde_Övergräns, k.flowOver, 1e-6);
        // Subtracting 0.35 from a float flow leaves a small rounding error, so the excess is not
        // exactly 0.10 or 0.85.
        EXPECT_NEAR(c.Luftflöde_DVUT_Övergräns, k.dvutOver, 1e-6);
        EXPECT_NEAR(c.Luftflöde_Tillskott, k.flowAdd, 1e-4);
        EXPECT_NEAR(c.Luftflöde_DVUT_tillskott, k.dvutAdd, 1e-4);
        EXPECT_NEAR(c.TillLägg_Area_Effekt, k.areaAdd, 1e-4);
        EXPECT_EQ(c.State, BBR_State::Checked);
    }
}

TEST(BBR_ZoneEditionCalc, AValueEqualToItsLimitPassesAndOneAboveFails) {
    BBR_Class c;
    ScriptedUserDialogs ui;
    c.SetVersion(22, ui);
    c.Byggnads_Kod = 110;
    c.zon = 4;
    c.RunFacts.Bv_Totalyta = 100;
    c.SpecifikEnergi_ÄrVärde = 80;
    c.UM_Ärvärde = 0.4f;
    c.Effekt_ÄrVärde = 4.5f;
    c.VERSIONSDATA().Calc(c);
    EXPECT_TRUE(c.Energi_Ok);
    EXPECT_TRUE(c.UM_Godkänd);
    // This verdict is a float, not a bool: -1 stands for passed and 0 for failed.
    EXPECT_FLOAT_EQ(c.Effekt_MaxInstallerad_Godkänd, -1.0f);
    EXPECT_TRUE(c.Effekt_Ok);
    c.SpecifikEnergi_ÄrVärde = 80.01f;
    c.UM_Ärvärde = 0.401f;
    c.Effekt_ÄrVärde = 4.51f;
    // The same check object is used again, so this also shows that a new `Calc` replaces the
    // earlier verdicts.
    c.VERSIONSDATA().Calc(c);
    EXPECT_FALSE(c.Energi_Ok);
    EXPECT_FALSE(c.UM_Godkänd);
    EXPECT_FLOAT_EQ(c.Effekt_MaxInstallerad_Godkänd, 0.0f);
    EXPECT_FALSE(c.Effekt_Ok);
}

TEST(BBR_ZoneEditionCalc, ACodeOutsideTheTablesFailsPlainly) {
    BBR_Class c;
    ScriptedUserDialogs ui;
    c.SetVersion(22, ui);
    c.Byggnads_Kod = 102;
    c.zon = 1;
    c.RunFacts.Bv_Totalyta = 100;
    // The actual values are low enough to pass each real limit in the 22 tables; they fail here
    // only because the limit is negative.
    c.SpecifikEnergi_ÄrVärde = 1;
    c.UM_Ärvärde = 0.1f;
    c.VERSIONSDATA().Calc(c);
    EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max, -2021);
    EXPECT_FLOAT_EQ(c.UM_Max, -3021);
    EXPECT_FALSE(c.Energi_Ok);
    EXPECT_FALSE(c.UM_Godkänd);
}

// ---- automatic choices ----

TEST(BBR_ZoneEditionAuto, ElectricHeatingSizeAndZone) {
    ScriptedUserDialogs ui;
    struct Case {
        int edition;
        // For each edition the power it must ignore is set to mislead: 5 kW supply for 22, 5 kW
        // installed for 16. The supply cases work out as 1.0 kW × 1000 / 100 m² = 10 W/m², not
        // above the limit, and 1.1 kW giving 11 W/m², above it.
        float installedKW, supplyKW, area;
        int el;
    };
    // 22 by the installed power (kW); 16 and 19 by the supply's power per m² above 10 W/m².
    for (const Case& k : {Case{22, 0.01f, 5, 100, 0}, Case{22, 0.011f, 0, 100, 1}, Case{16, 5, 1.0f, 100, 0},
                          Case{16, 0, 1.1f, 100, 1}, Case{19, 0, 1.1f, 100, 1}}) {
        BBR_Class c;
        c.SetVersion(k.edition, ui);
        c.Effekt_ÄrVärde = k.installedKW;
        c.RunFacts.MaxPower_ElectricKW = k.supplyKW;
        c.RunFacts.Bv_Totalyta = k.area;
        c.VERSIONSDATA().AutoChoices(c);
        EXPECT_EQ(c.ElUppvärmt, k.el) << k.edition << " " << k.installedKW << " " << k.supplyKW;
        EXPECT_FLOAT_EQ(c.Kylmultiplikator_Eluppvärmd, 1);
        EXPECT_FLOAT_EQ(c.Kylmultiplikator_EjEluppvärmd, 3);
    }
    BBR_Class c;
    c.SetVersion(22, ui);
    // The size limit is strict: 50 m² still gives 0, and 50.5 m² further down gives 1.
    c.RunFacts.Bv_Totalyta = 50;
    c.RunFacts.SiteZone = 2.5f;  // halves to the even number
    c.VERSIONSDATA().AutoChoices(c);
    EXPECT_EQ(c.NormalStorlek, 0);
    EXPECT_EQ(c.zon, 2);
    c.RunFacts.Bv_Totalyta = 50.5f;
    c.RunFacts.SiteZone = 3.0f;
    c.VERSIONSDATA().AutoChoices(c);
    EXPECT_EQ(c.NormalStorlek, 1);
    EXPECT_EQ(c.zon, 3);
    // The user's choices stay when the switches are off.
    c.ElUppvärmt_Auto = c.NormalStorlek_Auto = c.Zon_Auto = 0;
    c.ElUppvärmt = 1;
    c.RunFacts.Bv_Totalyta = 10;
    // With the switches on, 10 m² and site zone 1 would give size 0 and zone 1, so the values kept
    // below can only be the earlier ones.
    c.RunFacts.SiteZone = 1.0f;
    c.VERSIONSDATA().AutoChoices(c);
    EXPECT_EQ(c.ElUppvärmt, 1);
    EXPECT_EQ(c.NormalStorlek, 1);
    EXPECT_EQ(c.zon, 3);
    // 16 never takes the zone from the site and clears the switch.
    BBR_Class d;
    d.SetVersion(16, ui);
    d.zon = 2;
    d.RunFacts.Bv_Totalyta = 100;
    d.RunFacts.SiteZone = 3.0f;
    d.VERSIONSDATA().AutoChoices(d);
    EXPECT_EQ(d.zon, 2);
    EXPECT_EQ(d.Zon_Auto, 0);
    // Without floor area the test per m² cannot be made.
    d.RunFacts.Bv_Totalyta = 0;
    // 16 divides the supply's power by the area, so a zero area has to be refused before the
    // division.
    EXPECT_THROW(d.VERSIONSDATA().AutoChoices(d), RangeError);
}

}  // namespace
}  // namespace kd7
