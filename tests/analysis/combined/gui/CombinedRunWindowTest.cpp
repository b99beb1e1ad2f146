// The combined run as a user reaches it: "Ändra" under "Samkörning" opens
// the zone window; its zone buttons, the kept data of dropped zones, the
// time check's proposal and the area filler; OK runs the files and the
// results window shows the combination (checked against the files' own
// results), exports it and, closed, opens the first zone pair's file.
#include "analysis/combined/gui/BatchWindow.h"
#include "analysis/combined/gui/ResultCoOpWindow.h"
#include "platform/XlsxReader.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <DesktopFixture.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

double Shown(const QTableWidget* t, int row, int col) {
    QString s = t->item(row, col)->text();
    s.replace(',', '.');
    return s.toDouble();
}

// The run's energy-supply set: every period, use, kind and unit (Wh/m²).
double SupplyEnergy(const KD7module& p) {
    const Primärenergi& s = p.run.SupplyRun.EnergySupply;
    double e = 0;
    for (int q = 0; q <= 2; ++q)
        for (int j = 0; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                for (int u = 0; u <= Primärenergi::kMaxUnits; ++u) e += s.Energy(q, j, k, u);
    return e;
}

struct CombinedRunWindow : test::DesktopOverSession {
    Batch* open() {
        QAction* a = main->item("MNUBatch");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        return qobject_cast<Batch*>(main->programWindow("Batch"));
    }
};

TEST_F(CombinedRunWindow, ZoneButtonsKeptZonesTheTimeCheckAndTheAreaFiller) {
    Batch* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Samkörning av filer");
    w->timeZones()->setValue(7);
    w->areaZones()->setValue(10);
    int shown = 0;
    for (int i = 0; i < 70; ++i) shown += w->pairButton(i)->isVisibleTo(w) ? 1 : 0;
    EXPECT_EQ(shown, 70);
    Shot(*w, "Batch.png");

    // Fewer zones keep the dropped zones' data; more bring it back.
    w->chooseFile(7, 10, "/somewhere/far.kd7");
    EXPECT_EQ(w->pairButton(69)->text().toStdString(), texts->Strings(289));
    w->timeZones()->setValue(2);
    w->areaZones()->setValue(3);
    EXPECT_FALSE(w->pairButton(69)->isVisibleTo(w));
    EXPECT_EQ(w->table().Bv_BatchFiler(7, 10).Filname, "/somewhere/far.kd7");
    w->timeZones()->setValue(7);
    w->areaZones()->setValue(10);
    EXPECT_EQ(w->pairButton(69)->text().toStdString(), texts->Strings(289));
    w->timeZones()->setValue(2);
    w->areaZones()->setValue(3);

    // 60 % and 30 %: the check warns and proposes 70 % and 40 %.
    for (int t = 1; t <= 2; ++t) w->timeKind(t)->setCurrentIndex(1);
    w->timeValue(1)->setText("60");
    w->timeValue(2)->setText("30");
    ui.clear();
    w->timeCheckButton()->click();
    EXPECT_TRUE(ui.saidContaining("70.0")) << (ui.said().empty() ? "" : ui.said().back().text);
    EXPECT_TRUE(ui.saidContaining("40.0"));
    // 99.6 % is whole, 99.4 % is not.
    w->timeValue(1)->setText("70");
    w->timeValue(2)->setText("29.6");
    ui.clear();
    w->timeCheckButton()->click();
    EXPECT_TRUE(ui.said().empty());
    w->timeValue(2)->setText("29.4");
    w->timeCheckButton()->click();
    EXPECT_FALSE(ui.said().empty());

    // Per cent zones of 30 and 50: the filler gives the third 20.
    w->areaKind(0)->click();
    w->areaValue(1)->setText("30");
    w->areaValue(2)->setText("50");
    w->areaValue(3)->setText("1");
    w->simplef(3)->click();
    EXPECT_EQ(w->areaValue(3)->text(), "20");

    // Cancel leaves the program's table as it was.
    w->cancelButton()->click();
    QCoreApplication::processEvents();
    Batch* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->table().Bv_BatchFiler(7, 10).Filname.empty());
}

