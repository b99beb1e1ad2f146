// The report generator's run window offscreen, opened from the main
// window's launcher ("Test av nya menyer", the report generator button,
// then the generator's "Generate the word file"):
// a report instruction over the open project and two project files filled
// into a template the test writes, the finished report opened, the open
// project's unsaved change kept; and a stop from the progress writes nothing.
#include "output/report/gui/ReportDocumentWindow.h"

#include "DocxFixture.h"
#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "QuietSession.h"
#include "TempDir.h"
#include "WindowTexts.h"

#include "output/report/ReportDefinition.h"
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/ChartFile.h"
#include "results/charts/LegendStyles.h"
#include "settings/folders/Adress.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using kd7::test::Para;

struct Desktop {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::vector<std::string> opened;
    Desktop() {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        session = MakeHeadlessSession(o);
        EXPECT_TRUE(test::NewCalculated(*session, KindOffice));
        EXPECT_TRUE(session->SaveAsFile(tmp / "a.kd7"));
        EXPECT_TRUE(test::NewCalculated(*session, KindSchool));
        EXPECT_TRUE(session->SaveAsFile(tmp / "b.kd7"));
        EXPECT_TRUE(test::NewCalculated(*session, KindDwelling));
        MainWindowServices services;
        services.session = session.get();
        services.settings = &session->services().settings;
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        services.texts = texts.get();
        services.dataFolder = tmp.path() / "data";
        services.dialogs = &ui;
        services.openWithDesktop = [this](const std::string& f) {
            opened.push_back(f);
            return true;
        };
        main = std::make_unique<MainWindow>(services);
    }
    ReportDocumentWindow* open() {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        EXPECT_NE(launcher, nullptr);
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>("Meny_5");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_EQ(b->text().toStdString(), "Report generator");
        b->click();
        // The generator's "Generate the word file" opens the run window; with
        // no instruction chosen the run window starts empty.
        QDialog* generator = main->programWindow("ReportGenerate");
        EXPECT_NE(generator, nullptr);
        if (!generator) return nullptr;
        auto* run = generator->findChild<QAction*>("MNUGenerate");
        EXPECT_NE(run, nullptr);
        if (!run) return nullptr;
        run->trigger();
        return qobject_cast<ReportDocumentWindow*>(main->programWindow("ReportDocumentWindow"));
    }
    void writeReport() {
        ReportDefinition d;
        d.variables = {{"AreaV", 52, "Floor", "000001", ""}};
        d.refFiles = {(tmp / "a.kd7").string(), (tmp / "b.kd7").string()};
        d.templateFile = (tmp / "t.docx").string();
        ReportDiagram g;
        g.mallName = "Areas";
        g.staples = 2;
        g.levels = 1;
        g.staple[1] = {2, "Office", 0};
        g.staple[2] = {3, "School", 0};
        g.level[1][1] = {255, "AreaV", 0, ""};
        g.level[2][1] = {255, "AreaV", 0, ""};
        d.diagrams.push_back(g);
        ASSERT_TRUE(SaveReportDefinition(d, tmp / "r.KD7Report"));
        // A placeholder of 3 x 2 inches: 288 x 192 pixels.
        WriteFileAtomic(tmp / "t.docx",
                        ZipParts(test::DocxParts(Para({"Open AreaV, one Are", "aV[1], two AreaV[2]"}) +
                                                 test::Shape(4, "Shape 4", "IdName:Areas", 3 * 914400, 2 * 914400))));
    }
};

std::string Value(ProjectSession& s, const fs::path& file) {
    ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""}};
    const auto alone = test::QuietSession();
    if (!file.empty()) {
        EXPECT_TRUE(alone->OpenFile(file, false));
        alone->Calculate("alone", 2);
        return ReportSlotOf(d, alone->project(), s.services().settings.Language(), "").variables[0];
    }
    return ReportSlotOf(d, s.project(), s.services().settings.Language(), "").variables[0];
}

