// The regulation check object without a run: edition choice, names, the
// fuel table, areas and flows, the explanation texts, the solar-cell shares
// and the mean U-value with thermal bridges. Expected values are worked out
// by hand from the rules the tests name.
#include "model/regulation/BBR_Class.h"
#include "model/regulation/BBR29.h"
#include "model/regulation/UmWithBridges.h"
#include "model/supply/PrimarEnergiUnits.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// The Version field and the edition object are two separate states. A new check has both at 28;
// reset writes the field back to 26 but does not touch the object, so the two may differ until
// SetVersion is called.
TEST(BBR_Class, ANewCheckIsEdition28AndResetSets26) {
    BBR_Class c;
    EXPECT_EQ(c.Version, 28);
    EXPECT_EQ(c.VERSIONSDATA().Version(), 28);
    EXPECT_EQ(c.StartVersion, 28);
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_Ort, 1.0001f);
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_Kyla, 1.6f);
    EXPECT_EQ(c.Byggnads_Index, 1);
    EXPECT_EQ(c.Luftflöde_DVUT_Auto, 1);
    // Moved off its starting value first, so that the 1 found after the reset must have been
    // written by it.
    c.Byggnads_Index = 2;
    c.reset();
    EXPECT_EQ(c.Version, 26);
    EXPECT_EQ(c.Byggnads_Index, 1);
    EXPECT_EQ(c.VERSIONSDATA().Version(), 28);  // reset leaves the edition object
}

// Addresses are compared, not only numbers, because several editions share one object. The
// pointers are kept across later choices, so the check has to hold on to its edition objects when
// it switches between them.
TEST(BBR_Class, SetVersionMapsEditionsToTheirObjects) {
    ScriptedUserDialogs ui;
    BBR_Class c;
    c.SetVersion(24, ui);
    // Edition 24 is served by the object of 22, which reports its own number and not the one asked
    // for.
    EXPECT_EQ(c.VERSIONSDATA().Version(), 22);
    const BBR_Edition* twentyTwo = &c.VERSIONSDATA();
    c.SetVersion(22, ui);
    EXPECT_EQ(&c.VERSIONSDATA(), twentyTwo);
    c.SetVersion(30, ui);
    const BBR_Edition* thirty = &c.VERSIONSDATA();
    c.SetVersion(31, ui);
    const BBR_Edition* thirtyOne = &c.VERSIONSDATA();
    c.SetVersion(29, ui);
    EXPECT_NE(thirty, thirtyOne);
    EXPECT_NE(thirty, &c.VERSIONSDATA());
    c.SetVersion(33, ui);
    EXPECT_EQ(&c.VERSIONSDATA(), thirtyOne);  // 31, 32 and 33 share one object
    EXPECT_TRUE(ui.messages().empty());

    // An edition without an object leaves the last choice, here the one shared by 31 to 33, in use
    // and gives exactly one message. The list was empty just before, so the count belongs to this
    // call.
    c.SetVersion(34, ui);
    EXPECT_EQ(&c.VERSIONSDATA(), thirtyOne);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Cant use version : 34");
    // Whoever wants the field and the object to agree must set the field as well; it has stayed at
    // 28 through all the choices above.
    EXPECT_EQ(c.Version, 28);  // SetVersion never changes the field
}

// Copying has to clone the edition, not share it: Calc is not const, so an edition object may
// change while it works for one check, and that must not reach the other.
TEST(BBR_Class, ACopyHasItsOwnEditionObjects) {
    ScriptedUserDialogs ui;
    BBR_Class a;
    a.SetVersion(22, ui);
    BBR_Class b = a;
    EXPECT_EQ(b.VERSIONSDATA().Version(), 22);
    EXPECT_NE(&a.VERSIONSDATA(), &b.VERSIONSDATA());
}

