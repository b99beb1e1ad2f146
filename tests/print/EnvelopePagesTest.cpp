// The envelope printouts on the recording surface, one page unit to one
// output unit: the number text of the U-value forms, the construction page,
// the U-value summary against a hand calculation and the U-value model, the
// bridge lists and their page breaks, the graphic-input pages and the
// material list.
#include "UnitSpellings.h"
#include "QuietSession.h"
#include "print/EnvelopePages.h"

#include "../settings/SettingsFixture.h"
#include "RecordingSurface.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/Omgivning.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/materials/Material.h"
#include "print/FormatNumber.h"
#include "base/NumberFormats.h"
#include "simulation/project/KD7module.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "simulation/physics/EnvelopeLoss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace kd7;
using kd7::test::RecordingSurface;
using kd7::test::NewCalculated;
using kd7::test::QuietSession;

namespace {

TEST(FormatNumber, WholeNumbersStayAndDecimalsFallWithTheMagnitude) {
    struct Case {
        double x;
        const char* text;
    } cases[] = {{12, "12"},         {-3, "-3"},          {0.123456, "0.1235"}, {2.5, "2.500"},
                 {47.1256, "47.13"}, {512.33, "512.3"},   {1234.56, "1235"},    {-0.5, "-0.5000"},
                 {12.34567, "12.35"}, {1234.5, "1235"},   {0, "0"},             {0.00001234, "1.234E-5"},
                 {-0.00001234, "-1.234E-5"}, {1.5e16, "1.500E+16"}};
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.x), c.text) << c.x;
    // An exponent text without decimals is returned as the system writes it.
    EXPECT_EQ(FormatNumber(0.00001), "1E-05");
    EXPECT_EQ(FormatNumber(1e15), "1E+15");
    // The system's decimal sign.
    EXPECT_EQ(FormatNumber(2.5, ','), "2,500");
    EXPECT_EQ(FormatNumber(0.00001234, ','), "1,234E-5");
    EXPECT_EQ(FormatNumber(12, ','), "12");
}

struct Pages : ::testing::Test {
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    RecordingSurface printer, preview;
    Printing engine{*settings, &machine.ui};
    PageFormSources src;

