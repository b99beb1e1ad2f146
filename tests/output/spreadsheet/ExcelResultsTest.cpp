// The spreadsheet result export: run blocks written, read back from the
// workbook and checked against hand sums of the results they came from.
#include "output/spreadsheet/ExcelResults.h"
#include "output/spreadsheet/ExportChoicePresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"

#include "model/regulation/BBR24.h"
#include "model/supply/Primarenergi.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "results/FysikalClass.h"
#include "results/ResultRows.h"
#include "results/ResultatClass.h"
#include "settings/language/LanguageTexts.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <set>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) {
    const fs::path d = fs::path(KD7_TEST_OUTPUT_DIR) / "spreadsheet" / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

FysikalClass& Item(ResultatClass& y, int n) { return *const_cast<FysikalClass*>(GetObject(y, n)); }

struct Fixture {
    ResultatClass year;
    Primärenergi supply;
    BBR24 bbr;
    MapTextTable texts;
    ExportSources src;
    Fixture() {
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 36, 37}) {
            FysikalClass& q = Item(year, n);
            q.Ene(1, 1000.0 * (n + 1)), q.Ene(2, 500.0 * (n + 1)), q.Ene(0, 1500.0 * (n + 1));
            q.MaxEff(1, 10.0 * (n + 1)), q.MaxEff(2, 4.0 * (n + 1)), q.MaxEff(0, 10.0 * (n + 1));
        }
        // Transmission by part j: day j, night 2j, whole day 3j (Wh/m²).
        for (int j = 0; j <= 24; ++j) {
            FysikalClass& t = *year.Transmission(1, j);
            t.Ene(1, j), t.Ene(2, 2.0 * j), t.Ene(0, 3.0 * j);
        }
        year.Transmission(1, 0)->Ene(0, 3000), year.Transmission(1, 0)->Ene(1, 1000), year.Transmission(1, 0)->Ene(2, 2000);
        year.OfriVent(1)->Ene(0, 600), year.OfriVent(1)->Ene(1, 200), year.OfriVent(1)->Ene(2, 400);
        year.Vent(1)->Ene(0, 900), year.Vent(1)->Ene(1, 300), year.Vent(1)->Ene(2, 600);
        year.HeatWaterWaist()->Ene(0, 500), year.HeatWaterWaist()->Ene(1, 500), year.HeatWaterWaist()->Ene(2, 0);
        bbr.Värme = 55.5f;
        texts.SetStrings(481, "Dag"), texts.SetStrings(480, "Natt"), texts.SetStrings(2876, "Max");
        texts.SetStrings(2871, "Energibehov"), texts.SetStrings(2875, "Effektbehov");
        texts.SetStrings(2913, "Fil: "), texts.SetStrings(2914, "Tid: "), texts.SetStrings(2893, "Ny");
        src.year = &year, src.supply = &supply, src.bbr24 = &bbr, src.um = 0.4567f, src.totalArea = 200;
        src.projectFile = "proj.kd7", src.changeTime = 261220031500.0, src.texts = &texts;
    }
};

using Grid = std::map<std::pair<int, int>, XlsxValue>;

Grid ReadBack(const fs::path& f) {
    const XlsxReader r = XlsxReader::Open(f);
    return r.Cells(r.SheetNames().front());
}

std::string TextAt(const Grid& g, int r, int c) {
    const auto it = g.find({r, c});
    if (it == g.end()) return {};
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : "#number";
}
double NumberAt(const Grid& g, int r, int c) {
    const auto it = g.find({r, c});
    const double* d = it == g.end() ? nullptr : std::get_if<double>(&it->second);
    return d ? *d : -123456;
}
// The line of the first cell in column c that holds `text`; 0 when none.
int LineOf(const Grid& g, int c, const std::string& text) {
    for (const auto& [rc, v] : g)
        if (rc.second == c && TextAt(g, rc.first, c) == text) return rc.first;
    return 0;
}

Grid Written(ExcelResults_Class& x, const Fixture& f, const std::string& name) {
    const fs::path file = Folder(name) / "run.xlsx";
    ScriptedUserDialogs ui;
    EXPECT_TRUE(ExportRunToWorkbook(x, f.src, file, ui));
    return ReadBack(file);
}

std::set<int> Columns(const Grid& g) {
    std::set<int> c;
    for (const auto& [rc, v] : g) c.insert(rc.second);
    return c;
}

TEST(ExcelResultsLayout, DefaultBlocksAndOneColumnLayout) {
    Fixture f;
    ExcelResults_Class x;
    Grid g = Written(x, f, "defaults");
    EXPECT_EQ(Columns(g), (std::set<int>{1, 2, 3, 4, 5}));
    // Description, day, night, total, unit of the first energy row.
    const int r = LineOf(g, 1, "Radiatorvärme");
    ASSERT_GT(r, 0);
    EXPECT_NEAR(NumberAt(g, r, 2), 1.0, 1e-6);  // 1000 Wh/m² → kWh/m²
    EXPECT_NEAR(NumberAt(g, r, 3), 0.5, 1e-6);
    EXPECT_NEAR(NumberAt(g, r, 4), 1.5, 1e-6);
    EXPECT_EQ(TextAt(g, r, 5), "[kWh/m²,år]");
    EXPECT_EQ(TextAt(g, 1, 1), "Fil: "); EXPECT_EQ(TextAt(g, 1, 2), "proj.kd7");
    // Six headings; the specific-energy group ends with the regulation rows.
    EXPECT_EQ(x.CountRows(), 2 + 6 + 20 + 20 + 20 + 14 + 18 + ExcelResults_Class::kRegulationRows + 1);

    // A later block: only its three value columns (headings stay in 1..4).
    std::vector<ExportCell> later = x.Export(f.src, 1, 6);
    EXPECT_EQ(x.CountCols(6), 3);
    EXPECT_EQ(x.NextFreeColumn, 9);
    for (const ExportCell& c : later) EXPECT_TRUE(c.column <= 4 || (c.column >= 6 && c.column <= 8)) << c.column;

    x.DayAndNightValue = 0;
    g = Written(x, f, "one-column");
    EXPECT_EQ(Columns(g), (std::set<int>{1, 2, 3}));
    const int r1 = LineOf(g, 1, "Radiatorvärme");
    EXPECT_NEAR(NumberAt(g, r1, 2), 1.5, 1e-6);
    EXPECT_EQ(TextAt(g, r1, 3), "[kWh/m²,år]");
}

