// The FEBY12 criteria: the site table and its search, the passive-house and
// mini-energy-house figures and requirements on small hand-made buildings,
// the zero-energy balance, and the project-file section.
#include "model/regulation/FEBY12_class.h"

#include "platform/Errors.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace kd7 {
namespace {

// ---- site table ----

TEST(Feby12Table, HoldsEveryRowAsPublished) {
    // Row, name, class 1, class 12, Heavy_max, Tmark; transcribed from the table.
    struct R {
        // tmark may hold -999, as in rows 2, 4 and 13; the loop compares that marker like an
        // ordinary figure. Only classes 1 and 12 are listed per row, so a wrong value in between
        // shows up only in the two full rows further down.
        int row;
        const char* name;
        float h1, h12, max, tmark;
    };
    const std::vector<R> rows{
        {1, "Kiruna Flygplats", -30.3f, -24.3f, 17.8f, -7.3f},  {2, "Jokkmokk", -34.8f, -28.1f, 18.7f, -999},
        {3, "Luleå", -27.7f, -22.4f, 17.4f, -4.6f},             {4, "Lycksele", -30, -25, 18, -999},
        {5, "Umeå Flygplats", -24.5f, -19.5f, 17, -2.8f},       {6, "Östersund/Frösön", -25.3f, -19, 17, -3.5f},
        {7, "Sundsvalls Flygplats", -24.4f, -19.6f, 16.7f, -2}, {8, "Sveg", -29.3f, -22.9f, 17.5f, -4.7f},
        {9, "Malung", -26.9f, -20.8f, 17, -3.6f},               {10, "Falun", -23, -18.6f, 16.5f, -1.8f},
        {11, "Uppsala", -18.9f, -14.4f, 15.6f, 0.1f},           {12, "Stockholm Bromma", -17.1f, -12.7f, 15.2f, 0.9f},
        {13, "Södertälje", -16.2f, -11.8f, 15, -999},           {14, "Örebro", -19, -13.6f, 15.4f, 1.9f},
        {15, "Karlstad", -19.1f, -14.3f, 16, 0.3f},             {16, "Norrköping", -16.6f, -12, 15, 1.5f},
        {17, "Linköping", -17.6f, -11.9f, 15, 1.5f},            {18, "Såtenäs", -15.5f, -11.3f, 15, 0.9f},
        {19, "Säve", -14.6f, -10.6f, 15, 4},                    {20, "Jönköpings Flygplats", -17.5f, -12.8f, 15.2f, 1.3f},
        {21, "Visby", -10.5f, -8.2f, 15, 2.9f},                 {22, "Västervik", -15.1f, -10.9f, 15, 2},
        {23, "Växjö", -14.4f, -10.6f, 15, 1.4f},                {24, "Kalmar", -13.3f, -10, 15, 2.2f},
        {25, "Ronneby/Bredåkra", -12.7f, -9.2f, 15, 2.4f},      {26, "Lund", -11.6f, -7.9f, 15, 3.2f},
    };
    const FEBY12_class t;
    // The loop walks the local list, not the table, so a row added to the table alone would go
    // unseen without this count.
    ASSERT_EQ(t.DUT_Antal, 26);
    for (const R& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(t.DUT_ORT(r.row), r.name);
        EXPECT_EQ(t.DUT_DUT(r.row, 1), r.h1);
        EXPECT_EQ(t.DUT_DUT(r.row, 12), r.h12);
        EXPECT_EQ(t.DUT_max(r.row), r.max);
        EXPECT_EQ(t.DUT_Tmark(r.row), r.tmark);
    }
    // Two full rows, class by class.
    const float bromma[12] = {-17.1f, -16.5f, -16, -15, -14.8f, -14.3f, -14.1f, -13.7f, -13.8f, -13.2f, -12.9f, -12.7f};
    const float lund[12] = {-11.6f, -10.6f, -10.1f, -10, -9.8f, -9.4f, -9.4f, -9.1f, -8.8f, -8.5f, -8.2f, -7.9f};
    // Classes count from 1 and the arrays from 0, hence h - 1. The values need not rise at each
    // step: Bromma goes from −13.7 in class 8 to −13.8 in class 9, so a check for rising order
    // would fail.
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(t.DUT_DUT(12, h), bromma[h - 1]);
        EXPECT_EQ(t.DUT_DUT(26, h), lund[h - 1]);
    }
}