    void SetUp() override {
        engine.SetPrinter(&printer);
        engine.SetPreview(&preview);
        SetUpPage(settings->prints(), 1, 1, false);
        for (RecordingSurface* s : {&printer, &preview}) {
            s->charWidth = 0.01;
            s->lineHeight = 0.2;
        }
        Language& l = settings->Language();
        l.SetStrings(369, "Lätt");
        l.SetStrings(370, "Medel");
        l.SetStrings(371, "Tung");
        l.SetStrings(1776, "Ja");
        l.SetStrings(1777, "Nej");
        l.SetStrings(2529, "Inget styrt solskydd");
        l.SetStrings(2521, "Styrt solskydd");
        l.SetStrings(2522, "På vid steg 1: ");
        l.SetStrings(2523, "På vid steg 2: ");
        l.SetStrings(2524, "Skuggfaktorer");
        l.SetStrings(2525, "Diffus 1: ");
        l.SetStrings(2526, "Diffus 2: ");
        l.SetStrings(2527, "Direkt 1: ");
        l.SetStrings(2528, "Direkt 2: ");
        // No header fields: the page bodies alone below the form.
        for (int i = 0; i < 30; ++i) settings->BlanketHeaderVisible(i) = 0;
    }
    // Texts whose top-left corner lies in the box, left to right; `page`
    // counts from 0 (the pages before the first "page" call).
    std::vector<std::string> In(double x1, double y1, double x2, double y2, int page = 0) const {
        std::vector<RecordingSurface::Call> found;
        int p = 0;
        for (const auto& c : printer.calls) {
            if (c.what == "page") ++p;
            if (c.what == "text" && p == page && c.x1 >= x1 && c.x1 < x2 && c.y1 >= y1 && c.y1 < y2)
                found.push_back(c);
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
        std::vector<std::string> out;
        for (const auto& c : found) out.push_back(c.text);
        return out;
    }
    std::string One(double x1, double y1, double x2, double y2, int page = 0) const {
        const auto t = In(x1, y1, x2, y2, page);
        return t.size() == 1 ? t[0] : "<" + std::to_string(t.size()) + " texts>";
    }
    int PagesStarted() const { return printer.pages; }
    bool Printed(const std::string& t) const {
        return std::find(printer.texts.begin(), printer.texts.end(), t) != printer.texts.end();
    }
};

// ---------------------------------------------------------------------------
// Construction page: rows lie at y 6.7 + 0.6 r, 0.5 high.

struct Construction : Pages {
    BuildingInput b;
    OmgivningClass around;
    // The value cells of the envelope table (columns 1..5 from x 7, 2.2
    // wide) of row r.
    std::vector<std::string> TableRow(int r) const {
        const double y = 6.7 + 0.6 * r;
        return In(7, y, 18, y + 0.5);
    }
    std::string LeftValue(int r) const {
        const double y = 6.7 + 0.6 * r;
        return One(7, y, 9, y + 0.5);
    }
    std::string LeftUnit(int r) const {
        const double y = 6.7 + 0.6 * r;
        return One(9, y, 10.5, y + 0.5);
    }
    std::string RightValue(int r) const {
        const double y = 6.7 + 0.6 * r;
        return One(16, y, 18, y + 0.5);
    }
};

TEST_F(Construction, ThreeClassWordsFollowTheirLimits) {
    // The heaviness of the walls: above 0.035 light, below 0.01375 heavy.
    const float heaviness[] = {0.036f, 0.035f, 0.01375f, 0.013f};
    for (int o = 0; o < 4; ++o) b.Bv_Wall(o, 1) = heaviness[o];
    b.Bv_Roof(1) = 0.02f;
    PrintConstructionPage(engine, b, around, src);
    EXPECT_EQ(TableRow(2), (std::vector<std::string>{"Lätt", "Medel", "Medel", "Tung", "Medel"}));
    // The storage figure: below 300000 light, above 1250000 heavy.
    const struct {
        float value;
        const char* word;
    } storage[] = {{299999, "Lätt"}, {300000, "Medel"}, {1250000, "Medel"}, {1250001, "Tung"}};
    for (const auto& s : storage) {
        printer.calls.clear();
        b.Lv_MaxStoreEffekt = s.value;
        PrintConstructionPage(engine, b, around, src);
        EXPECT_EQ(RightValue(24), s.word) << s.value;
    }
}

TEST_F(Construction, MeanHeightIsVolumeOverAreaAndEmptyWithoutArea) {
    b.Bv_VOLYM = 540;
    b.Bv_Totalyta = 200;
    PrintConstructionPage(engine, b, around, src);
    EXPECT_EQ(LeftValue(21).substr(0, 3), "2.7");
    EXPECT_EQ(LeftUnit(21), "[m]");
    printer.calls.clear();
    b.Bv_Totalyta = 0;
    PrintConstructionPage(engine, b, around, src);
    EXPECT_TRUE(In(7, 6.7 + 0.6 * 21, 9, 6.7 + 0.6 * 21 + 0.5).empty());
    EXPECT_EQ(LeftUnit(21), "[?]");
    EXPECT_TRUE(machine.ui.messages().empty());  // no division error
}

TEST_F(Construction, TheTableTakesEachFacadeAndTheRoofFromItsOwnElements) {
    for (int o = 0; o < 4; ++o) {
        b.Bv_Wall(o, 0) = 10.0f * static_cast<float>(o + 1);
        b.Bv_PortArea(o) = 1.5f;
        // Shading temperatures by direction: 1..4 the facades, 0 the roof.
        b.Bv_ShadeOnTemp(o + 1, 0) = 11.0f + static_cast<float>(o);
        b.Bv_ShadeOnTemp(o + 1, 1) = -99;
    }
    b.Bv_Roof(0) = 120;
    b.Bv_ShadeOnTemp(0, 0) = 5;
    b.Bv_ShadeOnTemp(0, 1) = -99;
    b.Bl_Avskuggning(2) = 1;
    PrintConstructionPage(engine, b, around, src);
    auto starts = [](const std::vector<std::string>& row) {
        std::vector<std::string> out;
        for (const auto& t : row) out.push_back(t.substr(0, t.find('.')));
        return out;
    };
    EXPECT_EQ(starts(TableRow(1)), (std::vector<std::string>{"10", "20", "30", "40", "120"}));
    EXPECT_EQ(starts(TableRow(12)), (std::vector<std::string>{"11", "12", "13", "14", "5"}));
    EXPECT_TRUE(TableRow(13).empty());  // -99: not set
    EXPECT_EQ(TableRow(8), (std::vector<std::string>{"Nej", "Nej", "Ja", "Nej", "Nej"}));
    EXPECT_EQ(TableRow(16).size(), 4u);  // no door on the roof
}

// The U-values of the facades, the windows, the doors and the ground slab
// printed "[W/°C·m²]" beside the summary page's "[W/m²·°C]": every unit
// the page prints is the program's spelling.
TEST_F(Construction, EveryUValueRowPrintsTheProgramsUnit) {
    PrintConstructionPage(engine, b, around, src);
    int units = 0;
    for (const std::string& t : printer.texts) {
        EXPECT_EQ(test::BrokenUnitRule(t), nullptr) << t;
        units += t == "[W/m²·°C]";
    }
    EXPECT_EQ(units, 4) << "the walls', the windows', the doors' and the slab's U-value";
}

// The rows without a unit printed "-" beside the other rows' "[-]": one
// spelling, in brackets as every unit of the page.
TEST_F(Construction, EveryRowWithoutAUnitPrintsOneSpelling) {
    PrintConstructionPage(engine, b, around, src);
    int dimensionless = 0;
    for (const std::string& t : printer.texts) {
        EXPECT_NE(t, "-");
        dimensionless += t == "[-]";
    }
    // Heaviness, g-value, shading, internal shading, the four shading
    // factors, storage and leakage factor.
    EXPECT_EQ(dimensionless, 10);
}

// The unit column of the envelope table writes a quantity without a unit
// one way: the solar factor and the two shading rows printed "-" under the
// heaviness's and the shading factors' "[-]".
TEST_F(Construction, EveryRowWithoutAUnitPrintsItOneWay) {
    PrintConstructionPage(engine, b, around, src);
    const struct {
        int row;
        const char* unit;
    } rows[] = {{2, "[-]"}, {6, "[-]"}, {8, "[-]"}, {9, "[-]"}, {10, "[-]"}, {11, "[-]"}, {14, "[-]"}, {15, "[-]"},
                {5, "[%]"}};
    for (const auto& r : rows) {
        const double y = 6.7 + 0.6 * r.row;
        EXPECT_EQ(One(18, y, 19.7, y + 0.5), r.unit) << "row " << r.row;
    }
    EXPECT_FALSE(Printed("-"));
}

TEST_F(Construction, TheShadingBandComesBelowTheLowerBlocksOnlyForAShadedFacade) {
    b.Bl_Avskuggning(4) = 1;  // the roof windows do not count
    PrintConstructionPage(engine, b, around, src);
    EXPECT_FALSE(Printed("Inget styrt solskydd"));
    EXPECT_TRUE(In(1.5, 22.8, 20, 28).empty());
    printer.calls.clear();
    printer.texts.clear();
    b.Bl_Avskuggning(0) = 1;
    for (int d = 0; d <= 4; ++d) {
        b.Bv_ShadeOnTemp(d, 0) = -99, b.Bv_ShadeOnTemp(d, 1) = -99;
        b.Bv_ShadeFaktorDiff(d, 0) = 1, b.Bv_ShadeFaktorDiff(d, 1) = 1;
        b.Bv_ShadeFaktorDir(d, 0) = 1, b.Bv_ShadeFaktorDir(d, 1) = 0;
    }
    PrintConstructionPage(engine, b, around, src);
    EXPECT_EQ(In(1.5, 22.8, 20, 28), (std::vector<std::string>{"Inget styrt solskydd"}));
    // The band's box starts below the blocks and ends above the page foot.
    bool band = false;
    for (const auto& box : printer.outlines)
        if (std::abs(box.x1 - 1.5) < 0.02 && box.y1 >= 22.8 && box.y2 <= 27.8 && box.x2 > 19) band = true;
    EXPECT_TRUE(band);
    printer.calls.clear();
    b.Bv_ShadeOnTemp(1, 0) = 20;
    PrintConstructionPage(engine, b, around, src);
    const auto texts = In(1.5, 22.8, 20, 28);
    EXPECT_EQ(texts.size(), 8u);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "På vid steg 1: 20°C"), texts.end());
}

