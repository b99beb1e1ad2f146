// The profitability window offscreen over a finished measures analysis of
// the default office (the real calculation): it takes the run's package over
// (investment, saving and lifetime of each step), draws each of the nine
// diagrams (screenshots saved), prints one into a PDF, redraws when an
// investment is edited, and leaves the analysis as it was. The developer
// launcher's slot 50 opens it over the project's analysis.
#include "analysis/gui/ProfitabilityWindow.h"

#include "analysis/AnalysisSteps.h"
#include "analysis/MeasureVariants.h"
#include "output/report/ReportPageSources.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <PageChecker.h>
#include <ShellCommand.h>
#include <QuietSession.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using namespace profitability;

void Save(QWidget& w, const std::string& name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name))) << name;
}

TotalAnalysClass Measures() {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    for (const char* spec : {"type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg",
                             "type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak"}) {
        const auto bad = ReadMeasureSpec(spec, a.Add());
        EXPECT_FALSE(bad) << *bad;
    }
    return a;
}

// The picture differs from a blank one.
bool Drawn(PictureBox* p) {
    const QImage& img = p->image();
    const QRgb first = img.pixel(0, 0);
    int other = 0;
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) other += img.pixel(x, y) != first;
    return other > 50;
}

struct Profitability : test::DesktopOverSession {
    TotalAnalysClass analysis;
    AutoAnalysResult run;

    void SetUp() override {
        test::DesktopOverSession::SetUp();
        analysis = Measures();
        ProjectStepCalculator steps(session->project(), session->services().settings.GS(), analysis,
                                    HeadlessJobSessions(test::QuietOptions()));
        run = AutoAnalys(analysis, steps, AutoAnalysOptionsOf(session->project()));
        ASSERT_TRUE(run.ran) << run.message;
        ASSERT_GE(run.steps.size(), 2u);
    }
    ProfitabilityWindow* open() {
        ProfitabilityServices svc;
        svc.ui = &ui;
        svc.run = &run;
        svc.area = session->project().building.Bv_Totalyta;
        svc.heatBefore = 90;
        svc.elBefore = 40;
        OpenProfitabilityCalculator(main.get(), analysis, svc);
        auto* w = main->findChild<ProfitabilityWindow*>();
        EXPECT_NE(w, nullptr);
        return w;
    }
};