TEST(ReportDocumentWindowTest, GeneratesTheReportFromTheLauncher) {
    Desktop d;
    d.writeReport();
    const float area = d.session->project().building.Bv_Totalyta + 10;
    d.session->project().building.Bv_Totalyta = area;
    d.session->SetChangeTime();
    ReportDocumentWindow* w = d.open();
    ASSERT_NE(w, nullptr);
    auto* generate = w->findChild<QPushButton*>("GenerateW");
    EXPECT_FALSE(generate->isEnabled());
    w->findChild<QLineEdit*>("DefinitionFile")->setText(QString::fromStdString((d.tmp / "r.KD7Report").string()));
    w->findChild<QLineEdit*>("ReportFile")->setText(QString::fromStdString((d.tmp / "out.docx").string()));
    ASSERT_TRUE(generate->isEnabled());
    generate->click();
    ASSERT_TRUE(w->lastRun().generation.ok) << (d.ui.messages().empty() ? "" : d.ui.messages().back());
    const DocxDocument doc = DocxDocument::Open(d.tmp / "out.docx");
    EXPECT_EQ(doc.Paragraphs("word/document.xml")[0], "Open " + Value(*d.session, {}) + ", one " +
                                                          Value(*d.session, d.tmp / "a.kd7") + ", two " +
                                                          Value(*d.session, d.tmp / "b.kd7"));
    EXPECT_EQ(d.opened, std::vector<std::string>{(d.tmp / "out.docx").string()});
    // The diagram drawn with the chart toolkit at the placeholder's size.
    ASSERT_TRUE(doc.HasPart("word/media/kd7diagram1.png"));
    const std::string png = doc.PartText("word/media/kd7diagram1.png");
    ASSERT_GT(png.size(), 24u);
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(png[at])) << 24) | (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(be32(16), 288u);
    EXPECT_EQ(be32(20), 192u);
    // Compressed (its pixels alone are 216 KiB) and read by the toolkit's
    // own reader; under the bars the legend's red box of the level, with
    // the value axis' numbers and the staples' names as texts beside them.
    EXPECT_LT(png.size(), 24'000u);
    const QImage img = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(288, 192));
    img.save(QString(KD7_TEST_OUTPUT_DIR) + "/ReportDiagramPicture.png");
    int legendRed = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Below the bars and their names: the legend.
            if (y >= img.height() * 2 / 3 && c.red() > 200 && c.green() < 60 && c.blue() < 60) ++legendRed;
            if (x < 70 && c.lightness() < 128) ++dark;  // the value axis' numbers
        }
    EXPECT_GT(legendRed, 20);
    EXPECT_GT(dark, 30);
    // The progress was shown, and the open project is as the user left it.
    EXPECT_FALSE(d.ui.progressValues.empty());
    EXPECT_TRUE(d.session->Changed());
    EXPECT_EQ(d.session->project().building.Bv_Totalyta, area);
    EXPECT_GE(w->findChild<QListWidget*>("LoadviewList")->count(), 3);
}

TEST(ReportDocumentWindowTest, AStopWritesNothingAndAnUnreadableInstructionIsTold) {
    Desktop d;
    d.writeReport();
    ReportDocumentWindow* w = d.open();
    ASSERT_NE(w, nullptr);
    w->setDefinition(d.tmp / "r.KD7Report");
    w->setReport(d.tmp / "out.docx");
    d.ui.cancelProgressAfter(1);
    EXPECT_FALSE(w->generate());
    EXPECT_TRUE(w->lastRun().stopped);
    EXPECT_FALSE(fs::exists(d.tmp / "out.docx"));
    EXPECT_TRUE(d.ui.saidContaining("The reading was stopped; the report was not written."));
    w->setDefinition(d.tmp / "missing.KD7Report");
    EXPECT_FALSE(w->generate());
    EXPECT_TRUE(d.ui.saidContaining("The report instruction cannot be read: "));
    EXPECT_TRUE(d.opened.empty());
}

