// The controlled-area grid as the user reaches it: the developer window's
// "Controlled area" button; a box that is not a number is told and reads
// nothing, Cancel leaves the saved project, and OK puts the grid into the
// adjoining part and recalculates.
#include "model/ventilation/gui/overview/ControlledArea.h"
#include "platform/gui/QtDrawingSurface.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, text);
}

struct ControlledAreaMenu : test::DwellingDesktop {
    QDialog* open() { return fromDeveloperWindow("ControlledAreaOpen", "ControlledArea"); }
};

TEST_F(ControlledAreaMenu, OkReadsTheGridAndRecalculatesCancelNothing) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Zon.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    QDialog* w = open();
    ASSERT_NE(w, nullptr);
    // Only "Day summer" enabled.
    for (int k = 1; k <= 3; ++k) {
        auto* v = w->findChild<QCheckBox*>(QString("Visil_%1").arg(k));
        ASSERT_NE(v, nullptr);
        if (v->isChecked()) QTest::mouseClick(v, Qt::LeftButton);
        EXPECT_FALSE(v->isChecked());
    }
    Type(w->findChild<QLineEdit*>("Area_1"), "25");
    Type(w->findChild<QLineEdit*>("LowTemp_0"), "18");
    // The periods not enabled follow.
    EXPECT_EQ(w->findChild<QLineEdit*>("LowTemp_3")->text(), "18");
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);

    w = open();
    ASSERT_NE(w, nullptr);
    Type(w->findChild<QLineEdit*>("Area_1"), "stor");
    ui.clear();
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(p.ventilation.ExternalPart.Area(1), 25);

    for (int k = 1; k <= 3; ++k) {
        auto* v = w->findChild<QCheckBox*>(QString("Visil_%1").arg(k));
        if (v->isChecked()) QTest::mouseClick(v, Qt::LeftButton);
    }
    Type(w->findChild<QLineEdit*>("Area_1"), "25");
    Type(w->findChild<QLineEdit*>("LowTemp_0"), "18");
    QTest::mouseClick(w->findChild<QPushButton*>("Zero_0"), Qt::LeftButton);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/controlled-area.png"));
    p.results.ResultsCurrent = false;
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    const ExternalBuildingPart& part = p.ventilation.ExternalPart;
    EXPECT_FLOAT_EQ(part.Area(1), 25);
    EXPECT_FLOAT_EQ(part.LowTemp(3), 18);
    EXPECT_EQ(part.Area(0), 0);
    EXPECT_EQ(part.ShadeCold(0), 1);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_TRUE(session->Changed());
}

