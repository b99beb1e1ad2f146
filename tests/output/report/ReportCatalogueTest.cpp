// The report-variable catalogue: its type tree, its entries and the value
// texts it gives for a small hand-made project (every expected text worked
// out by hand from the fixture's numbers).
#include "analysis/EconomiClass.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportEquations.h"
#include "results/StoredResultSets.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <UnitSpellings.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

using namespace kd7;

namespace {

struct Project {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    EconomyComparison economy;
    StoredResultSets bars;
    std::vector<std::string> messages;
    ReportSources src;
    Project() {
        KD7module& m = *p;
        m.building.Bv_Totalyta = 600;
        const float walls[] = {100, 200, 300, 400};
        for (int d = 0; d < 4; ++d) m.building.Bv_Wall(d, 0) = walls[d];
        m.building.Bv_Wall(0, 2) = 0.187f;
        // Heaviness: south heavy (below 0.0275 / 2), the others medium, north
        // at the light bound 0.07 / 2.
        const float heavy[] = {0.01f, 0.03f, 0.03f, 0.035f};
        for (int d = 0; d < 4; ++d) m.building.Bv_Wall(d, 1) = heavy[d];
        m.building.Bv_Base(3) = -1.234f;  // 73: temperature below the base
        m.building.Bv_Roof(2) = 0.0129f;  // 62: roof U-value
        m.building.Bv_VOLYM = 12345;      // 55
        m.ventilation.Bv_NightOnlyLowFlow(1) = 1;
        m.ventilation.Bv_HygienFlow(1, 1) = 0.35f;
        m.ventilation.Bv_SupplyAirFlow_Dim(1) = 2.0f;
        m.ventilation.Bv_MinFlow(1, 0) = 25;  // per cent of the design flow
        m.record.Bs_beskriv(2) = "K-4711";  // the assignment number
        auto rad = m.results.YearResultSet.HeatRad();
        rad->Ene(1, 12345.5);
        rad->Ene(2, 2345.5);
        // The year's day and night peaks; the hour's power left at 0, as
        // the year loop leaves the items it does not add up (lighting).
        rad->MaxEff(1, 20);
        rad->MaxEff(2, 30);
        economy.PresentEconomy.HeatPrice = 0.85f;
        economy.PresentEconomy.Mantinence = 4000;
        economy.PresentEconomy.MantinenceCost = 4100;
        economy.PresentEconomy.OpCost = 90000;
        economy.ReferenceEconomy.OpCost = 100000;
        economy.ReferenceEconomy.HeatAlteration = 2.5f;
        economy.PresentEconomy.HeatEnergy = 40;
        economy.ReferenceEconomy.HeatEnergy = 55;
        bars.SetStaplename(3, "Variant C");
        bars.StoredData(3, 7) = 5000;  // heat energy
        bars.StoredData(3, 8) = 3000;  // cooling energy
        bars.StoredData(3, 6) = 3;     // cooling factor
        src.project = p.get();
        src.economy = &economy;
        src.bars = &bars;
        src.freeText = [](int i) { return "free " + std::to_string(i); };
        src.messages = &messages;
    }
};

TEST(ReportCatalogue, TypeTreeAndEntriesAsBuilt) {
    DataContainer c;
    EXPECT_EQ(c.TotalNr(), 2000);
    EXPECT_EQ(c.DefTypeOrdNr(), 3);
    EXPECT_EQ(c.DefType1Nr(), 5);
    EXPECT_EQ(c.Name(0), "");
    EXPECT_EQ(c.Name(21), "");
    EXPECT_EQ(c.Name(212), "Name");
    EXPECT_EQ(c.DefType(212, 1), 5);
    EXPECT_EQ(c.DefType(212, 2), 12);
    EXPECT_EQ(c.DefType1Name(2), "Results");
    EXPECT_EQ(c.ActDefType1, 2);
    EXPECT_EQ(c.DefType2Nr(), 0);
    EXPECT_EQ(c.DefType1Name(1), "Indata");
    EXPECT_EQ(c.DefType2Name(3), "Climate control");
    EXPECT_EQ(c.ActDefType2, 3);
    EXPECT_EQ(c.DefType3Nr(), 0);
    EXPECT_EQ(c.DefType1Name(5), "Multi Staplesdata");
    EXPECT_EQ(c.DefType2Nr(), 12);
    EXPECT_EQ(c.DefType2Name(12), "Staple nr 12");
    c.SetAct(1005);
    EXPECT_EQ(c.ActDefType1, 2);
    EXPECT_EQ(c.ActDefType2, 1);
    EXPECT_EQ(c.ActDefType3, 0);
    // Names kept exactly, trailing blanks too; help texts as they stand.
    EXPECT_EQ(c.Name(74), "Light summer ");
    EXPECT_EQ(c.Name(90), "Aux.elec. ");
    EXPECT_EQ(c.Name(135), "Ref. nterest rate");
    EXPECT_EQ(c.Name(150), "Differance in Electrical NuValue");
    EXPECT_EQ(c.Name(297), "Other electrical (aux + External)");
    EXPECT_EQ(c.Name(1018), "Net Cooling requirement of the building");
    EXPECT_EQ(c.Help(45), "  Bl_DetaljFan(USERDAY_I).IsSet = Dtid");
    EXPECT_EQ(c.Help(16), "This is a numerical variable that tell the average solar factor for windows of the spec. "
                          "facade, it is set in the menu indata, konstruction, window. The figures are sortless");
    EXPECT_EQ(c.Help(1500), "free text");
    EXPECT_EQ(c.SortTextIndexOut(13), 105);
    EXPECT_EQ(c.SortTextIndexOut(157), 14);
    EXPECT_EQ(c.ActValue(22), 2);
    EXPECT_EQ(c.ActValue(12), 4);
    // Every entry: column 4 free, no relation tables.
    for (int n = 0; n <= 2000; ++n) {
        EXPECT_EQ(c.DefType(n, 4), 0);
        EXPECT_EQ(c.MySort(n), "");
    }
    EXPECT_THROW(c.Name(2001), std::out_of_range);
    EXPECT_THROW(c.DefType(1, 5), std::out_of_range);
    DataContainer fresh;
    EXPECT_THROW(fresh.DefType2Nr(), std::out_of_range);
}

TEST(ReportCatalogue, FormattedValuesOfAHandMadeProject) {
    Project f;
    DataContainer c;
    struct Case {
        int n;
        ReportCode code;
        std::string text;
    };
    const Case cases[] = {
        // Radiator heat, day plus night, whole building, kWh: (12345.5 + 2345.5) * 600 / 1000 = 8814.6.
        {1001, {3, 1, 1, 1, 0, 1}, "8815 kWh/Year"},
        // Per m²: 14691 / 1000 = 14.691.
        {1001, {3, 0, 1, 1, 0, 1}, "15 kWh/m²,Year"},
        {1001, {3, 0, 1, 1, 2, 1}, "14.69 kWh/m²,Year"},
        // The larger power of day and night, per m² and for 600 m².
        {1001, {2, 0, 0, 0, 1, 1}, "30.0 W/m²"},
        {1001, {2, 1, 0, 1, 1, 1}, "18.0 kW"},
        // The whole day's power is that larger one too: the two maxima fall
        // in different hours and do not add.
        {1001, {3, 0, 0, 0, 1, 1}, "30.0 W/m²"},
        {1001, {3, 1, 0, 1, 1, 1}, "18.0 kW"},
        // The four wall areas: mean 250, sum 1000, west 300.
        {12, {5, 1, 0, 0, 1, 1}, "250.0 m²"},
        {12, {4, 1, 0, 0, 0, 0}, "1000"},
        {12, {2, 1, 0, 0, 0, 1}, "300 m²"},
        {14, {0, 0, 0, 0, 0, 1}, "0.19 W/m²·°C"},
        {62, {0, 0, 0, 0, 3, 1}, "0.013 W/m²·°C"},
        // Heaviness classes of the facades and of their mean (0.02625); the
        // sum (0.105) is no class (it would read "light"), so no word for it.
        {13, {0, 0, 0, 0, 3, 1}, "Heavy"},
        {13, {1, 0, 0, 0, 3, 1}, "Medium"},
        {13, {1, 0, 0, 0, 1, 1}, "Medium"},  // 0.03 is "0.0" in one decimal, still medium
        {13, {3, 0, 0, 0, 3, 1}, "Medium"},
        {13, {5, 0, 0, 0, 5, 1}, "Medium"},
        {13, {4, 0, 0, 0, 3, 1}, "–"},
        {13, {4, 0, 0, 0, 3, 0}, "0.105"},
        {26, {0, 0, 0, 0, 0, 1}, "True"},
        {26, {0, 0, 0, 0, 0, 0}, "1"},
        {1, {0, 0, 0, 0, 0, 0}, "K-4711"},
        {1, {0, 0, 0, 0, 0, 1}, "K-4711 "},
        {1505, {0, 0, 0, 0, 0, 0}, "free 5"},
        // Rounded to the nearest.
        {73, {0, 0, 0, 0, 2, 0}, "-1.23"},
        {62, {0, 0, 0, 0, 3, 0}, "0.013"},
        {55, {0, 0, 0, 1, 1, 0}, "12.3"},
        // Flows: per m² as stored, whole building times 600 m².
        {23, {0, 0, 0, 0, 2, 1}, "0.35 l/s,m²"},
        {23, {0, 1, 0, 0, 0, 1}, "210 l/s"},
        // The lowest flow: 25 % of the design flow 2.0 l/s·m², not the hygiene flow.
        {25, {0, 0, 0, 0, 2, 0}, "0.50"},
        // Economy: the heat price, the yearly maintenance (109) and its cost (111).
        {100, {0, 0, 0, 0, 2, 1}, "0.85 kr/kWh"},
        {109, {0, 0, 0, 0, 0, 0}, "4000"},
        {111, {0, 0, 0, 0, 0, 0}, "4100"},
        {125, {0, 0, 0, 0, 1, 1}, "2.5 %"},
        // The present case against the reference: 100000 - 90000, 55 - 40.
        {118, {0, 1, 0, 0, 0, 1}, "10000 kr"},
        {141, {0, 0, 0, 0, 0, 0}, "15"},
        // Stored result set 3: heat energy, chiller 3000 / 3, its name.
        {215, {0, 0, 1, 0, 0, 0}, "5000"},
        {239, {0, 0, 1, 0, 0, 0}, "1000"},
        {239, {0, 1, 1, 1, 1, 0}, "600.0"},
        {203, {0, 0, 0, 0, 0, 0}, "Variant C"},
    };
    for (const Case& k : cases) EXPECT_EQ(c.FormatedValue(k.n, k.code, f.src), k.text) << "variable " << k.n;
    EXPECT_TRUE(f.messages.empty());
    // A number without a source says so and gives zero.
    EXPECT_EQ(c.FormatedValue(1500, {0, 0, 0, 0, 1, 0}, f.src), "0.0");
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0], "Data nr 1500 is not yet set!");
    // The code string read digit by digit; empty: 1, 1, 1, 0, 1, 1.
    EXPECT_EQ(c.FormatedValueStatus(1001, "311101", f.src), "8815 kWh/Year");
    EXPECT_EQ(c.FormatedValueStatus(12, "", f.src), "200.0 m²");
    // The system's decimal comma: 14691 / 1000 per m², -1.234 to two decimals.
    f.src.decimalSign = ',';
    EXPECT_EQ(c.FormatedValue(1001, {3, 0, 1, 1, 2, 1}, f.src), "14,69 kWh/m²,Year");
    EXPECT_EQ(c.FormatedValue(73, {0, 0, 0, 0, 2, 0}, f.src), "-1,23");
    EXPECT_EQ(c.FormatedValue(14, {0, 0, 0, 0, 0, 1}, f.src), "0,19 W/m²·°C");  // it read "0.19"
    EXPECT_EQ(c.FormatedValue(1001, {3, 1, 1, 1, 0, 1}, f.src), "8815 kWh/Year");
}

