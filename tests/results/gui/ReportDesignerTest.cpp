// The report-diagram designer as a user drives it: controls take the focus
// before they change (the edit flags), the legend and font windows, the
// preview grid, and a diagram saved and loaded again. Screenshots go to the
// test output.
#include "base/FieldFile.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartFile.h"
#include "results/gui/charts/ChartDrawing.h"
#include "results/gui/charts/GraphOption.h"
#include "results/gui/charts/OptionFonts.h"
#include "results/gui/charts/OptionLegend.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QDir>
#include <QLabel>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QtCharts/QBarSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <TempDir.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace kd7 {
namespace {

// A control taken into use and left again, as a click or a tab moves the focus.
void Enter(QWidget* w) {
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &in);
}
void Leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// A control by its name, as the designer's binding finds it.
template <typename T>
T* N(QObject* root, const char* name) {
    T* c = root->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
}

void Save(QWidget* w, const char* name) {
    w->show();
    QApplication::processEvents();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Three bars of two uses, as the result window hands them over.
ChartGrid Bars(int series = 2, int rows = 3) {
    ChartGrid g;
    for (int s = 0; s < series; ++s) g.seriesLabels.push_back("Use " + std::to_string(s + 1));
    for (int r = 0; r < rows; ++r) {
        g.barNames.push_back("Bar " + std::to_string(r + 1));
        std::vector<double> row;
        for (int s = 0; s < series; ++s) row.push_back(10.0 * (r + 1) + s);
        g.values.push_back(row);
    }
    return g;
}

class ReportDesignerTest : public ::testing::Test {
protected:
    HeadlessOptions Options() {
        HeadlessOptions o;
        o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
        o.quiet = true;
        o.messages = nullptr;
        o.dialogs = &ui;
        return o;
    }
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(Options());
    ProgramSettings& settings() { return session->services().settings; }
    test::TempDir tmp;
};

TEST_F(ReportDesignerTest, EditedThroughItsControlsSavesAFileThatLoadsBackEqual) {
    GraphOption d(ui, settings());
    d.chooseColour = [](const QColor&) { return std::optional<QColor>(QColor(0, 0, 255)); };
    d.loadResultBars(Bars());
    d.resize(1100, 700);
    ASSERT_EQ(d.graph().SerieCount, 2);
    ASSERT_EQ(d.graph().FileCount, 3);

    // The second series blue.
    Enter(N<QComboBox>(&d, "SelectedSerie"));
    N<QComboBox>(&d, "SelectedSerie")->setCurrentIndex(1);
    Leave(N<QComboBox>(&d, "SelectedSerie"));
    N<QPushButton>(&d, "SerieColorEdit")->click();
    EXPECT_EQ(d.graph().SerieFillColor(2), 255 * 65536);
    EXPECT_EQ(d.graph().SerieFillColorAuto(2), 0);
    // A fixed maximum of the value axis.
    N<QCheckBox>(&d, "UsePrimAxis")->setChecked(true);
    EXPECT_EQ(d.graph().UsePrimAxis, 1);
    Enter(N<QLineEdit>(&d, "Axis1_0"));
    N<QLineEdit>(&d, "Axis1_0")->setText("80");
    Leave(N<QLineEdit>(&d, "Axis1_0"));
    EXPECT_EQ(d.graph().PrimAxisValue(1), 80.f);
    EXPECT_EQ(d.graph().PrimAxisAuto(1), 0);
    auto* y = qobject_cast<QValueAxis*>(d.chart().chart()->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->max(), 80);
    // The legend at the top, through the legend window.
    N<QCheckBox>(&d, "Legent")->setChecked(true);
    N<QPushButton>(&d, "EditLegend")->click();
    OptionLegend& lw = d.legendWindow();
    EXPECT_TRUE(lw.isVisible());
    Enter(N<QComboBox>(&lw, "LegendLocationType"));
    N<QComboBox>(&lw, "LegendLocationType")->setCurrentIndex(6);  // "Location Type Top"
    Leave(N<QComboBox>(&lw, "LegendLocationType"));
    N<QPushButton>(&lw, "LegendSet")->click();
    EXPECT_FALSE(lw.isVisible());
    EXPECT_EQ(d.legends().Style(1).LocationType, 6);
    EXPECT_EQ(d.graph().LegendName, d.legends().Style(1).Name);

    const auto file = tmp.path() / "diagram.KD7ReportDiagram";
    ui.scriptText(file.string());
    N<QAction>(&d, "MnusaveAs")->trigger();
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string first = Bytes(file);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    std::filesystem::copy_file(file, std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "designer.KD7ReportDiagram",
                               std::filesystem::copy_options::overwrite_existing);
    N<QAction>(&d, "Mnusave")->trigger();  // Save after Save As writes the same file again
    EXPECT_EQ(Bytes(file), first);

    GraphOption again(ui, settings());
    again.loadResultBars(Bars());
    ASSERT_TRUE(again.load(file));
    EXPECT_EQ(again.graph().SerieFillColor(2), 255 * 65536);
    EXPECT_EQ(again.graph().PrimAxisValue(1), 80.f);
    EXPECT_EQ(again.legends().Style(1).LocationType, 6);
    EXPECT_TRUE(N<QCheckBox>(&again, "Legent")->isChecked());
    EXPECT_EQ(N<QLineEdit>(&again, "Axis1_0")->text(), "80");
    const auto second = tmp.path() / "again.KD7ReportDiagram";
    ASSERT_TRUE(again.saveAs(second));
    EXPECT_EQ(Bytes(second), first);
}

TEST_F(ReportDesignerTest, CodeWritingIntoAControlWithoutItsFlagChangesNothing) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    const Graph before = d.graph();
    const int redraws = d.redraws();
    N<QComboBox>(&d, "GraphType")->setCurrentIndex(5);
    N<QLineEdit>(&d, "Axis1_1")->setText("-5");
    N<QLineEdit>(&d, "SerieCount")->setText("7");
    N<QLineEdit>(&d, "DefStapleInfo")->setText("Own label");
    N<QLineEdit>(&d, "GFontSize")->setText("30");
    N<QCheckBox>(&d, "Stacking")->setChecked(!N<QCheckBox>(&d, "Stacking")->isChecked());
    EXPECT_EQ(d.redraws(), redraws);
    EXPECT_TRUE(d.graph() == before);
    // The chart writes the plot rectangle: stored without a redraw.
    d.setFlag(GraphOption::ChartFlag, 1);
    N<QLineEdit>(&d, "PictureBoxScale_0")->setText("120.5");
    d.setFlag(GraphOption::ChartFlag, 0);
    EXPECT_EQ(d.graph().Scales(1), 120.5f);
    EXPECT_EQ(d.redraws(), redraws);
    // A row label typed while another label choice is shown changes nothing but redraws.
    Enter(N<QLineEdit>(&d, "DefStapleInfo"));
    ASSERT_NE(N<QComboBox>(&d, "DefStapleInfoChoise")->currentIndex(), 0);
    N<QLineEdit>(&d, "DefStapleInfo")->setText("Typed");
    Leave(N<QLineEdit>(&d, "DefStapleInfo"));
    EXPECT_EQ(d.graph().FileInfoData(1), before.FileInfoData(1));
    EXPECT_EQ(d.redraws(), redraws + 1);
    // Taken into use, the same kind of change acts and redraws.
    Enter(N<QComboBox>(&d, "GraphType"));
    N<QComboBox>(&d, "GraphType")->setCurrentIndex(3);
    EXPECT_EQ(d.graph().GraphType, 3);
    EXPECT_EQ(d.redraws(), redraws + 2);
    EXPECT_TRUE(qobject_cast<QLineSeries*>(d.chart().chart()->series().value(0)));
    Save(&d, "ReportDesigner_Line.png");
}

