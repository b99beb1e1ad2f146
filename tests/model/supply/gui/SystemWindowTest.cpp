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
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/program/TestFunctionForm.h"
#include "model/supply/gui/SystemCurveWindows.h"
#include "model/supply/gui/heatpump/HeatPumpWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QChartView>
#include <QLineSeries>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "LanguageWords.h"
#include "WindowTexts.h"
#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using test::Child;
using test::Shot;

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

struct SystemWindowFixture : test::DesktopOverSession {
    SystemWindowFixture() { languageFile = "svenska.cod"; }
    void BeforeWindow() override {
        // The launcher is shown with the developer setting on.
        session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey,
                                                      "Developer", 1);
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

// "Provberäkning" runs the working copy and shows it on a sheet of its own,
// titled as a trial: a lower efficiency typed into the working copy buys
// the same heat over the new efficiency, as by hand, while the project's
// set and results stay as they were and the working copy keeps the edit.
TEST_F(SystemWindowFixture, Command1ShowsTheTrialApartAndKeepsTheWorkingCopy) {
    const Primärenergi before = set();
    const ResultState results = session->project().results;
    const PrimärEnergiUnits& unit = *set().Unit(1);
    const double delivered = run().Energy(0, 0, 2, 1);
    ASSERT_GT(delivered, 1.0);
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(*w, "UnitOptionSet_2")->click();
    SystemUnitPanel* p = w->unitPanel();
    ASSERT_NE(p, nullptr);
    QLineEdit* eff = Child<QLineEdit>(*p, "SEffi");
    eff->selectAll();
    QTest::keyClicks(eff, "0,5");
    Child<QPushButton>(*p, "UnitOptionOk")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TrialsDone(*w));

    QPushButton* trial = Child<QPushButton>(*w, "Command1");
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(trial->text().toStdString(), texts->Strings(17803));
    trial->click();
    ASSERT_TRUE(TrialsDone(*w));
    QDialog* sheet = w->trialSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle().toStdString(), texts->Strings(17804));
    auto* table = Child<QTableWidget>(*sheet, "TrialTable");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);  // the source and all sources
    const double fuel = delivered / (0.5 * unit.Energy);
    for (int r = 0; r < 2; ++r) {
        EXPECT_NEAR(table->item(r, 4)->text().toDouble(), delivered, 1.0 + 1e-4 * delivered) << r;
        EXPECT_NEAR(table->item(r, 5)->text().toDouble(), fuel, 2.0 + 1e-4 * delivered) << r;
    }
    EXPECT_EQ(table->item(1, 0)->text().toStdString(), texts->Strings(17812));
    Shot(*sheet, "system-editor-trial-sheet.png");
    EXPECT_TRUE(set() == before);
    EXPECT_TRUE(session->project().results == results);
    EXPECT_FLOAT_EQ(w->editor().WorkSet.Unit(1)->Efficiency, 0.5f);
    Child<QPushButton>(*sheet, "TrialClose")->click();
    Child<QPushButton>(*w, "Cancelgen")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(set() == before);
}

// With two sources the base-load row works on source 1 and the peak-load
// row on source 2 (unit 0 would be the set as a whole, no source).
TEST_F(SystemWindowFixture, TheBaseAndPeakLoadRowsOpenSourcesOneAndTwo) {
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Child<QWidget>(*w, "Simples")->isVisible());
    Child<QCheckBox>(*w, "Advanced")->click();
    Child<QRadioButton>(*w, "SystemOption_1")->click();
    ASSERT_TRUE(TrialsDone(*w));
    EXPECT_TRUE(Child<QWidget>(*w, "Simples")->isVisible());
    EXPECT_EQ(Child<QLabel>(*w, "SimplesName_0")->text().toStdString(), w->editor().WorkSet.Unit(1)->Name);
    for (int row = 0; row < 2; ++row) {
        Child<QPushButton>(*w, ("UnitOptionSet_" + std::to_string(row)).c_str())->click();
        SystemUnitPanel* p = w->unitPanel();
        ASSERT_NE(p, nullptr) << row;
        EXPECT_EQ(w->editor().CurrentUnit, row + 1);
        auto* mode = Child<QComboBox>(*p, "WorkMode");
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->itemText(1).toStdString(), texts->Strings(17567));
        p->reject();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->unitPanel(), nullptr);
        Child<QPushButton>(*w, ("Change_" + std::to_string(row)).c_str())->click();
        ASSERT_NE(w->changeFrame(), nullptr) << row;
        EXPECT_EQ(w->editor().CurrentUnit, row + 1);
        w->changeFrame()->reject();
        QCoreApplication::processEvents();
    }
    Child<QPushButton>(*w, "Cancelgen")->click();
    QCoreApplication::processEvents();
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

