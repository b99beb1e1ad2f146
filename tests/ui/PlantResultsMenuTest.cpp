// The heat-production results and the plant power curves as the user reaches
// them after a calculation of the dwelling with two heating units: "Per
// enhet" and "Temperatur" under the results menu's heat production. Both only
// read: the project is the same byte for byte after them. Screenshots of both
// windows and the power curves' printout as a PDF (and its picture) go to the
// test output folder.
#include "model/supply/Primarenergi.h"
#include "model/supply/gui/EnergyCurves.h"
#include "model/supply/gui/ResultCoEnergy.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"
#include "SupplyUnits.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

QString Out(const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    return QString(KD7_TEST_OUTPUT_DIR) + "/" + name;
}

struct PlantResultsMenu : test::DwellingDesktop {
    void SetUp() override {
        DwellingDesktop::SetUp();
        // A second heating unit after the first; the first is held to 2 kW so
        // that the second takes the rest.
        Primärenergi& set = session->project().supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        test::FitUnitSlots(set, 2);
        *set.Unit(2) = *set.Unit(1);
        set.Unit(2)->Name = "Spetsvärme";
        set.UnitNr = set.NrOfUnits = 2;
        set.Unit(1)->Limited = 1;
        set.Unit(1)->LimitedPower = 2;
        session->Calculate("Två enheter");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
    }
    template <class W>
    W* open(const char* item, const char* name) {
        QAction* a = window->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled()) << item;
        a->trigger();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<W*>(window->programWindow(name));
        EXPECT_NE(w, nullptr) << name;
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    QString label(QWidget& w, const QString& name) {
        auto* l = w.findChild<QLabel*>(name);
        return l && l->isVisibleTo(&w) ? l->text() : QString("<none>");
    }
};