// An assignment leaves the solar-cell working tables bit for bit those of
// the check assigned: cells that differ only in the sign of a zero, a NaN,
// the first and last cells of each table, and tables put back to zero.
TEST(BBR_Class, AssignedWorkingTablesAreTheSourcesBitForBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        void (*set)(BBR_Class&, float);
        float (*get)(const BBR_Class&);
    };
    // Each case sets and reads the same cell. The lambdas capture nothing, which lets them convert
    // to the plain function pointers of Case.
    const Case cases[] = {
        {"production, first cell", [](BBR_Class& c, float v) { c.Solcell_Klass(0, -100) = v; },
         [](const BBR_Class& c) { return c.Solcell_Klass(0, -100); }},
        {"demand of consumer 0", [](BBR_Class& c, float v) { c.Behov.at(0)(1, 7) = v; },
         [](const BBR_Class& c) { return c.Behov.at(0)(1, 7); }},
        {"demand of consumer 12, last cell", [](BBR_Class& c, float v) { c.Behov.at(12)(2, 100) = v; },
         [](const BBR_Class& c) { return c.Behov.at(12)(2, 100); }},
        {"demand sum", [](BBR_Class& c, float v) { c.Behov_Summa.at(5)(2) = v; },
         [](const BBR_Class& c) { return c.Behov_Summa.at(5)(2); }},
        {"covered, last cell", [](BBR_Class& c, float v) { c.Täckt.at(12)(2, 26) = v; },
         [](const BBR_Class& c) { return c.Täckt.at(12)(2, 26); }},
    };
    // Comparing as floats would fail here in both directions: -0 equals +0, so a lost sign would
    // pass, and a NaN differs from itself, so a right copy would be refused.
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (const float v : {-0.0f, nan, 2.5f}) {
            BBR_Class from, to;
            k.set(from, v);
            to = from;
            EXPECT_EQ(bits(k.get(to)), bits(v));
            BBR_Class moved;
            // Assigned from a temporary, which picks move assignment if the class has one; the
            // copy inside leaves the source usable for the next steps.
            moved = BBR_Class(from);
            EXPECT_EQ(bits(k.get(moved)), bits(v));
            // Back to the new check's +0.
            const BBR_Class fresh;
            // The target now holds v and must lose it again. With v = -0 an assignment that
            // skipped cells comparing equal would leave the sign bit standing.
            to = fresh;
            EXPECT_EQ(bits(k.get(to)), bits(0.0f));
        }
    }
    // A whole table that differs, and a self-assignment, which keeps it.
    BBR_Class from, to;
    from.Behov.at(4).fill(1.5f);
    to = from;
    EXPECT_TRUE(to == from);
    // Going through a reference makes source and target the same object without writing it
    // plainly. An assignment that cleared its target before copying would lose the 1.5 here.
    const BBR_Class& same = to;
    to = same;
    EXPECT_FLOAT_EQ(to.Behov.at(4)(0, -100), 1.5f);
}

// The numbers that are found have a blank on both sides: "16 (" gives 16, while "16(" does not
// count and falls back to 24, as the empty text does. With two candidates the answer is 15,
// although 29 stands first.
TEST(BBR_Class, VersionFromText) {
    struct Case {
        const char* text;
        int version;
    };
    for (const Case& k : std::vector<Case>{{"SVERIGE BBR 16 (2010)", 16},
                                          {"SVERIGE BBR 16(2010)", 24},
                                          {"x 29 y 15 z", 15},
                                          {"BBR 33 ", 33},
                                          {"", 24}})
        EXPECT_EQ(BBR_Class::Get_BBR_VersionfromText(k.text), k.version) << k.text;
}

TEST(BBR_Class, EditionNamesAndBuildingCodes) {
    EXPECT_EQ(BBR_Class::VersionsNamnOf(17), "Okänd version");
    // Edition 15 has an empty name, which is not the same as the text for an unknown edition, so
    // an empty result must not be read as unknown.
    EXPECT_EQ(BBR_Class::VersionsNamnOf(15), "");
    EXPECT_EQ(BBR_Class::VersionsNamnOf(28), "SVERIGE BBR 28(2019)");
    EXPECT_EQ(BBR_Class::VersionsNamnOf(34), "Okänd version");
    BBR_Class c;
    c.Byggnads_Index = 2;
    c.NormalStorlek = 1;
    c.ElUppvärmt = 1;
    // Index 2 gives the leading 3, and the two flags, both 1, give the last two digits. In the
    // same way 200 below is index 1 with both flags 0.
    EXPECT_EQ(c.BuildingCode(), 311);
    EXPECT_EQ(BBR_Class::ByggnadsNamn(c.BuildingCode()), "Lokal, Eluppvärmt");
    // A code without a name comes back as text with its number in it.
    EXPECT_EQ(BBR_Class::ByggnadsNamn(102), "Byggnadstyp:102");
    EXPECT_EQ(BBR_Class::ByggnadsNamn(200), "Flerbostadshus med små lägenheter");
}

