// The measures analysis main window as a user reaches it: "Totalanalys" on
// the menu bar of a default office with the office package of eleven
// measures. The window hides the main window; the package is run to its
// end on the parallel runner and the result list fills; a run stopped after
// its second calculation leaves the window and the project as they were and
// opens no result window; OK asks which building to keep: "Orginal" gives
// the project's building back byte for byte, "Åtgärdad byggnad" the
// building with the package's measures applied in the package's order.
// Cancel after a run leaves the analysis and the building as they were; a
// composed building without its file starts nothing.
#include "analysis/AnalysisExport.h"
#include "analysis/AnalysisTemplates.h"
#include "analysis/MeasureApply.h"
#include "analysis/gui/AnalysisResultWindow.h"
#include "analysis/gui/MeasureEditorWindow.h"
#include "analysis/gui/ProfitabilityWindow.h"
#include "analysis/gui/TotalAnalysWindow.h"
#include "files/BatchDescription.h"
#include "platform/Encoding.h"

#include "settings/ProgramSettings.h"

#include <DesktopFixture.h>
#include <ShellCommand.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QApplication>

#include <algorithm>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace kd7 {
namespace {

// The analysis holds one measure: the roof ("Tak") at the U-value `u`, and
// the cost `cost` where given (else the measure's default).
TotalAnalysClass& OneRoofMeasure(TotalAnalysClass& pa, const char* u, std::optional<float> cost = std::nullopt) {
    pa.SetAntalÅtgärder(0);
    pa.SetAntalÅtgärder(1);
    pa.Åtgärd(1).Namn = "Tak";
    pa.Åtgärd(1).typ = 4;
    pa.Åtgärd(1).UnderTyp = 1;
    pa.Åtgärd(1).Data(1) = u;
    if (cost) pa.Åtgärd(1).kostnad = *cost;
    return pa;
}

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Shot(QWidget* w, const char* name) {
    w->repaint();
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

template <class T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

struct TotalAnalysMenu : test::DesktopOverSession {
    TotalAnalysMenu() { mainWindowDialogs = true; }
    TotalAnalys* open() {
        QAction* a = main->item("MNU_Total");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        return qobject_cast<TotalAnalys*>(main->programWindow("TotalAnalys"));
    }
    // Saves the project with the analysis and change time it had before.
    std::string Saved(const fs::path& f, const TotalAnalysClass& analysis, double changeTime) {
        KD7module keep(session->project());
        session->project().MeasuresAnalysis = analysis;
        session->project().record.Pv_ChangeTime = changeTime;
        EXPECT_TRUE(session->SaveAsFile(f));
        session->project() = keep;
        return Bytes(f);
    }
};

bool RunToEnd(TotalAnalys* w, int seconds) {
    QSignalSpy ended(w, &TotalAnalys::runEnded);
    Child<QPushButton>(w, "AutoAnalyse_0")->click();
    if (!w->running()) return false;
    return ended.wait(seconds * 1000) && ended.at(0).at(0).toBool() == false;
}

TEST_F(TotalAnalysMenu, PackageARunsStopsAndLoadsTheChosenBuildingBack) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.Set_Kontor_Nybyggnation(session->project().building.Bv_Roof(0));
    const TotalAnalysClass before = pa;
    const double changeTime = session->project().record.Pv_ChangeTime;
    const std::string original = Saved(tmp.path() / "before.kd7", before, changeTime);
    const BuildingInput building = session->project().building;

    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(main->projectAnalysisState(), 1);
    auto* list = Child<QListWidget>(w, "MeasureList");
    ASSERT_EQ(list->count(), 11);
    EXPECT_FALSE(Child<QPushButton>(w, "ShowResult")->isVisible());
    Shot(w, "TotalAnalys.png");
    Child<QPushButton>(w, "Option_Command")->click();
    EXPECT_EQ(Child<QStackedWidget>(w, "Panels")->currentIndex(), 1);
    Shot(w, "TotalAnalys_options.png");
    Child<QPushButton>(w, "OptionCancel")->click();
    Child<QPushButton>(w, "LifeTime_Command")->click();
    Shot(w, "TotalAnalys_servicelives.png");
    Child<QPushButton>(w, "BrukstidsCancel")->click();
    Child<QPushButton>(w, "Priser_Command")->click();
    Shot(w, "TotalAnalys_prices.png");
    Child<QPushButton>(w, "PriceCancel")->click();

    // The whole package.
    ASSERT_TRUE(RunToEnd(w, 1800));
    Shot(w, "TotalAnalys_run.png");
    const TotalAnalysClass& ran = w->form().analysis();
    ASSERT_GT(ran.AntalImplementeringar, 0);
    auto* results = Child<QTableWidget>(w, "Resultatlista");
    EXPECT_GE(results->rowCount(), ran.AntalImplementeringar + 1);
    EXPECT_TRUE(Child<QPushButton>(w, "ShowResult")->isVisible());
    EXPECT_FALSE(main->isVisible());
    const TotalAnalysClass afterRun = ran;
    const std::vector<int> package = w->form().PackageOrder();
    ASSERT_EQ(static_cast<int>(package.size()), ran.AntalÅtgärderValda);
    // The project is untouched by the run.
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
    EXPECT_TRUE(session->project().building == building);

    // A second run stopped after its second calculation.
    bool stopped = false;
    QObject::connect(w, &TotalAnalys::calculationDone, w, [&](int done, int) {
        if (done >= 2 && !stopped) {
            stopped = true;
            w->findChild<QPushButton*>("CancelCalc")->click();
        }
    });
    QSignalSpy ended(w, &TotalAnalys::runEnded);
    Child<QPushButton>(w, "AutoAnalyse_0")->click();
    ASSERT_TRUE(ended.wait(600 * 1000));
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    EXPECT_TRUE(w->form().analysis() == afterRun);
    EXPECT_FALSE(Child<QWidget>(w, "RunIndikator")->isVisible());
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
    EXPECT_TRUE(session->project().building == building);

    // OK: the analysis goes into the project and the building is asked for.
    Child<QPushButton>(w, "ok")->click();
    TotalAnalys_Reset* r = w->resetWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(session->project().MeasuresAnalysis == afterRun);
    Shot(r, "TotalAnalys_Reset.png");
    auto* measured = Child<QPushButton>(r, "ValAvByggnadDo_1");
    EXPECT_FALSE(measured->isHidden());
    measured->click();
    EXPECT_EQ(main->projectAnalysisState(), 0);
    EXPECT_TRUE(main->isVisible());
    // The expected building: the package's measures on the start, in order.
    KD7module expected(session->project());
    expected.building = building;
    {
        KD7module start(session->project());
        start.building = building;
        ShemaGrupp schedules(session->services().settings.GS());
        TotalAnalysClass a(afterRun);
        MeasureRunState run;
        for (int m : package) SetTotalAnalysFaktorer(a, m, {start, &schedules, session->services().heatPlants}, run);
        expected.building = start.building;
    }
    EXPECT_TRUE(session->project().building == expected.building);
    EXPECT_FALSE(session->project().building == building);

    // Again, now choosing the building the analysis started from.
    TotalAnalys* again = open();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(RunToEnd(again, 1800));
    Child<QPushButton>(again, "ok")->click();
    ASSERT_NE(again->resetWindow(), nullptr);
    Child<QPushButton>(again->resetWindow(), "ValAvByggnadDo_0")->click();
    EXPECT_EQ(main->projectAnalysisState(), 0);
    EXPECT_TRUE(session->project().building == expected.building);
}

TEST_F(TotalAnalysMenu, OriginalGivesTheBuildingBackByteForByte) {
    TotalAnalysClass& pa = OneRoofMeasure(session->project().MeasuresAnalysis, "0.5", 1);
    const TotalAnalysClass before = pa;
    const double changeTime = session->project().record.Pv_ChangeTime;
    const std::string original = Saved(tmp.path() / "before.kd7", before, changeTime);
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    // The measure put in: the run starts from it, the choice goes back.
    Child<QListWidget>(w, "MeasureList")->setCurrentRow(0);
    Child<QPushButton>(w, "PotIn")->click();
    ASSERT_TRUE(RunToEnd(w, 900));
    Child<QPushButton>(w, "ok")->click();
    ASSERT_NE(w->resetWindow(), nullptr);
    Child<QPushButton>(w->resetWindow(), "ValAvByggnadDo_0")->click();
    EXPECT_EQ(main->projectAnalysisState(), 0);
    // Compared without printing the files.
    EXPECT_TRUE(Saved(tmp.path() / "before.kd7", before, changeTime) == original);
}

// After a run, OK and "Delåtgärdad byggnad": the panel's Avbryt hides the
// choice and keeps the window for another; its OK loads the starting
// building with the ticked measures only and recalculates. Roof and slab
// U-values halved by hand (share 1, factor 0.5): only the ticked slab is.
TEST_F(TotalAnalysMenu, APartlyMeasuredBuildingTakesTheTickedMeasuresOnly) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.SetAntalÅtgärder(0);
    pa.SetAntalÅtgärder(2);
    const std::pair<const char*, int> parts[] = {{"Tak", 4}, {"Platta", 5}};
    for (int i = 1; i <= 2; ++i) {
        TotalAnalysÅtgärdClass& m = pa.Åtgärd(i);
        m.Namn = parts[i - 1].first;
        m.typ = static_cast<std::int16_t>(parts[i - 1].second);
        m.UnderTyp = 1;
        m.Andel = 1;
        m.Data(1) = "0.5";
        m.kostnad = 1;
    }
    const BuildingInput start = session->project().building;
    ASSERT_GT(start.Bv_Roof(2), 0);
    ASSERT_GT(start.Bv_Base(2), 0);

    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(RunToEnd(w, 1800));
    Child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    // Over the main window; the analysis window has gone.
    EXPECT_EQ(main->programWindow("TotalAnalys"), nullptr);
    auto* r = main->findChild<TotalAnalys_Reset*>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    QWidget* panel = Child<QWidget>(r, "AllaAtgarder");
    EXPECT_FALSE(panel->isVisible());
    Child<QPushButton>(r, "ValAvByggnadDo_2")->click();
    EXPECT_TRUE(panel->isVisible());
    auto* list = Child<QListWidget>(r, "Atg");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Tak");
    Child<QPushButton>(r, "Cancel")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(main->projectAnalysisState(), 1);

