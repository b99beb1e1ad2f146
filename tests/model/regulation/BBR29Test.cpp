// The primary-energy editions 29 to 33: every row of their limit and factor
// tables, the additions with the conditions they record, and the verdicts
// of `Calc`. Expected values are read from the regulation's tables and
// worked out by hand.
#include "model/regulation/BBR29.h"

#include "model/regulation/BBR_Class.h"
#include "model/regulation/BBRText13Sheet.h"
#include "base/FormatPattern.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <PrintedSums.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// The maps below are read with `at`, which throws on a missing key, so each of them must have a
// row for each of these codes.
const std::vector<int> kCodes{100, 101, 110, 111, 200, 201, 210, 211, 300, 301, 310, 311};

TEST(BBR29Tables, EveryRowOfTheLimitTables) {
    // The last digit makes no difference to the energy limit here: 110 and 111 both have 90. 9999
    // stands for no requirement, as for 100, 101, 300 and 301.
    const std::map<int, float> energy{{100, 9999}, {101, 9999}, {110, 90}, {111, 90}, {200, 75}, {201, 75},
                                      {210, 75},   {211, 75},   {300, 9999}, {301, 9999}, {310, 70}, {311, 70}};
    const std::map<int, float> um{{100, 0.3f}, {101, 0.3f}, {110, 0.3f}, {111, 0.3f}, {200, 0.4f}, {201, 0.4f},
                                  {210, 0.4f}, {211, 0.4f}, {300, 0.4f}, {301, 0.4f}, {310, 0.5f}, {311, 0.5f}};
    // Leakage is the one table here where the last digit counts: 200 has 0.6 but 201 has 9.25.
    const std::map<int, float> leak{{100, 0.6f},  {101, 0.6f},  {110, 0.6f},  {111, 0.6f},  {200, 0.6f},  {201, 9.25f},
                                    {210, 9.25f}, {211, 9.25f}, {300, 9.25f}, {301, 9.25f}, {310, 9.25f}, {311, 9.25f}};
    // Installed power at geographic factor 1.0, 1.5 and 0.8 (raised to 1.0).
    const std::map<int, bool> power{{100, false}, {101, false}, {110, true}, {111, true}, {200, true}, {201, true},
                                    {210, true},  {211, true},  {300, false}, {301, false}, {310, true}, {311, true}};
    for (int code : kCodes) {
        SCOPED_TRACE(code);
        EXPECT_FLOAT_EQ(BBR29::GetMaxPrimärenergital(code), energy.at(code));
        // The zone is accepted but does not change a limit found in the table. It shows only in
        // the negative key values for unknown codes further down.
        for (int zone : {0, 1, 4}) {
            EXPECT_FLOAT_EQ(BBR29::U_medel(code, zone), um.at(code));
            EXPECT_FLOAT_EQ(BBR29::Luftläckage(code, zone), leak.at(code));
        }
        if (power.at(code)) {
            EXPECT_FLOAT_EQ(BBR29::GetMaxInstalleradEffekt(code, 1.0f), 4.5f);
            // The limit grows by 1.7 kW per whole unit of the factor above 1: 4.5 + 1.7 × 0.5 =
            // 5.35.
            EXPECT_FLOAT_EQ(BBR29::GetMaxInstalleradEffekt(code, 1.5f), 5.35f);
            EXPECT_FLOAT_EQ(BBR29::GetMaxInstalleradEffekt(code, 0.8f), 4.5f);
        } else {
            // The 9999 of a type without a requirement is not scaled, even at factor 1.5.
            EXPECT_FLOAT_EQ(BBR29::GetMaxInstalleradEffekt(code, 1.5f), 9999);
        }
    }
    // Codes outside the tables fail every positive value.
    EXPECT_FLOAT_EQ(BBR29::GetMaxPrimärenergital(102), -1102);
    // The power lookup answers an unknown code with 0, not with a negative key. The U and leakage
    // keys are code × 10 + 2000 + zone: 1020 + 2000 + 0 = 3020 and 1020 + 2000 + 3 = 3023.
    EXPECT_FLOAT_EQ(BBR29::GetMaxInstalleradEffekt(102, 1.2f), 0);
    EXPECT_FLOAT_EQ(BBR29::U_medel(102, 0), -3020);
    EXPECT_FLOAT_EQ(BBR29::Luftläckage(102, 3), -3023);
    // 31 and the last argument 1 make code 311. Its 0.5 is shared only with 310, so a wrongly
    // built code would show.
    EXPECT_FLOAT_EQ(BBR29::U_medel_X(31, 0, 1), 0.5f);  // code 311
}