TEST(BBR_Class, FuelsAndCarriers) {
    // A variable is needed because Get_FuelName takes the number by reference and sets an invalid
    // one to 0. The message still carries the old number, so it is built from the value before the
    // reset.
    std::int16_t fuel = 23;
    EXPECT_EQ(BBR_Class::Get_FuelName(fuel), "Bränsle 23 är ej giltigt!");
    EXPECT_EQ(fuel, 0);
    std::int16_t two = 2;
    EXPECT_EQ(BBR_Class::Get_FuelName(two), "FJÄRRVÄRME");
    EXPECT_EQ(two, 2);
    EXPECT_EQ(BBR_Class::Get_Fuel_BBR(14), "EL");
    EXPECT_EQ(BBR_Class::Get_Fuel_BBR(9), "GAS");
    // 22 is the last valid fuel and 23 the first beyond the table.
    EXPECT_EQ(BBR_Class::Get_Fuel_BBR(22), "BIOBRÄNSLE");
    EXPECT_EQ(BBR_Class::Get_Fuel_BBR(23), "Bränsle 23 är ej giltigt!");
}

// A fuel outside the table is said in the chosen language, its number put in.
TEST(BBR_Class, AFuelOutsideTheTableIsSaidInTheLanguage) {
    const struct {
        const char* file;
        const char* fuel23;
        const char* fuelMinus1;
    } cases[] = {{"english.cod", "Fuel 23 is not valid!", "Fuel -1 is not valid!"},
                 {"svenska.cod", "Bränsle 23 är ej giltigt!", "Bränsle -1 är ej giltigt!"}};
    for (const auto& k : cases) {
        const Texts texts = test::LanguageFile(k.file);
        // Set anew in each pass, since the call below leaves it at 0 and the next language would
        // then be asked about fuel 0.
        std::int16_t fuel = 23;
        EXPECT_EQ(BBR_Class::Get_FuelName(fuel, texts), k.fuel23) << k.file;
        EXPECT_EQ(fuel, 0);
        EXPECT_EQ(BBR_Class::Get_Fuel_BBR(-1, texts), k.fuelMinus1) << k.file;
    }
}

// The limit itself gives no excess: 130 m² yields 0 and 200 yields 200 - 130 = 70. For the flow
// the second argument chooses the limit: with 1 it is 0.55 (1.2 - 0.55 = 0.65), with 0 it is 0.35.
TEST(BBR_Class, AreasAndFlowsAboveTheirLimits) {
    EXPECT_FLOAT_EQ(BBR_Class::Get_A_Temp_ÖverGräns(130), 0);
    EXPECT_FLOAT_EQ(BBR_Class::Get_A_Temp_ÖverGräns(200), 70);
    EXPECT_NEAR(BBR_Class::Get_ÖverLuftflöde(1.2f, 1), 0.65f, 1e-6);
    EXPECT_NEAR(BBR_Class::Get_ÖverLuftflöde(1.2f, 0), 0.85f, 1e-6);
    EXPECT_FLOAT_EQ(BBR_Class::Get_ÖverLuftflöde(0.35f, 0), 0);
}

TEST(BBR_Class, PropertySharesOfTheResult) {
    BBR_Class c;
    // Sort 0 takes the entered value as an amount and divides it by the result: 3 / 12 = 0.25. A
    // result of 0 gives 0 instead of a division by zero, and an amount above the result is held at
    // 1.
    c.Fastighetsel_Sort = 0;
    c.Fastighetsel_Belysning = 3;
    EXPECT_FLOAT_EQ(c.Fastighetsel_Belysning_Andelskvot(0), 0);   // no lighting in the result
    EXPECT_FLOAT_EQ(c.Fastighetsel_Belysning_Andelskvot(2), 1);   // entered above the result
    EXPECT_FLOAT_EQ(c.Fastighetsel_Belysning_Andelskvot(12), 0.25f);
    // Sort 1 takes the percentage field instead, 40 / 100 = 0.4, and the amount of 3 no longer
    // counts.
    c.Fastighetsel_Sort = 1;
    c.Fastighetsel_Belysning_Andel = 40;
    EXPECT_FLOAT_EQ(c.Fastighetsel_Belysning_Andelskvot(12), 0.4f);
}

