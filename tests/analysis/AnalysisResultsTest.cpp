// The measures analysis's results as shown, drawn and handed on: the
// rounded texts and step labels read against the figures a person writes
// down, the sheets on a recording surface (bars, curves, the requirement
// curve), the report's diagram places, the workbook read back and the
// outside tool's file against its golden bytes.
#include "analysis/AnalysisExport.h"
#include "analysis/AnalysisResultTables.h"
#include "analysis/AnalysisSheets.h"
#include "analysis/ResultSheetMath.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/XlsxReader.h"
#include "print/DrawO.h"
#include "settings/PrinterProp.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "RecordingSurface.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using P = TotalAnalysPosition;

// n measures; steps take `chosen` in order, each saving 10 000 kWh heat
// (8 000 kr) for 50 000 kr.
TotalAnalysClass Fixture(int n, const std::vector<int>& chosen) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    for (int i = 1; i <= n; ++i) {
        TotalAnalysÅtgärdClass& m = a.Add();
        m.Namn = "Åtgärd " + std::to_string(i);
        m.SkallGrupp = m.KombinationsIndex = m.EjKombinationsIndex = 0;
    }
    const float heat0 = 100000, el0 = 20000;
    P& ref = a.Position(0);
    ref.rows[2][P::EnergiResult] = heat0;
    ref.rows[1][P::EnergiResult] = el0;
    ref.rows[0][P::EnergiResult] = heat0 + el0;
    ref.rows[0][P::DriftKostnad] = heat0 * 0.8f + el0;
    float kost = 0, sav = 0;
    for (std::size_t s = 0; s < chosen.size(); ++s) {
        P& p = a.Position(static_cast<int>(s) + 1);
        p.ValdÅtgärd = static_cast<std::int16_t>(chosen[s]);
        const float heat = heat0 - 10000.0f * static_cast<float>(s + 1);
        p.rows[2][P::EnergiResult] = heat;
        p.rows[1][P::EnergiResult] = el0;
        p.rows[0][P::EnergiResult] = heat + el0;
        p.rows[2][P::EnergiBesparing] = p.rows[0][P::EnergiBesparing] = 10000;
        p.rows[0][P::DriftKostnad] = heat * 0.8f + el0;
        p.rows[0][P::Besparing] = 8000;
        p.kostnad = 50000;
        p.Brukstid = 15;
        kost += 50000;
        sav += 8000;
        p.KostnadTot = kost;
        p.rows[0][P::BesparingTot] = sav;
        p.IntRänta = 14.5f;
        p.IntRäntaTot = 14.5f;
    }
    a.AntalImplementeringar = static_cast<std::int16_t>(chosen.size());
    a.TotalInvestering = kost;
    return a;
}

struct Drawing {
    test::RecordingSurface rec;
    PrinterProp props;
    DrawO d{nullptr, nullptr, props};
    Drawing() {
        d.Surface = &rec;
        d.SurfaceMode = 1;
    }
    std::vector<std::string> TextsEndingPercent() const {
        std::vector<std::string> out;
        for (const auto& t : rec.texts)
            if (!t.empty() && t.back() == '%') out.push_back(t);
        return out;
    }
};

TEST(AnalysisResults, GetRoughRoundsByTheValuesSize) {
    const struct {
        float v;
        const char* text;
    } cases[] = {{0, "0"},          {10, "10.00"},        {100, "100.0"},      {1000, "1000"},
                 {10000, "10000"},  {100000, "100000"},   {123456, "123000"},  {12.34f, "12.3"},
                 {0.005f, "0"},     {-123.45f, "-123"},   {-123456, "-123000"}, {54321, "54300"}};
    for (const auto& c : cases) EXPECT_EQ(GetRough(c.v), c.text) << c.v;
}

TEST(AnalysisResults, StepTextNamesEveryMeasureTakenSoFarAndWholeGroups) {
    TotalAnalysClass a = Fixture(5, {2, 1, 5});
    // measures 2 and 4 are taken together (group 2)
    a.Åtgärd(2).KombinationsIndex = 2;
    a.Åtgärd(4).KombinationsIndex = 2;
    StepFlags f;
    EXPECT_EQ(StepText(a, 0, f), "Före åtgärder");
    EXPECT_EQ(StepText(a, 1, f), "Efter åtgärder 2 och 4");
    EXPECT_EQ(StepText(a, 2, f), "Efter åtgärder 1, 2 och 4");
    EXPECT_EQ(StepText(a, 3, f), "Efter åtgärder 1, 2, 4 och 5");
    StepFlags g;
    TotalAnalysClass b = Fixture(3, {3});
    EXPECT_EQ(StepText(b, 1, g), "Efter åtgärd 3");
}

// A group whose measures are taken in two steps is flagged twice; each
// measure is still named once, with no empty place in the list.
TEST(AnalysisResults, StepTextNamesAGroupTakenTwiceOnce) {
    TotalAnalysClass twice = Fixture(4, {2, 4, 1});
    for (int m : {2, 4}) twice.Åtgärd(m).KombinationsIndex = 3;
    StepFlags flags;
    const std::vector<std::string> labels = {"Före åtgärder", "Efter åtgärder 2 och 4", "Efter åtgärder 2 och 4",
                                             "Efter åtgärder 1, 2 och 4"};
    for (std::size_t k = 0; k < labels.size(); ++k)
        EXPECT_EQ(StepText(twice, static_cast<int>(k), flags), labels[k]) << k;
}