TEST_F(CombinedRunWindow, OkRunsTheFilesAndTheResultsWindowShowsTheCombination) {
    // Two zone files: the open dwelling and an office, each with its own result.
    const fs::path a = tmp.path() / "zon1.kd7", b = tmp.path() / "zon2.kd7";
    // An edition with rules, so that the checks have figures and limits.
    session->project().RegulationCheck.Version = 29;
    session->project().RegulationCheck.SetVersion(29, ui);
    ASSERT_TRUE(session->SaveAsFile(a));
    double heatA = 0, heatB = 0, powerA = 0, powerB = 0, peA = 0, peB = 0, umMaxA = 0, umMaxB = 0;
    double supplyA = 0, supplyB = 0;
    {
        auto s = MakeHeadlessSession(test::QuietOptions());
        ASSERT_TRUE(s->OpenFile(a, false));
        s->Calculate("own", 3);
        heatA = s->project().results.YearResultSet.TotalHeat()->Ene(0);
        powerA = s->project().results.YearResultSet.TotalHeat()->MaxEff(0);
        peA = s->project().run.RegulationCheckRun.Byggnadens_primärenergital;
        umMaxA = s->project().run.RegulationCheckRun.UM_Max;
        supplyA = SupplyEnergy(s->project());
        auto o = MakeHeadlessSession(test::QuietOptions());
        ASSERT_TRUE(o->NewProject(KindOffice));
        o->project().RegulationCheck.Version = 29;
        o->project().RegulationCheck.SetVersion(29, o->services().ui);
        ASSERT_TRUE(o->SaveAsFile(b));
        o->Calculate("own", 3);
        heatB = o->project().results.YearResultSet.TotalHeat()->Ene(0);
        powerB = o->project().results.YearResultSet.TotalHeat()->MaxEff(0);
        peB = o->project().run.RegulationCheckRun.Byggnadens_primärenergital;
        umMaxB = o->project().run.RegulationCheckRun.UM_Max;
        supplyB = SupplyEnergy(o->project());
    }
    session->services().settings.ResDecimals = -3;
    session->services().settings.ResPer_m2Co = 0;
    Batch* w = open();
    ASSERT_NE(w, nullptr);
    w->timeZones()->setValue(1);
    w->areaZones()->setValue(2);
    w->areaKind(0)->click();
    w->areaValue(1)->setText("60");
    w->areaValue(2)->setText("40");
    w->totalArea()->setText("1000");
    // A pair button asks for its file.
    ui.scriptText(a.string());
    w->pairButton(0)->click();
    ui.scriptText(b.string());
    w->pairButton(1)->click();
    ui.clear();
    w->okButton()->click();
    for (int i = 0; i < 5 && !main->programWindow("ResultCoOp"); ++i) QCoreApplication::processEvents();
    auto* r = qobject_cast<ResultCoOp*>(main->programWindow("ResultCoOp"));
    ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);

    // −3 selects three digits.
    EXPECT_TRUE(r->digitOption(2)->isChecked());
    EXPECT_EQ(r->digitsBox()->text(), "3");
    EXPECT_TRUE(r->perM2()->isChecked());
    const double heat = 0.6 * heatA + 0.4 * heatB;  // Wh/m²
    // Per m²: kWh/m² and W/m²; row 0 is the total heat.
    EXPECT_NEAR(Shown(r->energies(), 0, 3), heat / 1000, 0.01 * heat / 1000);
    EXPECT_NEAR(Shown(r->powers(), 0, 3), 0.6 * powerA + 0.4 * powerB, 0.01 * (powerA + powerB));
    // The combined regulation check: the zones' checks weighed by their
    // areas of 600 and 400 m² (row 0 the primary-energy number, row 1 the
    // mean U-value against its limit), a verdict where there is a limit.
    ASSERT_GT(peA, 0);
    ASSERT_TRUE(r->regulation()->isVisibleTo(r));
    ASSERT_GE(r->regulation()->rowCount(), 8);
    EXPECT_NEAR(Shown(r->regulation(), 0, 1), 0.6 * peA + 0.4 * peB, 0.006);
    EXPECT_NEAR(Shown(r->regulation(), 1, 2), 0.6 * umMaxA + 0.4 * umMaxB, 0.006);
    EXPECT_FALSE(r->regulation()->item(1, 3)->text().isEmpty());
    // The program's year result and its energy-supply set are the combination.
    ASSERT_GT(supplyA, 0);
    EXPECT_NEAR(SupplyEnergy(session->project()), 0.6 * supplyA + 0.4 * supplyB, 1e-4 * (supplyA + supplyB));
    EXPECT_NEAR(session->project().results.YearResultSet.TotalHeat()->Ene(0), heat, 1e-4 * heat);
    // Whole building of 1000 m²: MWh and kW.
    r->wholeBuilding()->click();
    EXPECT_NEAR(Shown(r->energies(), 0, 3), heat * 1000 / 1e6, 0.01 * heat / 1000);
    EXPECT_EQ(session->services().settings.ResPer_m2Co, 1);
    Shot(*r, "ResultCoOp.png");

    // The export read back holds the table's numbers (copy order: total heat is row 7).
    const fs::path book = tmp.path() / "samkorning.xlsx";
    ui.scriptText(book.string());
    r->exportButton()->click();
    ASSERT_TRUE(fs::exists(book));
    const XlsxReader x = XlsxReader::Open(book);
    const XlsxValue v = x.Cell(x.SheetNames().front(), 7, 4);
    ASSERT_TRUE(std::holds_alternative<double>(v));
    EXPECT_DOUBLE_EQ(std::get<double>(v), Shown(r->energies(), 0, 3));
    r->copyButton()->click();
    const QString clip = QApplication::clipboard()->text();
    EXPECT_TRUE(clip.startsWith("Samkörning av filer  \t"));
    EXPECT_TRUE(clip.contains("\r\n"));

    // The printout per m² into a PDF: the zone files' page, then the results.
    const fs::path pdf = tmp.path() / "samkorning.pdf";
    ui.scriptText(pdf.string());
    r->printButton(false)->click();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.said().empty() ? "" : ui.said().back().text);
    EXPECT_EQ(session->services().settings.ResPer_m2, 0);
    const fs::path txt = tmp.path() / "samkorning.txt";
    if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()) == 0) {
        std::ifstream in(txt);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(text.find("zon2.kd7"), std::string::npos);
        // The combined total heat per m² (kWh/m²) with two decimals.
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f", heat / 1000);
        EXPECT_NE(text.find(figure), std::string::npos) << figure;
    }

    // The compliance report opens over the combined check.
    ASSERT_NE(r->commandButton("MNUSpecEnergy"), nullptr);
    r->commandButton("MNUSpecEnergy")->click();
    QCoreApplication::processEvents();
    EXPECT_NE(main->programWindow("BBRText29"), nullptr);
    EXPECT_NEAR(session->project().run.RegulationCheckRun.Byggnadens_primärenergital, 0.6 * peA + 0.4 * peB,
                1e-4 * (peA + peB));

    // The economy window opens over the combined result.
    ASSERT_NE(r->commandButton("MNUEkonomiF"), nullptr);
    r->commandButton("MNUEkonomiF")->click();
    QCoreApplication::processEvents();
    EXPECT_NE(main->programWindow("Ekonomi"), nullptr);

    // Closed: the first zone pair's file is the open project.
    r->okButton()->click();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fs::path(session->files().Ps_AktuelProjectFile), a);
}