// ---- explanation texts ----

TEST(BBR_Texts, Siff3ChoosesItsPictureBySize) {
    // The picture keeps about three digits. The step at 10 lies just above it: 10 still has two
    // decimals, 50 has one. From the large end, "500E002" reads as 500 × 10², that is 50000.
    struct Case {
        double x;
        const char* text;
    };
    for (const Case& k : std::vector<Case>{{0, "0"},
                                          {0.0005, "5e-4"},
                                          {0.05, "0.050"},
                                          {5, "5.00"},
                                          {50, "50.0"},
                                          {5000, "5000"},
                                          {50000, "500E002"},
                                          {-5, "-5.00"},
                                          {0.1, "0.100"},
                                          {10, "10.00"}})
        EXPECT_EQ(BBR_Class::Siff_3(k.x), k.text) << k.x;
    EXPECT_EQ(BBR_Class::Siff_3(5, ','), "5,00");
}

TEST(BBR_Texts, KodTextSaysGreaterOrLess) {
    // The sign of the first argument alone chooses the wording: negative means greater than, with
    // the minus dropped, and zero or positive means less than. The two numbers are not compared,
    // which is why 130 with 120 still says less than.
    EXPECT_EQ(BBR_Class::KodText(-130, 120), " större än 130 (120)");
    EXPECT_EQ(BBR_Class::KodText(0, 120), " mindre än 0 (120)");
    EXPECT_EQ(BBR_Class::KodText(130, 120), " mindre än 130 (120)");
    // A single-precision threshold with the digits it holds, in the decimal sign asked for.
    EXPECT_EQ(BBR_Class::KodText(0.35f, 0.5, ','), " mindre än 0,35 (0,50)");
    EXPECT_EQ(BBR_Class::KodText(-0.35f, 0.5), " större än 0.35 (0.50)");
    EXPECT_EQ(BBR_Class::KodText(-130, 120, '.', test::LanguageFile("english.cod")), " greater than 130 (120)");
}

// An edition with rules for the text tests: the named limit values it is given.
class TextEdition final : public BBR_Edition {
public:
    // The copy carries the code member too, so a copied check keeps the same limit value.
    std::unique_ptr<BBR_Edition> Clone() const override { return std::make_unique<TextEdition>(*this); }
    std::int16_t Version() const override { return 22; }
    // Without this the explanation texts would only say that no rules are known for the edition.
    bool HasRules() const override { return true; }
    std::int16_t MinZon() const override { return 1; }
    std::int16_t MaxZon() const override { return 4; }
    std::int16_t ZonNr(std::string_view) const override { return 1; }
    std::string ZonNamn(int) const override { return "I"; }
    std::int16_t BuildNr() const override { return 3; }
    std::string BuildNamn(int) const override { return "x"; }
    std::optional<float> Primärenergifaktor(int) const override { return 1.0f; }
    std::optional<float> Viktningsfaktor(int) const override { return 1.0f; }
    bool UsesSiteFactor() const override { return true; }
    // Gives the same value whatever limit name is asked for, so a test sets all limits at once
    // through code.
    float Begräns(std::string_view) const override { return code; }
    // Does nothing, so the tests must put the results of a calculation into the check themselves.
    void Calc(BBR_Class&) override {}
    float code = 210;
};