// Row 2 clicked off clears and locks row 3; clicked on again, row 3 opens
// and can be ticked, and OK stores all three circuits served.
TEST_F(SystemWindowFixture, RowTwoOnAgainLetsTheSourceServeTheThirdCircuit) {
    session->project().supply.EnergySupply.Unit(1)->Connect = 1;
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    Child<QCheckBox>(*w, "Advanced")->click();
    Child<QRadioButton>(*w, "SystemOption_1")->click();
    ASSERT_TRUE(TrialsDone(*w));
    Child<QPushButton>(*w, "UnitOptionSet_3")->click();
    SystemUnitPanel* p = w->unitPanel();
    ASSERT_NE(p, nullptr);
    QCheckBox* row2 = Child<QCheckBox>(*p, "PrioUse_1");
    QCheckBox* row3 = Child<QCheckBox>(*p, "PrioUse_2");
    ASSERT_TRUE(row2->isChecked());
    ASSERT_TRUE(row3->isChecked());
    row2->click();
    EXPECT_FALSE(row3->isChecked());
    EXPECT_FALSE(row3->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(*p, "Chorc_1")->isVisible());
    row2->click();
    EXPECT_TRUE(row2->isChecked());
    EXPECT_FALSE(row3->isChecked());
    EXPECT_TRUE(row3->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(*p, "Chorc_1")->isVisible());
    row3->click();
    EXPECT_TRUE(row3->isChecked());
    Child<QPushButton>(*p, "UnitOptionOk")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TrialsDone(*w));
    Child<QPushButton>(*w, "OkGen")->click();
    QCoreApplication::processEvents();
    // Every circuit still served.
    const PrimärEnergiUnits& u = *set().Unit(1);
    for (int x = 1; x <= 3; ++x) {
        int ranks = 0;
        for (int r = 1; r <= 3; ++r) ranks += u.Prior(r, x);
        EXPECT_EQ(ranks, 1) << "circuit " << x;
    }
}

}  // namespace
// A stored unit: listed from the unit directory, fetched into source 1
// through the stored-unit frame, tested at a typed temperature, saved as a
// new file and, after OK, calculated by the project.
struct SystemWindowLanguage : SystemWindowFixture, ::testing::WithParamInterface<test::ShownLanguage> {
    SystemWindowLanguage() {
        languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod";
    }
};

// The window's own file dialogs and the printout's message follow the
// window's language.
TEST_P(SystemWindowLanguage, FileDialogsAndThePrintoutMessageAreInTheChosenLanguage) {
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    const bool english = GetParam() == test::ShownLanguage::English;
    std::vector<test::ShownText> shown;
    for (auto [dialog, where] : {std::pair{SystemWindow::FileDialog::LoadUnit, "load"},
                                 std::pair{SystemWindow::FileDialog::SaveUnit, "save"},
                                 std::pair{SystemWindow::FileDialog::Print, "print"}}) {
        const SystemWindow::FileDialogText d = w->fileDialogText(dialog);
        EXPECT_FALSE(d.title.isEmpty()) << where;
        shown.push_back({std::string(where) + " title", d.title.toStdString()});
        shown.push_back({std::string(where) + " filter", d.filter.toStdString()});
        // The patterns are what the unit list and the printout look for.
        EXPECT_TRUE(d.filter.contains(dialog == SystemWindow::FileDialog::Print ? "(*.pdf)" : "(*.kd7heatp)"))
            << d.filter.toStdString();
    }
    EXPECT_EQ(w->fileDialogText(SystemWindow::FileDialog::LoadUnit).filter.contains("All files"), english);
    EXPECT_EQ(w->fileDialogText(SystemWindow::FileDialog::LoadUnit).filter.contains("Alla filer"), !english);

    const std::filesystem::path pdf = tmp.path() / "system.pdf";
    w->setFileChooser([&](bool) { return QString::fromStdString(pdf.string()); });
    QPushButton* print = Child<QPushButton>(*w, "PrintBuild");
    ASSERT_NE(print, nullptr);
    print->click();
    const QString message = Child<QLabel>(*w, "FileMessage")->text();
    EXPECT_TRUE(std::filesystem::exists(pdf)) << message.toStdString();
    shown.push_back({"print message", message.toStdString()});
    EXPECT_EQ(message.startsWith("The printout was written to"), english) << message.toStdString();
    // The printout's own words, and a print that cannot be written.
    const Texts say = [this](int n) { return texts->Strings(n); };
    const SystemPrintout printout = MakeSystemPrintout(w->editor().WorkSet, nullptr, say);
    for (const SystemPrintout::Block& b : printout.blocks) {
        shown.push_back({"printout heading", b.heading});
        for (const SystemPrintout::Row& r : b.rows) shown.push_back({"printout row", r.label});
    }
    EXPECT_EQ(printout.blocks[0].heading,
              english ? "Supply/return temperatures, radiator circuit" : "Fram/Retur temperaturer radiatorkrets");
    const std::filesystem::path nowhere = tmp.path() / "no folder" / "system.pdf";
    std::string failed;
    EXPECT_FALSE(PrintSystemPdf(QString::fromStdString(nowhere.string()), printout, failed, say));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    shown.push_back({"print failure", failed});
    EXPECT_EQ(failed.rfind(english ? "The printout could not be written to" : "Utskriften kunde inte skrivas till", 0), 0u)
        << failed;
    EXPECT_EQ(test::ForeignTexts(shown, GetParam(), {pdf.string(), nowhere.string()}), std::vector<std::string>{});
}