// Every text the three sheets draw follows the chosen language: the bar
// labels, the titles, the axis titles and the requirement curve's label. A
// built-in measure name follows the language too; typed names stay as typed.
TEST(AnalysisResults, TheSheetsDrawTheirTextsInTheChosenLanguage) {
    TotalAnalysClass a = Fixture(5, {2, 1, 5});
    const std::vector<std::string> typed = {"Vägg", "Tak", "Golv", "Dörr"};
    for (int i : {2, 3, 4, 5}) a.Åtgärd(i).Namn = typed[static_cast<std::size_t>(i - 2)];
    a.Åtgärd(1).Namn = "Bättre fönster";
    a.Åtgärd(2).KombinationsIndex = 2;
    a.Åtgärd(4).KombinationsIndex = 2;
    a.AntalSimulationPoints = 3;
    a.LägstaLönsamhet = 6;
    const struct {
        const char* file;
        test::ShownLanguage shown;
        std::vector<std::string> drawn;
    } cases[] = {
        {"english.cod", test::ShownLanguage::English,
         {"Before measures", "After measures 2 and 4", "After measures 1, 2 and 4", "After measures 1, 2, 4 and 5",
          "Energy use [MWh/yr]", "Operating cost [kkr/yr]", "Investment [kr]", "Saving [kr/yr]", "Requirement 6.0%",
          "1 Better windows  (14.5%)"}},
        {"svenska.cod", test::ShownLanguage::Swedish,
         {"Före åtgärder", "Efter åtgärder 2 och 4", "Efter åtgärder 1, 2 och 4", "Efter åtgärder 1, 2, 4 och 5",
          "Energiförbrukning [MWh/år]", "Driftkostnad [Kkr/år]", "Investering [kr]", "Besparing [kr/år]", "Krav 6.0%",
          "1 Bättre fönster  (14.5%)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts texts = test::LanguageFile(c.file);
        Drawing dr;
        // Wide bars, so that every label is drawn whole on one line.
        dr.rec.charWidth = 0.01;
        PrintEnergiförbrukning(dr.d, a, true, 1, texts);
        PrintDriftkostnad(dr.d, a, true, 1, texts);
        PrintBesparing(dr.d, a, true, 1, texts);
        for (const std::string& t : c.drawn)
            EXPECT_NE(std::find(dr.rec.texts.begin(), dr.rec.texts.end(), t), dr.rec.texts.end()) << t;
        std::vector<test::ShownText> shown;
        for (const std::string& t : dr.rec.texts) shown.push_back({"sheet", t});
        std::string all;
        for (const std::string& f : test::ForeignTexts(shown, c.shown, typed)) all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << all;
    }
}

TEST(AnalysisResults, BarSheetScalesLabelsAndBars) {
    // 350 000 kWh before: top 500 000, main lines every 100 000 labelled in MWh.
    float top = 0, main = 0, fine = 0;
    economy::AxisScale(350000, top, main, fine);
    EXPECT_EQ(top, 500000);
    EXPECT_EQ(main, 100000);
    EXPECT_EQ(fine, 10000);

    TotalAnalysClass a = Fixture(2, {});
    a.Position(0).rows[0][P::EnergiResult] = 350000;
    Drawing dr;
    PrintEnergiförbrukning(dr.d, a, true, 1);
    for (const char* label : {"0", "100", "200", "300", "400", "500", "Före åtgärder", "Energiförbrukning [MWh/år]"})
        EXPECT_NE(std::find(dr.rec.texts.begin(), dr.rec.texts.end(), label), dr.rec.texts.end()) << label;
    // No steps: one bar over 80 of the 100 units, from 10 to 90.
    const auto grey = dr.rec.of("fill", RGB(192, 192, 192));
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_DOUBLE_EQ(grey[0].x1, 10);
    EXPECT_DOUBLE_EQ(grey[0].x2, 90.5);
    EXPECT_EQ(dr.rec.count("fill", RGB(0, 0, 255)), 0);  // no cooling, no blue part

    Drawing silent;
    PrintDriftkostnad(silent.d, a, false, 1);
    EXPECT_TRUE(silent.rec.texts.empty());
    EXPECT_EQ(silent.rec.count("fill", RGB(192, 192, 192)), 1);
}

TEST(AnalysisResults, BarLabelsBreakOrBecomeTheStepNumber) {
    TotalAnalysClass a = Fixture(2, {});
    a.Position(0).rows[0][P::EnergiResult] = 1000;
    // The recording surface measures 10 units a byte: "Före åtgärder" needs
    // 160 of the bar's 80, "Före å" fills 80 exactly and "tgärder" too.
    Drawing wide;
    wide.rec.charWidth = 10;
    PrintEnergiförbrukning(wide.d, a, true, 1);
    EXPECT_NE(std::find(wide.rec.texts.begin(), wide.rec.texts.end(), "Före å"), wide.rec.texts.end());
    EXPECT_NE(std::find(wide.rec.texts.begin(), wide.rec.texts.end(), "tgärder"), wide.rec.texts.end());
    Drawing wider;  // "Före" already needs 125
    wider.rec.charWidth = 25;
    PrintEnergiförbrukning(wider.d, a, true, 1);
    EXPECT_NE(std::find(wider.rec.texts.begin(), wider.rec.texts.end(), "0"), wider.rec.texts.end());
    EXPECT_EQ(std::find(wider.rec.texts.begin(), wider.rec.texts.end(), "Före åtgärder"), wider.rec.texts.end());
}

// A surface that measures texts as a screen font does, in pixels: each
// character `pxChar` wide, a line `pxLine` high, whatever the scale.
struct PixelSurface : test::RecordingSurface {
    double pxChar = 6, pxLine = 13;
    double textWidth(std::string_view t) const override {
        return pxChar * static_cast<double>(Utf8ToUtf32(std::string(t)).size()) * std::abs(scaleWidth()) / devW;
    }
    double textHeight(std::string_view) const override { return pxLine * std::abs(scaleHeight()) / devH; }
    // Each text drawn as the pixels it covers: from its top-left corner
    // right by its width and down by a line.
    struct Rect {
        std::string text;
        double left, top, right, bottom;
    };
    std::vector<Rect> textRects() const {
        std::vector<Rect> out;
        for (const Call& c : calls) {
            if (c.what != "text") continue;
            const double left = (c.x1 - scaleLeft()) / scaleWidth() * devW;
            const double top = (c.y1 - scaleTop()) / scaleHeight() * devH;
            out.push_back({c.text, left, top,
                           left + pxChar * static_cast<double>(Utf8ToUtf32(c.text).size()), top + pxLine});
        }
        return out;
    }
};

// Steps of falling profitability, each measure named as a user types one:
// step i costs 20 000 + 15 000 i kr and saves 12 000 - 1 000 i kr a year.
TotalAnalysClass CrowdedFixture(int steps) {
    std::vector<int> chosen;
    for (int i = 1; i <= steps; ++i) chosen.push_back(i);
    TotalAnalysClass a = Fixture(steps, chosen);
    const char* const names[] = {"Tilläggsisolering av vindsbjälklag", "Byte till treglasfönster",
                                 "Injustering av radiatorsystemet", "Värmeåtervinning på frånluften",
                                 "Tätning av dörrar och fönster", "Sänkt innetemperatur nattetid",
                                 "Ny cirkulationspump", "Tilläggsisolering av ytterväggar"};
    float kost = 0, sav = 0;
    for (int i = 1; i <= steps; ++i) {
        a.Åtgärd(i).Namn = names[(i - 1) % 8];
        P& p = a.Position(i);
        p.kostnad = 20000.0f + 15000.0f * static_cast<float>(i);
        p.rows[0][P::Besparing] = std::max(500.0f, 12000.0f - 1000.0f * static_cast<float>(i));
        kost += p.kostnad;
        sav += p.rows[0][P::Besparing];
        p.KostnadTot = kost;
        p.rows[0][P::BesparingTot] = sav;
        p.IntRäntaTot = p.IntRänta = 30.0f - 2.5f * static_cast<float>(i);
    }
    a.TotalInvestering = kost;
    a.AntalSimulationPoints = static_cast<std::int16_t>(steps);
    a.LägstaLönsamhet = 6;
    return a;
}

TEST(AnalysisResults, NoTwoLabelsOfASheetCoverOneAnother) {
    enum Sheet { Savings, Energy, Cost };
    const struct {
        Sheet sheet;
        int steps;
        double width, height;  // the picture in pixels
    } cases[] = {
        {Savings, 3, 1145, 481},  {Savings, 8, 1145, 481}, {Savings, 12, 1145, 481},
        {Savings, 8, 2194, 802},  {Savings, 8, 600, 300},  {Energy, 8, 1145, 481},
        {Energy, 12, 1145, 481},  {Cost, 20, 1145, 481},   {Energy, 60, 1145, 481},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("sheet " + std::to_string(c.sheet) + ", " + std::to_string(c.steps) + " steps, " +
                     std::to_string(static_cast<int>(c.width)) + " px");
        const TotalAnalysClass a = CrowdedFixture(c.steps);
        PixelSurface surface;
        surface.devW = c.width;
        surface.devH = c.height;
        PrinterProp props;
        DrawO d{nullptr, nullptr, props};
        d.Surface = &surface;
        d.SurfaceMode = 1;
        switch (c.sheet) {
            case Savings: PrintBesparing(d, a, true, 1); break;
            case Energy: PrintEnergiförbrukning(d, a, true, 1); break;
            case Cost: PrintDriftkostnad(d, a, true, 1); break;
        }
        const auto rects = surface.textRects();
        ASSERT_GT(rects.size(), 10u);
        // Texts that only touch are apart; a tenth of a pixel is rounding.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const auto& p = rects[i];
                const auto& q = rects[j];
                const bool cover = p.left < q.right - 0.1 && q.left < p.right - 0.1 && p.top < q.bottom - 0.1 &&
                                   q.top < p.bottom - 0.1;
                EXPECT_FALSE(cover) << "\"" << p.text << "\" at " << p.left << "," << p.top << " and \"" << q.text
                                    << "\" at " << q.left << "," << q.top;
            }
        if (c.sheet == Savings) {
            // Every step keeps at least its measure's number, and the first
            // step its whole name.
            int named = 0;
            for (const auto& r : rects)
                if (r.text.rfind("1 Tilläggsisolering av vindsbjälklag", 0) == 0) ++named;
            EXPECT_EQ(named, 1);
            for (int k = 1; k <= c.steps; ++k) {
                const std::string number = std::to_string(k);
                EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const auto& r) {
                    return r.text == number || (r.text.rfind(number + " ", 0) == 0 && r.text.back() == ')');
                })) << "step " << k;
            }
        }
    }
}

