// Report diagrams drawn from their report-diagram files: the file written
// with the designer's own writer, the report's values handed to its chart by
// file number, the picture read back for the file's colours and its bars'
// heights at the file's fixed axis, and a bad or missing file told with the
// diagram left out.
#include "DocxFixture.h"
#include "StoredPng.h"
#include "TempDir.h"
#include "WordedFaults.h"

#include "output/report/ReportDiagramChart.h"
#include "output/report/ReportDocument.h"
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "results/charts/ChartFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kd7;
using kd7::test::Para;
using kd7::test::Shape;

constexpr Rgb kFirst{200, 30, 40}, kSecond{20, 90, 210};

std::uint32_t Argb(Rgb c) { return (std::uint32_t(c.red) << 16) | (std::uint32_t(c.green) << 8) | std::uint32_t(c.blue); }

// Two series (the two template variables) over two rows: the reference
// project (file 1 of a row is file number 0) and the first simulation file
// (file 3 of a row is file number 2), on a fixed axis 0..40.
Graph DesignedChart() {
    Graph g;
    g.SerieCount = 2;
    g.FileCount = 2;
    g.SerieRefIndexText(1) = "AreaX";
    g.SerieRefIndexText(2) = "HeatX";
    g.SerieInfoIndex(1) = 3;
    g.SerieInfoIndex(2) = 3;
    g.SerieFillColor(1) = ColourOf(kFirst);
    g.SerieFillColor(2) = ColourOf(kSecond);
    g.FileRefIndex(1) = 1;
    g.FileRefIndex(2) = 3;
    g.FileInfoIndex(1) = 2;
    g.FileInfoIndex(2) = 2;
    g.UsePrimAxis = 1;
    g.PrimAxisValue(1) = 40;
    g.PrimAxisValue(2) = 0;
    g.PrimAxisValue(3) = 4;
    g.PrimAxisValue(4) = 1;
    return g;
}

ReportDefinition Definition() {
    ReportDefinition d;
    d.variables = {{"AreaX", 52, "Floor", "000001", ""}, {"HeatX", 1001, "Rad", "301021", ""}};
    d.refFiles = {"a.kd7", "b.kd7"};
    ReportDiagram g;
    g.mallName = "Diag1";
    g.name = "bars.KD7ReportDiagram";
    d.diagrams.push_back(g);
    return d;
}

ReportReading Reading() {
    ReportReading r;
    r.files = 2;
    const std::vector<std::vector<std::string>> values = {{"10", "5"}, {"30", "15"}, {"99", "99"}};
    for (std::size_t j = 0; j < values.size(); ++j) {
        ReportSlot s;
        s.read = true;
        s.variables = values[j];
        if (j == 0) s.economyReference = {"7", "6"};
        s.identity = {"C" + std::to_string(j), "P" + std::to_string(j), "", "", "", "", "D" + std::to_string(j)};
        r.held.push_back(s);
    }
    return r;
}

// The tallest run of a colour in the left and the right half of a picture.
std::pair<int, int> Heights(const kd7::test::Picture& p, Rgb c) {
    int left = 0, right = 0;
    for (int x = 0; x < p.width; ++x) (x < p.width / 2 ? left : right) = std::max(x < p.width / 2 ? left : right, p.columnCount(x, Argb(c)));
    return {left, right};
}

struct ReportDiagramFile : ::testing::Test {
    kd7::test::TempDir tmp;
    fs::path templ, report;
    void SetUp() override {
        templ = tmp / "t.docx";
        report = tmp / "r.docx";
        // A placeholder of 3 x 2 inches: 288 x 192 pixels.
        WriteFileAtomic(templ, ZipParts(kd7::test::DocxParts(Para({"V: AreaX"}) +
                                                             Shape(7, "Shape 7", "idname:Diag1", 3 * 914400, 2 * 914400))));
    }
};

