// The results in figures from the main window's menu, offscreen over a
// calculated dwelling: the mode and its units, the mode kept for the next
// opening, the net-demand panel, both copies on the clipboard and the
// printout into a PDF.
#include "TestOutput.h"
#include "output/ResultFigures.h"
#include "platform/UserDialogs.h"
#include "results/ResultatClass.h"
#include "results/gui/balance/ResSiff.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/commands/CommandHost.h"
#include "ui/mainwindow/MainWindow.h"

#include <InfoBoxWatch.h>
#include <DesktopFixture.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct FiguresDesk : test::DesktopOverSession {
    FiguresDesk() {
        kind = KindDwelling;
        windowSettings = false;
    }
    void BeforeWindow() override {
        session->services().settings.ResPer_m2 = 0;
        session->services().settings.ResDecimals = 2;
    }
    ResSiff* open() {
        QAction* a = main->item("MNUHelp_ShowResInSiff");
        EXPECT_NE(a, nullptr);
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUHelp_ShowResInSiff"), missing.end());
        a->setEnabled(true);
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        auto* w = qobject_cast<ResSiff*>(main->programWindow("ResSiff"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    void shot(QWidget& w, const char* name) {
        QDir().mkpath(kd7::test::TestOutputQDir());
        EXPECT_TRUE(w.grab().save(kd7::test::TestOutputQDir() + "/" + name));
    }
    static int Row(const ResultFigures& f, const std::string& part) {
        for (std::size_t i = 0; i < f.rows.size(); ++i)
            if (f.rows[i].part == part) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(FiguresDesk, WholeBuildingMultipliesByTheFloorAreaAndIsKept) {
    ResSiff* w = open();
    ASSERT_NE(w, nullptr);
    shot(*w, "result_figures.png");
    const KD7module& p = session->project();
    const float area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    const int rad = Row(w->presenter().figures(), "HeatRad");
    ASSERT_GE(rad, 0);
    // Per m²: the year's radiator energy in kWh/m² as the result set holds it.
    const double perM2 = p.results.YearResultSet.HeatRad()->Ene(0) / 1000.0;
    EXPECT_NEAR(w->table()->item(rad, 5)->text().toDouble(), perM2, 0.006);
    EXPECT_TRUE(w->table()->horizontalHeaderItem(0)->text().contains("[W/m²]"));
    for (int r = 0; r < w->table()->rowCount(); ++r) EXPECT_FALSE(w->table()->verticalHeaderItem(r)->text().isEmpty()) << r;
    w->findChild<QRadioButton*>("dataval_1")->click();
    EXPECT_TRUE(w->table()->horizontalHeaderItem(0)->text().contains("[kW]"));
    EXPECT_TRUE(w->table()->horizontalHeaderItem(3)->text().contains("[MWh/"));
    EXPECT_NEAR(w->table()->item(rad, 5)->text().toDouble(), perM2 * area / 1000.0, 0.006);
    EXPECT_NE(session->services().settings.ResPer_m2, 0);
    shot(*w, "result_figures_building.png");
    // Closed and opened again: the whole building still.
    w->findChild<QPushButton*>("OK_butt")->click();
    EXPECT_FALSE(main->item("MNUHelp_ShowResInSiff")->isChecked());
    ResSiff* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->findChild<QRadioButton*>("dataval_1")->isChecked());
    EXPECT_TRUE(again->table()->horizontalHeaderItem(0)->text().contains("[kW]"));
    again->findChild<QRadioButton*>("dataval_0")->click();
    again->close();
    EXPECT_EQ(session->services().settings.ResPer_m2, 0);
}

TEST_F(FiguresDesk, NetDemandPanelCopiesAndPrint) {
    ResSiff* w = open();
    ASSERT_NE(w, nullptr);
    auto* net = w->findChild<QWidget*>("b_netto");
    auto* copy = w->findChild<QPushButton*>("Command1");
    auto* print = w->findChild<QPushButton*>("Command2");
    auto* toggle = w->findChild<QPushButton*>("Command3");
    EXPECT_FALSE(net->isVisible());
    toggle->click();
    EXPECT_TRUE(net->isVisible());
    EXPECT_FALSE(copy->isVisible());
    EXPECT_FALSE(print->isVisible());
    shot(*w, "result_figures_net.png");
    EXPECT_EQ(w->netTable()->rowCount(), 2);
    toggle->click();
    EXPECT_FALSE(net->isVisible());
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(print->isVisible());

    // The copy as text: the rows' labels and figures between tabs.
    copy->click();
    const std::string text = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(text, w->presenter().ClipboardText());
    const FigureRow* rad = w->presenter().figures().Row("HeatRad");
    ASSERT_NE(rad, nullptr);
    EXPECT_NE(text.find(rad->label + "\t" + rad->power[0] + "\t" + rad->power[1] + "\t" + rad->power[2] + "\r\n"),
              std::string::npos)
        << text;
    // The table copy: cells as tab-separated text and as an HTML table.
    w->findChild<QPushButton*>("copyknapp")->click();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasHtml());
    EXPECT_TRUE(mime->html().contains("<table>"));
    const QStringList lines = mime->text().split("\r\n");
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines[2].split('\t').size(), 7);
    EXPECT_EQ(lines[12].split('\t')[0].toStdString(), rad->label);  // row 13: HeatRad

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return;
    const fs::path pdf = tmp.path() / "figures.pdf";
    ui.scriptText(pdf.string());
    print->click();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_GT(fs::file_size(pdf), 1000u);
}

// The "?" of a row shows its help text in the program's information box,
// modal, headed by the window's name. A single run's figures have the
// caption "Resultat i siffror" on light grey; while the result window shows
// a combined run the caption says so and the background is yellow.
TEST_F(FiguresDesk, TheRowHelpAndTheCaptionOfACombinedRun) {
    const auto lang = [&](int n) { return session->services().settings.Language().Strings(n); };
    ResSiff* w = open();
    ASSERT_NE(w, nullptr);
    const ResultFigures& f = w->presenter().figures();
    const int row = Row(f, "HeatRad");
    ASSERT_GE(row, 0);
    auto* ask = w->findChild<QPushButton*>(QString("ask_%1").arg(row));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->text(), "?");
    test::InfoBoxWatch box;
    w->table()->scrollToItem(w->table()->item(row, 0));
    QTest::mouseClick(ask, Qt::LeftButton);
    EXPECT_EQ(box.shown.toStdString(), lang(f.rows[static_cast<std::size_t>(row)].helpText));
    EXPECT_FALSE(box.shown.isEmpty());
    EXPECT_EQ(box.heading, w->windowTitle());

    EXPECT_EQ(w->windowTitle().toStdString(), lang(2868));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor("#C0C0C0"));
    static_cast<CommandHost&>(*main).combinedResult().area = 250.0f;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    EXPECT_EQ(w->windowTitle().toStdString(), lang(2925));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor("#FFFF00"));
    EXPECT_EQ(w->findChild<QCheckBox*>("prefix")->palette().color(QPalette::Window), QColor("#FFFF00"));
    static_cast<CommandHost&>(*main).combinedResult().area.reset();
    QApplication::sendEvent(w, &activate);
    EXPECT_EQ(w->windowTitle().toStdString(), lang(2868));
    w->close();
}