// Values no adjoining part has, typed as a user types them: OK pressed with
// the mouse refuses the first, naming its box as the window captions it
// (row, column), the window stays open and the project is as it was, its
// saved file unchanged; values at their bounds are taken and calculated.
TEST_F(ControlledAreaMenu, OkRefusesAValueOutsideItsBoundsNamingTheBox) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Zon.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const ExternalBuildingPart before = p.ventilation.ExternalPart;
    struct Case {
        const char* box;
        const char* typed;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"Area_1", "-500", {"Area, Söder: -500 m² ligger utanför 0 till ", " m²", "står kvar"}},
        {"Uval_6", "1E30", {"U-värde, Mot byggnaden: ", "ligger utanför 0 till 10 W/m²·°C"}},
        {"Temp_0", "900", {"Temperatur, Tak: 900 °C ligger utanför -60 till 60 °C"}},
        // Shown with the settings' decimal sign, whichever the machine gives.
        {"GlasPart_2", "1,5", {"Glasandel, Öster: 1", "5 ligger utanför 0 till 1."}},
        // A period box: the periods not enabled follow it, and the first box is named.
        {"LowTemp_0", "-61", {"Lägsta godtagbara temperatur, Dag Sommar: -61 °C ligger utanför -60 till 60 °C"}},
        {"Flow_0", "-1", {"Flöde från byggnaden, Dag Sommar: -1 l/s ligger utanför 0 till "}},
        {"Internalload_0", "-5", {"Internlast personer, Dag Sommar: -5 W ligger utanför 0 till "}},
        {"AirCooling_0", "2", {"Luftkylning, Dag Sommar: 2 ligger utanför 0 till 1."}},
        {"Area_3", "", {"Area, Väster är tom."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QDialog* w = open();
        ASSERT_NE(w, nullptr);
        for (int k = 1; k <= 3; ++k) {
            auto* v = w->findChild<QCheckBox*>(QString("Visil_%1").arg(k));
            ASSERT_NE(v, nullptr);
            if (v->isChecked()) QTest::mouseClick(v, Qt::LeftButton);
        }
        auto* box = w->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        if (*c.typed) {
            Type(box, QString::fromUtf8(c.typed));
        } else {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        ASSERT_EQ(box->text(), QString::fromUtf8(c.typed));
        ui.clear();
        QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
        QCoreApplication::processEvents();
        const std::vector<std::string> told = ui.messages();
        ASSERT_EQ(told.size(), 1u);
        for (const std::string& t : c.told) EXPECT_NE(told[0].find(t), std::string::npos) << told[0];
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(p.ventilation.ExternalPart == before);
        QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);

    // At the bounds: taken, and the project recalculated (no surface
    // towards the building, so its balance does not meet the part's -60 °C).
    QDialog* w = open();
    ASSERT_NE(w, nullptr);
    for (auto [box, value] : {std::pair{"Area_6", "0"}, {"Area_1", "100000"}, {"Uval_1", "10"}, {"Temp_0", "-60"},
                              {"GlasPart_2", "1"}, {"LowTemp_0", "-60"}, {"MaxTemp_0", "60"}, {"AirCooling_0", "0"}})
        Type(w->findChild<QLineEdit*>(box), value);
    ui.clear();
    p.results.ResultsCurrent = false;
    const QPointer<QDialog> closed(w);  // a closed program window is deleted
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(closed.isNull() || !closed->isVisible());
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    const ExternalBuildingPart& part = p.ventilation.ExternalPart;
    EXPECT_EQ(part.Area(1), 100000);
    EXPECT_EQ(part.Uval(1), 10);
    EXPECT_EQ(part.Temp(0), -60);
    EXPECT_EQ(part.GlasPart(2), 1);
    EXPECT_EQ(part.LowTemp(0), -60);
    EXPECT_EQ(part.MaxTemp(0), 60);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

// "Draw" over the last run: a part of one outer wall (100 m², U 1) kept at
// 10 °C or more, and nothing else, needs 100 W/K × (10 − To) in each class
// below 10 °C, so each day part's heating energy is 100 times its degree
// hours below 10 °C over the run's classes. The diagram is drawn from a copy:
// Cancel leaves the project's part as it was.
TEST_F(ControlledAreaMenu, DrawShowsTheDegreeHourEnergiesAndCancelKeepsThePart) {
    KD7module& p = session->project();
    ASSERT_TRUE(p.results.ResultsCurrent);
    const ExternalBuildingPart before = p.ventilation.ExternalPart;
    QDialog* w = open();
    ASSERT_NE(w, nullptr);
    for (int k = 1; k <= 3; ++k) {
        auto* v = w->findChild<QCheckBox*>(QString("Visil_%1").arg(k));
        if (v->isChecked()) QTest::mouseClick(v, Qt::LeftButton);
    }
    auto* building = w->findChild<QCheckBox*>("BuildingtempLoc");
    if (building->isChecked()) QTest::mouseClick(building, Qt::LeftButton);
    auto* flow = w->findChild<QCheckBox*>("FlowTempLoc");
    if (flow->isChecked()) QTest::mouseClick(flow, Qt::LeftButton);
    for (int c = 0; c <= 5; ++c) QTest::mouseClick(w->findChild<QPushButton*>(QString("Zero_%1").arg(c)), Qt::LeftButton);
    Type(w->findChild<QLineEdit*>("Area_6"), "0");
    Type(w->findChild<QLineEdit*>("Area_1"), "100");
    Type(w->findChild<QLineEdit*>("Uval_1"), "1");
    for (auto [box, value] : {std::pair{"Flow_0", "0"}, {"Internalload_0", "0"}, {"InternalloadE_0", "0"},
                              {"AirCooling_0", "0"}, {"LowTemp_0", "10"}, {"MaxTemp_0", "60"},
                              {"StartAirtempcooltemp_0", "60"}, {"StopAirtempcooltemp_0", "60"}})
        Type(w->findChild<QLineEdit*>(box), value);
    auto* heatingDay = w->findChild<QLineEdit*>("HeatingDay");
    ASSERT_NE(heatingDay, nullptr);
    EXPECT_EQ(heatingDay->text(), QString::fromUtf8("–"));
    auto* draw = w->findChild<QPushButton*>("DrawEffekts");
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->isEnabled());
    QTest::mouseClick(draw, Qt::LeftButton);
    QCoreApplication::processEvents();

    const RunState& r = p.run;
    int lo = r.Kl_FtempMin(0), hi = r.Kl_FtempMax(0);
    ASSERT_LE(lo, hi);
    double degreeHours[3] = {0, 0, 0};
    for (int k = 1; k <= 2; ++k)
        for (int t = lo; t <= hi; ++t)
            degreeHours[k] += std::max(0.0, 10.0 - r.Kv_ClassTemp(k, t)) * r.Kv_ClimateClassHours(k, t);
    ASSERT_GT(degreeHours[1], 0);
    const auto mwh = [&](const char* box) { return w->findChild<QLineEdit*>(box)->text().toDouble(); };
    EXPECT_NEAR(mwh("HeatingDay"), 100 * degreeHours[1] / 1e6, 0.0051);
    EXPECT_NEAR(mwh("Heatingnight"), 100 * degreeHours[2] / 1e6, 0.0051);
    EXPECT_EQ(w->findChild<QLineEdit*>("Coolingday")->text(), "0.00");
    // The building's indoor temperature is drawn in red.
    auto* picture = w->findChild<PictureBox*>("Picture1");
    ASSERT_NE(picture, nullptr);
    const QImage& image = picture->image();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 0);

    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation.ExternalPart == before);
}

}  // namespace
}  // namespace kd7