TEST(ExcelResultsLayout, GroupAndRowOrder) {
    Fixture f;
    ExcelResults_Class x;
    // Power and bought energy share number 1: power (group 1) comes first.
    x.Energyneed = 0, x.Powerneed = 1, x.BoughtEnergy = 1, x.HeatBalance = 100, x.SpecificEnergy = 0, x.BuildingParam = 2;
    for (int i = 0; i < 20; ++i) x.Sub(0, i, 0);
    for (int i = 0; i < 20; ++i) x.Sub(1, i, 0);
    x.Sub(1, 9, 3), x.Sub(1, 2, 3), x.Sub(1, 4, 100), x.Sub(1, 0, 1);
    Grid g = Written(x, f, "order");
    const int power = LineOf(g, 1, "Effektbehov"), bought = LineOf(g, 1, "Köpt energi");
    const int building = LineOf(g, 1, "Byggnadsparametrar");
    ASSERT_GT(power, 0);
    EXPECT_LT(power, bought);
    EXPECT_LT(bought, building);
    EXPECT_EQ(LineOf(g, 1, "Förluster"), 0);    // order 100
    EXPECT_EQ(LineOf(g, 1, "Energibehov"), 0);  // order 0
    EXPECT_EQ(TextAt(g, power + 1, 1), "Radiatorvärme");
    EXPECT_EQ(TextAt(g, power + 2, 1), "Varmvattenvärme");  // row 2 before row 9 (both 3)
    EXPECT_EQ(TextAt(g, power + 3, 1), "MaskinEl");
    EXPECT_EQ(bought, power + 4);  // row 4 (100) never
    EXPECT_EQ(TextAt(g, bought + 1, 1), "Prod.Radiatorvärme");
    // Um with three decimals' value and its unit, empty day and night.
    const int um = LineOf(g, 1, "Um");
    EXPECT_NEAR(NumberAt(g, um, 4), 0.4567, 1e-6);
    EXPECT_EQ(TextAt(g, um, 5), "[W/m²·°C]");
    EXPECT_EQ(x.CountRows(), 2 + (1 + 3) + (1 + 20) + (1 + 1));
}

// Produced heat: day and night are the day's and the night's production, so
// they add up to the total; bought heat of the day is another figure.
TEST(ExcelResultsLayout, ProducedHeatOfTheNightIsTheNightsProduction) {
    Fixture f;
    f.supply.CombinedCell(0, 1, 0, 2) = 300;
    f.supply.CombinedCell(0, 1, 1, 2) = 100;
    f.supply.CombinedCell(0, 1, 2, 2) = 200;
    f.supply.CombinedCell(0, 1, 1, 3) = 1000;
    ExcelResults_Class x;
    x.Energyneed = 0, x.Powerneed = 0, x.BoughtEnergy = 1, x.HeatBalance = 0, x.SpecificEnergy = 0, x.BuildingParam = 0;
    const Grid g = Written(x, f, "produced-night");
    const int r = LineOf(g, 1, "Prod.Radiatorvärme");
    ASSERT_GT(r, 0);
    // Per m² of the 200 m²: 100 / 200, 200 / 200, 300 / 200 (kWh/m²).
    EXPECT_NEAR(NumberAt(g, r, 2), 0.5, 1e-6);
    EXPECT_NEAR(NumberAt(g, r, 3), 1.0, 1e-6);
    EXPECT_NEAR(NumberAt(g, r, 4), 1.5, 1e-6);
}

TEST(ExcelResultsLayout, WholeBuildingOrPerSquareMetre) {
    Fixture f;
    ExcelResults_Class x;
    Grid g = Written(x, f, "per-m2");
    int head = LineOf(g, 1, "Effektbehov");
    int r = head + 1;
    ASSERT_EQ(TextAt(g, r, 1), "Radiatorvärme");
    EXPECT_NEAR(NumberAt(g, r, 2), 10.0, 1e-6);  // W/m², unscaled
    EXPECT_EQ(TextAt(g, r, 5), "[W/m²]");
    std::vector<ExportCell> cells = x.Export(f.src, 1, 1);
    for (const ExportCell& c : cells)
        if (c.row == r && c.column == 2) { EXPECT_EQ(CellText(c), "10.00"); }

    x.TotalOrPerM2 = 0;
    g = Written(x, f, "whole");
    head = LineOf(g, 1, "Effektbehov");
    r = head + 1;
    EXPECT_NEAR(NumberAt(g, r, 2), 10.0 * 200 / 1000, 1e-6);  // kW
    EXPECT_EQ(TextAt(g, r, 5), "[kW]");
    const int e = LineOf(g, 1, "Värme Totalt");  // GetObject(3): 1500·4 Wh/m² over 200 m²
    EXPECT_NEAR(NumberAt(g, e, 4), 6000.0 * 200 / 1000, 1e-3);
    cells = x.Export(f.src, 1, 1);
    for (const ExportCell& c : cells)
        if (c.row == r && c.column == 2) { EXPECT_EQ(CellText(c), "2.0"); }
}

