// The return-air window as the user reaches it: the menu item "Återluft".
// Cancel keeps the program's arrangement as it was; OK with no
// climate-control window open says so and keeps the arrangement; opened by
// the system editor's "Återluft...", OK puts the efficiency into its
// recovery box, and the editor's and the dialog's OK take it into the
// project and the run, whose coil grows by what the exchanger lost.
#include "model/ventilation/gui/airing/ReturnAirWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;

double Figure(const KD7module& p, const char* section, const char* key) {
    const CalculationSummary s = test::SummaryOf(p, "climate");
    const SummaryFigure* f = s.Find(section, key);
    return f ? f->value : -1e9;
}

struct ReturnAirMenu : test::DwellingDesktop {
    ReturnAirWindow* open() {
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "REturnAir"), missing.end());
        window->item("REturnAir")->trigger();
        auto* f = qobject_cast<ReturnAirWindow*>(window->programWindow("Calc_ReturnAir"));
        EXPECT_NE(f, nullptr);
        if (f) { EXPECT_TRUE(f->isVisible()); }
        return f;
    }
    void type(QWidget& w, const char* box, const char* text) {
        auto* e = w.findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box;
        e->selectAll();
        QTest::keyClicks(e, text);
        QCoreApplication::processEvents();
    }
    std::string box(QWidget& w, const char* name) {
        auto* e = w.findChild<QLineEdit*>(name);
        return e ? e->text().toStdString() : "?";
    }
};

TEST_F(ReturnAirMenu, CancelKeepsTheArrangementAndOkDeliversToTheSystemEditor) {
    ReturnAirWindow* f = open();
    ASSERT_NE(f, nullptr);
    const std::string returnFlow = box(*f, "ReFlow_Text");
    type(*f, "ReFlow_Text", "1.5");
    Press(*f, "Cancel");
    QCoreApplication::processEvents();
    f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(box(*f, "ReFlow_Text"), returnFlow);

    // Supply 100, exhaust 100, return 60; exhaust 20 °C, outdoors 0 °C: the
    // mixed supply air is 12 °C, 60 % of the way, as one exchanger of 60 %.
    type(*f, "ExtFlow_Text", "100");
    type(*f, "SupFlow_Text", "100");
    type(*f, "ReFlow_Text", "60");
    type(*f, "ExtTemp_Text", "20");
    type(*f, "InletTemp_Text", "0");
    EXPECT_EQ(box(*f, "InletFlow_Text"), "40");
    EXPECT_EQ(box(*f, "SupTemp_Text"), "12.0");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(f->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Calc_ReturnAir.png"));
    ui.clear();
    Press(*f, "ok");
    EXPECT_TRUE(ui.saidContaining("klimathållningssystemet"));
    EXPECT_FALSE(session->Changed());
    QCoreApplication::processEvents();

    // A constant-air-volume system with its standard 70 % recovery, calculated.
    KD7module& p = session->project();
    window->item("MNUVkv")->trigger();
    auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_FLOAT_EQ(p.run.Bv_VerkningsgradRun(1), 70);
    const double te = Figure(p, "design", "ventilation_outdoor_temp");
    const double ti = Figure(p, "design", "indoor_temp");
    const double q = p.run.Bv_FlowByClass(1, 1, static_cast<int>(std::lround(2 * te)));
    ASSERT_GT(q, 0);
    const double coil70 = Figure(p, "design", "coil");

    // The dialog and its editor again; the return-air OK fills the editor's box only.
    window->item("MNUVkv")->trigger();
    w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
    ASSERT_NE(w, nullptr);
    Press(*w, "WorkMode_0");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(box(*e, "invalue_5"), "70");
    Press(*e, "ReturnAir");
    f = qobject_cast<ReturnAirWindow*>(window->programWindow("Calc_ReturnAir"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box(*f, "ReFlow_Text"), "60");  // what the last OK kept
    Press(*f, "ok");
    EXPECT_EQ(box(*e, "invalue_5"), "60");
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 70) << "nothing reaches the project before the dialogs' OK";
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 60);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    ASSERT_FLOAT_EQ(p.run.Bv_VerkningsgradRun(1), 60);
    ASSERT_FLOAT_EQ(p.run.Bv_FlowByClass(1, 1, static_cast<int>(std::lround(2 * te))), q);

    // At the design point the coil makes up the 10 % the exchanger no longer
    // recovers: 0.10 ρc·q·(ti − te), ρc = 1.2156 kJ/m³K; the fans' rise
    // (SFP / ρc) bounds it from above.
    const double lost = 0.10 * 1.2156 * q * (ti - te);
    const double fanRise = p.ventilation.Bv_Fantal(1) / 1.2156;
    const double coil60 = Figure(p, "design", "coil");
    EXPECT_GE(coil60 - coil70, lost - 1e-3);
    EXPECT_LE(coil60 - coil70, 0.10 * 1.2156 * q * (ti - te + fanRise));
}

// Over the system-type dialog without the workday/holiday split, one
// efficiency serves both user-day types; with the split, the type shown.
TEST_F(ReturnAirMenu, OverTheSystemTypeDialogTheSplitChoosesTheDayTypes) {
    KD7module& p = session->project();
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        window->item("MNUVkv")->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        ASSERT_NE(w, nullptr);
        Press(*w, "SYSTEMVAL_1");
        auto* splitBox = w->findChild<QCheckBox*>("workholi");
        ASSERT_NE(splitBox, nullptr);
        if (splitBox->isChecked() != split) Press(*w, "workholi");
        ASSERT_EQ(w->editor().split(), split);
        const int shown = w->editor().shownDayType();
        ReturnAirWindow* f = open();
        ASSERT_NE(f, nullptr);
        // 60 of 100 returned: as one exchanger of 60 %.
        type(*f, "ExtFlow_Text", "100");
        type(*f, "SupFlow_Text", "100");
        type(*f, "ReFlow_Text", "60");
        type(*f, "ExtTemp_Text", "20");
        type(*f, "InletTemp_Text", "0");
        Press(*f, "ok");
        QCoreApplication::processEvents();
        Press(*w, "ok");
        QCoreApplication::processEvents();
        if (!split) {
            EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 60);
            EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(2), 60);
        } else {
            EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(shown), 60);
        }
        // The next round starts from another efficiency.
        p.ventilation.Bv_Verkningsgrad(1) = p.ventilation.Bv_Verkningsgrad(2) = 70;
    }
}

// The window shows its figures in the program's decimal sign as it opens,
// and reads flows typed in either.
TEST_F(ReturnAirMenu, TheFiguresFollowTheProgramsDecimalSign) {
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        ReturnAirWindow* f = open();
        ASSERT_NE(f, nullptr);
        // 60 of 100 returned at 20.5 °C, outdoors 0 °C: 12.3 °C mixed; supply 100.5 leaks 0.5.
        type(*f, "ExtFlow_Text", "100");
        type(*f, "SupFlow_Text", std::string(sign) == "," ? "100.5" : "100,5");
        type(*f, "ReFlow_Text", "60");
        type(*f, "ExtTemp_Text", (std::string("20") + sign + "5").c_str());
        type(*f, "InletTemp_Text", "0");
        EXPECT_EQ(box(*f, "InletFlow_Text"), std::string("40") + sign + "5");
        EXPECT_EQ(f->dialog().leakText(), std::string("0") + sign + "50");
        Press(*f, "Cancel");
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace kd7
