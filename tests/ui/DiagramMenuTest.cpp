// The main window's diagram-type menu over a calculated project: each type
// is drawn in the result window's day and night pictures; screenshots of
// the pictures, and one diagram printed to a PDF whose first page is
// rendered (pdftoppm) and looked at, go to the test output.
#include "output/graphs/DiagramPresenter.h"
#include "platform/gui/QtDrawingSurface.h"
#include "results/gui/ResultWindow.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MenuTree.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <MenuKeys.h>
#include <PageChecker.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

std::unique_ptr<ProjectSession> Calculated() {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    auto s = MakeHeadlessSession(o);
    EXPECT_TRUE(s->NewProject(0));
    EXPECT_TRUE(s->project().results.ResultsCurrent);
    return s;
}

// Pixels that are neither the white background nor the light grey grid.
int InkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 200 || c.green() < 200 || c.blue() < 200) ++n;
        }
    return n;
}

// Ink pixels in a band of rows (as a share of the height).
int InkRows(const QImage& image, double from, double to) {
    return InkPixels(image.copy(0, static_cast<int>(from * image.height()), image.width(),
                                static_cast<int>((to - from) * image.height())));
}

TEST(DiagramMenu, EachTypeDrawsInTheResultWindowsTwoPictures) {
    auto session = Calculated();
    MainWindowServices services;
    services.session = session.get();
    MainWindow main(services);
    struct Item {
        const char* name;
        int type;
        const char* shot;
    };
    const Item items[] = {{"MNUDiagramtyp_Indoor_TempSpec", -3, "diagram_m3_natural.png"},
                          {"MNUDiagramtyp_Indoor_Temp", -2, "diagram_m2_indoor.png"},
                          {"MNUDiagramtyp_Temp", -1, "diagram_m1_temperature.png"},
                          {"MNUDiagramtyp_Klimat_Temp", 0, "diagram_0_climate.png"},
                          {"MNUDiagramtyp_Effekt", 1, "diagram_1_power.png"},
                          {"MNUDiagramtyp_Klimat_Eff", 2, "diagram_2.png"},
                          {"MNUDiagramtyp_Sens", 3, "diagram_3.png"},
                          {"MNUDiagramtyp_Flow", 4, "diagram_4_air.png"}};
    for (const Item& it : items) {
        SCOPED_TRACE(it.name);
        const auto& missing = main.missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), it.name), missing.end());
        QAction* a = main.item(it.name);
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        EXPECT_EQ(main.Pl_DiagramType, it.type);
        ResultWindow* w = main.resultWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisibleTo(&main));  // shown in the main window's document area
        EXPECT_EQ(w->diagrams().Pl_DiagramType, it.type);
        for (int d = 1; d <= 2; ++d) {
            const QImage& image = w->diagramPicture(d)->image();
            // A frame with its axes, numbers and curves: far more than the picture's border.
            EXPECT_GT(InkPixels(image), 4000) << d;
        }
        EXPECT_TRUE(w->grab().save(test::OutputFile(it.shot)));
    }
    // The power diagram's registry names its curves for the read-out.
    main.item("MNUDiagramtyp_Effekt")->trigger();
    EXPECT_EQ(main.resultWindow()->diagrams().registry().CurveCount, 8);
    // The window's own choice returns to the charts.
    auto* combo = main.resultWindow()->findChild<QComboBox*>("DiagramType");
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(0);
    EXPECT_FALSE(main.resultWindow()->diagramPicture(1)->isVisible());
}