TEST(BBR29Tables, EveryRowOfTheFactorTables) {
    // Fuel number: name, primary-energy factor, weighting factor.
    struct Row {
        int nr;
        const char* name;
        // The two factors must be kept apart: they differ for the fuels 3 to 22, for instance 0.3
        // and 0.6 for number 3, and agree only for numbers 1 and 2.
        float pe, w;
    };
    const std::vector<Row> rows{
        {1, "EL", 1.8f, 1.8f},
        {2, "FJÄRRVÄRME", 0.7f, 0.7f},
        {3, "FJÄRRKYLA", 0.3f, 0.6f},
        {4, "BIOBRÄNSLE", 1.1f, 0.6f},
        {5, "OLJA", 1.1f, 1.8f},
        {6, "GAS", 1.1f, 1.8f},
        {7, "GASOL", 1.0f, 1.8f},
        {8, "NATURGAS", 1.0f, 1.8f},
        {9, "STADSGAS", 1.0f, 1.8f},
        {10, "PELLETS (LUFTTORKAD, 1TON=1,5M³)", 1.0f, 1.8f},
        {11, "FLIS, STJÄLPT MÅTT LUFTTORKAT (30*2)", 1.0f, 1.8f},
        {12, "FLIS, STJÄLPT MÅTT FÄRSK (50*2)", 1.0f, 1.8f},
        {13, "TORV, FUKTHALT 50*2 (LUFTTORKAT)", 1.0f, 1.8f},
        {14, "KÄRNBRÄNSLE", 1.0f, 1.8f},
        {15, "ELDNINGSOLJA (E1)", 1.0f, 1.8f},
        {16, "ELDNINGSOLJA (E2)", 1.0f, 1.8f},
        {17, "ELDNINGSOLJA (E3)", 1.0f, 1.8f},
        {18, "ELDNINGSOLJA (E4)", 1.0f, 1.8f},
        {19, "ELDNINGSOLJA (E5)", 1.0f, 1.8f},
        {20, "STENKOL", 1.0f, 1.8f},
        {21, "KOKS", 1.0f, 1.8f},
        {22, "VED", 1.0f, 1.8f},
    };
    // The three edition objects must hold the same factors, so each row is checked in all of them,
    // by number and by name.
    for (int group : {29, 30, 31}) {
        const BBR29 e(group);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(group) + " " + r.name);
            // The name has to match the table's text in full, including commas, brackets and
            // signs, since the number is found from that text alone.
            EXPECT_EQ(BBR29::FuelNrOfName(r.name), r.nr);
            EXPECT_FLOAT_EQ(e.PrimärenergifaktorNr(r.nr), r.pe);
            EXPECT_FLOAT_EQ(e.ViktningsfaktorNr(r.nr), r.w);
            EXPECT_FLOAT_EQ(*e.PrimärenergifaktorNamn(r.name), r.pe);
            EXPECT_FLOAT_EQ(*e.ViktningsfaktorNamn(r.name), r.w);
            // The carriers 1..6 are the first fuel numbers.
            if (r.nr <= 6) {
                EXPECT_FLOAT_EQ(*e.Primärenergifaktor(r.nr), r.pe);
                EXPECT_FLOAT_EQ(*e.Viktningsfaktor(r.nr), r.w);
            }
        }
        // No fuel: no factor, so that such a unit is named rather than weighted 0.
        EXPECT_FALSE(e.Primärenergifaktor(0));
        EXPECT_FALSE(e.Viktningsfaktor(0));
        // 7 is a valid fuel number but not a carrier, so the lookup by carrier gives no value for
        // it, while the lookup by fuel number above gives 1.8.
        EXPECT_FALSE(e.Viktningsfaktor(7));
        // A known name with factor 0 differs from an unknown name: this one returns a value that
        // happens to be 0, an unknown one returns no value at all.
        EXPECT_FLOAT_EQ(*e.ViktningsfaktorNamn("INGET BRÄNSLE"), 0);
        EXPECT_FLOAT_EQ(*e.PrimärenergifaktorNamn("VÄRME"), 1.0f);
    }
}