TEST_F(ReportDesignerTest, FontControlsStoreStyleEffectAndTheLeadingNumberOfTheSize) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    N<QCheckBox>(&d, "GFontUnderLine")->setChecked(false);
    N<QCheckBox>(&d, "GFontStrikeThrue")->setChecked(false);
    Enter(N<QCheckBox>(&d, "GFontUnderLine"));
    N<QCheckBox>(&d, "GFontUnderLine")->setChecked(true);
    EXPECT_EQ(d.graph().FontEffect, 512);
    N<QCheckBox>(&d, "GFontStrikeThrue")->setChecked(true);
    EXPECT_EQ(d.graph().FontEffect, 768);
    N<QCheckBox>(&d, "GFontUnderLine")->setChecked(false);
    N<QCheckBox>(&d, "GFontStrikeThrue")->setChecked(false);
    EXPECT_EQ(d.graph().FontEffect, 0);
    N<QCheckBox>(&d, "GFontBold")->setChecked(true);
    N<QCheckBox>(&d, "GFontItalic")->setChecked(true);
    EXPECT_EQ(d.graph().FontStyle, 3);
    struct Case {
        const char* typed;
        float stored;
    };
    for (const Case& c : {Case{"12,5", 12.f}, Case{"9.75", 9.f}, Case{"abc", 0.f}, Case{"1e9", 1000.f}}) {
        N<QLineEdit>(&d, "GFontSize")->setText(c.typed);
        EXPECT_EQ(d.graph().FontSize, c.stored) << c.typed;
    }
    Leave(N<QLineEdit>(&d, "GFontSize"));
    // Shown again, underline and strikethrough come back as stored.
    Enter(N<QCheckBox>(&d, "GFontUnderLine"));
    N<QCheckBox>(&d, "GFontUnderLine")->setChecked(true);
    Leave(N<QCheckBox>(&d, "GFontUnderLine"));
    EXPECT_EQ(d.graph().FontEffect, 512);
    d.binding().SetDataToForm(d.graph(), d.legends());
    EXPECT_TRUE(N<QCheckBox>(&d, "GFontUnderLine")->isChecked());
    EXPECT_FALSE(N<QCheckBox>(&d, "GFontStrikeThrue")->isChecked());
}