TEST(BBR_Texts, BasePowerFollowsTheLocationFactor) {
    // 4.5 kW plus 1.7 kW for each unit of the factor above 1; below 1 counts
    // as 1. The text prints the base the check calculated.
    BBR_Class c;
    c.InstallEdition(std::make_unique<TextEdition>());
    // Stands in for a run: it sets the factor and stores the matching limit with both additions at
    // 0. It must be called before each text, since the text prints the stored values.
    auto base = [&c](float factor) {
        c.Primärenergifaktor_Ort = factor;
        c.Effekt_MaxInstallerad = c.Effekt_MaxInstallerad_UtanTillägg = BBR29::GetMaxInstalleradEffekt(210, factor);
        c.TillLägg_Flöde_Effekt = c.TillLägg_Area_Effekt = 0;
    };
    base(0.8f);
    EXPECT_EQ(c.GrundVärdeText_Effekt(), "Hustypen Flerbostadshus har grundvärde på 4.50");
    // 4.5 + 1.7 × (1.5 - 1) = 5.35.
    base(1.5f);
    EXPECT_EQ(c.GrundVärdeText_Effekt(), "Hustypen Flerbostadshus har grundvärde på 5.35");
    EXPECT_EQ(c.GrundVärdeText_Effekt(','), "Hustypen Flerbostadshus har grundvärde på 5,35");
    // In English the building type too.
    EXPECT_EQ(c.GrundVärdeText_Effekt(',', test::LanguageFile("english.cod")),
              "The building type Multi-dwelling building has the base value 5,35");
}

TEST(BBR_Texts, AdditionTextsOfAnEditionWithRules) {
    BBR_Class c;
    auto e = std::make_unique<TextEdition>();
    // Has to come before the move, after which e is null.
    e->code = 0;
    c.InstallEdition(std::move(e));
    EXPECT_EQ(c.TilläggsText_Energi_Flöde(), "Inget tillägg har gjorts för stort luftflöde.");
    EXPECT_EQ(c.TilläggsText_Effekt_2(), "Inget tillägg har gjorts för stort luftflöde.");
    c.Luftflöde_DVUT_ÄrVärde = 2;
    c.Luftflöde_DVUT_tillskott = 1.25f;
    // The flow as the check took it and the addition to the cent, as the limit is printed.
    EXPECT_EQ(c.TilläggsText_Effekt_2(), "Tillägg har gjorts för stort luftflöde(2.00l/s,m²)  är 1.25 kW");
    // Only the flow is changed and the addition stays 1.25: the text prints what is stored and
    // does not work the addition out again from the flow.
    c.Luftflöde_DVUT_ÄrVärde = 0.5f;
    EXPECT_EQ(c.TilläggsText_Effekt_2(), "Tillägg har gjorts för stort luftflöde(0.50l/s,m²)  är 1.25 kW");
}

TEST(BBR_Texts, AnEditionWithoutRulesSaysSo) {
    ScriptedUserDialogs ui;
    BBR_Class c;
    for (const std::string& t : {c.GrundVärdeText_Effekt(), c.GrundVärdeText_Energi(ui), c.TilläggsText_Energi_Flöde(),
                                 c.TilläggsText_Effekt_Area()}) {
        EXPECT_NE(t.find("Inga regler kända för SVERIGE BBR 28(2019)"), std::string::npos) << t;
        EXPECT_NE(t.find("15–24 och 29–33"), std::string::npos) << t;
    }
    // Run directly on the check, the edition without rules reports through State and leaves all
    // three verdicts false, so missing rules cannot pass for an approval.
    BBR_NoRules none(27);
    none.Calc(c);
    EXPECT_EQ(c.State, BBR_State::NoRulesKnown);
    EXPECT_FALSE(c.Energi_Ok || c.Effekt_Ok || c.UM_Godkänd);
    // The factor is an empty optional, not a default of 1; callers have to test it before use.
    EXPECT_FALSE(none.Primärenergifaktor(1).has_value());
    EXPECT_NE(c.StateText().find("no rules known"), std::string::npos);
}

// ---- solar-cell shares ----

PrimärEnergiUnits CellUnit() {
    // Every priority is put to 0, which matches none of the priorities served from 1 upwards. Only
    // the consumers a test then switches on compete for the production.
    PrimärEnergiUnits u;
    for (std::int16_t* p : {&u.Solceller_UseForLight_B, &u.Solceller_UseForAux_B, &u.Solceller_UseForExtra_B,
                            &u.Solceller_UseForCool_A, &u.Solceller_UseForCool_W, &u.Solceller_UseForFan,
                            &u.Solceller_UseForLight_U, &u.Solceller_UseForAux_U, &u.Solceller_UseForExtra_U})
        *p = 0;
    u.Solceller_UseAllHeater = 0;
    u.Solceller_UseForRad.fill(0);
    u.Solceller_UseForVent.fill(0);
    u.Solceller_UseForHotWater.fill(0);
    return u;
}