TEST(Feby12Table, OutsideTheTableIsAMarkerOrAnIndexError) {
    FEBY12_class t;
    // Reading with two arguments answers −9999 for a bad row or class, while the form with a
    // value, the name lookup and SetOneRow throw. A caller that only reads must therefore test for
    // the marker.
    EXPECT_EQ(t.DUT_DUT(27, 12), -9999.0f);
    EXPECT_EQ(t.DUT_DUT(1, 13), -9999.0f);
    EXPECT_EQ(t.DUT_DUT(0, 1), -9999.0f);
    EXPECT_THROW(t.DUT_DUT(27, 1, 5.0f), RangeError);
    EXPECT_THROW(t.DUT_ORT(0), RangeError);
    EXPECT_THROW(t.SetOneRow("X", 1, 1, {}, 0, 0), RangeError);
    EXPECT_EQ(t.ValInfo(0), "Ingen info för 0");
    EXPECT_EQ(t.ValInfo(27), "Ingen info för 27");
    // The text runs from the class 1 value to the class 12 value. The decimal sign is a comma
    // unless the second argument gives another, as the next line does.
    EXPECT_EQ(t.ValInfo(1), "-30,3 till -24,3 °C");
    EXPECT_EQ(t.ValInfo(26, '.'), "-11.6 till -7.9 °C");
}

TEST(Feby12Table, FindsASiteByNameFirstThenByPosition) {
    const FEBY12_class t;
    // The coordinates lie far north of Lund, so 26 can only come from the name, matched without
    // regard to case. Longitudes east of Greenwich are passed as negative numbers throughout.
    EXPECT_EQ(t.GetIndex("lund", 67.82, -20.33), 26);
    EXPECT_EQ(t.GetIndex("LUND", 0, 0), 26);
    // Luleå's coordinates under another name: row 3.
    EXPECT_EQ(t.GetIndex("Boden", 65.55, -22.13), 3);
    EXPECT_EQ(t.GetIndex("x", 55.6, -13.4), 26);
    // The four towns that shared a neighbour's coordinates are found by their own.
    for (int row : {4, 10, 22, 23}) {
        SCOPED_TRACE(row);
        // With a row's own coordinates its distance is 0, so another row could win only by holding
        // the same pair. That makes this a check that these rows are distinct.
        EXPECT_EQ(t.GetIndex("somewhere", t.Latitude(row), t.Longitude(row)), row);
    }
    // Linköping keeps its place; its former twins no longer tie with it.
    EXPECT_EQ(t.GetIndex("somewhere", 58.4, -15.53), 17);
    // The trace: the sought place, then row 1 and every new candidate.
    std::vector<std::string> lines;
    t.GetIndex("Boden", 65.55, -22.13, [&](const std::string& l) { lines.push_back(l); });
    // A fatal check, because the next lines index the first two entries.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SEEKORT:Boden Dist:0 Latitude:65.55 Longitud:-22.13");
    // rfind with start 0 asks whether the line begins with the text, which leaves Kiruna's
    // distance open.
    EXPECT_EQ(lines[1].rfind("ORT:Kiruna Flygplats Dist:", 0), 0u);
    // The last line traced is the winner, since a line is added only for a new best candidate. The
    // blank after the 0 matters: without it a distance such as 0.4 would match too.
    EXPECT_EQ(lines.back().rfind("ORT:Luleå Dist:0 ", 0), 0u);
}

// ---- passive-house and mini-energy-house criteria ----

Feby12Facts SmallBuilding() {
    // The shared starting point: tests change single facts on their own copy. The area of 100 m²
    // stays below the 400 m² limit above which the heat-loss requirement gets an addition.
    Feby12Facts f;
    f.floorArea = 100;
    f.volume = 250;
    f.leaking = 0.5f;
    f.envelope = 300;
    f.um = 0.2f;
    f.designTemp = {-15, -15};
    // Efficiency 0.8 at −15 °C: the exhaust leaves at −15 + 0.2 × 36.
    for (auto& w : f.recoveryTemp) w = {-7.8f, -7.8f};
    // The outer index is workdays, then weekend; the inner pair is day (10 hours), then night (14
    // hours). All four are equal here, so neither the hours nor the week split affects a result
    // unless a test changes them.
    for (auto& w : f.flow) w = {0.35f, 0.35f};
    // Table row 12 (Stockholm Bromma) and climate zone 2.
    f.link = Feby12Facts::Link{12, 2};
    return f;
}