TEST_F(ReportDesignerTest, PreviewShowsAtMostTenRowsAndSixColumns) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars(12, 7));
    N<QAction>(&d, "MNUPreView")->trigger();
    EXPECT_FALSE(N<QWidget>(&d, "preview")->isHidden());
    auto shown = [&](const QString& n) { return !d.findChild<QWidget*>(n)->isHidden(); };
    for (int r = 0; r <= 9; ++r) {
        EXPECT_TRUE(shown(QString("lt_%1").arg(r))) << r;
        EXPECT_EQ(shown(QString("ltc_%1").arg(r)), r >= 1) << r;
        for (int c = 0; c <= 5; ++c) EXPECT_TRUE(shown(QString("MT_%1").arg(c * 10 + r)));
    }
    EXPECT_EQ(d.findChild<QLineEdit*>("lt_1")->text(), "Use 1");
    EXPECT_EQ(d.findChild<QLineEdit*>("MT_10")->text(), "Bar 1");   // column 1, heading row
    EXPECT_EQ(d.findChild<QLineEdit*>("MT_22")->text(), "21");      // bar 2, use 2
    N<QPushButton>(&d, "PrevCan")->click();
    EXPECT_TRUE(N<QWidget>(&d, "preview")->isHidden());

    GraphOption small(ui, settings());
    small.loadResultBars(Bars(2, 1));
    small.preview();
    EXPECT_TRUE(small.findChild<QWidget*>("lt_3")->isHidden());
    EXPECT_TRUE(small.findChild<QWidget*>("MT_20")->isHidden());
}