TEST(AnalysisResults, SavingsSheetCurvesAndRequirement) {
    TotalAnalysClass a = Fixture(3, {1, 2});
    a.AntalSimulationPoints = 2;
    {
        Drawing dr;
        a.LägstaLönsamhet = 0;
        PrintBesparing(dr.d, a, true, 1);
        const auto labels = dr.TextsEndingPercent();
        EXPECT_EQ(labels.size(), 11u);
        EXPECT_EQ(labels.front(), "1.0%");
        EXPECT_TRUE(std::none_of(labels.begin(), labels.end(), [](const std::string& s) { return s.rfind("Krav", 0) == 0; }));
    }
    {
        Drawing dr;
        a.LägstaLönsamhet = 8;
        PrintBesparing(dr.d, a, true, 1);
        const auto labels = dr.TextsEndingPercent();
        ASSERT_EQ(labels.size(), 12u);
        EXPECT_EQ(labels.back(), "Krav 8.0%");
        int thick = 0;
        for (const auto& l : dr.rec.lines)
            if (l.colour == RGB(128, 0, 0) && l.width == 4) ++thick;
        EXPECT_EQ(thick, 2);  // one segment a step
    }
}

TEST(AnalysisResults, SavingsSheetNegativeSavingAndNoSteps) {
    TotalAnalysClass a = Fixture(2, {1, 2});
    a.AntalSimulationPoints = 2;
    a.Position(2).rows[0][P::Besparing] = -4000;
    a.Position(2).rows[0][P::BesparingTot] = 4000;
    Drawing dr;
    PrintBesparing(dr.d, a, false, 1);
    // the path: (0,0) → (50 000, 8 000) → (100 000, 4 000): down
    std::vector<test::RecordingSurface::Line> path;
    for (const auto& l : dr.rec.lines)
        if (l.colour == RGB(128, 0, 0) && l.width == 2) path.push_back(l);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[1].y2, 4000, 1e-3);
    EXPECT_LT(path[1].y2, path[1].y1);
    // the curves' last segments add no height for the negative step
    for (const auto& l : dr.rec.lines)
        if (l.colour == RGB(192, 192, 192) && l.width == 2 && l.x1 > 0 && l.x2 < l.x1) { EXPECT_GE(l.y2, l.y1); }

    Drawing none;
    a.AntalSimulationPoints = 0;
    PrintBesparing(none.d, a, true, 1);
    EXPECT_TRUE(none.TextsEndingPercent().empty());
    for (const auto& l : none.rec.lines) EXPECT_NE(l.colour, RGB(128, 0, 0));
    EXPECT_NE(std::find(none.rec.texts.begin(), none.rec.texts.end(), "Investering [kr]"), none.rec.texts.end());
    EXPECT_NE(std::find(none.rec.texts.begin(), none.rec.texts.end(), "Besparing [kr/år]"), none.rec.texts.end());
}