TEST(Feby12Criteria, VentilationUsesTheWeekendOnlyWithAWeekSplit) {
    Feby12Facts f = SmallBuilding();
    // Weekend flows are double the workday ones and the weekend efficiency differs, so a weekend
    // value used while weekSplit is off would change each result below.
    f.flow = {{{1.0f, 0.5f}, {2.0f, 1.0f}}};
    // Workdays: the exhaust leaves at 0 °C (efficiency 1 − 15/36 = 7/12);
    // weekends at the outdoor temperature (efficiency 1, no ventilation loss).
    f.recoveryTemp = {{{0.0f, 0.0f}, {-15.0f, -15.0f}}};
    FEBY12_PAM_Class p("Passivhus");
    // (1.0 × 10 + 0.5 × 14) / 24 × 100 m².
    EXPECT_NEAR(p.VentilationsFlöde(&f), 70.8333, 1e-3);
    EXPECT_NEAR(p.VentilationsEfficiency(&f), 7.0 / 12, 1e-6);
    // (1 − 7/12) × flows × 1.306 × 100, day and night weighted.
    EXPECT_NEAR(p.Qvent(f), (5.0 / 12) * 1.01 * 1.293 * 100 * (1.0 * 10 + 0.5 * 14) / 24, 1e-3);
    f.weekSplit = true;
    // ((10 + 7) × 5 + (20 + 14) × 2) / 168 × 100.
    EXPECT_NEAR(p.VentilationsFlöde(&f), 91.0714, 1e-3);
    // Efficiency is weighted by hours alone: (70 + 48) / 168 ≈ 0.702.
    EXPECT_NEAR(p.VentilationsEfficiency(&f), ((7.0 / 12) * 24 * 5 + 1.0 * 24 * 2) / 168, 1e-6);
    const double work = (5.0 / 12) * (10 + 7), weekend = 0.0 * (20 + 14);
    // The loss is formed per part of the week and only then averaged, giving about 27.5 W/°C.
    // Multiplying the mean flow by the mean efficiency's remainder would give about 35.4, because
    // the weekend's large flow loses nothing.
    EXPECT_NEAR(p.Qvent(f), (work * 5 + weekend * 2) / 168 * 1.01 * 1.293 * 100, 1e-3);
    // An entered flow stays.
    p.VentilationsFlöde_Auto = 0;
    p.VentilationsFlöde_ = 12;
    EXPECT_EQ(p.VentilationsFlöde(&f), 12.0f);
}

TEST(Feby12Criteria, EfficiencyIsOneAtTheIndoorTemperatureAndStaysWithin0To1) {
    struct C {
        float recovery, outdoor, expected;
    };
    // The plain formula is 1 − (recovery − outdoor) / (21 − outdoor), held within 0 and 1. At
    // 21.00005 the divisor is tiny and negative, and the formula alone would end at 0; the
    // expected 1 shows that outdoor temperatures next to 21 are handled separately. Of the others,
    // −20 against −10 gives 1.32, cut to 1, and 30 against −10 gives −0.29, raised to 0.
    for (const C& c : std::vector<C>{{5, 21.00005f, 1}, {5, 20.99995f, 1}, {0, -10, 1 - 10.0f / 31},
                                     {-20, -10, 1}, {30, -10, 0}, {-10, -10, 1}, {21, -10, 0}}) {
        SCOPED_TRACE(c.outdoor);
        EXPECT_NEAR(FEBY12_PAM_Class::Efficiency(c.recovery, c.outdoor), c.expected, 1e-6);
    }
}

TEST(Feby12Criteria, LeakageFormulaAndItsMarkers) {
    FEBY12_PAM_Class p("Passivhus");
    EXPECT_EQ(p.QLäck(), 0.0f);  // both stored fields 0
    p.LäckageFlöde_ = 0.3f, p.AOMSLUT_ = 300;
    // QLäck takes no facts and works on the stored fields, so leakage and envelope area must be in
    // place before the call. Here it gives 6.3.
    EXPECT_NEAR(p.QLäck(), 0.3 * 300 * 0.07, 1e-4);
    p.Koefficient_E = 0;
    // A zero coefficient yields the marker even though the imbalance is still 0.
    EXPECT_EQ(p.QLäck(), -9999.0f);
    p.Koefficient_E = 0.07f, p.OBalans_LäckageFlöde = 10;
    const double D = 1 + (20 / 0.07) * (10 / 0.3) * 300;
    EXPECT_NEAR(p.QLäck(), 0.3 * 300 * 0.07 / (D * D), 1e-12);
    p.LäckageFlöde_ = 0;
    // Zero leakage is a valid 0 as long as there is no imbalance, as at the top of this test; with
    // an imbalance of 10 the result is the marker.
    EXPECT_EQ(p.QLäck(), -9999.0f);
    // The automatic leakage: volume × air changes / 3.6.
    const Feby12Facts f = SmallBuilding();
    // The field was just set to 0, but its flag is still automatic, so the call computes the flow
    // afresh: 125 / 3.6 ≈ 34.72.
    EXPECT_NEAR(p.LäckageFlöde(&f), 250 * 0.5 / 3.6, 1e-4);
}