// The indoor-temperature limits of the climate system, as the report
// shows them: a marker for "none" (the dwelling set's 99, no cooling's
// 999, no lowest temperature's -999) printed "99.0 °C" as if it were one.
TEST(ReportCatalogue, AnIndoorLimitThatIsNoneShowsNoTemperature) {
    const struct {
        int n;
        float min, setPoint, max;
        const char* shown;
    } cases[] = {
        {97, 21, 23, 25, "25.0 °C"},
        {97, 21, 20, 99, "–"},  // the dwelling set: no highest temperature
        {97, 20, 999, 999, "–"},
        {97, 21, 23, 98.5f, "98.5 °C"},
        {96, 21, 23, 25, "23.0 °C"},
        {96, 20, 999, 999, "–"},  // no cooling
        {96, 20, -900, 25, "–"},  // no set point
        {95, 21, 23, 25, "21.0 °C"},
        {95, -999, 23, 25, "–"},
        {95, -5, 23, 25, "-5.0 °C"},
    };
    DataContainer c;
    for (const auto& k : cases) {
        Project f;
        VentilationState& v = f.p->ventilation;
        v.Lv_MinTillatenTemp(1, 1) = k.min;
        v.Lv_BörTemp(1, 1) = k.setPoint;
        v.Lv_MaxTillatenTemp(1, 1) = k.max;
        SCOPED_TRACE(std::to_string(k.n) + " " + std::to_string(k.max));
        EXPECT_EQ(c.FormatedValue(k.n, {0, 0, 0, 0, 1, 1}, f.src), k.shown);
        EXPECT_EQ(c.FormatedValue(k.n, {1, 0, 0, 0, 1, 0}, f.src), std::string(k.shown).substr(0, std::string(k.shown).find(' ')));
        EXPECT_TRUE(f.messages.empty());
    }
}