// Each tab's handle moves the options panel round the window's corners:
// top right, bottom left, bottom right, top left, and top right again.
TEST_F(ReportDesignerTest, TheTabHandlesMoveThePanelRoundTheCorners) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    d.resize(1100, 700);
    d.show();
    QApplication::processEvents();
    QWidget* panel = N<QWidget>(&d, "SSTab");
    QWidget* chart = N<QWidget>(&d, "mschart");
    enum Side { Right, Left };
    struct Step {
        const char* handle;  // the tabs' handles are numbered apart from the tabs
        bool below;          // the panel under the chart
        Side side;
    } steps[] = {{"Miveg1_6", false, Right}, {"Miveg1_1", true, Left}, {"Miveg1_8", true, Right},
                 {"Miveg1_0", false, Left}, {"Miveg1_3", false, Right}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.handle);
        auto* handle = N<QToolButton>(&d, s.handle);
        ASSERT_NE(handle, nullptr);
        handle->click();
        QApplication::processEvents();
        const QRect p = panel->geometry(), c = chart->geometry();
        EXPECT_EQ(p.top() >= c.bottom(), s.below);
        if (s.below) {
            EXPECT_EQ(p.center().x() > c.center().x(), s.side == Right);
        } else {
            EXPECT_EQ(p.left() >= c.right(), s.side == Right);
            EXPECT_EQ(p.right() <= c.left(), s.side == Left);
        }
    }
    for (int i = 0; i <= 8; ++i) EXPECT_NE(d.findChild<QToolButton*>(QString("Miveg1_%1").arg(i)), nullptr) << i;
}

// A click on the value axis beside the plot brings the axis tab forward and
// names the axis; a click inside the plot names none.
TEST_F(ReportDesignerTest, AClickOnAnAxisNamesItOnTheAxisTab) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    d.resize(1100, 700);
    d.show();
    QApplication::processEvents();
    auto* view = N<QChartView>(&d, "mschart");
    auto* tabs = N<QTabWidget>(&d, "SSTab");
    auto* info = N<QLineEdit>(&d, "PAXinfo");
    tabs->setCurrentIndex(4);
    const QRectF plot = view->chart()->plotArea();
    auto at = [&](double x, double y) { return view->mapFromScene(QPointF(x, y)); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(plot.center().x(), plot.center().y()));
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_TRUE(info->text().isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(plot.left() - 8, plot.center().y()));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(info->text(), "axisID=1 AxisIndex=1");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(plot.center().x(), plot.bottom() + 8));
    EXPECT_EQ(info->text(), "axisID=0 AxisIndex=1");
}

TEST_F(ReportDesignerTest, AMissingOrBadFileIsReportedAndTheDiagramStays) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    const Graph before = d.graph();
    EXPECT_FALSE(d.load(tmp.path() / "none.KD7ReportDiagram"));
    EXPECT_TRUE(ui.saidContaining("Cant find the file:"));
    EXPECT_TRUE(d.graph() == before);
    // A count beyond the tables refuses the file.
    const auto bad = tmp.path() / "bad.KD7ReportDiagram";
    {
        Graph g;
        g.SerieCount = 2;
        Legends l;
        SaveChartFile(bad, g, l);
    }
    std::string text = Bytes(bad);
    const auto at = text.find("SerieCount");
    ASSERT_NE(at, std::string::npos);
    const auto digit = text.find('2', at);  // the count written, after the file's own separator
    ASSERT_NE(digit, std::string::npos);
    text.replace(digit, 1, "900");
    std::ofstream(bad, std::ios::binary) << text;
    ui.clear();
    EXPECT_FALSE(d.load(bad));
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_TRUE(d.graph() == before);
    // Save As cancelled writes nothing; a file that cannot be written is told, the designer stays.
    ui.scriptCancel();
    EXPECT_FALSE(d.saveAs());
    ui.clear();
    EXPECT_FALSE(d.saveAs(tmp.path() / "no folder" / "x.KD7ReportDiagram"));
    EXPECT_TRUE(ui.saidContaining("The diagram could not be saved"));
    EXPECT_TRUE(d.graph() == before);
}