TEST(Feby12Criteria, HeatLossNumberByHand) {
    Feby12Facts f = SmallBuilding();
    FEBY12_class c;
    // A reference into c, so the settings below are made on the same object that c holds; c itself
    // is passed along for the site table.
    FEBY12_PAM_Class& p = c.Passivhus;
    p.SetDVUT_12(-16);
    p.LäckageFlöde_Auto = 0, p.LäckageFlöde_ = 0.3f;
    p.AOMSLUT_Auto = 0, p.AOMSLUT_ = 300;
    // Transmission 300 × 0.2 = 60; leakage 0.3 × 300 × 0.07 × 1.306 = 8.2274;
    // ventilation (1 − 0.8) × 0.35 × 1.306 × 100 = 9.1415 W/°C; × 37 K / 100 m².
    const auto v = p.VFTdvut(f, c);
    ASSERT_TRUE(v);
    // Two design temperatures meet here: the efficiency of 0.8 comes from the building's −15 °C,
    // while the 37 K is 21 − (−16) from the entered value. The result is about 28.63 W/m².
    EXPECT_NEAR(*v, 37 * (60 + 8.22736 + 9.14151) / 100, 1e-3);
    // The entered design temperature wins while the zone stays automatic.
    EXPECT_EQ(p.DVUT_12(&f, c), -16.0f);
    EXPECT_EQ(p.Klimatzon(&f), 2);
    // SetDVUT_12 turns off only its own automatic flag; the zone still follows the link row.
    EXPECT_EQ(p.Klimatzon_Auto, 1);
    // No floor area: not available, no division.
    f.floorArea = 0;
    EXPECT_FALSE(p.VFTdvut(f, c));
    // The area is put back first, so that the next refusal can come only from the coefficient. The
    // −9999 that QLäck then returns must not be added into the sum as if it were a loss.
    f.floorArea = 100;
    p.Koefficient_E = 0;
    EXPECT_FALSE(p.VFTdvut(f, c));
}

TEST(Feby12Criteria, SiteZoneAndDesignTemperatureFollowTheLinkRow) {
    Feby12Facts f = SmallBuilding();
    FEBY12_class c;
    FEBY12_PAM_Class& p = c.Passivhus;
    EXPECT_EQ(p.Ort(&f, c), 12);
    EXPECT_EQ(p.DVUT_12(&f, c), -12.7f);
    EXPECT_EQ(p.DVUT_12_, -12.7f);  // stored back
    f.link = Feby12Facts::Link{40, 3};
    // Row 40 is past the 26 rows of the table, so the table's own marker comes through.
    EXPECT_EQ(p.DVUT_12(&f, c), -9999.0f);
    f.link.reset();
    EXPECT_EQ(p.Ort(&f, c), 0);
    EXPECT_EQ(p.Klimatzon(&f), 0);
    // Without a link row this reader answers a plain 0, which is not a temperature. CalcFeby12,
    // tested next, reports the same case as not available.
    EXPECT_EQ(p.DVUT_12(&f, c), 0.0f);
}

// A site the link file does not know: no design temperature, no heat-loss
// number and no requirement, none of them a figure (not 0 °C, not −997).
TEST(Feby12Criteria, ASiteWithoutLinkRowGivesNoFigureOfItsDesignTemperature) {
    // One area on each side of 400 m²: above it the addition of 2 could turn a −999 marker into
    // −997, which would pass for a figure.
    for (const float area : {100.0f, 500.0f}) {
        SCOPED_TRACE(area);
        Feby12Facts f = SmallBuilding();
        f.floorArea = area;
        f.link.reset();
        FEBY12_class c;
        const Feby12Figures r = CalcFeby12(c, f);
        EXPECT_FALSE(Feby12Available(r.designTemp));
        EXPECT_FALSE(r.passiveHeatLoss.has_value());
        EXPECT_FALSE(r.miniHeatLoss.has_value());
        EXPECT_FALSE(Feby12Available(r.passiveHeatLossLimit));
        EXPECT_FALSE(Feby12Available(r.miniHeatLossLimit));
        EXPECT_FALSE(Feby12Available(r.passiveEnergyLimit));
        // A typed design temperature stands without the row.
        FEBY12_class typed;
        typed.Passivhus.SetDVUT_12(-20);
        EXPECT_EQ(CalcFeby12(typed, f).designTemp, -20.0f);
    }
}