// Every unit the catalogue gives and every help text spells a unit the
// program's one way (the U-value read "W/°C,m²" here, "W/m²·°C" elsewhere).
TEST(ReportCatalogue, UnitsAndHelpTextsSpellEachUnitTheProgramsWay) {
    Project f;
    DataContainer c;
    for (int n = 0; n <= 2000; ++n) {
        EXPECT_EQ(test::BrokenUnitRule(c.Help(n)), nullptr) << n << ": " << c.Help(n);
        for (int b = 0; b <= 1; ++b)
            for (int q = 0; q <= 1; ++q) {
                const std::string unit = c.FSort(n, {0, b, q, 1, 0, 1}, f.src);
                EXPECT_EQ(test::BrokenUnitRule(unit), nullptr) << n << ": " << unit;
            }
    }
    EXPECT_EQ(c.FSort(14, {}, f.src), "W/m²·°C");
    EXPECT_EQ(c.FSort(23, {0, 0, 0, 0, 0, 1}, f.src), "l/s,m²");
}

// Each identity variable shows the field of the project identification
// window that holds what its name says; with the window's default field
// names (client, building, assignment no., prepared by, checked by,
// property designation, address) the names and values agree.
TEST(ReportCatalogue, IdentityVariablesShowTheFieldTheirNameSays) {
    Project f;
    const char* fields[11] = {"Client AB", "House 7", "A-42",  "P. Prepared", "C. Checked", "Lot 1:23",
                              "Main st 1", "x1",      "x2",    "x3",          "x4"};
    for (int i = 0; i < 11; ++i) f.p->record.Bs_beskriv(i) = fields[i];
    DataContainer c;
    const std::pair<int, std::string> cases[] = {
        {1, "A-42"},       // Commission number: the assignment number
        {2, "House 7"},    // Project: the building
        {3, "Client AB"},  // Customer: the client
        {4, ""},           // Customer reference: no field holds it
        {5, "P. Prepared"},
        {6, "Lot 1:23"},
        {7, ""},           // Date: not the address
        {8, "x1"},
        {11, "x4"},
    };
    for (const auto& [n, want] : cases) EXPECT_EQ(c.FormatedValue(n, {0, 0, 0, 0, 0, 0}, f.src), want) << n;
    // The checked-by and address fields are nobody's value.
    for (int n = 1; n <= 11; ++n) {
        const std::string v = c.FormatedValue(n, {0, 0, 0, 0, 0, 0}, f.src);
        EXPECT_NE(v, "C. Checked") << n;
        EXPECT_NE(v, "Main st 1") << n;
    }
}

