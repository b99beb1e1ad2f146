// The combined run as a user reaches it: "Ändra" under "Samkörning" opens
// the zone window; its zone buttons, the kept data of dropped zones, the
// time check's proposal and the area filler; OK runs the files and the
// results window shows the combination (checked against the files' own
// results), exports it and, closed, opens the first zone pair's file.
#include "analysis/combined/gui/BatchWindow.h"
#include "TwoAreaZones.h"
#include "analysis/combined/gui/ResultCoOpWindow.h"
#include "model/regulation/gui/BBRText13.h"
#include "model/supply/gui/ResultCoEnergy.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"
#include "results/gui/ChangeResults.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>
#include <algorithm>
#include <cmath>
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

// The run's energy-supply set: every period, use, kind and unit (the
// whole building, each unit's own counting unit).
double SupplyEnergy(const KD7module& p) {
    const Primärenergi& s = p.run.SupplyRun.EnergySupply;
    double e = 0;
    for (int q = 0; q <= 2; ++q)
        for (int j = 0; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                for (int u = 0; u <= Primärenergi::kMaxUnits; ++u) e += s.Energy(q, j, k, u);
    return e;
}

// The bought energy of the run's units, all parts of the year (the set's
// own counting units, the whole building).
double Bought(const KD7module& p) {
    const Primärenergi& s = p.run.SupplyRun.EnergySupply;
    double e = 0;
    for (int u = 1; u <= std::min<int>(s.NrOfUnits, Primärenergi::kMaxUnits); ++u) e += s.Energy(0, 0, 3, u);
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

    // One time zone, two area zones of 60 % and 40 % of 1000 m², the pair
    // buttons given `a` and `b`, then OK: the results window, or null.
    ResultCoOp* runTwoAreaZones(const fs::path& a, const fs::path& b) {
        Batch* w = open();
        if (!w) return nullptr;
        return test::RunTwoAreaZones(*w, ui, *main, a, b);
    }
};

TEST_F(CombinedRunWindow, ZoneButtonsKeptZonesTheTimeCheckAndTheAreaFiller) {
    Batch* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Combined run of files");  // in the program's language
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

    // 60 % and 30 %: the check offers 70 % for the first zone and 40 % for
    // the second, and "keep" as button times + 2; a click corrects.
    for (int t = 1; t <= 2; ++t) w->timeKind(t)->setCurrentIndex(1);
    w->timeValue(1)->setText("60");
    w->timeValue(2)->setText("30");
    ui.clear();
    w->timeCheckButton()->click();
    ASSERT_TRUE(w->correctionPanel()->isVisibleTo(w));
    EXPECT_TRUE(w->correctionButton(1)->text().endsWith("70.0")) << w->correctionButton(1)->text().toStdString();
    EXPECT_TRUE(w->correctionButton(2)->text().endsWith("40.0"));
    EXPECT_TRUE(w->correctionButton(1)->text().startsWith(QString::fromStdString(texts->Strings(307) + "1")));
    EXPECT_FALSE(w->correctionButton(3)->isVisibleTo(w));
    EXPECT_EQ(w->correctionButton(4)->text().toStdString(), texts->Strings(306));
    Shot(*w, "BatchCorrections.png");
    w->correctionButton(2)->click();
    EXPECT_FALSE(w->correctionPanel()->isVisibleTo(w));
    EXPECT_EQ(w->timeValue(2)->text(), "40");
    EXPECT_EQ(w->table().Bv_BatchFiler(2, 0).Time, 40.0f);
    w->timeCheckButton()->click();
    EXPECT_FALSE(w->correctionPanel()->isVisibleTo(w)) << "60 % and 40 % are whole";
    // "keep" leaves the values.
    w->timeValue(2)->setText("30");
    w->timeCheckButton()->click();
    w->correctionButton(4)->click();
    EXPECT_EQ(w->table().Bv_BatchFiler(2, 0).Time, 30.0f);
    EXPECT_FALSE(w->correctionPanel()->isVisibleTo(w));
    // 99.6 % is whole, 99.4 % is not.
    w->timeValue(1)->setText("70");
    w->timeValue(2)->setText("29.6");
    ui.clear();
    w->timeCheckButton()->click();
    EXPECT_TRUE(ui.said().empty());
    EXPECT_FALSE(w->correctionPanel()->isVisibleTo(w));
    w->timeValue(2)->setText("29.4");
    w->timeCheckButton()->click();
    EXPECT_TRUE(w->correctionPanel()->isVisibleTo(w));

    // The overview: the zones and one line per pair, those without a file selected.
    w->overviewButton()->click();
    ASSERT_TRUE(w->overviewPanel()->isVisibleTo(w));
    EXPECT_EQ(w->overviewLabel(false, 0)->text(), "Time zones, number = 2");
    EXPECT_EQ(w->overviewLabel(false, 1)->text(), "Time zone 1 Time = 70 %");
    EXPECT_EQ(w->overviewLabel(true, 0)->text(), "Area zones, number = 3");
    EXPECT_FALSE(w->overviewLabel(true, 4)->isVisibleTo(w));
    ASSERT_EQ(w->overviewFiles()->count(), 6);
    EXPECT_EQ(w->overviewFiles()->item(0)->text(), " Area zone=1 Time zone=1 *  No file chosen !  *");
    EXPECT_TRUE(w->overviewFiles()->item(0)->isSelected());
    w->findChild<QPushButton*>("Hide")->click();
    EXPECT_FALSE(w->overviewPanel()->isVisibleTo(w));
    // Help: texts 296.. for buttons 0..5, 302 for the last.
    ui.clear();
    w->helpButton(1)->click();
    w->helpButton(6)->click();
    ASSERT_EQ(ui.said().size(), 2u);
    EXPECT_EQ(ui.said()[0].text, texts->Strings(297));
    EXPECT_EQ(ui.said()[1].text, texts->Strings(302));

    // Per cent zones of 30 and 50: the filler gives the third 20.
    w->areaKind(0)->click();
    w->areaValue(1)->setText("30");
    w->areaValue(2)->setText("50");
    w->areaValue(3)->setText("1");
    w->simplef(3)->click();
    EXPECT_EQ(w->areaValue(3)->text(), "20");

    // The zone map with one time zone: rectangles as wide as the shares, a
    // label under each naming its share and file.
    w->timeZones()->setValue(1);
    w->chooseFile(1, 2, "/somewhere/kontor.kd7");
    EXPECT_DOUBLE_EQ(w->zoneShare(1), 0.3);
    EXPECT_DOUBLE_EQ(w->zoneShare(3), 0.2);
    EXPECT_EQ(w->zoneMapLabel(1)->text().toStdString(),
              texts->Strings(6997) + " = 30% " + texts->Strings(6996));
    EXPECT_TRUE(w->zoneMapLabel(2)->text().contains(QString::fromStdString(texts->Strings(6995) + " = /somewhere/kontor.kd7")));
    EXPECT_TRUE(w->zoneMapLabel(3)->isVisibleTo(w));
    EXPECT_FALSE(w->zoneMapLabel(4)->isVisibleTo(w));
    EXPECT_GT(w->zoneMapLabel(2)->x(), w->zoneMapLabel(1)->x());
    Shot(*w, "BatchZoneMap.png");
    w->timeZones()->setValue(2);
    EXPECT_FALSE(w->zoneMapLabel(1)->isVisibleTo(w)) << "labels only with one time zone";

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
    // As the edition's window does: the open project's check is run on it,
    // and the combined report is judged by that edition's rules.
    session->Calculate("own", 3);
    session->project().record.Bs_beskriv(0) = "Fastighetsbolaget Zon AB";
    ASSERT_TRUE(session->SaveAsFile(a));
    // The open project's own description is not the combination's.
    session->project().record.Bs_beskriv(0) = "Det öppna projektet";
    double heatA = 0, heatB = 0, powerA = 0, powerB = 0, peA = 0, peB = 0, umMaxA = 0, umMaxB = 0;
    double supplyA = 0, supplyB = 0, areaA = 0, areaB = 0, boughtA = 0, boughtB = 0;
    {
        auto s = MakeHeadlessSession(test::QuietOptions());
        ASSERT_TRUE(s->OpenFile(a, false));
        s->Calculate("own", 3);
        heatA = s->project().results.YearResultSet.TotalHeat()->Ene(0);
        powerA = s->project().results.YearResultSet.TotalHeat()->MaxEff(0);
        peA = s->project().run.RegulationCheckRun.Byggnadens_primärenergital;
        umMaxA = s->project().run.RegulationCheckRun.UM_Max;
        supplyA = SupplyEnergy(s->project());
        areaA = s->project().building.Bv_Totalyta;
        boughtA = Bought(s->project());
        auto o = MakeHeadlessSession(test::QuietOptions());
        ASSERT_TRUE(o->NewProject(KindOffice));
        // An office of its own size: the zone of 400 m² is this whole file.
        o->project().building.Bv_Totalyta = 400;
        o->project().RegulationCheck.Version = 29;
        o->project().RegulationCheck.SetVersion(29, o->services().ui);
        ASSERT_TRUE(o->SaveAsFile(b));
        o->Calculate("own", 3);
        heatB = o->project().results.YearResultSet.TotalHeat()->Ene(0);
        powerB = o->project().results.YearResultSet.TotalHeat()->MaxEff(0);
        peB = o->project().run.RegulationCheckRun.Byggnadens_primärenergital;
        umMaxB = o->project().run.RegulationCheckRun.UM_Max;
        supplyB = SupplyEnergy(o->project());
        areaB = o->project().building.Bv_Totalyta;
        boughtB = Bought(o->project());
    }
    // The set holds each file's whole-building year: zones of 600 and 400 m²
    // take their files' totals scaled to those areas, and add.
    ASSERT_GT(areaA, 0);
    ASSERT_GT(areaB, 0);
    const double supply = 600 / areaA * supplyA + 400 / areaB * supplyB;
    session->services().settings.ResDecimals = -3;
    session->services().settings.ResPer_m2Co = 0;
    ResultCoOp* r = runTwoAreaZones(a, b);
    ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);

    // −3 selects three digits.
    EXPECT_TRUE(r->digitOption(2)->isChecked());
    EXPECT_EQ(r->digitsBox()->text(), "3");
    EXPECT_TRUE(r->perM2()->isChecked());
    const double heat = 0.6 * heatA + 0.4 * heatB;  // Wh/m²
    // Per m²: kWh/m² and W/m²; row 0 is the total heat.
    EXPECT_NEAR(Shown(r->energies(), 0, 3), heat / 1000, 0.01 * heat / 1000);
    EXPECT_NEAR(Shown(r->powers(), 0, 3), 0.6 * powerA + 0.4 * powerB, 0.01 * (powerA + powerB));
    // Zones may have different climate-control systems: no quantity's row is
    // left out by the system type of the project in memory.
    for (QTableWidget* t : {r->energies(), r->powers()}) {
        ASSERT_EQ(t->rowCount(), 16);
        for (int row = 0; row < 16; ++row) EXPECT_FALSE(t->isRowHidden(row)) << row;
    }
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
    EXPECT_NEAR(SupplyEnergy(session->project()), supply, 1e-4 * supply);
    EXPECT_NEAR(session->project().results.YearResultSet.TotalHeat()->Ene(0), heat, 1e-4 * heat);
    // Whole building of 1000 m²: MWh and kW.
    r->wholeBuilding()->click();
    EXPECT_NEAR(Shown(r->energies(), 0, 3), heat * 1000 / 1e6, 0.01 * heat / 1000);
    EXPECT_EQ(session->services().settings.ResPer_m2Co, 1);
    // The area box: 0 or a text without a number leaves the area; 500 m²
    // gives the whole building of 500 m²; the open project's floor area stays.
    {
        auto* areaBox = r->findChild<QLineEdit*>("TArea");
        ASSERT_NE(areaBox, nullptr);
        const float projectArea = session->project().building.Bv_Totalyta;
        for (const char* typed : {"0", "x"}) {
            areaBox->clear();
            QTest::keyClicks(areaBox, typed);
            EXPECT_NEAR(Shown(r->energies(), 0, 3), heat * 1000 / 1e6, 0.01 * heat / 1000) << typed;
        }
        areaBox->clear();
        QTest::keyClicks(areaBox, "500");
        EXPECT_NEAR(Shown(r->energies(), 0, 3), heat * 500 / 1e6, 0.01 * heat / 2000);
        EXPECT_EQ(session->project().building.Bv_Totalyta, projectArea);
        areaBox->clear();
        QTest::keyClicks(areaBox, "1000");
    }
    // The day, night and total boxes of the powers follow the same choice:
    // W/m² per m², kW for the 1000 m² (the combined maximum power, total column).
    {
        const double power = 0.6 * powerA + 0.4 * powerB;  // W/m²
        ASSERT_GT(power, 0);
        EXPECT_NEAR(Shown(r->powers(), 0, 3), power * 1000 / 1e3, 0.01 * power);
        QTest::mouseClick(r->perM2(), Qt::LeftButton, {}, QPoint(6, r->perM2()->height() / 2));
        EXPECT_NEAR(Shown(r->energies(), 0, 3), heat / 1e3, 0.01 * heat / 1000);
        EXPECT_NEAR(Shown(r->powers(), 0, 3), power, 0.01 * power);
        EXPECT_EQ(session->services().settings.ResPer_m2Co, 0);
        QTest::mouseClick(r->wholeBuilding(), Qt::LeftButton, {}, QPoint(6, r->wholeBuilding()->height() / 2));
        EXPECT_NEAR(Shown(r->energies(), 0, 3), heat * 1000 / 1e6, 0.01 * heat / 1000);
    }
    Shot(*r, "ResultCoOp.png");
    // Its texts are English, as the program is (the files' own names aside).
    for (const std::string& line : test::ForeignTexts(test::WindowTexts(*r, "ResultCoOp"), test::ShownLanguage::English,
                                                      {"Fastighetsbolaget Zon AB"}))
        ADD_FAILURE() << line;
    // Captions the word lists cannot tell apart (a word of both languages, a unit).
    auto caption = [r](const char* name) {
        auto* b = r->findChild<QAbstractButton*>(name);
        return b ? b->text().toStdString() : std::string("?");
    };
    EXPECT_EQ(caption("MNUEkonomiF"), "Economy");
    EXPECT_EQ(caption("MNUResultCoEnergy"), "Heat production");
    EXPECT_EQ(caption("MNUExport"), "Export");
    EXPECT_EQ(caption("MNUAbout"), "About");
    auto* digits = r->findChild<QGroupBox*>("FrameD");
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->title().toStdString(), "Decimals");
    EXPECT_EQ(r->energies()->horizontalHeaderItem(0)->text().toStdString(), "[MWh/year]");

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
    EXPECT_TRUE(clip.startsWith("Combined run of files  \t"));
    EXPECT_EQ(test::ForeignWords(clip.toStdString(), test::ShownLanguage::English), std::vector<std::string>{})
        << clip.toStdString();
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
        // Each zone file's line carries the floor area its zone was run with.
        EXPECT_NE(text.find("(600m²)"), std::string::npos);
        EXPECT_NE(text.find("(400m²)"), std::string::npos);
        // The page head describes the combination: the combined calculation
        // in the system line, the two area zones with their shares and
        // areas, the first zone file's description, not the open project's.
        EXPECT_TRUE(text.find("Kombinerad beräkning") != std::string::npos ||
                    text.find("Combined calculation") != std::string::npos);
        EXPECT_NE(text.find("(60% *(600 m² *("), std::string::npos);
        EXPECT_NE(text.find("(40% *(400 m² *("), std::string::npos);
        EXPECT_NE(text.find("Fastighetsbolaget Zon AB"), std::string::npos);
        EXPECT_EQ(text.find("Det öppna projektet"), std::string::npos);
        // The combined total heat per m² (kWh/m²) with two decimals.
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f", heat / 1000);
        EXPECT_NE(text.find(figure), std::string::npos) << figure;
    }

    // The compliance report opens over the combined check.
    ASSERT_NE(r->commandButton("MNUSpecEnergy"), nullptr);
    r->commandButton("MNUSpecEnergy")->click();
    QCoreApplication::processEvents();
    auto* report = qobject_cast<BBRText13*>(main->programWindow("BBRText29"));
    ASSERT_NE(report, nullptr);
    // Its heading and its explanation of the limits describe the combination:
    // the zone files and their climate, the zones' areas; none of the open
    // dwelling's own additions to its limits.
    const BBRSheetLine* head = report->sheet().Line("SEC_HEADER");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Text.rfind(texts->Strings(9285), 0), 0u) << head->Text;
    EXPECT_NE(head->Text.find(r->climateLabel()->text().section(": ", 1).toStdString()), std::string::npos) << head->Text;
    const BBRSheetLine* limits = report->sheet().Line("GrundVärde_Energi");
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->Text, texts->Strings(9286) + texts->Strings(9284) + "600 m², 400 m²");
    EXPECT_EQ(report->sheet().Line("TilläggEnergi_Flöde"), nullptr);
    EXPECT_EQ(report->sheet().Line("TilläggEffekt_Area"), nullptr);
    const fs::path reportPdf = tmp.path() / "primarenergital.pdf";
    ui.scriptText(reportPdf.string());
    report->CmdPrint()->click();
    ASSERT_TRUE(fs::exists(reportPdf));
    const fs::path reportTxt = tmp.path() / "primarenergital.txt";
    if (std::system(("pdftotext '" + reportPdf.string() + "' '" + reportTxt.string() + "'").c_str()) == 0) {
        std::ifstream in(reportTxt);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(text.find("600 m², 400 m²"), std::string::npos);
        EXPECT_NE(text.find("Fastighetsbolaget Zon AB"), std::string::npos);
        EXPECT_EQ(text.find("Det öppna projektet"), std::string::npos);
    }
    EXPECT_NEAR(session->project().run.RegulationCheckRun.Byggnadens_primärenergital, 0.6 * peA + 0.4 * peB,
                1e-4 * (peA + peB));

    // The economy window opens over the combined result.
    ASSERT_NE(r->commandButton("MNUEkonomiF"), nullptr);
    r->commandButton("MNUEkonomiF")->click();
    QCoreApplication::processEvents();
    EXPECT_NE(main->programWindow("Ekonomi"), nullptr);

    // The settings' OK recalculates the open project (the dwelling alone);
    // the combination stays the program's result while its window is open.
    ASSERT_GT(std::abs(heat - heatA), 1e-3 * heat);
    ASSERT_NE(r->commandButton("MNUOptions"), nullptr);
    r->commandButton("MNUOptions")->click();
    QCoreApplication::processEvents();
    QWidget* options = main->programWindow("OptionForm");
    ASSERT_NE(options, nullptr);
    options->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("OptionForm"), nullptr);
    EXPECT_NEAR(session->project().results.YearResultSet.TotalHeat()->Ene(0), heat, 1e-4 * heat);
    EXPECT_NEAR(session->project().run.RegulationCheckRun.Byggnadens_primärenergital, 0.6 * peA + 0.4 * peB,
                1e-4 * (peA + peB));
    EXPECT_NEAR(SupplyEnergy(session->project()), supply, 1e-4 * supply);

    // The heat-production window over the combination: the bought energy
    // of the whole building per m² of the combination's 1000 m², not of the
    // open dwelling's own area.
    ASSERT_NE(r->commandButton("MNUResultCoEnergy"), nullptr);
    r->commandButton("MNUResultCoEnergy")->click();
    QCoreApplication::processEvents();
    auto* production = qobject_cast<ResultCoEnergy*>(main->programWindow("ResultCoEnergy"));
    ASSERT_NE(production, nullptr);
    const double bought = (600 / areaA * boughtA + 400 / areaB * boughtB) / 1000;
    ASSERT_GT(bought, 0);
    QString sum = QRegularExpression("^[-0-9.,]+").match(QString::fromStdString(production->tables().sums[1][3])).captured();
    sum.replace(',', '.');
    EXPECT_NEAR(sum.toDouble(), bought, 0.01 * bought) << production->tables().sums[1][3];
    Shot(*production, "ResultCoEnergy_combined.png");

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
    EXPECT_TRUE(ui.saidContaining("Too small a total area (")) << (ui.said().empty() ? "" : ui.said().back().text);
}