// The launcher's captions, and the window's own captions in each
// configuration, with the trial running, in the sun-height window and in
// the unit panel. The result grid's rows are left out here.
TEST_P(SystemWindowLanguage, TheLauncherAndTheWindowsOwnCaptionsAreInTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    std::vector<test::ShownText> shown;
    main->item("MNU_TESTNEW")->trigger();
    QDialog* launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    for (const test::ShownText& t : test::WindowTexts(*launcher, "TestFunctionForm")) shown.push_back(t);
    EXPECT_EQ(launcher->windowTitle(), english ? "Test of new menus" : "Test av nya menyer");
    // The command stays what the table holds; only the caption is the language's.
    EXPECT_EQ(Child<QPushButton>(*launcher, "Meny_41")->text(), english ? "HEAT PUMP" : "VÄRMEPUMP");
    launcher->close();

    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The grids' row and column labels are the window's; their figures and
    // unit names are the project's.
    auto gridLabel = [](const std::string& where) {
        const std::size_t at = where.find("text_");
        if (at == std::string::npos) return true;
        const int i = std::atoi(where.c_str() + at + 5);
        const bool first = where.find("System1text_") != std::string::npos;
        return i <= 9 || (!first && ((i >= 40 && i <= 45) || i == 81 || i >= 86));
    };
    auto own = [&](QWidget& window, const std::string& where) {
        for (const test::ShownText& t : test::WindowTexts(window, where))
            if (gridLabel(t.where) && t.where.find("SimplesName_") == std::string::npos &&
                t.where.find("TrialState") == std::string::npos && t.where.find("FileMessage") == std::string::npos)
                shown.push_back(t);
    };
    Child<QCheckBox>(*w, "Advanced")->click();
    ASSERT_TRUE(TrialsDone(*w));
    // Ending on two sources: its panel holds "Ändra" and "Egenskaper" of sources 1 and 2.
    for (int option : {0, 2, 1}) {
        Child<QRadioButton>(*w, ("SystemOption_" + std::to_string(option)).c_str())->click();
        // The trial's state before its worker is heard from (the event loop is not run).
        ASSERT_TRUE(w->editor().TrialPending());
        const QString state = Child<QLabel>(*w, "TrialState")->text();
        EXPECT_EQ(state, english ? "Calculating …" : "Beräknar …");
        shown.push_back({"TrialState", state.toStdString()});
        ASSERT_TRUE(TrialsDone(*w));
        own(*w, "System " + std::to_string(option));
    }
    EXPECT_EQ(Child<QLabel>(*w, "System1text_0")->text(), english ? "Produced energy, day" : "Producerad energi dag");
    EXPECT_EQ(Child<QPushButton>(*w, "PrintBuild")->text(), english ? "Print" : "Skriv ut");
    EXPECT_EQ(Child<QPushButton>(*w, "Change_3")->text(), english ? "Change" : "Ändra");
    EXPECT_EQ(Child<QPushButton>(*w, "UnitOptionSet_3")->text(), english ? "Properties" : "Egenskaper");
    Child<QPushButton>(*w, "SunHeightButton")->click();
    auto* sun = w->findChild<QDialog*>("SunHeight");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->windowTitle(), english ? "Sun height" : "Solhöjd");
    own(*sun, "SunHeight");
    sun->close();
    Child<QPushButton>(*w, "Change_3")->click();
    ASSERT_NE(w->changeFrame(), nullptr);
    own(*w->changeFrame(), "ChangeFrame");
    EXPECT_EQ(Child<QListWidget>(*w->changeFrame(), "BaseEnergyProd")->item(0)->text(), english ? "New" : "Nytt");
    EXPECT_EQ(w->changeFrame()->windowTitle(), english ? "Stored units" : "Lagrade enheter");
    w->changeFrame()->reject();
    // The unit panel, simple and advanced (the unit's own name and fuel are
    // the project's, not the window's).
    Child<QPushButton>(*w, "UnitOptionSet_2")->click();
    SystemUnitPanel* panel = w->unitPanel();
    ASSERT_NE(panel, nullptr);
    auto panelTexts = [&](const std::string& where) {
        for (const test::ShownText& t : test::WindowTexts(*panel, where))
            if (t.where.find("OptionText_") == std::string::npos && t.where.find("FuelSort") == std::string::npos && t.where.find("SEffisiml") == std::string::npos)
                shown.push_back(t);
    };
    panelTexts("simple panel");
    // A refused efficiency keeps the panel open with the reason.
    Child<QLineEdit>(*panel, "SEffi")->setText("x");
    Child<QPushButton>(*panel, "UnitOptionOk")->click();
    ASSERT_EQ(w->unitPanel(), panel);
    const QString refused = Child<QLabel>(*panel, "PanelMessage")->text();
    EXPECT_EQ(refused, english ? "The efficiency \"x\" is not a number above 0."
                               : "Verkningsgraden \"x\" är inget tal större än 0.");
    shown.push_back({"PanelMessage", refused.toStdString()});
    EXPECT_EQ(Child<QPushButton>(*panel, "Avancerat")->text(), english ? "Advanced" : "Avancerat");
    EXPECT_EQ(Child<QLabel>(*panel, "PriorName_0")->text(), english ? "Radiators" : "Radiatorer");
    Child<QPushButton>(*panel, "Avancerat")->click();
    panelTexts("advanced panel");
    EXPECT_EQ(Child<QComboBox>(*panel, "PowerType")->itemText(0), english ? "Unlimited" : "Obegränsad");
    EXPECT_EQ(Child<QRadioButton>(*panel, "DirectionOption_0")->text(), english ? "south" : "söder");
    EXPECT_EQ(Child<QPushButton>(*panel, "simple")->text(), english ? "Simplified input" : "Förenklad indata");
    // The limits window from its button, through every kind of both groups
    // with every limit ticked, and a refused number of points.
    Child<QPushButton>(*panel, "LimitsButton")->click();
    QDialog* limits = panel->limitsDialog();
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->windowTitle(), english ? "Power output and efficiency" : "Effektproduktion och verkningsgrad");
    for (const char* box : {"MinPowerCH", "MaxPowerCH", "MinPowerTempCH", "MaxPowerTempCH", "MinEffiCH", "MaxEffiCH",
                            "MinEffiTempCH", "MaxEffiTempCH"})
        Child<QCheckBox>(*limits, box)->click();
    for (int kind = 0; kind < 5; ++kind) {
        const std::string at = "limits " + std::to_string(kind);
        Child<QRadioButton>(*limits, ("PowerType_" + std::to_string(kind)).c_str())->click();
        if (kind < 4) Child<QRadioButton>(*limits, ("EffiType_" + std::to_string(kind)).c_str())->click();
        // Points in both tables, so that their rows show.
        for (const char* name : {"NrOfPointP", "NrOfPointE"}) {
            QLineEdit* count = Child<QLineEdit>(*limits, name);
            count->setText("4");
            emit count->editingFinished();
        }
        for (const test::ShownText& t : test::WindowTexts(*limits, at)) shown.push_back(t);
    }
    EXPECT_EQ(Child<QRadioButton>(*limits, "PowerType_1")->text(), english ? "Fixed maximum" : "Maxbegränsad");
    EXPECT_EQ(Child<QLabel>(*limits, "MTempPL_0")->text(), english ? "Solar rad." : "Solinstrål.");
    EXPECT_EQ(Child<QGroupBox>(*limits, "LowTempEFrame")->title(), english ? "Lowest power" : "Lägsta Effekt");
    QLineEdit* count = Child<QLineEdit>(*limits, "NrOfPointP");
    count->setText("300");
    emit count->editingFinished();
    EXPECT_EQ(count->text(), "4");
    const QString tooMany = Child<QLabel>(*limits, "PointsMessageP")->text();
    EXPECT_EQ(tooMany, english ? "At most 255 points." : "Högst 255 punkter.");
    shown.push_back({"PointsMessageP", tooMany.toStdString()});
    Child<QPushButton>(*limits, "LimitsCancel")->click();
    QCoreApplication::processEvents();
    // The heat-pump window from its button, with its COP table and its list
    // of point models shown.
    Child<QPushButton>(*panel, "selectheatpump")->click();
    auto* pump = panel->findChild<HeatPumpWindow*>();
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->windowTitle(), english ? "HEAT PUMP" : "VÄRMEPUMP");
    Child<QPushButton>(*pump, "ShowCurves")->click();
    Child<QPushButton>(*pump, "SelectFromList")->click();
    for (const test::ShownText& t : test::WindowTexts(*pump, "HeatPump")) shown.push_back(t);
    EXPECT_EQ(Child<QListWidget>(*pump, "SelectFromList_L")->item(0)->text(), english ? "Point model 1" : "Punktmodell 1");
    pump->close();
    QCoreApplication::processEvents();
    panel->reject();
    QCoreApplication::processEvents();
    // The supply-curve dialogs of the building frame.
    for (const char* button : {"Framledninsopt_0", "Framledninsopt_1", "Framledninsopt_2"}) {
        Child<QPushButton>(*w, button)->click();
        QDialog* curve = w->findChild<QDialog*>(std::string(button) == "Framledninsopt_2" ? "FramleldningWaterOptions"
                                                                                           : "FramledningOptions");
        ASSERT_NE(curve, nullptr) << button;
        if (std::string(button) == "Framledninsopt_0") {
            EXPECT_EQ(Child<QCheckBox>(*curve, "ReturShow")->text(), english ? "Show return temp" : "Visa returtemp");
        }
        if (std::string(button) == "Framledninsopt_2") {
            EXPECT_EQ(curve->windowTitle(), english ? "Supply/return temperatures for hot-water production"
                                                    : "Fram/Returledningstemperaturer för varmvattengenerering");
        }
        for (const test::ShownText& t : test::WindowTexts(*curve, button)) shown.push_back(t);
        // Their refusals: too many break points, a curve out of order, a
        // supply temperature that is no number.
        std::vector<QString> refusals;
        if (std::string(button) == "Framledninsopt_2") {
            Child<QLineEdit>(*curve, "FramWater")->setText("x");
            Child<QPushButton>(*curve, "FramWaterOk")->click();
            refusals.push_back(Child<QLabel>(*curve, "WaterMessage")->text());
            EXPECT_EQ(refusals.back(), english ? "The supply temperature \"x\" is not a number."
                                               : "Framledningstemperaturen \"x\" är inget tal.");
        } else {
            QLineEdit* count = Child<QLineEdit>(*curve, "FramLedningsBryt");
            count->setText("300");
            emit count->editingFinished();
            refusals.push_back(Child<QLabel>(*curve, "CurveMessage")->text());
            EXPECT_EQ(refusals.back(), english ? "At most 256 break points." : "Högst 256 brytpunkter.");
            QLineEdit* cold = Child<QLineEdit>(*curve, "OutDTemp_0");
            cold->setText("99");
            emit cold->textEdited("99");
            Child<QPushButton>(*curve, "FramledningOk")->click();
            refusals.push_back(Child<QLabel>(*curve, "CurveMessage")->text());
            EXPECT_EQ(refusals.back(), english ? "The temperatures are not in order" : "Temperaturer är ej i ordning");
        }
        for (const QString& r : refusals) shown.push_back({std::string(button) + " refusal", r.toStdString()});
        curve->reject();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(test::ForeignTexts(shown, GetParam(), {"FEBY", "BEN", "BBR", "Sankey"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SystemWindowLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish));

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
    // Told in the window's language (Swedish here).
    EXPECT_TRUE(Child<QLabel>(*w, "FileMessage")->text().startsWith("Ingen fil hämtades!"));
    EXPECT_TRUE(Child<QLabel>(*w, "FileMessage")->text().contains("Effekt abc"));
    chosen.clear();
    Child<QPushButton>(*w, "SavePrimSource")->click();
    EXPECT_EQ(Child<QLabel>(*w, "FileMessage")->text(), "Ingen fil sparades!");
    EXPECT_EQ(HeatPlantFileText(*w->editor().WorkSet.Unit(1)), before);
    ASSERT_TRUE(TrialsDone(*w));

    Child<QPushButton>(*w, "OkGen")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(set().Unit(1)->Name, "Lagrad panna");
    EXPECT_FLOAT_EQ(set().Unit(1)->Efficiency, 0.5f);
    EXPECT_TRUE(session->Changed());
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), delivered / (0.5 * stored->Energy), 1e-4 * delivered);
}