TEST(ReportCatalogue, ReferencesAndCodeStrings) {
    Project f;
    DataContainer c;
    const std::string ref = DataContainer::VariableName(12, {0, 1, 0, 1, 2, 1});
    EXPECT_EQ(ref, "KD7¤¤0012010121");
    EXPECT_EQ(c.VariableValue(ref, f.src), c.FormatedValue(12, {0, 1, 0, 1, 2, 1}, f.src));
    EXPECT_EQ(c.VariableValue(ref, f.src), "0.10 m²");
    // A digit of 10 or more would lengthen the reference: it is kept within 0..9.
    EXPECT_EQ(DataContainer::VariableName(1001, {0, 1, 1, 0, 12, 1}), "KD7¤¤1001011001");
    CodeChoices ch;
    ch.part = 2;
    ch.area = 1;
    ch.kind = 3;
    ch.sort = 1;
    ch.decimals = 2;
    ch.addSort = true;
    EXPECT_EQ(StatusString(ch), "213121");
    ch.decimals = 12;
    EXPECT_EQ(StatusString(ch), "213101");
    const CodeChoices back = SetFromStatus("213121", {});
    EXPECT_EQ(StatusString(back), "213121");
    EXPECT_EQ(StatusString(SetFromStatus("x99999", back)), "213121");
    EXPECT_EQ(c.Statusdescription(1001, "011"), " Daytime building Energy");
    EXPECT_EQ(c.Statusdescription(12, "5"), " Average");
    EXPECT_EQ(c.Statusdescription(22, "01"), " building");
    EXPECT_EQ(DataContainer::TimepartString(4, 3), "Error in DC.TimepartString Tp=4TypeOfVar=3");
    EXPECT_EQ(DataContainer::TimepartString(5, 4), "Average Facade");
    EXPECT_EQ(DataContainer::TimepartString(0, 1), "usign");
    // The developer line's fixed part follows the language; its figures stay.
    EXPECT_EQ(DataContainer::TimepartString(4, 3, test::LanguageFile("svenska.cod")),
              "Fel i DC.TimepartString Tp=4TypeOfVar=3");
    EXPECT_EQ(DataContainer::TimepartString(-1, 4, test::LanguageFile("english.cod")),
              "Error in DC.TimepartString Tp=-1TypeOfVar=4");
    EXPECT_FALSE(c.RefOf(99, f.src).has_value());
    EXPECT_FLOAT_EQ(*c.RefOf(101, f.src), 2.5f);  // the reference side's heat price change
}