TEST(AnalysisResults, TablesReferenceStepsSummaryAndMeasuresNotTaken) {
    TotalAnalysClass a = Fixture(8, {2, 5, 7});
    a.Position(3).TotalAnalysOrdning = 0;  // measure 3 gave too little
    a.Position(4).TotalAnalysOrdning = 999;
    a.Åtgärd(4).EjKombinationsIndex = 1;
    a.Åtgärd(5).EjKombinationsIndex = 1;
    AnalysisResultTables t = BuildResultTables(a);
    EXPECT_EQ(a.AntalSimulationPoints, 3);
    ASSERT_EQ(t.table1.size(), 6u);  // reference, 3 steps, separator, summary
    EXPECT_EQ(t.table1[0][0], "Utan åtgärder");
    EXPECT_EQ(t.table1[0][4], "100000");
    // The reference and the package's own rate have no value: the program's
    // unset mark, not a hyphen (they read "-" beside a step's "–").
    for (int c : {1, 3, 5, 7, 9, 11, 12, 13}) EXPECT_EQ(t.table1[0][static_cast<std::size_t>(c)], "–") << c;
    EXPECT_EQ(t.table1[1][0], "Åtgärd nr 2 Åtgärd 2");
    EXPECT_EQ(t.table1[1][1], "50.0");
    EXPECT_EQ(t.table1[1][11], "8.00 (8.00:1)");
    EXPECT_EQ(t.table1[4][0], std::string(35, '*'));
    EXPECT_EQ(t.table1[5][0], "Med alla åtgärder (2,5 och 7)");
    EXPECT_EQ(t.table1[5][5], "30000");  // 100 000 − 70 000 kWh heat
    EXPECT_EQ(t.table1[5][12], "–");
    ASSERT_EQ(t.table2.size(), 5u);      // 1, 3, 4, 6, 8
    EXPECT_EQ(t.table2[1][0], "Åtgärd nr 3 Åtgärd 3 ger för låg besparing!");
    EXPECT_EQ(t.table2[2][0], "Åtgärd nr 4 Åtgärd 4 kan inte kombineras med åtgärd 5");

    TotalAnalysClass one = Fixture(3, {2});
    const AnalysisResultTables t1 = BuildResultTables(one);
    EXPECT_EQ(t1.table1.size(), 2u);  // no summary for one implementation

    std::vector<bool> none(4, false);
    EXPECT_EQ(SummaryText(none), "Med åtgärd");
}