    Child<QPushButton>(r, "ValAvByggnadDo_2")->click();
    ASSERT_EQ(list->count(), 2);
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(1)->setCheckState(Qt::Checked);
    Child<QPushButton>(r, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->projectAnalysisState(), 0);
    EXPECT_TRUE(main->isVisible());
    const BuildingInput& now = session->project().building;
    EXPECT_FLOAT_EQ(now.Bv_Roof(2), start.Bv_Roof(2));
    EXPECT_FLOAT_EQ(now.Bv_Base(2), 0.5f * start.Bv_Base(2));
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_TRUE(session->Changed());
}

TEST_F(TotalAnalysMenu, CancelAfterARunLeavesTheProjectAsItWas) {
    TotalAnalysClass& pa = OneRoofMeasure(session->project().MeasuresAnalysis, "0.5");
    const TotalAnalysClass before = pa;
    const BuildingInput building = session->project().building;
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    Child<QListWidget>(w, "MeasureList")->setCurrentRow(0);
    Child<QPushButton>(w, "PotIn")->click();
    EXPECT_FALSE(session->project().building == building);
    ASSERT_TRUE(RunToEnd(w, 900));
    Child<QLineEdit>(w, "AntalAtgarder")->setText("3");
    Child<QPushButton>(w, "Cancel")->click();
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
    EXPECT_TRUE(session->project().building == building);
    EXPECT_EQ(main->projectAnalysisState(), 0);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->findChild<TotalAnalys_Reset*>(), nullptr);
}

TEST_F(TotalAnalysMenu, AComposedBuildingWithoutItsFileStartsNothing) {
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    ui.clear();
    Child<QRadioButton>(w, "Analysmetod_1")->click();
    Child<QLineEdit>(w, "BatchRunDescriptionFile")->setText("");
    Child<QPushButton>(w, "AutoAnalyse_0")->click();
    EXPECT_TRUE(ui.saidContaining("You must enter a valid combination file to analyse!"));
    EXPECT_FALSE(w->running());
    EXPECT_EQ(w->form().NeedsReset, 0);
    // A file that does not exist is no composition either.
    ui.clear();
    Child<QLineEdit>(w, "BatchRunDescriptionFile")->setText(QString::fromStdString((tmp.path() / "none.kds").string()));
    Child<QPushButton>(w, "AutoAnalyse_0")->click();
    EXPECT_TRUE(ui.saidContaining("You must enter a valid combination file to analyse!"));
    EXPECT_FALSE(w->running());
    // The close box asks; No closes without storing.
    ui.scriptAnswer(AnswerNo);
    w->close();
    EXPECT_TRUE(ui.saidContaining("Do you want to save the values?"));
    EXPECT_EQ(session->project().MeasuresAnalysis.typ, 0);
    EXPECT_TRUE(main->isVisible());
}