TEST(ReportCatalogue, AutomaticNames) {
    DataContainer c;
    CodeChoices ch;
    EXPECT_EQ(CreateName(0, c, 2, "000000", false, ch), "KD7_IIProject");
    EXPECT_EQ(CreateName(2, c, 2, "000000", false, ch), "KD7_Indata_Information_Project");
    EXPECT_EQ(CreateName(1, c, 12, "001121", false, ch), "KD7_12_001121");
    ch.part = 1;
    ch.area = 0;
    ch.kind = 1;
    EXPECT_EQ(CreateName(0, c, 1001, "", false, ch), "KD7_RRadiator Heat_NM2Eng");
    EXPECT_EQ(CreateName(2, c, 1001, "", false, ch), "KD7_Results_Radiator Heat_Night_/M2_Energy");
    ch.part = 4;  // no time part, the others still follow
    EXPECT_EQ(CreateName(0, c, 1001, "", false, ch), "KD7_RRadiator HeatM2Eng");
    ch.part = 2;
    EXPECT_EQ(CreateName(0, c, 12, "", true, ch), "KD7_IDWall Facade Area_West");
    ch.area = 1;
    EXPECT_EQ(CreateName(0, c, 22, "", false, ch), "KD7_ICMax flow_Build");
    EXPECT_EQ(CreateName(3, c, 22, "", false, ch), "");
}

TEST(ReportCatalogue, AllVariablesListsEveryTypeWithItsValueForms) {
    Project f;
    DataContainer c;
    const std::string text = c.AllVariablesText(f.src);
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Indata");
    EXPECT_EQ(lines[1], "KD7¤¤0001000021\tIndata\tInformation\tCommission number\ttext = K-4711 ");
    auto count = [&](const std::string& head) {
        int n = 0;
        for (const auto& l : lines) n += l == head;
        return n;
    };
    for (const char* t : {"Indata", "Results", "Economy", "Functions", "Multi Staplesdata"}) EXPECT_EQ(count(t), 1) << t;
    // Types without sub-types list their variables too.
    std::vector<std::string> radiator;
    for (const auto& l : lines)
        if (l.find("\tResults\tRadiator Heat\t") != std::string::npos) radiator.push_back(l);
    ASSERT_EQ(radiator.size(), 16u);
    const char* order[] = {"Day energy value(/m2) = ", "Night energy value(/m2) = ", "Max energy value(/m2) = ",
                           "Total energy value(/m2) = ", "Day energy value(tot) = ", "Night energy value(tot) = ",
                           "Max energy value(tot) = ", "Total energy value(tot) = ", "Day power value(/m2) = ",
                           "Night power value(/m2) = ", "Max power value(/m2) = ", "Total power value(/m2) = ",
                           "Day power value(tot) = ", "Night power value(tot) = ", "Max power value(tot) = ",
                           "Total power value(tot) = "};
    for (std::size_t i = 0; i < 16; ++i) EXPECT_NE(radiator[i].find(order[i]), std::string::npos) << radiator[i];
    // 12345.5 + 2345.5 Wh/m² for 600 m²: 8814600 Wh, the seven digits a
    // single-precision result holds (no ".00" beyond them).
    EXPECT_EQ(radiator[7], "KD7¤¤1001311021\tResults\tRadiator Heat\tTotal energy value(tot) = 8814600 Wh/Year");
    // p, b and q keep the values of the last line that set them.
    bool economy = false, staple = false, flow = false;
    for (const auto& l : lines) {
        economy |= l == "KD7¤¤0100310021\tEconomy\tEnergy price heat\tvärde = 0.85 kr/kWh";
        staple |= l == "KD7¤¤0203310021\tMulti Staplesdata\tStaple nr 3\tName\tvärde = Variant C ";
        flow |= l == "KD7¤¤0023500021\tIndata\tClimate control\tHygien flow day time\tvärde(/m2) = 0.35 l/s,m²\t"
                     "värde(tot) = 210.00 l/s";
    }
    EXPECT_TRUE(economy);
    EXPECT_TRUE(staple);
    EXPECT_TRUE(flow);
    // The line after the flows keeps the total's b = 1, the last one set.
    const auto after = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("\tClimate control\tNight only low flow\t") != std::string::npos;
    });
    ASSERT_NE(after, lines.end());
    EXPECT_EQ(after->rfind("KD7¤¤0026510021\t", 0), 0u) << *after;
    EXPECT_TRUE(f.messages.empty());
}

