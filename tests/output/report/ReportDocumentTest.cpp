// The report document filled from held values: where each placeholder's
// value goes in a template the test writes (body, a placeholder split over
// three runs, a first-page header, an indexed slot, other letter case, one
// over two paragraphs, a diagram placeholder, an empty paragraph), and what
// stays as it was.
#include "DocxFixture.h"
#include "StoredPng.h"
#include "TempDir.h"

#include "output/report/ReportDocument.h"
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kd7;
using kd7::test::Para;
using kd7::test::Shape;

// The diagram identity "diag1" and the report's definition around it.
ReportDefinition Definition() {
    ReportDefinition d;
    d.variables = {{"AreaX", 52, "Floor", "000001", ""}, {"HeatX", 1001, "Rad", "301021", ""}};
    d.equations = {{"Sum", "AreaX+HeatX", ""}};
    d.refFiles = {"a.kd7", "b.kd7"};
    ReportDiagram g;
    g.mallName = "Diag1";
    g.staples = 2;
    g.levels = 1;
    g.staple[1].file = 1;
    g.staple[2].file = 2;
    g.level[1][1] = {0x0000FF, "AreaX", 0, ""};
    g.level[2][1] = {0x00FF00, "AreaX", 0, ""};
    d.diagrams.push_back(g);
    return d;
}

ReportReading Reading(const ReportDefinition& d) {
    ReportReading r;
    r.files = 2;
    const char* names[] = {"Present", "a.kd7", "b.kd7"};
    for (int j = 0; j < 3; ++j) {
        ReportSlot s;
        s.name = names[j];
        s.read = true;
        s.variables = {"A" + std::to_string(j), "H" + std::to_string(j)};
        s.equations = {"S" + std::to_string(j)};
        r.held.push_back(s);
    }
    (void)d;
    return r;
}

struct ReportDocumentFill : ::testing::Test {
    kd7::test::TempDir tmp;
    fs::path templ, report;
    Bytes before;
    void Write(const std::string& body, const std::string& header = {}) {
        templ = tmp / "t.docx";
        report = tmp / "out" / "r.docx";
        fs::create_directories(report.parent_path());
        before = ZipParts(kd7::test::DocxParts(body, header));
        WriteFileAtomic(templ, before);
    }
};

TEST_F(ReportDocumentFill, EachPlaceholderTakesItsValueWhereItStands) {
    Write(Para({"Area: AreaX m2"}) + Para({"Split: Ar", "ea", "X."}) + Para({"Indexed: AreaX[2] and HeatX[1] and Sum[0]"}) +
              Para({"Case: areax AREAX"}) + Para({"Over: Are"}) + Para({"aX end"}) + Para({}) +
              Shape(7, "Shape 7", "idname:Diag1&#xD;&#xA;fontsize:9&#xD;&#xA;fontname:Times") + Para({"Eq: Sum"}),
          Para({"Header HeatX"}));
    const ReportDefinition d = Definition();
    const ReportGeneration g = GenerateReportDocument(d, Reading(d), templ, report);
    ASSERT_TRUE(g.ok) << (g.messages.empty() ? "" : g.messages[0]);
    EXPECT_TRUE(g.messages.empty()) << g.messages[0];

    const DocxDocument out = DocxDocument::Open(report);
    const std::vector<std::string> body = out.Paragraphs("word/document.xml");
    ASSERT_GE(body.size(), 9u);
    EXPECT_EQ(body[0], "Area: A0 m2");
    EXPECT_EQ(body[1], "Split: A0.");
    EXPECT_EQ(body[2], "Indexed: A2 and H1 and S0");
    EXPECT_EQ(body[3], "Case: areax AREAX");
    EXPECT_EQ(body[4], "Over: Are");
    EXPECT_EQ(body[5], "aX end");
    EXPECT_EQ(body[6], "");
    EXPECT_EQ(body.back(), "Eq: S0");
    EXPECT_EQ(out.Paragraphs("word/header1.xml"), std::vector<std::string>{"Header H0"});
    // The split placeholder keeps the formatting of the run it began in,
    // and the runs it reached into keep theirs.
    const std::string xml = out.PartText("word/document.xml");
    EXPECT_NE(xml.find("<w:t xml:space=\"preserve\">Split: A0</w:t>"), std::string::npos) << xml;

    // A picture at the diagram placeholder: the placeholder's size, a PNG
    // part, its relationship and its content type.
    EXPECT_NE(xml.find("r:embed=\"rIdKD7Pic1\""), std::string::npos);
    EXPECT_NE(xml.find("<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:docPr id=\"8\""), std::string::npos) << xml;
    ASSERT_TRUE(out.HasPart("word/media/kd7diagram1.png"));
    EXPECT_EQ(out.PartText("word/media/kd7diagram1.png").substr(1, 3), "PNG");
    EXPECT_NE(out.PartText("word/_rels/document.xml.rels").find("media/kd7diagram1.png"), std::string::npos);
    EXPECT_NE(out.PartText("[Content_Types].xml").find("Extension=\"png\""), std::string::npos);
    // The template is only read.
    EXPECT_EQ(ReadFileBytes(templ), before);
    // The log beside the report: one block per slot, fields by TAB.
    const std::string log = ReadFileText(g.log);
    EXPECT_EQ(g.log, report.parent_path() / "kd7log.log");
    EXPECT_EQ(log.rfind("VariableFileNr=2\r\nVariableNr=2\r\n0\t1\tAreaX\tA0\t52\r\n", 0), 0u) << log;
    EXPECT_NE(log.find("2\t1\tSum\tS2\t52\r\n"), std::string::npos) << log;
}