// ---------------------------------------------------------------------------
// U-value summary

// Roof 100 m² U 0.15; south wall 40 m² U 0.2 with 8 m² of windows (U 1.2),
// a door of 2 m² (U 1.0) and two area bridges of 1 m² (U 0.5); east wall
// 30 m² U 0.2 with 4 m² of windows; ground slab 100 m² U 0.3.
struct Summary : Pages {
    BuildingInput b;
    UmClass um;
    void SetUp() override {
        Pages::SetUp();
        b.Bv_Roof(0) = 100, b.Bv_Roof(2) = 0.15f;
        b.Bv_Wall(0, 0) = 40, b.Bv_Wall(0, 2) = 0.2f;
        b.Bv_Window(0, 0) = 8, b.Bv_Window(0, 2) = 1.2f;
        b.Bv_PortArea(0) = 2, b.Bv_PortUVal(0) = 1.0f;
        b.Bv_Wall(1, 0) = 30, b.Bv_Wall(1, 2) = 0.2f;
        b.Bv_Window(1, 0) = 4, b.Bv_Window(1, 2) = 1.2f;
        b.Bv_Base(0) = 100, b.Bv_Base(2) = 0.3f;
        um.SetArea_Bridge_Nr(1);
        um.SetArea_Bridge_Name(1, "Pelare");
        um.SetArea_Bridge_Uvalue(1, 0.5f);
        um.SetArea_Bridge_Area(1, 1);
        um.SetArea_Bridge_NumberPerDirection(1, 1, 2);
    }
    // The value cell of column c in the row at `top` twips of a table drawn at (x, y).
    std::string Cell(int c, int top, float x = 1.6f, float y = 5.0f) const {
        static const int kX[] = {3480, 4440, 5400, 6360, 7320, 8280, 9360};
        const double k = kCmPerTwip;
        const int w = c == 6 ? 960 : 900;
        return One(x + kX[c] * k, y + top * k, x + (kX[c] + w) * k, y + (top + 255) * k);
    }
};

