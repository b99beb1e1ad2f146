// The horizon diagram drawn on a recording surface: a known horizon gives
// known cells, the sun paths reach the noon heights of a hand calculation.
#include "climate/horizon/HorizonDiagram.h"

#include "climate/horizon/ShadingFactor.h"
#include "base/FormatPattern.h"

#include "HorizonFakes.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace kd7 {
namespace {

using test::FakeFactorTable;
using test::FakeHorizonWindow;
using test::RecordingSurface;

// Records in memory what DRAW_ writes through the view interface, so that a test can read back the
// boxes, lines, labels and table cells afterwards. The window name decides whether the factor
// table is filled: under the default name it is, under the print template's name it stays empty.
struct FakeDiagramView : HorizonDiagramView {
    std::string windowName = "HorizontalShading";
    RecordingSurface drw;
    std::array<RecordingSurface, 10> results;
    std::map<std::pair<int, bool>, std::pair<std::string, double>> labels;
    FakeFactorTable table;
    bool hasTable = true;

    std::string name() const override { return windowName; }
    DrawingSurface& diagram() override { return drw; }
    // at() throws for an index outside 0 to 9, so a wrong picture number fails the test instead of
    // touching other memory.
    DrawingSurface& result(int k) override { return results.at(static_cast<std::size_t>(k)); }
    void setResultLabel(int k, bool summer, std::string_view caption, double top) override {
        // A later label for the same picture and season replaces the earlier one, so the map holds
        // the last drawing.
        labels[{k, summer}] = {std::string(caption), top};
    }
    FactorTableView* factorTable() override { return hasTable ? &table : nullptr; }
};

// Picks out the plain messages, since the scripted dialogs record other kinds too, such as file
// windows.
std::vector<std::string> Messages(const ScriptedUserDialogs& ui) {
    std::vector<std::string> m;
    for (const auto& s : ui.said())
        if (s.kind == "message") m.push_back(s.text);
    return m;
}

// The fill colour of the sky cell at azimuth index i and altitude index j.
Colour CellColour(const RecordingSurface& s, int i, int j) {
    // Fine cells are found by their place: index i has its left edge at i - 180.5, so index 180 is
    // centred on south at x = 0. The width of one degree keeps ten-degree cells and other boxes
    // out.
    for (const auto& b : s.boxes)
        if (std::abs(b.x1 - (i - 180 - 0.5)) < 1e-9 && std::abs(b.y1 - j) < 1e-9 &&
            std::abs(b.x2 - b.x1 - 1) < 1e-9)
            return b.fill;
    // Black is 0, so a cell that was never drawn needs a value that is no colour.
    return -1;
}

// One part about south, 45 degrees to each side, equally high at both ends and with all four
// opacities 1.
ShadingFactor SouthWall(float top) {
    ShadingFactor h;
    h.reset("Del");
    auto p = std::make_unique<ShadingFactorData>();
    p->PartNo = 1;
    p->AngleLow = -45;
    p->AngleHigh = 45;
    p->TopAngleLow = p->TopAngleHigh = top;
    p->OpacBottomAngleLow = p->OpacBottomAngleHigh = p->OpacTopAngleLow = p->OpacTopAngleHigh = 1;
    // The part is handed over here and p is empty afterwards. NrOfPoint is set by hand to match
    // the single part.
    h.Part(1, std::move(p));
    h.NrOfPoint = 1;
    return h;
}

TEST(HorizonDiagram, GColorTable) {
    EXPECT_EQ(HorizonDiagram::GColor(1), RGB(255, 255, 255));
    // Values above 1 turn yellow and values below 0 red; between them the grey level is the value
    // times 256, so 0.5 gives 128 and 0.25 gives 64.
    EXPECT_EQ(HorizonDiagram::GColor(1.2), RGB(255, 255, 0));
    EXPECT_EQ(HorizonDiagram::GColor(0), 0);
    EXPECT_EQ(HorizonDiagram::GColor(-0.5), RGB(255, 0, 0));
    EXPECT_EQ(HorizonDiagram::GColor(0.5), RGB(128, 128, 128));
    EXPECT_EQ(HorizonDiagram::GColor(0.999), RGB(255, 255, 255));  // 255.7 -> 256 -> 255
    EXPECT_EQ(HorizonDiagram::GColor(0.25), RGB(64, 64, 64));
    // The ramp's ends and middle.
    EXPECT_EQ(HorizonDiagram::GetColor(0, 1, 2, 3, 4, 5, 6, 7, 8), 0);
    EXPECT_EQ(HorizonDiagram::GetColor(9, 1, 2, 3, 4, 5, 6, 7, 8), RGB(0, 255, 0));
    EXPECT_EQ(HorizonDiagram::GetColor(4, 1, 2, 3, 4, 5, 6, 7, 8), RGB(255, 255, 255));
    // Between two thresholds the colour is interpolated: 1.5 lies halfway from 1 to 2, which gives
    // half red, 128.
    EXPECT_EQ(HorizonDiagram::GetColor(1.5, 1, 2, 3, 4, 5, 6, 7, 8), RGB(128, 0, 0));
    // The first argument lands in the highest byte: 1 x 65536 + 2 x 256 + 3 = 66051.
    EXPECT_EQ(HorizonDiagram::SetColor(1, 2, 3), 65536 + 512 + 3);
}

TEST(HorizonDiagram, AKnownHorizonDrawsItsCellsAndTheSunPaths) {
    ShadingFactor h = SouthWall(30);
    FakeHorizonWindow w;
    ScriptedUserDialogs ui;
    const float lat = 59.33f;
    // Draw has to come before DRAW_: it turns the parts into the sky view and the factors, which
    // DRAW_ then paints as they stand.
    ASSERT_TRUE(h.Draw(w, 0, lat, ui));
    FakeDiagramView v;
    HorizonDiagram::DRAW_(h, v, 0, ui);

    // South (x = 0) below 30 degrees blocked, above open; east open.
    EXPECT_EQ(CellColour(v.drw, 180, 10), 0);
    // The last cell below the wall's top at 30 degrees.
    EXPECT_EQ(CellColour(v.drw, 180, 29), 0);
    EXPECT_EQ(CellColour(v.drw, 180, 45), RGB(255, 255, 255));
    EXPECT_EQ(CellColour(v.drw, 90, 10), RGB(255, 255, 255));
    EXPECT_EQ(CellColour(v.drw, 359, 89), RGB(255, 255, 255));
    EXPECT_EQ(CellColour(v.drw, 360, 0), -1);  // index 360 is not drawn

    // Curve 0 (highest sun, thick black dashes) peaks at noon near
    // 90 - latitude + 23.45; curve 8 (lowest) near 90 - latitude - 23.45.
    double top0 = -1, top8 = -1;
    int segments = 0;
    for (const auto& l : v.drw.lines) {
        if (l.width == 4 && l.colour == 0 && l.style == LineStyle::Dash) top0 = std::max(top0, l.y2);
        if (l.width == 4 && l.colour == 0 && l.style == LineStyle::Dot) top8 = std::max(top8, l.y2);
        ++segments;
    }
    // Every line on the surface is counted whatever its style, so the nine curves of 230 segments,
    // 2070 in all, must be the only lines there.
    EXPECT_EQ(segments, 230 * 9);
    // 90 - 59.33 + 23.45 = 54.12 degrees for the highest curve, and 7.22 for the lowest.
    EXPECT_NEAR(top0, 90 - 59.33 + 23.45, 0.6);
    EXPECT_NEAR(top8, 90 - 59.33 - 23.45, 0.6);

    // The south facade loses direct sun in winter: its factor is below 1,
    // the horizontal surface of the east (open) is 1 in summer.
    EXPECT_LT(h.ShadingFactors(1, 1, 2), 0.5f);
    // Labels: low factors sit high (80), and the table holds four decimals.
    EXPECT_DOUBLE_EQ((v.labels[{1, false}].second), h.ShadingFactors(1, 1, 2) > 0.5 ? 40 : 80);
    EXPECT_EQ(v.table.factorText(2, 1).size(), 6u);
    EXPECT_EQ(v.table.factorText(2, 1), FormatPattern(h.ShadingFactors(1, 1, 2), "0.0000"));
}

TEST(HorizonDiagram, LabelsSitAboveLowCurvesAndBelowHighOnes) {
    ShadingFactor h;
    h.reset("Del");
    // 0.5 itself still counts as low and gets its label at 80; 0.51 is the first side of the limit
    // where the label drops to 40.
    h.ShadingFactors(1, 0, 2, 0.5f);
    h.ShadingFactors(1, 0, 1, 0.51f);
    FakeDiagramView v;
    ScriptedUserDialogs ui;
    HorizonDiagram::DRAW_(h, v, 1, ui);
    EXPECT_EQ((v.labels[{0, false}]), std::make_pair(std::string("0.50"), 80.0));
    EXPECT_EQ((v.labels[{0, true}]), std::make_pair(std::string("0.51"), 40.0));
    // The curve: winter, year, summer at 100 x factor.
    const auto& r = v.results[0].lines;
    ASSERT_GE(r.size(), 4u);
    // The curve is the last thing drawn in the picture, so its points are found by counting from
    // the end: four segments back it starts at the winter value.
    EXPECT_NEAR(r[r.size() - 4].y1, 50, 1e-4);
    EXPECT_NEAR(r.back().y2, 51, 1e-4);
}

TEST(HorizonDiagram, FineModeLimitsTheSkyAndReportsValuesOutOfRange) {
    ShadingFactor h;
    h.reset("Del");
    h.SkyView().cell(10, 5) = -0.005f;
    FakeDiagramView v;
    ScriptedUserDialogs ui;
    HorizonDiagram::DRAW_(h, v, 0, ui);
    // DRAW_ writes the limited value back into the sky view, so drawing changes the model. A value
    // this slightly below zero is corrected without a message.
    EXPECT_EQ(h.SkyView().cell(10, 5), 0.0f);
    EXPECT_EQ(CellColour(v.drw, 10, 5), 0);
    EXPECT_TRUE(Messages(ui).empty());

    h.SkyView().cell(20, 5) = 1.2f;
    h.SkyView().cell(21, 5) = 1.3f;
    HorizonDiagram::DRAW_(h, v, 0, ui);
    ASSERT_EQ(Messages(ui).size(), 1u);  // once per drawing
    EXPECT_EQ(Messages(ui)[0], "SkyRorectionfactor not propriet value! SkyView(I,J)=1.2 I=20 J=5");
    // The cell is painted as 1, white, where GColor(1.2) by itself would give yellow.
    EXPECT_EQ(CellColour(v.drw, 20, 5), RGB(255, 255, 255));
}

TEST(HorizonDiagram, CoarseModeDrawsTenDegreeCellsUnchecked) {
    ShadingFactor h;
    h.reset("Del");
    h.SkyView().cell(0, 0) = 1.2f;
    h.SkyView().cell(10, 0) = -0.5f;
    FakeDiagramView v;
    ScriptedUserDialogs ui;
    HorizonDiagram::DRAW_(h, v, 1, ui);
    EXPECT_TRUE(Messages(ui).empty());
    // The coarse mode leaves the sky view untouched, and the odd values show as yellow and red
    // below.
    EXPECT_EQ(h.SkyView().cell(0, 0), 1.2f);
    int cells = 0;
    for (const auto& b : v.drw.boxes)
        if (std::abs(b.x2 - b.x1 - 10) < 1e-9 && std::abs(b.y2 - b.y1 - 10) < 1e-9) {
            ++cells;
            if (b.x1 == -180 && b.y1 == 0) {
                EXPECT_EQ(b.fill, RGB(255, 255, 0));
            }
            if (b.x1 == -170 && b.y1 == 0) {
                EXPECT_EQ(b.fill, RGB(255, 0, 0));
            }
        }
    EXPECT_EQ(cells, 36 * 9);
}

TEST(HorizonDiagram, ManualFactorsKeepThePicturesAndTheTableShowsWhatWasTyped) {
    ShadingFactor h;
    h.reset("Del");
    h.ManualFactors = 1;
    h.ShadingFactors(2, 3, 2, 0.25f);  // diffuse winter, west
    h.ShadingFactors(1, 4, 1, 0.75f);  // direct summer, north
    FakeDiagramView v;
    ScriptedUserDialogs ui;
    HorizonDiagram::DRAW_(h, v, 0, ui);
    for (const auto& r : v.results) EXPECT_EQ(r.clears, 0);
    EXPECT_EQ(v.drw.clears, 0);
    EXPECT_FALSE(v.drw.lines.empty());  // sun paths drawn over
    // The table's first index joins kind and season: diffuse winter is 1, direct winter 2 and
    // direct summer 4. The second index is the direction.
    EXPECT_EQ(v.table.factorText(1, 3), "0.2500");
    EXPECT_EQ(v.table.factorText(4, 4), "0.7500");

    // The print template: the table is not touched.
    FakeDiagramView print;
    print.windowName = "HorizontalShadingPrint";
    HorizonDiagram::DRAW_(h, print, 0, ui);
    EXPECT_TRUE(print.table.cells.empty());
}

}  // namespace
}  // namespace kd7