// "Analys på sammansatt byggnad" run from the window: two area zones, each
// the open project at its own floor area, compose to twice the open
// project's energies, and the roof measure saves twice its saving there; a
// measure limited to area zone 2 saves it once. The figures of the open
// project come from a run of the same window on the entered building.
TEST_F(TotalAnalysMenu, AComposedBuildingRunsFromTheWindowAndHonoursTheZoneLimits) {
    TotalAnalysClass& pa = OneRoofMeasure(session->project().MeasuresAnalysis, "0.5", 1);
    pa.LägstaLönsamhet = pa.LägstaLönsamhetInd = 0;
    const TotalAnalysClass before = pa;
    const BuildingInput building = session->project().building;
    {
        KD7module keep(session->project());
        ASSERT_TRUE(session->SaveAsFile(tmp.path() / "a.kd7"));
        ASSERT_TRUE(session->SaveAsFile(tmp.path() / "b.kd7"));
        session->project() = keep;
    }
    BatchTable t;
    t.Bv_ZonAntalTime = 1;
    t.Bv_ZonAntalArea = 2;
    t.Bv_BatchFiler(0, 1).Area = 100;
    t.Bv_BatchFiler(0, 2).Area = 100;
    t.Bv_BatchFiler(1, 1).Filname = "a.kd7";
    t.Bv_BatchFiler(1, 2).Filname = "b.kd7";
    {
        std::ofstream f(tmp.path() / "hus.kds", std::ios::binary);
        f << WriteBatchDescription(t);
    }
    using P = TotalAnalysPosition;
    struct Figures {
        std::array<float, 4> reference{}, saving{};
    };
    auto figures = [](const TotalAnalysClass& a) {
        Figures f;
        for (std::size_t j = 0; j < 4; ++j) {
            f.reference[j] = a.Position(0).rows[j][P::EnergiResult];
            f.saving[j] = a.Position(1).rows[j][P::EnergiBesparing];
        }
        return f;
    };
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(RunToEnd(w, 900));
    ASSERT_EQ(w->form().analysis().AntalÅtgärderValda, 1);
    const Figures single = figures(w->form().analysis());
    ASSERT_GT(single.saving[2], 5) << "the roof measure saves heat";

    Child<QRadioButton>(w, "Analysmetod_1")->click();
    EXPECT_TRUE(Child<QWidget>(w, "HideStart")->isVisible());
    Child<QCheckBox>(w, "BatchFile")->setChecked(true);
    Child<QLineEdit>(w, "BatchRunDescriptionFile")->setText(QString::fromStdString((tmp.path() / "hus.kds").string()));
    EXPECT_FALSE(Child<QWidget>(w, "HideStart")->isVisible());
    struct Case {
        const char* what;
        bool limited;
        float share;  // of the zones' savings
    };
    for (const Case c : {Case{"both zones", false, 2}, Case{"area zone 2 only", true, 1}}) {
        SCOPED_TRACE(c.what);
        TotalAnalysÅtgärdClass& m = w->form().analysis().Åtgärd(1);
        m.PartOfBatch = c.limited ? 1 : 0;
        m.ClearZoneChoices();
        if (c.limited) m.SetZonVal(0, 2, 1);
        // The progress counts the zone cells: one measure plans 2 · 3 / 2 + 1
        // = 4 step calculations of 2 zone cells each; the reference and the
        // one candidate make 2, 4 zone runs.
        auto* progress = Child<QLabel>(w, "RunindicSiff");
        std::vector<std::string> lines;
        const auto watch = QObject::connect(w, &TotalAnalys::calculationDone, w,
                                            [&](int, int) { lines.push_back(progress->text().toStdString()); });
        ASSERT_TRUE(RunToEnd(w, 900));
        QObject::disconnect(watch);
        ASSERT_FALSE(lines.empty());
        for (const std::string& l : lines) EXPECT_NE(l.find("of 8 in all. (4 building simulations and 2 zones)"), std::string::npos) << l;
        EXPECT_NE(progress->text().toStdString().find("In all 4 year calculations (2 building simulations and 2 zones)"),
                  std::string::npos)
            << progress->text().toStdString();
        const TotalAnalysClass& ran = w->form().analysis();
        EXPECT_EQ(ran.typ, 1);
        EXPECT_TRUE(ran.CombinedBuilding);
        EXPECT_TRUE(Child<QLabel>(w, "RunStart")->text().contains("hus.kds"));
        ASSERT_EQ(ran.AntalÅtgärderValda, 1);
        const Figures x = figures(ran);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_NEAR(x.reference[j], 2 * single.reference[j], 1e-3f * std::max(1.0f, std::fabs(single.reference[j])) + 1)
                << j;
            EXPECT_NEAR(x.saving[j], c.share * single.saving[j], 1e-3f * std::max(1.0f, std::fabs(single.saving[j])) + 1)
                << j;
        }
        if (!c.limited) Shot(w, "TotalAnalys_composed.png");
    }
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
    EXPECT_TRUE(session->project().building == building);
    Child<QPushButton>(w, "Cancel")->click();
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
    EXPECT_TRUE(session->project().building == building);
}

// The measures' zone choices travel with a template saved with "Spara
// Åtgärdspaket som ..." and read back with "Hämta Åtgärdspaket".
TEST_F(TotalAnalysMenu, ATemplateKeepsTheMeasuresZoneChoices) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.Set_Kontor_Nybyggnation(session->project().building.Bv_Roof(0));
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    {
        TotalAnalysÅtgärdClass& m = w->form().analysis().Åtgärd(3);
        m.PartOfBatch = 1;
        m.SetZonVal(0, 2, 1);
        m.SetZonVal(1, 1, 1);
    }
    const fs::path file = tmp.path() / "zoner.tot";
    ui.scriptText(file.string());
    w->action("MnusaveAs")->trigger();
    ASSERT_TRUE(fs::is_regular_file(file));
    w->form().analysis().Åtgärd(3).ClearZoneChoices();
    ui.scriptText(file.string());
    w->action("mnuLoad")->trigger();
    const TotalAnalysÅtgärdClass& m = w->form().analysis().Åtgärd(3);
    EXPECT_EQ(m.PartOfBatch, 1);
    EXPECT_EQ(m.ZonVal(0, 2), 1);
    EXPECT_EQ(m.ZonVal(1, 1), 1);
    EXPECT_EQ(m.ZonVal(0, 1), 0);
    EXPECT_FALSE(w->form().analysis().Åtgärd(2).HasZoneChoices());
    Child<QPushButton>(w, "Cancel")->click();
}

// Each activation selects the first measure once, half a second later.
TEST_F(TotalAnalysMenu, AnActivationSelectsTheFirstMeasure) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.Set_Kontor_Nybyggnation(session->project().building.Bv_Roof(0));
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    auto* list = Child<QListWidget>(w, "MeasureList");
    QTest::qWait(600);
    list->setCurrentRow(4);
    QTest::qWait(600);
    EXPECT_EQ(list->currentRow(), 4);  // once per activation
    w->activateWindow();
    QEvent activated(QEvent::ActivationChange);
    QApplication::sendEvent(w, &activated);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NE(w->screen(), nullptr);
    EXPECT_LE(w->height(), w->screen()->availableGeometry().height());
    EXPECT_LE(w->width(), w->screen()->availableGeometry().width());
    QTest::qWait(200);
    EXPECT_EQ(list->currentRow(), 4);
    QTest::qWait(500);
    EXPECT_EQ(list->currentRow(), 0);
    // A result window left open closes when the window is active again.
    ASSERT_TRUE(RunToEnd(w, 1800));
    QTest::qWait(50);
    auto* results = w->findChild<TotalAnalysResultat*>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(results));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::qWait(50);
    EXPECT_EQ(w->findChild<TotalAnalysResultat*>(), nullptr);
    Child<QPushButton>(w, "Cancel")->click();
}

TEST_F(TotalAnalysMenu, TheCountBoxAndTheStopRulesWorkOnTheCopy) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.LägstaLönsamhet = 4;
    const TotalAnalysClass before = pa;
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    auto* count = Child<QLineEdit>(w, "AntalAtgarder");
    auto* list = Child<QListWidget>(w, "MeasureList");
    count->clear();
    QTest::keyClicks(count, "300");
    // Typed key by key: 3 and 30 are counts, 300 is refused and 30 stays.
    EXPECT_TRUE(ui.saidContaining("255"));
    EXPECT_EQ(w->form().analysis().AntalÅtgärder, 30);
    EXPECT_EQ(count->text(), "30");
    EXPECT_EQ(list->count(), 30);
    count->clear();
    QTest::keyClicks(count, "2");
    EXPECT_EQ(list->count(), 2);
    Child<QPushButton>(w, "Option_Command")->click();
    auto* rule = Child<QCheckBox>(w, "LowestRentAct_1");
    EXPECT_TRUE(rule->isChecked());
    rule->click();
    EXPECT_EQ(w->form().analysis().LägstaLönsamhet, 0.0f);
    EXPECT_EQ(rule->text().toStdString(),
              "Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)");
    EXPECT_FALSE(Child<QLineEdit>(w, "LowestRent_1")->isVisible());
    // The service-life count box: 40 rows asked, 25 shown.
    Child<QPushButton>(w, "LifeTime_Command")->click();
    auto* lives = Child<QLineEdit>(w, "AntalBrukstiderLabelText");
    lives->setText("40");
    EXPECT_EQ(lives->text(), "25");
    EXPECT_TRUE(Child<QLineEdit>(w, "BrukstiderArText_24")->isVisible());
    Child<QPushButton>(w, "BrukstidsCancel")->click();
    Child<QPushButton>(w, "Cancel")->click();
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
}