// The specific-energy group's regulation rows are the run's regulation
// result: a limit the edition does not set is named so, never 9999, and
// without a verdict the row says "–"; before a run every value is "–".
TEST(ExcelResultsLayout, RegulationRowsAreTheRunsRegulationResult) {
    Fixture f;
    ExcelResults_Class x;
    RegulationResult r;
    r.edition = 31;
    r.editionName = "SVERIGE BBR 31(2022)";
    r.state = RegulationResultState::Rules;
    r.primaryEnergy = true;
    r.number = 87.44f;
    r.energyLimit = 70.17f;
    r.umLimit = 0.5f;  // no installed-power limit
    r.energyOk = false;
    r.umOk = true;
    f.src.regulation = r;
    Grid g = Written(x, f, "regulation");
    const int edition = LineOf(g, 1, "Regelverk");
    ASSERT_GT(edition, LineOf(g, 1, "Specifik energianv."));
    EXPECT_EQ(TextAt(g, edition, 4), "SVERIGE BBR 31(2022)");
    EXPECT_EQ(TextAt(g, edition + 1, 1), "Primärenergital enligt regelverket");
    EXPECT_NEAR(NumberAt(g, edition + 1, 4), 87.44, 1e-4);
    EXPECT_EQ(TextAt(g, edition + 1, 5), "[kWh/m²,år]");
    EXPECT_NEAR(NumberAt(g, LineOf(g, 1, "Krav energi"), 4), 70.17, 1e-4);
    EXPECT_EQ(TextAt(g, LineOf(g, 1, "Krav installerad eleffekt"), 4), "Inget krav");
    EXPECT_NEAR(NumberAt(g, LineOf(g, 1, "Krav Um"), 4), 0.5, 1e-6);
    EXPECT_EQ(TextAt(g, LineOf(g, 1, "Energikrav uppfyllt"), 4), "Nej");
    EXPECT_EQ(LineOf(g, 1, "Byggnadsparametrar"), edition + ExcelResults_Class::kRegulationRows);

    r.state = RegulationResultState::NoRulesKnown;
    r.number.reset(), r.energyLimit.reset(), r.umLimit.reset(), r.energyOk.reset(), r.umOk.reset();
    f.src.regulation = r;
    g = Written(x, f, "regulation-no-rules");
    EXPECT_EQ(TextAt(g, LineOf(g, 1, "Primärenergital enligt regelverket"), 4), "–");
    EXPECT_EQ(TextAt(g, LineOf(g, 1, "Krav energi"), 4), "Inga regler kända");
    EXPECT_EQ(TextAt(g, LineOf(g, 1, "Energikrav uppfyllt"), 4), "–");

    f.src.regulation.reset();
    g = Written(x, f, "regulation-none");
    EXPECT_EQ(TextAt(g, LineOf(g, 1, "Regelverk"), 4), "–");
    EXPECT_EQ(TextAt(g, LineOf(g, 1, "Krav Um"), 4), "–");
}

// The number's account rows, as every output prints them: the standard set
// at Växjö on edition 33 adds up at none of two to four decimals, so its
// cells show four and hold the figures as shown (the property electricity
// 81.33625 as 81.3362), adding up to the number's own 158.5739; the office
// at Östersund adds up at two and its cells hold the exact values.
TEST(ExcelResultsLayout, TheAccountRowsAddUpToTheNumberAsShown) {
    using P = RegulationPart;
    struct Case {
        std::vector<RegulationAccountLine> account;
        float number;
        CellFormat format;
        const char* numberText;
        std::vector<const char*> names, figures;
        bool asShown;
    };
    const Case cases[] = {
        {{{P::Heat, 72.0161057f, 0.699999988f, 1, 50.411274f},
          {P::DistrictCooling, 0, 1, 1, 0},
          {P::ChillerElectricity, 7.94856358f, 1.79999995f, 1.875f, 26.8264008f},
          {P::PropertyElectricity, 45.1868057f, 1.79999995f, 1, 81.3362503f}},
         158.573914f,
         CellFormat::FourDecimals,
         "158.5739",
         {"  värme = 72,0161 × 0,70 × 1,00", "  fjärrkyla = 0,0000 × 1,00 × 1,00",
          "  kylmaskinernas el = 7,94856 × 1,80 × 1,875", "  fastighetsel = 45,1868 × 1,80 × 1,00"},
         {"50.4113", "0.0000", "26.8264", "81.3362"},
         true},
        {{{P::Heat, 65.39711f, 0.699999928f, 1, 45.7779732f},
          {P::DistrictCooling, 0, 1, 1, 0},
          {P::ChillerElectricity, 7.42819881f, 1.79999995f, 1.875f, 25.0701694f},
          {P::PropertyElectricity, 7.7562499f, 1.79999995f, 1, 13.9612494f}},
         84.8093948f,
         CellFormat::TwoDecimals,
         "84.81",
         {"  värme = 65,40 × 0,70 × 1,00", "  fjärrkyla = 0,00 × 1,00 × 1,00",
          "  kylmaskinernas el = 7,428 × 1,80 × 1,875", "  fastighetsel = 7,756 × 1,80 × 1,00"},
         {"45.78", "0.00", "25.07", "13.96"},
         false},
    };
    for (const Case& k : cases) {
        Fixture f;
        ExcelResults_Class x;
        RegulationResult r;
        r.edition = 33;
        r.editionName = "SVERIGE BBR 33(2024)";
        r.state = RegulationResultState::Rules;
        r.primaryEnergy = true;
        r.number = k.number;
        r.account = k.account;
        f.src.regulation = r;
        const std::vector<ExportCell> cells = x.Export(f.src, 1, 1);
        auto at = [&](int row, int column) -> const ExportCell* {
            for (const ExportCell& c : cells)
                if (c.row == row && c.column == column) return &c;
            return nullptr;
        };
        int numberRow = 0;
        for (const ExportCell& c : cells)
            if (const auto* t = std::get_if<std::string>(&c.value); t && *t == "Primärenergital enligt regelverket")
                numberRow = c.row;
        ASSERT_GT(numberRow, 0);
        const ExportCell* number = at(numberRow, 4);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->format, k.format);
        EXPECT_EQ(CellText(*number), k.numberText);
        double sum = 0;
        for (std::size_t i = 0; i < k.figures.size(); ++i) {
            const int row = numberRow + 1 + static_cast<int>(i);
            const ExportCell* name = at(row, 1);
            const ExportCell* value = at(row, 4);
            ASSERT_TRUE(name && value) << row;
            EXPECT_EQ(std::get<std::string>(name->value), k.names[i]);
            EXPECT_EQ(value->format, k.format);
            EXPECT_EQ(CellText(*value), k.figures[i]);
            const double v = std::get<double>(value->value);
            // Cells of a group that falls back hold the figure shown.
            if (k.asShown) EXPECT_DOUBLE_EQ(v, std::stod(k.figures[i]));
            else EXPECT_DOUBLE_EQ(v, static_cast<double>(k.account[i].weighted));
            sum += std::stod(CellText(*value));
        }
        // A user summing the shown cells gets the number as shown.
        EXPECT_NEAR(sum, std::stod(k.numberText), 1e-9);
    }
}