// The result window's "Diagram type" list offers what the diagram-type
// menu shows, no other: the naturally ventilated buildings' temperatures
// (hidden for this CAV building), the climate power and the sensitivity
// (hidden, drawing nothing) are not in it. Stepped through with the keys,
// the list reaches every type the menu offers and no other.
TEST(DiagramMenu, TheListOffersTheTypesTheMenuShows) {
    auto session = Calculated();
    MainWindowServices services;
    services.session = session.get();
    MainWindow main(services);
    main.show();
    ResultWindow* w = main.ShowDiagramType(1);
    ASSERT_NE(w, nullptr);
    auto* combo = w->findChild<QComboBox*>("DiagramType");
    ASSERT_NE(combo, nullptr);
    const struct {
        const char* item;
        int type;
    } items[] = {{"MNUDiagramtyp_Indoor_TempSpec", -3}, {"MNUDiagramtyp_Indoor_Temp", -2}, {"MNUDiagramtyp_Temp", -1},
                 {"MNUDiagramtyp_Klimat_Temp", 0},      {"MNUDiagramtyp_Effekt", 1},      {"MNUDiagramtyp_Klimat_Eff", 2},
                 {"MNUDiagramtyp_Sens", 3},             {"MNUDiagramtyp_Flow", 4}};
    std::vector<int> shownByMenu;
    for (const auto& it : items) {
        QAction* a = main.item(it.item);
        ASSERT_NE(a, nullptr) << it.item;
        if (a->isVisible()) shownByMenu.push_back(it.type);
    }
    ASSERT_EQ(std::find(shownByMenu.begin(), shownByMenu.end(), -3), shownByMenu.end());
    ASSERT_FALSE(shownByMenu.empty());
    // Every entry of the list with the keys, from the first to the last.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    std::vector<int> reached;
    for (int k = 0; k < 20; ++k) {
        const int type = combo->currentData().toInt();
        if (type != 99 && (reached.empty() || reached.back() != type)) reached.push_back(type);
        QTest::keyClick(combo, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(reached, shownByMenu);
    // The power diagram is still chosen by its entry.
    const int power = combo->findData(QVariant(1));
    ASSERT_GE(power, 0);
    combo->setCurrentIndex(power);
    EXPECT_EQ(w->diagrams().Pl_DiagramType, 1);
}

TEST(DiagramMenu, APrintedDiagramMakesAPdfPage) {
    auto session = Calculated();
    MainWindowServices services;
    services.session = session.get();
    MainWindow main(services);
    ResultWindow* w = main.ShowDiagramType(1);
    ASSERT_NE(w, nullptr);
    const QString pdf = test::OutputFile("diagram_power.pdf");
    QFile::remove(pdf);
    ASSERT_TRUE(w->printDiagramToPdf(pdf));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(pdf + ".part"));
    if (QProcess::execute("pdftotext", {"-v"}) >= 0) {
        const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.toStdString());
        ASSERT_EQ(placed.size(), 1u);
        for (const std::string& f : test::PageFaults(placed[0])) ADD_FAILURE() << f;
        if (test::Have("pdftoppm"))
            for (const std::string& f : test::StruckWordsOf(pdf.toStdString())) ADD_FAILURE() << f;
    }
    const QString png = test::OutputFile("diagram_power_page");
    QFile::remove(png + "-1.png");
    const int rc = QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", pdf, png});
    if (rc < 0) GTEST_SKIP() << "pdftoppm not found";
    ASSERT_EQ(rc, 0);
    QImage page(png + "-1.png");
    ASSERT_FALSE(page.isNull());
    // The power diagram sits on the upper part of the page (13.5 cm ± the scale of 10 cm).
    EXPECT_GT(InkPixels(page), 2000);
    EXPECT_GT(InkRows(page, 0.3, 0.8), InkRows(page, 0.85, 1.0));
}

// "Diagram as PDF" of every diagram type the window draws: on the page form,
// numbered, no word over another, outside the frame or struck by a line.
TEST(DiagramMenu, EveryDiagramTypePrintsItsPageWithNoWordCrowded) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    auto session = Calculated();
    MainWindowServices services;
    services.session = session.get();
    MainWindow main(services);
    for (int type : {-3, -2, -1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        ResultWindow* w = main.ShowDiagramType(type);
        ASSERT_NE(w, nullptr);
        const QString pdf = test::OutputFile(QString("diagram_type_%1.pdf").arg(type));
        QFile::remove(pdf);
        ASSERT_TRUE(w->printDiagramToPdf(pdf));
        const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.toStdString());
        ASSERT_EQ(placed.size(), 1u);
        for (const std::string& f : test::PageFaults(placed[0])) ADD_FAILURE() << f;
        if (test::Have("pdftoppm"))
            for (const std::string& f : test::StruckWordsOf(pdf.toStdString())) ADD_FAILURE() << f;
    }
}

// The legend entries a bar chart shows: the series with a segment, the
// cooling only where the grid shows it.
std::vector<std::string> Shown(const ChartGrid& g) {
    std::vector<std::string> labels;
    for (std::size_t s : DrawnSeries(g)) labels.push_back(g.seriesLabels[s]);
    return labels;
}