// The economy's lines of the standard set on Borlänge: 55.97 MWh of district
// heat a year at 0.95 kr/kWh, 58.03 MWh of electricity at 0.50, no reference
// case. Its energies are MWh a year (the difference read "-55.97 W"), its
// costs and maintenance kronor; the yearly cost is to the nearest krona
// (55 970 kWh x 0.95 = 53 171.5 kr: 53 172), as the economy keeps it.
TEST(ReportCatalogue, AllVariablesGivesTheEconomysFiguresInTheirUnits) {
    Project f;
    EconomiClass& pr = f.economy.PresentEconomy;
    EconomiClass& ref = f.economy.ReferenceEconomy;
    ref = EconomiClass{};
    pr = EconomiClass{};
    pr.HeatEnergy = 55.97f;
    pr.HeatPrice = 0.95f;
    pr.HeatCost = 53172;
    pr.ElectricalEnergy = 58.03f;
    pr.ElectricalPrice = 0.5f;
    pr.ElectricalCost = 29015;
    pr.Mantinence = pr.MantinenceCost = 1200;
    ref.Mantinence = ref.MantinenceCost = 800;
    pr.OpCost = 53172 + 29015 + 1200;
    for (const char* language : {"", "svenska.cod"}) {
        SCOPED_TRACE(*language ? language : "built-in");
        if (*language) f.src.texts = test::LanguageFile(language);
        const std::string group = *language ? "Ekonomi" : "Economy";
        const std::string value = *language ? "värde = " : "värde = ";
        DataContainer c;
        const std::string text = c.AllVariablesText(f.src);
        // Each item by its name in the language (the built-in catalogue's
        // own where none is given).
        struct Case {
            const char* reference;
            const char* name;
            const char* swedish;
            const char* shown;
        };
        const Case cases[] = {
            {"0102310021", "Cost Heat", "Kostnad värme", "53172.00 kr"},
            {"0105310021", "Cost Electrical", "Kostnad el", "29015.00 kr"},
            {"0109310021", "Other mantinence", "Övrigt underhåll", "1200.00 kr"},
            {"0132310021", "Ref. Other mantinence", "Referens: Övrigt underhåll", "800.00 kr"},
            {"0141310021", "Differance in Heat Energy", "Skillnad i energi, värme", "-55.97 MWh/"},
            {"0144310021", "Differance in Heat Cost", "Skillnad i kostnad, värme", "-53172.00 kr"},
            {"0146310021", "Differance in Electrical Energy", "Skillnad i energi, el", "-58.03 MWh/"},
            {"0151310021", "Differance in Cooling Energy", "Skillnad i energi, kyla", "0.00 MWh/"},
            {"0156310021", "Differance in Mantinence", "Skillnad i underhåll", "-400.00 kr"},
            {"0164310021", "Differance in OpCost", "Skillnad i driftkostnad", "-83387.00 kr"},
        };
        for (const Case& k : cases) {
            const std::string head =
                std::string("KD7¤¤") + k.reference + "\t" + group + "\t" + (*language ? k.swedish : k.name) + "\t";
            const std::size_t at = text.find("\n" + head);
            ASSERT_NE(at, std::string::npos) << head;
            const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
            EXPECT_NE(line.find(k.shown), std::string::npos) << line;
            // No energy of the economy is a power or a per-m² figure.
            EXPECT_EQ(line.find(" W"), std::string::npos) << line;
            EXPECT_EQ(line.find("/m²"), std::string::npos) << line;
        }
        // The year word of the language follows the energy's unit.
        EXPECT_NE(text.find(std::string(*language ? "Skillnad i energi, värme" : "Differance in Heat Energy") + "\t" +
                            value + "-55.97 MWh/" + f.src.yearWord),
                  std::string::npos)
            << f.src.yearWord;
    }
}