TEST_F(CombinedRunWindow, AMissingFileOrATooSmallTotalStopsTheRunWithItsMessage) {
    Batch* w = open();
    ASSERT_NE(w, nullptr);
    w->timeZones()->setValue(1);
    w->areaZones()->setValue(2);
    ui.clear();
    w->okButton()->click();
    EXPECT_TRUE(ui.saidContaining(texts->Strings(308)));
    EXPECT_NE(main->programWindow("Batch"), nullptr);
    w->chooseFile(1, 1, "/x/a.kd7");
    w->chooseFile(1, 2, "/x/b.kd7");
    w->areaKind(0)->click();
    w->totalArea()->setText("0.4");
    ui.clear();
    w->okButton()->click();
    EXPECT_TRUE(ui.saidContaining("För liten totalarea (")) << (ui.said().empty() ? "" : ui.said().back().text);
}

// The newer window from the launcher's "Control batch": choosing a pair's
// file calculates it and keeps its change stamp; RUN with a pair never
// calculated is refused naming it; RUN combines the kept results and leaves
// the program's year result as it was.
struct NewerCombinedRun : test::DesktopOverSession {
    void SetUp() override {
        test::DesktopOverSession::SetUp();
        // The launcher is shown with the developer setting when the main window starts.
        session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.texts = texts.get();
        s.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(s);
        main->show();
    }
};