TEST_F(ReportDocumentFill, UnknownIdentitiesBadLinesAndSelfNamingValues) {
    Write(Para({"V: AreaX"}) + Shape(3, "Shape 3", "idname:nosuch") + Shape(4, "Bild 4", "fontsize:8&#xA;what") +
          Shape(5, "Plain picture", "A photograph of the house"));
    ReportDefinition d = Definition();
    ReportReading r = Reading(d);
    r.held[0].variables[0] = "AreaX and AreaX";  // holds its own name
    const ReportGeneration g = GenerateReportDocument(d, r, templ, report);
    ASSERT_TRUE(g.ok);
    const std::vector<std::string> expected{"Error in def of diagram bild 4 Correct this =>what",
                                            "Unknowen identity (nosuch)", "Unknowen identity (bild 4)"};
    EXPECT_EQ(g.messages, expected);
    const DocxDocument out = DocxDocument::Open(report);
    EXPECT_EQ(out.Paragraphs("word/document.xml")[0], "V: AreaX and AreaX");
    EXPECT_FALSE(out.HasPart("word/media/kd7diagram1.png"));
}

// A slot in brackets is the slot's value whether or not the report has
// simulation files; a slot that was not read is no value, never the open
// project's value with the bracket left behind ("39.57[0]").
TEST_F(ReportDocumentFill, ABracketedSlotNeverLeavesItsBracket) {
    Write(Para({"AreaX[3] AreaX[1] AreaX[x] AreaX"}) + Para({"HeatX[0] / HeatX[2] / Sum[0]"}));
    const ReportDefinition d = Definition();
    ASSERT_TRUE(GenerateReportDocument(d, Reading(d), templ, report).ok);
    std::vector<std::string> body = DocxDocument::Open(report).Paragraphs("word/document.xml");
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], "– A1 A0[x] A0");
    EXPECT_EQ(body[1], "H0 / H2 / S0");
    // Only the open project read (no simulation files): [0] is its value.
    ReportReading alone = Reading(d);
    alone.files = 0;
    alone.held.resize(1);
    ASSERT_TRUE(GenerateReportDocument(d, alone, templ, report).ok);
    body = DocxDocument::Open(report).Paragraphs("word/document.xml");
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], "– – A0[x] A0");
    EXPECT_EQ(body[1], "H0 / – / S0");
}