// "Sortera medtagna åtgärder efter lönsamhet": the office package run
// twice from the same building, unsorted and sorted. The sorted package
// holds the same measures by descending profitability of their steps; the
// running investment and saving follow the new order; the whole package is
// the same building.
TEST_F(TotalAnalysMenu, SortafterOrdersTheKeptStepsByProfitability) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.Set_Kontor_Nybyggnation(session->project().building.Bv_Roof(0));
    pa.LägstaLönsamhet = pa.LägstaLönsamhetInd = pa.LägstaLönsamhetVärme = pa.LägstaLönsamhetIndVärme = 0;
    const TotalAnalysClass before = pa;
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(RunToEnd(w, 1800));
    const TotalAnalysClass plain = w->form().analysis();
    const int n = plain.AntalImplementeringar;
    ASSERT_GE(n, 2);
    Child<QPushButton>(w, "Option_Command")->click();
    Child<QCheckBox>(w, "Sortafter")->click();
    Child<QPushButton>(w, "OptionCancel")->click();
    ASSERT_TRUE(RunToEnd(w, 1800));
    const TotalAnalysClass& sorted = w->form().analysis();
    ASSERT_EQ(sorted.AntalImplementeringar, n);
    std::multiset<int> a, b;
    float cost = 0, saving = 0;
    for (int p = 1; p <= n; ++p) {
        const TotalAnalysPosition& s = sorted.Position(p);
        a.insert(plain.Position(p).ValdÅtgärd);
        b.insert(s.ValdÅtgärd);
        if (p > 1) { EXPECT_GE(sorted.Position(p - 1).Lönsamhet, s.Lönsamhet) << p; }
        cost += s.kostnad;
        saving += s.rows[0][TotalAnalysPosition::Besparing];
        EXPECT_NEAR(s.KostnadTot, cost, 1e-3 * std::max(1.0f, cost)) << p;
        EXPECT_NEAR(s.rows[0][TotalAnalysPosition::BesparingTot], saving, 1e-3 * std::max(1.0f, std::fabs(saving))) << p;
        // The building after a step: the one before less the step's own saving.
        const float prev = sorted.Position(p - 1).rows[2][TotalAnalysPosition::EnergiResult];
        EXPECT_NEAR(s.rows[2][TotalAnalysPosition::EnergiResult], prev - s.rows[2][TotalAnalysPosition::EnergiBesparing],
                    1e-3 * std::max(1.0f, prev))
            << p;
        EXPECT_EQ(sorted.Åtgärd(s.ValdÅtgärd).OrdningsPlats, p);
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(sorted.Position(n).rows[0][TotalAnalysPosition::EnergiResult],
              plain.Position(n).rows[0][TotalAnalysPosition::EnergiResult]);
    EXPECT_NEAR(sorted.Position(n).IntRäntaTot, plain.Position(n).IntRäntaTot, 0.05);
    // The building loaded back takes the measures in the run's order.
    EXPECT_EQ(TotalAnalysForm(sorted).PackageOrder(), TotalAnalysForm(plain).PackageOrder());
    Child<QPushButton>(w, "Cancel")->click();
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
}

// "Bedöm körningar igen" with "Sortera medtagna åtgärder efter
// lönsamhet": the steps the stop rules keep are the same as without the
// box, now ordered by their own profitability with the running investment
// following; the building loaded back takes them in the run's order.
TEST_F(TotalAnalysMenu, ReevaluatingSortsTheKeptStepsAgain) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.Set_Kontor_Nybyggnation(session->project().building.Bv_Roof(0));
    pa.LägstaLönsamhet = pa.LägstaLönsamhetInd = pa.LägstaLönsamhetVärme = pa.LägstaLönsamhetIndVärme = 0;
    pa.TaVärmeSist = 0;
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(RunToEnd(w, 1800));
    const TotalAnalysClass plain = w->form().analysis();
    const int n = plain.AntalImplementeringar;
    ASSERT_GE(n, 3);
    // A step's own rate as the limit: the first ordinary step below it ends the package.
    std::vector<float> rates;
    for (int p = 1; p <= n; ++p) rates.push_back(plain.Position(p).IntRänta);
    std::vector<float> sortedRates(rates);
    std::sort(sortedRates.begin(), sortedRates.end());
    const float limit = sortedRates[static_cast<std::size_t>(n) / 2];
    w->form().analysis().LägstaLönsamhetInd = limit;
    int expected = 0;
    while (expected < n && rates[static_cast<std::size_t>(expected)] >= limit &&
           plain.Position(expected + 1).IntRäntaTot >= 0)
        ++expected;
    ASSERT_GE(expected, 1);

    Child<QPushButton>(w, "AutoAnalyse_1")->click();
    const TotalAnalysClass cut = w->form().analysis();
    ASSERT_EQ(cut.AntalÅtgärderValda, expected);
    const std::vector<int> order = w->form().PackageOrder();
    std::multiset<int> measures;
    for (int p = 1; p <= expected; ++p) measures.insert(cut.Position(p).ValdÅtgärd);

    Child<QPushButton>(w, "Option_Command")->click();
    Child<QCheckBox>(w, "Sortafter")->click();
    Child<QPushButton>(w, "OptionCancel")->click();
    Child<QPushButton>(w, "AutoAnalyse_1")->click();
    const TotalAnalysClass& sorted = w->form().analysis();
    ASSERT_EQ(sorted.AntalÅtgärderValda, expected);
    ASSERT_EQ(sorted.AntalImplementeringar, expected);
    std::multiset<int> again;
    float cost = 0;
    for (int p = 1; p <= expected; ++p) {
        const TotalAnalysPosition& s = sorted.Position(p);
        again.insert(s.ValdÅtgärd);
        if (p > 1) { EXPECT_GE(sorted.Position(p - 1).Lönsamhet, s.Lönsamhet) << p; }
        cost += s.kostnad;
        EXPECT_NEAR(s.KostnadTot, cost, 1e-3 * std::max(1.0f, cost)) << p;
        EXPECT_EQ(sorted.Åtgärd(s.ValdÅtgärd).OrdningsPlats, p);
    }
    EXPECT_EQ(again, measures);
    EXPECT_EQ(sorted.Position(expected + 1).ValdÅtgärd, 0);
    EXPECT_EQ(w->form().PackageOrder(), order);
    auto* results = Child<QTableWidget>(w, "Resultatlista");
    EXPECT_GE(results->rowCount(), expected + 1);
    // The package's own names as the chosen language shows them.
    for (int p = 1; p <= expected; ++p)
        EXPECT_EQ(results->item(p, 1)->text().toStdString(),
                  ShownMeasureName(sorted.Åtgärd(sorted.Position(p).ValdÅtgärd).Namn, session->services().text))
            << p;
    Child<QPushButton>(w, "Cancel")->click();
}

