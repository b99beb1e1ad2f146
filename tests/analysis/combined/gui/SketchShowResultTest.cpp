// The sketch editor's "Show results": the results window of the last
// combined run of files, shown again over that run's figures; before any
// combined run the user is told there is none, and nothing opens.
#include "analysis/combined/gui/BatchWindow.h"
#include "TwoAreaZones.h"
#include "analysis/combined/gui/ResultCoOpWindow.h"
#include "model/envelope/gui/sketch/Graph_Menu.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

double Shown(const QTableWidget* t, int row, int col) {
    QString s = t->item(row, col)->text();
    s.replace(',', '.');
    return s.toDouble();
}

struct SketchShowResult : test::DesktopOverSession {
    Graph_Menu* openSketch() {
        QAction* a = main->item("MNUBuilding_kon_sel_graf");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<Graph_Menu*>(main->programWindow("Graph_Menu"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    void pressShowResult(Graph_Menu& w) {
        auto* b = w.findChild<QPushButton*>("ShowResult");
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(b->isEnabled());
        EXPECT_EQ(b->text().toStdString(), "Show results");
        QTest::mouseClick(b, Qt::LeftButton);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    ResultCoOp* results() { return qobject_cast<ResultCoOp*>(main->programWindow("ResultCoOp")); }
};

TEST_F(SketchShowResult, BeforeAnyCombinedRunTheUserIsToldAndAfterOneItsResultsShowAgain) {
    Graph_Menu* sketch = openSketch();
    ASSERT_NE(sketch, nullptr);
    ui.clear();
    pressShowResult(*sketch);
    EXPECT_EQ(results(), nullptr);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_NE(ui.said().back().text.find("No combined run of files has been made"), std::string::npos)
        << ui.said().back().text;
    sketch->close();

    // Both zones of 60 % and 40 % of 1000 m² are the same file: the
    // combination per m² is that file's own heat per m².
    const fs::path a = tmp.path() / "zon.kd7";
    ASSERT_TRUE(session->SaveAsFile(a));
    double heat = 0;
    {
        auto s = MakeHeadlessSession(test::QuietOptions());
        ASSERT_TRUE(s->OpenFile(a, false));
        s->Calculate("own", 3);
        heat = s->project().results.YearResultSet.TotalHeat()->Ene(0) / 1000;  // kWh/m²
    }
    ASSERT_GT(heat, 0);
    QAction* batch = main->item("MNUBatch");
    ASSERT_NE(batch, nullptr);
    batch->setEnabled(true);
    batch->trigger();
    auto* w = qobject_cast<Batch*>(main->programWindow("Batch"));
    ASSERT_NE(w, nullptr);
    ResultCoOp* r = test::RunTwoAreaZones(*w, ui, *main, a, a);
    ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);
    r->perM2()->click();
    EXPECT_NEAR(Shown(r->energies(), 0, 3), heat, 0.01 * heat);
    // Closed, it opens the first zone's file, as it does after a run.
    r->okButton()->click();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(!results() || !results()->isVisible());

    sketch = openSketch();
    ASSERT_NE(sketch, nullptr);
    ui.clear();
    pressShowResult(*sketch);
    r = results();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(ui.said().empty()) << ui.said().front().text;
    r->perM2()->click();
    EXPECT_NEAR(Shown(r->energies(), 0, 3), heat, 0.01 * heat);
}

}  // namespace
}  // namespace kd7