TEST(BBR29Tables, NamesAreFoundInAnyCaseAndAnUnknownOneIsSaid) {
    const BBR29 e;
    // Two empty results would also compare equal here; that "EL" is found at all is shown by the
    // factor table test. The next lines compare with numbers, and "fjärrvärme" also needs its ä
    // matched to Ä.
    EXPECT_EQ(e.PrimärenergifaktorNamn("el"), e.PrimärenergifaktorNamn("EL"));
    EXPECT_EQ(e.ViktningsfaktorNamn("fjärrvärme"), 0.7f);
    EXPECT_EQ(e.ViktningsfaktorNamn("Biobränsle"), 0.6f);
    EXPECT_FALSE(e.PrimärenergifaktorNamn("Vätgas"));
    EXPECT_FALSE(e.ViktningsfaktorNamn(""));
    EXPECT_FALSE(BBR29::FuelNrOfName("Vätgas"));
    // The lookups by number return a plain float and answer 0 outside 1..22, unlike those by name,
    // which return an empty result. A caller that needs to tell "unknown" from 0 must use the name
    // or the carrier.
    EXPECT_FLOAT_EQ(e.PrimärenergifaktorNr(23), 0);
    EXPECT_FLOAT_EQ(e.PrimärenergifaktorNr(0), 0);
    EXPECT_FLOAT_EQ(e.ViktningsfaktorNr(-1), 0);
}

TEST(BBR29Tables, AStoredFactorBelongsToItsObjectOnly) {
    BBR29 a(29);
    const BBR29 b(30);
    // The factor is stored by name, in any case, and read back below through carrier 2, so both
    // ways must reach the same entry.
    EXPECT_TRUE(a.SetViktningsfaktor("fjärrvärme", 0.5f));
    EXPECT_FALSE(a.SetViktningsfaktor("Vätgas", 0.5f));
    EXPECT_FLOAT_EQ(*a.Viktningsfaktor(2), 0.5f);
    EXPECT_FLOAT_EQ(*b.Viktningsfaktor(2), 0.7f);
    // The copy is taken between the two changes: it must have the stored 0.5, not the table's 0.7,
    // and must not follow the later 0.9.
    const auto copy = a.Clone();
    a.SetViktningsfaktor("FJÄRRVÄRME", 0.9f);
    EXPECT_FLOAT_EQ(*copy->Viktningsfaktor(2), 0.5f);
}

TEST(BBR29Tables, AirFlowBeyondItsThreshold) {
    // The second argument is the highest flow that counts: 1.0 - 0.35 = 0.65. With -1 there is no
    // cap, and 1.2 - 0.35 = 0.85. A flow of exactly 0.35 gives 0.
    EXPECT_FLOAT_EQ(BBR29::Get_ÖverLuftflöde(1.2f, 1), 0.65f);
    EXPECT_FLOAT_EQ(BBR29::Get_ÖverLuftflöde(1.2f, -1), 0.85f);
    EXPECT_FLOAT_EQ(BBR29::Get_ÖverLuftflöde(0.35f, 1), 0);
    EXPECT_FLOAT_EQ(BBR29::Get_ÖverArea(200), 70);
    EXPECT_FLOAT_EQ(BBR29::Get_ÖverArea(130), 0);
}

// A check ready for the edition's `Calc`: building code, heated area,
// geographic factor and the actual values.
BBR_Class CheckOf(int code, float area, float geo, float flow = 0.3f, float designFlow = 0.3f) {
    BBR_Class c;
    c.Byggnads_Kod = static_cast<std::int16_t>(code);
    c.RunFacts.Bv_Totalyta = area;
    c.Primärenergifaktor_Ort = geo;
    // The default flows of 0.3 lie below the 0.35 threshold, so a test gets a flow addition only
    // when it asks for one.
    c.Luftflöde_ÄrVärde = flow;
    c.Luftflöde_DVUT_ÄrVärde = designFlow;
    // Below 35, so the flat size does not block the flow additions unless a test changes it.
    c.Atemp_LägenhetMax = 30;
    // These editions have no climate zones; a test that sets an edition up to 24 must choose a
    // zone itself.
    c.zon = 0;
    return c;
}