// The "Favoriter" menu: the settings' favourites as entries; choosing the
// heat-pump package replaces the measures of the copy; "Administrera" adds
// a favourite, which the menu shows once the panel closes and the settings
// keep only after OK.
TEST_F(TotalAnalysMenu, TheFavouritesMenuLoadsAPackageAndOkKeepsTheEditedFavourites) {
    ProgramSettings& settings = session->services().settings;
    StoreFavourites(settings, {{"Kontor", "¤SKN"}, {"5 Bergvärmepumpar", "¤Värmepumpar"}});
    const TotalAnalysClass before = session->project().MeasuresAnalysis;
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->action("mnuSubItem_0"), nullptr);
    EXPECT_EQ(w->action("mnuSubItem_0")->text().toStdString(), "Kontor");
    w->action("mnuSubItem_1")->trigger();
    EXPECT_EQ(w->form().analysis().AntalÅtgärder, 5);
    EXPECT_EQ(Child<QListWidget>(w, "MeasureList")->count(), 5);
    EXPECT_EQ(Child<QLineEdit>(w, "AntalAtgarder")->text(), "5");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(w->form().analysis().Åtgärd(i).typ, 8) << i;
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
    // Stored as a template through "Arkiv".
    const fs::path tpl = tmp.path() / "pumpar.tot";
    ui.scriptText(tpl.string());
    w->action("MnusaveAs")->trigger();
    ASSERT_TRUE(fs::exists(tpl));
    EXPECT_EQ(w->windowTitle().toStdString(), "Total analysis : " + tpl.string());

    w->action("MNUAdminFavorits")->trigger();
    auto* panel = Child<QWidget>(w, "AdminFavorits");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    Shot(w, "TotalAnalys_favourites.png");
    Child<QPushButton>(panel, "AddFav")->click();
    EXPECT_EQ(w->action("mnuSubItem_2"), nullptr);  // the menu follows at closing
    Child<QPushButton>(panel, "AdminFavoritsClose")->click();
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(w->action("mnuSubItem_2"), nullptr);
    EXPECT_EQ(w->action("mnuSubItem_2")->text().toStdString(), "New favourite");
    EXPECT_EQ(FavouritesOf(settings).size(), 2u);
    Child<QPushButton>(w, "ok")->click();
    const FavouriteList kept = FavouritesOf(settings);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].name, "New favourite");
    EXPECT_EQ(session->project().MeasuresAnalysis.AntalÅtgärder, 5);

    // Cancel keeps the settings' favourites as they were.
    TotalAnalys* again = open();
    ASSERT_NE(again, nullptr);
    again->action("mnuSubItem_0")->trigger();
    EXPECT_GT(again->form().analysis().AntalÅtgärder, 5);
    ui.scriptText(tpl.string());
    again->action("mnuLoad")->trigger();
    EXPECT_EQ(again->form().analysis().AntalÅtgärder, 5);
    EXPECT_EQ(Child<QListWidget>(again, "MeasureList")->count(), 5);
    EXPECT_EQ(again->form().NeedsReset, 1);
    again->action("MNUAdminFavorits")->trigger();
    Child<QPushButton>(Child<QWidget>(again, "AdminFavorits"), "AddFav")->click();
    const TotalAnalysClass kept5 = session->project().MeasuresAnalysis;
    Child<QPushButton>(again, "Cancel")->click();
    EXPECT_EQ(FavouritesOf(settings).size(), 3u);
    EXPECT_TRUE(session->project().MeasuresAnalysis == kept5);
}

}  // namespace
}  // namespace kd7

#include "analysis/gui/TotalAnalysAddBrukstid.h"

namespace kd7 {
namespace {

TEST(TotalAnalysAddBrukstidWindow, ARepeatedServiceLifeKeepsTheWindowOpen) {
    ScriptedUserDialogs ui;
    TotalAnalysClass a;
    a.AntalBrukstider = 3;
    a.BrukstidsTid(1) = 15;
    a.BrukstidsTid(2) = 20;
    a.BrukstidsTid(3) = 40;
    const int before = a.AntalBrukstider;
    TotalAnalysAddBrukstid w(a, ui);
    w.show();
    QSignalSpy added(&w, &TotalAnalysAddBrukstid::added);
    auto* years = Child<QLineEdit>(&w, "BrukstiderArText");
    EXPECT_EQ(years->text(), "0");
    years->setText("20");
    Child<QPushButton>(&w, "ok")->click();
    EXPECT_TRUE(ui.saidContaining("Brukstiden 20 finns redan!"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(a.AntalBrukstider, before);
    years->setText("30");
    Child<QPushButton>(&w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).toInt(), before + 1);
    EXPECT_EQ(a.BrukstidsTid(before + 1), 30.0f);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The window over the hooks the other analysis windows fill: the editor
// gets the working copy and the measure's number (0 for a new one), the
// result window opens after a finished run only, and without a hook the
// button says so.
TEST_F(TotalAnalysMenu, TheHooksGetTheWorkingCopy) {
    OneRoofMeasure(session->project().MeasuresAnalysis, "0.5");
    int results = 0;
    std::vector<int> edited;
    TotalAnalysServices s;
    s.session = session.get();
    s.sessions = HeadlessJobSessions(test::QuietOptions());
    s.threads = 1;
    s.editMeasure = [&](QWidget*, TotalAnalysClass& a, int m) {
        edited.push_back(m);
        if (m != 0) return false;
        a.Add().Namn = "Ny";
        return true;
    };
    s.showResults = [&](QWidget*, TotalAnalysClass& a) {
        ++results;
        EXPECT_GT(a.AntalImplementeringar, 0);
    };
    TotalAnalys w(std::move(s));
    w.show();
    auto* list = Child<QListWidget>(&w, "MeasureList");
    Child<QPushButton>(&w, "Add")->click();
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text().toStdString(), "2 - Ny");
    list->setCurrentRow(0);
    Child<QPushButton>(&w, "Edit")->click();
    EXPECT_EQ(edited, (std::vector<int>{0, 1}));
    // "Lägg in dessa data i KD7" with no line does nothing.
    list->setCurrentRow(-1);
    Child<QPushButton>(&w, "GoTox")->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(RunToEnd(&w, 900));
    EXPECT_EQ(results, 1);
    ui.clear();
    w.action("MNU_Profitability")->trigger();
    EXPECT_TRUE(ui.saidContaining("Not available yet"));
    Child<QPushButton>(&w, "Cancel")->click();
    EXPECT_EQ(session->project().MeasuresAnalysis.AntalÅtgärder, 1);
}

// The main window hands the analysis window the real measure editor, result
// window and profitability calculator: the editor's OK renames the measure
// in the working copy only, the finished run opens the result window with
// its steps, and the calculator lists the run's package.
TEST_F(TotalAnalysMenu, TheMenuWindowOpensTheEditorTheResultsAndTheCalculator) {
    TotalAnalysClass& pa = OneRoofMeasure(session->project().MeasuresAnalysis, "0.1");
    const TotalAnalysClass before = pa;

    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    auto* list = Child<QListWidget>(w, "MeasureList");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    bool editorSeen = false;
    QTimer::singleShot(0, [&] {
        auto* e = qobject_cast<TotalAnalysAtgard*>(QApplication::activeModalWidget());
        editorSeen = e != nullptr;
        if (!e) return;
        auto* name = e->findChild<QLineEdit*>("Namn");
        if (name) {
            name->selectAll();
            QTest::keyClicks(name, "Nytt tak");
        }
        if (auto* ok = e->findChild<QPushButton*>("ok")) ok->click();
    });
    Child<QPushButton>(w, "Edit")->click();
    EXPECT_TRUE(editorSeen);
    EXPECT_EQ(w->form().analysis().Åtgärd(1).Namn, "Nytt tak");
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);

    ASSERT_TRUE(RunToEnd(w, 900));
    auto* results = w->findChild<TotalAnalysResultat*>("TotalAnalysResultat");
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    // The reference row and at least the step of the one measure.
    EXPECT_GE(results->table1()->rowCount(), 2);
    Shot(results, "TotalAnalys_results_from_menu.png");

    ui.clear();
    w->action("MNU_Profitability")->trigger();
    EXPECT_FALSE(ui.saidContaining("Not available yet"));
    auto* calc = w->findChild<ProfitabilityWindow*>();
    ASSERT_NE(calc, nullptr);
    EXPECT_GE(calc->table()->rowCount(), 1);
    Shot(calc, "TotalAnalys_profitability_from_menu.png");

    // The outputs: a sheet on the clipboard, the outside tool's file, the
    // workbook and the report into files the user names, the preview panel.
    QGuiApplication::clipboard()->clear();
    w->action("MNU_Copy_BA_Energy")->trigger();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    ui.clear();
    Child<QPushButton>(w, "ToBelok")->click();
    EXPECT_FALSE(ui.saidContaining("Not available yet"));
    EXPECT_TRUE(fs::exists(tmp.path() / "data" / kBelokFileName)) << (ui.messages().empty() ? std::string() : ui.messages().back());
    const fs::path book = tmp.path() / "analys.xlsx";
    ui.scriptText(book.string());
    Child<QPushButton>(w, "ToExcel_1")->click();
    EXPECT_TRUE(fs::exists(book));
    const fs::path pdf = tmp.path() / "Totalkoncept.pdf";
    ui.scriptText(pdf.string());
    w->action("MNU_Print_Report")->trigger();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_NE(test::Shell("pdftotext -layout '" + pdf.string() + "' -").find("Nytt tak"), std::string::npos);
    Child<QPushButton>(w, "ToExcel_0")->click();
    auto* preview = w->findChild<QWidget*>("PreView_Excel");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());