// The internal loads' energies are the year's gain parts (what the result
// file gives for lighting), their powers the loads' own: the energy read from
// the load item printed 0.00 Wh/m² beside 5.00 W/m² in every project.
TEST(ReportCatalogue, InternalLoadsGiveTheYearsEnergyBesideTheirPower) {
    Project f;
    ResultatClass& y = f.p->results.YearResultSet;
    y.LightPart()->Ene(1, 20000);  // Wh/m²: 23.5 kWh/m² a year with the night's
    y.LightPart()->Ene(2, 3500);
    y.PersonPart()->Ene(1, 9000);
    y.PersonPart()->Ene(2, 1000);
    y.AuxPart()->Ene(1, 12000);
    y.AuxPart()->Ene(2, 0);
    y.user(ResultatClass::kUserLighting, 0)->Eff(1, 5);
    y.user(ResultatClass::kUserPersons, 0)->Eff(1, 4);
    y.user(ResultatClass::kUserMachines, 0)->Eff(1, 3);
    DataContainer c;
    struct Case {
        int n;
        ReportCode code;
        const char* text;
    };
    const Case cases[] = {
        {76, {3, 0, 1, 1, 2, 1}, "23.50 kWh/m²,Year"},  // 20000 + 3500 Wh/m²
        {74, {3, 0, 1, 1, 2, 1}, "23.50 kWh/m²,Year"},  // summer and winter read the whole year
        {75, {0, 0, 1, 1, 2, 1}, "20.00 kWh/m²,Year"},
        {76, {3, 1, 1, 1, 0, 1}, "14100 kWh/Year"},     // 23.5 kWh/m² × 600 m²
        {83, {3, 0, 1, 1, 2, 1}, "10.00 kWh/m²,Year"},
        {90, {1, 0, 1, 0, 2, 1}, "0.00 Wh/m²,Year"},    // no equipment at night
        {90, {0, 0, 1, 1, 2, 1}, "12.00 kWh/m²,Year"},
        {76, {2, 0, 0, 0, 2, 1}, "5.00 W/m²"},
        {83, {0, 0, 0, 0, 2, 1}, "4.00 W/m²"},
        {88, {0, 0, 0, 0, 2, 1}, "3.00 W/m²"},
    };
    for (const Case& k : cases) EXPECT_EQ(c.FormatedValue(k.n, k.code, f.src), k.text) << "variable " << k.n;
    EXPECT_TRUE(f.messages.empty());
}

// The Swedish file names its groups in Swedish, as the report generator window
// does; the catalogue's own names where no language is given.
TEST(ReportCatalogue, AllVariablesNamesItsGroupsInTheLanguage) {
    Project f;
    f.src.texts = test::LanguageFile("svenska.cod");
    DataContainer c;
    const std::string text = c.AllVariablesText(f.src);
    struct Case {
        const char* part;
        bool present;
    };
    const Case cases[] = {
        {"Indata\nKD7¤¤0001", true},  // the first line
        {"\nResultat\n", true},
        {"\nEkonomi\n", true},
        {"\nFunktioner\n", true},
        {"\nStapeldiagramdata\n", true},
        {"\tIndata\tInternvärme\tBelysning\t", true},
        {"\tIndata\tKlimatstyrning\t", true},
        {"\tIndata\tUtformning\t", true},
        {"\tStapeldiagramdata\tStapel nr 3\tNamn\t", true},
        {"Internal heat", false},
        {"Climate control", false},
        {"Multi Staplesdata", false},
        {"Staple nr", false},
    };
    for (const Case& k : cases) EXPECT_EQ(text.find(k.part) != std::string::npos, k.present) << k.part;
}