TEST_F(ReportDesignerTest, LegendWindowRefusesAndAsks) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    N<QCheckBox>(&d, "Legent")->setChecked(true);
    d.editLegend();
    OptionLegend& lw = d.legendWindow();
    // The only style stays.
    ui.scriptAnswer(AnswerYes);
    N<QPushButton>(&lw, "SubLegend")->click();
    EXPECT_TRUE(ui.saidContaining("You cant delete the last legend!"));
    EXPECT_EQ(d.legends().NrOfLegend, 1);
    // OK with no style chosen.
    lw.list()->setCurrentIndex(-1);
    ui.clear();
    lw.ok();
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"No legend seleced!"}));
    EXPECT_TRUE(lw.isVisible());
    lw.list()->setCurrentIndex(0);

    // A second style, then the first renamed: choosing another asks, No restores.
    lw.addStyle();
    ASSERT_EQ(d.legends().NrOfLegend, 2);
    lw.styleChosen(1, 0);
    const std::string old = d.legends().Style(1).Name;
    N<QLineEdit>(&lw, "LegendStyleName")->setText("Renamed");
    emit N<QLineEdit>(&lw, "LegendStyleName")->textEdited("Renamed");
    EXPECT_EQ(d.legends().Style(1).Name, "Renamed");
    EXPECT_EQ(d.legends().Change, 1);
    ui.clear();
    ui.scriptAnswer(AnswerNo);
    lw.styleChosen(1, 1);
    EXPECT_TRUE(ui.saidContaining("You have change values do you want to save it?"));
    EXPECT_EQ(d.legends().Style(1).Name, old);
    EXPECT_EQ(d.legends().PresentLegend, 2);
    // Deleting the second asks with its number and name.
    lw.list()->setCurrentIndex(1);
    ui.clear();
    ui.scriptAnswer(AnswerYes);
    lw.deleteStyle();
    EXPECT_TRUE(ui.saidContaining("Do you want to delete legend template nr 2 (Legend nr 2)"));
    EXPECT_EQ(d.legends().NrOfLegend, 1);
    lw.resize(420, 420);
    Save(&lw, "ReportDesigner_Legend.png");
}

TEST_F(ReportDesignerTest, FontWindowResultFollowsTheLastButtonAndOkSetsTheLegendFont) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    N<QPushButton>(&d, "LegendFontButton")->click();
    OptionFonts& fw = d.fontWindow();
    EXPECT_TRUE(fw.isVisible());
    EXPECT_EQ(fw.DialogResult, 0);
    N<QLineEdit>(&fw, "Fontsize")->setText("11");
    N<QCheckBox>(&fw, "FontUnderline")->setChecked(true);
    N<QPushButton>(&fw, "ok")->click();
    EXPECT_EQ(fw.DialogResult, 2);
    EXPECT_EQ(d.legends().Style(1).Fontsize, 11.f);
    EXPECT_EQ(d.legends().Style(1).FontEffekt, 512);
    N<QPushButton>(&fw, "Cancel")->click();
    EXPECT_EQ(fw.DialogResult, 1);
    fw.hide();
    EXPECT_EQ(fw.DialogResult, 1);  // closing changes nothing
    // The legend window's OK keeps that font.
    d.editLegend();
    d.legendWindow().ok();
    EXPECT_EQ(d.legends().Style(1).Fontsize, 11.f);
    EXPECT_EQ(d.legends().Style(1).FontEffekt, 512);
    d.fontWindow().showFor(d.legends().Style(1));
    Save(&d.fontWindow(), "ReportDesigner_Font.png");
    d.resize(1100, 700);
    Save(&d, "ReportDesigner_Bar.png");
}