// A diagram that names a report-diagram file in the reports folder is drawn
// from that file's chart with the chart toolkit: its series colours in the
// picture; a second diagram whose file is damaged is told and left out.
TEST(ReportDocumentWindowTest, DiagramsAreDrawnFromTheirReportDiagramFiles) {
    Desktop d;
    const fs::path reports = d.tmp / "reports";
    fs::create_directories(reports);
    d.session->services().settings.Adress().Reports()->Dir = reports.string();
    const Rgb first{200, 30, 40}, second{20, 90, 210};
    Graph chart;
    chart.SerieCount = 2;
    chart.FileCount = 3;
    chart.SerieRefIndexText(1) = "AreaV";
    chart.SerieRefIndexText(2) = "AreaV";
    chart.SerieFillColor(1) = ColourOf(first);
    chart.SerieFillColor(2) = ColourOf(second);
    chart.Stacking = 1;
    for (int f = 1; f <= 3; ++f) chart.FileRefIndex(f) = static_cast<std::int16_t>(f == 1 ? 1 : f + 1);
    chart.LegendName = "Standard";
    SaveChartFile(reports / "areas.KD7ReportDiagram", chart, Legends());
    WriteFileAtomic(reports / "bad.KD7ReportDiagram", std::string("SerieCount\xA4" "x\r\n"));

    ReportDefinition def;
    def.variables = {{"AreaV", 52, "Floor", "000001", ""}};
    def.refFiles = {(d.tmp / "a.kd7").string(), (d.tmp / "b.kd7").string()};
    def.templateFile = (d.tmp / "t.docx").string();
    ReportDiagram g;
    g.mallName = "Areas";
    g.name = "areas.KD7ReportDiagram";
    def.diagrams.push_back(g);
    g.mallName = "Broken";
    g.name = "bad.KD7ReportDiagram";
    def.diagrams.push_back(g);
    ASSERT_TRUE(SaveReportDefinition(def, d.tmp / "r.KD7Report"));
    WriteFileAtomic(d.tmp / "t.docx",
                    ZipParts(test::DocxParts(Para({"AreaV"}) +
                                             test::Shape(4, "Shape 4", "IdName:Areas", 3 * 914400, 2 * 914400) +
                                             test::Shape(5, "Shape 5", "idname:broken"))));

    ReportDocumentWindow* w = d.open();
    ASSERT_NE(w, nullptr);
    w->setDefinition(d.tmp / "r.KD7Report");
    w->setReport(d.tmp / "out.docx");
    w->findChild<QPushButton*>("GenerateW")->click();
    ASSERT_TRUE(w->lastRun().generation.ok);
    EXPECT_TRUE(d.ui.saidContaining("Error in def of diagram Broken Wrong count SerieCount in the file:"));
    const DocxDocument doc = DocxDocument::Open(d.tmp / "out.docx");
    ASSERT_TRUE(doc.HasPart("word/media/kd7diagram1.png"));
    EXPECT_FALSE(doc.HasPart("word/media/kd7diagram2.png"));
    const std::string png = doc.PartText("word/media/kd7diagram1.png");
    const QImage img = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
    ASSERT_EQ(img.width(), 288);
    ASSERT_EQ(img.height(), 192);
    int a = 0, b = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            a += qRed(p) == first.red && qGreen(p) == first.green && qBlue(p) == first.blue;
            b += qRed(p) == second.red && qGreen(p) == second.green && qBlue(p) == second.blue;
        }
    // Three stacked bars of the same two values: as much of each colour.
    EXPECT_GT(a, 300);
    EXPECT_GT(b, 300);
    EXPECT_NEAR(double(a) / b, 1.0, 0.25);
    // The desktop draws the texts: nothing is told about leaving them out.
    EXPECT_FALSE(d.ui.saidContaining("drawn without"));
}

// The run window and the file questions behind its three browse buttons in
// the chosen language only.
TEST(ReportDocumentWindowTest, SpeaksTheChosenLanguageOnly) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* generate;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Generate"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Skapa rapporten"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptedUserDialogs ui;
        ReportDocumentServices svc;
        svc.ui = &ui;
        svc.text = test::LanguageFile(c.file);
        ReportDocumentWindow w(std::move(svc));
        w.show();
        std::vector<test::ShownText> shown = test::WindowTexts(w, "ReportDocumentWindow");
        for (const char* browse : {"DefinitionBrowse", "TemplateBrowse", "ReportBrowse"}) {
            auto* b = w.findChild<QPushButton*>(browse);
            ASSERT_NE(b, nullptr) << browse;
            const std::size_t from = ui.said().size();
            ui.scriptCancel();
            b->click();
            for (test::ShownText& t : test::SaidTexts(ui, from, browse)) shown.push_back(std::move(t));
        }
        EXPECT_EQ(w.findChild<QPushButton*>("GenerateW")->text().toStdString(), c.generate);
        std::string lines;
        // The instruction files' extension is a name.
        for (const std::string& l : test::ForeignTexts(shown, c.shown, {"*.KD7Report"})) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
        EXPECT_GE(shown.size(), 8u);
    }
}

}  // namespace
}  // namespace kd7
