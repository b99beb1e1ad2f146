// The hot-water editor and the monthly operating periods as the user
// reaches them: the main window's "Tappvarmvatten" and
// "Månadsavgränsningar" items over a new dwelling. Cancel leaves the saved
// file as it was; OK stores the input and the recalculated hot-water energy
// is the one a hand calculation gives.
#include "model/loads/gui/HotWaterWindow.h"
#include "model/loads/gui/MonthCutOffsWindow.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <InfoBoxWatch.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <ShellCommand.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;
using test::Type;

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

double HotWaterResult(const KD7module& p) {
    const CalculationSummary s = test::SummaryOf(p, "hot water");
    const SummaryFigure* f = s.Find("energy", "hot_water");
    return f ? f->value : -1;
}

struct HotWaterMenu : test::DwellingDesktop {

    template <typename W>
    W* open(const char* item, const char* name) {
        QAction* a = window->item(item);
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), item), missing.end());
        a->trigger();
        auto* w = qobject_cast<W*>(window->programWindow(name));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    HotWaterWindow* open() { return open<HotWaterWindow>("MNUQtvv", "HotWater"); }
    MonthCutOffsWindow* openMonths() { return open<MonthCutOffsWindow>("MNUMonthLimit", "MonthCutOffs"); }
};

TEST_F(HotWaterMenu, CancelLeavesTheSavedFileAndOkStoresTheWizardsEnergyAndRecalculates) {
    KD7module& p = session->project();
    const float area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    // A new dwelling has 30 kWh/m² a year; the result carries it as it is.
    ASSERT_FLOAT_EQ(p.loads.QVV.Ene(0), 30.0f);
    EXPECT_NEAR(HotWaterResult(p), 30.0, 0.05);

    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());

    // Everything changed, then Cancel.
    HotWaterWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "typval_1");
    Press(*w, "sorv_1");
    Type(*w, "ford_0", "70");
    Press(*w, "Tvvenergic");
    Type(*w, "TvvenergiT", "99");
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
    EXPECT_NEAR(HotWaterResult(p), 30.0, 0.05);

    // The wizard: 20 flats using 100 m³ a year each, half of it hot water.
    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Wizard");
    ASSERT_EQ(w->findChild<QStackedWidget*>("Panels")->currentIndex(), 2);
    Type(*w, "HelpTT_0", "20");
    Type(*w, "HelpTT_1", "100");
    Type(*w, "HelpTT_3", "50");
    EXPECT_EQ(w->findChild<QLineEdit*>("HelpTT_4")->text(), "1000.0");
    Shot(*w, "hotwater-editor-wizard.png");
    Press(*w, "EHelpOk");
    ASSERT_EQ(w->findChild<QStackedWidget*>("Panels")->currentIndex(), 0);
    EXPECT_FALSE(w->findChild<QCheckBox*>("Tvvenergic")->isChecked());
    Shot(*w, "hotwater-editor.png");
    Press(*w, "ok_0");
    QCoreApplication::processEvents();

    // 1000 m³ · 1000 kg/m³ · 4.18 kJ/kgK · (55 − 10) K / 3600 kJ/kWh, over the floor area.
    const double expected = 1000.0 * 4.18 * 45.0 / 3.6 / area;
    const QVV_Class& q = p.loads.QVV;
    EXPECT_NEAR(q.Ene(0), expected, 0.05);
    EXPECT_EQ(q.EnergyAuto, 0);
    EXPECT_NEAR(q.Ene(1) + q.Ene(2), q.Ene(0), 1e-3);
    EXPECT_NEAR(q.AuxValue, 100.5, 1e-4);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(HotWaterResult(p), expected, 0.06);
}