// "Diagram som PDF" over a chart writes that chart: its title and every
// legend entry are text of the page, and no diagram type is printed instead.
TEST(DiagramMenu, ThePdfOfAChartIsTheChartOnScreen) {
    if (QProcess::execute("pdftotext", {"-v"}) < 0) GTEST_SKIP() << "pdftotext not found";
    auto session = Calculated();
    MainWindowServices services;
    services.session = session.get();
    MainWindow main(services);
    ASSERT_NE(main.ShowDiagramType(1), nullptr);  // a diagram type first: the PDF must not keep it
    ResultWindow* w = main.resultWindow();
    ASSERT_NE(w, nullptr);
    auto text = [&](int n) { return session->services().settings.Language().Strings(n); };
    struct Case {
        const char* name;
        std::function<void()> show;
        int title;
        std::function<std::vector<std::string>()> legend;
    } cases[] = {
        {"energy", [&] { w->showEnergyBars(); }, 5240, [&] { return Shown(w->presenter().EnergyChart()); }},
        {"power", [&] { w->showPowerBars(); }, 5241, [&] { return Shown(w->presenter().PowerChart()); }},
        {"duration", [&] { w->setView(3, 3); }, 1360, [&] { return std::vector<std::string>{text(1360)}; }},
    };
    for (const Case& c : cases) {
        c.show();
        ASSERT_FALSE(w->showsDiagram()) << c.name;
        const QString pdf = test::OutputFile(QString("chart_%1.pdf").arg(c.name));
        QFile::remove(pdf);
        ASSERT_TRUE(w->printDiagramToPdf(pdf)) << c.name;
        QProcess p;
        p.start("pdftotext", {pdf, "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const std::string page = p.readAllStandardOutput().toStdString();
        EXPECT_NE(page.find(text(c.title)), std::string::npos) << c.name << "\n" << page;
        // On the program's page form, numbered, nothing over anything or outside the frame.
        const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.toStdString());
        ASSERT_EQ(placed.size(), 1u) << c.name;
        for (const std::string& f : test::PageFaults(placed[0])) ADD_FAILURE() << c.name << ": " << f;
        if (test::Have("pdftoppm"))
            for (const std::string& f : test::StruckWordsOf(pdf.toStdString())) ADD_FAILURE() << c.name << ": " << f;
        const auto legend = c.legend();
        ASSERT_FALSE(legend.empty()) << c.name;
        for (const std::string& entry : legend)
            if (!entry.empty()) { EXPECT_NE(page.find(entry), std::string::npos) << c.name << ": " << entry << "\n" << page; }
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The result window's diagram-type box names what the window draws, in the
// chosen language: over a bar chart the chart's name (it said "Flow", the
// last diagram chosen, over the energy bars, then a bare dash), over the
// pictures the diagram type chosen; its first entry goes back to the chart.
// Every step a menu item chosen with the keys, a button pressed with the
// mouse or the box stepped with the keys.
struct ResultDiagramBox : test::DesktopOverSession {};
struct SwedishResultDiagramBox : ResultDiagramBox {
    SwedishResultDiagramBox() { languageFile = "svenska.cod"; }
};

void TheBoxNamesWhatIsDrawn(test::DesktopOverSession& f) {
    MainWindow& main = *f.main;
    auto text = [&f](int n) { return f.session->services().settings.Language().Strings(n); };
    ASSERT_TRUE(test::ChooseWithKeys(main, "MNU_ShowAllMenu"));
    ASSERT_TRUE(test::ChooseWithKeys(main, "MNUDispEnergy"));
    ResultWindow* w = main.resultWindow();
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QComboBox*>("DiagramType");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(w->showsDiagram());
    EXPECT_EQ(box->currentText().toStdString(), text(5240));
    auto* power = w->findChild<QPushButton*>("ViewPowerStapleSelect");
    ASSERT_NE(power, nullptr);
    QTest::mouseClick(power, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->showsDiagram());
    EXPECT_EQ(box->currentText().toStdString(), text(5241));
    const struct {
        const char* item;
        int name;
    } types[] = {{"MNUDiagramtyp_Effekt", 6227}, {"MNUDiagramtyp_Temp", 6226}, {"MNUDiagramtyp_Flow", 6232}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.item);
        ASSERT_TRUE(test::ChooseWithKeys(main, t.item));
        EXPECT_TRUE(w->showsDiagram());
        EXPECT_EQ(box->currentText().toStdString(), text(t.name));
    }
    // Back to the chart by the box's first entry, with the keys.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->showsDiagram());
    EXPECT_EQ(box->currentText().toStdString(), text(5241)) << "the power bars shown before";
    // The energy bars after a diagram: named so, not after the diagram.
    ASSERT_TRUE(test::ChooseWithKeys(main, "MNUDiagramtyp_Flow"));
    ASSERT_TRUE(test::ChooseWithKeys(main, "MNUDispEnergy"));
    EXPECT_FALSE(w->showsDiagram());
    EXPECT_EQ(box->currentText().toStdString(), text(5240));
    for (int i = 0; i < box->count(); ++i) {
        EXPECT_FALSE(box->itemText(i).trimmed().isEmpty()) << i;
        EXPECT_NE(box->itemText(i), QStringLiteral("—")) << i;
    }
}

TEST_F(ResultDiagramBox, NamesTheChartOrTheDiagramTypeDrawn) { TheBoxNamesWhatIsDrawn(*this); }
TEST_F(SwedishResultDiagramBox, NamesTheChartOrTheDiagramTypeDrawn) { TheBoxNamesWhatIsDrawn(*this); }

}  // namespace
}  // namespace kd7