    Child<QPushButton>(w, "Cancel")->click();
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);
}

// The workbook preview's row before the measures is the building as the run
// found it (it showed zeros): its energies as the run's reference row holds
// them, and "–" where only a measure has a figure (its savings, life,
// investment and rates). The run and the preview are pressed with the mouse.
TEST_F(TotalAnalysMenu, ThePreviewShowsTheBuildingBeforeTheMeasures) {
    OneRoofMeasure(session->project().MeasuresAnalysis, "0.1");
    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    QSignalSpy ended(w, &TotalAnalys::runEnded);
    auto* run = Child<QPushButton>(w, "AutoAnalyse_0");
    ASSERT_TRUE(run->isVisible());
    QTest::mouseClick(run, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(900 * 1000));
    QCoreApplication::processEvents();
    auto* toPreview = Child<QPushButton>(w, "ToExcel_0");
    ASSERT_TRUE(toPreview->isVisible());
    QTest::mouseClick(toPreview, Qt::LeftButton);
    auto* grid = w->findChild<QTableWidget*>("PreView_ExcelLabel");
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->rowCount(), 2);
    const auto& reference = w->form().analysis().Position(0).rows;
    auto cell = [&](int column) {
        const QTableWidgetItem* item = grid->item(0, column - 1);
        return item ? item->text().toStdString() : std::string();
    };
    auto number = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    };
    // Columns 5, 7, 9, 11, 13: kinds 11 to 15 (district heat, electric heat,
    // the chillers', the other electricity, other fuels); 14 is never 0.
    const double other = reference[14][TotalAnalysPosition::EnergiResult];
    ASSERT_GT(other, 0);
    EXPECT_NEAR(number(cell(11)), other, 0.01 * other);
    EXPECT_NEAR(number(cell(5)), reference[11][TotalAnalysPosition::EnergiResult],
                0.01 * reference[11][TotalAnalysPosition::EnergiResult] + 0.5);
    for (int column : {3, 4, 6, 8, 12, 17, 18}) EXPECT_EQ(cell(column), "–") << "column " << column;
    // The first measure's row keeps its own figures.
    EXPECT_NE(grid->item(1, 10)->text().toStdString(), "–");
    QTest::mouseClick(Child<QPushButton>(w, "Cancel"), Qt::LeftButton);
}

// "Totalanalys", a measure and "Ändra", as a user goes: the editor's
// Avbryt leaves the measure, "Lägg till" with Avbryt adds none, its OK
// changes the window's copy only, and the window's OK takes the edited
// measure into the project.
TEST_F(TotalAnalysMenu, TheMeasureEditorsOkReachesTheProjectWithTheWindowsOk) {
    TotalAnalysClass& pa = OneRoofMeasure(session->project().MeasuresAnalysis, "0.1", 100);
    const TotalAnalysClass before = pa;

    TotalAnalys* w = open();
    ASSERT_NE(w, nullptr);
    auto* list = Child<QListWidget>(w, "MeasureList");
    ASSERT_EQ(list->count(), 1);
    // Types a name and an investment into the editor a click opens, then
    // presses `button` there.
    auto edit = [&](const char* opener, const char* name, const char* cost, const char* button) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* e = qobject_cast<TotalAnalysAtgard*>(QApplication::activeModalWidget());
            seen = e != nullptr;
            if (!e) return;
            EXPECT_TRUE(e->isVisible());
            for (auto [box, text] : {std::pair{"Namn", name}, std::pair{"ÅKostnad", cost}}) {
                auto* b = e->findChild<QLineEdit*>(QString::fromUtf8(box));
                EXPECT_NE(b, nullptr) << box;
                if (!b) continue;
                b->selectAll();
                QTest::keyClicks(b, QString::fromUtf8(text));
            }
            if (auto* b = e->findChild<QPushButton*>(button)) b->click();
        });
        Child<QPushButton>(w, opener)->click();
        return seen;
    };
    // The window's copy as it opened (opening fills some of its own fields).
    const TotalAnalysClass opened = w->form().analysis();
    list->setCurrentRow(0);
    EXPECT_TRUE(edit("Edit", "Avbrutet", "5", "Cancel"));
    EXPECT_TRUE(w->form().analysis() == opened);
    EXPECT_TRUE(edit("Add", "Ny", "7", "Cancel"));
    EXPECT_EQ(w->form().analysis().AntalÅtgärder, 1);
    EXPECT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    EXPECT_TRUE(edit("Edit", "Nytt tak", "2500", "ok"));
    EXPECT_EQ(w->form().analysis().Åtgärd(1).Namn, "Nytt tak");
    EXPECT_FLOAT_EQ(w->form().analysis().Åtgärd(1).kostnad, 2500);
    EXPECT_EQ(list->item(0)->text().toStdString(), "1 - Nytt tak");
    EXPECT_TRUE(session->project().MeasuresAnalysis == before);

    Child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("TotalAnalys"), nullptr);
    EXPECT_EQ(main->findChild<TotalAnalys_Reset*>(), nullptr);  // no run, no building to choose
    EXPECT_TRUE(main->isVisible());
    const TotalAnalysClass& stored = session->project().MeasuresAnalysis;
    ASSERT_EQ(stored.AntalÅtgärder, 1);
    EXPECT_EQ(stored.Åtgärd(1).Namn, "Nytt tak");
    EXPECT_FLOAT_EQ(stored.Åtgärd(1).kostnad, 2500);
    EXPECT_EQ(stored.Åtgärd(1).typ, 4);
    EXPECT_TRUE(session->Changed());
}