// The design-flow method chosen in "Detaljerad indata": a dwelling refuses
// the offices' method and moves to the first dwelling method; method 3 fixes
// qm 0.07 l/s and Qm 0.3 l/s, and OK stores it with the design power its
// probable flow gives by hand. The stored method opens again (a code -3 is
// method 3); Cancel keeps it.
TEST_F(HotWaterMenu, TheDesignFlowMethodSetsItsParametersAndTheDesignPower) {
    KD7module& p = session->project();
    ASSERT_EQ(p.loads.QVV.BuildingKind, 0);
    HotWaterWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Command1");
    auto* method = w->findChild<QComboBox*>("DimMetod");
    ASSERT_NE(method, nullptr);
    ASSERT_TRUE(method->isVisible());
    ASSERT_EQ(method->count(), 6);
    EXPECT_EQ(method->itemText(3).toStdString(), texts->Strings(2823));
    auto choose = [&](int i) {
        method->setCurrentIndex(i);
        emit method->activated(i);
    };
    auto field = [&](const char* name) { return w->findChild<QLineEdit*>(name); };
    ui.clear();
    choose(0);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].text, texts->Strings(2818));
    EXPECT_EQ(method->currentIndex(), 1);
    EXPECT_EQ(field("gm")->text().replace(',', '.').toDouble(), 0.15);
    choose(5);
    EXPECT_TRUE(field("gm")->isEnabled());
    choose(3);
    EXPECT_FALSE(field("gm")->isEnabled());
    EXPECT_EQ(field("gm")->text().replace(',', '.').toDouble(), 0.07);
    EXPECT_EQ(field("Qm")->text().replace(',', '.').toDouble(), 0.3);
    Press(*w, "ok_p");
    Press(*w, "ok_0");
    QCoreApplication::processEvents();

    // n flats of Qm each; the probable flow qm + Fi(Q − qm) + a·√(qm·Fi)·√(Q − qm)
    // heats the water from cold to hot: W per m² of floor.
    const QVV_Class& q = p.loads.QVV;
    EXPECT_EQ(q.SizingMethod, 3);
    EXPECT_EQ(q.SizingMethod2, 3);
    EXPECT_FLOAT_EQ(q.FlowPerApartment, 0.07f);
    EXPECT_FLOAT_EQ(q.MaxFlowPerApartment, 0.3f);
    const double area = p.building.Bv_Totalyta;
    const double flats = std::nearbyint(area / q.AreaPerApartment);
    const double Q = flats * 0.3;
    const double flow = std::min(Q, 0.07 + 0.015 * (Q - 0.07) + 3.1 * std::sqrt(0.07 * 0.015) * std::sqrt(Q - 0.07));
    const double power = flow * (q.HotWaterTemp - q.ColdWaterTemp) * q.RhoCp / area * 1000.0;
    ASSERT_GT(power, 0);
    EXPECT_NEAR(q.Eff(0), power, 0.005 * power);
    EXPECT_TRUE(session->Changed());

    p.loads.QVV.SizingMethod2 = -3;
    for (const char* button : {"Cancel", "ok_0"}) {
        w = open();
        ASSERT_NE(w, nullptr);
        method = w->findChild<QComboBox*>("DimMetod");
        EXPECT_EQ(method->currentIndex(), 3);
        EXPECT_EQ(w->findChild<QLineEdit*>("gm")->text().replace(',', '.').toDouble(), 0.07);
        Press(*w, button);
        QCoreApplication::processEvents();
        EXPECT_EQ(p.loads.QVV.SizingMethod, 3);
        EXPECT_EQ(p.loads.QVV.SizingMethod2, std::string(button) == "Cancel" ? -3 : 3);
    }
}

TEST_F(HotWaterMenu, TheDaySplitTypedInTheWindowReachesTheCalculation) {
    HotWaterWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "ford_0", "60");
    EXPECT_EQ(w->findChild<QLineEdit*>("ford_1")->text(), "40.00");
    EXPECT_FALSE(w->findChild<QCheckBox*>("Same")->isChecked());
    Press(*w, "ok_0");
    const QVV_Class& q = session->project().loads.QVV;
    EXPECT_FLOAT_EQ(q.DayShare, 60.0f);
    EXPECT_NEAR(q.Ene(1), 0.6 * q.Ene(0), 1e-4);
    EXPECT_NEAR(q.Ene(2), 0.4 * q.Ene(0), 1e-4);
    // The yearly energy is the same, only its hours differ.
    EXPECT_NEAR(HotWaterResult(session->project()), 30.0, 0.05);
}