// In another language the lists the designer fills anew (the files when
// their count changes, the graph types of a new diagram) keep the language,
// and texts the language lacks keep the design's words.
TEST_F(ReportDesignerTest, ListsFilledAnewKeepTheChosenLanguage) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    const std::map<int, std::string> swedish = {
        {18840, "Fil %1"}, {18812, "3D stapel"}, {18768, "Filer"}, {18775, "Staplade"}};
    d.Translate([&swedish](int n) {
        const auto t = swedish.find(n);
        return t == swedish.end() ? std::string() : t->second;
    });
    auto* files = N<QComboBox>(&d, "SelectedFileIndex");
    ASSERT_EQ(files->count(), 3);
    EXPECT_EQ(files->itemText(2).toStdString(), "Fil 3");
    EXPECT_EQ(N<QCheckBox>(&d, "Stacking")->text().toStdString(), "Staplade");
    EXPECT_EQ(N<QCheckBox>(&d, "UseSecAxis")->text().toStdString(), "use a sec axis");

    Enter(N<QLineEdit>(&d, "FileCount"));
    N<QLineEdit>(&d, "FileCount")->setText("5");
    Leave(N<QLineEdit>(&d, "FileCount"));
    ASSERT_EQ(files->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(files->itemText(i).toStdString(), "Fil " + std::to_string(i + 1));

    d.newDiagram();
    EXPECT_EQ(N<QComboBox>(&d, "GraphType")->itemText(0).toStdString(), "3D stapel");
    for (int i = 0; i < files->count(); ++i) EXPECT_TRUE(files->itemText(i).startsWith("Fil ")) << i;
}

// The numbered lists the binding fills (series, files), the series-text
// choices and the present value's label read in the program's language: "Series 2" in English, "Serie 2"
// in Swedish, and the designer as a whole holds no word of the other one.
TEST_F(ReportDesignerTest, NumberedListsAndTextChoicesFollowTheLanguageFiles) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* series;
        const char* fileItem;
        const char* noText;
        const char* presentValue;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Series 2", "File 2", "No text", "Present value"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Serie 2", "Fil 2", "Ingen text", "Aktuellt värde"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GraphOption d(ui, settings());
        d.Translate(test::LanguageFile(c.file));
        d.loadResultBars(Bars(3, 3));
        d.show();
        QApplication::processEvents();
        auto* series = N<QComboBox>(&d, "SelectedSerie");
        ASSERT_GE(series->count(), 3);
        EXPECT_EQ(series->itemText(1).toStdString(), c.series);
        auto* files = N<QComboBox>(&d, "SelectedFileIndex");
        ASSERT_GE(files->count(), 2);
        EXPECT_EQ(files->itemText(1).toStdString(), c.fileItem);
        // Another series chosen fills the text choices anew.
        d.binding().ViewSerieStart(d.graph(), 2);
        EXPECT_EQ(series->currentIndex(), 1);
        EXPECT_EQ(N<QComboBox>(&d, "SerieInfo")->itemText(0).toStdString(), c.noText);
        EXPECT_EQ(N<QLabel>(&d, "PresentValueLabel")->text().toStdString(), c.presentValue);
        // The uses' names are the result window's own.
        EXPECT_EQ(test::ForeignTexts(test::WindowTexts(d, "GraphOption"), c.shown, {"Use 1", "Use 2", "Use 3"}),
                  std::vector<std::string>{});
        d.close();
    }
}