TEST(AnalysisResults, StoredRunShowsMeasuresNotTakenWithTheirOwnFigures) {
    // Measure 2 is step 1; measure 1, calculated alone, saved 3 000 kWh heat
    // and 2 400 kr, but step 1 (measure 2's) saved 10 000 kWh.
    TotalAnalysClass a = Fixture(2, {});
    AutoAnalysResult r;
    r.ran = true;
    r.steps.resize(2);
    r.steps[1].EnergiBesparing[2] = 10000;
    r.steps[1].Besparing[0] = 8000;
    r.ValdÅtgärd = {0, 2};
    r.TotalAnalysOrdning = {0, 999, 1};
    AnalysisListRow own;
    own.step = 1;
    own.measure = 1;
    own.row.EnergiBesparing[2] = 3000;
    own.row.Besparing[0] = 2400;
    own.row.IntRänta = 1.5f;
    r.candidates = {own};
    StoreRun(a, r);
    EXPECT_EQ(a.AntalImplementeringar, 1);
    const AnalysisResultTables t = BuildResultTables(a);
    ASSERT_EQ(t.table1.size(), 2u);
    EXPECT_EQ(t.table1[1][5], "10000");
    ASSERT_EQ(t.table2.size(), 1u);
    EXPECT_EQ(t.table2[0][3], "3000");
    EXPECT_EQ(t.table2[0][6], "2.40");
    EXPECT_EQ(t.table2[0][7], "1.50");
}

TEST(AnalysisResults, TablesNameMustAndCombinationGroups) {
    TotalAnalysClass a = Fixture(4, {1});
    a.Gruppnamn(1, 1) = "Skal";
    a.Gruppnamn(2, 3) = "Paket";
    for (int m : {1, 3}) a.Åtgärd(m).SkallGrupp = 1;
    for (int m : {1, 4}) a.Åtgärd(m).KombinationsIndex = 3;
    const AnalysisResultTables t = BuildResultTables(a);
    // the combination text replaces the must-group text
    EXPECT_EQ(t.table1[1][0], "Kombinationsåtgärd nr 3 Paket här ingår åtgärder ( 1 4 )");
    ASSERT_EQ(t.table2.size(), 1u);  // 3 and 4 are presented with 1
    EXPECT_EQ(t.table2[0][0].rfind("Åtgärd nr 2 ", 0), 0u);
}

TEST(AnalysisResults, PrintedTablesMarkGroupsAndListTheirMembersAsComments) {
    // Five group steps while table 2 is shown: the first list takes lines
    // while it holds at most three, so it gets four and the fifth moves on.
    TotalAnalysClass a = Fixture(11, {1, 3, 5, 7, 9});
    for (int g = 1; g <= 5; ++g) {
        a.Gruppnamn(1, g) = "Grupp " + std::to_string(g);
        a.Åtgärd(2 * g - 1).SkallGrupp = a.Åtgärd(2 * g).SkallGrupp = static_cast<std::int16_t>(g);
    }
    const PrintableResultTables p = BuildPrintableTables(a);
    EXPECT_TRUE(p.showTable2);  // measure 11 is not taken
    EXPECT_EQ(p.tables.table1[1][0], "SkallÅtgärd nr 1 Grupp 1 **");
    EXPECT_EQ(p.tables.table1[2][0], "SkallÅtgärd nr 2 Grupp 2 ***");
    EXPECT_EQ(p.tables.table1[1][11], "8.00");
    ASSERT_EQ(p.comments[0].size(), 4u);
    ASSERT_EQ(p.comments[1].size(), 1u);
    EXPECT_EQ(p.comments[0][0], "** här ingår åtgärder ( 1 2 )");
    EXPECT_EQ(p.comments[1][0], "****** här ingår åtgärder ( 9 10 )");
    // the window's table is as it was: the window files nothing here
    EXPECT_EQ(a.AntalSimulationPoints, 0);

    TotalAnalysClass all = Fixture(2, {1, 2});
    const PrintableResultTables q = BuildPrintableTables(all);
    EXPECT_FALSE(q.showTable2);
    EXPECT_TRUE(q.comments[0].empty() && q.comments[1].empty());
}

TEST(AnalysisResults, ReportDiagramsStartAtRows1_22_43) {
    const auto places = ReportDiagramPlaces(3, 2);
    ASSERT_EQ(places.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(places[static_cast<std::size_t>(i)].page, 2);
        EXPECT_EQ(places[static_cast<std::size_t>(i)].row, 1 + 21 * i);
    }
    EXPECT_TRUE(NextDiagramOnNewPage(44));
    EXPECT_FALSE(NextDiagramOnNewPage(43));
}

TEST(AnalysisResults, ExportTablesOrderAndEmptyAnalysis) {
    TotalAnalysClass a = Fixture(5, {3, 1, 2});
    a.Position(2).ValdÅtgärd = 0;  // keys 3, 0, 2: the 0 blocks every exchange across it
    const AnalysisExportTables t = ExportTablesOf(a);
    EXPECT_EQ(t.R, 3);
    // No measure, no measure number: the unset mark of the other cells
    // without a figure (it was "-" beside their "–").
    EXPECT_EQ(t.rows[0][2].number, "–");
    EXPECT_EQ(t.rows[0][2].name, "ORGINAL");
    EXPECT_EQ(t.rows[1][1].number, "3");
    EXPECT_EQ(t.rows[1][2].number, "–");
    EXPECT_EQ(t.rows[1][0].number, "–");  // the building before the measures
    EXPECT_EQ(t.H[0][5], "Köpt fjärrvärme [kWh]");
    EXPECT_EQ(t.H[1][5], "Köpt fjärrvärme [kr]");
    EXPECT_EQ(t.H[0][15], "Annat bränsle, bränslenummer");

    TotalAnalysClass empty = Fixture(0, {});
    EXPECT_EQ(ExportTablesOf(empty).R, 0);
}