TEST_F(ReportDocumentFill, TheTemplateIsNeverTheReport) {
    Write(Para({"AreaX"}));
    const ReportDefinition d = Definition();
    const ReportGeneration g = GenerateReportDocument(d, Reading(d), templ, templ);
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(ReadFileBytes(templ), before);
    // A file that is no document is told, and nothing is written.
    WriteFileAtomic(tmp / "bad.docx", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 old binary", 18));
    const ReportGeneration b = GenerateReportDocument(d, Reading(d), tmp / "bad.docx", report);
    EXPECT_FALSE(b.ok);
    ASSERT_EQ(b.messages.size(), 1u);
    EXPECT_NE(b.messages[0].find("binary .doc"), std::string::npos) << b.messages[0];
    EXPECT_FALSE(fs::exists(report));
}

TEST(ReportDiagramValues, FileNumbersReadTheirSlots) {
    ReportDefinition d;
    d.variables = {{"Heat", 1001, "", "", ""}, {"Cool", 1002, "", "", ""}};
    ReportReading r;
    r.files = 2;
    const char* heat[] = {"10", "20,5", "30"};
    for (int j = 0; j < 3; ++j) {
        ReportSlot s;
        s.variables = {heat[j], "1"};
        if (j == 0) s.economyReference = {"7", "1"};
        r.held.push_back(s);
    }
    ReportDiagram g;
    g.staples = 4;
    g.levels = 2;
    const int files[] = {0, 1, 2, 3};
    for (int s = 1; s <= 4; ++s) {
        g.staple[s].file = files[s - 1];
        g.level[s][1] = {0x0000FF, "Heat", 0, ""};
        g.level[s][2] = {0xFF0000, "Cool", 0, ""};
    }
    const std::vector<DiagramStaple> st = DiagramStaplesOf(g, d, r);
    ASSERT_EQ(st.size(), 4u);
    const double expected[] = {10, 7, 20.5, 30};
    for (int s = 0; s < 4; ++s) {
        ASSERT_EQ(st[s].values.size(), 2u);
        EXPECT_DOUBLE_EQ(st[s].values[0], expected[s]) << s;
        EXPECT_DOUBLE_EQ(st[s].values[1], 1);
    }
    const Bytes png = DiagramPicturePng(st, 40, 20);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    // At a page's size the picture is compressed (a twentieth of its pixels'
    // bytes) and reads back: the four bars in the levels' colours.
    const Bytes big = DiagramPicturePng(st, 400, 300);
    EXPECT_LT(big.size(), 400u * 300u * 4u / 20u);
    const test::Picture back = test::ReadStoredPng(std::string(big.begin(), big.end()));
    ASSERT_EQ(back.width, 400);
    ASSERT_EQ(back.height, 300);
    EXPECT_GT(back.count(0xFF0000), 400);  // colour 0x0000FF (BGR): red
    EXPECT_GT(back.count(0x0000FF), 100);
    // The legend names each level by its variable's description, else its name.
    EXPECT_EQ(st[0].levelNames, (std::vector<std::string>{"Heat", "Cool"}));
    // The chart plan: one bar a staple, one series a level, the stacked
    // sums 11, 8, 21.5 and 31 under a round top of 35 in steps of 5.
    const PageChartPlan plan = DiagramChartPlan(st);
    ASSERT_EQ(plan.values.size(), 4u);
    EXPECT_EQ(plan.values[2], (std::vector<double>{20.5, 1}));
    EXPECT_EQ(plan.colours, (std::vector<std::int32_t>{0x0000FF, 0xFF0000}));
    EXPECT_DOUBLE_EQ(plan.valueStep, 5);
    EXPECT_DOUBLE_EQ(plan.valueMax, 35);
    EXPECT_TRUE(plan.legend);
    EXPECT_EQ(plan.seriesNames, (std::vector<std::string>{"Heat", "Cool"}));
}

}  // namespace