// The newer window from the launcher's "Control batch": choosing a pair's
// file calculates it and keeps its change stamp; the right mouse button on
// a calculated pair shows its kept result in the result-naming window, on
// one never calculated the file choice; RUN with a pair never calculated is
// refused naming it; RUN shows the combination of the kept results in the
// result-naming window and leaves the program's year result as it was.
// The results window of a run over two calculated files in Swedish: every
// text of both its forms (per m² and the whole building) is Swedish.
struct CombinedRunInSwedish : CombinedRunWindow {
    CombinedRunInSwedish() { languageFile = "svenska.cod"; }
};

TEST_F(CombinedRunInSwedish, TheResultsWindowSpeaksSwedishOnly) {
    const fs::path a = tmp.path() / "zon1.kd7", b = tmp.path() / "zon2.kd7";
    session->project().building.Bv_Totalyta = 100;
    ASSERT_TRUE(session->SaveAsFile(a));
    session->project().building.Bv_Totalyta = 120;
    ASSERT_TRUE(session->SaveAsFile(b));
    ResultCoOp* r = runTwoAreaZones(a, b);
    ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);
    std::vector<std::string> found = test::ForeignTexts(test::WindowTexts(*r, "ResultCoOp per m2"), test::ShownLanguage::Swedish);
    r->wholeBuilding()->click();
    for (std::string& line : test::ForeignTexts(test::WindowTexts(*r, "ResultCoOp whole"), test::ShownLanguage::Swedish))
        found.push_back(line);
    for (const std::string& line : found) ADD_FAILURE() << line;
}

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
    // The right button on it asks for its file, as a click does.
    ui.clear();
    ui.scriptCancel();
    QTest::mousePress(w->pairButton(10), Qt::RightButton);
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().front().kind, "file");
    EXPECT_EQ(w->resultShown(), nullptr);
    EXPECT_EQ(w->pairResult(2, 1), nullptr);
    w->runButton()->click();
    EXPECT_TRUE(ui.saidContaining(texts->Strings(308) + "2" + texts->Strings(309) + "1"));
    ui.scriptText(b.string());
    w->pairButton(10)->click();
    ASSERT_NE(w->pairResult(2, 1), nullptr);
    EXPECT_EQ(w->table().Bv_BatchFiler(2, 1).FileId, "20170501080910");
    const double heatA = w->pairResult(1, 1)->year.TotalHeat()->Ene(0);
    const double heatB = w->pairResult(2, 1)->year.TotalHeat()->Ene(0);
    const float areaA = w->pairResult(1, 1)->area;
    auto kWh = [](double whPerM2) { return ChangeResultsTable::Stra(0, whPerM2); };

    // The right button on pair (1, 1): its kept result with its area.
    QTest::mousePress(w->pairButton(0), Qt::RightButton);
    QPointer<ChangeResults> pair = qobject_cast<ChangeResults*>(w->resultShown());
    ASSERT_FALSE(pair.isNull());
    EXPECT_TRUE(pair->isVisible());
    EXPECT_EQ(pair->cell(3, 2), kWh(heatA));
    char areaText[32];
    std::snprintf(areaText, sizeof areaText, "%g", static_cast<double>(areaA));
    EXPECT_EQ(pair->table().area, areaText);
    EXPECT_TRUE(pair->windowTitle().contains("Time zone 1, area zone 1")) << pair->windowTitle().toStdString();
    Shot(*pair, "Batch_New_pair.png");

    ui.clear();
    w->runButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pair.isNull()) << "the pair's window gives way to the combination";
    auto* r = qobject_cast<ChangeResults*>(w->resultShown());
    ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);
    ASSERT_NE(w->combinedResult(), nullptr);
    EXPECT_NEAR(w->combinedResult()->TotalHeat()->Ene(0), 5.0 / 7 * heatA + 2.0 / 7 * heatB, 1e-6 * heatA + 1e-3);
    EXPECT_EQ(r->cell(3, 2), kWh(w->combinedResult()->TotalHeat()->Ene(0)));
    EXPECT_EQ(session->project().results.YearResultSet.TotalHeat()->Ene(0), yearHeat);
    EXPECT_EQ(main->programWindow("ResultCoOp_New"), nullptr);
    Shot(*r, "Batch_New_combined.png");

    // An edited row goes into the combination itself (the set the window shows).
    r->findChild<QLineEdit*>("E_3_2")->setText("123.5");
    r->findChild<QPushButton*>("OK")->click();
    EXPECT_DOUBLE_EQ(w->combinedResult()->TotalHeat()->Ene(0), 123500.0);
    Shot(*w, "Batch_New.png");
}