TEST(ExcelResultsLayout, LossesInPercentAddUpPerPeriod) {
    Fixture f;
    ExcelResults_Class x;
    x.LossesInPercent = 1;
    Grid g = Written(x, f, "percent");
    const int t = LineOf(g, 1, "Transmission");
    ASSERT_GT(t, 0);
    EXPECT_EQ(TextAt(g, t, 5), "[%]");
    for (int c = 2; c <= 4; ++c) {
        double sum = 0;
        for (int r = t; r <= t + 3; ++r) sum += NumberAt(g, r, c);
        EXPECT_NEAR(sum, 100.0, 1e-4) << c;
    }
    // Whole day: loss 3000 + 600 + 900 + 500 = 5000; the south facade is
    // T(2) + T(7) + T(12) = 3·21 Wh/m².
    EXPECT_NEAR(NumberAt(g, LineOf(g, 1, "Transmission söderfasad"), 4), 63.0 / 50, 1e-5);

    // Without losses the plain quantities stay (divisor 1), never a division by 0.
    Fixture none;
    for (int j = 0; j <= 24; ++j)
        for (int k = 0; k < 3; ++k) none.year.Transmission(1, j)->Ene(k, 0);
    for (int k = 0; k < 3; ++k)
        none.year.OfriVent(1)->Ene(k, 0), none.year.Vent(1)->Ene(k, 0), none.year.HeatWaterWaist()->Ene(k, 0);
    none.year.Transmission(1, 2)->Ene(0, 7);
    g = Written(x, none, "no-loss");
    EXPECT_NEAR(NumberAt(g, LineOf(g, 1, "Transmission söderfasad"), 4), 7.0, 1e-6);
    EXPECT_NEAR(NumberAt(g, LineOf(g, 1, "Transmission"), 4), 0.0, 1e-9);
}

TEST(ExcelResultsLayout, LandscapeExchangesRowsAndColumns) {
    Fixture f;
    ExcelResults_Class portrait, landscape;
    landscape.Orientation = "Landscape";
    const std::vector<ExportCell> a = portrait.Export(f.src, 4, 1), b = landscape.Export(f.src, 4, 1);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].row, b[i].column);
        EXPECT_EQ(a[i].column, b[i].row);
    }
}

// ---- the template ----

TEST(ExportTemplate, CompareCopySaveLoad) {
    ExcelResults_Class a, b;
    EXPECT_EQ(a.Different(a), "EQUAL");
    a.Orientation = "Landscape", a.LossesInPercent = 1;
    EXPECT_EQ(a.Different(b), "EQUAL");
    a.TemplateName = "Mall 2";
    EXPECT_EQ(a.Different(b), "TemplateName ");
    a.reset();
    EXPECT_EQ(a.Different(b), "EQUAL");
    a.Sub(3, 7, 0);
    EXPECT_EQ(a.Different(b), "HeatBalance_Sub_(7)");

    // Every setting, a Swedish letter and negative numbers through the file.
    a.TemplateName = "Förslag å", a.KörningsID = "Körning 3", a.Kommentar = "ny vägg", a.Act_NrOfRun = 4;
    a.NextFreeColumn = 12, a.AddSort = 0, a.Powerneed = -1, a.Sub(0, 5, 17), a.Sub(4, -2, 0), a.Sub(2, 19, 0);
    a.FastRun = 1, a.MakeExcelSheet = 1, a.Orientation = "Landscape";
    const fs::path file = Folder("template") / "ExportTemplateFile.ETF";
    a.Save(file);
    const std::string bytes = ReadFileText(file);
    EXPECT_NE(bytes.find("<TemplateName>F\xF6rslag \xE5</>\r\n"), std::string::npos);  // Windows-1252
    ExcelResults_Class c;
    c.load(file);
    EXPECT_EQ(c.Different(a), "EQUAL");
    EXPECT_EQ(c.Orientation, "Landscape");
    EXPECT_EQ(c.Sub(4, -2), 0);
    EXPECT_EQ(c.Sub(0, 5), 17);

    // A count line of 18 leaves rows 18 and 19 unread.
    ExcelResults_Class d;
    std::string t = b.TemplateText();
    auto replace = [&t](const std::string& from, const std::string& to) { t.replace(t.find(from), from.size(), to); };
    replace("<EnergyNeed_Sub_(-1)>20</>", "<EnergyNeed_Sub_(-1)>18</>");
    replace("<EnergyNeed_Sub_(18)>19</>", "<EnergyNeed_Sub_(18)>7</>");
    replace("<EnergyNeed_Sub_(17)>18</>", "<EnergyNeed_Sub_(17)>2</>");
    d.Sub(0, 18, 44);
    d.LoadTemplateText(t);
    EXPECT_EQ(d.Sub(0, -1), 18);
    EXPECT_EQ(d.Sub(0, 17), 2);
    EXPECT_EQ(d.Sub(0, 18), 44);

    // An empty file changes nothing.
    ExcelResults_Class e;
    e.TemplateName = "kvar";
    const fs::path empty = Folder("template-empty") / "e.ETF";
    WriteFileAtomic(empty, std::string());
    e.load(empty);
    EXPECT_EQ(e.TemplateName, "kvar");
    EXPECT_EQ(e.Sub(0, -1), 20);
}

