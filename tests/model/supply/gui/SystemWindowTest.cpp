// The heat-production system editor offscreen through the desktop program:
// opened from the developer launcher ("TEST AV NYA MENYER") over a
// calculated default project, configurations switched, trials run in their
// worker, and OK. A lower efficiency typed into the simple panel buys more
// energy for the same heat, as a hand calculation says; Cancel after trials
// leaves the project's set and results as they were. Screenshots of the three
// configurations and both unit panels go to the test output.
#include "model/supply/gui/SystemWindow.h"

#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/UnitFiles.h"
#include "platform/AtomicFile.h"

#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/LanguageTable.h"
#include "ui/MainWindow.h"
#include "ui/TestFunctionForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

template <class W>
W* Child(QWidget& w, const char* name) {
    auto* c = w.findChild<W*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Waits for the trial in the worker and its grid.
bool TrialsDone(SystemWindow& w) {
    QElapsedTimer t;
    t.start();
    while (w.editor().TrialPending() && t.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return !w.editor().TrialPending();
}

double Number(QWidget& w, const char* label) {
    QLabel* l = Child<QLabel>(w, label);
    return l ? l->text().toDouble() : NAN;
}

struct SystemWindowFixture : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        ProgramSettings& settings = session->services().settings;
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices w;
        w.session = session.get();
        w.settings = &settings;
        w.texts = texts.get();
        main = std::make_unique<MainWindow>(w);
        main->show();
    }
    const Primärenergi& set() const { return session->project().supply.EnergySupply; }
    const Primärenergi& run() const { return session->project().run.SupplyRun.EnergySupply; }

    SystemWindow* open() {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible());
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        EXPECT_NE(launcher, nullptr);
        if (!launcher) return nullptr;
        QPushButton* b = Child<QPushButton>(*launcher, "Meny_21");
        if (!b) return nullptr;
        EXPECT_EQ(b->text(), "System");  // language text 3545
        b->click();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<SystemWindow*>(main->programWindow("System"));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(TrialsDone(*w));
        }
        return w;
    }
};

TEST_F(SystemWindowFixture, ConfigurationsTrialsAndOkReachTheProjectWithAHandCalculatedFuel) {
    ASSERT_EQ(set().NrOfUnits, 1);
    const PrimärEnergiUnits& unit = *set().Unit(1);
    const float efficiency = unit.Efficiency, perUnit = unit.Energy;
    ASSERT_GT(efficiency, 0.5f);
    const double delivered = run().Energy(0, 0, 2, 1);
    const double bought = run().Energy(0, 0, 3, 1);
    ASSERT_GT(delivered, 1.0);

    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The default set is not "advanced": one source, the frames hidden.
    EXPECT_EQ(w->editor().Configuration(), 0);
    EXPECT_FALSE(Child<QWidget>(*w, "SystemFrame")->isVisible());
    EXPECT_TRUE(Child<QWidget>(*w, "System1")->isVisible());
    // Panel 1's trial shows the project's own year: the whole set's heat and fuel.
    EXPECT_NEAR(Number(*w, "System1text_13") + Number(*w, "System1text_17"), std::round(delivered), 2.0);
    EXPECT_NEAR(Number(*w, "System1text_25") + Number(*w, "System1text_29"), std::round(bought), 2.0);
    Shot(*w, "system-editor-one-source.png");

    Child<QCheckBox>(*w, "Advanced")->click();
    EXPECT_TRUE(Child<QWidget>(*w, "SystemFrame")->isVisible());
    Child<QRadioButton>(*w, "SystemOption_1")->click();
    ASSERT_TRUE(TrialsDone(*w));
    EXPECT_TRUE(Child<QWidget>(*w, "System2")->isVisible());
    EXPECT_EQ(Child<QLineEdit>(*w, "UnitNr")->text(), "2");
    Shot(*w, "system-editor-two-sources.png");
    Child<QRadioButton>(*w, "SystemOption_2")->click();
    ASSERT_TRUE(TrialsDone(*w));
    EXPECT_TRUE(Child<QWidget>(*w, "System3")->isVisible());
    Shot(*w, "system-editor-any-number.png");
    // The trials left the project's set and results alone.
    EXPECT_EQ(set().NrOfUnits, 1);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), bought, 1e-6 * bought);

    // Back to one source; the simple panel gets efficiency 0.5.
    Child<QRadioButton>(*w, "SystemOption_0")->click();
    ASSERT_TRUE(TrialsDone(*w));
    Child<QPushButton>(*w, "UnitOptionSet_2")->click();
    SystemUnitPanel* p = w->unitPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->objectName(), "UnitOptionSim");
    QLineEdit* eff = Child<QLineEdit>(*p, "SEffi");
    eff->selectAll();
    QTest::keyClicks(eff, "0,5");
    Shot(*p, "system-editor-simple-panel.png");
    Child<QPushButton>(*p, "Avancerat")->click();
    EXPECT_EQ(p->objectName(), "UnitOption");
    EXPECT_EQ(Child<QLineEdit>(*p, "SEffi")->text(), "0,5");
    Shot(*p, "system-editor-advanced-panel.png");
    Child<QPushButton>(*p, "simple")->click();
    Child<QPushButton>(*p, "UnitOptionOk")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TrialsDone(*w));
    EXPECT_EQ(w->unitPanel(), nullptr);
    // The trial's fuel is the same heat over the new efficiency; the project is untouched.
    const double trialFuel = Number(*w, "System1text_25") + Number(*w, "System1text_29");
    EXPECT_TRUE(w->editor().TrialMessage().empty()) << w->editor().TrialMessage();
    EXPECT_EQ(w->editor().Configuration(), 0);
    EXPECT_EQ(w->editor().WorkSet.Unit(1)->Prior, set().Unit(1)->Prior);
    EXPECT_NEAR(trialFuel, delivered / (0.5 * perUnit), 2.0 + 1e-4 * delivered);
    EXPECT_FLOAT_EQ(set().Unit(1)->Efficiency, efficiency);

    Child<QPushButton>(*w, "OkGen")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("System"), nullptr);
    EXPECT_FLOAT_EQ(set().Unit(1)->Efficiency, 0.5f);
    EXPECT_EQ(set().Advanced, 1);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    // Recalculated: the heat is the building's, the fuel for it 1/0.5 of it.
    EXPECT_NEAR(run().Energy(0, 0, 2, 1), delivered, 1e-4 * delivered);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), delivered / (0.5 * perUnit), 1e-4 * delivered);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), bought * efficiency / 0.5, 1e-3 * bought);
}