TEST_F(Summary, ColumnsAndSumsFollowAHandCalculation) {
    const UValueSummary s = SummarizeUValues(b, um);
    struct Expect {
        double P, J, E, K, Q;
    } hand[] = {
        {100, 15, 0.15, 15, 0.15},
        // 40 - 8 - 2 - 2 = 28; 1.2·8 + 0.2·28 + 1·2 = 17.2; with the bridges' 2·0.5·1.
        {28, 17.2, 17.2 / 40, 18.2, 18.2 / 40},
        {26, 10, 10.0 / 30, 10, 10.0 / 30},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {100, 30, 0.3, 30, 0.3},
        {254, 72.2, 72.2 / 270, 73.2, 73.2 / 270},
    };
    for (int c = 0; c <= 6; ++c) {
        const UValueColumn& v = s.Column[static_cast<std::size_t>(c)];
        const Expect& h = hand[c];
        EXPECT_NEAR(v.P, h.P, 1e-4) << c;
        EXPECT_NEAR(v.J, h.J, 1e-4) << c;
        EXPECT_NEAR(v.E, h.E, 1e-5) << c;
        EXPECT_NEAR(v.K, h.K, 1e-4) << c;
        EXPECT_NEAR(v.Q, h.Q, 1e-5) << c;
    }
    const UValueColumn& sum = s.Column[6];
    EXPECT_NEAR(sum.B, 270, 1e-4);
    EXPECT_NEAR(sum.H, 2, 1e-6);
    EXPECT_NEAR(sum.M, 1, 1e-6);
    // Area-weighted: (0.15·100 + 0.2·28 + 0.2·26 + 0.3·100) / 254.
    EXPECT_NEAR(sum.N, 55.8 / 254, 1e-6);
    EXPECT_NEAR(sum.O, 1.2, 1e-6);
    EXPECT_NEAR(sum.C, 1.0, 1e-6);
    // Each U weighted by its own area: the sum column adds up as every other
    // column does (gross areas would give 55.8 / 270 and miss 72.2).
    EXPECT_NEAR(sum.N * sum.P + sum.O * sum.L + sum.C * sum.I, sum.J, 1e-4);
    EXPECT_FALSE(s.AreaError);
    // The mean U-value is the U-value model's, the figure the regulation check uses.
    BuildingInputEnvelope input(b);
    UmClass model = um;
    model.SetInput(&input);
    model.Calc(machine.ui);
    EXPECT_NEAR(sum.Q, model.UM(), 1e-6);
    EXPECT_NEAR(model.UM(), 73.2 / 270, 1e-6);
}

// The areas and the UA values add up as printed, down each column and
// across to the sum column: the office printed areas 237 + 154.7 + 103.0 +
// 103.0 + 154.7 + 237 beside 989.3 (they give 989.4) and UA values 35.55 +
// 111.5 + ... + 11.85 beside 331.8, each at its own significant digits. Each
// group now prints at one last place; every total is its own rounding of the
// summary's figure, every part within a last digit of its own.
TEST_F(Summary, TheAreasAndTheUAValuesAddUpAsPrintedForEachDefaultSet) {
    const struct {
        const char* what;
        std::vector<int> parts;
        int total;
        std::vector<double UValueColumn::*> partValues;
        double UValueColumn::*totalValue;
    } groups[] = {
        {"areas", {360, 960, 1560, 3720}, 5160, {&UValueColumn::P, &UValueColumn::L, &UValueColumn::I, &UValueColumn::H},
         &UValueColumn::B},
        {"UA", {2640, 3000, 3360, 3960}, 4440, {&UValueColumn::J, &UValueColumn::G, &UValueColumn::A, &UValueColumn::M},
         &UValueColumn::K},
    };
    for (int kind : {KindStandard, KindOffice, KindSchool}) {
        SCOPED_TRACE(kind);
        const auto session = QuietSession();
        ASSERT_TRUE(NewCalculated(*session, kind));
        const KD7module& p = session->project();
        const UValueSummary s = SummarizeUValues(p.building, p.envelope.MyUm);
        printer.calls.clear();
        PrintUValueSummaryPage(engine, p.building, p.envelope.MyUm, src);
        for (const auto& g : groups) {
            SCOPED_TRACE(g.what);
            const std::string corner = Cell(6, g.total);
            const std::size_t point = corner.find('.');
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(corner.size() - point - 1);
            const double digit = std::pow(10.0, -decimals);
            // A cell not printed (no window, no door) holds nothing.
            auto at = [&](int c, int top) {
                const std::string t = Cell(c, top);
                return t == "<0 texts>" ? 0.0 : std::stod(t);
            };
            auto own = [&](double v) { return static_cast<double>(ShownLastDigits(v, decimals)) * digit; };
            double totalsAcross = 0;
            for (int c = 0; c <= 6; ++c) {
                double down = 0;
                for (std::size_t r = 0; r < g.parts.size(); ++r) {
                    const std::string t = Cell(c, g.parts[r]);
                    if (t == "<0 texts>") continue;
                    EXPECT_EQ(t.size() - t.find('.') - 1, static_cast<std::size_t>(decimals)) << t;
                    EXPECT_LE(std::abs(std::stod(t) - s.Column[c].*g.partValues[r]), digit * 1.0001) << t;
                    down += std::stod(t);
                }
                const double total = at(c, g.total);
                EXPECT_NEAR(down, total, digit / 10) << "column " << c;
                EXPECT_NEAR(total, own(s.Column[c].*g.totalValue), digit / 10) << "column " << c;
                if (c < 6) totalsAcross += total;
            }
            EXPECT_NEAR(totalsAcross, at(6, g.total), digit / 10);
            for (int top : g.parts) {
                double across = 0;
                for (int c = 0; c < 6; ++c) across += at(c, top);
                EXPECT_NEAR(across, at(6, top), digit / 10) << "row " << top;
            }
        }
    }
}

