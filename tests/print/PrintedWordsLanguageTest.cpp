// Printouts in one language at a time, read with the shipped language files:
// the construction page (its units), the U-value summary's area-error mark, the extra-electricity list (the units
// after each user's count and operating time) and the monthly operating
// times (title, headings, row names, months), the heat-production page
// with its shortfall warning, the collector page's horizon lines and the
// collector's data sheet. Every text printed holds no
// word of the other language; the units, which the word lists cannot
// judge, are read as they stand.
#include "print/EnergyDistributionPage.h"
#include "print/EnvelopePages.h"
#include "print/ExtraElectricityPage.h"
#include "print/MonthOperatingTimesPage.h"
#include "print/PowerDurationPage.h"
#include "print/plant/CollectorPage.h"
#include "print/plant/HeatProductionPage.h"
#include "print/plant/PlantInputPages.h"
#include "printouts/MonthTablePage.h"
#include "printouts/PlantStatusPage.h"

#include "PrintoutFixture.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/Omgivning.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/loads/LoadState.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimarEnergiUnits.h"
#include "model/supply/SupplyState.h"
#include "results/ResultatClass.h"

#include <LanguageWords.h>

#include <algorithm>
#include <filesystem>

namespace kd7 {
namespace {

using test::ShownLanguage;

struct PrintedWords : test::Printout, ::testing::WithParamInterface<ShownLanguage> {
    bool english() const { return GetParam() == ShownLanguage::English; }
    void SetUp() override {
        Printout::SetUp();
        std::string file = english() ? "english.cod" : "svenska.cod";
        ASSERT_EQ(settings->Language().SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
    }
    std::vector<test::ShownText> Printed(const std::string& page) const {
        std::vector<test::ShownText> out;
        for (const auto& c : printer.calls)
            if (c.what == "text") out.push_back({page, c.text});
        return out;
    }
    bool Ends(const std::string& tail) const {
        return std::any_of(printer.calls.begin(), printer.calls.end(), [&](const test::RecordingSurface::Call& c) {
            return c.what == "text" && c.text.size() >= tail.size() &&
                   c.text.compare(c.text.size() - tail.size(), tail.size(), tail) == 0;
        });
    }
};

TEST_P(PrintedWords, TheConstructionPageUnitsAreInTheLanguage) {
    BuildingInput b;
    OmgivningClass around;
    b.Bv_Leaking = 0.2f;
    b.Bv_Floor(3) = 2;
    PrintConstructionPage(engine, b, around, src);
    EXPECT_TRUE(Has(printer.calls, english() ? "[ach]" : "[oms/tim]"));
    EXPECT_TRUE(Has(printer.calls, english() ? "[pcs]" : "[st]"));
    EXPECT_EQ(test::ForeignTexts(Printed("construction"), GetParam()), std::vector<std::string>{});
}

TEST_P(PrintedWords, TheUValueSummaryMarksAnAreaErrorInTheLanguage) {
    BuildingInput b;
    UmClass um;
    b.Bv_Wall(1, 0) = 30;
    b.Bv_Window(1, 0) = 31;  // more window than wall
    PrintUValueSummaryPage(engine, b, um, src);
    EXPECT_TRUE(Has(printer.calls, english() ? "Area error!" : "Areafel!"));
    EXPECT_EQ(test::ForeignTexts(Printed("U-value summary"), GetParam()), std::vector<std::string>{});
}

TEST_P(PrintedWords, TheExtraElectricityListUnitsAreInTheLanguage) {
    LoadState loads;
    loads.Bv_Antal_ExtraEl = 2;
    for (int i = 0; i < 2; ++i) {
        ExtraElRecord& r = loads.Bv_ExtraEl(i);
        r.Beskriv = "Pump";
        r.Antal = 3;
        r.Drifttid = 1000;
        r.Effekt = 2;
        r.typ = static_cast<std::int16_t>(i);
    }
    PrintExtraElectrical(engine, loads, src);
    EXPECT_TRUE(Ends(english() ? "3 [pcs]" : "3 [st]"));
    EXPECT_TRUE(Ends(english() ? "1000 [h]" : "1000 [tim]"));
    EXPECT_FALSE(Ends(english() ? "[tim]" : "[h]"));
    EXPECT_EQ(test::ForeignTexts(Printed("extra electricity"), GetParam(), {"Pump"}), std::vector<std::string>{});
}

TEST_P(PrintedWords, TheMonthlyOperatingTimesAreInTheLanguage) {
    MonthTableTexts table;
    for (auto& row : table.T) row.fill("0");
    table.percent = false;
    PrintMonthOperatingTimes(engine, table, false, src);
    const struct {
        const char* english;
        const char* swedish;
    } shown[] = {
        {"Monthly operating times", "Månadsdrifttider"},
        {"Operation of the whole building in the calendar months [days in the month]",
         "Drift för hela byggnaden olika kalendermånader [dagar i månaden]"},
        {"Lighting", "Belysning"},
        {"water", "vatten"},
        {"Total", "Totalt"},
        {"May", "Maj"},
        {"Oct", "Okt"},
    };
    for (const auto& s : shown) EXPECT_TRUE(Has(printer.calls, english() ? s.english : s.swedish)) << s.english;
    EXPECT_EQ(test::ForeignTexts(Printed("monthly operating times"), GetParam()), std::vector<std::string>{});
}

TEST_P(PrintedWords, TheHeatProductionPageWarnsOfAShortfallInTheLanguage) {
    HeatProductionInput in;
    in.baseAmountUnit = "kWh";
    HeatUnitPageFigures u;
    u.name = "Panna";
    u.amountUnit = "kWh";
    u.produced = u.second = u.bought = {1000, 500, 0, 500};
    u.price = 2;
    in.units = {u, u};
    in.productionCovered = false;
    PrintHeatProduction(engine, in, engine.Text(5242), src, [](float, float, float, float) {});
    EXPECT_EQ(TextsNamed(english() ? "NOTE Deficit in heat production!" : "OBS Underskott i värmeproduktion!").size(), 3u);
    EXPECT_EQ(test::ForeignTexts(Printed("heat production"), GetParam(), {"Panna"}), std::vector<std::string>{});
}

TEST_P(PrintedWords, TheCollectorsHorizonLinesAreInTheLanguage) {
    CollectorPageSources src;
    src.buildingHorizon = {true, 15};
    src.collectorHorizon = {false, 0};
    const struct {
        int mode;
        const char* english[2];
        const char* swedish[2];
    } cases[] = {
        {0, {"No horizon shading", ""}, {"Ingen horisontavskärmning", ""}},
        {1,
         {"Same horizon shading as the building", "Horizontal shading is 15 degrees"},
         {"Samma horisontavskärmning som för byggnad", "Horisontal avskärmning är 15 grader"}},
        {2,
         {"Horizon shading of its own", "See the shading data in the printout of the solar collector's horizon shading"},
         {"Egen angiven horisontavskärmning",
          "Se data för avskärming under utskrift av Horisontavskärmning för solfångare"}},
    };
    for (const auto& c : cases) {
        const auto lines = CollectorShadingLines(engine, c.mode, src);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(lines[static_cast<std::size_t>(k)], english() ? c.english[k] : c.swedish[k]) << c.mode;
            EXPECT_EQ(test::ForeignWords(lines[static_cast<std::size_t>(k)], GetParam()), std::vector<std::string>{});
        }
    }
}

TEST_P(PrintedWords, TheCollectorDataSheetIsInTheLanguage) {
    PrimärEnergiUnits unit;
    unit.Name = "Tak";
    // Row 7's caption is the caller's, here in the language as the window gives it.
    CollectorSheet sheet = NewCollectorSheet(engine.Text(5440));
    sheet.title = engine.Text(5440);
    sheet.unitNr = 2;
    sheet.shading = engine.Text(17518);
    PrintCollectorSheet(engine, unit, sheet, src);
    const struct {
        const char* english;
        const char* swedish;
    } shown[] = {
        {"Unit 2: Tak", "Enhet 2: Tak"},
        {"Max daily mean irradiation on the unit", "Max dagsmedelinstrålning mot enhet"},
        {"Captured net energy for the current building", "Infångad nettoenergi för aktuell byggnad"},
        {"Tilt 0=horizontal 90=vertical [°]", "Lutning 0=hor. 90=vertikalt [°]"},
        {"Calculated yearly production on the current building", "Beräknad årsproduktion på aktuell byggnad"},
    };
    for (const auto& t : shown) EXPECT_TRUE(Has(printer.calls, english() ? t.english : t.swedish)) << t.english;
    EXPECT_EQ(test::ForeignTexts(Printed("collector sheet"), GetParam(), {"Tak"}), std::vector<std::string>{});
    // The window's own captions, when it passes its language, are the same words.
    const CollectorSheet worded = NewCollectorSheet("", [this](int n) { return engine.Text(n); });
    EXPECT_EQ(worded.captions[0], english() ? "Max daily mean irradiation on the unit" : "Max dagsmedelinstrålning mot enhet");
}

// Row 7's built-in captions, of a collector and of solar cells, as a caller
// without the language gives them, print in the printout's language.
TEST_P(PrintedWords, TheDataSheetsRowSevenIsInTheLanguage) {
    const struct {
        const char* builtIn;
        const char* english;
    } rows[] = {{"Som ovan för hela solfångaren", "As above for the whole solar collector"},
                {"Som ovan för hela solcellsanläggningen", "As above for the whole solar-cell plant"}};
    PrimärEnergiUnits unit;
    unit.Name = "Tak";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.builtIn);
        printer.calls.clear();
        CollectorSheet sheet = NewCollectorSheet(r.builtIn);
        sheet.title = engine.Text(5440);
        PrintCollectorSheet(engine, unit, sheet, src);
        EXPECT_TRUE(Has(printer.calls, english() ? r.english : r.builtIn));
        EXPECT_EQ(test::ForeignTexts(Printed("collector sheet"), GetParam(), {"Tak"}), std::vector<std::string>{});
    }
}