// The number format of cell style `xf` (an index of cellXfs) in styles.xml.
std::string NumberFormatOf(const std::string& styles, const std::string& xf) {
    const std::size_t xfs = styles.find("<cellXfs");
    if (xfs == std::string::npos || xf.empty() || xf == "plain" || xf == "none") return {};
    std::size_t at = xfs;
    for (int i = 0; i <= std::stoi(xf); ++i) at = styles.find("<xf ", at + 1);
    if (at == std::string::npos) return {};
    const std::size_t id = styles.find("numFmtId=\"", at);
    const std::string number = styles.substr(id + 10, styles.find('"', id + 10) - id - 10);
    const std::size_t fmt = styles.find("numFmtId=\"" + number + "\" formatCode=\"");
    if (fmt == std::string::npos) return number;
    const std::size_t code = fmt + 10 + number.size() + 14;
    return styles.substr(code, styles.find('"', code) - code);
}

TEST(AnalysisResults, WorkbookReadsBackWithFourSheets) {
    test::TempDir tmp;
    TotalAnalysClass a = Fixture(3, {2, 3});
    a.Position(1).rows[16][P::EnergiResult] = 7;  // column O
    const fs::path file = tmp.path() / "analys.xlsx";
    WriteAnalysisWorkbook(ExportTablesOf(a), file);
    const XlsxReader r = XlsxReader::Open(file);
    ASSERT_EQ(r.SheetNames().size(), 4u);
    for (int s = 0; s < 4; ++s) {
        const std::string sheet = kWorkbookSheets[s];
        EXPECT_EQ(r.SheetNames()[static_cast<std::size_t>(s)], sheet);
        const auto h = r.Cell(sheet, 3, 5);
        ASSERT_TRUE(std::holds_alternative<std::string>(h)) << sheet;
        const std::string head = std::get<std::string>(h);
        EXPECT_NE(head.find(s >= 2 ? "[kr]" : "[kWh]"), std::string::npos) << head;
        EXPECT_EQ(std::get<std::string>(r.Cell(sheet, 5, 1)), "2");
        // Column O: the other fuel's number in every sheet (it has no cost).
        const auto o = r.Cell(sheet, 5, 15);
        if (s % 2 == 0) {
            ASSERT_TRUE(std::holds_alternative<double>(o)) << sheet;
            EXPECT_EQ(std::get<double>(o), 7);
        }
        EXPECT_EQ(std::get<std::string>(r.Cell(sheet, 3, 15)), "Annat bränsle, bränslenummer");
    }
    EXPECT_EQ(std::get<double>(r.Cell(kWorkbookSheets[0], 5, 4)), 50000);

    // E3:Z99 has one decimal, the heading row and the empty cells too.
    if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
        auto part = [&](const std::string& name) {
            std::string text;
            std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("unzip -p '" + file.string() + "' " + name).c_str(), "r"),
                                                    pclose);
            char buf[4096];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
            return text;
        };
        const std::string styles = part("xl/styles.xml");
        EXPECT_NE(styles.find("formatCode=\"0.0\""), std::string::npos);
        // Row 2: wrapped at the bottom (bottom is the default, so the
        // alignment names only the wrap), general horizontally.
        EXPECT_NE(styles.find("<alignment wrapText=\"1\"/>"), std::string::npos) << styles;
        for (int sheet = 1; sheet <= 4; ++sheet) {
            const std::string xml = part("xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
            auto style = [&](const std::string& cell) {
                const std::size_t at = xml.find("r=\"" + cell + "\"");
                if (at == std::string::npos) return std::string("none");
                const std::size_t end = xml.find('>', at);
                const std::size_t st = xml.find(" s=\"", at);
                return st < end ? xml.substr(st + 4, xml.find('"', st + 4) - st - 4) : std::string("plain");
            };
            const std::string oneDecimal = style("E5");
            EXPECT_NE(oneDecimal, "plain");
            for (const char* cell : {"E3", "Z3", "E50", "Z99", "O4"}) EXPECT_EQ(style(cell), oneDecimal) << cell;
            EXPECT_NE(style("D5"), oneDecimal);
            // The mean U-value in three decimals, as the program prints it
            // (0.223 W/m²·°C read 0.2).
            EXPECT_EQ(std::get<std::string>(r.Cell(kWorkbookSheets[sheet - 1], 3, 19)), "Um [W/m²·°C]");
            EXPECT_EQ(NumberFormatOf(styles, style("S5")), "0.000") << sheet;
            EXPECT_EQ(NumberFormatOf(styles, style("E5")), "0.0") << sheet;
            const std::size_t row2 = xml.find("<row r=\"2\"");
            ASSERT_NE(row2, std::string::npos) << sheet;
            const std::string tag = xml.substr(row2, xml.find('>', row2) - row2);
            EXPECT_NE(tag.find("customFormat=\"1\""), std::string::npos) << tag;
            EXPECT_NE(tag.find(" s=\""), std::string::npos) << tag;
        }
    }

    const fs::path none = tmp.path() / "tom.xlsx";
    WriteAnalysisWorkbook(ExportTablesOf(Fixture(0, {})), none);
    const XlsxReader e = XlsxReader::Open(none);
    EXPECT_EQ(std::get<std::string>(e.Cell(kWorkbookSheets[1], 3, 1)), "Åtgärd nr");
    EXPECT_FALSE(std::holds_alternative<double>(e.Cell(kWorkbookSheets[1], 4, 3)));
    EXPECT_FALSE(std::holds_alternative<double>(e.Cell(kWorkbookSheets[1], 5, 3)));
}