TEST_F(Summary, ThePageShowsTheValuesAndHidesMissingParts) {
    PrintUValueSummaryPage(engine, b, um, src);
    EXPECT_EQ(Cell(1, 360), "28.0");    // net area south, at its sum's last place
    EXPECT_EQ(Cell(1, 2640), "17.20");  // UA without bridges
    EXPECT_EQ(Cell(1, 3720), "2.0");    // area bridges' area
    EXPECT_EQ(Cell(1, 3960), "1.00");   // their UA
    EXPECT_EQ(Cell(1, 4440), "18.20");  // sum UA counts them
    EXPECT_EQ(Cell(6, 4440), "73.20");
    EXPECT_EQ(Cell(6, 5160), "270.0");
    // The total Um in its large box.
    const double k = kCmPerTwip;
    EXPECT_EQ(One(1.6 + 9240 * k, 5 + 4750 * k, 1.6 + 10440 * k, 5 + 5125 * k), "0.2711");
    EXPECT_EQ(Cell(1, 960), "8.0");      // windows
    EXPECT_EQ(Cell(0, 960), "<0 texts>");  // the roof has no windows
    EXPECT_EQ(Cell(0, 1560), "<0 texts>");  // nor doors
    EXPECT_EQ(Cell(5, 1200), "<0 texts>");  // the slab no window U-value
    EXPECT_EQ(Cell(3, 600), "<0 texts>");   // a wall without U-value
    EXPECT_FALSE(Printed("Areafel!"));
}