TEST_F(Profitability, OpenedFromAFinishedAnalysisDrawsEveryDiagramAndPrints) {
    const TotalAnalysClass before = analysis;
    ProfitabilityWindow* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    DiagramWindow& m = w->form().window;
    ASSERT_EQ(m.count(), static_cast<int>(run.steps.size()) - 1);
    for (int i = 0; i < m.count(); ++i) {
        const StepRow& s = run.steps[static_cast<std::size_t>(i) + 1];
        EXPECT_FLOAT_EQ(m.My_Kost[static_cast<std::size_t>(i)], s.kostnad) << i;
        EXPECT_FLOAT_EQ(m.MyTBesp[static_cast<std::size_t>(i)], s.Besparing[0]) << i;
        EXPECT_EQ(w->table()->item(i, Name)->text().toStdString(),
                  analysis.Åtgärd(run.ValdÅtgärd[static_cast<std::size_t>(i) + 1]).Namn);
    }
    const char* names[] = {"annuity", "ratecurve", "investment", "presentvalue", "beforeafter",
                           "quoted",  "accumulated", "breakeven", "payback"};
    for (int k = 0; k < kDiagrams; ++k) {
        w->diagramChoice()->setCurrentIndex(k);
        EXPECT_EQ(w->form().diagram, static_cast<Diagram>(k));
        EXPECT_EQ(w->redraw(), "") << names[k];
        EXPECT_TRUE(Drawn(w->picture())) << names[k];
        Save(*w, std::string("Lonsamhetskalkyl_") + names[k] + ".png");
    }
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "Lonsamhetskalkyl_breakeven.pdf";
    fs::remove(pdf);
    w->diagramChoice()->setCurrentIndex(static_cast<int>(Diagram::BreakEven));
    EXPECT_EQ(w->printTo(pdf), "");
    ASSERT_TRUE(fs::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    EXPECT_TRUE(ui.messages().empty());
    // "Kopiera" puts the picture on the clipboard.
    QTest::mouseClick(w->button("Copy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              w->picture()->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(analysis == before);
    w->close();
}

TEST_F(Profitability, EditingAnInvestmentRedrawsWithTheNewValue) {
    const TotalAnalysClass before = analysis;
    ProfitabilityWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->diagramChoice()->setCurrentIndex(static_cast<int>(Diagram::Investment));
    const QImage old = w->picture()->image().copy();
    w->table()->item(0, InvestmentKkr)->setText("1234,5");
    EXPECT_FLOAT_EQ(w->form().window.My_Kost[0], 1234500.0f);
    EXPECT_NE(w->picture()->image(), old);
    EXPECT_EQ(w->table()->item(0, InvestmentKkr)->text().toStdString(), "1234.500");
    // A text that is no number is refused with a message and the value kept.
    w->table()->item(0, InvestmentKkr)->setText("mycket");
    EXPECT_FLOAT_EQ(w->form().window.My_Kost[0], 1234500.0f);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("inget tal"), std::string::npos);
    // A zero axis maximum is refused: nothing is drawn.
    QLineEdit* x = w->box("MsX0");
    ASSERT_NE(x, nullptr);
    w->findChild<QCheckBox*>("Autoscale")->setChecked(false);
    x->setText("0");
    emit x->editingFinished();
    EXPECT_EQ(ui.messages().size(), 2u);
    EXPECT_TRUE(analysis == before);
    w->close();
}

// A row's mark, clicked by the user, enables "Ta bort markerade åtgärder";
// pressing it takes that measure out of the window's table (the analysis
// keeps it) and the button is disabled again. A mark set by the program is
// no click. The electricity-saving unit lists: the second follows the
// first, the caption shows the unit, and the before-and-after bars read the
// same energy per m² whatever the unit.
TEST_F(Profitability, MarkedMeasuresAreRemovedAndTheUnitListsKeepTheEnergy) {
    const TotalAnalysClass before = analysis;
    ProfitabilityWindow* w = open();
    ASSERT_NE(w, nullptr);
    DiagramWindow& m = w->form().window;
    const int n = m.count();
    ASSERT_GE(n, 1);

    // The unit lists.
    const auto elPerM2 = [&](int i) {
        return TotalAnalysCalcylClass::SOEBespI(m, m.ebespSortIn[1], m.My_EBespkWhM2[static_cast<std::size_t>(i)]);
    };
    const float area = session->project().building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    const float el0 = m.MyEBespkWh[0] / area;
    EXPECT_NEAR(elPerM2(0), el0, 1e-4 * std::abs(el0) + 1e-9);
    auto* first = w->findChild<QComboBox*>("ebespSortIn_0");
    auto* other = w->findChild<QComboBox*>("ebespSortIn_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    QTest::keyClick(first, Qt::Key_Down);  // the second unit, chosen by the user
    EXPECT_EQ(first->currentIndex(), 1);
    EXPECT_EQ(other->currentIndex(), 1);
    EXPECT_EQ(m.SOEBespData[0], 1);
    EXPECT_EQ(w->findChild<QLabel*>("SortLabel_3")->text(), "[" + first->currentText() + "]");
    EXPECT_NEAR(elPerM2(0), el0, 1e-4 * std::abs(el0) + 1e-9);
    w->diagramChoice()->setCurrentIndex(static_cast<int>(Diagram::BeforeAfter));
    EXPECT_EQ(w->redraw(), "");

    // The marks and the removal button.
    auto* remove = w->button("Command3");
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_FALSE(remove->isEnabled());
    auto* mark = w->findChild<QCheckBox*>("DelAct_0");
    ASSERT_NE(mark, nullptr);
    mark->setChecked(true);  // by the program: no mark
    EXPECT_EQ(m.MyDelAct[0], 0);
    EXPECT_FALSE(remove->isEnabled());
    mark->setChecked(false);
    w->table()->scrollTo(w->table()->model()->index(0, kColumns));
    QApplication::processEvents();
    ASSERT_TRUE(mark->isVisible());
    // On the box itself, at the left of its cell.
    QTest::mouseClick(mark, Qt::LeftButton, {}, QPoint(8, mark->height() / 2));
    EXPECT_EQ(m.MyDelAct[0], 1);
    EXPECT_TRUE(remove->isEnabled());
    const std::string next = n > 1 ? w->table()->item(1, Name)->text().toStdString() : std::string();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(m.count(), n - 1);
    EXPECT_EQ(w->table()->rowCount(), n - 1);
    if (n > 1) {
        EXPECT_EQ(w->table()->item(0, Name)->text().toStdString(), next);
        EXPECT_FALSE(w->findChild<QCheckBox*>("DelAct_0")->isChecked());
    }
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(analysis == before);
    w->close();
}

TEST_F(Profitability, TheDeveloperLauncherOpensItOverTheProjectsAnalysis) {
    session->project().MeasuresAnalysis = analysis;
    main->item("MNU_TESTNEW")->trigger();
    QDialog* d = main->programWindow("TestFunctionForm");
    ASSERT_NE(d, nullptr);
    auto* b = d->findChild<QPushButton*>("Meny_50");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "Profitability calculation");
    QTest::mouseClick(b, Qt::LeftButton);
    auto* w = qobject_cast<ProfitabilityWindow*>(main->programWindow("Lönsamhetskalkyl"));
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->form().window.count(), 2);
    EXPECT_EQ(w->form().window.MyName[1], "Tak");
    EXPECT_TRUE(session->project().MeasuresAnalysis == analysis);
}

// Opened by the desktop's command over the project (the launcher's slot 50),
// the window's printout carries the page form too: the desktop gives it the
// settings and the project's head.
TEST_F(Profitability, TheDesktopsWindowPrintsOnThePageForm) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    main->runCommand("ProfitabilityWindow");
    QApplication::processEvents();
    auto* w = qobject_cast<ProfitabilityWindow*>(main->programWindow("Lönsamhetskalkyl"));
    ASSERT_NE(w, nullptr);
    w->diagramChoice()->setCurrentIndex(static_cast<int>(Diagram::AnnuityFactor));
    const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "profitability-print" / "from-menu.pdf";
    fs::create_directories(pdf.parent_path());
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    QTest::mouseClick(w->button("Print"), Qt::LeftButton);
    ASSERT_TRUE(fs::exists(pdf)) << testing::PrintToString(ui.messages());
    const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
    ASSERT_EQ(pages.size(), 1u);
    for (const std::string& f : test::PageFaults(pages[0])) ADD_FAILURE() << f;
    w->close();
}