TEST_F(HotWaterMenu, MonthlyOperationMovesTheHotWaterOutOfJulyAndCancelLeavesTheFile) {
    KD7module& p = session->project();
    ASSERT_NEAR(HotWaterResult(p), 30.0, 0.05);
    ASSERT_EQ(p.loads.Bl_HotWaterRealYear, 0);
    // The month's hot water, kWh/m².
    auto month = [&](int m) { return p.results.MonthResultSets(1, m).HotWater()->Ene(0) / 1000.0; };
    EXPECT_NEAR(month(1), 30.0 * 31 / 365, 0.01);
    EXPECT_NEAR(month(7), 30.0 * 31 / 365, 0.01);
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    MonthCutOffsWindow* w = openMonths();
    ASSERT_NE(w, nullptr);
    Press(*w, "Inputdata_1");
    EXPECT_EQ(w->cell(0, 2)->text(), "28");
    Type(*w, "TPart_2", "14");
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);

    // The hot-water row gets its own values: none in July.
    w = openMonths();
    ASSERT_NE(w, nullptr);
    auto* copy = w->findChild<QComboBox*>("Kopia_5");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->currentIndex(), 2);  // as the lighting
    ASSERT_FALSE(w->cell(5, 7)->isEnabled());
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Home);  // "Unikt värde"
    ASSERT_TRUE(w->cell(5, 7)->isEnabled());
    Type(*w, "TPart5_7", "0");
    EXPECT_EQ(w->cell(5, 0)->text(), "92");  // 11 · 100 / 12
    Shot(*w, "month-operating-periods.png");
    Press(*w, "ok_0");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.loads.Ll_MonthFlags(1), 1);
    EXPECT_EQ(p.loads.Ll_MonthFlags(8), 0);
    EXPECT_FLOAT_EQ(p.loads.Lv_MonthFraction(5, 7), 0.0f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    // The year's use stays; July's goes to the other 334 days.
    EXPECT_NEAR(HotWaterResult(p), 30.0, 0.05);
    EXPECT_NEAR(month(7), 0.0, 1e-6);
    EXPECT_NEAR(month(1), 30.0 * 31 / 334, 0.01);

    // "Använd EJ månadsdrifttider": the whole use again.
    w = openMonths();
    ASSERT_NE(w, nullptr);
    Press(*w, "ok_1");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.loads.Ll_MonthFlags(1), 0);
    EXPECT_NEAR(HotWaterResult(p), 30.0, 0.05);
}