TEST(BBR29Calc, ASmallHouseAtFactor12) {
    BBR29 e;
    BBR_Class c = CheckOf(110, 200, 1.2f);
    c.SpecifikEnergi_ÄrVärde = 90;  // equal to the limit: met
    c.Effekt_ÄrVärde = 6.9f;
    c.UM_Ärvärde = 0.3f;
    e.Calc(c);
    EXPECT_EQ(c.State, BBR_State::Checked);
    // `Calc` also keeps the factor and the recorded conditions in the edition object itself, which
    // is why `e` is not const here and is read after the call.
    EXPECT_FLOAT_EQ(e.Geofaktor(), 1.2f);
    EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max_UtanTillägg, 90);
    EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max, 90);
    EXPECT_FLOAT_EQ(c.TillLägg_Flöde_Energi, 0);
    EXPECT_FLOAT_EQ(c.TillLägg_Area_Energi, 0);
    EXPECT_TRUE(c.Energi_Ok);
    // 4.5 + 1.7 × 0.2 and (0.025 + 0.02 × 0.2) × 70.
    EXPECT_NEAR(c.Effekt_MaxInstallerad_UtanTillägg, 4.84, 1e-5);
    EXPECT_NEAR(c.TillLägg_Area_Effekt, 2.03, 1e-5);
    EXPECT_FLOAT_EQ(c.TillLägg_Flöde_Effekt, 0);  // a small house has no flow addition
    // 4.84 + 2.03 = 6.87. The actual 6.9 lies above the base limit as well as above the total, so
    // the verdict is a failure.
    EXPECT_NEAR(c.Effekt_MaxInstallerad, 6.87, 1e-5);
    EXPECT_FALSE(c.Effekt_Ok);  // 6.9 kW is above 6.87
    EXPECT_FLOAT_EQ(c.Effekt_MaxInstallerad_Godkänd, 0);
    EXPECT_FLOAT_EQ(c.UM_Max, 0.3f);
    EXPECT_TRUE(c.UM_Godkänd);
    EXPECT_FLOAT_EQ(c.Luftläckage_Max, 0.6f);
    EXPECT_FLOAT_EQ(c.A_Temp_ÖverGräns, 70);
    // Two kinds of entries are read by name. Those with "Value" hold the input that was used, here
    // the area. The others hold 0 when that condition did not stop the addition, and otherwise a
    // number that tells which condition did.
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Area_Effekt_Value_ATemp"), 200);
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Area_Effekt_Atemp"), 0);
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Hustyp"), 1);
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Value_Byggnads_Kod"), 110);

    c.SpecifikEnergi_ÄrVärde = 90.01f;
    e.Calc(c);
    EXPECT_FALSE(c.Energi_Ok);
}

TEST(BBR29Calc, AFactorBelowOneCountsAsOne) {
    BBR29 e;
    BBR_Class c = CheckOf(110, 200, 0.8f);
    e.Calc(c);
    EXPECT_FLOAT_EQ(c.Effekt_MaxInstallerad_UtanTillägg, 4.5f);
    // The rate stays at 0.025. Without the lower bound of 1 it would fall to 0.025 - 0.02 × 0.2 =
    // 0.021.
    EXPECT_NEAR(c.TillLägg_Area_Effekt, 0.025 * 70, 1e-5);
    // A house of 130 m² or less gets no area addition and says why.
    c = CheckOf(110, 130, 1.2f);
    e.Calc(c);
    EXPECT_FLOAT_EQ(c.TillLägg_Area_Effekt, 0);
    // The same edition object has just recorded a case where the area was large enough, so this
    // entry must be replaced by each `Calc`.
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Area_Effekt_Atemp"), -130);
}

TEST(BBR29Calc, MultiDwellingFlowAdditionsAndTheirConditions) {
    struct Case {
        float area, flow, flat;
        float energyAddition;
        // The expected conditions: 0 where the condition is met, 50 when the heated area is not
        // above 50 m², 0.35 when the flow is not above the threshold, and -35 when the flats are
        // not below 35 m². The last case shows that all three are recorded together and that the
        // first does not hide the others.
        float atempCond, flowCond, flatCond;
    };
    // Mean flow 0.6: d = 0.25, 40 × d = 10 kWh/m².
    const std::vector<Case> cases{
        {400, 0.6f, 30, 10, 0, 0, 0},
        {400, 0.6f, 35, 0, 0, 0, -35},
        // 170 m²: more than 50 m² heated, although only 40 m² above 130 m².
        {170, 0.6f, 30, 10, 0, 0, 0},
        {50, 0.6f, 30, 0, 50, 0, 0},
        {400, 0.3f, 30, 0, 0, 0.35f, 0},
        {40, 0.2f, 40, 0, 50, 0.35f, -35},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.area << " m², " << k.flow << " l/s·m², " << k.flat);
        // A new edition object for each case keeps the conditions of one case from being taken for
        // those of the next.
        BBR29 e;
        BBR_Class c = CheckOf(210, k.area, 1.0f, k.flow, k.flow);
        c.Atemp_LägenhetMax = k.flat;
        e.Calc(c);
        EXPECT_NEAR(c.TillLägg_Flöde_Energi, k.energyAddition, 1e-5);
        EXPECT_NEAR(c.SpecifikEnergi_Max, 75 + k.energyAddition, 1e-4);
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Hustyp"), 0);
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Atemp"), k.atempCond);
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Flöde"), k.flowCond);
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Lägenhet"), k.flatCond);
        // The power addition has the same conditions on the whole area.
        const float power = k.energyAddition > 0 ? 0.022f * 0.25f * k.area : 0.0f;
        // At factor 1.0 the rate is 0.022, so 400 m² gives 0.022 × 0.25 × 400 = 2.2 kW. The whole
        // heated area counts, not the part above 130 m².
        EXPECT_NEAR(c.TillLägg_Flöde_Effekt, power, 1e-4);
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Effekt_Atemp"), k.atempCond);
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Effekt_Lägenhet"), k.flatCond);
        // The inputs are recorded also in the cases where a condition stops the addition.
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Value_ATemp"), k.area);
        EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Value_Lägenhet"), k.flat);
    }
}