// The rows of the U-value summary in either language name their unit, the
// U-value's W/m²·°C, and spell the word as the language does: the Swedish
// page printed "U-värde" without a unit above "Uvärde fönster" and "medel
// Uvärde exl.köldbryggor".
TEST_F(Summary, EveryUValueRowNamesItsUnitInTheLanguage) {
    const struct {
        const char* file;
        std::vector<const char*> rows;
    } cases[] = {
        {"svenska.cod",
         {"U-värde [W/m²·°C]", "U-värde fönster [W/m²·°C]", "U-värde portar [W/m²·°C]",
          "Medel-U-värde exkl. köldbryggor [W/m²·°C]", "UA-värde (utan köldbryggor) [W/°C]"}},
        {"english.cod",
         {"U-value [W/m²·°C]", "U-value windows [W/m²·°C]", "U-value doors [W/m²·°C]",
          "Mean U-value excl. thermal bridges [W/m²·°C]", "UA value (without thermal bridges) [W/°C]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string file = c.file;
        ASSERT_EQ(settings->Language().SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
        printer.texts.clear();
        PrintUValueSummaryPage(engine, b, um, src);
        for (const char* row : c.rows) EXPECT_TRUE(Printed(row)) << row;
        for (const std::string& t : printer.texts) {
            EXPECT_EQ(t.find("Uvärde"), std::string::npos) << t;
            EXPECT_EQ(t.find("exl."), std::string::npos) << t;
        }
    }
}

// The last column holds the sums of the areas and UA values and the
// area-weighted means of the U-values (0.1521 of the standard set, the
// windows' 2): headed by both, not "Sum" alone, in either language.
TEST_F(Summary, TheLastColumnIsHeadedByWhatItHolds) {
    const struct {
        const char* file;
        const char* head;
    } cases[] = {{"svenska.cod", "Summa / medel"}, {"english.cod", "Sum / mean"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string file = c.file;
        ASSERT_EQ(settings->Language().SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
        printer.texts.clear();
        PrintUValueSummaryPage(engine, b, um, src);
        EXPECT_TRUE(Printed(c.head)) << c.head;
        EXPECT_FALSE(Printed("Summa")) << "a heading of sums alone";
        EXPECT_FALSE(Printed("Sum"));
    }
}

TEST_F(Summary, OpeningsBeyondTheWallCrossTheTableOut) {
    b.Bv_Window(1, 0) = 31;  // more than the east wall's 30 m²
    const UValueSummary s = SummarizeUValues(b, um);
    EXPECT_TRUE(s.AreaError);
    EXPECT_NEAR(s.Column[2].P, -1, 1e-5);
    PrintUValueSummaryPage(engine, b, um, src);
    EXPECT_TRUE(Printed("Areafel!"));
    EXPECT_EQ(Cell(2, 360), "-1.0");
    // Two lines across the table.
    int crossing = 0;
    for (const auto& l : printer.lines)
        if (std::abs(l.x2 - l.x1) > 10 && std::abs(l.y2 - l.y1) > 6) ++crossing;
    EXPECT_EQ(crossing, 2);
}

TEST_F(Summary, AnEnvelopeWithoutAreaShowsADashAsUm) {
    BuildingInput empty;
    UmClass none;
    const UValueSummary s = SummarizeUValues(empty, none);
    EXPECT_EQ(s.Column[6].Q, -1);
    EXPECT_EQ(s.Column[6].E, -1);
    EXPECT_FALSE(s.Column[6].ShowU);
    PrintUValueSummaryPage(engine, empty, none, src);
    const double k = kCmPerTwip;
    // No area, no mean: the printed cells say so rather than -1.
    EXPECT_EQ(One(1.6 + 9240 * k, 5 + 4750 * k, 1.6 + 10440 * k, 5 + 5125 * k), "–");
    EXPECT_EQ(Cell(6, 2160), "–");
    EXPECT_EQ(Cell(6, 600), "<0 texts>");
}

// Doors held as not applying (-1 for area and U-value) pass the door rows'
// test (their product is above 0): the page prints "–" there, as the window
// does, never -1; the net area keeps its figure.
TEST_F(Summary, DoorsHeldAsNotApplyingPrintADash) {
    b.Bv_PortArea(1) = -1, b.Bv_PortUVal(1) = -1;
    const UValueSummary s = SummarizeUValues(b, um);
    ASSERT_TRUE(s.Column[2].ShowDoor);
    PrintUValueSummaryPage(engine, b, um, src);
    EXPECT_EQ(Cell(2, 1560), "–");
    EXPECT_EQ(Cell(2, 1800), "–");
    EXPECT_EQ(Cell(2, 360), "27.0");  // 30 - 4 - (-1)
    const struct {
        double value;
        double UValueColumn::*field;
        const char* text;
    } cases[] = {
        {-1, &UValueColumn::C, "–"}, {-1, &UValueColumn::Q, "–"}, {-0.5, &UValueColumn::N, "–"},
        {0, &UValueColumn::Q, "0"},  {-1, &UValueColumn::P, "-1"}, {0.4, &UValueColumn::E, "0.4000"},
    };
    for (const auto& c : cases) {
        UValueColumn v;
        v.*c.field = c.value;
        EXPECT_EQ(UValueSummaryText(c.field, v, '.'), c.text) << c.value;
    }
}

// ---------------------------------------------------------------------------
// Thermal-bridge lists

struct Bridges : Summary {
    void Points(int n) {
        um.SetPoint_Bridge_Nr(static_cast<std::int16_t>(n));
        for (int i = 1; i <= n; ++i) {
            um.SetPoint_Bridge_Name(i, "Punkt " + std::to_string(i));
            um.SetPoint_Bridge_Uvalue(i, 0.25f);
            um.SetPoint_Bridge_NumberPerDirection(2, i, 3);
        }
    }
    void Lines(int n) {
        um.SetLength_Bridge_Nr(static_cast<std::int16_t>(n));
        for (int i = 1; i <= n; ++i) {
            um.SetLength_Bridge_Name(i, "Linje " + std::to_string(i));
            um.SetLength_Bridge_Uvalue(i, 0.06f);
            um.SetLength_Bridge_Length(i, 12.5f);
            um.SetLength_Bridge_NumberPerDirection(1, i, 1);
        }
    }
    int PageOf(const std::string& text) const {
        int p = 0;
        for (const auto& c : printer.calls) {
            if (c.what == "page") ++p;
            if (c.what == "text" && c.text == text) return p;
        }
        return -1;
    }
    double YOf(const std::string& text) const {
        for (const auto& c : printer.calls)
            if (c.what == "text" && c.text == text) return c.y1;
        return -1;
    }
};

TEST_F(Bridges, OneBridgeGivesAListOf1215Twips) {
    EXPECT_EQ(BridgeListHeightTwips(1), 1215);
    EXPECT_EQ(BridgeListHeightTwips(200), 48975);  // beyond 16 bits
    // One area bridge (the fixture's): the list from y 5, then 0.3, then
    // the summary at y 18 since the list ends above it.
    EXPECT_EQ(PrintThermalBridgePages(engine, b, um, src), 1);
    EXPECT_EQ(PagesStarted(), 0);
    ASSERT_TRUE(Printed("Pelare"));
    // The row's label box ends 1215 twips below the list's top.
    bool rowBox = false;
    for (const auto& box : printer.boxes)
        if (std::abs(box.y2 - (5.0 + 1215 * kCmPerTwip)) < 1e-4 && std::abs(box.x1 - 1.6) < 1e-4) rowBox = true;
    EXPECT_TRUE(rowBox);
    EXPECT_EQ(Cell(6, 4440, 1.6f, 18.0f), "73.20");
}

TEST_F(Bridges, ThirtyBridgesAreAllListedOverTwoPagesWhenTheyDoNotFit) {
    Points(30);
    EXPECT_EQ(PrintThermalBridgePages(engine, b, um, src), 1);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(PageOf("Punkt " + std::to_string(i)), 0) << i;
    // 30 rows and the headings fit on one page; the area list below them
    // goes to the next page, and no summary fits under it.
    printer = RecordingSurface{};
    printer.charWidth = 0.01, printer.lineHeight = 0.2;
    Lines(30);
    EXPECT_EQ(PrintThermalBridgePages(engine, b, um, src), 2);
    EXPECT_EQ(PagesStarted(), 1);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(PageOf("Punkt " + std::to_string(i)), 0) << i;
        EXPECT_GE(PageOf("Linje " + std::to_string(i)), 0) << i;
    }
    EXPECT_EQ(PageOf("Linje 1"), 0);
    EXPECT_EQ(PageOf("Linje 30"), 1);
    // Rows keep their order and step; the continuation starts under the form.
    EXPECT_NEAR(YOf("Punkt 2") - YOf("Punkt 1"), 240 * kCmPerTwip, 1e-4);
    for (const auto& c : printer.calls)
        if (c.what == "text" && c.y1 > 27.8 && c.text.rfind("Linje", 0) == 0) ADD_FAILURE() << c.text << " below the foot";
    EXPECT_EQ(PageOf("Pelare"), 1);
}

TEST_F(Bridges, APointListHasNoSizeColumn) {
    um.SetArea_Bridge_Nr(0);
    Points(2);
    PrintThermalBridgePages(engine, b, um, src);
    const double k = kCmPerTwip;
    // Size column 4440..5400 twips, rows from 960.
    EXPECT_TRUE(In(1.6 + 4440 * k, 5 + 960 * k, 1.6 + 5400 * k, 5 + 1440 * k).empty());
    EXPECT_EQ(One(1.6 + 3480 * k, 5 + 960 * k, 1.6 + 4440 * k, 5 + 1215 * k), "0.25");
    EXPECT_EQ(One(1.6 + 7200 * k, 5 + 960 * k, 1.6 + 7950 * k, 5 + 1215 * k), "3");  // east
    // One pointer (three strokes) only.
    int pointers = 0;
    for (const auto& l : printer.lines)
        if (l.x1 == l.x2 && l.y1 < 5 + 975 * k && l.y2 <= 5 + 975 * k + 1e-6) ++pointers;
    EXPECT_EQ(pointers, 1);
    // A linear list has its lengths.
    printer = RecordingSurface{};
    printer.charWidth = 0.01, printer.lineHeight = 0.2;
    um.SetPoint_Bridge_Nr(0);
    Lines(1);
    PrintThermalBridgePages(engine, b, um, src);
    EXPECT_EQ(One(1.6 + 4440 * k, 5 + 960 * k, 1.6 + 5400 * k, 5 + 1215 * k), "12.5");
}

TEST_F(Bridges, WithoutBridgesThePageCarriesTheSummaryAtEight) {
    um.SetArea_Bridge_Nr(0);
    PrintThermalBridgePages(engine, b, um, src);
    // The south wall's whole 30 m² of opaque part at U 0.2: 72.2 + 0.4.
    EXPECT_EQ(Cell(6, 4440, 1.6f, 8.0f), "72.60");
}

// The thermal-bridge editor's own printouts: the input printout keeps its
// lists from y 5 and the summary at 18, but a model without bridges gets the
// page form alone; the summary printout puts the table at 5.
TEST_F(Bridges, TheEditorsInputPrintoutListsFromFiveAndSummarizesAtEighteen) {
    settings->Language().SetStrings(4388, "Köldbryggor, indata");
    settings->Language().SetStrings(3604, "Köldbryggor");
    settings->Language().SetStrings(4136, "Köldbryggor med yta");
    EXPECT_EQ(PrintBridgeInputPages(engine, b, um, src), 1);
    EXPECT_TRUE(Printed("Köldbryggor, indata"));
    EXPECT_FALSE(Printed("Köldbryggor"));
    ASSERT_TRUE(Printed("Pelare"));
    EXPECT_TRUE(Printed("Köldbryggor med yta"));  // the list's heading
    EXPECT_EQ(Cell(6, 4440, 1.6f, 18.0f), "73.20");
    EXPECT_TRUE(HasBridges(um));

    // Points and areas without lines: the area list starts 0.3 below the
    // point list's end (two rows: 960 + 240 + 255 twips).
    printer = RecordingSurface{};
    printer.charWidth = 0.01, printer.lineHeight = 0.2;
    Points(2);
    PrintBridgeInputPages(engine, b, um, src);
    EXPECT_NEAR(YOf("Pelare") - YOf("Punkt 2"), 1215 * kCmPerTwip + 0.3, 1e-4);
    EXPECT_FALSE(Printed("Linjära köldbryggor"));
}

TEST_F(Bridges, TheEditorsInputPrintoutOfNoBridgesIsThePageFormAlone) {
    settings->Language().SetStrings(4388, "Köldbryggor, indata");
    um.SetArea_Bridge_Nr(0);
    EXPECT_FALSE(HasBridges(um));
    EXPECT_EQ(PrintBridgeInputPages(engine, b, um, src), 1);
    EXPECT_TRUE(Printed("Köldbryggor, indata"));
    EXPECT_EQ(Cell(6, 4440, 1.6f, 8.0f), "<0 texts>");
    EXPECT_EQ(Cell(6, 4440, 1.6f, 18.0f), "<0 texts>");
}

TEST_F(Bridges, TheEditorsSummaryPrintoutHasTheTableAtFive) {
    settings->Language().SetStrings(4393, "Genomsnittlig värmegenomgångskoefficient, sammanfattning");
    EXPECT_EQ(PrintBridgeSummaryPage(engine, b, um, src), 1);
    EXPECT_TRUE(Printed("Genomsnittlig värmegenomgångskoefficient, sammanfattning"));
    EXPECT_EQ(Cell(6, 4440, 1.6f, 5.0f), "73.20");
    EXPECT_FALSE(Printed("Pelare"));
}

// ---------------------------------------------------------------------------
// Graphic input

TEST_F(Pages, GraphicInputHasSeventyLinesAPageAndNoEmptyPage) {
    struct Case {
        int lines, pages;
    } cases[] = {{0, 0}, {1, 1}, {69, 1}, {70, 1}, {71, 2}, {140, 2}, {141, 3}, {300, 5}};
    for (const Case& c : cases) EXPECT_EQ(GraphicInputPageCount(static_cast<std::size_t>(c.lines)), c.pages) << c.lines;

    auto print = [&](int n) {
        printer = RecordingSurface{};
        printer.charWidth = 0.01, printer.lineHeight = 0.2;
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i) lines.push_back("Rad " + std::to_string(i));
        return PrintGraphicInputPages(engine, lines, src);
    };
    EXPECT_EQ(print(0), 0);
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_EQ(print(69), 1);
    EXPECT_TRUE(Printed("En sida"));
    EXPECT_EQ(print(70), 1);
    EXPECT_EQ(PagesStarted(), 0);
    EXPECT_TRUE(Printed("En sida"));
    EXPECT_TRUE(Printed("Rad 69"));
    EXPECT_EQ(print(71), 2);
    EXPECT_EQ(PagesStarted(), 1);
    EXPECT_TRUE(Printed("Sida 1 av totalt 2"));
    EXPECT_TRUE(Printed("Sida 2 av totalt 2"));
    int first = 0, second = 0;
    double lowest = 0;
    int page = 0;
    for (const auto& c : printer.calls) {
        if (c.what == "page") ++page;
        if (c.what == "text" && c.text.rfind("Rad ", 0) == 0) {
            (page == 0 ? first : second) += 1;
            lowest = std::max(lowest, c.y1);
        }
    }
    EXPECT_EQ(first, 70);
    EXPECT_EQ(second, 1);
    EXPECT_LT(lowest, 27.8);  // the seventieth line stays above the page foot
}

// ---------------------------------------------------------------------------
// Material list

TEST_F(Pages, TheMaterialListHasALineAnEntryAndGoesOnOverPages) {
    Material library;
    library.Initialize([](int) { return std::string(); });
    library.NrOfMaterials = 39;
    library.Lists(5).Name = "Mineralull";
    library.Lists(5).Lambda = 0.04f;
    library.Lists(5).Thickness = 95;
    library.Lists(6).DataType = -1;
    EXPECT_EQ(PrintMaterialList(engine, library, src), 1);
    EXPECT_TRUE(printer.ended);
    EXPECT_EQ(PagesStarted(), 0);  // no empty page after the list
    // 41 lines, entries -1 to 39: the last at y 18.65.
    const auto kinds = In(6.9, 4.6, 9.9, 28);
    EXPECT_EQ(kinds.size(), 41u);
    EXPECT_EQ(One(6.9, 5 + 0.35 * 39, 9.9, 5 + 0.35 * 39 + 0.6), "0");
    EXPECT_EQ(One(6.9, 5 + 0.35 * 6, 9.9, 5 + 0.35 * 6 + 0.35), "-1");
    EXPECT_EQ(One(1.9, 5 + 0.35 * 5, 6.9, 5 + 0.35 * 5 + 0.35), "Mineralull");
    EXPECT_EQ(One(9.9, 5 + 0.35 * 5, 12.9, 5 + 0.35 * 5 + 0.35), "0.04");
    EXPECT_EQ(One(12.9, 5 + 0.35 * 5, 16, 5 + 0.35 * 5 + 0.35), "95");
    EXPECT_FALSE(library.HasEntry(41));  // printing makes no entries

    // A full library goes on under the form of further pages.
    printer = RecordingSurface{};
    printer.charWidth = 0.01, printer.lineHeight = 0.2;
    library.NrOfMaterials = 250;
    const int pages = PrintMaterialList(engine, library, src);
    EXPECT_GE(pages, 4);
    EXPECT_EQ(PagesStarted(), pages - 1);
    int kindsPrinted = 0;
    for (int p = 0; p < pages; ++p) kindsPrinted += static_cast<int>(In(6.9, 4.6, 9.9, 27.9, p).size());
    EXPECT_EQ(kindsPrinted, 252);
    // (The page form's own foot line at x 15 and beyond excepted.)
    for (const auto& c : printer.calls)
        if (c.what == "text" && c.y1 > 27.8 && c.x1 < 15) ADD_FAILURE() << c.text << " below the foot at " << c.y1;
}

}  // namespace