// The monthly data printout names its page and the window's choices as the
// window does, and its heading's quantity, in the language.
TEST_P(PrintedWords, TheMonthlyDataPageIsInTheLanguage) {
    MonthTableGrid grid;
    MonthTableChoices choices;
    choices.DayPart = 1;
    choices.Types = 1;
    MonthTableFormat format;
    format.units.StaplesPropESort = 1;
    PrintMonthTable(engine, grid, choices, format, src);
    const struct {
        const char* english;
        const char* swedish;
    } shown[] = {
        {"Monthly data", "Månadsdata"},
        {"Table type: Monthly data", "Tabell typ: Månadsdata"},
        {"Part of the day: Day", "Del av dygn: Dag"},
        {"Quantity: Power", "Storhet: Effekt"},
        {"Power [kWh/m2]", "Effekt [kWh/m2]"},
    };
    for (const auto& t : shown) EXPECT_TRUE(Has(printer.calls, english() ? t.english : t.swedish)) << t.english;
    EXPECT_EQ(test::ForeignTexts(Printed("monthly data"), GetParam()), std::vector<std::string>{});
}

// The duration-of-power table's column heads are the language's; the
// parts' names are the window's.
TEST_P(PrintedWords, TheDurationOfPowerTableHeadsAreInTheLanguage) {
    PowerDurationPageTexts t;
    t.title = engine.Text(13600);
    PrintPowerDurationTable(engine, {{10, 10, {1, 2, 3}, 6, -5}}, t, src);
    for (const char* head : english() ? std::vector<const char*>{"Time [hour]", "Total", "Temperature"}
                                      : std::vector<const char*>{"Tid [timme]", "Totalt", "Temperatur"})
        EXPECT_TRUE(Has(printer.calls, head)) << head;
    EXPECT_EQ(test::ForeignTexts(Printed("duration of power"), GetParam()), std::vector<std::string>{});
}