// The project line names the saved project by its file's name, as the main
// window's title does: the folders it lies in stay off the screen, before
// and after the mode is switched with the mouse; unsaved, it says so.
TEST_F(FiguresDesk, TheProjectLineNamesTheFileNotItsFolders) {
    const fs::path saved = fs::path("/home/consultant/projects 2027/kv Linden") / "office6-29.kd7";
    session->files().Ps_AktuelProjectFile = saved.string();
    ResSiff* w = open();
    ASSERT_NE(w, nullptr);
    auto* line = w->findChild<QLabel*>("Text1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "office6-29.kd7");
    QTest::mouseClick(w->findChild<QRadioButton*>("dataval_1"), Qt::LeftButton, {}, QPoint(6, 8));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->findChild<QRadioButton*>("dataval_1")->isChecked());
    EXPECT_EQ(line->text(), "office6-29.kd7");
    EXPECT_FALSE(line->text().contains('/'));
    QTest::mouseClick(w->findChild<QRadioButton*>("dataval_0"), Qt::LeftButton, {}, QPoint(6, 8));
    w->close();

    session->files().Ps_AktuelProjectFile.clear();
    ResSiff* unsaved = open();
    ASSERT_NE(unsaved, nullptr);
    EXPECT_EQ(unsaved->findChild<QLabel*>("Text1")->text().toStdString(), session->services().text(2893));
    unsaved->close();
}

}  // namespace
}  // namespace kd7