// The legend and font windows speak the designer's language: their own
// captions, the position lists and the questions and messages; a text the
// language lacks keeps the design's words.
TEST_F(ReportDesignerTest, LegendAndFontWindowsSpeakTheChosenLanguage) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    const std::map<int, std::string> swedish = {{18844, "Inställning av teckenförklaring"},
                                                {18847, "Vågrät justering av text"},
                                                {18856, "Välj typsnitt"},
                                                {18857, "Teckenfärg"},
                                                {18874, "Placering egen"},
                                                {18882, "Vill du ta bort teckenförklaringsmall nr %1 (%2)?"},
                                                {18884, "Ingen teckenförklaring vald!"},
                                                {18885, "Ingen lista över diagramtyper"},
                                                {18886, "Den sista teckenförklaringen kan inte tas bort!"}};
    d.Translate([&swedish](int n) {
        const auto t = swedish.find(n);
        return t == swedish.end() ? "<" + std::to_string(n) + ">" : t->second;
    });
    N<QCheckBox>(&d, "Legent")->setChecked(true);
    d.editLegend();
    OptionLegend& lw = d.legendWindow();
    EXPECT_EQ(lw.windowTitle().toStdString(), "Inställning av teckenförklaring");
    auto* location = N<QComboBox>(&lw, "LegendLocationType");
    ASSERT_EQ(location->count(), 9);
    EXPECT_EQ(location->itemText(3).toStdString(), "Placering egen");
    EXPECT_EQ(location->itemText(0).toStdString(), "Location Type Bottom");
    bool labelled = false;
    for (const QLabel* l : lw.findChildren<QLabel*>()) labelled |= l->text() == "Vågrät justering av text";
    EXPECT_TRUE(labelled);

    ui.scriptAnswer(AnswerYes);
    N<QPushButton>(&lw, "SubLegend")->click();
    EXPECT_TRUE(ui.saidContaining("Den sista teckenförklaringen kan inte tas bort!"));
    EXPECT_EQ(d.legends().NrOfLegend, 1);
    lw.list()->setCurrentIndex(-1);
    ui.clear();
    lw.ok();
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Ingen teckenförklaring vald!"}));
    lw.list()->setCurrentIndex(0);
    lw.addStyle();
    lw.list()->setCurrentIndex(1);
    ui.clear();
    ui.scriptAnswer(AnswerNo);
    lw.deleteStyle();
    EXPECT_TRUE(ui.saidContaining("Vill du ta bort teckenförklaringsmall nr 2 (" + d.legends().Style(2).Name + ")?"));
    EXPECT_EQ(d.legends().NrOfLegend, 2);

    d.editLegendFont();
    EXPECT_EQ(d.fontWindow().windowTitle().toStdString(), "Välj typsnitt");
    EXPECT_EQ(N<QPushButton>(&d.fontWindow(), "ColorF")->text().toStdString(), "Teckenfärg");

    // A diagram whose type the list does not hold is told in the language.
    ui.clear();
    d.graph().GraphType = 99;
    d.binding().SetDataToForm(d.graph(), d.legends());
    EXPECT_TRUE(ui.saidContaining("Ingen lista över diagramtyper"));
}

// The free text of the "Textboxis" tab stands over the diagram and follows
// the pointer while the button is held; a move without a press moves nothing.
TEST_F(ReportDesignerTest, TheFreeTextBoxIsDraggedOverTheDiagram) {
    GraphOption d(ui, settings());
    d.loadResultBars(Bars());
    d.resize(1100, 700);
    d.show();
    QApplication::processEvents();
    auto* box = N<QLabel>(&d, "AdditionalText0");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isHidden());
    N<QLineEdit>(&d, "Text2")->setText("Beräknat 2027");
    ASSERT_FALSE(box->isHidden());
    EXPECT_EQ(box->text(), "Beräknat 2027");
    EXPECT_EQ(box->parentWidget(), N<QWidget>(&d, "mschart"));
    const QPoint start = box->pos();
    // Without a press the box stays.
    QMouseEvent stray(QEvent::MouseMove, QPointF(5, 5), box->mapToGlobal(QPointF(35, 25)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &stray);
    EXPECT_EQ(box->pos(), start);
    // Pressed at (5, 5) in the box, moved by (+30, +20) twice, released.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    for (int step = 1; step <= 2; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), box->mapToGlobal(QPointF(5 + 30, 5 + 20)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        EXPECT_EQ(box->pos(), start + QPoint(30 * step, 20 * step)) << step;
    }
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint dropped = box->pos();
    QMouseEvent after(QEvent::MouseMove, QPointF(5, 5), box->mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &after);
    EXPECT_EQ(box->pos(), dropped);
    // Emptied, the box goes.
    N<QLineEdit>(&d, "Text2")->clear();
    EXPECT_TRUE(box->isHidden());
}

}  // namespace
}  // namespace kd7