// A pair whose newly chosen file gives no result (its run breaks an
// invariant: a design outdoor temperature of 45 °C) keeps neither that
// run's figures nor the earlier file's under the new name, and says why.
TEST_F(NewerCombinedRun, AFileWhoseRunFailsLeavesThePairWithoutAResultAndSaysWhy) {
    const fs::path good = tmp.path() / "god.kd7", hot = tmp.path() / "het.kd7";
    ASSERT_TRUE(session->SaveAsFile(good));
    session->project().supply.DesignPowerSettings.DUTChoice = 1;
    for (int k = 0; k <= 1; ++k) session->project().supply.DesignPowerSettings.DUTOwn(k, 0) = 45;
    ASSERT_TRUE(session->SaveAsFile(hot));

    QAction* item = main->item("MNU_TESTNEW");
    ASSERT_NE(item, nullptr);
    item->trigger();
    QWidget* launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    auto* button = launcher->findChild<QPushButton*>("Meny_0");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* w = qobject_cast<Batch*>(main->programWindow("Batch_New"));
    ASSERT_NE(w, nullptr);
    w->timeZones()->setValue(1);
    w->areaZones()->setValue(1);
    ui.scriptText(good.string());
    QTest::mouseClick(w->pairButton(0), Qt::LeftButton);
    ASSERT_NE(w->pairResult(1, 1), nullptr) << (ui.said().empty() ? "" : ui.said().back().text);

    ui.clear();
    ui.scriptText(hot.string());
    QTest::mouseClick(w->pairButton(0), Qt::LeftButton);
    EXPECT_EQ(w->pairResult(1, 1), nullptr);
    EXPECT_TRUE(ui.saidContaining("Design outdoor temperature is 45")) << (ui.said().empty() ? "" : ui.said().back().text);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    ui.clear();
    QTest::mouseClick(w->runButton(), Qt::LeftButton);
    EXPECT_TRUE(ui.saidContaining(texts->Strings(9650) + "1" + texts->Strings(309) + "1"))
        << (ui.said().empty() ? "" : ui.said().back().text);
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


// Both forms of the combined-run window in the chosen language: the zones,
// the time check and its corrections, the overview, the zone map, the help
// buttons and the refusals, in English and in Swedish.
struct CombinedRunLanguageCase {
    const char* file;
    test::ShownLanguage shown;
};

struct CombinedRunLanguage : test::DesktopOverSession, ::testing::WithParamInterface<CombinedRunLanguageCase> {
    CombinedRunLanguage() {
        languageFile = GetParam().file;
        mainWindowDialogs = true;
    }
    std::vector<std::string> found;
    void check(const std::vector<test::ShownText>& texts) {
        for (std::string& line : test::ForeignTexts(texts, GetParam().shown)) found.push_back(line);
    }
    // Reads the window and everything it said since `from`.
    void read(Batch& w, const std::string& where, std::size_t from) {
        check(test::WindowTexts(w, where));
        check(test::SaidTexts(ui, from, where));
    }
    // The newer form, as the developer's launcher opens it (on a main
    // window made anew with the Developer setting).
    Batch* openNewer() {
        session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.texts = texts.get();
        s.dialogs = &ui;
        s.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(s);
        main->show();
        QAction* item = main->item("MNU_TESTNEW");
        if (!item) return nullptr;
        item->trigger();
        QWidget* launcher = main->programWindow("TestFunctionForm");
        if (!launcher) return nullptr;
        launcher->findChild<QPushButton*>("Meny_0")->click();
        QCoreApplication::processEvents();
        return qobject_cast<Batch*>(main->programWindow("Batch_New"));
    }
    // Two project files of 100 m² and 120 m².
    fs::path small, large;
    void saveFiles() {
        small = tmp.path() / "small.kd7";
        large = tmp.path() / "large.kd7";
        session->project().building.Bv_Totalyta = 100;
        ASSERT_TRUE(session->SaveAsFile(small));
        session->project().building.Bv_Totalyta = 120;
        ASSERT_TRUE(session->SaveAsFile(large));
    }
    void exercise(Batch& w, const std::string& name) {
        // One time zone and two area zones: the zone map's labels, one pair
        // with a file that cannot be read (the newer form tells it), one without.
        w.timeZones()->setValue(1);
        w.areaZones()->setValue(2);
        w.areaKind(0)->click();
        // (The reader's own reason after the window's words comes from the
        // calculating session; only the window's words are checked here.)
        w.chooseFile(1, 1, tmp.path() / "missing.kd7");
        check(test::WindowTexts(w, name + " map"));
        for (const auto& m : ui.said())
            EXPECT_EQ(m.text.rfind((tmp.path() / "missing.kd7").string() + " " + texts->Strings(18703), 0), 0u) << m.text;
        std::size_t said = ui.said().size();
        w.chooseFile(1, 1, small);
        read(w, name + " map with a file", said);
        // The =100% button with no room left.
        w.areaValue(1)->setText("70");
        w.areaValue(2)->setText("150");
        said = ui.said().size();
        w.simplef(1)->click();
        EXPECT_GT(ui.said().size(), said);
        read(w, name + " =100%", said);
        // Two time zones: the time check, its corrections and the overview.
        w.timeZones()->setValue(2);
        for (int t = 1; t <= 2; ++t) w.timeKind(t)->setCurrentIndex(t - 1);
        w.timeValue(1)->setText("3");
        w.timeValue(2)->setText("30");
        said = ui.said().size();
        w.timeCheckButton()->click();
        w.overviewButton()->click();
        read(w, name + " time check", said);
        for (int i = 0; i <= 6; ++i)
            if (QPushButton* help = w.helpButton(i)) help->click();
        read(w, name + " help", said);
        // Files of different areas in one area zone, then the refusals.
        w.chooseFile(2, 1, large);
        said = ui.said().size();
        w.timeCheckButton()->click();
        QPushButton* go = w.runButton()->isVisibleTo(&w) ? w.runButton() : w.okButton();
        go->click();
        w.areaKind(2)->click();  // the files' own areas: they differ between the time zones
        w.chooseFile(1, 2, small);
        w.chooseFile(2, 2, small);
        go->click();
        w.areaKind(0)->click();
        w.totalArea()->setText("0.1");
        go->click();
        EXPECT_GT(ui.said().size(), said);
        read(w, name + " refusals", said);
    }
};

TEST_P(CombinedRunLanguage, BothFormsTheirChecksAndRefusalsSpeakTheChosenLanguageOnly) {
    saveFiles();
    QAction* a = main->item("MNUBatch");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* older = qobject_cast<Batch*>(main->programWindow("Batch"));
    ASSERT_NE(older, nullptr);
    exercise(*older, "Batch");
    older->reject();
    // The newer form, as the developer's launcher opens it.
    ui.clear();
    Batch* newer = openNewer();
    ASSERT_NE(newer, nullptr);
    exercise(*newer, "Batch_New");
    for (const std::string& line : found) ADD_FAILURE() << line;
}

// The newer form reads a chosen file at once: one it cannot read is told
// with the reader's reason, all of it in the chosen language.
TEST_P(CombinedRunLanguage, TheNewerFormSaysWhyAFileCannotBeRead) {
    saveFiles();
    const std::string whole = ReadFileText(small);
    const fs::path cut = tmp.path() / "cut.kd7";
    WriteFileAtomic(cut, whole.substr(0, whole.size() / 2));
    Batch* w = openNewer();
    ASSERT_NE(w, nullptr);
    w->timeZones()->setValue(1);
    w->areaZones()->setValue(1);
    const bool english = GetParam().shown == test::ShownLanguage::English;
    for (const fs::path& f : {tmp.path() / "missing.kd7", cut}) {
        SCOPED_TRACE(f.filename().string());
        ui.clear();
        w->chooseFile(1, 1, f);
        ASSERT_FALSE(ui.said().empty());
        const std::string said = ui.said().back().text;
        const std::string head = f.string() + (english ? " cannot be read: " : " kan inte läsas: ");
        EXPECT_EQ(said.rfind(head, 0), 0u) << said;
        EXPECT_GT(said.size(), head.size()) << "the reader's reason follows: " << said;
        check({{"Batch_New reading " + f.filename().string(), said}});
    }
    for (const std::string& line : found) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Languages, CombinedRunLanguage,
                         ::testing::Values(CombinedRunLanguageCase{"english.cod", test::ShownLanguage::English},
                                           CombinedRunLanguageCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == test::ShownLanguage::English ? "English"
                                                                                                  : "Swedish");
                         });

}  // namespace
}  // namespace kd7