// The reset window and what it says when it loads the building back, in
// the chosen language only: a facade and a window measure of sub-types
// without a handling, both ticked, are told as the building is loaded.
struct ResetLanguageCase {
    const char* file;
    test::ShownLanguage shown;
};

struct ResetLanguage : test::DesktopOverSession, ::testing::WithParamInterface<ResetLanguageCase> {
    ResetLanguage() { languageFile = GetParam().file; }
};

TEST_P(ResetLanguage, TheWindowAndItsNoticesSpeakTheChosenLanguageOnly) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.SetAntalÅtgärder(0);
    pa.SetAntalÅtgärder(2);
    pa.Åtgärd(1).Namn = "M1";
    pa.Åtgärd(1).typ = 2;
    pa.Åtgärd(1).UnderTyp = 6;
    pa.Åtgärd(2).Namn = "M2";
    pa.Åtgärd(2).typ = 3;
    pa.Åtgärd(2).UnderTyp = 2;
    TotalAnalys_Reset::Buildings b{session->project(), session->project(), session->services().settings.GS(),
                                   session->services().settings.GS()};
    auto* r = new TotalAnalys_Reset(*session, std::move(b), true, {}, nullptr, main.get());
    r->setAttribute(Qt::WA_DeleteOnClose);
    r->show();
    std::vector<test::ShownText> shown = test::WindowTexts(*r, "TotalAnalys_Reset");
    // The building the run started from, a word the lists do not hold.
    EXPECT_EQ(Child<QPushButton>(r, "ValAvByggnadDo_0")->text().toStdString(),
              GetParam().shown == test::ShownLanguage::English ? "Original" : "Orginal");
    Child<QPushButton>(r, "ValAvByggnadDo_2")->click();
    for (const test::ShownText& t : test::WindowTexts(*r, "TotalAnalys_Reset measures")) shown.push_back(t);
    auto* list = Child<QListWidget>(r, "Atg");
    ASSERT_EQ(list->count(), 2);
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
    const std::size_t from = ui.said().size();
    Child<QPushButton>(r, "ok")->click();
    const std::vector<test::ShownText> said = test::SaidTexts(ui, from, "TotalAnalys_Reset");
    const std::string told = GetParam().shown == test::ShownLanguage::English ? "Cannot interpret. Sub-type no. "
                                                                              : "Kan inte tolka. undetyp nr ";
    EXPECT_EQ(std::count_if(said.begin(), said.end(), [&](const test::ShownText& t) { return t.text.rfind(told, 0) == 0; }), 2)
        << "both measures are told";
    shown.insert(shown.end(), said.begin(), said.end());
    for (const std::string& line : test::ForeignTexts(shown, GetParam().shown, {"M1", "M2"})) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Languages, ResetLanguage,
                         ::testing::Values(ResetLanguageCase{"english.cod", test::ShownLanguage::English},
                                           ResetLanguageCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == test::ShownLanguage::English ? "English"
                                                                                                  : "Swedish");
                         });

// The measures window in the chosen language only: its title, a refused
// count with its message's title, the progress line after each calculation
// of a run, and the run panel with its results.
struct RunLanguage : test::DesktopOverSession, ::testing::WithParamInterface<ResetLanguageCase> {
    RunLanguage() {
        languageFile = GetParam().file;
        mainWindowDialogs = true;
    }
};

TEST_P(RunLanguage, TheTitleTheProgressLineAndTheMessagesSpeakTheChosenLanguageOnly) {
    const bool english = GetParam().shown == test::ShownLanguage::English;
    const std::string title = english ? "Total analysis" : "Totalanalys";
    OneRoofMeasure(session->project().MeasuresAnalysis, "0.5", 1);
    main->item("MNU_Total")->trigger();
    auto* w = qobject_cast<TotalAnalys*>(main->programWindow("TotalAnalys"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), title);
    std::vector<test::ShownText> shown = test::WindowTexts(*w, "TotalAnalys");
    // The menus, and the favourites panel they open.
    for (QMenu* m : w->findChildren<QMenu*>()) shown.push_back({"TotalAnalys menu", m->title().toStdString()});
    for (QAction* a : w->findChildren<QAction*>()) shown.push_back({"TotalAnalys menu item", a->text().toStdString()});
    // The settings' standard analyses, under the names the settings were made with, in the language.
    ASSERT_NE(w->action("mnuSubItem_5"), nullptr);
    EXPECT_EQ(w->action("mnuSubItem_5")->text().toStdString(),
              english ? "Standard analysis, older schools" : "Standardanalys äldre skolor");
    EXPECT_EQ(w->action("mnuSubItem_6")->text().toStdString(), english ? "5 ground-source heat pumps" : "5 Bergvärmepumpar");
    w->action("MNUAdminFavorits")->trigger();
    for (const test::ShownText& t : test::WindowTexts(*w, "TotalAnalys favourites")) shown.push_back(t);
    Child<QPushButton>(Child<QWidget>(w, "AdminFavorits"), "AdminFavoritsClose")->click();

    // The delete and copy questions, answered No.
    std::size_t from = ui.said().size();
    Child<QListWidget>(w, "MeasureList")->setCurrentRow(0);
    ui.scriptAnswer(AnswerNo);
    Child<QPushButton>(w, "Delete")->click();
    ui.scriptAnswer(AnswerNo);
    Child<QPushButton>(w, "Clone_Command")->click();
    const std::vector<test::ShownText> asked = test::SaidTexts(ui, from, "TotalAnalys questions");
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].text, english ? "Do you want to delete measure no. 1 (Tak)" : "Vill du ta bort åtgärd nr 1 (Tak)");
    shown.insert(shown.end(), asked.begin(), asked.end());
    ASSERT_EQ(w->form().analysis().AntalÅtgärder, 1);

    // "-" is no measure, "-1" is refused, then one measure again.
    from = ui.said().size();
    auto* count = Child<QLineEdit>(w, "AntalAtgarder");
    count->clear();
    QTest::keyClicks(count, "-1");
    const std::vector<test::ShownText> said = test::SaidTexts(ui, from, "TotalAnalys count");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1].text, title);
    shown.insert(shown.end(), said.begin(), said.end());
    count->clear();
    QTest::keyClicks(count, "1");
    ASSERT_EQ(w->form().analysis().AntalÅtgärder, 1);

    auto* progress = Child<QLabel>(w, "RunindicSiff");
    std::vector<std::string> lines;
    QObject::connect(w, &TotalAnalys::calculationDone, w,
                     [&](int, int) { lines.push_back(progress->text().toStdString()); });
    ASSERT_TRUE(RunToEnd(w, 900));
    ASSERT_FALSE(lines.empty());
    const std::string done = english ? "Analysis done = " : "Genomförd analys = ";
    for (const std::string& l : lines) {
        EXPECT_EQ(l.rfind(done, 0), 0u) << l;
        shown.push_back({"TotalAnalys progress", l});
    }
    for (const test::ShownText& t : test::WindowTexts(*w, "TotalAnalys run")) shown.push_back(t);
    // The favourites are the settings' names, the standard ones among them.
    std::vector<std::string> names = {"Tak"};
    for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant; ++k)
        names.push_back(ProgramSettings::TotalAnalys_StdFav_Name(k));
    for (const std::string& line : test::ForeignTexts(shown, GetParam().shown, names)) ADD_FAILURE() << line;
}