// Each of the nine diagrams printed with the window's Print button, in both
// languages, is a page a consultant can hand over: the page form's head and
// its number at the foot, every word inside the frame, no two words over
// each other and no line or bar through a word.
struct ProfitabilityPrintout : Profitability, ::testing::WithParamInterface<const char*> {
    ProfitabilityPrintout() { languageFile = GetParam(); }
    ProfitabilityWindow* openForPrint() {
        ProgramSettings& settings = session->services().settings;
        ProfitabilityServices svc;
        svc.ui = &ui;
        svc.texts = [&settings](int n) { return settings.Language().Strings(n); };
        svc.run = &run;
        svc.area = session->project().building.Bv_Totalyta;
        svc.heatBefore = 90;
        svc.elBefore = 40;
        svc.settings = &settings;
        svc.pageSources = [this] { return ReportPageSourcesOf(session->project(), session->files(), session->run().clock()); };
        OpenProfitabilityCalculator(main.get(), analysis, svc);
        return main->findChild<ProfitabilityWindow*>();
    }
};

TEST_P(ProfitabilityPrintout, EveryDiagramPrintsOnThePageFormWithNoWordStruckOrOutside) {
    if (!test::Have("pdftotext") || !test::Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
    ProfitabilityWindow* w = openForPrint();
    ASSERT_NE(w, nullptr);
    const char* names[] = {"annuity", "ratecurve", "investment", "presentvalue", "beforeafter",
                           "quoted",  "accumulated", "breakeven", "payback"};
    for (int k = 0; k < kDiagrams; ++k) {
        SCOPED_TRACE(names[k]);
        w->diagramChoice()->setCurrentIndex(k);
        const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "profitability-print" /
                             (std::string(names[k]) + "-" + GetParam() + ".pdf");
        fs::create_directories(pdf.parent_path());
        fs::remove(pdf);
        ui.scriptText(pdf.string());
        QTest::mouseClick(w->button("Print"), Qt::LeftButton);
        ASSERT_TRUE(fs::exists(pdf)) << testing::PrintToString(ui.messages());
        const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
        ASSERT_EQ(pages.size(), 1u);
        for (const std::string& f : test::PageFaults(pages[0])) ADD_FAILURE() << f;
        for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
        // The page's number of all at the foot.
        const std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
        EXPECT_NE(text.find("1 (1)"), std::string::npos) << text;
    }
    EXPECT_TRUE(ui.messages().empty()) << testing::PrintToString(ui.messages());
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, ProfitabilityPrintout, ::testing::Values("english.cod", "svenska.cod"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2);
                         });

}  // namespace
}  // namespace kd7