TEST(Feby12Criteria, HeatLossRequirementAndItsAdditions) {
    FEBY12_class c;
    Feby12Facts f = SmallBuilding();
    struct C {
        const char* style;
        int method, zone;
        float area, hours, expected;
    };
    // Method 0 starts from 17, 16 or 15 by zone; method 1 starts from 12.3 + 0.0227 × 12.7 =
    // 12.588. An area strictly above 400 m² adds 2, 70 operating hours add 0.4 where 60 add
    // nothing, and the mini-energy style adds 5. The longest case is thus 12.588 + 2 + 0.4 + 5 =
    // 19.988. An unknown zone gives −999 under method 0, an unknown style −9999.
    const std::vector<C> cases{
        {"Passivhus", 0, 1, 100, 40, 17},      {"Passivhus", 0, 2, 100, 40, 16},
        {"Passivhus", 0, 3, 100, 40, 15},      {"Passivhus", 0, 4, 100, 40, -999},
        {"Passivhus", 0, 3, 400, 40, 15},      {"Passivhus", 0, 3, 400.1f, 40, 17},
        {"Passivhus", 0, 3, 100, 60, 15},      {"Passivhus", 0, 3, 100, 70, 15.4f},
        {"MiniEnergihus", 0, 3, 100, 40, 20},  {"Villa", 0, 3, 100, 40, -9999},
        {"Passivhus", 1, 3, 100, 40, 12.3f + 0.0227f * 12.7f},  // 12.588
        {"MiniEnergihus", 1, 3, 500, 70, 12.3f + 0.0227f * 12.7f + 2 + 0.4f + 5},
        // Without a zone the additions leave the marker as it is (not −997 or −994).
        {"Passivhus", 0, 0, 500, 70, -999},    {"MiniEnergihus", 0, 4, 100, 40, -999},
    };
    for (const C& k : cases) {
        SCOPED_TRACE(std::string(k.style) + " " + std::to_string(k.zone) + " " + std::to_string(k.area));
        FEBY12_PAM_Class p(k.style);
        p.Clear(&f, c);
        p.CalcMethod_I = static_cast<std::int16_t>(k.method);
        // The zone and site set here replace those of the link row, so one building serves all the
        // cases.
        p.SetKlimatzon(static_cast<std::int16_t>(k.zone));
        p.SetOrt(12);  // Bromma, −12.7 °C
        p.Verksamhetstid = k.hours;
        f.floorArea = k.area;
        EXPECT_NEAR(p.Krav_Värmeförlusttal(&f, c), k.expected, 1e-4);
    }
}

TEST(Feby12Criteria, EnergyRequirementByHeatingKindZoneStyleAndArea) {
    Feby12Facts f = SmallBuilding();
    struct C {
        const char* style;
        int el, mixed, zone;
        float area, expected;
    };
    // With both heating flags on, the mixed limit applies: zone 2 gives 68. The area step lies
    // strictly above 400 m², so exactly 400 keeps the small-building limit of 54. An unknown zone
    // or style gives −9999.
    const std::vector<C> cases{
        {"MiniEnergihus", 1, 0, 2, 500, 37}, {"Passivhus", 1, 0, 1, 100, 29},  {"Passivhus", 1, 0, 3, 100, 25},
        {"Passivhus", 0, 1, 1, 100, 73},     {"Passivhus", 1, 1, 2, 100, 68},  {"MiniEnergihus", 0, 1, 3, 401, 88},
        {"Passivhus", 0, 0, 1, 100, 58},     {"Passivhus", 0, 0, 2, 400, 54},  {"MiniEnergihus", 0, 0, 3, 500, 75},
        {"Passivhus", 0, 0, 0, 100, -9999},  {"Other", 0, 0, 2, 100, -9999},
    };
    for (const C& k : cases) {
        SCOPED_TRACE(std::string(k.style) + " zone " + std::to_string(k.zone));
        FEBY12_PAM_Class p(k.style);
        p.El_värmd = static_cast<std::int16_t>(k.el), p.Blandade = static_cast<std::int16_t>(k.mixed);
        p.SetKlimatzon(static_cast<std::int16_t>(k.zone));
        f.floorArea = k.area;
        EXPECT_EQ(p.Krav_MaxElFörbrukning(&f), k.expected);
    }
}

