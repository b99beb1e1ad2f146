// The two parametric-study windows as a developer reaches them: the
// launcher's "Parametriska studier" and "Uppvärmningsenheter". The building
// study draws its table on copies (the open project is byte-identical
// afterwards) and exports it; the heating-unit study asks for an output,
// refuses a unit of class 1 and studies an efficiency.
#include "analysis/series/gui/ScenarioWindow.h"
#include "analysis/series/gui/StudyWindows.h"

#include "model/supply/Primarenergi.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"
#include "settings/folders/Adress.h"
#include "simulation/project/KD7module.h"
#include "ui/program/TestFunctionForm.h"

#include <DesktopFixture.h>
#include <MenuKeys.h>
#include <WindowHands.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct StudyWindows : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    // The language file of the run (a derived fixture chooses another).
    std::string languageFile = "english.cod";

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = languageFile;
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        ProgramSettings& settings = session->services().settings;
        settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &settings;
        s.texts = texts.get();
        s.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(s);
        main->show();
    }
    QDialog* launch(int slot, const char* name) {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* l = qobject_cast<TestFunctionForm*>(main->programWindow("TestFunctionForm"));
        EXPECT_NE(l, nullptr);
        if (!l) return nullptr;
        EXPECT_EQ(l->command(slot), slot == 23 ? "Parametriska studier"
                                    : slot == 25 ? "Uppvärmningsenheter"
                                                 : "Senario mode");
        auto* b = l->findChild<QPushButton*>(QString("Meny_%1").arg(slot));
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        b->click();
        QCoreApplication::processEvents();
        return main->programWindow(name);
    }
    // The project as a file (the same name each time: the file holds its own path).
    Bytes projectBytes(const char* name) {
        EXPECT_TRUE(session->WriteCopyTo(tmp.path() / name));
        return ReadFileBytes(tmp.path() / name);
    }
    static void Shot(QWidget& w, const char* file) {
        const QDir out(QString::fromStdString(KD7_TEST_OUTPUT_DIR));
        ASSERT_TRUE(out.mkpath("."));
        EXPECT_TRUE(w.grab().save(out.filePath(file)));
    }
};