// "Skriv ut" of the monthly operating periods prints the rows as the window
// holds them, before OK: the hot water off in July is 11 · 100 / 12 ≈ 92 %
// of the year, the lighting's 100; printing keeps the project as it was.
TEST_F(HotWaterMenu, MonthlyOperationPrintsTheRowsAsTyped) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    MonthCutOffsWindow* w = openMonths();
    ASSERT_NE(w, nullptr);
    auto* copy = w->findChild<QComboBox*>("Kopia_5");
    ASSERT_NE(copy, nullptr);
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Home);  // "Unikt värde"
    Type(*w, "TPart5_7", "0");
    const MonthCutOffsWindow::PrintedRows rows = w->printedRows();
    EXPECT_TRUE(rows.percent);
    EXPECT_EQ(rows.rows[5][7], "0");
    EXPECT_EQ(rows.rows[5][0], "92");
    EXPECT_EQ(rows.rows[1][0], "100");
    const fs::path pdf = tmp.path() / "manader.pdf";
    ui.scriptText(pdf.string());
    Press(*w, "Print");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(p.loads.Ll_MonthFlags(1), 0);
    if (test::Have("pdftotext")) {
        const std::string text = test::PdfRawText(pdf.string());
        EXPECT_NE(text.find("Månadsdrifttider"), std::string::npos) << text;
        EXPECT_NE(text.find("Varm-"), std::string::npos) << text;
        EXPECT_NE(text.find("92"), std::string::npos) << text;
        EXPECT_NE(text.find("[%]"), std::string::npos) << text;
    }
    // In days: July's 31 days off leave 334 of the year.
    Press(*w, "Inputdata_1");
    EXPECT_EQ(w->printedRows().rows[5][0], "334");
    EXPECT_FALSE(w->printedRows().percent);
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// The printed month table writes its figures in the program's decimal sign,
// as the window shows them: a typed 12.5 % in July and the hot water's year
// share, (11 · 100 + 12.5) / 12, by hand.
TEST_F(HotWaterMenu, MonthlyOperationPrintsItsFiguresInTheProgramsDecimalSign) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        const char other = sign == ',' ? '.' : ',';
        session->services().settings.DecimalSign = std::string(1, sign);
        MonthCutOffsWindow* w = openMonths();
        ASSERT_NE(w, nullptr);
        auto* copy = w->findChild<QComboBox*>("Kopia_5");
        ASSERT_NE(copy, nullptr);
        copy->setFocus();
        QTest::keyClick(copy, Qt::Key_Home);  // "Unikt värde"
        Type(*w, "TPart5_7", QString("12") + QChar(sign) + "5");
        const std::string july = w->cell(5, 7)->text().toStdString();
        const std::string year = w->cell(5, 0)->text().toStdString();
        EXPECT_EQ(july, std::string("12") + sign + "5");
        std::string hand = year;
        std::replace(hand.begin(), hand.end(), ',', '.');
        EXPECT_NEAR(std::atof(hand.c_str()), (11 * 100 + 12.5) / 12, 0.5) << year;
        const fs::path pdf = tmp.path() / (std::string("manader") + (sign == ',' ? "-komma" : "-punkt") + ".pdf");
        ui.scriptText(pdf.string());
        Press(*w, "Print");
        ASSERT_TRUE(fs::exists(pdf));
        const std::string text = test::PdfRawText(pdf.string());
        EXPECT_NE(text.find(july), std::string::npos) << text;
        EXPECT_EQ(text.find(std::string("12") + other + "5"), std::string::npos) << text;
        EXPECT_NE(text.find(year), std::string::npos) << text;
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each help button shows its texts in the program's information box, modal,
// headed by the hot-water window's name; its button closes it.
TEST_F(HotWaterMenu, TheHelpButtonsShowTheInformationBox) {
    HotWaterWindow* w = open();
    ASSERT_NE(w, nullptr);
    const struct {
        const char* button;
        int first, last;
    } helps[] = {{"hlp_0", 3500, 3503}, {"hlp_1", 3504, 3506}, {"hlp_2", 3507, 3507}};
    for (const auto& h : helps) {
        SCOPED_TRACE(h.button);
        std::string want;
        for (int n = h.first; n <= h.last; ++n) want += (n > h.first ? "\n" : "") + texts->Strings(n);
        test::InfoBoxWatch box;
        const std::size_t said = ui.said().size();
        Press(*w, h.button);
        EXPECT_EQ(box.shown.toStdString(), want);
        EXPECT_EQ(box.heading, w->windowTitle());
        EXPECT_EQ(ui.said().size(), said);
        EXPECT_EQ(QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == w, true);
    }
    w->close();
}

// A right-button press on the window shows its panel of closing buttons:
// "Fortsätt i detta fönster" hides it, "Stäng fönstret" closes without
// storing, "Spara ändringar och stäng fönster" stores as OK does.
TEST_F(HotWaterMenu, TheRightButtonPanelContinuesClosesOrStores) {
    KD7module& p = session->project();
    const auto rightClick = [](HotWaterWindow& w) {
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(2, 2));
        auto* panel = w.findChild<QFrame*>("RithButton");
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(panel && panel->isVisible());
    };
    HotWaterWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->findChild<QFrame*>("RithButton")->isVisible());
    rightClick(*w);
    Press(*w, "GoOn");
    EXPECT_FALSE(w->findChild<QFrame*>("RithButton")->isVisible());
    EXPECT_TRUE(w->isVisible());
    Press(*w, "Tvvenergic");
    Type(*w, "TvvenergiT", "45");
    rightClick(*w);
    Press(*w, "Cancel_2");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    EXPECT_FLOAT_EQ(p.loads.QVV.Ene(0), 30.0f);

    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Tvvenergic");
    Type(*w, "TvvenergiT", "45");
    rightClick(*w);
    Press(*w, "ok_2");
    QCoreApplication::processEvents();
    EXPECT_TRUE(session->Changed());
    EXPECT_NEAR(p.loads.QVV.Ene(0), 45.0, 0.05);
}

}  // namespace
}  // namespace kd7