TEST(Feby12Criteria, DeliveredEnergyByCarrierAndUnit) {
    Feby12Facts f = SmallBuilding();
    f.resultElectricity = 20;
    // Each unit holds carrier, amount, unit text and conversion factor. Carrier 3 counts as
    // electricity, 1 as district heating, 4 and 5 as other fuels. The factor 9960 on a "KWH" unit
    // is there to spoil the sum if it were ever used for a known unit text.
    f.units = {{3, 5, "KWH", 9960}, {3, 2000, "Wh", 1}, {1, 0.04f, "MWh", 1}, {5, 3, "m3", 9.96f}, {4, 1, "kwh", 1}};
    FEBY12_PAM_Class p("Passivhus");
    EXPECT_NEAR(p.E_el(&f), 20 + 5 + 2, 1e-4);      // "KWH" counts as kWh
    EXPECT_NEAR(p.E_fjv(&f), 40, 1e-3);             // 0.04 MWh
    EXPECT_NEAR(p.E_ö(&f), 3 * 9.96 + 1, 1e-4);     // another text uses the unit's factor
    p.E_kyla_ = 4;
    p.Blandade = 1;
    p.SetSumEnergy(&f);
    // 67.5 + 32 + 30.88 + 1.6 = 131.98. SetSumEnergy stores its result in E_sum_, so it has to be
    // called again after each change of a flag.
    EXPECT_NEAR(p.E_sum_, 2.5 * 27 + 0.8 * 40 + 30.88 + 0.4 * 4, 1e-3);
    p.El_värmd = 1;
    p.SetSumEnergy(&f);
    // Blandade is still 1 here, yet electricity alone is counted, unweighted: in this sum the
    // electric flag goes first, whereas in the requirement the mixed flag does.
    EXPECT_NEAR(p.E_sum_, 27, 1e-4);
    p.El_värmd = 0, p.Blandade = 0;
    p.SetSumEnergy(&f);
    // With neither flag on, the sum is district heating alone.
    EXPECT_NEAR(p.E_sum_, 40, 1e-3);
    // An entered value with the flag off stays.
    p.E_el_Auto = 0, p.E_el_ = 3;
    EXPECT_EQ(p.E_el(&f), 3.0f);
}

TEST(Feby12Criteria, CopyMakesSiteZoneAndDesignTemperatureEntered) {
    Feby12Facts f = SmallBuilding();
    FEBY12_class c;
    FEBY12_PAM_Class s("MiniEnergihus");
    s.Clear(&f, c);
    s.Verksamhetstid = 55, s.UM_Auto = 0, s.UM_ = 0.3f, s.E_kyla_Auto = 0;
    FEBY12_PAM_Class d("Passivhus");
    // The source's site, zone and design temperature are automatic, so the copy resolves them
    // through the facts and the table, then stores them as entered. A later change of the link row
    // no longer moves them. Style comes along as well, so the target takes on the source's
    // requirements.
    d.CopyOf(s, &f, c);
    EXPECT_EQ(d.Style, "MiniEnergihus");
    EXPECT_EQ(d.Ort_, 12);
    EXPECT_EQ(d.Ort_Auto, 0);
    EXPECT_EQ(d.Klimatzon_Auto, 0);
    EXPECT_EQ(d.DVUT_12_, -12.7f);
    EXPECT_EQ(d.DVUT_12_Auto, 0);
    EXPECT_EQ(d.Verksamhetstid, 55.0f);
    EXPECT_EQ(d.UM_Auto, 0);
    EXPECT_EQ(d.E_kyla_Auto, 0);
}

// ---- zero-energy balance ----

TEST(Feby12ZeroEnergy, ClearGivesTheWeightsAndAnEmptyBalance) {
    FEBY12_Nollenergihus_Class z;
    z.E_el_.Till = 9, z.E_kyla_.Qvote = 7, z.DataChecked = true;
    z.Clear();
    EXPECT_FALSE(z.DataChecked);
    const float weights[4] = {2.5f, 1.0f, 0.8f, 0.4f};
    int i = 0;
    // The order must match the weights array, since i moves along with the loop.
    for (const auto* e : {&z.E_el_, &z.E_ö_, &z.E_fjv_, &z.E_kyla_}) {
        EXPECT_EQ(e->Till, 0.0f);
        EXPECT_EQ(e->Från, 0.0f);
        EXPECT_EQ(e->Till_Auto, 1);
        EXPECT_EQ(e->Från_Auto, 1);
        EXPECT_EQ(e->Balans_Qvote(), 0.0);
        EXPECT_EQ(e->Qvote, weights[i++]);
    }
    EXPECT_EQ(z.E_Balans(), 0.0f);
}