TEST_F(ReportDiagramFile, ThePictureHasTheFilesColoursAndItsScale) {
    Legends legends;
    legends.Style(1).LocationType = 4;  // the left side
    Graph chart = DesignedChart();
    chart.LegendName = "Standard";
    fs::create_directories(tmp / "reports");
    SaveChartFile(tmp / "reports" / "bars.KD7ReportDiagram", chart, legends);

    const ReportDefinition d = Definition();
    // The reports folder first; the file is not beside the definition.
    const ReportGeneration g =
        GenerateReportDocument(d, Reading(), templ, report, {}, {tmp / "nothing", tmp / "reports"});
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.messages.size(), 1u);
    EXPECT_EQ(g.messages[0].rfind("The diagram Diag1 is drawn without its texts", 0), 0u) << g.messages[0];

    const DocxDocument out = DocxDocument::Open(report);
    ASSERT_TRUE(out.HasPart("word/media/kd7diagram1.png"));
    const kd7::test::Picture pic = kd7::test::ReadStoredPng(out.PartText("word/media/kd7diagram1.png"));
    ASSERT_EQ(pic.width, 288);
    ASSERT_EQ(pic.height, 192);
    // The reference row holds 10 and 5, the first simulation file's row 30
    // and 15 (file number 2): the bars stand in that proportion on the
    // file's axis from 0 to 40, whatever the picture's size.
    const auto [first1, first2] = Heights(pic, kFirst);
    const auto [second1, second2] = Heights(pic, kSecond);
    ASSERT_GT(first1, 10);
    EXPECT_NEAR(double(first2 + 2) / (first1 + 2), 3.0, 0.1);
    EXPECT_NEAR(double(second1 + 2) / (first1 + 2), 0.5, 0.05);
    EXPECT_NEAR(double(second2 + 2) / (first1 + 2), 1.5, 0.1);
    // A bar of 30 on the file's axis to 40 takes three quarters of the
    // value axis (the longest black line).
    int axis = 0;
    for (int x = 0; x < pic.width; ++x) axis = std::max(axis, pic.columnCount(x, 0x000000));
    ASSERT_GT(axis, 50);
    EXPECT_NEAR(first2 + 2, 0.75 * axis, 3);
    // The legend on the file's side, left of the plot: a box of each series.
    int boxes[2] = {0, 0};
    for (int x = 0; x < pic.width / 6; ++x) {
        boxes[0] += pic.columnCount(x, Argb(kFirst));
        boxes[1] += pic.columnCount(x, Argb(kSecond));
    }
    EXPECT_GT(boxes[0], 10);
    EXPECT_GT(boxes[1], 10);
}

TEST_F(ReportDiagramFile, ABadOrMissingFileLeavesTheDiagramOut) {
    SaveChartFile(tmp / "good.KD7ReportDiagram", DesignedChart(), Legends());
    std::string bytes = ReadFileText(tmp / "good.KD7ReportDiagram");
    const std::string key = "SerieCount\xA4" "2";
    ASSERT_NE(bytes.find(key), std::string::npos);
    bytes.replace(bytes.find(key), key.size(), "SerieCount\xA4" "99");
    WriteFileAtomic(tmp / "bad.KD7ReportDiagram", bytes);
    WriteFileAtomic(tmp / "cut.KD7ReportDiagram", bytes.substr(0, bytes.find("SerieCount") + 10));
    // Far larger than any diagram: not read into memory.
    WriteFileAtomic(tmp / "huge.KD7ReportDiagram", std::string(5u << 20, 'x'));

    struct Case {
        const char* file;
        const char* said;  // what follows "Error in def of diagram Diag1 "
    } const cases[] = {
        {"none.KD7ReportDiagram", "Cant find the file:"},
        {"bad.KD7ReportDiagram", "SerieCount"},
        {"cut.KD7ReportDiagram", "SerieCount"},
        {"huge.KD7ReportDiagram", "too large"},
    };
    for (const Case& c : cases) {
        ReportDefinition d = Definition();
        d.diagrams[0].name = c.file;
        const ReportGeneration g = GenerateReportDocument(d, Reading(), templ, report, {}, {tmp.path()});
        ASSERT_TRUE(g.ok) << c.file;
        ASSERT_EQ(g.messages.size(), 1u) << c.file;
        EXPECT_EQ(g.messages[0].rfind("Error in def of diagram Diag1 ", 0), 0u) << g.messages[0];
        EXPECT_NE(g.messages[0].find(c.said), std::string::npos) << g.messages[0];
        const DocxDocument out = DocxDocument::Open(report);
        EXPECT_FALSE(out.HasPart("word/media/kd7diagram1.png")) << c.file;
        // The values are filled all the same.
        EXPECT_EQ(out.Paragraphs("word/document.xml")[0], "V: 10") << c.file;
    }
}