TEST(BBR29Calc, PremisesFlowAdditionsCapTheMeanFlowOnly) {
    BBR29 e;
    BBR_Class c = CheckOf(310, 1000, 1.5f, 1.5f, 1.5f);
    e.Calc(c);
    // Mean flow: d = 1.0 − 0.35 = 0.65, 40 × 0.65 = 26.
    EXPECT_NEAR(c.TillLägg_Flöde_Energi, 26, 1e-4);
    // The base of 70 for code 310 plus 26.
    EXPECT_NEAR(c.SpecifikEnergi_Max, 96, 1e-4);
    // Design flow: d = 1.15, (0.022 + 0.02 × 0.5) × 1.15 × 1000 = 36.8 kW.
    EXPECT_NEAR(c.TillLägg_Flöde_Effekt, 36.8, 1e-3);
    // Area: (0.025 + 0.02 × 0.5) × 870 = 30.45 kW; base 4.5 + 1.7 × 0.5 = 5.35.
    EXPECT_NEAR(c.TillLägg_Area_Effekt, 30.45, 1e-3);
    EXPECT_NEAR(c.Effekt_MaxInstallerad, 5.35 + 30.45 + 36.8, 1e-3);
    // Both flows went in as 1.5, but only the mean flow was cut to 1.0; the design flow keeps 1.5
    // - 0.35 = 1.15.
    EXPECT_FLOAT_EQ(c.Luftflöde_Övergräns, 0.65f);
    EXPECT_NEAR(c.Luftflöde_DVUT_Övergräns, 1.15, 1e-6);
    // No flow above 0.35: no addition, and the flow condition is recorded.
    c = CheckOf(310, 1000, 1.0f, 0.35f, 0.35f);
    e.Calc(c);
    EXPECT_FLOAT_EQ(c.TillLägg_Flöde_Energi, 0);
    // A flow equal to the threshold counts as too low, so the threshold is recorded as the
    // condition that was not met.
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Flöde"), 0.35f);
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Effekt_Flöde"), 0.35f);
}

TEST(BBR29Calc, ASmallHouseHasNoEnergyOrPowerRequirement) {
    BBR29 e;
    // The flows of 2.0 and the factor of 1.2 would raise the limits of another building type. Here
    // the type itself stops the additions, which the last two checks read as 1.
    BBR_Class c = CheckOf(100, 40, 1.2f, 2.0f, 2.0f);
    c.SpecifikEnergi_ÄrVärde = 500;
    c.Effekt_ÄrVärde = 100;
    e.Calc(c);
    EXPECT_FLOAT_EQ(c.SpecifikEnergi_Max, 9999);
    // Only a lower bound is checked for the power limit; the verdict needs no more than a limit
    // far above the 100 kW set here.
    EXPECT_GE(c.Effekt_MaxInstallerad, 9999);
    EXPECT_TRUE(c.Energi_Ok);
    EXPECT_TRUE(c.Effekt_Ok);
    EXPECT_FLOAT_EQ(c.UM_Max, 0.3f);
    EXPECT_FLOAT_EQ(c.Luftläckage_Max, 0.6f);
    EXPECT_FLOAT_EQ(c.TillLägg_Flöde_Energi, 0);
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Energi_Hustyp"), 1);
    EXPECT_FLOAT_EQ(e.Begräns("Begräns_Flöde_Effekt_Hustyp"), 1);
}

TEST(BBR29Calc, WithoutACheckObjectItSaysSoAndChangesNothing) {
    BBR29 e;
    ScriptedUserDialogs ui;
    // The copy is taken before the call, so both the factor and the whole set of recorded limits
    // can be compared afterwards.
    const BBR29 before = e;
    e.Calc(nullptr, ui);
    // The count has to hold before the first message is read, since reading element 0 of an empty
    // list is undefined.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "I have no parent!");
    EXPECT_FLOAT_EQ(e.Geofaktor(), before.Geofaktor());
    EXPECT_EQ(e.Limits(), before.Limits());
}

