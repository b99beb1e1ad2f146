// The report generator's run window offscreen, opened from the main
// window's launcher ("Test av nya menyer", the report generator button):
// a report instruction over the open project and two project files filled
// into a template the test writes, the finished report opened, the open
// project's unsaved change kept; and a stop from the progress writes nothing.
#include "output/report/gui/ReportDocumentWindow.h"

#include "DocxFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include "output/report/ReportDefinition.h"
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "ui/LanguageTable.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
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

}  // namespace
}  // namespace kd7