TEST(ExportTemplate, OddLinesAreSkippedAndCountsStayInTheTable) {
    ExcelResults_Class x;
    x.LoadTemplateText("<EnergyNeed_Sub_(-1)>999</>\n<EnergyNeed_Sub_(25)>4</>\r\n<EnergyNeed_Sub_(3>9</>\n"
                       "<HeatBalance>abc</>\n<Powerneed>99999</>\n<TemplateName>a>b</>\n<KD7Fil>\n");
    EXPECT_EQ(x.Sub(0, -1), 26);  // the table's end
    EXPECT_EQ(x.Sub(0, 25), 4);
    EXPECT_EQ(x.Sub(0, 3), 4);  // no closing bracket: not read
    EXPECT_EQ(x.HeatBalance, 0);
    EXPECT_EQ(x.Powerneed, 32767);
    EXPECT_EQ(x.TemplateName, "a");
    EXPECT_EQ(x.KD7Fil, "");
    // Rows without a definition advance the line and write nothing.
    Fixture f;
    ScriptedUserDialogs ui;
    const std::vector<ExportCell> cells = x.Export(f.src, 1, 1, &ui);
    for (const ExportCell& c : cells) EXPECT_LE(c.row, x.CountRows());
}

TEST(ExportTemplate, BadLevelsAreToldAndCancelSetsTheBreakFlag) {
    ExcelResults_Class x;
    ScriptedUserDialogs ui;
    ui.scriptAnswer(AnswerCancel);
    EXPECT_EQ(x.Group(0, 6, &ui), -9999);
    EXPECT_NE(x.BreakFlag, 0);
    EXPECT_TRUE(ui.saidContaining("Can't find Group(0) in Class ExcelResults_Class with index 6"));
    EXPECT_EQ(x.Order(7, 0, &ui), -9999);
    Fixture f;
    x.Export(f.src, 1, 1);
    EXPECT_EQ(x.BreakFlag, 0);  // a new export clears it first
}

// A template (a file the user may have edited) that orders a row its group
// lacks: the export says so in the program's language, naming the row and
// the group as the block heads it, leaves the row empty and goes on; Cancel
// stops it.
TEST(ExportTemplate, ARowItsGroupLacksIsToldInTheProgramsLanguage) {
    struct LanguageTable final : TextTable {
        Texts texts;
        std::string Strings(int n) const override { return texts(n); }
        void SetStrings(int, std::string) override {}
    };
    const struct {
        const char* cod;
        test::ShownLanguage shown;
        bool english;
        const char* said;
        const char* title;
    } languages[] = {
        {"english.cod", test::ShownLanguage::English, true,
         "The export template names row no. 21 in the group Bought energy, which the group does not have; the row is "
         "left empty.",
         "Incomplete"},
        {"svenska.cod", test::ShownLanguage::Swedish, false,
         "Exportmallen anger rad nr 21 i gruppen Köpt energi, som gruppen inte har; raden lämnas tom.", "Ofullständigt"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.cod);
        Fixture f;
        LanguageTable table;
        table.texts = test::LanguageFile(l.cod);
        f.src.texts = &table;
        f.src.english = l.english;
        ExcelResults_Class x;
        // The bought-energy group's row count raised past its 20 rows, row 21 ordered first.
        x.LoadTemplateText("<BoughtEnergy_Sub_(-1)>22</>\n<BoughtEnergy_Sub_(21)>1</>\n");
        ScriptedUserDialogs ui;
        ui.scriptAnswer(AnswerOk);
        const std::vector<ExportCell> cells = x.Export(f.src, 1, 1, &ui);
        EXPECT_FALSE(cells.empty());
        EXPECT_EQ(x.BreakFlag, 0);
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said().front().text, l.said);
        EXPECT_EQ(ui.said().front().title, l.title);
        EXPECT_EQ(test::ForeignWords(ui.said().front().text, l.shown), std::vector<std::string>{});
        ScriptedUserDialogs stop;
        stop.scriptAnswer(AnswerCancel);
        x.Export(f.src, 1, 1, &stop);
        EXPECT_NE(x.BreakFlag, 0);
    }
}

// ---- the project workbook ----

std::vector<ExportCell> Block(const Grid& g, int firstColumn, int lastColumn) {
    std::vector<ExportCell> v;
    for (const auto& [rc, val] : g)
        if (rc.first >= 4 && rc.second >= firstColumn && rc.second <= lastColumn) {
            if (const auto* s = std::get_if<std::string>(&val)) v.push_back({rc.first, rc.second, *s});
            else if (const auto* d = std::get_if<double>(&val)) v.push_back({rc.first, rc.second, *d});
        }
    return v;
}