TEST(BBR29Calc, AutomaticChoicesAndCoolingFactors) {
    const BBR29 e;
    BBR_Class c;
    c.RunFacts.Bv_Totalyta = 50;
    // 0.011 kW is just above the 0.01 kW limit and counts as electric heating; exactly 0.01
    // further down does not. The size limit is just as strict, with 50 m² giving 0 and 51 m²
    // giving 1.
    c.Effekt_ÄrVärde = 0.011f;
    e.AutoChoices(c);
    EXPECT_EQ(c.ElUppvärmt, 1);
    EXPECT_EQ(c.NormalStorlek, 0);
    EXPECT_FLOAT_EQ(c.Kylmultiplikator_Eluppvärmd, 1.0f);
    // The second cooling factor is where these editions part from 16, 19 and 22, which give 3.
    EXPECT_FLOAT_EQ(c.Kylmultiplikator_EjEluppvärmd, 1.875f);
    c.Effekt_ÄrVärde = 0.01f;
    c.RunFacts.Bv_Totalyta = 51;
    e.AutoChoices(c);
    EXPECT_EQ(c.ElUppvärmt, 0);
    EXPECT_EQ(c.NormalStorlek, 1);
}

TEST(BBR29Check, TheCheckServesEditions29To33WithThreeObjects) {
    ScriptedUserDialogs ui;
    BBR_Class c;
    for (int v : {29, 30, 31, 32, 33}) {
        SCOPED_TRACE(v);
        // The same check changes edition five times, so each call must replace the rules object
        // left by the one before.
        c.SetVersion(v, ui);
        EXPECT_TRUE(c.VERSIONSDATA().HasRules());
        EXPECT_TRUE(c.VERSIONSDATA().UsesSiteFactor());
        // Editions 32 and 33 have no object of their own: they are served by that of 31, which
        // reports 31 as its version.
        EXPECT_EQ(c.VERSIONSDATA().Version(), v <= 31 ? v : 31);
        EXPECT_EQ(c.VERSIONSDATA().MaxZon(), 0);
        EXPECT_EQ(c.BuildNamn(2), "Flerbostadshus");
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST(BBR29Check, TheExplanationTextsReadTheRecordedConditions) {
    ScriptedUserDialogs ui;
    BBR_Class c = CheckOf(210, 400, 1.0f, 0.6f, 0.6f);
    // The version is set after the input fields, which must come through unchanged for the `Calc`
    // below.
    c.SetVersion(29, ui);
    c.Atemp_LägenhetMax = 35;
    c.VERSIONSDATA().Calc(c);
    EXPECT_EQ(c.TilläggsText_Energi_Flöde(),
              "Inget tillägg har gjorts för stort luftflöde. Lägenhetsareor är större än 35 (35.0)");
    // Only the inputs change from here on. The sentence is built from the conditions `Calc`
    // records, so `Calc` must run again before each text is read.
    c.Atemp_LägenhetMax = 30;
    c.Luftflöde_ÄrVärde = 0.7f;  // 40 × 0.35 = 14 kWh/m²
    c.VERSIONSDATA().Calc(c);
    // The flow the addition counts, not the threshold, with its formula.
    EXPECT_EQ(c.TilläggsText_Energi_Flöde(),
              "Tillägg har gjorts för stort luftflöde, medelflöde 0.70 l/s,m²: 40 × (0.70 - 0.35) => 14.00 kWh/m²");
    c.Byggnads_Kod = 110;
    c.VERSIONSDATA().Calc(c);
    EXPECT_EQ(c.TilläggsText_Energi_Flöde(), "Hustypen Småhus har inget påslag av stort luftflöde");
}

// The printed power and energy limits and the parts they are made of: the
// base, the air-flow addition and the area addition add up to the limit as
// printed. The office (600 m² of premises, 0.50 l/s,m² design flow) once
// printed 4.50 + 1.98 + 11.8 under "less than 18.23 kW".
TEST(BBR29Check, TheLimitsPartsAddUpToTheLimitAsPrinted) {
    struct Case {
        int edition, code;
        float area, flow, geo;
        // Null where the limit itself is not written down; such a case checks only that the parts
        // add up.
        const char* power;  // the power limit as printed, worked by hand
    };
    const Case cases[] = {
        // 4.5 + 0.022 × 0.15 × 600 + 0.025 × 470 = 4.5 + 1.98 + 11.75
        {29, 210, 600, 0.50f, 1.0f, "18.23"},
        {33, 210, 600, 0.50f, 1.0f, "18.23"},
        // 4.5 + 1.7 × 0.3 + (0.022 + 0.006) × 0.26 × 391 + (0.025 + 0.006) × 261 = 5.01 + 2.8465 + 8.091
        {29, 210, 391, 0.61f, 1.3f, "15.95"},
        {29, 200, 1234.5f, 0.47f, 0.9f, nullptr},
        {33, 310, 777, 0.40f, 1.1f, nullptr},
        {33, 110, 205, 0.30f, 1.2f, nullptr},
    };
    // Returns the first number printed after a mark in a sentence, or nothing when the mark or the
    // number is absent. A missing addition is therefore left out of the sum instead of counting as
    // an error.
    auto after = [](const std::string& t, const std::string& mark) -> std::optional<test::PrintedNumber> {
        const std::size_t at = t.find(mark);
        if (at == std::string::npos) return std::nullopt;
        const auto n = test::PrintedNumbers(t.substr(at + mark.size()));
        if (n.empty()) return std::nullopt;
        return n.front();
    };
    for (const Case& k : cases) {
        ScriptedUserDialogs ui;
        BBR_Class c = CheckOf(k.code, k.area, k.geo, k.flow, k.flow);
        c.SetVersion(k.edition, ui);
        c.VERSIONSDATA().Calc(c);
        ASSERT_EQ(c.State, BBR_State::Checked);
        // The sheet is filled from the results in the check, so it must follow `Calc`.
        const BBRText13Sheet s = FillBBRText29(c, "Lund", k.area, false, ui);
        const std::string where = std::to_string(k.edition) + "/" + std::to_string(k.code) + "/" + std::to_string(k.area);
        auto line = [&](const char* name) {
            // A line the sheet does not have becomes an empty text, in which `after` finds no
            // mark.
            const BBRSheetLine* l = s.Line(name);
            return l ? l->Text : std::string();
        };
        // The power limit, where the building type has one.
        if (const auto limit = after(line("Spec_21"), "mindre än: ")) {
            if (k.power) {
                EXPECT_EQ(FormatPattern(limit->value, "0.00"), k.power) << where;
            }
            const auto base = after(line("GrundVärde_Effekt"), "grundvärde på ");
            // A printed limit without its base is an error, unlike a missing addition, so the test
            // stops here.
            ASSERT_TRUE(base) << where << " " << line("GrundVärde_Effekt");
            std::vector<test::PrintedNumber> parts{*base};
            for (const char* name : {"TilläggEffekt_Flöde", "TilläggEffekt_Area"})
                if (const auto add = after(line(name), "=> ")) parts.push_back(*add);
            // The sum is made of the numbers as a reader sees them. For the third case 5.01 + 2.85
            // + 8.09 = 15.95, the printed limit.
            EXPECT_TRUE(test::PartsAddUpAsPrinted(parts, *limit))
                << where << "\n" << line("GrundVärde_Effekt") << "\n" << line("TilläggEffekt_Flöde") << "\n"
                << line("TilläggEffekt_Area") << "\n" << line("Spec_21");
            // Each part needs two decimals: with 11.8 in place of 11.75 the first case would add
            // up to 18.28 under a limit of 18.23.
            for (const auto& p : parts) EXPECT_EQ(p.decimals, 2) << where;
        }
        if (const auto limit = after(line("Spec_15"), "mindre än: ")) {
            const auto base = after(line("GrundVärde_Energi"), "grundvärde på ");
            ASSERT_TRUE(base) << where;
            std::vector<test::PrintedNumber> parts{*base};
            // The energy limit has just the one addition, for air flow, so there are at most two
            // parts.
            if (const auto add = after(line("TilläggEnergi_Flöde"), "=> ")) parts.push_back(*add);
            EXPECT_TRUE(test::PartsAddUpAsPrinted(parts, *limit))
                << where << "\n" << line("GrundVärde_Energi") << "\n" << line("TilläggEnergi_Flöde") << "\n"
                << line("Spec_15");
        }
    }
}

// The check weighs a unit by the carrier of its fuel number; the shipped
// base data name their fuels as the regulation's fuel table does. Both ways
// must give one carrier for every fuel the program ships, so that the
// Swedish names and the numbers (which an English list shares) agree.
TEST(BBR29Tables, EveryShippedFuelHasTheCarrierItsNameSays) {
    PrimEnergyData sv;
    ScriptedUserDialogs ui;
    // If the file cannot be read there are no fuels to compare, so the test ends here.
    ASSERT_TRUE(sv.ReadFile(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants" / "Data Svenska.KD7HPData",
                            ui, {})
                    .ok);
    const BBR29 e;
    int seen = 0;
    for (std::int16_t nr = sv.Fuels.IndexStart; nr <= sv.Fuels.IndexStop; ++nr) {
        // The fuel numbers may have gaps between the first and the last index.
        if (!sv.Fuels.Has(nr)) continue;
        const std::string& name = sv.Fuels.Unit(nr).Name;
        SCOPED_TRACE(name);
        const auto byName = BBR29::FuelNrOfName(name);
        ASSERT_TRUE(byName.has_value());
        const auto carrier = PrimEnergyDataFuel::CarrierOf(nr);
        ASSERT_TRUE(carrier.has_value());
        // Two numberings meet here: `nr` is the number in the data file and `*byName` the one in
        // the regulation's table. They need not be equal, so only the carriers they lead to are
        // compared.
        EXPECT_EQ(BBR_Class::CarrierOfFuel(static_cast<std::int16_t>(*byName)), carrier);
        // Every shipped fuel has a weighting factor.
        EXPECT_TRUE(e.Viktningsfaktor(*carrier).has_value());
        ++seen;
    }
    // Keeps the loop from passing on an empty or shortened list, and has to be changed together
    // with the fuels in the data file.
    EXPECT_EQ(seen, 11);
}

// The energy limit's air-flow addition counts the mean flow only up to
// 1 l/s,m²: the school on Malmö (premises, 1.33 l/s,m²) printed "(1.33
// l/s,m²) = 45.50 kWh/m²" at BBR 24 and "(1.33 l/s,m²) => 26.00 kWh/m²" at
// BBR 33, which 70 × 0.98 and 40 × 0.98 do not give (70 × 0.65 and 40 ×
// 0.65 do, by hand). The flow the sentence gives is the one the addition
// counts: the addition per l/s,m² above 0.35 is one rate below and above
// the cap.
TEST(BBR29Check, TheFlowAdditionGivesTheFlowItCounts) {
    auto number = [](const std::string& t, const std::string& mark) -> std::optional<double> {
        const std::size_t at = t.find(mark);
        if (at == std::string::npos) return std::nullopt;
        const auto n = test::PrintedNumbers(t.substr(at + mark.size()));
        if (n.empty()) return std::nullopt;
        return n.front().value;
    };
    for (int edition : {24, 29, 33}) {
        std::vector<double> rates;
        // One flow below the cap of 1 l/s per m² and two above it, so that the rates on both sides
        // can be compared.
        for (float flow : {0.80f, 1.33f, 2.5f}) {
            SCOPED_TRACE(std::to_string(edition) + " at " + std::to_string(flow));
            ScriptedUserDialogs ui;
            BBR_Class c = CheckOf(310, 600, 1.0f, flow, flow);
            // `CheckOf` leaves the zone at 0, which edition 24 cannot look up in its tables by
            // zone, so it gets zone I.
            c.zon = edition <= 24 ? 1 : 0;
            c.SetVersion(edition, ui);
            c.VERSIONSDATA().Calc(c);
            ASSERT_EQ(c.State, BBR_State::Checked);
            const std::string t = edition <= 24 ? c.TilläggsText_Energi_1() : c.TilläggsText_Energi_Flöde();
            // Up to 24 "luftflöde(q l/s,m²) = a (räknat upp till c)"; from 29
            // "medelflöde q l/s,m²: 40 × (c - 0.35) => a".
            const auto shown = number(t, edition <= 24 ? "luftflöde(" : "medelflöde ");
            const auto addition = number(t, edition <= 24 ? ") = " : " => ");
            ASSERT_TRUE(shown && addition) << t;
            // Up to 24 the sentence names a counted flow only when it differs from the shown one,
            // hence the fallback to the shown flow. From 29 the counted flow is in the formula,
            // after the opening bracket.
            const double counted = edition <= 24 ? number(t, "upp till ").value_or(*shown) : *number(t, " × (");
            if (edition > 24) {
                EXPECT_NEAR(*shown, flow, 0.005) << t;
            }
            EXPECT_NEAR(counted, std::min(flow, 1.0f), 0.005) << t;
            // Turns the sentence back into a rate: 26 / (1.00 - 0.35) = 40 at edition 29 and 45.5
            // / 0.65 = 70 at 24. Had the sentence given 1.33 as the counted flow, 26 / 0.98 would
            // give about 26.5.
            rates.push_back(*addition / (counted - 0.35));
        }
        // The tolerance covers the rounding of the printed numbers: an error of 0.005 in the
        // addition, divided by 0.45, moves the rate by about 0.01.
        for (double r : rates) EXPECT_NEAR(r, rates.front(), 0.1) << edition;
    }
}

}  // namespace
}  // namespace kd7