TEST(BBR_SolarShares, EqualPrioritySharesInProportionToDemand) {
    BBR_Class c;
    PrimärEnergiUnits u = CellUnit();
    u.Solceller_UseForLight_B = 1;
    u.Solceller_UseForFan = 1;
    c.Behov.at(1)(1, 5) = 3;
    c.Behov.at(6)(1, 5) = 1;
    c.Solcell_Klass(1, 5) = 2;
    // The third argument is the priority served, and the last two pick the cell of demand and
    // production. Covered energy is booked one column above the second argument: 1 goes to column
    // 2, and 3 in the next test to column 4. Demand is 3 + 1 = 4 against a production of 2, so
    // each consumer gets half of its demand.
    c.CheckPrior(u, 1, 1, 0, 1, 5);
    EXPECT_FLOAT_EQ(c.Täckt.at(1)(1, 2), 1.5f);
    EXPECT_FLOAT_EQ(c.Täckt.at(6)(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(c.Behov.at(1)(1, 5), 1.5f);
    EXPECT_FLOAT_EQ(c.Behov.at(6)(1, 5), 0.5f);
    EXPECT_FLOAT_EQ(c.Solcell_Klass(1, 5), 0);
}

TEST(BBR_SolarShares, PrioritiesAreServedInTurn) {
    BBR_Class c;
    PrimärEnergiUnits u = CellUnit();
    u.Solceller_UseForLight_B = 1;
    u.Solceller_UseForAux_U = 2;
    c.Behov.at(1)(2, -3) = 4;
    c.Behov.at(8)(2, -3) = 8;
    c.Solcell_Klass(2, -3) = 10;
    // The caller must go upwards through the priorities, as each call takes its share out of the
    // production left. Priority 1 takes 4 of the 10, and priority 2 gets the remaining 6 of its 8.
    // In the opposite order consumer 8 would be filled first.
    for (int n = 1; n <= 12; ++n) c.CheckPrior(u, 3, n, 0, 2, -3);
    EXPECT_FLOAT_EQ(c.Täckt.at(1)(2, 4), 4);
    EXPECT_FLOAT_EQ(c.Täckt.at(8)(2, 4), 6);
    EXPECT_FLOAT_EQ(c.Behov.at(8)(2, -3), 2);
    EXPECT_FLOAT_EQ(c.Solcell_Klass(2, -3), 0);
}

TEST(BBR_SolarShares, NothingToShareChangesNothing) {
    BBR_Class c;
    PrimärEnergiUnits u = CellUnit();
    u.Solceller_UseForFan = 1;
    c.Solcell_Klass(1, 0) = 5;
    // The sum of the demands is 0 here, so a proportional share would divide by zero; production
    // and cover must stay as they were.
    c.CheckPrior(u, 1, 1, 0, 1, 0);  // no demand
    EXPECT_FLOAT_EQ(c.Solcell_Klass(1, 0), 5);
    EXPECT_FLOAT_EQ(c.Täckt.at(6)(1, 2), 0);
    // The boundary between sharing a shortage and covering in full: all 5 are used and nothing is
    // left over.
    c.Behov.at(6)(1, 0) = 5;  // demand equal to the production
    c.CheckPrior(u, 1, 1, 0, 1, 0);
    EXPECT_FLOAT_EQ(c.Täckt.at(6)(1, 2), 5);
    EXPECT_FLOAT_EQ(c.Solcell_Klass(1, 0), 0);
}

TEST(BBR_SolarShares, HeatingPriorityOfElementZeroSpeaksForAll) {
    PrimärEnergiUnits u = CellUnit();
    u.Solceller_UseAllHeater = 1;
    u.Solceller_UseForRad(0) = 2;
    u.Solceller_UseForRad(3) = 0;
    // Element 3 has priority 0 of its own but is answered with the 2 of element 0. Consumer 11
    // still has only zeros, and 13 lies above 12, the highest consumer the other tests use.
    EXPECT_TRUE(BBR_Class::GETPRI(u, 2, 10, 3));
    EXPECT_FALSE(BBR_Class::GETPRI(u, 2, 11, 3));
    EXPECT_FALSE(BBR_Class::GETPRI(u, 2, 13, 0));
}

TEST(BBR_SolarShares, PropertyAndHouseholdParts) {
    struct Case {
        float property, household, fast, bruk;
    };
    // In the last case each part is set against the other and not against their sum: 2 / 8 = 0.25
    // and 8 / 2 = 4, so the results are not shares adding up to 1. If the other part is 0 the
    // result is 1, and if its own is 0 the result is 0.
    for (const Case& k : std::vector<Case>{{0, 5, 0, 1}, {5, 0, 1, 0}, {0, 0, 0, 0}, {2, 8, 0.25f, 4}}) {
        BBR_Class c;
        c.Fastighetsel_Belysning_ÄrVärde = k.property;
        c.Brukarel_Belysning_ÄrVärde = k.household;
        EXPECT_FLOAT_EQ(c.GETFASTPART(1), k.fast) << k.property << " " << k.household;
        EXPECT_FLOAT_EQ(c.GETBRUKPART(1), k.bruk) << k.property << " " << k.household;
    }
    BBR_Class c;
    c.Fastighetsel_Maskiner_ÄrVärde = 5;
    EXPECT_FLOAT_EQ(c.GETFASTPART(4), 0);
    EXPECT_FLOAT_EQ(c.GETFASTPART(2), 1);
}

// ---- mean U-value with thermal bridges ----

BuildingInput Box() {
    // The braces zero every table, so walls, windows and doors have no area. In the tables filled
    // here column 0 is the area and column 2 the U-value.
    BuildingInput b{};
    b.Bv_Roof(0) = 100;
    b.Bv_Roof(2) = 0.1f;
    b.Bv_Base(0) = 100;
    b.Bv_Base(2) = 0.2f;
    return b;
}

TEST(UmWithBridges, BoxesWithAndWithoutBridges) {
    BridgeTotals none;
    // (100 × 0.1 + 100 × 0.2) / 200
    EXPECT_NEAR(CalcUmWithBridges(Box(), none), 0.15, 1e-6);
    BridgeTotals roofLine;
    // Line bridges add to the heat loss but not to the area: 30 + 5 = 35 over an unchanged 200.
    roofLine.lengthUA[0] = 5;
    EXPECT_NEAR(CalcUmWithBridges(Box(), roofLine), 35.0 / 200, 1e-6);
    // A facade of 50 m² at 0.2 with 10 m² of area bridges conducting 4 W/°C: 0.2 × 40 + 4 = 12.
    BuildingInput f{};
    f.Bv_Wall(1, 0) = 50;
    f.Bv_Wall(1, 2) = 0.2f;
    BridgeTotals areaBridge;
    // Bridge totals are kept by building part, and facade 1 is part 2. The area of an area bridge
    // is taken out of the plain wall, so it is not counted twice, while the divisor stays 50.
    areaBridge.areaBridgeArea[2] = 10;
    areaBridge.areaUA[2] = 4;
    EXPECT_NEAR(CalcUmWithBridges(f, areaBridge), 12.0 / 50, 1e-6);
    // A part without area adds its bridges and no area: (30 + 2) / 200.
    BridgeTotals emptyPart;
    emptyPart.pointUA[3] = 2;
    EXPECT_NEAR(CalcUmWithBridges(Box(), emptyPart), 32.0 / 200, 1e-6);
    // With no area at all the result is -1 instead of a division by zero, and a caller must check
    // for it before using the value.
    EXPECT_FLOAT_EQ(CalcUmWithBridges(BuildingInput{}, none), -1);
}

TEST(UmWithBridges, WindowsAndDoorsCountWithTheirOwnUValues) {
    BuildingInput b{};
    // The wall area is the gross one, openings included: 8 of windows and 2 of doors come off it
    // for the wall's own loss, and the total is still divided by 40.
    b.Bv_Wall(0, 0) = 40;
    b.Bv_Wall(0, 2) = 0.2f;
    b.Bv_Window(0, 0) = 8;
    b.Bv_Window(0, 2) = 1.0f;
    b.Bv_PortArea(0) = 2;
    b.Bv_PortUVal(0) = 1.5f;
    // 0.2 × 30 + 1.0 × 8 + 1.5 × 2 = 17 over 40 m²
    EXPECT_NEAR(CalcUmWithBridges(b, BridgeTotals{}), 17.0 / 40, 1e-6);
}

}  // namespace
}  // namespace kd7