TEST(ProjectWorkbook, RunsSideBySideWithTheirProjectCopies) {
    const fs::path d = Folder("project");
    Fixture f;
    ExcelResults_Class x;
    x.MakeExcelSheet = 1;
    x.SetProjektFiles("KD7Fil", (d / "proj.kd7").string());
    x.SetProjektFiles("Exceldok", (d / "Proj.xlsx").string());
    EXPECT_EQ(x.KD7Fil, (d / "proj.kd7").string());
    std::vector<fs::path> copies;
    auto writer = [&](const fs::path& p) {
        copies.push_back(p);
        WriteFileAtomic(p, std::string("project"));
        return true;
    };
    ScriptedUserDialogs ui;
    ASSERT_TRUE(StartExcelDoc(x, f.src, ui, writer));
    EXPECT_EQ(x.Act_NrOfRun, 1);
    EXPECT_EQ(x.NextFreeColumn, 6);
    EXPECT_EQ(NextRunLabel(x), "proj_2.kd7");
    f.year.Transmission(1, 0)->Ene(0, 4000);  // a second variant
    ASSERT_TRUE(AddExcelDoc(x, f.src, ui, writer));
    ASSERT_TRUE(AddExcelDoc(x, f.src, ui, writer));
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].filename(), "proj_1.kd7");
    EXPECT_EQ(copies[1].filename(), "proj_2.kd7");
    EXPECT_EQ(copies[2].filename(), "proj_3.kd7");
    const Grid g = ReadBack(d / "Proj.xlsx");
    EXPECT_EQ(TextAt(g, 1, 1), "KD7 filer");
    EXPECT_EQ(TextAt(g, 1, 2), "proj_1.kd7"); EXPECT_EQ(TextAt(g, 1, 6), "proj_2.kd7"); EXPECT_EQ(TextAt(g, 1, 9), "proj_3.kd7");
    EXPECT_EQ(TextAt(g, 2, 6), "ID"); EXPECT_EQ(TextAt(g, 3, 9), "");  // no comment given: none
    EXPECT_EQ(x.Act_NrOfRun, 3);
    EXPECT_EQ(x.NextFreeColumn, 12);

    // Each block equals the same run exported alone at its column.
    auto alone = [&](int c0, const std::string& copy) {
        ExcelResults_Class y;
        ExportSources s = f.src;
        s.projectFile = copy;
        std::vector<ExportCell> v;
        for (const ExportCell& c : y.Export(s, 4, c0))
            if (c.column >= c0) v.push_back({c.row, c.column, c.value});
        return v;
    };
    auto same = [](std::vector<ExportCell> a, std::vector<ExportCell> b) {
        auto key = [](const ExportCell& c) { return std::make_pair(c.row, c.column); };
        auto sorted = [&](std::vector<ExportCell>& v) {
            std::map<std::pair<int, int>, ExportCell> m;
            for (ExportCell& c : v) {
                if (const auto* s = std::get_if<std::string>(&c.value); s && s->empty()) continue;
                if (const auto* n = std::get_if<double>(&c.value)) c.value = double(float(*n));
                c.format = CellFormat::General;
                m[key(c)] = c;
            }
            return m;
        };
        return sorted(a) == sorted(b);
    };
    EXPECT_TRUE(same(Block(g, 6, 8), alone(6, (d / "proj_2.kd7").string())));
    EXPECT_TRUE(same(Block(g, 9, 11), alone(9, (d / "proj_3.kd7").string())));

    // Starting again on the existing workbook asks; No leaves it as it was.
    const std::string before = ReadFileText(d / "Proj.xlsx");
    ScriptedUserDialogs no;
    no.scriptAnswer(AnswerNo);
    EXPECT_FALSE(StartExcelDoc(x, f.src, no, writer));
    EXPECT_TRUE(no.saidContaining("already exists"));
    EXPECT_EQ(ReadFileText(d / "Proj.xlsx"), before);
    EXPECT_EQ(x.Act_NrOfRun, 3);

    // A missing run name is told and nothing is written.
    x.KörningsID.clear();
    ScriptedUserDialogs told;
    EXPECT_FALSE(AddExcelDoc(x, f.src, told, writer));
    EXPECT_TRUE(told.saidContaining("KörningsID saknas"));
    EXPECT_EQ(ReadFileText(d / "Proj.xlsx"), before);
}

// The project workbook's refusals are told in the program's language, the
// reader's reason with them: a run without its ID, a workbook gone, one
// that is no workbook.
TEST(ProjectWorkbook, ItsRefusalsAreToldInTheProgramsLanguage) {
    struct LanguageTable final : TextTable {
        Texts texts;
        std::string Strings(int n) const override { return texts(n); }
        void SetStrings(int, std::string) override {}
    };
    const fs::path d = Folder("project-language");
    WriteFileAtomic(d / "Bad.xlsx", std::string("no workbook at all"));
    const struct {
        const char* cod;
        test::ShownLanguage shown;
        const char* noId;
        const char* gone;
        const char* unreadable;
    } languages[] = {
        {"english.cod", test::ShownLanguage::English, "The run ID is missing", "The Excel file cannot be found!",
         "The workbook cannot be read: "},
        {"svenska.cod", test::ShownLanguage::Swedish, "KörningsID saknas", "EXCEL fil hittas ej!",
         "Arbetsboken kan inte läsas: "},
    };
    for (const auto& l : languages) {
        Fixture f;
        LanguageTable table;
        table.texts = test::LanguageFile(l.cod);
        f.src.texts = &table;
        auto writer = [](const fs::path&) { return true; };
        const struct {
            const char* book;
            const char* id;
            const char* expected;
        } cases[] = {{"Bad.xlsx", "", l.noId}, {"Gone.xlsx", "run", l.gone}, {"Bad.xlsx", "run", l.unreadable}};
        for (const auto& c : cases) {
            ExcelResults_Class x;
            x.MakeExcelSheet = 1;
            x.SetProjektFiles("KD7Fil", (d / "proj.kd7").string());
            x.SetProjektFiles("Exceldok", (d / c.book).string());
            x.KörningsID = c.id;
            ScriptedUserDialogs ui;
            EXPECT_FALSE(AddExcelDoc(x, f.src, ui, writer)) << l.cod << " " << c.expected;
            ASSERT_EQ(ui.said().size(), 1u) << l.cod << " " << c.expected;
            const auto& said = ui.said().front();
            EXPECT_NE(said.text.find(c.expected), std::string::npos) << l.cod << ": " << said.text;
            EXPECT_TRUE(test::ForeignWords(said.text, l.shown).empty()) << l.cod << ": " << said.text;
            EXPECT_TRUE(test::ForeignWords(said.title, l.shown).empty()) << l.cod << ": " << said.title;
        }
    }
}