TEST_F(StudyWindows, BuildingStudyDrawsOnCopiesAndExports) {
    auto* w = qobject_cast<ParametricstudiesGenerell*>(launch(23, "ParametricstudiesGenerell"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Parameter studies of the building");
    EXPECT_EQ(w->parameterList()->count(), 5);
    EXPECT_EQ(w->parameterList()->itemText(1), "Angle");
    EXPECT_EQ(w->diagramList()->count(), 3);
    EXPECT_EQ(w->description()->text(), "[-]");
    // The designed range laid out: 11 rows, nothing run.
    EXPECT_EQ(w->table().labels.size(), 11u);
    EXPECT_EQ(w->table().labels.front(), "0");
    EXPECT_EQ(w->table().labels.back(), "10");
    // "Stopp" while nothing runs does nothing: the next run goes through.
    ASSERT_TRUE(w->stopButton()->isEnabled());
    w->stopButton()->click();

    const Bytes before = projectBytes("copy.kd7");
    w->minimum()->setText("0.5");
    w->maximum()->setText("1.5");
    w->stepBox()->setText("0.5");
    ASSERT_EQ(w->table().labels.size(), 3u);
    w->setThreads(2);
    w->drawButton()->click();
    const StudyTable& t = w->table();
    ASSERT_EQ(t.ran, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(t.message.empty()) << t.message;
    EXPECT_LT(t.values[0][0], t.values[2][0]) << "twice the U-values, more heating";
    EXPECT_EQ(w->status()->text(), "3 / 3");
    EXPECT_TRUE(w->drawButton()->isEnabled());
    EXPECT_EQ(w->chart()->chart()->series().size(), 5);
    EXPECT_EQ(projectBytes("copy.kd7"), before) << "the open project is unchanged";
    Shot(*w, "ParametricstudiesGenerell.png");

    const fs::path book = tmp.path() / "study.xlsx";
    ui.scriptText(book.string());
    w->exportButton()->click();
    const XlsxReader r = XlsxReader::Open(book);
    const std::string parameter = std::get<std::string>(r.Cell(1, 1));
    EXPECT_EQ(parameter, "U-value") << "as the window's list names it";
    EXPECT_EQ(std::get<double>(r.Cell(1, 4)), 0.5);  // the values are numbers
    EXPECT_NEAR(std::get<double>(r.Cell(2, 6)), t.values[2][0] / 1000.0, 1e-6);

    // A step of 0 lays nothing out and runs nothing.
    w->stepBox()->setText("0");
    EXPECT_EQ(w->table().labels.size(), 3u);
    w->cancelButton()->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(StudyWindows, UnitStudyAsksForAnOutputAndRefusesClassOne) {
    auto* w = qobject_cast<ParametricstudiesPrimHeat*>(launch(25, "ParametricstudiesPrimHeat"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Parameter studies of the heating units");
    EXPECT_EQ(w->description()->text(), "The analysis needs 11 calculations");
    EXPECT_EQ(w->selectedUnit(), 1);
    ASSERT_GT(w->parameterList()->count(), 0) << "the unit's parameter list";
    ui.clear();
    w->drawButton()->click();
    EXPECT_TRUE(ui.saidContaining("You must choose at least one output!"));
    w->output(0)->setChecked(true);
    const PrimärEnergiUnits& unit = *session->project().supply.EnergySupply.Unit(1);
    if (unit.Heater_TypeNr == 1) {
        w->drawButton()->click();
        EXPECT_FALSE(w->noStudy()->isHidden()) << "No study";
    }
    w->stepBox()->setText("0");
    EXPECT_EQ(w->description()->text(), "The analysis needs no calculation");
    Shot(*w, "ParametricstudiesPrimHeat.png");
}

TEST_F(StudyWindows, UnitStudyOfTheEfficiency) {
    session->project().supply.EnergySupply.Unit(1)->Heater_TypeNr = 0;
    const Bytes before = projectBytes("copy.kd7");
    auto* w = qobject_cast<ParametricstudiesPrimHeat*>(launch(25, "ParametricstudiesPrimHeat"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->parameterList()->count(), 6);
    w->parameterList()->setCurrentIndex(3);  // the efficiency
    EXPECT_EQ(w->diagramList()->count(), 0);
    w->output(0)->setChecked(true);
    w->minimum()->setText("0.5");
    w->maximum()->setText("1");
    w->stepBox()->setText("0.5");
    EXPECT_EQ(w->description()->text(), "The analysis needs 2 calculations");
    w->drawButton()->click();
    const UnitStudyTable& t = w->table();
    ASSERT_EQ(t.ran, (std::vector<bool>{true, true}));
    EXPECT_EQ(t.headers, (std::vector<std::string>{" - ", "Total"}));
    // Half the efficiency, twice the bought energy.
    ASSERT_GT(t.study[1][0], 0);
    EXPECT_NEAR(t.study[0][0] / t.study[1][0], 2.0, 0.02);
    EXPECT_TRUE(w->noStudy()->isHidden());
    EXPECT_EQ(projectBytes("copy.kd7"), before) << "the open project is unchanged";
    Shot(*w, "ParametricstudiesPrimHeat_run.png");
}

// The unit's power, the first parameter, reads in kW beside its value (it
// once said "15 kWh" for the office's district heating); the efficiency
// beside it has no unit. Chosen with the keys, as a user does.
TEST_F(StudyWindows, TheUnitsPowerReadsInKilowatts) {
    const PrimärEnergiUnits& unit = *session->project().supply.EnergySupply.Unit(1);
    ASSERT_TRUE(unit.Heater_TypeNr == 0 || unit.Heater_TypeNr == 1) << unit.Heater_TypeNr;
    auto* w = qobject_cast<ParametricstudiesPrimHeat*>(launch(25, "ParametricstudiesPrimHeat"));
    ASSERT_NE(w, nullptr);
    QComboBox* list = w->parameterList();
    ASSERT_EQ(list->count(), 6);
    auto* label = w->findChild<QLabel*>("Actval_0");
    auto* value = w->findChild<QLabel*>("ParamValue");
    auto* post = w->findChild<QLabel*>("Actval_1");
    ASSERT_TRUE(label && value && post);
    list->setFocus();
    for (int i = 0; i < 6 && list->currentIndex() != 0; ++i) QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(label->text(), "Present value of Power = ");
    EXPECT_NEAR(value->text().toDouble(), unit.LimitedPower, 1e-4);
    EXPECT_EQ(post->text(), "kW");
    for (int i = 0; i < 3; ++i) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex(), 3);
    EXPECT_NEAR(value->text().toDouble(), unit.Efficiency, 1e-4);
    EXPECT_EQ(post->text(), "-");
    // Where the units are changed, by the menu bar's own names (it once
    // sent the user to menus "INPUT and HEAT GENERATION" that do not exist).
    QAction* item = main->item("MNU_HeatGeneration");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Heat production");
    auto* note = w->findChild<QLabel*>("NoDo");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().startsWith("This is done in the menu Building > Heat production\n")) << note->text().toStdString();
}

// The scenario window's own tests read it in Swedish, its designed texts.
struct SwedishStudyWindows : StudyWindows {
    SwedishStudyWindows() { languageFile = "svenska.cod"; }
};

// Both study windows in the chosen language only: their captions, labels
// and buttons, every list (the parameters, the quantities, the types of
// analysis, a solar collector's diagrams), the unit study's refusal, its
// table's columns and the building study's workbook. The lists' names stay
// the keys kd7calc and the files use.
struct StudyWindowsLanguage : StudyWindows, ::testing::WithParamInterface<test::ShownLanguage> {
    StudyWindowsLanguage() {
        languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod";
    }
};

TEST_P(StudyWindowsLanguage, ListsLabelsTablesAndMessagesSpeakTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    std::vector<test::ShownText> shown;
    auto keep = [&shown](const std::vector<test::ShownText>& texts) {
        shown.insert(shown.end(), texts.begin(), texts.end());
    };
    auto* b = qobject_cast<ParametricstudiesGenerell*>(launch(23, "ParametricstudiesGenerell"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->parameterList()->count(), 5);
    EXPECT_EQ(b->parameterList()->itemText(1).toStdString(), english ? "Angle" : "Vinkel");
    EXPECT_EQ(b->parameterList()->itemText(4).toStdString(), english ? "Flow correction" : "Flödeskorrektion");
    ASSERT_EQ(b->diagramList()->count(), 3);
    EXPECT_EQ(b->diagramList()->itemText(2).toStdString(),
              english ? "All produced energy added" : "All producerad energi adderad");
    EXPECT_STREQ(StudyParameterName(StudyParameter::Angle), "Vinkel") << "the key stays";
    keep(test::WindowTexts(*b, "ParametricstudiesGenerell"));
    // The workbook names the parameter as the list does.
    b->parameterList()->setCurrentIndex(2);
    const fs::path book = tmp.path() / "study.xlsx";
    ui.scriptText(book.string());
    b->exportButton()->click();
    const XlsxReader r = XlsxReader::Open(book);
    EXPECT_EQ(std::get<std::string>(r.Cell(1, 1)), b->parameterList()->currentText().toStdString());
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 2; ++col) {
            const XlsxValue cell = r.Cell(row, col);
            if (const auto* t = std::get_if<std::string>(&cell))
                shown.push_back({"workbook " + std::to_string(row) + "," + std::to_string(col), *t});
        }
    b->close();
    QCoreApplication::processEvents();

    // A solar collector offers its diagrams; without an output the study refuses.
    PrimärEnergiUnits& unit = *session->project().supply.EnergySupply.Unit(1);
    unit.Heater_TypeNr = 2;
    auto* u = qobject_cast<ParametricstudiesPrimHeat*>(launch(25, "ParametricstudiesPrimHeat"));
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->diagramList()->count(), 3);
    EXPECT_EQ(u->diagramList()->itemText(0).toStdString(),
              english ? "Energy produced by the solar collector" : "Producerad energi från solfångare");
    EXPECT_EQ(u->output(3)->text().toStdString(), english ? "Domestic hot water" : "Tappvarmvatten");
    keep(test::WindowTexts(*u, "ParametricstudiesPrimHeat"));
    ui.clear();
    u->drawButton()->click();
    ASSERT_EQ(ui.said().size(), 1u);
    keep(test::SaidTexts(ui, 0, "ParametricstudiesPrimHeat"));
    // Every part of every unit for one value: the columns name the parts.
    u->diagramList()->setCurrentIndex(1);
    u->output(0)->setChecked(true);
    u->minimum()->setText("1");
    u->maximum()->setText("1");
    EXPECT_EQ(u->description()->text().toStdString(),
              english ? "The analysis needs one calculation" : "Analysen behöver 1 st simulering");
    u->setThreads(1);
    ui.clear();
    u->drawButton()->click();
    const UnitStudyTable& t = u->table();
    ASSERT_EQ(t.headers.size(), 4u);
    EXPECT_EQ(t.headers[1], (english ? "Radiators " : "Radiatorer ") + unit.Name + "1");
    EXPECT_EQ(t.headers[3], (english ? "Domestic hot water " : "Tappvarmvatten ") + unit.Name + "1");
    for (std::size_t i = 1; i < t.headers.size(); ++i) shown.push_back({"column " + std::to_string(i), t.headers[i]});
    keep(test::SaidTexts(ui, 0, "ParametricstudiesPrimHeat run"));
    keep(test::WindowTexts(*u, "ParametricstudiesPrimHeat run"));
    EXPECT_EQ(test::ForeignTexts(shown, GetParam(), {unit.Name}), std::vector<std::string>{});
}

// The scenario window in the chosen language only: its counts, buttons and
// panels, the grid's heads, the estimates, a run's lines, totals and messages.
TEST_P(StudyWindowsLanguage, TheScenarioWindowSpeaksTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    std::vector<test::ShownText> shown;
    auto keep = [&shown](const std::vector<test::ShownText>& texts) {
        shown.insert(shown.end(), texts.begin(), texts.end());
    };
    auto* w = qobject_cast<Scenario*>(launch(15, "Scenario"));
    ASSERT_NE(w, nullptr);
    keep(test::WindowTexts(*w, "Scenario"));
    // The variation panel of two facade areas, one of six (refused), the
    // energy-generation panel and the building-type grid.
    w->count(5)->setText("2");
    w->variationButton(3)->click();
    w->standardButton()->click();
    keep(test::WindowTexts(*w, "Scenario panel"));
    w->panelOk()->click();
    w->count(6)->setText("6");
    ui.clear();
    w->variationButton(4)->click();
    keep(test::SaidTexts(ui, 0, "Scenario six"));
    ASSERT_EQ(ui.said().size(), 1u);
    w->count(6)->setText("1");
    w->count(10)->setText("2");
    w->variationButton(8)->click();
    keep(test::WindowTexts(*w, "Scenario generation"));
    w->generationButton(2)->click();
    w->count(10)->setText("1");
    w->count(0)->setText("1");
    w->count(1)->setText("2");
    w->gridButton(0)->click();
    keep(test::WindowTexts(*w, "Scenario grid"));
    EXPECT_EQ(w->grid()->horizontalHeaderItem(1)->text().toStdString(), english ? "Building type 2" : "Byggnadstyp 2");
    EXPECT_EQ(w->grid()->verticalHeaderItem(0)->text().toStdString(), english ? "Climate 1" : "Klimat 1");
    w->gridButton(1)->click();
    // A run of one climate and type (no type file: said) with two facade areas.
    w->count(1)->setText("1");
    w->count(11)->setText("1");
    ui.clear();
    w->setThreads(1);
    // The progress line as it stands between the calculations, read while
    // the window answers during the run.
    std::vector<std::string> progress;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::string t = w->resText(0)->text().toStdString();
        if (progress.empty() || progress.back() != t) progress.push_back(t);
    });
    watch.start(0);
    w->calcButton()->click();
    watch.stop();
    ASSERT_EQ(w->list()->count(), 2);
    const std::string start = english ? "So far 1 (2) calculations are done. Estimated time left: "
                                      : "Hittills är 1 (2) beräkningar gjorda. Beräknad återstående tid är ";
    const auto told = std::find_if(progress.begin(), progress.end(),
                                   [&](const std::string& t) { return t.rfind(start, 0) == 0; });
    ASSERT_NE(told, progress.end()) << (progress.empty() ? std::string("no progress seen") : progress.back());
    EXPECT_NE(told->find(english ? "\nTotal time used: " : "\nTotal åtgången tid är "), std::string::npos) << *told;
    for (const std::string& t : progress) shown.push_back({"Scenario progress", t});
    keep(test::WindowTexts(*w, "Scenario run"));
    keep(test::SaidTexts(ui, 0, "Scenario run"));
    EXPECT_TRUE(ui.saidContaining(english ? "No file" : "Ingen fil"));
    const std::string line = w->list()->item(1)->text().toStdString();
    for (const char* part : {english ? "\tFacade area(0.5;1.1)\t" : "\tFasadarea(0.5;1.1)\t",
                             english ? "\tResult =" : "\tResultat ="})
        EXPECT_NE(line.find(part), std::string::npos) << line;
    const std::string climate = line.substr(0, line.find('\t'));
    EXPECT_EQ(w->resText(0)->text().toStdString().rfind(english ? "Total number of calculations 2"
                                                                : "Totalt antal beräkningar 2", 0),
              0u)
        << w->resText(0)->text().toStdString();
    // Texts the word lists do not hold, word for word.
    struct Expected {
        const char* where;
        const char* english;
        const char* swedish;
    };
    static constexpr Expected kExpected[] = {
        {"Scenario title", "Running a scenario", "Körning av ett scenario"},
        {"Scenario/ParamvDesc_0", "Number of climate files", "Antal Klimatfiler"},
        {"Scenario/Calc", "Calculate", "Beräkna"},
        {"Scenario/Cancel", "Cancel", "Avbryt"},
        {"Scenario/EnegKept", "No sets of its own", "Inga egna set"},
        {"Scenario panel/PrimTrimHead", "Primary change, 2 different choices", "Primär förändring 2 olika val"},
        {"Scenario panel/PrimTrimId", "Number of facade areas", "Antal fasadytor"},
        {"Scenario six message", "You have to wait for the software", "Du får vänta på programmet"},
        {"Scenario grid/Hide_1", "Hide", "Dölj"},
    };
    for (const Expected& e : kExpected) {
        const std::string want = english ? e.english : e.swedish;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const test::ShownText& t) { return t.where == e.where && t.text == want; }))
            << e.where << " should read '" << want << "'";
    }
    EXPECT_EQ(test::ForeignTexts(shown, GetParam(), {climate}), std::vector<std::string>{});
}