// The power and efficiency limits and the orientation of a source, edited
// in the advanced panel, reach the project on OK.
TEST_F(SystemWindowFixture, LimitsAndOrientationEditedInTheAdvancedPanelReachTheProject) {
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(*w, "UnitOptionSet_2")->click();
    SystemUnitPanel* p = w->unitPanel();
    ASSERT_NE(p, nullptr);
    Child<QPushButton>(*p, "Avancerat")->click();
    // Orientation: "norr" writes 180; typed 90 selects "Vertikal", -90 "öster".
    Child<QRadioButton>(*p, "DirectionOption_3")->click();
    EXPECT_EQ(Child<QLineEdit>(*p, "RiktningDegree")->text(), "180");
    Child<QLineEdit>(*p, "InclinationDegree")->setText("90");
    EXPECT_TRUE(Child<QRadioButton>(*p, "DirectionOption_6")->isChecked());
    Child<QLineEdit>(*p, "RiktningDegree")->setText("-90");
    EXPECT_TRUE(Child<QRadioButton>(*p, "DirectionOption_1")->isChecked());
    Child<QLineEdit>(*p, "RiktningDegree")->setText("45");
    EXPECT_TRUE(Child<QRadioButton>(*p, "DirectionOption_4")->isChecked());

    Child<QPushButton>(*p, "LimitsButton")->click();
    QDialog* d = p->limitsDialog();
    ASSERT_NE(d, nullptr);
    // "Obegränsad": no table, no limit frames.
    Child<QRadioButton>(*d, "PowerType_0")->click();
    EXPECT_FALSE(Child<QWidget>(*d, "MP")->isVisible());
    EXPECT_FALSE(Child<QWidget>(*d, "MinPowerFrame")->isVisible());
    Child<QRadioButton>(*d, "PowerType_1")->click();
    EXPECT_TRUE(Child<QWidget>(*d, "PPower")->isVisible());
    Child<QRadioButton>(*d, "PowerType_2")->click();
    EXPECT_TRUE(Child<QWidget>(*d, "MP")->isVisible());
    QLineEdit* nr = Child<QLineEdit>(*d, "NrOfPointP");
    nr->selectAll();
    QTest::keyClicks(nr, "3");
    QTest::keyClick(nr, Qt::Key_Return);
    EXPECT_FALSE(Child<QScrollBar>(*d, "PowerScroll")->isVisible());
    const std::array<std::pair<const char*, const char*>, 3> points{{{"-20", "12"}, {"-5", "9"}, {"15", "4"}}};
    for (int r = 0; r < 3; ++r) {
        QLineEdit* x = Child<QLineEdit>(*d, QString("MTempP_%1").arg(r).toUtf8().constData());
        QLineEdit* y = Child<QLineEdit>(*d, QString("MPower_%1").arg(r).toUtf8().constData());
        x->selectAll();
        QTest::keyClicks(x, points[static_cast<std::size_t>(r)].first);
        y->selectAll();
        QTest::keyClicks(y, points[static_cast<std::size_t>(r)].second);
    }
    // One point more: the bar runs 3..4 from 4, the rows show points 2..4,
    // and the first row is point 2.
    Child<QPushButton>(*d, "IncEffi_2")->click();
    QScrollBar* bar = Child<QScrollBar>(*d, "PowerScroll");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 3);
    EXPECT_EQ(bar->maximum(), 4);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_EQ(Child<QLabel>(*d, "TempNrP_0")->text(), "2");
    EXPECT_EQ(Child<QLineEdit>(*d, "MTempP_0")->text(), "-5");
    QLineEdit* x3 = Child<QLineEdit>(*d, "MTempP_2");
    x3->selectAll();
    QTest::keyClicks(x3, "-10");
    QLineEdit* y3 = Child<QLineEdit>(*d, "MPower_2");
    y3->selectAll();
    QTest::keyClicks(y3, "10");
    Child<QCheckBox>(*d, "MaxPowerCH")->click();
    EXPECT_TRUE(Child<QWidget>(*d, "MaxPower")->isVisible());
    Child<QLineEdit>(*d, "MaxPower")->setText("11");
    Shot(*d, "system-editor-power-limits.png");
    // Sort: -20, -10, -5, 15 with 12, 10, 9, 4.
    Child<QPushButton>(*d, "SortP")->click();
    EXPECT_EQ(Child<QLineEdit>(*d, "MTempP_0")->text(), "-10");
    // The solar kind renames the columns and keeps the points.
    Child<QRadioButton>(*d, "PowerType_4")->click();
    EXPECT_EQ(Child<QLabel>(*d, "MTempPL_0")->text(), "Solinstrål.");
    EXPECT_EQ(Child<QLabel>(*d, "MTempPLS_0")->text(), "W/m²");
    EXPECT_EQ(Child<QLineEdit>(*d, "MTempP_0")->text(), "-10");
    // 300 points are refused; the four stay.
    nr->selectAll();
    QTest::keyClicks(nr, "300");
    QTest::keyClick(nr, Qt::Key_Return);
    EXPECT_EQ(nr->text(), "4");
    EXPECT_FALSE(Child<QLabel>(*d, "PointsMessageP")->text().isEmpty());
    Child<QRadioButton>(*d, "PowerType_2")->click();
    Child<QPushButton>(*d, "LimitsOk")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(p->limitsDialog(), nullptr);
    Child<QPushButton>(*p, "UnitOptionOk")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TrialsDone(*w));
    ASSERT_EQ(w->unitPanel(), nullptr);
    const PrimärEnergiUnits& work = *w->editor().WorkSet.Unit(1);
    EXPECT_EQ(work.PowerType, 2);
    EXPECT_EQ(work.NrOfSetPointP, 4);
    EXPECT_EQ(set().Unit(1)->PowerType, 0);  // the project waits for OK

    Child<QPushButton>(*w, "OkGen")->click();
    QCoreApplication::processEvents();
    const PrimärEnergiUnits& u = *set().Unit(1);
    EXPECT_EQ(u.PowerType, 2);
    EXPECT_EQ(u.Advance, 1);
    ASSERT_EQ(u.NrOfSetPointP, 4);
    const std::array<float, 4> temps{-20, -10, -5, 15}, powers{12, 10, 9, 4};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(u.TempP(i), temps[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_FLOAT_EQ(u.POwer(i), powers[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_EQ(u.MaxPowerCH, 1);
    EXPECT_FLOAT_EQ(u.MaxPower, 11.0f);
    EXPECT_EQ(u.SolarDirection, 45);
    EXPECT_EQ(u.SolarInClin, 90);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// The limits window shows a source's lowest and highest power and
// efficiency in the program's decimal sign, each to the digit it holds (a
// six-digit text would make 123456.7 kW 123457); OK on the boxes as shown
// leaves them as they were.
TEST_F(SystemWindowFixture, TheLimitsShowTheProgramsSignAndKeepTheirDigits) {
    const struct {
        const char* sign;
        const char* minPower;
        const char* maxPower;
        const char* minEffi;
    } cases[] = {{",", "4,5", "123456,7", "0,8125"}, {".", "4.5", "123456.7", "0.8125"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        session->services().settings.DecimalSign = c.sign;
        PrimärEnergiUnits& stored = *session->project().supply.EnergySupply.Unit(1);
        stored.MinPower = 4.5f;
        stored.MaxPower = 123456.7f;
        stored.MinEffi = 0.8125f;
        stored.Advance = 0;
        stored.Efficiency = 0.85f;
        SystemWindow* w = open();
        ASSERT_NE(w, nullptr);
        Child<QPushButton>(*w, "UnitOptionSet_2")->click();
        SystemUnitPanel* p = w->unitPanel();
        ASSERT_NE(p, nullptr);
        // The unit panel's efficiency and its test result too.
        EXPECT_EQ(Child<QLineEdit>(*p, "SEffi")->text().toStdString(), std::string("0") + c.sign + "85");
        Child<QPushButton>(*p, "Avancerat")->click();
        QTest::keyClicks(Child<QLineEdit>(*p, "teste"), "-10");
        Child<QPushButton>(*p, "TestEC")->click();
        const QString result = Child<QLabel>(*p, "ResultE")->text();
        EXPECT_FALSE(result.contains(std::string(c.sign) == "," ? '.' : ',')) << result.toStdString();
        Child<QPushButton>(*p, "LimitsButton")->click();
        QDialog* d = p->limitsDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Child<QLineEdit>(*d, "MinPower")->text().toStdString(), c.minPower);
        EXPECT_EQ(Child<QLineEdit>(*d, "MaxPower")->text().toStdString(), c.maxPower);
        EXPECT_EQ(Child<QLineEdit>(*d, "MinEffi")->text().toStdString(), c.minEffi);
        Child<QPushButton>(*d, "LimitsOk")->click();
        QCoreApplication::processEvents();
        Child<QPushButton>(*p, "UnitOptionOk")->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(TrialsDone(*w));
        const PrimärEnergiUnits& work = *w->editor().WorkSet.Unit(1);
        EXPECT_EQ(work.MinPower, 4.5f);
        EXPECT_EQ(work.MaxPower, 123456.7f);
        EXPECT_EQ(work.MinEffi, 0.8125f);
        EXPECT_EQ(work.Efficiency, 0.85f);
        w->close();
        QCoreApplication::processEvents();
    }
}

// The frame "Byggnadsegenskaper": the radiator curve edited with its order
// check, the ventilation curve cancelled, the hot-water temperature, the
// printout into a PDF, the sun-height window; OK brings the curves to the
// project.
TEST_F(SystemWindowFixture, SupplyCurvesPrintoutAndSunHeightFromTheBuildingFrame) {
    const float ventBefore = set().FrVentCurv(2, 0);
    const std::int16_t ventCount = set().FrVentCurvFrBryt;
    SystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    Child<QCheckBox>(*w, "Advanced")->click();
    ASSERT_TRUE(Child<QWidget>(*w, "Building")->isVisible());

    Child<QPushButton>(*w, "Framledninsopt_0")->click();
    auto* d = w->findChild<QDialog*>("FramledningOptions");
    ASSERT_NE(d, nullptr);
    QLineEdit* nr = Child<QLineEdit>(*d, "FramLedningsBryt");
    nr->setText("3");
    QTest::keyClick(nr, Qt::Key_Return);
    EXPECT_TRUE(Child<QScrollBar>(*d, "VScroll2")->isVisible());
    auto type = [&](const char* name, const char* text) {
        QLineEdit* e = Child<QLineEdit>(*d, name);
        e->selectAll();
        QTest::keyClicks(e, text);
    };
    type("OutDTemp_0", "-20");
    type("FramTemp_0", "65");
    type("OutDTemp_2", "15");
    type("FramTemp_2", "25");
    QScrollBar* bar = Child<QScrollBar>(*d, "VScroll2");
    const std::array<std::pair<const char*, const char*>, 3> points{{{"-10", "55"}, {"-5", "45"}, {"-6", "40"}}};
    for (int k = 1; k <= 3; ++k) {
        bar->setValue(k);
        EXPECT_EQ(Child<QLabel>(*d, "Snnr")->text(), QString::number(k));
        type("OutDTemp_1", points[static_cast<std::size_t>(k - 1)].first);
        type("FramTemp_1", points[static_cast<std::size_t>(k - 1)].second);
    }
    // -20, -10, -5, -6, 15 is out of order: told, nothing stored, still open.
    Child<QPushButton>(*d, "FramledningOk")->click();
    EXPECT_EQ(Child<QLabel>(*d, "CurveMessage")->text(), "Temperaturer är ej i ordning");
    EXPECT_EQ(w->findChild<QDialog*>("FramledningOptions"), d);
    EXPECT_NE(w->editor().WorkSet.FrRadCurvFrBryt, 3);
    bar->setValue(3);
    type("OutDTemp_1", "0");
    Child<QCheckBox>(*d, "LowConst")->click();
    Child<QCheckBox>(*d, "HighConst")->click();
    // Constant ends and three break points: seven points from -25 to +20 °C.
    auto* chart = Child<QChartView>(*d, "MyChartFra");
    ASSERT_FALSE(chart->chart()->series().isEmpty());
    auto* line = qobject_cast<QLineSeries*>(chart->chart()->series().front());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 7);
    EXPECT_DOUBLE_EQ(line->at(0).x(), -25.0);
    EXPECT_DOUBLE_EQ(line->at(0).y(), 65.0);
    EXPECT_DOUBLE_EQ(line->at(6).x(), 20.0);
    EXPECT_DOUBLE_EQ(line->at(6).y(), 25.0);
    Shot(*d, "system-editor-supply-curve.png");
    Child<QPushButton>(*d, "FramledningOk")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<QDialog*>("FramledningOptions"), nullptr);
    EXPECT_EQ(w->editor().WorkSet.FrRadCurvFrBryt, 3);
    EXPECT_FLOAT_EQ(w->editor().WorkSet.FrRadCurv(1, 3), 0.0f);

    // The ventilation curve: edited and cancelled, it stays.
    Child<QPushButton>(*w, "Framledninsopt_1")->click();
    d = w->findChild<QDialog*>("FramledningOptions");
    ASSERT_NE(d, nullptr);
    type("FramTemp_0", "99");
    Child<QPushButton>(*d, "FramledningCancel")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->editor().WorkSet.FrVentCurv(2, 0), ventBefore);

    // Hot water: 55 °C.
    Child<QPushButton>(*w, "Framledninsopt_2")->click();
    auto* water = w->findChild<QDialog*>("FramleldningWaterOptions");
    ASSERT_NE(water, nullptr);
    Child<QLineEdit>(*water, "FramWater")->setText("55");
    Child<QPushButton>(*water, "FramWaterOk")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->editor().WorkSet.FrWaterFram, 55.0f);

    // The printout: a PDF page.
    const QString pdf = QString::fromStdString((tmp.path() / "system").string());
    w->setFileChooser([&](bool) { return pdf; });
    Child<QPushButton>(*w, "PrintBuild")->click();
    QFile file(pdf + ".pdf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 500);
    QImage page(800, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PaintSystemPrintout(painter, page.rect(), MakeSystemPrintout(w->editor().WorkSet, &w->curves()));
    }
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    page.save(QString(KD7_TEST_OUTPUT_DIR) + "/system-editor-printout.png");

    // The sun height at 59.3° N on 21 June at solar noon: 90 - 59.3 + 23.45.
    Child<QPushButton>(*w, "SunHeightButton")->click();
    auto* sun = w->findChild<QDialog*>("SunHeight");
    ASSERT_NE(sun, nullptr);
    EXPECT_NEAR(Child<QLabel>(*sun, "SunHeightResult")->text().replace(',', '.').toDouble(), 54.15, 0.3);
    Child<QLineEdit>(*sun, "Dag")->setText("22");
    Child<QPushButton>(*sun, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<QDialog*>("SunHeight"), nullptr);

    Child<QPushButton>(*w, "OkGen")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(set().FrRadCurvFrBryt, 3);
    EXPECT_FLOAT_EQ(set().FrRadCurv(1, 0), -20.0f);
    EXPECT_EQ(set().FrRadCurvLowConst, 1);
    EXPECT_FLOAT_EQ(set().FrWaterFram, 55.0f);
    EXPECT_EQ(set().FrVentCurvFrBryt, ventCount);
    EXPECT_FLOAT_EQ(set().FrVentCurv(2, 0), ventBefore);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// The building frame's windows show their figures in the program's decimal
// sign: the curve panel's temperatures, the hot-water temperature (an OK on
// it as shown keeps the stored value), the sun height's latitude and
// altitude; a latitude typed in either sign is read.
TEST_F(SystemWindowFixture, TheBuildingFrameWindowsShowTheProgramsDecimalSign) {
    session->project().supply.EnergySupply.FrRadCurv(2, 0) = 70.5f;
    session->project().supply.EnergySupply.FrWaterFram = 55.3f;
    // Noon on 21 June: 90 - 59.3 + 23.45 = 54.15 by hand; at 60° 53.45.
    const struct {
        const char* sign;
        const char* latitude;
        const char* typed;
        double typedHeight;
    } cases[] = {{",", "59,3", "60.0", 53.45}, {".", "59.3", "60,0", 53.45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        session->services().settings.DecimalSign = c.sign;
        SystemWindow* w = open();
        ASSERT_NE(w, nullptr);
        if (!Child<QWidget>(*w, "Building")->isVisible()) Child<QCheckBox>(*w, "Advanced")->click();
        Child<QPushButton>(*w, "Framledninsopt_0")->click();
        auto* curve = w->findChild<QDialog*>("FramledningOptions");
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(Child<QLineEdit>(*curve, "FramTemp_0")->text().toStdString(), std::string("70") + c.sign + "5");
        Child<QPushButton>(*curve, "FramledningCancel")->click();
        QCoreApplication::processEvents();
        Child<QPushButton>(*w, "Framledninsopt_2")->click();
        auto* water = w->findChild<QDialog*>("FramleldningWaterOptions");
        ASSERT_NE(water, nullptr);
        EXPECT_EQ(Child<QLineEdit>(*water, "FramWater")->text().toStdString(), std::string("55") + c.sign + "3");
        Child<QPushButton>(*water, "FramWaterOk")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->editor().WorkSet.FrWaterFram, 55.3f);
        Child<QPushButton>(*w, "SunHeightButton")->click();
        auto* sun = w->findChild<QDialog*>("SunHeight");
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(Child<QLineEdit>(*sun, "Lattitud")->text(), c.latitude);
        const QString shown = Child<QLabel>(*sun, "SunHeightResult")->text();
        EXPECT_TRUE(shown.contains(c.sign)) << shown.toStdString();
        EXPECT_NEAR(QString(shown).replace(',', '.').toDouble(), 54.15, 0.3);
        Child<QLineEdit>(*sun, "Lattitud")->setText(c.typed);
        const QString typed = Child<QLabel>(*sun, "SunHeightResult")->text();
        EXPECT_TRUE(typed.contains(c.sign)) << typed.toStdString();
        EXPECT_NEAR(QString(typed).replace(',', '.').toDouble(), c.typedHeight, 0.3);
        Child<QPushButton>(*sun, "ok")->click();
        w->close();
        QCoreApplication::processEvents();
    }
}

TEST(SunHeight, AltitudeFromTheSolarGeometry) {
    // Noon at the equinox at 59.3°: 90 - 59.3 ≈ 30.7 (the declination is
    // about 0 on 21 March); below the horizon at midnight in December.
    EXPECT_NEAR(*SunHeightDegrees("21", "6", "12", "59,3"), 54.15, 0.3);
    EXPECT_NEAR(*SunHeightDegrees("21", "3", "12", "59.3"), 30.7, 1.0);
    EXPECT_LT(*SunHeightDegrees("21", "12", "0", "59.3"), -80);
    EXPECT_FALSE(SunHeightDegrees("31", "2", "12", "59").has_value());
    EXPECT_FALSE(SunHeightDegrees("1", "13", "12", "59").has_value());
    EXPECT_FALSE(SunHeightDegrees("x", "1", "12", "59").has_value());
    EXPECT_FALSE(SunHeightDegrees("1", "1", "12", "95").has_value());
}

}  // namespace kd7