TEST_F(NewerCombinedRun, ChosenFilesAreCalculatedAndRunCombinesTheKeptResults) {
    const fs::path a = tmp.path() / "dag.kd7", b = tmp.path() / "natt.kd7";
    ASSERT_TRUE(session->SaveAsFile(a));
    session->project().record.Pv_ChangeTime = 20170501080910.0;
    ASSERT_TRUE(session->SaveAsFile(b));
    const double yearHeat = session->project().results.YearResultSet.TotalHeat()->Ene(0);

    QAction* item = main->item("MNU_TESTNEW");
    ASSERT_NE(item, nullptr);
    item->trigger();
    QWidget* launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    auto* button = launcher->findChild<QPushButton*>("Meny_0");
    ASSERT_NE(button, nullptr);
    button->click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<Batch*>(main->programWindow("Batch_New"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->runButton()->isVisibleTo(w));
    EXPECT_FALSE(w->okButton()->isVisibleTo(w));
    w->timeZones()->setValue(2);
    w->areaZones()->setValue(1);
    w->timeKind(1)->setCurrentIndex(0);
    w->timeKind(2)->setCurrentIndex(0);
    w->timeValue(1)->setText("5");
    w->timeValue(2)->setText("2");
    ui.scriptText(a.string());
    w->pairButton(0)->click();
    ASSERT_NE(w->pairResult(1, 1), nullptr);
    // Pair (2, 1) has no file yet: RUN is refused naming it.
    ui.clear();
    ui.scriptCancel();
    w->pairButton(10)->click();
    EXPECT_EQ(w->pairResult(2, 1), nullptr);
    w->runButton()->click();
    EXPECT_TRUE(ui.saidContaining(texts->Strings(308) + "2" + texts->Strings(309) + "1"));
    ui.scriptText(b.string());
    w->pairButton(10)->click();
    ASSERT_NE(w->pairResult(2, 1), nullptr);
    EXPECT_EQ(w->table().Bv_BatchFiler(2, 1).FileId, "20170501080910");
    ui.clear();
    w->runButton()->click();
    QCoreApplication::processEvents();
    auto* r = qobject_cast<ResultCoOp*>(main->programWindow("ResultCoOp_New"));
    ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);
    const double heatA = w->pairResult(1, 1)->year.TotalHeat()->Ene(0);
    const double heatB = w->pairResult(2, 1)->year.TotalHeat()->Ene(0);
    r->digitOption(1)->click();
    r->decimalsBox()->setText("2");
    r->decimalsBox()->textEdited("2");
    r->perM2()->click();
    EXPECT_NEAR(Shown(r->energies(), 0, 3), (5.0 / 7 * heatA + 2.0 / 7 * heatB) / 1000, 0.006);
    EXPECT_EQ(session->project().results.YearResultSet.TotalHeat()->Ene(0), yearHeat);
    Shot(*w, "Batch_New.png");
}

TEST_F(NewerCombinedRun, RunWithAPairNeverCalculatedIsRefusedNamingIt) {
    QAction* item = main->item("MNU_TESTNEW");
    ASSERT_NE(item, nullptr);
    item->trigger();
    QWidget* launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    launcher->findChild<QPushButton*>("Meny_0")->click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<Batch*>(main->programWindow("Batch_New"));
    ASSERT_NE(w, nullptr);
    w->timeZones()->setValue(1);
    w->areaZones()->setValue(1);
    w->chooseFile(1, 1, "/no/such/file.kd7");  // told, nothing kept
    ui.clear();
    w->runButton()->click();
    EXPECT_TRUE(ui.saidContaining(texts->Strings(9650) + "1" + texts->Strings(309) + "1"))
        << (ui.said().empty() ? "" : ui.said().back().text);
    EXPECT_EQ(main->programWindow("ResultCoOp_New"), nullptr);
}

}  // namespace
}  // namespace kd7