// "Importera textfil" on the "Arkiv" menu: a cancelled dialog changes
// nothing; a cost file's lines become the measures, a short line is told and
// skipped; a file of more lines than an analysis holds is told and changes
// nothing. Everything said is in the chosen language.
TEST_P(RunLanguage, TheCostImportReplacesTheMeasuresAndSpeaksTheChosenLanguage) {
    const bool english = GetParam().shown == test::ShownLanguage::English;
    session->project().MeasuresAnalysis.Set_Kontor_Nybyggnation(session->project().building.Bv_Roof(0));
    main->item("MNU_Total")->trigger();
    auto* w = qobject_cast<TotalAnalys*>(main->programWindow("TotalAnalys"));
    ASSERT_NE(w, nullptr);
    QAction* import = w->action("MNUImportText");
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->text().toStdString(), english ? "Import text file" : "Importera textfil");
    const int before = w->form().analysis().AntalÅtgärder;
    ASSERT_GT(before, 3);

    std::size_t from = ui.said().size();
    ui.scriptCancel();
    import->trigger();
    EXPECT_EQ(w->form().analysis().AntalÅtgärder, before);
    std::vector<test::ShownText> shown = test::SaidTexts(ui, from, "TotalAnalys import");
    ASSERT_EQ(shown.size(), 2u);  // the dialog's title and its file types
    EXPECT_EQ(shown[0].text, english ? "Import text file" : "Importera textfil");

    const fs::path costs = tmp.path() / "kostnader.txt";
    {
        std::ofstream out(costs, std::ios::binary);
        out << Utf8ToCp1252("Tilläggsisolering\t250000\tkr\tfasader\tMineralull 100 mm\r\n"
                            "Fönsterbyte\t2\tMkr\tfönster\tU 1,0\r\n"
                            "kort rad\t5\r\n");
    }
    from = ui.said().size();
    ui.scriptText(costs.string());
    import->trigger();
    const TotalAnalysClass& a = w->form().analysis();
    ASSERT_EQ(a.AntalÅtgärder, 2);
    EXPECT_EQ(a.Åtgärd(1).Namn, "Tilläggsisolering");
    EXPECT_FLOAT_EQ(a.Åtgärd(1).kostnad, 250);  // 250 000 kr in kkr
    EXPECT_EQ(a.Åtgärd(2).Beskrivning, "U 1,0");
    EXPECT_FLOAT_EQ(a.Åtgärd(2).kostnad, 2000);  // 2 Mkr in kkr
    EXPECT_EQ(Child<QListWidget>(w, "MeasureList")->count(), 2);
    EXPECT_TRUE(ui.saidContaining(english ? "Line 3 has 2 fields, not five, and was skipped."
                                          : "Rad 3 har 2 fält, inte fem, och hoppades över."));
    for (const test::ShownText& t : test::SaidTexts(ui, from, "TotalAnalys import")) shown.push_back(t);

    const fs::path tooLong = tmp.path() / "lång.txt";
    {
        std::ofstream out(tooLong, std::ios::binary);
        for (int i = 0; i < 300; ++i) out << "a\t1\tkkr\ttak\tb\r\n";
    }
    from = ui.said().size();
    ui.scriptText(tooLong.string());
    import->trigger();
    EXPECT_EQ(w->form().analysis().AntalÅtgärder, 2);
    EXPECT_TRUE(ui.saidContaining(english ? "The file has 300 lines; an analysis holds at most 255 measures."
                                          : "Filen har 300 rader; en analys rymmer högst 255 åtgärder."));
    for (const test::ShownText& t : test::SaidTexts(ui, from, "TotalAnalys import")) shown.push_back(t);
    for (const std::string& line : test::ForeignTexts(shown, GetParam().shown, {})) ADD_FAILURE() << line;
    Child<QPushButton>(w, "Cancel")->click();
}

// The captions of the method, options and prices pages as the user reads
// them, each page reached by its button: spelt right in either language.
TEST_P(RunLanguage, TheMethodOptionsAndPricesCaptionsAreSpeltRight) {
    const bool english = GetParam().shown == test::ShownLanguage::English;
    main->item("MNU_Total")->trigger();
    auto* w = qobject_cast<TotalAnalys*>(main->programWindow("TotalAnalys"));
    ASSERT_NE(w, nullptr);
    auto* pages = Child<QStackedWidget>(w, "Panels");
    const auto press = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); };
    std::vector<test::ShownText> shown = test::WindowTexts(*w, "TotalAnalys");
    EXPECT_EQ(Child<QRadioButton>(w, "Analysmetod_1")->text().toStdString(),
              english ? "Analysis of a composed building" : "Analys på sammansatt byggnad");
    EXPECT_EQ(Child<QCheckBox>(w, "BatchFile")->text().toStdString(),
              english ? "Load combined-run data from a file" : "Hämta samkörningsdata från fil");

    press(Child<QPushButton>(w, "Option_Command"));
    ASSERT_EQ(pages->currentWidget()->objectName(), "Options");
    EXPECT_EQ(Child<QGroupBox>(w, "HeatStopFrame")->title().toStdString(),
              english ? "When the heat-production analyses are to stop" : "När värmeproduktionsanalyser skall stoppas");
    press(Child<QPushButton>(w, "OptionCancel"));
    press(Child<QPushButton>(w, "Priser_Command"));
    ASSERT_EQ(pages->currentWidget()->objectName(), "FrameForPrices");
    EXPECT_EQ(Child<QCheckBox>(w, "UsePrice_OffHeat")->text().toStdString(),
              english ? "Use the prices given under each heating part" : "Använd priser som finns under varje uppvärmningsdel");
    for (const test::ShownText& t : test::WindowTexts(*w, "TotalAnalys prices")) shown.push_back(t);
    for (const test::ShownText& t : shown)
        for (const char* typo : {"samansatt", "smkörning", "uppvärming", "ånalys", "i under"})
            EXPECT_EQ(t.text.find(typo), std::string::npos) << t.where << ": " << t.text;
    press(Child<QPushButton>(w, "PriceCancel"));
    press(Child<QPushButton>(w, "Cancel"));
}

INSTANTIATE_TEST_SUITE_P(Languages, RunLanguage,
                         ::testing::Values(ResetLanguageCase{"english.cod", test::ShownLanguage::English},
                                           ResetLanguageCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == test::ShownLanguage::English ? "English"
                                                                                                  : "Swedish");
                         });

}  // namespace
}  // namespace kd7