TEST_F(SystemWindowFixture, CancelAfterTrialsLeavesTheSetAndTheResults) {
    const Primärenergi before = set();
    const ResultState results = session->project().results;
    const bool changed = session->Changed();
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    Child<QCheckBox>(*w, "Advanced")->click();
    Child<QRadioButton>(*w, "SystemOption_2")->click();
    Child<QPushButton>(*w, "Update_3")->click();
    ASSERT_TRUE(TrialsDone(*w));
    EXPECT_GE(w->editor().TrialsRun(), 2);
    Child<QPushButton>(*w, "Cancelgen")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("System"), nullptr);
    EXPECT_TRUE(set() == before);
    EXPECT_TRUE(session->project().results == results);
    EXPECT_EQ(session->Changed(), changed);
}

TEST_F(SystemWindowFixture, SharedFuelKindAndPrioritiesReachTheFileAndTheHeatSupplyEditor) {
    // Each circuit on its own (the heat-supply editor's work mode 1), so the
    // three ranks are three levels there too.
    session->project().supply.EnergySupply.Unit(1)->Connect = 1;
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    Child<QCheckBox>(*w, "Advanced")->click();
    Child<QRadioButton>(*w, "SystemOption_1")->click();
    ASSERT_TRUE(TrialsDone(*w));
    QCheckBox* same = Child<QCheckBox>(*w, "SamePrimEnergi");
    ASSERT_TRUE(same->isVisible());
    same->click();
    // Source 2 and the total row count their fuel in source 1's unit.
    const QString sort1 = Child<QLabel>(*w, "System2text_37")->text();
    EXPECT_EQ(Child<QLabel>(*w, "System2text_73")->text(), sort1);
    EXPECT_EQ(Child<QLabel>(*w, "System2text_76")->text(), sort1);
    EXPECT_TRUE(Child<QLabel>(*w, "System2text_81")->isVisible());
    // Source 2's panel covers its fuel unit.
    Child<QPushButton>(*w, "UnitOptionSet_4")->click();
    SystemUnitPanel* p = w->unitPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Child<QLabel>(*p, "HidesortL")->isVisible());
    EXPECT_FALSE(Child<QLineEdit>(*p, "FuelSort")->isVisible());
    Child<QPushButton>(*p, "UnitOptionCancel")->click();
    QCoreApplication::processEvents();
    // Source 1: hot water first, then radiators, then ventilation.
    Child<QPushButton>(*w, "UnitOptionSet_3")->click();
    p = w->unitPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Child<QLabel>(*p, "HidesortL")->isVisible());
    EXPECT_EQ(Child<QLabel>(*p, "PriorName_0")->text(), "Radiatorer");
    Child<QPushButton>(*p, "Chorc_1")->click();  // ranks 2 and 3
    Child<QPushButton>(*p, "Chorc_0")->click();  // ranks 1 and 2
    EXPECT_EQ(Child<QLabel>(*p, "PriorName_0")->text(), "Varmvatten");
    EXPECT_EQ(Child<QLabel>(*p, "PriorName_1")->text(), "Radiatorer");
    EXPECT_EQ(Child<QLabel>(*p, "PriorName_2")->text(), "Ventilation");
    Child<QCheckBox>(*p, "PrioUse_2")->click();  // ventilation not served
    Child<QPushButton>(*p, "UnitOptionOk")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TrialsDone(*w));
    Child<QPushButton>(*w, "OkGen")->click();
    QCoreApplication::processEvents();

    ASSERT_EQ(set().NrOfUnits, 2);
    EXPECT_EQ(set().SamePrimEnergi, 1);
    const PrimärEnergiUnits& u = *set().Unit(1);
    EXPECT_EQ(u.Prior(1, 3), 1);
    EXPECT_EQ(u.Prior(2, 1), 1);
    EXPECT_EQ(u.Prior(3, 2), 0);
    EXPECT_EQ(u.Prior(1, 1) + u.Prior(1, 2) + u.Prior(2, 2) + u.Prior(2, 3) + u.Prior(3, 1) + u.Prior(3, 3), 0);

    // The heat-supply editor shows the same ranks for the unit.
    QAction* supply = main->item("MNU_HeatGeneration");
    ASSERT_NE(supply, nullptr);
    supply->trigger();
    auto* hs = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
    ASSERT_NE(hs, nullptr);
    // Its list's first line is source 1.
    hs->editor().Select(0);
    hs->refresh();
    ASSERT_EQ(hs->editor().CurrentUnitNr, 1);
    EXPECT_EQ(hs->editor().CurrentUnit.Prior, set().Unit(1)->Prior);
    const PriorityPanel& panel = hs->editor().Priorities;
    EXPECT_EQ(panel.Box(1, 3), 1);
    EXPECT_EQ(panel.Box(2, 1), 1);
    EXPECT_EQ(panel.Box(3, 2), 0);
    hs->reject();
    QCoreApplication::processEvents();

    // The flag survives saving and opening the project.
    const auto file = tmp.path() / "shared.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    session->project().supply.EnergySupply.SamePrimEnergi = 0;
    ASSERT_TRUE(session->OpenFile(file, false));
    EXPECT_EQ(set().SamePrimEnergi, 1);
    EXPECT_EQ(set().NrOfUnits, 2);
    EXPECT_EQ(set().Unit(1)->Prior(1, 3), 1);
}

}  // namespace
// A stored unit: listed from the unit directory, fetched into source 1
// through the stored-unit frame, tested at a typed temperature, saved as a
// new file and, after OK, calculated by the project.
TEST_F(SystemWindowFixture, AStoredUnitIsFetchedTestedSavedAndReachesTheProject) {
    const double delivered = run().Energy(0, 0, 2, 1);
    ASSERT_GT(delivered, 1.0);
    const std::filesystem::path units = tmp.path() / "units";
    std::filesystem::create_directories(units);
    // The stored unit: the project's boiler at efficiency 0.5, with an
    // efficiency characteristic from (-20 °C, 4 kW, 0.8) over (0 °C, 8 kW,
    // 0.85) to (10 °C, 10 kW, 0.9).
    auto stored = std::make_unique<PrimärEnergiUnits>(*set().Unit(1));
    stored->Name = "Lagrad panna";
    stored->Efficiency = 0.5f;
    stored->MinTempE = -20;
    stored->MaxTempE = 10;
    stored->MinPower = 4;
    stored->MaxPower = 10;
    stored->MinEffi = 0.8f;
    stored->MaxEffi = 0.9f;
    // The section files the point values by their own counts.
    stored->NrOfSetPointE = stored->NrOfSetPointPW = stored->NrOfSetPointEf = 1;
    stored->TempE(1) = 0;
    stored->POwer(1) = 8;
    stored->Effi(1) = 0.85f;
    std::string message;
    ASSERT_TRUE(SaveHeatPlantFile(*stored, units / "panna.kd7heatp", message)) << message;
    WriteFileAtomic(units / "annan.kd7heatp", std::string("inte en enhet\r\n"));
    WriteFileAtomic(units / "trasig.txt", std::string("KD7 HEATPLANT FILE\r\nEffekt abc\r\n"));

    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->setUnitFolder(QString::fromStdString(units.string()));
    QString chosen;
    w->setFileChooser([&](bool) { return chosen; });

    // "Ändra" of source 1: "Nytt" and the one unit file.
    Child<QPushButton>(*w, "Change_2")->click();
    QDialog* frame = w->changeFrame();
    ASSERT_NE(frame, nullptr);
    QListWidget* list = Child<QListWidget>(*frame, "BaseEnergyProd");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Nytt");
    EXPECT_EQ(list->item(1)->text(), "Lagrad panna");
    EXPECT_FALSE(Child<QPushButton>(*frame, "ChangeOk")->isEnabled());
    Shot(*frame, "system-editor-stored-units.png");
    list->setCurrentRow(1);
    Child<QPushButton>(*frame, "ChangeOk")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TrialsDone(*w));
    EXPECT_EQ(w->changeFrame(), nullptr);
    EXPECT_EQ(w->editor().WorkSet.Unit(1)->Name, "Lagrad panna");
    EXPECT_NE(set().Unit(1)->Name, "Lagrad panna");
    // The trial burns the same heat at efficiency 0.5.
    const double trialFuel = Number(*w, "System1text_25") + Number(*w, "System1text_29");
    EXPECT_NEAR(trialFuel, delivered / (0.5 * stored->Energy), 2.0 + 1e-4 * delivered);

    // The test buttons of the advanced panel: at -10 °C halfway between
    // -20 and 0: 6 kW and 0.825.
    Child<QPushButton>(*w, "UnitOptionSet_2")->click();
    SystemUnitPanel* p = w->unitPanel();
    ASSERT_NE(p, nullptr);
    Child<QPushButton>(*p, "Avancerat")->click();
    QTest::keyClicks(Child<QLineEdit>(*p, "teste"), "-10");
    QTest::keyClicks(Child<QLineEdit>(*p, "testp"), "-10");
    Child<QPushButton>(*p, "TestEC")->click();
    Child<QPushButton>(*p, "TestPC")->click();
    EXPECT_NEAR(Child<QLabel>(*p, "ResultE")->text().toDouble(), 0.825, 1e-6);
    EXPECT_NEAR(Child<QLabel>(*p, "ResultP")->text().toDouble(), 6.0, 1e-6);
    // Outside the characteristic no power; an unreadable temperature says so.
    Child<QLineEdit>(*p, "testp")->setText("15");
    Child<QPushButton>(*p, "TestPC")->click();
    EXPECT_EQ(Child<QLabel>(*p, "ResultP")->text(), "0");
    Child<QLineEdit>(*p, "testp")->setText("x");
    Child<QPushButton>(*p, "TestPC")->click();
    EXPECT_TRUE(Child<QLabel>(*p, "ResultP")->text().contains("inget tal"));
    Shot(*p, "system-editor-unit-test.png");
    Child<QPushButton>(*p, "UnitOptionCancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->unitPanel(), nullptr);

    // "Lagra Enhet" makes a new file; the extension is added.
    chosen = QString::fromStdString((units / "ny").string());
    Child<QPushButton>(*w, "SavePrimSource")->click();
    ASSERT_TRUE(std::filesystem::exists(units / "ny.KD7HeatP"));
    auto back = std::make_unique<PrimärEnergiUnits>();
    ASSERT_TRUE(LoadHeatPlantFile(units / "ny.KD7HeatP", *back, message)) << message;
    EXPECT_EQ(HeatPlantFileText(*back), HeatPlantFileText(*w->editor().WorkSet.Unit(1)));
    // A damaged file and a cancelled dialog are told and change nothing.
    const std::string before = HeatPlantFileText(*w->editor().WorkSet.Unit(1));
    chosen = QString::fromStdString((units / "trasig.txt").string());
    Child<QPushButton>(*w, "LoadPrimSource")->click();
    EXPECT_TRUE(Child<QLabel>(*w, "FileMessage")->text().startsWith("No file was loaded!"));
    EXPECT_TRUE(Child<QLabel>(*w, "FileMessage")->text().contains("Effekt abc"));
    chosen.clear();
    Child<QPushButton>(*w, "SavePrimSource")->click();
    EXPECT_EQ(Child<QLabel>(*w, "FileMessage")->text(), "No file was saved!");
    EXPECT_EQ(HeatPlantFileText(*w->editor().WorkSet.Unit(1)), before);
    ASSERT_TRUE(TrialsDone(*w));

    Child<QPushButton>(*w, "OkGen")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(set().Unit(1)->Name, "Lagrad panna");
    EXPECT_FLOAT_EQ(set().Unit(1)->Efficiency, 0.5f);
    EXPECT_TRUE(session->Changed());
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), delivered / (0.5 * stored->Energy), 1e-4 * delivered);
}

}  // namespace kd7