// The texts of the value axis's ticks, as the chart writes them.
std::vector<QString> TickTexts(const QValueAxis& y) {
    std::vector<QString> out;
    const int n = y.tickCount();
    for (int i = 0; i < n; ++i) {
        const double v = y.min() + (y.max() - y.min()) * i / std::max(1, n - 1);
        out.push_back(QString::asprintf(y.labelFormat().toLatin1().constData(), v));
    }
    return out;
}

QValueAxis* ValueAxis(QChartView* view) {
    const auto axes = view->chart()->axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

// Reached from the menus with the keys. Before a study the building study's
// chart is an empty frame without a scale to read (it once read "1 1 1 0 0"
// over five flat lines at zero); the values calculated then stand on a scale
// whose ticks read apart and hold them. A unit that is no solar collector
// has no diagram types: its list says so instead of standing empty.
TEST_P(StudyWindowsLanguage, TheChartBeforeAStudyIsEmptyAndAnEmptyDiagramListSaysWhy) {
    const bool english = GetParam() == test::ShownLanguage::English;
    ASSERT_TRUE(test::ChooseWithKeys(*main, "MNU_ShowAllMenu"));
    ASSERT_TRUE(test::ChooseWithKeys(*main, "MNU_ParamBuilding"));
    auto* b = qobject_cast<ParametricstudiesGenerell*>(main->programWindow("ParametricstudiesGenerell"));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    QValueAxis* y = ValueAxis(b->chart());
    ASSERT_NE(y, nullptr);
    EXPECT_FALSE(y->labelsVisible()) << "no scale over nothing calculated";
    for (QAbstractSeries* s : b->chart()->chart()->series())
        EXPECT_EQ(qobject_cast<QLineSeries*>(s)->count(), 0) << s->name().toStdString();
    test::Type(b->minimum(), "0.5");
    test::Type(b->maximum(), "1.5");
    test::Type(b->stepBox(), "0.5");
    ASSERT_EQ(b->table().labels.size(), 3u);
    EXPECT_FALSE(ValueAxis(b->chart())->labelsVisible()) << "laid out anew, still nothing calculated";
    b->setThreads(1);
    QTest::mouseClick(b->drawButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    const StudyTable& t = b->table();
    ASSERT_EQ(t.ran, (std::vector<bool>{true, true, true}));
    y = ValueAxis(b->chart());
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(y->labelsVisible());
    double lo = 0, hi = 0;
    for (const auto& row : t.values)
        for (double v : row) lo = std::min(lo, v), hi = std::max(hi, v);
    ASSERT_GT(hi, 0);
    EXPECT_LE(y->min(), lo);
    EXPECT_GE(y->max(), hi);
    const std::vector<QString> ticks = TickTexts(*y);
    ASSERT_GE(ticks.size(), 2u);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NE(ticks[i], ticks[i - 1]) << "ticks " << i - 1 << " and " << i << " both read " << ticks[i].toStdString();
    for (QAbstractSeries* s : b->chart()->chart()->series())
        EXPECT_EQ(qobject_cast<QLineSeries*>(s)->count(), 3) << s->name().toStdString();
    b->close();
    QCoreApplication::processEvents();

    const std::string why = english ? "Only for a solar collector" : "Bara för en solfångare";
    for (const int heaterClass : {0, 2}) {
        SCOPED_TRACE(heaterClass);
        session->project().supply.EnergySupply.Unit(1)->Heater_TypeNr = static_cast<std::int16_t>(heaterClass);
        ASSERT_TRUE(test::ChooseWithKeys(*main, "MNU_ParamUnits"));
        auto* u = qobject_cast<ParametricstudiesPrimHeat*>(main->programWindow("ParametricstudiesPrimHeat"));
        ASSERT_NE(u, nullptr);
        ASSERT_TRUE(u->isVisible());
        QComboBox* list = u->diagramList();
        ASSERT_TRUE(list->isVisible());
        if (heaterClass == 2) {
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->currentIndex(), 0);
            EXPECT_EQ(list->currentText().toStdString(),
                      english ? "Energy produced by the solar collector" : "Producerad energi från solfångare");
        } else {
            EXPECT_EQ(list->count(), 0);
            EXPECT_EQ(list->placeholderText().toStdString(), why);
        }
        EXPECT_FALSE(ValueAxis(u->chart()) && ValueAxis(u->chart())->labelsVisible());
        u->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StudyWindowsLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return info.param == test::ShownLanguage::English ? "English" : "Swedish";
                         });

TEST_F(SwedishStudyWindows, ScenarioWithTwoFacadeAreas) {
    auto* w = qobject_cast<Scenario*>(launch(15, "Scenario"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Körning av ett scenario");
    EXPECT_EQ(w->resText(1)->text(), "För varje typbyggnad  behövs 5 st beräkningar. Detta tar ca 1sekunder ");
    EXPECT_EQ(w->resText(2)->text(), "För hela scenariot  behövs 50 st beräkningar. Detta tar ca 7sekunder ");
    EXPECT_TRUE(w->quality(1)->isChecked());
    for (int j = 0; j <= 7; ++j) EXPECT_TRUE(w->variationButton(j)->isHidden()) << j;

    // Two facade areas: the panel, its standard values, Ok.
    w->count(5)->setText("2");
    EXPECT_FALSE(w->variationButton(3)->isHidden());
    w->variationButton(3)->click();
    ASSERT_TRUE(w->variationPanel()->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>("PrimTrimHead")->text(), "Primär förändring 2 olika val");
    EXPECT_EQ(w->findChild<QLabel*>("PrimTrimId")->text(), "Antal fasadytor");
    EXPECT_TRUE(w->share(3)->isHidden());
    w->standardButton()->click();
    EXPECT_EQ(w->share(1)->text(), "0.5");
    EXPECT_EQ(w->factor(2)->text(), "1.1");
    w->panelOk()->click();
    EXPECT_FALSE(w->variationPanel()->isVisible());

    // Six variations have no panel.
    w->count(6)->setText("6");
    ui.clear();
    w->variationButton(4)->click();
    EXPECT_TRUE(ui.saidContaining("Du får vänta på programmet"));
    EXPECT_FALSE(w->variationPanel()->isVisible());
    w->oneButton()->click();
    EXPECT_EQ(w->count(6)->text(), "1");
    EXPECT_EQ(w->count(5)->text(), "1");
    w->count(5)->setText("2");

    // One climate, one type, two scenario calculations: four lines.
    w->count(0)->setText("1");
    w->count(1)->setText("1");
    w->count(11)->setText("2");
    const Bytes before = projectBytes("copy.kd7");
    ui.clear();
    w->setThreads(2);
    w->calcButton()->click();
    const ScenarioOutcome& out = w->outcome();
    ASSERT_EQ(out.results.size(), 4u);
    ASSERT_EQ(w->list()->count(), 4);
    EXPECT_NE(w->list()->item(0)->text().indexOf("Fasadarea(0.5;0.9)"), -1);
    EXPECT_NE(w->list()->item(3)->text().indexOf("Fasadarea(0.5;1.1)"), -1);
    EXPECT_TRUE(ui.saidContaining("Ingen fil"));
    // UA factors 0.9, 0.81, 1.1, 0.99: the heat follows them.
    EXPECT_LT(out.results[1], out.results[0]);
    EXPECT_LT(out.results[0], out.results[3]);
    EXPECT_LT(out.results[3], out.results[2]);
    EXPECT_TRUE(fs::exists(tmp.path() / "data" / "SENARIO_KD7.txt"));
    EXPECT_EQ(w->resText(0)->text().left(26), "Totalt antal beräkningar 4");
    EXPECT_EQ(projectBytes("copy.kd7"), before) << "the open project is unchanged";
    Shot(*w, "Scenario.png");
}

// The timing at opening, the energy-generation panel kept across openings
// and a primary heating system calculated with the set that "Command1"
// edits in the energy-supply window, the project's own set untouched.
TEST_F(SwedishStudyWindows, ScenarioTimingGenerationPanelAndSupplySets) {
    auto* w = qobject_cast<Scenario*>(launch(15, "Scenario"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->measured());
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->measured(); }, 120000));
    EXPECT_GT(w->secondsEach(), 0.001f);
    EXPECT_EQ(w->resText(2)->text().toStdString(), ScenarioText(DefaultScenarioCounts(), w->secondsEach()));

    // Two primary heating systems: two rows of the energy-generation panel.
    EXPECT_TRUE(w->variationButton(8)->isHidden());
    w->count(10)->setText("2");
    ASSERT_FALSE(w->variationButton(8)->isHidden());
    w->variationButton(8)->click();
    ASSERT_TRUE(w->generationPanel()->isVisible());
    // The run reads nothing of the panel, and the panel says so.
    const auto* egNote = w->generationPanel()->findChild<QLabel*>("PrimTrimEG_Info");
    ASSERT_NE(egNote, nullptr);
    EXPECT_TRUE(egNote->isVisible());
    EXPECT_TRUE(egNote->text().contains(QString::fromUtf8("används inte")));
    EXPECT_FALSE(w->generationCell(1, 0)->isHidden());
    EXPECT_TRUE(w->generationCell(2, 0)->isHidden());
    ui.clear();
    w->generationButton(0)->click();
    EXPECT_TRUE(ui.saidContaining("Du får vänta på programmet"));
    w->generationCell(0, 0)->setText("0,6");
    w->generationCell(0, 1)->setText("Fjärrvärme");
    w->generationCell(1, 3)->setText("0.85");
    w->generationButton(1)->click();
    EXPECT_FALSE(w->generationPanel()->isVisible());
    w->variationButton(8)->click();
    w->generationCell(1, 3)->setText("0.5");
    w->generationButton(2)->click();  // Cancel keeps what Ok stored

    // A set for system 2: a new set in the energy-supply window, its OK.
    w->supplySlot()->setValue(2);
    w->supplyButton()->click();
    auto* supply = w->findChild<QDialog*>("EnergiTillforsel_2");
    ASSERT_NE(supply, nullptr);
    ASSERT_TRUE(supply->isVisible());
    EXPECT_FALSE(supply->isModal());
    auto* ok = supply->findChild<QPushButton*>("ok");
    ASSERT_NE(ok, nullptr);
    ok->click();
    QCoreApplication::processEvents();

    w->count(0)->setText("1");
    w->count(1)->setText("1");
    w->count(11)->setText("1");
    const Bytes before = projectBytes("copy.kd7");
    w->setThreads(2);
    w->calcButton()->click();
    const ScenarioOutcome& out = w->outcome();
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_NE(out.lines[0].find("\tPrimärvärmesystem 1\tKöpt energi ="), std::string::npos) << out.lines[0];
    EXPECT_NE(out.lines[1].find("\tPrimärvärmesystem 2\tKöpt energi ="), std::string::npos) << out.lines[1];
    // System 1 buys with the project's own set; the new set's unit has no
    // efficiency yet, so it covers nothing and buys nothing.
    EXPECT_GT(out.bought[0], 0);
    EXPECT_EQ(out.bought[1], 0);
    EXPECT_EQ(projectBytes("copy.kd7"), before) << "the project keeps its own set";
    // The bars: red for the calculations, blue where the climate begins.
    const QImage bars = w->bars()->grab().toImage();
    bool red = false, blue = false;
    for (int y = 0; y < bars.height(); ++y)
        for (int x = 0; x < bars.width(); ++x) {
            const QColor c = bars.pixelColor(x, y);
            red = red || c == QColor(255, 0, 0);
            blue = blue || c == QColor(0, 0, 255);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
    Shot(*w, "ScenarioSupply.png");

    // Closed and opened again: the table is still there.
    w->close();
    QCoreApplication::processEvents();
    auto* again = qobject_cast<Scenario*>(launch(15, "Scenario"));
    ASSERT_NE(again, nullptr);
    again->count(10)->setText("2");
    again->variationButton(8)->click();
    EXPECT_EQ(again->generationCell(0, 0)->text(), "0.6");
    EXPECT_EQ(again->generationCell(0, 1)->text(), "Fjärrvärme");
    EXPECT_EQ(again->generationCell(1, 3)->text(), "0.85");
}

// "Köpt energi =" of the state already loaded is kWh per m² whatever the
// project's unit counts in: the district-heated building (1 kWh per kWh,
// efficiency 1) buys the heat it delivers; the same building on an oil
// boiler counting litres of 9.95 kWh at efficiency 0.85 buys that over 0.85.
TEST_F(SwedishStudyWindows, ScenarioBoughtEnergyIsKWhPerSquareMetreOfTheLoadedState) {
    KD7module& p = session->project();
    ASSERT_NE(p.supply.EnergySupply.Unit(1), nullptr);
    ASSERT_FLOAT_EQ(p.supply.EnergySupply.Unit(1)->Energy, 1.0f);
    auto listed = [this](double& bought) {
        auto* w = qobject_cast<Scenario*>(launch(15, "Scenario"));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->measured(); }, 120000));
        // A set for system 1, so that the lines tell the bought energy.
        w->supplySlot()->setValue(1);
        w->supplyButton()->click();
        auto* supply = w->findChild<QDialog*>("EnergiTillforsel_2");
        ASSERT_NE(supply, nullptr);
        supply->findChild<QPushButton*>("ok")->click();
        QCoreApplication::processEvents();
        for (int i : {0, 1, 10, 11}) w->count(i)->setText("1");
        w->quality(0)->click();  // the state already loaded, nothing calculated
        w->calcButton()->click();
        const ScenarioOutcome& out = w->outcome();
        ASSERT_EQ(out.lines.size(), 1u);
        bought = out.bought[0];
        char text[40];
        std::snprintf(text, sizeof text, "\tKöpt energi =%.2f", bought);
        EXPECT_NE(out.lines[0].find(text), std::string::npos) << out.lines[0];
        w->close();
        QCoreApplication::processEvents();
    };
    double district = 0;
    listed(district);
    ASSERT_GT(district, 10) << "a dwelling buys tens of kWh per m² of heat";
    ASSERT_LT(district, 400);

    PrimärEnergiUnits& u = *p.supply.EnergySupply.Unit(1);
    u.Heater_TypeNr = 0;
    u.Efficiency = 0.85f;
    u.Energy = 9.95f;
    u.Sort = "liter";
    ASSERT_TRUE(session->Calculate("Oil").ok);
    double oil = 0;
    listed(oil);
    EXPECT_NEAR(oil, district / 0.85, 2e-3 * district);
}