TEST_F(PlantResultsMenu, TheResultsWindowShowsEachUnitPerSquareMetre) {
    const KD7module& p = session->project();
    const Primärenergi& run = p.run.SupplyRun.EnergySupply;
    ResultCoEnergy* w = open<ResultCoEnergy>("MNUResultCoEnergy", "ResultCoEnergy");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(label(*w, "DescriptLab1_0"), QString::fromStdString(run.Unit(1)->Name));
    EXPECT_EQ(label(*w, "DescriptLab1_1"), "Spetsvärme");
    EXPECT_EQ(label(*w, "DescriptLab1_2"), "<none>");
    // Both units deliver: the first up to its limit, the second the rest.
    const double A = p.building.Bv_Totalyta;
    ASSERT_GT(A, 0);
    for (int u = 1; u <= 2; ++u) EXPECT_GT(run.Energy(0, 0, 2, u), 0) << u;
    // The total column's sum is the produced heat of both units per m², in Wh.
    const double produced = (run.Energy(0, 0, 2, 1) + run.Energy(0, 0, 2, 2)) / A * 1000;
    const QString sum = label(*w, "ValueSum1s");
    EXPECT_NEAR(sum.section(' ', 0, 0).toDouble(), produced, 0.51) << sum.toStdString();
    // The units buy in one fuel unit: the fuel sums and the fuel chart are offered.
    EXPECT_NE(label(*w, "ValueSum2s"), "<none>");
    auto* fuel = w->findChild<QRadioButton*>("Graf_2");
    ASSERT_NE(fuel, nullptr);
    EXPECT_TRUE(fuel->isEnabled());
    EXPECT_EQ(w->chartData().barNames.size(), 2u);
    EXPECT_TRUE(w->grab().save(Out("ResultCoEnergy.png")));
    // The cost chart, per m² as its heading says; the choice stays for the next opening.
    QTest::mouseClick(w->findChild<QRadioButton*>("Graf_3"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(w->chartKind(), 3);
    const double cost = run.Energy(0, 0, 4, 1) / A;
    EXPECT_NEAR(w->chartData().values[0][0] + w->chartData().values[0][1] + w->chartData().values[0][2], cost,
                0.01 + 1e-5 * cost);
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    ResultCoEnergy* again = open<ResultCoEnergy>("MNUResultCoEnergy", "ResultCoEnergy");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->chartKind(), 3);
}

TEST_F(PlantResultsMenu, DifferentFuelUnitsHideTheFuelSumsAndTheFuelChart) {
    // The second unit buys in another unit than the first (the run's set, as
    // a calculation with such units leaves it).
    Primärenergi& run = session->project().run.SupplyRun.EnergySupply;
    run.Unit(1)->Sort = "m³";
    run.Unit(2)->Sort = "ton";
    ResultCoEnergy* w = open<ResultCoEnergy>("MNUResultCoEnergy", "ResultCoEnergy");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(label(*w, "ValueSum2s"), "<none>");
    EXPECT_EQ(label(*w, "DescriptLab2Sum"), "<none>");
    EXPECT_NE(label(*w, "ValueSum1s"), "<none>");
    EXPECT_NE(label(*w, "ValueSum3s"), "<none>");
    EXPECT_FALSE(w->findChild<QRadioButton*>("Graf_2")->isEnabled());
    EXPECT_TRUE(label(*w, "ValueR2_1").contains("ton/m²")) << label(*w, "ValueR2_1").toStdString();
    // A fuel chart chosen before gives way to the cost chart.
    w->findChild<QRadioButton*>("Graf_2")->setEnabled(true);
    QTest::mouseClick(w->findChild<QRadioButton*>("Graf_2"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(w->chartKind(), 2);
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    w = open<ResultCoEnergy>("MNUResultCoEnergy", "ResultCoEnergy");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->chartKind(), 3);
    EXPECT_TRUE(w->findChild<QRadioButton*>("Graf_3")->isChecked());
}

TEST_F(PlantResultsMenu, ThePowerCurvesDrawReadAndPrint) {
    const KD7module& p = session->project();
    EnergyCurves* w = open<EnergyCurves>("MNUHeatProduceGraf", "EnergyCurves");
    ASSERT_NE(w, nullptr);
    w->resize(900, 640);
    QCoreApplication::processEvents();
    // Opening: bought power, 24 hours, total use, W/m²; in the program's language (Swedish here).
    EXPECT_EQ(w->windowTitle(), "Värmeproduktion");
    EXPECT_EQ(w->findChild<QComboBox*>("Behov")->currentText(), "Köpt effekt");
    EXPECT_EQ(w->findChild<QComboBox*>("Dagperiod")->currentIndex(), 0);
    EXPECT_EQ(w->findChild<QComboBox*>("Värme")->currentIndex(), 0);
    EXPECT_EQ(w->findChild<QComboBox*>("Sort")->currentText(), "W/m²");
    // The bought power of the plant at its coldest class, per m², is below the axis top.
    EXPECT_GT(w->frame().largest, 0);
    EXPECT_LE(w->frame().largest, w->frame().axis.top * 1.01);
    EXPECT_TRUE(w->grab().save(Out("EnergyCurves.png")));

    // The complete damped range.
    auto* damped = w->findChild<QCheckBox*>("FTempShow");
    damped->setChecked(true);
    // In the program's decimal sign.
    const QChar sign(session->services().settings.DecimalSign.at(0));
    EXPECT_EQ(w->findChild<QLineEdit*>("MinOutdoorTempToDraw")->text(),
              QString::number(p.run.Kl_FtempMin(0) / 2.0).replace('.', sign));
    EXPECT_EQ(w->findChild<QLineEdit*>("MaxOutdoorTempToDraw")->text(),
              QString::number(p.run.Kl_FtempMax(0) / 2.0).replace('.', sign));

    // "temperature" enables the design supply temperature; the axis then reaches it.
    auto* sort = w->findChild<QComboBox*>("Sort");
    auto* dim = w->findChild<QLineEdit*>("DimTemp");
    EXPECT_FALSE(dim->isEnabled());
    sort->setCurrentIndex(6);
    EXPECT_TRUE(dim->isEnabled());
    dim->setText("55");
    EXPECT_NEAR(w->frame().largest, 55, 1e-3);
    sort->setCurrentIndex(0);
    EXPECT_FALSE(dim->isEnabled());

    // "heat ratio" greys the units and forces kWh/kWh.
    auto* behov = w->findChild<QComboBox*>("Behov");
    behov->setCurrentIndex(3);
    EXPECT_EQ(sort->currentText(), "kWh/kWh");
    EXPECT_FALSE(sort->isEnabled());
    EXPECT_FALSE(w->findChild<QCheckBox*>("Staple")->isEnabled());
    behov->setCurrentIndex(2);
    EXPECT_TRUE(sort->isEnabled());

    // The readout follows the mouse until a left click holds it.
    QWidget* holder = w->findChild<QWidget*>("CurveHolder");
    ASSERT_NE(holder, nullptr);
    const QImage plain = w->picture();
    QTest::mouseMove(holder, QPoint(holder->width() / 2, holder->height() / 2));
    QCoreApplication::processEvents();
    const QImage read = w->picture();
    EXPECT_NE(read, plain);
    // Over the option strip the readout goes.
    QWidget* strip = w->findChild<QWidget*>("Controo");
    ASSERT_NE(strip, nullptr);
    QMouseEvent leave(QEvent::MouseMove, QPointF(2, 2), strip->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &leave);
    EXPECT_EQ(w->picture(), plain);
    QTest::mouseMove(holder, QPoint(holder->width() / 2 + 1, holder->height() / 2));
    QTest::mouseMove(holder, QPoint(holder->width() / 2, holder->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picture(), read);
    QTest::mouseClick(holder, Qt::LeftButton, {}, QPoint(holder->width() / 2, holder->height() / 2));
    EXPECT_TRUE(w->frozen());
    EXPECT_TRUE(w->findChild<QFrame*>("PrintViewF")->isVisible());
    QCoreApplication::processEvents();
    const QImage held = w->picture();
    QTest::mouseMove(holder, QPoint(holder->width() / 3, holder->height() / 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picture(), held);

    // Printed with the help lines into a PDF.
    w->findChild<QCheckBox*>("WithHelpLine")->setChecked(true);
    EXPECT_TRUE(w->printImage(96).save(Out("EnergyCurves-print.png")));
    const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "EnergyCurves.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("PrintOk")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 2000u);
    EXPECT_FALSE(w->frozen());
    EXPECT_FALSE(w->findChild<QFrame*>("PrintViewF")->isVisible());
}

TEST_F(PlantResultsMenu, TheWindowsOnlyRead) {
    const KD7module before = session->project();
    ResultCoEnergy* r = open<ResultCoEnergy>("MNUResultCoEnergy", "ResultCoEnergy");
    ASSERT_NE(r, nullptr);
    EnergyCurves* c = open<EnergyCurves>("MNUHeatProduceGraf", "EnergyCurves");
    ASSERT_NE(c, nullptr);
    c->findChild<QComboBox*>("Behov")->setCurrentIndex(0);
    c->findChild<QCheckBox*>("Staple")->setChecked(true);
    r->findChild<QPushButton*>("Cancel")->click();
    c->findChild<QPushButton*>("Cancel")->click();
    EXPECT_TRUE(session->project().supply == before.supply);
    EXPECT_TRUE(session->project().run.SupplyRun == before.run.SupplyRun);
}

}  // namespace
}  // namespace kd7