// The plant status printout's title; its values and words are the window's.
TEST_P(PrintedWords, ThePlantStatusTitleIsInTheLanguage) {
    PrintPlantStatus(engine, PlantStatusPrintout{}, src);
    EXPECT_TRUE(Has(printer.calls, english() ? "Plant status" : "Status Klimatanläggning"));
    EXPECT_FALSE(Has(printer.calls, english() ? "Status Klimatanläggning" : "Plant status"));
}

// A heating unit's input pages: the ordinary unit's captions with the hot
// water's daily storage and the fuel's unit, and the heat pump's priority line. The fuel's name
// is the project's.
TEST_P(PrintedWords, TheHeatingUnitInputPagesAreInTheLanguage) {
    PrimärEnergiUnits unit;
    unit.Name = "Panna";
    unit.Fuel.Name = unit.Fuel.NameShort = "Pellets";
    unit.Connect = 1;
    for (int l = 1; l <= 3; ++l)
        for (int part = 1; part <= 3; ++part) unit.Prior(l, part) = l == part ? 1 : 0;
    PrintUnitInputPage(engine, unit, 1);
    EXPECT_TRUE(Has(printer.calls, english() ? "Daily storage for hot water" : "Dygnsackumulering för varmvatten"));
    // The fuel's unit is labelled the unit, not its kind.
    EXPECT_TRUE(Has(printer.calls, english() ? "Unit" : "Enhet"));
    EXPECT_FALSE(Has(printer.calls, english() ? "kind" : "sort"));
    std::vector<test::ShownText> texts = Printed("heating unit");
    printer.calls.clear();
    unit.Heater_TypeNr = 2;
    PrintHeatPumpInputPage(engine, unit, 1);
    EXPECT_TRUE(Has(printer.calls, english() ? "Priority radiators = 1, ventilation heat = 2 and hot water = 3"
                                             : "Prioritet Radiatorer = 1, Ventilationsvärme = 2 och Varmvatten  = 3"));
    for (test::ShownText& t : Printed("heat pump")) texts.push_back(std::move(t));
    EXPECT_EQ(test::ForeignTexts(texts, GetParam(), {"Panna", "Pellets"}), std::vector<std::string>{});
}

