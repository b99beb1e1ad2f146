// The construction overview from the main window's menu, offscreen, over
// the shared quiet session with scripted dialogs: Cancel leaves the saved
// project byte for byte; OK with a new floor area and leakage writes the
// project and recalculates, and the run's leakage and loss coefficients are
// the hand-calculated ones; bad input is a message that changes nothing;
// the U-value summary and its printout. Screenshots go to the test output.
#include "base/FormatPattern.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/leakage/CalcLeakForm.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Replaces what a box holds as a user does: select all, type.
void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
    emit box->editingFinished();
}

struct Menu : test::DesktopOverSession {
    Bygg_kon* open() {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUBuilding_kon"), missing.end());
        QAction* a = main->item("MNUBuilding_kon");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<Bygg_kon*>(main->programWindow("Bygg_kon"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    template <typename T>
    T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(Menu, CancelLeavesTheSavedProjectByteForByte) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());
    const KD7module before = session->project();

    Bygg_kon* w = open();
    ASSERT_NE(w, nullptr);
    Type(child<QLineEdit>(w, "leaking"), "0.9");
    w->showAreas();
    Type(child<QLineEdit>(w, "totyta"), "321");
    // What a part editor would have stored in the draft.
    w->presenter().draft.building.Bv_Wall(0, 2) = 3;
    w->presenter().draft.MyUm.SetPoint_Bridge_Nr(3);
    child<QPushButton>(w, "OK_AREAS")->click();
    child<QPushButton>(w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);

    EXPECT_TRUE(session->project().building == before.building);
    EXPECT_EQ(session->project().envelope.MyUm.Point_Bridge_Nr(), before.envelope.MyUm.Point_Bridge_Nr());
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// While a floor area of −600 m² stands typed in the areas panel, the
// figures worked out of it show "–": the volume (it once showed −1,620 m³)
// and the leakage per m² of floor (−0.11 l/s,m²). The OK names the floor
// area and writes nothing; a mended area brings the figures back.
TEST_F(Menu, ANegativeFloorAreaShowsNoFiguresOfItAndIsRefused) {
    const KD7module before = session->project();
    Bygg_kon* w = open();
    ASSERT_NE(w, nullptr);
    w->showAreas();
    QLineEdit* height = child<QLineEdit>(w, "hpp");
    QTest::mouseClick(height, Qt::LeftButton);  // the room height is the input, the volume follows
    Type(height, "2.7");
    Type(child<QLineEdit>(w, "totyta"), "-600");
    EXPECT_EQ(child<QLineEdit>(w, "voltext")->text().toStdString(), "–");
    const std::string leakage = child<QLabel>(w, "leakingexpl")->text().toStdString();
    EXPECT_NE(leakage.find("(– l/s,m² ATemp)"), std::string::npos) << leakage;
    EXPECT_EQ(leakage.find("-0"), std::string::npos) << leakage;
    EXPECT_EQ(leakage.find("−0"), std::string::npos) << leakage;
    QTest::mouseClick(child<QPushButton>(w, "OK_AREAS"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(w, "ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("Total floor area"), std::string::npos) << ui.messages().back();
    EXPECT_NE(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_TRUE(session->project().building == before.building);
    // Mended: 200 m² of 2.7 m is 540 m³.
    w->showAreas();
    Type(child<QLineEdit>(w, "totyta"), "200");
    EXPECT_EQ(child<QLineEdit>(w, "voltext")->text().toStdString(), "540");
    EXPECT_EQ(child<QLabel>(w, "leakingexpl")->text().toStdString().find("(– l/s"), std::string::npos);
    QTest::mouseClick(child<QPushButton>(w, "Cancel"), Qt::LeftButton);
}

TEST_F(Menu, OkWithANewFloorAreaAndLeakageRecalculates) {
    KD7module& p = session->project();
    const int u = p.run.USERDAY_I;
    ASSERT_NE(p.ventilation.Bv_Systemval(u), 4);  // leakage by the building's figures
    ASSERT_NE(p.ventilation.Bv_Systemval(u), 5);
    const float oldArea = p.building.Bv_Totalyta;
    const float lossBefore = p.run.Bv_LossPerArea(1, p.run.Kl_FtempMin(0));

    Bygg_kon* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLineEdit>(w, "leaking")->text().toStdString(), GeneralText(p.building.Bv_Leaking));
    // The envelope's UA under its caption (the session speaks English): the
    // UA without the ground, named so, and rounded as the design-power window
    // rounds the same figure (the walk saw 319.95 cut to "319").
    {
        const std::string ua = child<QLabel>(w, "ua_text_0")->text().toStdString();
        EXPECT_EQ(ua.rfind("UA value to outdoor air (without the ground): ", 0), 0u) << ua;
        const double uaWithoutGround = p.run.Bv_UA(6) + p.run.Bv_UA(8);
        EXPECT_NE(ua.find(UaText(uaWithoutGround)), std::string::npos) << ua << " " << uaWithoutGround;
    }
    w->grab().save(test::OutputFile("construction-overview.png"));

    // The areas panel: the volume stays the input, the floor area doubles.
    w->showAreas();
    QLineEdit* volume = child<QLineEdit>(w, "voltext");
    QTest::mouseClick(volume, Qt::LeftButton);
    Type(volume, "3000");
    Type(child<QLineEdit>(w, "totyta"), QString::number(2 * oldArea));
    EXPECT_EQ(child<QLineEdit>(w, "hpp")->text().toStdString(),
              GeneralText(static_cast<float>(std::floor(3000.0 / (2 * oldArea) * 1000 + 0.5) / 1000)));
    w->grab().save(test::OutputFile("construction-overview-areas.png"));
    child<QPushButton>(w, "OK_AREAS")->click();

    // Leakage 0.4 at no difference and 0.4 at 20 K: no growth.
    Type(child<QLineEdit>(w, "leaking"), "0.4");
    Type(child<QLineEdit>(w, "leakfakt"), "0.4");
    EXPECT_EQ(child<QLabel>(w, "leakingexpl")->text().toStdString().find("equals ("), 0u);
    child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    EXPECT_FLOAT_EQ(p.building.Bv_Totalyta, 2 * oldArea);
    EXPECT_FLOAT_EQ(p.building.Bv_VOLYM, 3000);
    EXPECT_FLOAT_EQ(p.building.Bv_Leaking, 0.4f);
    EXPECT_FLOAT_EQ(p.building.Bv_Leakfakt, 0);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The run's leakage coefficient: 0.4 air changes of 3000 m³ an hour,
    // 1215.6 J/(m³·K): 0.4 × 3000 / 3600 × 1215.6 = 405.2 W/K in every class.
    const int c = p.run.Kl_FtempMin(0);
    EXPECT_NEAR(p.run.Bv_LeakLoss(0, c), 0.4 * 3000 / 3600 * 1215.6, 0.01);
    // The loss per m² is the envelope's UA and the leakage over the new area.
    EXPECT_NEAR(p.run.Bv_LossPerArea(1, c), (p.run.Bv_UA(8) + p.run.Bv_UA(6) + 0.4 * 3000 / 3600 * 1215.6) /
                                                (2 * oldArea), 1e-4);
    EXPECT_NE(p.run.Bv_LossPerArea(1, c), lossBefore);
    main->grab().save(test::OutputFile("construction-overview-after-ok.png"));
}

TEST_F(Menu, BadInputIsAMessageAndChangesNothing) {
    const KD7module before = session->project();
    Bygg_kon* w = open();
    ASSERT_NE(w, nullptr);
    Type(child<QLineEdit>(w, "leaking"), "0,3x");
    child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("0,3x"), std::string::npos) << ui.messages().back();
    EXPECT_TRUE(w->isVisible());  // the window stays open for the correction
    EXPECT_TRUE(session->project().building == before.building);
    EXPECT_FALSE(session->Changed());
    // Corrected with the other decimal sign, OK goes through.
    Type(child<QLineEdit>(w, "leaking"), "0,3");
    Type(child<QLineEdit>(w, "leakfakt"), "0,6");
    child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(session->project().building.Bv_Leaking, 0.3f);
    EXPECT_NEAR(session->project().building.Bv_Leakfakt, 100 / std::sqrt(20.0), 1e-4);
}

TEST_F(Menu, TheSummaryTableAndItsPrintout) {
    Bygg_kon* w = open();
    ASSERT_NE(w, nullptr);
    // A south facade of 100 m² with 20 m² of windows at 1.2 and a wall at 0.2.
    BuildingInput& b = w->presenter().draft.building;
    b.Bv_Wall(0, 0) = 100;
    b.Bv_Wall(0, 2) = 0.2f;
    b.Bv_Window(0, 0) = 20;
    b.Bv_Window(0, 2) = 1.2f;
    b.Bv_PortArea(0) = 0;
    // The east facade's doors held as not applying (-1 for area and U-value).
    b.Bv_PortArea(1) = -1;
    b.Bv_PortUVal(1) = -1;
    child<QPushButton>(w, "RefView")->click();
    QTableWidget* t = w->summaryTable();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->isVisible());
    auto cell = [&](int row, int column) { return t->item(row, column)->text().toStdString(); };
    const bool noBridges = w->presenter().draft.MyUm.TotalNrBridge() == 0;
    EXPECT_EQ(cell(0, 1), "80");      // net area
    // The U-value forms' number text: below 1 four decimals, below 100 two
    // (a float sum of 40 may carry noise that the whole-number text drops).
    EXPECT_TRUE(cell(7, 1) == "40" || cell(7, 1) == "40.00") << cell(7, 1);  // UA without bridges
    EXPECT_EQ(cell(6, 1), "0.4000");  // its mean U-value
    // What does not apply is no value, never its marker -1: the roof has
    // no doors, and no column shows -1 anywhere.
    EXPECT_EQ(cell(5, 0), "–");
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (t->item(r, c)) {
                EXPECT_FALSE(t->item(r, c)->text().startsWith('-')) << r << "," << c;
            }
    EXPECT_EQ(cell(14, 1), "100");    // gross area
    if (noBridges) { EXPECT_EQ(cell(13, 1), "0.4000"); }
    w->grab().save(test::OutputFile("construction-overview-summary.png"));

    const QString pdf = test::OutputFile("u-value-summary.pdf");
    QFile::remove(pdf);
    EXPECT_EQ(w->printSummary(pdf.toStdString()), "");
    ASSERT_TRUE(QFile::exists(pdf));
    // The printout's text: the table's "–" where the window has it, and no
    // -1 (a "-1" after a digit is a date's, "-10" another figure).
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    if (text.waitForFinished(60000) && text.exitStatus() == QProcess::NormalExit && text.exitCode() == 0) {
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(page.contains(QStringLiteral("–"))) << page.toStdString();
        for (const QString& minusOne : {QStringLiteral("-1"), QStringLiteral("−1")})
            for (qsizetype at = page.indexOf(minusOne); at >= 0; at = page.indexOf(minusOne, at + 1)) {
                const bool afterDigit = at > 0 && page[at - 1].isDigit();
                const qsizetype next = at + minusOne.size();
                const bool moreDigits = next < page.size() && page[next].isDigit();
                EXPECT_TRUE(afterDigit || moreDigits) << page.toStdString();
            }
    }
    const QString png = test::OutputFile("u-value-summary-page");
    QFile::remove(png + "-1.png");
    const int rc = QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", pdf, png});
    if (rc < 0) GTEST_SKIP() << "pdftoppm not found";
    ASSERT_EQ(rc, 0);
    QImage page(png + "-1.png");
    ASSERT_FALSE(page.isNull());
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) ink += page.pixelColor(x, y).lightness() < 160;
    EXPECT_GT(ink, 1500);  // the page form and the table, not an empty page

    // Bridge areas larger than the facade: the message after the table.
    w->presenter().draft.MyUm.SetArea_Bridge_Nr(1);
    w->presenter().draft.MyUm.SetArea_Bridge_Area(1, 30);
    w->presenter().draft.MyUm.SetArea_Bridge_NumberPerDirection(1, 1, 1);
    b.Bv_Wall(0, 0) = 20;
    b.Bv_Window(0, 0) = 0;
    ui.clear();
    child<QPushButton>(w, "Return")->click();
    child<QPushButton>(w, "RefView")->click();
    EXPECT_TRUE(ui.saidContaining("larger than the whole part area")) << (ui.messages().empty() ? "" : ui.messages().back());
    child<QPushButton>(w, "Cancel")->click();
}

// The summary table writes its figures in the program's decimal sign: the
// south facade's mean U-value, (80 m² · 0.2 + 20 m² · 1.2) / 100 m² = 0.4.
TEST_F(Menu, TheSummaryTableShowsTheProgramsDecimalSign) {
    for (const auto& [sign, mean] : {std::pair{",", "0,4000"}, std::pair{".", "0.4000"}}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        Bygg_kon* w = open();
        ASSERT_NE(w, nullptr);
        BuildingInput& b = w->presenter().draft.building;
        b.Bv_Wall(0, 0) = 100;
        b.Bv_Wall(0, 2) = 0.2f;
        b.Bv_Window(0, 0) = 20;
        b.Bv_Window(0, 2) = 1.2f;
        b.Bv_PortArea(0) = 0;
        child<QPushButton>(w, "RefView")->click();
        QTableWidget* t = w->summaryTable();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->item(6, 1)->text().toStdString(), mean);
        const std::string ua = t->item(7, 1)->text().toStdString();
        EXPECT_TRUE(ua == "40" || ua == std::string("40") + sign + "00") << ua;
        child<QPushButton>(w, "Cancel")->click();
        QCoreApplication::processEvents();
    }
}

// The leakage from measured values from its own menu item: the fit of the
// two measurements goes into the overview's leakage fields, and only the
// overview's OK stores it.
TEST_F(Menu, MeasuredLeakageReachesTheProjectThroughTheOverview) {
    const auto& missing = main->missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNU_CalcWind"), missing.end());
    QAction* a = main->item("MNU_CalcWind");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* m = qobject_cast<CalcLeakForm*>(main->programWindow("CalcLeakForm"));
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isVisible());
    // As it opens: 0.34 1/h at no difference, 0.38 1/h at 10 K.
    EXPECT_EQ(child<QLineEdit>(m, "Data_6")->text().toStdString(), "0.34");
    EXPECT_EQ(child<QLineEdit>(m, "Data_7")->text().toStdString(), "0.397");
    EXPECT_EQ(child<QLabel>(m, "ResText")->text().toStdString(), "The values for the building are");
    m->grab().save(test::OutputFile("leakage-from-measurements.png"));
    // The same difference twice (10 K, as the second's 0 - -10) is no fit:
    // the verdict says so, and OK, still there to press, tells why and
    // hands nothing over.
    test::KeyIn(child<QLineEdit>(m, "Data_0"), "10");
    test::KeyIn(child<QLineEdit>(m, "Data_1"), "20");
    EXPECT_FALSE(m->fit());
    EXPECT_EQ(child<QLabel>(m, "ResText")->text().toStdString(), "NOTE: Unrealistic values");
    ui.clear();
    test::Press(*m, "Ok");
    EXPECT_TRUE(ui.saidContaining("give no leakage figures")) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    for (const char* box : {"Data_0", "Data_1"}) {
        QLineEdit* e = child<QLineEdit>(m, box);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
    }
    ASSERT_TRUE(m->fit());
    const float stored = session->project().building.Bv_Leaking;
    test::Press(*m, "Ok");
    EXPECT_FLOAT_EQ(session->project().building.Bv_Leaking, stored);  // not yet

    auto* w = qobject_cast<Bygg_kon*>(main->programWindow("Bygg_kon"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLineEdit>(w, "leaking")->text().toStdString(), "0.34");
    EXPECT_EQ(child<QLineEdit>(w, "leakfakt")->text().toStdString(), "0.397");
    child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    const BuildingInput& b = session->project().building;
    EXPECT_FLOAT_EQ(b.Bv_Leaking, 0.34f);
    EXPECT_FLOAT_EQ(b.Bv_Leaking2, 0.397f);
    // 100 × (0.397 / 0.34 − 1) / √20 = 3.7487 per cent per √K.
    EXPECT_NEAR(b.Bv_Leakfakt, 3.7487, 1e-3);
}

}  // namespace
}  // namespace kd7