// The analysis's markers are no figures: each shows "–" in every sheet and
// in the preview's tables; the figures beside them stay numbers, and the
// solar columns carry the unit of what they hold.
TEST(AnalysisResults, WorkbookShowsADashForEveryMarkerAndNoFalseUnit) {
    struct Case {
        const char* what;
        int column;  // sheet column (1 = A)
        void (*plant)(P&);
        bool dash;
    };
    const Case cases[] = {
        {"no other fuel (-999)", 15, [](P& p) { p.rows[16][P::EnergiResult] = -999; }, true},
        {"one other fuel, number 7", 15, [](P& p) { p.rows[16][P::EnergiResult] = 7; }, false},
        {"rate without investment (99999)", 17, [](P& p) { p.IntRänta = 99999; }, true},
        {"package without investment (9999)", 18, [](P& p) { p.IntRäntaTot = 9999; }, true},
        {"a real rate of 14.5 %", 17, [](P& p) { p.IntRänta = 14.5f; }, false},
        {"measure not calculated (999999 kr)", 4, [](P& p) { p.kostnad = 999999; }, true},
    };
    test::TempDir tmp;
    for (const Case& c : cases) {
        TotalAnalysClass a = Fixture(2, {1});
        c.plant(a.Position(1));
        const AnalysisExportTables t = ExportTablesOf(a);
        EXPECT_EQ(t.rows[0][1].unset[static_cast<std::size_t>(c.column)], c.dash) << c.what;
        const fs::path file = tmp.path() / "markers.xlsx";
        WriteAnalysisWorkbook(t, file);
        const XlsxReader r = XlsxReader::Open(file);
        for (const char* sheet : kWorkbookSheets) {
            const auto v = r.Cell(sheet, 5, c.column);
            if (c.dash) {
                ASSERT_TRUE(std::holds_alternative<std::string>(v)) << c.what << " " << sheet;
                EXPECT_EQ(std::get<std::string>(v), "–") << c.what << " " << sheet;
            } else {
                EXPECT_TRUE(std::holds_alternative<double>(v)) << c.what << " " << sheet;
            }
            // No cell of the row holds a marker as a number.
            for (int col = 3; col < kExportColumns; ++col) {
                const auto x = r.Cell(sheet, 5, col);
                if (std::holds_alternative<double>(x)) {
                    const double d = std::get<double>(x);
                    EXPECT_TRUE(d != -999 && d != 9999 && d != 99999 && d != 999999) << c.what << " " << sheet << " column " << col << ": " << d;
                }
            }
        }
    }
    // Units: Um per m² and degree; the solar columns are energies.
    const AnalysisExportTables t = ExportTablesOf(Fixture(1, {1}));
    for (int u = 0; u < 2; ++u) {
        EXPECT_EQ(t.H[static_cast<std::size_t>(u)][19], "Um [W/m²·°C]");
        EXPECT_EQ(t.H[static_cast<std::size_t>(u)][20], "Solfångare [kWh]");
        EXPECT_EQ(t.H[static_cast<std::size_t>(u)][21], "Solceller [kWh]");
        for (int c = 1; c < kExportColumns; ++c)
            EXPECT_FALSE(t.H[static_cast<std::size_t>(u)][static_cast<std::size_t>(c)].empty()) << c;
    }
}

// The row above the first measure holds none: no cell of it reads as a
// figure (a consultant read "Um 0" and a life of 0 years there), in every
// sheet, with measures and without; the first measure's row keeps its own.
TEST(AnalysisResults, WorkbookRowBeforeTheMeasuresHoldsNoFigure) {
    struct Case {
        const char* what;
        int measures;
        std::vector<int> chosen;
    };
    const Case cases[] = {{"no measure chosen", 0, {}}, {"two steps", 3, {2, 3}}};
    test::TempDir tmp;
    for (const Case& c : cases) {
        TotalAnalysClass a = Fixture(c.measures, c.chosen);
        if (!c.chosen.empty()) a.Position(1).rows[17][P::EnergiResult] = 0.223f;  // column S, the mean U-value
        const fs::path file = tmp.path() / "rad4.xlsx";
        WriteAnalysisWorkbook(ExportTablesOf(a), file);
        const XlsxReader r = XlsxReader::Open(file);
        for (const char* sheet : kWorkbookSheets) {
            for (int col = 1; col < kExportColumns; ++col) {
                const auto v = r.Cell(sheet, 4, col);
                EXPECT_FALSE(std::holds_alternative<double>(v)) << c.what << " " << sheet << " column " << col;
                if (const auto* text = std::get_if<std::string>(&v)) {
                    EXPECT_TRUE(text->empty()) << c.what << " " << sheet << " column " << col << ": " << *text;
                }
            }
            if (c.chosen.empty()) continue;
            EXPECT_EQ(std::get<std::string>(r.Cell(sheet, 5, 1)), "2") << sheet;
            const auto um = r.Cell(sheet, 5, 19);
            ASSERT_TRUE(std::holds_alternative<double>(um)) << sheet;
            EXPECT_NEAR(std::get<double>(um), 0.223, 1e-6) << sheet;
            EXPECT_EQ(std::get<double>(r.Cell(sheet, 5, 4)), 50000) << sheet;
        }
    }
}

