// The extra electricity users as the user reaches them: "Extra elförbrukare"
// in the building menu. A fan typed into the empty row (2 m³/s, 500 Pa,
// 50 %, 4000 h: 2 kW and 8 MWh by hand) reaches the project with OK and the
// recalculation puts its 8 MWh into the year's extra electricity; OK without
// a change and Cancel keep the project byte for byte; a letter is told.
#include "model/loads/gui/ExtraEl.h"
#include "platform/UserDialogs.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <ShellCommand.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;

void Type(QWidget& w, const QString& box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box.toStdString();
    ASSERT_TRUE(e->isVisible()) << box.toStdString();
    e->selectAll();
    QTest::keyClicks(e, text);
    QCoreApplication::processEvents();
}

struct ExtraElMenu : test::DwellingDesktop {
    ExtraEl* open() {
        window->item("MNU_Extrael")->trigger();
        auto* w = qobject_cast<ExtraEl*>(window->programWindow("ExtraEl"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    std::string saved() {
        const fs::path file = tmp.path() / "x.kd7";
        EXPECT_TRUE(session->SaveAsFile(file));
        return test::FileBytes(file);
    }
};

TEST_F(ExtraElMenu, AFanTypedInReachesTheYearAndCancelKeepsNothing) {
    KD7module& p = session->project();
    // An empty list to start from.
    p.loads.Bv_Antal_ExtraEl = 0;
    session->Calculate("start");
    const double extraBefore = p.results.YearResultSet.ExtraEl()->Ene(0);
    const std::string before = saved();

    // OK without a change, then typing and Cancel: nothing.
    ExtraEl* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Extra elförbrukare");
    EXPECT_TRUE(w->findChild<QPushButton*>("EEF_Print")->isEnabled());
    Press(*w, "ok");
    EXPECT_FALSE(session->Changed());
    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "remov");  // nothing selected: nothing happens
    Type(*w, "Text1_0", "Fan");
    EXPECT_EQ(w->editor().count(), 1);
    Press(*w, "remov");  // the typed row is the selected one
    EXPECT_EQ(w->editor().count(), 0);
    Type(*w, "Text1_0", "Fan");
    Press(*w, "Cancel");
    EXPECT_EQ(saved(), before);

    // A fan in the empty row.
    w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "Text1_0", "Fan");
    EXPECT_EQ(w->editor().count(), 1);
    EXPECT_EQ(w->findChild<QLineEdit*>("Text3_0")->text(), "8760");
    auto* kind = w->findChild<QComboBox*>("Combo1_0");
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    Type(*w, "Text3_0", "4000");
    Type(*w, "Text4_0", "2");
    Type(*w, "Text5_0", "500");
    Type(*w, "Text6_0", "50");
    EXPECT_EQ(w->findChild<QLabel*>("Text7_0")->text(), "2.000");
    EXPECT_EQ(w->findChild<QLabel*>("Text8_0")->text(), "8.000");
    ui.clear();
    Type(*w, "Text2_0", "x");
    EXPECT_FALSE(ui.said().empty());
    EXPECT_FLOAT_EQ(w->editor().rows()[0].Antal, 1);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/ExtraEl.png"));
    // "Utskrift" prints the list as typed, before OK: 8 MWh and 2 kW in all.
    const fs::path pdf = tmp.path() / "extra.pdf";
    ui.scriptText(pdf.string());
    Press(*w, "EEF_Print");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(p.loads.Bv_Antal_ExtraEl, 0);
    if (test::Have("pdftotext")) {
        const std::string text = test::PdfRawText(pdf.string());
        EXPECT_NE(text.find("Fan"), std::string::npos) << text;
        EXPECT_NE(text.find("4000 [tim]"), std::string::npos) << text;
        EXPECT_NE(text.find("Total elförbrukning 8 MWh"), std::string::npos) << text;
        // The flow typed first and the pressure second are printed as such.
        EXPECT_NE(text.find("Tryck 500 [Pa]"), std::string::npos) << text;
        EXPECT_NE(text.find("Flöde = 2 [m³/s]"), std::string::npos) << text;
    }
    Press(*w, "ok");
    ASSERT_EQ(p.loads.Bv_Antal_ExtraEl, 1);
    EXPECT_FLOAT_EQ(p.loads.Bv_ExtraEl(0).Effekt, 2);
    EXPECT_TRUE(session->Changed());
    // 8 MWh a year more extra electricity (the results hold Wh per m² of floor area).
    const double added = (p.results.YearResultSet.ExtraEl()->Ene(0) - extraBefore) * p.building.Bv_Totalyta;
    EXPECT_NEAR(added, 8e6, 8e3);
}

}  // namespace
}  // namespace kd7