// Every figure of the all-variables file shows the digits its value holds:
// the catalogue's values are single precision, about seven significant
// digits, so a building's figure of eight digits ends in a zero where it
// printed float noise at two decimals (the dwelling's hot water read
// "17999999.41 Wh/year" for 30 kWh/m² × 600 m²). A day and a night beside
// their whole still add up as printed, at one last place, the whole its own
// rounding; no figure reads "-0".
TEST(ReportCatalogue, AllVariablesPrintsEachFigureAtTheDigitsItsValueHolds) {
    Project f;
    ResultatClass& y = f.p->results.YearResultSet;
    // 7500600 / 600 and 10499400 / 600 Wh/m² as a float holds them.
    y.HotWater()->Ene(1, 12500.999f);
    y.HotWater()->Ene(2, 17499.0f);
    // (6321.86035 + 20600.03125) × 600 = 16153134.96 Wh: at tens the parts'
    // own roundings 3793120 + 12360020 miss the whole's 16153130 by one ten;
    // the day (379311.62 tens, nearer half a ten) gives it up.
    y.BuildingHeat()->Ene(1, 6321.86035f);
    y.BuildingHeat()->Ene(2, 20600.03125f);
    f.p->building.Lv_MaxStoreEffekt = 1234567.9f;  // 1234567.875 as a float
    f.p->building.Bv_VOLYM = 98765432;  // eight digits on a line of its own
    f.economy.PresentEconomy.Investment = 359878;
    f.economy.ReferenceEconomy.HeatPrice = 0.846f;  // 0.846 - 0.85: -0.004 kr/kWh
    DataContainer c;
    const std::string text = c.AllVariablesText(f.src);
    struct Case {
        const char* reference;
        const char* shown;
    };
    const Case cases[] = {
        {"1003011021", "Day energy value(tot) = 7500600 Wh/Year"},
        {"1003111021", "Night energy value(tot) = 10499400 Wh/Year"},
        {"1003211021", "Max energy value(tot) = 10499400 Wh/Year"},
        {"1003311021", "Total energy value(tot) = 18000000 Wh/Year"},
        {"1003001021", "Day energy value(/m2) = 12501.00 Wh/m²,Year"},
        {"1003301021", "Total energy value(/m2) = 30000.00 Wh/m²,Year"},
        {"1017011021", "Day energy value(tot) = 3793110 Wh/Year"},
        {"1017111021", "Night energy value(tot) = 12360020 Wh/Year"},
        {"1017211021", "Max energy value(tot) = 12360020 Wh/Year"},
        {"1017311021", "Total energy value(tot) = 16153130 Wh/Year"},
        {"1017301021", "Total energy value(/m2) = 26921.89 Wh/m²,Year"},
        {"0058510021", "värde = 1234568 "},
        {"0055510021", "värde = 98765430 m³"},
        {"0116310021", "värde = 359878.0 kr"},
        {"0142310021", "värde = 0.00 kr/kWh"},
        {"0062510021", "värde = 0.01 W/m²·°C"},
        {"0073510021", "värde = -1.23 °C"},
    };
    for (const Case& k : cases) {
        const std::string head = std::string("\nKD7¤¤") + k.reference + "\t";
        const std::size_t at = text.find(head);
        ASSERT_NE(at, std::string::npos) << head;
        const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
        EXPECT_EQ(line.substr(line.rfind('\t') + 1), k.shown) << line;
    }
    EXPECT_TRUE(f.messages.empty());
}

// A stored result set that was never stored (a new project names all twelve
// "Simulation n") has no figures: its lines show the unset mark, not a run
// of 0.00 Wh/m²; a set that holds a run shows its name and figures.
TEST(ReportCatalogue, AllVariablesShowsAStoredSetNeverStoredAsUnset) {
    Project f;
    f.bars.SetStaplename(1, "Simulation 1");  // named, never stored
    DataContainer c;
    const std::string text = c.AllVariablesText(f.src);
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    auto valueOf = [&](const std::string& set, const std::string& quantity, const std::string& form) {
        const std::string head = "\tMulti Staplesdata\t" + set + "\t" + quantity + "\t";
        for (const auto& l : lines)
            if (l.find(head) != std::string::npos && l.find(form) != std::string::npos)
                return l.substr(l.rfind(" = ") + 3);
        return std::string("(no line)");
    };
    struct Case {
        const char* set;
        const char* quantity;
        const char* form;
        const char* shown;
    };
    const Case cases[] = {
        {"Staple nr 1", "Name", "värde = ", "–"},
        {"Staple nr 1", "Heat", "Total energy value(/m2) = ", "–"},
        {"Staple nr 12", "Heat", "Day power value(tot) = ", "–"},
        {"Staple nr 3", "Name", "värde = ", "Variant C "},
        // 5000 Wh/m² of heat stored in set 3.
        {"Staple nr 3", "Heat", "Total energy value(/m2) = ", "5000.00 Wh/m²,Year"},
    };
    for (const Case& k : cases) EXPECT_EQ(valueOf(k.set, k.quantity, k.form), k.shown) << k.set << " " << k.form;
    int unsetZeros = 0;
    for (const auto& l : lines)
        if (l.find("\tStaple nr 1\t") != std::string::npos && l.find("0.00 W") != std::string::npos) ++unsetZeros;
    EXPECT_EQ(unsetZeros, 0);
}

}  // namespace