TEST(AnalysisResults, BelokFileMatchesItsGoldenBytes) {
    test::TempDir tmp;
    TotalAnalysClass a = Fixture(2, {1, 2});
    a.Åtgärd(1).Namn = "Nytt tak";
    a.Åtgärd(2).Namn = "Fönster <3-glas>";
    a.BrukstidsTid(1) = 15;
    a.PrisVärme = 0.8f;
    const fs::path file = WriteBelokFile(a, tmp.path(), kDefaultBelokReport);
    const std::string bytes = ReadFileText(file);
    const fs::path golden = fs::path(KD7_SOURCE_DIR) / "tests/analysis/data/belok_golden.txt";
    if (std::getenv("KD7_WRITE_GOLDEN")) WriteFileAtomic(golden, std::string_view(bytes));
    EXPECT_EQ(bytes, ReadFileText(golden));

    const std::string text = Cp1252ToUtf8(bytes);
    EXPECT_NE(text.find("<MeasureName>Nytt&-&tak</>"), std::string::npos);
    EXPECT_NE(text.find("<MeasureName>Fönster&-&(3-glas)</>"), std::string::npos);
    // The building before the measures and the diagram are named in the
    // chosen language; the measures keep their names.
    const struct {
        const char* file;
        const char* before;
        const char* diagram;
    } languages[] = {{"english.cod", "Without&-&measures", "Internal&-&rate&-&diagram"},
                     {"svenska.cod", "Utan&-&åtgärder", "Internräntediagram"}};
    for (const auto& [file, before, diagram] : languages) {
        const std::string said = BelokText(a, kDefaultBelokReport, test::LanguageFile(file));
        EXPECT_NE(said.find(std::string("<MeasureName>") + before + "</>"), std::string::npos) << file;
        EXPECT_NE(said.find(std::string("<Name>") + diagram + "</>"), std::string::npos) << file;
        EXPECT_NE(said.find("<MeasureName>Nytt&-&tak</>"), std::string::npos) << file;
    }
    EXPECT_NE(text.find("<MeasureName>Utan&-&åtgärder</>"), std::string::npos);
    EXPECT_EQ(text.find("\r\n"), text.size() - 2);
    EXPECT_NE(text.find("<NoMeasures>2</>"), std::string::npos);
    auto count = [&](const std::string& s) {
        int n = 0;
        for (std::size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<PowerPrice_Heat["), 3);
    EXPECT_EQ(count("<Measure><ArrayIndex>"), 3);
    EXPECT_EQ(count("<CorrectionType>"), 13);
    auto tag = [&](const std::string& name) {
        const std::size_t at = text.find("<" + name + ">") + name.size() + 2;
        return text.substr(at, text.find("</>", at) - at);
    };
    EXPECT_EQ(tag("Price_Water"), tag("Price_Heat"));
    EXPECT_EQ(tag("Price_Heat"), "0,0008");
    // a second export writes the same file
    WriteBelokFile(a, tmp.path(), kDefaultBelokReport);
    EXPECT_EQ(ReadFileText(file), bytes);

    TotalAnalysClass none = Fixture(0, {});
    const std::string empty = BelokText(none, kDefaultBelokReport);
    EXPECT_NE(empty.find("<NoMeasures>0</>"), std::string::npos);
    EXPECT_EQ(empty.find("<PowerPrice_Heat[1]>"), std::string::npos);

    EXPECT_THROW(WriteBelokFile(a, tmp.path() / "saknas" / "djup", kDefaultBelokReport), FileError);
}

TEST(AnalysisResults, AFullAnalysisOf255MeasuresFitsEveryTable) {
    std::vector<int> all;
    for (int i = 255; i >= 1; --i) all.push_back(i);
    TotalAnalysClass a = Fixture(255, all);
    const AnalysisResultTables t = BuildResultTables(a);
    EXPECT_EQ(t.table1.size(), 258u);  // reference, 255 steps, separator, summary
    EXPECT_TRUE(t.table2.empty());
    const AnalysisExportTables e = ExportTablesOf(a);
    EXPECT_EQ(e.R, 255);
    EXPECT_EQ(e.rows[1][1].number, "1");
    EXPECT_EQ(e.rows[1][255].number, "255");
    const std::string text = BelokText(a, kDefaultBelokReport);
    EXPECT_NE(text.find("<MeasureNo>255</>"), std::string::npos);
    StepFlags f;
    for (int k = 0; k < 255; ++k) StepText(a, k, f);
    EXPECT_EQ(StepText(a, 255, f).rfind("Efter åtgärder 1, 2, 3, ", 0), 0u);
    Drawing dr;
    a.AntalSimulationPoints = 255;
    PrintBesparing(dr.d, a, true, 1);
    PrintEnergiförbrukning(dr.d, a, true, 1);
    EXPECT_EQ(dr.rec.count("fill", RGB(192, 192, 192)), 256);
}

TEST(AnalysisResults, BelokNumbersAsTheToolReadsThem) {
    const struct {
        float v;
        const char* text;
    } cases[] = {{0, "0"}, {15, "15"}, {0.0008f, "0,0008"}, {-2.5f, "-2,5"}, {1e-5f, "1E-05"}, {12345678, "1,234568E+07"}};
    for (const auto& c : cases) EXPECT_EQ(BelokNumber(c.v), c.text) << c.v;
}

}  // namespace
}  // namespace kd7