// The export window's "start" and "add a run" and the confirmation window's
// Ok take the workbook's lock, as kd7calc's --add-run does: while another
// instance holds it nothing is written and the user is told; once it is
// given back the run is added and no lock file stays.
TEST(ProjectWorkbook, TheWindowsRunCommandsWaitForAnotherWriterOfTheWorkbook) {
    const fs::path d = Folder("project-locked");
    Fixture f;
    f.texts.SetStrings(15009, "%1 is being written by another run of the program; try again when it is done.");
    ExcelResults_Class wide;
    wide.MakeExcelSheet = 1;
    wide.SetProjektFiles("KD7Fil", (d / "proj.kd7").string());
    wide.SetProjektFiles("Exceldok", (d / "Proj.xlsx").string());
    int copies = 0;
    auto writer = [&](const fs::path& p) {
        ++copies;
        WriteFileAtomic(p, std::string("project"));
        return true;
    };
    ScriptedUserDialogs ui;
    ASSERT_TRUE(StartExcelDoc(wide, f.src, ui, writer));
    const std::string before = ReadFileText(d / "Proj.xlsx");

    using Command = std::function<bool(UserDialogs&)>;
    const std::pair<const char*, Command> commands[] = {
        {"start", [&](UserDialogs& u) {
             ExportChoicePresenter p(wide, d / "kd7");
             p.lockWait = std::chrono::milliseconds(0);
             return p.Start(u, f.src, writer);
         }},
        {"add", [&](UserDialogs& u) {
             ExportChoicePresenter p(wide, d / "kd7");
             p.lockWait = std::chrono::milliseconds(0);
             return p.Add(u, f.src, writer);
         }},
        {"confirm", [&](UserDialogs& u) {
             ConfirmExportPresenter c(wide);
             c.lockWait = std::chrono::milliseconds(0);
             return c.Ok(false, u, f.src, writer);
         }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        const int copiesBefore = copies;
        {
            const std::optional<FileLock> other = FileLock::Take(d / "Proj.xlsx", std::chrono::milliseconds(0));
            ASSERT_TRUE(other.has_value());
            ScriptedUserDialogs told;
            told.scriptAnswer(AnswerYes), told.scriptAnswer(AnswerYes);
            EXPECT_FALSE(command(told));
            EXPECT_TRUE(told.saidContaining((d / "Proj.xlsx").string() + " is being written by another run"));
            EXPECT_EQ(ReadFileText(d / "Proj.xlsx"), before);
            EXPECT_EQ(copies, copiesBefore) << "no project copy";
        }
        EXPECT_FALSE(fs::exists(LockFileOf(d / "Proj.xlsx")));
    }
    // Given back: the run goes in, and the lock file with it.
    ScriptedUserDialogs free;
    ExportChoicePresenter p(wide, d / "kd7");
    p.lockWait = std::chrono::milliseconds(0);
    ASSERT_TRUE(p.Add(free, f.src, writer));
    EXPECT_NE(ReadFileText(d / "Proj.xlsx"), before);
    EXPECT_FALSE(fs::exists(LockFileOf(d / "Proj.xlsx")));
}

TEST(ProjectWorkbook, LandscapeRunsFollowEachOtherDownTheSheet) {
    const fs::path d = Folder("project-landscape");
    Fixture f;
    ExcelResults_Class x;
    x.Orientation = "Landscape";
    x.SetProjektFiles("KD7Fil", (d / "proj.kd7").string());
    x.SetProjektFiles("Exceldok", (d / "Proj.xlsx").string());
    ScriptedUserDialogs ui;
    ASSERT_TRUE(StartExcelDoc(x, f.src, ui, nullptr));
    ASSERT_TRUE(AddExcelDoc(x, f.src, ui, nullptr));
    const Grid g = ReadBack(d / "Proj.xlsx");
    // The run header runs along row 1..3 of the transposed block: run 1 in
    // row 2, run 2 in the row after run 1's five.
    EXPECT_EQ(TextAt(g, 1, 1), "KD7 filer");
    EXPECT_EQ(TextAt(g, 2, 1), "proj_1.kd7");
    EXPECT_EQ(TextAt(g, 6, 1), "proj_2.kd7");
    EXPECT_EQ(TextAt(g, 6, 2), "ID");
    // Run 2's whole-day radiator energy sits under run 1's, in row 8.
    const int c = [&] {
        for (const auto& [rc, v] : g)
            if (rc.first == 1 && TextAt(g, 1, rc.second) == "Radiatorvärme") return rc.second;
        return 0;
    }();
    ASSERT_GT(c, 0);
    EXPECT_NEAR(NumberAt(g, 4, c), NumberAt(g, 8, c), 1e-9);
    EXPECT_NEAR(NumberAt(g, 4, c), 1.5, 1e-6);
}

TEST(ProjectWorkbook, AFailedProjectCopyWritesNoRun) {
    const fs::path d = Folder("project-fail");
    Fixture f;
    ExcelResults_Class x;
    x.SetProjektFiles("KD7Fil", (d / "proj.kd7").string());
    x.SetProjektFiles("Exceldok", (d / "Proj.xlsx").string());
    ScriptedUserDialogs ui;
    EXPECT_FALSE(StartExcelDoc(x, f.src, ui, [](const fs::path&) { return false; }));
    EXPECT_FALSE(fs::exists(d / "Proj.xlsx"));
    EXPECT_EQ(x.Act_NrOfRun, 0);
}

// The note beside a workbook is a file like any other: one that names a file
// that is no run copy (a user's document) removes nothing but itself.
TEST(ProjectWorkbook, ANoteNamingAnotherFileRemovesOnlyItself) {
    const fs::path d = Folder("note-other-file");
    const fs::path book = d / "Proj.xlsx";
    const fs::path note = RunPendingNote(book);
    for (const char* name : {"report.docx", "proj.kd7", "proj_x.kd7", "proj_.kd7"}) {
        SCOPED_TRACE(name);
        WriteFileAtomic(note, (d / name).string());
        WriteFileAtomic(d / name, std::string("keep"));
        fs::last_write_time(d / name, fs::last_write_time(note) + std::chrono::seconds(1));
        SettleUnfinishedRun(book);
        EXPECT_EQ(ReadFileText(d / name), "keep");
        EXPECT_FALSE(fs::exists(note));
    }
}

// A run killed at each point of its two renames: after the next write to
// the workbook, every run copy in the folder is a run the workbook holds and
// every run it holds has its copy.
TEST(ProjectWorkbook, ARunKilledBetweenItsCopyAndItsWorkbookLeavesThemAgreeingAtTheNextWrite) {
    struct Killed {};
    enum class Point { BeforeTheCopy, AfterTheCopy, AfterTheWorkbook };
    const struct {
        const char* name;
        Point at;
    } cases[] = {{"before the copy's rename", Point::BeforeTheCopy},
                 {"between the copy's rename and the workbook's", Point::AfterTheCopy},
                 {"after the workbook's rename, before its note went", Point::AfterTheWorkbook}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path d = Folder(std::string("killed-") + std::to_string(static_cast<int>(c.at)));
        Fixture f;
        ExcelResults_Class x;
        x.MakeExcelSheet = 1;
        x.SetProjektFiles("KD7Fil", (d / "proj.kd7").string());
        x.SetProjektFiles("Exceldok", (d / "Proj.xlsx").string());
        auto writer = [](const fs::path& p) {
            WriteFileAtomic(p, std::string("project"));
            return true;
        };
        ScriptedUserDialogs ui;
        ASSERT_TRUE(StartExcelDoc(x, f.src, ui, writer));
        // An earlier file of run 2's copy name (another workbook's run) is no unfinished run's.
        if (c.at == Point::BeforeTheCopy) WriteFileAtomic(d / "proj_2.kd7", std::string("earlier"));
        const auto earlier = fs::last_write_time(d / "proj_1.kd7");
        switch (c.at) {
            case Point::BeforeTheCopy:
                fs::last_write_time(d / "proj_2.kd7", earlier - std::chrono::seconds(5));
                EXPECT_THROW(AddExcelDoc(x, f.src, ui, [](const fs::path&) -> bool { throw Killed{}; }), Killed);
                break;
            case Point::AfterTheCopy:
                EXPECT_THROW(AddExcelDoc(x, f.src, ui, [&](const fs::path& p) -> bool {
                                 writer(p);
                                 throw Killed{};
                             }),
                             Killed);
                break;
            case Point::AfterTheWorkbook: {
                ASSERT_TRUE(AddExcelDoc(x, f.src, ui, writer));
                const fs::path note = RunPendingNote(d / "Proj.xlsx");
                WriteFileAtomic(note, (d / "proj_2.kd7").string());
                fs::last_write_time(d / "proj_2.kd7", fs::last_write_time(note) + std::chrono::seconds(1));
                break;
            }
        }
        EXPECT_TRUE(fs::exists(RunPendingNote(d / "Proj.xlsx")));
        // The next write, from another project.
        ExcelResults_Class next;
        next.MakeExcelSheet = 1;
        next.SetProjektFiles("KD7Fil", (d / "other.kd7").string());
        next.SetProjektFiles("Exceldok", (d / "Proj.xlsx").string());
        ASSERT_TRUE(AddExcelDoc(next, f.src, ui, writer));
        EXPECT_FALSE(fs::exists(RunPendingNote(d / "Proj.xlsx")));
        std::set<std::string> held, copies;
        const Grid g = ReadBack(d / "Proj.xlsx");
        for (const auto& [rc, v] : g)
            if (rc.first == 1 && rc.second >= 2)
                if (const auto* s = std::get_if<std::string>(&v); s && !s->empty()) held.insert(*s);
        for (const auto& e : fs::directory_iterator(d))
            if (e.path().extension() == ".kd7") copies.insert(e.path().filename().string());
        if (c.at == Point::BeforeTheCopy) {
            // The earlier file stays; it is no run of this workbook.
            EXPECT_EQ(ReadFileText(d / "proj_2.kd7"), "earlier");
            copies.erase("proj_2.kd7");
        }
        EXPECT_EQ(copies, held);
        EXPECT_EQ(held.size(), c.at == Point::AfterTheWorkbook ? 3u : 2u);
    }
}

}  // namespace
}  // namespace kd7