TEST(Feby12ZeroEnergy, CopyKeepsTheWeightsAndReadersFollowTheFlags) {
    FEBY12_Nollenergihus_Class s, d;
    // The weight of 9 is a trap: it must not travel with the copy.
    s.E_el_.Qvote = 9, s.E_el_.Till = 4, s.E_el_.Till_Auto = 0, s.E_el_.Från = 1, s.DataChecked = true;
    d.CopyOf(s);
    EXPECT_EQ(d.E_el_.Qvote, 2.5f);
    EXPECT_EQ(d.E_el_.Till, 4.0f);
    EXPECT_EQ(d.E_el_.Till_Auto, 0);
    EXPECT_TRUE(d.DataChecked);
    Feby12Facts f = SmallBuilding();
    f.resultElectricity = 30;
    f.units = {{1, 50, "kWh", 1}};
    EXPECT_EQ(d.E_el(&f).Till, 4.0f);   // entered
    // Besides answering, this call stores the 50 in E_fjv_. E_Sum_Till below takes no facts and
    // adds up stored fields, so without this call its total would be 10 instead of 60.
    EXPECT_EQ(d.E_fjv(&f).Till, 50.0f);  // automatic
    d.E_kyla_.Till = 6;
    EXPECT_EQ(d.E_kyla().Till, 6.0f);
    d.E_el_.Från = 10, d.E_ö_.Från = 5;
    // Delivered 4 + 0 + 50 + 6, exported 10 + 5.
    EXPECT_EQ(d.E_Sum_Till(), 60.0f);
    EXPECT_EQ(d.E_Sum_Från(), 15.0f);
    EXPECT_GT(d.E_Balans(), 0.0f);
    // Delivered minus exported, without weights: 60 − 15. Only Balans_Qvote applies the carrier's
    // weight, giving −15 for electricity below.
    EXPECT_EQ(d.E_Balans(), 45.0f);
    EXPECT_EQ(d.E_el_.Balans_Qvote(), (4.0 - 10.0) * 2.5);
}

// ---- the section ----

std::int16_t I16At(const Bytes& b, std::size_t at) {
    // Low byte first. The cast turns the bytes FF FF, 65535 as an int, into −1; at() throws on an
    // offset beyond the data instead of reading past it.
    return static_cast<std::int16_t>(b.at(at) | (b.at(at + 1) << 8));
}
float F32At(const Bytes& b, std::size_t at) {
    // The bits are gathered in an integer and copied over, because the offsets (2, 14 and others)
    // are not multiples of four and a float pointer into the buffer would not be valid.
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b.at(at + i)) << (8 * i);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

FEBY12_class Edited() {
    FEBY12_class c;
    c.Nollenergihus.DataChecked = true;
    c.Nollenergihus.E_el_.Till = 11, c.Nollenergihus.E_el_.Till_Auto = 0, c.Nollenergihus.E_el_.Från = 3;
    c.Nollenergihus.E_fjv_.Från = 4, c.Nollenergihus.E_fjv_.Från_Auto = 0;
    c.Nollenergihus.E_kyla_.Till = 2;
    FEBY12_PAM_Class& p = c.Passivhus;
    // The setters also turn off the automatic flags, which the section test finds as the 0 after
    // the site number.
    p.DataChecked = true, p.CalcMethod_I = 1, p.SetOrt(17), p.SetKlimatzon(3), p.SetDVUT_12(-13.5f);
    p.Verksamhetstid = 65, p.El_värmd = 1, p.UM_ = 0.25f, p.UM_Auto = 0, p.AOMSLUT_ = 410;
    p.VentilationsFlöde_ = 55, p.VentilationsEfficiency_ = 0.85f, p.LäckageFlöde_ = 0.3f, p.LäckageFlöde_Auto = 0;
    p.OBalans_LäckageFlöde = 2, p.Koefficient_E = 0.05f, p.Koefficient_F = 15, p.E_sum_ = 31;
    p.E_el_ = 21, p.E_ö_ = 1, p.E_fjv_ = 2, p.E_kyla_ = 3, p.E_el_Auto = 0, p.E_kyla_Auto = 0;
    c.Minienergihus.Blandade = 1, c.Minienergihus.E_fjv_Auto = 0, c.Minienergihus.E_fjv_ = 44;
    return c;
}