// The set of a primary heating system removed again, and the boxes
// following the run: each climate and building type grey while its
// calculations are under way, all back to the window's colour at the end,
// at most 110 boxes a row.
TEST_F(SwedishStudyWindows, ScenarioSetRemovedAndTheBoxesFollowTheRun) {
    auto* w = qobject_cast<Scenario*>(launch(15, "Scenario"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->keptSupplies()->text(), "Inga egna set");
    // With no set kept the removal removes nothing.
    ASSERT_TRUE(w->removeSupplyButton()->isEnabled());
    w->removeSupplyButton()->click();
    EXPECT_EQ(w->keptSupplies()->text(), "Inga egna set");
    w->supplySlot()->setValue(2);
    w->supplyButton()->click();
    auto* supply = w->findChild<QDialog*>("EnergiTillforsel_2");
    ASSERT_NE(supply, nullptr);
    supply->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->keptSupplies()->text(), "Egna set: 2");
    w->supplySlot()->setValue(1);
    w->removeSupplyButton()->click();  // system 1 has none: nothing changes
    EXPECT_EQ(w->keptSupplies()->text(), "Egna set: 2");
    w->supplySlot()->setValue(2);
    w->removeSupplyButton()->click();
    EXPECT_EQ(w->keptSupplies()->text(), "Inga egna set");

    // Two climates, two types, two systems, one calculation each: with no
    // set left the lines name no system.
    w->count(0)->setText("2");
    w->count(1)->setText("2");
    w->count(10)->setText("2");
    w->count(11)->setText("1");
    std::vector<std::pair<int, int>> seen;
    QImage during;
    QObject::connect(w, &Scenario::underWayChanged, w, [&](int climate, int type) {
        const std::pair<int, int> now{climate, type};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (now == std::pair<int, int>{2, 1} && during.isNull()) during = w->boxes()->grab().toImage();
    });
    w->setThreads(1);
    w->calcButton()->click();
    const ScenarioOutcome& out = w->outcome();
    ASSERT_EQ(out.lines.size(), 8u);
    for (const std::string& line : out.lines) EXPECT_EQ(line.find("Primärvärmesystem"), std::string::npos) << line;
    EXPECT_EQ(w->climateBoxes(), 2);
    EXPECT_EQ(w->typeBoxes(), 2);
    // In run order, each pair of climate and type under way once.
    const std::vector<std::pair<int, int>> order{{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    std::size_t next = 0;
    for (const auto& p : seen)
        if (next < order.size() && p == order[next]) ++next;
    EXPECT_EQ(next, order.size());
    EXPECT_EQ(w->climateUnderWay(), 0);
    EXPECT_EQ(w->typeUnderWay(), 0);
    ASSERT_FALSE(during.isNull());
    auto grey = [](const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0)) return true;
        return false;
    };
    EXPECT_TRUE(grey(during));
    EXPECT_FALSE(grey(w->boxes()->grab().toImage())) << "every box back to the window's colour";
    Shot(*w, "ScenarioBoxes.png");

    // Counting only, 150 climates: 110 boxes.
    w->quality(0)->click();
    w->count(0)->setText("150");
    w->count(10)->setText("1");
    w->calcButton()->click();
    EXPECT_EQ(w->outcome().lines.size(), 300u);
    EXPECT_EQ(w->climateBoxes(), 110);
}