// The losses by orientation: every row name, the roof's base construction
// under the roof among them, and the heads are in the language.
TEST_P(PrintedWords, TheLossesByOrientationAreInTheLanguage) {
    ResultatClass year;
    PrintEnergyDistributionByOrientation(engine, year, 1, true, true, {}, src);
    EXPECT_TRUE(Has(printer.calls, english() ? "ground construction" : "grundkonstruktion"));
    EXPECT_EQ(test::ForeignTexts(Printed("losses by orientation"), GetParam()), std::vector<std::string>{});
}

// A printer that will not start the next page: the user is told so in the
// language.
TEST_P(PrintedWords, APrinterThatRefusesTheNextPageIsToldInTheLanguage) {
    struct Refusing : test::RecordingSurface {
        bool newPage() override { return false; }
    } refusing;
    engine.SetPrinter(&refusing);
    LoadState loads;
    loads.Bv_Antal_ExtraEl = 100;  // more than one page
    for (int i = 0; i < 100; ++i) loads.Bv_ExtraEl(i).Effekt = 1;
    PrintExtraElectrical(engine, loads, src);
    const std::vector<std::string> said = machine.ui.messages();
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.back().find(english() ? "The printer refused a new page" : "Skrivaren tog inte emot en ny sida"),
              std::string::npos)
        << said.back();
    EXPECT_EQ(test::ForeignWords(said.back(), GetParam()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintedWords, ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