TEST(Feby12Section, IsWrittenAtItsPlacesAndReadBackFieldForField) {
    const FEBY12_class c = Edited();
    BinaryWriter w;
    c.Save(w);
    const Bytes& b = w.data();
    // 2 bytes for the flag, 4 carriers of 16 bytes and 2 criteria blocks of 96 bytes.
    ASSERT_EQ(b.size(), 258u);
    // True is written as −1, not 1.
    EXPECT_EQ(I16At(b, 0), -1);          // zero-energy DataChecked
    EXPECT_EQ(F32At(b, 2), 11.0f);       // electricity Till
    EXPECT_EQ(I16At(b, 6), 0);           // Till_Auto
    EXPECT_EQ(F32At(b, 8), 3.0f);        // Från
    EXPECT_EQ(F32At(b, 14), 2.5f);       // Qvote
    EXPECT_EQ(F32At(b, 18 + 12), 1.0f);  // other fuels' weight
    EXPECT_EQ(I16At(b, 34 + 10), 0);     // district heating Från_Auto
    EXPECT_EQ(F32At(b, 34 + 12), 0.8f);
    EXPECT_EQ(F32At(b, 50), 2.0f);  // district cooling Till
    EXPECT_EQ(F32At(b, 50 + 12), 0.4f);
    // The passive-house block starts at 2 + 4 × 16 = 66 and the mini-energy block 96 bytes later.
    const std::size_t P = 66, M = 162;
    EXPECT_EQ(I16At(b, P + 0), -1);
    EXPECT_EQ(I16At(b, P + 2), 1);
    EXPECT_EQ(I16At(b, P + 4), 17);
    EXPECT_EQ(I16At(b, P + 6), 0);
    EXPECT_EQ(I16At(b, P + 8), 3);
    EXPECT_EQ(F32At(b, P + 12), -13.5f);
    EXPECT_EQ(F32At(b, P + 18), 65.0f);
    EXPECT_EQ(I16At(b, P + 22), 1);
    EXPECT_EQ(F32At(b, P + 26), 0.25f);
    EXPECT_EQ(I16At(b, P + 30), 0);
    EXPECT_EQ(F32At(b, P + 32), 410.0f);
    EXPECT_EQ(F32At(b, P + 38), 55.0f);
    EXPECT_EQ(F32At(b, P + 44), 0.85f);
    EXPECT_EQ(F32At(b, P + 50), 0.3f);
    EXPECT_EQ(I16At(b, P + 54), 0);
    EXPECT_EQ(F32At(b, P + 56), 2.0f);
    EXPECT_EQ(F32At(b, P + 60), 0.05f);
    EXPECT_EQ(F32At(b, P + 64), 15.0f);
    EXPECT_EQ(F32At(b, P + 68), 31.0f);
    // Four energies follow one another from +72, then their four flags from +88 in the same order;
    // E_fjv_ is third in both, hence +80 and +92 in the mini-energy block.
    EXPECT_EQ(F32At(b, P + 72), 21.0f);
    EXPECT_EQ(F32At(b, P + 84), 3.0f);
    EXPECT_EQ(I16At(b, P + 88), 0);
    EXPECT_EQ(I16At(b, P + 94), 0);
    EXPECT_EQ(I16At(b, M + 24), 1);       // Blandade
    EXPECT_EQ(F32At(b, M + 80), 44.0f);   // E_fjv_
    EXPECT_EQ(I16At(b, M + 92), 0);       // E_fjv_Auto
    EXPECT_EQ(F32At(b, M + 60), 0.07f);   // default shielding coefficients
    EXPECT_EQ(F32At(b, M + 18), 40.0f);   // default operating time

    FEBY12_class r;
    BinaryReader in(b);
    r.load(in);
    // load must take exactly what Save wrote, or whatever follows in the project file would be
    // read from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(r.SameCriteria(c));
    // Style has no place in the 96 bytes, so it must survive the load from the object's own
    // construction.
    EXPECT_EQ(r.Passivhus.Style, "Passivhus");
    EXPECT_EQ(r.Minienergihus.Style, "MiniEnergihus");
}

TEST(Feby12Section, ACutSectionChangesNothing) {
    BinaryWriter w;
    Edited().Save(w);
    Bytes cut = w.data();
    // Only the last byte is missing, half of the final flag. A load that assigned fields as it
    // read them would have changed almost everything before failing, so all values must be read
    // before any is stored.
    cut.resize(257);
    FEBY12_class r;
    const FEBY12_class before = r;
    BinaryReader in(cut);
    EXPECT_THROW(r.load(in), FormatError);
    EXPECT_TRUE(r.SameCriteria(before));
    // The user reads why in the chosen language.
    test::ExpectRefusedInBothLanguages(
        [&] {
            // A fresh reader, since the failed load may have moved the first one.
            BinaryReader again(cut);
            r.load(again);
        },
        "cut short (257 of 258 bytes)", "tar slut för tidigt (257 av 258 byte)");
}

TEST(Feby12Section, TheNamesSectionIsNoCriteriaSection) {
    BinaryWriter names;
    // Text is stored as 16-bit characters, so this section opens with 49, the code of '1', where a
    // criteria section opens with its DataChecked flag.
    for (char ch : std::string("1:0:0")) names.i16(ch);
    names.i16(0);
    EXPECT_FALSE(FEBY12_class::SectionFollows(BinaryReader(names.data())));
    BinaryWriter w;
    FEBY12_class().Save(w);
    EXPECT_TRUE(FEBY12_class::SectionFollows(BinaryReader(w.data())));
    BinaryWriter e;
    Edited().Save(e);
    // The edited section opens with −1 and the untouched one with 0; both must be recognised.
    EXPECT_TRUE(FEBY12_class::SectionFollows(BinaryReader(e.data())));
}

}  // namespace
}  // namespace kd7