// What the report run says of its diagrams and its template, in the
// language it is given.
TEST_F(ReportDiagramFile, ItsMessagesAreInTheRunsLanguage) {
    SaveChartFile(tmp / "bars.KD7ReportDiagram", DesignedChart(), Legends());
    struct Case {
        const char* what;
        std::string body;        // the template's diagram placeholders
        const char* file;        // the diagram's report-diagram file
        bool overTemplate;       // the report named as its template
        const char* english;
        const char* swedish;
    } const cases[] = {
        {"a line that gives nothing", Shape(7, "Shape 7", "idname:Diag1&#xA;qqq"), "bars.KD7ReportDiagram", false,
         "Error in def of diagram diag1 Correct this =>qqq", "Fel i definitionen av diagram diag1 Rätta detta =>qqq"},
        {"an unknown identity", Shape(7, "Shape 7", "idname:nosuch"), "bars.KD7ReportDiagram", false,
         "Unknown identity (nosuch)", "Okänd identitet (nosuch)"},
        {"a picture without its texts", Shape(7, "Shape 7", "idname:Diag1"), "bars.KD7ReportDiagram", false,
         "The diagram Diag1 is drawn without its texts", "Diagrammet Diag1 ritas utan dess texter"},
        {"a missing diagram file", Shape(7, "Shape 7", "idname:Diag1"), "none.KD7ReportDiagram", false,
         "Error in def of diagram Diag1 Cannot find the file:", "Fel i definitionen av diagram Diag1 Hittar ej filen:"},
        {"the report over its template", Shape(7, "Shape 7", "idname:Diag1"), "bars.KD7ReportDiagram", true,
         "The report cannot be written over its template", "Rapporten kan inte skrivas över sin mall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileAtomic(templ, ZipParts(kd7::test::DocxParts(Para({"V: AreaX"}) + c.body)));
        ReportDefinition d = Definition();
        d.diagrams[0].name = c.file;
        auto say = [&](const Texts& t) {
            const ReportGeneration g =
                GenerateReportDocument(d, Reading(), templ, c.overTemplate ? templ : report, {}, {tmp.path()}, t);
            std::string all;
            for (const std::string& m : g.messages) all += m + "\n";
            return all;
        };
        kd7::test::ExpectSaidInBothLanguages(say, c.english, c.swedish, {"Diag1", "diag1", "nosuch", "qqq", "none.KD7ReportDiagram"});
    }
}

TEST(ReportDiagramData, FileNumbersListsAndParameters) {
    ReportDefinition d = Definition();
    Graph g;
    SetDataToGraph(g, d, Reading());
    EXPECT_EQ(g.VariableCount, 2);
    EXPECT_EQ(g.VariableList(1), "AreaX");
    EXPECT_EQ(g.NameVariable(2), "Rad");
    // File numbers 0 the reference, 1 its economy reference, 2 and 3 the files.
    const char* area[] = {"10", "7", "30", "99"};
    for (int f = 0; f < 4; ++f) EXPECT_EQ(g.GetVariableValue(1, f), area[f]) << f;
    EXPECT_EQ(g.GetVariableValue(2, 1), "6");
    EXPECT_EQ(g.FileData(2, 3), "FileInfoText(2,1)");
    // The identity texts by file number: the economy reference is the reference project.
    EXPECT_EQ(g.GetVariableValue(-1, 0), "C0");
    EXPECT_EQ(g.GetVariableValue(-1, 1), "C0");
    EXPECT_EQ(g.GetVariableValue(-2, 2), "P1");
    EXPECT_EQ(g.GetVariableValue(-7, 3), "D2");
    EXPECT_EQ(g.FileList(0), "Reference file");
    EXPECT_EQ(g.FileList(1), "Reference file in Economy");
    EXPECT_EQ(g.FileList(3), "b.kd7");
    EXPECT_EQ(g.FileParameter(0), "Use text below");
    EXPECT_EQ(g.FileParameter(2), "10");
    EXPECT_EQ(g.FileParameter(3), "5");
    // A named reference names the first two entries.
    d.refFileOption = false;
    d.referenceFile = "ref.kd7";
    SetDataToGraph(g, d, Reading());
    EXPECT_EQ(g.FileList(0), "ref.kd7");
    EXPECT_EQ(g.FileList(1), "Economyref of ref.kd7");
    // A report without files passes file numbers 0 and 1 only.
    ReportReading alone = Reading();
    alone.files = 0;
    alone.held.resize(1);
    Graph h;
    SetDataToGraph(h, d, alone);
    EXPECT_EQ(h.GetVariableValue(1, 2), "");
    EXPECT_EQ(h.FileListCount, 1);
}

TEST(ReportDiagramData, EveryChartKindDrawsItsColours) {
    struct Case {
        int graphType;
        std::int16_t stacking;
    } const cases[] = {{1, 0}, {1, 1}, {3, 0}, {5, 1}, {7, 0}, {10, 0}, {11, 0}};
    for (const Case& c : cases) {
        Graph g = DesignedChart();
        g.GraphType = c.graphType;
        g.Stacking = c.stacking;
        g.UsePrimAxis = 0;
        Legends l;
        SetDataToGraph(g, Definition(), Reading());
        std::vector<std::string> left;
        const kd7::test::Picture pic = kd7::test::ReadStoredPng(
            [&] { const Bytes b = ChartPlanPng(PlanChart(g, l), 200, 120, &left); return std::string(b.begin(), b.end()); }());
        ASSERT_EQ(pic.width, 200) << c.graphType;
        EXPECT_GT(pic.count(Argb(kFirst)), 20) << c.graphType;
        // XY pairs the columns: the second series gives the y values in the first one's colour.
        if (c.graphType != 11) { EXPECT_GT(pic.count(Argb(kSecond)), 20) << c.graphType; }
        EXPECT_FALSE(left.empty());
    }
}

// Numbers a damaged or odd file can hold (the float range, no number at
// all, a legend rectangle far outside) still give a picture of the asked size.
TEST(ReportDiagramData, ExtremeNumbersStillGiveAPicture) {
    const double huge = 3e38;
    for (ChartKind kind : {ChartKind::Bar, ChartKind::Line, ChartKind::Area, ChartKind::Step, ChartKind::Pie, ChartKind::XY}) {
        ChartPlan p;
        p.hasSeries = true;
        p.kind = kind;
        p.stacked = kind != ChartKind::XY;
        p.categories = {"a", "b", "c"};
        ChartSeriesPlan s;
        s.colour = kFirst;
        s.values = {huge, -huge, std::nan("")};
        s.xValues = {-huge, huge, std::numeric_limits<double>::infinity()};
        p.series = {s, s};
        p.primary = {huge, -huge, 1000000, 3};
        LegendLayout l;
        l.side = LegendLayout::Side::Custom;
        l.rect = {-1e30f, -1e30f, 1e30f, 1e30f};
        p.legend = l;
        p.size = {0, 0, 1e-30f, 0};
        const Bytes b = ChartPlanPng(p, 64, 48);
        const kd7::test::Picture pic = kd7::test::ReadStoredPng(std::string(b.begin(), b.end()));
        EXPECT_EQ(pic.width, 64);
        EXPECT_EQ(pic.height, 48);
    }
}

}  // namespace