// "EDIT": the grid of building types by climates of the current counts;
// "Redraw" follows changed counts, its texts kept across openings.
TEST_F(SwedishStudyWindows, ScenarioBuildingTypeGrid) {
    auto* w = qobject_cast<Scenario*>(launch(15, "Scenario"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->gridPanel()->isVisible());
    w->count(0)->setText("3");
    w->count(1)->setText("2");
    w->gridButton(0)->click();
    ASSERT_TRUE(w->gridPanel()->isVisible());
    const auto* gridNote = w->gridPanel()->findChild<QLabel*>("TypicalBuilding_Info");
    ASSERT_NE(gridNote, nullptr);
    EXPECT_TRUE(gridNote->isVisible());
    EXPECT_TRUE(gridNote->text().contains(QString::fromUtf8("används inte")));
    QTableWidget* g = w->grid();
    ASSERT_EQ(g->rowCount(), 3);
    ASSERT_EQ(g->columnCount(), 2);
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Byggnadstyp 2");
    EXPECT_EQ(g->verticalHeaderItem(2)->text(), "Klimat 3");
    g->item(2, 1)->setText("Kontor 1970");
    w->count(1)->setText("3");
    w->gridButton(2)->click();
    ASSERT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->item(2, 1)->text(), "Kontor 1970");
    w->gridButton(3)->click();
    EXPECT_EQ(g->columnWidth(0), g->columnWidth(2));
    Shot(*w, "ScenarioGrid.png");
    w->gridButton(1)->click();
    EXPECT_FALSE(w->gridPanel()->isVisible());
    // A smaller grid, then the larger again: the text outside it is kept.
    w->count(0)->setText("1");
    w->gridButton(0)->click();
    EXPECT_EQ(g->rowCount(), 1);
    w->close();
    QCoreApplication::processEvents();
    auto* again = qobject_cast<Scenario*>(launch(15, "Scenario"));
    ASSERT_NE(again, nullptr);
    again->count(0)->setText("3");
    again->gridButton(0)->click();
    ASSERT_EQ(again->grid()->rowCount(), 3);
    EXPECT_EQ(again->grid()->item(2, 1)->text(), "Kontor 1970");
}

}  // namespace
}  // namespace kd7
